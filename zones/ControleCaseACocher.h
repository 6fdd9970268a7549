#pragma once
// What the check-box zone asks of its design control beyond the operations every control has
// (zones/AdvControle.h): the caption of its check box. The zone reaches it with dynamic_cast and
// does without when the control lacks it.
#include <string>

class TControleCaseACocher {
public:
    virtual ~TControleCaseACocher() = default;
    // The caption of the check box (8-bit).
    virtual void AffecteLibelleCase(const std::string& texte) = 0;
    virtual std::string DonneLibelleCase() const = 0;
};
