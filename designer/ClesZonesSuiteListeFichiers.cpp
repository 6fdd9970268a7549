// The loader's branch of the file-list zone. Its flags are on for "1" only; a base folder that is
// not one of the folder tokens is refused (the default stays), so that a line cannot point the
// list at a folder outside the dossier's.
#include <string_view>
#include <utility>

#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLListeFichiers.h"

namespace detail::chargement {

namespace {

using F = TZoneTypeHTMLListeFichiers;

const CleTexte<F> TextesListeFichiers[] = {
    {"TypePresentation", &F::TypePresentation},
    {"RepertoireRelatif", &F::RepertoireRelatif},
    {"ExtensionFichiers", &F::ExtensionFichiers},
    {"AutoriserSuppressionSi", &F::AutoriserSuppressionSi},
    {"AutoriserVantorDriveSi", &F::AutoriserVantorDriveSi},
    {"FiltreFichiers", &F::FiltreFichiers},
    {"FiltreRepertoires", &F::FiltreRepertoires},
};

// Flags on exactly for "1".
constexpr std::pair<std::string_view, bool F::*> DrapeauxUn[] = {
    {"AutoriseSuppressionOk", &F::AutoriseSuppressionOk},
    {"ActivationVantorDrive", &F::ActivationVantorDrive},
    {"Actualiser", &F::Actualiser},
    {"NoeudsSousRepertoiresOuverts", &F::NoeudsSousRepertoiresOuverts},
    {"AfficherDateFichiers", &F::AfficherDateFichiers},
    {"AfficherTailleFichiers", &F::AfficherTailleFichiers},
    {"AfficherOptionFiltrage", &F::AfficherOptionFiltrage},
};

bool CleListeFichiers(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<F&>(zone);
    if (p.Cle == "RepertoireBase") {
        if (F::EstRepertoireBase(p.Valeur))
            z.RepertoireBase = p.Valeur;
        return true;
    }
    for (const auto& [cle, champ] : DrapeauxUn)
        if (p.Cle == cle) {
            z.*champ = p.Valeur == "1";
            return true;
        }
    return AppliqueTables(z, p, TextesListeFichiers, AucunDrapeau<F>);
}

TTableauZoneType* CreeListeFichiers(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc,
                                    TSurfaceConception* proprietaire, TSurfaceConception*)
{
    auto* z = new F(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeListeFichiers{ZONE_LISTE_FICHIERS, &CreeListeFichiers, &CleListeFichiers, nullptr, nullptr,
                                   nullptr, {}};

} // namespace detail::chargement
