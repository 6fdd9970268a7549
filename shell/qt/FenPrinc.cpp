#include "shell/qt/FenPrinc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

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

} // namespace

TFenPrinc::TFenPrinc(QWidget* proprietaire) : QMainWindow(proprietaire)
{
    setWindowTitle(plat::VersQString(textes::shell::TitreFenetrePrincipale));
    resize(1292, 630);

    auto* centre = new QWidget(this);
    auto* disposition = new QVBoxLayout(centre);
    disposition->setContentsMargins(0, 0, 0, 0);
    PanneauCentral = new QWidget(centre);
    disposition->addWidget(PanneauCentral);
    setCentralWidget(centre);

    // The page of the structure view, and the hidden control that takes the focus so that the
    // mouse wheel scrolls it.
    auto* dispositionPanneau = new QVBoxLayout(PanneauCentral);
    dispositionPanneau->setContentsMargins(0, 0, 0, 0);
    Container = new QScrollArea(PanneauCentral);
    Container->setWidgetResizable(false);
    dispositionPanneau->addWidget(Container);
    PourMouseWheel = new QTreeWidget(PanneauCentral);
    PourMouseWheel->setFixedSize(1, 1);
    PourMouseWheel->lower();

    imgConnexionHttpOk = Pastille("green", this);
    imgConnexionHttpKo = Pastille("red", this);
    lblInfoConnexionLocale = new QLabel(this);
    LigneEtatNomTrt = new QLabel(this);
    statusBar()->addWidget(imgConnexionHttpOk);
    statusBar()->addWidget(imgConnexionHttpKo);
    statusBar()->addWidget(lblInfoConnexionLocale, 1);
    statusBar()->addPermanentWidget(LigneEtatNomTrt);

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
