/*
 * Builds the main window's widget tree and answers part of its events; most menu and palette
 * commands are wired here but act elsewhere. The constructor creates the widgets from top to
 * bottom, connects them, then fills an array indexed by enum value, from which the dossier manager
 * fetches the controls it shows and hides. Key presses reach the window through an
 * application-wide filter and go on to the design surface. The wait window and the central panel
 * work as a pair: showing one hides the other. A separate holder object publishes the window as
 * the current one, because constructing it does not.
 */
#include "shell/qt/FenPrinc.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QFontDatabase>
#include <QMenu>
#include <QComboBox>
#include <QListWidget>
#include <QSplitter>
#include <string_view>
#include <utility>

#include "designer/GestionnaireFenetrePerso.h"
#include "designer/TextesGestionnaire.h"
#include "designer/qt/ClavierConcepteur.h"
#include "designer/qt/FormeEditeurTraitement.h"
#include "platform/Services.h"
#include "platform/qt/FenetreEcran.h"
#include "platform/qt/QtPlatform.h"
#include "publish/ConnexionLocale.h"
#include "shell/Textes.h"
#include "shell/TextesDemarrage.h"
#include "shell/qt/ActionsFenPrinc.h"
#include "shell/qt/ArbreFichiers.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenMessageInfo.h"
#include "shell/qt/SondeConnexionLocale.h"

// Constructing a TFenPrinc leaves this null; TFenPrincInstallee sets it and puts the previous
// value back.
TFenPrinc* FenPrinc = nullptr;

namespace {

namespace txd = textes::demarrage;

constexpr int IntervalleTimerPrincipalMs = 30000;

// The dot starts hidden, so neither colour shows until AfficheEtatConnexionLocale has a state to
// report.
QLabel* Pastille(const char* couleur, QWidget* parent)
{
    auto* l = new QLabel(QString::fromUtf8("\xE2\x97\x8F"), parent);   // a filled circle
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(couleur)));
    l->hide();
    return l;
}

QLabel* Entete(std::string_view texte, QWidget* parent)
{
    auto* l = new QLabel(plat::VersQString(texte), parent);
    l->setAutoFillBackground(true);
    // The palette(...) roles are resolved by the style sheet, so the heading follows the
    // application's colours instead of fixed ones.
    l->setStyleSheet(QStringLiteral("background: palette(dark); color: palette(bright-text); padding: 2px;"));
    return l;
}

// Returns an empty bar: its layout is in place, and the caller adds the buttons and decides when
// it is visible.
QWidget* BarreOutils(const char* nom, QWidget* parent)
{
    auto* b = new QWidget(parent);
    b->setObjectName(QLatin1String(nom));
    auto* l = new QHBoxLayout(b);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    return b;
}

} // namespace

// The order of the steps matters: actions_ must exist before its palettes and its save button are
// used, the outer splitter before ConstruitPanneauGauche, and the bars and Container before
// ConstruitPalettes connects them.
TFenPrinc::TFenPrinc(QWidget* proprietaire) : QMainWindow(proprietaire)
{
    setWindowTitle(plat::VersQString(controleur_.Titre()));
    // These are the sizes for a large enough screen. BorneAEcran reduces them afterwards where
    // needed, so it has to come after both calls.
    resize(1292, 630);
    setMinimumSize(1200, 500);
    // Where no window manager maximises it (or once the user restores it), the window keeps its
    // own size: never more than the screen, nor its least size.
    BorneAEcran();
    // A web view made inside the window has Qt make its native window again: it stays as it was.
    plat::GardeEtatARecreation(this);

    auto* centre = new QWidget(this);
    auto* disposition = new QVBoxLayout(centre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    // Top: the main tool bar, then the dossier combo.
    PanneauHaut = new QWidget(centre);
    PanneauHaut->setObjectName(QStringLiteral("PanneauHaut"));
    auto* dispositionHaut = new QHBoxLayout(PanneauHaut);
    dispositionHaut->setContentsMargins(2, 2, 2, 2);
    // The stretch comes before the dossier combo and so pushes it to the right edge.
    dispositionHaut->addStretch(1);
    PanneauNomDossier = new QWidget(PanneauHaut);
    PanneauNomDossier->setObjectName(QStringLiteral("PanneauNomDossier"));
    auto* dispositionNom = new QHBoxLayout(PanneauNomDossier);
    dispositionNom->setContentsMargins(0, 0, 0, 0);
    dispositionNom->addWidget(new QLabel(plat::VersQString(txd::DossierSelectionne), PanneauNomDossier));
    cboDossierSelectionne = new QComboBox(PanneauNomDossier);
    cboDossierSelectionne->setObjectName(QStringLiteral("cboDossierSelectionne"));
    cboDossierSelectionne->setMinimumContentsLength(24);
    dispositionNom->addWidget(cboDossierSelectionne);
    dispositionHaut->addWidget(PanneauNomDossier);
    disposition->addWidget(PanneauHaut);
    // The menu first: the tool bar's buttons that act as menu items run them.
    actions_ = std::make_unique<TActionsFenPrinc>(*this);
    actions_->ConstruitMenus();
    actions_->ConstruitPalettePrincipale(PanneauHaut);

    // Left panel | central panel | right panel.
    Splitter_panneauGauche = new QSplitter(Qt::Horizontal, centre);
    Splitter_panneauGauche->setObjectName(QStringLiteral("Splitter_panneauGauche"));
    // A panel cannot be dragged shut; the minimum width of 10 given to the side panels is what
    // limits the handle.
    Splitter_panneauGauche->setChildrenCollapsible(false);
    disposition->addWidget(Splitter_panneauGauche, 1);
    // The call adds the left panel to the splitter itself, so it must come before the inner
    // splitter is created, or the two would change sides.
    ConstruitPanneauGauche();
    Splitter_panneauDroit = new QSplitter(Qt::Horizontal, Splitter_panneauGauche);
    Splitter_panneauDroit->setObjectName(QStringLiteral("Splitter_panneauDroit"));
    Splitter_panneauDroit->setChildrenCollapsible(false);
    Splitter_panneauGauche->addWidget(Splitter_panneauDroit);
    // Index 1 is the inner splitter, the left panel being index 0: when the window widens, the
    // extra width goes to the centre and the left panel keeps its own.
    Splitter_panneauGauche->setStretchFactor(1, 1);
    // The central panel is hidden while the wait window shows: it lies in a holder so that the
    // splitters keep their sizes meanwhile.
    auto* zoneCentrale = new QWidget(Splitter_panneauDroit);
    auto* dispositionZone = new QVBoxLayout(zoneCentrale);
    dispositionZone->setContentsMargins(0, 0, 0, 0);
    PanneauCentral = new QWidget(zoneCentrale);
    PanneauCentral->setObjectName(QStringLiteral("PanneauCentral"));
    dispositionZone->addWidget(PanneauCentral);
    Splitter_panneauDroit->addWidget(zoneCentrale);
    PanneauDroit = new QWidget(Splitter_panneauDroit);
    PanneauDroit->setObjectName(QStringLiteral("PanneauDroit"));
    PanneauDroit->setMinimumWidth(10);
    auto* dispositionDroit = new QVBoxLayout(PanneauDroit);
    dispositionDroit->setContentsMargins(0, 0, 0, 0);
    ContainerArbre = new QScrollArea(PanneauDroit);
    ContainerArbre->setObjectName(QStringLiteral("ContainerArbre"));
    dispositionDroit->addWidget(ContainerArbre);
    Splitter_panneauDroit->addWidget(PanneauDroit);
    // Index 0 is the holder of the central panel, so the right panel keeps its width on a resize.
    Splitter_panneauDroit->setStretchFactor(0, 1);
    PanneauDroit->hide();
    // With a window 1292 wide this asks for 299 and 993. The splitter is not laid out yet and
    // later scales the two values to its real width.
    Splitter_panneauGauche->setSizes({LargeurPanneauGaucheDefaut, width() - LargeurPanneauGaucheDefaut});
    setCentralWidget(centre);

    // The central panel: the palette, the source view and the design page.
    auto* dispositionCentre = new QVBoxLayout(PanneauCentral);
    dispositionCentre->setContentsMargins(0, 0, 0, 0);
    dispositionCentre->setSpacing(0);
    Palette = new QWidget(PanneauCentral);
    Palette->setObjectName(QStringLiteral("Palette"));
    Palette->setFixedHeight(40);
    // Its buttons never widen the central panel: what does not fit is cut.
    Palette->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* dispositionPalette = new QHBoxLayout(Palette);
    dispositionPalette->setContentsMargins(2, 2, 2, 2);
    PaletteModeFiche = BarreOutils("PaletteModeFiche", Palette);
    PaletteTrtsNonVisuels = BarreOutils("PaletteTrtsNonVisuels", Palette);
    actions_->ConstruitBoutonsCommutes(PaletteModeFiche, PaletteTrtsNonVisuels);
    PaletteModeSource = BarreOutils("PaletteModeSource", Palette);
    // The bars go in hidden and take no room in the layout; they are shown later through the
    // pointers kept in controles_.
    for (QWidget* b : {PaletteModeFiche, PaletteTrtsNonVisuels, PaletteModeSource}) {
        dispositionPalette->addWidget(b);
        b->hide();
    }
    dispositionPalette->addStretch(1);
    dispositionPalette->addWidget(new QLabel(plat::VersQString(txd::ThemeVisualise), Palette));
    lblThemeVisualise = new QLabel(Palette);
    lblThemeVisualise->setObjectName(QStringLiteral("lblThemeVisualise"));
    dispositionPalette->addWidget(lblThemeVisualise);
    btnThemeVisualise = new QToolButton(Palette);
    btnThemeVisualise->setObjectName(QStringLiteral("btnThemeVisualise"));
    btnThemeVisualise->setText(QStringLiteral("..."));
    dispositionPalette->addWidget(btnThemeVisualise);
    Palette->hide();
    dispositionCentre->addWidget(Palette);

    PanneauSource = new QWidget(PanneauCentral);
    PanneauSource->setObjectName(QStringLiteral("PanneauSource"));
    ConstruitSource();
    dispositionCentre->addWidget(PanneauSource, 1);
    // The source view and the design page share the column with the same stretch. With the source
    // hidden, the design page starts with the full height.
    PanneauSource->hide();

    PanneauVisuel = new QWidget(PanneauCentral);
    PanneauVisuel->setObjectName(QStringLiteral("PanneauVisuel"));
    auto* dispositionVisuel = new QVBoxLayout(PanneauVisuel);
    dispositionVisuel->setContentsMargins(0, 0, 0, 0);
    Container = new QScrollArea(PanneauVisuel);
    Container->setObjectName(QStringLiteral("Container"));
    // The page keeps its own size instead of being fitted to the view, which is what makes scroll
    // bars appear when it is larger.
    Container->setWidgetResizable(false);
    dispositionVisuel->addWidget(Container);
    dispositionCentre->addWidget(PanneauVisuel, 1);
    // The hidden control that takes the focus so that the mouse wheel scrolls the page.
    PourMouseWheel = new QTreeWidget(PanneauCentral);
    PourMouseWheel->setObjectName(QStringLiteral("PourMouseWheel"));
    // Qt gives the focus to shown widgets, so this one is not hidden with hide() but cut to one
    // pixel and lowered beneath its siblings. It is in no layout, which would otherwise give it
    // room.
    PourMouseWheel->setFixedSize(1, 1);
    PourMouseWheel->lower();
    editeursTraitement_ = std::make_unique<TEditeursTraitementIntegres>(PanneauCentral);
    ConstruitPalettes();

    connect(actions_->BoutonEnregistrer(), &QToolButton::clicked, this, &TFenPrinc::btnEnregistreQRBClick);
    connect(btnThemeVisualise, &QToolButton::clicked, this, &TFenPrinc::btnThemeVisualiseClick);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // putting the combo back on the current dossier by code does not start another switch.
    connect(cboDossierSelectionne, &QComboBox::activated, this, &TFenPrinc::cboDossierSelectionneChange);
    connect(Splitter_panneauGauche, &QSplitter::splitterMoved, this, &TFenPrinc::Splitter_panneauGaucheMoved);
    connect(Splitter_panneauDroit, &QSplitter::splitterMoved, this, &TFenPrinc::Splitter_panneauDroitMoved);

    // Bottom: the status line.
    PanneauBas = statusBar();
    PanneauBas->setObjectName(QStringLiteral("PanneauBas"));
    imgConnexionHttpOk = Pastille("green", this);
    imgConnexionHttpOk->setObjectName(QStringLiteral("imgConnexionHttpOk"));
    imgConnexionHttpKo = Pastille("red", this);
    imgConnexionHttpKo->setObjectName(QStringLiteral("imgConnexionHttpKo"));
    lblInfoConnexionLocale = new QLabel(this);
    lblInfoConnexionLocale->setObjectName(QStringLiteral("lblInfoConnexionLocale"));
    LigneEtatNomTrt = new QLabel(this);
    LigneEtatNomTrt->setObjectName(QStringLiteral("LigneEtatNomTrt"));
    PanneauBas->addWidget(imgConnexionHttpOk);
    PanneauBas->addWidget(imgConnexionHttpKo);
    // Stretch 1 gives the message the free width; the permanent widgets added around it stay on
    // the right, in the order they are added.
    PanneauBas->addWidget(lblInfoConnexionLocale, 1);
    PanneauBas->addPermanentWidget(LigneEtatNomTrt);
    LigneEtatStatut = new QLabel(plat::VersQString(textes::gestionnaire::ModificationEnCours), this);
    LigneEtatStatut->setObjectName(QStringLiteral("LigneEtatStatut"));
    LigneEtatStatut->hide();
    PanneauBas->addPermanentWidget(LigneEtatStatut);
    lblCharSet = new QLabel(this);
    lblCharSet->setObjectName(QStringLiteral("lblCharSet"));
    PanneauBas->addPermanentWidget(lblCharSet);

    using C = ControleFenPrinc;
    // Each enumerator's value is its index in controles_, so it must stay below
    // NombreControlesFenPrinc. Entries absent from this table are still null when InscritControles
    // receives the array.
    const std::pair<C, QObject*> controles[] = {
        {C::PaletteModeFiche, PaletteModeFiche},
        {C::PaletteTrtsNonVisuels, PaletteTrtsNonVisuels},
        {C::PaletteModeSource, PaletteModeSource},
        {C::Palette, Palette},
        {C::PanneauVisuel, PanneauVisuel},
        {C::PanneauSource, PanneauSource},
        {C::PanneauDroit, PanneauDroit},
        {C::LigneEtatStatut, LigneEtatStatut},
        {C::lblThemeVisualise, lblThemeVisualise},
    };
    for (const auto& [c, o] : controles)
        controles_[static_cast<size_t>(c)] = o;
    actions_->InscritControles(controles_);

    // The probe's 30-second timer, running from creation.
    TimerPrincipal = new QTimer(this);
    TimerPrincipal->setObjectName(QStringLiteral("TimerPrincipal"));
    TimerPrincipal->setInterval(IntervalleTimerPrincipalMs);
    connect(TimerPrincipal, &QTimer::timeout, this, &TFenPrinc::TimerPrincipalTimer);
    // The first tick may come before a dossier is open, while Sonde is still null, so the slot has
    // to allow for that.
    TimerPrincipal->start();

    // The connection counts as good until a check says otherwise, though the status line shows no
    // text and no dot yet.
    ConnexionLocaleOk = true;
    lblInfoConnexionLocale->clear();
    // Installed on the application, the filter sees the events of every widget, including those of
    // other windows; eventFilter has to sort out its own.
    qApp->installEventFilter(this);
}

void TFenPrinc::ConstruitPanneauGauche()
{
    PanneauGauche = new QWidget(Splitter_panneauGauche);
    PanneauGauche->setObjectName(QStringLiteral("PanneauGauche"));
    PanneauGauche->setMinimumWidth(10);
    auto* d = new QVBoxLayout(PanneauGauche);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    d->addWidget(Entete(txd::EnteteFichiers, PanneauGauche));
    ArbreFichiers = new TArbreFichiers(PanneauGauche);
    ArbreFichiers->setObjectName(QStringLiteral("ArbreFichiers"));
    // A direct pointer to the tree held by ArbreFichiers, not a second widget.
    TWFichiers = ArbreFichiers->Arbre();
    // Stretch 3 here against 1 for the recent files: 400 spare pixels of height are shared out as
    // 300 and 100.
    d->addWidget(ArbreFichiers, 3);
    d->addWidget(Entete(txd::EnteteFichiersRecents, PanneauGauche));
    lstFichiersRecents = new QListWidget(PanneauGauche);
    lstFichiersRecents->setObjectName(QStringLiteral("lstFichiersRecents"));
    d->addWidget(lstFichiersRecents, 1);
    Splitter_panneauGauche->addWidget(PanneauGauche);

    connect(lstFichiersRecents, &QListWidget::itemDoubleClicked, this, [this] { lstFichiersRecentsDblClick(); });
    // The first click of a double click also sends this signal, so the tip is taken away before
    // the file opens.
    connect(lstFichiersRecents, &QListWidget::itemClicked, this, &TFenPrinc::MasqueAstuce);
    connect(ArbreFichiers, &TArbreFichiers::AstuceAMasquer, this, &TFenPrinc::MasqueAstuce);
    connect(ArbreFichiers, &TArbreFichiers::OuvertureDemandee, this, &TFenPrinc::OuvreFichierSelectionne);
}

// True stops the event here and false lets the widget have it, so a key the design surface did not
// use still types into the focused field.
bool TFenPrinc::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(objet, e);
    // Once per key: at its first receiver in this window (the focus widget, else the window).
    QWidget* focus = QApplication::focusWidget();
    // An unaccepted key climbs from the focus widget to its parents, and each of them passes
    // through this filter. Comparing with the first receiver keeps one press from running
    // FormKeyDown several times: with the focus in the recent list, the list matches and its
    // parents do not.
    QWidget* premier = focus && focus->window() == this ? focus : this;
    if (objet != premier)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    return FormKeyDown(k->key(), k->modifiers());
}

// Sonde is declared before controleur_ and would by default outlive it, so the probe is ended
// explicitly first. Closing the dossier here, and not in the controller's own destruction, also
// means that actions_ and editeursTraitement_, declared after it, still exist.
TFenPrinc::~TFenPrinc()
{
    // The manager closes its QRB through the window's controls, which still exist here.
    Sonde.reset();
    controleur_.FermeDossier();
}

// The exchange stores the old pointer and sets the new one in a single step, before the three
// services are installed.
TFenPrincInstallee::TFenPrincInstallee(TFenPrinc& fenetre)
    : precedente_(std::exchange(FenPrinc, &fenetre)), fenetre_(&fenetre), appelant_(&fenetre), modeles_(&fenetre)
{
}

// The pointer goes back first, then the services in reverse order of declaration. Nested holders
// must end in reverse order too: with A then B, ending B brings A's window back, whereas ending A
// first would restore what preceded A while B is still in use.
TFenPrincInstallee::~TFenPrincInstallee()
{
    FenPrinc = precedente_;
}

TEditeurTraitement* TFenPrinc::DonneEditeur(GenreEditeurTraitement genre)
{
    // Null as well while the constructor has not yet made the editors.
    return editeursTraitement_ ? editeursTraitement_->Donne(genre) : nullptr;
}

QWidget* TFenPrinc::DonnePourMouseWheel() const
{
    return PourMouseWheel;
}

// A value beyond the array and a control never registered both give null, so callers must test the
// result.
QObject* TFenPrinc::DonneControle(ControleFenPrinc controle) const
{
    const auto i = static_cast<size_t>(controle);
    return i < controles_.size() ? controles_[i] : nullptr;
}

// Passes every change on unfiltered; telling an edit from the manager filling the memo is left to
// the controller.
void TFenPrinc::MemoSourceChange()
{
    controleur_.SourceModifiee();
}

void TFenPrinc::btnEnregistreQRBClick()
{
    // Without a dossier manager the click does nothing.
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->EnregistreQRB();
}

// The central panel is hidden even when there is no wait window. No delay can then bring it back,
// so the caller must end with MasqueAttente.
void TFenPrinc::AfficheAttente(const std::string& titre, int duree)
{
    if (TFenAttenteChargementQRB* attente = FenAttenteChargementQRB) {
        // The connection is requested at each call; UniqueConnection keeps repeated calls from
        // adding up, so one expiry runs the slot once.
        connect(attente, &TFenAttenteChargementQRB::MasqueeParDelai, this, &TFenPrinc::MontrePanneauCentral,
                Qt::UniqueConnection);
        attente->ChangeTitre(titre);
        if (isVisible()) {
            // Sized after the title change, then centred: for a window at (100, 50) of 1200 by
            // 600, the centre is (699, 349), and a 300 by 100 wait window goes to (549, 299). When
            // the main window is not visible, the position is left alone.
            QRect cadre = geometry();
            attente->adjustSize();
            attente->move(cadre.center() - QPoint(attente->width() / 2, attente->height() / 2));
        }
        attente->show();
        attente->raise();
        // Paints at once instead of queuing the paint, so the title is drawn even if the caller
        // then keeps the event loop busy.
        attente->repaint();
        // A call with -1 must cancel the delay of an earlier one: after a 3-second message, the
        // old timer would otherwise hide the new message.
        if (duree != -1)
            attente->MasqueApres(duree);
        else
            attente->AnnuleDelai();
    }
    PanneauCentral->hide();
}

// Shows the panel even without a wait window, matching AfficheAttente, which hides it in that case
// too.
void TFenPrinc::MasqueAttente()
{
    if (FenAttenteChargementQRB)
        FenAttenteChargementQRB->Masque();
    PanneauCentral->show();
}

// Runs when the wait window's delay expires: that window has already hidden itself, so only the
// panel remains to be restored.
void TFenPrinc::MontrePanneauCentral()
{
    PanneauCentral->show();
}

// Exactly one dot is visible after each call. On failure the step name is hidden, not cleared, so
// it returns unchanged once the connection is good again.
void TFenPrinc::AfficheEtatConnexionLocale(bool ok)
{
    lblInfoConnexionLocale->setText(
        plat::VersQString(ok ? textes::shell::Pret : textes::shell::ConnexionLocaleInoperante));
    imgConnexionHttpOk->setVisible(ok);
    imgConnexionHttpKo->setVisible(!ok);
    LigneEtatNomTrt->setVisible(ok);
}
