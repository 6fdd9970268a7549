#pragma once
// The contents of menu, slide-show and palette zones: kept in blocks of the screen's QRB block
// named by the zone's identifier (tpl_menu, tpl_slide, tpl_palette) and edited in wizards of
// their own. The models and wizards sit above the zones: main installs their implementation
// (plat::Service<TServiceContenusZones>()); the default reads nothing and edits nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "zones/ControlesSuite.h"

class TFormulaireQRB;
class TtplBlocQRB;
class TSurfaceConception;

// What the menu's control shows of a menu model.
struct TApercuMenu {
    bool Vertical = false;   // menu type 1 (vertical accordion)
    std::vector<std::string> Items;   // first text of each top-level item, in order
};

// What a wizard edits in place besides the content: the zone's identifier, anchors and position
// relative to the surface's content area (and the palette's CSS class).
struct TEditionContenu {
    TSurfaceConception* Proprietaire = nullptr;   // owner window of the wizard
    TtplBlocQRB* Ecran = nullptr;   // the screen's block, holder of the content block
    TFormulaireQRB* Formulaire = nullptr;   // palette: the form its buttons' styles belong to
    std::string Id;
    std::int32_t AncrageHorizontal = 1;
    std::int32_t AncrageVertical = 1;
    std::int32_t Gauche = 0;
    std::int32_t Haut = 0;
    std::string ClasseCSS;
    // Palette, after OK: what the control's content size follows.
    std::int32_t NombreBoutons = 0;
    std::int32_t LargeurBouton = 32;
    std::int32_t HauteurBouton = 32;
    std::int32_t IntervalleBoutons = 0;
};

class TServiceContenusZones {
public:
    virtual ~TServiceContenusZones() = default;
    // The content named `nom` under `ecran`; false (and nothing set) when none is found.
    virtual bool ApercuMenu(TtplBlocQRB* /*ecran*/, const std::string& /*nom*/, TApercuMenu& /*apercu*/)
    {
        return false;
    }
    virtual bool ApercuSlide(TtplBlocQRB* /*ecran*/, const std::string& /*nom*/, TApercuSlide& /*apercu*/)
    {
        return false;
    }
    virtual bool ApercuPalette(TtplBlocQRB* /*ecran*/, TFormulaireQRB* /*formulaire*/, const std::string& /*nom*/,
                               TApercuPalette& /*apercu*/)
    {
        return false;
    }
    // Runs the wizard on the content named by `edition.Id` (an empty model when the identifier is
    // empty). On OK: the content of the former identifier is deleted when the identifier changed
    // and was not empty, the content is saved under the new one and true is returned (a menu
    // whose stored block the wizard left unchanged is not written again).
    virtual bool EditeMenu(TEditionContenu& /*edition*/) { return false; }
    virtual bool EditeSlide(TEditionContenu& /*edition*/) { return false; }
    virtual bool EditePalette(TEditionContenu& /*edition*/) { return false; }
    // Deletes the content named `nom` (a palette with its buttons' style entries in the form).
    virtual void SupprimeMenu(TtplBlocQRB* /*ecran*/, const std::string& /*nom*/) {}
    virtual void SupprimeSlide(TtplBlocQRB* /*ecran*/, const std::string& /*nom*/) {}
    virtual void SupprimePalette(TtplBlocQRB* /*ecran*/, TFormulaireQRB* /*formulaire*/, const std::string& /*nom*/) {}
};
