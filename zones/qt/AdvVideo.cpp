/*
 * Makes the shared surface control show a caption and no title, and registers the factory that the
 * zone registry uses to create it.
 */
#include "zones/qt/AdvVideo.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"

namespace {

TAdvControleSurface::TForme Forme()
{
    TAdvControleSurface::TForme f;
    // Turned off before the base constructor receives the form, so the control is built without a
    // title from the start.
    f.AvecTitre = false;
    return f;
}

} // namespace

TAdvVideo::TAdvVideo(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur, std::string(textes::zones::suite::Video),
                          Forme())
{
}

TAdvControle* CreeControleVideo(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                int hauteur)
{
    return MontreControle(new TAdvVideo(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur), largeur,
                          hauteur);
}

void InscritAdvVideo(TRegistreZones& r)
{
    r.InscritControle(ZONE_VIDEO, CreeControleVideo);
}
