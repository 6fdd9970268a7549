#pragma once
// The wizards of the menu, slide-show and palette contents: an installed service
// (plat::Service<TAssistantsContenus>()) that the Qt side implements (models/qt/); the default
// cancels. Each edits its model and the values of `edition` in place and answers true on OK.
#include <string>

#include "zones/ContenusZones.h"

class TStrDlgMenu;
class TStrPalette;
class TStrSlide;

// What the calling-button dialog has the menu or palette wizard insert: the task the new article
// or button runs, the article's text, the button's identifier.
struct TInsertionContenu {
    std::string Lien;
    std::string Texte;
    std::string Id;
};

class TAssistantsContenus {
public:
    virtual ~TAssistantsContenus() = default;
    virtual bool Menu(TEditionContenu& /*edition*/, TStrDlgMenu& /*menu*/) { return false; }
    virtual bool Slide(TEditionContenu& /*edition*/, TStrSlide& /*slide*/) { return false; }
    virtual bool Palette(TEditionContenu& /*edition*/, TStrPalette& /*palette*/) { return false; }
    // The menu and palette wizards in insertion mode: only the articles or buttons change, the
    // new one running `insertion.Lien`.
    virtual bool InsereMenu(TEditionContenu& /*edition*/, TStrDlgMenu& /*menu*/, const TInsertionContenu& /*insertion*/)
    {
        return false;
    }
    virtual bool InserePalette(TEditionContenu& /*edition*/, TStrPalette& /*palette*/,
                               const TInsertionContenu& /*insertion*/)
    {
        return false;
    }
};
