#include "shell/qt/FenAttenteChargementQRB.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "shell/Textes.h"

TFenAttenteChargementQRB* FenAttenteChargementQRB = nullptr;

TFenAttenteChargementQRB::TFenAttenteChargementQRB(QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Tool | Qt::FramelessWindowHint)
{
    lblTitre = new QLabel(plat::VersQString(textes::shell::ChargementEnCours), this);
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont police = lblTitre->font();
    police.setPointSize(police.pointSize() + 4);
    police.setBold(true);
    lblTitre->setFont(police);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lblTitre);
    setMinimumSize(420, 90);
    setAutoFillBackground(true);

    DureeAffichage = new QTimer(this);
    DureeAffichage->setSingleShot(true);
    connect(DureeAffichage, &QTimer::timeout, this, [this] {
        Masque();
        emit MasqueeParDelai();
    });
    if (!FenAttenteChargementQRB)
        FenAttenteChargementQRB = this;
}

TFenAttenteChargementQRB::~TFenAttenteChargementQRB()
{
    if (FenAttenteChargementQRB == this)
        FenAttenteChargementQRB = nullptr;
}

void TFenAttenteChargementQRB::MasqueApres(int secondes)
{
    DureeAffichage->start(secondes * 1000);
}

void TFenAttenteChargementQRB::ChangeTitre(const std::string& titre)
{
    lblTitre->setText(plat::VersQString(titre));
    if (isVisible())
        repaint();
}

void TFenAttenteChargementQRB::Masque()
{
    DureeAffichage->stop();
    hide();
}
