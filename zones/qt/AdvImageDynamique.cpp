/*
 * Builds the dynamic-image control entirely from its base class: only the caption text and the
 * layout passed to the base constructor differ, and the registry reaches it through the factory at
 * the end.
 */
#include "zones/qt/AdvImageDynamique.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"

namespace {

// Starts from the default layout and changes three fields, so the others keep the base's defaults.
// It is a free function because the base constructor needs the result before this object exists.
TAdvControleSurface::TForme Forme()
{
    TAdvControleSurface::TForme f;
    f.PosLibelle = {2, 0};
    f.PosTitre = {3, 25};
    f.MarqueurSurSurface = false;
    return f;
}

} // namespace

TAdvImageDynamique::TAdvImageDynamique(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur,
                          std::string(textes::zones::suite::ImageDynamique), Forme())
{
}

TAdvControle* CreeControleImageDynamique(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                         int largeur, int hauteur)
{
    return MontreControle(new TAdvImageDynamique(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur),
                          largeur, hauteur);
}

void InscritAdvImageDynamique(TRegistreZones& r)
{
    r.InscritControle(ZONE_IMAGE_DYNAMIQUE, CreeControleImageDynamique);
}
