// Dialogs of the initial pages, login pages, telephony settings and forced device types, driven
// as a user would, with the config.conf they leave compared byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cerrno>
#include <functional>
#include <memory>

#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamPagesInitiales.h"
#include "inspector/qt/FObjetSaisie.h"
#include "inspector/qt/FSaisieRapide.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "shell/qt/CommandesPanneaux.h"
#include "shell/qt/EditeurListe.h"
#include "shell/qt/FenDetailCTI.h"
#include "shell/qt/FenDetailDetectionMaterielConnecte.h"
#include "shell/qt/FenDetectionMaterielConnecte.h"
#include "shell/qt/FenPanneauLogin.h"
#include "shell/qt/FenProprietesCTI.h"
#include "shell/qt/FenSelectionPageInitiale.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/TextesEntiers.h"
#include "../DossierQRBTest.h"
#include "support/EnfantNomme.h"

using namespace plat::litteraux;

namespace {

using vttest::QuandModal;

const char* const PagesInitiales =
    "[PANNEAUX_INITIAUX]\r\n"
    "Materiel1=NomCle=Accueil;Materiel=PC;PanneauCentral=centre.qrb;PanneauHaut=haut.qrb;ChargeDernierePage=1;"
    "Groupes=ADMIN\r\n"
    "Materiel2=NomCle=Mobiles;Materiel=Mobile;PanneauCentral=centre.qrb;ChargeDernierePage=0;Largeur-ecran=800\r\n"
    "Materiel3=NomCle=Montres;Materiel=Montre;PanneauCentral=centre.qrb;ChargeDernierePage=0\r\n";

// Baseline that most tests compare against, editing a copy by find and replace so that unrelated
// bytes must survive. It carries awkward cases on purpose: a login page whose file does not exist,
// another in upper case, a device "Montre" that the combos do not offer, a user agent holding "=",
// and a quick-entry line of just three fields. The [FIN] section shows that what follows the
// rewritten sections is kept.
const char* const ConfigInitial =
    "[GENERAL]\r\nPageLogin=acces.qrb\r\nPageLoginMOBILE=disparu.qrb\r\nPageLoginTABLETTE=ACCES.QRB\r\n"
    "MajBddRequise=1\r\n[PANNEAUX_INITIAUX]\r\n"
    "Materiel1=NomCle=Accueil;Materiel=PC;PanneauCentral=centre.qrb;PanneauHaut=haut.qrb;ChargeDernierePage=1;"
    "Groupes=ADMIN\r\n"
    "Materiel2=NomCle=Mobiles;Materiel=Mobile;PanneauCentral=centre.qrb;ChargeDernierePage=0;Largeur-ecran=800\r\n"
    "Materiel3=NomCle=Montres;Materiel=Montre;PanneauCentral=centre.qrb;ChargeDernierePage=0\r\n"
    "[CTI]\r\nUrl=https://cti.example\r\nApplication=COCKTEL\r\nDesactiverCertificatSSL=1\r\n"
    "Parametre1=CLIENTS;centre.qrb;CLIENTS.TEL\r\nParametre2=FOURNISSEURS;haut.qrb;\r\n"
    "Parametre3=PROSPECTS;acces.qrb;PROSPECTS.GSM\r\nZoneSaisie1=A;NOM;Nom\r\nNomTache=Enreg\r\n"
    "[TYPES_MATERIELS]\r\nType1=Mobile=Android\r\nType2=Tablette=iPad\r\nType3=Montre=Watch=OS\r\n"
    "[FIN]\r\nX=1\r\n";

// The open dossier "crm": QRB files of every kind, a second login page in a sub-folder, and a
// database description of three tables.
class Panneaux : public ::testing::Test {
protected:
    // Builds the dossier on disk first, config.conf included, and only then the window manager, so
    // the manager never sees a folder without its settings. Tests that need other settings
    // overwrite config.conf afterwards, before they create their dialog.
    void SetUp() override
    {
        vttest::EcritDossierQRB(base / "crm");
        std::filesystem::create_directories(base / "crm" / "system" / "config" / "logins");
        // A login page one folder down. The combos show it as "logins/Mobile.qrb", that is,
        // relative to system/config and with a forward slash.
        vttest::WriteBytes(base / "crm" / "system" / "config" / "logins" / "Mobile.qrb",
                           "TypePanneau=5\r\nTypeTraitement=2\r\n");
        vttest::WriteBytes(Config(), ConfigInitial);
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        // The tables are unsorted, of mixed case, and one has no field, so that tests can check
        // sorting, matching without regard to case and an empty field list.
        const std::pair<const char*, std::vector<const char*>> tables[] = {
            {"CLIENTS", {"TEL", "NOM", "GSM"}}, {"Prospects", {"GSM"}}, {"agenda", {}}};
        for (const auto& [nom, champs] : tables) {
            auto t = std::make_unique<TTableBDD>(nom);
            for (const char* c : champs) {
                auto champ = std::make_unique<TChampBDD>(t.get());
                champ->Nom = std::string(nom) + "." + c;
                // NOM gets another type than TEL and GSM. The telephony row dialog then lists two
                // of the three CLIENTS fields, which several tests count on.
                champ->Type = std::string(c) == std::string("NOM") ? "N" : "A";
                t->Champs.push_back(std::move(champ));
            }
            bdd.Tables.push_back(std::move(t));
        }
        // Drops whatever the setup may have reported, so the counts and texts checked by a test
        // concern its own actions.
        messages.messages.clear();
    }

    std::filesystem::path Config() const { return base / "crm" / "system" / "config.conf"; }
    // Read as raw bytes, with no decoding or line-end conversion: the expected strings therefore
    // spell out \r\n and single-byte accents such as \xE9.
    std::string Contenu() const { return vttest::ReadBytes(Config()); }
    // Keeps the texts in the order the messages came and drops title and kind; tests that need
    // those read messages.messages directly.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> r;
        for (const auto& m : messages.messages)
            r.push_back(m.texte);
        return r;
    }
    // Includes the blank first entry where a combo has one, so an expected list starting with ""
    // means that "no choice" can be picked again.
    static std::vector<std::string> Entrees(const QComboBox* c)
    {
        std::vector<std::string> r;
        for (int i = 0; i < c->count(); ++i)
            r.push_back(c->itemText(i).toStdString());
        return r;
    }
    // Column 0 is the caption of the row; the other columns are asked for by number. Rows come in
    // display order, which is what the move tests compare.
    static std::vector<std::string> Lignes(const QTreeWidget* l, int colonne = 0)
    {
        std::vector<std::string> r;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            r.push_back(l->topLevelItem(i)->text(colonne).toStdString());
        return r;
    }
    // findText matches the whole text and its case. A text that is not in the list gives -1, which
    // clears the selection without any failure here: the error then shows up later, in the result.
    static void Choisit(QComboBox* c, const char* texte) { c->setCurrentIndex(c->findText(QString::fromUtf8(texte))); }
    // Behaves like a plain click on a row: the previous selection is replaced and the current row
    // changes, with the signals that go with it. No mouse event is sent, so itemClicked is not
    // emitted.
    static void Clique(QTreeWidget* l, int ligne)
    {
        l->setCurrentItem(l->topLevelItem(ligne), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Replaces the text by typing it.
    static void Tape(QLineEdit* e, const char* texte)
    {
        // Real key events make the field emit textEdited, which setText does not. The backspace on
        // the full selection also serves the empty text, for which keyClicks has nothing to send.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, QString::fromUtf8(texte));
    }
    // Sends the key straight to the widget, so neither focus nor an active window is needed. A key
    // the widget does not accept is passed on by Qt to its parents; giving a child field therefore
    // checks that Escape gets through to the dialog.
    static void Escape(QWidget* w)
    {
        QKeyEvent presse(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &presse);
        QApplication::sendEvent(w, &relache);
    }

    // Members are destroyed in reverse order, so the folder, declared first, goes last, after the
    // manager that was opened on it.
    vttest::TempDir base;
    vttest::FauxServiceMessages messages;
    // Holds the address of messages and must stay declared after it, so that the fake is
    // uninstalled before it is destroyed.
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
    // Handed to the dialogs by pointer. It is not the global GestionnaireBDD, except while the
    // quick-entry test lends it.
    TGestionnaireBDD bdd{"crm"};
};

// ---- Lists ----

// The three dialogs built on the settings' list editor show their headings and cells whole where
// the list has room: rows read with long texts, then a long row added through the row dialog.
TEST_F(Panneaux, EveryListEditorShowsItsTextsWhole)
{
    // Long enough to overflow a narrow column; the row added at the end uses the same text with a
    // suffix, hence wider still than the one read from the file.
    const std::string agent = "Mozilla/5.0 (Linux; Android 14; SM-S918B) AppleWebKit/537.36 Mobile";
    // One row in each of the three sections, so each dialog opened below has cells to measure and
    // not just headings.
    vttest::WriteBytes(Config(), "[PANNEAUX_INITIAUX]\r\nMateriel1=NomCle=Accueil des commerciaux itinerants;"
                                 "Materiel=PC;PanneauCentral=centre.qrb\r\n"
                                 "[CTI]\r\nParametre1=CLIENTS_ET_PROSPECTS_DU_SIEGE;centre.qrb;"
                                 "CLIENTS.TELEPHONE_PORTABLE_PROFESSIONNEL\r\n"
                                 "[TYPES_MATERIELS]\r\nType1=Tablette=" + agent + "\r\n");
    TServicePHPExterne php;
    // The three dialogs share no constructor signature, so each case wraps its own in a function
    // returning a QWidget; the same checks then run on all three.
    struct Cas {
        const char* dialogue;
        const char* liste;
        std::function<std::unique_ptr<QWidget>()> ouvre;
    } cas[] = {
        {"TFenSelectionPageInitiale", "lstMateriels", [] { return std::make_unique<TFenSelectionPageInitiale>(nullptr); }},
        {"TFenProprietesCTI", "lstParametres",
         [&] { return std::make_unique<TFenProprietesCTI>(nullptr, php, std::string(), std::string(), &bdd); }},
        {"TFenDetectionMaterielConnecte", "lstParametres",
         [] { return std::make_unique<TFenDetectionMaterielConnecte>(nullptr); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.dialogue);
        const std::unique_ptr<QWidget> fen = c.ouvre();
        fen->show();
        const auto* liste = vttest::Enfant<QTreeWidget>(*fen, c.liste);
        // An empty list would let the next check succeed without a single cell having been looked
        // at.
        ASSERT_GT(liste->topLevelItemCount(), 0);
        // The helper describes the columns that are cut; an empty string means there are none, and
        // a failure prints the description.
        EXPECT_EQ(vttest::ColonnesCoupees(*liste), "");
    }
    // A row added as the user adds it.
    TFenDetectionMaterielConnecte fen(nullptr);
    fen.show();
    // The handler has to be registered before the click: the click opens a modal dialog and does
    // not return until that dialog is closed, which the handler does with OK.
    QuandModal<TFenDetailDetectionMaterielConnecte>([agent](TFenDetailDetectionMaterielConnecte* d) {
        Choisit(vttest::Enfant<QComboBox>(*d, "cboTypeMateriel"), "PC");
        Tape(vttest::Enfant<QLineEdit>(*d, "edtAgentIP"), (agent + " (X11; Linux x86_64; rv:126.0) Gecko/20100101").c_str());
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();
    // One row from the file plus the one just added. Anything else means the row dialog was not
    // accepted, and the width check would prove nothing about new rows.
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstParametres")->topLevelItemCount(), 2);
    EXPECT_EQ(vttest::ColonnesCoupees(*vttest::Enfant<QTreeWidget>(fen, "lstParametres")), "");
}

// ---- Initial pages ----

TEST_F(Panneaux, InitialPagesReadIntoTheListAndTheFirstEntryShown)
{
    // The constructor alone reads the file and fills the controls; the first group of checks runs
    // before the dialog is shown.
    TFenSelectionPageInitiale fen(nullptr);
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")),
              (std::vector<std::string>{"Accueil", "Mobiles", "Montres"}));
    // Each panel combo offers a blank entry and the files of its own panel, so "haut.qrb" does not
    // appear among the central ones.
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral")),
              (std::vector<std::string>{"", "centre.qrb"}));
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboPanneauHaut")), (std::vector<std::string>{"", "haut.qrb"}));
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboPanneauGauche")),
              (std::vector<std::string>{"", "gauche.qrb"}));
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboPanneauDroit")), (std::vector<std::string>{"", "droit.qrb"}));
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboPanneauBas")), (std::vector<std::string>{"", "bas.qrb"}));
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel")),
              (std::vector<std::string>{"Tous", "PC", "Mobile", "Tablette"}));
    EXPECT_EQ(fen.EntreeEditee(), 0);
    // isHidden and not isVisible: the dialog has not been shown yet, so isVisible would be false
    // for any child, whatever the state of the panel.
    EXPECT_FALSE(vttest::Enfant<QWidget>(fen, "pnlEntree")->isHidden());
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtNomCle")->text(), "Accueil");
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel")->currentText(), "PC");
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboPanneauHaut")->currentText(), "haut.qrb");
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboPanneauBas")->currentIndex(), 0);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtGroupes")->text(), "ADMIN");
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(fen, "rbDernierPanneau")->isChecked());

    // A stored device none of the four shows no device; storing it writes an empty one.
    fen.show();
    // Row 2 is merely displayed, nothing in it is edited. OK still stores the controls back into
    // the entry, and as "Montre" has no place in the combo, its device is lost.
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"), 2);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtNomCle")->text(), "Montres");
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel")->currentIndex(), -1);
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(fen, "rbPanneauInitial")->isChecked());
    vttest::Enfant<QPushButton>(fen, "btnOk")->click();
    EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatOk);
    std::string attendu = ConfigInitial;
    // 30 is the length of the searched text: 15 characters for "NomCle=Montres;", 9 for
    // "Materiel=" and 6 for "Montre".
    attendu.replace(attendu.find("NomCle=Montres;Materiel=Montre"), 30, "NomCle=Montres;Materiel=");
    EXPECT_EQ(Contenu(), attendu);
}

// Follows a new entry from its default values to the file and back. Three values hold a semicolon,
// which is also the separator of the stored line, so they come back intact only if writing and
// reading agree on the escape.
TEST_F(Panneaux, InitialPageAddedAndEditedThenWrittenWithEveryValueEscaped)
{
    TFenSelectionPageInitiale fen(nullptr);
    fen.show();
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();
    // Three pages were read, so the new one is numbered 4. It is selected at once, which makes the
    // controls below show its default values.
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")).back(), "PageInitiale4");
    EXPECT_EQ(fen.EntreeEditee(), 3);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtNomCle")->text(), "PageInitiale4");
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel")->currentText(), "Tous");
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral")->currentIndex(), 0);
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(fen, "rbDernierPanneau")->isChecked());
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(fen, "edtGroupes")->text().isEmpty());

    Tape(vttest::Enfant<QLineEdit>(fen, "edtNomCle"), "Tablettes;ipad");
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")).back(),
              "Tablettes;ipad");   // the caption follows typing
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel"), "Tablette");
    Tape(vttest::Enfant<QLineEdit>(fen, "edtGroupes"), "G1;G2");
    Tape(vttest::Enfant<QLineEdit>(fen, "edtUserAgent"), "Mozilla/5.0 (iPad; CPU OS)");
    Tape(vttest::Enfant<QLineEdit>(fen, "edtLargeurEcran"), "1024");
    Choisit(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral"), "centre.qrb");
    Choisit(vttest::Enfant<QComboBox>(fen, "cboPanneauGauche"), "gauche.qrb");
    Choisit(vttest::Enfant<QComboBox>(fen, "cboPanneauBas"), "bas.qrb");
    vttest::Enfant<QRadioButton>(fen, "rbPanneauInitial")->setChecked(true);
    vttest::Enfant<QPushButton>(fen, "btnOk")->click();
    EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_TRUE(messages.messages.empty());
    std::string attendu = ConfigInitial;
    // Inserted just before [CTI], at the end of the initial pages. Semicolons inside a value are
    // written as "\;", and values left empty get no key at all: neither PanneauHaut nor
    // PanneauDroit appears.
    attendu.insert(attendu.find("[CTI]"),
                   "Materiel4=NomCle=Tablettes\\;ipad;Materiel=Tablette;PanneauCentral=centre.qrb;"
                   "PanneauGauche=gauche.qrb;PanneauBas=bas.qrb;ChargeDernierePage=0;Groupes=G1\\;G2;"
                   "User-agent=Mozilla/5.0 (iPad\\; CPU OS);Largeur-ecran=1024\r\n");
    EXPECT_EQ(Contenu(), attendu);

    // Read back whole.
    TFenSelectionPageInitiale relu(nullptr);
    // Stops the test if the count is wrong, since index 3 would otherwise be read beyond the end.
    // The values compared next no longer carry the backslashes.
    ASSERT_EQ(relu.Pages().size(), 4u);
    EXPECT_EQ(relu.Pages()[3]->NomCle, "Tablettes;ipad");
    EXPECT_EQ(relu.Pages()[3]->UserAgent, "Mozilla/5.0 (iPad; CPU OS)");
    EXPECT_EQ(relu.Pages()[3]->Groupes, "G1;G2");
}

// Checks both mandatory values, central panel and key name, on the actions that leave an entry:
// OK, adding another one and clicking another row. Each has to store the current entry first, and
// a refusal must leave the user on it.
TEST_F(Panneaux, RefusedInitialPageKeepsTheDialogOpenWithItsEntry)
{
    TFenSelectionPageInitiale fen(nullptr);
    fen.show();
    // A new entry without central panel: OK is refused.
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();
    vttest::Enfant<QPushButton>(fen, "btnOk")->click();
    EXPECT_TRUE(fen.isVisible());
    EXPECT_EQ(Textes(), std::vector<std::string>{"La panneau central est obligatoire"});
    // Adding is refused too.
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();
    // Three rows from the file plus the first addition: the second one was turned down before any
    // row was created, and gave the second message.
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")->topLevelItemCount(), 4);
    EXPECT_EQ(messages.messages.size(), 2u);

    // An emptied key name: clicking another row shows the message, keeps the row selected and
    // puts back its stored name.
    messages.messages.clear();
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"), 3);
    // The entry becomes valid here, otherwise the click on row 0 just after would be refused for
    // the missing central panel and the rest would test the wrong row.
    Choisit(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral"), "centre.qrb");
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"), 0);
    EXPECT_EQ(fen.EntreeEditee(), 0);
    Tape(vttest::Enfant<QLineEdit>(fen, "edtNomCle"), "");
    // The caption follows typing even down to an empty text, although the stored entry still holds
    // "Accueil". That stored name is what the refusal puts back.
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"))[0], "");
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"), 1);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Nom Cl\xE9 obligatoire"}));
    EXPECT_EQ(fen.EntreeEditee(), 0);
    EXPECT_TRUE(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")->topLevelItem(0)->isSelected());
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtNomCle")->text(), "Accueil");
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"))[0], "Accueil");
    // The dialog was never accepted, so neither the refusals nor the valid changes made between
    // them have reached the file.
    EXPECT_EQ(Contenu(), ConfigInitial);
}

// Checks the row buttons together with the entry being edited: deleting and moving change row
// numbers while the controls may hold values not stored yet, and these must end up in the right
// entry.
TEST_F(Panneaux, InitialPagesDeletedMovedAndCountedForNewNames)
{
    TFenSelectionPageInitiale fen(nullptr);
    fen.show();
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();   // PageInitiale4
    Choisit(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral"), "centre.qrb");
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();   // PageInitiale5
    Choisit(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral"), "centre.qrb");
    // "No" keeps the row; "Yes" deletes it and shows the row now at its place.
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"), 1);
    // The answers are used in order, one per click. The first click leaves five rows; the second
    // deletes "Mobiles" and row 1 becomes "Montres", which the third click deletes in turn without
    // any new selection.
    messages.reponses = {false, true, true};
    vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")->topLevelItemCount(), 5);
    vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
    vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")),
              (std::vector<std::string>{"Accueil", "PageInitiale4", "PageInitiale5"}));
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[0].titre, "Suppression");
    EXPECT_EQ(messages.messages[0].texte, "Confirmer la suppression");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtNomCle")->text(), "PageInitiale4");
    // After deleting two of five rows the next name still takes 6.
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")).back(), "PageInitiale6");
    Choisit(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral"), "centre.qrb");
    // A pending edit moves with its row to the top and is stored there.
    Tape(vttest::Enfant<QLineEdit>(fen, "edtNomCle"), "Premier");
    // The order becomes Premier, Accueil, PageInitiale4, PageInitiale5. Going down then up cancels
    // out, so row 1 is "Accueil", which the last move sends to the bottom.
    vttest::Enfant<QPushButton>(fen, "btnEnHaut")->click();
    EXPECT_EQ(fen.EntreeEditee(), 0);
    vttest::Enfant<QPushButton>(fen, "btnDescend")->click();
    vttest::Enfant<QPushButton>(fen, "btnMonte")->click();
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"), 1);
    vttest::Enfant<QPushButton>(fen, "btnEnBas")->click();
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")),
              (std::vector<std::string>{"Premier", "PageInitiale4", "PageInitiale5", "Accueil"}));
    vttest::Enfant<QPushButton>(fen, "btnOk")->click();
    std::string attendu = ConfigInitial;
    const size_t debut = attendu.find("Materiel1=");
    // Lines are numbered afresh from 1 in display order, so "Accueil", formerly Materiel1, is now
    // Materiel4. The new pages have no Groupes key because theirs is empty.
    attendu.replace(debut, attendu.find("[CTI]") - debut,
                    "Materiel1=NomCle=Premier;Materiel=Tous;PanneauCentral=centre.qrb;ChargeDernierePage=1\r\n"
                    "Materiel2=NomCle=PageInitiale4;Materiel=Tous;PanneauCentral=centre.qrb;ChargeDernierePage=1\r\n"
                    "Materiel3=NomCle=PageInitiale5;Materiel=Tous;PanneauCentral=centre.qrb;ChargeDernierePage=1\r\n"
                    "Materiel4=NomCle=Accueil;Materiel=PC;PanneauCentral=centre.qrb;PanneauHaut=haut.qrb;"
                    "ChargeDernierePage=1;Groupes=ADMIN\r\n");
    EXPECT_EQ(Contenu(), attendu);
}

// After each deletion the next row takes the place of the deleted one, so three clicks empty the
// list without selecting anything in between.
TEST_F(Panneaux, LastInitialPageDeletedHidesTheControlsAndEmptiesTheSection)
{
    TFenSelectionPageInitiale fen(nullptr);
    fen.show();
    messages.reponses = {true, true, true};
    for (int i = 0; i < 3; ++i)
        vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstMateriels")->topLevelItemCount(), 0);
    // -1 means that no entry is being edited. The controls are hidden and also set back to their
    // defaults, so that they keep nothing from the last deleted page.
    EXPECT_EQ(fen.EntreeEditee(), -1);
    EXPECT_TRUE(vttest::Enfant<QWidget>(fen, "pnlEntree")->isHidden());
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel")->currentIndex(), 0);
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral")->currentIndex(), 0);
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(fen, "rbDernierPanneau")->isChecked());
    vttest::Enfant<QPushButton>(fen, "btnOk")->click();
    EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatOk);
    std::string attendu = ConfigInitial;
    const size_t debut = attendu.find("Materiel1=");
    // The cut starts after the section heading, so [PANNEAUX_INITIAUX] is expected to stay in the
    // file with no line under it.
    attendu.erase(debut, attendu.find("[CTI]") - debut);
    EXPECT_EQ(Contenu(), attendu);
}

// Makes an addition, a deletion and a move before leaving, once with the Cancel button and once
// with Escape. The second round opens a new dialog on the same file, which must still be
// untouched.
TEST_F(Panneaux, InitialPagesCancelledOrEscapedWriteNothing)
{
    for (bool parEchap : {false, true}) {
        TFenSelectionPageInitiale fen(nullptr);
        fen.show();
        vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();
        Choisit(vttest::Enfant<QComboBox>(fen, "cboPanneauCentral"), "centre.qrb");
        messages.reponses = {true};
        Clique(vttest::Enfant<QTreeWidget>(fen, "lstMateriels"), 0);
        vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
        vttest::Enfant<QPushButton>(fen, "btnEnBas")->click();
        // Escape goes to the name field and not to the dialog, since that is where the key lands
        // while the user is typing.
        if (parEchap)
            Escape(vttest::Enfant<QLineEdit>(fen, "edtNomCle"));
        else
            vttest::Enfant<QPushButton>(fen, "btnAnnuler")->click();
        EXPECT_FALSE(fen.isVisible());
        EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatAnnule);
        EXPECT_EQ(Contenu(), ConfigInitial);
    }
}

// ---- Login pages ----

TEST_F(Panneaux, LoginPagesChosenAndSavedByTheCommand)
{
    // Registered before the command is run, because the command returns only when its dialog has
    // been closed.
    QuandModal<TFenPanneauLogin>([](TFenPanneauLogin* d) {
        EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(*d, "cboPageLoginPC")),
                  (std::vector<std::string>{"", "acces.qrb", "logins/Mobile.qrb"}));
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboPageLoginPC")->currentText(), "acces.qrb");
        // -1 differs from 0, the blank entry the user can pick: here nothing is selected because
        // the stored name matches no listed file.
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboPageLoginSMARTPHONE")->currentIndex(),
                  -1);   // file no longer listed
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboPageLoginTABLETTE")->currentText(), "acces.qrb");   // ignoring case
        Choisit(vttest::Enfant<QComboBox>(*d, "cboPageLoginSMARTPHONE"), "logins/Mobile.qrb");
        // The blank entry is stored as an empty value.
        vttest::Enfant<QComboBox>(*d, "cboPageLoginTABLETTE")->setCurrentIndex(0);
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    CommandePanneauLogin(nullptr);
    EXPECT_EQ(Textes(), std::vector<std::string>{"Enregistrement effectu\xE9"});
    std::string attendu = ConfigInitial;
    // An emptied login page keeps its key, as "PageLoginTABLETTE=", unlike the empty values of an
    // initial page, which are left out. MajBddRequise, which the dialog does not show, must remain
    // in the same section.
    attendu.replace(0, attendu.find("[PANNEAUX"),
                    "[GENERAL]\r\nPageLogin=acces.qrb\r\nPageLoginMOBILE=logins/Mobile.qrb\r\nPageLoginTABLETTE=\r\n"
                    "MajBddRequise=1\r\n");
    EXPECT_EQ(Contenu(), attendu);
}

// When the file cannot be written, the user must get an error in place of the usual confirmation,
// and the former file must still be complete.
TEST_F(Panneaux, LoginPagesThatCannotBeWrittenAreReportedNotAnnounced)
{
    QuandModal<TFenPanneauLogin>([](TFenPanneauLogin* d) {
        vttest::Enfant<QComboBox>(*d, "cboPageLoginTABLETTE")->setCurrentIndex(0);
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    {
        // Lasts for this block only, so that the limit is lifted before the checks below and
        // before anything else the test program may have to write.
        vttest::LimiteTailleFichiers disquePlein(16);   // as on a full disk
        CommandePanneauLogin(nullptr);
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    // The literal is cut in two because "c" is a hexadecimal digit: in one piece it would be taken
    // as part of the escape after \xC9. rfind from position 0 tests that the text starts with
    // these words.
    EXPECT_EQ(messages.messages[0].texte.rfind("\xC9" "criture impossible dans ", 0), 0u);
    // The reason follows the file's name.
    const std::string raison = plat::RaisonEchecEcriture(CheminConfigDossier(), EFBIG);
    EXPECT_NE(messages.messages[0].texte.find("config.conf (" + raison + ")"), std::string::npos)
        << messages.messages[0].texte;
    EXPECT_EQ(Contenu(), ConfigInitial);
}

// Tells apart three ways out: cancelling the dialog, cancelling it through the command, and OK
// with nothing touched. The last one does change the settings in memory.
TEST_F(Panneaux, LoginPagesCancelledChangeNeitherSettingsNorFile)
{
    {
        TFenPanneauLogin fen(nullptr);
        fen.show();
        vttest::Enfant<QComboBox>(fen, "cboPageLoginPC")->setCurrentIndex(2);
        vttest::Enfant<QComboBox>(fen, "cboPageLoginSMARTPHONE")->setCurrentIndex(0);
        vttest::Enfant<QComboBox>(fen, "cboPageLoginTABLETTE")->setCurrentIndex(2);
        vttest::Enfant<QPushButton>(fen, "btnAnnuler")->click();
    }
    // The dialog is already destroyed here, and the settings in memory still hold the values read
    // at the start, stale page included.
    EXPECT_EQ(ParamGeneraux->PageLogin, "acces.qrb");
    EXPECT_EQ(ParamGeneraux->PageLoginMOBILE, "disparu.qrb");
    // A stale page cleared by OK.
    QuandModal<TFenPanneauLogin>([](TFenPanneauLogin* d) { vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click(); });
    // Through the command, cancelling must not bring the message that announces a save.
    CommandePanneauLogin(nullptr);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(Contenu(), ConfigInitial);
    TFenPanneauLogin fen(nullptr);
    fen.show();
    vttest::Enfant<QPushButton>(fen, "btnOk")->click();
    // No entry was selected for the missing file, so OK stores an empty name. The tablet page,
    // stored as "ACCES.QRB", takes the spelling of the listed file.
    EXPECT_EQ(ParamGeneraux->PageLoginMOBILE, "");
    EXPECT_EQ(ParamGeneraux->PageLoginTABLETTE, "acces.qrb");
}

// ---- Telephony ----

TEST_F(Panneaux, TelephonySettingsReadEditedAndWritten)
{
    // Declared before the dialog that receives it, so it is still alive when the dialog is
    // destroyed.
    TServicePHPExterne php;
    TFenProprietesCTI fen(nullptr, php, std::string(), std::string(), &bdd);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtUrlCti")->text(), "https://cti.example");
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboApplicatif")->currentText(), "COCKTEL");
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacDesactiverControleCertificat")->isChecked());
    QTreeWidget* const lstParametres = vttest::Enfant<QTreeWidget>(fen, "lstParametres");
    EXPECT_EQ(Lignes(lstParametres), (std::vector<std::string>{"CLIENTS", "FOURNISSEURS", "PROSPECTS"}));
    // The columns do not follow the stored order: a line holds table, QRB file and telephone
    // fields, while the list shows the fields in column 1 and the file in column 2. The empty text
    // comes from the trailing semicolon of FOURNISSEURS.
    EXPECT_EQ(Lignes(lstParametres, 1), (std::vector<std::string>{"CLIENTS.TEL", "", "PROSPECTS.GSM"}));
    EXPECT_EQ(Lignes(lstParametres, 2), (std::vector<std::string>{"centre.qrb", "haut.qrb", "acces.qrb"}));
    fen.show();

    // Added: a rule chosen in the row dialog.
    QuandModal<TFenDetailCTI>([](TFenDetailCTI* d) {
        Choisit(vttest::Enfant<QComboBox>(*d, "cboTableBDD"), "CLIENTS");
        Choisit(vttest::Enfant<QComboBox>(*d, "cboNomQRB"), "droit.qrb");
        ASSERT_EQ(vttest::Enfant<QListWidget>(*d, "lstChamps")->count(), 2);
        // Both listed fields are ticked, GSM first and TEL second; they are stored in that order,
        // joined by a comma: "CLIENTS.GSM,CLIENTS.TEL".
        vttest::Enfant<QListWidget>(*d, "lstChamps")->item(0)->setCheckState(Qt::Checked);
        vttest::Enfant<QListWidget>(*d, "lstChamps")->item(1)->setCheckState(Qt::Checked);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();
    // Modified on a copy: cancelled, then accepted.
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstParametres"), 1);
    QuandModal<TFenDetailCTI>([](TFenDetailCTI* d) {
        Choisit(vttest::Enfant<QComboBox>(*d, "cboNomQRB"), "bas.qrb");
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(fen, "btnModifier")->click();
    // The cancelled choice of "bas.qrb" must not show in the list: the row dialog did not work on
    // the rule itself.
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstParametres"), 2)[1], "haut.qrb");
    QuandModal<TFenDetailCTI>([](TFenDetailCTI* d) {
        // FOURNISSEURS is not in the database description, so the row dialog had fallen back on
        // the first table in sorted order. Accepting it turns the rule into "agenda" with no
        // telephone field, as the expected file shows.
        Choisit(vttest::Enfant<QComboBox>(*d, "cboNomQRB"), "bas.qrb");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    auto* regles = vttest::Enfant<QTreeWidget>(fen, "lstParametres");
    // Emits the signal directly, as a double click on the row would, to check that it opens the
    // same row dialog as the Modify button.
    emit regles->itemDoubleClicked(regles->topLevelItem(1), 0);
    // Moved and deleted.
    // The row dialog opened on a table that no longer exists took the first table.
    vttest::Enfant<QPushButton>(fen, "btnEnHaut")->click();
    // With "agenda" on top, row 1 is the old CLIENTS rule. Once it is deleted, PROSPECTS takes its
    // place and is the row sent to the bottom, which leaves agenda, the new CLIENTS, then
    // PROSPECTS.
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstParametres"), 1);
    messages.reponses = {true};
    vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
    EXPECT_EQ(Textes(), std::vector<std::string>{"Confirmer la suppression du param\xE8tre <CLIENTS>"});
    vttest::Enfant<QPushButton>(fen, "btnEnBas")->click();

    Tape(vttest::Enfant<QLineEdit>(fen, "edtUrlCti"), "https://autre");
    Choisit(vttest::Enfant<QComboBox>(fen, "cboApplicatif"), "KEYYO");
    vttest::Enfant<QCheckBox>(fen, "cacDesactiverControleCertificat")->setChecked(false);
    vttest::Enfant<QPushButton>(fen, "btnOK")->click();
    EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatOk);
    std::string attendu = ConfigInitial;
    const size_t debut = attendu.find("[CTI]");
    // Unticking the certificate box removes its key instead of writing 0. NomTache comes ahead of
    // the rules although it was last before: it stays in place while the numbered lines are taken
    // out and written again at the end.
    attendu.replace(debut, attendu.find("[TYPES") - debut,
                    "[CTI]\r\nUrl=https://autre\r\nApplication=KEYYO\r\nNomTache=Enreg\r\n"
                    "Parametre1=agenda;bas.qrb;\r\nParametre2=CLIENTS;droit.qrb;CLIENTS.GSM,CLIENTS.TEL\r\n"
                    "Parametre3=PROSPECTS;acces.qrb;PROSPECTS.GSM\r\nZoneSaisie1=A;NOM;Nom\r\n");
    EXPECT_EQ(Contenu(), attendu);
}

// A selection of several rows is confirmed once, with the name of its first row in the question.
// One answer is therefore enough for three rows.
TEST_F(Panneaux, TelephonyRowsDeletedTogetherAfterOneQuestionAndCancelWritesNothing)
{
    TServicePHPExterne php;
    TFenProprietesCTI fen(nullptr, php, std::string(), std::string(), &bdd);
    fen.show();
    vttest::Enfant<QTreeWidget>(fen, "lstParametres")->selectAll();
    messages.reponses = {true};
    vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstParametres")->topLevelItemCount(), 0);
    // The rules held by the dialog are emptied along with the rows, and cancelling still leaves
    // the file as it was.
    EXPECT_TRUE(fen.Param().Regles.empty());
    EXPECT_EQ(Textes(), std::vector<std::string>{"Confirmer la suppression du param\xE8tre <CLIENTS>"});
    vttest::Enfant<QPushButton>(fen, "btnAnnuler")->click();
    EXPECT_EQ(Contenu(), ConfigInitial);
}

// The external-PHP dialog of the record task, scripted.
struct FauxPHPExterne : TServicePHPExterne {
    // Notes the path and the mode received before replacing the path by the scripted one, then
    // returns true as if the user had accepted. Set fichier before the dialog is used, or the task
    // comes back empty.
    bool Execute(QWidget*, TAppelPHPExterne& a) override
    {
        recu = a.Fichier;
        cti = a.ModeCTI;
        a.Fichier = fichier;
        return true;
    }
    std::string fichier, recu;
    bool cti = false;
};

// Goes through three levels of dialogs: telephony settings, quick-entry form, then the form of one
// field. The values entered at the deepest level must reach the file only through the OK of each
// level above.
TEST_F(Panneaux, TelephonyQuickEntryEditedInTheQuickEntryForm)
{
    // The global pointer is lent to the fixture's description while the quick-entry forms are
    // open, then put back. The description dies with the fixture, so a pointer left on it would
    // dangle in the following tests.
    TGestionnaireBDD* const bddOuverte = GestionnaireBDD;
    GestionnaireBDD = &bdd;
    FauxPHPExterne php;
    // An absolute path inside the plug-in folder, of which the settings keep just "cti/appel.php".
    php.fichier = (base / "crm" / "system" / "plugins" / "cti" / "appel.php").string();
    TFenProprietesCTI fen(nullptr, php, std::string(), std::string(), &bdd);
    EXPECT_TRUE(vttest::Enfant<QPushButton>(fen, "btnSaisieRapide")->isEnabled());
    fen.show();
    // Cancelling the form after changes leaves the stored lines.
    QuandModal<TFenSaisieRapide>([](TFenSaisieRapide* f) {
        // A change followed by Cancel; the second opening of the form then checks that the line is
        // still the stored one.
        vttest::Enfant<QTreeWidget>(f, "lstZones")->selectAll();
        vttest::Enfant<QPushButton>(f, "btnEnBas")->click();
        vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(fen, "btnSaisieRapide")->click();
    QuandModal<TFenSaisieRapide>([](TFenSaisieRapide* f) {
        // The stored line is "A;NOM;Nom", type first. The list shows the key in column 0 and the
        // type in column 1.
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(f, "lstZones")), (std::vector<std::string>{"NOM"}));
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(f, "lstZones"), 1), (std::vector<std::string>{"A"}));
        EXPECT_TRUE(vttest::Enfant<QPushButton>(f, "btnChargementFiche")->isHidden());
        // Registered from inside the handler of the outer form, because the field dialog is opened
        // by a click made while that form is itself modal.
        QuandModal<TFenObjetSaisie>([](TFenObjetSaisie* o) {
            EXPECT_TRUE(o->ModeCTI);
            Choisit(vttest::Enfant<QComboBox>(o, "cboType"), "Combo");
            // The table is chosen ahead of its columns: Choisit would select nothing, without a
            // word, if a column were not yet in its list.
            Choisit(vttest::Enfant<QComboBox>(o, "cboTableBDD"), "CLIENTS");
            Choisit(o->cboColonnes[0], "CLIENTS.NOM");
            Choisit(o->cboTris[0], "Tri ascendant");
            Choisit(vttest::Enfant<QComboBox>(o, "cboColonneStockage"), "CLIENTS.TEL");
            // The semicolon is treated differently in the two texts. In the key it is replaced,
            // giving "client_tel"; in the label it is kept and escaped, giving "Client\; t\xE9l.".
            vttest::Enfant<QLineEdit>(o, "edtNomCle")->setText("client;tel");
            vttest::Enfant<QLineEdit>(o, "edtLibelle")->setText("Client; tél."_utf8);
            vttest::Enfant<QPushButton>(o, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(f, "btnAjouter")->click();
        vttest::Enfant<QPushButton>(f, "btnEnregistrementFiche")->click();
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(fen, "btnSaisieRapide")->click();
    GestionnaireBDD = bddOuverte;
    EXPECT_TRUE(php.cti);
    // The external dialog receives a full path, made of the plug-in folder and the stored task
    // name "Enreg", and so the reverse of what is stored on return.
    EXPECT_EQ(php.recu, (base / "crm").string() + "/system/plugins/Enreg");
    vttest::Enfant<QPushButton>(fen, "btnOK")->click();
    // The stored line read back through the form is written in full; the task relative to the
    // plug-in folder.
    std::string attendu = ConfigInitial;
    const size_t debut = attendu.find("Parametre1=");
    attendu.replace(debut, attendu.find("[TYPES") - debut,
                    "NomTache=cti/appel.php\r\nParametre1=CLIENTS;centre.qrb;CLIENTS.TEL\r\n"
                    "Parametre2=FOURNISSEURS;haut.qrb;\r\nParametre3=PROSPECTS;acces.qrb;PROSPECTS.GSM\r\n"
                    "ZoneSaisie1=A;NOM;Nom;;;;0\r\n"
                    "ZoneSaisie2=COMBO;client_tel;Client\\; t\xE9l.;;;;0;CLIENTS,,CLIENTS.NOM(A),CLIENTS.TEL,,0\r\n");
    EXPECT_EQ(Contenu(), attendu);
}

// Checks that a very long line is neither cut nor split, and that numbered keys left over from the
// old file do not survive next to the new ones.
TEST_F(Panneaux, TelephonyQuickEntryLinesOfAnyLengthAndNoStaleKey)
{
    // 3015 characters in all: 10 for the type and key, 3000 for the label and 5 for the empty
    // fields and the final 0.
    const std::string longue = "MEMO;NOTE;" + std::string(3000, 'x') + ";;;;0";
    vttest::WriteBytes(Config(), "[CTI]\r\nUrl=u\r\nApplication=KEYYO\r\nZoneSaisie1=" + longue +
                                     "\r\nZoneSaisie2=DATE;D;;;;;0\r\nZoneSaisie150=perdu\r\n");
    FauxPHPExterne php;
    TFenProprietesCTI fen(nullptr, php, std::string(), std::string(), &bdd);
    fen.show();
    QuandModal<TFenSaisieRapide>([](TFenSaisieRapide* f) {
        Clique(vttest::Enfant<QTreeWidget>(f, "lstZones"), 1);
        vttest::Enfant<QPushButton>(f, "btnEnHaut")->click();
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(fen, "btnSaisieRapide")->click();
    vttest::Enfant<QPushButton>(fen, "btnOK")->click();
    // Moving the second line to the top swaps the contents, and the numbers are given again from
    // 1.
    EXPECT_EQ(Contenu(),
              "[CTI]\r\nUrl=u\r\nApplication=KEYYO\r\nZoneSaisie1=DATE;D;;;;;0\r\nZoneSaisie2=" + longue + "\r\n");
}

// The rule is passed by pointer and must change on OK alone. Its names are spelled in another case
// than the real ones, so the dialog has to find table, file and field without regard to case.
TEST_F(Panneaux, TelephonyRowDialogListsAndTicks)
{
    TStructureCTI regle;
    regle.Table = "prospects";
    regle.FichierQRB = "HAUT.qrb";
    regle.ChampsTelephone = "prospects.gsm";
    {
        TFenDetailCTI fen(nullptr, &regle, std::string(), &bdd);
        // Screen QRB files of every panel, sorted.
        EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboNomQRB")),
                  (std::vector<std::string>{"acces.qrb", "bas.qrb", "centre.qrb", "droit.qrb", "gauche.qrb", "haut.qrb",
                                            "logins/Mobile.qrb"}));
        // Sorted without regard to case: by plain byte order "agenda" would come last, after the
        // names starting with a capital.
        EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboTableBDD")),
                  (std::vector<std::string>{"agenda", "CLIENTS", "Prospects"}));
        EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboNomQRB")->currentText(), "haut.qrb");
        EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTableBDD")->currentText(), "Prospects");
        ASSERT_EQ(vttest::Enfant<QListWidget>(fen, "lstChamps")->count(), 1);
        // The field is shown in upper case whatever the spelling in the description, which is
        // "Prospects.GSM"; the tick comes from "prospects.gsm" in the rule.
        EXPECT_EQ(vttest::Enfant<QListWidget>(fen, "lstChamps")->item(0)->text(), "PROSPECTS.GSM");
        EXPECT_EQ(vttest::Enfant<QListWidget>(fen, "lstChamps")->item(0)->checkState(), Qt::Checked);
        fen.show();
        // Escape from the list of fields must close the dialog, and the rule keeps its own
        // spelling afterwards.
        Escape(vttest::Enfant<QListWidget>(fen, "lstChamps"));
        EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatAnnule);
    }
    EXPECT_EQ(regle.Table, "prospects");
    // A table that no longer exists: the first table, nothing ticked; another table refills.
    regle.Table = "disparue";
    TFenDetailCTI fen(nullptr, &regle, std::string(), &bdd);
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTableBDD")->currentText(), "agenda");
    // The first table is "agenda", which has no field, so there is nothing that could be ticked.
    EXPECT_EQ(vttest::Enfant<QListWidget>(fen, "lstChamps")->count(), 0);
    fen.show();
    // Choosing a table refills the list with its telephone fields, here GSM then TEL, so item 1 is
    // CLIENTS.TEL.
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTableBDD"), "CLIENTS");
    ASSERT_EQ(vttest::Enfant<QListWidget>(fen, "lstChamps")->count(), 2);
    vttest::Enfant<QListWidget>(fen, "lstChamps")->item(1)->setCheckState(Qt::Checked);
    vttest::Enfant<QPushButton>(fen, "btnOK")->click();
    EXPECT_EQ(regle.Table, "CLIENTS");
    // Accepting also replaces "HAUT.qrb" by the spelling of the listed file, although the user did
    // not touch that combo.
    EXPECT_EQ(regle.FichierQRB, "haut.qrb");
    EXPECT_EQ(regle.ChampsTelephone, "CLIENTS.TEL");
}

// The confirmation must not appear on top of the dialog it concerns. The message service is the
// place to observe this, since it is called at the very moment the message is shown.
TEST_F(Panneaux, TelephonyCommandTellsTheSaveOnceTheDialogIsGone)
{
    // Notes whether a dialog was still up when the message came.
    struct Temoin : vttest::FauxServiceMessages {
        void Information(plat::VueAnsi titre, plat::VueAnsi texte) override
        {
            // The state is noted first, then the call is passed on to the base class so that the
            // message is recorded as usual.
            dialogueOuvert = QApplication::activeModalWidget() != nullptr;
            FauxServiceMessages::Information(titre, texte);
        }
        // Starts at true so that the final check cannot succeed if no message ever came.
        bool dialogueOuvert = true;
    } temoin;
    // Takes over from the fixture's fake, so the messages of the command are found in temoin. It
    // is declared after temoin and hence removed before it.
    plat::ServiceInstalle<plat::ServiceMessages> installe{&temoin};
    QuandModal<TFenProprietesCTI>([](TFenProprietesCTI* d) { vttest::Enfant<QPushButton>(*d, "btnOK")->click(); });
    CommandeCTI(nullptr);
    ASSERT_EQ(temoin.messages.size(), 1u);
    EXPECT_EQ(temoin.messages[0].texte, "Enregistrement effectu\xE9");
    EXPECT_FALSE(temoin.dialogueOuvert);
    // The rules are rewritten in the same order, after the keys left in place.
    std::string attendu = ConfigInitial;
    const size_t debut = attendu.find("Parametre1=");
    attendu.replace(debut, attendu.find("[TYPES") - debut,
                    "NomTache=Enreg\r\nParametre1=CLIENTS;centre.qrb;CLIENTS.TEL\r\nParametre2=FOURNISSEURS;haut.qrb;\r\n"
                    "Parametre3=PROSPECTS;acces.qrb;PROSPECTS.GSM\r\nZoneSaisie1=A;NOM;Nom\r\n");
    EXPECT_EQ(Contenu(), attendu);
}

// ---- Forced device types ----

TEST_F(Panneaux, DeviceTypesReadEditedAndWritten)
{
    // A stored line reads device, "=", user agent. The first "=" separates them and the following
    // ones belong to the agent: "Montre=Watch=OS" shows as "Watch=OS". The list has the agent in
    // column 0 and the device in column 1.
    TFenDetectionMaterielConnecte fen(nullptr);
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstParametres")),
              (std::vector<std::string>{"Android", "iPad", "Watch=OS"}));
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstParametres"), 1),
              (std::vector<std::string>{"Mobile", "Tablette", "Montre"}));
    fen.show();
    QuandModal<TFenDetailDetectionMaterielConnecte>([](TFenDetailDetectionMaterielConnecte* d) {
        // A new row opens on the first device of the list with an empty agent.
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTypeMateriel")->currentText(), "Mobile");
        EXPECT_TRUE(vttest::Enfant<QLineEdit>(*d, "edtAgentIP")->text().isEmpty());
        Choisit(vttest::Enfant<QComboBox>(*d, "cboTypeMateriel"), "PC");
        Tape(vttest::Enfant<QLineEdit>(*d, "edtAgentIP"), "Linux x86=64");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(fen, "btnAjouter")->click();
    // An unknown device opens with none selected; OK stores an empty one.
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstParametres"), 2);
    QuandModal<TFenDetailDetectionMaterielConnecte>([](TFenDetailDetectionMaterielConnecte* d) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTypeMateriel")->currentIndex(), -1);
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtAgentIP")->text(), "Watch=OS");
        // With the agent emptied and no device selected, both texts of the row become empty. The
        // row is kept all the same and can still be moved.
        Tape(vttest::Enfant<QLineEdit>(*d, "edtAgentIP"), "");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    auto* regles = vttest::Enfant<QTreeWidget>(fen, "lstParametres");
    emit regles->itemDoubleClicked(regles->topLevelItem(2), 0);
    vttest::Enfant<QPushButton>(fen, "btnEnHaut")->click();
    // The emptied row is now on top, so row 1 is "Android"; moving it down puts it after "iPad".
    Clique(vttest::Enfant<QTreeWidget>(fen, "lstParametres"), 1);
    vttest::Enfant<QPushButton>(fen, "btnDescend")->click();
    vttest::Enfant<QPushButton>(fen, "btnOK")->click();
    EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatOk);
    std::string attendu = ConfigInitial;
    const size_t debut = attendu.find("Type1=");
    // "Type1==" is the emptied row: the first "=" ends the key, the second separates an empty
    // device from an empty agent.
    attendu.replace(debut, attendu.find("[FIN]") - debut,
                    "Type1==\r\nType2=Tablette=iPad\r\nType3=Mobile=Android\r\nType4=PC=Linux x86=64\r\n");
    EXPECT_EQ(Contenu(), attendu);
    TFenDetectionMaterielConnecte relu(nullptr);
    // The "=" inside the typed agent survives the trip through the file.
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(relu, "lstParametres")).back(), "Linux x86=64");
}

// The same question is asked for the whole selection, naming its first row, "iPad". Refusing it
// must keep the three rows and the selection, since the second click deletes without selecting
// again.
TEST_F(Panneaux, DeviceTypesDeletedTogetherAndCancelWritesNothing)
{
    TFenDetectionMaterielConnecte fen(nullptr);
    fen.show();
    vttest::Enfant<QTreeWidget>(fen, "lstParametres")->topLevelItem(1)->setSelected(true);
    vttest::Enfant<QTreeWidget>(fen, "lstParametres")->topLevelItem(2)->setSelected(true);
    messages.reponses = {false, true};
    vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstParametres")->topLevelItemCount(), 3);
    vttest::Enfant<QPushButton>(fen, "btnSupprimer")->click();
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(fen, "lstParametres")), std::vector<std::string>{"Android"});
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Confirmer la suppression du param\xE8tre <iPad>",
                                                   "Confirmer la suppression du param\xE8tre <iPad>"}));
    vttest::Enfant<QPushButton>(fen, "btnAnnuler")->click();
    EXPECT_EQ(Contenu(), ConfigInitial);
}

// The dialog gets the addresses of two strings and may write to them on OK alone. Both controls
// are changed before Escape, so a value copied too early would show.
TEST_F(Panneaux, DeviceTypeRowDialogCancelledLeavesBothTexts)
{
    std::string materiel = "tablette", agent = "Kindle";
    TFenDetailDetectionMaterielConnecte fen(nullptr, &materiel, &agent);
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel")->currentText(), "Tablette");   // ignoring case
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel")),
              (std::vector<std::string>{"Mobile", "PC", "Tablette"}));
    fen.show();
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeMateriel"), "PC");
    Tape(vttest::Enfant<QLineEdit>(fen, "edtAgentIP"), "autre");
    Escape(vttest::Enfant<QLineEdit>(fen, "edtAgentIP"));
    EXPECT_EQ(materiel, "tablette");
    EXPECT_EQ(agent, "Kindle");
}

// ---- Commands ----

TEST_F(Panneaux, CommandsAnnounceTheSaveOnlyAfterOk)
{
    // Cancel comes first, so that the empty list of messages proves that the two confirmations
    // checked at the end belong to the two dialogs accepted afterwards.
    QuandModal<TFenDetectionMaterielConnecte>(
        [](TFenDetectionMaterielConnecte* d) { vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click(); });
    CommandeDetectionMaterielConnecte(nullptr);
    EXPECT_TRUE(messages.messages.empty());
    QuandModal<TFenDetectionMaterielConnecte>(
        [](TFenDetectionMaterielConnecte* d) { vttest::Enfant<QPushButton>(*d, "btnOK")->click(); });
    CommandeDetectionMaterielConnecte(nullptr);
    QuandModal<TFenSelectionPageInitiale>(
        [](TFenSelectionPageInitiale* d) { vttest::Enfant<QPushButton>(*d, "btnOk")->click(); });
    CommandeSelectionPageInit(nullptr);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Enregistrement effectu\xE9", "Enregistrement effectu\xE9"}));
    // OK without any change writes back identical bytes. The "Montre" page keeps its device here
    // because its row was never displayed, unlike in the test that clicks on it.
    EXPECT_EQ(Contenu(), ConfigInitial);
}

// The older command shows a notice while the older settings hold no page, and opens the initial
// pages dialog as soon as one of them does.
TEST_F(Panneaux, OlderInitialPagesAllEmptyPointToTheNewMenu)
{
    CommandePageInitialeHaut(nullptr);
    // The letters "d" and "e" are written \x64\x65 because they are hexadecimal digits: as plain
    // letters they would extend the escape after \xE9. The "r" is not one and can stand as it is.
    EXPECT_EQ(Textes(), std::vector<std::string>{"Le syst\xE8me de param\xE9trage des pages au chargement \xE0 chang\xE9, "
                                                 "veuillez utiliser le menu pour y acc\xE9\x64\x65r"});
    messages.messages.clear();
    // The page is added to the left panel while the command run is the one for the top: a page in
    // another panel is enough to open the dialog.
    ParamPagesInitialesGauche->Pages.push_back(std::make_unique<TParamUnePageInitiale>());
    QuandModal<TFenSelectionPageInitiale>(
        [](TFenSelectionPageInitiale* d) { vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click(); });
    CommandePageInitialeHaut(nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

// Uses no fixture, because the fixture opens a dossier. The message service is therefore installed
// by the test itself.
TEST(PanneauxSansDossier, CommandsWithoutDossierDoNothing)
{
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    // The precondition of the test: no dossier may be open, not even one left by a test run
    // earlier in the same program.
    ASSERT_EQ(GestionnaireFenetrePerso, nullptr);
    // The commands share one signature, so they can be listed as function pointers and called in
    // turn with no parent window.
    for (auto commande : {CommandeDetectionMaterielConnecte, CommandePanneauLogin, CommandePageInitialeHaut,
                          CommandeSelectionPageInit, CommandeCTI})
        commande(nullptr);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
