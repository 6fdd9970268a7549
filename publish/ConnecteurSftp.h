#pragma once
// SFTP transfers through the connector program: the transfer order it reads (the INI message
// file "Sftp.msg"), its run, and its report "SFTP.log".
//
// The order lives in a private folder of its own (0700), "sftp-" followed by the creating
// process's id, "-" and six letters or digits; the message file is owner-only (0600): it holds
// the site's password in clear until the connector has read it (the connector removes the key
// before it connects). The connector writes its report beside the message file. The message
// file is deleted as soon as the connector ends, the folder and the report when the order goes;
// folders left by a killed program are deleted at the next start (NettoieOrdresSftpAbandonnes).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/TravailFond.h"

class TParamSiteWeb;

namespace synchro {

inline constexpr std::string_view NomMessageSftp = "Sftp.msg";
inline constexpr std::string_view NomLogSftp = "SFTP.log";
inline constexpr std::string_view NomConnecteurSftp = "SFTP.exe";

inline constexpr std::string_view SectionGeneralSftp = "GENERAL";
inline constexpr std::string_view SectionEnvoiSftp = "ExecuteTransfertDepuisPC";
inline constexpr std::string_view SectionReceptionSftp = "ExecuteTransfertDepuisWEB";
// The number of files ("Copie<n>" keys) of an upload order: the connector tells a missing key.
inline constexpr std::string_view CleNombreCopiesSftp = "NombreCopies";
// Remote files deleted before the sources are uploaded with the erase option.
inline constexpr std::string_view MasqueSuppressionSftp = "*.zip,*.php,*.htm,*.html,*.ico,*.txt,.htaccess.*,*.png";
// How long a stopped connector has to end (it cleans up on the server) before it is killed.
inline constexpr int DelaiArretConnecteurSftpMs = 2000;
// What a report line holds when it tells of a failure.
inline constexpr std::string_view MarqueErreurSftp = "*** ERREUR";
// What a report line holds when it tells of something the user must know that is no failure
// (a file put in place, but not in one step).
inline constexpr std::string_view MarqueAvertissementSftp = "*** AVERTISSEMENT";

// The report line that tells the order's file "Copie<n>" is done, put in place or not: the
// builder follows the copy by these lines as they come, and names the files put in place.
std::string LigneFichierFiniSftp(int copie, bool enPlace);
// Of such a line: `copie` its n and `enPlace`; false for any other line.
bool LitFichierFiniSftp(std::string_view ligne, int& copie, bool& enPlace);
// The report line that tells how many bytes of the order's file "Copie<n>" the server has taken
// so far, while it is sent (written a few times a second at most): the builder's progress.
std::string LigneOctetsSftp(int copie, long long octets);
// Of such a line: `copie` its n and `octets`; false for any other line.
bool LitOctetsSftp(std::string_view ligne, int& copie, long long& octets);

// One file to upload: its full local path and the name to give it remotely.
struct TCopieSftp {
    std::string cheminLocal;
    std::string nomDistant;
};

// One transfer order for the connector, built key by key in memory and saved before the run.
class TMessageSftp {
public:
    // Makes the private folder in `parent`; Valide() is false when that failed.
    explicit TMessageSftp(std::string_view parent);
    TMessageSftp(const TMessageSftp&) = delete;
    TMessageSftp& operator=(const TMessageSftp&) = delete;

    bool Valide() const { return !repertoire_.Chemin().empty(); }
    // The message file and the report, in the private folder.
    const std::string& Chemin() const { return chemin_; }
    std::string CheminLog() const;

    // One key of the order; false when the INI layer refuses the name or the value (a line
    // break), the key then left out.
    bool Ecrit(std::string_view section, std::string_view cle, std::string_view valeur);
    // Starts a new order: any earlier one is dropped, then the section GENERAL of the site
    // (Host, UserName, Password in clear, ClePublique when set, Port or "22").
    void EcritConnexion(const TParamSiteWeb& site);
    // The upload order: Actif, CheminFichiersWeb, with `vider` ViderRepertoireWeb and
    // MasqueSuppression, NombreCopies, then Copie1, Copie2… (local path, TAB, remote name).
    // False when a value cannot be carried as it is (a line break, a TAB in the local path or
    // the name, blanks at the ends of a copy's value, which the INI layer trims): the order must
    // not be run.
    bool EcritEnvoi(std::string_view cheminWeb, bool vider, const std::vector<TCopieSftp>& copies);
    // The download order of the "*.zip" files of `cheminWeb` into `cheminPC`.
    void EcritReception(std::string_view cheminWeb, std::string_view cheminPC);

    // The bytes of the message file as it will be saved.
    std::string Contenu() const { return ini_.Contenu(); }
    // Writes the message file, owner-only. False (file error set) on failure.
    bool Sauve();
    // Deletes the message file.
    void Supprime();
    // The clear password of the order, kept out of the journal.
    const std::string& MotPasse() const { return motPasse_; }

private:
    plat::RepertoireTemporairePrive repertoire_;
    std::string chemin_;
    plat::FichierIni ini_;
    std::string motPasse_;
};

// Where the orders' private folders are made: the system's temporary folder.
std::string ParentOrdresSftp();

// Deletes the orders' folders of `parent` whose creating process is gone: only folders (not
// links) of this user, named as TMessageSftp names them, with a process id that is not this
// process's and that no running process has. The number deleted.
int NettoieOrdresSftpAbandonnes(std::string_view parent);

// The lines of a report that hold "*** ERREUR" anywhere, unchanged, in file order.
std::vector<std::string> ErreursLogSftp(std::string_view contenu);

// The connector: "SFTP.exe" in the program folder, else the one beside the running executable
// (the program folder's path when neither exists).
std::string CheminConnecteurSftp();

// Runs the order: journals "Exécution du connecteur SFTP ne pas interrompre", saves the message
// file, starts `connecteur` with the file's path as its only argument and waits for its end
// with the message loop turning; the message file is deleted as soon as the connector ended or
// failed to start. Then the report is read and deleted: each "*** ERREUR" line is journaled,
// and so is each "*** AVERTISSEMENT" line and each line telling of a listed name passed over
// (neither is an error).
// True only when the connector started, ended with code 0, left a report and the report holds
// no error; each other outcome is journaled. The password never reaches the journal. A stop
// asked through `arret` ends the connector (it removes the file it was receiving), killed when
// it has not ended within DelaiArretConnecteurSftpMs (journaled), and the run fails.
// `fichierFini` gets each file of the order the report says done (LigneFichierFiniSftp), once,
// as the report is written during the run, and at its end those not seen yet; `octets` gets the
// bytes the report says taken of the file under way (LigneOctetsSftp), as it is written.
bool ExecuteConnecteurSftp(TMessageSftp& message, std::string_view connecteur,
                           const std::function<void(std::string_view)>& journal,
                           const plat::Arret& arret = plat::Arret(),
                           const std::function<void(int copie, bool enPlace)>& fichierFini = {},
                           const std::function<void(int copie, long long octets)>& octets = {});

} // namespace synchro
