/*
 * Presents a picture slide show in a screen through a zone that holds no content itself. Editing
 * is handed to EditeContenu, and a permitted refresh asks the contents service for a preview by
 * owner block and identifier, then passes it to the control. The zone line carries only the base
 * class's items, closed by FermeLigne.
 */
#include "zones/ZoneTypeHTMLSlide.h"

#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ContenusZones.h"
#include "zones/DescripteurZone.h"
#include "zones/EditionContenuZone.h"
#include "zones/LectureZone.h"
#include "zones/ZoneSuite.h"

TZoneTypeHTMLSlide::TZoneTypeHTMLSlide(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_SLIDE;
}

TZoneTypeHTMLSlide::TZoneTypeHTMLSlide(const TZoneTypeHTMLSlide& s, TSurfaceConception* proprietaire, int gauche,
                                       int haut, int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s)
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLSlide::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                      int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

bool TZoneTypeHTMLSlide::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    return detail::EditeContenu(*this, cadre, detail::TypeContenu::Slide);
}

void TZoneTypeHTMLSlide::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLSlide::ActualiseControle(bool rafraichir)
{
    // When the refresh is refused, the base class's ActualiseControle is skipped too, so this
    // method leaves the control exactly as it was.
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (Controle)
        Controle->Redimensionne();
    // The preview is looked up by Id on each permitted refresh, so nothing is cached here and a
    // changed identifier shows the content stored under the new one. It is requested even without
    // a control: the cast of a null Controle gives null and the preview is simply dropped.
    TApercuSlide apercu;
    plat::Service<TServiceContenusZones>().ApercuSlide(BlocProprietaire, Id, apercu);
    if (auto* s = dynamic_cast<TControleSlide*>(Controle))
        s->AfficheSlide(apercu);
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Registration

// The loader reads the picture slide-show zone: no key of its own (its content lives in a block of
// the screen named by the zone's identifier, shown by the zone's refresh).
void TZoneTypeHTMLSlide::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLSlide>(ZONE_SLIDE,
                                                               {{ZONE_SLIDE, 100, GenreHauteur::Fixe, 20, "SLIDE"}},
                                                               {RegleCopie::NouveauSiId, "SLIDE"}, &LectureSansCle));
}
