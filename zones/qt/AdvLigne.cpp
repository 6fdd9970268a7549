/*
 * Builds the coloured bar of a line zone and registers its factory under ZONE_LIGNE. The bar
 * starts black and vertical, whatever its size, until the setters are called.
 */
#include "zones/qt/AdvLigne.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/MontreControle.h"

TAdvLigne::TAdvLigne(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool verticale)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, false), Verticale(verticale)
{
    Couleur = Qt::black;
}

void TAdvLigne::Copie(const TAdvLigne& source)
{
    // The geometry copy does not know about the orientation, which this class holds, so it is
    // copied separately.
    CopieGeometrie(source);
    Verticale = source.Verticale;
}

TAdvControle* CreeControleLigne(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                int hauteur)
{
    return MontreControle(new TAdvLigne(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur, true),
                          largeur, hauteur);
}

void InscritAdvLigne(TRegistreZones& r)
{
    r.InscritControle(ZONE_LIGNE, CreeControleLigne);
}
