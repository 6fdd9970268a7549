/*
 * Drives the formula editor dialog through its real widgets, found by object name, and checks the
 * string it edits. A test gives the dialog a pointer to a std::string, acts on the lists, buttons
 * and memo, then presses OK or Cancel; the string changes on OK only. Modal runs go through
 * Execute, which queues the actions before the event loop starts, while tests of layout or caret
 * simply show the dialog. Environnement sets the two globals holding the settings and the current
 * document, and AssistantScripte stands in for a function wizard. Formulas are 8-bit with [CRLF]
 * markers; the memo holds real line breaks and UTF-8.
 */
#include "formula/qt/FDlgFml.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/ParamGeneraux.h"
#include "formula/TexteFormule.h"
#include "formula/qt/FFmlAjoutConstanteChaine.h"
#include "formula/qt/FFmlAssistant.h"
#include "formula/qt/LexerFormule.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "support/EnfantNomme.h"

namespace {

// The open dossier's settings and no current QRB, put back at the end.
struct Environnement {
    // Declared first in each test, so it is destroyed last, after the dialogs that may use these
    // globals.
    Environnement()
    {
        ParamGeneraux = &generaux;
        StructureQRBCourante = nullptr;
    }
    // Both globals are set to null, not to earlier values. StructureQRBCourante may have been
    // pointed at a document local to the test, which is gone by then.
    ~Environnement()
    {
        ParamGeneraux = nullptr;
        StructureQRBCourante = nullptr;
    }
    // Starts without private folders or URLs; a test that wants their macros fills the fields
    // before it builds the dialog.
    TParamGeneraux generaux;
};

// A document of one step of the given type.
std::unique_ptr<TStructureQRB> Document(int typeTraitement, bool impression = false)
{
    // The type is written into the document text as a user file would carry it: Document(3) loads
    // a tpl_traitement block whose tpl_config says TypeTraitement=3. The block can then be fetched
    // with TrouveBloc. The print flag is not part of that text and is set on the object.
    auto d = std::make_unique<TStructureQRB>();
    d->ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=" + std::to_string(typeTraitement) +
                   "\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n");
    d->Impression = impression;
    return d;
}

// Looks at the first column of the top-level rows for the exact text; the first match wins, and
// null means the row is absent, which some tests expect.
QTreeWidgetItem* Ligne(QTreeWidget* liste, const QString& texte)
{
    const auto trouves = liste->findItems(texte, Qt::MatchExactly, 0);
    return trouves.isEmpty() ? nullptr : trouves.constFirst();
}

QStringList Textes(QTreeWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        t << liste->topLevelItem(i)->text(0);
    return t;
}

// Emits the signal directly, without mouse events, so no itemClicked comes before it as with a
// real double click. The ASSERT leaves this helper only: the calling test carries on after a
// missing row.
void DoubleClic(QTreeWidget* liste, const QString& texte)
{
    QTreeWidgetItem* l = Ligne(liste, texte);
    ASSERT_NE(l, nullptr) << texte.toStdString();
    emit liste->itemDoubleClicked(l, 0);
}

// The key code is the upper-case character, which matches Qt's codes for letters, digits and
// common signs; the inserted text comes from the event's string. Events are sent, not posted, so
// the memo has handled each character before the next one.
void Tape(QWidget* cible, const QString& texte)
{
    for (QChar c : texte) {
        const int touche = c.toUpper().unicode();
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &relache);
    }
}

// For keys that act by their code alone, such as Return and Escape; the event carries no text.
void Touche(QWidget* cible, int touche)
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
    QApplication::sendEvent(cible, &relache);
}

// Runs the editor modally with `action` played from its event loop; the dialog's result.
bool Execute(TDlgFormule& dlg, std::function<void()> action)
{
    // The timer is armed before the dialog runs and fires once its event loop turns. The action
    // must end by closing the dialog, as Execute returns only then. Captures by reference are
    // sound because the call blocks until the dialog is closed.
    QTimer::singleShot(0, &dlg, std::move(action));
    return dlg.Execute();
}

// Each pair is one row: the zone name, then its type. An empty list gives a table that exists but
// has no row, which is a different case from a null pointer.
std::unique_ptr<TListeTabStrings> Zones(std::initializer_list<std::pair<const char*, const char*>> lignes)
{
    auto t = std::make_unique<TListeTabStrings>();
    for (const auto& [a, b] : lignes)
        t->AjouteLigne(std::string_view(a), std::string_view(b));
    return t;
}

// A wizard that closes at once, with OK and a fixed text or with Cancel.
class AssistantScripte : public plat::TDialogueBase {
public:
    // Nothing happens in the constructor itself: the zero timer waits for the wizard's own event
    // loop, because accept or reject before it ran would have no modal run to end. The answer is
    // written before accept so that the editor finds it when the run returns.
    AssistantScripte(QWidget* p, std::string* retour) : TDialogueBase(p)
    {
        QTimer::singleShot(0, this, [this, retour] {
            ++ouvertures;
            if (reponse.empty()) {
                reject();
            } else {
                *retour = reponse;
                accept();
            }
        });
    }
    // Static because the editor creates the wizard through the factory and the test has no
    // instance to set up. An empty answer means Cancel. The value survives from one test to the
    // next, so set it before each opening.
    inline static std::string reponse;
    inline static int ouvertures = 0;
};

// Has the signature InscritAssistant expects; the editor becomes the wizard's parent and retour is
// where the arguments are to be put.
plat::TDialogueBase* FabriqueScriptee(TDlgFormule& editeur, std::string* retour)
{
    return new AssistantScripte(&editeur, retour);
}

} // namespace

// Starts from a non-empty formula so that the result shows both the insertion at the end and the
// caret left after the closing bracket. The accented text also checks the way back from the memo
// to 8-bit: each accent must return as the single byte E9.
TEST(DlgFormule, FonctionDuCatalogueSaisieEtOk)
{
    Environnement env;
    std::string formule = "{CLIENTS.NOM} + ";
    TDlgFormule dlg(nullptr, &formule);
    const bool ok = Execute(dlg, [&] {
        // The caret starts at the end; a function without wizard closes at once.
        DoubleClic(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions"), "DateCourante");
        Tape(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), plat::VersQString(" = '\xE9t\xE9'"));
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(formule, "{CLIENTS.NOM} + #DateCourante[] = '\xE9t\xE9'");
}

TEST(DlgFormule, FonctionParSonAssistant)
{
    Environnement env;
    // Wizards are registered by call prefix, opening bracket included. The registration is not
    // bound to this dialog, hence the matching RetireAssistant after the run.
    InscritAssistant("#Arrondi[", FabriqueScriptee);
    std::string formule = "1+";
    TDlgFormule dlg(nullptr, &formule);
    AssistantScripte::ouvertures = 0;
    const bool ok = Execute(dlg, [&] {
        // Cancelled: nothing inserted, the pending piece stays for "Ajouter".
        AssistantScripte::reponse.clear();
        QTreeWidgetItem* arrondi = Ligne(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions"), "Arrondi");
        ASSERT_NE(arrondi, nullptr);
        // A single click only selects the piece to insert; the "Ajouter" button is what opens the
        // wizard.
        emit vttest::Enfant<QTreeWidget>(dlg, "lstFonctions")->itemClicked(arrondi, 0);
        EXPECT_EQ(dlg.ElementAInserer, "#Arrondi[");
        vttest::Enfant<QPushButton>(dlg, "btnAjouter")->click();
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->text(), "1+");
        EXPECT_EQ(dlg.ElementAInserer, "#Arrondi[");
        // The wizard returns the arguments alone. The editor puts them between the prefix and a
        // closing bracket, giving "#Arrondi[{PRIX};2]", and a successful insertion clears the
        // pending piece.
        AssistantScripte::reponse = "{PRIX};2";
        vttest::Enfant<QPushButton>(dlg, "btnAjouter")->click();
        EXPECT_EQ(dlg.ElementAInserer, "");
        // The caret stands after the call.
        Tape(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), "*2");
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    });
    RetireAssistant("#Arrondi[");
    EXPECT_TRUE(ok);
    // One opening for the cancelled attempt and one for the accepted attempt; selecting the row
    // opened none.
    EXPECT_EQ(AssistantScripte::ouvertures, 2);
    EXPECT_EQ(formule, "1+#Arrondi[{PRIX};2]*2");
}

TEST(DlgFormule, FonctionSansAssistantInsereLePrefixe)
{
    Environnement env;
    // Makes sure no wizard answers for this prefix, whatever was registered before. The editor
    // then inserts the open call and leaves the arguments and the bracket to be typed.
    RetireAssistant("#Majuscule[");
    std::string formule;
    TDlgFormule dlg(nullptr, &formule);
    Execute(dlg, [&] {
        DoubleClic(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions"), "Majuscule");
        Tape(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), "'a']");
        // The name in the list is not always the one written: the DateJour row inserts
        // #DateCourante[].
        DoubleClic(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions"), "DateJour");
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    });
    EXPECT_EQ(formule, "#Majuscule['a']#DateCourante[]");
}

TEST(DlgFormule, LignesEtTexteInchange)
{
    Environnement env;
    // Line markers, the disabled symbol, a C1 byte of the code page and blanks come back byte for
    // byte when nothing is changed.
    const std::string original = "'a'[CRLF]+ '\xA4' [CRLF][CRLF]+ '\x81\x80' ";
    std::string formule = original;
    {
        TDlgFormule dlg(nullptr, &formule);
        // Three markers make four lines, the third one empty because two markers follow each
        // other.
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->lines(), 4);
        EXPECT_TRUE(Execute(dlg, [&] { vttest::Enfant<QPushButton>(dlg, "btnOK")->click(); }));
    }
    EXPECT_EQ(formule, original);

    // A line break typed in the memo is stored as a marker.
    formule = "'a'[CRLF]'b'";
    {
        TDlgFormule dlg(nullptr, &formule);
        Execute(dlg, [&] {
            // The caret is already at the end of the text, so Return opens a third line and "+1"
            // lands on it.
            Touche(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), Qt::Key_Return);
            Tape(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), "+1");
            vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
        });
    }
    EXPECT_EQ(formule, "'a'[CRLF]'b'[CRLF]+1");
}

// Text is typed before each way out, so there is a change to throw away. Escape is sent to the
// memo, where the focus would be, and must still close the dialog. The same string serves both
// rounds, which shows that neither wrote to it.
TEST(DlgFormule, AnnulerEtEchapLaissentLeTexte)
{
    Environnement env;
    std::string formule = "{A}";
    {
        TDlgFormule dlg(nullptr, &formule);
        EXPECT_FALSE(Execute(dlg, [&] {
            Tape(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), "+1");
            vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->click();
        }));
    }
    {
        TDlgFormule dlg(nullptr, &formule);
        EXPECT_FALSE(Execute(dlg, [&] {
            Tape(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), "+1");
            Touche(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), Qt::Key_Escape);
        }));
    }
    EXPECT_EQ(formule, "{A}");
}

// The memo holds "abcdef", a line break and "ghi": ten positions in all, as the break counts for
// one. The dialog is shown without a modal run, so its state can be read between two actions.
TEST(DlgFormule, InsertionAuCurseur)
{
    Environnement env;
    auto zones = Zones({{"ACTION.DATE_FIN", "Date"}, {"Z1", "Saisie"}});
    TListeStrings ascii;
    ascii.Ajoute("COL 1");
    std::string formule = "abcdef[CRLF]ghi";
    TDlgFormule dlg(nullptr, &formule, zones.get(), nullptr, &ascii);
    dlg.show();
    // The caret starts at the end of the text.
    int ligne = -1;
    int indice = -1;
    vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->getCursorPosition(&ligne, &indice);
    EXPECT_EQ(ligne, 1);
    EXPECT_EQ(indice, 3);

    // The position asked for, the one PositionneCurseur reports having used, and the line and
    // index where the caret must then stand.
    struct Cas {
        int position;
        int utilisee;
        int ligne;
        int indice;
    };
    // Position 6 is the end of the first line and 7 the start of the second, one past the break.
    // Positions outside the text, here 11 and -1, put the caret at the end, which is 10.
    for (const Cas& c : {Cas{0, 0, 0, 0}, Cas{3, 3, 0, 3}, Cas{6, 6, 0, 6}, Cas{7, 7, 1, 0}, Cas{9, 9, 1, 2},
                         Cas{10, 10, 1, 3}, Cas{11, 10, 1, 3}, Cas{-1, 10, 1, 3}}) {
        EXPECT_EQ(dlg.PositionneCurseur(c.position), c.utilisee) << c.position;
        vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->getCursorPosition(&ligne, &indice);
        EXPECT_EQ(ligne, c.ligne) << c.position;
        EXPECT_EQ(indice, c.indice) << c.position;
    }

    // In the middle of a word, the piece goes exactly at the caret and the caret follows it.
    dlg.PositionneCurseur(3);
    DoubleClic(vttest::Enfant<QTreeWidget>(dlg, "lstZonesRAM"), "ACTION.DATE_FIN");
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->text(), "abc{ACTION.DATE_FIN}def\nghi");
    vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->getCursorPosition(&ligne, &indice);
    // The caret was at 3 and the inserted reference is 17 characters long.
    EXPECT_EQ(indice, 20);
    // The first line now has 23 characters, so the second starts at 24 and 26 falls between "gh"
    // and "i".
    dlg.PositionneCurseur(26);
    vttest::Enfant<QPushButton>(dlg, "btnAjouter")->click(); // nothing pending
    DoubleClic(vttest::Enfant<QTreeWidget>(dlg, "lstZonesAscii"), "COL 1");
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->text(), "abc{ACTION.DATE_FIN}def\ngh{ASCII:COL 1}i");
    // No caret move in between: the operator goes right behind the reference just inserted.
    vttest::Enfant<QToolButton>(dlg, "spbOu")->click();
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->text(), "abc{ACTION.DATE_FIN}def\ngh{ASCII:COL 1}||i");
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(formule, "abc{ACTION.DATE_FIN}def[CRLF]gh{ASCII:COL 1}||i");
}

// Covers every palette button that inserts a fixed text; the string constant button opens a dialog
// and has its own test. As the caret follows each insertion, the formula is the texts in click
// order.
TEST(DlgFormule, PaletteEtSymboles)
{
    Environnement env;
    struct Cas {
        const char* bouton;
        const char* texte;
    };
    const Cas cas[] = {
        {"spbPlus", "+"},         {"spbMoins", "-"},
        {"spbMultiplier", "*"},   {"spbDiviser", "/"},
        {"spbEgal", "="},         {"spbDifferent", "<>"},
        {"spbSuperieur", ">"},    {"spbSuperieurEgal", ">="},
        {"spbInferieurEgal", "<="}, {"spbInferieur", "<"},
        {"spbOu", "||"},          {"spbET", "&&"},
        {"spbCache", "'&'"},      {"spbInhibe", "'\xA4'"},
        {"spbObligatoire", "'*'"},
    };
    std::string formule;
    std::string attendu;
    TDlgFormule dlg(nullptr, &formule);
    // Must be set before show, as the second dialog below shows the default: without it the three
    // symbol buttons are hidden, while the string constant button stays.
    dlg.ModeStyle = true;
    dlg.show();
    for (const Cas& c : cas) {
        EXPECT_FALSE(vttest::Enfant<QToolButton>(dlg, c.bouton)->isHidden()) << c.texte;
        vttest::Enfant<QToolButton>(dlg, c.bouton)->click();
        attendu += c.texte;
    }
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(formule, attendu);

    TDlgFormule sansStyle(nullptr, &formule);
    sansStyle.show();
    EXPECT_TRUE(vttest::Enfant<QToolButton>(sansStyle, "spbCache")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QToolButton>(sansStyle, "spbInhibe")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QToolButton>(sansStyle, "spbObligatoire")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QToolButton>(sansStyle, "spbAjouterConstanteChaine")->isHidden());
    EXPECT_EQ(vttest::Enfant<QToolButton>(sansStyle, "spbInhibe")->text(), plat::VersQString("Symbole inhib\xE9"));
    EXPECT_EQ(vttest::Enfant<QToolButton>(sansStyle, "spbOu")->toolTip(), "OU");
}

TEST(DlgFormule, DispositionDesListesDeZones)
{
    Environnement env;
    auto ecran = Zones({{"Z1", "Saisie"}});
    auto bdd = Zones({{"CLIENTS.NOM", "Texte"}, {"CLIENTS.CP", "Texte"}});
    auto vide = Zones({});
    TListeStrings ascii;
    ascii.Ajoute("COL");

    // One row gives the three lists passed in and the aggregate mode, then the expected button
    // bar, the visible panel and the width of the right side.
    struct Cas {
        const char* nom;
        const TListeTabStrings* ecran;
        const TListeTabStrings* bdd;
        const TListeStrings* ascii;
        bool agregats;
        bool barre;
        const char* panneau; // "" none, "ecran", "bdd", "ascii"
        int largeur;
    };
    // The bar appears only when there is a choice between at least two filled lists, and the
    // database panel is then preferred to the screen one. Empty lists count as absent, which
    // leaves the narrow width of 120. In aggregate mode the database list is ignored, so only the
    // screen panel remains.
    const Cas cas[] = {
        {"aucune", nullptr, nullptr, nullptr, false, false, "", 120},
        {"listes vides", vide.get(), vide.get(), nullptr, false, false, "", 120},
        {"ecran seul", ecran.get(), nullptr, nullptr, false, false, "ecran", 636},
        {"ascii seul", nullptr, nullptr, &ascii, false, false, "ascii", 636},
        {"bdd et ecran", ecran.get(), bdd.get(), nullptr, false, true, "bdd", 636},
        {"les trois", ecran.get(), bdd.get(), &ascii, false, true, "bdd", 636},
        {"ecran et ascii", ecran.get(), nullptr, &ascii, false, true, "ecran", 636},
        {"agregats", ecran.get(), bdd.get(), nullptr, true, false, "ecran", 636},
    };
    for (const Cas& c : cas) {
        std::string formule;
        TDlgFormule dlg(nullptr, &formule, c.ecran, c.bdd, c.ascii);
        dlg.ModeAgregats = c.agregats;
        dlg.show();
        const std::string panneau = c.panneau;
        EXPECT_EQ(vttest::Enfant<QWidget>(dlg, "PanneauBoutonsZones")->isVisible(), c.barre) << c.nom;
        EXPECT_EQ(vttest::Enfant<QWidget>(dlg, "PanneauZonesEcran")->isVisible(), panneau == "ecran") << c.nom;
        EXPECT_EQ(vttest::Enfant<QWidget>(dlg, "PanneauZonesFichiers")->isVisible(), panneau == "bdd") << c.nom;
        EXPECT_EQ(vttest::Enfant<QWidget>(dlg, "PanneauZonesAscii")->isVisible(), panneau == "ascii") << c.nom;
        EXPECT_EQ(vttest::Enfant<QWidget>(dlg, "PanneauDroit")->width(), c.largeur) << c.nom;
        // The pointer is tested before EstVide since several rows pass no database list.
        // Visibility is asked relative to the dialog, so a hidden bar makes its buttons count as
        // hidden too.
        EXPECT_EQ(vttest::Enfant<QPushButton>(dlg, "btnZonesBDD")->isVisibleTo(&dlg), c.bdd && !c.bdd->EstVide() && !c.agregats && c.barre) << c.nom;
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(dlg, "lstMacros")->isVisible(), !c.agregats) << c.nom;
        EXPECT_EQ(vttest::Enfant<QLabel>(dlg, "TitreMacros")->isVisible(), !c.agregats) << c.nom;
        EXPECT_FALSE(vttest::Enfant<QWidget>(dlg, "panneauInformations")->isVisible()) << c.nom;
        // Aggregate mode renames the screen zones to "Mesures", leaves the database list unfilled
        // even though one was given, and cuts the functions down to four.
        if (c.agregats) {
            EXPECT_EQ(vttest::Enfant<QLabel>(dlg, "TitreEcran")->text(), "Mesures");
            EXPECT_EQ(vttest::Enfant<QTreeWidget>(dlg, "lstZonesFichier")->topLevelItemCount(), 0);
            EXPECT_EQ(Textes(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions")), QStringList({"Comptage", "NbLignes", "Total", "ValeurRupture"}));
        }
    }

    // Database zones first, "Zones BDD" pressed; "Zones écran" switches.
    std::string formule;
    TDlgFormule dlg(nullptr, &formule, ecran.get(), bdd.get(), nullptr);
    dlg.show();
    // The pressed look is kept in a dynamic property of the button, so exactly one of the two must
    // hold true after each switch.
    EXPECT_TRUE(vttest::Enfant<QPushButton>(dlg, "btnZonesBDD")->property("enfonce").toBool());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(dlg, "btnZonesEcran")->property("enfonce").toBool());
    EXPECT_EQ(Textes(vttest::Enfant<QTreeWidget>(dlg, "lstZonesFichier")), QStringList({"CLIENTS.NOM", "CLIENTS.CP"}));
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(dlg, "lstZonesFichier")->topLevelItem(1)->text(1), "Texte");
    vttest::Enfant<QPushButton>(dlg, "btnZonesEcran")->click();
    EXPECT_TRUE(vttest::Enfant<QWidget>(dlg, "PanneauZonesEcran")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QWidget>(dlg, "PanneauZonesFichiers")->isVisible());
    EXPECT_TRUE(vttest::Enfant<QPushButton>(dlg, "btnZonesEcran")->property("enfonce").toBool());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(dlg, "btnZonesBDD")->property("enfonce").toBool());
    EXPECT_EQ(vttest::Enfant<QPushButton>(dlg, "btnZonesEcran")->text(), plat::VersQString("Zones \xE9" "cran"));
    // The list decides the form of the reference: a screen zone is written {Z1}, a database one
    // gets the BDD: prefix. Switching lists must not move the caret, or the two pieces would not
    // follow each other.
    DoubleClic(vttest::Enfant<QTreeWidget>(dlg, "lstZonesRAM"), "Z1");
    vttest::Enfant<QPushButton>(dlg, "btnZonesBDD")->click();
    DoubleClic(vttest::Enfant<QTreeWidget>(dlg, "lstZonesFichier"), "CLIENTS.CP");
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(formule, "{Z1}{BDD:CLIENTS.CP}");
}

TEST(DlgFormule, MacrosFonctionsEtDocument)
{
    Environnement env;
    env.generaux.CheminDossierPrive2 = "D:\\p2";
    std::string formule;
    {
        TDlgFormule dlg(nullptr, &formule);
        dlg.show();
        const QStringList macros = Textes(vttest::Enfant<QTreeWidget>(dlg, "lstMacros"));
        // 12 fixed macros, the one private folder filled above at index 12, then the two closing
        // ones. It is an ASSERT because the indexes read below need the full size.
        ASSERT_EQ(macros.size(), 15);
        EXPECT_EQ(macros.at(0), "<LOGIN>");
        EXPECT_EQ(macros.at(12), "<REP_DOSSIER_PRIVE2>");
        EXPECT_EQ(macros.at(14), "<CODE_LANGUE>");
        // No QRB open: the 54 names always offered, sorted by byte; four in bold.
        const QStringList fonctions = Textes(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions"));
        EXPECT_EQ(fonctions.size(), 54);
        EXPECT_EQ(dlg.DonneTypePage(), -1);
        int gras = 0;
        for (int i = 0; i < vttest::Enfant<QTreeWidget>(dlg, "lstFonctions")->topLevelItemCount(); ++i) {
            QTreeWidgetItem* l = vttest::Enfant<QTreeWidget>(dlg, "lstFonctions")->topLevelItem(i);
            const bool attendu = QStringList({"Jointure", "Total", "Comptage", "ChercheValeur"}).contains(l->text(0));
            EXPECT_EQ(l->font(0).bold(), attendu) << l->text(0).toStdString();
            gras += l->font(0).bold();
        }
        // The check in the loop passes if one of the four names is missing from the list; the
        // total catches that.
        EXPECT_EQ(gras, 4);
        DoubleClic(vttest::Enfant<QTreeWidget>(dlg, "lstMacros"), "<REP_DOSSIER_PRIVE2>");
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->text(), "<REP_DOSSIER_PRIVE2>");
    }

    // A print-layout document: the information bar and the print-only functions.
    auto impression = Document(0, true);
    // The global only borrows the document, so the unique_ptr must outlive the dialogs that use
    // it.
    StructureQRBCourante = impression.get();
    {
        TDlgFormule dlg(nullptr, &formule);
        dlg.show();
        EXPECT_TRUE(vttest::Enfant<QWidget>(dlg, "panneauInformations")->isVisible());
        EXPECT_NE(Ligne(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions"), "SousTotal"), nullptr);
        EXPECT_EQ(Ligne(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions"), "CertificatAcces"), nullptr);
    }
    // A multi-line form step given as the step block.
    auto multi = Document(3);
    StructureQRBCourante = multi.get();
    {
        TDlgFormule dlg(nullptr, &formule);
        // The step is handed over as its block within the document. Its TypeTraitement of 3 is
        // reported by DonneTypePage as 100, and the functions for such a step join the list.
        dlg.BlocTraitement = multi->TrouveBloc("tpl_traitement", 0);
        dlg.show();
        EXPECT_EQ(dlg.DonneTypePage(), 100);
        EXPECT_NE(Ligne(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions"), "RecupereValeurRAM"), nullptr);
        EXPECT_FALSE(vttest::Enfant<QWidget>(dlg, "panneauInformations")->isVisible());
    }
    {
        TDlgFormule dlg(nullptr, &formule);
        // The current document is still the multi-line one, so the empty list comes from this flag
        // and not from a lack of functions to offer.
        dlg.SansFonctions = true;
        dlg.ModeFiltreFixe = true;
        dlg.show();
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(dlg, "lstFonctions")->topLevelItemCount(), 0);
        EXPECT_EQ(dlg.windowTitle(), "Filtre fixe");
    }
}

// Two modal dialogs are nested here: the editor run by Execute, and the string entry opened from
// it by the button.
TEST(DlgFormule, ConstanteChaineAuCurseur)
{
    Environnement env;
    std::string formule = "{A}=";
    TDlgFormule dlg(nullptr, &formule);
    const bool ok = Execute(dlg, [&] {
        // Cancelled: nothing inserted.
        QTimer::singleShot(0, &dlg, [] {
            auto* c = qobject_cast<TFenFmlAjoutConstanteChaine*>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            vttest::Enfant<QPushButton>(*c, "btnAnnuler")->click();
        });
        vttest::Enfant<QToolButton>(dlg, "spbAjouterConstanteChaine")->click();
        QTimer::singleShot(0, &dlg, [] {
            auto* c = qobject_cast<TFenFmlAjoutConstanteChaine*>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            // The raw text is entered without quotes or escapes; the piece inserted in the formula
            // has both.
            vttest::Enfant<QPlainTextEdit>(*c, "AdvMemo1")->setPlainText("l'heure");
            vttest::Enfant<QPushButton>(*c, "btnOK")->click();
        });
        vttest::Enfant<QToolButton>(dlg, "spbAjouterConstanteChaine")->click();
        Tape(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1"), "+1");
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(formule, "{A}='l\\'heure'+1");
}

TEST(DlgFormule, ColorationDuMemo)
{
    Environnement env;
    // The memo holds UTF-8: each character takes the style of its 8-bit byte.
    std::string formule = "#Si[{A};'\xE9t\xE9' et 12][CRLF](<LOGIN>)";
    TDlgFormule dlg(nullptr, &formule);
    auto* lexer = qobject_cast<TLexerFormule*>(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->lexer());
    ASSERT_NE(lexer, nullptr);
    // A length in UTF-8 bytes, 32 here, whereas the 8-bit text has 30 characters: each of the two
    // accents takes two bytes.
    const int longueur = static_cast<int>(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    // Scintilla asks for styles as it needs them, mostly when painting, and this dialog is never
    // shown; the call styles the whole text at once.
    lexer->styleText(0, longueur);
    // The expected styles come from the 8-bit text with the marker already turned into one line
    // break, as the memo shows it.
    const std::vector<formule::Style> attendus = formule::ColoreTexte("#Si[{A};'\xE9t\xE9' et 12]\n(<LOGIN>)");
    int position = 0;
    for (formule::Style attendu : attendus) {
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position), static_cast<long>(attendu))
            << position;
        // Steps over a whole character, not a byte: the first accent starts at 9 and the next
        // position is 11. Ending exactly on the length proves that styles and characters match one
        // for one.
        position = static_cast<int>(vttest::Enfant<QsciScintilla>(dlg, "AdvMemo1")->SendScintilla(QsciScintilla::SCI_POSITIONAFTER, position));
    }
    EXPECT_EQ(position, longueur);
    EXPECT_EQ(lexer->description(static_cast<int>(formule::Style::Fonction)), "Fonctions");
    EXPECT_TRUE(lexer->defaultFont(static_cast<int>(formule::Style::Fonction)).bold());
    EXPECT_EQ(lexer->defaultColor(static_cast<int>(formule::Style::Chaine)), QColor(Qt::blue));
}
