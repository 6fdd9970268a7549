/*
 * Shows a small frameless waiting window that hides itself after a delay and can offer a stop
 * button. One single-shot timer governs the hiding: it starts with the window, and callers may
 * restart it or cancel it. The stop button does not interrupt anything directly; it sets a flag
 * lent by the caller, which the running work has to read.
 */
#include "shell/qt/FenAttenteChargementQRB.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "shell/Textes.h"
#include "shell/TextesAttente.h"

TFenAttenteChargementQRB* FenAttenteChargementQRB = nullptr;

namespace {
constexpr int IntervalleInitialMs = 2000;
}

TFenAttenteChargementQRB::TFenAttenteChargementQRB(QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Tool | Qt::FramelessWindowHint)
{
    lblTitre = new QLabel(plat::VersQString(textes::shell::ChargementEnCours), this);
    lblTitre->setObjectName("lblTitre");
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont police = lblTitre->font();
    police.setPointSize(police.pointSize() + 4);
    police.setBold(true);
    lblTitre->setFont(police);
    btnArreter = new QPushButton(plat::VersQString(textes::shell::Arreter), this);
    btnArreter->setObjectName("btnArreter");
    btnArreter->hide();
    connect(btnArreter, &QPushButton::clicked, this, &TFenAttenteChargementQRB::btnArreterClick);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lblTitre);
    disposition->addWidget(btnArreter, 0, Qt::AlignHCenter);
    setMinimumSize(420, 90);
    setAutoFillBackground(true);

    DureeAffichage = new QTimer(this);
    DureeAffichage->setObjectName("DureeAffichage");
    DureeAffichage->setSingleShot(true);
    connect(DureeAffichage, &QTimer::timeout, this, &TFenAttenteChargementQRB::DureeAffichageTimer);
    DureeAffichage->start(IntervalleInitialMs);
    // Only the first living window registers itself; a later one leaves the global alone, and the
    // destructor clears it only if it points to that same window.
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
    // Starting a running timer replaces the time left: 5 means 5000 ms from now, not added to the
    // earlier delay.
    DureeAffichage->start(secondes * 1000);
}

void TFenAttenteChargementQRB::ChangeTitre(const std::string& titre)
{
    lblTitre->setText(plat::VersQString(titre));
    // repaint draws at once, whereas update would wait for the event loop, which a busy caller may
    // not reach soon.
    if (isVisible())
        repaint();
}

void TFenAttenteChargementQRB::AfficheBoutonArret(bool* drapeau)
{
    // The flag stays the caller's and must outlive its use here, until Masque forgets it or
    // another call replaces it.
    DrapeauArret = drapeau;
    btnArreter->show();
    if (isVisible())
        repaint();
}

void TFenAttenteChargementQRB::AnnuleDelai()
{
    DureeAffichage->stop();
}

void TFenAttenteChargementQRB::Masque()
{
    DureeAffichage->stop();
    btnArreter->hide();
    DrapeauArret = nullptr;
    hide();
}

void TFenAttenteChargementQRB::DureeAffichageTimer()
{
    // Hiding comes first, so receivers of the signal find the window hidden and the flag dropped.
    // A direct call to Masque emits nothing.
    Masque();
    emit MasqueeParDelai();
}

void TFenAttenteChargementQRB::btnArreterClick()
{
    if (DrapeauArret)
        *DrapeauArret = true;
}
