/*
 * Shows a menu zone as a preview of content that it does not hold itself. A refresh asks the
 * content service for the orientation and items filed under the zone's identifier, then loads them
 * into the control. Writing therefore adds no key to the base part, and the loader is registered
 * with LectureSansCle. Property editing goes to the shared content editor, while copying and
 * control creation go to the suite helpers.
 */
#include "zones/ZoneTypeHTMLMenu.h"

#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ContenusZones.h"
#include "zones/DescripteurZone.h"
#include "zones/EditionContenuZone.h"
#include "zones/LectureZone.h"
#include "zones/ZoneSuite.h"

TZoneTypeHTMLMenu::TZoneTypeHTMLMenu(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_MENU;
}

TZoneTypeHTMLMenu::TZoneTypeHTMLMenu(const TZoneTypeHTMLMenu& s, TSurfaceConception* proprietaire, int gauche,
                                     int haut, int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s)
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLMenu::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                     int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

bool TZoneTypeHTMLMenu::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    return detail::EditeContenu(*this, cadre, detail::TypeContenu::Menu);
}

void TZoneTypeHTMLMenu::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLMenu::ActualiseControle(bool rafraichir)
{
    // When refreshing is not permitted, the base refresh is skipped too.
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (auto* t = dynamic_cast<TControleTitre*>(Controle))
        t->AffecteTitre(Id);
    TApercuMenu apercu;
    plat::Service<TServiceContenusZones>().ApercuMenu(BlocProprietaire, Id, apercu);
    // The cast yields null for a missing control or one of another kind, and the menu steps are
    // then passed over.
    auto* menu = dynamic_cast<TControleMenu*>(Controle);
    if (menu)
        menu->AffecteVertical(apercu.Vertical);
    if (Controle)
        Controle->Redimensionne();
    if (menu) {
        // Emptying first keeps repeated refreshes from piling up: three items refreshed twice
        // remain three, not six.
        menu->VideItems();
        for (const std::string& item : apercu.Items)
            menu->AjouteItem(item);
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Registration

// The loader reads the menu zone: no key of its own (its content lives in a block of
// the screen named by the zone's identifier, shown by the zone's refresh).
void TZoneTypeHTMLMenu::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLMenu>(ZONE_MENU,
                                                              {{ZONE_MENU, 100, GenreHauteur::Fixe, 20, "MENU"}},
                                                              {RegleCopie::NouveauSiId, "MENU"}, &LectureSansCle));
}
