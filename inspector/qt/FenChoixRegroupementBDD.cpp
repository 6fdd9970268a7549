/*
 * Lets the user pick one grouping column from a closed list. The constructor builds the controls,
 * fills the combo from ColonnesRegroupement and selects the entry matching the caller's variable;
 * ValideOk writes the choice back through the reference kept in `colonne_`, which must therefore
 * outlive the dialog.
 */
#include "inspector/qt/FenChoixRegroupementBDD.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dossier/GestionnaireBDD.h"
#include "dossier/TextesChoix.h"
#include "inspector/ColonnesRegroupement.h"
#include "platform/qt/QtPlatform.h"

TFenChoixRegroupementBDD::TFenChoixRegroupementBDD(QWidget* proprietaire, const TtplBlocQRB* bloc,
                                                   std::string_view tables, std::string& colonne,
                                                   const TGestionnaireBDD* bdd)
    : TDialogueBase(proprietaire), colonne_(colonne)
{
    namespace tx = textes::choix;
    // An explicit null takes this path too; the global is read when the dialog is built.
    if (!bdd)
        bdd = GestionnaireBDD;
    setWindowTitle(plat::VersQString(tx::TitreRegroupement));
    cboChamps = new QComboBox(this);
    cboChamps->setObjectName("cboChamps");
    cboChamps->setEditable(false);
    cboChamps->setMinimumWidth(250);
    btnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(plat::VersQString(tx::NomColonne), this));
    ligne->addWidget(cboChamps);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(ligne);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenChoixRegroupementBDD::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixRegroupementBDD::reject);

    plat::TChargementDialogue chargement(*this);
    const std::vector<std::string> colonnes = ColonnesRegroupement(bdd, bloc, tables);
    // Each entry carries the column's own bytes as item data beside the converted text, so
    // ValideOk can return them without converting back from the display text.
    for (const std::string& c : colonnes)
        cboChamps->addItem(plat::VersQString(c), QByteArray::fromStdString(c));
    cboChamps->setCurrentIndex(IndiceColonneRegroupement(colonnes, colonne_));
}

bool TFenChoixRegroupementBDD::ValideOk()
{
    // The index is -1 when nothing is selected, as in an empty list; the caller then gets an empty
    // name.
    colonne_ = cboChamps->currentIndex() < 0 ? std::string() : cboChamps->currentData().toByteArray().toStdString();
    return true;
}
