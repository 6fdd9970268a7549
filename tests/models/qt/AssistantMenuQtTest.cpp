// The menu wizard and its article dialog driven offscreen: the tree of articles (add beside or
// below the selection, move among siblings, delete a branch), the article's texts per language,
// tasks, shortcut and picture, insertion mode, and the wizard opened from a menu zone's
// properties saving the menu block whole (on a real design window: untouched, nothing written).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <regex>
#include <set>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "dossier/DossierOuvert.h"
#include "models/ContenusZonesModeles.h"
#include "models/StrDlgMenu.h"
#include "models/qt/AssistantsContenusQt.h"
#include "models/qt/FAssistantMenu.h"
#include "models/qt/FPtesItemMenu.h"
#include "models/qt/OutilsAssistants.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/EnfantNomme.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/models/Attendus.h"
#include "tests/models/qt/EnvironnementAssistants.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/designer/qt/PageConcepteur.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "tests/zones/qt/TextesMenu.h"
#include "zones/AdvControle.h"
#include "zones/ContenusZones.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLMenu.h"
#include "zones/qt/InscriptionControles.h"
#include "zones/qt/InscriptionControlesSuite.h"

namespace {

// Creates an article with only its first standard text. The parent pointer is just the link
// upwards; the caller still has to put the article in that parent's Enfants, which owns it.
std::unique_ptr<TStrDlgItemMenu> Article(const char* texte, TStrDlgItemMenu* parent = nullptr)
{
    auto a = std::make_unique<TStrDlgItemMenu>(parent);
    a->Textes.Standard = {texte};
    return a;
}

// Captions of the tree, depth-first, a sub-article indented by "-".
std::vector<std::string> Arbre(const QTreeWidget* t)
{
    // Reads what the tree shows rather than the menu behind it, so comparing the result also
    // checks the display.
    std::vector<std::string> r;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(t)); *it; ++it) {
        std::string ligne;
        // Adds one dash for each ancestor, so "Liste" under "Clients" gives "-Liste" and a
        // top-level article gives no dash.
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ligne += "-";
        r.push_back(ligne + (*it)->text(0).toStdString());
    }
    return r;
}

// Searches at any depth for the exact caption and returns the first match, or null. The captions
// used in a test therefore have to be unique.
QTreeWidgetItem* Noeud(QTreeWidget* t, const char* texte)
{
    const auto l = t->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.front();
}

// Starts each test with the menu Clients, containing Liste, followed by Quitter. The wizard works
// on this menu object itself, so the tests can check it next to the tree.
class AssistantMenu : public ::testing::Test {
protected:
    AssistantMenu()
    {
        menu.Articles.push_back(Article("Clients"));
        // Articles are held by unique_ptr, so the address given as parent stays good when the list
        // grows with the next push_back.
        menu.Articles[0]->Enfants.push_back(Article("Liste", menu.Articles[0].get()));
        menu.Articles.push_back(Article("Quitter"));
    }
    // Answers the next article dialog with `action`, then OK.
    void QuandArticle(std::function<void(TFenPtesItemMenu*)> action)
    {
        // Has to be called before the click that opens the dialog, because that click does not
        // return until the dialog is closed. The action is captured by value since it runs after
        // this method has returned. TimerTimer is called by hand to do the delayed set-up at once
        // instead of waiting for the timer.
        vttest::QuandModal<TFenPtesItemMenu>([action](TFenPtesItemMenu* d) {
            d->TimerTimer();
            action(d);
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
    }

    EnvironnementZones env;   // FR, EN, RU
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    TEditionContenu e;
    TStrDlgMenu menu;
};

// Follows one tree through a chain of edits. Each expected list depends on the previous steps, so
// a change early in the test shifts the rest.
TEST_F(AssistantMenu, AddsBesideOrBelowTheSelectionAndMovesAmongSiblings)
{
    TFenAssistantMenu f(nullptr, e, menu);
    auto* TWCriteres = vttest::Enfant<QTreeWidget>(&f, "TWCriteres");
    auto* btnAjouterArticle = vttest::Enfant<QPushButton>(&f, "btnAjouterArticle");
    auto* btnDescendUn = vttest::Enfant<QPushButton>(&f, "btnDescendUn");
    auto* btnMonteUn = vttest::Enfant<QPushButton>(&f, "btnMonteUn");
    auto* btnSupprimerArticle = vttest::Enfant<QPushButton>(&f, "btnSupprimerArticle");
    EXPECT_EQ(Arbre(TWCriteres), (std::vector<std::string>{"Clients", "-Liste", "Quitter"}));
    // A menu that has articles opens with the first one selected, so the buttons have something to
    // act on.
    EXPECT_EQ(TWCriteres->currentItem()->text(0), "Clients");

    TWCriteres->setCurrentItem(Noeud(TWCriteres, "Liste"));
    QuandArticle([](TFenPtesItemMenu* d) {
        auto* Langues = vttest::Enfant<assistants::LignesLangues>(d, "Langues");
        // The dialog opens with a default text, which is what stays if the user only presses OK.
        EXPECT_EQ(Langues->Textes[0]->text(), "Nouveau");
        Langues->Textes[0]->setText("Fiche");
    });
    btnAjouterArticle->click();
    EXPECT_EQ(Arbre(TWCriteres), (std::vector<std::string>{"Clients", "-Liste", "-Fiche", "Quitter"}));
    // The new article becomes the current one, and this is why the test selects "Quitter" again
    // before its next addition.
    EXPECT_EQ(TWCriteres->currentItem()->text(0), "Fiche");

    TWCriteres->setCurrentItem(Noeud(TWCriteres, "Quitter"));
    QuandArticle([](TFenPtesItemMenu* d) { vttest::Enfant<assistants::LignesLangues>(d, "Langues")->Textes[0]->setText("Aide"); });
    // Adds below the selection: "Aide" becomes a child of "Quitter".
    vttest::Enfant<QPushButton>(&f, "btnAjouteArticleEnfant")->click();
    TWCriteres->setCurrentItem(Noeud(TWCriteres, "Quitter"));
    QuandArticle([](TFenPtesItemMenu* d) { vttest::Enfant<assistants::LignesLangues>(d, "Langues")->Textes[0]->setText("Accueil"); });
    // Adding beside "Quitter" puts "Accueil" after it and its child, at the top level.
    btnAjouterArticle->click();
    EXPECT_EQ(Arbre(TWCriteres),
              (std::vector<std::string>{"Clients", "-Liste", "-Fiche", "Quitter", "-Aide", "Accueil"}));

    // Moves stay among siblings; the first cannot go up, the last cannot go down.
    TWCriteres->setCurrentItem(Noeud(TWCriteres, "Fiche"));
    // "Fiche" is the last of two children: moving down does nothing, the first move up puts it
    // before "Liste", and the next two find it already first. It does not leave its parent.
    btnDescendUn->click();
    btnMonteUn->click();
    btnMonteUn->click();
    btnMonteUn->click();
    EXPECT_EQ(TWCriteres->currentItem()->text(0), "Fiche");
    TWCriteres->setCurrentItem(Noeud(TWCriteres, "Accueil"));
    // "Accueil" goes from third to first, then one place down, which leaves Clients, Accueil,
    // Quitter.
    vttest::Enfant<QPushButton>(&f, "btnPositionDebut")->click();
    btnDescendUn->click();
    TWCriteres->setCurrentItem(Noeud(TWCriteres, "Quitter"));
    // "Quitter" is already last at its level, so neither the jump to the end nor the move down
    // changes anything.
    vttest::Enfant<QPushButton>(&f, "btnPositionFin")->click();
    btnDescendUn->click();
    EXPECT_EQ(Arbre(TWCriteres),
              (std::vector<std::string>{"Clients", "-Fiche", "-Liste", "Accueil", "Quitter", "-Aide"}));
    // Checks the menu itself and not the tree: the moves reordered the articles and the parent
    // link of the moved one still holds.
    EXPECT_EQ(menu.Articles[0]->Enfants[0]->Parent, menu.Articles[0].get());

    // Deleting asks, names the article and takes its branch.
    messages.reponses = {false, true};
    // The first answer is no: the question concerned the current article, "Quitter", and the three
    // top-level articles are still there.
    btnSupprimerArticle->click();
    EXPECT_EQ(menu.Articles.size(), 3u);
    TWCriteres->setCurrentItem(Noeud(TWCriteres, "Clients"));
    btnSupprimerArticle->click();
    // Both attempts asked their question; the second one, at index 1, is the one that was
    // accepted.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].titre, "Suppression");
    EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression de l'article de menu <Clients>");
    EXPECT_EQ(Arbre(TWCriteres), (std::vector<std::string>{"Accueil", "Quitter", "-Aide"}));
}

// Covers the buttons that need a selection when there is none, then the two ways an article dialog
// can end.
TEST_F(AssistantMenu, AnEmptyMenuStartsWithoutSelectionAndCancelledArticlesAreDropped)
{
    TStrDlgMenu vide;
    TFenAssistantMenu f(nullptr, e, vide);
    auto* TWCriteres = vttest::Enfant<QTreeWidget>(&f, "TWCriteres");
    auto* btnAjouterArticle = vttest::Enfant<QPushButton>(&f, "btnAjouterArticle");
    EXPECT_EQ(TWCriteres->topLevelItemCount(), 0);
    // A child needs a parent, so this button answers with a message, while adding beside works
    // without a selection and goes to the top level.
    vttest::Enfant<QPushButton>(&f, "btnAjouteArticleEnfant")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "Veuillez s\xE9lectionner un article de menu");
    vttest::Enfant<QPushButton>(&f, "btnModifierArticle")->click();   // nothing selected: nothing opens
    vttest::Enfant<QPushButton>(&f, "btnMonteUn")->click();

    // Cancelling the dialog must also take the new article out of the menu, or an unwanted
    // "Nouveau" would be saved.
    vttest::QuandModal<TFenPtesItemMenu>([](TFenPtesItemMenu* d) { vttest::Enfant<QPushButton>(d, "btnAnnuler")->click(); });
    btnAjouterArticle->click();
    EXPECT_TRUE(vide.Articles.empty());
    // Accepts the dialog untouched, so the article keeps its default text.
    QuandArticle([](TFenPtesItemMenu*) {});
    btnAjouterArticle->click();
    EXPECT_EQ(Arbre(TWCriteres), std::vector<std::string>{"Nouveau"});
}

// The wizard keeps the zone's settings in its fields until OK. Rejecting first and accepting the
// same window afterwards shows both halves with the same input.
TEST_F(AssistantMenu, OkWritesTheZoneTypeAndThemeOnlyThen)
{
    e.Id = "M";
    e.AncrageVertical = 2;
    TFenAssistantMenu f(nullptr, e, menu);
    auto* cboAncrageVertical = vttest::Enfant<QComboBox>(&f, "cboAncrageVertical");
    // isHidden is used because the window is never shown here: it tells whether the list itself
    // was hidden, while isVisible would be false in both cases.
    EXPECT_TRUE(cboAncrageVertical->isHidden());
    vttest::Enfant<QComboBox>(&f, "cboTypeMenu")->setCurrentIndex(1);
    EXPECT_FALSE(cboAncrageVertical->isHidden());
    // The stored value counts from 1 and the list from 0, so an anchor of 2 selects index 1.
    EXPECT_EQ(cboAncrageVertical->currentIndex(), 1);
    vttest::Enfant<QLineEdit>(&f, "edtId")->setText("menu principal");
    vttest::Enfant<QLineEdit>(&f, "edtPositionGauche")->clear();   // an empty position is read as 0
    vttest::Enfant<QComboBox>(&f, "cboThemeAssocie")->setCurrentIndex(2);
    // After the reject the menu type is still 0 although the list was changed: nothing is written
    // as the user goes along.
    f.reject();
    EXPECT_EQ(e.Id, "M");
    EXPECT_EQ(menu.TypeMenu, 0);
    f.accept();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    // The name typed is normalised on OK: letters go to upper case and the space becomes an
    // underscore.
    EXPECT_EQ(e.Id, "MENU_PRINCIPAL");
    EXPECT_EQ(e.Gauche, 0);
    EXPECT_EQ(menu.TypeMenu, 1);
    EXPECT_EQ(menu.NoThemeAssocie, 2);
}

// Tries an empty version, the day before the limit and the limit itself, so the comparison is
// checked at its edge.
TEST_F(AssistantMenu, TheThemeListShowsFromThe2015Themes)
{
    vttest::TempDir dir;
    TDossierOuvert dossier(dir.str(), dir.str(), "D");
    DossierOuvert = &dossier;
    for (auto [version, visible] : {std::pair{"", false}, {"2014-12-31", false}, {"2015-01-01", true}}) {
        // The version is set before the wizard is built, and a new wizard is made for each value.
        dossier.VersionTheme = version;
        TFenAssistantMenu f(nullptr, e, menu);
        EXPECT_EQ(!vttest::Enfant<QComboBox>(&f, "cboThemeAssocie")->isHidden(), visible) << version;
    }
    // The dossier is a local variable, so the global is cleared before it goes out of scope.
    DossierOuvert = nullptr;
}

// The last constructor argument switches to insertion mode, used to place an article whose link
// and text are already known. The menu's own name and type are then locked.
TEST_F(AssistantMenu, InsertionModeShowsItsMessageOnceAndFillsTheNewArticle)
{
    TFenAssistantMenu f(nullptr, e, menu, 1);
    auto* Timer = vttest::Enfant<QTimer>(&f, "Timer");
    // Both are set after construction and taken up when an article is added.
    f.LienInsertion = "LIEN_NOUVEAU";
    f.TexteInsertion = "Nouvelle fiche";
    EXPECT_FALSE(vttest::Enfant<QLineEdit>(&f, "edtId")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QComboBox>(&f, "cboTypeMenu")->isEnabled());
    EXPECT_TRUE(Timer->isActive());
    // The message comes from a timer, so the event loop has to run before it can appear.
    ASSERT_TRUE(vttest::Attends([&] { return !messages.messages.empty(); }));
    // The literal is cut before the "e" because that letter would otherwise be read as part of the
    // hexadecimal escape.
    EXPECT_EQ(messages.messages[0].texte, "S\xE9lectionnez dans la liste la position \xE0 laquelle vous souhaitez "
                                          "ins\xE9rer la nouvelle entr\xE9" "e,\npuis utilisez les boutons d'ajout en "
                                          "bas \xE0 gauche");
    // A timer left running would repeat the message, which the last check of the test also
    // excludes.
    EXPECT_FALSE(Timer->isActive());
    QuandArticle([](TFenPtesItemMenu* d) { EXPECT_EQ(vttest::Enfant<assistants::LignesLangues>(d, "Langues")->Textes[0]->text(), "Nouvelle fiche"); });
    vttest::Enfant<QPushButton>(&f, "btnAjouterArticle")->click();
    ASSERT_EQ(menu.Articles.size(), 3u);
    // The link is filled in without the user touching it: the dialog was only accepted.
    EXPECT_EQ(menu.Articles[2]->NomCleLien, "LIEN_NOUVEAU");
    EXPECT_EQ(messages.messages.size(), 1u);
}

class ArticleMenu : public ::testing::Test {
protected:
    ArticleMenu()
    {
        a.Textes.Standard = {"Clients", "Customers"};
        a.Textes.Autres = {"\xD0\x9A\xD0\xBB"};   // UTF-8
        a.BullesAide.Standard = {"", "Tip"};
        a.NomCleLien = "L1";
        a.ShortCut = "ALT+A";
        a.NomImageAssociee = "a.png";
        a.Selectionne = true;
    }
    EnvironnementZones env{"FR", "RU", "EN"};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    TStrDlgItemMenu a{nullptr};
    TtplBlocQRB* bloc = reinterpret_cast<TtplBlocQRB*>(&a);   // only handed on to the task list
    std::vector<std::string> appels;
    // Each double records its name with the value it was handed and answers with a fixed one: for
    // the links, "liens L1" is noted and "L2" comes back. The check inside makes sure that the
    // screen's block reaches the link list.
    TEditeurInspecteurInstalle liens{
        NomsEditeurs::TFenListeLiens,
        vttest::Double(appels, "liens", "L2", [this](TAppelEditeur& c) { EXPECT_EQ(c.Ligne.BlocQRB, bloc); })};
    TEditeurInspecteurInstalle raccourci{NomsEditeurs::TFenShortCut, vttest::Double(appels, "raccourci", "CTRL+K")};
    // The formula editor must receive the screen's zones and be told that this is not a style
    // formula.
    TEditeurInspecteurInstalle formule{NomsEditeurs::TDlgFormule,
                                       vttest::Double(appels, "formule", "#Vrai", [](TAppelEditeur& c) {
                                           EXPECT_NE(c.Ligne.ZonesEcran, nullptr);
                                           EXPECT_FALSE(c.Ligne.FormuleStyle);
                                       })};
};

// Edits each part of the dialog once, then compares the article field by field after OK.
TEST_F(ArticleMenu, RowsGoStandardFirstAndOkWritesEveryField)
{
    TFenPtesItemMenu d(nullptr, &a, bloc, false);
    auto* Langues = vttest::Enfant<assistants::LignesLangues>(&d, "Langues");
    auto* btnTache = vttest::Enfant<QPushButton>(&d, "btnTache");
    auto* btnShortCut = vttest::Enfant<QPushButton>(&d, "btnShortCut");
    auto* btnCacheSi = vttest::Enfant<QPushButton>(&d, "btnCacheSi");
    auto* btnSupprimerImageAssociee = vttest::Enfant<QPushButton>(&d, "btnSupprimerImageAssociee");
    auto* edtNomImageAssociee = vttest::Enfant<QLineEdit>(&d, "edtNomImageAssociee");
    // The texts are in two lists, standard languages and others, and the rows follow that split:
    // row 0 is FR, row 1 EN and row 2 RU, although RU comes second in the dossier.
    ASSERT_EQ(Langues->Textes.size(), 3u);   // FR, EN, then RU
    EXPECT_EQ(Langues->Textes[0]->text(), "Clients");
    EXPECT_EQ(Langues->Textes[1]->text(), "Customers");
    EXPECT_EQ(Langues->Textes[2]->text(), QString::fromUtf8("\xD0\x9A\xD0\xBB"));
    EXPECT_EQ(Langues->Bulles[1]->text(), "Tip");
    // The article has no help text for its third language; the row is still there, just empty.
    EXPECT_EQ(Langues->Bulles[2]->text(), "");
    // The task and shortcut buttons start disabled and are enabled by the timer, so a click before
    // that moment would do nothing.
    EXPECT_FALSE(btnTache->isEnabled());
    EXPECT_FALSE(btnShortCut->isEnabled());
    ASSERT_TRUE(vttest::Attends([&] { return btnTache->isEnabled(); }));
    EXPECT_TRUE(btnCacheSi->isEnabled());

    btnTache->click();
    btnCacheSi->click();
    btnShortCut->click();
    // The log shows the order of the clicks and the value each editor started from; the hiding
    // formula was empty, hence the trailing space.
    EXPECT_EQ(appels, (std::vector<std::string>{"liens L1", "formule ", "raccourci ALT+A"}));
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtShortCut")->text(), "CTRL+K");
    // The picture is cleared only when the question is answered with yes. Its delete button then
    // hides, as there is nothing left to delete.
    messages.reponses = {false, true};
    btnSupprimerImageAssociee->click();
    EXPECT_EQ(edtNomImageAssociee->text(), "a.png");
    btnSupprimerImageAssociee->click();
    EXPECT_EQ(messages.messages.at(1).texte, "Confirmer la suppression de l'image associ\xE9" "e");
    EXPECT_EQ(edtNomImageAssociee->text(), "");
    EXPECT_TRUE(btnSupprimerImageAssociee->isHidden());
    vttest::Enfant<QComboBox>(&d, "cboTypeMenu")->setCurrentIndex(1);
    // A sub-menu opens its children, so no task can be chosen for it.
    EXPECT_TRUE(btnTache->isHidden());
    vttest::Enfant<QCheckBox>(&d, "cacSelectionneParDefaut")->setChecked(false);
    // Clears the first language and changes the third, to check that an emptied text keeps its
    // place in the list.
    Langues->Textes[0]->setText("");
    Langues->Textes[2]->setText(QString::fromUtf8("\xD0\x9C"));
    // The standard texts are stored one byte per accent, so this string goes through VersQString,
    // while the Russian one is converted from UTF-8.
    Langues->Bulles[0]->setText(plat::VersQString("Bulle \xE9t\xE9"));
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);

    // The article's type counts from 1 and the list from 0, so index 1 is stored as 2.
    EXPECT_EQ(a.Type, 2);
    EXPECT_EQ(a.NomCleLien, "L2");   // kept, the model does not store it for a sub-menu
    EXPECT_EQ(a.CacheSi, "#Vrai");
    EXPECT_EQ(a.ShortCut, "CTRL+K");
    EXPECT_EQ(a.NomImageAssociee, "");
    EXPECT_FALSE(a.Selectionne);
    // The empty French text remains as an entry; dropping it would move "Customers" to the French
    // position.
    EXPECT_EQ(a.Textes.Standard, (std::vector<std::string>{"", "Customers"}));
    EXPECT_EQ(a.Textes.Autres, std::vector<std::string>{"\xD0\x9C"});
    EXPECT_EQ(a.BullesAide.Standard, (std::vector<std::string>{"Bulle \xE9t\xE9", "Tip"}));
    // The list of other languages had no help text before. It now has one empty entry, so it lines
    // up with the texts.
    EXPECT_EQ(a.BullesAide.Autres, std::vector<std::string>{""});
}

// The editors opened from the dialog give their answers to the dialog, not to the article, so
// Cancel drops those too.
TEST_F(ArticleMenu, CancelLeavesTheArticleAsItWas)
{
    TFenPtesItemMenu d(nullptr, &a, bloc, false);
    // Without this the task and shortcut buttons would still be disabled and the clicks below
    // would test nothing.
    d.TimerTimer();
    vttest::Enfant<QPushButton>(&d, "btnTache")->click();
    vttest::Enfant<QPushButton>(&d, "btnShortCut")->click();
    vttest::Enfant<QComboBox>(&d, "cboTypeMenu")->setCurrentIndex(1);
    vttest::Enfant<assistants::LignesLangues>(&d, "Langues")->Textes[0]->setText("Autre");
    vttest::Enfant<QPushButton>(&d, "btnAnnuler")->click();
    EXPECT_EQ(a.Type, 1);
    EXPECT_EQ(a.NomCleLien, "L1");
    EXPECT_EQ(a.ShortCut, "ALT+A");
    EXPECT_EQ(a.Textes.Standard[0], "Clients");
}

// The menu blocks of the document's text, each article's anti-cache token and each translation
// token as "*".
std::string Menus(TStructureQRB& doc)
{
    // Works on the serialised text, the same form in which the document is saved.
    std::string t;
    doc.Serialise(t);
    std::string r;
    for (size_t debut = t.find("    [tpl_menu]"); debut != std::string::npos; debut = t.find("    [tpl_menu]", debut)) {
        // 17 is the length of the closing line itself: 4 spaces, 11 characters of tag and the 2 of
        // the line end. The cut therefore includes the whole line.
        const size_t fin = t.find("    [/tpl_menu]\r\n", debut) + 17;
        r += t.substr(debut, fin - debut);
        // The search resumes after the block just copied, so several menus are returned one behind
        // the other.
        debut = fin;
    }
    // Stops at the carriage return and puts it back, so the line structure stays comparable. The
    // second pattern has a lower-case "id" and is not touched by this one.
    r = std::regex_replace(r, std::regex("Id=[^\r]*\r"), "Id=*\r");
    return std::regex_replace(r, std::regex("id-langue-utf8=[^#]*#"), "id-langue-utf8=*#");
}

// Opens the wizard the way a menu zone does, from its properties, on a test surface. The screen
// text is built around the menu block given by the test.
class MenuZone : public ::testing::Test, public vttest::SurfaceAssistants {
protected:
    static std::string Ecran(const std::string& menu)
    {
        return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n" + menu +
               "    [tpl_formulaire:Hauteur=300]\n    [/tpl_formulaire]\n[/tpl_traitement]\n";
    }

    EnvironnementZones env;   // FR, EN, RU
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    // The link editor always chooses the same link, which the saved block must then contain.
    TEditeurInspecteurInstalle liens{NomsEditeurs::TFenListeLiens, [](TAppelEditeur& c) {
                                         c.Valeur = "LIEN_LISTE";
                                         return true;
                                     }};
};

// Goes the whole way: the menu is read from the document, edited in the wizard, written back under
// a new name, read again and finally removed.
TEST_F(MenuZone, ThePropertiesOfAMenuZoneEditItsTreeAndSaveTheBlockWhole)
{
    auto doc = Document(Ecran("    [tpl_menu]\n        [tpl_config]\n            NomCle=M\n        [/tpl_config]\n"
                              "        [tpl_item_menu]\n            [tpl_config]\n                Texte|FR=Clients\n"
                              "            [/tpl_config]\n        [/tpl_item_menu]\n    [/tpl_menu]\n"));
    TZoneTypeHTMLMenu zone(surface.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
    // The zone finds its menu by name, so its Id has to equal the NomCle of the block.
    zone.Id = "M";
    zone.CreeControle(&surface, 10, 10, 200, 100);
    // Registered before AfficheProprietes, which does not return until the wizard closes. The
    // article dialog inside works the same way, so its handler is set just before the click that
    // opens it.
    vttest::QuandModal<TFenAssistantMenu>([](TFenAssistantMenu* f) {
        auto* TWCriteres = vttest::Enfant<QTreeWidget>(f, "TWCriteres");
        EXPECT_EQ(Arbre(TWCriteres), std::vector<std::string>{"Clients"});
        vttest::QuandModal<TFenPtesItemMenu>([](TFenPtesItemMenu* d) {
            auto* Langues = vttest::Enfant<assistants::LignesLangues>(d, "Langues");
            // Enables the task button at once, so the click on the next line reaches the link
            // editor.
            d->TimerTimer();
            vttest::Enfant<QPushButton>(d, "btnTache")->click();
            Langues->Textes[0]->setText("Liste");
            Langues->Bulles[0]->setText("Tous les clients");
            Langues->Textes[1]->setText("List");
            Langues->Textes[2]->setText(QString::fromUtf8("\xD0\x9A"));
            vttest::Enfant<QCheckBox>(d, "cacSelectionneParDefaut")->setChecked(true);
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(f, "btnAjouteArticleEnfant")->click();
        EXPECT_EQ(Arbre(TWCriteres), (std::vector<std::string>{"Clients", "-Liste"}));
        vttest::Enfant<QComboBox>(f, "cboTypeMenu")->setCurrentIndex(1);
        vttest::Enfant<QLineEdit>(f, "edtId")->setText("menu2");
        f->accept();
    });
    ASSERT_TRUE(zone.AfficheProprietes(&surface, nullptr, false));
    // The name typed in the wizard is given to the zone as well as to the block; if only one
    // changed, the zone would no longer find its menu.
    EXPECT_EQ(zone.Id, "MENU2");
    // The block is rewritten in full, so defaults absent from the original text appear, such as
    // Type=SIMPLE for "Clients". Only languages with a text get a line: "Clients" has French
    // alone. The Russian text is stored as a token, masked here.
    EXPECT_EQ(Menus(*doc),
              vttest::Crlf(std::string("    [tpl_menu]\n        [tpl_config]\n            NomCle=MENU2\n"
                         "            TypeMenu=MENU_VERTICAL_ACCORDEON\n            NoThemeAssocie=0\n"
                         "        [/tpl_config]\n"
                         "        [tpl_item_menu]\n            [tpl_config]\n                Id=*\n"
                         "                Type=SIMPLE\n                Texte|FR=Clients\n            [/tpl_config]\n"
                         "            [tpl_item_menu]\n                [tpl_config]\n                    Id=*\n"
                         "                    Type=SIMPLE\n                    NomCleLien=LIEN_LISTE\n"
                         "                    Selectionne=Oui\n                    Texte|FR=Liste\n"
                         "                    BulleAide|FR=Tous les clients\n                    Texte|EN=List\n"
                         "                    Texte|RU=id-langue-utf8=*#~%*&\n"
                         "                [/tpl_config]\n            [/tpl_item_menu]\n"
                         "        [/tpl_item_menu]\n    [/tpl_menu]\n")));
    // The comparison above hides the Russian token, so the text is checked by loading the menu
    // again from the document.
    TStrDlgMenu relu;
    relu.Charge(doc->TrouveBloc("tpl_traitement", 0), "MENU2");
    ASSERT_EQ(relu.Articles.at(0)->Enfants.size(), 1u);
    EXPECT_EQ(relu.Articles[0]->Enfants[0]->Textes.Autres, std::vector<std::string>{"\xD0\x9A"});
    // Deleting the zone's content removes the block.
    contenus.SupprimeMenu(doc->TrouveBloc("tpl_traitement", 0), "MENU2");
    // With the menu removed under its new name nothing is left, which also shows that no block
    // remained under the old one.
    EXPECT_EQ(Menus(*doc), "");
}

// The text of MenuSurFenetre's screen (lines joined by LF).
const char* const MenuSurEcran =
    "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=5\n        LargeurFenetre=600\n"
    "        HauteurFenetre=300\n    [/tpl_config]\n"
    "    [tpl_menu]\n        [tpl_config]\n            NomCle=M\n"
    "            TypeMenu=MENU_VERTICAL_ACCORDEON\n            NoThemeAssocie=0\n"
    "        [/tpl_config]\n"
    "        [tpl_item_menu]\n            [tpl_config]\n                Id=K1\n"
    "                Type=SUB_MENU\n                Texte|FR=Clients\n            [/tpl_config]\n"
    "            [tpl_item_menu]\n                [tpl_config]\n                    Id=K3\n"
    "                    Type=SIMPLE\n                    Texte|FR=Liste\n"
    "                [/tpl_config]\n            [/tpl_item_menu]\n"
    "        [/tpl_item_menu]\n"
    "        [tpl_item_menu]\n            [tpl_config]\n                Id=K2\n"
    "                Type=SIMPLE\n                Texte|FR=Agenda\n            [/tpl_config]\n"
    "        [/tpl_item_menu]\n    [/tpl_menu]\n"
    "    [tpl_formulaire:Hauteur=300]\n"
    "        [Type=OBJET_MENU_HTML,Id=M,Left=20,Top=20,Width=200,Height=100]\n"
    "    [/tpl_formulaire]\n[/tpl_traitement]\n";

// A fixed screen on a real design window whose first zone is a menu zone; the zone's properties
// are opened by a double click, as a user does.
class AssistantSurFenetre : public vttest::EcranFixeQt {
protected:
    // Double click on the zone: its properties open once the click is over; `assistant` runs on
    // the menu wizard.
    void OuvreProprietes(std::function<void(TFenAssistantMenu*)> assistant)
    {
        // The click goes to the middle of the control: for one at 20,20 of 200 by 100 that is the
        // point 120,70.
        const TAdvControle* c = fenetre->DonneStructure()->DonneListeZones().at(0)->DonneControle();
        const QPoint p(c->DonneGauche() + c->DonneLargeur() / 2, c->DonneHaut() + c->DonneHauteur() / 2);
        // The flag proves that the wizard really opened. Without it a double click that did
        // nothing would let the test go on as if the actions had been run.
        bool vu = false;
        // Set before the double click, since the wizard can open at any moment once events are
        // processed.
        vttest::QuandModal<TFenAssistantMenu>([&vu, assistant](TFenAssistantMenu* f) {
            vu = true;
            assistant(f);
        });
        DoubleClic(p);
        // The properties open after the click is finished, so events have to be processed until
        // the wizard has been seen.
        ASSERT_TRUE(vttest::Attends([&vu] { return vu; })) << "the menu wizard of the double-clicked zone";
    }

    // Real implementations, not doubles: menus are read and written in the document and the real
    // wizard opens. Each service is declared before the object that installs its address.
    TContenusZonesModeles contenus;
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenus};
    TAssistantsContenusQt assistants;
    plat::ServiceInstalle<TAssistantsContenus> assistantsInstalles{&assistants};
};

// The screen of MenuSurEcran: the menu zone "M" and its menu of two articles.
class MenuSurFenetre : public AssistantSurFenetre {
protected:
    // Done here rather than in a constructor because ASSERT needs a function it can return from; a
    // failure then skips the test body.
    void SetUp() override
    {
        ChargeEcranFixe(vttest::Crlf(MenuSurEcran), 600, 300);
        ASSERT_EQ(fenetre->DonneStructure()->DonneListeZones().size(), 1u);
        ASSERT_EQ(fenetre->width(), 605);
        // Taken from the loaded document and not from the source text, so later comparisons
        // measure only what the wizard changed.
        avant = Contenu();
    }
    std::string avant;
};

// An OK without edits, even over an article dialog accepted untouched, leaves every byte of the
// document; one edited article has the whole menu saved again, every article with a new Id.
TEST_F(MenuSurFenetre, AnOkWithoutEditsKeepsEveryByteAndAnEditRenewsEveryArticleId)
{
    // First pass: the article "Agenda" is opened and accepted as it is, then the wizard is
    // accepted. Opening and closing alone must not count as a change.
    OuvreProprietes([](TFenAssistantMenu* f) {
        auto* TWCriteres = vttest::Enfant<QTreeWidget>(f, "TWCriteres");
        TWCriteres->setCurrentItem(Noeud(TWCriteres, "Agenda"));
        vttest::QuandModal<TFenPtesItemMenu>([](TFenPtesItemMenu* d) { vttest::Enfant<QPushButton>(d, "btnOk")->click(); });
        vttest::Enfant<QPushButton>(f, "btnModifierArticle")->click();
        f->accept();
    });
    // If the menu had been saved, its articles would have new Ids and the text would differ.
    EXPECT_EQ(Contenu(), avant);

    OuvreProprietes([](TFenAssistantMenu* f) {
        auto* TWCriteres = vttest::Enfant<QTreeWidget>(f, "TWCriteres");
        TWCriteres->setCurrentItem(Noeud(TWCriteres, "Agenda"));
        vttest::QuandModal<TFenPtesItemMenu>([](TFenPtesItemMenu* d) {
            // Row 1 is the English text, empty until now; this single entry is what makes the menu
            // count as changed.
            vttest::Enfant<assistants::LignesLangues>(d, "Langues")->Textes[1]->setText("Diary");
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(f, "btnModifierArticle")->click();
        f->accept();
    });
    const std::string apres = Contenu();
    const std::vector<std::string> ids = modeles_test::IdsArticles(apres);
    // Three articles, the nested one included, and none keeps its old Id even though only one was
    // edited.
    ASSERT_EQ(ids.size(), 3u) << apres;
    for (const std::string& id : ids)
        EXPECT_TRUE(id.size() >= 9 && id != "K1" && id != "K2" && id != "K3") << apres;
    // A set drops duplicates, so a size of 3 proves that the new Ids differ from each other.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u) << apres;
    TStrDlgMenu relu;
    relu.Charge(doc->TrouveBloc("tpl_traitement", 0), "M");
    ASSERT_EQ(relu.Articles.size(), 2u);
    // Asks for the standard text at index 1, the English one.
    EXPECT_EQ(relu.Articles[1]->Textes.Donne(true, 1), "Diary");
    // Nothing else of the document moved: the same text once the Ids and the new translation
    // are set aside.
    std::string attendu = std::regex_replace(avant, std::regex("Id=K[0-9]\r"), "Id=*\r");
    // Finds the French line of "Agenda" and inserts the English one right after its line end, the
    // 2 stepping over the CR and LF. The expected text is thus the old document plus a single
    // line.
    attendu.insert(attendu.find("\r\n", attendu.find("Texte|FR=Agenda")) + 2,
                   "                Texte|EN=Diary\r\n");
    EXPECT_EQ(modeles_test::SansIds(apres), attendu);
}

// A menu made in the wizard on a real design window, from a zone without a menu yet: its three
// articles are written and drawn in the order they were added, the first at the left (or at the
// top); made smaller, the zone shortens or hides the last ones, never the first.
TEST_F(AssistantSurFenetre, AMenuMadeInTheWizardIsDrawnInItsOrderAtEverySize)
{
    // The three texts have different lengths, the longest last, so a narrow menu runs out of room
    // at the end first.
    const std::vector<std::string> articles = {"Fournisseurs", "Produits", "Contacts et adresses"};
    // The screen has a menu zone but no menu block, so the wizard starts from an empty menu.
    const std::string ecran =
        vttest::Crlf("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=5\n        LargeurFenetre=600\n"
                     "        HauteurFenetre=300\n    [/tpl_config]\n    [tpl_formulaire:Hauteur=300]\n"
                     "        [Type=OBJET_MENU_HTML,Id=M,Left=20,Top=20,Width=400,Height=120]\n"
                     "    [/tpl_formulaire]\n[/tpl_traitement]\n");
    // The same scenario is run for both layouts, each time from a freshly loaded screen.
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        // There is no document before the first round; in the second one the previous document is
        // emptied before the screen is loaded again.
        if (doc)
            doc->Vide();
        ChargeEcranFixe(ecran, 600, 300);
        OuvreProprietes([&articles, vertical](TFenAssistantMenu* f) {
            // No article is selected by hand: each new one becomes current, so the next is added
            // after it and the order of the list is kept.
            for (const std::string& a : articles) {
                vttest::QuandModal<TFenPtesItemMenu>([a](TFenPtesItemMenu* d) {
                    vttest::Enfant<assistants::LignesLangues>(d, "Langues")->Textes[0]->setText(plat::VersQString(a));
                    vttest::Enfant<QPushButton>(d, "btnOk")->click();
                });
                vttest::Enfant<QPushButton>(f, "btnAjouterArticle")->click();
            }
            EXPECT_EQ(Arbre(vttest::Enfant<QTreeWidget>(f, "TWCriteres")), articles);
            vttest::Enfant<QComboBox>(f, "cboTypeMenu")->setCurrentIndex(vertical ? 1 : 0);
            f->accept();
        });
        const std::string t = Contenu();
        // Keeps the position of the previous article; each text must be found further on than the
        // one before it.
        size_t avant = 0;
        for (const std::string& a : articles) {
            const size_t p = t.find("Texte|FR=" + a + "\r\n");
            ASSERT_NE(p, std::string::npos) << a << " not written:\n" << t;
            EXPECT_GT(p, avant) << a << " written out of order:\n" << t;
            avant = p;
        }

        TTableauZoneType* zone = fenetre->DonneStructure()->DonneListeZones().at(0);
        auto* m = dynamic_cast<TAdvMenu*>(zone->DonneControle());
        // The cast gives null for a control of another class, and the checks below all use the
        // result.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Vertical, vertical);
        EXPECT_TRUE(vttest::TextesAPart(*m));
        // The last argument also asks for each article to be entirely visible, which holds at the
        // original 400 by 120.
        EXPECT_TRUE(vttest::ItemsDansLOrdre(*m, articles, true));
        // Smaller, as the selection frame's grips leave it: the first one stays whole.
        struct Taille {
            int largeur, hauteur;
            bool premierMontre;
        };
        // Both branches name the vector type because the two sides of the conditional must have
        // the same type. At 100 by 20 even the first article no longer shows, in either layout.
        const std::vector<Taille> tailles =
            vertical ? std::vector<Taille>{{200, 60, true}, {100, 20, false}}
                     : std::vector<Taille>{{200, 120, true}, {150, 60, true}, {100, 20, false}};
        for (const Taille& k : tailles) {
            SCOPED_TRACE(std::to_string(k.largeur) + "x" + std::to_string(k.hauteur));
            // Resizes through the zone and not the widget, so the zone's own sizing code is part
            // of the test.
            zone->Positionne(20, 20, k.largeur, k.hauteur);
            EXPECT_EQ(m->size(), QSize(k.largeur, k.hauteur));
            EXPECT_TRUE(vttest::TextesAPart(*m));
            // Without the last argument shortened or hidden articles are accepted, but their order
            // must still hold.
            EXPECT_TRUE(vttest::ItemsDansLOrdre(*m, articles));
            // Makes sure that each size is really too small for the whole menu; otherwise the
            // order check would say nothing about shortening.
            EXPECT_FALSE(vttest::ItemsDansLOrdre(*m, articles, true)) << "every article whole";
            // Visibility is asked relative to the menu, so it does not depend on whether the
            // windows around it are shown.
            EXPECT_EQ(m->Items.front()->isVisibleTo(m), k.premierMontre);
        }
    }
}

} // namespace
