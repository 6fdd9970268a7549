/*
 * Builds a control from the shared surface base, changing only the caption text and the places of
 * caption and title. The zone registry calls the factory, which creates the control on the design
 * surface and hands it to MontreControle.
 */
#include "zones/qt/AdvPrgExt.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"

namespace {

TAdvControleSurface::TForme Forme()
{
    // Both lines start at x 5; the title at y 5 sits 17 pixels above the caption at y 22.
    TAdvControleSurface::TForme f;
    f.PosLibelle = {5, 22};
    f.PosTitre = {5, 5};
    return f;
}

} // namespace

TAdvPrgExt::TAdvPrgExt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur,
                          std::string(textes::zones::suite::PluginExterne), Forme())
{
}

TAdvControle* CreeControlePrgExt(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                 int hauteur)
{
    return MontreControle(new TAdvPrgExt(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur), largeur,
                          hauteur);
}

void InscritAdvPrgExt(TRegistreZones& r)
{
    r.InscritControle(ZONE_PROGRAMME_EXTERNE, CreeControlePrgExt);
}
