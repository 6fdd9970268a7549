// The e-mail settings dialog driven as a user would: server type, encryption, framed passwords,
// the host check, and the stored EMail value that results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "dossier/MotsPasseComptes.h"
#include "dossier/ParamEMail.h"
#include "dossier/TextesSites.h"
#include "dossier/qt/FenPtesEMail.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "support/FauxHorloge.h"
#include "support/FauxServiceMessages.h"
#include "support/EnfantNomme.h"

namespace {

namespace tx = textes::email;

// Comparing with a fixed text works only while the installed random source returns 0; another
// source gives another framing of the same password.
const std::string Cadre = std::string(37, '0');   // a framed empty password, every draw 0

// Replaces the message and random services for each test. Each fake is declared before the object
// that installs it, so it is built first and destroyed last, and the installed service never
// outlives its target.
class ProprietesEMail : public ::testing::Test {
protected:
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    vttest::AleatoireScripte zero{[] { return 0; }};
    plat::ServiceInstalle<plat::ServiceAleatoire> installeAleatoire{&zero};
};

TEST_F(ProprietesEMail, EmptySettingsOpenOnPhpIniAndStoreNoSmtpPart)
{
    TParamEMail email;
    TFenPtesEMail d(nullptr, &email);
    d.show();
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(&d, "rbServeurPhpIni")->isChecked());
    EXPECT_FALSE(vttest::Enfant<QLineEdit>(&d, "edtHostSMTP")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QComboBox>(&d, "cboConnexionChiffree")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(&d, "cacAuthentificationRequise")->isEnabled());
    // The debug box stays usable with php.ini, while the host, encryption and authentication
    // controls are disabled.
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(&d, "cacDebugEmail")->isEnabled());
    EXPECT_EQ(vttest::Enfant<QLabel>(&d, "lblInfoServeur")->text(), plat::VersQString(tx::InfoPhpIni));
    EXPECT_EQ(vttest::Enfant<QTabWidget>(&d, "Pages")->currentIndex(), 0);
    EXPECT_EQ(vttest::Enfant<QComboBox>(&d, "cboConnexionChiffree")->currentText(), "Aucune");
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    // The text starts at AdresseImapSent: the main server's keys, from Host to DebugEmail, are
    // left out for php.ini. The untouched empty PasswordUndelivered is stored framed, whereas the
    // other two passwords stay bare.
    EXPECT_EQ(email.DonneValeur(),
              "AdresseImapSent=;UserNameUndelivered=;PasswordUndelivered=" + Cadre +
                  ";AdresseImapUndelivered=;EmailUndelivered=;UserNameSendEmailing=;PasswordSendEmailing=;"
                  "EmailSendEmailing=;EmailRepondreASendEmailing=;NomEnClairSendEmailing=;"
                  "UserNameSendNotification=;PasswordSendNotification=;EmailSendNotification=;"
                  "NomEnClairSendNotification=;Smtp-Emailing-Specifique=0;Host-Emailing=;Port-Emailing=;"
                  "Securite-Emailing=;Authentification-Emailing=1;DesactiverControleCertificat-Emailing=0");
    EXPECT_EQ(DecadreMotPasseCompte(email.PasswordUndelivered), "");
}

// The server type's explanation above the pages changes with the type; the pages stay where
// they are, and the explanation reads whole. The dialog is made narrow enough for the longer
// explanation to take more lines than the shorter one.
TEST_F(ProprietesEMail, ChangingTheServerTypeMovesNothing)
{
    TParamEMail email;
    TFenPtesEMail d(nullptr, &email);
    d.show();
    auto* info = vttest::Enfant<QLabel>(&d, "lblInfoServeur");
    const int longue = info->fontMetrics().horizontalAdvance(plat::VersQString(tx::InfoPersonnalise));
    // Two thirds of the one-line width forces the longer text to wrap: a text of 900 pixels gives
    // a dialog of 600. The minimum width wins if it is larger, since the dialog cannot be narrower
    // than its content allows.
    d.resize(std::max(d.minimumSizeHint().width(), longue * 2 / 3), d.height());
    // Lets the pending resize and layout work finish; the geometry read below is the reference for
    // each later comparison.
    QApplication::processEvents();
    auto* pages = vttest::Enfant<QTabWidget>(&d, "Pages");
    const QRect place = pages->geometry();
    // Empty settings open on php.ini, so this order goes to the custom server, back, and there
    // again, covering both directions of the change.
    for (const char* choix : {"rbServeurPersonnalise", "rbServeurPhpIni", "rbServeurPersonnalise"}) {
        SCOPED_TRACE(choix);
        vttest::Enfant<QRadioButton>(&d, choix)->click();
        QApplication::processEvents();
        EXPECT_EQ(pages->geometry(), place);
        // heightForWidth gives the height the wrapped text needs at the present width; a smaller
        // label would cut off its last line.
        EXPECT_GE(info->height(), info->heightForWidth(info->width()));
        EXPECT_LE(info->geometry().bottom(), place.top());
    }
}

TEST_F(ProprietesEMail, StoredEncryptionSelectsItsItemIgnoringCase)
{
    // Pairs a stored text with the expected combo index. An unknown value such as "starttls"
    // selects nothing, hence -1, while "TLS" and "tls" both select item 2.
    const std::pair<const char*, int> cas[] = {{"", 0}, {"ssl", 1}, {"TLS", 2}, {"tls", 2}, {"starttls", -1}};
    for (const auto& [stocke, indice] : cas) {
        TParamEMail email;
        // With a host the record is not a php.ini one, whose OK would leave the encryption out
        // whatever the combo shows.
        email.Host = "smtp";
        email.Securite = stocke;
        email.SecuriteEmailing = stocke;
        TFenPtesEMail d(nullptr, &email);
        EXPECT_EQ(vttest::Enfant<QComboBox>(&d, "cboConnexionChiffree")->currentIndex(), indice) << stocke;
        EXPECT_EQ(vttest::Enfant<QComboBox>(&d, "cboConnexionChiffreeEmailing")->currentIndex(), indice) << stocke;
        d.show();
        vttest::Enfant<QPushButton>(&d, "btnOk")->click();
        // OK stores the selected item's own spelling, so "TLS" comes back as "tls". Index 0 and
        // index -1 both store an empty text, which means an unknown value does not survive OK.
        const std::string attendu = indice <= 0 ? "" : indice == 1 ? "ssl" : "tls";
        EXPECT_EQ(email.Securite, attendu) << stocke;
        EXPECT_EQ(email.SecuriteEmailing, attendu) << stocke;
    }
}

TEST_F(ProprietesEMail, CustomServerNeedsAHostAndStoresEveryEntry)
{
    TParamEMail email;
    email.PasswordSendEmailing = EncadreMotPasseCompte("ancien");
    // A copy taken before the dialog opens, as the reference for the refused OK.
    const TParamEMail avant = email;
    TFenPtesEMail d(nullptr, &email);
    d.show();
    // The stored form is framed but the field holds the plain password.
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtMotPasseSendEmailing")->text(), "ancien");
    vttest::Enfant<QRadioButton>(&d, "rbServeurPersonnalise")->click();
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(&d, "edtHostSMTP")->isEnabled());
    EXPECT_EQ(vttest::Enfant<QLabel>(&d, "lblInfoServeur")->text(), plat::VersQString(tx::InfoPersonnalise));
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_TRUE(d.isVisible());
    // Stops the test here if no message came, because the next line reads element 0.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, tx::HostObligatoire);
    EXPECT_EQ(email.DonneValeur(), avant.DonneValeur());   // nothing copied yet

    vttest::Enfant<QLineEdit>(&d, "edtHostSMTP")->setText("smtp.exemple.fr");
    vttest::Enfant<QLineEdit>(&d, "edtPortSMTP")->setText("465");
    vttest::Enfant<QComboBox>(&d, "cboConnexionChiffree")->setCurrentIndex(1);
    vttest::Enfant<QCheckBox>(&d, "cacDesactiverControleCertificat")->setChecked(true);
    vttest::Enfant<QCheckBox>(&d, "cacDebugEmail")->setChecked(true);
    vttest::Enfant<QLineEdit>(&d, "edtMotPasseUndelivered")->setText("abc");
    // Emptying a field that held a password stores a bare empty value, not a framed one: the
    // expected text has PasswordSendEmailing= with nothing after it.
    vttest::Enfant<QLineEdit>(&d, "edtMotPasseSendEmailing")->clear();
    vttest::Enfant<QLineEdit>(&d, "edtMotPasseSendNotification")->setText("abc");
    vttest::Enfant<QLineEdit>(&d, "edtNomEnClairSendNotification")->setText("Service client");
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    // With each draw at 0 the framed "abc" has 15 + 6 + 22 = 43 characters, against 37 for the
    // empty password: two more per character. The same text serves for both passwords because the
    // draws never vary.
    const std::string cadreAbc = std::string(15, '0') + "j0d0l0" + std::string(22, '0');
    // With a custom server the text begins with Host and the other main server keys, which the
    // php.ini case omits.
    EXPECT_EQ(email.DonneValeur(),
              "Host=smtp.exemple.fr;Port=465;Securite=ssl;Authentification=1;DesactiverControleCertificat=1;"
              "DebugEmail=1;AdresseImapSent=;UserNameUndelivered=;PasswordUndelivered=" + cadreAbc +
                  ";AdresseImapUndelivered=;EmailUndelivered=;UserNameSendEmailing=;PasswordSendEmailing=;"
                  "EmailSendEmailing=;EmailRepondreASendEmailing=;NomEnClairSendEmailing=;"
                  "UserNameSendNotification=;PasswordSendNotification=" + cadreAbc +
                  ";EmailSendNotification=;NomEnClairSendNotification=Service client;"
                  "Smtp-Emailing-Specifique=0;Host-Emailing=;Port-Emailing=;Securite-Emailing=;"
                  "Authentification-Emailing=1;DesactiverControleCertificat-Emailing=0");
}

// The framing of a password is drawn anew each time: an OK that leaves it unchanged keeps the
// stored bytes; a new password is framed again.
TEST_F(ProprietesEMail, AnUnchangedPasswordKeepsItsStoredForm)
{
    TParamEMail email;
    {
        // This source draws 7 instead of 0 and is limited to the block, so the password is framed
        // with draws that the dialog will not repeat.
        vttest::AleatoireScripte sept{[] { return 7; }};
        plat::ServiceInstalle<plat::ServiceAleatoire> autre{&sept};
        email.PasswordUndelivered = EncadreMotPasseCompte("secret");
    }
    const std::string stocke = email.PasswordUndelivered;
    // Guards the test itself: if both framings were equal, the check after OK would pass even when
    // the password had been framed again.
    ASSERT_NE(stocke, EncadreMotPasseCompte("secret")) << "the two framings differ";
    {
        TFenPtesEMail d(nullptr, &email);
        d.show();
        vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    }
    EXPECT_EQ(email.PasswordUndelivered, stocke);

    TFenPtesEMail d(nullptr, &email);
    d.show();
    vttest::Enfant<QLineEdit>(&d, "edtMotPasseUndelivered")->setText("autre");
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    // Compares the unframed password, since the framed bytes depend on the draws.
    EXPECT_EQ(DecadreMotPasseCompte(email.PasswordUndelivered), "autre");
}

TEST_F(ProprietesEMail, PhpIniKeepsTheRecordsDebugFlagAndCancelChangesNothing)
{
    TParamEMail email;
    // A record with a host opens on the custom server, so the host field can be edited before
    // Cancel.
    email.Host = "smtp";
    email.Port = "25";
    email.DebugEmail = true;
    {
        TFenPtesEMail d(nullptr, &email);
        d.show();
        vttest::Enfant<QLineEdit>(&d, "edtHostSMTP")->clear();
        vttest::Enfant<QLineEdit>(&d, "edtAdresseImapSent")->setText("{imap:993/ssl}INBOX/Sent");
        vttest::Enfant<QPushButton>(&d, "btnAnnuler")->click();
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatAnnule);
    }
    // Both a cleared field and a filled one are tried, and neither reaches the record.
    EXPECT_EQ(email.Host, "smtp");
    EXPECT_EQ(email.AdresseImapSent, "");

    TFenPtesEMail d(nullptr, &email);
    d.show();
    vttest::Enfant<QRadioButton>(&d, "rbServeurPhpIni")->click();
    // Unchecked on purpose: with php.ini the box is not copied on OK, so the record keeps the true
    // set at the start.
    vttest::Enfant<QCheckBox>(&d, "cacDebugEmail")->setChecked(false);
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    // Choosing php.ini and confirming erases the host and port of the former custom server and
    // turns authentication off.
    EXPECT_EQ(email.Host, "");
    EXPECT_EQ(email.Port, "");
    EXPECT_FALSE(email.Authentification);
    EXPECT_TRUE(email.DebugEmail);
}

TEST_F(ProprietesEMail, SemicolonInATextIsRefusedRatherThanDropped)
{
    TParamEMail email;
    TFenPtesEMail d(nullptr, &email);
    d.show();
    vttest::Enfant<QLineEdit>(&d, "edtNomEnClairSendEmailing")->setText("Dupont; fils");
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    // Looks for a fragment in plain ASCII, so the check does not depend on the rest of the message
    // or on how accents are encoded.
    EXPECT_NE(messages.messages[0].texte.find("Nom de l'exp"), std::string::npos);
    // A fresh record is the reference: the refused OK has copied none of the fields, not even
    // valid ones.
    EXPECT_EQ(email.DonneValeur(), TParamEMail().DonneValeur());
    vttest::Enfant<QLineEdit>(&d, "edtMotPasseSendEmailing")->setText("a;b");   // a password may hold one: it is scrambled
    vttest::Enfant<QLineEdit>(&d, "edtNomEnClairSendEmailing")->setText("Dupont");
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(DecadreMotPasseCompte(email.PasswordSendEmailing), "a;b");
}

} // namespace
