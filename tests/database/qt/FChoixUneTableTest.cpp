// The single-table chooser: the table selected on entry, fixed lists, "Précédent", the created
// flag, "Nouvelle table" (saved at once outside the wizard form), and the inspector's
// "Mono-Table" row that opens it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../BddExemple.h"
#include "base/ListeStrings.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DialoguesBDD.h"
#include "database/qt/FAssistantNomTable.h"
#include "database/qt/FChoixUneTable.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "support/AttenteGui.h"
#include "SupportDialoguesBDD.h"
#include "support/EnfantNomme.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;

namespace {

using Messages = vttest::MessagesInstalles;
using vttest::Elements;
// A fake of the structure services that installs itself and records the calls it receives in
// `appels`, so a test can tell whether the structure was synchronised or left alone.
struct Structure : vttest::FauxServicesStructure {
    // A member is built after the base class and destroyed before it, so `this` refers to a
    // complete fake at both ends.
    plat::ServiceInstalle<TServicesStructure> installe{this};
};

// Fixture for the single-table chooser. Creating a table goes beyond the database object, so
// besides the example tables it provides an open folder on a temporary disk location and the
// recording fake of the structure services. Database and folder are reached through globals set up
// here.
class ChoixUneTable : public ::testing::Test {
protected:
    ChoixUneTable()
    {
        vttest::RemplitBddExemple(bdd);
        GestionnaireBDD = &bdd;
        // Created first, so the folder object is built on an existing tree; config.conf is read
        // from this place after a table has been created.
        std::filesystem::create_directories(base.path() / "crm" / "system");
        dossier = std::make_unique<TDossierOuvert>((base.path() / "crm").string(), base.str(), "crm");
        DossierOuvert = dossier.get();
    }
    // Clears both globals while the objects they point to still exist.
    ~ChoixUneTable() override
    {
        GestionnaireBDD = nullptr;
        DossierOuvert = nullptr;
    }
    // "Nouvelle table" answered with a name typed in the name dialog.
    void CreeTable(TFenChoixUneTable& f, const QString& nom)
    {
        vttest::QuandModal<TFenAssistantNomTable>([nom](TFenAssistantNomTable* d) {
            vttest::Enfant<TEditIdentifiant>(*d, "edtNomTable")->insert(nom);
            // The exit handler is called directly, as the script does not move the focus out of
            // the edit.
            d->edtNomTableExit();
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(f, "btnNouvelleTable")->click();
    }

    TGestionnaireBDD bdd{"crm"};
    // Declared before dossier and so destroyed after it: the folder object goes while its
    // directory still exists.
    vttest::TempDir base;
    std::unique_ptr<TDossierOuvert> dossier;
    Messages messages;
    Structure structure;
};

// Three dialogs in turn: all the database's tables, a fixed list, and a list with nothing in it.
TEST_F(ChoixUneTable, CurrentTableSelectedAndWrittenBack)
{
    std::string table = "COMMANDE";
    TFenChoixUneTable f(nullptr, &table, nullptr, false);
    EXPECT_EQ(f.windowTitle(), "Choix de la table");
    EXPECT_EQ(Elements(vttest::Enfant<QComboBox>(f, "cboTableBDD")), (QStringList{"client", "commande", "ligne"}));
    // COMMANDE was passed in, so the entry is found whatever the case.
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboTableBDD")->currentText(), "commande");
    EXPECT_TRUE(f.btnOK->isVisibleTo(&f));
    EXPECT_FALSE(f.btnPrecedent->isVisibleTo(&f));
    vttest::Enfant<QComboBox>(f, "cboTableBDD")->setCurrentIndex(2);
    f.btnOK->click();
    EXPECT_EQ(table, "ligne");
    // A fixed list: exactly its names, no "Nouvelle table"; an unknown table selects the first.
    TListeStrings liste;
    liste.Ajoute("ligne");
    liste.Ajoute("client");
    std::string autre = "absente";
    TFenChoixUneTable g(nullptr, &autre, &liste, false);
    // The list is given as ligne, client and shown sorted; commande, which is in the database,
    // must not appear.
    EXPECT_EQ(Elements(vttest::Enfant<QComboBox>(g, "cboTableBDD")), (QStringList{"client", "ligne"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(g, "cboTableBDD")->currentText(), "client");
    EXPECT_FALSE(vttest::Enfant<QPushButton>(g, "btnNouvelleTable")->isVisibleTo(&g));
    g.btnAnnuler->click();
    // The dialog had client selected, but Cancel leaves the caller's unknown name alone.
    EXPECT_EQ(autre, "absente");
    // No tables: an empty name.
    TListeStrings vide;
    // An empty list is not the same as none: a null pointer offers all the tables, an empty list
    // offers nothing.
    TFenChoixUneTable h(nullptr, &autre, &vide, false);
    h.btnOK->click();
    EXPECT_EQ(autre, "");
}

// Follows the created flag over two openings: set when the table chosen is one made through the
// wizard, cleared when it is an existing one.
TEST_F(ChoixUneTable, WizardStepWithCreatedTables)
{
    std::string table = "client";
    bool cree = true;
    TListeStrings creees;
    TFenChoixUneTable f(nullptr, &table, nullptr, true, &cree, &creees);
    // The flag came in as true: the constructor resets it, so an earlier answer does not linger.
    EXPECT_FALSE(cree);
    EXPECT_FALSE(f.btnOK->isVisibleTo(&f));
    EXPECT_TRUE(f.btnSuivant->isVisibleTo(&f));
    std::string infos = "Choisissez la table principale";
    f.AfficheInfos(&infos);
    EXPECT_TRUE(vttest::Enfant<QLabel>(f, "blocInfos")->isVisibleTo(&f));
    CreeTable(f, QString::fromUtf8("Fiche Clienté"));
    // The typed name became an identifier, lower case with an underscore and no accent, and the
    // new table is selected at once.
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboTableBDD")->currentText(), "fiche_cliente");
    ASSERT_EQ(creees.DonneNombre(), 1);
    EXPECT_EQ(*creees.DonneChaine(0), "fiche_cliente");
    // The wizard leaves the structure for the scripts to save.
    EXPECT_TRUE(structure.appels.empty());
    f.btnPrecedent->click();
    EXPECT_EQ(f.result(), 3);
    // Going back still writes the choice and the flag.
    EXPECT_EQ(table, "fiche_cliente");
    EXPECT_TRUE(cree);
    TFenChoixUneTable g(nullptr, &table, nullptr, true, &cree, &creees);
    vttest::Enfant<QComboBox>(g, "cboTableBDD")->setCurrentIndex(0);
    g.btnSuivant->click();
    EXPECT_EQ(g.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(table, "client");
    // creees still holds fiche_cliente, so the flag follows the table selected and not the fact
    // that tables were created.
    EXPECT_FALSE(cree);
}

// First the refusals, which must change nothing, then an accepted name, checked down to the
// table's title, fields and configuration entry.
TEST_F(ChoixUneTable, NewTableOutsideTheWizardIsSavedAtOnce)
{
    std::string table;
    TFenChoixUneTable f(nullptr, &table, nullptr, false);
    // Refusals keep the name dialog open.
    vttest::QuandModal<TFenAssistantNomTable>([this](TFenAssistantNomTable* d) {
        // One name for each refusal, in the order of the messages checked below: empty, already in
        // use, and containing "_alias".
        for (const char* nom : {"", "client", "ventes_alias2"}) {
            vttest::Enfant<TEditIdentifiant>(*d, "edtNomTable")->setText(nom);
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
            EXPECT_TRUE(d->isVisible());
        }
        // The name already in use left its table selected in the list, and the refusal after it
        // did not move the selection.
        EXPECT_EQ(vttest::Enfant<QListWidget>(*d, "lstTablesDisponibles")->currentItem()->text(), "client");
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnNouvelleTable")->click();
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[0].texte, "Nom table obligatoire");
    EXPECT_EQ(messages.messages[1].texte, std::string("Nom table déjà existant"_ansi));
    EXPECT_EQ(messages.messages[2].texte, std::string("Contenu '_alias' non autorisé"_ansi));
    // Neither the refusals nor the final Cancel added a table or called the structure services.
    EXPECT_EQ(bdd.Tables.size(), 3u);
    EXPECT_TRUE(structure.appels.empty());

    CreeTable(f, "facture");
    ASSERT_EQ(bdd.Tables.size(), 4u);
    const TTableBDD& t = *bdd.Tables.back();
    EXPECT_EQ(t.Nom, "facture");
    ASSERT_EQ(t.Textes.size(), 1u);
    // The title is made from the name with a capital: facture gives Facture.
    EXPECT_EQ(t.Textes[0]->Texte, "Facture");
    EXPECT_EQ(t.Textes[0]->CodeLangue, "FR");
    ASSERT_EQ(t.Champs.size(), 9u);
    // The first field's name combines the table name as it stands and ID_ with the table name in
    // capitals.
    EXPECT_EQ(t.Champs[0]->Nom, "facture.ID_FACTURE");
    // Cle, Type and Taille are joined so that one comparison covers all three.
    EXPECT_EQ(t.Champs[0]->Cle + t.Champs[0]->Type + t.Champs[0]->Taille, "PA32");
    EXPECT_EQ(t.Champs[0]->Textes[0]->Texte, std::string("Clé interne"_ansi));
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboTableBDD")->currentText(), "facture");
    // Outside the wizard the structure is synchronised straight away, where the wizard test
    // expects no call at all.
    EXPECT_EQ(structure.appels.back(), "SynchroBddDirecteLocale()");
    const std::string config = vttest::ReadBytes(base.path() / "crm" / "system" / "config.conf");
    EXPECT_NE(config.find("=facture;"), std::string::npos) << config;
}

// The row's cell is both the table selected on entry and the place where the choice is written.
TEST_F(ChoixUneTable, OpensFromTheInspectorsMonoTableRow)
{
    InstalleDialoguesBDD();
    vttest::GrilleFixe grille;
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "Mono-Table";
    std::string cellule = "client";
    vttest::QuandModal<TFenChoixUneTable>([](TFenChoixUneTable* d) {
        // The global gives access to the dialog while it is open.
        EXPECT_EQ(FenChoixUneTable, d);
        auto* cboTableBDD = vttest::Enfant<QComboBox>(*d, "cboTableBDD");
        EXPECT_EQ(cboTableBDD->currentText(), "client");
        cboTableBDD->setCurrentIndex(cboTableBDD->findText("ligne"));
        d->btnOK->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "ligne");
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}

} // namespace
