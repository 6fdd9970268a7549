// The languages dialog offscreen on an open dossier: the working copy shown, the languages
// offered in each character set, add, delete and move up, and what OK writes to config.conf.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QSignalBlocker>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "shell/qt/FenParamLangues.h"
#include "shell/qt/FenPrinc.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "support/EnfantNomme.h"

namespace {

// Each test calls Ouvre with the lines of [GENERAL] it needs, then drives the dialog through its
// lists, buttons and public methods. The fake message service keeps every text shown and takes the
// answers to questions from `reponses`; with none queued, a question counts as answered No.
class Langues : public ::testing::Test {
protected:
    // `general` goes into the file as it stands, in raw bytes: its last line must end with CR LF,
    // or the [FIN] section would be glued to it.
    void Ouvre(const std::string& general)
    {
        std::filesystem::create_directories(base / "crm" / "system" / "config");
        vttest::WriteBytes(Config(), "[GENERAL]\r\n" + general + "[FIN]\r\nX=1\r\n");
        // One code, a tab and a label per line, in 8-bit. The codes are in mixed case on purpose:
        // "ja" is expected as JA in the lists. The literal is cut after \xE7 because the "a" that
        // follows would be read as one more hexadecimal digit.
        vttest::WriteBytes(programme / "code-langue.ini", "ja\tJaponais\r\nzh\tChinois\r\nFR\tFran\xE7" "ais\r\n");
        // The manager comes before the dialog, which receives only the program folder and no
        // dossier.
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        fen = std::make_unique<TFenParamLangues>(nullptr, nullptr, programme.str());
    }
    std::filesystem::path Config() const { return base / "crm" / "system" / "config.conf"; }
    std::string Contenu() const { return vttest::ReadBytes(Config()); }
    // Column 0 holds the codes and column 1 the labels; the text comes back in 8-bit, so the
    // expected values are written with \x escapes.
    static std::vector<std::string> Lignes(const QTreeWidget* l, int colonne = 0)
    {
        std::vector<std::string> r;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            r.push_back(plat::DepuisQString(l->topLevelItem(i)->text(colonne)));
        return r;
    }
    // Selects the whole row of `code`. A code that is not in the list leaves nothing selected,
    // which a test would then notice only by its later checks.
    static void Choisit(QTreeWidget* l, const char* code)
    {
        l->clearSelection();
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(0) == QString::fromLatin1(code))
                l->setCurrentItem(l->topLevelItem(i), 0,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Questions and plain messages alike, in the order they were shown.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> r;
        for (const auto& m : messages.messages)
            r.push_back(m.texte);
        return r;
    }
    // The dialog's lists and character set, found by name.
    QTreeWidget* ListeLangues() const { return vttest::Enfant<QTreeWidget>(*fen, "lstListeParamsLangue"); }
    QTreeWidget* Disponibles() const { return vttest::Enfant<QTreeWidget>(*fen, "lstCodesLanguesDisponibles"); }
    QComboBox* Charset() const { return vttest::Enfant<QComboBox>(*fen, "cboCharset"); }

    // OK through the button; true when the dialog closed with OK.
    bool Ok()
    {
        // Shown first, so that the visibility test after the click can tell a dialog that closed
        // from one that was never open.
        fen->show();
        vttest::Enfant<QPushButton>(*fen, "btnOk")->click();
        return fen->result() == QDialog::Accepted && !fen->isVisible();
    }

    vttest::TempDir base;
    vttest::TempDir programme;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
    // Declared last and so destroyed first, ahead of the manager, the message service and the
    // folders.
    std::unique_ptr<TFenParamLangues> fen;
};

TEST_F(Langues, WorkingCopyShownAndWesternLanguagesOffered)
{
    Ouvre("Langues=FR,;GB,;DE,Allemand\r\nLangueDefaut=FR\r\n");
    EXPECT_EQ(Lignes(ListeLangues()), (std::vector<std::string>{"FR", "EN", "DE"}));
    // The empty labels of FR and GB are filled with the built-in names, while DE keeps the one
    // from the file.
    EXPECT_EQ(Lignes(ListeLangues(), 1),
              (std::vector<std::string>{"Fran\xE7"
                                        "ais",
                                        "Anglais", "Allemand"}));
    // Nine Western languages less the three in use leave six. JA and ZH, though in the code file,
    // are not offered in this character set.
    EXPECT_EQ(Lignes(Disponibles()), (std::vector<std::string>{"ES", "IT", "NL", "NO", "PT", "SV"}));
    EXPECT_EQ(Charset()->currentIndex(), 0);
    EXPECT_TRUE(Charset()->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QLabel>(*fen, "lblInfosCodesLangues")->isVisibleTo(fen.get()));
    // Disabled because no row is selected yet.
    EXPECT_FALSE(vttest::Enfant<QPushButton>(*fen, "btn_critere_recule_un")->isEnabled());
    // The base language is drawn bold red on grey.
    QTreeWidgetItem* premiere = ListeLangues()->topLevelItem(0);
    EXPECT_TRUE(premiere->font(0).bold());
    EXPECT_EQ(premiere->background(0).color(), QColor(192, 192, 192));
    EXPECT_FALSE(ListeLangues()->topLevelItem(1)->font(0).bold());

    // OK without a change writes nothing, though GB is shown as EN.
    const std::string avant = Contenu();
    // Any rewriting would show in the bytes, since GB would become EN and the empty labels would
    // be filled.
    EXPECT_TRUE(Ok());
    EXPECT_EQ(Contenu(), avant);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Langues, Utf8DossierOffersTheCodeFileAndCannotGoBack)
{
    Ouvre("CharSet=UTF-8\r\nLangues=FR,Fran\xC3\xA7" "ais\r\nLangueDefaut=FR\r\n");
    // Index 1 of the combo box is UTF-8 and index 0 is ISO-8859-15.
    EXPECT_EQ(Charset()->currentIndex(), 1);
    EXPECT_FALSE(Charset()->isEnabled());
    EXPECT_TRUE(vttest::Enfant<QLabel>(*fen, "lblInfosCodesLangues")->isVisibleTo(fen.get()));
    // The code file has three languages; FR is already used by the dossier, so two remain.
    EXPECT_EQ(Lignes(Disponibles()), (std::vector<std::string>{"JA", "ZH"}));

    // EN, JA, FR in the user's order is saved as EN, FR, JA with EN the default.
    Choisit(Disponibles(), "JA");
    fen->btnAjouterClick();
    // The answer has to be queued before the click that asks to confirm the deletion.
    messages.reponses = {true};
    Choisit(ListeLangues(), "FR");
    fen->btnSupprimerTableClick();
    EXPECT_EQ(Lignes(ListeLangues()), (std::vector<std::string>{"JA"}));
    // A deleted language can be chosen again at once; added back, FR lands after JA.
    Choisit(Disponibles(), "FR");
    fen->btnAjouterClick();
    Disponibles()->clearSelection();
    // A refill from scratch must give the same result as the moves made one by one: neither JA nor
    // FR is offered again.
    fen->RemplitLanguesDisponibles();
    EXPECT_EQ(Lignes(Disponibles()), (std::vector<std::string>{"ZH"}));
    EXPECT_EQ(Lignes(ListeLangues()), (std::vector<std::string>{"JA", "FR"}));
    ASSERT_TRUE(Disponibles()->topLevelItemCount() == 1);
    EXPECT_TRUE(ListeLangues()->topLevelItem(1)->font(0).bold());   // standard, UTF-8 mode
    EXPECT_TRUE(Ok());
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Confirmer la suppression de la langue <FR>",
                                                  "Enregistrement des langues effectu\xE9"}));
    // The screen order JA, FR is turned into FR, JA on saving, the standard code going first, and
    // the default is the first language as saved.
    EXPECT_NE(Contenu().find("Langues=FR,"), std::string::npos);
    EXPECT_NE(Contenu().find(";JA,Japonais\r\nLangueDefaut=FR\r\n"), std::string::npos);
    // The dossier's languages in memory are replaced as well, in the saved order and not in the
    // screen's.
    ASSERT_EQ(ParamLangues->Langues.size(), 2u);
    EXPECT_EQ(ParamLangues->Langues[0]->Code, "FR");
    EXPECT_TRUE(ParamLangues->Langues[0]->ParDefaut);
}

TEST_F(Langues, GbIsSavedAsEnAndMovingUpKeepsStandardCodesFirst)
{
    Ouvre("CharSet=UTF-8\r\nLangues=FR,Fran\xC3\xA7" "ais;GB,English;JA,Japonais\r\nLangueDefaut=FR\r\n");
    Choisit(ListeLangues(), "JA");
    // JA is in the third row, yet it may not move up: it would pass EN, a standard code.
    EXPECT_FALSE(vttest::Enfant<QPushButton>(*fen, "btn_critere_recule_un")->isEnabled());
    Choisit(ListeLangues(), "EN");
    EXPECT_TRUE(vttest::Enfant<QPushButton>(*fen, "btn_critere_recule_un")->isEnabled());
    vttest::Enfant<QPushButton>(*fen, "btn_critere_recule_un")->click();
    // The move swaps EN and FR and leaves JA in its place behind them.
    EXPECT_EQ(Lignes(ListeLangues()), (std::vector<std::string>{"EN", "FR", "JA"}));
    vttest::Enfant<QPushButton>(*fen, "btn_critere_recule_un")->click();   // already first: nothing
    EXPECT_EQ(Lignes(ListeLangues()), (std::vector<std::string>{"EN", "FR", "JA"}));
    EXPECT_TRUE(Ok());
    // Only the code changes from GB to EN; the label "English" is kept from the file.
    EXPECT_NE(Contenu().find("Langues=EN,English;FR,"), std::string::npos);
    // The default was FR and follows the new first row.
    EXPECT_NE(Contenu().find(";JA,Japonais\r\nLangueDefaut=EN\r\n"), std::string::npos);
    EXPECT_EQ(Contenu().find("GB"), std::string::npos);
}

TEST_F(Langues, NonStandardLanguageInAWesternDossier)
{
    Ouvre("Langues=FR,Fran\xE7" "ais\r\nLangueDefaut=FR\r\n");
    const std::string avant = Contenu();
    // Nine Western languages less FR.
    EXPECT_EQ(Lignes(Disponibles()).size(), 8u);
    fen->btnAjouterClick();   // nothing selected: nothing
    EXPECT_TRUE(messages.messages.empty());

    // Adding a world language from the file needs UTF-8: No ends the click.
    {
        // With its signals blocked, the combo box changes index without the dialog reacting. The
        // refill then reads UTF-8 and lists the code file, and the second block goes back to index
        // 0 the same way. This leaves JA on offer in a Western dossier, the state the next click
        // needs.
        const QSignalBlocker b(Charset());
        Charset()->setCurrentIndex(1);
    }
    fen->RemplitLanguesDisponibles();
    {
        const QSignalBlocker b(Charset());
        Charset()->setCurrentIndex(0);
    }
    Choisit(Disponibles(), "JA");
    fen->btnAjouterClick();
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Cette langue n\xE9" "cessite l'utilisation du jeu de caract\xE8res "
                                                  "UTF-8\nAttention le jeu de caract\xE8res de la base de donn\xE9"
                                                  "e doit \xEAtre modifi\xE9 en UTF-8"}));
    // No answer was queued, so the question was answered No and nothing was added.
    EXPECT_EQ(Lignes(ListeLangues()), (std::vector<std::string>{"FR"}));
    // Yes shows UTF-8 without converting: OK still refuses, the dossier being ISO-8859-15.
    messages.reponses = {true};
    // JA is still selected, as the refused click left the offered list alone.
    fen->btnAjouterClick();
    EXPECT_EQ(Lignes(ListeLangues()), (std::vector<std::string>{"FR", "JA"}));
    EXPECT_EQ(Charset()->currentIndex(), 1);
    // Only the combo box moved to UTF-8; the dossier's own character set is what OK checks
    // against.
    EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
    messages.messages.clear();
    EXPECT_FALSE(Ok());
    // A refused OK keeps the dialog open, so the user can still correct the list.
    EXPECT_TRUE(fen->isVisible());
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Une langue s\xE9lectionn\xE9" "e necessite le jeu de caract\xE8res UTF-8"}));
    EXPECT_EQ(Charset()->currentIndex(), 0);   // back in step with the dossier
    EXPECT_EQ(Contenu(), avant);

    // Cancel leaves the dossier's languages as they were.
    vttest::Enfant<QPushButton>(*fen, "btnAnnuler")->click();
    EXPECT_EQ(Contenu(), avant);
    // The dialog's list had grown to FR and JA, but that was its working copy; the dossier still
    // has FR alone.
    ASSERT_EQ(ParamLangues->Langues.size(), 1u);
}

TEST_F(Langues, EmptyListRefusedAndDeclinedDeletionStillRewrites)
{
    // The default is DE, the second language, so that a rewriting can be recognised by its
    // default.
    Ouvre("Langues=FR,Fran\xE7" "ais;DE,Allemand\r\nLangueDefaut=DE\r\n");
    Choisit(ListeLangues(), "FR");
    fen->btnSupprimerTableClick();   // answered No
    EXPECT_EQ(Lignes(ListeLangues()), (std::vector<std::string>{"FR", "DE"}));
    EXPECT_TRUE(Ok());
    // The languages are the same two, but LangueDefaut goes from DE to FR, the first row. Asking
    // for the deletion is enough to mark the list as changed, even when the answer is No.
    EXPECT_NE(Contenu().find("Langues=FR,Fran\xE7" "ais;DE,Allemand\r\nLangueDefaut=FR\r\n"), std::string::npos);

    // A new dialog starts from the dossier as just saved, with FR and DE.
    fen = std::make_unique<TFenParamLangues>(nullptr, nullptr, programme.str());
    messages.messages.clear();
    messages.reponses = {true};
    ListeLangues()->selectAll();
    // Both rows go with the single answer queued: one question covers the whole selection.
    fen->btnSupprimerTableClick();
    EXPECT_TRUE(fen->Langues.empty());
    // A deleted language is put back at the end of the offered list, after SV, and not in
    // alphabetical order.
    EXPECT_EQ(Lignes(Disponibles()).back(),
              "FR");   // the first deleted row
    // An empty list is refused, as a dossier must keep at least one language.
    EXPECT_FALSE(Ok());
    EXPECT_EQ(Textes().back(), "Aucune langue param\xE9tr\xE9" "e");
}

TEST_F(Langues, MainWindowCommandOpensTheDialogWhenTheDossierHasLanguages)
{
    ::setenv("VANTORTOOL_HOME", programme.str().c_str(), 1);
    int vus = 0;
    {
        // The inner block destroys the main window before the environment variable is removed.
        TFenPrinc principale;
        TFenPrincInstallee principaleInstallee{principale};
        // Nobody would close a dialog opened here, so the command has to return by itself.
        vttest::Commande(principale, "Langues")->trigger();   // no dossier: nothing
        Ouvre("Langues=FR,Fran\xE7" "ais\r\n");
        // Ouvre also builds the fixture's own dialog; it is dropped so that the one found below is
        // the command's.
        fen.reset();
        auto* minuterie = new QTimer;
        QObject::connect(minuterie, &QTimer::timeout, [minuterie, &vus] {
            if (auto* d = qobject_cast<TFenParamLangues*>(QApplication::activeModalWidget())) {
                // Stopped before the click, so that a single dialog is counted once.
                minuterie->stop();
                minuterie->deleteLater();
                ++vus;
                EXPECT_EQ(vttest::Enfant<QTreeWidget>(*d, "lstCodesLanguesDisponibles")->topLevelItemCount(), 8);
                vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
            }
        });
        // Started before the command, which does not return until the modal dialog is closed.
        minuterie->start(10);
        vttest::Commande(principale, "Langues")->trigger();
    }
    ::unsetenv("VANTORTOOL_HOME");
    // One dialog for two triggers: the one without a dossier opened none.
    EXPECT_EQ(vus, 1);
}

} // namespace
