// The associated-style dialog opened from a zone's "Classe CSS spécifique" row: the class text
// back in the cell, custom.css and its published copy compared byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "../EnvironnementInspecteur.h"
#include "EditeursDialoguesAide.h"
#include "dossier/DossierOuvert.h"
#include "inspector/qt/FStyleAssocie.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/qt/QtPlatform.h"
#include "support/TestSupport.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;

// Stands in the class cell in place of a custom class name when the style is attached to the
// object's identifier. The cell reads theme class, "+", then custom class or marker: "bleu+"
// followed by the marker means theme class bleu plus an identifier rule.
const std::string Marqueur = A("#Style défini sur l'identifiant de l'objet#");

// The theme tools' code editor, scripted: the sheet and search texts it was given, and the
// edit it makes (none: cancelled).
struct CodeScripte : TDialoguesStyle {
    // The call is counted and the search texts are kept even when the edit is cancelled, so a test
    // can tell a cancelled editor from one that never opened. On cancel `texte` is left untouched.
    bool EditeCode(QWidget*, std::string& texte, const std::string& recherche1, const std::string& recherche2) override
    {
        ++appels;
        recherches = {recherche1, recherche2};
        if (!edition)
            return false;
        edition(texte);
        return true;
    }
    // Left empty, it makes the editor act as cancelled. It must be set before the click that opens
    // the editor, because EditeCode runs during that click.
    std::function<void(std::string&)> edition;
    int appels = 0;
    std::pair<std::string, std::string> recherches;
};

struct Dossier {
    // The directories are created before the sheet is written into one of them. The published copy
    // is not created, so its presence later proves that the dialog published it.
    explicit Dossier(const std::string& feuille) : dossier(dir.str(), dir.str(), "d")
    {
        fs::create_directories(dir / "system" / "theme");
        fs::create_directories(dir / "system" / "css");
        vttest::WriteBytes(Theme(), feuille);
        DossierOuvert = &dossier;
        // Without this registration the row's "..." button would have no "StyleAssocie" editor to
        // open.
        EnregistreEditeursInspecteurQt();
    }
    // Clears the global before the `dossier` member it points to is destroyed.
    ~Dossier() { DossierOuvert = nullptr; }
    fs::path Theme() const { return dir / "system" / "theme" / "custom.css"; }
    fs::path Publie() const { return dir / "system" / "css" / "custom.css"; }

    // Must stay ahead of `dossier`, whose initialiser reads the path of `dir`; members are built
    // in declaration order whatever the initialiser list says.
    vttest::TempDir dir;
    TDossierOuvert dossier;
    MessagesEnregistres messages;
    CodeScripte code;
    plat::ServiceInstalle<TDialoguesStyle> installeCode{&code};
};

// The press of the row's "..." in a shown inspector; `action` drives the dialog.
std::string Presse(TParamValeurInspecteur*& ligne, const char* id, const char* valeur,
                   std::function<void(TFenStyleAssocie*)> action, bool okInspecteur = true)
{
    TListeLignesInspecteur l;
    ligne = AjouteTypeInspecteur(l, A("Classe CSS spécifique"), valeur, "StyleAssocie", nullptr, false, nullptr,
                                 nullptr);
    ligne->IdentifiantObjet = id;
    ligne->TypeObjet = 1009;
    TInspecteurObjets f;
    f.Remplit(&l);
    f.show();
    // Set only once the dialog is found. Without this flag, a dialog that failed to open would
    // skip all the checks in `action` and the test could still pass.
    bool vu = false;
    // Armed before the mouse click, which blocks while the dialog runs. Capturing locals by
    // reference works because the handler runs during that click, with this function still active.
    PendantExec([&] {
        auto* d = qobject_cast<TFenStyleAssocie*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vu = true;
        action(d);
    });
    // The inspector has one line, so row 0 is the one under test. The button's rectangle is
    // computed from the cell's, in viewport coordinates, which is why the click is sent to the
    // viewport and the window is shown first.
    const QRect r = f.AdvStringGrid->visualRect(f.AdvStringGrid->model()->index(0, ColonneBouton));
    QTest::mouseClick(f.AdvStringGrid->viewport(), Qt::LeftButton, {}, TDelegueInspecteur::RectangleBouton(r).center());
    EXPECT_TRUE(vu);
    // Read before the inspector's own OK, so the result is what the style dialog put in the cell.
    const std::string cellule = plat::DepuisQString(f.AdvStringGrid->model()->index(0, ColonneValeur).data().toString());
    if (okInspecteur)
        vttest::Enfant<QPushButton>(f, "btnOk")->click();
    // The line was added to the local list `l`, so the caller's pointer is cleared instead of
    // outliving that list.
    ligne = nullptr;
    return cellule;
}

TEST(FStyleAssocie, AucunRemovesOnlyTheIdentifiersRuleEvenOnCancel)
{
    // #btn10 comes first on purpose: a plain search for "#btn1" would match it and remove the
    // wrong rule.
    Dossier d("#btn10\r\n{\r\ncolor: red;\r\n}\r\n#btn1\r\n{\r\ncolor: blue;\r\n}\r\n");
    TParamValeurInspecteur* ligne = nullptr;
    const std::string cellule = Presse(ligne, "btn1", ("bleu+" + Marqueur).c_str(), [](TFenStyleAssocie* s) {
        EXPECT_TRUE(s->radChoix[2]->isChecked());
        EXPECT_EQ(vttest::Enfant<QComboBox>(s, "cboClassesTheme")->currentText(), "bleu");
        EXPECT_EQ(vttest::Enfant<QComboBox>(s, "cboClassesCustom")->currentText(), "");
        EXPECT_EQ(vttest::Enfant<QLineEdit>(s, "edtIdentifiantActuel")->text(), "btn1");
        // Choosing none removes the identifier's rule from the sheet at once. The cancel that
        // follows keeps the cell's text but does not bring the rule back.
        s->radChoix[0]->click();
        vttest::Enfant<QPushButton>(s, "btnAnnuler")->click();
    });
    EXPECT_EQ(cellule, "bleu+" + Marqueur);
    // The rule goes from its "#" to its closing brace; the line break after the brace stays, which
    // explains the extra empty line.
    EXPECT_EQ(vttest::ReadBytes(d.Theme()), "#btn10\r\n{\r\ncolor: red;\r\n}\r\n\r\n");
    // Publishing belongs to OK, so a cancelled dialog changes custom.css without creating the
    // copy.
    EXPECT_FALSE(fs::exists(d.Publie()));
}

TEST(FStyleAssocie, CustomClassRuleAppendedAndPublishedOnOk)
{
    Dossier d("#Z\r\n{\r\n}\r\n");
    TParamValeurInspecteur* ligne = nullptr;
    const std::string cellule = Presse(ligne, "CLIENT.NOM", "theme1", [&d](TFenStyleAssocie* s) {
        EXPECT_TRUE(s->radChoix[0]->isChecked());
        // A dot in a CSS selector would start a class name, so CLIENT.NOM is turned into
        // CLIENT___NOM.
        EXPECT_EQ(vttest::Enfant<QLineEdit>(s, "edtIdentifiantActuel")->text(), "CLIENT___NOM");
        s->radChoix[1]->click();   // no class yet: told, nothing written
        ASSERT_EQ(d.messages.messages.size(), 1u);
        EXPECT_EQ(d.messages.messages[0].texte, A("Veuillez associer un nom de classe à l'objet"));
        vttest::Enfant<QComboBox>(s, "cboClassesCustom")->setEditText("perso");
        // The editor already receives the sheet with an empty .perso rule added after two line
        // breaks. This edit only checks the text, and returning it unchanged still counts as
        // accepted.
        d.code.edition = [](std::string& texte) { EXPECT_EQ(texte, "#Z\r\n{\r\n}\r\n\r\n\r\n.perso\r\n{\r\n}\r\n"); };
        vttest::Enfant<QPushButton>(s, "btnCodeCSS")->click();
        EXPECT_EQ(d.code.recherches, std::make_pair(std::string("#CLIENT___NOM"), std::string(".perso")));
        vttest::Enfant<QPushButton>(s, "btnOK")->click();
    });
    // The theme class is kept and the custom one joined to it with "+".
    EXPECT_EQ(cellule, "theme1+perso");
    const std::string attendu = "#Z\r\n{\r\n}\r\n\r\n\r\n.perso\r\n{\r\n}\r\n";
    EXPECT_EQ(vttest::ReadBytes(d.Theme()), attendu);
    EXPECT_EQ(vttest::ReadBytes(d.Publie()), attendu);
}

TEST(FStyleAssocie, IdentifierRuleUsesTheCssIdentifier)
{
    Dossier d("");
    TParamValeurInspecteur* ligne = nullptr;
    std::string cellule = Presse(ligne, "CLIENT.NOM", "", [&d](TFenStyleAssocie* s) {
        // The four characters replaced are the empty body: brace, CR, LF, brace. It relies on the
        // new rule being in the text, since `replace` throws if `find` fails.
        d.code.edition = [](std::string& texte) { texte.replace(texte.find("{\r\n}"), 4, "{\r\ncolor: red;\r\n}"); };
        // Picking the identifier choice opens the code editor straight away, without btnCodeCSS,
        // so the edit has to be in place already.
        s->radChoix[2]->click();
        EXPECT_EQ(d.code.appels, 1);
        vttest::Enfant<QPushButton>(s, "btnOK")->click();
    });
    // With no theme class the "+" is still written, so the marker stays in the second part.
    EXPECT_EQ(cellule, "+" + Marqueur);
    EXPECT_EQ(vttest::ReadBytes(d.Theme()), "#CLIENT___NOM\r\n{\r\ncolor: red;\r\n}\r\n");

    // Cancelling the editor after a new rule was appended leaves the sheet as it was.
    d.code.edition = nullptr;
    cellule = Presse(ligne, "AUTRE", "", [&d](TFenStyleAssocie* s) {
        s->radChoix[2]->click();
        // The count reaching 2 shows that the editor did open, so the unchanged sheet below
        // results from its cancellation.
        EXPECT_EQ(d.code.appels, 2);
        vttest::Enfant<QPushButton>(s, "btnAnnuler")->click();
    });
    EXPECT_EQ(cellule, "");
    EXPECT_EQ(vttest::ReadBytes(d.Theme()), "#CLIENT___NOM\r\n{\r\ncolor: red;\r\n}\r\n");
}

} // namespace
