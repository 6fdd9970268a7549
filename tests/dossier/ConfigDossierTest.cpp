// config.conf and dossiers.conf as whole files: description, sites, general settings, languages.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <chrono>
#include <utility>
#include <vector>

#include "support/ProcessusEnfant.h"
#include "platform/TexteAnsi.h"
#include "support/TestSupport.h"
#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/EcritureGroupee.h"
#include "platform/NettoyageTemporaires.h"

using namespace plat::litteraux;

namespace {

using plat::Ansi;
using vttest::ReadBytes;
using vttest::WriteBytes;

// Gives the fixture as a byte string, so a test can copy it into a scratch directory and later
// hold the rewritten copy against the same bytes. The fixture in the data directory is never
// itself the file under test.
std::string Fixture(const char* nom)
{
    return ReadBytes(vttest::DataDir() / "dossier" / nom);
}

// A description written back into the file it was read from gives the same bytes.
TEST(ConfigBDD, DescriptionRelueEtReecriteOctetPourOctet)
{
    // Both encodings must give the same records in memory, so one set of expectations serves for
    // the two files. The flag passed to the reading must also be passed to the writing, or the
    // bytes could not come back the same.
    for (const auto& [nom, utf8] : {std::pair{"config-8bits.conf", false}, std::pair{"config-utf8.conf", true}}) {
        vttest::TempDir dir;
        const std::string chemin = (dir / "config.conf").string();
        const std::string original = Fixture(nom);
        WriteBytes(chemin, original);

        TGestionnaireBDD bdd("crm");
        // A null second path means that no dossiers.conf takes part: the one site expected below
        // comes from config.conf itself.
        ASSERT_TRUE(bdd.ChargeLignes(chemin, nullptr, utf8));
        // ASSERT rather than EXPECT, because the lines below index into the list and would read
        // past its end if the count were wrong.
        ASSERT_EQ(bdd.Tables.size(), 2u);
        // The currency symbol is held as the 8-bit byte 0x80 whichever file was read; the UTF-8
        // form exists on disk, not in this field.
        EXPECT_EQ(bdd.Tables[0]->Champs[2]->SymboleMonetaire, "\x80");
        EXPECT_EQ(bdd.Tables[0]->Champs[1]->Textes[0]->Texte, Ansi("Nom, prénom"));
        // Cyrillic has no place in the 8-bit text, so this language is checked through TexteUTF8,
        // and it must survive in the 8-bit file as well as in the UTF-8 one.
        EXPECT_EQ(bdd.Tables[1]->Champs[1]->Textes[1]->TexteUTF8, "Клиент"_utf8);
        // The query holds a semicolon, commas and brackets, which are also separators of the Table
        // line, so this checks that they are taken as text and do not cut the field short.
        EXPECT_EQ(bdd.Tables[1]->Champs[2]->Requete, "SELECT COUNT(*) FROM lignes WHERE a IN (1,2);");
        // Numero is data of the table, not its place. The table is at index 1, and the rewrite
        // below numbers the keys from 1 and still gives the same bytes, so its key is Table2, yet
        // Numero is 3.
        EXPECT_EQ(bdd.Tables[1]->Numero, 3);
        ASSERT_TRUE(bdd.Tables[1]->Notification);
        EXPECT_EQ(bdd.Tables[1]->Notification->MessageNotification, "<b>Nouvelle, commande</b>");
        EXPECT_EQ(bdd.Tables[0]->Triggers.size(), 1u);
        EXPECT_EQ(bdd.Tables[1]->Triggers.size(), 1u);
        EXPECT_EQ(bdd.Procedures.size(), 1u);
        ASSERT_EQ(bdd.Sites.size(), 1u);
        EXPECT_TRUE(bdd.Sites[0]->ConnexionLocaleParametrage);
        ASSERT_EQ(bdd.Liens.size(), 1u);
        EXPECT_EQ(bdd.Liens[0]->Table, "CLIENTS");

        bdd.EffaceLignesTables(chemin);
        ASSERT_TRUE(bdd.EcritStructure(chemin, utf8));
        // The comparison covers the whole file, so the lines that have nothing to do with the
        // description, such as a key with odd spacing around its value, must also come through
        // untouched.
        EXPECT_EQ(ReadBytes(chemin), original) << nom;

        // Read again: the same records.
        TGestionnaireBDD relu("crm");
        ASSERT_TRUE(relu.ChargeLignes(chemin, nullptr, utf8));
        ASSERT_EQ(relu.Tables.size(), bdd.Tables.size());
        // The lists hold pointers, so the records are compared by content through MemeContenu;
        // comparing the pointers would always differ between two managers.
        for (size_t i = 0; i < bdd.Tables.size(); ++i)
            EXPECT_TRUE(relu.Tables[i]->MemeContenu(*bdd.Tables[i])) << i;
        EXPECT_EQ(*relu.Procedures[0], *bdd.Procedures[0]);
        EXPECT_EQ(*relu.Sites[0], *bdd.Sites[0]);
    }
}

// Only the keys of [BDD] count. TableCalendrier in [GENERAL] and Table2 in [EXCHANGE] also begin
// with "Table" and must neither be read as tables nor be erased as old ones.
TEST(ConfigBDD, SectionsEtOrdreDesLignes)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    WriteBytes(chemin, "[GENERAL]\r\nTableCalendrier=X\r\n[BDD]\r\nTable7=B\r\n  Table1=A;;0;0;;;;0;0  \r\n"
                       "Trigger1=T;AFTER;INSERT;absente;x\r\n[EXCHANGE]\r\nTable2=C\r\n");
    TGestionnaireBDD bdd("d");
    ASSERT_TRUE(bdd.ChargeLignes(chemin, nullptr, false));
    ASSERT_EQ(bdd.Tables.size(), 2u);
    // The order of the lines decides, not the number in the key: Table7 stands before Table1, so B
    // comes first. Anything that refers to a table by index must not assume it equals the key
    // number less one.
    EXPECT_EQ(bdd.Tables[0]->Nom, "B");
    EXPECT_EQ(bdd.Tables[1]->Nom, "A");
    // The trigger names the table "absente", which the file does not describe, so it is not handed
    // to the first table for want of a better one. The load still succeeds.
    EXPECT_TRUE(bdd.Tables[0]->Triggers.empty());

    // Fewer tables than keys: only EffaceLignesTables removes the old ones.
    bdd.Tables.pop_back();
    // One table is left, so this writes Table1 alone and Table7 stays behind. Without the erasing
    // step, the next reading would find that leftover line as a table again.
    ASSERT_TRUE(bdd.EcritStructure(chemin, false));
    EXPECT_NE(ReadBytes(chemin).find("Table7=B"), std::string::npos);
    bdd.EffaceLignesTables(chemin);
    ASSERT_TRUE(bdd.EcritStructure(chemin, false));
    // B comes back under Table1 with its missing items filled in, from "B" to "B;;0;0;;;;0;0". The
    // orphan trigger is gone since no table carried it, and the lookalike keys of the other
    // sections are intact.
    EXPECT_EQ(ReadBytes(chemin), "[GENERAL]\r\nTableCalendrier=X\r\n[BDD]\r\nTable1=B;;0;0;;;;0;0\r\n"
                                 "[EXCHANGE]\r\nTable2=C\r\n");
}

#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
TEST(ConfigBDD, FichierAbsentOuLigneTresLongue)
{
    vttest::TempDir dir;
    TGestionnaireBDD bdd("d");
    const std::string dossiers = (dir / "dossiers.conf").string();
    WriteBytes(dossiers, "[d]\r\nParamBDD1=NomCle=X\r\n");
    // A missing config.conf counts as an empty description, not as a failure. The site in the [d]
    // section of dossiers.conf is then not picked up either, as the empty Sites list below shows.
    EXPECT_TRUE(bdd.ChargeLignes((dir / "absent.conf").string(), &dossiers, false));
    EXPECT_TRUE(bdd.Tables.empty());
    EXPECT_TRUE(bdd.Sites.empty());

    // A Table line longer than any buffer is read whole, and the tables after it too.
    std::string champs;
    // Three thousand fields make 58,889 bytes: 15 fixed characters each (45,000), 10,890 digits
    // and 2,999 commas. The first field takes no comma, or the line would open with an empty one.
    for (int i = 0; i < 3000; ++i)
        champs += (i ? "," : "") + std::string("CHAMP_") + std::to_string(i) + "(A:N:255)";
    const std::string chemin = (dir / "config.conf").string();
    WriteBytes(chemin, "[BDD]\r\nTable1=LONGUE;" + champs + ";0;0;;;;0;0\r\nTable2=APRES\r\n");
    ASSERT_TRUE(bdd.ChargeLignes(chemin, nullptr, false));
    ASSERT_EQ(bdd.Tables.size(), 2u);
    EXPECT_EQ(bdd.Tables[0]->Champs.size(), 3000u);
    // A reader that cut the long line would take its remainder for further lines, or lose its
    // place; finding APRES as the second table shows that it resumes exactly at the next key.
    EXPECT_EQ(bdd.Tables[1]->Nom, "APRES");
}
#pragma GCC diagnostic pop

// The full line written for a site of which only the name and the local flag are set, so it also
// records the defaults: MYSQL, PasswordBDDchiffre=1, Actif=0, and no FTP item or remote directory
// at all. Changing a default of TParamSiteWeb or the order of the items means changing this text.
const char* const LigneLocal = "NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=;PortBDD=;DBName=;"
                               "LoginBDD=;PasswordBDD=;PasswordBDDchiffre=1;Actif=0;UtilisateurEmail=;"
                               "UrlSite=;ForcerHTTPS=0";

TEST(ConfigBDD, SitesDansLesDeuxFichiers)
{
    vttest::TempDir dir;
    const std::string config = (dir / "config.conf").string();
    const std::string dossiers = (dir / "dossiers.conf").string();
    // The bytes C9 and E9 are the accented letters of the 8-bit encoding, matching the false
    // passed as the UTF-8 flag below.
    WriteBytes(config, "[BDD]\r\nParamBDD1=NomCle=ANCIEN;ConnexionLocaleParametrage=0\r\nParamBDD2=NomCle=\xC9t\xE9\r\n");
    WriteBytes(dossiers, "[crm]\r\nParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1\r\n[autre]\r\nParamBDD1=x\r\n");

    TGestionnaireBDD bdd("crm");
    ASSERT_TRUE(bdd.ChargeLignes(config, &dossiers, false));
    // Two sites from config.conf, then the one of the [crm] section, in that order. The ParamBDD1
    // of [autre] belongs to another dossier and is not counted.
    ASSERT_EQ(bdd.Sites.size(), 3u);
    EXPECT_EQ(bdd.Sites[0]->NomCle, "ANCIEN");
    EXPECT_EQ(bdd.Sites[1]->NomCle, Ansi("Été"));
    EXPECT_EQ(bdd.Sites[2]->NomCle, "Local");

    // Every site moves to the dossier's section, numbered from 1; config.conf keeps none.
    bdd.EffaceLignesSites(config, &dossiers);
    // A null list means the manager's own Sites. The old keys of both files were erased just
    // before, because writing starts again at ParamBDD1 and does not by itself remove a higher
    // number left from earlier.
    ASSERT_TRUE(bdd.EcritSites(config, nullptr, &dossiers, false));
    // The keys go but the section header stays, even with nothing under it.
    EXPECT_EQ(ReadBytes(config), "[BDD]\r\n");
    const std::string d = ReadBytes(dossiers);
    EXPECT_EQ(d.find("[crm]\r\nParamBDD1=NomCle=ANCIEN;"), 0u);
    EXPECT_NE(d.find("\r\nParamBDD2=NomCle=\xC9t\xE9;"), std::string::npos);
    EXPECT_NE(d.find("\r\nParamBDD3=NomCle=Local;ConnexionLocaleParametrage=1;"), std::string::npos);
    // Rewriting one dossier's section must leave the section of its neighbour as it was, since
    // dossiers.conf is shared by all of them.
    EXPECT_NE(d.find("[autre]\r\nParamBDD1=x\r\n"), std::string::npos);

    // Without dossiers.conf or without a dossier name, every site goes to config.conf.
    TListeSites liste;
    // The first site keeps the default of StockeDansDossiersConf and the second sets it to false.
    // The same list is then written by two managers, so that the difference in the results comes
    // from the dossier name alone.
    liste.push_back(std::make_unique<TParamSiteWeb>());
    liste.back()->NomCle = "Local";
    liste.back()->ConnexionLocaleParametrage = true;
    liste.push_back(std::make_unique<TParamSiteWeb>());
    liste.back()->NomCle = "R;2";
    liste.back()->StockeDansDossiersConf = false;
    TGestionnaireBDD sansNom("");
    // dossiers.conf is given, but with an empty dossier name there is no section to write to, so
    // the first site goes to config.conf too and the numbering there runs 1, 2.
    ASSERT_TRUE(sansNom.EcritSites(config, &liste, &dossiers, false));
    const std::string c = ReadBytes(config);
    // The semicolon separates the items of a site line, so the one inside the name is written as
    // "\;". Without the backslash the name would read back as "R" and the rest as a stray item.
    EXPECT_EQ(c.find(std::string("[BDD]\r\nParamBDD1=") + LigneLocal + "\r\nParamBDD2=NomCle=R\\;2;"), 0u);

    // Mixed: the two counters run separately.
    vttest::TempDir dir2;
    const std::string config2 = (dir2 / "config.conf").string();
    const std::string dossiers2 = (dir2 / "dossiers.conf").string();
    TGestionnaireBDD mixte("crm");
    // Local goes to dossiers.conf and "R;2" to config.conf, and each is ParamBDD1 in its own file.
    // With one shared counter the second would be ParamBDD2. Neither file exists beforehand; the
    // writing creates them.
    ASSERT_TRUE(mixte.EcritSites(config2, &liste, &dossiers2, false));
    EXPECT_EQ(ReadBytes(dossiers2), std::string("[crm]\r\nParamBDD1=") + LigneLocal + "\r\n");
    EXPECT_EQ(ReadBytes(config2).find("[BDD]\r\nParamBDD1=NomCle=R\\;2;"), 0u);
}

TEST(ConfigBDD, SitesDeConfigEnUTF8DansUnDossierUTF8)
{
    vttest::TempDir dir;
    const std::string config = (dir / "config.conf").string();
    TGestionnaireBDD bdd("");
    // The line is handed over in the 8-bit encoding, which is how the manager holds sites in
    // memory. The conversion to UTF-8 takes place at the writing, on account of the last argument
    // of EcritSites.
    bdd.AjouteSiteDepuisLigne(Ansi("NomCle=Été;RootFTP=/dossier à"));
    ASSERT_TRUE(bdd.EcritSites(config, nullptr, nullptr, true));
    EXPECT_NE(ReadBytes(config).find("ParamBDD1=NomCle=Été;"_utf8), std::string::npos);
    TGestionnaireBDD relu("");
    ASSERT_TRUE(relu.ChargeLignes(config, nullptr, true));
    ASSERT_EQ(relu.Sites.size(), 1u);
    // Equality with the site first added shows that the reading turns the UTF-8 bytes back into
    // the 8-bit form; a missing or doubled conversion would show in the accented letters.
    EXPECT_EQ(*relu.Sites[0], *bdd.Sites[0]);
}

// The example lines of the format, as whole files: read, written back, the same bytes.
TEST(ConfigBDD, LignesDExempleEnFichierEntier)
{
    // In a Table line, semicolons part the items, commas the fields, and colons the options of a
    // field. A comma or colon that belongs to a text is therefore preceded by a backslash, as in
    // "Nom\, prénom" and "Solde \: en cours", and loses it when read.
    const std::string table1 =
        "CLIENTS;ID_CLIENTS(A:P:32:TEXTE|FR=Identifiant),NOM(A:I:50:TYPE_ALPHA=1:TEXTE|FR=Nom\\, pr\xC3\xA9nom:"
        "TEXTE|EN=Name),SOLDE(N:N:12:TYPE_NUM=2:SYMB_MON=\xE2\x82\xAC:NB_DEC=2:TEXTE|FR=Solde \\: en cours);0;0;"
        "TEXTE|FR=Clients:TEXTE|EN=Customers;CLIENTS=COMMANDES;;0;0;InnoDB";
    const std::string suite = "Table2=COMMANDES;PID_CLIENTS(A:I:32:SUP_PAR=1);0;0;;;;0;0\r\n"
                              "Trigger1=TRG_CLIENTS_AI;AFTER;INSERT;CLIENTS;FOR EACH ROW[CRLF]BEGIN[CRLF]...[CRLF]END;\r\n"
                              "Procedure1=FN_SOLDE;FONCTION;DECIMAL|NOT DETERMINISTIC|CONTAINS SQL;P_ID VARCHAR(32);"
                              "BEGIN[CRLF]...[CRLF]END;\r\n";
    // The 8-bit file holds the euro sign as the byte 0x80; the UTF-8 file as "%EURO%".
    std::string table1Ansi = plat::Utf8VersAnsi(table1);
    std::string table1Utf8 = table1;
    // The euro sign takes three bytes in UTF-8, hence the length of the replaced piece. It occurs
    // once in the line, so a single replace is enough.
    table1Utf8.replace(table1Utf8.find("\xE2\x82\xAC"), 3, "%EURO%");
    for (const auto& [ligne, utf8] : {std::pair{table1Ansi, false}, std::pair{table1Utf8, true}}) {
        vttest::TempDir dir;
        const std::string chemin = (dir / "config.conf").string();
        const std::string original = "[BDD]\r\nTable1=" + ligne + "\r\n" + suite;
        WriteBytes(chemin, original);
        TGestionnaireBDD bdd("crm");
        ASSERT_TRUE(bdd.ChargeLignes(chemin, nullptr, utf8));
        ASSERT_EQ(bdd.Tables.size(), 2u);
        const TTableBDD& clients = *bdd.Tables[0];
        EXPECT_EQ(clients.ClePrimaire, "CLIENTS.ID_CLIENTS");
        EXPECT_EQ(clients.Champs[1]->Textes[0]->Texte, Ansi("Nom, prénom"));
        EXPECT_EQ(clients.Champs[2]->SymboleMonetaire, "\x80");
        // The backslash before the colon is gone and the text is not cut at the colon.
        EXPECT_EQ(clients.Champs[2]->Textes[0]->Texte, "Solde : en cours");
        EXPECT_EQ(clients.Moteur, "InnoDB");
        ASSERT_EQ(clients.Triggers.size(), 1u);
        // The [CRLF] marks stay as they are in memory; they are not turned into line breaks. A
        // body with real line breaks could not be written back on a single line.
        EXPECT_EQ(clients.Triggers[0]->Corps, "FOR EACH ROW[CRLF]BEGIN[CRLF]...[CRLF]END;");
        ASSERT_EQ(bdd.Procedures.size(), 1u);
        const TProcedureBDD& fn = *bdd.Procedures[0];
        EXPECT_EQ(fn.Genre, "FONCTION");
        // The third item packs several values between bars, "DECIMAL|NOT DETERMINISTIC|CONTAINS
        // SQL"; the return type is the first of them, and the rest must still come back at the
        // writing.
        EXPECT_EQ(fn.TypeRetour, "DECIMAL");
        EXPECT_EQ(fn.Parametres, "P_ID VARCHAR(32)");
        EXPECT_EQ(fn.Corps, "BEGIN[CRLF]...[CRLF]END;");
        // With the third argument true, EcritStructure replaces the old Table keys itself, so no
        // call to EffaceLignesTables is needed before it.
        ASSERT_TRUE(bdd.EcritStructure(chemin, utf8, true));
        EXPECT_EQ(ReadBytes(chemin), original) << "utf8=" << utf8;
    }
}

// Triggers are numbered across the tables in table order; every old Trigger and Procedure
// key goes, the Table keys stay unless asked.
TEST(ConfigBDD, TriggersNumerotesDeTableEnTable)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    // One leftover key of each kind, each with a number that the save below does not reuse. Only
    // the Table one may still be there afterwards.
    WriteBytes(chemin, "[BDD]\r\nTable3=VIEILLE\r\nTrigger5=X;AFTER;INSERT;A;x\r\nProcedure9=P;PROCEDURE;INT;;\r\n");
    TGestionnaireBDD bdd("d");
    for (const char* nom : {"A", "B"})
        bdd.Tables.push_back(std::make_unique<TTableBDD>(nom));
    for (const char* nom : {"T1", "T2"}) {
        // The moment and the event are left at their defaults, which the expected file shows as
        // AFTER and INSERT.
        bdd.Tables[0]->Triggers.push_back(std::make_unique<TTriggerBDD>());
        bdd.Tables[0]->Triggers.back()->Nom = nom;
    }
    // The numbering does not start again at each table: A has two triggers, so the first one of B
    // becomes Trigger3. Its values all differ from the defaults, to tell written values from
    // default ones.
    bdd.Tables[1]->Triggers.push_back(std::make_unique<TTriggerBDD>());
    bdd.Tables[1]->Triggers.back()->Nom = "T3";
    bdd.Tables[1]->Triggers.back()->Moment = "BEFORE";
    bdd.Tables[1]->Triggers.back()->Evenement = "DELETE";
    bdd.Tables[1]->Triggers.back()->Corps = "BEGIN[CRLF]SET @a=1;[CRLF]END";
    bdd.Procedures.push_back(std::make_unique<TProcedureBDD>());
    // Only the name is set; the expected line shows the defaults of a routine: PROCEDURE, INT, NOT
    // DETERMINISTIC, CONTAINS SQL, with no parameters and no body.
    bdd.Procedures.back()->Nom = "P1";
    ASSERT_TRUE(bdd.EcritStructure(chemin, false));
    // The surviving Table3 keeps its place ahead of the new Table1 and Table2, and the table name
    // in each Trigger line comes from the table that owns the trigger, not from the trigger
    // itself.
    EXPECT_EQ(ReadBytes(chemin), "[BDD]\r\nTable3=VIEILLE\r\nTable1=A;;0;0;;;;0;0\r\nTable2=B;;0;0;;;;0;0\r\n"
                                 "Trigger1=T1;AFTER;INSERT;A;\r\nTrigger2=T2;AFTER;INSERT;A;\r\n"
                                 "Trigger3=T3;BEFORE;DELETE;B;BEGIN[CRLF]SET @a=1;[CRLF]END\r\n"
                                 "Procedure1=P1;PROCEDURE;INT|NOT DETERMINISTIC|CONTAINS SQL;;\r\n");
}

// A trigger or routine body longer than the INI layer's long buffer is read and saved whole.
TEST(ConfigBDD, CorpsLongsLusEtReecritsEnEntier)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    // 11 bytes before, 70,000 in the middle and 9 after: a body of 70,020 bytes. The distinct
    // ending makes a cut body differ from a whole one in content as well as in length.
    const std::string corps = "BEGIN[CRLF]" + std::string(70000, 'x') + "[CRLF]END";
    const std::string fichier = "[BDD]\r\nTable1=A;;0;0;;;;0;0\r\nTrigger1=T1;AFTER;INSERT;A;" + corps +
                                "\r\nProcedure1=P1;PROCEDURE;INT|NOT DETERMINISTIC|CONTAINS SQL;;" + corps + "\r\n";
    WriteBytes(chemin, fichier);
    TGestionnaireBDD bdd("d");
    ASSERT_TRUE(bdd.ChargeLignes(chemin, nullptr, false));
    ASSERT_EQ(bdd.Tables.size(), 1u);
    ASSERT_EQ(bdd.Tables[0]->Triggers.size(), 1u);
    EXPECT_EQ(bdd.Tables[0]->Triggers[0]->Corps, corps);
    ASSERT_TRUE(bdd.EcritStructure(chemin, false));
    // No erasing is asked for here: the one table is written over its own Table1 key, so the file
    // comes back the same, with both long bodies complete.
    EXPECT_EQ(ReadBytes(chemin), fichier);
}

// The example site lines and the line a new dossier starts with, in dossiers.conf.
TEST(ConfigBDD, LignesDeSiteDExempleEnFichierEntier)
{
    // The three lines take the three forms a site can have: FTP items for this one, a remote
    // directory for the next, and neither for the last. Writing all three back unchanged requires
    // that the items written follow from the site, and that the password text is carried over as
    // it stands.
    const std::string prod = "NomCle=PROD;ConnexionLocaleParametrage=0;TYPEBDD=MYSQL;HostBDD=...;PortBDD=3306;"
                             "DBName=clients;LoginBDD=appli;PasswordBDD=...;PasswordBDDchiffre=1;Actif=0;"
                             "UtilisateurEmail=;HostFTP=...;PortFTP=21;UserNameFTP=depot;PasswordFTP=...;"
                             "PasswordFTPchiffre=1;RootFTP=/appli;ProtocoleFTP=FTPS;UrlSite=...;ForcerHTTPS=1";
    const std::string recette = "NomCle=RECETTE;ConnexionLocaleParametrage=0;TYPEBDD=MYSQL;HostBDD=...;"
                                "PortBDD=3306;DBName=clients;LoginBDD=appli;PasswordBDD=...;PasswordBDDchiffre=1;"
                                "Actif=0;UtilisateurEmail=;RepertoireDistant=W:\\appli;UrlSite=...;ForcerHTTPS=0";
    const std::string nouveau = "NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;"
                                "PortBDD=3306;DBName=crm;LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;"
                                "UtilisateurEmail=;UrlSite=http://localhost/crm";
    vttest::TempDir dir;
    const std::string config = (dir / "config.conf").string();
    const std::string dossiers = (dir / "dossiers.conf").string();
    WriteBytes(config, "[BDD]\r\n");
    const std::string autre = "[autre]\r\nParamBDD1=NomCle=X\r\n";
    // The section [autre] follows directly after the last site, so lines added or removed in [crm]
    // must stop short of its header.
    WriteBytes(dossiers, "[crm]\r\nParamBDD1=" + prod + "\r\nParamBDD2=" + recette + "\r\nParamBDD3=" + nouveau +
                             "\r\n" + autre);
    TGestionnaireBDD bdd("crm");
    ASSERT_TRUE(bdd.ChargeLignes(config, &dossiers, false));
    ASSERT_EQ(bdd.Sites.size(), 3u);
    EXPECT_EQ(bdd.Sites[0]->ProtocoleFTP, "FTPS");
    EXPECT_EQ(bdd.Sites[1]->RepertoireDistant, "W:\\appli");
    EXPECT_TRUE(bdd.Sites[2]->ConnexionLocaleParametrage);
    // The line has no ForcerHTTPS item, and a missing flag reads as false; that is why the save
    // below adds it with the value 0.
    EXPECT_FALSE(bdd.Sites[2]->ForcerHTTPS);
    bdd.EffaceLignesSites(config, &dossiers);
    ASSERT_TRUE(bdd.EcritSites(config, nullptr, &dossiers, false));
    // The new dossier's line gains its ForcerHTTPS item, the only change.
    EXPECT_EQ(ReadBytes(dossiers), "[crm]\r\nParamBDD1=" + prod + "\r\nParamBDD2=" + recette + "\r\nParamBDD3=" +
                                       nouveau + ";ForcerHTTPS=0\r\n" + autre);
    EXPECT_EQ(ReadBytes(config), "[BDD]\r\n");
}

// A line that the file cannot hold (a line break in a value) leaves the files as they were,
// rather than a description or a set of sites with holes.
TEST(ConfigBDD, LigneRefuseeLaisseLesFichiersIntacts)
{
    vttest::TempDir dir;
    const std::string config = (dir / "config.conf").string();
    const std::string dossiers = (dir / "dossiers.conf").string();
    const std::string avantConfig = "[BDD]\r\nTable1=A;;0;0;;;;0;0\r\nTable2=B;;0;0;;;;0;0\r\nParamBDD1=NomCle=C\r\n";
    const std::string avantDossiers = "[crm]\r\nParamBDD1=NomCle=D\r\n";
    WriteBytes(config, avantConfig);
    WriteBytes(dossiers, avantDossiers);

    TGestionnaireBDD bdd("crm");
    ASSERT_TRUE(bdd.ChargeLignes(config, &dossiers, false));
    // The first table is valid and the second is not, so a writer that went line by line would
    // already have replaced Table1 when it met the fault. All lines must be checked before the
    // first change to the file.
    bdd.Tables[1]->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "deux\r\nlignes", ""));
    EXPECT_FALSE(bdd.EcritStructure(config, false, true));
    EXPECT_EQ(ReadBytes(config), avantConfig);
    auto trigger = std::make_unique<TTriggerBDD>();
    // A lone line feed is enough for a refusal; it need not be a full CR LF pair.
    trigger->Corps = "a\nb";
    // The faulty text is removed first, so that the second refusal can come only from the trigger
    // body.
    bdd.Tables[1]->Textes.clear();
    bdd.Tables[0]->Triggers.push_back(std::move(trigger));
    EXPECT_FALSE(bdd.EcritStructure(config, false, true));
    EXPECT_EQ(ReadBytes(config), avantConfig);

    // Index 1 is site D, from dossiers.conf; site C from config.conf comes first and is valid. The
    // save spans two files, and a refusal caused by one line must leave both of them alone.
    bdd.Sites[1]->UrlSite = "http://h/\r\n";
    EXPECT_FALSE(bdd.EcritSites(config, nullptr, &dossiers, false));
    EXPECT_EQ(ReadBytes(config), avantConfig);
    EXPECT_EQ(ReadBytes(dossiers), avantDossiers);
}

// A site that both files hold (a save of the sites cut short between dossiers.conf and
// config.conf leaves it so) is read once, as dossiers.conf has it; a site is known by its
// exact name, a nameless one by its whole line.
TEST(ConfigBDD, SiteDesDeuxFichiersLuUneFois)
{
    vttest::TempDir dir;
    const std::string config = (dir / "config.conf").string();
    const std::string dossiers = (dir / "dossiers.conf").string();
    TGestionnaireBDD lignes("");
    // Passing the short text through a manager gives the complete line that a save would write,
    // with every default spelled out. AjouteSiteDepuisLigne returns the site it has just added,
    // which the manager goes on holding.
    const std::string sansNom = TGestionnaireBDD::DonneLigneSite(*lignes.AjouteSiteDepuisLigne("HostBDD=sans-nom"));
    // PROD (1 and 6) and the nameless "sans-nom" (5) are also in [crm] and must give way. RECETTE
    // stays because its twin belongs to [autre], "prod" because letter case counts, and
    // "autre-sans-nom" because its content differs.
    WriteBytes(config, "[BDD]\r\n"
                       "ParamBDD1=NomCle=PROD;HostBDD=ancien\r\n"
                       "ParamBDD2=NomCle=RECETTE;HostBDD=recette\r\n"
                       "ParamBDD3=NomCle=prod;HostBDD=minuscules\r\n"
                       "ParamBDD4=HostBDD=autre-sans-nom\r\n"
                       "ParamBDD5=HostBDD=sans-nom\r\n"
                       "ParamBDD6=NomCle=PROD;HostBDD=ancien-bis\r\n");
    // The nameless site stands here in its complete form and in config.conf as the bare
    // "HostBDD=sans-nom". They must still be recognised as one site, so the comparison is between
    // the lines the sites would be written as, not the raw text of the files.
    WriteBytes(dossiers, "[crm]\r\nParamBDD1=NomCle=PROD;HostBDD=nouveau\r\nParamBDD2=" + std::string(LigneLocal) +
                             "\r\nParamBDD3=" + sansNom + "\r\n[autre]\r\nParamBDD1=NomCle=RECETTE\r\n");

    TGestionnaireBDD bdd("crm");
    ASSERT_TRUE(bdd.ChargeLignes(config, &dossiers, false));
    std::vector<std::pair<std::string, std::string>> lus;
    for (const auto& site : bdd.Sites)
        lus.emplace_back(site->NomCle, site->HostBDD);
    EXPECT_EQ(lus, (std::vector<std::pair<std::string, std::string>>{{"RECETTE", "recette"},
                                                                      {"prod", "minuscules"},
                                                                      {"", "autre-sans-nom"},
                                                                      {"PROD", "nouveau"},
                                                                      {"Local", ""},
                                                                      {"", "sans-nom"}}));

    // Without dossiers.conf, config.conf is read as it stands, a name given twice included.
    TGestionnaireBDD seul("crm");
    ASSERT_TRUE(seul.ChargeLignes(config, nullptr, false));
    EXPECT_EQ(seul.Sites.size(), 6u);
}

// The first save of a dossier's sites still in config.conf, killed at every system call it
// makes (a traced child process): read back, each site is there once, as it was; and once the
// next start has settled what the kill left, both files are as before the save or as after it.
TEST(ConfigBDD, SauvegardeDesSitesTueeAChaqueAppelSysteme)
{
    vttest::TempDir dir;
    vttest::TempDir prog;
    // Declared after the directory whose path it takes, so it is destroyed before that directory.
    vttest::ProgrammeDans programme{prog.path()};
    const std::string config = (dir / "config.conf").string();
    const std::string dossiers = (dir / "dossiers.conf").string();
    TGestionnaireBDD modele("");
    std::vector<std::string> lignes;
    // Each line goes through a site and back, which gives it the exact form a save writes. The
    // files before and after can then be spelled out and compared byte for byte.
    for (const char* ligne : {"NomCle=PROD;HostBDD=db.prod;DBName=crm;UrlSite=https://prod/vt",
                              "NomCle=RECETTE;RepertoireDistant=/srv/recette;UrlSite=https://recette/vt", LigneLocal})
        lignes.push_back(TGestionnaireBDD::DonneLigneSite(*modele.AjouteSiteDepuisLigne(ligne)));
    const std::string configInitial = "[GENERAL]\r\nCharSet=ISO-8859-15\r\n[BDD]\r\nTable1=A;;0;0;;;;0;0\r\n"
                                      "ParamBDD1=" + lignes[0] + "\r\nParamBDD2=" + lignes[1] + "\r\n[EXCHANGE]\r\n";
    const std::string dossiersInitial = "[Dossiers]\r\nDossier1=crm\r\n[crm]\r\nParamBDD1=" + lignes[2] + "\r\n";
    const std::string configFinal = "[GENERAL]\r\nCharSet=ISO-8859-15\r\n[BDD]\r\nTable1=A;;0;0;;;;0;0\r\n[EXCHANGE]\r\n";
    // The sites from config.conf come first because they are loaded first, so the one already in
    // dossiers.conf moves from ParamBDD1 to ParamBDD3.
    const std::string dossiersFinal = "[Dossiers]\r\nDossier1=crm\r\n[crm]\r\nParamBDD1=" + lignes[0] + "\r\nParamBDD2=" +
                                      lignes[1] + "\r\nParamBDD3=" + lignes[2] + "\r\n";
    ASSERT_TRUE(plat::CleDuProgramme());   // the children's, once for all

    int entreDeux = 0;
    bool termine = false;
    // Each pass lets the child go one system call further than the pass before. The loop ends with
    // the first child that finishes before its call number is reached; the upper bound merely
    // keeps a save that never ends from looping for good.
    for (int appel = 1; !termine && appel < 100'000; ++appel) {
        // Both files are put back on every pass, since the previous child may have left them old,
        // new or one of each.
        WriteBytes(config, configInitial);
        WriteBytes(dossiers, dossiersInitial);
        TGestionnaireBDD bdd("crm");
        // The loading is done in the parent, before the child exists, so the counted calls belong
        // to the save and not to the reading.
        ASSERT_TRUE(bdd.ChargeLignes(config, &dossiers, false));
        ASSERT_EQ(bdd.Sites.size(), 3u);
        // A save that returns false makes the child leave with status 1, so that a refused save is
        // not mistaken for a completed one.
        const vttest::FinEnfantTrace fin = vttest::TueALAppel([&] {
            if (!bdd.RemplaceLignesSites(config, &dossiers))
                ::_exit(1);
        }, appel);
        if (fin == vttest::FinEnfantTrace::NonTracable)
            GTEST_SKIP() << "system calls cannot be traced here";
        ASSERT_TRUE(fin == vttest::FinEnfantTrace::Tue || fin == vttest::FinEnfantTrace::Termine) << "call " << appel;
        termine = fin == vttest::FinEnfantTrace::Termine;

        std::string c = ReadBytes(config), d = ReadBytes(dossiers);
        // Counts the passes where dossiers.conf was already new while config.conf was still not,
        // the state in which both files hold PROD and RECETTE.
        entreDeux += c != configFinal && d == dossiersFinal;
        TGestionnaireBDD relu("crm");
        // This reading comes before the settling on purpose. In the mixed state the files hold
        // five site lines, two in config.conf and three in dossiers.conf, and the loading must
        // still bring them down to the same three in the same order.
        ASSERT_TRUE(relu.ChargeLignes(config, &dossiers, false)) << "call " << appel;
        ASSERT_EQ(relu.Sites.size(), 3u) << "call " << appel << "\n" << c << "\n" << d;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(*relu.Sites[i]), lignes[i]) << "call " << appel;
        // Stands for the next start: it either completes the interrupted pair of writes or leaves
        // the old one. After it, the mixed state that was accepted above is no longer allowed.
        plat::RegleEcrituresGroupees();
        c = ReadBytes(config);
        d = ReadBytes(dossiers);
        EXPECT_TRUE((c == configInitial && d == dossiersInitial) || (c == configFinal && d == dossiersFinal))
            << "call " << appel << "\n" << c << "\n" << d;
        // The state as before the save is a fair outcome for a killed child, but not for one that
        // ran to the end.
        if (termine) {
            EXPECT_EQ(c, configFinal);
            EXPECT_EQ(d, dossiersFinal);
        }
    }
    EXPECT_TRUE(termine) << "the save never ended";
    // Some kills fell between the renames of dossiers.conf and config.conf.
    EXPECT_GT(entreDeux, 0);
}

namespace {

// The sites' save killed between its renames (dossiers.conf in place, config.conf not).
int TueAuRenommageDeConfig(plat::EtapeEcritureGroupee etape, size_t indice)
{
    // Index 1 is the second file of the group, config.conf; dossiers.conf has index 0. The hook
    // runs before the step it announces, so dossiers.conf is renamed by then and config.conf is
    // not. SIGKILL cannot be caught, so no clean-up code of the process runs.
    if (etape == plat::EtapeEcritureGroupee::Renommage && indice == 1)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

// config.conf that cannot be renamed over (an immutable file): the settling's rename refused.
int RenommageDeConfigRefuse(plat::EtapeEcritureGroupee etape, size_t indice)
{
    // The value returned by a hook is the error the step is to fail with; 0 lets it go ahead.
    // Unlike the hook above, this one leaves the process alive, so the refusal can be seen in the
    // report.
    return etape == plat::EtapeEcritureGroupee::Renommage && indice == 1 ? EPERM : 0;
}

} // namespace

// The sites' save cut between its renames while config.conf cannot be replaced: its completion
// waits, the clean-ups of a dossier opened two hours later keep what it needs, and the start
// after config.conf can be replaced again completes it, every site kept.
TEST(ConfigBDD, SauvegardeDesSitesEnAttenteAcheveeApresLeNettoyage)
{
    vttest::TempDir dir;
    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    const std::string config = (dir / "crm" / "system" / "config.conf").string();
    const std::string dossiers = (dir / "dossiers.conf").string();
    std::filesystem::create_directories(dir / "crm" / "system");
    const std::string prod = "NomCle=PROD;HostBDD=db.prod;DBName=crm;UrlSite=https://prod/vt";
    WriteBytes(config, "[GENERAL]\r\nCharSet=ISO-8859-15\r\n[BDD]\r\nParamBDD1=" + prod + "\r\n");
    WriteBytes(dossiers, std::string("[Dossiers]\r\nDossier1=crm\r\n[crm]\r\nParamBDD1=") + LigneLocal + "\r\n");
    TGestionnaireBDD bdd("crm");
    ASSERT_TRUE(bdd.ChargeLignes(config, &dossiers, false));
    ASSERT_EQ(bdd.Sites.size(), 2u);
    // Added in memory only. It is in neither file when the save is cut, so finding it at the end
    // proves that the new content of the save was kept, not just the old lines.
    bdd.AjouteSiteDepuisLigne("NomCle=RECETTE;RepertoireDistant=/srv/recette;UrlSite=https://recette/vt");
    std::vector<std::string> lignes;
    for (const auto& site : bdd.Sites)
        lignes.push_back(TGestionnaireBDD::DonneLigneSite(*site));
    ASSERT_TRUE(plat::CleDuProgramme());

    // Set before the child is started, so that the child has it too. The parent must change it
    // before settling anything, or it would kill itself at the same step.
    plat::FixeCrochetEcritureGroupee(TueAuRenommageDeConfig);
    const int etat = vttest::EtatEnfant([&] { bdd.RemplaceLignesSites(config, &dossiers); });
    ASSERT_TRUE(vttest::TueParSigkill(etat)) << etat;
    plat::FixeCrochetEcritureGroupee(RenommageDeConfigRefuse);
    // The settling retries the rename that the child never made and meets the refusal. It must
    // neither give up on config.conf nor undo dossiers.conf.
    const plat::BilanReglementEcritures attente = plat::RegleEcrituresGroupees();
    plat::FixeCrochetEcritureGroupee(nullptr);
    // dossiers.conf was already in place and is reported as done; config.conf is reported as
    // waiting, which is what allows a later start to take it up again.
    EXPECT_EQ(attente.acheves, std::vector<std::string>{dossiers});
    EXPECT_EQ(attente.enAttente, std::vector<std::string>{config});

    // Times are in nanoseconds: 3 x 3,600 s x 1,000,000,000 is 10,800,000,000,000, far beyond 32
    // bits, hence the LL early in the product. The clock is moved by argument, so nothing has to
    // wait.
    const int64_t plusTard = plat::MaintenantFichiers() + 3 * 3600LL * 1000 * 1000 * 1000;
    // The three calls cover the directories concerned: the dossier, the one holding config.conf,
    // and the one holding dossiers.conf. If they removed the prepared copy of config.conf as an
    // old temporary file, the settling below would have nothing to put in place.
    plat::SupprimeTemporairesAbandonnes((dir / "crm").string(), plusTard, 0);
    plat::SupprimeTemporairesAbandonnes((dir / "crm" / "system").string(), plusTard, 8);
    plat::SupprimeTemporairesAbandonnes(dir.str(), plusTard, 0);

    const plat::BilanReglementEcritures fin = plat::RegleEcrituresGroupees();
    // Both files are reported, in the order of the group, although dossiers.conf had been counted
    // as done the first time as well: the group stays whole until its last file is in place.
    EXPECT_EQ(fin.acheves, (std::vector<std::string>{dossiers, config}));
    EXPECT_TRUE(fin.laisses.empty()) << plat::TexteReglementEcritures(fin);
    TGestionnaireBDD relu("crm");
    ASSERT_TRUE(relu.ChargeLignes(config, &dossiers, false));
    // PROD came from config.conf, Local from dossiers.conf and RECETTE from memory, so the three
    // together cover all the places a site could have been lost from.
    ASSERT_EQ(relu.Sites.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(*relu.Sites[i]), lignes[i]);
}

// The sites' save cut between its renames while the dossier's drive is away at the next start,
// the drive back later under other device and inode numbers (its folder copied back): the
// clean-ups of its opening keep what the save needs, and the start after completes it, every
// site kept, nothing said changed.
TEST(ConfigBDD, SauvegardeDesSitesAcheveeQuandLeDossierRevientAilleursQuAvant)
{
    vttest::TempDir dir;
    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    const std::filesystem::path crm = dir / "crm";
    const std::string config = (crm / "system" / "config.conf").string();
    const std::string dossiers = (dir / "dossiers.conf").string();
    std::filesystem::create_directories(crm / "system");
    WriteBytes(config, "[GENERAL]\r\nCharSet=ISO-8859-15\r\n[BDD]\r\nParamBDD1=NomCle=PROD;HostBDD=db.prod;DBName=crm\r\n");
    WriteBytes(dossiers, std::string("[Dossiers]\r\nDossier1=crm\r\n[crm]\r\nParamBDD1=") + LigneLocal + "\r\n");
    TGestionnaireBDD bdd("crm");
    ASSERT_TRUE(bdd.ChargeLignes(config, &dossiers, false));
    bdd.AjouteSiteDepuisLigne("NomCle=RECETTE;RepertoireDistant=/srv/recette;UrlSite=https://recette/vt");
    std::vector<std::string> lignes;
    for (const auto& site : bdd.Sites)
        lignes.push_back(TGestionnaireBDD::DonneLigneSite(*site));
    ASSERT_EQ(lignes.size(), 3u);
    ASSERT_TRUE(plat::CleDuProgramme());

    plat::FixeCrochetEcritureGroupee(TueAuRenommageDeConfig);
    const int etat = vttest::EtatEnfant([&] { bdd.RemplaceLignesSites(config, &dossiers); });
    // Removed before the status is checked, since a failing ASSERT leaves the test at once and
    // would otherwise leave the killing hook set for the tests that follow.
    plat::FixeCrochetEcritureGroupee(nullptr);
    ASSERT_TRUE(vttest::TueParSigkill(etat)) << etat;
    const std::filesystem::path absent = dir / "crm-absent";
    std::filesystem::rename(crm, absent);
    const plat::BilanReglementEcritures attente = plat::RegleEcrituresGroupees();
    // A missing directory is reported apart from a refused rename: the save is kept for later
    // rather than judged impossible.
    EXPECT_EQ(attente.dossiersAbsents, std::vector<std::string>{config});
    // Back as a copy: every entry under another inode.
    std::filesystem::copy(absent, crm, std::filesystem::copy_options::recursive);
    // Removed only after the copy is made. While both trees exist, no inode of the first can be
    // given to the second, so the numbers are sure to differ.
    std::filesystem::remove_all(absent);

    const int64_t plusTard = plat::MaintenantFichiers() + 3 * 3600LL * 1000 * 1000 * 1000;
    // The opening of the returned dossier runs its clean-ups before any settling. The file
    // prepared for config.conf came back with the copy and has to outlive them even though its
    // inode is no longer the one it had when the save was cut.
    plat::SupprimeTemporairesAbandonnes(crm.string(), plusTard, 0);
    plat::SupprimeTemporairesAbandonnes((crm / "system").string(), plusTard, 8);
    plat::SupprimeTemporairesAbandonnes(dir.str(), plusTard, 0);
    const plat::BilanReglementEcritures fin = plat::RegleEcrituresGroupees();
    // Only the presence of config.conf is required; how dossiers.conf is reported in this case is
    // left open.
    EXPECT_NE(std::find(fin.acheves.begin(), fin.acheves.end(), config), fin.acheves.end());
    EXPECT_TRUE(fin.laisses.empty()) << plat::TexteReglementEcritures(fin);
    TGestionnaireBDD relu("crm");
    ASSERT_TRUE(relu.ChargeLignes(config, &dossiers, false));
    ASSERT_EQ(relu.Sites.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(*relu.Sites[i]), lignes[i]);
}

// Two programs of one program folder save the sites of two dossiers at once (each adds one):
// one save after the other, each rewriting dossiers.conf from what the other left, so neither
// site is lost and both saves succeed. Twenty pairs (a hundred of bare groups: EcritureGroupeeTest).
TEST(ConfigBDD, DeuxSauvegardesDesSitesALaFoisGardentChacuneSonSite)
{
    vttest::TempDir dir;
    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    const std::string dossiers = (dir / "dossiers.conf").string();
    // Each dossier has its own config.conf, so the two saves meet in one place only, the shared
    // dossiers.conf.
    const std::string configs[2] = {(dir / "crm" / "config.conf").string(), (dir / "autre" / "config.conf").string()};
    const char* noms[2] = {"crm", "autre"};
    for (const char* nom : noms)
        std::filesystem::create_directories(dir / nom);
    ASSERT_TRUE(plat::CleDuProgramme());
    for (int paire = 0; paire < 20; ++paire) {
        SCOPED_TRACE("pair " + std::to_string(paire));
        WriteBytes(dossiers, "[Dossiers]\r\nDossier1=crm\r\nDossier2=autre\r\n[crm]\r\nParamBDD1=NomCle=A1\r\n"
                             "[autre]\r\nParamBDD1=NomCle=B1\r\n");
        for (const std::string& c : configs)
            WriteBytes(c, "[GENERAL]\r\nCharSet=ISO-8859-15\r\n");
        // The pipe serves as a starting gate. Nothing is ever written to it: both children block
        // in read until the last writing end is closed, which then returns 0 to the two of them
        // together.
        int depart[2];
        ASSERT_EQ(::pipe(depart), 0);
        pid_t enfants[2];
        for (int i = 0; i < 2; ++i) {
            TGestionnaireBDD bdd(noms[i]);
            // Both dossiers are loaded before either child may save, so each works from a state
            // that knows nothing of the other's new site. A save that wrote dossiers.conf from
            // that earlier reading would wipe out the other's addition.
            ASSERT_TRUE(bdd.ChargeLignes(configs[i], &dossiers, false));
            bdd.AjouteSiteDepuisLigne(i == 0 ? "NomCle=A2" : "NomCle=B2");
            enfants[i] = ::fork();
            ASSERT_GE(enfants[i], 0);
            if (enfants[i] == 0) {
                ::close(depart[1]);
                // The child's own copy of the writing end has to be closed before this read. While
                // any copy stays open the pipe does not report its end, and the child would wait
                // for itself.
                char c = 0;
                // The statuses tell the failures apart: 4 for the gate, 5 for the save. The child
                // leaves by _exit so that it does not unwind into the parent's test, where the
                // destructors would deal with directories still in use.
                if (::read(depart[0], &c, 1) != 0)   // both start when the parent closes its end
                    ::_exit(4);
                plat::BilanEcritures bilan;
                ::_exit(bdd.RemplaceLignesSites(configs[i], &dossiers, &bilan) ? 0 : 5);
            }
        }
        ::close(depart[0]);
        ::close(depart[1]);
        // Both children are waited for before the files are read. The status is checked with
        // EXPECT, so a failure of the first does not leave the second unreaped.
        for (const pid_t enfant : enfants) {
            int etat = 0;
            ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
            EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
        }
        for (int i = 0; i < 2; ++i) {
            TGestionnaireBDD relu(noms[i]);
            ASSERT_TRUE(relu.ChargeLignes(configs[i], &dossiers, false));
            ASSERT_EQ(relu.Sites.size(), 2u) << noms[i] << "\n" << ReadBytes(dossiers);
            // Index 0 is the site that was in the section from the start, index 1 the one added by
            // the child; each section must have gained its own and not the other's.
            EXPECT_EQ(relu.Sites[1]->NomCle, i == 0 ? "A2" : "B2");
        }
        // Stops at the first pair that fails, so the files shown in the message are those of that
        // pair and the same failure is not repeated for the rest.
        if (::testing::Test::HasFailure())
            break;
    }
}

// --- general settings

TEST(ParamGeneraux, DefautsSansFichier)
{
    vttest::TempDir dir;
    TParamGeneraux p;
    // The missing file is no error: the settings keep the values set at construction. Sizes and
    // delays are held as text, hence the quotes around the numbers below.
    p.ChargeFichier((dir / "absent.conf").string());
    EXPECT_EQ(p.CharSet, "ISO-8859-15");
    EXPECT_EQ(p.CodePoste, "SRV");
    EXPECT_EQ(p.TaillePaquetImport, "300000");
    EXPECT_EQ(p.TaillePaquetExport, "1000");
    EXPECT_EQ(p.TaillePaquetScanner, "100");
    EXPECT_EQ(p.TimeOutDeconnexion, "15");
    EXPECT_EQ(p.IntervalleMonitoringServeur, "30");
    EXPECT_EQ(p.NbrFichesHistoNavigation, "10");
    EXPECT_EQ(p.TitreApplication, "");
    EXPECT_FALSE(p.VerrouFiche || p.AfficheVideSiZero || p.ActivationChatOk);
    EXPECT_EQ(p.CorrespondancesPolicesMemo->DonneNombre(), 0);
    EXPECT_FALSE(p.EstUTF8());
}

TEST(ParamGeneraux, LectureDesValeurs)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    // Each line here is a borderline case: flags with values other than 0 and 1, an empty number,
    // an overlong title, a pair without its semicolon, a gap in the numbering, and a setting that
    // is read from [BDD] rather than [GENERAL].
    WriteBytes(chemin, "[GENERAL]\r\nCharSet=utf-8\r\nVerrouFiche=true\r\nActivationChatOk=10\r\n"
                       "TimeOutDeconnexion=\r\nTitreApplication=" + std::string(1500, 'x') + "\r\n"
                       "[POLICES_MEMO]\r\nCorrespondance1=small;10\r\nCorrespondance2=12\r\nCorrespondance4=x;y\r\n"
                       "[BDD]\r\nAfficheVideSiZero=1\r\n");
    TParamGeneraux p;
    p.ChargeFichier(chemin);
    EXPECT_EQ(p.CharSet, "utf-8");
    // The character set is compared with its letter case, so "utf-8" is kept as written but does
    // not count as UTF-8. The last lines of the test show that "UTF-8" does.
    EXPECT_FALSE(p.EstUTF8());
    // A flag is judged by its number, not by a word: "true" is off, while "10" in the next check
    // is on.
    EXPECT_FALSE(p.VerrouFiche);
    EXPECT_TRUE(p.ActivationChatOk);
    EXPECT_TRUE(p.AfficheVideSiZero);
    // The key is there but empty, and this setting then falls back to its default instead of
    // becoming empty.
    EXPECT_EQ(p.TimeOutDeconnexion, "15");
    // The title is cut to 1,023 characters out of 1,500. This limit holds for the settings, unlike
    // the long Table and Trigger lines, which are read whole.
    EXPECT_EQ(p.TitreApplication, std::string(1023, 'x'));
    // The reading stops at the first missing number: 1 and 2 are taken, 3 is absent, so 4 is never
    // reached.
    ASSERT_EQ(p.CorrespondancesPolicesMemo->DonneNombre(), 2);
    EXPECT_EQ(*p.CorrespondancesPolicesMemo->DonneCellule(1, 0), "12");
    EXPECT_EQ(*p.CorrespondancesPolicesMemo->DonneCellule(1, 1), "");

    p.SauveFichier(chemin);
    const std::string f = ReadBytes(chemin);
    // The row read from "12" is written back as "12;", with its empty second cell. The bracket
    // that follows at once shows that the unread Correspondance4 was removed and not merely moved.
    EXPECT_NE(f.find("[POLICES_MEMO]\r\nCorrespondance1=small;10\r\nCorrespondance2=12;\r\n["), std::string::npos);
    EXPECT_EQ(f.find("Correspondance4"), std::string::npos);
    EXPECT_NE(f.find("CharSet=utf-8\r\n"), std::string::npos);

    TParamGeneraux utf8;
    WriteBytes(chemin, "[GENERAL]\r\nCharSet=UTF-8\r\n");
    utf8.ChargeFichier(chemin);
    EXPECT_TRUE(utf8.EstUTF8());
}

TEST(ParamGeneraux, SauveEtRelit)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    const std::string original = Fixture("config-8bits.conf");
    WriteBytes(chemin, original);
    TParamGeneraux p;
    p.ChargeFichier(chemin);
    EXPECT_EQ(p.TitreApplication, "Gestion clients");
    EXPECT_EQ(p.FormatDateAffiche, "JJ/MM/AAAA");
    p.LoginAdministrateur = "admin";
    p.ActivationMonitoringServeur = true;
    p.IntervalleMonitoringServeur = "45";
    p.VerrouFiche = true;
    p.CheminDossierPrive2 = "\\\\serveur\\partage";
    // Set so that its absence from the file means something: SauveFichier must leave out the login
    // pages even when they have a value.
    p.PageLogin = "login.qrb";
    for (int i = 0; i < 120; ++i)
        p.CorrespondancesPolicesMemo->AjouteLigne(std::to_string(i), "8");
    p.SauveFichier(chemin);
    std::string f = ReadBytes(chemin);
    EXPECT_NE(f.find("CleInconnue =  garde  ses espaces  \r\n"), std::string::npos);
    // Rows are numbered from 1 and the loop counts from 0, so key 120 holds the text "119".
    EXPECT_NE(f.find("Correspondance120=119;8\r\n"), std::string::npos);
    EXPECT_EQ(f.find("PageLogin"), std::string::npos);
    // Two kinds of flags when false: this one has its key left out, while ActivationChatOk further
    // down is written as 0.
    EXPECT_EQ(f.find("MotPasseObligatoireOk"), std::string::npos);
    EXPECT_NE(f.find("VerrouFiche=1\r\n"), std::string::npos);
    EXPECT_NE(f.find("ActivationChatOk=0\r\n"), std::string::npos);
    // The database lines are untouched.
    EXPECT_NE(f.find("Table2=COMMANDES;"), std::string::npos);

    TParamGeneraux relu;
    relu.ChargeFichier(chemin);
    EXPECT_EQ(relu.LoginAdministrateur, "admin");
    EXPECT_EQ(relu.IntervalleMonitoringServeur, "45");
    EXPECT_TRUE(relu.ActivationMonitoringServeur);
    EXPECT_TRUE(relu.VerrouFiche);
    EXPECT_EQ(relu.CheminDossierPrive2, p.CheminDossierPrive2);
    EXPECT_EQ(relu.CorrespondancesPolicesMemo->DonneNombre(), 120);

    // Monitoring off, empty login, 50 rows: keys deleted, keys 101-120 left and not read.
    relu.ActivationMonitoringServeur = false;
    // An empty login and an empty title are treated differently below: the login's key is deleted,
    // the title's stays as "TitreApplication=".
    relu.LoginAdministrateur.clear();
    relu.TitreApplication.clear();
    relu.VerrouFiche = false;
    relu.CorrespondancesPolicesMemo->Vide();
    for (int i = 0; i < 50; ++i)
        relu.CorrespondancesPolicesMemo->AjouteLigne("a", "b");
    relu.SauveFichier(chemin);
    f = ReadBytes(chemin);
    EXPECT_EQ(f.find("ActivationMonitoringServeur"), std::string::npos);
    // The interval still holds 45 in memory, but it is written only with the monitoring switched
    // on. Its key goes with the flag, and the next reading gives the default of 30.
    EXPECT_EQ(f.find("IntervalleMonitoringServeur"), std::string::npos);
    EXPECT_EQ(f.find("LoginAdministrateur"), std::string::npos);
    EXPECT_EQ(f.find("VerrouFiche"), std::string::npos);
    EXPECT_NE(f.find("TitreApplication=\r\n"), std::string::npos);
    // Row 101 was made from 100 in the loop above. It stays in the file but does no harm, because
    // the reading stops at the missing key 51 and returns 50 rows.
    EXPECT_NE(f.find("Correspondance101=100;8"), std::string::npos);
    TParamGeneraux encore;
    encore.ChargeFichier(chemin);
    EXPECT_EQ(encore.IntervalleMonitoringServeur, "30");
    EXPECT_EQ(encore.CorrespondancesPolicesMemo->DonneNombre(), 50);

    encore.PageLoginMOBILE = "mobile.qrb";
    const std::string avant = ReadBytes(chemin);
    encore.SauvePagesLoginFichier(chemin);
    f = ReadBytes(chemin);
    EXPECT_NE(f.find("PageLogin=\r\nPageLoginMOBILE=mobile.qrb\r\nPageLoginTABLETTE=\r\n"), std::string::npos);
    // The file must have grown by exactly these three lines, so saving the login pages rewrites no
    // other setting. The two empty pages are written as empty keys, not left out.
    EXPECT_EQ(f.size(), avant.size() + std::string("PageLogin=\r\nPageLoginMOBILE=mobile.qrb\r\nPageLoginTABLETTE=\r\n").size());
}

// Every stored field, with a value other than its default, as TParamGeneraux holds it.
struct ValeurGenerale {
    // A pointer to member lets a single table both fill the settings and check them after the
    // reading, so a new field needs one entry here and its line in the expected file.
    std::string TParamGeneraux::*champ;
    const char* valeur;
};
const ValeurGenerale ValeursGenerales[] = {
    {&TParamGeneraux::FormatDateAffiche, "JJ/MM/AAAA"},
    {&TParamGeneraux::FormatHeureAffiche, "HH:MM"},
    {&TParamGeneraux::FormatDateHeureAffiche, "JJ/MM/AAAA hh:mm"},
    {&TParamGeneraux::NumeriqueSeparateurDecimal, ","},
    {&TParamGeneraux::NumeriqueSeparateurMilliersActif, "1"},
    {&TParamGeneraux::NumeriqueSeparateurMilliersType, "<ESPACE>"},
    {&TParamGeneraux::TitreApplication, "Titre"},
    {&TParamGeneraux::TaillePaquetImport, "1"},
    {&TParamGeneraux::TaillePaquetExport, "2"},
    {&TParamGeneraux::TaillePaquetScanner, "3"},
    {&TParamGeneraux::TimeOutDeconnexion, "4"},
    {&TParamGeneraux::LoginAdministrateur, "adm"},
    {&TParamGeneraux::FuseauHoraireServeur, "Europe/Paris"},
    {&TParamGeneraux::MotPasseAdministrateur, "A1B2"},
    {&TParamGeneraux::GroupeAdministrateur, "G"},
    {&TParamGeneraux::IntervalleMonitoringServeur, "5"},
    {&TParamGeneraux::CheminDossierPrive1, "c1"},
    {&TParamGeneraux::UrlDossierPrive1, "u1"},
    {&TParamGeneraux::CheminDossierPrive2, "c2"},
    {&TParamGeneraux::UrlDossierPrive2, "u2"},
    {&TParamGeneraux::CheminDossierPrive3, "c3"},
    {&TParamGeneraux::UrlDossierPrive3, "u3"},
    {&TParamGeneraux::ApiKeyGoogle, "k1"},
    {&TParamGeneraux::ApiKeyGoogleTraduction, "k2"},
    {&TParamGeneraux::NbrFichesHistoNavigation, "6"},
    {&TParamGeneraux::CharSet, "UTF-8"},
    {&TParamGeneraux::GoogleCalendrierTableAction, "agenda"},
    {&TParamGeneraux::CodePoste, "P1"},
};
// Flags need a table of their own since a pointer to a bool member has another type. They are all
// set to true, because one that failed to be read back would show up as false.
bool TParamGeneraux::*const DrapeauxGeneraux[] = {
    &TParamGeneraux::AfficheVideSiZero, &TParamGeneraux::ActivationJournalConnexions,
    &TParamGeneraux::MotPasseObligatoireOk, &TParamGeneraux::GoogleCalendrierActivation,
    &TParamGeneraux::GoogleGmailActivation, &TParamGeneraux::ActivationMonitoringServeur,
    &TParamGeneraux::FichierUploadeConvertiOk, &TParamGeneraux::ActivationChatOk,
    &TParamGeneraux::VantorDriveMsg_PullMethodOk, &TParamGeneraux::VerrouFiche,
};

// Sauve as a whole file: the order of the keys, "1"/"0" flags, keys left out when empty or
// false; read back, every field comes back; the login pages are never written.
TEST(ParamGeneraux, FichierEntierEtRelecture)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    TParamGeneraux defauts;
    defauts.SauveFichier(chemin);
    // The defaults make the shorter file: settings such as the login, the private folders and
    // VerrouFiche have no line at all, and [POLICES_MEMO] does not appear when the table has no
    // rows. A new setting written by default changes this text.
    EXPECT_EQ(ReadBytes(chemin),
              "[BDD]\r\nFormatDateAffiche=\r\nFormatHeureAffiche=\r\nFormatDateHeureAffiche=\r\n"
              "NumeriqueSeparateurDecimal=\r\nNumeriqueSeparateurMilliersActif=\r\n"
              "NumeriqueSeparateurMilliersType=\r\nAfficheVideSiZero=0\r\n"
              "[GENERAL]\r\nTitreApplication=\r\nTaillePaquetImport=300000\r\nTaillePaquetExport=1000\r\n"
              "TaillePaquetScanner=100\r\nActivationJournalConnexions=0\r\nFichierUploadeConvertiOk=0\r\n"
              "ActivationChatOk=0\r\nTimeOutDeconnexion=15\r\nNbrFichesHistoNavigation=10\r\n"
              "CharSet=ISO-8859-15\r\nGoogleCalendrierTableAction=\r\nGoogleCalendrierActivation=0\r\n"
              "GoogleGmailActivation=0\r\n[SYNCHRONISATION]\r\nCodePoste=SRV\r\n");

    vttest::TempDir dir2;
    const std::string chemin2 = (dir2 / "config.conf").string();
    TParamGeneraux p;
    for (const ValeurGenerale& v : ValeursGenerales)
        p.*v.champ = v.valeur;
    for (bool TParamGeneraux::*d : DrapeauxGeneraux)
        p.*d = true;
    p.PageLogin = p.PageLoginMOBILE = p.PageLoginTABLETTE = "page.qrb";
    p.CorrespondancesPolicesMemo->AjouteLigne("small", "10");
    p.CorrespondancesPolicesMemo->AjouteLigne("12", "");
    p.SauveFichier(chemin2);
    // The order here is the order in which SauveFichier writes the keys into a new file, section
    // by section; it is part of what is compared.
    const std::string attendu =
        "[BDD]\r\nFormatDateAffiche=JJ/MM/AAAA\r\nFormatHeureAffiche=HH:MM\r\n"
        "FormatDateHeureAffiche=JJ/MM/AAAA hh:mm\r\nNumeriqueSeparateurDecimal=,\r\n"
        "NumeriqueSeparateurMilliersActif=1\r\nNumeriqueSeparateurMilliersType=<ESPACE>\r\n"
        "AfficheVideSiZero=1\r\n"
        "[GENERAL]\r\nTitreApplication=Titre\r\nTaillePaquetImport=1\r\nTaillePaquetExport=2\r\n"
        "TaillePaquetScanner=3\r\nActivationJournalConnexions=1\r\nFichierUploadeConvertiOk=1\r\n"
        "ActivationChatOk=1\r\nTimeOutDeconnexion=4\r\nLoginAdministrateur=adm\r\n"
        "FuseauHoraireServeur=Europe/Paris\r\nMotPasseAdministrateur=A1B2\r\nGroupeAdministrateur=G\r\n"
        "MotPasseObligatoireOk=1\r\nActivationMonitoringServeur=1\r\nIntervalleMonitoringServeur=5\r\n"
        "CheminDossierPrive1=c1\r\nUrlDossierPrive1=u1\r\nCheminDossierPrive2=c2\r\nUrlDossierPrive2=u2\r\n"
        "CheminDossierPrive3=c3\r\nUrlDossierPrive3=u3\r\nApiKeyGoogle=k1\r\nApiKeyGoogleTraduction=k2\r\n"
        "VantorDriveMsg_PullMethodOk=1\r\nVerrouFiche=1\r\nNbrFichesHistoNavigation=6\r\nCharSet=UTF-8\r\n"
        "GoogleCalendrierTableAction=agenda\r\nGoogleCalendrierActivation=1\r\nGoogleGmailActivation=1\r\n"
        "[SYNCHRONISATION]\r\nCodePoste=P1\r\n"
        "[POLICES_MEMO]\r\nCorrespondance1=small;10\r\nCorrespondance2=12;\r\n";
    EXPECT_EQ(ReadBytes(chemin2), attendu);

    TParamGeneraux relu;
    relu.ChargeFichier(chemin2);
    for (const ValeurGenerale& v : ValeursGenerales)
        EXPECT_EQ(relu.*v.champ, v.valeur);
    for (bool TParamGeneraux::*d : DrapeauxGeneraux)
        EXPECT_TRUE(relu.*d);
    EXPECT_EQ(relu.PageLogin, "");
    EXPECT_TRUE(relu.EstUTF8());
    ASSERT_EQ(relu.CorrespondancesPolicesMemo->DonneNombre(), 2);
    EXPECT_EQ(*relu.CorrespondancesPolicesMemo->DonneCellule(0, 1), "10");

    // Saving what was read changes no byte.
    relu.SauveFichier(chemin2);
    // Reading and saving must settle at once: if any value were reshaped on the way, the file
    // would change a little each time the settings are saved.
    EXPECT_EQ(ReadBytes(chemin2), attendu);
}

// --- languages

std::unique_ptr<TParamLangues> ChargeLangues(const std::string& contenu)
{
    // The directory goes out of scope on return, so the tests look at what ChargeFichier has
    // stored in the object and not at the file.
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    WriteBytes(chemin, contenu);
    auto l = std::make_unique<TParamLangues>();
    l->ChargeFichier(chemin);
    return l;
}

TEST(ParamLangues, Lecture)
{
    auto l = ChargeLangues(Fixture("config-8bits.conf"));
    ASSERT_EQ(l->Langues.size(), 2u);
    EXPECT_EQ(l->Langues[0]->Code, "EN");
    EXPECT_EQ(l->Langues[0]->Nom, "english");
    EXPECT_FALSE(l->Langues[0]->ParDefaut);
    EXPECT_EQ(l->Langues[1]->Nom, Ansi("français"));
    EXPECT_TRUE(l->Langues[1]->ParDefaut);

    // The closing semicolon starts one more entry, an empty one, which is kept: two languages, not
    // one.
    EXPECT_EQ(ChargeLangues("[GENERAL]\r\nLangues=FR,x;\r\n")->Langues.size(), 2u);
    // An empty list gives French as the default language, whereas a file that does not exist,
    // further down, gives no language at all.
    auto vide = ChargeLangues("[GENERAL]\r\nLangues=\r\n");
    ASSERT_EQ(vide->Langues.size(), 1u);
    EXPECT_EQ(vide->Langues[0]->Code, "FR");
    EXPECT_TRUE(vide->Langues[0]->ParDefaut);
    // The section names play no part and the Langues lines add up: FR, fr and GB give three
    // entries. LangueDefaut stands before the line with GB, so the default has to be matched
    // against entries read after it as well.
    auto deux = ChargeLangues("[A]\r\nLangues=FR,a,b\r\n[B]\r\nLangues=fr,x\r\nLangueDefaut=GB\r\nLangues=GB,e\r\n");
    ASSERT_EQ(deux->Langues.size(), 3u);
    // An entry is split at its first comma only, so the name may hold further ones.
    EXPECT_EQ(deux->Langues[0]->Nom, "a,b");
    EXPECT_EQ(deux->DonneRangLangue("fr"), 0); // small letters: the other kind
    EXPECT_TRUE(deux->Langues[2]->ParDefaut);  // default written GB finds the entry read as EN

    TParamLangues absent;
    absent.ChargeFichier("/nulle/part/config.conf");
    EXPECT_TRUE(absent.Langues.empty());
    EXPECT_EQ(absent.DonneCode(0), "");
}

TEST(ParamLangues, RangsEtCodes)
{
    TParamLangues l;
    TListeLangues liste;
    for (const char* c : {"FR", "RU", "EN", "AR"})
        liste.push_back(std::make_unique<TParamUneLangue>(c, c));
    l.RemplaceLangues(std::move(liste));
    // Ranks are counted within each of two kinds, the standard languages and the others, in list
    // order. FR and EN are 0 and 1 in the first, RU and AR are 0 and 1 in the second; a rank alone
    // therefore does not identify a language.
    EXPECT_EQ(l.DonneRangLangue("FR"), 0);
    EXPECT_EQ(l.DonneRangLangue("EN"), 1);
    EXPECT_EQ(l.DonneRangLangue("RU"), 0);
    EXPECT_EQ(l.DonneRangLangue("AR"), 1);
    EXPECT_EQ(l.DonneRangLangue("DE"), -1);
    // DonneCode takes the place in the whole list, not the rank within a kind: AR has rank 1 but
    // place 3. A place outside the list, on either side, gives an empty code.
    EXPECT_EQ(l.DonneCode(3), "AR");
    EXPECT_EQ(l.DonneCode(4), "");
    EXPECT_EQ(l.DonneCode(-1), "");
    EXPECT_TRUE(TParamLangues::EstLangueStandard("GB"));
    EXPECT_FALSE(TParamLangues::EstLangueStandard("fr"));
}

TEST(ParamLangues, Sauve)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    // The literal is split after the accented letter because a hexadecimal escape takes every hex
    // digit that follows, and the "a" of "ais" is one.
    WriteBytes(chemin, "[GENERAL]\r\nLangues=GB,english;FR,fran\xE7" "ais\r\nLangueDefaut=FR\r\nX=1\r\n");
    TParamLangues l;
    l.ChargeFichier(chemin);
    l.Langues[0]->ParDefaut = true; // two defaults: the later one is written
    l.SauveFichier(chemin);
    // GB was turned into EN on reading and is saved so. The key X, which TParamLangues knows
    // nothing of, keeps its place after the rewritten lines.
    EXPECT_EQ(ReadBytes(chemin), "[GENERAL]\r\nLangues=EN,english;FR,fran\xE7" "ais\r\nLangueDefaut=FR\r\nX=1\r\n");
    for (auto& e : l.Langues)
        e->ParDefaut = false;
    l.SauveFichier(chemin);
    // With no default chosen, the key is emptied rather than deleted, so its place in the file is
    // kept.
    EXPECT_EQ(ReadBytes(chemin), "[GENERAL]\r\nLangues=EN,english;FR,fran\xE7" "ais\r\nLangueDefaut=\r\nX=1\r\n");
}

TEST(ParamLangues, CopieSansRang)
{
    TParamUneLangue a("DE", "deutsch", true);
    // A rank describes a place in one particular list, so the copy must start again at 0 and not
    // bring along 4, which would be wrong in any other list.
    a.Rang = 4;
    TParamUneLangue b(a);
    EXPECT_EQ(b.Code, "DE");
    EXPECT_TRUE(b.ParDefaut);
    EXPECT_EQ(b.Rang, 0);
}

} // namespace
