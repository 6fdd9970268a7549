// Which main-window controls an opened QRB shows and enables, by a table of openings.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "designer/ControlesQRB.h"

namespace {

using C = ControleFenPrinc;
using Etats = std::map<C, bool>;

// A control listed twice keeps its last state here, so the table alone would hide a duplicate;
// SansDoublon has to look at the raw list.
Etats EnTable(const std::vector<TEtatControle>& liste)
{
    Etats r;
    for (const TEtatControle& e : liste)
        r[e.controle] = e.etat;
    return r;
}

// Each control gets one state, once.
bool SansDoublon(const std::vector<TEtatControle>& liste)
{
    // The insertion reports false for a control already seen, even when both entries carry the
    // same state.
    std::set<C> vus;
    for (const TEtatControle& e : liste)
        if (!vus.insert(e.controle).second)
            return false;
    return true;
}

TEST(ControlesQRB, ParOuverture)
{
    struct Cas {
        std::string nom;
        TOuvertureQRB ouverture;
        // The maps are compared whole: a control that is missing, added or in the wrong state
        // fails the case.
        Etats visibles;   // exactly the controls shown or hidden
        Etats actifs;     // exactly the controls enabled or disabled
    };
    // The part shared by the four screen openings that are not in source mode; each case adds its
    // own buttons to it.
    const Etats ecranCommun = {{C::PaletteModeSource, false}, {C::PaletteTrtsNonVisuels, false},
                               {C::PaletteModeFiche, true},   {C::spbProprietesGenerales, true},
                               {C::PanneauVisuel, true},      {C::Palette, true},
                               {C::PanneauSource, false}};
    // Works on a copy of the base, so the shared table stays intact. Inserting into a map keeps
    // the existing entry, so an addition can't change a state that the base already sets.
    auto avec = [](Etats base, const Etats& ajout) {
        base.insert(ajout.begin(), ajout.end());
        return base;
    };
    // The link-list button and its separator stay shown whatever v is; the other ten entries
    // follow it. The central panel passes true and a side panel false.
    const auto boutonsCentre = [](bool v) {
        return Etats{{C::spbListeLiens, true},         {C::sepListeLiens, true},       {C::spbAjoutTraitement, v},
                     {C::spbOrdreBlocs, v},            {C::spbAjoutClasseurOnglets, v}, {C::spbDelimiteurCreation, v},
                     {C::sepAjoutTraitement, v},       {C::sepOrdreBlocs, v},          {C::sepAjoutClasseurOnglets, v},
                     {C::sepDelimiteurCreation, v},    {C::spbConteneurFlottant, v},   {C::sepConteneurFlottant, v}};
    };
    // Shared by the cases of kinds 6, 7, 8 and 12, with or without an editor: what differs between
    // them is the preview, not what is shown.
    const Etats editeurVisibles = {{C::PaletteModeSource, false}, {C::PaletteModeFiche, false},
                                   {C::PaletteTrtsNonVisuels, true}, {C::PanneauDroit, false},
                                   {C::PanneauVisuel, false},     {C::PanneauSource, false},
                                   {C::Palette, true}};
    // Editor steps and screens drive two different pairs of preview controls, the first pair
    // ending in 2, so a case that touched the wrong pair would fail on the map's keys.
    const auto apercu2 = [](bool v) { return Etats{{C::sbpApercuNavigateur2, v}, {C::sbpSepApercuNavigateur2, v}}; };
    const auto apercu = [](bool v) { return Etats{{C::sbpApercuNavigateur, v}, {C::sepApercuNavigateur, v}}; };

    // Openings name just the fields that matter; the others keep their defaults. The source case
    // expects no enabled or disabled control at all. For screens the preview needs both the
    // central panel and a standard page: the side panel has a standard page and still gets false.
    // For editor steps, kind 6 gets true with an editor and false without, while kind 8 gets false
    // even with one.
    const std::vector<Cas> cas = {
        {"source, whatever the kind", {.source = true, .type = 100, .panneauCentral = true},
         {{C::PaletteModeSource, true}, {C::PaletteModeFiche, false}, {C::PaletteTrtsNonVisuels, false},
          {C::PanneauVisuel, false}, {C::PanneauDroit, false}, {C::PanneauSource, true}},
         {}},
        {"standard screen of the central panel", {.type = 100, .panneauCentral = true, .pageStandard = true},
         avec(ecranCommun, boutonsCentre(true)), apercu(true)},
        {"screen of a side panel", {.type = 100, .panneauCentral = false, .pageStandard = true},
         avec(ecranCommun, boutonsCentre(false)), apercu(false)},
        {"other page of the central panel", {.type = 100, .panneauCentral = true, .pageStandard = false},
         avec(ecranCommun, boutonsCentre(true)), apercu(false)},
        {"print page", {.type = 100, .impression = true, .panneauCentral = true, .pageStandard = true},
         avec(ecranCommun, {{C::spbListeLiens, false}, {C::spbAjoutClasseurOnglets, false},
                            {C::spbDelimiteurCreation, false}, {C::sepListeLiens, false},
                            {C::sepAjoutClasseurOnglets, false}, {C::sepDelimiteurCreation, false},
                            {C::spbConteneurFlottant, false}, {C::sepConteneurFlottant, false}}),
         apercu(true)},
        {"export step with its editor", {.type = 6, .editeur = true}, editeurVisibles, apercu2(true)},
        {"import step with its editor", {.type = 7, .editeur = true}, editeurVisibles, apercu2(true)},
        {"kind 12 with its editor", {.type = 12, .editeur = true}, editeurVisibles, apercu2(true)},
        {"kind 6 without an editor", {.type = 6, .editeur = false}, editeurVisibles, apercu2(false)},
        {"scanner step (no preview)", {.type = 8, .editeur = true}, editeurVisibles, apercu2(false)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TControlesQRB r = ControlesQRB(c.ouverture);
        EXPECT_TRUE(SansDoublon(r.visibles));
        EXPECT_TRUE(SansDoublon(r.actifs));
        EXPECT_EQ(EnTable(r.visibles), c.visibles);
        EXPECT_EQ(EnTable(r.actifs), c.actifs);
    }
}

} // namespace
