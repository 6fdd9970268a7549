#include "designer/qt/FenBulleInfosZones.h"

#include <algorithm>

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWheelEvent>

#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"

TFenBulleInfosZones* FenBulleInfosZones = nullptr;

namespace {

constexpr int DureeMs = 3000;
const QColor Creme(0xFF, 0xFB, 0xF0);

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

void TFenBulleInfosZones::wheelEvent(QWheelEvent* e)
{
    Masque();
    RendFocusFenPrinc();
    e->accept();
}

void TFenBulleInfosZones::keyPressEvent(QKeyEvent* e)
{
    Masque();
    plat::Service<TServicesFenPrinc>().TraiteToucheFenPrinc(e->key(), e->modifiers());
    e->accept();
}
