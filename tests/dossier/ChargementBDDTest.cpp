// Loading of the open dossier's description: system fields, built-in tables, link fields,
// structure save with the wait window and the direct update, "MajBddRequise".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Chaines.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "dossier/ServicesStructure.h"
#include "dossier/TablesSysteme.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Pompe.h"
#include "platform/Services.h"

namespace {

using plat::Ansi;
using vttest::ReadBytes;
using vttest::WriteBytes;
using Appels = std::vector<std::string>;

std::string Fixture(const char* nom)
{
    return ReadBytes(vttest::DataDir() / "dossier" / nom);
}

const std::string Sonde = "TesteConnexionServeurLocal(1)";
const std::string Pompe = "TraiteMessagesEnAttente()";
const std::string AttenteSauvegarde = "AfficheAttente(Sauvegarde de la structure en cours,-1)";
const std::string Masque = "MasqueAttente()";
const std::string Synchro = "SynchroBddDirecteLocale()";
const std::string AttenteSansServeur = "AfficheAttente(" + Ansi("Aucune connexion Internet locale détectée") + ",3)";
const std::string MiseAJourDifferee =
    Ansi("La structure de la base de données est enregistrée, mais le site local ne répond pas.\nLa base de données "
         "locale sera mise à jour lorsque le site local répondra, au prochain chargement du dossier ou au prochain "
         "enregistrement de la structure.");

// An open dossier "crm" in a scratch base folder, with its settings, languages, the scripted
// services (which also record the message pump) and the message service.
class Chargement : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(base.path() / "crm" / "system");
        dossier = std::make_unique<TDossierOuvert>((base.path() / "crm").string(), base.str(), "crm");
        DossierOuvert = dossier.get();
        ParamGeneraux = generaux.get();
        ParamLangues = &langues;
    }
    void TearDown() override
    {
        ParamGeneraux = nullptr;
        ParamLangues = nullptr;
    }

    // The path as the dossier manager builds it (with "\"), and its native form.
    std::string Config() const { return CheminConfigDossier(); }
    std::filesystem::path Fichier() const { return base.path() / "crm" / "system" / "config.conf"; }
    std::string Contenu() const { return ReadBytes(Fichier()); }

    // Writes config.conf and loads the settings and languages from it, as a dossier opens.
    void Ecrit(const std::string& contenu)
    {
        WriteBytes(Fichier(), contenu);
        generaux = std::make_unique<TParamGeneraux>();
        ParamGeneraux = generaux.get();
        generaux->ChargeFichier(Config());
        langues.ChargeFichier(Config());
    }
    Appels Charge()
    {
        services.appels.clear();
        bdd.Charge(Config(), nullptr);
        return services.appels;
    }
    // The dossier's local site (its address aside, the scripted probe answers for it).
    void AjouteSiteLocal()
    {
        bdd.Sites.push_back(std::make_unique<TParamSiteWeb>());
        bdd.Sites.back()->NomCle = "Local";
        bdd.Sites.back()->ConnexionLocaleParametrage = true;
        bdd.Sites.back()->UrlSite = "http://127.0.0.1/crm";
    }
    TTableBDD* Table(const std::string& nom) const
    {
        for (const auto& t : bdd.Tables)
            if (t->Nom == nom)
                return t.get();
        return nullptr;
    }
    std::vector<std::string> Noms() const
    {
        std::vector<std::string> noms;
        for (const auto& t : bdd.Tables)
            noms.push_back(t->Nom);
        return noms;
    }

    vttest::TempDir base;
    std::unique_ptr<TDossierOuvert> dossier;
    std::unique_ptr<TParamGeneraux> generaux = std::make_unique<TParamGeneraux>();
    TParamLangues langues;
    // The scripted services, which also record the message pump among their calls.
    struct Services : vttest::FauxServicesStructure, plat::ServicePompe {
        void TraiteMessagesEnAttente() override { appels.push_back(Pompe); }
    } services;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<TServicesStructure> installeServices{&services};
    plat::ServiceInstalle<plat::ServicePompe> installePompe{&services};
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    TGestionnaireBDD bdd{"crm"};
};

// A first load completes the description, saves it once through the wait window and the
// direct update, and leaves every other line of the file as it was; the next load adds
// nothing and saves nothing.
TEST_F(Chargement, PremierChargementCompleteEtSauveUneFois)
{
    const std::string original = Fixture("chargement-minimal.conf");
    Ecrit(original);

    EXPECT_EQ(Charge(), (Appels{Pompe, Sonde, AttenteSauvegarde, Masque, Synchro}));
    EXPECT_EQ(Contenu(), Fixture("chargement-minimal-sauve.conf"));
    EXPECT_TRUE(messages.messages.empty());

    // The tables of the file first, in file order, then the built-in tables in load order
    // (no chat, no multi-user table).
    std::vector<std::string> attendus = {"contacts", "rdv"};
    for (const auto& t : TablesSysteme)
        if (std::string(t.Nom).find("sys_chat_") != 0 && std::string(t.Nom) != "sys_multi_users")
            attendus.push_back(t.Nom);
    EXPECT_EQ(Noms(), attendus);

    // The user tables: audit then synchronisation fields after their own, labels in the first
    // language; the Exchange link fields on both tables named in [EXCHANGE].
    const TTableBDD* contacts = Table("contacts");
    ASSERT_EQ(contacts->Champs.size(), 12u);
    EXPECT_EQ(contacts->Champs[2]->Nom, "contacts.SYS_USER_CREATION");
    EXPECT_EQ(contacts->Champs[2]->Textes[0]->CodeLangue, "FR");
    EXPECT_EQ(contacts->Champs[2]->Textes[0]->Texte, Ansi("Créée par"));
    EXPECT_EQ(contacts->Champs[8]->Nom, "contacts.SYS_SYNCHRO_DATE_ENREG");
    EXPECT_EQ(contacts->Champs[10]->Nom, "contacts.SYS_ID_EXCHANGE");
    EXPECT_EQ(contacts->Champs[10]->Type + contacts->Champs[10]->Taille + contacts->Champs[10]->Cle, "A300I");
    EXPECT_TRUE(contacts->Champs[10]->Textes.empty());
    EXPECT_EQ(contacts->Champs[11]->Nom, "contacts.SYS_DATE_EXCHANGE");
    EXPECT_EQ(contacts->Champs[11]->Type + contacts->Champs[11]->Taille + contacts->Champs[11]->Cle, "T10I");
    EXPECT_EQ(Table("rdv")->Champs[10]->Nom, "rdv.SYS_ID_EXCHANGE");
    EXPECT_EQ(Table("rdv")->Triggers.size(), 1u);
    EXPECT_TRUE(std::any_of(bdd.Liens.begin(), bdd.Liens.end(), [](const auto& l) { return l->Table == "CONTACTS"; }));

    // Nothing left to add: no save, no call, the file unchanged.
    const std::string sauve = Contenu();
    EXPECT_EQ(Charge(), Appels{});
    EXPECT_EQ(Contenu(), sauve);
    EXPECT_EQ(bdd.Tables.size(), attendus.size());
}

// A save that the local site did not apply leaves "MajBddRequise" = "1"; every load saves
// again until one succeeds, which deletes the key.
TEST_F(Chargement, MajBddRequiseReporteeJusquAUneSauvegardeReussie)
{
    Ecrit(Fixture("chargement-minimal.conf"));
    const std::string complet = Fixture("chargement-minimal-sauve.conf");

    // Local server silent: the wait window for 3 seconds, nothing written but the mark (the
    // load adds the same again next time), nothing told.
    services.connexions = {false};
    EXPECT_EQ(Charge(), (Appels{Pompe, Sonde, AttenteSansServeur}));
    std::string attendu = Fixture("chargement-minimal.conf");
    attendu.insert(attendu.find("[EXCHANGE]"), "MajBddRequise=1\r\n");
    EXPECT_EQ(Contenu(), attendu);
    EXPECT_TRUE(bdd.StructureSauveeAuChargement());
    EXPECT_TRUE(bdd.MiseAJourLocaleEnAttente());

    // Nothing else to add: the mark alone makes the next load save; the direct update fails.
    services.echecsSynchro = {true};
    EXPECT_EQ(Charge(), (Appels{Pompe, Sonde, AttenteSauvegarde, Masque, Synchro}));
    attendu = complet;
    attendu.insert(attendu.find("[EXCHANGE]"), "MajBddRequise=1\r\n");
    EXPECT_EQ(Contenu(), attendu);

    // The next one succeeds and deletes the mark.
    EXPECT_EQ(Charge(), (Appels{Pompe, Sonde, AttenteSauvegarde, Masque, Synchro}));
    EXPECT_EQ(Contenu(), complet);
    EXPECT_FALSE(bdd.MiseAJourLocaleEnAttente());
    EXPECT_EQ(Charge(), Appels{});
    EXPECT_FALSE(bdd.StructureSauveeAuChargement());

    // SauveStructure of an editor with a new character set passes it on, and keeps the mark
    // of a failure; a save that the local site applied deletes it.
    services.echecsSynchro = {true};
    EXPECT_FALSE(bdd.SauveStructure("UTF-8"));
    EXPECT_EQ(services.appels.back(), "SynchroBddDirecteLocale(UTF-8)");
    EXPECT_EQ(Contenu(), attendu);
    EXPECT_TRUE(bdd.SauveStructure(""));
    EXPECT_EQ(Contenu(), complet);
    EXPECT_TRUE(messages.messages.empty());
}

// An editor's save while the local site is silent writes the description all the same with
// the mark, and tells the user once that the local database will be updated later; a pending
// load with nothing new writes nothing and tells nothing.
TEST_F(Chargement, SiteLocalMuetEnregistreLaStructureEtLeDitUneFois)
{
    Ecrit(Fixture("chargement-minimal.conf"));
    Charge();
    AjouteSiteLocal();
    const std::string complet = Contenu();

    // A table as the editors make it, with the fields that the load would otherwise add.
    bdd.Tables.push_back(std::make_unique<TTableBDD>("facture"));
    bool ajoute = false;
    bdd.Tables.back()->AssureChampsAudit(ajoute);
    bdd.Tables.back()->AssureChampsSynchro(ajoute);
    services.connexionParDefaut = false;
    services.appels.clear();
    EXPECT_FALSE(bdd.SauveStructure(""));
    EXPECT_EQ(services.appels, (Appels{Sonde, AttenteSansServeur}));
    std::string attendu = complet;
    attendu.insert(attendu.find("[EXCHANGE]"), "MajBddRequise=1\r\n");
    const std::string ligne = "Table" + std::to_string(bdd.Tables.size()) + "=facture;";
    ASSERT_NE(Contenu().find(ligne), std::string::npos) << Contenu();
    EXPECT_EQ(Contenu().substr(0, Contenu().find("[EXCHANGE]")), attendu.substr(0, attendu.find("[EXCHANGE]")));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
    EXPECT_EQ(messages.messages[0].titre, "Sauvegarde de la structure");
    EXPECT_EQ(messages.messages[0].texte, MiseAJourDifferee);

    // Another save of the same outage says nothing more; the bytes stay when nothing changed.
    const std::string sauve = Contenu();
    EXPECT_FALSE(bdd.SauveStructure(""));
    EXPECT_EQ(Contenu(), sauve);
    EXPECT_EQ(messages.messages.size(), 1u);

    // A load with the mark alone and the site still silent: nothing written, nothing told.
    const auto date = std::filesystem::last_write_time(Fichier());
    EXPECT_EQ(Charge(), (Appels{Pompe, Sonde, AttenteSansServeur}));
    EXPECT_EQ(Contenu(), sauve);
    EXPECT_EQ(std::filesystem::last_write_time(Fichier()), date);
    EXPECT_EQ(messages.messages.size(), 1u);
    AjouteSiteLocal();

    // The site answers: the save applies and deletes the mark. A later outage is told again,
    // except to a change of character set, which its caller reports.
    services.connexionParDefaut = true;
    EXPECT_TRUE(bdd.SauveStructure(""));
    EXPECT_FALSE(bdd.MiseAJourLocaleEnAttente());
    services.connexionParDefaut = false;
    EXPECT_FALSE(bdd.SauveStructure("UTF-8"));
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(bdd.SauveStructure(""));
    EXPECT_TRUE(bdd.MiseAJourLocaleEnAttente());
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].texte, MiseAJourDifferee);
}

// Without a local site the save is kept as with a silent one (the description written, the
// mark set), but the user is told that no local site is set up; once one is set up and still
// silent, the user is told that too.
TEST_F(Chargement, SansSiteLocalLeDitEtGardeLaStructure)
{
    Ecrit(Fixture("chargement-minimal.conf"));
    Charge();
    const std::string sansSite =
        Ansi("Paramètres du site local non définis : la structure de la base de données est enregistrée, mais aucune "
             "base de données locale n'a été mise à jour.\nElle le sera au prochain enregistrement de la structure "
             "ou au prochain chargement du dossier, une fois le site local paramétré (menu « Paramètres Sites WEB », "
             "case « Connexion utilisée pour le paramétrage »).");
    bdd.Tables.push_back(std::make_unique<TTableBDD>("facture"));
    bool ajoute = false;
    bdd.Tables.back()->AssureChampsAudit(ajoute);
    bdd.Tables.back()->AssureChampsSynchro(ajoute);
    services.connexionParDefaut = false;
    for (const bool site : {false, false, true}) {
        if (site)
            AjouteSiteLocal();
        EXPECT_FALSE(bdd.SauveStructure(""));
        EXPECT_NE(Contenu().find("=facture;"), std::string::npos) << Contenu();
        EXPECT_TRUE(bdd.MiseAJourLocaleEnAttente());
    }
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].texte, sansSite);
    EXPECT_EQ(messages.messages[1].texte, MiseAJourDifferee);
}

TEST_F(Chargement, SansConfigOuIllisible)
{
    // No config.conf: empty model, no built-in table, nothing written.
    std::filesystem::remove(Fichier());
    bdd.Tables.push_back(std::make_unique<TTableBDD>("ancienne"));
    EXPECT_EQ(Charge(), Appels{});
    EXPECT_TRUE(bdd.Tables.empty());
    EXPECT_FALSE(std::filesystem::exists(Fichier()));

    // A config.conf that cannot be read is reported; nothing is completed or saved over it.
    std::filesystem::create_directory(Fichier());
    EXPECT_EQ(Charge(), Appels{});
    EXPECT_TRUE(bdd.Tables.empty());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);

    // Nor can SauveStructure write there: reported, no direct update, false.
    bdd.Tables.push_back(std::make_unique<TTableBDD>("t"));
    services.appels.clear();
    EXPECT_FALSE(bdd.SauveStructure(""));
    EXPECT_EQ(services.appels, (Appels{Sonde, AttenteSauvegarde, Masque}));
    EXPECT_EQ(messages.messages.size(), 2u);

    // Without an open dossier there is nowhere to save.
    dossier.reset();
    services.appels.clear();
    EXPECT_FALSE(bdd.SauveStructure(""));
    EXPECT_EQ(services.appels, Appels{});
}

#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
// A Table line longer than any buffer is read whole, the tables after it too, and the save
// writes them all back.
TEST_F(Chargement, LigneTresLongueGardeeALaSauvegarde)
{
    std::string champs;
    for (int i = 0; i < 4000; ++i)
        champs += (i ? "," : "") + std::string("CHAMP_") + std::to_string(i) + "(A:N:255)";
    const std::string longue = "Table1=longue;" + champs + ";0;0;;;;0;0";
    ASSERT_GT(longue.size(), 60000u);
    Ecrit("[EXCHANGE]\r\nTableCalendrier=x\r\nTableContacts=x\r\n[BDD]\r\n" + longue + "\r\nTable2=apres\r\n");
    EXPECT_EQ(Charge().size(), 5u);
    ASSERT_GE(bdd.Tables.size(), 2u);
    EXPECT_EQ(bdd.Tables[0]->Champs.size(), 4008u);
    EXPECT_EQ(bdd.Tables[1]->Nom, "apres");

    TGestionnaireBDD relu("crm");
    relu.Charge(Config(), nullptr);
    ASSERT_EQ(relu.Tables.size(), bdd.Tables.size());
    EXPECT_EQ(relu.Tables[0]->Champs.size(), 4008u);
    EXPECT_EQ(relu.Tables[0]->Champs[3999]->Nom, "longue.CHAMP_3999");
    EXPECT_EQ(relu.Tables[1]->Nom, "apres");
}
#pragma GCC diagnostic pop

// Which tables get which system fields at load, and which built-in tables are kept.
TEST_F(Chargement, ChampsSystemeEtTablesConditionnelles)
{
    Ecrit("[GENERAL]\r\nActivationChatOk=0\r\n[EXCHANGE]\r\nTableCalendrier=x\r\nTableContacts=x\r\n[BDD]\r\n"
          "Table1=SYS_USERS;;0;0;;;;0;0\r\nTable2=sys_rgpd_bdd;;0;0;;;;0;0\r\nTable3=sys_histo_navigation;;0;0;;;;0;0\r\n"
          "Table4=sys_cube;;0;0;;;;0;0\r\nTable5=sys_chat_messages;;0;0;;;;0;0\r\nTable6=sys_multi_users;;0;0;;;;0;0\r\n"
          "Table7=equipe;;0;0;;;;1;0\r\n");
    Charge();
    struct Cas {
        const char* table;
        bool audit, synchro;
    };
    for (const Cas& c : {Cas{"SYS_USERS", true, true}, Cas{"sys_rgpd_bdd", false, false},
                         Cas{"sys_histo_navigation", false, false}, Cas{"sys_cube", true, true},
                         Cas{"equipe", true, true}}) {
        const TTableBDD* t = Table(c.table);
        ASSERT_TRUE(t) << c.table;
        EXPECT_EQ(t->ChercheChamp(std::string(c.table) + ".SYS_USER_CREATION") != nullptr, c.audit) << c.table;
        EXPECT_EQ(t->ChercheChamp(std::string(c.table) + ".SYS_SYNCHRO_CODE_POSTE") != nullptr, c.synchro) << c.table;
    }
    // SYS_USERS is no built-in table: sys_users is created beside it.
    EXPECT_TRUE(Table("sys_users"));
    // Chat off: removed; a multi-user table: sys_multi_users kept, in its file position.
    EXPECT_FALSE(Table("sys_chat_messages"));
    EXPECT_EQ(bdd.Tables[4]->Nom, "sys_multi_users");
    EXPECT_NE(Contenu().find("=sys_multi_users;"), std::string::npos);
    EXPECT_EQ(Contenu().find("sys_chat_"), std::string::npos);

    // The table leaves multi-user mode: sys_multi_users goes at the next load, which saves.
    Table("equipe")->TypeMultiUsers = false;
    ASSERT_TRUE(bdd.SauveStructure(""));
    EXPECT_EQ(Charge().size(), 5u);
    EXPECT_FALSE(Table("sys_multi_users"));
    EXPECT_EQ(Contenu().find("=sys_multi_users;"), std::string::npos);

    // Chat on: its three tables are back.
    generaux->ActivationChatOk = true;
    EXPECT_EQ(Charge().size(), 5u);
    EXPECT_TRUE(Table("sys_chat_messages") && Table("sys_chat_groupes") && Table("sys_chat_users_groupes"));
}

// Unset Exchange tables are asked for at each load; the chosen ones get the link fields. The
// Google calendar's table gets its own while the synchronisation is on.
TEST_F(Chargement, TablesExchangeEtGoogle)
{
    Ecrit("[GENERAL]\r\nGoogleCalendrierActivation=1\r\nGoogleCalendrierTableAction=AGENDA\r\n[EXCHANGE]\r\n"
          "TableContacts=personnes\r\n[BDD]\r\nTable1=personnes;;0;0;;;;0;0\r\nTable2=agenda;;0;0;;;;0;0\r\n");
    ASSERT_TRUE(generaux->GoogleCalendrierActivation);

    // Cancelled: the contacts table named gets its link fields all the same; the calendar
    // table's Google fields come before the last five built-in tables.
    Appels appels = Charge();
    ASSERT_FALSE(appels.empty());
    EXPECT_EQ(appels[0], "ChoisitTablesExchange(personnes,)");
    EXPECT_EQ(Table("personnes")->Champs.back()->Nom, "personnes.SYS_DATE_EXCHANGE");
    const TTableBDD* agenda = Table("agenda");
    EXPECT_EQ(agenda->Champs[agenda->Champs.size() - 2]->Nom, "agenda.SYS_ID_GOOGLE");
    EXPECT_EQ(agenda->Champs.back()->Nom, "agenda.SYS_DATE_GOOGLE");
    EXPECT_EQ(agenda->Champs.back()->Type + agenda->Champs.back()->Taille + agenda->Champs.back()->Cle, "T10I");
    EXPECT_EQ(Noms().back(), "sys_rgpd_champs");

    // Asked again; chosen: both keys stored, fields added once to the table named twice.
    services.choixExchangeOk = true;
    services.choixContacts = "agenda";
    services.choixCalendrier = "AGENDA";
    appels = Charge();
    EXPECT_EQ(appels, (Appels{"ChoisitTablesExchange(personnes,)", Pompe, Sonde, AttenteSauvegarde, Masque, Synchro}));
    agenda = Table("agenda");
    EXPECT_EQ(agenda->Champs[agenda->Champs.size() - 2]->Nom, "agenda.SYS_ID_EXCHANGE");
    EXPECT_EQ(agenda->Champs.back()->Nom, "agenda.SYS_DATE_EXCHANGE");
    int liens = 0;
    for (const auto& c : agenda->Champs)
        liens += c->Nom.find("EXCHANGE") != std::string::npos;
    EXPECT_EQ(liens, 2);
    EXPECT_NE(Contenu().find("[EXCHANGE]\r\nTableContacts=agenda\r\nTableCalendrier=AGENDA\r\n"), std::string::npos);

    // Both set: no more question, nothing to add.
    EXPECT_EQ(Charge(), Appels{});
}

// A UTF-8 dossier writes the labels of the fields it adds as UTF-8 and reads them back.
TEST_F(Chargement, DossierUTF8)
{
    Ecrit("[GENERAL]\r\nCharSet=UTF-8\r\nLangues=FR,fran\xC3\xA7" "ais\r\n[EXCHANGE]\r\nTableCalendrier=x\r\n"
          "TableContacts=x\r\n[BDD]\r\nTable1=clients;NOM(A:N:50:TEXTE|FR=Nom \xC3\xA9tendu);0;0;;;;0;0\r\n");
    ASSERT_TRUE(DossierUTF8());
    Charge();
    EXPECT_EQ(Table("clients")->Champs[0]->Textes[0]->Texte, Ansi("Nom étendu"));
    const std::string c = Contenu();
    EXPECT_NE(c.find("SYS_USER_CREATION(A:I:20:TEXTE|FR=Cr\xC3\xA9\xC3\xA9" "e par)"), std::string::npos);
    EXPECT_NE(c.find("NOM(A:N:50:TEXTE|FR=Nom \xC3\xA9tendu)"), std::string::npos);

    TGestionnaireBDD relu("crm");
    relu.Charge(Config(), nullptr);
    ASSERT_EQ(relu.Tables.size(), bdd.Tables.size());
    for (size_t i = 0; i < bdd.Tables.size(); ++i)
        EXPECT_TRUE(relu.Tables[i]->MemeContenu(*bdd.Tables[i])) << bdd.Tables[i]->Nom;
}

TEST_F(Chargement, VerifieRepertoireLocal)
{
    struct Cas {
        std::string repBase, url;
        bool attendu;
    };
    for (const Cas& c : {Cas{"C:\\vt\\crm", "http://localhost/crm", true}, Cas{"/srv/vt/crm", "localhost/crm", true},
                         Cas{"C:\\vt\\crm", "http://localhost/crm/", false},
                         Cas{"C:\\vt\\crm", "http://localhost/CRM", false}}) {
        TDossierOuvert d("x", c.repBase, "crm");
        DossierOuvert = &d;
        TListeSites sites;
        sites.push_back(std::make_unique<TParamSiteWeb>());
        sites.back()->ConnexionLocaleParametrage = true;
        sites.back()->UrlSite = c.url;
        bdd.RemplaceSites(std::move(sites));
        messages.messages.clear();
        EXPECT_EQ(bdd.VerifieRepertoireLocal(), c.attendu) << c.repBase << " " << c.url;
        ASSERT_EQ(messages.messages.size(), c.attendu ? 0u : 1u);
        if (!c.attendu) {
            EXPECT_EQ(messages.messages[0].texte,
                      Ansi("Attention, le répertoire de base paramétré et l'url de Vantortool version locale ne "
                           "sont pas identiques.\n\n - Répertoire de base : ") +
                          RemplaceTout(c.repBase, "\\", "/") + Ansi("\n - Url de base : ") + c.url);
        }
    }
    // Without a local site: true, no message.
    bdd.Sites[0]->ConnexionLocaleParametrage = false;
    messages.messages.clear();
    EXPECT_TRUE(bdd.VerifieRepertoireLocal());
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
