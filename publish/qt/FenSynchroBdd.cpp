#include "publish/qt/FenSynchroBdd.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dossier/DossierOuvert.h"
#include "platform/qt/QtPlatform.h"

TFenSynchroBdd::TFenSynchroBdd(QWidget* proprietaire) : TDialogueBase(proprietaire)
{
    setWindowTitle(QStringLiteral("Synchronisation sites local et distants"));
    PanneauHaut = new QWidget(this);
    auto* haut = new QVBoxLayout(PanneauHaut);
    haut->setContentsMargins(0, 0, 0, 0);
    lblSiteLocal = new QLabel(PanneauHaut);
    if (DossierOuvert)
        lblSiteLocal->setText(plat::VersQString(DossierOuvert->DonneNomDossier()));
    haut->addWidget(lblSiteLocal);
    lstListeEvts = new QListWidget(this);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(btnFermer, &QPushButton::clicked, this, &TFenSynchroBdd::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(PanneauHaut);
    disposition->addWidget(lstListeEvts, 1);
    disposition->addLayout(plat::LigneBoutons({btnFermer}));
}
