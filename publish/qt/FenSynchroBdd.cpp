#include "publish/qt/FenSynchroBdd.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "publish/EtapeCopieArchives.h"
#include "publish/SynchroBddDirecte.h"
#include "publish/Textes.h"
#include "publish/qt/FenMaintenanceBDD.h"
#include "publish/qt/FenUsersConnectes.h"

TFenSynchroBdd::TFenSynchroBdd(QWidget* proprietaire)
    : TDialogueBase(proprietaire), transport_(std::make_unique<synchro::TransportCurl>()),
      copie_(std::make_unique<synchro::TEtapeCopieArchives>())
{
    setWindowTitle(QStringLiteral("Synchronisation sites local et distants"));
    PanneauHaut = new QWidget(this);
    auto* haut = new QVBoxLayout(PanneauHaut);
    haut->setContentsMargins(0, 0, 0, 0);
    lblSiteLocal = new QLabel(PanneauHaut);
    if (DossierOuvert)
        lblSiteLocal->setText(plat::VersQString(DossierOuvert->DonneNomDossier()));
    haut->addWidget(lblSiteLocal);
    lstListeEvts = new QListWidget(this);
    barProgression = new QProgressBar(this);
    barProgression->setRange(0, 1000);
    barProgression->hide();
    btnExecuterTransfert = new QPushButton(plat::VersQString(textes::publish::Executer), this);
    btnExecuterRestauration = new QPushButton(plat::VersQString(textes::publish::ExecuterRestauration), this);
    btnTestMajBDD = new QPushButton(QStringLiteral("Test mise à jour"), this);
    btnUtilisateursConnectes = new QPushButton(QStringLiteral("Utilisateurs connectés"), this);
    btnMaintenanceBDD = new QPushButton(QStringLiteral("Maintenance base de données"), this);
    btnMaintenanceBDD->hide();
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(btnExecuterTransfert, &QPushButton::clicked, this, &TFenSynchroBdd::btnExecuterTransfertClick);
    connect(btnExecuterRestauration, &QPushButton::clicked, this, &TFenSynchroBdd::btnExecuterRestaurationClick);
    connect(btnTestMajBDD, &QPushButton::clicked, this, &TFenSynchroBdd::btnTestMajBDDClick);
    connect(btnUtilisateursConnectes, &QPushButton::clicked, this, &TFenSynchroBdd::btnUtilisateursConnectesClick);
    connect(btnMaintenanceBDD, &QPushButton::clicked, this, &TFenSynchroBdd::btnMaintenanceBDDClick);
    connect(btnFermer, &QPushButton::clicked, this, &TFenSynchroBdd::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(PanneauHaut);
    disposition->addWidget(lstListeEvts, 1);
    disposition->addWidget(barProgression);
    disposition->addLayout(plat::LigneBoutons({btnExecuterTransfert, btnExecuterRestauration, btnTestMajBDD,
                                                    btnUtilisateursConnectes, btnMaintenanceBDD, btnFermer}));

    CreeMoteur();
    // Replies and posted steps run here, on the GUI thread.
    file_ = new QTimer(this);
    file_->setInterval(15);
    connect(file_, &QTimer::timeout, this, [this] { moteur_->File().TraiteTout(); });
    file_->start();
}

TFenSynchroBdd::~TFenSynchroBdd()
{
    if (curseur_)
        QApplication::restoreOverrideCursor();
    // The engine first: a late reply finds it gone.
    moteur_.reset();
}

void TFenSynchroBdd::CreeMoteur()
{
    synchro::VueSynchro& vue = *this;
    moteur_ = std::make_unique<synchro::TMoteurSynchro>(vue, *transport_, *copie_);
}

void TFenSynchroBdd::FixeTransport(std::unique_ptr<synchro::TransportSynchro> transport)
{
    moteur_.reset();
    transport_ = std::move(transport);
    CreeMoteur();
}

void TFenSynchroBdd::FixeEtapeCopie(std::unique_ptr<synchro::EtapeCopie> copie)
{
    moteur_.reset();
    copie_ = std::move(copie);
    CreeMoteur();
}

// The sites and paths of the dossier, as the transfer needs them.
void TFenSynchroBdd::PrepareMoteur()
{
    synchro::TMoteurSynchro& m = *moteur_;
    m.SiteLocal = nullptr;
    const TParamSiteWeb* premierDistant = nullptr;
    if (GestionnaireBDD)
        for (const auto& s : GestionnaireBDD->Sites) {
            if (!s || s->NomCle.empty())
                continue;
            if (s->ConnexionLocaleParametrage)
                m.SiteLocal = s.get();
            else if (!premierDistant)
                premierDistant = s.get();
        }
    m.SiteCible = SiteCible ? SiteCible : premierDistant;
    m.SiteStructure = m.SiteLocal;
    std::string repBase, repDossier;
    if (DossierOuvert) {
        repBase = DossierOuvert->DonneRepBase();
        repDossier = DossierOuvert->DonneRepDossier();
    }
    m.Parametres.repertoireBase = repBase;
    m.Parametres.repertoireTmpLocal = synchro::Joint(repDossier, "work\\tmp");
    if (m.Parametres.type == 1 && !repDossier.empty())
        m.Parametres.fichiersSysteme = synchro::FichiersSystemeFixes(synchro::Joint(repDossier, "system"));
    m.Contexte.cle = CleAcces;
    m.Contexte.charSet = ParamGeneraux ? ParamGeneraux->CharSet : std::string("ISO-8859-15");
    m.Contexte.cheminDossierLocal = DonneCheminDossierLocal(repBase, repDossier);
    m.Contexte.cheminDossierDistant = CheminDossierCible.empty() ? m.Contexte.cheminDossierLocal : CheminDossierCible;
    m.Contexte.nomDossierSelectionne = NomDossierCible;
}

void TFenSynchroBdd::btnExecuterTransfertClick()
{
    if (moteur_->Occupe())
        return;
    PrepareMoteur();
    // The check of the local folder only warns.
    if (moteur_->SiteLocal && moteur_->SiteCible && moteur_->Parametres.type <= 1 && GestionnaireBDD)
        GestionnaireBDD->VerifieRepertoireLocal();
    moteur_->Executer();
}

void TFenSynchroBdd::btnExecuterRestaurationClick()
{
    PrepareMoteur();
    moteur_->ExecuterRestauration();
}

void TFenSynchroBdd::btnTestMajBDDClick()
{
    if (moteur_->Occupe())
        return;
    PrepareMoteur();
    moteur_->TesteStructure();
}

void TFenSynchroBdd::btnUtilisateursConnectesClick()
{
    // A transfer under way keeps the sites it started with.
    if (!moteur_->Occupe())
        PrepareMoteur();
    if (!moteur_->SiteCible)
        return;
    TFenUsersConnectes panneau(*this);
    FenUsersConnectes = &panneau;
    panneau.exec();
    FenUsersConnectes = nullptr;
}

void TFenSynchroBdd::btnMaintenanceBDDClick()
{
    if (moteur_->Occupe())
        return;
    PrepareMoteur();
    moteur_->DemandeMaintenance();
}

void TFenSynchroBdd::OuvreMaintenance()
{
    // Run from the engine's queue, whose timer does not fire again inside a modal loop it
    // started: the window opens once the queue's turn is over, so its replies get through.
    QTimer::singleShot(0, this, [this] {
        TFenMaintenanceBDD fenetre(*this);
        maintenance_ = &fenetre;
        fenetre.exec();
        maintenance_ = nullptr;
    });
}

bool TFenSynchroBdd::PanneauUtilisateursOuvert() const
{
    return FenUsersConnectes && &FenUsersConnectes->FenSynchro == this;
}

void TFenSynchroBdd::AfficheUtilisateurs(const std::vector<std::string>& codes)
{
    FenUsersConnectes->AfficheUtilisateurs(codes);
}

void TFenSynchroBdd::AfficheEtatPlateforme(bool active)
{
    FenUsersConnectes->AfficheEtatPlateforme(active);
}

bool TFenSynchroBdd::MaintenanceOuverte() const
{
    return maintenance_ != nullptr;
}

void TFenSynchroBdd::AfficheVerificationTables(const synchro::TVerificationTables& v)
{
    maintenance_->AfficheVerificationTables(v);
}

// Shown from the first report of a copy; by bytes, or by files when their size is not known.
void TFenSynchroBdd::AfficheProgression(const publish::ProgressionCopie& p)
{
    const auto part = [](long long fait, long long total) { return total > 0 ? static_cast<int>(fait * 1000 / total) : 0; };
    barProgression->setValue(p.octetsTotal > 0 ? part(p.octets, p.octetsTotal) : part(p.fichiers, p.fichiersTotal));
    barProgression->setFormat(QStringLiteral("Copie : %1 / %2 fichiers - %3 / %4 Ko")
                                  .arg(p.fichiers)
                                  .arg(p.fichiersTotal)
                                  .arg((p.octets + 1023) / 1024)
                                  .arg((p.octetsTotal + 1023) / 1024));
    barProgression->show();
}

void TFenSynchroBdd::AjouteJournal(const std::string& ligne)
{
    lstListeEvts->addItem(plat::VersQString(ligne));
    lstListeEvts->setCurrentRow(lstListeEvts->count() - 1);
    lstListeEvts->scrollToBottom();
}

void TFenSynchroBdd::ViderJournal()
{
    lstListeEvts->clear();
}

void TFenSynchroBdd::MarqueOccupe(bool occupe)
{
    if (occupe == curseur_)
        return;
    curseur_ = occupe;
    if (occupe)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFenSynchroBdd::AmeneDevant()
{
    raise();
    activateWindow();
}
