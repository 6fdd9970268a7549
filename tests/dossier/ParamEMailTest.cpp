/*
 * Checks that mail settings survive being packed into a single EMail line of a configuration file
 * and read back. The record becomes "key=value" items joined by ";", which saving puts in the file
 * and loading splits again. Loading changes just the fields that the line names, so each test that
 * looks for defaults starts from a new record. Most tests pass a file path or the value itself;
 * one goes through the global open dossier, which has to be set before loading and saving and
 * cleared afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "dossier/DossierOuvert.h"
#include "dossier/ParamEMail.h"
#include "platform/CodePage.h"
#include "tests/support/TestSupport.h"

using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

// Expected text of the account items when nothing is filled in: they are written even when empty.
// The final ";" is there because the e-mailing server items follow.
const std::string ComptesVides =
    "AdresseImapSent=;UserNameUndelivered=;PasswordUndelivered=;AdresseImapUndelivered=;"
    "EmailUndelivered=;UserNameSendEmailing=;PasswordSendEmailing=;EmailSendEmailing=;"
    "EmailRepondreASendEmailing=;NomEnClairSendEmailing=;UserNameSendNotification=;"
    "PasswordSendNotification=;EmailSendNotification=;NomEnClairSendNotification=;";
// Closes the value, hence no final ";". Authentication is the one flag here that starts at 1.
const std::string ServeurEmailingDefaut =
    "Smtp-Emailing-Specifique=0;Host-Emailing=;Port-Emailing=;Securite-Emailing=;"
    "Authentification-Emailing=1;DesactiverControleCertificat-Emailing=0";

// Every flag is the opposite of its default and every text is filled in and different from the
// others, so an item that is lost or swapped on the way shows up in a comparison.
TParamEMail Complet()
{
    TParamEMail p;
    p.Host = "smtp.exemple.fr";
    p.Port = "465";
    p.Securite = "ssl";
    p.Authentification = false;
    p.DesactiverControleCertificat = true;
    p.DebugEmail = true;
    p.AdresseImapSent = "{imap.exemple.fr:993/ssl}Sent";
    p.UserNameUndelivered = "retour";
    // Contains "=" on purpose: the value must come back whole although the same sign separates key
    // and value.
    p.PasswordUndelivered = "x7=Qa=b";
    p.AdresseImapUndelivered = "{imap.exemple.fr:993}INBOX";
    p.EmailUndelivered = "retour@exemple.fr";
    p.UserNameSendEmailing = "envoi";
    p.PasswordSendEmailing = "Zz9";
    p.EmailSendEmailing = "news@exemple.fr";
    p.EmailRepondreASendEmailing = "contact@exemple.fr";
    // Converted to the 8-bit code page, so each accented letter is one byte, \xE9 in the expected
    // text.
    p.NomEnClairSendEmailing = plat::Ansi("Société Dupré");
    p.SmtpEmailingSpecifique = true;
    p.HostEmailing = "smtp2.exemple.fr";
    p.PortEmailing = "587";
    p.SecuriteEmailing = "tls";
    p.AuthentificationEmailing = false;
    p.DesactiverControleCertificatEmailing = true;
    p.DebugEmailing = true;
    p.UserNameSendNotification = "notif";
    p.PasswordSendNotification = "Pw";
    p.EmailSendNotification = "notif@exemple.fr";
    p.NomEnClairSendNotification = "Alertes";
    return p;
}

// Loads the text through a real file into a new record, so whatever the text does not name keeps
// its default. The folder can go on return, as the record has already been filled.
TParamEMail LitTexte(const std::string& contenu)
{
    vttest::TempDir dir;
    WriteBytes(dir / "config.conf", contenu);
    TParamEMail p;
    p.ChargeFichier((dir / "config.conf").string());
    return p;
}

} // namespace

TEST(ParamEMail, DefaultsAndValueOfDefaults)
{
    TParamEMail p;
    EXPECT_TRUE(p.Authentification);
    EXPECT_TRUE(p.AuthentificationEmailing);
    EXPECT_FALSE(p.DesactiverControleCertificat || p.DebugEmail || p.SmtpEmailingSpecifique ||
                 p.DesactiverControleCertificatEmailing || p.DebugEmailing);
    // No Host: no first group; no debug items; never a final ";".
    EXPECT_EQ(p.DonneValeur(), ComptesVides + ServeurEmailingDefaut);
}

TEST(ParamEMail, ValueOfAFullRecordInItemOrder)
{
    // The two debug items appear because their flags are set; when false they are left out,
    // whereas the other flags are written as 0 or 1 either way.
    EXPECT_EQ(Complet().DonneValeur(),
              "Host=smtp.exemple.fr;Port=465;Securite=ssl;Authentification=0;DesactiverControleCertificat=1;"
              "DebugEmail=1;"
              "AdresseImapSent={imap.exemple.fr:993/ssl}Sent;UserNameUndelivered=retour;"
              "PasswordUndelivered=x7=Qa=b;AdresseImapUndelivered={imap.exemple.fr:993}INBOX;"
              "EmailUndelivered=retour@exemple.fr;UserNameSendEmailing=envoi;PasswordSendEmailing=Zz9;"
              "EmailSendEmailing=news@exemple.fr;EmailRepondreASendEmailing=contact@exemple.fr;"
              "NomEnClairSendEmailing=Soci\xE9t\xE9 Dupr\xE9;UserNameSendNotification=notif;"
              "PasswordSendNotification=Pw;EmailSendNotification=notif@exemple.fr;"
              "NomEnClairSendNotification=Alertes;"
              "Smtp-Emailing-Specifique=1;Host-Emailing=smtp2.exemple.fr;Port-Emailing=587;"
              "Securite-Emailing=tls;Authentification-Emailing=0;DesactiverControleCertificat-Emailing=1;"
              "DebugEmailing=1");
}

TEST(ParamEMail, SaveWritesGeneralKeyAndReadsBackWhole)
{
    vttest::TempDir dir;
    const auto fichier = dir / "config.conf";
    // The old EMail line must be replaced where it stands, with the lines around it kept byte for
    // byte.
    WriteBytes(fichier, "[GENERAL]\r\nCharSet=ISO-8859-15\r\nEMail=Host=ancien\r\n[BDD]\r\nTable1=x\r\n");
    const TParamEMail p = Complet();
    ASSERT_TRUE(p.SauveFichier(fichier.string()));
    EXPECT_EQ(ReadBytes(fichier),
              "[GENERAL]\r\nCharSet=ISO-8859-15\r\nEMail=" + p.DonneValeur() + "\r\n[BDD]\r\nTable1=x\r\n");

    TParamEMail relu;
    relu.ChargeFichier(fichier.string());
    EXPECT_EQ(relu, p);
}

TEST(ParamEMail, EmptyHostRoundTripKeepsDefaultsOfTheFirstGroup)
{
    vttest::TempDir dir;
    const auto fichier = dir / "config.conf";
    TParamEMail p = Complet();
    // Without a host the whole first group is left out, so port 465, "ssl" and the flags set by
    // Complet are not stored and come back as defaults. The file does not exist yet either: saving
    // creates it.
    p.Host.clear();
    ASSERT_TRUE(p.SauveFichier(fichier.string()));
    EXPECT_EQ(ReadBytes(fichier).find("Host=;"), std::string::npos);

    TParamEMail relu;
    relu.ChargeFichier(fichier.string());
    EXPECT_TRUE(relu.Authentification);
    EXPECT_TRUE(relu.Port.empty());
    EXPECT_TRUE(relu.Securite.empty());
    EXPECT_FALSE(relu.DesactiverControleCertificat);
    EXPECT_FALSE(relu.DebugEmail);
    // The groups after the first do not depend on Host and are read back as saved.
    EXPECT_EQ(relu.AdresseImapSent, p.AdresseImapSent);
    EXPECT_TRUE(relu.DebugEmailing);
}

TEST(ParamEMail, ReadingItems)
{
    // The checks capture nothing, so a lambda converts to this plain function pointer.
    struct Cas {
        const char* fichier;
        void (*verifie)(const TParamEMail&);
    };
    const Cas cas[] = {
        // Flags: "1" exactly is true.
        {"[GENERAL]\r\nEMail=Authentification=0;DebugEmail=1;DebugEmailing=10\r\n",
         [](const TParamEMail& p) {
             EXPECT_FALSE(p.Authentification);
             EXPECT_TRUE(p.DebugEmail);
             EXPECT_FALSE(p.DebugEmailing);
         }},
        // Only the first "=" of an item separates; other order, unknown keys and other letter
        // case ignored; empty items and items without key or "=" ignored.
        {"EMail=PasswordUndelivered=a=b==;;=x;host=h;Port;Port-Emailing=25;Inconnu=1;Host=h1\r\n",
         [](const TParamEMail& p) {
             EXPECT_EQ(p.PasswordUndelivered, "a=b==");
             // "host=h" is ignored because of its case, and "Port" without "=" leaves the port
             // empty.
             EXPECT_EQ(p.Host, "h1");
             EXPECT_EQ(p.Port, "");
             EXPECT_EQ(p.PortEmailing, "25");
             EXPECT_TRUE(p.Authentification);
         }},
        // Any section, trimmed lines, later lines override what they name.
        {"[AUTRE]\n  EMail=Host=a;Port=1  \r\n[GENERAL]\rEMail=Host=b\r\nEMailX=Securite=tls\r\n",
         [](const TParamEMail& p) {
             // The first line gives Host=a and Port=1; the second names Host alone, so the port
             // stays 1. "EMailX" still counts, as only the start of the line is compared, and its
             // items begin after the first "=". The lone \r after [GENERAL] ends a line too.
             EXPECT_EQ(p.Host, "b");
             EXPECT_EQ(p.Port, "1");
             EXPECT_EQ(p.Securite, "tls");
         }},
        // No EMail line, or a line that does not begin with it: defaults.
        {"[GENERAL]\r\nCharSet=UTF-8\r\n;EMail=Host=x\r\nE-Mail=Host=y\r\n",
         [](const TParamEMail& p) { EXPECT_EQ(p, TParamEMail()); }},
    };
    for (const Cas& c : cas) {
        // The checks run inside lambdas, so the trace is what tells which input failed.
        SCOPED_TRACE(c.fichier);
        c.verifie(LitTexte(c.fichier));
    }
}

// Lines longer than any buffer are read whole, and so are the lines after them.
TEST(ParamEMail, LinesOfAnyLength)
{
    // Used twice: in a line before the EMail line, which must not hide it, and in a value that
    // must come back complete with Host still read after it.
    const std::string longue(70000, 'x');
    const TParamEMail p = LitTexte("[BDD]\r\nTable1=" + longue + "\r\n[GENERAL]\r\nEMail=NomEnClairSendEmailing=" +
                                   longue + ";Host=h\r\n");
    EXPECT_EQ(p.NomEnClairSendEmailing, longue);
    EXPECT_EQ(p.Host, "h");
}

TEST(ParamEMail, MissingFileOrFolderKeepsDefaults)
{
    vttest::TempDir dir;
    TParamEMail p;
    p.ChargeFichier((dir / "absent.conf").string());
    // A folder in place of a file is treated like a missing file: no error, and the record is
    // unchanged.
    p.ChargeFichier(dir.str());
    EXPECT_EQ(p, TParamEMail());
}

TEST(ParamEMail, OpenDossierPathWithBackslashes)
{
    vttest::TempDir dir;
    std::filesystem::create_directories(dir / "system");
    WriteBytes(dir / "system" / "config.conf", "[GENERAL]\r\nEMail=Host=smtp\r\n");
    TDossierOuvert dossier(dir.str(), dir.str(), "essai");
    // The global points to a local object, so it must be cleared before the test returns. The
    // checks in between use EXPECT, which does not leave the function, so the reset is reached
    // after a failed check.
    DossierOuvert = &dossier;
    TParamEMail p;
    p.Charge();
    EXPECT_EQ(p.Host, "smtp");
    // With a host present the first group is written, including its empty Securite item, and the
    // changed port joins the host that was loaded.
    p.Port = "25";
    p.Sauve();
    DossierOuvert = nullptr;
    EXPECT_EQ(ReadBytes(dir / "system" / "config.conf"),
              "[GENERAL]\r\nEMail=Host=smtp;Port=25;Securite=;Authentification=1;"
              "DesactiverControleCertificat=0;" +
                  ComptesVides + ServeurEmailingDefaut + "\r\n");
}

TEST(ParamEMail, SemicolonInATextIsRefusedAndNeverSplitsTheValue)
{
    TParamEMail p;
    EXPECT_EQ(p.ChampInvalide(), "");
    // Two fields are invalid, but the message names just the first one in item order.
    p.EmailSendEmailing = "a@x.fr;b@x.fr";
    p.NomEnClairSendNotification = "A;B";
    EXPECT_EQ(p.ChampInvalide(),
              plat::Ansi("Le caractère « ; » ne peut pas être enregistré dans « Adresse e-mail de "
                         "l'expéditeur (e-mailings) ». Veuillez le retirer."));
    EXPECT_EQ(TParamEMail::VerifieTexte("smtp.fr", "Serveur SMTP"), "");
    // A line break is refused as well, since it would end the EMail line in the middle of the
    // value.
    EXPECT_NE(TParamEMail::VerifieTexte("a\r\nb", "Serveur SMTP"), "");

    // Written anyway, the record keeps every item apart: the ";" are left out.
    p.Host = "h;Port=9";
    p.PortEmailing = "2\r\n5";
    const std::string valeur = p.DonneValeur();
    TParamEMail relu;
    relu.LitValeur(valeur);
    // If the ";" were kept, "h;Port=9" would be read as two items and set the port to 9. Without
    // it the text stays in Host as "hPort=9" and Port remains empty.
    EXPECT_EQ(relu.Host, "hPort=9");
    EXPECT_EQ(relu.Port, "");
    EXPECT_EQ(relu.EmailSendEmailing, "a@x.frb@x.fr");
    EXPECT_EQ(relu.NomEnClairSendNotification, "AB");
    // The line break is dropped in the same way, so "2\r\n5" becomes "25".
    EXPECT_EQ(relu.PortEmailing, "25");
    EXPECT_TRUE(relu.AuthentificationEmailing);
}
