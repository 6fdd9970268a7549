#pragma once
// Engine of the transfer window: starts a publication of each type (the steps of each type:
// publish/TypesTransfert.h), chains the server-script requests by their replies and by posted
// messages, keeps the busy state and the journal. No GUI: the window gives a view, a transport sends the requests, a copy stage moves
// the archives, and a queue of events runs the posted messages and the replies in order.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/TravailFond.h"
#include "publish/CopieArchives.h"
#include "publish/ProtocoleSynchro.h"
#include "publish/TypesTransfert.h"

class TParamSiteWeb;

namespace synchro {

// Calls queued from any thread and run one after the other by the thread that owns the engine.
class TFileEvenements {
public:
    // Queues a call; the wake-up (when set) runs after it, from the caller's thread.
    void Poste(std::function<void()> appel);
    // Runs the calls queued so far and those they queue, until none is left; their number.
    size_t TraiteTout();
    bool Vide() const;
    // Tells the owning thread that a call waits. Set it before the work that posts starts; it
    // may still run once after being replaced, so it must outlive the workers it serves (the
    // transport and the copy stage wait for theirs when destroyed).
    void FixeReveil(std::function<void()> reveil);

private:
    mutable std::mutex verrou_;
    std::deque<std::function<void()>> appels_;
    std::function<void()> reveil_;
};

// One request to a site's scripts: GET of `url`, or a form POST when `post` is set.
struct TRequeteHttp {
    std::string url;
    bool post = false;
    std::vector<plat::ChampFormulaire> champs;
    bool https = false;
};

// Sends the requests. `fin` is called once with the reply, from any thread; the engine queues it.
class TransportSynchro {
public:
    virtual ~TransportSynchro() = default;
    virtual void Envoie(const TRequeteHttp& requete, std::function<void(plat::ReponseHttp)> fin) = 0;
};

// The libcurl transport: each request in a worker thread of its own, TLS verified (peer and
// host name, TLS 1.2 at least), redirects never followed. The transport owns those threads:
// destroying it annuls the requests under way and waits for their threads; their `fin` still
// runs, with an annulled reply (ReponseHttp::annulee). A request keeps only what it needs
// besides `fin`.
class TransportCurl : public TransportSynchro {
public:
    TransportCurl();
    ~TransportCurl() override;
    void Envoie(const TRequeteHttp& requete, std::function<void(plat::ReponseHttp)> fin) override;
    // The clients' options; their stop is the transport's own.
    plat::OptionsHttp options;

private:
    plat::Arret arret_;
    plat::TravauxFond requetes_;
};

// What the copy stage is asked to copy.
struct TDemandeCopie {
    int type = TransfertSources;        // sources, system, tables or archive (TypeTransfert)
    int sens = 1;                       // 1 local to remote, 2 remote to local
    const TParamSiteWeb* cible = nullptr;
    std::string cheminDossierDistant;
    bool avecWorkSystem = false;
    std::string fichierArchive;         // type 4: the chosen archive
    bool effacerFichiers = true;        // type 0: empty the remote web folder first
    std::string repertoireBase;         // local site root
    std::string repertoireTmpLocal;     // <dossier>\work\tmp
};

// The archive copy stage: copies the archives of the transfer to the destination, tells its
// progress, and reports once through `fin` (true: every file arrived). It journals its own
// failures. The callbacks may be called from any thread.
class EtapeCopie {
public:
    virtual ~EtapeCopie() = default;
    virtual void Copie(const TDemandeCopie& demande, std::function<void(const std::string&)> journal,
                       std::function<void(const publish::ProgressionCopie&)> progression,
                       std::function<void(bool)> fin) = 0;
    // Asks the copy under way to stop soon; it still reports through its `fin`.
    virtual void Annule() {}
};

// What the engine asks of its window.
class VueSynchro {
public:
    virtual ~VueSynchro() = default;
    virtual void AjouteJournal(const std::string& ligne) = 0;
    virtual void ViderJournal() {}
    virtual void MarqueOccupe(bool /*occupe*/) {}
    virtual void AmeneDevant() {}
    virtual void OuvreMaintenance() {}
    // After a table transfer: no table stays ticked.
    virtual void DecocheTables() {}
    // The connected-users panel, when open: the users connected, the platform's state.
    virtual bool PanneauUtilisateursOuvert() const { return false; }
    virtual void AfficheUtilisateurs(const std::vector<std::string>& /*codes*/) {}
    virtual void AfficheEtatPlateforme(bool /*active*/) {}
    // The table maintenance window, when open: the outcome of a check, repair or optimisation.
    virtual bool MaintenanceOuverte() const { return false; }
    virtual void AfficheVerificationTables(const TVerificationTables& /*v*/) {}
    // Files and bytes copied so far by the copy stage.
    virtual void AfficheProgression(const publish::ProgressionCopie& /*p*/) {}
};

// What the window's settings say about the transfer to run.
struct TParametresTransfert {
    int type = TransfertSources;        // index in cboTypeTransfert (TypeTransfert)
    bool manuel = false;                // grpModeTransfert index 1
    int sens = 1;                       // SensTransfert
    bool effacerFichiers = true;        // cacEffacerFichiers
    bool avecWorkSystem = false;        // cacAvecWorkSystem
    std::vector<std::string> fichiersSysteme;   // type 1: relative to the system folder
    std::vector<std::string> tables;            // type 3: the ticked tables, in list order
    std::string fichierArchive;                 // type 4
    std::string repertoireBase;                 // type 2: check of the local site's URL
    std::string repertoireTmpLocal;             // <dossier>\work\tmp
};

// The fixed files of a system archive: "config.conf", "acces_direct.inc", "acces_direct.php"
// and "portail.html" found directly in the dossier's system folder (names compared without
// regard to case), in the folder's order, as names relative to that folder.
std::vector<std::string> FichiersSystemeFixes(const std::string& repertoireSysteme);

// The messages the engine posts to itself, run in order by its queue of events.
enum class MessageSynchro {
    CopieArchives,        // the archives are packed: copy them
    TableASauver,         // a table saved: the next one
    TableARestaurer,      // a table restored: the next one
    RestaurationTables,   // the dumps unpacked: restore the tables
    ScriptSql,            // the structure updated (or a pass done): the next SQL pass
    Transfert,            // the users control passed: the transfer of the chosen type
    Maintenance,          // the users control passed: the maintenance window
};

class TMoteurSynchro {
public:
    TMoteurSynchro(VueSynchro& vue, TransportSynchro& transport, EtapeCopie& copie);
    ~TMoteurSynchro();

    // Sites (the database model's); the structure site defaults to the local one.
    const TParamSiteWeb* SiteLocal = nullptr;
    const TParamSiteWeb* SiteCible = nullptr;
    const TParamSiteWeb* SiteStructure = nullptr;
    TContexte Contexte;                 // access key, CharSet, dossier paths
    TParametresTransfert Parametres;

    TFileEvenements& File() { return *file_; }

    // "Exécuter": users control, then the transfer of the selected type.
    void Executer();
    // "Exécuter restauration": the unpacking step of the manual mode.
    void ExecuterRestauration();
    // The maintenance button: users control, then the maintenance window.
    void DemandeMaintenance();
    // The first step of the selected type.
    void LanceTransfert();
    // "Test mise à jour": the structure test on the structure site, then the SQL passes.
    void TesteStructure();
    // Requests of the connected-users panel and the maintenance window, to the target site.
    void ControleUtilisateurs();
    void DemandeEtatPlateforme();
    void DesactivePlateforme();
    void ForceDeconnexion();
    void VerifieTables(std::string_view options, OperationTables operation);
    // The last platform state shown by the connected-users panel.
    bool PlateformeDesactivee() const { return plateformeDesactivee_; }
    // Runs a posted message.
    void Dispatch(MessageSynchro message);

    bool Occupe() const { return occupe_; }
    // The copy stage is under way.
    bool CopieEnCours() const { return copieEnCours_; }
    // Stops the copy under way (journaled once): it ends as a failed copy, or as a whole one
    // when it was done before the stop took hold; either way the chain ends with it, and the
    // journal says that the step after the copy was not asked for. Until the copy has ended the
    // journal says that the stop waits for the server (for the folder copy, for its end), and
    // says it again at each further call, with the seconds since the stop was asked.
    void AnnuleCopie();
    // A request under way.
    bool AttenteReponse() const { return enAttente_ != 0; }
    // Every message run so far, in order.
    const std::vector<MessageSynchro>& MessagesTraites() const { return messages_; }

    enum class Attente {
        Aucune, CompressionSql, DecompressionSql, SauvegardeTable, RestaurationTable, CompressionSources,
        DecompressionDetaillee, CompressionSysteme, DecompressionSimple, MiseAJourStructure, TestMiseAJour,
        ScriptSql, InstallationArchive, ControleUtilisateurs, SuppressionDumps, DeconnexionForcee, EtatPlateforme,
        DesactivationPlateforme, VerificationTables
    };

private:
    // False after a message saying where to set it when the access key is empty. Checked by the
    // commands whose requests carry the key (the users and platform controls, the table check,
    // and "Exécuter" and the maintenance button, which start with the users control); the
    // others send no key and go without it.
    bool CleAccesDefinie() const;
    using Suite = void (TMoteurSynchro::*)(const plat::ReponseHttp&);
    struct TEnvoi {
        Attente attente;
        std::string url;           // journaled on failure (secrets masked); empty: no URL line
        bool controle = false;     // "404 Not Found": no journal, no box
    };

    void Poste(MessageSynchro message);
    // A step of a transfer (TDescriptionTypeTransfert).
    void Execute(EtapeTransfert etape);
    void Envoie(const TRequeteHttp& requete, const TEnvoi& envoi);
    void FinRequete(const TEnvoi& envoi, const plat::ReponseHttp& r);
    // `introuvable`: the server answered 404 (a control script missing there).
    void Echec(const TEnvoi& envoi, const std::string& message, bool introuvable);
    void MarqueOccupe(bool occupe);
    void Journal(const std::string& ligne);
    void Reponse(const TEnvoi& envoi, const std::string& corps);

    const TParamSiteWeb* Source() const;
    const TParamSiteWeb* Destination() const;
    TUrlSite Base(const TParamSiteWeb& site) const;
    // The database block goes over plain HTTP only when the user says yes; on No the stage ends.
    bool AccepteBlocBdd(const TUrlSite& base, const TParamSiteWeb& cible);

    void FinControleUtilisateurs(const std::string& corps);
    void EnvoieControle(Controle controle, Attente attente);
    void FinControle(Attente attente, const std::string& corps);
    // The "404 Not Found" of a missing control script is no failure.
    static bool EstControle(Attente attente);
    void CopieArchives();
    void FinCopie(bool reussie);
    void DecompresseSources(Attente attente);
    void DecompresseSysteme(Attente attente);
    // The URL line (no parameters) and the erase flag of an unpacking step.
    void JournalDecompression(const std::string& url);
    void InstalleArchive();
    void ExecuteScriptSql();
    // A local site whose URL does not end with the base folder's name: a warning and false.
    bool BaseConforme(const TParamSiteWeb& site) const;
    bool PrepareSauvegardeTables();
    void SauvegardeTableSuivante();
    void CompresseSql();
    void DecompresseSql();
    void PrepareRestaurationTables();
    void RestaureTableSuivante();
    void SupprimeDumpSuivant();

    VueSynchro& vue_;
    TransportSynchro& transport_;
    EtapeCopie& copie_;
    std::shared_ptr<TFileEvenements> file_;
    std::shared_ptr<bool> vivant_;

    bool occupe_ = false;
    bool copieEnCours_ = false;
    bool copieAnnulee_ = false;
    std::int64_t debutAnnulation_ = 0;  // when the stop was asked (plat::SecondesEpoch)
    Attente attente_ = Attente::Aucune;
    int enAttente_ = 0;                 // requests sent and not answered
    bool publicationDemandee_ = false;
    bool maintenanceDemandee_ = false;
    bool plateformeDesactivee_ = false;
    bool passeSuivante_ = false;
    int noPasseSuivante_ = 1;
    long long offsetPasse_ = 0;
    std::string tableCourante_;
    std::string urlDump_;
    std::deque<std::string> tablesATransferer_;
    std::vector<std::string> tablesARestaurer_;
    std::deque<std::pair<const TParamSiteWeb*, bool>> dumpsASupprimer_;
    std::vector<MessageSynchro> messages_;
};

} // namespace synchro
