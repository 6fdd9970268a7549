/*
 * Shows short tips in a small window that hides itself. The constructor builds the controls and
 * starts the timer but leaves the window hidden; AfficheMessage sets the texts, has PlaceLignes
 * lay them out, restarts the timer and shows the window. The timer, the close button or the check
 * box then hides it, whichever comes first. The first instance registers itself in the global
 * pointer and withdraws when destroyed.
 */
#include "shell/qt/FenMessageInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Pompe.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesAttente.h"
#include "shell/TextesShell.h"

TFenMessageInfo* FenMessageInfo = nullptr;

namespace {
constexpr int IntervalleInitialMs = 2000;
// Added to the text width to get the window width: 8 pixels lie to the left of the text (Gauche)
// and 7 to its right.
constexpr int MargeLargeur = 15;
// Distance from the window's right edge to the left edge of the close button. The button is 20
// wide, so 6 pixels remain: at width 300 it covers 274 to 294.
constexpr int RetraitFermer = 26;
constexpr int Gauche = 8;
constexpr int LargeurInitiale = 300;
constexpr int Hauteur = 112;
// The first line's top, a line's least height, the check box's distance below the lines and the
// window's margin below the check box.
constexpr int HautLignes = 30;
constexpr int HauteurLigne = 18;
constexpr int EcartCase = 4;
constexpr int MargeBas = 2;

QLabel* Etiquette(QWidget* parent, int haut)
{
    auto* etiquette = new QLabel(parent);
    // Plain text makes markup characters in a tip appear as typed.
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->move(Gauche, haut);
    return etiquette;
}
} // namespace

TFenMessageInfo::TFenMessageInfo(QWidget* proprietaire, std::string fichierParametres)
    : QWidget(proprietaire, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      fichierParametres_(std::move(fichierParametres))
{
    if (fichierParametres_.empty())
        fichierParametres_ = shell::CheminFichierParametres();
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    lblTitre = Etiquette(this, 6);
    lblTitre->setObjectName("lblTitre");
    lblTitre->setText(plat::VersQString(textes::shell::LeSaviezVous));
    QFont police = lblTitre->font();
    police.setBold(true);
    lblTitre->setFont(police);
    lblTitre->adjustSize();
    lblMsg1 = Etiquette(this, 30);
    lblMsg1->setObjectName("lblMsg1");
    lblMsg2 = Etiquette(this, 48);
    lblMsg2->setObjectName("lblMsg2");
    lblMsg3 = Etiquette(this, 66);
    lblMsg3->setObjectName("lblMsg3");
    Fermer = new QToolButton(this);
    Fermer->setObjectName("Fermer");
    Fermer->setAutoRaise(true);
    Fermer->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    Fermer->setGeometry(LargeurInitiale - RetraitFermer, 4, 20, 20);
    connect(Fermer, &QToolButton::clicked, this, &TFenMessageInfo::Masque);
    cacNePlusAfficher = new QCheckBox(plat::VersQString(textes::shell::NePlusAfficher), this);
    cacNePlusAfficher->setObjectName("cacNePlusAfficher");
    cacNePlusAfficher->move(Gauche, 88);
    cacNePlusAfficher->adjustSize();
    connect(cacNePlusAfficher, &QCheckBox::clicked, this, &TFenMessageInfo::cacNePlusAfficherClick);
    resize(LargeurInitiale, Hauteur);

    DureeAffichage = new QTimer(this);
    DureeAffichage->setObjectName("DureeAffichage");
    DureeAffichage->setSingleShot(true);
    connect(DureeAffichage, &QTimer::timeout, this, &TFenMessageInfo::DureeAffichageTimer);
    DureeAffichage->start(IntervalleInitialMs);
    // A second instance created while one is registered does not take its place, and the test in
    // the destructor keeps it from clearing the pointer of the first.
    if (!FenMessageInfo)
        FenMessageInfo = this;
}

TFenMessageInfo::~TFenMessageInfo()
{
    if (FenMessageInfo == this)
        FenMessageInfo = nullptr;
}

void TFenMessageInfo::AfficheMessage(int dureeMs, std::string_view ligne1, std::string_view ligne2,
                                     std::string_view ligne3)
{
    plat::TraiteMessagesEnAttente();
    int largeur = 0;
    const std::pair<QLabel*, std::string_view> lignes[] = {{lblMsg1, ligne1}, {lblMsg2, ligne2}, {lblMsg3, ligne3}};
    for (const auto& [etiquette, ligne] : lignes) {
        if (ligne.empty())
            continue;
        etiquette->setText(plat::VersQString(ligne));
        // An earlier message may have left wrapping on, and a wrapping label does not report its
        // length on a single line.
        etiquette->setWordWrap(false);
        largeur = std::max(largeur, etiquette->sizeHint().width());
    }
    // With a limit of 200 the text gets at most 185, so the window is 200 wide. The inner maximum
    // is the floor: with a heading 120 wide and a limit of 100, the result is 146 rather than 85,
    // which keeps the heading clear of the close button.
    if (largeurMax_ > 0)
        largeur = std::min(largeur, std::max(largeurMax_ - MargeLargeur, lblTitre->width() + RetraitFermer));
    PlaceLignes(largeur);
    // Must follow PlaceLignes, which sets the width read here.
    Fermer->move(width() - RetraitFermer, Fermer->y());
    // Restarting a running timer discards the time left, so a new message gets its full duration.
    DureeAffichage->start(dureeMs);
    show();
    raise();
    // Hands the keyboard focus to the wheel target of the design surface, but only while the
    // visual panel is showing.
    const TServicesFenPrinc& fenPrinc = plat::Service<TServicesFenPrinc>();
    auto* visuel = qobject_cast<QWidget*>(fenPrinc.DonneControle(ControleFenPrinc::PanneauVisuel));
    if (visuel && visuel->isVisible()) {
        if (QWidget* molette = fenPrinc.DonnePourMouseWheel())
            molette->setFocus();
    }
}

void TFenMessageInfo::PlaceLignes(int largeur)
{
    // A large heading font can reach below 30, and the lines then start under it.
    int haut = std::max(HautLignes, lblTitre->y() + lblTitre->height());
    for (QLabel* etiquette : {lblMsg1, lblMsg2, lblMsg3}) {
        etiquette->setWordWrap(false);
        const QSize naturelle = etiquette->sizeHint();
        // Beyond the width limit the line wraps; without a limit it keeps its length.
        const bool plie = largeurMax_ > 0 && naturelle.width() > largeur;
        etiquette->setWordWrap(plie);
        const int hauteur = plie ? etiquette->heightForWidth(largeur) : naturelle.height();
        etiquette->setGeometry(Gauche, haut, plie ? largeur : naturelle.width(), hauteur);
        // A short line still takes 18 pixels, while a line wrapped to 32 pushes the next one down
        // by 32.
        haut += std::max(HauteurLigne, hauteur);
    }
    cacNePlusAfficher->move(Gauche, haut + EcartCase);
    // The bottom of a Qt rectangle is its last pixel row, hence the + 1. The window can grow
    // beyond 112 but not shrink below it. Three lines of 18 starting at 30 end at 84, which puts
    // the check box at 88, its place in the constructor.
    resize(largeur + MargeLargeur, std::max(Hauteur, cacNePlusAfficher->geometry().bottom() + 1 + MargeBas));
}

void TFenMessageInfo::Masque()
{
    if (!isVisible())
        return;
    DureeAffichage->stop();
    hide();
}

void TFenMessageInfo::DureeAffichageTimer()
{
    hide();
    DureeAffichage->stop();
}

void TFenMessageInfo::cacNePlusAfficherClick()
{
    // Hiding comes first, so the window is gone before the settings file is written.
    Masque();
    shell::EcritParametre(fichierParametres_, textes::shell::CleAstucesCachees, "1");
}
