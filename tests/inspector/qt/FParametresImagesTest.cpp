// The picture-source dialog opened from an image zone's "Paramètres" row: the kind chosen from
// the stored settings, the refusals of OK, the row and the cell's summary after OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "../EnvironnementInspecteur.h"
#include "EditeursDialoguesAide.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/qt/FParametresImages.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "support/EnfantNomme.h"

namespace {

// Opens the picture-source dialog through the inspector dispatch and checks how stored settings
// select a kind, and how the chosen kind is written back. The grid stub provides the identifier,
// which the dialog reads from another row. Presse joins the pieces: it queues the actions for the
// open dialog, clicks the row's button and returns once the dialog has closed. The row's Image
// settings and the cell's summary are then compared, and the second test reuses the same row for a
// second opening.
struct Grille : TGrilleInspecteur {
    std::string id;
    std::string ValeurParLibelle(std::string_view l) const override { return l == "Identifiant" ? id : ""; }
    bool ExisteLibelle(std::string_view) const override { return true; }
};

// Returns what the dispatch reports, true after an accepted dialog. The action must close the
// dialog itself, since the click does not return before that. A failed assertion inside the lambda
// leaves only the lambda.
bool Presse(TParamValeurInspecteur& ligne, std::string& cellule, const Grille& grille,
            std::function<void(TFenParametresImages*)> action)
{
    EnregistreEditeursInspecteurQt();
    PendantExec([action] {
        auto* d = qobject_cast<TFenParametresImages*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        action(d);
    });
    return AdvStringGridButtonClick(ligne, cellule, grille, nullptr);
}

TEST(FParametresImages, UrlWithoutIdentifierRefusedThenFixedPicture)
{
    MessagesEnregistres messages;
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "ParametresImages";
    // A quoted literal holding a URL selects kind 2, with no other setting needed.
    ligne.Image.FormuleImage = "'http://x/a.png'";
    // The identifier stays empty, which makes the first OK fail while a kind other than the fixed
    // picture is selected.
    Grille grille;
    std::string cellule;
    EXPECT_TRUE(Presse(ligne, cellule, grille, [](TFenParametresImages* d) {
        EXPECT_TRUE(d->radGenres[2]->isChecked());
        EXPECT_TRUE(d->radGenres[3]->isVisibleTo(d));
        // Kind 4, a field of another table, is offered only when the row allows other tables; the
        // second test sets that flag.
        EXPECT_FALSE(d->radGenres[4]->isVisibleTo(d));
        EXPECT_EQ(d->radGenres[3]->text(),
                  QString::fromUtf8("Image variable encapsulée dans un champ d'une table de la sélection"));
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        d->radGenres[0]->click();
        EXPECT_TRUE(vttest::Enfant<QLineEdit>(d, "edtNomImageFixe")->isVisibleTo(d));
        // The missing name is reported this time, not the identifier: a fixed picture is accepted
        // without one.
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
        vttest::Enfant<QLineEdit>(d, "edtNomImageFixe")->setText("logo.png");
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    }));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].texte, "Identifiant de l'image obligatoire");
    EXPECT_EQ(messages.messages[1].texte, "Nom de l'image fixe obligatoire");
    EXPECT_EQ(ligne.Image.ImageFixe, "logo.png");
    // Accepting another kind clears the formula of the former one, so the row does not keep two
    // sources.
    EXPECT_EQ(ligne.Image.FormuleImage, "");
    EXPECT_EQ(cellule, "Image fixe : logo.png");
}

TEST(FParametresImages, VariableFolderAndOtherTable)
{
    MessagesEnregistres messages;
    TGestionnaireBDD bdd("d");
    for (const char* nom : {"photos", "clients"}) {
        auto t = std::make_unique<TTableBDD>(nom);
        auto c = std::make_unique<TChampBDD>(t.get());
        c->Nom = std::string(nom) + ".IMAGE";
        // Only photos gets a field of type L, the type that makes a table eligible; clients has an
        // A field and must not be listed.
        c->Type = std::string(nom) == "photos" ? "L" : "A";
        // Moving the unique_ptr hands over ownership without moving the field object, so the order
        // of these moves does not disturb the pointers between table and field.
        t->Champs.push_back(std::move(c));
        bdd.Tables.push_back(std::move(t));
    }
    // The global points at a local object, so it is reset to null before the test ends.
    GestionnaireBDD = &bdd;
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "ParametresImages";
    ligne.Image.FormuleImage = "{CHEMIN}";
    ligne.Image.RepertoireBaseVariable = "<REP_DOSSIER_PRIVE2>";   // no private folder here
    ligne.Image.AutresTablesAutorisees = true;
    Grille grille;
    grille.id = "IMG";
    std::string cellule;
    EXPECT_TRUE(Presse(ligne, cellule, grille, [](TFenParametresImages* d) {
        EXPECT_TRUE(d->radGenres[1]->isChecked());
        // The stored base folder is not available, so the list falls back to the system images
        // folder, and OK then stores that replacement in the row.
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboRepertoireBase")->currentText(), "<REP_SYSTEM_IMAGES>");
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboAutresTablesBdd")->count(), 1);   // the tables with a file field
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    }));
    EXPECT_EQ(ligne.Image.RepertoireBaseVariable, "<REP_SYSTEM_IMAGES>");
    EXPECT_EQ(cellule, A("Image variable dans un répertoire défini"));

    EXPECT_TRUE(Presse(ligne, cellule, grille, [](TFenParametresImages* d) {
        d->radGenres[4]->click();
        vttest::Enfant<QComboBox>(d, "cboAutresTablesBdd")->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the
        // signal is sent by hand to have the field list filled.
        emit vttest::Enfant<QComboBox>(d, "cboAutresTablesBdd")->activated(0);
        ASSERT_EQ(vttest::Enfant<QComboBox>(d, "cboAutresChampsBdd")->count(), 1);
        // The only field available is still not preselected, so the user has to pick it.
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboAutresChampsBdd")->currentIndex(), -1);
        vttest::Enfant<QComboBox>(d, "cboAutresChampsBdd")->setCurrentIndex(0);
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    }));
    EXPECT_EQ(ligne.Image.AutreTableBdd, "photos");
    // The field name comes back in upper case, although the table was built with "photos.IMAGE".
    EXPECT_EQ(ligne.Image.AutreChampBdd, "PHOTOS.IMAGE");
    EXPECT_EQ(ligne.Image.FormuleImage, "");
    EXPECT_EQ(cellule, A("Image encapculée dans un champ d'une autre table"));
    GestionnaireBDD = nullptr;
}

} // namespace
