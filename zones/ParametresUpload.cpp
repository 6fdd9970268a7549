#include "zones/ParametresUpload.h"

#include "zones/ParamValeurInspecteur.h"

using U = TParametresUpload;

const std::array<std::pair<std::string_view, std::string U::*>, 25> ClesTextesUpload = {{
    {"NomTableStockage", &U::NomTableStockage},
    {"ChampBinaireStockage", &U::ChampBinaireStockage},
    {"ChampNomFichierStockage", &U::ChampNomFichierStockage},
    {"ChampTailleFichierStockage", &U::ChampTailleFichierStockage},
    {"ChampTypeFichierStockage", &U::ChampTypeFichierStockage},
    {"ChampDateFichierStockage", &U::ChampDateFichierStockage},
    {"RepertoireBaseUpload", &U::RepertoireBaseUpload},
    {"RepertoireAdditionnelDestinationFichierLocal", &U::RepertoireAdditionnelDestinationFichierLocal},
    {"IdZoneAffichageRepFicDistant", &U::IdZoneAffichageRepFicDistant},
    {"IdZoneImageARafraichir", &U::IdZoneImageARafraichir},
    {"IdZoneListeFichiersARafraichir", &U::IdZoneListeFichiersARafraichir},
    {"IdListeStandardAActualiser", &U::IdListeStandardAActualiser},
    {"ExtensionsFichiersAutorisees", &U::ExtensionsFichiersAutorisees},
    {"AjustementLargeurMaximale", &U::AjustementLargeurMaximale},
    {"AjustementHauteurMaximale", &U::AjustementHauteurMaximale},
    {"VignetteLargeurDefinie", &U::VignetteLargeurDefinie},
    {"VignetteHauteurDefinie", &U::VignetteHauteurDefinie},
    {"ChampContenuVignette", &U::ChampContenuVignette},
    {"ChampNomVignette", &U::ChampNomVignette},
    {"ChampTailleVignette", &U::ChampTailleVignette},
    {"ChampTypeVignette", &U::ChampTypeVignette},
    {"ChampDateVignette", &U::ChampDateVignette},
    {"RepertoireDestinationVignette", &U::RepertoireDestinationVignette},
    {"TailleLimiteTelechargement", &U::TailleLimiteTelechargement},
    {"ConteneurDragDrop", &U::ConteneurDragDrop},
}};

const std::array<std::pair<std::string_view, bool U::*>, 6> ClesDrapeauxUpload = {{
    {"FichierEncapsuleBddOk", &U::FichierEncapsuleBddOk},
    {"CreationTableStockageOk", &U::CreationTableStockageOk},
    {"AjustementImageOk", &U::AjustementImageOk},
    {"CreationVignetteOk", &U::CreationVignetteOk},
    {"AccesRetoucheImageOk", &U::AccesRetoucheImageOk},
    {"RenommerFichierOk", &U::RenommerFichierOk},
}};

int NumeroChampInitialise(std::string_view cle, std::string_view prefixe)
{
    if (cle.substr(0, prefixe.size()) != prefixe)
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
    return v >= 1 && v <= U::NombreChampsInitialises ? v - 1 : -1;
}

void TParametresUpload::CopieDans(TParamValeurInspecteur& ligne) const
{
    TUploadLigne& l = ligne.Upload;
    l.FichierDansTable = FichierEncapsuleBddOk;
    l.RepDestinationBase = RepertoireBaseUpload;
    l.RepDestinationRelatif = RepertoireAdditionnelDestinationFichierLocal;
    l.TableUpload = NomTableStockage;
    l.ChampBinaire = ChampBinaireStockage;
    l.ChampNomFichier = ChampNomFichierStockage;
    l.ChampTailleFichier = ChampTailleFichierStockage;
    l.ChampTypeFichier = ChampTypeFichierStockage;
    l.ChampDateFichier = ChampDateFichierStockage;
    l.TypeMiseAJour = CreationTableStockageOk;
    for (size_t i = 0; i < ChampInitialise.size(); ++i) {
        l.ChampsInitialises[2 * i] = ChampInitialise[i];
        l.ChampsInitialises[2 * i + 1] = ValeurInitialisee[i];
    }
    l.ChampContenuVignette = ChampContenuVignette;
    l.ChampNomVignette = ChampNomVignette;
    l.ChampTailleVignette = ChampTailleVignette;
    l.ChampTypeVignette = ChampTypeVignette;
    l.ChampDateVignette = ChampDateVignette;
    l.AfficheObjetSaisie = IdZoneAffichageRepFicDistant;
    l.AfficheObjetImage = IdZoneImageARafraichir;
    l.AfficheObjetListeFichiers = IdZoneListeFichiersARafraichir;
    l.ActualiseListeStandard = IdListeStandardAActualiser;
    l.ExtensionsAutorisees = ExtensionsFichiersAutorisees;
    l.LimiteTaille = TailleLimiteTelechargement;
    l.AutorisationRenommerOk = RenommerFichierOk;
    l.IdConteneurDragDrop = ConteneurDragDrop;
    l.AjustementTailleImage = AjustementImageOk;
    l.LargeurAjustement = AjustementLargeurMaximale;
    l.HauteurAjustement = AjustementHauteurMaximale;
    l.CreationVignette = CreationVignetteOk;
    l.LargeurVignette = VignetteLargeurDefinie;
    l.HauteurVignette = VignetteHauteurDefinie;
    l.RepertoireVignette = RepertoireDestinationVignette;
    l.RetoucheImage = AccesRetoucheImageOk;
}

void TParametresUpload::LitDe(const TParamValeurInspecteur& ligne)
{
    const TUploadLigne& l = ligne.Upload;
    FichierEncapsuleBddOk = l.FichierDansTable;
    RepertoireBaseUpload = l.RepDestinationBase;
    RepertoireAdditionnelDestinationFichierLocal = l.RepDestinationRelatif;
    NomTableStockage = l.TableUpload;
    ChampBinaireStockage = l.ChampBinaire;
    ChampNomFichierStockage = l.ChampNomFichier;
    ChampTailleFichierStockage = l.ChampTailleFichier;
    ChampTypeFichierStockage = l.ChampTypeFichier;
    ChampDateFichierStockage = l.ChampDateFichier;
    CreationTableStockageOk = l.TypeMiseAJour;
    for (size_t i = 0; i < ChampInitialise.size(); ++i) {
        ChampInitialise[i] = l.ChampsInitialises[2 * i];
        ValeurInitialisee[i] = l.ChampsInitialises[2 * i + 1];
    }
    ChampContenuVignette = l.ChampContenuVignette;
    ChampNomVignette = l.ChampNomVignette;
    ChampTailleVignette = l.ChampTailleVignette;
    ChampTypeVignette = l.ChampTypeVignette;
    ChampDateVignette = l.ChampDateVignette;
    IdZoneAffichageRepFicDistant = l.AfficheObjetSaisie;
    IdZoneImageARafraichir = l.AfficheObjetImage;
    IdZoneListeFichiersARafraichir = l.AfficheObjetListeFichiers;
    IdListeStandardAActualiser = l.ActualiseListeStandard;
    ExtensionsFichiersAutorisees = l.ExtensionsAutorisees;
    TailleLimiteTelechargement = l.LimiteTaille;
    RenommerFichierOk = l.AutorisationRenommerOk;
    ConteneurDragDrop = l.IdConteneurDragDrop;
    AjustementImageOk = l.AjustementTailleImage;
    AjustementLargeurMaximale = l.LargeurAjustement;
    AjustementHauteurMaximale = l.HauteurAjustement;
    CreationVignetteOk = l.CreationVignette;
    VignetteLargeurDefinie = l.LargeurVignette;
    VignetteHauteurDefinie = l.HauteurVignette;
    RepertoireDestinationVignette = l.RepertoireVignette;
    AccesRetoucheImageOk = l.RetoucheImage;
}
