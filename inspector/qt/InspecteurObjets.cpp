/*
 * Ties the inspector's data to its grid in a window that can run as a dialog or sit inside a host.
 * Remplit loads the caller's rows and refreshes the grid; Valide commits the open editor before
 * the data model reads and checks the cells. A button click travels from the delegate's signal to
 * AdvStringGridButtonClick, which runs the row's editor and repaints the value.
 */
#include "inspector/qt/InspecteurObjets.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "platform/qt/QtPlatform.h"

TInspecteurObjets::TInspecteurObjets(QWidget* proprietaire, TServiceQRBModifie* qrbModifie)
    : plat::TDialogueBase(proprietaire), qrbModifie_(qrbModifie)
{
    PanneauFond = new QWidget(this);
    AdvStringGrid = new TVueGrilleInspecteur(PanneauFond);
    btnOk = new QPushButton(PanneauFond);
    btnAnnuler = new QPushButton(PanneauFond);
    grille_ = new TModeleGrilleInspecteur(modele_, this);

    namespace Tx = textes::inspecteur;
    setWindowTitle(plat::VersQString(Tx::TitreFenetre));
    PanneauFond->setObjectName("PanneauFond");
    btnOk->setObjectName("btnOk");
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setText(plat::VersQString(Tx::BoutonOk));
    btnAnnuler->setText(plat::VersQString(Tx::BoutonAnnuler));
    // Otherwise Enter pressed in the dialog could trigger one of these buttons while the user is
    // working in the grid.
    btnOk->setAutoDefault(false);
    btnAnnuler->setAutoDefault(false);

    auto* boutons = plat::LigneBoutons({btnOk, btnAnnuler});
    auto* fond = new QVBoxLayout(PanneauFond);
    fond->addWidget(AdvStringGrid);
    fond->addLayout(boutons);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(PanneauFond);

    AdvStringGrid->setModel(grille_);
    AdvStringGrid->AppliqueFusions();
    // The signal counts rows from 0 and the handler from 1, so row 0 is sent as 1 and turned back
    // into 0 there.
    connect(AdvStringGrid->Delegue(), &TDelegueInspecteur::BoutonClique, this,
            [this](int r) { AdvStringGridButtonClick(ColonneBouton, r + 1); });
    connect(btnOk, &QPushButton::clicked, this, &TInspecteurObjets::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TInspecteurObjets::reject);

    setMinimumSize(300, 200);
    QScreen* ecran = proprietaire && proprietaire->screen() ? proprietaire->screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QRect g = ecran->geometry();
        // On a 1920 by 1080 screen this gives 1440 by 810. If no screen is found, the size is left
        // alone.
        resize(std::max(300, g.width() * 3 / 4), std::max(200, g.height() * 3 / 4));
    }
}

TInspecteurObjets::~TInspecteurObjets() = default;

void TInspecteurObjets::Remplit(TListeLignesInspecteur* liste)
{
    // An open editor belongs to a row of the old list, so it is closed before the rows change
    // beneath it.
    AdvStringGrid->Delegue()->ValideEdition();
    modele_.Remplit(liste);
    grille_->Recharge();
    AdvStringGrid->AppliqueFusions();
}

bool TInspecteurObjets::Valide()
{
    // Takes the focus out of the cell editor; ValideEdition then commits an editor that is still
    // open, so the check below sees the last typed text.
    AdvStringGrid->setFocus();
    AdvStringGrid->Delegue()->ValideEdition();
    return modele_.Valide();
}

bool TInspecteurObjets::btnOkClick()
{
    const bool valide = Valide();
    if (modele_.MarqueModifieSurOk && qrbModifie_)
        qrbModifie_->MarqueModifie(true);
    return valide;
}

void TInspecteurObjets::Incorpore(QWidget* hote)
{
    // The Qt::Widget flag turns the dialog into a plain child. Changing the parent hides a widget,
    // so the host must show it afterwards.
    setParent(hote, Qt::Widget);
    btnOk->hide();
    btnAnnuler->hide();
    PanneauFond->layout()->setContentsMargins(0, 0, 0, 0);
    // Lifts the 300 by 200 minimum, which would keep the host's panel from shrinking.
    setMinimumSize(0, 0);
}

void TInspecteurObjets::AdvStringGridButtonClick(int /*colonne*/, int ligneGrille)
{
    const int r = ligneGrille - 1;
    // Commits the typed text first, so that the row's editor starts from what the user sees.
    AdvStringGrid->Delegue()->ValideEdition();
    if (modele_.AppuiBouton(r, static_cast<QWidget*>(this)))
        grille_->CelluleChangee(r);
}
