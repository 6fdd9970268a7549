// The theme chooser and the theme editor offscreen on a scratch dossier: the editor reached
// from "Accès au thème", elements added, changed and deleted, the theme applied; archives
// saved and installed from the chooser.
#include <gtest/gtest.h>
#include <zip.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QImage>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <Qsci/qscilexercss.h>
#include <Qsci/qsciscintilla.h>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>
#include <filesystem>
#include <optional>
#include <string>

#include "../ArbreTheme.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "dossier/DossierOuvert.h"
#include "dossier/qt/FenChoixNomCle.h"
#include "inspector/ModeleInspecteur.h"
#include "inspector/qt/FStyleAssocie.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/ArbreSansLien.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Pompe.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "support/EnfantNomme.h"
#include "support/AttenteGui.h"
#include "support/EchapMaintenu.h"
#include "support/FauxDialoguesFichiers.h"
#include "support/FauxServiceMessages.h"
#include "support/ProcessusEnfant.h"
#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"
#include "themes/FichiersTest.h"
#include "themes/InstallationCoupee.h"
#include "themes/GardeTube.h"
#include "themes/qt/DialoguesStyleTheme.h"
#include "themes/qt/DialoguesTheme.h"
#include "themes/qt/FenChoixThemeAModifier.h"
#include "themes/qt/FenPtesTheme.h"
#include "themes/qt/FenPtesEltTheme.h"
#include "themes/Theme.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;

namespace fs = std::filesystem;
using vttest::Ecrit;
using vttest::ReadBytes;

namespace {

// The main window's wait window, counted.
struct AttenteComptee : TServicesFenPrinc {
    void AfficheAttente(const std::string&, int) override { ++affichees; }
    void MasqueAttente() override { ++masquees; }
    // Equal counts at the end of a test show that each wait window put up was also taken down.
    int affichees = 0;
    int masquees = 0;
};

class FenetresTheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Five fields written out plus 24 separators make the 29 fields of a theme line.
        Ecrit(sys_ / "theme" / "theme.conf",
              "Col|fond|#FFFFFF|Page|Fond" + std::string(24, '|') + "\r\nCol|vieux|red|Page|Vieux" +
                  std::string(24, '|') + "\r\n");
        // The sheet uses three macros: [fond] and [vieux] have elements in theme.conf, [texte] has
        // none until a test adds it. That lets one sheet show a changed, an added and a deleted
        // element.
        Ecrit(sys_ / "theme" / "base.css",
              ".page {\r\nbackground: [fond];\r\ncolor: [texte];\r\nborder-color: [vieux];\r\n}\r\n");
        Ecrit(sys_ / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        Ecrit(sys_ / "plugins" / "agenda" / "agenda.css", "");
        fs::create_directories(prog_.path() / "Themes");
        // The windows find the dossier through this global pointer. It refers to a member of the
        // fixture, so TearDown clears it before that member is destroyed.
        DossierOuvert = &dossier_;
    }
    void TearDown() override { DossierOuvert = nullptr; }

    // The element editor run on the element labelled so, from the theme editor's change command.
    static void Modifie(TFenPtesTheme* ed, const char* libelle, std::function<void(TFenPtesEltTheme*)> action)
    {
        auto* TWCriteres = vttest::Enfant<QTreeWidget>(*ed, "TWCriteres");
        TWCriteres->setCurrentItem(Item(TWCriteres, libelle));
        // Armed before the click because the click does not return until the element editor
        // closes: the action runs inside the dialog's own event loop and has to end by pressing a
        // button that closes it.
        vttest::QuandModal<TFenPtesEltTheme>(std::move(action));
        vttest::Enfant<QPushButton>(*ed, "btnModifierTheme")->click();
    }

    // The node labelled so, anywhere in the tree.
    static QTreeWidgetItem* Item(QTreeWidget* arbre, const char* libelle)
    {
        // Searches the whole depth of the tree for the exact caption. With duplicates the first
        // match is taken, so tests give their elements distinct labels.
        auto trouves = arbre->findItems(QString::fromUtf8(libelle), Qt::MatchExactly | Qt::MatchRecursive);
        return trouves.isEmpty() ? nullptr : trouves.first();
    }

    // The theme archive `nom`.zip in the program's Themes folder: these files (stored), these folders.
    void Archive(const std::string& nom, const std::vector<std::pair<std::string, std::string>>& fichiers,
                 const std::vector<std::string>& dossiers = {})
    {
        int err = 0;
        zip_t* z = zip_open((prog_.path() / "Themes" / (nom + ".zip")).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(z, nullptr);
        for (const auto& [n, octets] : fichiers) {
            // The source keeps a pointer to these bytes instead of copying them, and libzip reads
            // them when the archive is closed. They must stay alive until then, which holds since
            // `fichiers` belongs to the caller.
            const zip_int64_t i = zip_file_add(z, n.c_str(), zip_source_buffer(z, octets.data(), octets.size(), 0), 0);
            ASSERT_GE(i, 0);
            // Stored without compression, so the entries hold the test's bytes as they are.
            zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
        }
        for (const std::string& d : dossiers)
            ASSERT_GE(zip_dir_add(z, d.c_str(), 0), 0);
        // The file is written at this point, not while the entries are added, so this check also
        // covers the sources read late.
        ASSERT_EQ(zip_close(z), 0);
    }

    // "Installer" pressed on the archive `nom` in the chooser, its install box ticked first.
    static void Installe(TFenChoixThemeAModifier& choix, const char* nom)
    {
        auto* installer = vttest::Enfant<QCheckBox>(choix, "cacInstallerNouveauTheme");
        // A click toggles the box. Without the test, a second installation from the same window
        // would untick it and hide the list.
        if (!installer->isChecked())
            installer->click();
        auto* liste = vttest::Enfant<QComboBox>(choix, "cboThemesDisponibles");
        liste->setCurrentIndex(liste->findText(QString::fromUtf8(nom)));
        // A missing archive stops this helper only, not the test that called it; the caller's own
        // count of messages then fails.
        ASSERT_GE(liste->currentIndex(), 0) << nom;
        // The whole installation, its questions and its report run within this click, so the
        // answers must be queued beforehand and the messages can be read right after.
        vttest::Enfant<QPushButton>(choix, "btnInstallerTheme")->click();
    }

    // Members are built in this order and destroyed in reverse. The scratch folders come first
    // because the environment variables, the system path and the dossier below are made from their
    // paths.
    vttest::TempDir prog_, tmp_, base_;
    // Points the program's home at a scratch folder, which is where the tests place the Themes
    // archives, the smartphone model and the font list.
    vttest::Variable home_{"VANTORTOOL_HOME", prog_.str()};
    vttest::Variable tmpVar_{"TMP", tmp_.str()};
    fs::path sys_ = base_ / "d" / "system";
    TDossierOuvert dossier_{(base_ / "d").string(), base_.str(), "d"};
    vttest::FauxServiceMessages messages_;
    // Declared after the fake so that it goes first: the installed service never outlives the
    // object it refers to.
    plat::ServiceInstalle<plat::ServiceMessages> installe_{&messages_};
    AttenteComptee fenPrinc_;
};

} // namespace

TEST_F(FenetresTheme, EditeurDepuisLeChoixAjouteModifieSupprimeApplique)
{
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QLabel>(choix, "lblThemeEnCours")->text()),
              plat::DepuisQString(QString::fromUtf8("Thème en cours d'utilisation :  standard (non nommé)")));
    EXPECT_FALSE(vttest::Enfant<QComboBox>(choix, "cboThemesDisponibles")->isVisibleTo(&choix));
    // Raised inside the dialog handler and asserted afterwards; if the editor did not open, the
    // checks in the handler would be skipped without any failure.
    bool vu = false;
    std::string copieTravail;
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        vu = true;
        // Remembered here because the editor is gone by the time the test checks that its working
        // copy was deleted.
        copieTravail = ed->DossierCopieTravail();
        EXPECT_TRUE(fs::exists(fs::path(copieTravail) / "base.css"));
        EXPECT_EQ(ed->windowTitle(), QString::fromUtf8("Propriétés des styles associés pour : Desktop/tablette"));
        EXPECT_EQ(vttest::Enfant<QPushButton>(*ed, "btnOk")->text(), QStringLiteral("Fermer"));
        EXPECT_FALSE(vttest::Enfant<QPushButton>(*ed, "btnAnnuler")->isEnabled());
        auto* TWCriteres = vttest::Enfant<QTreeWidget>(*ed, "TWCriteres");
        ASSERT_EQ(TWCriteres->topLevelItemCount(), 1);
        EXPECT_EQ(TWCriteres->topLevelItem(0)->text(0), QStringLiteral("Page"));

        // Modify: the "Fond" element's value.
        TWCriteres->setCurrentItem(Item(TWCriteres, "Fond"));
        vttest::QuandModal<TFenPtesEltTheme>([](TFenPtesEltTheme* elt) {
            // The buttons that pick a kind are for new elements; changing an existing one hides
            // them.
            EXPECT_FALSE(vttest::Enfant<QWidget>(elt, "PalettePrincipale")->isVisibleTo(elt));
            // The CSS code view: the rule that uses [fond], edited in the working copy.
            vttest::QuandModal<TSourceCSS>([](TSourceCSS* source) {
                const QString bloc = vttest::Enfant<QsciScintilla>(*source, "memo")->text();
                EXPECT_TRUE(bloc.startsWith(QStringLiteral(".page {\r\nbackground: [fond];"))) << bloc.toStdString();
                EXPECT_TRUE(bloc.endsWith(QStringLiteral("}")));
                // The edit goes to the working copy. The dossier's own base.css gets the new
                // property name only when the theme is applied.
                vttest::Enfant<QsciScintilla>(*source, "memo")->setText(QString(bloc).replace(QStringLiteral("background:"),
                                                            QStringLiteral("background-color:")));
                vttest::Enfant<QPushButton>(*source, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(elt, "btnCodeCSS")->click();
            // Typed straight into the value field, the text is stored as it is: theme.conf ends up
            // with "#000000" and not with an rgba form.
            vttest::Enfant<QLineEdit>(elt, "edtCouleurHexa1")->setText(QStringLiteral("#000000"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*ed, "btnModifierTheme")->click();
        // The buttons follow the state: with a change pending, closing also applies and cancelling
        // becomes possible. Applying puts both back, as checked further down.
        EXPECT_EQ(vttest::Enfant<QPushButton>(*ed, "btnOk")->text(), QStringLiteral("Appliquer et Fermer"));
        EXPECT_TRUE(vttest::Enfant<QPushButton>(*ed, "btnAnnuler")->isEnabled());

        // Add under the family selected: a font element, which marks the fonts changed.
        TWCriteres->setCurrentItem(TWCriteres->topLevelItem(0));
        vttest::QuandModal<TFenPtesEltTheme>([](TFenPtesEltTheme* elt) {
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboFamille")->currentText(), QStringLiteral("Page"));
            vttest::Enfant<QPushButton>(elt, "btnPolice")->click();
            vttest::Enfant<QLineEdit>(elt, "edtValeurEnClair")->setText(QStringLiteral("Texte"));
            vttest::Enfant<QLineEdit>(elt, "edtMacroFamilleFonte")->setText(QStringLiteral("texte"));
            // Ticked before the value is given, because an unticked property is stored empty.
            vttest::Enfant<QCheckBox>(elt, "cacNomPoliceDefaut")->click();
            // The value of a font element can stand wherever its macro is used; here [texte] is
            // the colour in base.css, hence "blue".
            vttest::Enfant<QLineEdit>(elt, "edtValeurFamilleFonte")->setText(QStringLiteral("blue"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*ed, "btnAjouterTheme")->click();
        EXPECT_EQ(ed->FontesModifiees, 1);
        ASSERT_NE(Item(TWCriteres, "Texte"), nullptr);
        EXPECT_EQ(TWCriteres->currentItem(), Item(TWCriteres, "Texte"));

        // Delete "Vieux" after Yes.
        TWCriteres->setCurrentItem(Item(TWCriteres, "Vieux"));
        // The "Yes" is queued first, since the confirmation is asked and answered inside the click
        // below.
        messages_.reponses.push_back(true);
        vttest::Enfant<QPushButton>(*ed, "btnSupprimerTheme")->click();
        EXPECT_EQ(Item(TWCriteres, "Vieux"), nullptr);
        EXPECT_EQ(messages_.messages.back().texte,
                  plat::DepuisQString(QString::fromUtf8("Confirmer la suppression de l'élément <Vieux>")));

        vttest::Enfant<QPushButton>(*ed, "btnAppliquer")->click();
        EXPECT_EQ(vttest::Enfant<QPushButton>(*ed, "btnOk")->text(), QStringLiteral("Fermer"));
        EXPECT_FALSE(vttest::Enfant<QPushButton>(*ed, "btnAnnuler")->isEnabled());
        // The font flag is cleared once the change has been applied.
        EXPECT_EQ(ed->FontesModifiees, 0);
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    ASSERT_TRUE(vu);
    EXPECT_FALSE(fs::exists(copieTravail));   // the editor's folder goes with it
    // The wait windows of the loading and of the application were hidden again.
    EXPECT_EQ(fenPrinc_.affichees, 2);
    EXPECT_EQ(fenPrinc_.masquees, 2);

    // The new element has been inserted and "Vieux" is gone. Both remaining lines still have 29
    // fields.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"),
              "Col|fond|#000000|Page|Fond" + std::string(24, '|') + "\r\nFonte|texte|blue|Page|Texte" +
                  std::string(24, '|') + "\r\n");
    // In the generated sheet the macros are replaced by their values, and the border-color line
    // has disappeared because its macro [vieux] no longer has an element.
    EXPECT_EQ(ReadBytes(sys_ / "css" / "css_dossier.css"),
              ".page {\r\nbackground-color: #000000;\r\ncolor: blue;\r\n}\r\n");
    // The source sheet keeps its macros, the orphan [vieux] included. Editing one rule also puts
    // extra blank lines around it, and the expectation fixes those bytes exactly.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "base.css"),
              "\r\n.page {\r\nbackground-color: [fond];\r\ncolor: [texte];\r\nborder-color: [vieux];\r\n}\r\n\r\n\r\n");
    EXPECT_EQ(ReadBytes(sys_ / "plugins" / "externe.css"), "@import url(\"agenda/agenda.css\");\r\n");
    // Applying also writes an ANTICACHE entry; its value is not compared, just its presence.
    EXPECT_NE(ReadBytes(sys_ / "theme" / "newstrcss").find("ANTICACHE="), std::string::npos);
    EXPECT_EQ(messages_.messages.back().texte,
              plat::DepuisQString(QString::fromUtf8("Application du thème <Desktop/tablette> terminé")));
}

namespace {

// A theme file line: the fields given, the others empty (29 fields).
std::string LigneElement(std::vector<std::string> champs)
{
    // Missing fields become empty strings, so each line gets 29 fields and 28 separators whatever
    // number is given.
    champs.resize(29);
    std::string ligne = champs[0];
    for (size_t i = 1; i < champs.size(); ++i)
        ligne += "|" + champs[i];
    return ligne + "\r\n";
}

// A choice made in a list as the user makes it.
void ChoisitDansListe(QComboBox* liste, const char* texte)
{
    const int i = liste->findText(QString::fromUtf8(texte));
    ASSERT_GE(i, 0) << texte;
    liste->setCurrentIndex(i);
    // Qt sends `activated` for a choice made by the user but not for setCurrentIndex, so it is
    // emitted by hand. When the item is already the current one, this is also the only signal that
    // the handlers receive.
    emit liste->activated(i);
}

// The window made active, so that the focus moves as the user moves it.
void Active(QWidget* fenetre)
{
    fenetre->activateWindow();
    // Activation may take a few turns of the event loop. Without an active window the widgets get
    // no real focus, and the handlers that run on focus changes would not be exercised.
    ASSERT_TRUE(vttest::Attends([fenetre] { return fenetre->isActiveWindow(); }));
}

// A click into `boite` and its text replaced by `texte` typed key by key.
void Tape(QComboBox* boite, const char* texte)
{
    QTest::mouseClick(boite->lineEdit(), Qt::LeftButton);
    // Selecting everything makes the first key replace the old text. The following keys arrive one
    // by one, so change handlers see each partial text on the way, unlike with setText.
    boite->lineEdit()->selectAll();
    QTest::keyClicks(boite, QString::fromUtf8(texte));
}

} // namespace

TEST_F(FenetresTheme, EditeurElementParGenreOkEtAnnuler)
{
    // One element for each of four kinds, so each opening shows a different panel: colour, font,
    // border and direct value.
    Ecrit(sys_ / "theme" / "theme.conf",
          LigneElement({"Col", "fond", "#ff8000", "Page", "Fond"}) +
              LigneElement({"Fonte", "ff", "Arial", "Page", "Texte", "tt", "12pt", "gg", "600"}) +
              LigneElement({"Bordure", "b1", "2px dashed #FF0000", "Page", "Cadre"}) +
              LigneElement({"Div", "x", "y", "Page", "Divers"}));
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        // Colour: #ff8000 shows as rgba, a new opacity recomposes it.
        Modifie(ed, "Fond", [](TFenPtesEltTheme* elt) {
            EXPECT_FALSE(vttest::Enfant<QWidget>(elt, "PalettePrincipale")->isVisibleTo(elt));
            EXPECT_EQ(vttest::Enfant<QLabel>(elt, "lblTypeStyle")->text(), QStringLiteral("Couleur"));
            // A single colour value selects the simple type, which is why the second value field
            // is hidden.
            EXPECT_TRUE(vttest::Enfant<QRadioButton>(elt, "grpTypeCouleur2")->isChecked());
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtCouleurHexa1")->text(), QStringLiteral("rgba(255,128,0,1)"));
            EXPECT_FALSE(vttest::Enfant<QLineEdit>(elt, "edtCouleurHexa2")->isVisibleTo(elt));
            ChoisitDansListe(vttest::Enfant<QComboBox>(elt, "cboOpacite1"), "0.5");
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtCouleurHexa1")->text(), QStringLiteral("rgba(255,128,0,0.5)"));
            // The dialog starts on the colour of the value text, typed by hand here, not on the swatch.
            vttest::Enfant<QLineEdit>(elt, "edtCouleurHexa1")->setText(QStringLiteral("rgba(0,128,0,0.5)"));
            vttest::QuandModal<QColorDialog>([](QColorDialog* d) {
                EXPECT_EQ(d->currentColor(), QColor(0, 128, 0));
                d->setCurrentColor(QColor(0, 0, 255));
                d->accept();
            });
            // The new blue keeps the opacity of the text it replaces: theme.conf ends with
            // "rgba(0,0,255,0.5)".
            vttest::Enfant<QPushButton>(elt, "btnCouleur1")->click();
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        // Font: 600 reads back as "normal" until "Gras" is chosen; a typed 14 is stored as 14pt.
        Modifie(ed, "Texte", [](TFenPtesEltTheme* elt) {
            EXPECT_EQ(vttest::Enfant<QLabel>(elt, "lblTypeStyle")->text(), QStringLiteral("Police"));
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurStyleGras")->text(), QStringLiteral("normal"));
            // The weight property is ticked because "600" was not empty; clicking the item is what
            // replaces the fallback word "normal" by "bold".
            vttest::Enfant<QRadioButton>(elt, "grpTypeGras1")->click();
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurStyleGras")->text(), QStringLiteral("bold"));
            // Typed key by key: no completion turns "1" into an item of the list.
            Active(elt);
            auto* taille = vttest::Enfant<QComboBox>(elt, "cboTaille");
            Tape(taille, "14");
            EXPECT_EQ(taille->currentText(), QStringLiteral("14"));
            // The value field is completed with the unit while the box keeps the bare number as
            // typed.
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurTailleTexte")->text(), QStringLiteral("14pt"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        // The weight and size were really changed, so this time the flag is raised, unlike in a
        // plain load and store.
        EXPECT_EQ(ed->FontesModifiees, 1);
        // Border: a new line kind recomposes the border; checked corners compose from their boxes.
        Modifie(ed, "Cadre", [](TFenPtesEltTheme* elt) {
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboEpaisseurBordure")->currentText(), QStringLiteral("2px"));
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboTypeTraitBordure")->currentText(), QStringLiteral("Trait tirets"));
            EXPECT_FALSE(vttest::Enfant<QLineEdit>(elt, "edtValeurCoinsArrondis")->isVisibleTo(elt));
            // A line kind recomposes the border as soon as it is chosen. A thickness waits until
            // the focus leaves its box, which BordureRecomposeeALaSortie covers.
            ChoisitDansListe(vttest::Enfant<QComboBox>(elt, "cboTypeTraitBordure"), "Trait double");
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurBordure")->text(), QStringLiteral("2px double #FF0000"));
            vttest::Enfant<QCheckBox>(elt, "cacCoinsArrondisDefaut")->click();
            EXPECT_TRUE(vttest::Enfant<QLineEdit>(elt, "edtValeurCoinsArrondis")->isVisibleTo(elt));
            vttest::Enfant<QLineEdit>(elt, "edtMacroCoinsArrondis")->setText(QStringLiteral("coins"));
            Tape(vttest::Enfant<QComboBox>(elt, "cboCoinsArrondisHautGauche"), "4");
            // The three corner boxes left empty count as "0", without a unit; only the typed "4"
            // gets one.
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurCoinsArrondis")->text(), QStringLiteral("4px 0 0 0"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        // Cancel stores nothing.
        Modifie(ed, "Divers", [](TFenPtesEltTheme* elt) {
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurDivers")->text(), QStringLiteral("y"));
            vttest::Enfant<QLineEdit>(elt, "edtValeurDivers")->setText(QStringLiteral("z"));
            vttest::Enfant<QLineEdit>(elt, "edtValeurEnClair")->setText(QStringLiteral("Autre"));
            vttest::Enfant<QPushButton>(elt, "btnAnnuler")->click();
        });
        // The element is still found under its old label, and the file compared at the end still
        // has "y" as its value.
        ASSERT_NE(Item(vttest::Enfant<QTreeWidget>(*ed, "TWCriteres"), "Divers"), nullptr);
        // With changes pending, this button applies the theme before it closes, which writes the
        // file read at the end.
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    // Written in the tree's order of plain names.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"),
              LigneElement({"Bordure", "b1", "2px double #FF0000", "Page", "Cadre", "coins", "4px 0 0 0"}) +
                  LigneElement({"Div", "x", "y", "Page", "Divers"}) +
                  LigneElement({"Col", "fond", "rgba(0,0,255,0.5)", "Page", "Fond"}) +
                  LigneElement({"Fonte", "ff", "Arial", "Page", "Texte", "tt", "14pt", "gg", "bold"}));
}

TEST_F(FenetresTheme, EditeurElementImageAlignementMargesCurseurMemo)
{
    // The labels A to E are in alphabetical order, so the tree's order equals the order of these
    // lines and the result can be compared line by line.
    Ecrit(sys_ / "theme" / "theme.conf",
          LigneElement({"Img", "img", "url(../images/fond.png)", "Page", "A", "rep", "round"}) +
              LigneElement({"Alignement", "al", "justify", "Page", "B"}) +
              LigneElement({"Padding", "pad", "1px 2px", "Page", "C"}) +
              LigneElement({"Cursor", "cur", "", "Page", "D"}) +
              LigneElement({"MemoHtml", "memo", "green", "Page", "E"}));
    fs::create_directories(sys_ / "images");
    // An uneven size, 3 by 2, so that the preview's pixmap size proves that this picture was
    // loaded.
    QImage fond(3, 2, QImage::Format_RGB32);
    fond.fill(Qt::red);
    ASSERT_TRUE(fond.save(QString::fromStdString((sys_ / "images" / "fond.png").string())));
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        // Image: a checked repetition outside the four words reads back as "no-repeat".
        Modifie(ed, "A", [](TFenPtesEltTheme* elt) {
            EXPECT_EQ(vttest::Enfant<QLabel>(elt, "Image")->pixmap().size(), QSize(3, 2));
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtRepeatImage")->text(), QStringLiteral("no-repeat"));
            vttest::Enfant<QRadioButton>(elt, "grpTypeRepeatImage2")->click();
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtRepeatImage")->text(), QStringLiteral("repeat-x"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        // Alignment: justify shows "Gauche"; an item clicked writes its word.
        Modifie(ed, "B", [](TFenPtesEltTheme* elt) {
            EXPECT_TRUE(vttest::Enfant<QRadioButton>(elt, "grpTypeAlignement1")->isChecked());
            // The list of items has no "justify", so the first item is checked while the field
            // keeps the original word until an item is clicked.
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurAlignement")->text(), QStringLiteral("justify"));
            vttest::Enfant<QRadioButton>(elt, "grpTypeAlignement2")->click();
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        // Padding: a box changed recomposes the four components.
        Modifie(ed, "C", [](TFenPtesEltTheme* elt) {
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboPaddingDroite")->currentText(), QStringLiteral("2px"));
            Tape(vttest::Enfant<QComboBox>(elt, "cboPaddingGauche"), "5");
            // "1px 2px" fills the first two boxes only. Typing in the fourth recomposes the value:
            // the empty third gives "0" and the typed "5" becomes "5px".
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurPadding")->text(), QStringLiteral("1px 2px 0 5px"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        // Cursor: unchecked until the box is checked and an item chosen.
        Modifie(ed, "D", [](TFenPtesEltTheme* elt) {
            EXPECT_FALSE(vttest::Enfant<QCheckBox>(elt, "cacCurseurDefaut")->isChecked());
            // An empty value loads as an unticked property, so the box has to be ticked for the
            // chosen cursor to be stored.
            vttest::Enfant<QCheckBox>(elt, "cacCurseurDefaut")->click();
            ChoisitDansListe(vttest::Enfant<QComboBox>(elt, "cboTypeCurseurSouris"), "pointer");
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        // Memo html: a style outside the list loads unchosen and is stored empty.
        Modifie(ed, "E", [](TFenPtesEltTheme* elt) {
            // "green" is not in the list, so nothing is selected. Pressing OK stores that empty
            // choice over the old value, although the user touched nothing.
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboValeurMemoHtml")->currentIndex(), -1);
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    // The five lines show one change each, the last being the emptied memo value; the macros and
    // labels are as they were at the start.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"),
              LigneElement({"Img", "img", "url(../images/fond.png)", "Page", "A", "rep", "repeat-x"}) +
                  LigneElement({"Alignement", "al", "center", "Page", "B"}) +
                  LigneElement({"Padding", "pad", "1px 2px 0 5px", "Page", "C"}) +
                  LigneElement({"Cursor", "cur", "pointer", "Page", "D"}) +
                  LigneElement({"MemoHtml", "memo", "", "Page", "E"}));
}

TEST_F(FenetresTheme, ModeleEnregistreEtInstalle)
{
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    // An empty name is refused.
    vttest::QuandModal<TFenChoixNomCle>([](TFenChoixNomCle* d) {
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->clear();
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnNouveauModele")->click();
    EXPECT_EQ(messages_.messages.back().texte, plat::DepuisQString(QString::fromUtf8("Nom du thème obligatoire")));
    // The refusal comes before anything is written to the Themes folder.
    EXPECT_TRUE(fs::is_empty(prog_.path() / "Themes"));

    // A typed extension is dropped, other characters normalised.
    vttest::QuandModal<TFenChoixNomCle>([](TFenChoixNomCle* d) {
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText(QStringLiteral("Bleu ciel.b"));
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnNouveauModele")->click();
    EXPECT_TRUE(fs::exists(prog_.path() / "Themes" / "Bleu_ciel.zip"));
    // The dossier also records the name of its theme in newstrcss; the label of the second chooser
    // below reads it back.
    EXPECT_NE(ReadBytes(sys_ / "theme" / "newstrcss").find("THEME=Bleu_ciel"), std::string::npos);
    EXPECT_EQ(messages_.messages.back().texte, plat::DepuisQString(QString::fromUtf8("Nouveau thème <Bleu_ciel> créé")));

    // Installed into the same dossier after its theme changed: the archive's theme comes back.
    TFenChoixThemeAModifier autre(nullptr, fenPrinc_);
    // Two entries: the one that was there without an archive, and the model just saved, which is
    // therefore at index 1.
    EXPECT_EQ(vttest::Enfant<QComboBox>(autre, "cboThemesDisponibles")->count(), 2);
    EXPECT_TRUE(vttest::Enfant<QLabel>(autre, "lblThemeEnCours")->text().endsWith(QStringLiteral("Bleu_ciel")));
    vttest::Enfant<QCheckBox>(autre, "cacInstallerNouveauTheme")->click();
    EXPECT_TRUE(vttest::Enfant<QComboBox>(autre, "cboThemesDisponibles")->isVisibleTo(&autre));
    // Damages the theme after the save, so that both the restored content and the backup of the
    // damaged one can be recognised.
    Ecrit(sys_ / "theme" / "theme.conf", "change");
    vttest::Enfant<QComboBox>(autre, "cboThemesDisponibles")->setCurrentIndex(1);
    messages_.reponses.push_back(true);
    const size_t avant = messages_.messages.size();
    // Counted before the click, because the question must announce the files that stand in the
    // dossier at that moment.
    size_t fichiersTheme = 0;
    for (const char* d : {"theme", "theme_mobile", "css"})
        if (fs::exists(sys_ / d))
            for (const auto& e : fs::recursive_directory_iterator(sys_ / d))
                fichiersTheme += e.is_regular_file();
    vttest::Enfant<QPushButton>(autre, "btnInstallerTheme")->click();
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf").substr(0, 8), "Col|fond");
    EXPECT_EQ(messages_.messages.back().texte,
              plat::DepuisQString(QString::fromUtf8("Nouveau thème <Bleu_ciel> installé")));
    // The question named the files replaced (the theme folders' and the pictures it holds);
    // the replaced theme is kept in the dated folder.
    ASSERT_EQ(messages_.messages.size(), avant + 2);
    const std::string question = messages_.messages[avant].texte;
    // A search from the end limited to position 0 matches only at the start of the text, so this
    // is a prefix test.
    EXPECT_EQ(question.rfind(plat::DepuisQString(QString::fromUtf8("L'installation d'un nouveau thème efface votre thème actuel")), 0), 0u);
    size_t images = 0;
    if (fs::exists(sys_ / "images"))
        for (const auto& e : fs::recursive_directory_iterator(sys_ / "images"))
            images += e.is_regular_file();
    EXPECT_NE(question.find(plat::DepuisQString(QString::fromUtf8("Fichiers du dossier remplacés par l'installation : ")) +
                            std::to_string(fichiersTheme + images)),
              std::string::npos)
        << question;
    // The backup's name holds a date, so it is found by its prefix; the damaged "change" content
    // proves that it is the replaced theme that was kept.
    bool garde = false;
    for (const auto& e : fs::directory_iterator(sys_))
        if (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0)
            garde = ReadBytes(e.path() / "theme" / "theme.conf") == "change";
    EXPECT_TRUE(garde);
}

// "Enregistrer comme modèle" on a dossier holding names outside the code page (one decomposed),
// a link to a file outside and a FIFO: the model holds the rest, nothing waits on the FIFO,
// nothing from outside goes in, and the warning names each file left out and why.
TEST_F(FenetresTheme, ModeleNommeLesFichiersLaissesSansSuivreDeLienNiAttendre)
{
    const fs::path images = sys_ / "images";
    // Lies outside the system folder; its bytes would turn up in the archive if the link below
    // were followed.
    Ecrit(base_ / "secret.png", "SECRET");
    Ecrit(images / "日本.png"_utf8, "japon");
    Ecrit(images / "中国.png"_utf8, "chine");
    // "e" followed by the combining accent U+0301, which the code page cannot express. The
    // composed "é" of the next file can be, so that one is saved.
    Ecrit(images / "cafe\xCC\x81.png", "decompose");
    Ecrit(images / "été.png"_utf8, "ete");
    fs::create_symlink(base_ / "secret.png", images / "lien.png");
    // Opening a FIFO for reading normally blocks until a writer appears, so a save that treated it
    // as a picture would hang the program.
    vttest::GardeTube tube(images / "tube.png");
    ASSERT_TRUE(tube.Cree());

    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::QuandModal<TFenChoixNomCle>([](TFenChoixNomCle* d) {
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText(QStringLiteral("Modele"));
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnNouveauModele")->click();
    // Ends the guard and tells whether the save had opened the pipe. It is asked before the
    // messages are examined, because a wait on the pipe would explain their absence.
    EXPECT_FALSE(tube.Arrete()) << "the save opened the FIFO for reading: it would wait on it for good";
    ASSERT_FALSE(messages_.messages.empty());
    // A warning and not an error: the model exists, but lacks some of the dossier's files.
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Avertissement);
    // Characters outside the code page are written as their code points, since the message could
    // not show them. The list follows the order of the names, with U+4E2D before U+65E5, and a
    // reason stands after each one.
    EXPECT_EQ(messages_.messages.back().texte,
              plat::Ansi("Nouveau thème <Modele> créé, mais sans ces éléments du dossier :\n"
                         "- images/cafe[U+0301].png : son nom a des caractères qu'une archive de thème ne peut pas "
                         "garder tels quels\n"
                         "- images/lien.png : lien ou fichier spécial, qui n'est pas suivi\n"
                         "- images/tube.png : lien ou fichier spécial, qui n'est pas suivi\n"
                         "- images/[U+4E2D][U+56FD].png : son nom a des caractères qu'une archive de thème ne peut "
                         "pas garder tels quels\n"
                         "- images/[U+65E5][U+672C].png : son nom a des caractères qu'une archive de thème ne peut "
                         "pas garder tels quels\n"
                         "Pour les y mettre, renommez-les ou remplacez-les par des fichiers ordinaires du dossier, "
                         "puis enregistrez de nouveau le modèle."));
    // The pictures of the model: the one whose name it holds, with its own bytes.
    int err = 0;
    zip_t* z = zip_open((prog_.path() / "Themes" / "Modele.zip").c_str(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    std::map<std::string, std::string> dansImages;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        // The raw flag returns the name's bytes untouched. Otherwise libzip would guess an
        // encoding and convert them, and the single code page byte of "é" could not be compared.
        const std::string nom = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (nom.rfind("images/", 0) != 0)
            continue;
        std::string octets(64, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        ASSERT_NE(f, nullptr);
        // zip_fread returns the number of bytes read, or -1 on failure; the lower bound of 0 turns
        // a failure into an empty text, which the comparison below then rejects. The 64-byte
        // buffer is ample for the pictures written above.
        octets.resize(static_cast<size_t>(std::max<zip_int64_t>(zip_fread(f, octets.data(), octets.size()), 0)));
        zip_fclose(f);
        dansImages[nom] = octets;
    }
    // Closes the archive without writing anything back.
    zip_discard(z);
    // The name is held in the code page, with one byte 0xE9 for each "é". The equality also proves
    // that nothing else from the images folder went in.
    EXPECT_EQ(dansImages, (std::map<std::string, std::string>{{"images/\xE9t\xE9.png", "ete"}}));
}

// The save failing whole says why, as an error: nothing to put in the model.
TEST_F(FenetresTheme, ModeleImpossibleDitPourquoi)
{
    // These are the two folders that SetUp puts under system, so nothing is left there to save.
    for (const char* d : {"theme", "plugins"})
        fs::remove_all(sys_ / d);
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::QuandModal<TFenChoixNomCle>([](TFenChoixNomCle* d) {
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText(QStringLiteral("Vide"));
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnNouveauModele")->click();
    ASSERT_FALSE(messages_.messages.empty());
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(messages_.messages.back().texte,
              plat::Ansi("Enregistrement du thème <Vide> impossible : les dossiers theme, theme_mobile, css et images "
                         "de system n'ont aucun fichier à y mettre."));
    // The failed save leaves no empty archive behind.
    EXPECT_FALSE(fs::exists(prog_.path() / "Themes" / "Vide.zip"));
}

// "Enregistrer comme modèle" while another window's save holds the program's Themes folder:
// an error says so, and no archive is written.
TEST_F(FenetresTheme, ModelePendantUnAutreEnregistrementLeDit)
{
    // A second handle on the folder stands in for the other window. It keeps its lock until the
    // end of the test, so the save below cannot obtain it.
    plat::RacineSansLien autreSauvegarde((prog_.path() / "Themes").string());
    ASSERT_TRUE(autreSauvegarde.Verrouille());
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::QuandModal<TFenChoixNomCle>([](TFenChoixNomCle* d) {
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText(QStringLiteral("Vert"));
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnNouveauModele")->click();
    ASSERT_FALSE(messages_.messages.empty());
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(messages_.messages.back().texte,
              plat::Ansi("Enregistrement du thème <Vert> impossible : un autre enregistrement de modèle est en cours, "
                         "dans une autre fenêtre du programme ; réessayez quand il sera terminé. Aucune archive n'a "
                         "été écrite."));
    // Empty means that no temporary file was left either.
    EXPECT_TRUE(fs::is_empty(prog_.path() / "Themes"));
}

namespace {

// "Enregistrer comme modèle" pressed with the name `nom` typed.
void EnregistreModele(TFenChoixThemeAModifier& choix, const std::string& nom)
{
    // Registered first, because the button's click does not return until the name dialog has been
    // closed by this handler.
    vttest::QuandModal<TFenChoixNomCle>([nom](TFenChoixNomCle* d) {
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText(QString::fromStdString(nom));
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnNouveauModele")->click();
}

} // namespace

// "Enregistrer comme modèle" removes the temporary files that a killed save of that model left,
// and no other file of that shape: the user's stay. Names up to the longest that a file name
// takes with ".zip" are saved; one longer is refused with why, before anything is written (the
// dossier's theme name included).
TEST_F(FenetresTheme, ModeleNeRetireQueSesTemporairesEtNomLongEnregistreOuRefuse)
{
    const fs::path themes = prog_.path() / "Themes";
    // The temporaries have the shape ".<model>.zip.enregistrement-" plus a random suffix. Two
    // belong to "Rouge", one with a second suffix, and one to "Vert"; saving "Vert" may remove
    // just the last.
    Ecrit(themes / ".Rouge.zip.enregistrement-Ab12Cd", "a moi");
    Ecrit(themes / ".Rouge.zip.enregistrement-Ab12Cd.Xy34Zw", "a moi aussi");
    Ecrit(themes / ".Vert.zip.enregistrement-Qq11Ww", "reste d'un enregistrement tue");
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    EnregistreModele(choix, "Vert");
    EXPECT_EQ(messages_.messages.back().texte, plat::Ansi("Nouveau thème <Vert> créé"));
    EXPECT_FALSE(fs::exists(themes / ".Vert.zip.enregistrement-Qq11Ww"));
    EXPECT_EQ(ReadBytes(themes / ".Rouge.zip.enregistrement-Ab12Cd"), "a moi");
    EXPECT_EQ(ReadBytes(themes / ".Rouge.zip.enregistrement-Ab12Cd.Xy34Zw"), "a moi aussi");

    // 251 letters plus ".zip" make 255 bytes, the longest file name. A temporary of the shape
    // above would take 1 + 251 + 4 + 16 + 6 = 278 bytes, so a long model must be saved without
    // relying on that shape fitting.
    for (size_t longueur : {222, 226, 251}) {
        const std::string nom(longueur, 'L');
        EnregistreModele(choix, nom);
        EXPECT_EQ(messages_.messages.back().texte, plat::Complete(plat::Ansi("Nouveau thème <%s> créé"), {nom}))
            << longueur;
        EXPECT_TRUE(fs::is_regular_file(themes / (nom + ".zip"))) << longueur;
    }
    // Taken after the successful saves, so that any change found later comes from the refused one.
    const auto avant = vttest::Arbre(themes);
    const std::string newstrcss = ReadBytes(sys_ / "theme" / "newstrcss");
    // One letter more: 252 + 4 = 256 bytes, the figure that the message quotes.
    const std::string long252(252, 'L');
    EnregistreModele(choix, long252);
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(messages_.messages.back().texte,
              plat::Complete(plat::Ansi("Enregistrement du thème <%s> impossible : son nom est trop long. Le nom du "
                                        "fichier de son archive (le nom du thème suivi de \".zip\") aurait 256 octets, "
                                        "plus que les 255 qu'un nom de fichier peut avoir (une lettre accentuée y "
                                        "compte pour deux octets, certains signes pour trois). Choisissez un nom plus "
                                        "court ; rien n'a été écrit."),
                             {long252}));
    EXPECT_EQ(vttest::Arbre(themes), avant);
    // The dossier's record of its theme name is unchanged too: the length is checked before either
    // place is written.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "newstrcss"), newstrcss);
    EXPECT_TRUE(vttest::Enfant<QLabel>(choix, "lblThemeEnCours")->text().endsWith(QString(251, QLatin1Char('L'))));
}

// A save that the system refuses says why in French: here the program's Themes is a file.
TEST_F(FenetresTheme, ModeleRefuseParLeSystemeDitPourquoiEnFrancais)
{
    // A plain file where the folder should be makes every path below it fail in the system call,
    // whatever the user's rights, so the failure can be reproduced on any machine.
    fs::remove_all(prog_.path() / "Themes");
    Ecrit(prog_.path() / "Themes", "pas un dossier");
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    EnregistreModele(choix, "Vert");
    ASSERT_FALSE(messages_.messages.empty());
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
    // The path that failed is named, and the system's reason is given in French instead of the
    // text of the C library.
    EXPECT_EQ(messages_.messages.back().texte,
              plat::Ansi("Enregistrement du thème <Vert> impossible : ") + (prog_.path() / "Themes" / "Vert.zip").string() +
                  plat::Ansi(" (un élément du chemin n'est pas un dossier). Une archive de ce nom déjà présente reste "
                             "telle quelle."));
    EXPECT_EQ(ReadBytes(prog_.path() / "Themes"), "pas un dossier");
}

// An archive past the bounds is refused by its directory before the question, naming the bound.
TEST_F(FenetresTheme, ArchiveTropGrandeRefuseeAvantLaQuestion)
{
    std::vector<std::pair<std::string, std::string>> fichiers;
    // The upper bound is included, so the archive has one entry more than allowed: 10001 for the
    // limit of 10000 that the message gives.
    for (long long i = 0; i <= MaxEntreesArchiveTheme; ++i)
        fichiers.emplace_back("images/i" + std::to_string(i), "");
    Archive("Enorme", fichiers);
    Ecrit(sys_ / "theme" / "theme.conf", "garde");
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    const size_t avant = messages_.messages.size();
    Installe(choix, "Enorme");
    // A single message means that the question was not asked. No answer was queued for it either.
    ASSERT_EQ(messages_.messages.size(), avant + 1);
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(messages_.messages.back().texte,
              plat::DepuisQString(QString::fromUtf8(
                  "Archive <Enorme> refusée : elle contient plus de 10000 fichiers ; le thème actuel est conservé")));
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "garde");
}

// An archive holding folders named as the installations' backups (or their other own names)
// is refused by its directory before the question, saying why; the dossier's backups stay.
TEST_F(FenetresTheme, ArchiveAuxNomsReservesRefuseeAvantLaQuestion)
{
    // Three folders dated 2999 would count as the most recent backups. Since three are kept,
    // installing them would push out the dossier's real backup of 2020.
    Archive("Piege", {{"theme/theme.conf", "t"}},
            {"sauvegarde_theme_2999-01-01_00-00-01", "sauvegarde_theme_2999-01-01_00-00-02",
             "sauvegarde_theme_2999-01-01_00-00-03"});
    Ecrit(sys_ / "theme" / "theme.conf", "garde");
    // The real backup, with content of its own, so that its survival can be checked byte for byte.
    Ecrit(sys_ / "sauvegarde_theme_2020-01-01_10-00-00" / "config.conf", "reglages");
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    const size_t avant = messages_.messages.size();
    Installe(choix, "Piege");
    ASSERT_EQ(messages_.messages.size(), avant + 1);
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(messages_.messages.back().texte,
              plat::DepuisQString(QString::fromUtf8(
                  "Archive <Piege> refusée : elle contient une sauvegarde ou un dossier de travail des installations "
                  "de thème (noms réservés sous system) ; le thème actuel est conservé")));
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "garde");
    EXPECT_EQ(ReadBytes(sys_ / "sauvegarde_theme_2020-01-01_10-00-00" / "config.conf"), "reglages");
}

// Reserved names spelled otherwise ("./", ".//", "\\", letter case, a name climbing back) are
// refused before the question as the plain ones are; the dossier's backups stay.
TEST_F(FenetresTheme, NomsReservesEcritsAutrementRefusesAvantLaQuestion)
{
    Ecrit(sys_ / "theme" / "theme.conf", "garde");
    Ecrit(sys_ / "sauvegarde_theme_2020-01-01_10-00-00" / ".sauvegarde-theme", "");
    Ecrit(sys_ / "sauvegarde_theme_2020-01-01_10-00-00" / "config.conf", "reglages");
    const auto texte = [](const char* utf8) { return plat::DepuisQString(QString::fromUtf8(utf8)); };
    // The two possible endings of the message. The first five spellings still lead to a reserved
    // name; the one climbing through ".." is refused earlier for leaving the theme's folder.
    const std::string reserve = texte(" refusée : elle contient une sauvegarde ou un dossier de travail des "
                                      "installations de thème (noms réservés sous system) ; le thème actuel est "
                                      "conservé"_utf8);
    const std::string horsDossier =
        texte(" refusée : elle contient un fichier hors du dossier du thème ; le thème actuel est conservé"_utf8);
    struct Cas {
        const char* archive;
        const char* prefixe;
        // Refers to one of the two strings above, which live until the end of the test, as the
        // table does.
        const std::string& fin;
    };
    const Cas cas[] = {
        {"Point", "./sauvegarde_theme_", reserve},
        {"PointDouble", ".//sauvegarde_theme_", reserve},
        {"Antislash", ".\\sauvegarde_theme_", reserve},
        {"Casse", "./Sauvegarde_THEME_", reserve},
        {"Ancien", "./.ancien-theme-", reserve},
        {"Remonte", "a/../sauvegarde_theme_", horsDossier},
    };
    for (const Cas& c : cas) {
        std::vector<std::pair<std::string, std::string>> fichiers = {{"theme/theme.conf", "t"}};
        // Again three dated folders per archive, enough to displace the older backup, each holding
        // the marker file that the dossier's own backup has.
        for (const char* n : {"2999-01-01_00-00-01", "2999-01-01_00-00-02", "2999-01-01_00-00-03"})
            fichiers.emplace_back(std::string(c.prefixe) + n + "/.sauvegarde-theme", "");
        Archive(c.archive, fichiers);
    }
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.archive);
        // Counted anew for each archive: each must add one message, the refusal, and no question.
        const size_t avant = messages_.messages.size();
        Installe(choix, c.archive);
        ASSERT_EQ(messages_.messages.size(), avant + 1);
        EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
        EXPECT_EQ(messages_.messages.back().texte, "Archive <" + std::string(c.archive) + ">" + c.fin);
        EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "garde");
        EXPECT_EQ(ReadBytes(sys_ / "sauvegarde_theme_2020-01-01_10-00-00" / "config.conf"), "reglages");
    }
}

// An entry of another kind than the dossier's at its name (a root file "images" over the folder
// of every picture, a folder "config.conf") is refused before the question, naming it; an
// archive spelling its names otherwise is asked about with the count of what its backup holds.
TEST_F(FenetresTheme, EntreeDAutreGenreRefuseeEtCompteJusteDansLaQuestion)
{
    // "images" is a file at the root of the archive but a folder in the dossier; installing it
    // would take the place of every picture.
    Archive("Images", {{"theme/theme.conf", "t"}, {"images", "un fichier"}});
    // The reverse case: a folder in the archive where the dossier has a file.
    Archive("Reglages", {{"theme/theme.conf", "t"}}, {"config.conf/"});
    // The same two files as "theme/theme.conf" and "images/a.png", spelled with "./" and with
    // backslashes. They must be recognised as such for the count in the question to be right.
    Archive("Vert", {{"./theme/theme.conf", "nouveau"}, {".\\images\\a.png", "nouveau a"}});
    Ecrit(sys_ / "images" / "a.png", "ancien a");
    Ecrit(sys_ / "images" / "b.png", "b");
    Ecrit(sys_ / "config.conf", "reglages");
    const auto texte = [](const char* utf8) { return plat::DepuisQString(QString::fromUtf8(utf8)); };
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    struct Cas {
        const char* archive;
        std::string message;
    };
    const Cas cas[] = {
        {"Images", texte("Archive <Images> refusée : son fichier « images » prendrait la place d'un dossier du même "
                         "nom, un dossier n'est jamais remplacé par un fichier ; le thème actuel est conservé"_utf8)},
        {"Reglages", texte("Archive <Reglages> refusée : son dossier « config.conf » prendrait la place d'un fichier "
                           "du même nom, un fichier n'est jamais remplacé par un dossier ; le thème actuel est "
                           "conservé"_utf8)},
    };
    // A picture of the whole system folder, compared after each refusal, so that a stray work
    // folder or journal would be noticed as well.
    const auto arbre = vttest::Arbre(sys_);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.archive);
        const size_t avant = messages_.messages.size();
        Installe(choix, c.archive);
        ASSERT_EQ(messages_.messages.size(), avant + 1);
        EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
        EXPECT_EQ(messages_.messages.back().texte, c.message);
        EXPECT_EQ(vttest::Arbre(sys_), arbre);
    }

    // The three files of theme and the picture the archive holds.
    messages_.reponses.push_back(true);
    const size_t avant = messages_.messages.size();
    Installe(choix, "Vert");
    ASSERT_EQ(messages_.messages.size(), avant + 2);
    // 4 is theme.conf, base.css and newstrcss from SetUp plus images/a.png. The picture b.png is
    // not in the archive, so it is neither counted nor replaced.
    EXPECT_NE(messages_.messages[avant].texte.find(texte("Fichiers du dossier remplacés par l'installation : 4 ("_utf8)),
              std::string::npos)
        << messages_.messages[avant].texte;
    EXPECT_EQ(messages_.messages.back().texte, texte("Nouveau thème <Vert> installé"_utf8));
    EXPECT_EQ(ReadBytes(sys_ / "images" / "a.png"), "nouveau a");
    EXPECT_EQ(ReadBytes(sys_ / "images" / "b.png"), "b");
    int sauvegardes = 0;
    for (const auto& e : fs::directory_iterator(sys_))
        if (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0) {
            ++sauvegardes;
            int fichiers = 0;
            // The backup's own marker file is left out, as it does not come from the dossier; what
            // remains must equal the number announced.
            for (const auto& f : fs::recursive_directory_iterator(e.path()))
                fichiers += f.is_regular_file() && f.path().filename() != ".sauvegarde-theme";
            EXPECT_EQ(fichiers, 4);
        }
    EXPECT_EQ(sauvegardes, 1);
}

// "Installer" while another instance installs into the dossier (it holds the system folder's
// lock), then while a journal left in the dossier cannot be settled: each says so, and the
// dossier is left as it was.
TEST_F(FenetresTheme, InstallationOccupeeOuJournalNonRegle)
{
    Archive("Vert", {{"theme/theme.conf", "nouveau"}});
    Ecrit(sys_ / "theme" / "theme.conf", "garde");
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    // Queues a "Yes", installs, and checks that the question was followed by an error, whose text
    // it returns. Both failures are found after the question, unlike the refusals of bad archives.
    const auto installe = [&] {
        messages_.reponses.push_back(true);
        const size_t avant = messages_.messages.size();
        Installe(choix, "Vert");
        EXPECT_EQ(messages_.messages.size(), avant + 2);
        EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
        return messages_.messages.back().texte;
    };
    {
        // Holds the system folder's lock for this block only. Once it is released, the second
        // attempt gets past the lock and meets the journal.
        plat::RacineSansLien autreInstance(sys_.string());
        ASSERT_TRUE(autreInstance.Verrouille());
        EXPECT_EQ(installe(), plat::DepuisQString(QString::fromUtf8(
                                  "Installation du thème <Vert> impossible : une autre installation de thème est en "
                                  "cours sur ce dossier ; réessayez une fois celle-ci terminée")));
    }
    // This journal names a set-aside folder that does not exist in the dossier, so it cannot be
    // matched with anything there.
    const std::string journal = "installation-theme 2\nannule\nconfig\n.ancien-theme-Ab12Cd\n"
                                "sauvegarde_theme_2024-01-01_00-00-00\nfin\n";
    Ecrit(sys_ / ".installation-theme.journal", journal);
    const std::string chemin = (sys_ / ".installation-theme.journal").string();
    EXPECT_EQ(installe(), plat::DepuisQString(QString::fromUtf8("Installation du thème <Vert> impossible : une "
                                                               "installation de thème interrompue n'a pas pu être "
                                                               "réglée, son journal ")) +
                              chemin +
                              plat::DepuisQString(QString::fromUtf8(
                                  " est illisible ou ne décrit pas une installation faite par cette version du "
                                  "programme ; rien n'a été modifié")));
    // The journal is left byte for byte, so whatever it describes can still be examined.
    EXPECT_EQ(ReadBytes(sys_ / ".installation-theme.journal"), journal);
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "garde");
}

namespace {

// Kills the process once the dossier's theme is the archive "Bleu"'s: its moves under way.
std::filesystem::path gThemeBleu;
// Hook called at the operations of an installation; returning 0 lets them go on. SIGKILL cannot be
// caught, so no clean-up code runs and the journal and work folders stay as a crash would leave
// them.
int TueQuandLeThemeEstBleu(OperationInstallationTheme)
{
    std::error_code ec;
    // The form with an error code does not throw while theme.conf is briefly absent between two
    // moves.
    if (std::filesystem::is_regular_file(gThemeBleu, ec) && ReadBytes(gThemeBleu) == "bleu")
        ::kill(::getpid(), SIGKILL);
    return 0;
}

// The dossier's folders "sauvegarde_theme_…" holding this file with these bytes.
std::vector<fs::path> SauvegardesAvec(const fs::path& systeme, const std::string& relatif, const std::string& octets)
{
    std::vector<fs::path> dossiers;
    // Backup names hold a date that the tests cannot predict, so they are recognised by prefix and
    // by content. The file's existence is tested first, since a backup need not contain it.
    for (const auto& e : fs::directory_iterator(systeme))
        if (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0 && fs::exists(e.path() / relatif) &&
            ReadBytes(e.path() / relatif) == octets)
            dossiers.push_back(e.path());
    return dossiers;
}

} // namespace

// "Installer" in a window while another window's installation of "Bleu" into the dossier was
// killed with its moves under way: that installation is rolled back first and said in the
// words of an opening, naming where Bleu's files went; the question then counts the files of
// the dossier as the installation finds them (the old theme's, back in place); the new theme
// is installed.
TEST_F(FenetresTheme, InstallationApresUneAutreFenetreInterrompueLeDitEtCompteJuste)
{
    Archive("Bleu", {{"theme/theme.conf", "bleu"}, {"theme/bleu.css", "b"}, {"images/a.png", "bleu a"}});
    Archive("Vert", {{"theme/theme.conf", "nouveau"}});
    // Set before the child process starts, so that the hook finds the path there.
    gThemeBleu = sys_ / "theme" / "theme.conf";
    const std::string systeme = JoinChemin(dossier_.DonneRepDossier(), "system");
    // The hook is installed and the archive put in place inside the child, which the signal ends;
    // this process keeps running without the hook and can install normally afterwards.
    ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] {
        FixeCrochetInstallationTheme(TueQuandLeThemeEstBleu);
        InstalleArchiveTheme((prog_.path() / "Themes" / "Bleu.zip").string(), systeme);
    })));
    // Confirms the starting point: the new theme.conf is in place, but the installation never
    // finished.
    ASSERT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "bleu");
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    messages_.reponses.push_back(true);
    const size_t avant = messages_.messages.size();
    Installe(choix, "Vert");
    // Three messages in order: the settled installation, the question, the report.
    ASSERT_EQ(messages_.messages.size(), avant + 3);
    const auto texte = [](const char* utf8) { return plat::DepuisQString(QString::fromUtf8(utf8)); };
    // The files that Bleu had already put in place are moved to a backup and not deleted; its name
    // is needed for the expected message.
    const auto gardes = SauvegardesAvec(sys_, "theme/theme.conf", "bleu");
    ASSERT_EQ(gardes.size(), 1u) << "Bleu's files kept";
    EXPECT_EQ(messages_.messages[avant].genre, plat::GenreMessage::Information);
    EXPECT_EQ(messages_.messages[avant].texte,
              texte("L'installation du thème <Bleu> interrompue a été annulée : le thème précédent est en place. Les "
                    "fichiers du nouveau thème qu'elle avait déjà mis en place ont été rangés dans "_utf8) +
                  plat::CheminAffichage(JoinChemin(systeme, gardes[0].filename().string())) + ".");
    EXPECT_EQ(messages_.messages[avant + 1].genre, plat::GenreMessage::Question);
    // 3 is the original theme.conf, base.css and newstrcss. Counted before the rollback, the
    // number would have been taken from Bleu's files instead.
    EXPECT_NE(messages_.messages[avant + 1].texte.find(texte("Fichiers du dossier remplacés par l'installation : 3 ("_utf8)),
              std::string::npos)
        << messages_.messages[avant + 1].texte;
    EXPECT_EQ(messages_.messages.back().texte, texte("Nouveau thème <Vert> installé"_utf8));
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "nouveau");
    // The original base.css is in exactly one backup: it came back with the rollback, then was set
    // aside when "Vert" replaced it.
    EXPECT_EQ(SauvegardesAvec(sys_, "theme/base.css", ".page {\r\nbackground: [fond];\r\ncolor: [texte];\r\n"
                                                      "border-color: [vieux];\r\n}\r\n")
                  .size(),
              1u);
}

// "Installer" where another window's installation of "Bleu" was cut short with its moves under
// way and the dossier then opened under another program folder (nothing proved its journal
// there; the warning named the extracted folder, where the user added a picture and rewrote one
// of Bleu's not yet in place): the cut installation, proven here, is rolled back first, both of
// the user's files kept in a backup that the message names; the new theme is installed.
TEST_F(FenetresTheme, InstallationOuLeJournalEstProuveGardeCeQueLUtilisateurAMisDansLeDossierDeTravail)
{
    Archive("Bleu", {{"theme/theme.conf", "bleu"}, {"images/sous/b.png", "bleu b"}});
    Archive("Vert", {{"theme/theme.conf", "nouveau"}});
    // An old picture at the same path as one of Bleu's, so the rollback has something to preserve
    // or restore outside the theme folder.
    Ecrit(sys_ / "images" / "sous" / "b.png", "ancien b");
    ASSERT_TRUE(vttest::TueQuandLeThemeEst(prog_.path() / "Themes" / "Bleu.zip", sys_, "bleu"));
    vttest::OuvreAilleursPuisModifie(sys_, tmp_.path() / "ailleurs");
    // A fatal assertion in a helper ends the helper and not the test, so the test has to ask and
    // stop by itself.
    if (HasFatalFailure())
        return;
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    messages_.reponses.push_back(true);
    const size_t avant = messages_.messages.size();
    Installe(choix, "Vert");
    ASSERT_EQ(messages_.messages.size(), avant + 3);
    EXPECT_EQ(messages_.messages[avant].genre, plat::GenreMessage::Information);
    // The helper looks for the user's two files in a backup and for that backup's name in the
    // message.
    vttest::ChangementsGardesEtNommes(sys_, messages_.messages[avant].texte);
    EXPECT_EQ(messages_.messages[avant + 1].genre, plat::GenreMessage::Question);
    EXPECT_EQ(messages_.messages.back().texte, plat::DepuisQString(QString::fromUtf8("Nouveau thème <Vert> installé")));
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "nouveau");
    // "Vert" holds no pictures, so the old one must still be there with its own bytes.
    EXPECT_EQ(ReadBytes(sys_ / "images" / "sous" / "b.png"), "ancien b");
}

// The same with the real message boxes, Return held down on the message that says what was
// settled: its repeats answer nothing; the installation's question stays up for the user, who
// answers "Non", and nothing is installed.
TEST_F(FenetresTheme, EntreeMaintenueSurLeReglementLaisseLaQuestionALUtilisateur)
{
    Archive("Bleu", {{"theme/theme.conf", "bleu"}, {"theme/bleu.css", "b"}, {"images/a.png", "bleu a"}});
    Archive("Vert", {{"theme/theme.conf", "nouveau"}});
    gThemeBleu = sys_ / "theme" / "theme.conf";
    // Read before the child runs, as the reference for the theme that must be in place at the end.
    const std::string original = ReadBytes(gThemeBleu);
    const std::string systeme = JoinChemin(dossier_.DonneRepDossier(), "system");
    ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] {
        FixeCrochetInstallationTheme(TueQuandLeThemeEstBleu);
        InstalleArchiveTheme((prog_.path() / "Themes" / "Bleu.zip").string(), systeme);
    })));
    plat::ServiceMessagesQt boites;
    // Replaces the fixture's fake by the real message boxes for this test, because the behaviour
    // under test is how the windows themselves treat a held key.
    plat::ServiceInstalle<plat::ServiceMessages> vraies(&boites);
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    QString reglement, question;
    bool questionRestee = false;
    // Filled by the first handler, so it starts watching only once the first message is up, and
    // catches the window that comes after it.
    std::unique_ptr<vttest::QuandAuDessus> quandQuestion;
    vttest::QuandAuDessus quandReglement(&choix, [&](QWidget* message) {
        if (auto* boite = qobject_cast<QMessageBox*>(message))
            reglement = boite->text();
        // Pressed but not released here: this is the key that stays down while the next window
        // opens.
        vttest::EnvoieTouche(message, Qt::Key_Return, QEvent::KeyPress, false, 100000);
        quandQuestion = std::make_unique<vttest::QuandAuDessus>(&choix, [&](QWidget* q) {
            // The repeats of the same held key reach the question. They must not answer it, so its
            // visibility is noted right after them, before Escape answers "Non".
            vttest::RepetitionsTouche(q, Qt::Key_Return, 12, false);
            questionRestee = q->isVisible();
            question = q->windowTitle();
            vttest::EnvoieTouche(q, Qt::Key_Escape, QEvent::KeyPress, false, 200000);
            vttest::EnvoieTouche(q, Qt::Key_Escape, QEvent::KeyRelease, false, 200050);
        });
    });
    Installe(choix, "Vert");
    // The key is let go at last, on the chooser, so that no key stays down for what follows.
    vttest::EnvoieTouche(&choix, Qt::Key_Return, QEvent::KeyRelease, false, 201000);
    ASSERT_TRUE(quandReglement.vu) << "the message of what was settled";
    // Two conditions: the first handler must have run to create the second, and the second must
    // have seen a window.
    ASSERT_TRUE(quandQuestion && quandQuestion->vu) << "the installation's question";
    EXPECT_TRUE(reglement.contains(QStringLiteral("interrompue a été annulée"))) << reglement.toStdString();
    EXPECT_TRUE(questionRestee) << "the question answered by the held Return";
    EXPECT_EQ(question, QString::fromUtf8("Installation d'un thème"));
    EXPECT_EQ(ReadBytes(gThemeBleu), original) << "nothing installed";
}

// "Installer" on a dossier that an earlier version's installation left cut short (its theme set
// aside, the new one not in place): the installation retires it, keeping both its folders in a
// backup it names, then installs; no journal is left and the old theme is kept.
TEST_F(FenetresTheme, JournalDeLaVersionPrecedenteRegleParInstaller)
{
    Archive("Vert", {{"theme/theme.conf", "nouveau"}});
    // Builds by hand what a cut installation leaves: the old theme moved into the set-aside
    // folder, the new one still in its work folder, and a journal naming both. The suffix must be
    // the same in the folder names and in the journal.
    fs::create_directories(sys_ / ".ancien-theme-Ab12Cd");
    fs::rename(sys_ / "theme", sys_ / ".ancien-theme-Ab12Cd" / "theme");
    Ecrit(sys_ / ".installation-theme-Ab12Cd" / "theme" / "theme.conf", "nouveau v1");
    Ecrit(sys_ / ".installation-theme.journal",
          "installation-theme 1\nprepare\n.installation-theme-Ab12Cd\n.ancien-theme-Ab12Cd\n"
          "sauvegarde_theme_2024-01-01_00-00-00\nA theme\nN theme theme\nfin\n");
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    messages_.reponses.push_back(true);
    const size_t avant = messages_.messages.size();
    Installe(choix, "Vert");
    // Just two messages: here the settlement is told within the final report and not in a message
    // of its own before the question.
    ASSERT_EQ(messages_.messages.size(), avant + 2);
    EXPECT_EQ(messages_.messages[avant].genre, plat::GenreMessage::Question);
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Information);
    const auto texte = [](const char* utf8) { return plat::DepuisQString(QString::fromUtf8(utf8)); };
    std::vector<fs::path> garde;
    // The backup is recognised by the old base.css under "ancien_theme", whatever its dated name
    // is.
    for (const auto& e : fs::directory_iterator(sys_))
        if (fs::exists(e.path() / "ancien_theme" / "theme" / "base.css"))
            garde.push_back(e.path());
    ASSERT_EQ(garde.size(), 1u) << "the old theme kept";
    // The half-prepared new theme is kept beside the old one, in "nouveau_theme", with its own
    // content.
    EXPECT_EQ(ReadBytes(garde[0] / "nouveau_theme" / "theme" / "theme.conf"), "nouveau v1");
    const std::string nom =
        plat::CheminAffichage(JoinChemin(JoinChemin(dossier_.DonneRepDossier(), "system"), garde[0].filename().string()));
    EXPECT_EQ(messages_.messages.back().texte,
              texte("Nouveau thème <Vert> installé\n\nAvant l'installation : L'installation du thème interrompue, dont "
                    "rien ne prouvait ce qu'elle avait fait, a été retirée sans toucher au reste du dossier. Les "
                    "éléments de l'ancien thème qu'elle avait mis de côté sont dans "_utf8) +
                  nom + "/ancien_theme" +
                  texte(". Les éléments du nouveau thème qu'elle n'avait pas mis en place, avec tout ce qui avait été "
                        "ajouté à son dossier de travail, sont dans "_utf8) +
                  nom + "/nouveau_theme" + texte(". Le dossier ") + nom +
                  texte(" ne sera jamais supprimé automatiquement."_utf8));
    EXPECT_FALSE(fs::exists(sys_ / ".installation-theme.journal"));
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "nouveau");
}

namespace {

// Makes the installation believe that the disk is full: a non-zero return is taken as the error of
// that operation. Other operations return 0 and go ahead.
int DisquePlein(OperationInstallationTheme operation)
{
    return operation == OperationInstallationTheme::Ecriture ? ENOSPC : 0;
}

} // namespace

// The question gives the size of what is replaced and says which backups are kept; a full disk
// is said as such, naming the file; a name too deep is refused before the question.
TEST_F(FenetresTheme, InstallationTailleDisquePleinEtProfondeur)
{
    std::string profond = "images";
    // "images" plus one "/a" per allowed level puts the file one folder too deep: 33 folders for a
    // limit of 32.
    for (int i = 0; i < MaxNiveauxArchiveTheme; ++i)
        profond += "/a";
    Archive("Profond", {{"theme/theme.conf", "t"}, {profond + "/p.png", "p"}});
    Archive("Vert", {{"theme/theme.conf", "nouveau"}, {"images/a.png", "nouveau a"}});
    // Clears what SetUp made, so that the number and size of the replaced files depend only on the
    // two written below.
    fs::remove_all(sys_ / "theme");
    fs::remove_all(sys_ / "theme_mobile");
    fs::remove_all(sys_ / "css");
    // 3 MiB here and half a MiB for the picture give the "2 (3,5 Mo)" of the question, written
    // with a decimal comma.
    Ecrit(sys_ / "theme" / "theme.conf", std::string(3 << 20, 't'));
    Ecrit(sys_ / "images" / "a.png", std::string(1 << 19, 'a'));
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    const auto texte = [](const char* utf8) { return plat::DepuisQString(QString::fromUtf8(utf8)); };

    size_t avant = messages_.messages.size();
    Installe(choix, "Profond");
    ASSERT_EQ(messages_.messages.size(), avant + 1);
    EXPECT_EQ(messages_.messages.back().texte,
              texte("Archive <Profond> refusée : un de ses fichiers est rangé sous plus de 32 dossiers ; le thème "
                    "actuel est conservé"_utf8));

    FixeCrochetInstallationTheme(DisquePlein);
    messages_.reponses.push_back(true);
    avant = messages_.messages.size();
    Installe(choix, "Vert");
    // The hook is global, so it is taken off before the checks; left in place, it would make later
    // installations fail too.
    FixeCrochetInstallationTheme(nullptr);
    ASSERT_EQ(messages_.messages.size(), avant + 2);
    EXPECT_EQ(messages_.messages[avant].texte,
              texte("L'installation d'un nouveau thème efface votre thème actuel\n\nFichiers du dossier remplacés par "
                    "l'installation : 2 (3,5 Mo). Ils seront déplacés dans un dossier \"sauvegarde_theme_<date>\" sous "
                    "system ; seules les 3 sauvegardes de thème les plus récentes sont gardées, les plus anciennes "
                    "seront supprimées."_utf8));
    EXPECT_EQ(messages_.messages.back().genre, plat::GenreMessage::Erreur);
    const std::string fichier = (sys_ / "theme" / "theme.conf").string();
    EXPECT_EQ(messages_.messages.back().texte,
              texte("Installation du thème <Vert> impossible, écriture impossible dans "_utf8) + fichier +
                  texte(" (disque plein) ; le thème actuel est conservé"_utf8));
    // Still the 3 MiB file, so the failed write did not leave a cut or replaced theme.conf.
    EXPECT_EQ(fs::file_size(sys_ / "theme" / "theme.conf"), 3u << 20);
}

TEST_F(FenetresTheme, ThemeSmartphoneCreeDuModele)
{
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::Enfant<QRadioButton>(choix, "radThemeMobile")->setChecked(true);
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();   // no model: a message, nothing made
    EXPECT_EQ(messages_.messages.back().texte,
              plat::DepuisQString(QString::fromUtf8("Répertoire \"Theme_mobile\" inexistant sous Vantortool-builder")));
    EXPECT_FALSE(fs::exists(sys_ / "theme_mobile"));

    // The model is a folder of the program, beside Themes. With it in place, the same button now
    // makes the dossier's smartphone theme and opens the editor.
    Ecrit(prog_.path() / "Theme_mobile" / "theme.conf", "Col|c|red\r\n");
    Ecrit(prog_.path() / "Theme_mobile" / "m.css", "p {\r\ncolor: [c];\r\n}\r\n");
    bool vu = false;
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        vu = true;
        EXPECT_EQ(ed->windowTitle(), QString::fromUtf8("Propriétés des styles associés pour : Smartphone"));
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    EXPECT_TRUE(vu);
    // The generated sheet has [c] replaced by "red" although nothing was changed in the editor.
    EXPECT_EQ(ReadBytes(sys_ / "css" / "css_dossier_mobile.css"), "p {\r\ncolor: red;\r\n}\r\n");
}

TEST_F(FenetresTheme, ClasseDUneRubriqueEtFeuillePersonnelle)
{
    // The heading "Boutons" is field 23 counting from 0: four fields written, 19 empty ones, then
    // the name and five more empty ones. Two elements share it, so one change of class must reach
    // both lines.
    Ecrit(sys_ / "theme" / "theme.conf",
          "Col|a|1|Page" + std::string(19, '|') + "|Boutons" + std::string(5, '|') + "\r\nCol|b|2|Page" +
              std::string(19, '|') + "|Boutons" + std::string(5, '|') + "\r\n");
    TParamUnTheme theme;
    theme.Charge((sys_ / "theme").string());
    // Built directly on a loaded theme, without the chooser. It is not run as a modal window, so
    // the test drives it step by step.
    TFenPtesTheme ed(nullptr, &theme, true, fenPrinc_);
    QTreeWidgetItem* rubrique = Item(vttest::Enfant<QTreeWidget>(ed, "TWCriteres"), "Boutons");
    ASSERT_NE(rubrique, nullptr);
    vttest::Enfant<QTreeWidget>(ed, "TWCriteres")->setCurrentItem(rubrique);
    // Typed as a user would: a space in the class name enters "_", the macro keeps its spaces.
    vttest::QuandModal<TFenAssocierClasse>([](TFenAssocierClasse* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Classe associée"));
        EXPECT_EQ(vttest::Enfant<QPushButton>(*d, "btnOk")->text(), QStringLiteral("Ok"));
        // The class field has the focus at the start and Tab leads to the macro field.
        EXPECT_EQ(d->focusWidget(), vttest::Enfant<QLineEdit>(*d, "edtNomClasse"));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtNomClasse")->nextInFocusChain(), vttest::Enfant<QLineEdit>(*d, "edtNomMacro"));
        // Sent as key events because the replacement of a space by "_" concerns typing. The macro
        // field next to it takes the same space unchanged.
        QTest::keyClicks(vttest::Enfant<QLineEdit>(*d, "edtNomClasse"), QStringLiteral("mon bouton"));
        QTest::keyClicks(vttest::Enfant<QLineEdit>(*d, "edtNomMacro"), QStringLiteral("cl bouton"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(ed, "btnAssocierClasse")->click();
    EXPECT_EQ(rubrique->text(0), QStringLiteral("Boutons (classe : mon_bouton)"));
    EXPECT_TRUE(ed.Modifie);

    // Cancel after typing, then Esc: the heading keeps its class.
    vttest::QuandModal<TFenAssocierClasse>([](TFenAssocierClasse* d) {
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtNomClasse")->text(), QStringLiteral("mon_bouton"));
        // Both fields were read back from the heading, so the previous OK stored the macro as well
        // as the class that the caption shows.
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtNomMacro")->text(), QStringLiteral("cl bouton"));
        vttest::Enfant<QLineEdit>(*d, "edtNomClasse")->clear();
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(ed, "btnAssocierClasse")->click();
    vttest::QuandModal<TFenAssocierClasse>([](TFenAssocierClasse* d) {
        vttest::Enfant<QLineEdit>(*d, "edtNomMacro")->clear();
        // Escape is sent to the field that holds the edit and must act as the cancel button.
        QTest::keyClick(vttest::Enfant<QLineEdit>(*d, "edtNomMacro"), Qt::Key_Escape);
    });
    vttest::Enfant<QPushButton>(ed, "btnAssocierClasse")->click();
    EXPECT_EQ(rubrique->text(0), QStringLiteral("Boutons (classe : mon_bouton)"));

    // OK with an empty class name removes the class from the heading.
    vttest::QuandModal<TFenAssocierClasse>([](TFenAssocierClasse* d) {
        // The class name alone decides: the macro field still holds its text, yet the caption
        // loses the class.
        vttest::Enfant<QLineEdit>(*d, "edtNomClasse")->clear();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(ed, "btnAssocierClasse")->click();
    EXPECT_EQ(rubrique->text(0), QStringLiteral("Boutons"));
    vttest::QuandModal<TFenAssocierClasse>([](TFenAssocierClasse* d) {
        vttest::Enfant<QLineEdit>(*d, "edtNomClasse")->setText(QStringLiteral("bouton"));
        vttest::Enfant<QLineEdit>(*d, "edtNomMacro")->setText(QStringLiteral("cl_bouton"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(ed, "btnAssocierClasse")->click();
    EXPECT_EQ(rubrique->text(0), QStringLiteral("Boutons (classe : bouton)"));

    // The custom style sheet of a desktop theme, in the working copy, in the CSS editor; the
    // lines typed with LF are stored with CR LF.
    vttest::QuandModal<TSourceCSS>([](TSourceCSS* s) {
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Sources CSS"));
        EXPECT_TRUE(s->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(s->focusWidget(), vttest::Enfant<QsciScintilla>(*s, "memo"));
        EXPECT_NE(dynamic_cast<QsciLexerCSS*>(vttest::Enfant<QsciScintilla>(*s, "memo")->lexer()), nullptr);
        EXPECT_TRUE(vttest::Enfant<QsciScintilla>(*s, "memo")->text().isEmpty());
        // Written with a bare LF between the two rules, to show that storing converts it.
        vttest::Enfant<QsciScintilla>(*s, "memo")->setText(QStringLiteral(".moi { x: 1; }\n.toi { y: 2; }"));
        vttest::Enfant<QPushButton>(*s, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(ed, "btnCodeCSS")->click();
    EXPECT_EQ(ReadBytes(fs::path(ed.DossierCopieTravail()) / "custom.css"), ".moi { x: 1; }\r\n.toi { y: 2; }");

    // "Appliquer et Fermer": stored, copied back, generated.
    ed.show();
    vttest::Enfant<QPushButton>(ed, "btnOk")->click();
    EXPECT_EQ(ed.result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "custom.css"), ".moi { x: 1; }\r\n.toi { y: 2; }");
    // The custom sheet is copied as it is into the css folder as well, beside the generated one.
    EXPECT_EQ(ReadBytes(sys_ / "css" / "custom.css"), ".moi { x: 1; }\r\n.toi { y: 2; }");
    const std::string conf = ReadBytes(sys_ / "theme" / "theme.conf");
    // The class data sits near the end of the line: heading in field 23, two empty fields, macro
    // in 26, class in 27 and an empty last field.
    EXPECT_NE(conf.find("|Boutons|||cl_bouton|bouton|\r\n"), std::string::npos) << conf;
}

TEST(SourceCSS, CurseurSurLaRegleEtAnnulerSansEffet)
{
    std::string texte;
    // Fourteen lines, with ".bouton {" on the third and "#zone1 {" on the twelfth. The editor
    // counts from 0, hence the expected 2 and 11.
    for (int i = 1; i <= 14; ++i)
        texte += (i == 3 ? ".bouton {" : i == 12 ? "#zone1 {" : "x: 1;") + std::string("\r\n");
    const std::string original = texte;
    struct Cas {
        std::string premiere, seconde;
        int ligne;
    };
    for (const Cas& c : {Cas{"#zone1", ".bouton", 11}, Cas{"", ".bouton", 2}, Cas{"", "", 0}}) {
        TSourceCSS source(nullptr, texte, c.premiere, c.seconde);
        int ligne = -1, index = -1;
        vttest::Enfant<QsciScintilla>(source, "memo")->getCursorPosition(&ligne, &index);
        EXPECT_EQ(ligne, c.ligne) << c.premiere << c.seconde;
        EXPECT_EQ(index, 0);
        // Typed at the cursor, then cancelled: the caller's text stays as it was.
        source.show();
        QTest::keyClicks(vttest::Enfant<QsciScintilla>(source, "memo"), QStringLiteral("ajout"));
        EXPECT_TRUE(vttest::Enfant<QsciScintilla>(source, "memo")->text().contains(QStringLiteral("ajout")));
        vttest::Enfant<QPushButton>(source, "btnAnnuler")->click();
        // The dialog holds a reference to the caller's text, but writes to it only on OK.
        EXPECT_EQ(texte, original);
    }
    // OK hands back the whole text, trailing blanks kept.
    TSourceCSS source(nullptr, texte, "#zone1", "");
    source.show();
    QTest::keyClicks(vttest::Enfant<QsciScintilla>(source, "memo"), QStringLiteral("div  "));
    vttest::Enfant<QPushButton>(source, "btnOK")->click();
    // The cursor stood at the start of the "#zone1" rule, so the typed text comes right before it,
    // its two trailing blanks included; the two lines after the rule follow unchanged.
    EXPECT_EQ(texte.substr(texte.find("div")), "div  #zone1 {\r\nx: 1;\r\nx: 1;\r\n");
}

namespace {

// The editor shows the state of its fields through their palettes, so the tests read the colour
// roles: the base for a field's background, the text for its ink and the button text for a tab's
// caption.
QColor Fond(QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

QColor Encre(QWidget* w)
{
    return w->palette().color(QPalette::Text);
}

QColor Legende(QWidget* w)
{
    return w->palette().color(QPalette::ButtonText);
}

// The states to recognise: grey background for an empty macro and white for a filled one, green
// ink for a property that is set and red for one that is not, maroon caption for the tab on show.
const QColor GrisClair(0xC0, 0xC0, 0xC0), Blanc(Qt::white), Vert(0x00, 0x80, 0x00), Rouge(0xFF, 0x00, 0x00),
    Marron(0x80, 0x00, 0x00);

// Counts the pending-event runs that the windows ask for.
struct PompeComptee : plat::ServicePompe {
    // Counts the request without running any event, so the test sees how often the window asks.
    void TraiteMessagesEnAttente() override { ++appels; }
    int appels = 0;
};

} // namespace

TEST_F(FenetresTheme, NouvelElementOngletsHeriteEtCodes)
{
    // A sheet read first by the CSS code view that uses only the border macro typed below.
    Ecrit(sys_ / "theme" / "a.css", "h1 {\r\ncolor: [cadre];\r\n}\r\n");
    PompeComptee pompe;
    plat::ServiceInstalle<plat::ServicePompe> installePompe(&pompe);
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        auto* TWCriteres = vttest::Enfant<QTreeWidget>(*ed, "TWCriteres");
        TWCriteres->setCurrentItem(TWCriteres->topLevelItem(0));
        // Noted just before the element editor opens, so that runs asked by the other windows are
        // not counted.
        const int appels = pompe.appels;
        vttest::QuandModal<TFenPtesEltTheme>([&](TFenPtesEltTheme* elt) {
            EXPECT_EQ(pompe.appels, appels + 1);   // pending events ran once at the show
            auto* palette = vttest::Enfant<QWidget>(elt, "PalettePrincipale");
            EXPECT_TRUE(palette->isVisibleTo(elt));
            QStringList legendes;
            for (auto* b : palette->findChildren<QPushButton*>())
                legendes << b->text();
            EXPECT_EQ(legendes, QStringList({"Couleur", "Image", "Alignement", "Bordure", "Police",
                                             QString::fromUtf8("Marges ingérieures"), "Valeur directe",
                                             "Curseur souris", QString::fromUtf8("Mémo html")}));
            auto* couleur = vttest::Enfant<QPushButton>(elt, "btnCouleur");
            auto* bordure = vttest::Enfant<QPushButton>(elt, "btnBordure");
            EXPECT_EQ(Legende(couleur), Marron);

            // The colour macro, the one the code view searches for a new element.
            auto* macro1 = vttest::Enfant<QLineEdit>(elt, "edtMacroCouleur1");
            // Typed and not set, because the field's background follows its key events.
            QTest::keyClicks(macro1, QStringLiteral("fond"));
            EXPECT_EQ(Fond(macro1), Blanc);
            // The ink stays red although the macro has text: it tells whether the property has a
            // value, and no colour type is chosen yet.
            EXPECT_EQ(Encre(macro1), Rouge);
            // The colour type: a transparent base has a value but shows no inputs.
            vttest::Enfant<QRadioButton>(elt, "grpTypeCouleur1")->click();
            EXPECT_EQ(Encre(macro1), Vert);
            EXPECT_EQ(Encre(vttest::Enfant<QLineEdit>(elt, "edtMacroCouleur2")), Rouge);
            EXPECT_TRUE(vttest::Enfant<QPushButton>(elt, "btnCouleur1")->isVisibleTo(elt));
            // Shown but disabled: the transparent type needs no colour, while the hex field and
            // the caption are hidden altogether.
            EXPECT_FALSE(vttest::Enfant<QPushButton>(elt, "btnCouleur1")->isEnabled());
            EXPECT_FALSE(vttest::Enfant<QLineEdit>(elt, "edtCouleurHexa1")->isVisibleTo(elt));
            EXPECT_FALSE(vttest::Enfant<QLabel>(elt, "lblValeursCSS")->isVisibleTo(elt));
            vttest::Enfant<QRadioButton>(elt, "grpTypeCouleur2")->click();
            EXPECT_TRUE(vttest::Enfant<QPushButton>(elt, "btnCouleur1")->isEnabled());
            EXPECT_FALSE(vttest::Enfant<QPushButton>(elt, "btnCouleur2")->isEnabled());
            EXPECT_TRUE(vttest::Enfant<QLabel>(elt, "lblInfoOpacite1")->isVisibleTo(elt));
            EXPECT_FALSE(vttest::Enfant<QLabel>(elt, "lblInfoOpacite2")->isVisibleTo(elt));
            EXPECT_TRUE(vttest::Enfant<QLabel>(elt, "lblValeursCSS")->isVisibleTo(elt));
            // Switching to the simple colour gives the opacity its starting value, so a colour
            // chosen next can be composed at once.
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboOpacite1")->currentText(), QStringLiteral("1"));
            bordure->click();
            EXPECT_TRUE(vttest::Enfant<QWidget>(elt, "PanneauBordure")->isVisibleTo(elt));
            EXPECT_FALSE(vttest::Enfant<QWidget>(elt, "PanneauCouleur")->isVisibleTo(elt));
            EXPECT_EQ(Legende(bordure), Marron);
            // The tab that is left gets back the ordinary text colour of the application, so a
            // single caption is maroon.
            EXPECT_EQ(Legende(couleur), QApplication::palette().color(QPalette::WindowText));
            EXPECT_EQ(vttest::Enfant<QLabel>(elt, "lblTypeStyle")->text(), QStringLiteral("Couleur"));
            // Refreshed: empty macros grey, unset properties red, the values' caption hidden.
            auto* macroBordure = vttest::Enfant<QLineEdit>(elt, "edtMacroBordure");
            EXPECT_EQ(Fond(macroBordure), GrisClair);
            EXPECT_EQ(Encre(macroBordure), Rouge);
            EXPECT_FALSE(vttest::Enfant<QLabel>(elt, "lblValeurBordure")->isVisibleTo(elt));
            QTest::keyClicks(macroBordure, QStringLiteral("cadre"));
            EXPECT_EQ(Fond(macroBordure), Blanc);
            // One ticked property is enough to bring back the caption above the values.
            vttest::Enfant<QCheckBox>(elt, "cacOmbrePorteeDefaut")->click();
            EXPECT_TRUE(vttest::Enfant<QLabel>(elt, "lblValeurBordure")->isVisibleTo(elt));
            bordure->click();   // the tab on show stays on show
            EXPECT_TRUE(vttest::Enfant<QWidget>(elt, "PanneauBordure")->isVisibleTo(elt));
            EXPECT_EQ(Legende(bordure), Marron);
            // Although the border tab is on show and its macro is "cadre", the rule presented is
            // the one using "fond", typed in the colour tab of this new element.
            vttest::QuandModal<TSourceCSS>([](TSourceCSS* source) {
                auto* memo = vttest::Enfant<QsciScintilla>(*source, "memo");
                EXPECT_TRUE(memo->text().contains(QStringLiteral("[fond]"))) << memo->text().toStdString();
                vttest::Enfant<QPushButton>(*source, "btnAnnuler")->click();
            });
            vttest::Enfant<QPushButton>(elt, "btnCodeCSS")->click();

            // The repetition macro has no key handler: its colour waits for the panel's refresh.
            vttest::Enfant<QPushButton>(elt, "btnImage")->click();
            EXPECT_EQ(Legende(bordure), QApplication::palette().color(QPalette::WindowText));
            auto* macroRepetition = vttest::Enfant<QLineEdit>(elt, "edtMacroRepeatImage");
            EXPECT_EQ(Fond(macroRepetition), GrisClair);
            QTest::keyClicks(macroRepetition, QStringLiteral("r"));
            // Still grey after a key; ticking the property refreshes the panel, and only then do
            // the background and the ink follow.
            EXPECT_EQ(Fond(macroRepetition), GrisClair);
            vttest::Enfant<QCheckBox>(elt, "cacRepeatImageDefaut")->click();
            EXPECT_EQ(Fond(macroRepetition), Blanc);
            EXPECT_EQ(Encre(macroRepetition), Vert);

            // Font: "Hérite" of the name and of the size.
            vttest::Enfant<QPushButton>(elt, "btnPolice")->click();
            vttest::Enfant<QCheckBox>(elt, "cacNomPoliceDefaut")->click();
            auto* nomHerite = vttest::Enfant<QCheckBox>(elt, "cacNomPoliceInherit");
            auto* nom = vttest::Enfant<QLineEdit>(elt, "edtValeurFamilleFonte");
            auto* choixNom = vttest::Enfant<QComboBox>(elt, "cboNomFamille");
            EXPECT_TRUE(choixNom->isVisibleTo(elt));
            // Clicked three times in all: on, off to see the chooser come back and the value
            // emptied, then on again so that "inherit" is what OK stores.
            nomHerite->click();
            EXPECT_EQ(nom->text(), QStringLiteral("inherit"));
            EXPECT_FALSE(choixNom->isVisibleTo(elt));
            EXPECT_FALSE(vttest::Enfant<QLabel>(elt, "lblAppliquerPolice")->isVisibleTo(elt));
            nomHerite->click();
            EXPECT_EQ(nom->text(), QString());
            EXPECT_TRUE(choixNom->isVisibleTo(elt));
            EXPECT_TRUE(vttest::Enfant<QLabel>(elt, "lblAppliquerPolice")->isVisibleTo(elt));
            nomHerite->click();
            vttest::Enfant<QCheckBox>(elt, "cacTailleDefaut")->click();
            vttest::Enfant<QCheckBox>(elt, "cacTaillePoliceInherit")->click();
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurTailleTexte")->text(), QStringLiteral("inherit"));
            EXPECT_FALSE(vttest::Enfant<QComboBox>(elt, "cboTaille")->isVisibleTo(elt));

            // Macro keys: white while the field holds text, grey once emptied; the set
            // property's green text stays.
            auto* macroNom = vttest::Enfant<QLineEdit>(elt, "edtMacroFamilleFonte");
            EXPECT_EQ(Fond(macroNom), GrisClair);
            EXPECT_EQ(Encre(macroNom), Vert);
            QTest::keyClicks(macroNom, QStringLiteral("po"));
            EXPECT_EQ(Fond(macroNom), Blanc);
            // Two deletions for the two letters typed: the field turns grey again when the last
            // one goes.
            QTest::keyClick(macroNom, Qt::Key_Backspace);
            QTest::keyClick(macroNom, Qt::Key_Backspace);
            EXPECT_EQ(Fond(macroNom), GrisClair);
            QTest::keyClicks(macroNom, QStringLiteral("police"));
            EXPECT_EQ(Fond(macroNom), Blanc);
            EXPECT_EQ(Encre(macroNom), Vert);
            vttest::Enfant<QLineEdit>(elt, "edtValeurEnClair")->setText(QStringLiteral("Titre"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*ed, "btnAjouterTheme")->click();
        // A new font element counts as a font change.
        EXPECT_EQ(ed->FontesModifiees, 1);

        // Escape cancels a change.
        Modifie(ed, "Fond", [](TFenPtesEltTheme* elt) {
            auto* valeur = vttest::Enfant<QLineEdit>(elt, "edtCouleurHexa1");
            valeur->setText(QStringLiteral("red"));
            // Sent to the field being edited; the window must close and "red" must not reach the
            // theme, whose file still has "#FFFFFF".
            QTest::keyClick(valeur, Qt::Key_Escape);
            EXPECT_FALSE(elt->isVisible());
        });
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    // The new element takes the kind of the tab on show when OK was pressed. The macros typed in
    // the colour and border tabs are not stored, and the size has its value "inherit" without a
    // macro.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"),
              LigneElement({"Col", "fond", "#FFFFFF", "Page", "Fond"}) +
                  LigneElement({"Fonte", "police", "inherit", "Page", "Titre", "", "inherit"}) +
                  LigneElement({"Col", "vieux", "red", "Page", "Vieux"}));
    // The code view was cancelled, so this sheet went through the whole session and the closing of
    // the editor unchanged.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "a.css"), "h1 {\r\ncolor: [cadre];\r\n}\r\n");
}

namespace {

// The colour dialog of that button: it starts on `depart` (unchecked when invalid), then
// `choisie` is confirmed, or cancelled.
void ChoisitCouleur(QWidget* fenetre, const char* bouton, const QColor& depart, const QColor& choisie,
                    bool confirme = true)
{
    // The handler is registered first and runs inside the click at the end, while the colour
    // dialog is open. It sets the colour in both cases, so a cancel is tried with a colour that
    // really differs.
    vttest::QuandModal<QColorDialog>([=](QColorDialog* d) {
        if (depart.isValid()) {
            EXPECT_EQ(d->currentColor(), depart) << bouton;
        }
        d->setCurrentColor(choisie);
        confirme ? d->accept() : d->reject();
    });
    auto* b = fenetre->findChild<QPushButton*>(QString::fromLatin1(bouton));
    // Checked here because a null button would crash on the click; the failure then names the
    // button asked for.
    ASSERT_NE(b, nullptr) << bouton;
    b->click();
}

} // namespace

TEST_F(FenetresTheme, EditeurElementFichierImageEtCouleursBordureOmbre)
{
    Ecrit(sys_ / "theme" / "theme.conf",
          LigneElement({"Img", "img", "", "Page", "A"}) +
              LigneElement({"Bordure", "b1", "2px dashed #FF0000", "Page", "B"}));
    fs::create_directories(sys_ / "images");
    // A picture outside the dossier: referenced by its name, not copied.
    vttest::TempDir ailleurs;
    QImage logo(5, 4, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // The picture is in another folder than the dossier's, and its 5 by 4 size identifies it in
    // the preview.
    const fs::path cheminLogo = ailleurs / "logo.png";
    ASSERT_TRUE(logo.save(QString::fromStdString(cheminLogo.string())));
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::FauxDialoguesFichiers fichiers;
    // Answers for two requests in turn: first a cancel, then the picture's path.
    fichiers.reponses = {std::nullopt, cheminLogo.string()};
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        Modifie(ed, "A", [&](TFenPtesEltTheme* elt) {
            vttest::Enfant<QCheckBox>(elt, "cacImageDefaut")->click();
            // Cancelled: nothing changes.
            vttest::Enfant<QPushButton>(elt, "btnChoixImage")->click();
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtCheminImage")->text(), QString());
            // Any file, from the dossier's picture folder.
            vttest::Enfant<QPushButton>(elt, "btnChoixImage")->click();
            ASSERT_EQ(fichiers.demandes.size(), 2u);
            EXPECT_EQ(fichiers.demandes[1].genre, plat::GenreDialogueFichier::Ouvrir);
            // No filter restricts the choice, so a file of any kind can be picked.
            EXPECT_TRUE(fichiers.demandes[1].filtres.empty());
            // Both sides are reduced to their canonical form, since the program may write the same
            // folder in another way.
            EXPECT_EQ(fs::canonical(plat::CheminSysteme(fichiers.demandes[1].repertoire)),
                      fs::canonical(sys_ / "images"));
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtCheminImage")->text(), QStringLiteral("url(../images/logo.png)"));
            // The preview shows the chosen file itself. The reference just above points to the
            // dossier's picture folder, where the file is not copied, as the last check confirms.
            EXPECT_EQ(vttest::Enfant<QLabel>(elt, "Image")->pixmap().size(), QSize(5, 4));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        // Border colours: each button opens the dialog on its swatch's colour, a confirmed
        // colour recomposes that border, a cancelled one changes nothing.
        Modifie(ed, "B", [](TFenPtesEltTheme* elt) {
            ChoisitCouleur(elt, "btnCouleurBordure", QColor(255, 0, 0), QColor(0, 128, 0));
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurBordure")->text(), QStringLiteral("2px dashed #008000"));
            // The invalid start colour skips the check of the swatch; this call is about the
            // cancel, made with a different colour.
            ChoisitCouleur(elt, "btnCouleurBordure", {}, QColor(1, 2, 3), false);
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurBordure")->text(), QStringLiteral("2px dashed #008000"));

            vttest::Enfant<QCheckBox>(elt, "cacBordureDefautGauche")->click();
            // Ticking the border composes it from its initial inputs; a thickness of "0px" gives
            // "none".
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurBordureGauche")->text(), QStringLiteral("none"));
            ChoisitDansListe(vttest::Enfant<QComboBox>(elt, "cboEpaisseurBordureGauche"), "3px");
            ChoisitCouleur(elt, "btnCouleurBordureGauche", QColor(0, 0, 0), QColor(0, 0, 255));
            // The thickness chosen in the list is included because confirming a colour recomposes
            // the border from its current inputs, with the line kind still at its first value.
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurBordureGauche")->text(), QStringLiteral("3px solid #0000FF"));

            vttest::Enfant<QCheckBox>(elt, "cacOmbrePorteeDefaut")->click();
            // The typed "2" has become "2px" in the composed shadow.
            Tape(vttest::Enfant<QComboBox>(elt, "cboDecalageHorizontalOmbre"), "2");
            // An empty shadow loads its swatch from a missing colour part: white.
            ChoisitCouleur(elt, "btnCouleurOmbre", QColor(255, 255, 255), QColor(128, 128, 128));
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurOmbrePortee")->text(), QStringLiteral("2px 0px 0px #808080"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    // The values are in their pairs: the shadow in pair 3 and the left border in pair 4, each with
    // an empty macro before it, since none was typed.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"),
              LigneElement({"Img", "img", "url(../images/logo.png)", "Page", "A"}) +
                  LigneElement({"Bordure", "b1", "2px dashed #008000", "Page", "B", "", "", "", "2px 0px 0px #808080",
                                "", "3px solid #0000FF"}));
    EXPECT_FALSE(fs::exists(sys_ / "images" / "logo.png"));
}

// The element editor opened on a picture it cannot show says why in French: a missing file, a
// file that is no picture.
TEST_F(FenetresTheme, ApercuImpossibleDitPourquoiEnFrancais)
{
    // The first picture does not exist, the second exists but holds text, so each element leads to
    // a reason of its own.
    Ecrit(sys_ / "theme" / "theme.conf",
          LigneElement({"Img", "img", "url(../images/absente.png)", "Page", "A"}) +
              LigneElement({"Img", "img2", "url(../images/texte.png)", "Page", "B"}));
    Ecrit(sys_ / "images" / "texte.png", "pas une image");
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    std::vector<std::string> dits;
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        for (const char* libelle : {"A", "B"}) {
            const size_t avant = messages_.messages.size();
            Modifie(ed, libelle, [](TFenPtesEltTheme* elt) { vttest::Enfant<QPushButton>(elt, "btnAnnuler")->click(); });
            // Opening the element must give exactly one message, and cancelling must add none.
            ASSERT_EQ(messages_.messages.size(), avant + 1) << libelle;
            dits.push_back(messages_.messages.back().texte);
        }
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    const std::string images = (base_ / "d" / "system" / "images").string();
    EXPECT_EQ(dits, (std::vector<std::string>{
                        "Le fichier <" + images + "/absente.png> est introuvable",
                        "Le fichier <" + images + plat::Ansi("/texte.png> n'est pas une image d'un format reconnu"),
                    }));
}

// The family chooser reacts to every change of its text, typed or chosen: the entry that the
// text names is appended to the family value, a text that names none appends only a ",".
TEST_F(FenetresTheme, ChoixFamillePoliceSaisieEtChoix)
{
    // The families offered come from this file of the program's home. They are given out of order
    // to show that the chooser sorts them.
    Ecrit(prog_ / "Fonte-Pdf.ini",
          "[PoliceWEB]\r\nPolice1=Verdana\r\nPolice2=Times New Roman\r\nPolice3=Arial\r\n");
    Ecrit(sys_ / "theme" / "theme.conf", LigneElement({"Fonte", "ff", "Verdana", "Page", "Texte", "tt", "12pt"}));
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        Modifie(ed, "Texte", [](TFenPtesEltTheme* elt) {
            Active(elt);
            auto* choixNom = vttest::Enfant<QComboBox>(elt, "cboNomFamille");
            auto* nom = vttest::Enfant<QLineEdit>(elt, "edtValeurFamilleFonte");
            EXPECT_TRUE(choixNom->isEditable());
            EXPECT_EQ(choixNom->itemText(0), QStringLiteral("Arial"));
            // The stored value is the exact name of an entry, so the chooser opens on it. Opening
            // must not count as a choice: the value field still holds a single "Verdana".
            EXPECT_EQ(choixNom->currentText(), QStringLiteral("Verdana"));
            EXPECT_EQ(nom->text(), QStringLiteral("Verdana"));
            // Started over on an empty value: the letters typed before the text names an entry
            // add nothing, the whole name adds the entry.
            nom->clear();
            // "A", "Ar" and so on name no entry and would each add a separator, but on an empty
            // value they add nothing; the complete name then adds itself once.
            Tape(choixNom, "Arial");
            EXPECT_EQ(choixNom->currentText(), QStringLiteral("Arial"));
            EXPECT_EQ(nom->text(), QStringLiteral("Arial"));
            ChoisitDansListe(choixNom, "Times New Roman");
            EXPECT_EQ(nom->text(), QStringLiteral("Arial,\"Times New Roman\""));
            ChoisitDansListe(choixNom, "Times New Roman");   // each choice appends, the same one too
            EXPECT_EQ(nom->text(), QStringLiteral("Arial,\"Times New Roman\",\"Times New Roman\""));
            nom->setText(QStringLiteral("Arial,\"Times New Roman\""));
            // One more letter makes the text name no entry any longer, so the value gets just a
            // separator.
            QTest::keyClicks(choixNom, QStringLiteral("x"));
            EXPECT_EQ(choixNom->currentText(), QStringLiteral("Times New Romanx"));
            EXPECT_EQ(nom->text(), QStringLiteral("Arial,\"Times New Roman\","));
            // The size on show chosen again: the value becomes the number alone.
            auto* taille = vttest::Enfant<QComboBox>(elt, "cboTaille");
            EXPECT_EQ(taille->currentText(), QStringLiteral("12pt"));
            ChoisitDansListe(taille, "12pt");
            // Choosing a size with a unit drops it. Storing completes the number again, so
            // theme.conf still has "12pt".
            EXPECT_EQ(vttest::Enfant<QLineEdit>(elt, "edtValeurTailleTexte")->text(), QStringLiteral("12"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        EXPECT_EQ(ed->FontesModifiees, 1);
        // A list of names is no entry: the chooser opens empty.
        Modifie(ed, "Texte", [](TFenPtesEltTheme* elt) {
            // The value now holds several names, which match no single entry.
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboNomFamille")->currentIndex(), -1);
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboNomFamille")->currentText(), QString());
            vttest::Enfant<QPushButton>(elt, "btnAnnuler")->click();
        });
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    // The trailing comma left by the unfinished name is stored as it stands.
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"),
              LigneElement({"Fonte", "ff", "Arial,\"Times New Roman\",", "Page", "Texte", "tt", "12pt"}));
}

// A thickness recomposes its border only when the focus leaves it, a choice in its list
// included; the line box also when the focus leaves it; the corners also when the mouse
// leaves one of their boxes, the shadow's horizontal offset not.
TEST_F(FenetresTheme, BordureRecomposeeALaSortie)
{
    // The corners have one part and the shadow lacks its colour, so any recomposition shows: it
    // fills in the missing parts.
    Ecrit(sys_ / "theme" / "theme.conf",
          LigneElement({"Bordure", "b1", "2px dashed #FF0000", "Page", "B", "coins", "5px", "ombre", "1px 2px 3px"}));
    TFenChoixThemeAModifier choix(nullptr, fenPrinc_);
    vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
        Modifie(ed, "B", [](TFenPtesEltTheme* elt) {
            Active(elt);
            auto* epaisseur = vttest::Enfant<QComboBox>(elt, "cboEpaisseurBordure");
            auto* valeur = vttest::Enfant<QLineEdit>(elt, "edtValeurBordure");
            auto* ailleurs = vttest::Enfant<QLineEdit>(elt, "edtValeurEnClair");
            Tape(epaisseur, "3");
            // The digit is in the box but the border is unchanged while the focus stays there.
            EXPECT_EQ(valeur->text(), QStringLiteral("2px dashed #FF0000"));
            EXPECT_TRUE(epaisseur->hasFocus());
            QTest::mouseClick(ailleurs, Qt::LeftButton);
            EXPECT_EQ(valeur->text(), QStringLiteral("3px dashed #FF0000"));
            // Picked in the list, the focus still in the box: nothing until it leaves.
            epaisseur->setFocus(Qt::MouseFocusReason);
            // Even the user's choice signal does not recompose the border; moving the focus away
            // afterwards does.
            ChoisitDansListe(epaisseur, "5px");
            EXPECT_EQ(valeur->text(), QStringLiteral("3px dashed #FF0000"));
            ailleurs->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(valeur->text(), QStringLiteral("5px dashed #FF0000"));
            // A hand-typed value is rebuilt when the focus passes through the line box.
            valeur->setText(QStringLiteral("1px solid red"));
            // Passing through the box without changing anything is enough: the hand-typed text is
            // replaced by the one composed from the inputs.
            vttest::Enfant<QComboBox>(elt, "cboTypeTraitBordure")->setFocus(Qt::TabFocusReason);
            ailleurs->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(valeur->text(), QStringLiteral("5px dashed #FF0000"));

            auto* coins = vttest::Enfant<QLineEdit>(elt, "edtValeurCoinsArrondis");
            auto* ombre = vttest::Enfant<QLineEdit>(elt, "edtValeurOmbrePortee");
            EXPECT_EQ(coins->text(), QStringLiteral("5px"));
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboCoinsArrondisHautDroit")->currentText(), QString());
            // The leave event is sent directly, as no real mouse moves over the window here. The
            // horizontal offset does not react to it, while the blur size and the corners below
            // do.
            QEvent sortieHorizontal(QEvent::Leave);
            QApplication::sendEvent(vttest::Enfant<QComboBox>(elt, "cboDecalageHorizontalOmbre"), &sortieHorizontal);
            EXPECT_EQ(ombre->text(), QStringLiteral("1px 2px 3px"));
            QEvent sortieFlou(QEvent::Leave);
            QApplication::sendEvent(vttest::Enfant<QComboBox>(elt, "cboTailleFloutageOmbre"), &sortieFlou);
            // Recomposing adds the colour part that was missing, white, the colour a shadow loads
            // with when it has none.
            EXPECT_EQ(ombre->text(), QStringLiteral("1px 2px 3px #FFFFFF"));
            QEvent sortieCoin(QEvent::Leave);
            QApplication::sendEvent(vttest::Enfant<QComboBox>(elt, "cboCoinsArrondisBasDroit"), &sortieCoin);
            EXPECT_EQ(coins->text(), QStringLiteral("5px 0 0 0"));
            // Recomposing also wrote "0" into the corner boxes that were empty.
            EXPECT_EQ(vttest::Enfant<QComboBox>(elt, "cboCoinsArrondisHautDroit")->currentText(), QStringLiteral("0"));
            // The item on show chosen again is a change: a hand-typed value is rebuilt.
            coins->setText(QStringLiteral("1em"));
            ChoisitDansListe(vttest::Enfant<QComboBox>(elt, "cboCoinsArrondisHautGauche"), "5px");
            // Those boxes now hold "0" instead of nothing, and a typed integer gets a unit: hence
            // "0px" here where the first recomposition gave "0".
            EXPECT_EQ(coins->text(), QStringLiteral("5px 0px 0px 0px"));
            vttest::Enfant<QPushButton>(elt, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(choix, "btnOK")->click();
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"),
              LigneElement({"Bordure", "b1", "5px dashed #FF0000", "Page", "B", "coins", "5px 0px 0px 0px", "ombre",
                            "1px 2px 3px #FFFFFF"}));
}

// The style dialog of an object, reached from its inspector row with the theme tools that the
// program installs: "Accès au thème" runs the theme editor, the code of a custom class opens
// in the CSS source dialog at its rule and is written back with CR LF.
TEST_F(FenetresTheme, DialogueStyleDUnObjetEditeurThemeEtSourcesCSS)
{
    Ecrit(sys_ / "theme" / "custom.css", "#Z\r\n{\r\n}\r\n");
    fs::create_directories(sys_ / "css");
    TDialoguesStyleTheme outils;
    // Makes the theme dialogs available to the style dialog, which reaches them through this
    // service; the editors are then registered so that the inspector row can open that dialog.
    plat::ServiceInstalle<TDialoguesStyle> installe(&outils);
    EnregistreEditeursInspecteurQt();
    TListeLignesInspecteur lignes;
    // A single row whose value is "theme1" and whose editor is "StyleAssocie". The text
    // "theme1+perso" expected at the end shows that the class typed is added to it.
    TParamValeurInspecteur* ligne = AjouteTypeInspecteur(lignes, plat::Ansi("Classe CSS spécifique"), "theme1",
                                                         "StyleAssocie", nullptr, false, nullptr, nullptr);
    ligne->IdentifiantObjet = "CLIENT.NOM";
    ligne->TypeObjet = 1009;
    TInspecteurObjets inspecteur;
    inspecteur.Remplit(&lignes);
    inspecteur.show();
    bool vuTheme = false, vuSource = false;
    // The handlers are nested as the windows are: the style dialog opens first, and the theme
    // editor and the source dialog are opened from it.
    vttest::QuandModal<TFenStyleAssocie>([&](TFenStyleAssocie* style) {
        vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
            vuTheme = true;
            EXPECT_TRUE(ed->DepuisDialogueStyle);
            EXPECT_EQ(ed->windowTitle(), QString::fromUtf8("Propriétés des styles associés pour : Desktop/tablette"));
            vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(style, "btnAccesTheme")->click();
        EXPECT_TRUE(vuTheme);

        vttest::Enfant<QComboBox>(style, "cboClassesCustom")->setEditText(QStringLiteral("perso"));
        vttest::QuandModal<TSourceCSS>([&](TSourceCSS* source) {
            vuSource = true;
            EXPECT_EQ(source->windowTitle(), QStringLiteral("Sources CSS"));
            int l = -1, c = -1;
            vttest::Enfant<QsciScintilla>(*source, "memo")->getCursorPosition(&l, &c);
            EXPECT_EQ(l, 5);   // at the class rule appended to the sheet
            // From the selector line, Down reaches the "{", End and Return open a new line after
            // it, and the declaration lands inside the rule.
            QTest::keyClick(vttest::Enfant<QsciScintilla>(*source, "memo"), Qt::Key_Down);
            QTest::keyClick(vttest::Enfant<QsciScintilla>(*source, "memo"), Qt::Key_End);
            QTest::keyClick(vttest::Enfant<QsciScintilla>(*source, "memo"), Qt::Key_Return);
            QTest::keyClicks(vttest::Enfant<QsciScintilla>(*source, "memo"), QStringLiteral("color: red;"));
            vttest::Enfant<QPushButton>(*source, "btnOK")->click();
        });
        style->radChoix[1]->click();   // "Classe" opens the code of the class
        EXPECT_TRUE(vuSource);
        vttest::Enfant<QPushButton>(style, "btnOK")->click();
    });
    // The index must exist in the model of the shown grid; the click goes to the centre of the
    // button that the delegate draws within this cell, since a click elsewhere in the cell might
    // not open the editor.
    const QRect r = inspecteur.AdvStringGrid->visualRect(inspecteur.AdvStringGrid->model()->index(0, ColonneBouton));
    QTest::mouseClick(inspecteur.AdvStringGrid->viewport(), Qt::LeftButton, {},
                      TDelegueInspecteur::RectangleBouton(r).center());
    EXPECT_TRUE(vuSource);
    EXPECT_EQ(plat::DepuisQString(inspecteur.AdvStringGrid->model()->index(0, ColonneValeur).data().toString()),
              "theme1+perso");
    // The text typed with plain line ends is written back with CR LF, and the original "#Z" rule
    // is kept in front.
    const std::string attendu = "#Z\r\n{\r\n}\r\n\r\n\r\n.perso\r\n{\r\ncolor: red;\r\n}\r\n";
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "custom.css"), attendu);
    EXPECT_EQ(ReadBytes(sys_ / "css" / "custom.css"), attendu);
    vttest::Enfant<QPushButton>(inspecteur, "btnOk")->click();
}

// The element editor's own texts, as the window shows them.
TEST(ElementTheme, LegendesDesPanneaux)
{
    TElementTheme element;
    element.Champ(champs_theme::Genre) = "Col";
    std::uint8_t fontes = 0;
    // Built but not shown: the captions can be read without an event loop.
    TFenPtesEltTheme elt(nullptr, &element, {}, true, &fontes);
    EXPECT_EQ(elt.windowTitle(), QString::fromUtf8("Elément de thème"));
    // Each pair gives an object name and the caption expected on it. The trailing blanks and the
    // blanks before colons are part of the captions and are compared too.
    const std::vector<std::pair<const char*, const char*>> textes {
        {"btnOk", "Ok"},
        {"btnAnnuler", "Annuler"},
        {"btnCodeCSS", "Accès au code CSS"_utf8},
        {"lblMacrosCSS", "Codes"},
        {"lblValeursCSS", "Valeurs CSS réelles"_utf8},
        {"btnCouleur1", "Couleur"},
        {"lblInfo2Opacite1", "Opacité :"_utf8},
        {"lblInfoOpacite2", "Transparence (valeur de 0.1 à 1, 1=opaque) "_utf8},
        {"cacImageDefaut", "Image"},
        {"btnChoixImage", "Image"},
        {"cacRepeatImageDefaut", "Répéter image"_utf8},
        {"lblImageValeur", "Valeurs CSS réelles"_utf8},
        {"cacNomPoliceDefaut", "Nom police"},
        {"lblAppliquerPolice", "Sélectionner et appliquer "_utf8},
        {"cacNomPoliceInherit", "Hérite"_utf8},
        {"cacTailleDefaut", "Taille"},
        {"lblAppliquerTaille", "Sélectionner et appliquer"_utf8},
        {"cacTaillePoliceInherit", "Hérite"_utf8},
        {"cacStyleGrasDefaut", "Style gras"},
        {"cacStyleItaliqueDefaut", "Style italique"},
        {"cacFonteItalique", "Italique"},
        {"cacStyleSouligneDefaut", "Style souligné"_utf8},
        {"lblFonteValeursCSS", "Valeurs CSS réelles"_utf8},
        {"lblValeurAlignement", "Valeur CSS réelle :"_utf8},
        {"cacBordureDefaut", "Bordure totale"},
        {"cacBordureDefautBas", "Bordure bas"},
        {"lblEpaisseurBordureGauche", "Epaisseur :"},
        {"lblTypeTraitBordureDroite", "Type trait :"},
        {"btnCouleurBordureHaut", "Couleur"},
        {"cacCoinsArrondisDefaut", "Coin arrondi"},
        {"lblCoinsArrondisHautGauche", "Haut/Gauche : "},
        {"lblCoinsArrondisBasGauche", "Bas/Gauche :"},
        {"cacOmbrePorteeDefaut", "Ombre portée"_utf8},
        {"lblDecalageHorizontalOmbre", "Décalage horizontal : "_utf8},
        {"lblTailleFloutageOmbre", "Taille floutage : "},
        {"lblValeurBordure", "Valeurs CSS réelles"_utf8},
        {"cacPaddingDefaut", "Marge intérieure"_utf8},
        {"lblPaddingDroite", "Droite :"},
        {"lblValeurPadding", "Valeur CSS réelle"_utf8},
        {"cacCurseurDefaut", "Curseur"},
        {"lblTypeCurseur", "Type curseur :"},
        {"lblValeurCurseur", "Valeur CSS réelle"_utf8},
    };
    for (const auto& [nom, texte] : textes) {
        auto* w = elt.findChild<QWidget*>(QString::fromLatin1(nom));
        // Stops on a missing widget before its text is read through the pointer.
        ASSERT_NE(w, nullptr) << nom;
        // Labels and buttons, check boxes included, have no common text function, so the widget is
        // tried as a label first. An entry for any other class of widget would give a null pointer
        // here.
        const QString montre = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                        : qobject_cast<QAbstractButton*>(w)->text();
        EXPECT_EQ(montre, QString::fromUtf8(texte)) << nom;
    }
    // The radio groups' captions.
    for (const auto& [radio, titre] : std::vector<std::pair<const char*, const char*>> {
             {"grpTypeCouleur0", "Type"}, {"grpTypeRepeatImage0", "Type"}, {"grpTypeGras0", "Type"},
             {"grpTypeSouligne0", "Type"}, {"grpTypeAlignement0", "Type alignement"}}) {
        // The caption belongs to the group box around the radio buttons, so it is reached through
        // the parent of the group's first button.
        auto* boite = qobject_cast<QGroupBox*>(elt.findChild<QWidget*>(QString::fromLatin1(radio))->parentWidget());
        ASSERT_NE(boite, nullptr) << radio;
        EXPECT_EQ(boite->title(), QString::fromUtf8(titre)) << radio;
    }
}
