// The dossier manager on a real main window, offscreen: a screen QRB opened into design windows
// on the page of the structure view, saved unchanged (the same bytes) and closed; the same file
// in the source view, edited and saved through the save button.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/qt/FenPrinc.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/InscriptionControles.h"

namespace {

// Drives the dossier manager against a real main window, over a temporary dossier tree that holds
// a copy of a sample screen. SetUp writes the files and shows the window before it creates the
// manager. The tests then load through ChargeQRB, reach the forms through the global
// StructureQRBCourante, and look up panels, labels and buttons in the window by object name. Saved
// files are read back from chemin as raw bytes, so code page and line endings count in the
// comparisons. Members are declared in dependency order: directory, window, its installation, then
// the manager.
class GestionnaireQt : public ::testing::Test, protected vttest::ServicesFenPrinc {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(base.path() / "crm" / "system" / "config");
        // The literal is split after \xE7 because a hex escape swallows every hex digit that
        // follows, and the "a" of "ais" is one.
        vttest::WriteBytes(base.path() / "crm" / "system" / "config.conf",
                           "[GENERAL]\r\nLangues=FR,fran\xE7" "ais;EN,English\r\n");
        // Kept as the reference for the byte comparisons. An empty read stops the test here, since
        // two empty contents would compare equal.
        lu = vttest::ReadBytes(vttest::DataDir() / "designer" / "ecran.qrb");
        ASSERT_FALSE(lu.empty());
        // The tests save over this copy in the temporary directory, so the sample in the data
        // directory keeps its content.
        chemin = (base.path() / "crm" / "system" / "config" / "ecran.qrb").string();
        vttest::WriteBytes(chemin, lu);
        fen.resize(1000, 700);
        fen.show();
        g = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        g->CheminQRB = chemin;
    }
    // Frees the manager while the main window and the services of the base class still exist.
    void TearDown() override { g.reset(); }

    QWidget* Page() const { return vttest::Enfant<QScrollArea>(fen, "Container")->widget(); }
    // The design windows placed on the page, in creation order.
    std::vector<TFenetreIntegreeQt*> Fenetres() const
    {
        std::vector<TFenetreIntegreeQt*> r;
        // Only direct children of the page are examined, so a design window nested inside another
        // is not counted. Qt's raise() and lower() reorder this list, so the creation order holds
        // only while no window is restacked.
        for (QObject* o : Page()->children())
            if (auto* w = dynamic_cast<TFenetreIntegreeQt*>(o))
                r.push_back(w);
        return r;
    }

    vttest::TempDir base;
    TFenPrinc fen;
    // Declared after fen, so it is destroyed first and never outlives the window it refers to.
    TFenPrincInstallee fenInstallee{fen};
    std::string lu, chemin;
    std::unique_ptr<TGestionnaireFenetrePerso> g;
};

TEST_F(GestionnaireQt, ScreenOpensIntoDesignWindowsAndSavesTheSameBytes)
{
    ASSERT_EQ(FenPrinc, &fen);
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    EXPECT_EQ(g->DonneTypeQRB(), 100);
    EXPECT_FALSE(g->EstModifie());
    ASSERT_NE(StructureQRBCourante, nullptr);

    // One window per form of the contexts, of the list's report block and of the fixed form.
    std::vector<TFormulaireQRB*> f;
    StructureQRBCourante->RecenseFormulaires(f);
    ASSERT_EQ(f.size(), 5u);
    // Starts below zero so that a first window at y = 0 passes the strict comparison.
    int y = -1;
    for (size_t i = 0; i < f.size(); ++i) {
        auto* w = dynamic_cast<TFenetreIntegreeQt*>(f[i]->Fenetre);
        ASSERT_NE(w, nullptr) << i;
        EXPECT_EQ(w->parentWidget(), Page());
        EXPECT_FALSE(w->EnChargement);
        if (i == 3) {
            // The standard list's window is not laid out on the page.
            EXPECT_TRUE(w->isHidden());
            // Leaves y untouched, so the window at index 4 must lie below the one at index 2.
            continue;
        }
        EXPECT_FALSE(w->isHidden()) << i;
        EXPECT_GT(w->y(), y) << i;
        y = w->y();
    }
    EXPECT_EQ(f[0]->Fenetre->DonneStructure()->ClasseCSS, "fiche");
    EXPECT_EQ(f[0]->Fenetre->DonneStructure()->DonneListeZones().size(), 4u);
    EXPECT_EQ(f[0]->Fenetre->DonneHauteurUtile(), 200);
    EXPECT_EQ(f[2]->Fenetre->DonneHauteurUtile(), 60);

    EXPECT_EQ(vttest::Enfant<QLabel>(fen, "lblThemeVisualise")->text(), "Desktop");
    // isVisibleTo(&fen) leaves aside whether the main window itself is shown, whereas isVisible()
    // also needs every ancestor shown, which the show() in SetUp provides.
    EXPECT_TRUE(vttest::Enfant<QWidget>(fen, "PaletteModeFiche")->isVisibleTo(&fen));
    EXPECT_FALSE(vttest::Enfant<QWidget>(fen, "PaletteTrtsNonVisuels")->isVisibleTo(&fen));
    EXPECT_TRUE(vttest::Outil(fen, "spbAjoutTraitement")->isVisibleTo(&fen));
    EXPECT_TRUE(vttest::Enfant<QWidget>(fen, "PanneauVisuel")->isVisibleTo(&fen));
    EXPECT_FALSE(vttest::Enfant<QWidget>(fen, "PanneauSource")->isVisibleTo(&fen));
    EXPECT_TRUE(vttest::Enfant<QWidget>(fen, "PanneauCentral")->isVisible());
    EXPECT_TRUE(vttest::Outil(fen, "sbpApercuNavigateur")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QLabel>(fen, "LigneEtatStatut")->isVisibleTo(&fen));
    EXPECT_FALSE(vttest::Outil(fen, "btnEnregistreQRB")->isEnabled());

    // Saved unchanged: the same bytes, through the windows and their live zones.
    g->MarqueModifie(true);
    EXPECT_TRUE(vttest::Enfant<QLabel>(fen, "LigneEtatStatut")->isVisibleTo(&fen));
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QLabel>(fen, "LigneEtatStatut")->text()), "Modification en cours");
    EXPECT_TRUE(vttest::Outil(fen, "btnEnregistreQRB")->isEnabled());
    // Replaces the file on disk first, so finding the original bytes afterwards proves that the
    // save really wrote them.
    vttest::WriteBytes(chemin, "ancien");
    ASSERT_TRUE(g->EnregistreQRB());
    EXPECT_EQ(vttest::ReadBytes(chemin), lu);
    EXPECT_FALSE(g->EstModifie());
    EXPECT_FALSE(vttest::Outil(fen, "btnEnregistreQRB")->isEnabled());
    // Neither the load nor the save put up a message through the fake message service.
    EXPECT_TRUE(messages.messages.empty());

    g->FermeQRB();
    EXPECT_EQ(StructureQRBCourante, nullptr);
    // Fenetres() goes through the scroll area's page, which therefore has to survive the closing;
    // only the design windows leave it.
    EXPECT_TRUE(Fenetres().empty());
    EXPECT_FALSE(vttest::Enfant<QWidget>(fen, "PanneauVisuel")->isVisibleTo(&fen));
    EXPECT_EQ(g->DonneTypeQRB(), -1);
}

// A second opening replaces the first one's windows.
TEST_F(GestionnaireQt, ReopeningReplacesTheWindows)
{
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    // Used for its count only. These pointers must not be followed once the second load has
    // replaced the windows.
    const std::vector<TFenetreIntegreeQt*> premieres = Fenetres();
    ASSERT_EQ(premieres.size(), 5u);
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    const std::vector<TFenetreIntegreeQt*> secondes = Fenetres();
    // Five and not ten: the second load removes the earlier windows without a call to FermeQRB in
    // between.
    ASSERT_EQ(secondes.size(), 5u);
    std::vector<TFormulaireQRB*> f;
    StructureQRBCourante->RecenseFormulaires(f);
    // Pairs each form with the page child of the same rank, which relies on windows being created
    // in the order RecenseFormulaires lists the forms.
    for (size_t i = 0; i < f.size(); ++i)
        EXPECT_EQ(f[i]->Fenetre, secondes[i]);
}

// A screen form without a stored height opens as high as its zones reach, at least the usual
// 100 pixels, without being marked modified; a stored height is kept, and a fixed form keeps
// its own. Saved, each header holds its window's height.
TEST_F(GestionnaireQt, FormWithoutAStoredHeightReachesDownToItsZones)
{
    // Three cases: no stored height with zones reaching 160 + 17 = 177, no stored height with a
    // zone ending at 10 + 17 = 27, and a stored height of 60 although its zone reaches 177.
    vttest::WriteBytes(chemin, "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n"
                               "[tpl_contexte]\r\n[tpl_formulaire]\r\n"
                               "[Type=OBJET_LIBELLE_HTML,Id=HAUT,Left=0,Top=10,Width=40,Height=17,Texte|FR=Haut]\r\n"
                               "[Type=OBJET_LIBELLE_HTML,Id=BAS,Left=0,Top=160,Width=40,Height=17,Texte|FR=Bas]\r\n"
                               "[/tpl_formulaire]\r\n[tpl_formulaire]\r\n"
                               "[Type=OBJET_LIBELLE_HTML,Id=PEU,Left=0,Top=10,Width=40,Height=17,Texte|FR=Peu]\r\n"
                               "[/tpl_formulaire]\r\n[tpl_formulaire:Hauteur=60]\r\n"
                               "[Type=OBJET_LIBELLE_HTML,Id=PLUS_BAS,Left=0,Top=160,Width=40,Height=17]\r\n"
                               "[/tpl_formulaire]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    EXPECT_FALSE(g->EstModifie());
    std::vector<TFormulaireQRB*> f;
    StructureQRBCourante->RecenseFormulaires(f);
    ASSERT_EQ(f.size(), 3u);
    const TFenetreIntegree* fenetre = f[0]->Fenetre;
    // Checks the pointers and the zone count before the second zone is indexed below.
    ASSERT_TRUE(fenetre && f[0]->Surface && f[0]->Surface->DonneListeZones().size() == 2u);
    const TAdvControle* bas = f[0]->Surface->DonneListeZones()[1]->Controle;
    ASSERT_NE(bas, nullptr);
    // The control's top includes the window's top strip, which the useful height leaves out, so
    // the strip is subtracted. The control's total height may exceed the 17 written, hence a lower
    // bound of 177 and not an exact value.
    const int attendue = bas->DonneHaut() - fenetre->HauteurPanneauHaut + bas->DonneHauteurTotale();
    EXPECT_GE(attendue, 177);
    EXPECT_EQ(fenetre->DonneHauteurUtile(), attendue);
    // The zone ends at 27, so the minimum of 100 applies.
    EXPECT_EQ(f[1]->Fenetre->DonneHauteurUtile(), 100);
    EXPECT_EQ(f[2]->Fenetre->DonneHauteurUtile(), 60);

    g->MarqueModifie(true);
    ASSERT_TRUE(g->EnregistreQRB());
    const std::string ecrit = vttest::ReadBytes(chemin);
    // The height found at loading is now in a header that had none. Matching up to the closing
    // bracket keeps 100 from also matching 1000.
    EXPECT_NE(ecrit.find("[tpl_formulaire:Hauteur=" + std::to_string(attendue) + "]\r\n"), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("[tpl_formulaire:Hauteur=100]\r\n"), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("[tpl_formulaire:Hauteur=60]\r\n"), std::string::npos) << ecrit;
}

TEST_F(GestionnaireQt, SourceViewEditsAndSavesThroughTheSaveButton)
{
    // Set before the load, so that ChargeQRB fills the source memo and shows its panel in place of
    // the visual one.
    g->ModeSource = true;
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    EXPECT_TRUE(vttest::Enfant<QWidget>(fen, "PanneauSource")->isVisibleTo(&fen));
    EXPECT_FALSE(vttest::Enfant<QWidget>(fen, "PanneauVisuel")->isVisibleTo(&fen));
    EXPECT_TRUE(vttest::Enfant<QsciScintilla>(fen, "MemoSource")->text().contains(QString::fromUtf8("pr\xC3\xA9nom")));
    EXPECT_FALSE(g->EstModifie());   // filling the memo marks nothing

    // Unchanged: the same bytes.
    vttest::Outil(fen, "btnEnregistreQRB")->setEnabled(true);
    // click() does nothing on a disabled button, which is why the button is enabled by hand just
    // before.
    vttest::Outil(fen, "btnEnregistreQRB")->click();
    EXPECT_EQ(vttest::ReadBytes(chemin), lu);

    // Edited: modified, then saved in the dossier's 8-bit code page.
    vttest::Enfant<QsciScintilla>(fen, "MemoSource")
        ->insertAt(QString::fromUtf8("// \xC3\xA9t\xC3\xA9 \xE2\x82\xAC\n"), 0, 0);
    EXPECT_TRUE(g->EstModifie());
    EXPECT_TRUE(vttest::Outil(fen, "btnEnregistreQRB")->isEnabled());
    vttest::Outil(fen, "btnEnregistreQRB")->click();
    EXPECT_FALSE(g->EstModifie());
    EXPECT_EQ(vttest::ReadBytes(chemin), "// \xE9t\xE9 \x80\r\n" + lu);
}

} // namespace
