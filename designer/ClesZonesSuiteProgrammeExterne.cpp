// The loader's branch of the external-program zone: its plug-in file; the keys of older lines
// that no longer have an effect are taken and dropped.
#include <string_view>

#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLProgrammeExterne.h"

namespace detail::chargement {

namespace {

using P = TZoneTypeHTMLProgrammeExterne;

constexpr std::string_view SansEffet[] = {"NomFonction", "TypeProgramme", "ParametresFonction"};

bool CleProgrammeExterne(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    if (p.Cle == "FichierHTML") {
        static_cast<P&>(zone).AffecteFichierHTML(p.Valeur);
        return true;
    }
    for (std::string_view cle : SansEffet)
        if (p.Cle == cle)
            return true;
    return false;
}

TTableauZoneType* CreeProgrammeExterne(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc,
                                       TSurfaceConception* proprietaire, TSurfaceConception*)
{
    auto* z = new P(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeProgrammeExterne{ZONE_PROGRAMME_EXTERNE, &CreeProgrammeExterne, &CleProgrammeExterne, nullptr,
                                      nullptr, nullptr, {}};

} // namespace detail::chargement
