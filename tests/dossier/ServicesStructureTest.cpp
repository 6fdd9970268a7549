/*
 * Checks the access point ServicesStructure() in its two states: with nothing installed it answers
 * "not done", and with a test double installed it hands every call to that double. The double
 * takes its answers from queues and fields filled beforehand and notes each call as text. A last
 * test covers the comparison of a base folder with a local URL.
 */
#include <gtest/gtest.h>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ServicesStructure.h"
#include "platform/Services.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"

TEST(ServicesStructure, WithoutGuiEveryServiceReportsNotDone)
{
    TServicesStructure& s = ServicesStructure();
    TGestionnaireBDD bdd("d");
    // Filled beforehand, so that the checks below can tell untouched strings from emptied ones.
    std::string contacts = "c", calendrier = "a";
    s.AfficheAttente("x", 3);
    s.MasqueAttente();
    EXPECT_FALSE(s.ChoisitTablesExchange(bdd, "", contacts, calendrier));
    EXPECT_EQ(contacts, "c");
    EXPECT_EQ(calendrier, "a");
    EXPECT_FALSE(s.TesteConnexionServeurLocal(true));
    // Starts at false, so the true expected below can only come from the call.
    bool echec = false;
    s.SynchroBddDirecteLocale(echec, "");
    EXPECT_TRUE(echec);
}

TEST(ServicesStructure, FakeRecordsCallsAndAnswersFromItsScriptWhileInstalled)
{
    vttest::TempDir dir;
    std::string config = (dir / "config.conf").string();
    vttest::WriteBytes(config, "[GENERAL]\r\nCharSet=UTF-8\r\n");
    TGestionnaireBDD bdd("d");
    {
        vttest::FauxServicesStructure faux;
        // Bound to this block: the double answers from here to the closing brace, and it is
        // declared first so that it outlives its installation.
        plat::ServiceInstalle<TServicesStructure> installe(&faux);
        ASSERT_EQ(&ServicesStructure(), &faux);
        // Each queue holds one answer, so the first call gets it and the second falls back on the
        // default: true for the connection, no failure for the synchronisation.
        faux.connexions = {false};
        faux.echecsSynchro = {true};
        faux.choixExchangeOk = true;
        faux.choixContacts = "clients";
        faux.choixCalendrier = "rdv";

        TServicesStructure& s = ServicesStructure();
        EXPECT_FALSE(s.TesteConnexionServeurLocal(true));
        EXPECT_TRUE(s.TesteConnexionServeurLocal(false));   // queue empty: the default
        s.AfficheAttente("Sauvegarde", -1);
        s.MasqueAttente();
        // The values on entry differ from the scripted choice; the call list below shows them as
        // "(,ancien)", which means they are noted before being replaced.
        std::string contacts, calendrier = "ancien";
        EXPECT_TRUE(s.ChoisitTablesExchange(bdd, config, contacts, calendrier));
        EXPECT_EQ(contacts, "clients");
        EXPECT_EQ(calendrier, "rdv");
        bool echec = false;
        s.SynchroBddDirecteLocale(echec, "UTF-8");
        EXPECT_TRUE(echec);
        // Put back by hand, or the true of the previous call could still be there.
        echec = false;
        s.SynchroBddDirecteLocale(echec, "");
        EXPECT_FALSE(echec);

        // Compared as a whole, so order and number of calls count too; booleans are noted as 1 or
        // 0.
        EXPECT_EQ(faux.appels, (std::vector<std::string>{
                                   "TesteConnexionServeurLocal(1)", "TesteConnexionServeurLocal(0)",
                                   "AfficheAttente(Sauvegarde,-1)", "MasqueAttente()",
                                   "ChoisitTablesExchange(,ancien)", "SynchroBddDirecteLocale(UTF-8)",
                                   "SynchroBddDirecteLocale()"}));
        // The fake writes the choice like the dialog does.
        EXPECT_EQ(vttest::ReadBytes(config),
                  "[GENERAL]\r\nCharSet=UTF-8\r\n[EXCHANGE]\r\nTableCalendrier=rdv\r\nTableContacts=clients\r\n");
    }
    // The double, its queue used up, would answer true here; false shows that it is no longer
    // installed.
    EXPECT_FALSE(ServicesStructure().TesteConnexionServeurLocal(true));   // no-op services again
}

TEST(ServicesStructure, BaseFolderAndLocalUrlMustNameTheSameFolder)
{
    // The last names must agree, whatever the folder's separator; a slash after the URL's "crm" or
    // another letter case makes them differ.
    EXPECT_TRUE(RepertoireBaseConformeUrl("C:\\www\\crm", "http://localhost/crm"));
    EXPECT_TRUE(RepertoireBaseConformeUrl("/srv/www/crm", "http://localhost/crm"));
    EXPECT_FALSE(RepertoireBaseConformeUrl("C:\\www\\crm", "http://localhost/crm/"));
    EXPECT_FALSE(RepertoireBaseConformeUrl("C:\\www\\CRM", "http://localhost/crm"));
}
