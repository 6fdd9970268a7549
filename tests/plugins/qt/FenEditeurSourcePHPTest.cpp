/*
 * Exercises the PHP source editor window against a real temporary file, an in-memory database
 * description and a small screen document. The fixture points two globals at its own members, and
 * the function tree takes its tables and screen zones from them. Tests act on child widgets found
 * by name, with mouse events on the tree or by calling its handlers directly, then read the result
 * from the text, the caret or the bytes on disk. Messages go to a recorder, so a test can assert
 * that nothing was asked.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "plugins/qt/FenChaineACrypter.h"
#include "plugins/qt/FenEditeurSourcePHP.h"
#include "qrb/StructQRB.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/EnfantNomme.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"

using namespace plat::litteraux;

namespace {

// gtest builds a new fixture object for each test, so a test may rewrite the file or clear a
// global without disturbing the next one.
class EditeurSourcePHP : public ::testing::Test {
protected:
    EditeurSourcePHP()
    {
        fichier = (dir.path() / "plugin.php").string();
        // The content mixes CRLF with a last lone LF and holds one 8-bit byte, so any conversion
        // on load or save shows up as changed bytes. The literal is cut after \xE9 because the "b"
        // of "but" is a hex digit and would be absorbed into the escape.
        vttest::WriteBytes(fichier, "<?php\r\n// d\xE9" "but\r\n?>\n");
        // The tables go in as ventes, clients and their fields as VILLE, ID_T, both out of order,
        // so that the sorted tree is a real result. CALCUL, of type V, is there to be left out of
        // the tree.
        for (const char* nom : {"ventes", "clients"}) {
            auto& t = bdd.Tables.emplace_back(std::make_unique<TTableBDD>(nom));
            t->AjouteChamp("VILLE(A:N:30)");
            t->AjouteChamp("CALCUL(V:N:10)");
            t->AjouteChamp("ID_T(A:P:32)");
        }
        GestionnaireBDD = &bdd;
        // A screen with one zone of each interesting kind: an entry field, a label, a frame, and a
        // check box placed inside the frame. The tree is expected to keep NOM and ACTIF, and to
        // drop TITRE and C1.
        doc.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n[tpl_contexte]\r\n"
                        "[tpl_template]\r\n[tpl_formulaire]\r\n"
                        "[Type=OBJET_SAISIE_HTML,Id=NOM,Left=0,Top=0,Width=10,Height=10]\r\n"
                        "[Type=OBJET_LIBELLE_HTML,Id=TITRE,Left=0,Top=0,Width=10,Height=10]\r\n"
                        "[Type=OBJET_CADRE_HTML,Id=C1,Left=0,Top=0,Width=10,Height=10]\r\n"
                        "[Type=OBJET_CASE_A_COCHER_HTML,Id=ACTIF,IdContainer=C1,Left=0,Top=0,Width=10,Height=10]\r\n"
                        "[/tpl_formulaire]\r\n[/tpl_template]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n");
        StructureQRBCourante = &doc;
        auto o = std::make_unique<TObjetSaisie>();
        // BETA falls between ACTIF and NOM, so the expected list proves that screen zones and
        // quick-entry objects are sorted together and not listed one group after the other.
        o->NomZone = "BETA";
        objets.push_back(std::move(o));
    }
    ~EditeurSourcePHP() override
    {
        // The globals point at members of this object, so they are cleared before those members
        // are destroyed.
        StructureQRBCourante = nullptr;
        GestionnaireBDD = nullptr;
    }
    // Walks down from the top level, taking at each step the first child whose column 0 equals the
    // next text exactly. Returns nullptr as soon as one step has no match, and also for an empty
    // path.
    static QTreeWidgetItem* Noeud(QTreeWidget* t, std::initializer_list<const char*> chemin)
    {
        QTreeWidgetItem* n = nullptr;
        for (const char* texte : chemin) {
            QTreeWidgetItem* suivant = nullptr;
            const int nombre = n ? n->childCount() : t->topLevelItemCount();
            for (int i = 0; i < nombre && !suivant; ++i) {
                QTreeWidgetItem* c = n ? n->child(i) : t->topLevelItem(i);
                if (c->text(0) == QString::fromUtf8(texte))
                    suivant = c;
            }
            if (!suivant)
                return nullptr;
            n = suivant;
        }
        return n;
    }
    // Lists the direct children only, in tree order, so comparing the result also checks the
    // sorting. The node is dereferenced at once: the path given to Noeud has to exist.
    static QStringList Enfants(const QTreeWidgetItem* n)
    {
        QStringList r;
        for (int i = 0; i < n->childCount(); ++i)
            r << n->child(i)->text(0);
        return r;
    }
    // A click, then a double click on the node, as the user does.
    static void DoubleClic(TFenEditeurSourcePHP& f, QTreeWidgetItem* n)
    {
        // A fatal assertion returns from this helper only; the calling test goes on and its later
        // checks fail as well.
        ASSERT_NE(n, nullptr);
        // The item has to be scrolled into view first: visualItemRect gives a rectangle in
        // viewport coordinates, and the click must land inside the visible area. For the same
        // reason the events are sent to the viewport and not to the tree widget.
        vttest::Enfant<QTreeWidget>(f, "TWFonctions")->scrollToItem(n);
        const QPoint p = vttest::Enfant<QTreeWidget>(f, "TWFonctions")->visualItemRect(n).center();
        QTest::mouseClick(vttest::Enfant<QTreeWidget>(f, "TWFonctions")->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(vttest::Enfant<QTreeWidget>(f, "TWFonctions")->viewport(), Qt::LeftButton, {}, p);
    }

    // Declared before the file name and the other members, the directory is also destroyed after
    // them.
    vttest::TempDir dir;
    std::string fichier;
    TGestionnaireBDD bdd{"demo"};
    TStructureQRB doc;
    TListeObjetsSaisie objets;
    // The recorder is declared before the object that installs it, so it is still alive when the
    // installation is undone in reverse order.
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
};

// The plug-in dialog joins the dossier's folder and the plug-in's with "\": the caption shows
// the path with one kind of separator.
TEST_F(EditeurSourcePHP, TheCaptionShowsThePathWithOneSeparator)
{
    // Gives a path such as /tmp/d\plugin.php, with both separators; the caption must equal the one
    // built from fichier, which has forward slashes only.
    const std::string joint = dir.path().string() + "\\plugin.php";
    TFenEditeurSourcePHP f(nullptr, joint, {}, &objets);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("SDK Vantortool- éditeur code source : ") + QString::fromStdString(fichier));
}

TEST_F(EditeurSourcePHP, TheTreeListsTheSdkTheScreenAndTheDatabase)
{
    TFenEditeurSourcePHP f(nullptr, fichier, {"CLIENTS.NOM", "CLIENTS.VILLE"}, &objets);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("SDK Vantortool- éditeur code source : ") + QString::fromStdString(fichier));
    QTreeWidget* t = vttest::Enfant<QTreeWidget>(f, "TWFonctions");
    ASSERT_EQ(t->topLevelItemCount(), 7);
    QStringList groupes;
    // Each group's text gets a "+" when expanded and a "-" when collapsed, so one list comparison
    // covers names, order and initial state. Only the two long reference groups, macros and
    // tables, start collapsed.
    for (int i = 0; i < 7; ++i)
        groupes << t->topLevelItem(i)->text(0) + (t->topLevelItem(i)->isExpanded() ? "+" : "-");
    EXPECT_EQ(groupes, QStringList({QString::fromUtf8("Traitement des variables+"), QString::fromUtf8("Transmission à Vantortool+"),
                                    QString::fromUtf8("Base de données+"), "FTP+", "Macros chemins/url-", "Tables/Champs-",
                                    QString::fromUtf8("Traitements avancés+")}));
    EXPECT_EQ(Enfants(Noeud(t, {"Traitement des variables", "VTX_Variable_Get"})), QStringList({"CLIENTS.NOM", "CLIENTS.VILLE"}));
    // Value zones of the screen and the quick-entry objects, sorted; no label.
    EXPECT_EQ(Enfants(Noeud(t, {"Traitement des variables", "VTX_Variable_Set"})), QStringList({"ACTIF", "BETA", "NOM"}));
    // Containers come from the open design windows (none here): the node stands without children.
    EXPECT_TRUE(Enfants(Noeud(t, {"Transmission à Vantortool"_utf8, "VTX_Transmet_Conteneur"})).isEmpty());
    EXPECT_EQ(Enfants(Noeud(t, {"Tables/Champs"})), QStringList({"clients", "ventes"}));
    EXPECT_EQ(Enfants(Noeud(t, {"Tables/Champs", "clients"})), QStringList({"ID_T", "VILLE"}));
    // clients was added second in the fixture; finding it at index 0 shows that building the tree
    // reorders bdd.Tables, which other users of the description will see too.
    EXPECT_EQ(bdd.Tables[0]->Nom, "clients");   // sorted in the description itself

    // Without transmitted zones nor screen, the two variable nodes are absent.
    StructureQRBCourante = nullptr;
    // The first window is still open here, but its tree was filled at construction; only this new
    // one sees the cleared global and the null object list.
    TFenEditeurSourcePHP g(nullptr, fichier, {}, nullptr);
    EXPECT_EQ(Enfants(Noeud(vttest::Enfant<QTreeWidget>(g, "TWFonctions"), {"Traitement des variables"})), QStringList({"VTX_FichierQrb2CodeHtml"}));
}

TEST_F(EditeurSourcePHP, AClickShowsTheHelpAndADoubleClickInsertsTheCall)
{
    TFenEditeurSourcePHP f(nullptr, fichier, {"NOM"}, nullptr);
    QTreeWidget* t = vttest::Enfant<QTreeWidget>(f, "TWFonctions");
    f.show();
    // The double click below needs a laid-out, visible tree, since its position comes from the
    // item's rectangle.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(vttest::Enfant<QWidget>(f, "PanneauAide")->isHidden());
    // With the caret at the very start, the inserted call must come just before the opening
    // "<?php" of the file.
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setCursorPosition(0, 0);
    DoubleClic(f, Noeud(t, {"Base de données"_utf8, "VTX_BDD_Ouvre"}));
    EXPECT_TRUE(vttest::Enfant<QsciScintilla>(f, "memoTemplate")->text().startsWith("VTX_BDD_Ouvre();<?php"));
    // The caret stays at the start of the inserted call.
    int ligne = -1, index = -1;
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->getCursorPosition(&ligne, &index);
    EXPECT_EQ(ligne, 0);
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(vttest::Enfant<QLabel>(f, "LigneEtatStatut")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QPushButton>(f, "btnAppliquer")->isEnabled());

    // Help: a transmitted zone shows VTX_Variable_Get's; VTX_BDD_Handle has no example.
    t->setCurrentItem(Noeud(t, {"Traitement des variables", "VTX_Variable_Get", "NOM"}));
    // The handler is called directly after setCurrentItem, without a mouse event: the current item
    // decides which help is shown. A zone node such as NOM has no help of its own and shows that
    // of its parent function.
    f.TWFonctionsMouseDown();
    EXPECT_FALSE(vttest::Enfant<QWidget>(f, "PanneauAide")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QPlainTextEdit>(f, "InfoFonction")->toPlainText().startsWith("VTX_Variable_Get($idZone)"));
    t->setCurrentItem(Noeud(t, {"Base de données"_utf8, "VTX_BDD_Handle"}));
    f.TWFonctionsMouseDown();
    EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(f, "InfoFonction")->document()->blockCount(), 4);
    EXPECT_TRUE(vttest::Enfant<QPlainTextEdit>(f, "ExempleFonction")->toPlainText().isEmpty());
    // A group node has no help, so selecting it after a function hides the panel again instead of
    // leaving the previous text on display.
    t->setCurrentItem(Noeud(t, {"Tables/Champs"}));
    f.TWFonctionsMouseDown();
    EXPECT_TRUE(vttest::Enfant<QWidget>(f, "PanneauAide")->isHidden());

    // One double click on a tree node: the path to it and the text it should insert.
    struct Cas {
        std::initializer_list<const char*> chemin;
        const char* insere;   // nullptr: nothing
    };
    // What goes in depends on the place in the tree. A zone is wrapped in its parent's call, NOM
    // giving VTX_Variable_Get('NOM'); while a table or field goes in as its bare name.
    // VTX_Variable_Get itself and the FTP group insert nothing, whereas VTX_Transmet_Conteneur,
    // which has no children here, inserts an empty call.
    const Cas cas[] = {
        {{"Traitement des variables", "VTX_Variable_Get", "NOM"}, "VTX_Variable_Get('NOM');"},
        {{"Transmission à Vantortool"_utf8, "VTX_Transmet_Conteneur"}, "VTX_Transmet_Conteneur();"},
        {{"Macros chemins/url", "DirRoot"}, "DirRoot();"},
        {{"Tables/Champs", "clients"}, "clients"},
        {{"Tables/Champs", "clients", "VILLE"}, "VILLE"},
        {{"Traitement des variables", "VTX_Variable_Get"}, nullptr},
        {{"FTP"}, nullptr},
    };
    for (const Cas& c : cas) {
        vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setText(QStringLiteral("ab"));
        // The caret sits between "a" and "b", so both the text and its place are checked: the
        // clients node gives "aclientsb", and a node that inserts nothing leaves "ab".
        vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setCursorPosition(0, 1);
        t->setCurrentItem(Noeud(t, c.chemin));
        f.TWFonctionsDblClick();
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoTemplate")->text(), c.insere ? "a" + QString::fromUtf8(c.insere) + "b" : QStringLiteral("ab"))
            << *c.chemin.begin();
    }
    // With a selection the text goes in at its start and the selection follows it.
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setText(QStringLiteral("un deux"));
    // Columns 3 to 7 cover "deux". The selected word must survive, so inserting X gives "un Xdeux"
    // and not "un X".
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setSelection(0, 3, 0, 7);
    f.InsereTexte("X");
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoTemplate")->text(), QStringLiteral("un Xdeux"));
    // The first visible line is kept.
    QString long_;
    for (int i = 0; i < 300; ++i)
        long_ += QStringLiteral("ligne %1\r\n").arg(i);
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setText(long_);
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setFirstVisibleLine(120);
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setCursorPosition(130, 0);
    f.InsereTexte("DirRoot();");
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoTemplate")->firstVisibleLine(), 120);
    // text(130) includes the line ending, which shows that the CRLF of the line is untouched.
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoTemplate")->text(130), QStringLiteral("DirRoot();ligne 130\r\n"));
}

TEST_F(EditeurSourcePHP, AppliquerAndOkWriteTheFileAsEditedCancelWritesNothing)
{
    {
        // The inner block destroys this window before the next one opens the same file.
        TFenEditeurSourcePHP f(nullptr, fichier, {}, nullptr);
        EXPECT_TRUE(vttest::Enfant<QLabel>(f, "LigneEtatStatut")->isHidden());
        EXPECT_FALSE(vttest::Enfant<QPushButton>(f, "btnAppliquer")->isEnabled());
        // Unchanged, Appliquer or OK give back the bytes read (lone LF and 8-bit text kept).
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
        EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
        EXPECT_EQ(vttest::ReadBytes(fichier), "<?php\r\n// d\xE9" "but\r\n?>\n");
    }
    TFenEditeurSourcePHP f(nullptr, fichier, {}, nullptr);
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setCursorPosition(1, 0);
    f.InsereTexte("echo 1;\r\n");
    vttest::Enfant<QPushButton>(f, "btnAppliquer")->click();
    // Saving puts both signs of a pending change back to their initial state: the status label is
    // hidden and the button disabled.
    EXPECT_TRUE(vttest::Enfant<QLabel>(f, "LigneEtatStatut")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(f, "btnAppliquer")->isEnabled());
    EXPECT_EQ(vttest::ReadBytes(fichier), "<?php\r\necho 1;\r\n// d\xE9" "but\r\n?>\n");
    // Changes the text after the save, so that Cancel really has something to discard.
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setText(QStringLiteral("perdu"));
    // Esc does not close the window; Cancel writes nothing and asks nothing.
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &echap);
    // A result of 0 means that neither OK nor Cancel has closed the window.
    EXPECT_EQ(f.result(), 0);
    vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatAnnule);
    EXPECT_EQ(vttest::ReadBytes(fichier), "<?php\r\necho 1;\r\n// d\xE9" "but\r\n?>\n");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(EditeurSourcePHP, TheScrambledStringGoesInAtTheCaret)
{
    TFenEditeurSourcePHP f(nullptr, fichier, {}, nullptr);
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setText(QStringLiteral("f('');"));
    // Column 3 lies between the two quotes of f(''); where a scrambled string would be used as an
    // argument.
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->setCursorPosition(0, 3);
    // The callback is registered before the click, because btnCrypter opens the dialog modally and
    // the click returns only once it is closed.
    vttest::QuandModal<TFenChaineACrypter>([](TFenChaineACrypter* d) {
        vttest::Enfant<QLineEdit>(*d, "edtChaine")->setText(QStringLiteral("mdp"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnCrypter")->click();
    const QString texte = vttest::Enfant<QsciScintilla>(f, "memoTemplate")->text();
    // Six characters of f(''); plus the scrambled form of "mdp": eight, two for each of the three
    // letters, and seven, so 27 in all.
    EXPECT_EQ(texte.size(), 6 + 8 + 6 + 7);
    EXPECT_TRUE(texte.startsWith("f('") && texte.endsWith("');"));
    // The caret stays at the start of the inserted string.
    int ligne = -1, index = -1;
    vttest::Enfant<QsciScintilla>(f, "memoTemplate")->getCursorPosition(&ligne, &index);
    EXPECT_EQ(ligne, 0);
    EXPECT_EQ(index, 3);
    // Cancel inserts nothing.
    vttest::QuandModal<TFenChaineACrypter>([](TFenChaineACrypter* d) { vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click(); });
    vttest::Enfant<QPushButton>(f, "btnCrypter")->click();
    // The text is compared with the one left by the first insertion, so a cancelled dialog must
    // not insert even an empty call or quotes.
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoTemplate")->text(), texte);
}

// Both ways of inserting leave the caret at the start of what they put in, inside a line or at the
// start of a selection (which is kept and follows the inserted text); nothing is selected then.
TEST_F(EditeurSourcePHP, TheCaretStaysAtTheStartOfAnInsertedText)
{
    // One insertion, described by its way in, the caret or selection before it, and a name shown
    // when a check fails.
    struct Cas {
        const char* nom;
        bool crypte;             // the scrambled string, else the tree's double click on VTX_BDD_Ouvre
        int ligne, index;        // caret, or start of the selection
        int finSelection;        // end column of a selection on the same line; -1: none
    };
    const Cas cas[] = {
        {"double click inside a line", false, 1, 3, -1},
        {"double click on a selection", false, 1, 3, 4},
        {"scrambled string inside a line", true, 1, 3, -1},
        {"scrambled string on a selection", true, 1, 3, 4},
    };
    // The line "// d\xE9but" once the text is in after "// ", a scrambled string's 21 characters as '*'.
    auto attendue = [](bool crypte) {
        // For the tree this gives "// VTX_BDD_Ouvre();début"; the "d" selected in two of the cases
        // must still follow the inserted text.
        return QStringLiteral("// ") + (crypte ? QString(21, QLatin1Char('*')) : QStringLiteral("VTX_BDD_Ouvre();")) +
            QLatin1Char('d') + QChar(0xE9) + QStringLiteral("but");
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TFenEditeurSourcePHP f(nullptr, fichier, {}, nullptr);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        auto* memo = vttest::Enfant<QsciScintilla>(f, "memoTemplate");
        // A negative end column stands for no selection, in which case only the caret is placed.
        if (c.finSelection < 0)
            memo->setCursorPosition(c.ligne, c.index);
        else
            memo->setSelection(c.ligne, c.index, c.ligne, c.finSelection);
        if (c.crypte) {
            vttest::QuandModal<TFenChaineACrypter>([](TFenChaineACrypter* d) {
                vttest::Enfant<QLineEdit>(*d, "edtChaine")->setText(QStringLiteral("mdp"));
                vttest::Enfant<QPushButton>(*d, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(f, "btnCrypter")->click();
        } else {
            QTreeWidget* t = vttest::Enfant<QTreeWidget>(f, "TWFonctions");
            DoubleClic(f, Noeud(t, {"Base de données"_utf8, "VTX_BDD_Ouvre"}));
        }
        // The line comes back with its ending, which is stripped so that the comparison covers the
        // visible characters only.
        QString ligne = memo->text(c.ligne);
        while (ligne.endsWith(QLatin1Char('\n')) || ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        // Masks the 8 + 6 + 7 scrambled characters, whose values are not checked here. Their
        // number still is: with 20 characters the mask would swallow the "d", and with 22 a stray
        // one would remain before it.
        if (c.crypte)
            ligne.replace(3, 21, QString(21, QLatin1Char('*')));
        EXPECT_EQ(ligne, attendue(c.crypte));
        int l = -1, i = -1;
        memo->getCursorPosition(&l, &i);
        // The caret must be where it was before the insertion, whether it came from a plain
        // position or from the start of a selection.
        EXPECT_EQ(l, c.ligne);
        EXPECT_EQ(i, c.index);
        EXPECT_FALSE(memo->hasSelectedText());
    }
}

} // namespace
