/*
 * Places, shows and hides the small tooltip window that describes a zone. Affiche fills and sizes
 * it where it stands, MontreHorsDe moves it clear of a rectangle, and both restart one single-shot
 * timer whose end calls Masque. The global pointer follows the bubble last shown: the two showing
 * methods set it, while Masque and the destructor clear it if it still names this object. Wheel
 * and key events hide the bubble first, then turn to the main window's service.
 */
#include "designer/qt/FenBulleInfosZones.h"

#include <algorithm>

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"

TFenBulleInfosZones* FenBulleInfosZones = nullptr;

namespace {

constexpr int DureeMs = 3000;
const QColor Creme(0xFF, 0xFB, 0xF0);

constexpr int Ecart = 4;   // between the bubble and what it avoids

// `debut` kept within [min, max], `max` winning when the range is empty.
int Borne(int debut, int min, int max)
{
    return std::min(std::max(debut, min), max);
}

// Where the rectangle `bulle` goes beside `obstacle`, within `ecran`: to its right, its left,
// below or above it, the first that fits, as near as it can stay; its own place when they do
// not meet or when none fits.
QPoint PlaceHorsDe(const QRect& bulle, const QRect& obstacle, const QRect& ecran)
{
    if (!bulle.intersects(obstacle))
        return bulle.topLeft();
    // The right and bottom of a QRect are its last pixels, hence the + 1: on a screen of columns 0
    // to 1919, a bubble 100 wide can start at 1820 at most.
    const int x = Borne(bulle.left(), ecran.left(), ecran.right() + 1 - bulle.width());
    const int y = Borne(bulle.top(), ecran.top(), ecran.bottom() + 1 - bulle.height());
    // With an obstacle over columns 100 to 299, the place on the right starts at 304; on the left,
    // a bubble 80 wide starts at 16 and ends at 95. Four columns stay free either way.
    const QPoint places[] = {
        {obstacle.right() + 1 + Ecart, y},
        {obstacle.left() - Ecart - bulle.width(), y},
        {x, obstacle.bottom() + 1 + Ecart},
        {x, obstacle.top() - Ecart - bulle.height()},
    };
    for (const QPoint& p : places) {
        const QRect r(p, bulle.size());
        // A bubble larger than the screen fails this test for all four places and keeps its
        // position.
        if (ecran.contains(r) && !r.intersects(obstacle))
            return p;
    }
    return bulle.topLeft();
}

void RendFocusFenPrinc()
{
    if (QWidget* molette = plat::Service<TServicesFenPrinc>().DonnePourMouseWheel())
        molette->setFocus();
}

} // namespace

TFenBulleInfosZones::TFenBulleInfosZones(QWidget* proprietaire)
    : QWidget(proprietaire, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FenBulleInfosZones"));
    setWindowTitle(QStringLiteral("Bulle info"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QFont police(QStringLiteral("Tahoma"));
    police.setPointSize(8);
    setFont(police);
    QPalette p = palette();
    p.setColor(QPalette::Window, Creme);
    setPalette(p);
    setAutoFillBackground(true);
    // The height set here lasts, since Affiche changes only the width.
    resize(272, 39);

    panneauCentral = new QFrame(this);
    panneauCentral->setObjectName(QStringLiteral("panneauCentral"));
    panneauCentral->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneauCentral->setGeometry(rect());
    lblNomCle = new QLabel(panneauCentral);
    lblNomCle->setObjectName(QStringLiteral("lblNomCle"));
    lblNomCle->move(8, 4);
    lblCoordonnees = new QLabel(panneauCentral);
    lblCoordonnees->setObjectName(QStringLiteral("lblCoordonnees"));
    lblCoordonnees->move(8, 21);

    DureeAffichage = new QTimer(this);
    DureeAffichage->setObjectName("DureeAffichage");
    DureeAffichage->setSingleShot(true);
    connect(DureeAffichage, &QTimer::timeout, this, [this] { DureeAffichageTimer(); });
}

TFenBulleInfosZones::~TFenBulleInfosZones()
{
    if (FenBulleInfosZones == this)
        FenBulleInfosZones = nullptr;
}

void TFenBulleInfosZones::Affiche(const std::string& ligne1, const std::string& ligne2)
{
    RendFocusFenPrinc();
    lblNomCle->setText(plat::VersQString(ligne1));
    lblCoordonnees->setText(plat::VersQString(ligne2));
    // The labels must fit their new text before their widths are read: 120 and 90 give a window of
    // 135, and as the labels start at 8, 7 pixels remain on the right.
    lblNomCle->adjustSize();
    lblCoordonnees->adjustSize();
    resize(std::max(lblNomCle->width(), lblCoordonnees->width()) + 15, height());
    panneauCentral->setGeometry(rect());
    DureeAffichage->start(DureeMs);
    FenBulleInfosZones = this;
    show();
}

void TFenBulleInfosZones::Masque()
{
    hide();
    DureeAffichage->stop();
    if (FenBulleInfosZones == this)
        FenBulleInfosZones = nullptr;
}

void TFenBulleInfosZones::MontreHorsDe(const QRect& obstacle)
{
    // Without a screen the bubble is still shown, but not moved.
    if (const QScreen* ecran = screen())
        move(PlaceHorsDe(frameGeometry(), obstacle, ecran->availableGeometry()));
    DureeAffichage->start(DureeMs);
    FenBulleInfosZones = this;
    show();
    raise();
}

void TFenBulleInfosZones::wheelEvent(QWheelEvent* e)
{
    Masque();
    RendFocusFenPrinc();
    e->accept();
}

void TFenBulleInfosZones::keyPressEvent(QKeyEvent* e)
{
    // Hidden first, so that the global pointer no longer names this bubble while the key is
    // handled.
    Masque();
    plat::Service<TServicesFenPrinc>().TraiteToucheFenPrinc(e->key(), e->modifiers());
    e->accept();
}
