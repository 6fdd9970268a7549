/*
 * Drives a panel by request and reply: the buttons only pass a request to the transfer window's
 * engine, and the two Affiche methods repaint the panel when an answer is handed to them. Showing
 * the window triggers the same refresh as the "Actualiser" button. No answer is stored here: the
 * list, the count, the colours and the captions all follow from the latest reply. The transfer
 * window is held by reference and must outlive the panel.
 */
#include "publish/qt/FenUsersConnectes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "publish/qt/FenSynchroBdd.h"

// The constructor does not register the panel here and closing does not clear the pointer; neither
// is done in this class.
TFenUsersConnectes* FenUsersConnectes = nullptr;

namespace {

// Works on a copy of the label's palette and changes the text colour alone, so the other colours
// stay as they were.
void Couleur(QLabel* l, Qt::GlobalColor c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

TFenUsersConnectes::TFenUsersConnectes(TFenSynchroBdd& fenSynchro)
    : TDialogueBase(nullptr), FenSynchro(fenSynchro)
{
    // The texts set here are what the user sees until the first replies arrive: nobody connected
    // and the platform on, whatever the real state.
    setWindowTitle(QStringLiteral("Panneau des utilisateurs en cours de connexion"));
    auto* titre = new QLabel(QStringLiteral("Liste des codes utilisateurs connectés"), this);
    lstUsersConnecte = new QListWidget(this);
    lstUsersConnecte->setObjectName(QStringLiteral("lstUsersConnecte"));
    lblNbrUsersConnectes = new QLabel(QStringLiteral("Aucun utilisateur connecté"), this);
    lblNbrUsersConnectes->setObjectName(QStringLiteral("lblNbrUsersConnectes"));
    btnForcerDeconnexion = new QPushButton(QStringLiteral("Forcer la déconnexion"), this);
    btnForcerDeconnexion->setObjectName(QStringLiteral("btnForcerDeconnexion"));
    lblVantortoolActive = new QLabel(QStringLiteral("Vantortool activé"), this);
    lblVantortoolActive->setObjectName(QStringLiteral("lblVantortoolActive"));
    btnDesactiverVantortool = new QPushButton(QStringLiteral("Désactiver Vantortool"), this);
    btnDesactiverVantortool->setObjectName(QStringLiteral("btnDesactiverVantortool"));
    const QString infos[4] = {
        QStringLiteral("- Interdit temporairement l'accès Vantortool"),
        QStringLiteral("- Message aux utilisateurs connectés leur demandant de quitter Vantortool"),
        QStringLiteral("- Suspend la synchronisation avec les postes déconnectés"),
        QStringLiteral("- Suspend la synchronisation avec Exchange"),
    };
    // Names count from 1 and the array from 0, so lblInfo[0] is found as "lblInfo1".
    for (int i = 0; i < 4; ++i) {
        lblInfo[i] = new QLabel(infos[i], this);
        lblInfo[i]->setObjectName(QStringLiteral("lblInfo%1").arg(i + 1));
    }
    btnActualiser = new QPushButton(QStringLiteral("Actualiser"), this);
    btnActualiser->setObjectName(QStringLiteral("btnActualiser"));
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));

    connect(btnActualiser, &QPushButton::clicked, this, &TFenUsersConnectes::btnActualiserClick);
    connect(btnDesactiverVantortool, &QPushButton::clicked, this, &TFenUsersConnectes::btnDesactiverVantortoolClick);
    connect(btnForcerDeconnexion, &QPushButton::clicked, this, &TFenUsersConnectes::btnForcerDeconnexionClick);
    connect(btnFermer, &QPushButton::clicked, this, &TFenUsersConnectes::accept);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(titre);
    gauche->addWidget(lstUsersConnecte, 1);
    gauche->addWidget(lblNbrUsersConnectes);
    gauche->addWidget(btnForcerDeconnexion);
    auto* droite = new QVBoxLayout;
    droite->addWidget(lblVantortoolActive);
    droite->addWidget(btnDesactiverVantortool);
    for (QLabel* l : lblInfo)
        droite->addWidget(l);
    droite->addStretch(1);
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche, 1);
    haut->addLayout(droite, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut, 1);
    disposition->addLayout(plat::LigneBoutons({btnActualiser, btnFermer}));
}

void TFenUsersConnectes::showEvent(QShowEvent* e)
{
    TDialogueBase::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them means that only a show made by the program sends requests.
    if (!e->spontaneous())
        btnActualiserClick();
}

void TFenUsersConnectes::btnActualiserClick()
{
    // Two separate questions, each with its own answer: the users end in AfficheUtilisateurs, the
    // platform's state in AfficheEtatPlateforme.
    FenSynchro.Moteur().ControleUtilisateurs();
    FenSynchro.Moteur().DemandeEtatPlateforme();
}

void TFenUsersConnectes::btnDesactiverVantortoolClick()
{
    // The button makes this same call under both of its captions; the state on display is not
    // passed along.
    FenSynchro.Moteur().DesactivePlateforme();
}

void TFenUsersConnectes::btnForcerDeconnexionClick()
{
    FenSynchro.Moteur().ForceDeconnexion();
}

void TFenUsersConnectes::AfficheUtilisateurs(const std::vector<std::string>& codes)
{
    // Each reply replaces the whole list, so codes from an earlier one do not linger.
    lstUsersConnecte->clear();
    for (const std::string& code : codes)
        lstUsersConnecte->addItem(plat::VersQString(code));
    // With nobody connected there is no one to log out, so the button goes; the other branch must
    // show it again because a later reply may bring users back.
    if (codes.empty()) {
        lblNbrUsersConnectes->setText(QStringLiteral("Aucun utilisateur connecté"));
        Couleur(lblNbrUsersConnectes, Qt::darkGreen);
        btnForcerDeconnexion->hide();
        return;
    }
    // One code gives "1 utilisateur connecté", three give "3 utilisateurs connectés".
    lblNbrUsersConnectes->setText(codes.size() == 1 ? QStringLiteral("1 utilisateur connecté")
                                                    : QStringLiteral("%1 utilisateurs connectés").arg(codes.size()));
    Couleur(lblNbrUsersConnectes, Qt::red);
    btnForcerDeconnexion->show();
}

void TFenUsersConnectes::AfficheEtatPlateforme(bool active)
{
    // Red means the platform is on, green that it is off, matching the count above where red means
    // users are still connected. The button's caption names the opposite of the current state, as
    // the action on offer.
    lblVantortoolActive->setText(active ? QStringLiteral("Vantortool est activé") : QStringLiteral("Vantortool est désactivé"));
    Couleur(lblVantortoolActive, active ? Qt::red : Qt::darkGreen);
    btnDesactiverVantortool->setText(active ? QStringLiteral("Désactiver Vantortool") : QStringLiteral("Réactiver Vantortool"));
    // The four lines describe what switching off brings about, and are visible only while the
    // platform is off.
    for (QLabel* l : lblInfo)
        l->setVisible(!active);
}
