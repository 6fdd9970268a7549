/*
 * Manages a zone that keeps no setting of its own: the buttons are found through the zone's
 * identifier. The wizard edits them, and each permitted refresh asks the content service for a
 * fresh preview and gives it to the control. The zone line therefore carries nothing beyond the
 * base part.
 */
#include "zones/ZoneTypeHTMLPalette.h"

#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ContenusZones.h"
#include "zones/DescripteurZone.h"
#include "zones/EditionContenuZone.h"
#include "zones/LectureZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/ZoneSuite.h"

TZoneTypeHTMLPalette::TZoneTypeHTMLPalette(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_PALETTE;
}

TZoneTypeHTMLPalette::TZoneTypeHTMLPalette(const TZoneTypeHTMLPalette& s, TSurfaceConception* proprietaire,
                                           int gauche, int haut, int largeur, int hauteur,
                                           const std::string& nouvelId)
    : TTableauZoneType(s)
{
    // The base constructor has copied the common settings; this step deals with the identifier and
    // the control. As the content is looked up by Id, a copy under a new identifier looks for its
    // buttons under that new name.
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLPalette::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                        int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

bool TZoneTypeHTMLPalette::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    return detail::EditeContenu(*this, cadre, detail::TypeContenu::Palette);
}

void TZoneTypeHTMLPalette::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLPalette::ActualiseControle(bool rafraichir)
{
    // A refusal also skips the base refresh and the request to the service.
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (Controle)
        Controle->Redimensionne();
    const TSurfaceConception* fenetre = DonneFenetre();
    // The window's structure comes first; a zone without a window falls back on the surface data
    // it holds. Both may be null, in which case the service receives a null form.
    const TStructFenetreIntegree* donnees = fenetre ? fenetre->DonneStructure() : DonneesSurface;
    TApercuPalette apercu;
    plat::Service<TServiceContenusZones>().ApercuPalette(BlocProprietaire, donnees ? donnees->Formulaire : nullptr, Id,
                                                         apercu);
    // The cast of a null control gives null, so this one test covers both a missing control and
    // one of another kind.
    if (auto* p = dynamic_cast<TControlePalette*>(Controle))
        p->AfficheBoutons(apercu);
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Registration

// The loader reads the button-palette zone: no key of its own (its content lives in a block of
// the screen named by the zone's identifier, shown by the zone's refresh).
void TZoneTypeHTMLPalette::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLPalette>(
        ZONE_PALETTE, {{ZONE_PALETTE, 100, GenreHauteur::Fixe, 20, "PALETTE"}}, {RegleCopie::NouveauSiId, "PALETTE"},
        &LectureSansCle));
}
