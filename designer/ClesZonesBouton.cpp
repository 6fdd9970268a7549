// The loader's branch of the button zone. Several of its flags are set by the mere presence of
// their key: the writer writes them only when they are set.
#include <string_view>
#include <utility>

#include "base/Nombres.h"
#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ZoneTypeHTMLBouton.h"

namespace detail::chargement {

namespace {

using B = TZoneTypeHTMLBouton;

constexpr std::string_view TexteBouton = "TexteBouton";

const CleTexte<B> TextesBouton[] = {
    {"Image", &B::Image},
    {"NomTableStockage", &B::NomTableStockage},
    {"ChampBinaireStockage", &B::ChampBinaireStockage},
    {"ChampNomFichierStockage", &B::ChampNomFichierStockage},
    {"ChampTailleFichierStockage", &B::ChampTailleFichierStockage},
    {"ChampTypeFichierStockage", &B::ChampTypeFichierStockage},
    {"ChampDateFichierStockage", &B::ChampDateFichierStockage},
    {"RepertoireBaseUpload", &B::RepertoireBaseUpload},
    {"RepertoireAdditionnelDestinationFichierLocal", &B::RepertoireAdditionnelDestinationFichierLocal},
    {"IdZoneAffichageRepFicDistant", &B::IdZoneAffichageRepFicDistant},
    {"IdZoneImageARafraichir", &B::IdZoneImageARafraichir},
    {"IdZoneListeFichiersARafraichir", &B::IdZoneListeFichiersARafraichir},
    {"IdListeStandardAActualiser", &B::IdListeStandardAActualiser},
    {"ExtensionsFichiersAutorisees", &B::ExtensionsFichiersAutorisees},
    {"AjustementLargeurMaximale", &B::AjustementLargeurMaximale},
    {"AjustementHauteurMaximale", &B::AjustementHauteurMaximale},
    {"VignetteLargeurDefinie", &B::VignetteLargeurDefinie},
    {"VignetteHauteurDefinie", &B::VignetteHauteurDefinie},
    {"RepertoireDestinationVignette", &B::RepertoireDestinationVignette},
    {"ChampContenuVignette", &B::ChampContenuVignette},
    {"ChampNomVignette", &B::ChampNomVignette},
    {"ChampTailleVignette", &B::ChampTailleVignette},
    {"ChampTypeVignette", &B::ChampTypeVignette},
    {"ChampDateVignette", &B::ChampDateVignette},
    {"TailleLimiteTelechargement", &B::TailleLimiteTelechargement},
    {"ConteneurDragDrop", &B::ConteneurDragDrop},
};

// Flags that their key's presence sets, whatever the value.
constexpr std::pair<std::string_view, bool B::*> Presences[] = {
    {"FichierEncapsuleBddOk", &B::FichierEncapsuleBddOk},
    {"AjustementImageOk", &B::AjustementImageOk},
    {"CreationVignetteOk", &B::CreationVignetteOk},
    {"AccesRetoucheImageOk", &B::AccesRetoucheImageOk},
    {"RenommerFichierOk", &B::RenommerFichierOk},
};

// Index 0-11 of "ChampInitialise1".."ChampInitialise12" (or the "ValeurInitialisee" ones);
// -1 for another key.
int NumeroInitialise(std::string_view cle, std::string_view prefixe)
{
    if (!Prefixe(cle, prefixe))
        return -1;
    const std::string_view n = cle.substr(prefixe.size());
    if (n.empty() || n.size() > 2 || n.front() == '0')
        return -1;
    int v = 0;
    for (char c : n) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= B::NombreChampsInitialises ? v - 1 : -1;
}

bool CleBouton(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<B&>(zone);
    if (Prefixe(p.Cle, TexteBouton)) {
        if (AffecteTexteLangue(z.TexteBouton.get(), z.TexteBoutonUTF8.get(), p.Cle, p.Valeur) && z.Controle)
            z.Controle->AffecteTexte(p.Valeur);
        return true;
    }
    if (p.Cle == "TypeBouton") {
        if (p.Valeur == "UploadFichierLocal")
            z.TypeBouton = B::BoutonUpload;
        return true;
    }
    if (p.Cle == "CreationTableStockageOk") {
        z.CreationTableStockageOk = p.Valeur == "1";
        return true;
    }
    if (p.Cle == "CoefZoomSmartphone") {
        z.CoefZoomSmartphone = ReelBorne(p.Valeur);
        return true;
    }
    for (const auto& [cle, champ] : Presences)
        if (p.Cle == cle) {
            z.*champ = true;
            return true;
        }
    if (const int i = NumeroInitialise(p.Cle, "ChampInitialise"); i >= 0) {
        z.ChampInitialise[static_cast<size_t>(i)] = p.Valeur;
        return true;
    }
    if (const int i = NumeroInitialise(p.Cle, "ValeurInitialisee"); i >= 0) {
        z.ValeurInitialisee[static_cast<size_t>(i)] = p.Valeur;
        return true;
    }
    return AppliqueTables(z, p, TextesBouton, AucunDrapeau<B>);
}

TTableauZoneType* CreeBouton(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                             TSurfaceConception*)
{
    auto* z = new B(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

TListeStringsUTF8* TexteUTF8Bouton(TTableauZoneType& zone)
{
    return static_cast<B&>(zone).TexteBoutonUTF8.get();
}

} // namespace

const TypeCharge TypeBouton{ZONE_BOUTON, &CreeBouton, &CleBouton, nullptr, nullptr, &TexteUTF8Bouton, TexteBouton};

} // namespace detail::chargement
