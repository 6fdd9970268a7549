// The grouping dialog opened from the inspector's "Regroupement" row: the rows read from the
// value, columns added and changed through the chooser, moves at the ends, deletion with its
// question, and Cancel after edits.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <map>
#include <memory>

#include "dossier/GestionnaireBDD.h"
#include "EditeursDialoguesAide.h"
#include "inspector/qt/FPtesRegroupementBDD.h"
#include "inspector/qt/FenChoixRegroupementBDD.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

namespace {

// A grid backed by a map, so a test can choose which inspector rows exist. An absent label reads
// as an empty string.
struct Grille : TGrilleInspecteur {
    // std::less<> lets find and count take a string_view directly, without building a std::string
    // for each lookup.
    std::map<std::string, std::string, std::less<>> valeurs;
    std::string ValeurParLibelle(std::string_view l) const override
    {
        auto it = valeurs.find(l);
        return it == valeurs.end() ? std::string() : it->second;
    }
    bool ExisteLibelle(std::string_view l) const override { return valeurs.count(l) > 0; }
};

// Reads the first column from top to bottom, so one comparison checks both the content and the
// order of the list.
QStringList Lignes(const QTreeWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(0);
    return r;
}

// Clears the selection first: in a list that allows several selected rows, setSelected would add
// to the earlier selection and the next button would act on more than row i.
void Selectionne(QTreeWidget* l, int i)
{
    l->clearSelection();
    l->topLevelItem(i)->setSelected(true);
}

// `nom` must be the object name of a button below `d`, because findChild returns null for an
// unknown name.
void Bouton(QWidget* d, const char* nom)
{
    d->findChild<QPushButton*>(nom)->click();
}

// Supplies one table, "clients", with three fields as the global database description, and a grid
// row naming that table. The destructor clears the global before the `bdd` member is destroyed.
class Regroupement : public ::testing::Test {
protected:
    Regroupement()
    {
        auto t = std::make_unique<TTableBDD>("clients");
        for (const char* c : {"nom", "ville", "pays"}) {
            // The field is given a plain pointer to its table, while the table owns the field
            // through its Champs list. Moving the table's unique_ptr into `bdd` afterwards doesn't
            // change the table's address, so that pointer stays valid.
            auto champ = std::make_unique<TChampBDD>(t.get());
            // Field names are declared with their table and in lower case; the chooser shows them
            // in upper case, as CLIENTS.PAYS.
            champ->Nom = std::string("clients.") + c;
            t->Champs.push_back(std::move(champ));
        }
        bdd.Tables.push_back(std::move(t));
        GestionnaireBDD = &bdd;
        EnregistreEditeursInspecteurQt();
        // The grid row that tells the dialog which tables may be used for grouping.
        grille.valeurs = {{"Tables BDD", "clients"}};
        ligne.TypeEditeur = "Regroupement";
    }
    ~Regroupement() override { GestionnaireBDD = nullptr; }

    TGestionnaireBDD bdd{"crm"};
    MessagesEditeurs messages;
    Grille grille;
    TParamValeurInspecteur ligne;
};

// Follows one list through all the buttons. V, N and P standing for VILLE, NOM and PAYS, it goes V
// N, then V N P after the add, P V N after the move to the start, P N N after the change, and P N
// after the deletion.
TEST_F(Regroupement, RowEditsTheListThroughTheChooser)
{
    std::string cellule = "CLIENTS.VILLE;CLIENTS.NOM";
    vttest::QuandModal<TFenPtesRegroupementBDD>([this](TFenPtesRegroupementBDD* d) {
        EXPECT_EQ(d->windowTitle(), "Regroupement");
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(d, "lstRegroupement")), (QStringList{"CLIENTS.VILLE", "CLIENTS.NOM"}));
        // Add: the chooser offers the tables' fields; its OK appends.
        vttest::QuandModal<TFenChoixRegroupementBDD>([](TFenChoixRegroupementBDD* c) {
            vttest::Enfant<QComboBox>(c, "cboChamps")->setCurrentText("CLIENTS.PAYS");
            vttest::Enfant<QPushButton>(c, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        // Moving the last row down or the first up changes nothing.
        Selectionne(vttest::Enfant<QTreeWidget>(d, "lstRegroupement"), 2);
        Bouton(d, "btnAvanceUn");
        Selectionne(vttest::Enfant<QTreeWidget>(d, "lstRegroupement"), 0);
        Bouton(d, "btnReculeUn");
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(d, "lstRegroupement")), (QStringList{"CLIENTS.VILLE", "CLIENTS.NOM", "CLIENTS.PAYS"}));
        Selectionne(vttest::Enfant<QTreeWidget>(d, "lstRegroupement"), 2);
        // Jumps straight to the top and shifts the others down, so CLIENTS.VILLE is at row 1 for
        // the change below.
        Bouton(d, "btnPositionDebut");
        // Modify: the chooser opens on the row and its OK replaces it.
        Selectionne(vttest::Enfant<QTreeWidget>(d, "lstRegroupement"), 1);
        vttest::QuandModal<TFenChoixRegroupementBDD>([](TFenChoixRegroupementBDD* c) {
            EXPECT_EQ(vttest::Enfant<QComboBox>(c, "cboChamps")->currentText(), "CLIENTS.VILLE");
            // CLIENTS.NOM is already in the list, and the dialog accepts it a second time.
            vttest::Enfant<QComboBox>(c, "cboChamps")->setCurrentText("CLIENTS.NOM");
            vttest::Enfant<QPushButton>(c, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*d, "btnModifier")->click();
        // Delete: asked with the column's name; No keeps it, Yes deletes it.
        Selectionne(vttest::Enfant<QTreeWidget>(d, "lstRegroupement"), 2);
        // The answers are used in order: No for the first click, Yes for the second. The row stays
        // selected after the No, so it needn't be selected again.
        messages.reponses = {false, true};
        vttest::Enfant<QPushButton>(*d, "btnSupprimer")->click();
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstRegroupement")->topLevelItemCount(), 3);
        vttest::Enfant<QPushButton>(*d, "btnSupprimer")->click();
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_EQ(messages.messages[1].titre, "Suppression");
        EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression de la colonne <CLIENTS.NOM>");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    // The steps above run inside this call, while the dialog is open; up to here they were only
    // prepared.
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "CLIENTS.PAYS;CLIENTS.NOM");
}

// Accepting an empty list still counts as OK and returns true with an empty cell. Cancelling after
// an addition returns false and leaves the cell as it was.
TEST_F(Regroupement, EmptyValueAndCancel)
{
    std::string cellule;
    vttest::QuandModal<TFenPtesRegroupementBDD>([](TFenPtesRegroupementBDD* d) {
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstRegroupement")->topLevelItemCount(), 0);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "");
    cellule = "CLIENTS.NOM";
    vttest::QuandModal<TFenPtesRegroupementBDD>([](TFenPtesRegroupementBDD* d) {
        // The chooser is accepted as it opens, so Cancel has a pending addition to discard.
        vttest::QuandModal<TFenChoixRegroupementBDD>([](TFenChoixRegroupementBDD* c) { vttest::Enfant<QPushButton>(c, "btnOk")->click(); });
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    EXPECT_FALSE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "CLIENTS.NOM");
}

} // namespace
