// The smartphone layout dialog and the external QRB choice, driven with the mouse and keyboard
// offscreen: zones dragged to empty cells, exchanged and taken out, the places checked in the
// zone lines the screen is saved with.
#include <gtest/gtest.h>

#include <filesystem>

#include <QComboBox>
#include <QScrollBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/qt/FenChoixQRBExterne.h"
#include "designer/qt/FenDispositionSmartphone.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"
#include "support/EnfantNomme.h"

namespace {

// A form screen: A and B placed on row 1, C marked without a place, D not marked, and E marked
// inside a container; a second form holds F on row 2.
const char* const Ecran =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=2\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n"
    "        [tpl_formulaire:Hauteur=300]\r\n"
    "            [Type=OBJET_LIBELLE_HTML,Id=A,MobileOk=Oui,Row=1,Col=0,Left=0,Top=0,Width=60,Height=17,"
    "Texte|FR=Nom]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=B,MobileOk=Oui,Row=1,Col=1,Left=0,Top=30,Width=60,Height=17,"
    "TypeZone=A]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=C,MobileOk=Oui,Row=-1,Col=0,Left=0,Top=60,Width=60,Height=17,"
    "TypeZone=A]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=D,Left=0,Top=90,Width=60,Height=17,TypeZone=A]\r\n"
    "            [Type=OBJET_CADRE_HTML,Id=K,Left=100,Top=10,Width=200,Height=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=E,IdContainer=K,MobileOk=Oui,Row=3,Col=0,Left=1,Top=2,Width=60,"
    "Height=17,TypeZone=A]\r\n"
    "        [/tpl_formulaire]\r\n"
    "        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=F,MobileOk=Oui,Row=2,Col=1,Left=0,Top=0,Width=60,Height=17,TypeZone=A]\r\n"
    "        [/tpl_formulaire]\r\n"
    "    [/tpl_contexte]\r\n"
    "[/tpl_traitement]\r\n";

// One zone and no MobileOk key, so the dialog has nothing to place.
const char* const SansMarque =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=2\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n"
    "        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=D,Left=0,Top=0,Width=60,Height=17,TypeZone=A]\r\n"
    "        [/tpl_formulaire]\r\n"
    "    [/tpl_contexte]\r\n"
    "[/tpl_traitement]\r\n";

// Each test loads a screen with Ouvre, works on the dialog with the mouse or keyboard, then reads
// the places back with PlaceEnregistree from the text the document would be saved as.
class FenDispositionSmartphone : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global points at a member of the fixture, so TearDown has to clear it before that
        // member is destroyed. The registry is filled here because Ouvre loads zones afterwards.
        DossierOuvert = &dossier;
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        page.resize(800, 600);
    }
    void TearDown() override
    {
        // The document is emptied while DossierOuvert is still set; doc is null when a test never
        // called Ouvre.
        if (doc)
            doc->Vide();
        DossierOuvert = nullptr;
    }

    // Reads the screen and loads every form's zones onto a hidden design window.
    void Ouvre(const char* texte)
    {
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(texte);
        StructureQRBCourante = doc.get();
        std::vector<TFormulaireQRB*> formulaires;
        doc->RecenseFormulaires(formulaires);
        for (TFormulaireQRB* f : formulaires) {
            auto* w = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &page, 0, 0, 700, 300, true, false);
            w->hide();
            TStructFenetreIntegree* s = w->DonneStructure();
            // The window's structure is linked to its form and step before ChargeZonesFormulaire
            // puts the zones on it. The window serves as its own reference surface.
            s->Formulaire = f;
            s->Traitement = f->DonneTraitement();
            s->SurfaceReference = s;
            // The form receives the function that deletes the window. The window is also a Qt
            // child of page, which is declared before doc and so outlives it; a window deleted
            // earlier simply leaves its parent's list.
            f->AttacheFenetre(w, s, [](TFenetreIntegree* x) { delete x; });
            ChargeZonesFormulaire(w, f, f->DonneTraitement(), doc.get());
        }
    }
    TtplBlocQRB* Traitement() const { return doc->TrouveBloc("tpl_traitement", 0); }

    // "MobileOk=Oui,Row=…,Col=…" of a zone's saved line, "" when the line holds no mark.
    std::string PlaceEnregistree(const std::string& id) const
    {
        std::string contenu;
        EXPECT_TRUE(doc->DonneContenuFichier(contenu));
        // The comma closes the identifier, so "A" does not match a longer one starting with the
        // same letter, and "Id=" does not match "IdContainer=".
        const size_t ligne = contenu.find("Id=" + id + ",");
        EXPECT_NE(ligne, std::string::npos) << id;
        const std::string texte = contenu.substr(ligne, contenu.find("\r\n", ligne) - ligne);
        const size_t debut = texte.find("MobileOk=");
        if (debut == std::string::npos) {
            // A zone without the mark must not keep a place either.
            EXPECT_EQ(texte.find("Row="), std::string::npos) << texte;
            return "";
        }
        // Cuts from MobileOk to the comma or bracket after Col, which relies on the three keys
        // being written side by side. "MobileOk=Oui,Row=1,Col=0,Left=0" gives
        // "MobileOk=Oui,Row=1,Col=0".
        const size_t col = texte.find("Col=", debut);
        return texte.substr(debut, texte.find_first_of(",]", col) - debut);
    }

    // Rows of a TCelluleMobile count from 1 and columns from 0, while the rows of the table model
    // count from 0.
    static QPoint Centre(const TFenPresentationMobile& f, TCelluleMobile c) { return f.RectangleCellule(c).center(); }
    // Presses on one cell, moves over the grid in a few steps and releases on another.
    static void Glisse(TFenPresentationMobile& f, TCelluleMobile de, TCelluleMobile vers)
    {
        // A table view receives its mouse events on the viewport, so the cell centres are used as
        // viewport positions.
        QWidget* v = vttest::Enfant<QTableView>(&f, "StringGrid")->viewport();
        const QPoint a = Centre(f, de);
        const QPoint b = Centre(f, vers);
        QTest::mousePress(v, Qt::LeftButton, {}, a);
        // Moves to 1/4, 2/4, 3/4 and 4/4 of the way. Multiplying before dividing makes the last
        // move land exactly on b.
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(v, a + (b - a) * i / 4);
        QTest::mouseRelease(v, Qt::LeftButton, {}, b);
    }

    // Order matters from here down: each ServiceInstalle holds the address of the object declared
    // just before it and must be removed first. FR is the language of the captions in the screens.
    EnvironnementZones env{{"FR"}};
    TDossierOuvert dossier{"dossier", "base", "demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    QWidget page;
    // Last member, so the document is destroyed before the page and the services its windows were
    // built with.
    std::unique_ptr<TStructureQRB> doc;
};

TEST_F(FenDispositionSmartphone, DragAndDropMovesZonesToEmptyCellsAndOkSavesTheirPlaces)
{
    Ouvre(Ecran);
    TFenPresentationMobile f(nullptr, Traitement());
    f.show();
    // The drags aim at cell rectangles of the grid, so the window has to be on screen before they
    // are computed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(messages.messages.empty());
    // Rows 1-3 placed (E in its container on 3), C below them on 4; two columns.
    QTableView* grille = vttest::Enfant<QTableView>(&f, "StringGrid");
    // The highest Col in the screen is 1 (B and F), hence two columns. Header sections count from
    // 0, so section 1 reads "Colonne 2".
    EXPECT_EQ(grille->model()->columnCount(), 2);
    EXPECT_EQ(grille->model()->headerData(1, Qt::Horizontal).toString(), "Colonne 2");
    const auto texte = [&](int ligne, int colonne) {
        return grille->model()->index(ligne - 1, colonne).data().toString().toStdString();
    };
    // A cell shows the zone's text, or its identifier when it has none (E and C), then its kind.
    EXPECT_EQ(texte(1, 0), "Nom||Texte simple");
    EXPECT_EQ(texte(3, 0), "E||Saisie");
    EXPECT_EQ(texte(4, 0), "C||Saisie");
    // CelluleSousPointeur is the inverse of RectangleCellule; the drags depend on the two
    // agreeing.
    EXPECT_EQ(f.CelluleSousPointeur(Centre(f, {4, 0})), (TCelluleMobile{4, 0}));

    // Onto an occupied cell: refused; onto an empty one: moved there and made current.
    Glisse(f, {1, 0}, {1, 1});
    // {1, 1} holds B, so A stays where it was.
    EXPECT_EQ(texte(1, 0), "Nom||Texte simple");
    // Row 2 already has F in column 1, but column 0 is free.
    Glisse(f, {1, 0}, {2, 0});
    EXPECT_EQ(texte(1, 0), "");
    EXPECT_EQ(texte(2, 0), "Nom||Texte simple");
    EXPECT_EQ(f.DonneDisposition().DonneCourante(), (TCelluleMobile{2, 0}));
    // The same cell in both numberings: grid row 2 is model row 1.
    EXPECT_EQ(grille->currentIndex(), grille->model()->index(1, 0));
    // From an empty cell nothing is dragged; a plain click selects.
    Glisse(f, {5, 1}, {5, 0});
    // Makes C current, which the next two buttons need as they act on the current cell.
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, Centre(f, {4, 0}));
    EXPECT_EQ(f.DonneDisposition().DonneCourante(), (TCelluleMobile{4, 0}));
    // C exchanged with its empty right neighbour, then taken out of the grid from there.
    QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btn_droite"), Qt::LeftButton);
    EXPECT_EQ(texte(4, 1), "C||Saisie");
    EXPECT_EQ(f.DonneDisposition().DonneCourante(), (TCelluleMobile{4, 1}));
    QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnSupprimerMobile"), Qt::LeftButton);
    EXPECT_EQ(texte(4, 1), "");
    // The dragged zone goes on down in the same grid after scrolling.
    grille->scrollTo(grille->model()->index(40, 0), QAbstractItemView::PositionAtTop);
    // Proves that the grid really scrolls; otherwise the next drag would test nothing new.
    ASSERT_GT(grille->verticalScrollBar()->value(), 0);
    // Model row 2 is grid row 3, so E comes to the top and the drag to row 5 uses positions
    // shifted by the scrolling.
    grille->scrollTo(grille->model()->index(2, 0), QAbstractItemView::PositionAtTop);
    Glisse(f, {3, 0}, {5, 1});
    EXPECT_EQ(texte(5, 1), "E||Saisie");

    QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnOK"), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(PlaceEnregistree("A"), "MobileOk=Oui,Row=2,Col=0");
    EXPECT_EQ(PlaceEnregistree("B"), "MobileOk=Oui,Row=1,Col=1");
    // Taking C out of the grid removes its mark as well as its place; D never had one.
    EXPECT_EQ(PlaceEnregistree("C"), "");
    EXPECT_EQ(PlaceEnregistree("D"), "");
    EXPECT_EQ(PlaceEnregistree("E"), "MobileOk=Oui,Row=5,Col=1");
    // F comes from the second form: the zones of both forms share one grid, and an untouched one
    // is saved as it was.
    EXPECT_EQ(PlaceEnregistree("F"), "MobileOk=Oui,Row=2,Col=1");
}

TEST_F(FenDispositionSmartphone, EscapeLeavesEveryPlaceAsItWas)
{
    Ouvre(Ecran);
    TFenPresentationMobile f(nullptr, Traitement());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    Glisse(f, {1, 0}, {6, 1});
    // Makes sure the drag took effect, since without a change the checks after Escape would prove
    // nothing. It also means that the next button takes out A, the zone just moved.
    ASSERT_EQ(f.DonneDisposition().DonneCourante(), (TCelluleMobile{6, 1}));
    QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnSupprimerMobile"), Qt::LeftButton);
    // The key is sent to the grid, not to the dialog, so Escape has to work while the grid has the
    // focus.
    QTest::keyClick(vttest::Enfant<QTableView>(&f, "StringGrid"), Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(PlaceEnregistree("A"), "MobileOk=Oui,Row=1,Col=0");
    // The dialog shows C on row 4, yet cancelling leaves the original Row=-1 in the file.
    EXPECT_EQ(PlaceEnregistree("C"), "MobileOk=Oui,Row=-1,Col=0");
}

TEST_F(FenDispositionSmartphone, ColumnsAddedAndTheLastOneRemovedFromItsButtons)
{
    Ouvre(Ecran);
    TFenPresentationMobile f(nullptr, Traitement());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTableView* grille = vttest::Enfant<QTableView>(&f, "StringGrid");
    // Selects F's cell, in a column that is about to be removed.
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, Centre(f, {2, 1}));
    QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnAjouterColonne"), Qt::LeftButton);
    EXPECT_EQ(grille->model()->columnCount(), 3);
    EXPECT_EQ(grille->model()->headerData(2, Qt::Horizontal).toString(), "Colonne 3");
    // The affirmative answer is set again before each removal click. The first click takes away
    // the empty third column, the second the one holding B and F.
    messages.reponses = {true};
    QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnSupprimerColonne"), Qt::LeftButton);
    messages.reponses = {true};
    QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnSupprimerColonne"), Qt::LeftButton);
    EXPECT_EQ(grille->model()->columnCount(), 1);
    // B and F go below C (row 4), in their order; the current cell stays in the grid.
    EXPECT_EQ(grille->model()->index(4, 0).data().toString(), "B||Saisie");
    EXPECT_EQ(grille->model()->index(5, 0).data().toString(), "F||Saisie");
    // The current cell was {2, 1}; its column is gone, so it keeps its row and falls back to
    // column 0.
    EXPECT_EQ(f.DonneDisposition().DonneCourante(), (TCelluleMobile{2, 0}));
    QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnOK"), Qt::LeftButton);
    // Model rows 4 and 5 are saved as rows 5 and 6, and both zones now have Col=0.
    EXPECT_EQ(PlaceEnregistree("B"), "MobileOk=Oui,Row=5,Col=0");
    EXPECT_EQ(PlaceEnregistree("F"), "MobileOk=Oui,Row=6,Col=0");
}

TEST_F(FenDispositionSmartphone, AScreenWithoutMarkedZonesSaysHowToMarkThem)
{
    Ouvre(SansMarque);
    TFenPresentationMobile f(nullptr, Traitement());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Exactly one message appears on opening, and the dialog still shows a usable grid with one
    // empty column.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, plat::DepuisQString(QString::fromUtf8(
                                              "Aucun zone définie pour le Smartphone\nClic droit sur une zone à "
                                              "définir, valider \"Mode Smartphone\"")));
    QTableView* grille = vttest::Enfant<QTableView>(&f, "StringGrid");
    EXPECT_EQ(grille->model()->columnCount(), 1);
    EXPECT_EQ(grille->model()->index(0, 0).data().toString(), "");
}

// The external QRB choice over a dossier with two agenda QRBs.
class FenChoixQRBExterne : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so config and dossier are ready. The
    // second file sits in a subfolder to show that the choice also covers those.
    FenChoixQRBExterne()
    {
        for (const char* nom : {"agenda.qrb", "sous/planning.qrb"}) {
            std::filesystem::create_directories((config / nom).parent_path());
            vttest::WriteBytes(config / nom, "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=6\r\n"
                                             "    [/tpl_config]\r\n[/tpl_traitement]\r\n");
        }
        DossierOuvert = &dossier;
    }
    // Clears the global before dossier, which it points at, is destroyed.
    ~FenChoixQRBExterne() override { DossierOuvert = nullptr; }

    // Declared first because config and dossier are both initialised from it.
    vttest::TempDir base;
    std::filesystem::path config = base.path() / "system" / "config";
    TDossierOuvert dossier{base.str(), base.str(), "demo"};
};

TEST_F(FenChoixQRBExterne, PreselectsTheCurrentNameAndOkWritesTheChoice)
{
    // The dialog takes the name for its preselection and writes the choice back into the same
    // variable, so each block below starts from what the previous one left.
    std::string nom = "sous/planning.qrb";
    {
        TFenFichierQRBexterne f(nullptr, nom);
        f.show();
        ASSERT_EQ(vttest::Enfant<QComboBox>(&f, "cboFichiersQRB")->count(), 2);
        EXPECT_EQ(vttest::Enfant<QComboBox>(&f, "cboFichiersQRB")->currentText(), "sous/planning.qrb");
        // Index 0 is agenda.qrb, the entry that was not preselected, so OK has a real change to
        // write.
        vttest::Enfant<QComboBox>(&f, "cboFichiersQRB")->setCurrentIndex(0);
        QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnOK"), Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(nom, "agenda.qrb");
    {
        // Escape: the name stays.
        TFenFichierQRBexterne f(nullptr, nom);
        f.show();
        // The selection is moved before Escape so that a wrongly written choice would show up as
        // "sous/planning.qrb".
        vttest::Enfant<QComboBox>(&f, "cboFichiersQRB")->setCurrentIndex(1);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(nom, "agenda.qrb");
    {
        // A name not offered: no selection, and OK writes an empty name.
        nom = "../agenda.qrb";
        TFenFichierQRBexterne f(nullptr, nom);
        f.show();
        // The name matches no entry of the list, and index -1 is how a combo box says that nothing
        // is selected.
        EXPECT_EQ(vttest::Enfant<QComboBox>(&f, "cboFichiersQRB")->currentIndex(), -1);
        QTest::mouseClick(vttest::Enfant<QPushButton>(&f, "btnOK"), Qt::LeftButton);
    }
    EXPECT_EQ(nom, "");
}

} // namespace
