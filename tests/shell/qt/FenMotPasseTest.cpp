// The access password prompt, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/QtPlatform.h"
#include "shell/MotPasseAcces.h"
#include "shell/qt/FenMotPasse.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"

namespace {

using ScriptPrompts = vttest::ScriptModaux<TFenMotPasse>;

// Types texte into the password field, then presses fin, which decides how the prompt ends: Return
// or Enter submits, Escape cancels. The field must be empty on entry, so in a script of several
// prompts this also checks that a refused password is not left in the next one.
void Tape(TFenMotPasse* d, const QString& texte, Qt::Key fin)
{
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(*d, "edtMotPasse")->text().isEmpty());
    QTest::keyClicks(vttest::Enfant<QLineEdit>(*d, "edtMotPasse"), texte);
    QTest::keyClick(vttest::Enfant<QLineEdit>(*d, "edtMotPasse"), fin);
}

TEST(FenMotPasse, LayoutAndLengthLimit)
{
    std::string reponse;
    TFenMotPasse d(nullptr, &reponse);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Accès à VantorTool"));
    EXPECT_EQ(vttest::Enfant<QLabel>(d, "lblNomApplication")->text(), "Vantortool Builder - version 2020-6-8");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtMotPasse")->echoMode(), QLineEdit::Password);
    // Thirty keystrokes overrun the limit, so the size check below proves truncation and needs
    // LongueurMaxMotPasse to stay at 30 or less.
    QTest::keyClicks(vttest::Enfant<QLineEdit>(d, "edtMotPasse"), QString(30, 'x'));
    EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtMotPasse")->text().size(), static_cast<int>(shell::LongueurMaxMotPasse));
}

TEST(FenMotPasse, PromptRepeatsUntilTheExactPasswordOrCancel)
{
    // One run of DemandeMotPasse: actions holds one step per expected prompt, in order, and
    // resultat is what the call must return.
    struct Cas {
        const char* nom;
        std::vector<std::function<void(TFenMotPasse*)>> actions;
        bool resultat;
    } cas[] = {
        {"enter submits", {[](TFenMotPasse* d) { Tape(d, "Sec;ret", Qt::Key_Return); }}, true},
        {"ok button submits",
         {[](TFenMotPasse* d) {
             QTest::keyClicks(vttest::Enfant<QLineEdit>(*d, "edtMotPasse"), "Sec;ret");
             vttest::Enfant<QPushButton>(*d, "btnOk")->click();
         }},
         true},
        {"wrong case then right",
         {[](TFenMotPasse* d) { Tape(d, "sec;ret", Qt::Key_Return); },
          [](TFenMotPasse* d) { Tape(d, "SEC;RET", Qt::Key_Return); },
          [](TFenMotPasse* d) { Tape(d, "Sec;ret", Qt::Key_Enter); }},
         true},
        {"escape cancels", {[](TFenMotPasse* d) { Tape(d, "Sec", Qt::Key_Escape); }}, false},
        {"wrong then cancel button",
         {[](TFenMotPasse* d) { Tape(d, "faux", Qt::Key_Return); },
          [](TFenMotPasse* d) { vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click(); }},
         false},
    };
    for (Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Counted before the move below, which leaves c.actions in an unspecified state.
        const size_t nombre = c.actions.size();
        ScriptPrompts script(std::move(c.actions));
        EXPECT_EQ(DemandeMotPasse(nullptr, "Sec;ret"), c.resultat);
        // Catches a prompt that closes too early: if "sec;ret" were accepted, "wrong case then
        // right" would still return true, but with one step played instead of three.
        EXPECT_EQ(script.Joues(), nombre);
    }
}

} // namespace
