#pragma once
// Copy stage of a publication: moves the archives between the local site and the target site
// by FTP, FTP with explicit TLS, the SFTP connector or a folder copy. The transfer engine fills
// a DemandeCopie from its window state, calls CopieArchives::Execute and, on true, goes on with
// the unpacking step (or the installation request of a chosen archive); on false it clears the
// busy state. Nothing here depends on Qt.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RemplacementDistant.h"
#include "platform/TravailFond.h"
#include "publish/TypesTransfert.h"

class TParamSiteWeb;
namespace plat {
class ClientFtp;
}

namespace publish {

enum SensCopie { LocalVersDistant = 1, DistantVersLocal = 2 };

struct DemandeCopie {
    int type = synchro::TransfertSources;  // sources, system, tables or the chosen archive
    int sens = LocalVersDistant;
    const TParamSiteWeb* site = nullptr;   // the target site; null: no connection chosen
    std::string racineDistante;            // RacineDistante of the window
    std::string cheminDossierDistant;      // the dossier's path on the remote site
    std::string repertoireBase;            // local site root, no trailing separator
    std::string repertoireTmpLocal;        // <dossier>\work\tmp
    bool effacerFichiers = true;           // "Effacement des fichiers avant synchronisation"
    bool avecWorkSystem = false;           // "Avec les fichiers contenus dans work/system"
    std::string fichierArchive;            // the chosen archive (type 4)
    // The owner's stop: the FTP transfer under way ends, no reconnection is tried.
    plat::Arret arret;
};

// Progress of a copy: files and bytes done out of the whole (no byte total: unknown).
struct ProgressionCopie {
    int fichiers = 0;
    int fichiersTotal = 0;
    long long octets = 0;
    long long octetsTotal = 0;
    bool operator==(const ProgressionCopie&) const = default;
};

// One SFTP order for the connector (its message file and run belong to the connector's side).
struct OrdreSftp {
    bool envoi = true;                     // upload (ExecuteTransfertDepuisPC) or download
    std::string cheminFichiersWeb;
    bool viderRepertoireWeb = false;
    std::string masqueSuppression;
    std::vector<std::pair<std::string, std::string>> copies;  // local path, remote name
    std::string cheminFichiersPC;          // download: local folder
};

// What the connector tells of an order's files as it goes (numbers among the copies, from 1):
// each one ended, put in place or not; the bytes of the one under way sent so far.
struct SuiviCopieSftp {
    std::function<void(int copie, bool enPlace)> fini;
    std::function<void(int copie, long long octets)> octets;
};

// What the stage asks of the transfer window and engine.
class HoteCopie {
public:
    virtual ~HoteCopie() = default;
    virtual void AjouteJournal(const std::string& ligne) = 0;
    virtual void Message(const std::string& texte) = 0;
    // Emptying of the remote web folder before the sources are sent; over FTP, what each deletion
    // sent did, by name in the remote root.
    virtual std::map<std::string, plat::Effacement> EffaceFichiersWebFTP(plat::ClientFtp& client,
                                                                         const std::string& racine) = 0;
    virtual void EffaceFichiersWebRepertoire(const std::string& racine) = 0;
    // Pause before a reconnection attempt.
    virtual void Attends(int millisecondes) = 0;
    // Runs the SFTP connector for the site's connection and the order; false when its report
    // holds an error (already journaled by the connector's side). `fichierFini` gets each file of
    // the order done (its number among the copies, from 1, and whether it was put in place), once,
    // as the connector tells it; `octets` the bytes of the file under way it sent so far.
    virtual bool ExecuteSftp(const TParamSiteWeb& site, const std::string& motDePasse, const OrdreSftp& ordre,
                             const std::function<void(int copie, bool enPlace)>& fichierFini,
                             const std::function<void(int copie, long long octets)>& octets) = 0;
    // Extra trusted certificates (PEM file) for FTPS; empty: the system's.
    virtual std::string FichierAutorites() { return {}; }
    // Progress of the copy (the files put in place and their bytes, with the bytes sent of the one
    // under way): at its start, after each file and during a file (at most about two hundred
    // times over the whole; over SFTP, as the connector tells it).
    virtual void Progression(const ProgressionCopie& /*p*/) {}
};

class CopieArchives {
public:
    explicit CopieArchives(HoteCopie& hote);
    ~CopieArchives();

    // Runs the stage; true when every file was copied (remote to local: when the dump archive
    // arrived; over SFTP, when the connector's report says every file of the order put in place,
    // else a line names those it does not). Local to remote over FTP, FTPS or SFTP, a file whose
    // name EstFichierEnvoyable refuses ends the stage before it connects, with a line naming it.
    // Local to remote, one journal line names every file taken from the local folder
    // (whatever its masks take there, an earlier run's archive too). A copy over FTP or FTPS that
    // the demand's stop ended, or that failed once connected (a failed upload, folder change or
    // reconnection), journals last what it left on the server: the files put in place, the one
    // whose upload was cut or failed (its own line says what the server holds of it), those not
    // sent, and the emptying of the remote folder asked before (remote to local: nothing
    // received, nothing changed there). An upload over SFTP that failed or was stopped journals
    // last the files the connector put in place (its own lines say what became of the others),
    // and that it did not tell the others where its report does not name every file.
    bool Execute(const DemandeCopie& demande);

    // Connection to the demand's site (FTP, FTPS; SFTP only checks the site); false with `message`.
    bool PrepareConnexion(const DemandeCopie& demande, std::string& message);
    // Makes sure the FTP client is connected again (two attempts, 5 s apart).
    bool ReconnecteFtp(const DemandeCopie& demande, std::string& message);

    const std::string& RepertoireConnexionFtp() const { return repertoireConnexionFtp_; }

private:
    // What an FTP or FTPS copy did so far, for the report of a cancelled or failed one.
    struct Bilan {
        bool suivi = false;
        bool reception = false;
        bool connecte = false;             // the copy got past its connection
        std::string effacement;            // the remote folder emptied first; empty: none
        std::string racine;                // that folder, as the files' remote folders name it
        std::map<std::string, plat::Effacement> effaces;  // what its emptying did, by name
        std::vector<std::string> enPlace;  // the files put in place, in order
        bool enPlaceIncomplet = false;     // not every file was told (SFTP)
        std::string interrompu;            // the file whose upload was under way
        std::vector<std::string> nonEnvoyes;
    };
    // `annulee`: the owner's stop ended the copy; otherwise a failure did.
    static std::string TexteBilan(const Bilan& bilan, bool annulee);
    bool Copie(const DemandeCopie& d);
    // After the upload of fichiers[i] failed: that one cut or not sent, and the rest not sent
    // (each name once, none of those already named). Each one not sent that the emptying deleted,
    // or whose deletion got no reply, gets its line saying so.
    void NoteEchecEnvoi(const DemandeCopie& d, const std::vector<std::string>& fichiers, size_t i);
    // What the emptying did to the file of `nom` in `dossierDistant`.
    plat::Effacement EffacementDe(const std::string& dossierDistant, const std::string& nom) const;
    bool CopieParConnexion(const DemandeCopie& d, const std::string& local, const std::string& masques,
                           const std::string& annonce, std::string distant);
    bool CopieParDossier(const DemandeCopie& d, const std::string& local, const std::string& masques,
                         const std::string& annonce, std::string distant);
    bool CopieArchiveUnique(const DemandeCopie& d);
    // Journals each file of `dossier` (`fichiers`: their paths in it) that EstFichierEnvoyable
    // refuses; true when there is none.
    bool FichiersEnvoyables(const std::string& dossier, const std::vector<std::string>& fichiers);
    // Runs the connector's upload order: the files put in place follow it, and the progress.
    bool ExecuteSftp(const DemandeCopie& d, const OrdreSftp& ordre, const SuiviCopieSftp& suivi);
    bool EnvoieFtp(const DemandeCopie& d, const std::string& chemin, const std::string& dossierDistant,
                   bool creerDossiers, const std::function<void(long long)>& octetsEnvoyes);
    bool EntreDansDossier(const DemandeCopie& d, const std::string& dossier, bool creer);
    void Deconnecte();

    HoteCopie& hote_;
    std::unique_ptr<plat::ClientFtp> ftp_;
    std::string repertoireConnexionFtp_;
    Bilan bilan_;
};

// The journal text of a remote name refused by plat::EstNomFichierSimple (listed, to receive) or
// plat::EstNomDistantSur (to write or delete), without the error mark, its control bytes shown
// as "?".
std::string TexteNomDistantRefuse(std::string_view nom);
// The same for a refused name that the copy does not need: it is passed over.
std::string TexteNomDistantIgnore(std::string_view nom);

// Whether the local file `nom` of `dossier` can be sent under its own name, over FTP as over
// SFTP: a name a remote folder takes (plat::EstNomDistantSur) with no blank at either end, without
// control bytes (a line break or a TAB, which the SFTP order cannot carry), in a folder without
// them. Checked for every file before anything on the server is changed.
bool EstFichierEnvoyable(std::string_view dossier, std::string_view nom);

// Drops one leading and then one trailing "/".
std::string SansBarresExtremes(std::string texte);

// Remote folder of a local file: the root, then the file's folder below the base folder
// (compared ignoring case), joined with "/", without a leading or trailing "/".
std::string DossierDistantFichier(const std::string& racine, const std::string& base, const std::string& cheminFichier);

} // namespace publish
