/*
 * Chains HTTP GETs on the event loop: LanceMiseAJour checks the local site and asks for the
 * structure update, FinMiseAJourStructure starts the script passes, and FinScriptSql repeats
 * ExecuteScriptSql until a reply asks for no further pass. Envoie hands a request to a worker
 * thread, and a timer polls the record both share until the reply is in, so the handlers and the
 * widgets stay on the GUI thread. There is a single slot, requete_, so a step may send only once
 * the previous reply has been taken out of it. termine_ records that the chain has ended, and
 * done() reads it to tell a finished update from an interrupted one.
 */
#include "publish/qt/FenSynchroBddDirecteLocale.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <mutex>
#include <utility>

#include "base/Identifiants.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ServicesStructure.h"
#include "platform/Messages.h"
#include "platform/qt/ListesQuadrillees.h"
#include "platform/qt/QtPlatform.h"
#include "publish/SynchroBddDirecte.h"
#include "publish/Textes.h"

// Only the address of echec is kept, so the caller's variable must outlive the window. The site
// and the folders are read once here; a dossier changed later is not seen.
TFenSynchroBddDirecteLocale::TFenSynchroBddDirecteLocale(QWidget* proprietaire, bool& echec,
                                                         std::string jeuCaracteres)
    : TDialogueBase(proprietaire), OptionJeuCaracteres(std::move(jeuCaracteres)), EchecMiseAJour(&echec)
{
    setWindowTitle(plat::VersQString(textes::publish::TitreMiseAJourLocale));
    lstListeEvts = new QListWidget(this);
    lstListeEvts->setObjectName(QStringLiteral("lstListeEvts"));
    plat::PrepareJournal(lstListeEvts);
    btnOk = new QPushButton(plat::VersQString(textes::publish::Fermer), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(btnOk);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(lstListeEvts);
    principal->addLayout(boutons);
    resize(600, 400);
    connect(btnOk, &QPushButton::clicked, this, &TFenSynchroBddDirecteLocale::accept);
    surveillance_ = new QTimer(this);
    surveillance_->setInterval(15);
    connect(surveillance_, &QTimer::timeout, this, &TFenSynchroBddDirecteLocale::SurveilleRequete);

    // The first site with a key name and the local settings mark wins. With no such site SiteLocal
    // stays null, which LanceMiseAJour reports when it runs.
    if (GestionnaireBDD)
        for (const auto& s : GestionnaireBDD->Sites)
            if (s && !s->NomCle.empty() && s->ConnexionLocaleParametrage) {
                SiteLocal = s.get();
                break;
            }
    if (DossierOuvert) {
        RepertoireBase = DossierOuvert->DonneRepBase();
        RepertoireDossier = DossierOuvert->DonneRepDossier();
    }
    CheminDossierLocal = DonneCheminDossierLocal(RepertoireBase, RepertoireDossier);

    QTimer::singleShot(0, this, &TFenSynchroBddDirecteLocale::LanceMiseAJour);
}

TFenSynchroBddDirecteLocale::~TFenSynchroBddDirecteLocale()
{
    // Its reply would be dropped: the thread ends without waiting for the server.
    arret_.Demande();
}

std::vector<std::string> TFenSynchroBddDirecteLocale::LignesJournal() const
{
    std::vector<std::string> lignes;
    for (int i = 0; i < lstListeEvts->count(); ++i)
        lignes.push_back(plat::DepuisQString(lstListeEvts->item(i)->text()));
    return lignes;
}

void TFenSynchroBddDirecteLocale::AjouteJournal(const std::string& ligne)
{
    plat::AjouteLigneJournal(lstListeEvts, plat::VersQString(ligne));
}

// One request and its reply, shared by the window and the worker's closure so that it lives until
// both have let go of it. verrou guards recue and reponse; url and fin are written before the
// thread starts and only read afterwards.
struct TFenSynchroBddDirecteLocale::RequeteEnCours {
    std::string url;
    FinRequete fin = nullptr;
    std::mutex verrou;
    bool recue = false;
    plat::ReponseHttp reponse;
};

void TFenSynchroBddDirecteLocale::Envoie(const std::string& url, FinRequete fin)
{
    auto requete = std::make_shared<RequeteEnCours>();
    requete->url = url;
    requete->fin = fin;
    plat::ClientHttp client(OptionsClient);
    // The client carries the window's stop mark, which is how the destructor's Demande reaches a
    // GET already running.
    client.options.arret = arret_;
    if (!requetes_.Lance([client = std::move(client), requete]() {
            plat::ReponseHttp r = client.Get(requete->url);
            // Locked only after the GET has returned, so a timer tick on the GUI thread never
            // waits for the network.
            std::lock_guard<std::mutex> verrou(requete->verrou);
            requete->reponse = std::move(r);
            requete->recue = true;
        })) {
        // No thread available: the request fails like one that could not be sent.
        requete->reponse.erreur = requetes_.ErreurLancement();
        // No worker exists in this branch, so the record is filled without the lock. The next tick
        // then delivers the failure through the same path as a real reply.
        requete->recue = true;
    }
    requete_ = std::move(requete);
    surveillance_->start();
}

void TFenSynchroBddDirecteLocale::SurveilleRequete()
{
    if (!requete_) {
        surveillance_->stop();
        return;
    }
    {
        // The lock lasts for this block only and is released before the handler runs. While recue
        // is false the timer simply ticks again 15 ms later.
        std::lock_guard<std::mutex> verrou(requete_->verrou);
        if (!requete_->recue)
            return;
    }
    surveillance_->stop();
    // Moved out first so that the slot is free when the handler sends the next request. The local
    // pointer also keeps the reply and the address alive, since the handler receives both by
    // reference.
    std::shared_ptr<RequeteEnCours> requete = std::move(requete_);
    (this->*(requete->fin))(requete->reponse, requete->url);
}

void TFenSynchroBddDirecteLocale::done(int resultat)
{
    // After a normal end termine_ is already true and the caller's mark is left as the chain set
    // it.
    if (!termine_) {
        *EchecMiseAJour = true;
        termine_ = true;
    }
    plat::TDialogueBase::done(resultat);
}

void TFenSynchroBddDirecteLocale::LanceMiseAJour()
{
    // Both refusals below end the update before any request: the mark is set and termine_ becomes
    // true, while the window itself stays open.
    if (!SiteLocal) {
        plat::Messages().Information(textes::publish::TitreMiseAJourLocale, textes::publish::SiteLocalNonDefini);
        *EchecMiseAJour = true;
        termine_ = true;
        return;
    }
    if (!RepertoireBaseConformeUrl(RepertoireBase, SiteLocal->UrlSite)) {
        plat::Messages().Information(textes::publish::TitreMiseAJourLocale, MessageRepertoireBaseNonConforme(RepertoireBase, SiteLocal->UrlSite));
        // The local database was not updated: the update stays pending.
        *EchecMiseAJour = true;
        termine_ = true;
        return;
    }
    bool https = false;
    UrlBase = DonneUrlSiteLocal(*SiteLocal, https);
    OptionsClient = OptionsHttpSiteLocal(https);
    // Without general settings the character set sent to the script falls back to ISO-8859-15.
    std::string charSet = ParamGeneraux ? ParamGeneraux->CharSet : std::string("ISO-8859-15");
    std::string url = UrlMiseAJourStructure(UrlBase, CheminDossierLocal, charSet, OptionJeuCaracteres,
                                            GenereJetonAntiCache());
    AjouteJournal(std::string(textes::publish::TraitementEnCours));
    Envoie(url, &TFenSynchroBddDirecteLocale::FinMiseAJourStructure);
}

// Common end for a failed request: three journal lines (advice, address, reason), then the message
// box if boite asks for one. The structure request asks for it, the script passes do not.
void TFenSynchroBddDirecteLocale::Echec(const std::string& url, const plat::ReponseHttp& r, bool boite)
{
    namespace t = textes::publish;
    AjouteJournal(std::string(t::VerifierConnexion));
    AjouteJournal(plat::Complete(t::UrlExecutee, {url}));
    AjouteJournal(plat::Complete(t::MessageRecu, {plat::RaisonEchecHttp(r)}));
    if (boite)
        plat::Messages().Erreur(t::ConnexionImpossible, t::VerifierConnexion);
    *EchecMiseAJour = true;
    termine_ = true;
}

void TFenSynchroBddDirecteLocale::FinMiseAJourStructure(const plat::ReponseHttp& r, const std::string& url)
{
    if (!r.Reussie()) {
        Echec(url, r, true);
        return;
    }
    // The reply itself is not read: its end starts the passes of jrs_sql.php.
    QTimer::singleShot(0, this, &TFenSynchroBddDirecteLocale::ExecuteScriptSql);
}

void TFenSynchroBddDirecteLocale::ExecuteScriptSql()
{
    if (!SiteLocal)
        return;
    // The address is the same for each pass apart from the token, which is generated anew every
    // time.
    Envoie(UrlExecutionScriptSql(UrlBase, CheminDossierLocal, GenereJetonAntiCache()),
           &TFenSynchroBddDirecteLocale::FinScriptSql);
}

void TFenSynchroBddDirecteLocale::FinScriptSql(const plat::ReponseHttp& r, const std::string& url)
{
    if (!r.Reussie()) {
        // A failed pass ends the update without a box; the structure is not fully applied.
        Echec(url, r, false);
        return;
    }
    // The first successful pass wipes the "in progress" line; later passes add their lines below
    // the earlier ones.
    if (PremiereReponse) {
        lstListeEvts->clear();
        PremiereReponse = false;
    }
    TReponseScriptSql reponse = AnalyseReponseScriptSql(r.corps);
    for (const std::string& ligne : reponse.lignes)
        AjouteJournal(ligne);
    // The next pass is posted rather than called, so the window can repaint and handle a click in
    // between. With two replies asking for more and a third that does not, three passes run and
    // the third sets termine_.
    if (reponse.PasseSuivante())
        QTimer::singleShot(0, this, &TFenSynchroBddDirecteLocale::ExecuteScriptSql);
    else
        termine_ = true;
}
