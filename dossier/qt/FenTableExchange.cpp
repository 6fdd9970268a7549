/*
 * Offers the tables of a dossier description in two drop-down lists and, on OK, hands the chosen
 * names back and saves them in the configuration file. The constructor settles the defaults,
 * builds the controls, sorts the tables and fills both lists through one helper. The caller's two
 * strings are held by reference, read for the initial selection and written in ValideOk, so they
 * must outlive the dialog.
 */
#include "dossier/qt/FenTableExchange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ServicesStructure.h"
#include "dossier/Textes.h"
#include "platform/Fichiers.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"

namespace {

// Table names are kept as item data, so that any 8-bit name comes back unchanged.
void Remplit(QComboBox* liste, const TGestionnaireBDD* bdd, const std::string& selection)
{
    if (bdd)
        for (const auto& t : bdd->Tables)
            if (t)
                liste->addItem(plat::VersQString(t->Nom), QByteArray::fromStdString(t->Nom));
    // Qt selects the first item added to an empty combo box. Clearing that here keeps an empty or
    // unknown name from showing the first table as if it had been chosen.
    liste->setCurrentIndex(-1);
    if (selection.empty())
        return;
    for (int i = 0; i < liste->count(); ++i)
        if (plat::EgalSansCasse(liste->itemData(i).toByteArray().toStdString(), selection)) {
            liste->setCurrentIndex(i);
            break;
        }
}

std::string Choix(const QComboBox* liste)
{
    // With nothing selected the result is an empty name, which ValideOk hands back and saves like
    // any other.
    return liste->currentIndex() < 0 ? std::string() : liste->currentData().toByteArray().toStdString();
}

} // namespace

TFenTableExchange::TFenTableExchange(QWidget* proprietaire, std::string& tableContacts, std::string& tableCalendrier,
                                     TGestionnaireBDD* bdd, std::string cheminConfig)
    : TDialogueBase(proprietaire), tableContacts_(tableContacts), tableCalendrier_(tableCalendrier),
      cheminConfig_(std::move(cheminConfig))
{
    // The open dossier's description may be null too, hence the tests further down; the lists then
    // stay empty.
    if (!bdd)
        bdd = GestionnaireBDD;
    if (cheminConfig_.empty())
        cheminConfig_ = CheminConfigDossier();

    setWindowTitle(plat::VersQString(textes::dossier::TitreTablesExchange));
    cboTableAction = new QComboBox(this);
    cboTableAction->setObjectName("cboTableAction");
    cboTableContact = new QComboBox(this);
    cboTableContact->setObjectName("cboTableContact");
    for (QComboBox* c : {cboTableAction, cboTableContact}) {
        c->setEditable(false);
        c->setMinimumWidth(250);
    }
    btnOK = new QPushButton(plat::VersQString(textes::dossier::Ok), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(textes::dossier::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(plat::VersQString(textes::dossier::TableCalendrier), this), 0, 0);
    grille->addWidget(cboTableAction, 0, 1);
    grille->addWidget(new QLabel(plat::VersQString(textes::dossier::TableContacts), this), 1, 0);
    grille->addWidget(cboTableContact, 1, 1);
    auto* boutons = plat::LigneBoutons({btnOK, btnAnnuler});
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grille);
    principal->addLayout(boutons);

    connect(btnOK, &QPushButton::clicked, this, &TFenTableExchange::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenTableExchange::reject);

    plat::TChargementDialogue chargement(*this);
    // Sorting comes before filling because the lists take the order of Tables as it stands.
    if (bdd)
        bdd->TrieTables();
    Remplit(cboTableAction, bdd, tableCalendrier_);
    Remplit(cboTableContact, bdd, tableContacts_);
}

bool TFenTableExchange::ValideOk()
{
    // The caller's strings are set before the file is written. A failed write shows a message but
    // still returns true, so the new names stay in force in memory. An empty path skips the write.
    tableContacts_ = Choix(cboTableContact);
    tableCalendrier_ = Choix(cboTableAction);
    if (!cheminConfig_.empty() && !EcritTablesExchange(cheminConfig_, tableContacts_, tableCalendrier_))
        plat::Messages().Erreur(textes::dossier::TitreTablesExchange,
                                plat::Complete(textes::dossier::EcritureImpossible, {plat::CheminEtRaisonEchec(cheminConfig_)}));
    return true;
}
