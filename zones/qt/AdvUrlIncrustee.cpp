/*
 * Puts the embedded-URL caption on the shared surface control and registers its factory, keeping
 * the default layout.
 */
#include "zones/qt/AdvUrlIncrustee.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"

TAdvUrlIncrustee::TAdvUrlIncrustee(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur, std::string(textes::zones::suite::UrlIncrustee),
                          TForme())
{
}

TAdvControle* CreeControleUrlIncrustee(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                       int largeur, int hauteur)
{
    // The surface type is not itself a widget type here, hence the dynamic_cast; it yields null
    // when the object behind it is not a QWidget.
    return MontreControle(new TAdvUrlIncrustee(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur),
                          largeur, hauteur);
}

void InscritAdvUrlIncrustee(TRegistreZones& r)
{
    r.InscritControle(ZONE_URL_INCRUSTEE, CreeControleUrlIncrustee);
}
