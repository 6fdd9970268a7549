#include "shell/qt/FenPrinc.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QFontDatabase>
#include <QMenu>
#include <utility>

#include "designer/GestionnaireFenetrePerso.h"
#include "designer/TextesGestionnaire.h"
#include "designer/qt/ClavierConcepteur.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "publish/ConnexionLocale.h"
#include "shell/Textes.h"
#include "shell/qt/FenAttenteChargementQRB.h"

TFenPrinc* FenPrinc = nullptr;

namespace {

QLabel* Pastille(const char* couleur, QWidget* parent)
{
    auto* l = new QLabel(QString::fromUtf8("\xE2\x97\x8F"), parent);   // a filled circle
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(couleur)));
    l->hide();
    return l;
}

QToolButton* Bouton(const char* nom, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setAutoRaise(true);
    parent->layout()->addWidget(b);
    return b;
}

QWidget* Separateur(const char* nom, QWidget* parent)
{
    auto* s = new QFrame(parent);
    s->setObjectName(QLatin1String(nom));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    parent->layout()->addWidget(s);
    return s;
}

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

TFenPrinc::TFenPrinc(QWidget* proprietaire) : QMainWindow(proprietaire)
{
    setWindowTitle(plat::VersQString(textes::shell::TitreFenetrePrincipale));
    resize(1292, 630);

    auto* centre = new QWidget(this);
    auto* disposition = new QVBoxLayout(centre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    // Tool bars: screens, processing steps without design, source view.
    auto* barres = new QWidget(centre);
    auto* dispositionBarres = new QHBoxLayout(barres);
    dispositionBarres->setContentsMargins(2, 2, 2, 2);
    btnEnregistreQRB = new QToolButton(barres);
    btnEnregistreQRB->setObjectName(QStringLiteral("btnEnregistreQRB"));
    btnEnregistreQRB->setEnabled(false);
    dispositionBarres->addWidget(btnEnregistreQRB);
    PaletteModeFiche = BarreOutils("PaletteModeFiche", barres);
    spbProprietesGenerales = Bouton("spbProprietesGenerales", PaletteModeFiche);
    spbListeLiens = Bouton("spbListeLiens", PaletteModeFiche);
    sepListeLiens = Separateur("sepListeLiens", PaletteModeFiche);
    spbAjoutTraitement = Bouton("spbAjoutTraitement", PaletteModeFiche);
    sepAjoutTraitement = Separateur("sepAjoutTraitement", PaletteModeFiche);
    spbOrdreBlocs = Bouton("spbOrdreBlocs", PaletteModeFiche);
    sepOrdreBlocs = Separateur("sepOrdreBlocs", PaletteModeFiche);
    spbAjoutClasseurOnglets = Bouton("spbAjoutClasseurOnglets", PaletteModeFiche);
    sepAjoutClasseurOnglets = Separateur("sepAjoutClasseurOnglets", PaletteModeFiche);
    spbDelimiteurCreation = Bouton("spbDelimiteurCreation", PaletteModeFiche);
    sepDelimiteurCreation = Separateur("sepDelimiteurCreation", PaletteModeFiche);
    sbpApercuNavigateur = Bouton("sbpApercuNavigateur", PaletteModeFiche);
    sepApercuNavigateur = Separateur("sepApercuNavigateur", PaletteModeFiche);
    PaletteTrtsNonVisuels = BarreOutils("PaletteTrtsNonVisuels", barres);
    sbpApercuNavigateur2 = Bouton("sbpApercuNavigateur2", PaletteTrtsNonVisuels);
    sbpSepApercuNavigateur2 = Separateur("sbpSepApercuNavigateur2", PaletteTrtsNonVisuels);
    PaletteModeSource = BarreOutils("PaletteModeSource", barres);
    for (QWidget* b : {PaletteModeFiche, PaletteTrtsNonVisuels, PaletteModeSource}) {
        dispositionBarres->addWidget(b);
        b->hide();
    }
    dispositionBarres->addStretch(1);
    lblThemeVisualise = new QLabel(barres);
    lblThemeVisualise->setObjectName(QStringLiteral("lblThemeVisualise"));
    dispositionBarres->addWidget(lblThemeVisualise);
    disposition->addWidget(barres);

    PanneauCentral = new QWidget(centre);
    disposition->addWidget(PanneauCentral, 1);
    setCentralWidget(centre);

    // The central panel: the palette, the design page or the source view, the right panel.
    auto* dispositionPanneau = new QHBoxLayout(PanneauCentral);
    dispositionPanneau->setContentsMargins(0, 0, 0, 0);
    Palette = new QWidget(PanneauCentral);
    Palette->setObjectName(QStringLiteral("Palette"));
    Palette->hide();
    dispositionPanneau->addWidget(Palette);
    PanneauVisuel = new QWidget(PanneauCentral);
    PanneauVisuel->setObjectName(QStringLiteral("PanneauVisuel"));
    auto* dispositionVisuel = new QVBoxLayout(PanneauVisuel);
    dispositionVisuel->setContentsMargins(0, 0, 0, 0);
    Container = new QScrollArea(PanneauVisuel);
    Container->setWidgetResizable(false);
    dispositionVisuel->addWidget(Container);
    dispositionPanneau->addWidget(PanneauVisuel, 1);
    PanneauSource = new QWidget(PanneauCentral);
    PanneauSource->setObjectName(QStringLiteral("PanneauSource"));
    auto* dispositionSource = new QVBoxLayout(PanneauSource);
    dispositionSource->setContentsMargins(0, 0, 0, 0);
    MemoSource = new QPlainTextEdit(PanneauSource);
    MemoSource->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoSource->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    dispositionSource->addWidget(MemoSource);
    dispositionPanneau->addWidget(PanneauSource, 1);
    PanneauSource->hide();
    PanneauDroit = new QWidget(PanneauCentral);
    PanneauDroit->setObjectName(QStringLiteral("PanneauDroit"));
    PanneauDroit->hide();
    dispositionPanneau->addWidget(PanneauDroit);
    // The hidden control that takes the focus so that the mouse wheel scrolls the page.
    PourMouseWheel = new QTreeWidget(PanneauCentral);
    PourMouseWheel->setFixedSize(1, 1);
    PourMouseWheel->lower();

    QMenu* menuDossier = menuBar()->addMenu(QStringLiteral("Dossier"));
    MenuDetectionAutomatiquePagesInit =
        menuDossier->addAction(plat::VersQString(textes::gestionnaire::MenuDetectionAutomatiquePagesInit));
    MenuSelectionPageInit = menuDossier->addAction(plat::VersQString(textes::gestionnaire::MenuSelectionPageInit));
    MenuDetectionAutomatiquePagesInit->setVisible(false);

    connect(MemoSource, &QPlainTextEdit::textChanged, this, &TFenPrinc::MemoSourceChange);
    connect(btnEnregistreQRB, &QToolButton::clicked, this, &TFenPrinc::btnEnregistreQRBClick);

    imgConnexionHttpOk = Pastille("green", this);
    imgConnexionHttpKo = Pastille("red", this);
    lblInfoConnexionLocale = new QLabel(this);
    LigneEtatNomTrt = new QLabel(this);
    statusBar()->addWidget(imgConnexionHttpOk);
    statusBar()->addWidget(imgConnexionHttpKo);
    statusBar()->addWidget(lblInfoConnexionLocale, 1);
    statusBar()->addPermanentWidget(LigneEtatNomTrt);
    LigneEtatStatut = new QLabel(plat::VersQString(textes::gestionnaire::ModificationEnCours), this);
    LigneEtatStatut->hide();
    statusBar()->addPermanentWidget(LigneEtatStatut);

    using C = ControleFenPrinc;
    const std::pair<C, QObject*> controles[] = {
        {C::PaletteModeFiche, PaletteModeFiche},
        {C::PaletteTrtsNonVisuels, PaletteTrtsNonVisuels},
        {C::PaletteModeSource, PaletteModeSource},
        {C::Palette, Palette},
        {C::PanneauVisuel, PanneauVisuel},
        {C::PanneauSource, PanneauSource},
        {C::PanneauDroit, PanneauDroit},
        {C::LigneEtatStatut, LigneEtatStatut},
        {C::btnEnregistreQRB, btnEnregistreQRB},
        {C::lblThemeVisualise, lblThemeVisualise},
        {C::spbProprietesGenerales, spbProprietesGenerales},
        {C::spbListeLiens, spbListeLiens},
        {C::spbAjoutTraitement, spbAjoutTraitement},
        {C::spbOrdreBlocs, spbOrdreBlocs},
        {C::spbAjoutClasseurOnglets, spbAjoutClasseurOnglets},
        {C::spbDelimiteurCreation, spbDelimiteurCreation},
        {C::sepListeLiens, sepListeLiens},
        {C::sepAjoutTraitement, sepAjoutTraitement},
        {C::sepOrdreBlocs, sepOrdreBlocs},
        {C::sepAjoutClasseurOnglets, sepAjoutClasseurOnglets},
        {C::sepDelimiteurCreation, sepDelimiteurCreation},
        {C::sbpApercuNavigateur, sbpApercuNavigateur},
        {C::sepApercuNavigateur, sepApercuNavigateur},
        {C::sbpApercuNavigateur2, sbpApercuNavigateur2},
        {C::sbpSepApercuNavigateur2, sbpSepApercuNavigateur2},
        {C::MenuDetectionAutomatiquePagesInit, MenuDetectionAutomatiquePagesInit},
        {C::MenuSelectionPageInit, MenuSelectionPageInit},
    };
    for (const auto& [c, o] : controles)
        controles_[static_cast<size_t>(c)] = o;

    ConnexionLocaleOk = true;
    if (!FenPrinc) {
        FenPrinc = this;
        plat::InstalleService<TServicesFenPrinc>(this);
    }
    qApp->installEventFilter(this);
}

bool TFenPrinc::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(objet, e);
    // Once per key: at its first receiver in this window (the focus widget, else the window).
    QWidget* focus = QApplication::focusWidget();
    QWidget* premier = focus && focus->window() == this ? focus : this;
    if (objet != premier)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    return TransmetToucheConcepteur(k->key(), k->modifiers());
}

TFenPrinc::~TFenPrinc()
{
    if (FenPrinc == this) {
        FenPrinc = nullptr;
        plat::InstalleService<TServicesFenPrinc>(nullptr);
    }
}

QWidget* TFenPrinc::DonnePourMouseWheel() const
{
    return PourMouseWheel;
}

QObject* TFenPrinc::DonneControle(ControleFenPrinc controle) const
{
    const auto i = static_cast<size_t>(controle);
    return i < controles_.size() ? controles_[i] : nullptr;
}

void TFenPrinc::MemoSourceChange()
{
    if (GestionnaireFenetrePerso && !GestionnaireFenetrePerso->ChargementSource)
        GestionnaireFenetrePerso->MarqueModifie(true);
}

void TFenPrinc::btnEnregistreQRBClick()
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->EnregistreQRB();
}

void TFenPrinc::AfficheAttente(const std::string& titre, int duree)
{
    if (TFenAttenteChargementQRB* attente = FenAttenteChargementQRB) {
        connect(attente, &TFenAttenteChargementQRB::MasqueeParDelai, this, &TFenPrinc::MontrePanneauCentral,
                Qt::UniqueConnection);
        attente->ChangeTitre(titre);
        if (isVisible()) {
            QRect cadre = geometry();
            attente->adjustSize();
            attente->move(cadre.center() - QPoint(attente->width() / 2, attente->height() / 2));
        }
        attente->show();
        attente->raise();
        attente->repaint();
        if (duree != -1)
            attente->MasqueApres(duree);
        else
            attente->DureeAffichage->stop();
    }
    PanneauCentral->hide();
}

void TFenPrinc::MasqueAttente()
{
    if (FenAttenteChargementQRB)
        FenAttenteChargementQRB->Masque();
    PanneauCentral->show();
}

void TFenPrinc::MontrePanneauCentral()
{
    PanneauCentral->show();
}

void TFenPrinc::AfficheEtatConnexionLocale(bool ok)
{
    lblInfoConnexionLocale->setText(
        plat::VersQString(ok ? textes::shell::Pret : textes::shell::ConnexionLocaleInoperante));
    imgConnexionHttpOk->setVisible(ok);
    imgConnexionHttpKo->setVisible(!ok);
    LigneEtatNomTrt->setVisible(ok);
}
