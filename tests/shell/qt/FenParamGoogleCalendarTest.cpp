// The configuration-file editor offscreen: the file created from its model at the first
// opening and shown as last saved at the next, "Annuler" writing nothing, "OK" writing the
// memo without tabs nor trailing blanks, an unreadable file showing no editor.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "platform/Services.h"
#include "shell/TextesCreation.h"
#include "shell/qt/FenParamGoogleCalendar.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;
namespace tx = textes::creation;
using shell::TFichierConfig;

// Runs `action` on the modal editor as soon as it is up; counts the editors seen.
struct QuandEditeur {
    // The timer lives on the heap and owns a copy of `action`, because the callers build a
    // temporary QuandEditeur that is gone before the editor opens. It has to be armed before
    // Edite, which does not return while the modal editor is up.
    explicit QuandEditeur(std::function<void(TFenParamGoogleCalendar*)> action)
    {
        auto* minuterie = new QTimer;
        QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
            // The cast gives null while no modal widget, or another kind of one, is active; the
            // timer then tries again 10 ms later.
            if (auto* d = qobject_cast<TFenParamGoogleCalendar*>(QApplication::activeModalWidget())) {
                // Stopped before the action, so that events run by the action cannot start it a
                // second time; deleteLater because the timer is still emitting its own signal
                // here.
                minuterie->stop();
                minuterie->deleteLater();
                action(d);
            }
        });
        minuterie->start(10);
    }
};

class EditeurConfig : public ::testing::Test {
protected:
    // Only the folders are made: the configuration file must be missing at the first opening.
    void SetUp() override { fs::create_directories(dossier / "system" / "google"); }
    void Edite(TFichierConfig f) { EditeFichierConfig(nullptr, f, dossier.str(), Programme().string()); }
    static fs::path Programme() { return vttest::DataDir() / "shell" / "creation"; }
    fs::path Calendrier() const { return dossier / "system" / "google" / "google-calendar.conf"; }

    vttest::TempDir dossier;
    vttest::FauxServiceMessages messages;
    // Declared after `messages`, whose address it takes, so it is destroyed before it.
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
};

TEST_F(EditeurConfig, FirstOpeningCopiesTheModelThenOkSavesTheMemo)
{
    QString vu;
    QuandEditeur([&vu](TFenParamGoogleCalendar* d) {
        vu = vttest::Enfant<QsciScintilla>(*d, "memoTemplate")->text();
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Paramètres de Google Calendrier"));
        EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
        // Two trailing spaces, a trailing tab and a final line feed: all three are cleaned or
        // converted by the save checked below.
        vttest::Enfant<QsciScintilla>(*d, "memoTemplate")->setText("; mon agenda  \n[CALENDAR]\nClientId=abc\t\n");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    Edite(TFichierConfig::GoogleCalendrier);
    // The memo holds line feeds alone and shows no line end after the last line.
    EXPECT_EQ(vu, "; Google Calendar\n[CALENDAR]\nClientId=");
    // "; mon agenda  " loses its two spaces and "ClientId=abc\t" its tab; each line, the last
    // included, ends with one CR LF.
    EXPECT_EQ(vttest::ReadBytes(Calendrier()), "; mon agenda\r\n[CALENDAR]\r\nClientId=abc\r\n");

    // The second opening shows the file as saved; "Annuler" after editing writes nothing.
    QuandEditeur([&vu](TFenParamGoogleCalendar* d) {
        // Read before the text is replaced, so `vu` holds what the opening loaded and not
        // "efface".
        vu = vttest::Enfant<QsciScintilla>(*d, "memoTemplate")->text();
        vttest::Enfant<QsciScintilla>(*d, "memoTemplate")->setText("efface");
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    Edite(TFichierConfig::GoogleCalendrier);
    EXPECT_EQ(vu, "; mon agenda\n[CALENDAR]\nClientId=abc");
    EXPECT_EQ(vttest::ReadBytes(Calendrier()), "; mon agenda\r\n[CALENDAR]\r\nClientId=abc\r\n");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(EditeurConfig, DirectAccessTabsBecomeSpacesAndUtf8StaysUtf8)
{
    QuandEditeur([](TFenParamGoogleCalendar* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Paramètres pour accès direct via url externe"));
        // The indent before "cle" reaches the memo as four spaces, with no tab left.
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(*d, "memoTemplate")->text(), "; Acces direct\n{\n    cle = valeur\n}");
        vttest::Enfant<QsciScintilla>(*d, "memoTemplate")->setText(QString::fromUtf8("; accès\n"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    Edite(TFichierConfig::AccesDirect);
    // This choice puts two files in the dossier: the .php is a byte for byte copy of its model,
    // while the .inc is the one edited.
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "acces_direct.php"),
              vttest::ReadBytes(Programme() / "Modeles" / "google" / "acces_direct.php"));
    // A file without UTF-8 is read and written in the 8-bit code page.
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "acces_direct.inc"), "; acc\xe8s\r\n");

    // The same letter now takes two bytes, C3 A8, instead of E8. OK without an edit must give
    // these bytes back, so the encoding follows the file found on disk.
    vttest::WriteBytes(dossier / "system" / "acces_direct.inc", "; acc\xc3\xa8s\r\n");
    QuandEditeur([](TFenParamGoogleCalendar* d) {
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(*d, "memoTemplate")->text(), QString::fromUtf8("; accès"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    Edite(TFichierConfig::AccesDirect);
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "acces_direct.inc"), "; acc\xc3\xa8s\r\n");
}

TEST_F(EditeurConfig, NoModelNoEditor)
{
    // An empty program folder, hence no model to copy from.
    vttest::TempDir vide;
    bool vu = false;
    // QuandEditeur would not do here: its timer stops only once an editor is seen, and would go on
    // polling after this test.
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [&vu] {
        if (auto* d = qobject_cast<TFenParamGoogleCalendar*>(QApplication::activeModalWidget())) {
            vu = true;
            // Closes an editor that opened against expectation, so that the test fails instead of
            // hanging.
            d->reject();
        }
    });
    minuterie->start(10);
    EditeFichierConfig(nullptr, TFichierConfig::GoogleGmail, dossier.str(), vide.str());
    // Deleted while `vu`, which its lambda refers to, is still alive.
    delete minuterie;
    EXPECT_FALSE(vu);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].titre, tx::TitreOuverture);
    // The failed opening leaves no empty file behind either.
    EXPECT_FALSE(fs::exists(dossier / "system" / "google" / "google-gmail.conf"));
}

} // namespace
