/*
 * Gives the shared surface control its caption for a text slide show and registers the factory
 * that makes it, with one layout flag turned off.
 */
#include "zones/qt/AdvSlideTexte.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"

namespace {

TAdvControleSurface::TForme Forme()
{
    // Forme is a free function because its result is needed as a base constructor argument, before
    // the object's own members exist. Fields not set here keep TForme's defaults.
    TAdvControleSurface::TForme f;
    f.MarqueurSurSurface = false;
    return f;
}

} // namespace

TAdvSlideTexte::TAdvSlideTexte(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur, std::string(textes::zones::suite::SlideTexte),
                          Forme())
{
}

TAdvControle* CreeControleSlideTexte(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                     int largeur, int hauteur)
{
    return MontreControle(new TAdvSlideTexte(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur),
                          largeur, hauteur);
}

void InscritAdvSlideTexte(TRegistreZones& r)
{
    r.InscritControle(ZONE_SLIDE_TEXTE, CreeControleSlideTexte);
}
