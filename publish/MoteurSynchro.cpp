/*
 * Drives a transfer between two sites as a chain of HTTP requests, with a copy stage in the middle
 * for the types that need one. A request leaves through Envoie, tagged with the Attente value it
 * is waiting for; its result is queued, then FinRequete hands it to Reponse or to Echec, and these
 * start the next step, often by posting a message that Dispatch turns into a call. Nothing
 * advances unless the queue is emptied with TraiteTout. The steps share the busy flag, the pending
 * action flags, the table queues and the position of the dump pass, which are touched from queued
 * calls.
 */
#include "publish/MoteurSynchro.h"

#include <algorithm>

#include "base/Identifiants.h"
#include "base/Rognage.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "publish/SynchroBddDirecte.h"
#include "publish/Textes.h"

namespace synchro {

namespace t = textes::publish;

// --- event queue

void TFileEvenements::Poste(std::function<void()> appel)
{
    // Copied while the lock is held, so that FixeReveil can replace the member from another thread
    // while this copy runs.
    std::function<void()> reveil;
    {
        std::lock_guard<std::mutex> l(verrou_);
        appels_.push_back(std::move(appel));
        reveil = reveil_;
    }
    // Outside the lock: the wake-up may call back into the queue.
    if (reveil)
        reveil();
}

// A Poste already past its own copy may still run the previous wake-up once after this returns.
void TFileEvenements::FixeReveil(std::function<void()> reveil)
{
    std::lock_guard<std::mutex> l(verrou_);
    reveil_ = std::move(reveil);
}

// Runs the queued calls in the order they were posted and returns how many ran. A call may post
// others, and they run in the same loop: with two calls queued, the first of which posts a third,
// the result is 3.
size_t TFileEvenements::TraiteTout()
{
    size_t n = 0;
    for (;;) {
        std::function<void()> appel;
        {
            std::lock_guard<std::mutex> l(verrou_);
            if (appels_.empty())
                return n;
            // The call is moved out and its slot removed before it runs, and the lock is released
            // by then; holding it during the call would deadlock as soon as that call posted
            // something.
            appel = std::move(appels_.front());
            appels_.pop_front();
        }
        appel();
        ++n;
    }
}

// Only a snapshot: another thread may post right after the lock is released.
bool TFileEvenements::Vide() const
{
    std::lock_guard<std::mutex> l(verrou_);
    return appels_.empty();
}

// --- libcurl transport

TransportCurl::TransportCurl()
{
    options.verifieCertificats = true;
    // With redirections off, a request reaches only the address it was built for, and a 3xx reply
    // comes back to the caller as it is.
    options.suitRedirections = false;
    // A dump pass or an archive may keep the server silent for minutes.
    options.delaiLectureMs = 600000;
}

TransportCurl::~TransportCurl()
{
    // The requests' threads are waited for once they end, with the members.
    arret_.Demande();
}

// Gives the request its own client, made from the options of the moment, so later changes to them
// do not touch a request under way. The completion runs on the request's thread, or on the
// caller's thread when the launch fails, so it must be able to run on either.
void TransportCurl::Envoie(const TRequeteHttp& requete, std::function<void(plat::ReponseHttp)> fin)
{
    plat::ClientHttp client(options);
    client.options.arret = arret_;
    if (requetes_.Lance([requete, fin, client = std::move(client)] {
            fin(requete.post ? client.Post(requete.url, requete.champs) : client.Get(requete.url));
        }))
        return;
    // No thread available: the request fails like one that could not be sent.
    plat::ReponseHttp r;
    // The launch error is put in an ordinary reply and handed to the same completion; without it
    // the engine would wait for an answer that cannot come.
    r.erreur = requetes_.ErreurLancement();
    fin(std::move(r));
}

// --- engine

std::vector<std::string> FichiersSystemeFixes(const std::string& repertoireSysteme)
{
    static constexpr std::string_view Fixes[] = {"config.conf", "acces_direct.inc", "acces_direct.php", "portail.html"};
    std::vector<std::string> r;
    for (const plat::EntreeRepertoire& e : plat::ListeRepertoire(repertoireSysteme + "\\*")) {
        if (e.dossier)
            continue;
        for (std::string_view f : Fixes)
            if (plat::EgalSansCasse(e.nom, f)) {
                // The name is kept as the folder spells it, not as the table does: a file named
                // "Config.conf" is returned as "Config.conf".
                r.push_back(e.nom);
                break;
            }
    }
    return r;
}

namespace {

// Trailing separators go first, so that "C:\www\crm\" gives "crm" rather than an empty text. A
// text without separators is returned whole, and one made only of separators gives an empty
// string.
std::string DernierSegment(std::string_view texte, std::string_view separateurs)
{
    while (!texte.empty() && separateurs.find(texte.back()) != std::string_view::npos)
        texte.remove_suffix(1);
    const size_t p = texte.find_last_of(separateurs);
    return std::string(p == std::string_view::npos ? texte : texte.substr(p + 1));
}

// The second field of a reply split at "|" (empty when there is no "|").
std::string_view Partie1(std::string_view corps)
{
    // "ok|12|clients" gives "12", and so does "ok|12", since the second search then finds nothing
    // and substr takes the rest. The view points into the reply, which must outlive it.
    const size_t p = corps.find('|');
    if (p == std::string_view::npos)
        return {};
    const std::string_view reste = corps.substr(p + 1);
    return reste.substr(0, reste.find('|'));
}

// The URL up to its parameters.
std::string SansParametres(const std::string& url)
{
    // Used for the journal, where the parameters are left out. Without a "?" the search returns
    // npos and the whole URL is kept.
    return url.substr(0, url.find('?'));
}

} // namespace

// The view, the transport and the copy stage are held by reference and must outlive the engine.
// The queue is shared, because completions hold it too, and vivant_ is the one strong reference
// behind the weak ones that the queued calls test.
TMoteurSynchro::TMoteurSynchro(VueSynchro& vue, TransportSynchro& transport, EtapeCopie& copie)
    : vue_(vue), transport_(transport), copie_(copie), file_(std::make_shared<TFileEvenements>()),
      vivant_(std::make_shared<bool>(true))
{
}

// Destroying vivant_ makes the weak pointers in calls still queued expire, so they do nothing when
// run later. The test guards the calls only if the engine is destroyed on the thread that empties
// the queue, not while one of them is running.
TMoteurSynchro::~TMoteurSynchro() = default;

void TMoteurSynchro::Journal(const std::string& ligne)
{
    vue_.AjouteJournal(ligne);
}

void TMoteurSynchro::MarqueOccupe(bool occupe)
{
    // Executer and TesteStructure read this flag to refuse a start while something runs. A step
    // that ends a chain must turn it off, or these two stay refused.
    occupe_ = occupe;
    vue_.MarqueOccupe(occupe);
}

// Queues the message instead of calling the step at once, so the handler of the current reply
// finishes first and long loops, such as table after table, do not nest calls.
void TMoteurSynchro::Poste(MessageSynchro message)
{
    std::weak_ptr<bool> vivant = vivant_;
    file_->Poste([this, vivant, message] {
        if (vivant.lock())
            Dispatch(message);
    });
}

// Direction 2 brings data from SiteCible to SiteLocal; any other value goes from SiteLocal to
// SiteCible. Destination is the exact mirror, so the two must change together. Either can be null
// while its site is not set, and the steps dereference the result without testing it.
const TParamSiteWeb* TMoteurSynchro::Source() const
{
    return Parametres.sens == 2 ? SiteCible : SiteLocal;
}

const TParamSiteWeb* TMoteurSynchro::Destination() const
{
    return Parametres.sens == 2 ? SiteLocal : SiteCible;
}

TUrlSite TMoteurSynchro::Base(const TParamSiteWeb& site) const
{
    return DonneUrlSite(site);
}

// Single way out for the engine's HTTP requests. The completion may run on another thread, so
// there it uses only what it captured, and the engine's members are reached solely inside the
// queued call, once vivant_ is known to be alive.
void TMoteurSynchro::Envoie(const TRequeteHttp& requete, const TEnvoi& envoi)
{
    attente_ = envoi.attente;
    ++enAttente_;
    std::weak_ptr<bool> vivant = vivant_;
    // Held by the completion, so a reply that arrives after the engine is gone still has a queue
    // to go to.
    std::shared_ptr<TFileEvenements> file = file_;
    transport_.Envoie(requete, [this, vivant, file, envoi](plat::ReponseHttp r) {
        // Annulled by the transport's end: nothing is left to tell.
        if (r.annulee)
            return;
        file->Poste([this, vivant, envoi, r = std::move(r)] {
            if (vivant.lock())
                FinRequete(envoi, r);
        });
    });
}

// First stop of a finished request, on the thread that empties the queue. The order counts: the
// awaited state is settled before Echec or Reponse runs, since both may send the next request and
// set it again.
void TMoteurSynchro::FinRequete(const TEnvoi& envoi, const plat::ReponseHttp& r)
{
    --enAttente_;
    // Table dumps and restores span many requests; their state is kept between two of them, and
    // cleared by the code that ends the loop.
    const bool boucle = envoi.attente == Attente::SauvegardeTable || envoi.attente == Attente::RestaurationTable;
    if (!boucle)
        attente_ = Attente::Aucune;
    // The window is left where it is for dump deletions, for table checks, and while the users
    // panel is open.
    if (envoi.attente != Attente::SuppressionDumps && envoi.attente != Attente::VerificationTables &&
        !vue_.PanneauUtilisateursOuvert())
        vue_.AmeneDevant();
    if (!r.Reussie()) {
        // A 404 is passed on separately, because Echec treats a control page that the server does
        // not have differently from a connection that failed.
        Echec(envoi, plat::RaisonEchecHttp(r), r.code == 404);
        return;
    }
    Reponse(envoi, r.corps);
}

// The common failure path: pending flag off, busy off, the journal lines and the box.
void TMoteurSynchro::Echec(const TEnvoi& envoi, const std::string& message, bool introuvable)
{
    // The engine is freed before the switch, so a branch that starts a new action, like the
    // missing users control below, can mark it busy again.
    attente_ = Attente::Aucune;
    MarqueOccupe(false);
    switch (envoi.attente) {
    case Attente::ControleUtilisateurs:
        if (introuvable) {
            // No users control on that server: the action goes on as if nobody were connected.
            if (publicationDemandee_) {
                // Cleared before the transfer starts; left set, the reply to a later users control
                // would start the transfer again.
                publicationDemandee_ = false;
                LanceTransfert();
            } else if (maintenanceDemandee_) {
                maintenanceDemandee_ = false;
                vue_.OuvreMaintenance();
            }
            return;
        }
        publicationDemandee_ = maintenanceDemandee_ = false;
        break;
    case Attente::SauvegardeTable:
        // The tables still queued are dropped along with the pending pass, so a later dump does
        // not resume in the middle of a table.
        tablesATransferer_.clear();
        passeSuivante_ = false;
        break;
    case Attente::RestaurationTable:
        tablesARestaurer_.clear();
        break;
    // An installation failure has its own journal lines and returns before the common ones, so no
    // box is shown.
    case Attente::InstallationArchive:
        Journal(plat::Complete(t::ErreurInstallation, {message}));
        Journal(std::string(t::VerifierConnexion1));
        Journal(std::string(t::VerifierSources2));
        return;
    default:
        // A control page missing on the server ends quietly: no journal line, no box.
        if (introuvable && EstControle(envoi.attente))
            return;
        break;
    }
    Journal(std::string(t::VerifierConnexion));
    // Some requests are sent with an empty URL in their TEnvoi and so get no such line; for the
    // others, MasqueSecrets is applied before the URL reaches the journal.
    if (!envoi.url.empty())
        Journal(plat::Complete(t::UrlExecutee, {MasqueSecrets(envoi.url)}));
    Journal(plat::Complete(t::MessageRecu, {message}));
    // A failed SQL pass ends the structure update in the journal only.
    if (envoi.attente != Attente::ScriptSql)
        plat::Messages().Erreur(t::ConnexionImpossible, t::VerifierConnexion);
    // A failed deletion does not stop the series: the next site is still asked, and the end of the
    // transfer is still announced.
    if (envoi.attente == Attente::SuppressionDumps)
        SupprimeDumpSuivant();
}

// Asks for consent before the target's database settings travel in a URL without https; over https
// there is no question. On refusal it journals the fact and frees the engine itself, so callers
// have only to return.
bool TMoteurSynchro::AccepteBlocBdd(const TUrlSite& base, const TParamSiteWeb& cible)
{
    if (base.https)
        return true;
    if (plat::Messages().Question(t::TitreConnexionNonSecurisee, plat::Complete(t::QuestionBlocBddEnClair, {cible.NomCle})))
        return true;
    Journal(std::string(t::BlocBddRefuse));
    attente_ = Attente::Aucune;
    MarqueOccupe(false);
    return false;
}

// --- starting

bool TMoteurSynchro::CleAccesDefinie() const
{
    // Shows the error box itself, which is why its callers return without a word.
    if (!Contexte.cle.empty())
        return true;
    plat::Messages().Erreur(t::TitreCleAccesAbsente, t::CleAccesAbsente);
    return false;
}

// Does not start the transfer directly: it notes that publication is wanted, then asks who is
// connected. FinControleUtilisateurs posts the transfer when nobody is, and Echec starts it when
// the server has no such control.
void TMoteurSynchro::Executer()
{
    // The key test comes last, so its error box appears only when nothing else prevents the start.
    if (occupe_ || !SiteLocal || !SiteCible || !CleAccesDefinie())
        return;
    vue_.ViderJournal();
    MarqueOccupe(true);
    publicationDemandee_ = true;
    ControleUtilisateurs();
}

// Takes the same detour through the users control as a publication, with its own flag, but without
// marking the engine busy or emptying the journal.
void TMoteurSynchro::DemandeMaintenance()
{
    if (!SiteCible || !CleAccesDefinie())
        return;
    maintenanceDemandee_ = true;
    ControleUtilisateurs();
}

// SiteCible must be set, as it is dereferenced here without a test. The caller raises the flag of
// the action it wants beforehand; with neither flag raised, a successful reply only refreshes the
// users panel, if that is open.
void TMoteurSynchro::ControleUtilisateurs()
{
    if (!CleAccesDefinie())
        return;
    const std::string url = UrlControle(Base(*SiteCible).url, Controle::Utilisateurs, Contexte, GenereJetonAntiCache());
    Envoie({url, false, {}, Base(*SiteCible).https}, {Attente::ControleUtilisateurs, {}});
}

// Lists the requests whose missing page Echec may ignore. A new control left out of it would show
// the connection error box on a server that lacks it.
bool TMoteurSynchro::EstControle(Attente attente)
{
    return attente == Attente::ControleUtilisateurs || attente == Attente::EtatPlateforme ||
           attente == Attente::DesactivationPlateforme || attente == Attente::DeconnexionForcee ||
           attente == Attente::VerificationTables;
}

// Common path of the three platform controls: busy from here until FinControle or Echec turns it
// off. The same URL goes into the TEnvoi so that a failure can quote it.
void TMoteurSynchro::EnvoieControle(Controle controle, Attente attente)
{
    if (!SiteCible || !CleAccesDefinie())
        return;
    MarqueOccupe(true);
    const TUrlSite base = Base(*SiteCible);
    const std::string url = UrlControle(base.url, controle, Contexte, GenereJetonAntiCache());
    Envoie({url, false, {}, base.https}, {attente, url});
}

void TMoteurSynchro::DemandeEtatPlateforme()
{
    EnvoieControle(Controle::EtatPlateforme, Attente::EtatPlateforme);
}

void TMoteurSynchro::DesactivePlateforme()
{
    EnvoieControle(Controle::DesactivationPlateforme, Attente::DesactivationPlateforme);
}

void TMoteurSynchro::ForceDeconnexion()
{
    EnvoieControle(Controle::DeconnexionForcee, Attente::DeconnexionForcee);
}

// Kept apart from EnvoieControle because the URL also carries the options and the operation. The
// outcome is displayed by FinControle, provided the maintenance window is still open by then.
void TMoteurSynchro::VerifieTables(std::string_view options, OperationTables operation)
{
    if (!SiteCible || !CleAccesDefinie())
        return;
    MarqueOccupe(true);
    const TUrlSite base = Base(*SiteCible);
    const std::string url = UrlVerificationTables(base.url, Contexte, options, operation, GenereJetonAntiCache());
    Envoie({url, false, {}, base.https}, {Attente::VerificationTables, url});
}

// Tests on SiteStructure when one is given, otherwise on SiteLocal. A successful reply leads to
// ExecuteScriptSql, which picks its site in the same way; the two choices must stay alike for the
// script to run on the site tested.
void TMoteurSynchro::TesteStructure()
{
    if (occupe_)
        return;
    vue_.ViderJournal();
    const TParamSiteWeb* site = SiteStructure ? SiteStructure : SiteLocal;
    if (!site || !BaseConforme(*site))
        return;
    MarqueOccupe(true);
    Journal(std::string(t::TestStructure));
    const TUrlSite base = Base(*site);
    const std::string url = UrlTestMiseAJourStructure(base.url, Contexte, GenereJetonAntiCache());
    Envoie({url, false, {}, base.https}, {Attente::TestMiseAJour, url});
}

// A local site's URL must end with the base folder's name; otherwise a warning and false.
bool TMoteurSynchro::BaseConforme(const TParamSiteWeb& site) const
{
    // Sites not flagged as local pass without a check. A base folder "C:\www\crm" agrees with a
    // URL ending in "/crm/", as both reduce to "crm"; the comparison respects case, so "CRM" would
    // not agree.
    if (!site.ConnexionLocaleParametrage ||
        DernierSegment(Parametres.repertoireBase, "\\/") == DernierSegment(site.UrlSite, "/"))
        return true;
    plat::Messages().Information({}, plat::Complete(t::RepertoireUrlDifferents, {plat::CheminAffichage(Parametres.repertoireBase), site.UrlSite}));
    return false;
}

// The description of the type names the steps: debut is used here, apresCopie in FinCopie and
// restauration in ExecuterRestauration. An unknown type has no description and starts nothing.
void TMoteurSynchro::LanceTransfert()
{
    if (!SiteLocal || !SiteCible)
        return;
    if (const TDescriptionTypeTransfert* d = DescriptionTypeTransfert(Parametres.type))
        Execute(d->debut);
}

// Starts a single step. The rest of the chain is not here: it follows from the reply, in Reponse,
// or from the end of the copy, in FinCopie.
void TMoteurSynchro::Execute(EtapeTransfert etape)
{
    switch (etape) {
    case EtapeTransfert::CompressionSources: {
        MarqueOccupe(true);
        const TUrlSite base = Base(*Source());
        const std::string url = UrlCompressionSources(base.url, Contexte);
        Journal(std::string(t::AnnonceCompressionSources));
        Journal(std::string(t::UrlCompressionLa) + SansParametres(url));
        Envoie({url, false, {}, base.https}, {Attente::CompressionSources, {}});
        break;
    }
    case EtapeTransfert::CompressionSysteme: {
        MarqueOccupe(true);
        // Unlike the sources, which are compressed at Source(), the system archive is asked of
        // SiteLocal whatever the direction.
        const std::string url = UrlCompressionSysteme(DonneUrlCompressionSysteme(*SiteLocal), Contexte,
                                                      Parametres.avecWorkSystem, SiteCible->NomCle);
        Journal(std::string(Parametres.avecWorkSystem ? t::AnnonceCompressionSystemeWork : t::AnnonceCompressionSysteme));
        Journal(std::string(t::UrlCompression) + SansParametres(url));
        std::string corps = CorpsCompressionSysteme(Parametres.fichiersSysteme);
        // The body comes as "fichiers=..." while the post takes name and value apart, so the first
        // 9 characters are cut; otherwise the value would repeat the name. A body shorter than
        // that prefix would make substr throw.
        TRequeteHttp r{url, true, {{"fichiers", corps.substr(std::string_view("fichiers=").size())}}, false};
        Envoie(r, {Attente::CompressionSysteme, {}});
        break;
    }
    case EtapeTransfert::MiseAJourStructure: {
        if (!BaseConforme(*SiteCible))
            return;
        MarqueOccupe(true);
        Journal(std::string(t::MiseAJourStructureEnCours));
        const TUrlSite base = Base(*SiteCible);
        const std::string url = UrlMiseAJourStructure(base.url, Contexte, GenereJetonAntiCache());
        Envoie({url, false, {}, base.https}, {Attente::MiseAJourStructure, url});
        break;
    }
    case EtapeTransfert::SauvegardeTables: {
        // Works on a copy, as the loop consumes its queue from the front while Parametres.tables
        // keeps the user's choice.
        tablesATransferer_.assign(Parametres.tables.begin(), Parametres.tables.end());
        if (tablesATransferer_.empty()) {
            plat::Messages().Information({}, t::AucuneTable);
            return;
        }
        if (!plat::Messages().Question(t::TitreMiseAJourTables, t::ConfirmationTables))
            return;
        // Must come before the first SauvegardeTableSuivante, which builds its requests on the
        // urlDump_ prepared here.
        if (!PrepareSauvegardeTables())
            return;
        MarqueOccupe(true);
        // Makes the first call take a table from the queue instead of continuing a pass of an
        // earlier run.
        passeSuivante_ = false;
        attente_ = Attente::SauvegardeTable;
        SauvegardeTableSuivante();
        break;
    }
    case EtapeTransfert::CopieArchives:
        MarqueOccupe(true);
        CopieArchives();
        break;
    // The detailed and simple forms send the same request; the Attente value alone differs, and it
    // decides how Reponse journals errors and a missing count.
    case EtapeTransfert::DecompressionSourcesDetaillee: DecompresseSources(Attente::DecompressionDetaillee); break;
    case EtapeTransfert::DecompressionSourcesSimple: DecompresseSources(Attente::DecompressionSimple); break;
    case EtapeTransfert::DecompressionSystemeDetaillee: DecompresseSysteme(Attente::DecompressionDetaillee); break;
    case EtapeTransfert::DecompressionSystemeSimple: DecompresseSysteme(Attente::DecompressionSimple); break;
    case EtapeTransfert::DecompressionSql: DecompresseSql(); break;
    case EtapeTransfert::InstallationArchive: InstalleArchive(); break;
    case EtapeTransfert::Aucune: break;
    }
}

// Enters the chain at the restoration step of the type, with neither users control nor copy. Types
// without such a step are left alone before the busy flag is raised.
void TMoteurSynchro::ExecuterRestauration()
{
    if (!SiteLocal || !SiteCible)
        return;
    const TDescriptionTypeTransfert* d = DescriptionTypeTransfert(Parametres.type);
    if (!d || d->restauration == EtapeTransfert::Aucune)
        return;
    MarqueOccupe(true);
    Execute(d->restauration);
}

void TMoteurSynchro::Dispatch(MessageSynchro message)
{
    // Keeps a trace of the messages in the order they were handled.
    messages_.push_back(message);
    switch (message) {
    case MessageSynchro::CopieArchives: CopieArchives(); break;
    case MessageSynchro::TableASauver: SauvegardeTableSuivante(); break;
    case MessageSynchro::TableARestaurer: RestaureTableSuivante(); break;
    case MessageSynchro::RestaurationTables:
        PrepareRestaurationTables();
        // Set here because FinRequete leaves the state alone between two restores;
        // RestaureTableSuivante resets it when the list runs out.
        attente_ = Attente::RestaurationTable;
        RestaureTableSuivante();
        break;
    case MessageSynchro::ScriptSql: ExecuteScriptSql(); break;
    case MessageSynchro::Transfert: LanceTransfert(); break;
    case MessageSynchro::Maintenance: vue_.OuvreMaintenance(); break;
    }
}

// --- copy stage and unpacking

void TMoteurSynchro::CopieArchives()
{
    // The parameters are gathered in one request, then the copy reports through three callbacks.
    // They only post to the queue, so they may come from another thread, and lines sent before the
    // end are journaled before FinCopie runs.
    TDemandeCopie d;
    d.type = Parametres.type;
    d.sens = Parametres.sens;
    d.cible = SiteCible;
    d.cheminDossierDistant = Contexte.cheminDossierDistant;
    d.avecWorkSystem = Parametres.avecWorkSystem;
    d.fichierArchive = Parametres.fichierArchive;
    d.effacerFichiers = Parametres.effacerFichiers;
    d.repertoireBase = Parametres.repertoireBase;
    d.repertoireTmpLocal = Parametres.repertoireTmpLocal;
    std::weak_ptr<bool> vivant = vivant_;
    std::shared_ptr<TFileEvenements> file = file_;
    // Both flags are set before the copy starts: AnnuleCopie does nothing while copieEnCours_ is
    // false, and a cancellation left over from an earlier copy would make FinCopie stop this one.
    copieEnCours_ = true;
    copieAnnulee_ = false;
    copie_.Copie(
        d,
        [this, vivant, file](const std::string& ligne) {
            file->Poste([this, vivant, ligne] {
                if (vivant.lock())
                    Journal(ligne);
            });
        },
        [this, vivant, file](const publish::ProgressionCopie& p) {
            file->Poste([this, vivant, p] {
                if (vivant.lock())
                    vue_.AfficheProgression(p);
            });
        },
        [this, vivant, file](bool reussie) {
            file->Poste([this, vivant, reussie] {
                if (vivant.lock())
                    FinCopie(reussie);
            });
        });
}

// The first call records the moment, journals the request and stops the copy; later calls only
// journal how long the wait has lasted. The engine stays busy until FinCopie, since the copy may
// take time to stop.
void TMoteurSynchro::AnnuleCopie()
{
    if (!copieEnCours_)
        return;
    // Queued after the lines the copy has sent so far; said only while the copy has not ended
    // (once ended, its own lines say that the stop came after it).
    std::weak_ptr<bool> vivant = vivant_;
    // An empty RepertoireDistant means the target is reached through a server, otherwise as a
    // folder; this only selects the wording.
    const bool serveur = !SiteCible || SiteCible->RepertoireDistant.empty();
    if (copieAnnulee_) {
        // Held at zero in case the clock was set back meanwhile. A first request at 1000 and a
        // second at 1012 give 12 seconds; within the same second the result is 0 and the line
        // without a duration is used.
        const std::int64_t secondes = std::max<std::int64_t>(0, plat::SecondesEpoch() - debutAnnulation_);
        file_->Poste([this, vivant, serveur, secondes] {
            if (!vivant.lock() || !copieEnCours_)
                return;
            if (secondes == 0)
                Journal(std::string(serveur ? t::AttenteArretServeur : t::AttenteArretDossier));
            else
                Journal(plat::Complete(serveur ? t::AttenteArretServeurDepuis : t::AttenteArretDossierDepuis,
                                       {std::to_string(secondes)}));
        });
        return;
    }
    copieAnnulee_ = true;
    debutAnnulation_ = plat::SecondesEpoch();
    file_->Poste([this, vivant, serveur] {
        // Tested again when the call runs, because the end of the copy may have been queued, and
        // handled, before it.
        if (!vivant.lock() || !copieEnCours_)
            return;
        Journal(std::string(t::AnnulationCopieDemandee));
        Journal(std::string(serveur ? t::AttenteArretServeur : t::AttenteArretDossier));
    });
    // Called after the lines above are queued, so whatever the copy reports in reaction to the
    // stop comes after them in the journal.
    copie_.Annule();
}

// Chooses what follows the copy. A cancellation counts even when the copy succeeded before
// noticing it: the journal then says so, and the unpacking or installation is not started.
void TMoteurSynchro::FinCopie(bool reussie)
{
    copieEnCours_ = false;
    const TDescriptionTypeTransfert* d = DescriptionTypeTransfert(Parametres.type);
    const EtapeTransfert suite = d ? d->apresCopie : EtapeTransfert::Aucune;
    if (!reussie || copieAnnulee_) {
        Journal(std::string(reussie ? t::CopieTermineeAvantAnnulation : t::EchecCopie));
        // A cancelled copy ends its transfer: the step that follows is never asked for.
        if (copieAnnulee_ && suite != EtapeTransfert::Aucune)
            Journal(std::string(suite == EtapeTransfert::InstallationArchive ? t::InstallationNonDemandee
                                                                             : t::DecompressionNonDemandee));
        MarqueOccupe(false);
        return;
    }
    if (suite == EtapeTransfert::Aucune) {
        MarqueOccupe(false);
        return;
    }
    // The busy flag stays on, as the transfer continues with this step.
    Execute(suite);
}

void TMoteurSynchro::DecompresseSources(Attente attente)
{
    const TParamSiteWeb& dest = *Destination();
    const TUrlSite base = Base(dest);
    // The database settings of SiteCible are added only in direction 1, where the target is the
    // one unpacking; otherwise a null pointer leaves them out and no consent is needed.
    const bool bloc = Parametres.sens == 1;
    // Asked before the URL is built or anything announced, so a refusal leaves no line about an
    // unpacking that did not start.
    if (bloc && !AccepteBlocBdd(base, *SiteCible))
        return;
    const std::string url = UrlDecompressionSources(base.url, Parametres.effacerFichiers, bloc ? SiteCible : nullptr);
    Journal(std::string(t::AnnonceDecompressionSources));
    JournalDecompression(url);
    Envoie({url, false, {}, base.https}, {attente, {}});
}

// Follows the same order as DecompresseSources, consent first, then URL, journal and request; a
// change to one usually concerns the other.
void TMoteurSynchro::DecompresseSysteme(Attente attente)
{
    const TParamSiteWeb& dest = *Destination();
    const TUrlSite base = Base(dest);
    const bool bloc = Parametres.sens == 1;
    if (bloc && !AccepteBlocBdd(base, *SiteCible))
        return;
    const std::string url =
        UrlDecompressionSysteme(base.url, Contexte, Parametres.effacerFichiers, bloc ? SiteCible : nullptr);
    Journal(std::string(Parametres.avecWorkSystem ? t::AnnonceDecompressionSystemeWork : t::AnnonceDecompressionSysteme));
    JournalDecompression(url);
    Envoie({url, false, {}, base.https}, {attente, {}});
}

void TMoteurSynchro::JournalDecompression(const std::string& url)
{
    Journal(std::string(t::UrlDecompression) + SansParametres(url));
    Journal(std::string(t::EffacerAvantDecompression) + (Parametres.effacerFichiers ? "Oui" : "Non"));
}

// The installation goes to SiteCible in either direction and its URL includes that site's database
// settings, hence the consent asked without looking at the direction.
void TMoteurSynchro::InstalleArchive()
{
    const TUrlSite base = Base(*SiteCible);
    if (!AccepteBlocBdd(base, *SiteCible))
        return;
    std::string nom = Parametres.fichierArchive;
    // Only the file name is sent, since the local path means nothing to the server:
    // "C:\tmp\site.zip" becomes "site.zip". Both kinds of slash are accepted.
    if (const size_t p = nom.find_last_of("\\/"); p != std::string::npos)
        nom.erase(0, p + 1);
    const std::string url = UrlInstallationArchive(base.url, nom, *SiteCible);
    Journal(std::string(t::InstallationServeurDistant) + SansParametres(url));
    Envoie({url, false, {}, base.https}, {Attente::InstallationArchive, url});
}

// Asks for one pass of the script; Reponse posts ScriptSql again as long as the reply announces
// another. The busy flag was turned off before the first pass and is not raised here.
void TMoteurSynchro::ExecuteScriptSql()
{
    const TParamSiteWeb* site = SiteStructure ? SiteStructure : SiteLocal;
    if (!site)
        return;
    const TUrlSite base = Base(*site);
    const std::string url = UrlExecutionScriptSql(base.url, Contexte, GenereJetonAntiCache());
    Envoie({url, false, {}, base.https}, {Attente::ScriptSql, url});
}

// --- table dumps and restores

bool TMoteurSynchro::PrepareSauvegardeTables()
{
    // Checks that the source has a URL and builds the part of the dump URL common to the passes.
    // The database type comes from SiteCible in both directions, even when SiteCible is itself the
    // source.
    Journal(std::string(Parametres.sens == 2 ? t::SauvegardeDistante : t::SauvegardeLocale));
    const TParamSiteWeb& source = *Source();
    if (Rogne(source.UrlSite).empty()) {
        plat::Messages().Information({}, t::UrlNonParametree);
        return false;
    }
    urlDump_ = UrlSauvegardeTable(Base(source).url, Contexte, SiteCible->TypeBDD);
    return true;
}

// Sends one pass per call and is called again after each successful reply. With tables A and B, A
// needing two passes: the first call takes A, the second continues A from the saved offset, the
// third takes B, and the fourth finds nothing left and asks for the compression.
void TMoteurSynchro::SauvegardeTableSuivante()
{
    vue_.AmeneDevant();
    // The pending pass is tested as well as the queue, because the last table has already left the
    // queue while its remaining passes are still due.
    if (!tablesATransferer_.empty() || passeSuivante_) {
        if (!passeSuivante_) {
            tableCourante_ = tablesATransferer_.front();
            tablesATransferer_.pop_front();
        }
        // The pass and a fresh anti-cache token are added to a temporary, leaving urlDump_
        // reusable for the next pass. The TEnvoi gets the common part alone, so that is what a
        // failure journals.
        const std::string url = urlDump_ +
                                ParametresPasse(tableCourante_, !passeSuivante_, noPasseSuivante_, offsetPasse_) +
                                "&anti-cache=" + EncodeValeur(GenereJetonAntiCache());
        Envoie({url, false, {}, Base(*Source()).https}, {Attente::SauvegardeTable, urlDump_});
        return;
    }
    tablesATransferer_.clear();
    attente_ = Attente::CompressionSql;
    CompresseSql();
}

// Reuses urlDump_ for another address, which is possible only because the dump loop is over. The
// reply leads to the copy, or to a final message in manual mode.
void TMoteurSynchro::CompresseSql()
{
    Journal(std::string(Parametres.sens == 2 ? t::CompressionDistante : t::CompressionLocale));
    const TUrlSite base = Base(*Source());
    urlDump_ = UrlCompressionSql(base.url, Contexte);
    Envoie({urlDump_, false, {}, base.https}, {Attente::CompressionSql, urlDump_});
}

// Runs at the destination. Its reply names the tables that the restore loop will then ask for one
// by one.
void TMoteurSynchro::DecompresseSql()
{
    Journal(std::string(Parametres.sens == 2 ? t::DecompressionLocale : t::DecompressionDistante));
    const TUrlSite base = Base(*Destination());
    urlDump_ = UrlDecompressionSql(base.url, Contexte);
    Envoie({urlDump_, false, {}, base.https}, {Attente::DecompressionSql, urlDump_});
}

void TMoteurSynchro::PrepareRestaurationTables()
{
    Journal(std::string(Parametres.sens == 2 ? t::RestaurationLocale : t::RestaurationDistante));
}

void TMoteurSynchro::RestaureTableSuivante()
{
    vue_.AmeneDevant();
    if (!tablesARestaurer_.empty()) {
        // Copied before the erase, which destroys the element; a reference to it would dangle.
        const std::string table = tablesARestaurer_.front();
        tablesARestaurer_.erase(tablesARestaurer_.begin());
        const TUrlSite base = Base(*Destination());
        const std::string url = UrlRestaurationTable(base.url, Contexte, {table}, GenereJetonAntiCache());
        Envoie({url, false, {}, base.https}, {Attente::RestaurationTable, url});
        return;
    }
    tablesARestaurer_.clear();
    // The tables are finished at this point, so the engine is freed before the dump files are
    // deleted, and a deletion that fails cannot leave it busy.
    MarqueOccupe(false);
    attente_ = Attente::Aucune;
    dumpsASupprimer_.clear();
    // In manual mode the dump files are kept: the list stays empty, and the call below goes
    // straight to the end of the transfer.
    if (!Parametres.manuel) {
        dumpsASupprimer_.push_back({SiteLocal, false});
        dumpsASupprimer_.push_back({SiteCible, true});
    }
    SupprimeDumpSuivant();
}

// The dump files of both sites, one request after the other, then the end of the transfer.
void TMoteurSynchro::SupprimeDumpSuivant()
{
    // Reached again after each deletion, whether it succeeded or failed. With two sites queued,
    // the first two calls send a request and the third announces the end.
    if (dumpsASupprimer_.empty()) {
        Journal(std::string(t::TransfertTermine));
        vue_.DecocheTables();
        plat::Messages().Information({}, t::TransfertTermine);
        return;
    }
    // The pair is copied, not referenced, so it remains valid once pop_front has removed it from
    // the list.
    const auto [site, distant] = dumpsASupprimer_.front();
    dumpsASupprimer_.pop_front();
    Journal(std::string(distant ? t::EffacementSqlDistant : t::EffacementSqlLocal));
    const TUrlSite base = Base(*site);
    const std::string url = UrlSuppressionDumps(base.url, Contexte, distant);
    Envoie({url, false, {}, base.https}, {Attente::SuppressionDumps, url});
}

// --- replies

void TMoteurSynchro::Reponse(const TEnvoi& envoi, const std::string& corps)
{
    // Ends a chain with a single line, freeing the engine first.
    auto fin = [this](const std::string& ligne) {
        MarqueOccupe(false);
        Journal(ligne);
    };
    // Ends a manual preparation: the archive is made, the user carries on by hand, and no copy is
    // posted.
    auto manuel = [this](std::string_view message) {
        MarqueOccupe(false);
        Journal(std::string(message));
        plat::Messages().Information({}, message);
    };
    switch (envoi.attente) {
    case Attente::CompressionSql:
    case Attente::CompressionSources:
        // The reply must begin with "ok" in lower case; anything else is taken as an error text
        // and journaled unchanged.
        if (!corps.starts_with("ok"))
            fin(corps);
        else if (Parametres.manuel)
            manuel(envoi.attente == Attente::CompressionSql ? t::FinPreparationSql : t::FinPreparationSources);
        else
            Poste(MessageSynchro::CopieArchives);
        return;
    case Attente::CompressionSysteme:
        if (Parametres.manuel)
            manuel(Parametres.avecWorkSystem ? t::FinPreparationSystemeWork : t::FinPreparationSysteme);
        else
            Poste(MessageSynchro::CopieArchives);
        return;
    case Attente::DecompressionSql: {
        const TReponseArchive r = AnalyseReponseArchive(corps, true, true);
        if (!r.ok)
            return fin(r.message);
        // A count that cannot be converted is handled like a failed request, so Echec frees the
        // engine and the restore is not posted.
        if (!r.erreurConversion.empty())
            return Echec(envoi, r.erreurConversion, false);
        Journal(plat::Complete(t::FichiersDecompresses, {std::to_string(r.fichiers)}));
        if (!r.tables.empty())
            tablesARestaurer_ = r.tables;
        // The engine stays busy between this message and the end of the restore loop.
        Poste(MessageSynchro::RestaurationTables);
        return;
    }
    case Attente::DecompressionDetaillee:
    case Attente::DecompressionSimple: {
        const bool detaillee = envoi.attente == Attente::DecompressionDetaillee;
        MarqueOccupe(false);
        if (!corps.starts_with("ok")) {
            // The detailed form splits the error reply into separate journal lines, while the
            // simple one journals it in one piece.
            if (detaillee)
                for (const std::string& ligne : ErreursInstallation(corps))
                    Journal(ligne);
            else
                Journal(corps);
            return;
        }
        // The detailed form journals no count when there is none.
        const TReponseArchive r = AnalyseReponseArchive(corps, true, false);
        // In the detailed form "ok" or "ok|" has an empty second field, so the count is skipped
        // together with its conversion error; "ok|12" goes through the analysis. The simple form
        // goes through it in both cases.
        const bool sansNombre = detaillee && Partie1(corps).empty();
        if (!sansNombre) {
            if (!r.erreurConversion.empty())
                return Echec(envoi, r.erreurConversion, false);
            Journal(plat::Complete(t::FichiersDecompresses, {std::to_string(r.fichiers)}));
        }
        Journal(std::string(t::TransfertTermine));
        return;
    }
    case Attente::SauvegardeTable: {
        const TReponseSauvegarde r = AnalyseSauvegardeTable(corps);
        if (!r.succes) {
            attente_ = Attente::Aucune;
            passeSuivante_ = false;
            return fin(r.message);
        }
        if (!r.erreurConversion.empty())
            return Echec(envoi, r.erreurConversion, false);
        // A finished table lets the next call take another from the queue. Otherwise the pass
        // number and offset are saved for the same table; the offset is read whenever a pass is
        // given, so the analysis must supply the two together.
        if (r.fin)
            passeSuivante_ = false;
        else if (r.passe) {
            passeSuivante_ = true;
            noPasseSuivante_ = *r.passe;
            offsetPasse_ = *r.offset;
        }
        Journal(plat::Complete(t::TableSauvee, {r.table}));
        // Posted in both cases: SauvegardeTableSuivante decides from passeSuivante_ whether to
        // continue this table, take another or move on to the compression.
        Poste(MessageSynchro::TableASauver);
        return;
    }
    case Attente::RestaurationTable: {
        const TReponseRestauration r = AnalyseRestaurationTable(corps);
        if (r.etat == TReponseRestauration::Etat::Succes) {
            Journal(plat::Complete(t::TableRestauree, {r.table}));
            Poste(MessageSynchro::TableARestaurer);
            return;
        }
        // An error, or a reply that is neither: the restore stops, the dump files stay.
        attente_ = Attente::Aucune;
        tablesARestaurer_.clear();
        passeSuivante_ = false;
        if (r.etat == TReponseRestauration::Etat::Erreur)
            fin(r.message);
        else
            fin(plat::Complete(t::ReponseRestaurationInattendue, {corps}));
        return;
    }
    case Attente::MiseAJourStructure:
    case Attente::TestMiseAJour:
        // The engine is freed here although the script passes are still to come; their outcome
        // goes to the journal.
        MarqueOccupe(false);
        Poste(MessageSynchro::ScriptSql);
        return;
    case Attente::ScriptSql: {
        const TReponseScriptSql r = AnalyseReponseScriptSql(corps);
        for (const std::string& ligne : r.lignes)
            Journal(ligne);
        if (r.PasseSuivante())
            Poste(MessageSynchro::ScriptSql);
        return;
    }
    case Attente::InstallationArchive:
        MarqueOccupe(false);
        if (!corps.starts_with("ok")) {
            for (const std::string& ligne : ErreursInstallation(corps))
                Journal(ligne);
            return;
        }
        Journal(std::string(t::TransfertTermine));
        return;
    case Attente::ControleUtilisateurs:
        FinControleUtilisateurs(corps);
        return;
    // The content of the reply is not looked at; the next deletion, or the end, follows.
    case Attente::SuppressionDumps:
        SupprimeDumpSuivant();
        return;
    case Attente::DeconnexionForcee:
    case Attente::EtatPlateforme:
    case Attente::DesactivationPlateforme:
    case Attente::VerificationTables:
        FinControle(envoi.attente, corps);
        return;
    case Attente::Aucune:
        return;
    }
}

// Decides what the list of connected users allows. Someone connected blocks the requested action,
// which must then be asked for again; nobody connected posts it. With no action requested, the
// list merely goes to the users panel.
void TMoteurSynchro::FinControleUtilisateurs(const std::string& corps)
{
    MarqueOccupe(false);
    const TReponse r = AnalyseReponse(corps);
    // Read into locals because the members are cleared along the way. If both actions were
    // requested, publication is the one served.
    const bool publication = publicationDemandee_;
    const bool maintenance = maintenanceDemandee_;
    if (r.etat != TReponse::Etat::Succes) {
        // The asked action does not start: a later control must not start it.
        publicationDemandee_ = maintenanceDemandee_ = false;
        if (r.etat == TReponse::Etat::Erreur)
            plat::Messages().Erreur(t::TitreErreurUtilisateurs, r.message);
        return;
    }
    const std::vector<std::string> codes = UtilisateursConnectes(r);
    if (!codes.empty()) {
        if (publication || maintenance) {
            std::string texte(publication ? t::UtilisateursPublication : t::UtilisateursMaintenance);
            for (const std::string& code : codes)
                texte += "    - " + code + "\n";
            // Dropped before the box is shown, so that a users control made later for the panel
            // does not launch the blocked action.
            publicationDemandee_ = maintenanceDemandee_ = false;
            plat::Messages().Information({}, texte);
        } else if (vue_.PanneauUtilisateursOuvert()) {
            vue_.AfficheUtilisateurs(codes);
        }
        return;
    }
    if (publication) {
        publicationDemandee_ = false;
        // Posted rather than called, after the engine was freed above; the transfer's own steps
        // mark it busy again.
        Poste(MessageSynchro::Transfert);
    } else if (maintenance) {
        maintenanceDemandee_ = false;
        Poste(MessageSynchro::Maintenance);
    } else if (vue_.PanneauUtilisateursOuvert()) {
        vue_.AfficheUtilisateurs(codes);
    }
}

// Handles the replies of the platform controls and of the table check. An empty reply ends
// quietly, with the engine already freed.
void TMoteurSynchro::FinControle(Attente attente, const std::string& corps)
{
    MarqueOccupe(false);
    if (corps.empty())
        return;
    if (attente == Attente::EtatPlateforme || attente == Attente::DesactivationPlateforme) {
        if (vue_.PanneauUtilisateursOuvert()) {
            // A reply from which no state can be read counts as an active platform.
            const bool active = PlateformeActive(corps).value_or(true);
            plateformeDesactivee_ = !active;
            vue_.AfficheEtatPlateforme(active);
        }
        return;
    }
    const TReponse r = AnalyseReponse(corps);
    if (attente == Attente::DeconnexionForcee) {
        if (r.etat == TReponse::Etat::Succes) {
            plat::Messages().Information({}, t::UtilisateursDeconnectes);
            // The panel is emptied without asking the server again.
            if (vue_.PanneauUtilisateursOuvert())
                vue_.AfficheUtilisateurs({});
        } else {
            plat::Messages().Erreur(t::TitreErreurDeconnexion, r.message);
        }
        return;
    }
    // A result that arrives once the maintenance window is closed is dropped, errors included.
    if (!vue_.MaintenanceOuverte())
        return;
    if (r.etat != TReponse::Etat::Succes) {
        plat::Messages().Erreur(t::TitreErreurVerification, r.message);
        return;
    }
    TVerificationTables v;
    std::string erreur;
    // Figures that cannot be read go through the common failure path; the URL is empty here, so
    // the journal shows the message without an address line.
    if (!AnalyseVerificationTables(r, v, erreur))
        return Echec({Attente::VerificationTables, {}}, erreur, false);
    vue_.AfficheVerificationTables(v);
    // The closing message depends on the operation: 2 reports a repair, 3 an optimisation, and any
    // other value a plain check, whose wording depends on whether tables to repair were found.
    if (v.operation == 2)
        plat::Messages().Information({}, t::ReparationEffectuee);
    else if (v.operation == 3)
        plat::Messages().Information({}, t::OptimisationEffectuee);
    else
        plat::Messages().Information({}, v.aReparer.empty() ? t::AucunProbleme : t::ProblemesDetectes);
}

} // namespace synchro
