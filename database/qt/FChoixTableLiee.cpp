/*
 * Two small modal dialogs that each return one name through a string lent by the caller. ValideOk
 * checks the input and is the only place that writes the string, so cancelling leaves it as it
 * was. The string must outlive the dialog.
 */
#include "database/qt/FChoixTableLiee.h"

#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/ConfigTable.h"
#include "database/qt/ControlesBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenChoixTableLiee* FenChoixTableLiee = nullptr;
TFenFichierEncapsule* FenFichierEncapsule = nullptr;

namespace {

using plat::Q;

} // namespace

TFenChoixTableLiee::TFenChoixTableLiee(QWidget* proprietaire, std::string* nom, const TListeTables& tables)
    : plat::TDialogueBase(proprietaire), nom_(nom)
{
    setObjectName("TFenChoixTableLiee");
    setWindowTitle(Q("Choix de la table liée"_ansi));
    auto* page = new QVBoxLayout(this);
    lstChoixTables = new QListWidget;
    lstChoixTables->setObjectName("lstChoixTables");
    lstChoixTables->setSortingEnabled(true);
    // Empty entries in the list are skipped.
    for (const auto& t : tables)
        if (t)
            lstChoixTables->addItem(Q(t->Nom));
    // The list is sorted, so row 0 is the first name in order and not the first table added; -1
    // means no selection when there are no tables.
    lstChoixTables->setCurrentRow(lstChoixTables->count() ? 0 : -1);
    page->addWidget(lstChoixTables, 1);
    btnOK = new QPushButton(Q("OK"));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixTableLiee::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixTableLiee::reject);
    connect(lstChoixTables, &QListWidget::itemDoubleClicked, this, &TFenChoixTableLiee::accept);
    // Comes last because sizeHint depends on the finished layout.
    setFixedSize(sizeHint());
}

// Refuses when no row is current, as with an empty list.
bool TFenChoixTableLiee::ValideOk()
{
    const QListWidgetItem* choisie = lstChoixTables->currentItem();
    if (!choisie)
        return false;
    *nom_ = plat::DepuisQString(choisie->text());
    return true;
}

// The field list is kept by reference, not copied, so the caller must keep it alive as long as the
// dialog.
TFenFichierEncapsule::TFenFichierEncapsule(QWidget* proprietaire, std::string* nom, const TListeChamps& champs)
    : plat::TDialogueBase(proprietaire), nom_(nom), champs_(champs)
{
    setObjectName("TFenFichierEncapsule");
    setWindowTitle(Q("Nom champ pour fichiers encapsulés"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* ligne = new QFormLayout;
    edtNomChamps = new TEditIdentifiant(TEditIdentifiant::Casse::Majuscules);
    edtNomChamps->setObjectName("edtNomChamps");
    ligne->addRow(Q("Nom champ pour fichiers encapsulés :"_ansi), edtNomChamps);
    page->addLayout(ligne);
    btnOk = new QPushButton(Q("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenFichierEncapsule::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenFichierEncapsule::reject);
}

// An existing group closes the dialog with ResultatNon, which lets the caller tell this case from
// a cancel. The false that follows stops the normal validation, and the caller's string is not
// written.
bool TFenFichierEncapsule::ValideOk()
{
    const std::string nom = plat::DepuisQString(edtNomChamps->text());
    if (config_table::GroupeFichierExiste(champs_, nom)) {
        plat::Messages().Information("VantorTool", "Champ existant");
        done(ResultatNon);
        return false;
    }
    *nom_ = nom;
    return true;
}
