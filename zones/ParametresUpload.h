#pragma once
// The upload settings of an upload button: one record shared by the button zone and the palette
// buttons, copied to and from the inspector's row record that the upload dialog edits.
#include <array>
#include <string>
#include <string_view>
#include <utility>

struct TParamValeurInspecteur;

struct TParametresUpload {
    // Number of storage-record fields an upload may initialise.
    static constexpr int NombreChampsInitialises = 12;

    bool FichierEncapsuleBddOk = false;
    std::string NomTableStockage;
    std::string ChampBinaireStockage;
    std::string ChampNomFichierStockage;
    std::string ChampTailleFichierStockage;
    std::string ChampTypeFichierStockage;
    std::string ChampDateFichierStockage;
    bool CreationTableStockageOk = true;
    // Pair n (1 to 12) of initialised fields is at index n - 1 of both arrays.
    std::array<std::string, NombreChampsInitialises> ChampInitialise;
    std::array<std::string, NombreChampsInitialises> ValeurInitialisee;
    std::string RepertoireBaseUpload;
    std::string RepertoireAdditionnelDestinationFichierLocal;
    std::string IdZoneAffichageRepFicDistant;
    std::string IdZoneImageARafraichir;
    std::string IdZoneListeFichiersARafraichir;
    std::string IdListeStandardAActualiser;
    std::string ExtensionsFichiersAutorisees;
    bool AjustementImageOk = false;
    std::string AjustementHauteurMaximale = "200";
    std::string AjustementLargeurMaximale = "200";
    bool CreationVignetteOk = false;
    std::string VignetteHauteurDefinie = "50";
    std::string VignetteLargeurDefinie = "50";
    std::string ChampContenuVignette;
    std::string ChampNomVignette;
    std::string ChampTailleVignette;
    std::string ChampTypeVignette;
    std::string ChampDateVignette;
    std::string RepertoireDestinationVignette;
    std::string TailleLimiteTelechargement;
    std::string ConteneurDragDrop;
    bool AccesRetoucheImageOk = false;
    bool RenommerFichierOk = false;

    // Every setting into the row's upload fields, and back.
    void CopieDans(TParamValeurInspecteur& ligne) const;
    void LitDe(const TParamValeurInspecteur& ligne);
};

// The text settings under their stored keys (the twelve pairs apart).
extern const std::array<std::pair<std::string_view, std::string TParametresUpload::*>, 25> ClesTextesUpload;
// The flags under their stored keys.
extern const std::array<std::pair<std::string_view, bool TParametresUpload::*>, 6> ClesDrapeauxUpload;

// Index 0-11 of "<prefixe>1".."<prefixe>12" ("ChampInitialise", "ValeurInitialisee"); -1 for
// another key.
int NumeroChampInitialise(std::string_view cle, std::string_view prefixe);
