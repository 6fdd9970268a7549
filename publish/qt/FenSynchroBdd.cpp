/*
 * Runs the window that transfers a site's structure, tables or system files between the local site
 * and a remote one. The constructor builds the controls, then the engine that works on a transport
 * and a copy step, then the timer that empties the engine's queue on the GUI thread. User choices
 * end up in the controls and in a few fields such as SiteCible and SensTransfert; PrepareMoteur
 * copies them into the engine before a command starts. The engine answers through the view methods
 * at the end, which write the journal, the progress bar, the busy cursor and the two secondary
 * windows.
 */
#include "publish/qt/FenSynchroBdd.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/ListesQuadrillees.h"
#include "platform/qt/QtPlatform.h"
#include "publish/EtapeCopieArchives.h"
#include "publish/SynchroBddDirecte.h"
#include "publish/Textes.h"
#include "publish/qt/FenMaintenanceBDD.h"
#include "publish/qt/FenUsersConnectes.h"
#include "publish/qt/TextesFenSynchro.h"

namespace tx = textes::fensynchro;
using plat::VersQString;

namespace {

// The colour of the source's panel, and of the other one.
const QColor BleuCiel(166, 202, 240);

// A plain QWidget paints its Window colour only with auto-fill on, so the palette change alone
// could leave the panel looking the same.
void Colore(QWidget* panneau, const QColor& couleur)
{
    QPalette p = panneau->palette();
    p.setColor(QPalette::Window, couleur);
    panneau->setPalette(p);
    panneau->setAutoFillBackground(true);
}

// Read from the application's palette at each call, so the panel that stops being the source takes
// the current theme's colour, not one saved earlier.
QColor FaceBouton()
{
    return QApplication::palette().color(QPalette::Button);
}

// Selects in `liste` the entry that `source` shows, or its first entry.
void SelectionneMemeTexte(QComboBox* liste, const QComboBox* source)
{
    // A source with no selection is not searched for, and a text that is not found gives -1 too;
    // both cases fall back to entry 0. With `source` on "B" and `liste` holding "A" and "C", "A"
    // gets selected. On an empty list, Qt keeps the index at -1.
    const int i = source->currentIndex() < 0 ? -1 : liste->findText(source->currentText());
    liste->setCurrentIndex(i >= 0 ? i : 0);
}

// The arrows are text characters in a label, drawn in bold at three times the normal size: a
// 9-point font becomes 27 points. No image file is needed.
QLabel* Fleche(const QString& texte, QWidget* parent)
{
    auto* l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setPointSize(f.pointSize() * 3);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// The default transport and copy step are created in the initialiser list because CreeMoteur,
// called in the body, dereferences both. Controls come before the engine, and the lists are filled
// before the type is applied, since each step reads what the previous one made.
TFenSynchroBdd::TFenSynchroBdd(QWidget* proprietaire)
    : TDialogueBase(proprietaire), transport_(std::make_unique<synchro::TransportCurl>()),
      copie_(std::make_unique<synchro::TEtapeCopieArchives>())
{
    setWindowTitle(VersQString(tx::Titre));
    CreeControles();
    CreeMoteur();
    // Replies and posted steps run here, on the GUI thread.
    file_ = new QTimer(this);
    // Every 15 ms at most, and only while an event loop runs: nothing queued is handled before the
    // window is shown by its caller or some other loop turns.
    file_->setInterval(15);
    // The engine is looked up at each tick instead of being captured, so the timer goes on working
    // after FixeTransport or FixeEtapeCopie has replaced it.
    connect(file_, &QTimer::timeout, this, [this] { moteur_->File().TraiteTout(); });
    file_->start();

    // The sites have to be listed before ActualiseTypeTransfert(true) below, which shows the site
    // selected in one of the two lists and sets SiteCible from it.
    RemplitSites();
    RemplitListeTables();
    if (siteLocal_)
        ActualiseSensTransfert();
    // The type list got its index before its signal was connected, and `activated` ignores indexes
    // set by code, so the first type has to be applied by hand.
    ActualiseTypeTransfert(true);
    btnMaintenanceBDD->hide();
    // Three quarters of the screen's width, in the designed proportions.
    if (QScreen* ecran = screen()) {
        // A screen 1920 pixels wide gives a window of 1440 by 960: the height is two thirds of the
        // width, whatever the screen's own height.
        const int largeur = ecran->geometry().width() * 3 / 4;
        resize(largeur, largeur * 2 / 3);
    }
}

TFenSynchroBdd::~TFenSynchroBdd()
{
    // The override cursor belongs to the application, not to this window. If the window went away
    // while marked busy, the busy cursor would stay over the whole program.
    if (curseur_)
        QApplication::restoreOverrideCursor();
    // The engine first: a late reply finds it gone.
    moteur_.reset();
}

// Each widget gets a Qt parent, which deletes it, so the fields are plain pointers that own
// nothing. The signals are connected at the very end: the initial values set along the way
// therefore run no handler that would need controls not yet created.
void TFenSynchroBdd::CreeControles()
{
    // Upper panel: the type and its options, then the direction between the two sites.
    PanneauHaut = new QWidget(this);
    PanneauHaut->setObjectName(QStringLiteral("PanneauHaut"));
    auto* haut = new QHBoxLayout(PanneauHaut);
    haut->setContentsMargins(0, 0, 0, 0);
    auto* options = new QVBoxLayout;
    cboTypeTransfert = new QComboBox(PanneauHaut);
    cboTypeTransfert->setObjectName(QStringLiteral("cboTypeTransfert"));
    for (std::string_view type : tx::Types)
        cboTypeTransfert->addItem(VersQString(type));
    cboTypeTransfert->setCurrentIndex(synchro::TransfertStructure);
    options->addWidget(cboTypeTransfert);
    grpModeTransfert = new QGroupBox(VersQString(tx::ModeTransfert), PanneauHaut);
    grpModeTransfert->setObjectName(QStringLiteral("grpModeTransfert"));
    auto* mode = new QVBoxLayout(grpModeTransfert);
    optAutomatique = new QRadioButton(VersQString(tx::ModeAutomatique), grpModeTransfert);
    optAutomatique->setObjectName(QStringLiteral("optAutomatique"));
    optManuel = new QRadioButton(VersQString(tx::ModeManuel), grpModeTransfert);
    optManuel->setObjectName(QStringLiteral("optManuel"));
    optAutomatique->setChecked(true);
    // The group owns no button; it supplies the ids. Id 1 means manual, and both
    // grpModeTransfertClick and PrepareMoteur test for that number.
    modes_ = new QButtonGroup(this);
    modes_->addButton(optAutomatique, 0);
    modes_->addButton(optManuel, 1);
    mode->addWidget(optAutomatique);
    mode->addWidget(optManuel);
    options->addWidget(grpModeTransfert);
    cacEffacerFichiers = new QCheckBox(VersQString(tx::EffacerFichiers), PanneauHaut);
    cacEffacerFichiers->setObjectName(QStringLiteral("cacEffacerFichiers"));
    cacEffacerFichiers->setChecked(true);
    cacAvecWorkSystem = new QCheckBox(VersQString(tx::AvecWorkSystem), PanneauHaut);
    cacAvecWorkSystem->setObjectName(QStringLiteral("cacAvecWorkSystem"));
    options->addWidget(cacEffacerFichiers);
    options->addWidget(cacAvecWorkSystem);
    lblFichierArchiveVantortoolSync = new QLabel(VersQString(tx::ArchiveVantortoolSync), PanneauHaut);
    lblFichierArchiveVantortoolSync->setObjectName(QStringLiteral("lblFichierArchiveVantortoolSync"));
    lblFichierArchiveVantortoolSync->setWordWrap(true);
    // The archive's path can be typed as well as chosen with the button; PrepareMoteur reads the
    // text as it stands when a command starts.
    memFichierArchiveVantortoolSync = new QLineEdit(PanneauHaut);
    memFichierArchiveVantortoolSync->setObjectName(QStringLiteral("memFichierArchiveVantortoolSync"));
    btnFichierArchiveVantortoolSync = new QPushButton(QStringLiteral("..."), PanneauHaut);
    btnFichierArchiveVantortoolSync->setObjectName(QStringLiteral("btnFichierArchiveVantortoolSync"));
    auto* archive = new QHBoxLayout;
    archive->addWidget(memFichierArchiveVantortoolSync, 1);
    archive->addWidget(btnFichierArchiveVantortoolSync);
    options->addWidget(lblFichierArchiveVantortoolSync);
    options->addLayout(archive);
    options->addStretch();
    haut->addLayout(options);

    panneauTransfert = new QWidget(PanneauHaut);
    panneauTransfert->setObjectName(QStringLiteral("panneauTransfert"));
    auto* transfert = new QVBoxLayout(panneauTransfert);
    transfert->setContentsMargins(0, 0, 0, 0);
    cboSensTransfert = new QComboBox(panneauTransfert);
    cboSensTransfert->setObjectName(QStringLiteral("cboSensTransfert"));
    // The order of the two entries matters: ActualiseSensTransfert takes index 1 as remote to
    // local, and a type with a fixed direction goes back to index 0.
    cboSensTransfert->addItem(VersQString(tx::LocalVersDistant));
    cboSensTransfert->addItem(VersQString(tx::DistantVersLocal));
    transfert->addWidget(cboSensTransfert, 0, Qt::AlignHCenter);
    auto* sites = new QHBoxLayout;
    panelSiteParametrage = new QGroupBox(VersQString(tx::NomSiteLocal), panneauTransfert);
    panelSiteParametrage->setObjectName(QStringLiteral("panelSiteParametrage"));
    auto* local = new QVBoxLayout(panelSiteParametrage);
    lblNomSiteParametrage = new QLabel(VersQString(tx::AucunSite), panelSiteParametrage);
    lblNomSiteParametrage->setObjectName(QStringLiteral("lblNomSiteParametrage"));
    local->addWidget(lblNomSiteParametrage);
    local->addStretch();
    imgFlecheDroite = Fleche(QStringLiteral("\u2192"), panneauTransfert);
    imgFlecheDroite->setObjectName(QStringLiteral("imgFlecheDroite"));
    imgFlecheGauche = Fleche(QStringLiteral("\u2190"), panneauTransfert);
    imgFlecheGauche->setObjectName(QStringLiteral("imgFlecheGauche"));
    imgFlecheGauche->hide();
    panelSite = new QGroupBox(VersQString(tx::NomSiteDistant), panneauTransfert);
    panelSite->setObjectName(QStringLiteral("panelSite"));
    auto* distant = new QGridLayout(panelSite);
    cboConnexionsCible = new QComboBox(panelSite);
    cboConnexionsCible->setObjectName(QStringLiteral("cboConnexionsCible"));
    cboConnexionStructureBdd = new QComboBox(panelSite);
    cboConnexionStructureBdd->setObjectName(QStringLiteral("cboConnexionStructureBdd"));
    cboConnexionsCible->setMaxVisibleItems(20);
    cboConnexionStructureBdd->setMaxVisibleItems(20);
    cboConnexionStructureBdd->hide();
    lblUrlHTTP = new QLabel(VersQString(tx::AucuneUrl), panelSite);
    lblUrlHTTP->setObjectName(QStringLiteral("lblUrlHTTP"));
    lblIntituleRepertoireRacine = new QLabel(VersQString(tx::RacineFtp), panelSite);
    lblIntituleRepertoireRacine->setObjectName(QStringLiteral("lblIntituleRepertoireRacine"));
    lblRepertoireRacineFTP = new QLabel(VersQString(tx::AucunRepertoire), panelSite);
    lblRepertoireRacineFTP->setObjectName(QStringLiteral("lblRepertoireRacineFTP"));
    lblDbName = new QLabel(VersQString(tx::AucuneBdd), panelSite);
    lblDbName->setObjectName(QStringLiteral("lblDbName"));
    // Both site lists share cell (0, 0) of the grid. ActualiseTypeTransfert shows one and hides
    // the other, so they must never be made visible together or they would overlap.
    distant->addWidget(cboConnexionsCible, 0, 0, 1, 2);
    distant->addWidget(cboConnexionStructureBdd, 0, 0, 1, 2);
    distant->addWidget(new QLabel(VersQString(tx::UrlHttp), panelSite), 1, 0);
    distant->addWidget(lblUrlHTTP, 1, 1);
    distant->addWidget(lblIntituleRepertoireRacine, 2, 0);
    distant->addWidget(lblRepertoireRacineFTP, 2, 1);
    distant->addWidget(new QLabel(VersQString(tx::BaseDeDonnees), panelSite), 3, 0);
    distant->addWidget(lblDbName, 3, 1);
    distant->setColumnStretch(1, 1);
    sites->addWidget(panelSiteParametrage, 1);
    sites->addWidget(imgFlecheDroite);
    sites->addWidget(imgFlecheGauche);
    sites->addWidget(panelSite, 1);
    transfert->addLayout(sites);
    haut->addWidget(panneauTransfert, 1);

    // Left: the tables or the system files; right: the journal.
    PanneauGaucheTables = new QGroupBox(VersQString(tx::TablesATransferer), this);
    PanneauGaucheTables->setObjectName(QStringLiteral("PanneauGaucheTables"));
    auto* tables = new QVBoxLayout(PanneauGaucheTables);
    lstTablesTransferees = new QListWidget(PanneauGaucheTables);
    lstTablesTransferees->setObjectName(QStringLiteral("lstTablesTransferees"));
    btnToutSelectionner = new QPushButton(VersQString(tx::ToutSelectionner), PanneauGaucheTables);
    btnToutSelectionner->setObjectName(QStringLiteral("btnToutSelectionner"));
    btnToutDeselectionner = new QPushButton(VersQString(tx::ToutDeselectionner), PanneauGaucheTables);
    btnToutDeselectionner->setObjectName(QStringLiteral("btnToutDeselectionner"));
    tables->addWidget(lstTablesTransferees, 1);
    tables->addLayout(plat::LigneBoutons({btnToutSelectionner, btnToutDeselectionner}));

    PanneauGaucheSysteme = new QGroupBox(VersQString(tx::FichiersSysteme), this);
    PanneauGaucheSysteme->setObjectName(QStringLiteral("PanneauGaucheSysteme"));
    auto* systeme = new QVBoxLayout(PanneauGaucheSysteme);
    // Three columns: the "X" of a marked file, its path and its modification date. Rows are added
    // by AfficheFichiersSysteme, one for each entry of fichiers_.
    lstFichiers = new QTableWidget(0, 3, PanneauGaucheSysteme);
    lstFichiers->setObjectName(QStringLiteral("lstFichiers"));
    lstFichiers->setHorizontalHeaderLabels(
        {VersQString(tx::ColonneTransfert), VersQString(tx::ColonneNom), VersQString(tx::ColonneModification)});
    lstFichiers->verticalHeader()->hide();
    // The cells are a picture of fichiers_ and cannot be edited: a mark changes in the list first,
    // by button or double click, and the table is then redrawn from it.
    lstFichiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFichiers->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFichiers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFichiers->setShowGrid(true);
    lstFichiers->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstFichiers->setColumnWidth(0, 70);
    lstFichiers->setColumnWidth(2, 200);
    btnToutSelectionnerFichiersSysteme = new QPushButton(VersQString(tx::ToutSelectionner), PanneauGaucheSysteme);
    btnToutSelectionnerFichiersSysteme->setObjectName(QStringLiteral("btnToutSelectionnerFichiersSysteme"));
    btnToutDeselectionnerFichiersSysteme = new QPushButton(VersQString(tx::ToutDeselectionner), PanneauGaucheSysteme);
    btnToutDeselectionnerFichiersSysteme->setObjectName(QStringLiteral("btnToutDeselectionnerFichiersSysteme"));
    btnFichiersSystemeModifiesJournee = new QPushButton(VersQString(tx::FichiersDuJour), PanneauGaucheSysteme);
    btnFichiersSystemeModifiesJournee->setObjectName(QStringLiteral("btnFichiersSystemeModifiesJournee"));
    systeme->addWidget(lstFichiers, 1);
    systeme->addWidget(new QLabel(VersQString(tx::AideDoubleClic), PanneauGaucheSysteme));
    systeme->addLayout(plat::LigneBoutons(
        {btnToutSelectionnerFichiersSysteme, btnToutDeselectionnerFichiersSysteme, btnFichiersSystemeModifiesJournee}));

    // The only panel kept in a local variable: its parent owns it and no later method has to show,
    // hide or colour it.
    auto* PanneauDroit = new QGroupBox(VersQString(tx::Journal), this);
    auto* droit = new QVBoxLayout(PanneauDroit);
    lstListeEvts = new QListWidget(PanneauDroit);
    lstListeEvts->setObjectName(QStringLiteral("lstListeEvts"));
    plat::PrepareJournal(lstListeEvts);
    droit->addWidget(lstListeEvts);
    barProgression = new QProgressBar(PanneauDroit);
    barProgression->setObjectName(QStringLiteral("barProgression"));
    // The scale is in thousandths, the unit AfficheProgression computes. Byte counts would not do
    // as a range, because QProgressBar works with int values and a large copy could exceed them.
    barProgression->setRange(0, 1000);
    barProgression->hide();
    droit->addWidget(barProgression);

    auto* milieu = new QHBoxLayout;
    // The stretch factors 1, 2 and 2 apply to visible panels only. With the tables shown and the
    // system files hidden, the journal gets about two thirds of the width; with the reverse, the
    // two panels share it equally.
    milieu->addWidget(PanneauGaucheTables, 1);
    milieu->addWidget(PanneauGaucheSysteme, 2);
    milieu->addWidget(PanneauDroit, 2);

    btnExecuterTransfert = new QPushButton(VersQString(textes::publish::Executer), this);
    btnExecuterTransfert->setObjectName(QStringLiteral("btnExecuterTransfert"));
    btnExecuterRestauration = new QPushButton(VersQString(textes::publish::ExecuterRestauration), this);
    btnExecuterRestauration->setObjectName(QStringLiteral("btnExecuterRestauration"));
    btnExecuterRestauration->hide();
    btnTestMajBDD = new QPushButton(VersQString(tx::TestMiseAJour), this);
    btnTestMajBDD->setObjectName(QStringLiteral("btnTestMajBDD"));
    btnUtilisateursConnectes = new QPushButton(VersQString(tx::UtilisateursConnectes), this);
    btnUtilisateursConnectes->setObjectName(QStringLiteral("btnUtilisateursConnectes"));
    btnMaintenanceBDD = new QPushButton(VersQString(tx::MaintenanceBdd), this);
    btnMaintenanceBDD->setObjectName(QStringLiteral("btnMaintenanceBDD"));
    btnFermer = new QPushButton(VersQString(tx::Fermer), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(PanneauHaut);
    disposition->addLayout(milieu, 1);
    disposition->addLayout(plat::LigneBoutons({btnExecuterTransfert, btnExecuterRestauration, btnTestMajBDD,
                                                    btnUtilisateursConnectes, btnMaintenanceBDD, btnFermer}));

    // Only the user's choices: a list set by the window itself fires nothing.
    connect(cboTypeTransfert, &QComboBox::activated, this, [this] { ActualiseTypeTransfert(true); });
    connect(cboSensTransfert, &QComboBox::activated, this, &TFenSynchroBdd::ActualiseSensTransfert);
    connect(cboConnexionsCible, &QComboBox::activated, this, &TFenSynchroBdd::AfficheSiteCible);
    connect(cboConnexionStructureBdd, &QComboBox::activated, this, &TFenSynchroBdd::AfficheSiteStructure);
    // idClicked reports the user's clicks, not setChecked. When ActualiseTypeTransfert goes back
    // to automatic mode it therefore has to reset the button's text and hide the restore button
    // itself.
    connect(modes_, &QButtonGroup::idClicked, this, &TFenSynchroBdd::grpModeTransfertClick);
    connect(btnToutSelectionner, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < lstTablesTransferees->count(); ++i)
            lstTablesTransferees->item(i)->setCheckState(Qt::Checked);
    });
    connect(btnToutDeselectionner, &QPushButton::clicked, this, [this] { DecocheTables(); });
    connect(btnToutSelectionnerFichiersSysteme, &QPushButton::clicked, this, [this] {
        // Marks are set in fichiers_ and then drawn. With everything marked the erase box becomes
        // available again, but it is not ticked: that choice is left to the user.
        for (synchro::TFichierSysteme& f : fichiers_)
            f.marque = true;
        AfficheFichiersSysteme();
        cacEffacerFichiers->setEnabled(true);
    });
    connect(btnToutDeselectionnerFichiersSysteme, &QPushButton::clicked, this, [this] {
        // No file is marked any more, so the erase box is unticked before it is disabled; a
        // disabled box that stayed ticked would still be read as true by PrepareMoteur.
        for (synchro::TFichierSysteme& f : fichiers_)
            f.marque = false;
        AfficheFichiersSysteme();
        cacEffacerFichiers->setChecked(false);
        cacEffacerFichiers->setEnabled(false);
    });
    connect(btnFichiersSystemeModifiesJournee, &QPushButton::clicked, this, [this] {
        // Today's files may be all of the files, some or none, so unlike the two buttons above
        // this one leaves the erase box to ActualiseEffacement, which examines the resulting
        // marks.
        synchro::MarqueFichiersDuJour(fichiers_, synchro::JourCourant());
        AfficheFichiersSysteme();
        ActualiseEffacement();
    });
    connect(lstFichiers, &QTableWidget::cellDoubleClicked, this, &TFenSynchroBdd::lstFichiersDblClick);
    connect(btnFichierArchiveVantortoolSync, &QPushButton::clicked, this,
            &TFenSynchroBdd::btnFichierArchiveVantortoolSyncClick);
    connect(btnExecuterTransfert, &QPushButton::clicked, this, &TFenSynchroBdd::btnExecuterTransfertClick);
    connect(btnExecuterRestauration, &QPushButton::clicked, this, &TFenSynchroBdd::btnExecuterRestaurationClick);
    connect(btnTestMajBDD, &QPushButton::clicked, this, &TFenSynchroBdd::btnTestMajBDDClick);
    connect(btnUtilisateursConnectes, &QPushButton::clicked, this, &TFenSynchroBdd::btnUtilisateursConnectesClick);
    connect(btnMaintenanceBDD, &QPushButton::clicked, this, &TFenSynchroBdd::btnMaintenanceBDDClick);
    // In a Qt dialog accept ends in the virtual done, so this button goes through the same busy
    // check as the other ways of closing the window.
    connect(btnFermer, &QPushButton::clicked, this, &TFenSynchroBdd::accept);
}

// The engine is built on this window as its view and on the objects held by transport_ and copie_.
// Those two must be set before the call and must not be replaced while the engine exists.
void TFenSynchroBdd::CreeMoteur()
{
    synchro::VueSynchro& vue = *this;
    moteur_ = std::make_unique<synchro::TMoteurSynchro>(vue, *transport_, *copie_);
}

// Order matters: the engine goes first because it was built on the old transport, which the
// assignment destroys. The new engine knows no sites or parameters until the next PrepareMoteur,
// and whatever the old one was doing is dropped.
void TFenSynchroBdd::FixeTransport(std::unique_ptr<synchro::TransportSynchro> transport)
{
    moteur_.reset();
    transport_ = std::move(transport);
    CreeMoteur();
}

// Same order as in FixeTransport, for the copy step: drop the engine, replace the object it was
// using, then build a new engine. The transport is kept.
void TFenSynchroBdd::FixeEtapeCopie(std::unique_ptr<synchro::EtapeCopie> copie)
{
    moteur_.reset();
    copie_ = std::move(copie);
    CreeMoteur();
}

// --- sites, type and direction

void TFenSynchroBdd::RemplitSites()
{
    // Without a database manager the lists stay empty and the local site is not set; the
    // constructor then also skips the colouring of the panels.
    if (!GestionnaireBDD)
        return;
    const synchro::TSitesSynchro sites = synchro::SitesSynchro(*GestionnaireBDD);
    siteLocal_ = sites.local;
    if (sites.local) {
        lblNomSiteParametrage->setText(VersQString(sites.local->NomCle));
        QPalette p = lblNomSiteParametrage->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        lblNomSiteParametrage->setPalette(p);
    }
    for (const std::string& nom : sites.distants)
        cboConnexionsCible->addItem(VersQString(nom));
    for (const std::string& nom : sites.tous)
        cboConnexionStructureBdd->addItem(VersQString(nom));
    // The structure list holds all the sites, the local one included, and opens on the local one.
    // The target list below holds the remote sites only, so an index in one list means nothing in
    // the other; ActualiseTypeTransfert matches them by name.
    cboConnexionStructureBdd->setCurrentIndex(sites.indiceLocal);
    cboConnexionsCible->setCurrentIndex(sites.distants.empty() ? -1 : 0);
}

// Adapts the whole window to the selected type, from the flags that AffichageType gives for it.
// `afficheSite` tells whether the site selected in the visible list becomes SiteCible;
// CopieVersNouveauDossier passes false because it has already set a target of its own.
void TFenSynchroBdd::ActualiseTypeTransfert(bool afficheSite)
{
    const int type = cboTypeTransfert->currentIndex();
    const synchro::TAffichageType a = synchro::AffichageType(type);
    ViderJournal();
    PanneauGaucheTables->setVisible(a.tables);
    // For a type that goes one way only, the list, the arrows and SensTransfert are all put on
    // local to remote here, since changing the list's index from code does not run
    // ActualiseSensTransfert.
    if (!a.sensLibre) {
        cboSensTransfert->setCurrentIndex(0);
        cboSensTransfert->setEnabled(false);
        imgFlecheDroite->show();
        imgFlecheGauche->hide();
        SensTransfert = 1;
    } else {
        cboSensTransfert->setEnabled(true);
    }
    PanneauGaucheSysteme->setVisible(a.systeme);
    cacAvecWorkSystem->setVisible(a.systeme);
    cacEffacerFichiers->setText(VersQString(a.systeme ? tx::EffacerFichiersSaufWork : tx::EffacerFichiers));
    // The folder is read again each time this type is applied, so files added meanwhile appear,
    // and marks changed by the user earlier are replaced by those of the new list.
    if (a.systeme)
        RemplitFichiersSysteme();
    if (a.structure) {
        grpModeTransfert->hide();
        // A structure transfer has no manual mode. The hidden choice is put back to automatic
        // because PrepareMoteur reads it even when it cannot be seen.
        optAutomatique->setChecked(true);
        cboConnexionStructureBdd->show();
        cboConnexionsCible->hide();
        btnExecuterTransfert->setText(VersQString(textes::publish::Executer));
        btnExecuterRestauration->hide();
        btnTestMajBDD->show();
        // The site chosen in the list being hidden is carried over to the one being shown, before
        // AfficheSiteStructure reads it. If the name is missing there, the first entry is taken.
        SelectionneMemeTexte(cboConnexionStructureBdd, cboConnexionsCible);
        if (afficheSite)
            AfficheSiteStructure();
    } else {
        // Copies the selection only when leaving the structure type. Going from tables to system
        // files, the structure list is already hidden and the target chosen by the user stays.
        // isHidden is used since isVisible is also false for as long as the window itself is not
        // shown.
        if (!cboConnexionStructureBdd->isHidden())
            SelectionneMemeTexte(cboConnexionsCible, cboConnexionStructureBdd);
        cboConnexionStructureBdd->hide();
        cboConnexionsCible->show();
        grpModeTransfert->setVisible(a.mode);
        btnTestMajBDD->hide();
        if (afficheSite)
            AfficheSiteCible();
    }
    cacEffacerFichiers->setVisible(a.effacer);
    // Undoes the disabling left by unmarked system files, which would otherwise follow the box
    // into another type.
    if (a.effacer)
        cacEffacerFichiers->setEnabled(true);
    lblFichierArchiveVantortoolSync->setVisible(a.archive);
    memFichierArchiveVantortoolSync->setVisible(a.archive);
    btnFichierArchiveVantortoolSync->setVisible(a.archive);
}

// Applies the direction to the arrows, the panel colours and SensTransfert together; the sky blue
// and the arrow's tail are both on the source's side.
void TFenSynchroBdd::ActualiseSensTransfert()
{
    const bool versLocal = cboSensTransfert->currentIndex() == 1;
    if (versLocal && !SiteCible)
        return;
    imgFlecheDroite->setVisible(!versLocal);
    imgFlecheGauche->setVisible(versLocal);
    // The source's panel in sky blue.
    Colore(panelSiteParametrage, versLocal ? FaceBouton() : BleuCiel);
    Colore(panelSite, versLocal ? BleuCiel : FaceBouton());
    // The values are the list's index plus one: 1 for local to remote, 2 for remote to local.
    // PrepareMoteur hands this field to the engine, not the index.
    SensTransfert = versLocal ? 2 : 1;
}

void TFenSynchroBdd::AfficheSiteCible()
{
    // The conditional covers three cases at once: no manager, no name, or a name that ChercheSite
    // does not find. In each of them the site is null and the previous SiteCible and its labels
    // stay.
    const std::string nom = plat::TexteChoisi(cboConnexionsCible);
    if (TParamSiteWeb* site = GestionnaireBDD && !nom.empty() ? GestionnaireBDD->ChercheSite(nom) : nullptr)
        AfficheSite(*site, false);
}

void TFenSynchroBdd::AfficheSiteStructure()
{
    // Works like AfficheSiteCible on the other list. The chosen site becomes SiteCible here too,
    // while PrepareMoteur looks it up once more by name to fill the engine's SiteStructure.
    const std::string nom = plat::TexteChoisi(cboConnexionStructureBdd);
    if (TParamSiteWeb* site = GestionnaireBDD && !nom.empty() ? GestionnaireBDD->ChercheSite(nom) : nullptr)
        AfficheSite(*site, true);
}

void TFenSynchroBdd::AfficheSite(TParamSiteWeb& site, bool structure)
{
    // Only the address is kept, so the site must outlive its use by this window and by the engine,
    // which receives the same pointer from PrepareMoteur.
    SiteCible = &site;
    const synchro::TAffichageSite a = synchro::AffichageSite(site, structure);
    RacineDistante = a.racineDistante;
    lblIntituleRepertoireRacine->setText(VersQString(a.racineFtp ? tx::RacineFtp : tx::RacineDistant));
    lblRepertoireRacineFTP->setText(VersQString(a.repertoireRacine));
    lblUrlHTTP->setText(VersQString(site.UrlSite));
    lblDbName->setText(VersQString(site.DBName));
}

// Manual mode splits the transfer in two: the main button is relabelled as the backup, and a
// second button appears for the restoration.
void TFenSynchroBdd::grpModeTransfertClick()
{
    const bool manuel = modes_->checkedId() == 1;
    btnExecuterTransfert->setText(VersQString(manuel ? tx::ExecuterSauvegarde : textes::publish::Executer));
    btnExecuterRestauration->setVisible(manuel);
}

// Prepares a copy of tables into another dossier, with a target given by the caller instead of the
// lists. `cible` is kept by address and must live as long as the window uses it. A non-empty
// `cheminDossier` later replaces the local path as the engine's remote path.
void TFenSynchroBdd::CopieVersNouveauDossier(TParamSiteWeb& cible, const std::string& repertoireBase,
                                             const std::string& cheminDossier, const std::string& nomDossier)
{
    SiteCible = &cible;
    RacineDistante = repertoireBase;
    NomDossierCible = nomDossier;
    CheminDossierCible = cheminDossier;
    cboTypeTransfert->setCurrentIndex(synchro::TransfertTables);
    // False keeps the target set above; with true, the site selected in the target list would take
    // its place.
    ActualiseTypeTransfert(false);
    // Without the upper panel the user can no longer change the type, the direction or the site.
    PanneauHaut->hide();
}

// --- tables and system files

void TFenSynchroBdd::RemplitListeTables()
{
    if (!GestionnaireBDD)
        return;
    for (const std::string& table : synchro::TablesTransferables(*GestionnaireBDD)) {
        // Giving the list as parent inserts the item and makes the list its owner.
        auto* item = new QListWidgetItem(VersQString(table), lstTablesTransferees);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The state has to be set even though unchecked is the starting value: Qt draws the box
        // only for an item that has a check state.
        item->setCheckState(Qt::Unchecked);
    }
}

void TFenSynchroBdd::DecocheTables()
{
    for (int i = 0; i < lstTablesTransferees->count(); ++i)
        lstTablesTransferees->item(i)->setCheckState(Qt::Unchecked);
}

void TFenSynchroBdd::RemplitFichiersSysteme()
{
    // With no dossier open the function is called with an empty path. The result replaces
    // fichiers_ as a whole, so row numbers taken before this call are no longer valid.
    fichiers_ = synchro::ListeFichiersSysteme(DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string());
    lstFichiers->clearContents();
    AfficheFichiersSysteme();
}

// The rows from the list, in place: the selection stays; an unmarked row is drawn in red.
void TFenSynchroBdd::AfficheFichiersSysteme()
{
    // Surplus rows are removed and missing ones added empty. Row n always shows fichiers_[n];
    // lstFichiersDblClick relies on this, so sorting the table alone would toggle the wrong file.
    lstFichiers->setRowCount(static_cast<int>(fichiers_.size()));
    const QBrush normal = lstFichiers->palette().brush(QPalette::Text);
    for (int ligne = 0; ligne < lstFichiers->rowCount(); ++ligne) {
        const synchro::TFichierSysteme& f = fichiers_[static_cast<size_t>(ligne)];
        const QString textes[] = {f.marque ? QStringLiteral("X") : QString(), VersQString(f.chemin),
                                  VersQString(f.modification)};
        for (int colonne = 0; colonne < 3; ++colonne) {
            // Existing items are reused and only new rows get new ones. Replacing them all would
            // cost more for each mark toggled and gain nothing.
            QTableWidgetItem* item = lstFichiers->item(ligne, colonne);
            if (!item) {
                item = new QTableWidgetItem;
                lstFichiers->setItem(ligne, colonne, item);
            }
            item->setText(textes[colonne]);
            item->setForeground(f.marque ? normal : QBrush(Qt::red));
        }
    }
}

bool TFenSynchroBdd::TousFichiersSystemeSelectionnes() const
{
    return synchro::TousFichiersSystemeSelectionnes(fichiers_);
}

// Erasing is offered only while all the system files are marked. With three files and one
// unmarked, the box is cleared and disabled; marking that file again enables the box but does not
// tick it.
void TFenSynchroBdd::ActualiseEffacement()
{
    if (TousFichiersSystemeSelectionnes()) {
        cacEffacerFichiers->setEnabled(true);
    } else {
        cacEffacerFichiers->setChecked(false);
        cacEffacerFichiers->setEnabled(false);
    }
}

void TFenSynchroBdd::lstFichiersDblClick()
{
    // The selection decides, not the cell that was double-clicked. Qt does not promise the order
    // of the selected rows, so the topmost is searched for: with rows 4 and 2 selected, only file
    // 2 is toggled.
    const QModelIndexList lignes = lstFichiers->selectionModel()->selectedRows();
    if (lignes.isEmpty())
        return;
    const auto premiere = std::min_element(lignes.begin(), lignes.end(),
                                           [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const size_t ligne = static_cast<size_t>(premiere->row());
    // Guards the access to fichiers_ in case the table and the list ever differ in length.
    if (ligne >= fichiers_.size())
        return;
    fichiers_[ligne].marque = !fichiers_[ligne].marque;
    AfficheFichiersSysteme();
    ActualiseEffacement();
}

void TFenSynchroBdd::btnFichierArchiveVantortoolSyncClick()
{
    plat::DemandeFichier demande;
    demande.fenetre = this;
    demande.filtres = {std::string(tx::FiltreZip)};
    // A cancelled choice gives no value, and the path already in the field is kept.
    if (const std::optional<std::string> choisi = plat::ChoisitFichier(demande))
        memFichierArchiveVantortoolSync->setText(VersQString(*choisi));
}

// --- the engine

// The window's settings, the sites and the dossier's paths, as the transfer needs them.
void TFenSynchroBdd::PrepareMoteur()
{
    // Must run before a command, since the engine does not read the controls itself. It overwrites
    // the engine's sites, parameters and context, which is why most callers first make sure that
    // no transfer is under way.
    synchro::TMoteurSynchro& m = *moteur_;
    m.SiteLocal = siteLocal_;
    m.SiteCible = SiteCible;
    const std::string structure = plat::TexteChoisi(cboConnexionStructureBdd);
    m.SiteStructure = GestionnaireBDD && !structure.empty() ? GestionnaireBDD->ChercheSite(structure) : nullptr;
    std::string repBase, repDossier;
    if (DossierOuvert) {
        repBase = DossierOuvert->DonneRepBase();
        repDossier = DossierOuvert->DonneRepDossier();
    }
    synchro::TParametresTransfert& p = m.Parametres;
    // Everything goes back to its default first. The tables and system files are appended below,
    // so without this a second run would also carry those of the first.
    p = {};
    p.type = cboTypeTransfert->currentIndex();
    p.manuel = modes_->checkedId() == 1;
    p.sens = SensTransfert;
    p.effacerFichiers = cacEffacerFichiers->isChecked();
    p.avecWorkSystem = cacAvecWorkSystem->isChecked();
    for (int i = 0; i < lstTablesTransferees->count(); ++i)
        if (lstTablesTransferees->item(i)->checkState() == Qt::Checked)
            p.tables.push_back(plat::DepuisQString(lstTablesTransferees->item(i)->text()));
    p.fichierArchive = plat::DepuisQString(memFichierArchiveVantortoolSync->text());
    p.repertoireBase = repBase;
    p.repertoireTmpLocal = synchro::Joint(repDossier, "work/tmp");
    // The fixed files of the "system" folder come first, then the ones marked in the table. For
    // another type, or with no dossier open, the list stays empty even if files are still marked
    // from an earlier visit.
    if (p.type == synchro::TransfertSysteme && !repDossier.empty()) {
        p.fichiersSysteme = synchro::FichiersSystemeFixes(synchro::Joint(repDossier, "system"));
        for (std::string& f : synchro::FichiersSystemeMarques(fichiers_))
            p.fichiersSysteme.push_back(std::move(f));
    }
    m.Contexte.cle = CleAcces;
    // Falls back on ISO-8859-15 when no general settings are loaded, so the context always has a
    // character set.
    m.Contexte.charSet = ParamGeneraux ? ParamGeneraux->CharSet : std::string("ISO-8859-15");
    m.Contexte.cheminDossierLocal = DonneCheminDossierLocal(repBase, repDossier);
    // The remote side uses the same dossier path as the local one, unless CopieVersNouveauDossier
    // has supplied another.
    m.Contexte.cheminDossierDistant = CheminDossierCible.empty() ? m.Contexte.cheminDossierLocal : CheminDossierCible;
    m.Contexte.nomDossierSelectionne = NomDossierCible;
}

void TFenSynchroBdd::btnExecuterTransfertClick()
{
    // Tested before PrepareMoteur, which would otherwise change the sites and parameters of the
    // transfer that is running.
    if (moteur_->Occupe())
        return;
    // Has to come before the test below, which reads the sites and type from the engine. That test
    // also depends on the order of the type values: it covers those up to TransfertSysteme.
    PrepareMoteur();
    // The check of the local folder only warns.
    if (moteur_->SiteLocal && moteur_->SiteCible && moteur_->Parametres.type <= synchro::TransfertSysteme &&
        GestionnaireBDD)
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
    // Without the site chosen in the structure list, nothing but the emptied journal.
    if (!moteur_->SiteStructure) {
        ViderJournal();
        return;
    }
    moteur_->TesteStructure();
}

void TFenSynchroBdd::btnUtilisateursConnectesClick()
{
    // A transfer under way keeps the sites it started with.
    if (!moteur_->Occupe())
        PrepareMoteur();
    // The engine's site is tested, not the window's: during a transfer they can differ, and the
    // panel concerns the one the engine is using.
    if (!moteur_->SiteCible)
        return;
    TFenUsersConnectes panneau(*this);
    // The panel lives on the stack, and the pointer is set only while exec runs. During that time
    // the engine's replies, still delivered by the timer, can reach it; afterwards
    // PanneauUtilisateursOuvert answers false.
    FenUsersConnectes = &panneau;
    panneau.exec();
    FenUsersConnectes = nullptr;
}

void TFenSynchroBdd::btnMaintenanceBDDClick()
{
    if (moteur_->Occupe())
        return;
    PrepareMoteur();
    // Opens nothing itself: the engine is asked first, and the window appears when
    // OuvreMaintenance is called back.
    moteur_->DemandeMaintenance();
}

// --- closing

bool TFenSynchroBdd::DemandeFermeture()
{
    // An idle engine lets the window close. A busy one refuses, and the user gets a message only
    // if the platform is deactivated at that moment; otherwise the refusal is silent.
    if (!moteur_->Occupe())
        return true;
    if (moteur_->PlateformeDesactivee())
        plat::Messages().Information({}, tx::PlateformeDesactivee);
    return false;
}

// The common end of every way to close the dialog: the button, Escape or the title bar. A copy in
// progress is cancelled first; if the engine is still busy after that, the base method is not
// called and the window stays open.
void TFenSynchroBdd::done(int resultat)
{
    if (moteur_->CopieEnCours())
        moteur_->AnnuleCopie();
    if (DemandeFermeture())
        TDialogueBase::done(resultat);
}

// --- the engine's view

void TFenSynchroBdd::OuvreMaintenance()
{
    // Run from the engine's queue, whose timer does not fire again inside a modal loop it
    // started: the window opens once the queue's turn is over, so its replies get through.
    QTimer::singleShot(0, this, [this] {
        TFenMaintenanceBDD fenetre(*this);
        // Set for the duration of exec only, like the users panel's pointer, so that the table
        // check results go to a window that still exists.
        maintenance_ = &fenetre;
        fenetre.exec();
        maintenance_ = nullptr;
    });
}

bool TFenSynchroBdd::PanneauUtilisateursOuvert() const
{
    // The pointer alone is not enough: the panel must also have been opened by this window, or its
    // replies would be shown for another window's site.
    return FenUsersConnectes && &FenUsersConnectes->FenSynchro == this;
}

void TFenSynchroBdd::AfficheUtilisateurs(const std::vector<std::string>& codes)
{
    // Follows the pointer without testing it, so the caller must have had true from
    // PanneauUtilisateursOuvert first. The same holds for AfficheEtatPlateforme.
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
    // To be called only while MaintenanceOuverte is true; outside that time the pointer is null.
    maintenance_->AfficheVerificationTables(v);
}

// Shown from the first report of a copy; by bytes, or by files when their size is not known.
void TFenSynchroBdd::AfficheProgression(const publish::ProgressionCopie& p)
{
    // Thousandths, multiplied before dividing so that integer division keeps the fraction: 512 of
    // 2048 gives 250, where dividing first would give 0. A total of zero gives 0 rather than a
    // division by zero. The sizes in the text are rounded up to whole Ko: 1 byte shows as 1, 2049
    // bytes as 3.
    const auto part = [](long long fait, long long total) { return total > 0 ? static_cast<int>(fait * 1000 / total) : 0; };
    // The text first: the bar never holds one report's value with another's text.
    barProgression->setFormat(QStringLiteral("Copie : %1 / %2 fichiers - %3 / %4 Ko")
                                  .arg(p.fichiers)
                                  .arg(p.fichiersTotal)
                                  .arg((p.octets + 1023) / 1024)
                                  .arg((p.octetsTotal + 1023) / 1024));
    // Bytes give the finer measure. With a byte total of zero the file counts take over: 3 files
    // out of 12 put the bar at 250.
    barProgression->setValue(p.octetsTotal > 0 ? part(p.octets, p.octetsTotal) : part(p.fichiers, p.fichiersTotal));
    barProgression->show();
}

void TFenSynchroBdd::AjouteJournal(const std::string& ligne)
{
    plat::AjouteLigneJournal(lstListeEvts, VersQString(ligne));
}

// A new run: the journal and the copy's progress start again from nothing.
void TFenSynchroBdd::ViderJournal()
{
    // ActualiseTypeTransfert calls this too, so choosing another type also wipes the lines of the
    // last run.
    lstListeEvts->clear();
    barProgression->hide();
    barProgression->reset();
}

// Qt stacks override cursors, and each one set needs its own restore. Repeated calls with the same
// state are ignored, so this window has at most one on the stack: true, true, false sets one and
// removes one. The destructor relies on curseur_ for the same count.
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
    // Raising changes only the stacking order; the second call asks for the keyboard focus as
    // well.
    raise();
    activateWindow();
}
