/*
 * Edits a pair of font texts held by the caller. The constructor copies both into line edits, and
 * the caller's strings stay as they were until ValideOk writes the two back together.
 */
#include "shell/qt/FenCorrespondancesPolicesMemo.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "shell/TextesParamGeneraux.h"

namespace tx = textes::generaux;

// Both references are kept for the dialog's life, so the strings must outlive it. They have the
// same type and the printing one comes first: swapping the arguments would compile and exchange
// the two values.
TFenCorrespondancesPolicesMemo::TFenCorrespondancesPolicesMemo(QWidget* proprietaire, std::string& policeImpression,
                                                               std::string& policeEcran)
    : TDialogueBase(proprietaire), policeImpression_(policeImpression), policeEcran_(policeEcran)
{
    setWindowTitle(plat::VersQString(tx::TitrePolicesMemo));
    edtPoliceEcran = new QLineEdit(plat::VersQString(policeEcran_), this);
    edtPoliceEcran->setObjectName("edtPoliceEcran");
    edtPoliceImpression = new QLineEdit(plat::VersQString(policeImpression_), this);
    edtPoliceImpression->setObjectName("edtPoliceImpression");
    btnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);

    auto* champs = new QFormLayout;
    champs->addRow(plat::VersQString(tx::PoliceEcran), edtPoliceEcran);
    champs->addRow(plat::VersQString(tx::PoliceImpression), edtPoliceImpression);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(champs);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    connect(btnOk, &QPushButton::clicked, this, &TFenCorrespondancesPolicesMemo::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenCorrespondancesPolicesMemo::reject);
}

bool TFenCorrespondancesPolicesMemo::ValideOk()
{
    // No check is made on the texts, and validation cannot fail here: what stands in the edits is
    // stored as typed.
    policeEcran_ = plat::DepuisQString(edtPoliceEcran->text());
    policeImpression_ = plat::DepuisQString(edtPoliceImpression->text());
    return true;
}
