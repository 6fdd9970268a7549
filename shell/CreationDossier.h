#pragma once
// Creation of a new dossier on the local site: the proposed names, the checks, its entry in
// dossiers.conf, its folder tree filled from the blank-dossier model or from an existing
// dossier, the request that has the local site create its database, and the opening of the
// new dossier in the main window. Every step goes to the caller's journal; every message box
// goes through plat::Messages().
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Folder name proposed for a dossier name: lower case, then every character other than ".",
// letters, digits, "_" and "-" turned into "_".
std::string NomRepertoirePropose(std::string_view nom);
// Fills the empty ones of `repertoire` (the proposed folder) and `nomBDD` ("bdd_" and the
// proposed folder with "." and "-" turned into "_", so that it is a valid database name).
// An empty name proposes nothing; a filled field is never overwritten.
void ProposeNoms(std::string_view nom, std::string& repertoire, std::string& nomBDD);

// A database name made only of ASCII letters, digits and "_" (and not empty).
bool NomBDDValide(std::string_view nomBDD);
// A dossier name that fits a "name;path" entry and a section name (no ";", "[", "]" nor
// line break).
bool NomDossierValide(std::string_view nom);
// A folder name of one level: not "." nor "..", without "/" or "\".
bool NomRepertoireValide(std::string_view repertoire);

// The local URL proposed for a new dossier of the base folder `repBase`: `urlSite` (the open
// dossier's local site; empty: the default) when its last segment names the base folder, as the
// local site's structure update requires; otherwise that URL with its last segment (the text
// after the last "/" of its path, final "/" dropped; added when it has no path) made the base
// folder's name.
// An empty base folder name proposes the URL as it is.
std::string UrlLocaleProposee(std::string_view repBase, std::string_view urlSite);

// The local site's URL with "http://" put before it when "http" occurs nowhere in it.
std::string UrlAvecSchema(std::string_view urlLocale);
// Request that has the local site create the database: the URL (with its scheme), the
// script's path, "?nom-bdd=", the database name percent-encoded, "&anti-cache=" and the token.
std::string UrlCreationBase(std::string_view urlLocale, std::string_view nomBDD, std::string_view jeton);
// The non-empty pieces of an answer split at CR LF, in order.
std::vector<std::string> LignesReponse(std::string_view corps);

// The local site line "ParamBDD1" of a new dossier (a ";" in the URL is escaped as "\;").
std::string LigneParamBDD(std::string_view nomBDD, std::string_view url);
// `cheminDossier` with every occurrence of the base folder and its following separator removed
// and every "\" turned into "/".
std::string CheminRelatifDossier(std::string_view cheminDossier, std::string_view repBase);
// Registers the dossier in <repBase>/dossiers.conf: the entry of that name (exact comparison)
// is pointed at the folder, else the first free Dossier%d receives it together with the
// dossier's ParamBDD1; DossierCourant becomes its number. False when the file could not be
// written (it then stays whole).
bool InscritDossier(std::string_view nom, std::string_view cheminDossier, std::string_view repBase,
                    std::string_view nomBDD, std::string_view url);
// Path part of the first entry of <repBase>/dossiers.conf named `nom` (exact comparison);
// empty when none.
std::string DonneRepertoireDossier(std::string_view repBase, std::string_view nom);
// Whether <repBase>/dossiers.conf has an entry named `nom`.
bool DossierInscrit(std::string_view repBase, std::string_view nom);

// What the creation needs of the main window and of the open dossier.
class TContexteCreationDossier {
public:
    virtual ~TContexteCreationDossier() = default;
    // Base folder of the local web application, without a final separator.
    virtual std::string RepBase() const = 0;
    // The main window's dossier list: "name;path" entries.
    virtual std::vector<std::string> ListeDossiers() const = 0;
    virtual std::string NomDossierCourant() const = 0;
    // UrlSite of the open dossier's first site with a key name and the local flag set.
    virtual std::optional<std::string> UrlSiteLocal() const = 0;
    // Opens the dossier of that name as the current one, after adding "name;chemin" to the
    // dossier list when `ajout` is set.
    virtual void ChangeDossier(const std::string& nom, bool ajout, const std::string& chemin) = 0;
    // Saves the open dossier's database description and has the local site apply it.
    virtual void SauveStructure() = 0;
    // Whether opening the current dossier already ran the save of its description (its load
    // completed it), so that the local site was asked to apply it.
    virtual bool StructureSauveeALOuverture() const = 0;
    // Copies the tables of the open dossier, with their data, into the database of the dossier
    // `nomDossier` whose folder is `repBase` + `cheminDossier`.
    virtual void TransfereDonnees(const std::string& repBase, const std::string& cheminDossier,
                                  const std::string& nomDossier) = 0;
};

struct TDemandeCreationDossier {
    std::string nom;            // the dossier's name in dossiers.conf
    std::string repertoire;     // folder name under <base>/dossiers/
    std::string nomBDD;
    std::string urlLocale;
    bool copie = false;         // from an existing dossier rather than the blank model
    std::string dossierModele;  // the existing dossier (copie)
};

class TCreationDossier {
public:
    using Journal = std::function<void(const std::string&)>;

    TCreationDossier(TContexteCreationDossier& contexte, Journal journal);

    // Checks the request, then creates the dossier. False when a check failed (nothing was
    // written and no folder made) or the registration or copy failed (reported); true once the
    // new dossier was opened (and, for a copy, the transfer offered).
    bool Execute(const TDemandeCreationDossier& demande);

    // The checks alone, in the order of Execute; the first that fails shows its message.
    bool Verifie(const TDemandeCreationDossier& demande);
    // Asks the local site to create the database and journals its answer (or the failure,
    // also shown in an error box). The creation goes on in every case.
    void CreeBaseDeDonnees(const std::string& nomBDD, const std::string& urlLocale);

    // Folders of the last run: the new dossier's and the model's.
    const std::string& CheminDossier() const { return cheminDossier_; }
    const std::string& CheminModele() const { return cheminModele_; }

private:
    std::string CheminModelePour(const TDemandeCreationDossier& demande) const;
    void CreeRepertoires();

    TContexteCreationDossier& contexte_;
    Journal journal_;
    std::string repBase_;
    std::string cheminDossier_;
    std::string cheminModele_;
};

} // namespace shell
