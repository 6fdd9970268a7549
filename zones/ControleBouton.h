#pragma once
// What the button zone asks of its design control beyond the operations every control has
// (zones/AdvControle.h): its background picture. The zone reaches it with dynamic_cast and does
// without when the control lacks it.
#include <string>

class TControleBouton {
public:
    virtual ~TControleBouton() = default;
    // Shows a picture of the dossier's system\images\ folder at its own size; an empty name
    // removes the picture, a name of no existing file changes nothing.
    virtual void ChargeImageFond(const std::string& nomFichier) = 0;
};
