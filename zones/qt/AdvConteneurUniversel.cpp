/*
 * Builds one captioned surface control for three zone types, which differ here only by the caption
 * looked up from their type code.
 */
#include "zones/qt/AdvConteneurUniversel.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/MontreControle.h"

namespace {

// Layout given to the base class constructor; a free function, since it is evaluated before any
// member of the control exists.
TAdvControleSurface::TForme Forme()
{
    TAdvControleSurface::TForme f;
    f.PosTitre = {5, 20};
    f.ImpressionGardePlace = true;
    return f;
}

} // namespace

TAdvConteneurUniversel::TAdvConteneurUniversel(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                                               const std::string& libelle)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur, libelle, Forme())
{
}

TAdvControle* CreeControleConteneurUniversel(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche,
                                             int haut, int largeur, int hauteur)
{
    // The zone's CodeType must be set before this call, as it alone decides the caption; libelle
    // stays empty if the lookup writes nothing into it.
    std::string libelle;
    DonneLibelleTypeZone(zone.CodeType, libelle);
    return MontreControle(new TAdvConteneurUniversel(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur,
                                                     hauteur, libelle),
                          largeur, hauteur);
}

void InscritAdvConteneurUniversel(TRegistreZones& r)
{
    r.InscritControle(ZONE_LISTE_FICHIERS, CreeControleConteneurUniversel);
    r.InscritControle(ZONE_LISTE_BOUTONS_ACCES_QRB, CreeControleConteneurUniversel);
    r.InscritControle(ZONE_MULTI_USERS, CreeControleConteneurUniversel);
}
