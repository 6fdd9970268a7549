// The loader's branch of the embedded-file zone: no key of its own; its control shows the field
// part of the identifier.
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ZoneTypeHTMLFichierEncapsule.h"

namespace detail::chargement {

namespace {

bool AucuneCle(TTableauZoneType&, const Piece&, const Contexte&)
{
    return false;
}

TTableauZoneType* CreeFichierEncapsule(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc,
                                       TSurfaceConception* proprietaire, TSurfaceConception*)
{
    auto* z = new TZoneTypeHTMLFichierEncapsule(donnees, bloc, false);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

void AfficheNomChamp(TTableauZoneType& zone)
{
    if (zone.Controle)
        zone.Controle->AffecteTexte(zone.DonneNomChamp());
}

} // namespace

const TypeCharge TypeFichierEncapsule{ZONE_FICHIER_ENCAPSULE, &CreeFichierEncapsule, &AucuneCle, &AfficheNomChamp,
                                      nullptr, nullptr, {}};

} // namespace detail::chargement
