// Creation of a dossier: proposed names, checks, dossiers.conf, the folder tree copied from the
// blank model or from an existing dossier, and the database-creation request sent to a local
// HTTP server that answers like the platform's script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dossier/ServicesStructure.h"
#include "platform/Services.h"
#include "shell/CreationDossier.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesCreation.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
namespace tx = textes::creation;
using plat::litteraux::operator""_ansi;

// Path the fake server answers on. It is the "/vt" given to serveur.Url in Demande followed by the
// script path that UrlCreationBase appends, so a request reaches the prepared answer only if both
// halves are joined correctly.
const std::string Script = "/vt/sources/interne/sync_bdd/sync_nouveau_dossier.php";

// The main window and the open dossier, as the creation sees them.
class FauxContexte : public shell::TContexteCreationDossier {
public:
    std::string RepBase() const override { return repBase; }
    std::vector<std::string> ListeDossiers() const override { return liste; }
    std::string NomDossierCourant() const override { return courant; }
    std::optional<std::string> UrlSiteLocal() const override { return url; }
    // Logs the call, then behaves enough like an opening for the later steps: an added dossier
    // joins liste in the same "name;path" form that SetUp seeds, and courant moves to it, which
    // the following SauveStructure and TransfereDonnees entries then show.
    void ChangeDossier(const std::string& nom, bool ajout, const std::string& chemin) override
    {
        appels.push_back("ChangeDossier(" + nom + "," + (ajout ? "1" : "0") + "," + chemin + ")");
        if (ajout)
            liste.push_back(nom + ";" + chemin);
        courant = nom;
    }
    void SauveStructure() override { appels.push_back("SauveStructure(" + courant + ")"); }
    bool StructureSauveeALOuverture() const override { return sauveeALOuverture; }
    void TransfereDonnees(const std::string& base, const std::string& chemin, const std::string& nom) override
    {
        // The current dossier is logged as a fourth value that the caller did not pass. It proves
        // which dossier was open when the transfer began, which the arguments alone could not
        // show.
        appels.push_back("TransfereDonnees(" + base + "," + chemin + "," + nom + "," + courant + ")");
    }

    std::string repBase;
    std::vector<std::string> liste;
    std::string courant;
    std::optional<std::string> url;
    // One log for the three actions, so a comparison checks their order as well as their
    // arguments. A test that runs two creations clears it in between.
    std::vector<std::string> appels;
    // Whether opening a dossier saves its structure (its load completes it).
    bool sauveeALOuverture = false;
};

// Every path below `racine` ("/" after folders), sorted.
std::vector<std::string> Arborescence(const fs::path& racine)
{
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
        // Paths are made relative so that trees under different roots can be compared, and the "/"
        // added to folders keeps an empty folder visible and distinct from a file of the same
        // name.
        std::string relatif = fs::relative(e.path(), racine).generic_string();
        if (e.is_directory())
            relatif += '/';
        r.push_back(relatif);
    }
    // The directory iterator gives no guaranteed order, so without the sort two equal trees could
    // compare as different.
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<std::string> LignesFichier(const fs::path& p)
{
    std::vector<std::string> lignes;
    const std::string texte = vttest::ReadBytes(p);
    size_t debut = 0;
    // Only text ended by a line feed counts as a line: "a\nb" gives just "a". A carriage return
    // would stay in the line, so the list of expected paths has to use bare line feeds.
    for (size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
}

// Same tree, and every file of `modele` with the same bytes in `copie`.
void CompareFichiers(const fs::path& modele, const fs::path& copie)
{
    // The walk goes from the model to the copy only, so a file present just in the copy is not
    // noticed here. The callers compare the trees with Arborescence as well, which covers that
    // side.
    for (const auto& e : fs::recursive_directory_iterator(modele))
        if (e.is_regular_file()) {
            const fs::path relatif = fs::relative(e.path(), modele);
            EXPECT_EQ(vttest::ReadBytes(copie / relatif), vttest::ReadBytes(e.path())) << relatif;
        }
}

// Each test gets its own program folder, base folder and HTTP server, with one dossier, "demo",
// already registered. Tests build a request with Demande, alter it if needed, pass it to Execute,
// then look at the disk, journal, contexte.appels, messages and the server's requests.
class CreationDossier : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied into a string at once, because the pointer from getenv may no longer
        // be valid after setenv. The optional stays empty when the variable was not set, which
        // TearDown needs to know.
        if (const char* home = std::getenv("VANTORTOOL_HOME"))
            ancienHome_ = home;
        // A copy: the program writes its key into its folder.
        fs::copy(vttest::DataDir() / "shell" / "creation", programme.path(), fs::copy_options::recursive);
        FixeProgramme(Programme());
        fs::create_directories(base / "dossiers" / "demo" / "system");
        vttest::WriteBytes(base / "dossiers" / "demo" / "system" / "config.conf", "[GENERAL]\r\n");
        vttest::WriteBytes(base / "dossiers.conf", DossiersConf);
        contexte.repBase = base.str();
        // The same entry as in DossiersConf. The list held by the context and the file on disk
        // must agree, since the tests start from "demo" being registered in both.
        contexte.liste = {"demo;dossiers/demo"};
        contexte.courant = "demo";
        // The answer is in the ANSI code page and has an empty line in the middle. The journal
        // expected after a creation shows two lines, "OK" and the one about the tables, with the
        // empty one gone.
        serveur.Repond(Script, vttest::Reponse(200, "OK\r\n\r\nTables créées"_ansi.data()));
    }
    // The environment belongs to the whole test process, so the variable must not keep pointing at
    // this test's folder. One that was unset before is removed again, not left as an empty string.
    void TearDown() override
    {
        if (ancienHome_)
            ::setenv("VANTORTOOL_HOME", ancienHome_->c_str(), 1);
        else
            ::unsetenv("VANTORTOOL_HOME");
    }
    fs::path Programme() const { return programme.path(); }
    fs::path ModeleVierge() const { return Programme() / "Modeles" / "Systeme" / "Nouveau dossier"; }
    static void FixeProgramme(const fs::path& p) { ::setenv("VANTORTOOL_HOME", p.c_str(), 1); }

    // Builds a request that passes the checks, so a test changes just what it is about. The folder
    // is set first, then ProposeNoms fills the database name, which is still empty: "Mon Dossier"
    // gives the folder mon_dossier and the database bdd_mon_dossier.
    shell::TDemandeCreationDossier Demande(const std::string& nom = "Mon Dossier")
    {
        shell::TDemandeCreationDossier d;
        d.nom = nom;
        d.repertoire = shell::NomRepertoirePropose(nom);
        shell::ProposeNoms(nom, d.repertoire, d.nomBDD);
        d.urlLocale = serveur.Url("/vt");
        return d;
    }
    bool Execute(const shell::TDemandeCreationDossier& d)
    {
        // A new creation object is used for each call, but contexte and journal belong to the
        // fixture. What a first call left there is still present for a second one unless the test
        // clears it.
        shell::TCreationDossier creation(contexte, [this](const std::string& l) { journal.push_back(l); });
        return creation.Execute(d);
    }
    std::string DossiersConfLu() const { return vttest::ReadBytes(base / "dossiers.conf"); }

    static constexpr const char* DossiersConf = "[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;dossiers/demo\r\n";

    vttest::TempDir programme;
    vttest::TempDir base;
    vttest::ServeurHttpTest serveur;
    FauxContexte contexte;
    vttest::FauxServiceMessages messages;
    // Must stay declared after messages: members are destroyed in reverse order, so the
    // installation, which holds a pointer to the fake, ends before the fake does.
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    std::vector<std::string> journal;

private:
    std::optional<std::string> ancienHome_;
};

// In ANSI each accented letter of "Société" is a single byte, and each such byte becomes one
// underscore, hence soci_t_. In UTF-8 there would be two bytes per letter.
TEST(NomsProposes, FolderAndDatabaseNamesFillOnlyEmptyFields)
{
    struct Cas {
        std::string nom, repertoire, nomBDD, repertoireAttendu, nomBDDAttendu;
    } cas[] = {
        {"Mon Dossier 2", "", "", "mon_dossier_2", "bdd_mon_dossier_2"},
        {std::string("Société"_ansi), "", "", "soci_t_", "bdd_soci_t_"},
        {"Mon Dossier 2", "deja", "", "deja", "bdd_mon_dossier_2"},
        {"Mon Dossier 2", "", "base", "mon_dossier_2", "base"},
        {"", "", "", "", ""},
        // The database name stays a valid one: "." and "-" become "_".
        {"Crm.V2-test", "", "", "crm.v2-test", "bdd_crm_v2_test"},
    };
    // The reference is not const because ProposeNoms writes its proposals into the two fields it
    // receives. The cases that start with "deja" or "base" check that a value already present
    // survives.
    for (Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        shell::ProposeNoms(c.nom, c.repertoire, c.nomBDD);
        EXPECT_EQ(c.repertoire, c.repertoireAttendu);
        EXPECT_EQ(c.nomBDD, c.nomBDDAttendu);
        EXPECT_TRUE(c.nomBDD.empty() || shell::NomBDDValide(c.nomBDD));
    }
}

// The proposed local URL names the base folder as its last segment, so that the structure
// update's check accepts it; a URL that already does is kept as it is.
TEST(UrlLocaleProposee, NamesTheBaseFolderAsTheCheckWants)
{
    struct Cas {
        const char* repBase;
        const char* url;
        const char* attendu;
    } cas[] = {
        {"/srv/www/demo", "http://localhost/vantortool", "http://localhost/demo"},   // the default
        {"/srv/www/demo", "http://localhost/demo", "http://localhost/demo"},
        {"/srv/www/demo/", "http://localhost/vantortool", "http://localhost/demo"},
        {"C:\\www\\Demo", "http://127.0.0.1:8080/sites/vt", "http://127.0.0.1:8080/sites/Demo"},
        {"/srv/www/demo", "http://localhost/Demo", "http://localhost/demo"},   // the check minds case
        {"/srv/www/demo", "http://localhost/vt/", "http://localhost/demo"},
        {"/srv/www/demo", "http://localhost", "http://localhost/demo"},
        {"/srv/www/demo", "http://localhost/", "http://localhost/demo"},
        {"/srv/www/demo", "localhost", "localhost/demo"},
        {"/srv/www/demo", "", "http://localhost/demo"},   // no URL: the default
        {"", "http://localhost/vt", "http://localhost/vt"},   // no base: nothing to name
    };
    for (const Cas& c : cas) {
        const std::string propose = shell::UrlLocaleProposee(c.repBase, c.url);
        EXPECT_EQ(propose, c.attendu) << c.repBase << " " << c.url;
        // With an empty base there is no folder name to compare, so the check is skipped.
        // Otherwise the final separator is removed first, as in "/srv/www/demo/", and the proposal
        // must satisfy the same check that the structure update uses.
        if (*c.repBase) {
            EXPECT_TRUE(RepertoireBaseConformeUrl(shell::SansSeparateurFinal(c.repBase), propose)) << propose;
        }
    }
}

TEST(RequeteCreationBase, SchemeEncodingAndAnswerLines)
{
    struct Cas {
        std::string url, attendu;
    } cas[] = {
        {"localhost/vt", "http://localhost/vt"},
        {"https://serveur/vt", "https://serveur/vt"},
        {"monhttpserveur/vt", "monhttpserveur/vt"},   // "http" anywhere: used as typed
    };
    for (const Cas& c : cas)
        EXPECT_EQ(shell::UrlAvecSchema(c.url), c.attendu) << c.url;
    EXPECT_EQ(shell::UrlCreationBase("localhost/vt", "bdd_a", "JETON1"),
              "http://localhost/vt/sources/interne/sync_bdd/sync_nouveau_dossier.php?nom-bdd=bdd_a&anti-cache=JETON1");
    // The database name is encoded as a parameter value. Left as typed, the "&" in "a&b=c d" would
    // end nom-bdd after "a" and start another parameter.
    EXPECT_EQ(shell::UrlCreationBase("http://h", "a&b=c d", "J"),
              "http://h/sources/interne/sync_bdd/sync_nouveau_dossier.php?nom-bdd=a%26b%3Dc%20d&anti-cache=J");

    // Two line ends in a row do not produce an empty entry, and an answer made only of line ends
    // gives no entry at all, so the journal receives no blank lines.
    EXPECT_EQ(shell::LignesReponse("OK\r\n\r\nTables créées"_ansi),
              (std::vector<std::string>{"OK", std::string("Tables créées"_ansi)}));
    EXPECT_TRUE(shell::LignesReponse("").empty());
    EXPECT_TRUE(shell::LignesReponse("\r\n\r\n").empty());

    for (const char* nom : {"bdd_crm", "A9_z"})
        EXPECT_TRUE(shell::NomBDDValide(nom)) << nom;
    // Refused names include the empty one, those with a separator, space or quote character, and
    // one with accented ANSI bytes. The two accepted above use only letters, digits and
    // underscores.
    for (const char* nom : {"", "bdd-crm", "bdd.crm", "a b", "x;drop", "x&y", "a`b", "\xe9t\xe9"})
        EXPECT_FALSE(shell::NomBDDValide(nom)) << nom;
}

TEST_F(CreationDossier, RegistrationAddsOrRepointsTheEntry)
{
    const std::string dossier = base.str() + "/dossiers/crm";
    ASSERT_TRUE(shell::InscritDossier("crm", dossier, base.str(), "bdd_crm", "http://localhost/vt"));
    // The full path passed in is stored relative to the base folder, with "/" as separator. The
    // new entry takes the next number, 2, and DossierCourant follows it.
    EXPECT_EQ(DossiersConfLu(),
              "[Dossiers]\r\nDossierCourant=2\r\nDossier1=demo;dossiers/demo\r\nDossier2=crm;dossiers/crm\r\n"
              "[crm]\r\nParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;"
              "PortBDD=3306;DBName=bdd_crm;LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;"
              "UtilisateurEmail=;UrlSite=http://localhost/vt\r\n");
    EXPECT_EQ(shell::DonneRepertoireDossier(base.str(), "crm"), "dossiers/crm");
    EXPECT_EQ(shell::DonneRepertoireDossier(base.str(), "CRM"), "");   // exact comparison

    // A name already listed is pointed at the new folder; no second site line.
    ASSERT_TRUE(shell::InscritDossier("demo", base.str() + "\\dossiers\\demo2", base.str(), "x", "y"));
    // The entry keeps its number 1 and DossierCourant returns to it. The backslashes in the path
    // become "/", and the database "x" and URL "y" passed in appear nowhere, as no [demo] section
    // is written.
    EXPECT_EQ(DossiersConfLu(),
              "[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;dossiers/demo2\r\nDossier2=crm;dossiers/crm\r\n"
              "[crm]\r\nParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;"
              "PortBDD=3306;DBName=bdd_crm;LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;"
              "UtilisateurEmail=;UrlSite=http://localhost/vt\r\n");
    // A ";" in the URL cannot break the site line.
    const std::string ligne = shell::LigneParamBDD("b", "http://h/a;b");
    // UrlSite is the last field, so searching from the end isolates it. The ";" separates the
    // fields of this line, so the one inside the URL is written with a backslash before it.
    EXPECT_EQ(ligne.substr(ligne.rfind("UrlSite=")), "UrlSite=http://h/a\\;b");
}

TEST_F(CreationDossier, FailedChecksWriteNothing)
{
    struct Cas {
        std::string libelle;
        std::function<void(shell::TDemandeCreationDossier&)> change;
        std::string titre, texte;
    };
    // This folder exists on disk without being registered, so the "folder exists" case can only be
    // refused by looking at the disk. It is also why "pris/" belongs to the tree expected after
    // each case.
    fs::create_directories(base / "dossiers" / "pris");
    const std::string vide = (base / "vide").string();
    fs::create_directories(vide);
    // Each change starts from a valid request for "crm" and spoils one thing. The registered cases
    // change the name but keep the folder crm, so the refusal comes from the name and not from an
    // existing folder. A ";" in a name is refused because it separates name and path in
    // dossiers.conf.
    const Cas cas[] = {
        {"folder empty", [](auto& d) { d.repertoire.clear(); }, std::string(tx::TitreNomDossier),
         std::string(tx::RepertoireVide)},
        {"name empty", [](auto& d) { d.nom.clear(); }, std::string(tx::TitreNomDossier), std::string(tx::NomVide)},
        {"name with ;", [](auto& d) { d.nom = "a;b"; }, std::string(tx::TitreNomDossier), std::string(tx::NomIncorrect)},
        {"registered, blank", [](auto& d) { d.nom = "demo"; }, std::string(tx::TitreNomDossier),
         "Le dossier demo est déjà existant"_ansi.data()},
        {"registered, copy",
         [](auto& d) {
             d.nom = "demo";
             d.copie = true;
             d.dossierModele = "demo";
         },
         std::string(tx::TitreNomDossier), "Le dossier demo est déjà existant"_ansi.data()},
        {"database empty", [](auto& d) { d.nomBDD.clear(); }, std::string(tx::TitreNomBDD), std::string(tx::NomBDDVide)},
        {"database injected", [](auto& d) { d.nomBDD = "x&drop=1"; }, std::string(tx::TitreNomBDD),
         std::string(tx::NomBDDIncorrect)},
        {"url empty", [](auto& d) { d.urlLocale.clear(); }, std::string(tx::TitreUrl), std::string(tx::UrlVide)},
        {"folder outside", [](auto& d) { d.repertoire = "../evade"; }, std::string(tx::TitreNomDossier),
         plat::Complete(tx::RepertoireIncorrect, {"../evade"})},
        {"folder exists", [](auto& d) { d.repertoire = "pris"; }, std::string(tx::TitreRepertoireExistant),
         plat::Complete(tx::RepertoireExistant, {base.str() + "/dossiers/pris"})},
        {"source not listed",
         [](auto& d) {
             d.copie = true;
             d.dossierModele = "disparu";
         },
         std::string(tx::TitreNomDossier), "Dossier non trouvé pour Répertoire[disparu]"_ansi.data()},
        {"model missing", [&](auto&) { FixeProgramme(vide); }, std::string(tx::TitreRepertoireModele),
         plat::Complete(tx::RepertoireModeleInexistant, {vide + "/Modeles/Systeme/Nouveau dossier"})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        messages.messages.clear();
        shell::TDemandeCreationDossier d = Demande("crm");
        c.change(d);
        EXPECT_FALSE(Execute(d));
        // Exactly one message means that the creation stopped at the first failed check. The fatal
        // assertion also protects the indexing just below.
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].titre, c.titre);
        EXPECT_EQ(messages.messages[0].texte, c.texte);
        EXPECT_EQ(DossiersConfLu(), DossiersConf);
        EXPECT_EQ(Arborescence(base / "dossiers"),
                  (std::vector<std::string>{"demo/", "demo/system/", "demo/system/config.conf", "pris/"}));
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(contexte.appels.empty());
        // Undoes the "model missing" case, which points the program at an empty folder, so that a
        // case placed after it would start from the real model again.
        FixeProgramme(Programme());
    }
    EXPECT_TRUE(serveur.Requetes().empty());
}

TEST_F(CreationDossier, BlankThenCopyBuildTheExpectedTrees)
{
    // Blank dossier from the model next to the program.
    ASSERT_TRUE(Execute(Demande("Mon Dossier")));
    const fs::path dossier = base / "dossiers" / "mon_dossier";
    // The expected tree comes from a separate list, not from the model, because the creation also
    // makes work folders itself, as the journal below shows.
    const std::vector<std::string> attendu = LignesFichier(Programme() / "attendu-vierge.txt");
    EXPECT_EQ(Arborescence(dossier), attendu);
    CompareFichiers(ModeleVierge(), dossier);

    const std::string d = dossier.string();
    // The whole journal is compared, so the order of the steps is fixed: registration, folders,
    // copy of the model, then the database. The two lines answered by the server stand between
    // JournalBase and JournalTables.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Ajout du dossier : Mon Dossier dans le fichier dossiers.conf",
                           std::string("Création du répertoire dossier : "_ansi) + d,
                           std::string("Création du répertoire system : "_ansi) + d + "/system",
                           std::string("Création du répertoire work : "_ansi) + d + "/work",
                           std::string("Création du répertoire work/tmp : "_ansi) + d + "/work/tmp",
                           std::string("Création du répertoire work/users : "_ansi) + d + "/work/users",
                           std::string("Création du répertoire work/system : "_ansi) + d + "/work/system",
                           std::string(tx::JournalCopie),
                           std::string(tx::JournalBase),
                           "OK",
                           std::string("Tables créées"_ansi),
                           std::string(tx::JournalTables),
                           std::string(tx::JournalTermine),
                       }));
    // The dossier must be opened before its structure is saved, since SauveStructure takes no name
    // and acts on the current one.
    EXPECT_EQ(contexte.appels, (std::vector<std::string>{"ChangeDossier(Mon Dossier,1,dossiers/mon_dossier)",
                                                         "SauveStructure(Mon Dossier)"}));
    EXPECT_EQ(DossiersConfLu(),
              "[Dossiers]\r\nDossierCourant=2\r\nDossier1=demo;dossiers/demo\r\nDossier2=Mon Dossier;dossiers/mon_dossier\r\n"
              "[Mon Dossier]\r\nParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;"
              "PortBDD=3306;DBName=bdd_mon_dossier;LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;"
              "UtilisateurEmail=;UrlSite=" +
                  serveur.Url("/vt") + "\r\n");
    std::vector<vttest::RequeteHttpRecue> requetes = serveur.Requetes();
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].methode, "GET");
    EXPECT_EQ(requetes[0].chemin, Script);
    // The anti-cache value is not known in advance, so only the start of the query is compared:
    // rfind with position 0 succeeds only for a prefix. The next check makes sure that something
    // follows it.
    EXPECT_EQ(requetes[0].requete.rfind("nom-bdd=bdd_mon_dossier&anti-cache=", 0), 0u) << requetes[0].requete;
    EXPECT_GT(requetes[0].requete.size(), std::string("nom-bdd=bdd_mon_dossier&anti-cache=").size());
    EXPECT_TRUE(messages.messages.empty());

    // The new dossier, with a work file, is the model of a copy whose data are transferred.
    vttest::WriteBytes(dossier / "work" / "users" / "u1.txt", "donnees\r\n");
    journal.clear();
    contexte.appels.clear();
    // Answers yes to the question on transferring the data, which the copy asks once. Without that
    // yes the last two calls expected below would have no reason to occur.
    messages.reponses = {true};
    shell::TDemandeCreationDossier copie = Demande("Copie");
    copie.copie = true;
    copie.dossierModele = "Mon Dossier";
    ASSERT_TRUE(Execute(copie));
    const fs::path cible = base / "dossiers" / "copie";
    EXPECT_EQ(Arborescence(cible), Arborescence(dossier));
    CompareFichiers(dossier, cible);
    // The copy is opened and saved, then saved again before the question. After the yes, the
    // source is reopened with no addition and an empty path, and the transfer runs while "Mon
    // Dossier" is current, as the last value shows.
    EXPECT_EQ(contexte.appels,
              (std::vector<std::string>{"ChangeDossier(Copie,1,dossiers/copie)", "SauveStructure(Copie)",
                                        "SauveStructure(Copie)", "ChangeDossier(Mon Dossier,0,)",
                                        "TransfereDonnees(" + base.str() + ",/dossiers/copie,Copie,Mon Dossier)"}));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].titre, "Confirmation");
    EXPECT_EQ(messages.messages[0].texte, tx::QuestionTransfert);
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[journal.size() - 2], tx::JournalTransfert);
    EXPECT_EQ(journal.back(), tx::JournalTermine);
    EXPECT_EQ(shell::DonneRepertoireDossier(base.str(), "Copie"), "dossiers/copie");
    EXPECT_EQ(serveur.Requetes().size(), 2u);
}

TEST_F(CreationDossier, UnreachableServerIsReportedAndTheCreationGoesOn)
{
    shell::TDemandeCreationDossier d = Demande("crm");
    d.urlLocale = "127.0.0.1:" + std::to_string(vttest::PortFerme()) + "/vt";
    ASSERT_TRUE(Execute(d));
    const std::string attendu =
        plat::Complete(tx::ConnexionImpossible, {"http://" + d.urlLocale + std::string(Script.substr(3))});
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(messages.messages[0].titre, tx::TitreConnexionImpossible);
    EXPECT_EQ(messages.messages[0].texte.rfind(attendu + "?nom-bdd=bdd_crm&anti-cache=", 0), 0u)
        << messages.messages[0].texte;
    // The failure is also written in the journal, right where the server's lines would have been,
    // and the creation then continues to JournalTables and its end. The position is checked before
    // it is read.
    auto pos = std::find(journal.begin(), journal.end(), std::string(tx::JournalBase));
    ASSERT_NE(pos, journal.end());
    EXPECT_EQ(*(pos + 1), messages.messages[0].texte);
    EXPECT_EQ(*(pos + 2), tx::JournalTables);
    EXPECT_EQ(journal.back(), tx::JournalTermine);
    EXPECT_EQ(contexte.appels.size(), 2u);
}

// When opening the new dossier already saved and applied its structure, the creation does not
// do it again; a copy still saves it a second time before offering the transfer.
TEST_F(CreationDossier, StructureSavedOnOpeningIsNotSavedAgain)
{
    contexte.sauveeALOuverture = true;
    ASSERT_TRUE(Execute(Demande("Mon Dossier")));
    // Same request as in the blank creation above, where SauveStructure followed the opening. Here
    // the opening is the only call.
    EXPECT_EQ(contexte.appels, (std::vector<std::string>{"ChangeDossier(Mon Dossier,1,dossiers/mon_dossier)"}));

    contexte.appels.clear();
    shell::TDemandeCreationDossier copie = Demande("Copie");
    copie.copie = true;
    copie.dossierModele = "Mon Dossier";
    ASSERT_TRUE(Execute(copie));
    // The save that remains is the one made before the transfer question. No yes is prepared in
    // this test, and the calls stop there, without reopening the source.
    EXPECT_EQ(contexte.appels, (std::vector<std::string>{"ChangeDossier(Copie,1,dossiers/copie)", "SauveStructure(Copie)"}));
}

} // namespace
