/*
 * Runs a content wizard on a copy of a zone's settings and brings the result back. EditeContenu
 * fills a TEditionContenu, hands it to the service method for the content type, and on OK copies
 * the edited values to the zone, its frame and its control. A cancelled wizard leaves the zone's
 * own fields as they were.
 */
#include "zones/EditionContenuZone.h"

#include <algorithm>

#include "platform/Services.h"
#include "zones/AdvControle.h"
#include "zones/ObjetADeplacer.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"

namespace detail {

int LargeurPalette(int n, int largeurBouton, int intervalle)
{
    if (n <= 0)
        return 0;
    // Gaps lie between buttons, so 3 buttons of 20 with gaps of 5 take 3 * 20 + 2 * 5 = 70. The
    // maximum covers a negative gap that outweighs the buttons.
    return std::max(0, n * largeurBouton + (n - 1) * intervalle);
}

bool EditeContenu(TTableauZoneType& zone, TObjetADeplacer* cadre, TypeContenu type)
{
    TSurfaceConception* fenetre = zone.DonneFenetre();
    // A zone with no window falls back on its own surface data; both may be null, which refuses a
    // palette alone.
    const TStructFenetreIntegree* donnees = fenetre ? fenetre->DonneStructure() : zone.DonneesSurface;
    TEditionContenu e;
    e.Formulaire = donnees ? donnees->Formulaire : nullptr;
    if (type == TypeContenu::Palette && !e.Formulaire)
        return false;
    e.Proprietaire = fenetre;
    e.Ecran = zone.BlocProprietaire;
    e.Id = zone.Id;
    e.AncrageHorizontal = zone.AncrageHorizontal;
    e.AncrageVertical = zone.AncrageVertical;
    e.ClasseCSS = zone.ClasseCSS;
    const int bande = fenetre ? fenetre->DonneLargeurBandeGauche() : 0;
    const int decalageGauche = fenetre ? fenetre->DonneLargeurPanneauGauche() : 0;
    const int decalageHaut = fenetre ? fenetre->DonneHauteurPanneauHaut() : 0;
    // The wizard works in content-area coordinates: a control at 250 with a band of 20 and a left
    // panel of 100 is shown at 130. If it comes back as 150, the same offsets are added again and
    // the frame goes to 270.
    e.Gauche = (zone.Controle ? zone.Controle->DonneGauche() : 0) - bande - decalageGauche;
    e.Haut = (zone.Controle ? zone.Controle->DonneHaut() : 0) - decalageHaut;

    TServiceContenusZones& service = plat::Service<TServiceContenusZones>();
    const bool ok = type == TypeContenu::Menu    ? service.EditeMenu(e)
                    : type == TypeContenu::Slide ? service.EditeSlide(e)
                                                 : service.EditePalette(e);
    if (!ok)
        return false;
    zone.Id = e.Id;
    zone.AncrageHorizontal = e.AncrageHorizontal;
    // The vertical anchor is copied back for a menu alone; an edit of it for the other types is
    // dropped.
    if (type == TypeContenu::Menu)
        zone.AncrageVertical = e.AncrageVertical;
    if (type == TypeContenu::Palette)
        zone.ClasseCSS = e.ClasseCSS;
    if (cadre) {
        cadre->FixeGauche(e.Gauche + bande + decalageGauche);
        cadre->FixeHaut(e.Haut + decalageHaut);
        if (type == TypeContenu::Palette && zone.Controle) {
            // The content size must be set first, since the control's outer size, read just after
            // for the frame, depends on it.
            zone.Controle->AffecteTailleContenu(
                LargeurPalette(e.NombreBoutons, e.LargeurBouton, e.IntervalleBoutons), e.HauteurBouton);
            cadre->FixeHauteur(zone.Controle->DonneHauteurTotale());
            cadre->FixeLargeur(zone.Controle->DonneLargeurTotale());
        }
    }
    if (fenetre)
        fenetre->MarqueModifie(true);
    zone.ActualiseControle(true);
    return true;
}

} // namespace detail
