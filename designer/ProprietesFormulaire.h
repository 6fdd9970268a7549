#pragma once
// Properties of a form, of its context or report block (TFenetreIntegree::ConstruitProprietes,
// AppliqueProprietes, EditeProprietes, declared with the window), and what they need beyond the
// window: the full redraw of the structure view asked of the main window.
#include <optional>
#include <string_view>

// The main window's full redraw (its message 201): rebuilds the structure view and the design
// windows once the current event has returned. An installed service (platform/Services.h) that
// the main window implements; the default does nothing.
class TServiceRedessinComplet {
public:
    virtual ~TServiceRedessinComplet() = default;
    virtual void PosteRedessinComplet() {}
};

// The decimal number at the start of a text ("25.50 mm" gives 25.5): blanks, a sign, digits and
// a "." with its decimals; nothing when the text does not start with digits.
std::optional<double> LitReelEnTete(std::string_view texte);
