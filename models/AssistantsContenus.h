#pragma once
// The wizards of the menu, slide-show and palette contents: an installed service
// (plat::Service<TAssistantsContenus>()) that the Qt side implements (models/qt/); the default
// cancels. Each edits its model and the values of `edition` in place and answers true on OK.
#include "zones/ContenusZones.h"

class TStrDlgMenu;
class TStrPalette;
class TStrSlide;

class TAssistantsContenus {
public:
    virtual ~TAssistantsContenus() = default;
    virtual bool Menu(TEditionContenu& /*edition*/, TStrDlgMenu& /*menu*/) { return false; }
    virtual bool Slide(TEditionContenu& /*edition*/, TStrSlide& /*slide*/) { return false; }
    virtual bool Palette(TEditionContenu& /*edition*/, TStrPalette& /*palette*/) { return false; }
};
