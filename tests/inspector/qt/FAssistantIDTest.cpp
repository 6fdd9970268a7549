// The zone-identifier wizard opened from the "Identifiant" row of the inspector and driven as a
// user would: the identifier comes back into the cell, the format entry into the screen block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../EnvironnementInspecteur.h"
#include "EditeursDialoguesAide.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FPtesChamp.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/AssistantID.h"
#include "inspector/qt/FAssistantID.h"
#include "inspector/qt/FFormatSpecifique.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "qrb/StructQRB.h"
#include "support/EnfantNomme.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

namespace {

// Drives the identifier wizard on a small in-memory screen document whose block holds one format,
// for {ZONE}. Environnement publishes the database description and the document through global
// pointers, then builds the row to edit. Some tests click the button in a real inspector window,
// others call the dispatcher with a cell string. In both cases the clicks are scheduled
// beforehand, because opening a dialog blocks the caller. The results are read from the cell or
// the row, and from the document written out again.
const std::string Ecran = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n"
                          "        TableBDD=client\r\n    [/tpl_config]\r\n    [tpl_formats_zones]\r\n"
                          "        [tpl_format]{ZONE}=N;2[/tpl_format]\r\n    [/tpl_formats_zones]\r\n"
                          "[/tpl_traitement]\r\n";

// A dossier's description (table CLIENT with NOM and NOTES) and an open screen document.
struct Environnement {
    // Fills the description and loads the document before publishing them, and looks for the block
    // only once the text is loaded, since the block belongs to the document.
    Environnement()
    {
        auto t = std::make_unique<TTableBDD>("client");
        // NOM is an ordinary field and NOTES a memo; the tests rely on that difference to see
        // which fields a kind of zone may use.
        for (const auto& [nom, type] : {std::pair{"client.NOM", "A"}, std::pair{"client.NOTES", "M"}}) {
            auto c = std::make_unique<TChampBDD>(t.get());
            c->Nom = nom;
            c->Type = type;
            t->Champs.push_back(std::move(c));
        }
        bdd.Tables.push_back(std::move(t));
        GestionnaireBDD = &bdd;
        doc.ChargeTexte(Ecran, "ISO-8859-15");
        StructureQRBCourante = &doc;
        bloc = doc.TrouveBloc("tpl_traitement", 0);
        EnregistreEditeursInspecteurQt();
    }
    // The globals point at members of this object, so they are reset before those members are
    // destroyed.
    ~Environnement()
    {
        GestionnaireBDD = nullptr;
        StructureQRBCourante = nullptr;
    }
    // Writes the document out again, so a test can compare the whole text and notice an unwanted
    // change anywhere in it.
    std::string Texte()
    {
        std::string t;
        doc.Serialise(t);
        return t;
    }
    // The row as an input zone builds it.
    TParamValeurInspecteur* Ligne(TListeLignesInspecteur& l, const char* id)
    {
        TParamValeurInspecteur* r = AjouteTypeInspecteur(l, "Identifiant", id, "IdZone", nullptr, false, nullptr, bloc);
        // The object type filters the fields offered: with 1002 the memo is left out, with 1030,
        // set by later tests, it is included.
        r->TypeObjet = 1002;
        // The query, type and value give the wizard an existing private virtual field, so the
        // tests can see what is kept or emptied on OK.
        r->Identifiant.ChampVirtuelPrive = true;
        r->Identifiant.SourceChampVirtuel = "SELECT 1";
        r->Identifiant.TypeChampVirtuel = "N";
        r->Identifiant.ValeursChampVirtuel = std::make_unique<TListeStrings>();
        r->Identifiant.ValeursChampVirtuel->Ajoute("un");
        return r;
    }

    MessagesEnregistres messages;
    TGestionnaireBDD bdd{"d"};
    TStructureQRB doc;
    TtplBlocQRB* bloc = nullptr;
};

// Clicks where the delegate draws the button. The rectangle is in viewport coordinates, so the
// event goes to the viewport, and the grid must be shown and laid out first.
void CliqueBouton(TInspecteurObjets& f, int ligne)
{
    const QRect r = f.AdvStringGrid->visualRect(f.AdvStringGrid->model()->index(ligne, ColonneBouton));
    QTest::mouseClick(f.AdvStringGrid->viewport(), Qt::LeftButton, {}, TDelegueInspecteur::RectangleBouton(r).center());
}

// Stands in for the grid when the dispatcher is called without an inspector window; it finds no
// label.
struct GrilleVide : TGrilleInspecteur {
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

// Returns null when the active modal window is missing or of another class, which is why callers
// test it before use.
TFenAssistantID* Assistant()
{
    return qobject_cast<TFenAssistantID*>(QApplication::activeModalWidget());
}

TEST(FAssistantID, FreeIdentifierWithAFormatFromTheInspectorRow)
{
    Environnement env;
    // Declared before the inspector, which is handed its address: destruction runs in reverse
    // order, so the window goes first.
    TListeLignesInspecteur l;
    TParamValeurInspecteur* ligne = env.Ligne(l, "ZONE");
    TInspecteurObjets f;
    f.Remplit(&l);
    f.show();
    bool vu = false;
    PendantExec([&] {
        TFenAssistantID* d = Assistant();
        ASSERT_NE(d, nullptr);
        vu = true;
        // ZONE names no field and has a query: the private virtual field is chosen.
        EXPECT_TRUE(d->radGenres[GenreId::VirtuelPrive]->isChecked());
        EXPECT_FALSE(d->radGenres[4]->isEnabled());
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboChamps")->count(), 1);   // CLIENT.NOM: no memo for an input zone
        d->radGenres[2]->click();
        EXPECT_TRUE(vttest::Enfant<QLineEdit>(d, "edtIdentifiantLibre")->isVisible());
        EXPECT_FALSE(vttest::Enfant<QComboBox>(d, "cboChamps")->isVisible());
        vttest::Enfant<QLineEdit>(d, "edtIdentifiantLibre")->clear();
        // Typed key by key so that the field's own input handling runs. It shows capitals at once,
        // while the space becomes an underscore only in the final identifier, MA_ZONE.
        QTest::keyClicks(vttest::Enfant<QLineEdit>(d, "edtIdentifiantLibre"), "ma zone");
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtIdentifiantLibre")->text(), "MA ZONE");
        // The inner action is queued before the format button is clicked, since that click blocks
        // in a second dialog nested in the first.
        PendantExec([] {
            auto* format = qobject_cast<TFenFormatSpecifique*>(QApplication::activeModalWidget());
            ASSERT_NE(format, nullptr);
            format->rbTypes[1]->click();
            vttest::Enfant<QLineEdit>(format, "edtNbDecimales")->setText("3");
            vttest::Enfant<QPushButton>(format, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(d, "btnFormatSpecifique")->click();
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    CliqueBouton(f, 0);
    // Stops here if the wizard was never reached; the checks below would then fail for a
    // misleading reason.
    ASSERT_TRUE(vu);
    // The wizard fills the inspector's cell; the row is read after the inspector itself has been
    // accepted.
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(ligne->Valeur, "MA_ZONE");
    // Another kind than the private field: its query and values are emptied, its type kept.
    EXPECT_EQ(ligne->Identifiant.SourceChampVirtuel, "");
    EXPECT_EQ(ligne->Identifiant.ValeursChampVirtuel->DonneNombre(), 0);
    EXPECT_EQ(ligne->Identifiant.TypeChampVirtuel, "N");
    // The format entry is renamed and not duplicated: {ZONE}=N;2 gives way to {MA_ZONE}, with the
    // 3 decimals typed in the nested dialog.
    EXPECT_EQ(env.Texte(), "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n"
                           "        TableBDD=client\r\n    [/tpl_config]\r\n    [tpl_formats_zones]\r\n"
                           "        [tpl_format]{MA_ZONE}=N;3;;;.;0;[/tpl_format]\r\n    [/tpl_formats_zones]\r\n[/tpl_traitement]\r\n");
    EXPECT_TRUE(env.messages.messages.empty());
}

TEST(FAssistantID, CancelChangesNothingAndEmptyIdentifiersAreRefused)
{
    Environnement env;
    TListeLignesInspecteur l;
    TParamValeurInspecteur* ligne = env.Ligne(l, "ZONE");
    TInspecteurObjets f;
    f.Remplit(&l);
    f.show();
    bool vu = false;
    PendantExec([&] {
        TFenAssistantID* d = Assistant();
        ASSERT_NE(d, nullptr);
        vu = true;
        d->radGenres[GenreId::ChampBDD]->click();
        EXPECT_TRUE(vttest::Enfant<QComboBox>(d, "cboChamps")->isVisible());
        vttest::Enfant<QPushButton>(d, "btnOK")->click();   // no field chosen
        // The refused OK leaves the wizard open, so the test can go on to another kind in the same
        // session.
        EXPECT_TRUE(d->isVisible());
        d->radGenres[GenreId::VirtuelPrive]->click();
        d->radTypesChamp[2]->click();   // a new type drops the held format
        // The format is held by the wizard until OK. It is empty here, yet the document compared
        // below still has its entry.
        EXPECT_EQ(d->FormatTenu(), "");
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    });
    CliqueBouton(f, 0);
    ASSERT_TRUE(vu);
    // The cell is checked before the inspector's OK, to show that Cancel in the wizard had already
    // left it alone.
    EXPECT_EQ(f.AdvStringGrid->model()->index(0, ColonneValeur).data().toString(), "ZONE");
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(ligne->Valeur, "ZONE");
    EXPECT_EQ(ligne->Identifiant.SourceChampVirtuel, "SELECT 1");
    // The text equals the original exactly, so neither the refused OK nor the cancelled wizard
    // touched the format block.
    EXPECT_EQ(env.Texte(), Ecran);
    ASSERT_EQ(env.messages.messages.size(), 1u);
    EXPECT_EQ(env.messages.messages[0].texte, "Identifiant obligatoire");
}

TEST(FAssistantID, DatabaseFieldKeepsItsNameAndTheMemoHidesTheFormat)
{
    Environnement env;
    TListeLignesInspecteur l;
    TParamValeurInspecteur* ligne = env.Ligne(l, "");
    ligne->TypeObjet = 1030;   // radio buttons: every field but files
    std::string cellule;
    GrilleVide grille;
    PendantExec([&] {
        TFenAssistantID* d = Assistant();
        ASSERT_NE(d, nullptr);
        // With an empty identifier the wizard starts on the database field, although the row also
        // carries a private query.
        EXPECT_TRUE(d->radGenres[GenreId::ChampBDD]->isChecked());
        auto* cboChamps = vttest::Enfant<QComboBox>(d, "cboChamps");
        EXPECT_EQ(cboChamps->count(), 2);
        cboChamps->setCurrentIndex(cboChamps->findText("CLIENT.NOTES"));
        // Changing the index from code does not emit activated, which Qt keeps for user choices,
        // so the signal is sent by hand.
        emit cboChamps->activated(cboChamps->currentIndex());
        EXPECT_FALSE(vttest::Enfant<QPushButton>(d, "btnFormatSpecifique")->isVisible());
        cboChamps->setCurrentIndex(cboChamps->findText("CLIENT.NOM"));
        emit cboChamps->activated(cboChamps->currentIndex());
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnFormatSpecifique")->isVisible());
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    // The row is handed straight to the dispatcher, so the identifier is read from the cell string
    // and no inspector has to be accepted.
    EXPECT_TRUE(AdvStringGridButtonClick(*ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "CLIENT.NOM");
}

// "Modifier champ" opens the field properties on the selected field of the description.
TEST(FAssistantID, ModifyFieldOpensTheFieldProperties)
{
    Environnement env;
    TListeLignesInspecteur l;
    TParamValeurInspecteur* ligne = env.Ligne(l, "");
    ligne->TypeObjet = 1030;
    std::string cellule;
    GrilleVide grille;
    // Filled inside the nested dialog and compared at the end, so a dialog that never opened also
    // fails the test.
    QString nomEdite;
    PendantExec([&] {
        TFenAssistantID* d = Assistant();
        ASSERT_NE(d, nullptr);
        auto* cboChamps = vttest::Enfant<QComboBox>(d, "cboChamps");
        cboChamps->setCurrentIndex(cboChamps->findText("CLIENT.NOM"));
        PendantExec([&] {
            ASSERT_NE(FenPtesChamp, nullptr);
            // The properties dialog edits the bare name, NOM, while the wizard lists the field
            // with its table, CLIENT.NOM.
            nomEdite = vttest::Enfant<TEditIdentifiant>(*FenPtesChamp, "edtNomChamp")->text();
            vttest::Enfant<QPushButton>(*FenPtesChamp, "btnAnnuler")->click();
        });
        vttest::Enfant<QPushButton>(d, "btnModifierChamp")->click();
        // The field list still has its selection after the properties are cancelled, so OK returns
        // the field that was chosen.
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(*ligne, cellule, grille, nullptr));
    EXPECT_EQ(nomEdite, QStringLiteral("NOM"));
    EXPECT_EQ(cellule, "CLIENT.NOM");
}

} // namespace
