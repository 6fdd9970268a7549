#pragma once
// The upload settings of an upload button: one record shared by the button zone and the palette
// buttons, copied to and from the inspector's row record that the upload dialog edits.
#include <array>
#include <functional>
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

    // Writes one stored key; the writers' shared pieces go through it in the stored order.
    using EcritCle = std::function<void(std::string_view cle, const std::string& valeur)>;
    // The storage record ("FichierEncapsuleBddOk", its table and fields, the creation flag, the
    // initialised pairs) or the two folders, then the zones to refresh and the extensions; empty
    // texts and incomplete pairs are not written.
    void EcritStockage(const EcritCle& ecrit) const;
    // "CreationVignetteOk" and the thumbnail's size, when thumbnails are made.
    void EcritVignette(const EcritCle& ecrit) const;
    // "AjustementImageOk" and the bounds, when pictures are resized.
    void EcritAjustement(const EcritCle& ecrit) const;
    // The retouching and renaming flags when set, then the size limit when not empty.
    void EcritOptions(const EcritCle& ecrit) const;

    // Every setting into the row's upload fields, and back.
    void CopieDans(TParamValeurInspecteur& ligne) const;
    void LitDe(const TParamValeurInspecteur& ligne);
};

// How a stored flag reads: set by its key's mere presence, whatever the value (zone lines), or
// by the value "1" (palette blocks).
enum class LectureDrapeau { Presence, Un };

// One stored key of the settings: a text or a flag member (the twelve pairs apart).
struct TCleUpload {
    std::string_view Cle;
    std::string TParametresUpload::*Texte = nullptr;
    bool TParametresUpload::*Drapeau = nullptr;
};

// The stored keys of the settings, the one table the zone-line loader and the palette read.
extern const std::array<TCleUpload, 31> ClesUpload;
// Key prefixes of the twelve pairs: "ChampInitialise1".."ChampInitialise12", likewise values.
inline constexpr std::string_view PrefixeChampInitialise = "ChampInitialise";
inline constexpr std::string_view PrefixeValeurInitialisee = "ValeurInitialisee";

// Index 0-11 of "<prefixe>1".."<prefixe>12" ("ChampInitialise", "ValeurInitialisee"); -1 for
// another key.
int NumeroChampInitialise(std::string_view cle, std::string_view prefixe);

// Sets the setting stored under `cle` (one of ClesUpload or of the twelve pairs) from `valeur`;
// false, nothing set, for another key.
bool LitCleUpload(TParametresUpload& parametres, std::string_view cle, const std::string& valeur,
                  LectureDrapeau drapeau);
// The same for settings made on demand: `parametres` gives them, asked only for a key of theirs.
bool LitCleUpload(const std::function<TParametresUpload&()>& parametres, std::string_view cle,
                  const std::string& valeur, LectureDrapeau drapeau);
