// The settings file and the dossier list, on INI files in scratch folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Ini.h"
#include "platform/Services.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesShell.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
namespace tx = textes::shell;

// The name is the text before the first ";" and the folder the text up to the next one, so "c" in
// "a;b;c" is dropped. Slashes become backslashes and a single leading one is removed: two leading
// backslashes leave one, and a trailing one stays. An entry without ";" has a name and an empty
// folder.
TEST(EntreeDossier, NameAndFolderParts)
{
    struct Cas {
        std::string entree, nom, repertoire;
    } cas[] = {
        {"demo;/dossiers/demo", "demo", "dossiers\\demo"},
        {"demo;\\dossiers\\demo", "demo", "dossiers\\demo"},
        {"demo;dossiers/demo/", "demo", "dossiers\\demo\\"},
        {"demo;\\\\partage", "demo", "\\partage"},
        {"base;", "base", ""},
        {"seul", "seul", ""},
        {"a;b;c", "a", "b"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        shell::TEntreeDossier e = shell::AnalyseEntreeDossier(c.entree);
        EXPECT_EQ(e.nom, c.nom);
        EXPECT_EQ(e.repertoire, c.repertoire);
    }
    EXPECT_EQ(shell::TitreDossier("demo", "dossiers\\demo"), "VantorTool Builder - demo (dossiers\\demo)");
}

// Lays out a base folder "web" with two dossier folders, and beside it the settings file that
// names this base. Tests write dossiers.conf into the base themselves, then load or change the
// configuration. Messages go to a fake service that records them, so a test can check which one
// was given.
class Configuration : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(base / "dossiers" / "demo");
        fs::create_directories(base / "dossiers" / "autre");
    }
    void EcritDossiersConf(const std::string& contenu) { vttest::WriteBytes(base / "dossiers.conf", contenu); }
    void EcritParametres(const std::string& repBase)
    {
        // The PDF reader is written whatever the base folder is, which lets tests check that it is
        // loaded even when the base is unusable.
        vttest::WriteBytes(parametres, "[Configuration]\r\nRepApplicationBralotix=" + repBase +
                                           "\r\nReaderPdf=/usr/bin/lecteur\r\n");
    }

    vttest::TempDir dir;
    fs::path base = dir / "web";
    std::string parametres = (dir / "VantorTool-builder.ini").string();
    vttest::FauxServiceMessages messages;
    // Declared after messages, whose address it takes, and therefore destroyed before it.
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
};

TEST_F(Configuration, ListStopsAtTheFirstMissingEntryAndOpensTheCurrentOne)
{
    // The base is written with a trailing backslash, which the loaded repBase must no longer have.
    EcritParametres(base.string() + "\\");
    // There is no Dossier3, so reading ends after two entries and "perdu" is never listed. Numbers
    // start at 1, which makes 2 the entry "demo".
    EcritDossiersConf("[Dossiers]\r\nDossierCourant=2\r\nDossier1=autre;dossiers/autre\r\n"
                      "Dossier2=demo;/dossiers/demo\r\nDossier4=perdu;dossiers/perdu\r\n");
    shell::TConfiguration c = shell::ChargeConfiguration(parametres);
    EXPECT_EQ(c.etat, shell::TConfiguration::Etat::Ok);
    EXPECT_EQ(c.repBase, base.string());
    EXPECT_EQ(c.lecteurPdf, "/usr/bin/lecteur");
    // The list keeps entries as they stand in the file, with their slashes; only the parsed
    // folder, seen in the title, is converted.
    EXPECT_EQ(c.listeDossiers, (std::vector<std::string>{"autre;dossiers/autre", "demo;/dossiers/demo"}));
    EXPECT_EQ(c.numeroDossierCourant, 2);
    ASSERT_TRUE(c.dossierCourant);
    EXPECT_EQ(c.dossierCourant->nom, "demo");
    EXPECT_EQ(c.titre, "VantorTool Builder - demo (dossiers\\demo)");
    // Compares the folders themselves, because the same folder can be spelled with different
    // separators.
    EXPECT_TRUE(fs::equivalent(c.repDossier, base / "dossiers" / "demo"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Configuration, CurrentNumberNamingNoEntryOpensTheBaseFolder)
{
    EcritParametres(base.string());
    // The rows are: no key at all, a number past the only entry, zero, and text that is no number.
    // In each case loading still succeeds, with no current dossier, no title and the base itself
    // as folder.
    for (const std::string courant : {"", "DossierCourant=3\r\n", "DossierCourant=0\r\n", "DossierCourant=x\r\n"}) {
        SCOPED_TRACE(courant);
        EcritDossiersConf("[Dossiers]\r\n" + courant + "Dossier1=demo;dossiers/demo\r\n");
        shell::TConfiguration c = shell::ChargeConfiguration(parametres);
        EXPECT_EQ(c.etat, shell::TConfiguration::Etat::Ok);
        EXPECT_FALSE(c.dossierCourant);
        EXPECT_TRUE(c.titre.empty());
        EXPECT_EQ(c.repDossier, base.string());
    }
}

TEST_F(Configuration, MissingBaseFolderOrDossiersConfAreReported)
{
    // A base that is empty and one that does not exist give the same state and message. The third
    // row has a valid base and lacks only dossiers.conf.
    struct Cas {
        std::string repBase;
        bool avecDossiersConf;
        shell::TConfiguration::Etat etat;
        std::string_view message;
    } cas[] = {
        {"", true, shell::TConfiguration::Etat::RepBaseAbsent, tx::MsgRepBaseAbsent},
        {(dir / "absent").string(), true, shell::TConfiguration::Etat::RepBaseAbsent, tx::MsgRepBaseAbsent},
        {base.string(), false, shell::TConfiguration::Etat::DossiersConfAbsent, tx::MsgDossiersConfAbsent},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.repBase);
        // The fake keeps messages from earlier rows, so it is emptied for the check that exactly
        // one was given.
        messages.messages.clear();
        // Removes what the previous row wrote; without this the last row would still find a
        // dossiers.conf. Removing a file that is not there is no error.
        fs::remove(base / "dossiers.conf");
        if (c.avecDossiersConf)
            EcritDossiersConf("[Dossiers]\r\nDossier1=demo;dossiers/demo\r\n");
        EcritParametres(c.repBase);
        shell::TConfiguration r = shell::ChargeConfiguration(parametres);
        EXPECT_EQ(r.etat, c.etat);
        EXPECT_EQ(r.lecteurPdf, "/usr/bin/lecteur");
        // In the first two rows dossiers.conf does exist in the real base folder, but the settings
        // do not lead to it, so no entry may be read.
        EXPECT_TRUE(r.listeDossiers.empty());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, c.message);
    }
}

TEST_F(Configuration, ChangingDossierWritesTheCurrentNumberOnlyWhenItChanges)
{
    // The comment line and the [demo] section are there to reveal a write that touches more than
    // the current number.
    const std::string avant = "; liste\r\n[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;dossiers/demo\r\n"
                              "Dossier2=racine;\r\n[demo]\r\nParamBDD1=x\r\n";
    const std::string repBase = base.string();
    // Each row starts again with dossier 1 as the current one. Change and opening are separate
    // results: "racine" becomes number 2 and is written, but its empty folder part means that
    // nothing is opened. "Demo" does not match "demo", so it counts as unknown.
    struct Cas {
        const char* nom;
        int numero;
        bool change, ouvre;
        const char* courantEcrit;
    } cas[] = {
        {"demo", 1, false, false, "1"},     // the current dossier again
        {"inconnu", 1, false, false, "1"},  // not in the list
        {"racine", 2, true, false, "2"},    // empty folder part: nothing is opened
        {"Demo", 1, false, false, "1"},     // names compare exactly
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The file and the list are rebuilt for each row, since ChangeDossier may alter both.
        EcritDossiersConf(avant);
        std::vector<std::string> liste{"demo;dossiers/demo", "racine;"};
        shell::TChangementDossier r = shell::ChangeDossier(liste, 1, repBase, c.nom);
        EXPECT_EQ(r.numero, c.numero);
        EXPECT_EQ(r.change, c.change);
        EXPECT_EQ(r.ecrit, c.change);
        EXPECT_EQ(r.ouvre, c.ouvre);
        EXPECT_EQ(plat::LitCleIni((base / "dossiers.conf").string(), "Dossiers", "DossierCourant"), c.courantEcrit);
        // Checking the key is not enough when nothing changes: the file must be the same byte for
        // byte.
        if (!c.change) {
            EXPECT_EQ(vttest::ReadBytes(base / "dossiers.conf"), avant);
        }
    }
}

TEST_F(Configuration, AddedDossierIsAppendedAndOpened)
{
    EcritDossiersConf("[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;dossiers/demo\r\n");
    std::vector<std::string> liste{"demo;dossiers/demo"};
    // The added entry is appended to the caller's list and becomes the current one, so its number
    // is the new size of the list, 2.
    shell::TChangementDossier r = shell::ChangeDossier(liste, 1, base.string(), "autre", true, "dossiers/autre");
    EXPECT_EQ(liste, (std::vector<std::string>{"demo;dossiers/demo", "autre;dossiers/autre"}));
    EXPECT_EQ(r.numero, 2);
    EXPECT_TRUE(r.ouvre);
    EXPECT_EQ(r.titre, "VantorTool Builder - autre (dossiers\\autre)");
    EXPECT_TRUE(fs::equivalent(r.repDossier, base / "dossiers" / "autre"));
    // Only DossierCourant is written. The new entry is in the list in memory, and the file has no
    // Dossier2 line after this call.
    EXPECT_EQ(vttest::ReadBytes(base / "dossiers.conf"),
              "[Dossiers]\r\nDossierCourant=2\r\nDossier1=demo;dossiers/demo\r\n");
}

TEST(ParametresProgramme, PreferencesPanelsAndTips)
{
    vttest::TempDir dir;
    const std::string fichier = (dir / "VantorTool-builder.ini").string();
    vttest::WriteBytes(fichier, "[Configuration]\r\nEditeurAssocie=ancien\r\nAstucesCachees=1\r\n"
                                "[demo]\r\nFiltrageTraitements=3\r\nLargeurPanneauGauche=350\r\n");
    EXPECT_FALSE(shell::AstucesAffichees(fichier));
    // An empty preference clears its value but keeps the key in its place, as with EditeurAssocie.
    // The two keys that were not there are added at the end of [Configuration], before [demo], and
    // the other keys are untouched.
    ASSERT_TRUE(shell::EcritPreferences(fichier, {"/srv/web", "", "/usr/bin/pdf"}));
    EXPECT_EQ(vttest::ReadBytes(fichier),
              "[Configuration]\r\nEditeurAssocie=\r\nAstucesCachees=1\r\nRepApplicationBralotix=/srv/web\r\n"
              "ReaderPdf=/usr/bin/pdf\r\n[demo]\r\nFiltrageTraitements=3\r\nLargeurPanneauGauche=350\r\n");

    // The section is found without regard to case. A width missing from the file gives no value,
    // which differs from a width of 0.
    shell::TDispositionPanneaux d = shell::LitDispositionPanneaux(fichier, "DEMO");
    EXPECT_EQ(d.filtrage, 3);
    EXPECT_EQ(d.largeurGauche, 350);
    EXPECT_FALSE(d.largeurDroit);
    // The false argument selects the right panel, as reading largeurDroit back shows.
    ASSERT_TRUE(shell::EcritLargeurPanneau(fichier, "demo", false, 120));
    EXPECT_EQ(shell::LitDispositionPanneaux(fichier, "demo").largeurDroit, 120);
    // Without a dossier name a width is refused, while reading is allowed and gives the default
    // filter 0, as it does for an unknown dossier.
    EXPECT_FALSE(shell::EcritLargeurPanneau(fichier, "", true, 10));
    EXPECT_EQ(shell::LitDispositionPanneaux(fichier, "").filtrage, 0);
    EXPECT_EQ(shell::LitDispositionPanneaux(fichier, "autre").filtrage, 0);

    struct Cas {
        // A null pointer stands for a key that is missing altogether, which has to behave like an
        // empty value. Of these rows only "1" hides the tips.
        const char* valeur;
        bool affichees;
    } astuces[] = {{nullptr, true}, {"", true}, {"0", true}, {"1", false}};
    for (const Cas& c : astuces) {
        if (c.valeur)
            shell::EcritParametre(fichier, "AstucesCachees", c.valeur);
        else
            plat::EffaceCleIni(fichier, "Configuration", "AstucesCachees");
        // A null character pointer must not be streamed, so the failure text uses "(missing)"
        // instead.
        EXPECT_EQ(shell::AstucesAffichees(fichier), c.affichees) << (c.valeur ? c.valeur : "(missing)");
    }
}

} // namespace
