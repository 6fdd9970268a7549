/*
 * Runs the archive copy on a worker thread and ties it to the engine's callbacks. Copie converts
 * the engine's demand, packs it into a shared Travail with a copy of the site, the callbacks and a
 * HoteEtape, then launches a worker that calls CopieArchives::Execute. While it runs,
 * CopieArchives turns to the HoteEtape for journal lines, progress, remote emptying, pauses and
 * SFTP orders. One stop is handed to both the demand and the host, so a single Annule reaches
 * either. The result goes to fin, from the worker or, when no thread starts, straight from Copie.
 */
#include "publish/EtapeCopieArchives.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>

#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ftp.h"
#include "platform/Messages.h"
#include "platform/Pompe.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/MasquesEffacement.h"
#include "publish/Textes.h"

namespace synchro {

namespace {

using namespace plat::litteraux;

// The journal line of a copy that an exception ended, whatever it had done on the server by
// then. %s: why ("mémoire insuffisante").
constexpr std::string_view CopieArreteeRaison =
    "*** ERREUR *** - Copie interrompue : %s ; l'état des fichiers sur le serveur n'est pas connu"_ansi;
constexpr std::string_view CopieArreteeErreurInattendue =
    "*** ERREUR *** - Copie interrompue par une erreur inattendue ; l'état des fichiers sur le serveur n'est pas "
    "connu"_ansi;

// What the copy stage asks of the window, from the worker thread.
class HoteEtape : public publish::HoteCopie {
public:
    HoteEtape(const std::function<void(const std::string&)>& journal,
              const std::function<void(const publish::ProgressionCopie&)>& progression,
              const TEtapeCopieArchives& etape, const plat::Arret& arret)
        : journal_(journal), progression_(progression), connecteur_(etape.connecteur),
          autorites_(etape.fichierAutorites), arret_(arret)
    {
    }
    void AjouteJournal(const std::string& ligne) override { journal_(ligne); }
    // The box is shown on the GUI thread.
    void Message(const std::string& texte) override
    {
        plat::PosteAppel([texte] { plat::Messages().Information({}, texte); });
    }
    std::map<std::string, plat::Effacement> EffaceFichiersWebFTP(plat::ClientFtp& client,
                                                                 const std::string& racine) override
    {
        // The qualifier is needed: unqualified, the name would find this member first and the call
        // would recurse.
        return synchro::EffaceFichiersWebFTP(client, racine);
    }
    void EffaceFichiersWebRepertoire(const std::string& racine) override
    {
        synchro::EffaceFichiersWebRepertoire(racine);
    }
    // Cut short by the stop.
    void Attends(int millisecondes) override { arret_.Attend(millisecondes); }
    bool ExecuteSftp(const TParamSiteWeb& site, const std::string& /*motDePasse*/, const publish::OrdreSftp& ordre,
                     const std::function<void(int, bool)>& fichierFini,
                     const std::function<void(int, long long)>& octets) override
    {
        // The order reads the password from the site itself.
        // A private folder of its own in the system's temporary folder.
        const std::string parent = ParentOrdresSftp();
        TMessageSftp message(parent);
        // Without a usable message folder there is nothing to hand to the connector, so the order
        // fails here and the journal names the parent folder with the reason.
        if (!message.Valide()) {
            journal_(plat::CheminEtRaisonEchec(parent));
            return false;
        }
        message.EcritConnexion(site);
        if (ordre.envoi) {
            std::vector<TCopieSftp> copies;
            for (const auto& [local, distant] : ordre.copies)
                copies.push_back({local, distant});
            // An order that cannot carry every file is never run: its emptying would delete
            // what it then does not send.
            if (!message.EcritEnvoi(ordre.cheminFichiersWeb, ordre.viderRepertoireWeb, copies)) {
                journal_(std::string(::textes::publish::OrdreSftpIncomplet));
                return false;
            }
        } else {
            message.EcritReception(ordre.cheminFichiersWeb, ordre.cheminFichiersPC);
        }
        return ExecuteConnecteurSftp(
            message, connecteur_, [this](std::string_view ligne) { journal_(std::string(ligne)); }, arret_,
            fichierFini, octets);
    }
    std::string FichierAutorites() override { return autorites_; }
    void Progression(const publish::ProgressionCopie& p) override
    {
        // An empty std::function throws when called, so this test lets a caller pass no
        // progression. journal_ has no such test and must be callable.
        if (progression_)
            progression_(p);
    }

private:
    // These are references, not copies: the functions they name must outlive the host. Travail
    // ensures it by holding both as members declared before its hote.
    const std::function<void(const std::string&)>& journal_;
    const std::function<void(const publish::ProgressionCopie&)>& progression_;
    std::string connecteur_, autorites_;
    plat::Arret arret_;
};

} // namespace

// RepertoireDistant wins when set and is returned unchanged. Otherwise a RootFTP of "/www/" gives
// "www", while "//www/" gives "/www", since only one bar is dropped at each end.
std::string RacineDistante(const TParamSiteWeb& site)
{
    return site.RepertoireDistant.empty() ? publish::SansBarresExtremes(site.RootFTP) : site.RepertoireDistant;
}

// The result borrows the site pointer and keeps a default stop. Copie replaces both before the
// worker starts.
publish::DemandeCopie DemandeCopieArchives(const TDemandeCopie& demande)
{
    publish::DemandeCopie d;
    d.type = demande.type;
    d.sens = demande.sens;
    d.site = demande.cible;
    if (demande.cible)
        d.racineDistante = RacineDistante(*demande.cible);
    d.cheminDossierDistant = demande.cheminDossierDistant;
    d.repertoireBase = demande.repertoireBase;
    d.repertoireTmpLocal = demande.repertoireTmpLocal;
    d.effacerFichiers = demande.effacerFichiers;
    d.avecWorkSystem = demande.avecWorkSystem;
    d.fichierArchive = demande.fichierArchive;
    return d;
}

// Bars become backslashes first, so "web/site" is searched as "web\site\*.php". Each mask gets its
// own listing, taken after the deletions of the masks before it.
void EffaceFichiersWebRepertoire(const std::string& racine)
{
    std::string dossier = racine;
    std::replace(dossier.begin(), dossier.end(), '/', '\\');
    for (std::string_view masque : {"*.php", "*.htm", "*.html", "*.ico", "*.txt", ".htaccess.*"})
        for (const plat::EntreeRepertoire& e : plat::ListeRepertoire(dossier + "\\" + std::string(masque)))
            if (!e.dossier)
                plat::SupprimeFichier(dossier + "\\" + e.nom);
    plat::SupprimeDossier(dossier);
}

// Deletions use bare names, so they depend on the folder change having succeeded: if it or the
// listing fails, the function returns before deleting. The empty map it then gives looks the same
// as that of a folder with no matching file.
std::map<std::string, plat::Effacement> EffaceFichiersWebFTP(plat::ClientFtp& client, const std::string& racine)
{
    // Joined with "/": a login folder other than "/" stays a folder of its own.
    const std::string dossier = plat::JoinCheminFtp(client.RepertoireConnexion(), racine);
    std::string erreur;
    std::vector<plat::EntreeFtp> entrees;
    std::map<std::string, plat::Effacement> effaces;
    if (!client.ChangeRepertoire(dossier, erreur) || !client.Liste(entrees, erreur))
        return effaces;
    // The same rule as the SFTP connector's emptying.
    for (const plat::EntreeFtp& e : entrees)
        if (e.fichier && publish::CorrespondMasquesEffacement(e.nom, publish::MasquesEffacementFtp))
            effaces[e.nom] = plat::EffacementSelon(client.Efface(e.nom, erreur));
    return effaces;
}

// Only the request is made here; the wait comes from the members' destruction. copies_ is declared
// after arret_ and so is destroyed first. Without the request, that wait would last as long as the
// copy itself.
TEtapeCopieArchives::~TEtapeCopieArchives()
{
    arret_.Demande();
}

// Returns without waiting; the copy's end is still reported through its fin.
void TEtapeCopieArchives::Annule()
{
    arret_.Demande();
}

void TEtapeCopieArchives::Copie(const TDemandeCopie& demande, std::function<void(const std::string&)> journal,
                                std::function<void(const publish::ProgressionCopie&)> progression,
                                std::function<void(bool)> fin)
{
    // Owns everything the worker uses, so nothing depends on the engine's demand after Copie
    // returns. It must stay in place once built, because hote refers to its journal and
    // progression members; hence the shared pointer.
    struct Travail {
        TParamSiteWeb site;
        publish::DemandeCopie demande;
        std::function<void(const std::string&)> journal;
        std::function<void(const publish::ProgressionCopie&)> progression;
        std::function<void(bool)> fin;
        HoteEtape hote;
        Travail(const std::function<void(const std::string&)>& j,
                const std::function<void(const publish::ProgressionCopie&)>& p, const TEtapeCopieArchives& e,
                const plat::Arret& a)
            : journal(j), progression(p), hote(journal, progression, e, a)
        {
        }
    };
    // A fresh stop for each copy: one already requested by an earlier Annule would end the new
    // copy at once. It must be set before Travail is built, since the host takes its copy there.
    arret_ = plat::Arret();
    auto t = std::make_shared<Travail>(journal, progression, *this, arret_);
    t->fin = fin;
    t->demande = DemandeCopieArchives(demande);
    t->demande.arret = arret_;
    // Redirects the pointer from the engine's site to the copy held in Travail. With no target, it
    // stays null.
    if (demande.cible) {
        t->site = *demande.cible;
        t->demande.site = &t->site;
    }
    // The lambda's shared pointer keeps Travail alive for the whole run. reussie stays false if
    // Execute throws, and both handlers fall through to fin, so the engine still learns of the
    // end. The CopieArchives object is local to the try block, so it is already destroyed when fin
    // runs.
    if (copies_.Lance([t] {
            bool reussie = false;
            try {
                publish::CopieArchives copie(t->hote);
                reussie = copie.Execute(t->demande);
            } catch (const std::bad_alloc&) {
                t->journal(plat::Complete(CopieArreteeRaison, {plat::textes::MemoireInsuffisante}));
            } catch (...) {
                t->journal(std::string(CopieArreteeErreurInattendue));
            }
            t->fin(reussie);
        }))
        return;
    // No thread available: the stage fails at once.
    journal(copies_.ErreurLancement());
    // Called on the caller's own thread before Copie returns, so the caller must be ready for fin
    // at that point. The parameters are still usable because Travail received copies of them.
    fin(false);
}

} // namespace synchro
