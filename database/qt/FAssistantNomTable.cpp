/*
 * Creates a table of the database description through a short run of dialogs. CreeNouvelleTable
 * owns an unnamed table and lends it to the name dialog, whose ValideOk writes the name and
 * displayed text into it once the checks have passed. An optional link dialog then fills a list of
 * linked tables, which is used when the base fields are added. The table joins the caller's list
 * as the last step, so cancelling the name dialog frees it and leaves that list as it was.
 */
#include "database/qt/FAssistantNomTable.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "database/FonctionsBaseTable.h"
#include "database/TextesEnClair.h"
#include "database/qt/FAssistantLienAvecAutresTables.h"
#include "database/qt/ControlesBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenAssistantNomTable* FenAssistantNomTable = nullptr;

namespace {

using plat::Q;

} // namespace

TFenAssistantNomTable::TFenAssistantNomTable(QWidget* proprietaire, TTableBDD* table, const TListeTables& tables)
    : plat::TDialogueBase(proprietaire), table_(table), tables_(tables)
{
    setObjectName("TFenAssistantNomTable");
    setWindowTitle(Q("Création de la table dans la base de données"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* champs = new QFormLayout;
    edtNomTable = new TEditIdentifiant(TEditIdentifiant::Casse::Minuscules);
    edtNomTable->setObjectName("edtNomTable");
    edtNomTable->setText(Q(table->Nom));
    // Leaving the name box is caught by eventFilter, which calls edtNomTableExit on FocusOut.
    edtNomTable->installEventFilter(this);
    edtValeurEnClair = new QLineEdit;
    edtValeurEnClair->setObjectName("edtValeurEnClair");
    if (!table->Textes.empty())
        edtValeurEnClair->setText(Q(table->Textes.front()->Texte));
    champs->addRow(Q("Nom table :"), edtNomTable);
    champs->addRow(Q("Valeur affichée de la table :"_ansi), edtValeurEnClair);
    page->addLayout(champs);
    page->addWidget(new QLabel(Q("Rappel des tables existantes")));
    lstTablesDisponibles = new QListWidget;
    lstTablesDisponibles->setObjectName("lstTablesDisponibles");
    lstTablesDisponibles->setSortingEnabled(true);
    for (const auto& t : tables)
        lstTablesDisponibles->addItem(Q(t->Nom));
    // The first row is selected, or -1, meaning no row, when no table exists yet.
    lstTablesDisponibles->setCurrentRow(lstTablesDisponibles->count() ? 0 : -1);
    page->addWidget(lstTablesDisponibles, 1);
    blocInfos = new QLabel(Q("Dans l'application VantorTool c'est la valeur affichée qui est vue par les utilisateurs. "
                             "Par exemple : la table : sys_users - la valeur affichée : Utilisateurs"_ansi));
    blocInfos->setObjectName("blocInfos");
    blocInfos->setWordWrap(true);
    page->addWidget(blocInfos);
    btnOk = new QPushButton(Q("Suivant"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenAssistantNomTable::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenAssistantNomTable::reject);
    edtNomTable->setFocus();
}

bool TFenAssistantNomTable::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == edtNomTable && e->type() == QEvent::FocusOut)
        edtNomTableExit();
    return plat::TDialogueBase::eventFilter(objet, e);
}

void TFenAssistantNomTable::edtNomTableExit()
{
    if (!edtNomTable->text().isEmpty() && ProposeAVenir(edtValeurEnClair))
        ProposeTexte(edtValeurEnClair, Q(table_bdd::ValeurAfficheeProposee(plat::DepuisQString(edtNomTable->text()))));
}

// Checks run in order: name, displayed value, then the confirmation of ConfirmeNomReserve. table_
// is written after all three, so a refusal leaves it unchanged.
bool TFenAssistantNomTable::ValideOk()
{
    // OK pressed from the name box (Return) did not leave it: a proposal follows the name.
    if (!edtValeurEnClair->text().isEmpty() && ProposeAVenir(edtValeurEnClair))
        edtNomTableExit();
    const std::string nom = plat::DepuisQString(edtNomTable->text());
    std::string existante;
    std::string_view refus = table_bdd::ControleNomTable(nom, tables_, table_, &existante);
    QLineEdit* refusee = edtNomTable;
    if (refus.empty()) {
        // Checked once the name is accepted, so one message is shown at a time and refusee is the
        // box to correct.
        refus = textes_en_clair::ControleTextes({plat::DepuisQString(edtValeurEnClair->text())});
        refusee = edtValeurEnClair;
    }
    if (!refus.empty()) {
        // When the name check gives back an existing table, its row is selected in the reminder
        // list before the message appears.
        if (!existante.empty())
            if (const auto trouves = lstTablesDisponibles->findItems(Q(existante), Qt::MatchExactly); !trouves.isEmpty())
                lstTablesDisponibles->setCurrentItem(trouves.front());
        plat::Messages().Information("VantorTool", refus);
        SelectionneTexte(refusee);
        return false;
    }
    if (!ConfirmeNomReserve(edtNomTable, nom, table_->Nom, true))
        return false;
    table_->Nom = nom;
    const std::string valeur = plat::DepuisQString(edtValeurEnClair->text());
    // A typed value replaces all the texts of the table by a single one in the language of
    // LangueLibelles; an empty value keeps the texts already there.
    if (!valeur.empty()) {
        table_->Textes.clear();
        table_->Textes.push_back(std::make_unique<TBDDTexteEnClair>(table_bdd::LangueLibelles(), valeur, ""));
    }
    return true;
}

bool CreeNouvelleTable(QWidget* proprietaire, TListeTables& tables, std::string& nom)
{
    auto table = std::make_unique<TTableBDD>("");
    TListeTabStrings liens;
    {
        // The block destroys the dialog before the link question; the global pointer is set just
        // while exec runs, so it does not outlive the dialog.
        TFenAssistantNomTable dialogue(proprietaire, table.get(), tables);
        FenAssistantNomTable = &dialogue;
        const int resultat = dialogue.exec();
        FenAssistantNomTable = nullptr;
        if (resultat != plat::TDialogueBase::ResultatOk)
            return false;
    }
    if (plat::Messages().Question("Liens avec d'autres tables", "Souhaitez-vous établir des liens d'autres tables ?"_ansi)) {
        TFenAssistantLienAvecAutresTables assistant(proprietaire, table.get(), tables, &liens);
        FenAssistantLienAvecAutresTables = &assistant;
        // The result of exec is not needed: liens is rewritten by Ok alone, so a cancelled link
        // dialog leaves it empty and the table is still created.
        assistant.exec();
        FenAssistantLienAvecAutresTables = nullptr;
    }
    table_bdd::AjouteChampsBase(*table, &liens, table_bdd::LangueLibelles());
    // The name is copied out before the move, since table is null after push_back.
    nom = table->Nom;
    tables.push_back(std::move(table));
    return true;
}
