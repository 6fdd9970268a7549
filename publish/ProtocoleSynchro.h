#pragma once
// Requests to the platform's server scripts and the replies the publication relies on: the base
// URL of a site, the URL of each step, and the reading of each reply. Pure functions; sending
// belongs to the caller. Plain values are percent-encoded (letters, digits, "-._~/" kept), hex
// values are two upper-case digits a byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TParamSiteWeb;

namespace synchro {

// The base URL of a site and whether it goes over TLS: UrlSite (blanks trimmed with
// `retireBlancs`), "http://" in front when it holds no "http"; TLS when it holds "https" or
// ForcerHTTPS is set, and then with ForcerHTTPS an "http://" scheme becomes "https://".
struct TUrlSite {
    std::string url;
    bool https = false;
};
TUrlSite DonneUrlSite(const TParamSiteWeb& site, bool retireBlancs = true);
// The local site's URL for the system archive: plain HTTP (an "https://" scheme turned into
// "http://").
std::string DonneUrlCompressionSysteme(const TParamSiteWeb& site);

// `a`, then "/" only when `a` does not end with one, then `b`.
std::string Joint(std::string_view a, std::string_view b);
// Percent-encoding of a plain value.
std::string EncodeValeur(std::string_view valeur);
// Two upper-case hexadecimal digits a byte.
std::string Hexa(std::string_view valeur);
// A URL fit for a journal: the values of the secret parameters (the access key "cle" and the
// database password) replaced by "***".
std::string MasqueSecrets(std::string_view url);

// What the requests of one publication share.
struct TContexte {
    std::string cle;                     // access key of the control scripts
    std::string charSet;                 // the dossier's CharSet
    std::string cheminDossierLocal;      // "/dossiers/compta"
    std::string cheminDossierDistant;    // the same unless copying into a new dossier
    std::string nomDossierSelectionne;   // empty unless copying into a new dossier
};

// Control steps.
enum class Controle { Utilisateurs, EtatPlateforme, DesactivationPlateforme, DeconnexionForcee };
std::string UrlControle(std::string_view base, Controle controle, const TContexte& c, std::string_view jeton);
// The table check: `options` as ticked (" QUICK", " FAST", " MEDIUM"), blanks sent as "+".
enum class OperationTables { Verification, Reparation, Optimisation };
std::string UrlVerificationTables(std::string_view base, const TContexte& c, std::string_view options,
                                  OperationTables operation, std::string_view jeton);

// Structure steps.
// With `nouveauJeu`, that character set is sent with "&change-char-set=1" (the local site's
// conversion).
std::string UrlMiseAJourStructure(std::string_view base, const TContexte& c, std::string_view jeton,
                                  std::string_view nouveauJeu = {});
std::string UrlTestMiseAJourStructure(std::string_view base, const TContexte& c, std::string_view jeton);
std::string UrlExecutionScriptSql(std::string_view base, const TContexte& c, std::string_view jeton);

// The database block of the target site: host, name, login, password (hex of the stored form),
// its scrambled flag, type, port and the HTTPS flag.
std::string BlocBdd(const TParamSiteWeb& cible);

// Archive steps. `cible` is the target site when the database block goes with the request.
std::string UrlCompressionSources(std::string_view base, const TContexte& c);
std::string UrlDecompressionSources(std::string_view base, bool effacerFichiers, const TParamSiteWeb* cible);
std::string UrlCompressionSysteme(std::string_view baseLocale, const TContexte& c, bool avecWork,
                                  std::string_view nomCleCible);
// The form body of the system archive: "fichiers=" then the files (relative to the system folder,
// "\" turned into "/") hex-encoded and joined with ";".
std::string CorpsCompressionSysteme(const std::vector<std::string>& fichiers);
std::string UrlDecompressionSysteme(std::string_view base, const TContexte& c, bool effacerFichiers,
                                    const TParamSiteWeb* cible);
std::string UrlCompressionSql(std::string_view base, const TContexte& c);
std::string UrlDecompressionSql(std::string_view base, const TContexte& c);
std::string UrlInstallationArchive(std::string_view base, std::string_view nomArchive, const TParamSiteWeb& cible);

// Dump steps. `distant`: the target site's dossier path, else the local one.
std::string UrlSuppressionDumps(std::string_view base, const TContexte& c, bool distant);
// A table dump: the step's URL; the caller appends the pass parameters, then the token.
std::string UrlSauvegardeTable(std::string_view base, const TContexte& c, std::string_view typeBddCible);
// The table, then "&init-passe=1" on its first pass, else the pass number and the row offset.
std::string ParametresPasse(std::string_view table, bool premiere, int passe, long long offset);
std::string UrlRestaurationTable(std::string_view base, const TContexte& c, const std::vector<std::string>& tables,
                                 std::string_view jeton);

// --- replies

// A reply of a control or the forced disconnection: empty (ignored), "SUCCES|" and its rest,
// or an error message ("ERREUR|" dropped).
struct TReponse {
    enum class Etat { Ignoree, Succes, Erreur };
    Etat etat = Etat::Ignoree;
    std::string reste;     // after "SUCCES|"
    std::string message;   // of an error
};
TReponse AnalyseReponse(std::string_view corps);
// Users connected: the codes of the rest, separated by TAB (none for an empty rest).
std::vector<std::string> UtilisateursConnectes(const TReponse& r);
// Platform state: nullopt for an empty reply, false for exactly "0", true otherwise.
std::optional<bool> PlateformeActive(std::string_view corps);

// The table check: operation code (2 repair, 3 optimisation, other: check), the tables
// examined and those to repair.
struct TVerificationTables {
    int operation = 0;
    std::vector<std::string> examinees;
    std::vector<std::string> aReparer;
};
// Succes replies only. False with `erreur` set when the code is not a decimal integer.
bool AnalyseVerificationTables(const TReponse& r, TVerificationTables& v, std::string& erreur);

// A reply that starts with "ok": the count of files (part 1) and, for the SQL archive, the tables
// to restore (part 2, split at ";", in ascending byte order). Otherwise the message whole.
struct TReponseArchive {
    bool ok = false;
    int fichiers = 0;
    std::vector<std::string> tables;
    std::string message;
    std::string erreurConversion;   // part 1 not a decimal integer
};
TReponseArchive AnalyseReponseArchive(std::string_view corps, bool avecNombre, bool avecTables);

// A table dump pass: "SUCCES|" somewhere, table, "FIN" or the next pass, its offset.
struct TReponseSauvegarde {
    bool succes = false;
    std::string table;
    bool fin = false;
    std::optional<int> passe;          // none: the pass state stays as it was
    std::optional<long long> offset;
    std::string message;               // of an error ("ERREUR|" dropped)
    std::string erreurConversion;
};
TReponseSauvegarde AnalyseSauvegardeTable(std::string_view corps);

// A table restore: success with the table, an error that stops the restore, or neither.
struct TReponseRestauration {
    enum class Etat { Succes, Erreur, Autre };
    Etat etat = Etat::Autre;
    std::string table;
    std::string message;
};
TReponseRestauration AnalyseRestaurationTable(std::string_view corps);

// The archive installation: "ok" at the start, else the error lines (parts at "|").
std::vector<std::string> ErreursInstallation(std::string_view corps);

// A decimal integer, the whole text (an optional sign, then digits); nullopt otherwise.
std::optional<long long> EntierDecimal(std::string_view texte);
// The message of a conversion failure: "« <texte> » n'est pas un nombre entier valide".
std::string MessageConversion(std::string_view texte);

} // namespace synchro
