/*
 * Shows a list of texts and reports the row picked. Rows keep the order of the caller's vector, so
 * DonneChoix's result indexes that vector directly. OK is accepted without a selection too, so the
 * caller must still check for -1 after an accepted dialog.
 */
#include "designer/qt/FenDeplacerZone.h"

#include <QListWidget>
#include <QPushButton>

#include "designer/TextesCreation.h"
#include "platform/qt/QtPlatform.h"

namespace tx = textes::creation;

TFenDeplacerZone::TFenDeplacerZone(QWidget* proprietaire, const std::vector<std::string>& textes)
    : plat::TDialogueBase(proprietaire)
{
    setWindowTitle(plat::VersQString(tx::TitreDeplacer));
    setFixedSize(332, 378);
    lstFormulairesDestination = new QListWidget(this);
    lstFormulairesDestination->setObjectName("lstFormulairesDestination");
    lstFormulairesDestination->setGeometry(0, 0, 332, 337);
    for (const std::string& t : textes)
        lstFormulairesDestination->addItem(plat::VersQString(t));
    btnOK = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    // The buttons start at x = 146 and 239 and at y = 344, seven pixels under the list.
    btnOK->setGeometry(332 - 2 * 89 - 8, 378 - 28 - 6, 89, 28);
    btnAnnuler->setGeometry(332 - 89 - 4, 378 - 28 - 6, 89, 28);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TFenDeplacerZone::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenDeplacerZone::reject);
    connect(lstFormulairesDestination, &QListWidget::itemDoubleClicked, this, &TFenDeplacerZone::accept);
}

int TFenDeplacerZone::DonneChoix() const
{
    const QListWidgetItem* choisi = lstFormulairesDestination->currentItem();
    // The current item can be unselected, for instance after a Ctrl+click on it, so being current
    // is not enough to count as chosen.
    return choisi && choisi->isSelected() ? lstFormulairesDestination->row(choisi) : -1;
}
