#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <string>

#include "FichiersTest.h"
#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"

namespace fs = std::filesystem;
using vttest::ReadBytes;
using vttest::TempDir;

namespace {


// Every file below the folder: relative path -> bytes.
std::map<std::string, std::string> Arbre(const fs::path& racine)
{
    std::map<std::string, std::string> arbre;
    if (!fs::exists(racine))
        return arbre;
    for (const auto& e : fs::recursive_directory_iterator(racine))
        arbre[fs::relative(e.path(), racine).string() + (e.is_directory() ? "/" : "")] =
            e.is_directory() ? "" : ReadBytes(e.path());
    return arbre;
}

// A stored (uncompressed) archive of the given entries.
void EcritZip(const fs::path& chemin, const std::vector<std::pair<std::string, std::string>>& entrees)
{
    int err = 0;
    zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [nom, contenu] : entrees) {
        zip_source_t* s = zip_source_buffer(z, contenu.data(), contenu.size(), 0);
        const zip_int64_t i = zip_file_add(z, nom.c_str(), s, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << nom;
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::vector<std::string> NomsZip(const fs::path& chemin)
{
    int err = 0;
    zip_t* z = zip_open(chemin.c_str(), ZIP_RDONLY, &err);
    std::vector<std::string> noms;
    if (!z)
        return noms;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        noms.push_back(zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW));
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    }
    zip_discard(z);
    return noms;
}

class ArchivesTheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        vttest::Ecrit(source_ / "theme" / "theme.conf", "Col|a|b\r\n");
        vttest::Ecrit(source_ / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        vttest::Ecrit(source_ / "theme" / "tinymce" / "t.css", "t");
        vttest::Ecrit(source_ / "css" / "css_dossier.css", "css");
        vttest::Ecrit(source_ / "images" / "a.png", "nouveau a");
        vttest::Ecrit(source_ / "config.conf", "pas dans l'archive");
        vttest::Ecrit(cible_ / "theme" / "theme.conf", "ancien");
        vttest::Ecrit(cible_ / "theme" / "seul.css", "disparait");
        vttest::Ecrit(cible_ / "theme_mobile" / "theme.conf", "ancien mobile");
        vttest::Ecrit(cible_ / "css" / "x.css", "x");
        vttest::Ecrit(cible_ / "images" / "a.png", "ancien a");
        vttest::Ecrit(cible_ / "images" / "garde.png", "garde");
    }
    void AttendIntact(const std::map<std::string, std::string>& avant)
    {
        EXPECT_EQ(Arbre(cible_), avant);
    }

    TempDir t_;
    fs::path source_ = t_ / "d1" / "system";
    fs::path cible_ = t_ / "d2" / "system";
    fs::path themes_ = t_ / "prog" / "Themes";
};

} // namespace

TEST_F(ArchivesTheme, SauveEtInstalle)
{
    fs::create_directories(themes_);
    EcritNomThemeEnCours(source_.string(), "Bleu");
    EXPECT_EQ(LitNomThemeEnCours(source_.string()), "Bleu");
    const fs::path zip = themes_ / "Bleu.zip";
    ASSERT_TRUE(SauveArchiveTheme(source_.string(), zip.string()));
    EXPECT_EQ(NomsZip(zip), (std::vector<std::string>{"theme/newstrcss", "theme/theme.conf", "theme/tinymce/t.css",
                                                      "css/css_dossier.css", "images/a.png"}));

    const auto debut = fs::file_time_type::clock::now() - std::chrono::seconds(5);
    fs::last_write_time(source_ / "images" / "a.png", debut - std::chrono::hours(100));
    ASSERT_EQ(InstalleArchiveTheme(zip.string(), cible_.string()), ResultatInstallationTheme::Installe);
    auto arbre = Arbre(cible_);
    const std::string parametres = arbre["theme/newstrcss"];
    EXPECT_EQ(parametres.rfind("[CONFIGURATION]\r\nVERSION=2020-01-01\r\nTHEME=Bleu\r\nANTICACHE=", 0), 0u) << parametres;
    arbre.erase("theme/newstrcss");
    EXPECT_EQ(arbre, (std::map<std::string, std::string>{{"theme/", ""},
                                                         {"theme/theme.conf", "Col|a|b\r\n"},
                                                         {"theme/tinymce/", ""},
                                                         {"theme/tinymce/t.css", "t"},
                                                         {"css/", ""},
                                                         {"css/css_dossier.css", "css"},
                                                         {"images/", ""},
                                                         {"images/a.png", "nouveau a"},
                                                         {"images/garde.png", "garde"}}));
    EXPECT_GE(fs::last_write_time(cible_ / "images" / "garde.png"), debut);
    EXPECT_GE(fs::last_write_time(cible_ / "theme" / "tinymce" / "t.css"), debut);

    // Listed by name, also from a sub-folder; the first of a name kept.
    fs::create_directories(themes_ / "sous");
    fs::copy_file(zip, themes_ / "sous" / "Autre.zip");
    fs::copy_file(zip, themes_ / "sous" / "Bleu.zip");
    const auto liste = ListeArchivesTheme(themes_.string());
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].Nom, "Autre");
    EXPECT_EQ(liste[1].Nom, "Bleu");
    EXPECT_EQ(liste[1].Chemin, (themes_ / "Bleu.zip").string().substr(0, themes_.string().size()) + "\\Bleu.zip");
}

TEST_F(ArchivesTheme, ArchiveRefuseeLaisseLeDossier)
{
    fs::create_directories(themes_);
    const auto avant = Arbre(cible_);
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, std::string>> entrees;
        ResultatInstallationTheme attendu;
    };
    const Cas cas[] = {
        {"remonte", {{"theme/theme.conf", "x"}, {"theme/../../evade.txt", "x"}},
         ResultatInstallationTheme::NomEntreeInvalide},
        {"absolu", {{"/tmp/evade.txt", "x"}}, ResultatInstallationTheme::NomEntreeInvalide},
        {"lecteur", {{"C:\\evade.txt", "x"}}, ResultatInstallationTheme::NomEntreeInvalide},
        {"antislash", {{"theme\\..\\..\\evade.txt", "x"}}, ResultatInstallationTheme::NomEntreeInvalide},
    };
    for (const Cas& c : cas) {
        const fs::path zip = themes_ / (std::string(c.nom) + ".zip");
        EcritZip(zip, c.entrees);
        EXPECT_EQ(InstalleArchiveTheme(zip.string(), cible_.string()), c.attendu) << c.nom;
        AttendIntact(avant);
    }
    EXPECT_FALSE(fs::exists(t_ / "evade.txt"));

    // A damaged entry (its bytes changed after the check sum was written).
    const fs::path abime = themes_ / "abime.zip";
    EcritZip(abime, {{"theme/theme.conf", "CONTENU-INTACT"}, {"css/a.css", "a"}});
    std::string octets = ReadBytes(abime);
    octets.replace(octets.find("CONTENU-INTACT"), 14, "CONTENU-ABIME!");
    vttest::Ecrit(abime, octets);
    EXPECT_EQ(InstalleArchiveTheme(abime.string(), cible_.string()), ResultatInstallationTheme::ArchiveIllisible);
    AttendIntact(avant);

    vttest::Ecrit(themes_ / "pas_un_zip.zip", "rien");
    EXPECT_EQ(InstalleArchiveTheme((themes_ / "pas_un_zip.zip").string(), cible_.string()),
              ResultatInstallationTheme::ArchiveIllisible);
    EXPECT_EQ(InstalleArchiveTheme((themes_ / "absent.zip").string(), cible_.string()),
              ResultatInstallationTheme::ArchiveIllisible);
    AttendIntact(avant);
}

TEST_F(ArchivesTheme, NomsEtThemeMobile)
{
    EXPECT_EQ(NomModeleSaisi("a.b"), "a");
    EXPECT_EQ(NomModeleSaisi("c:\\x\\nom.zip"), "nom");
    EXPECT_EQ(NomModeleSaisi("sans"), "sans");
    EXPECT_EQ(LitNomThemeEnCours(cible_.string()), "");

    const fs::path modele = t_ / "prog" / "Theme_mobile";
    EXPECT_FALSE(CreeThemeMobile(modele.string(), source_.string()));
    vttest::Ecrit(modele / "theme.conf", "Col|c|red\r\n");
    vttest::Ecrit(modele / "m.css", "p {\r\ncolor: [c];\r\n}\r\n");
    vttest::Ecrit(modele / "sous" / "n.txt", "n");
    ASSERT_TRUE(CreeThemeMobile(modele.string(), source_.string()));
    EXPECT_EQ(ReadBytes(source_ / "theme_mobile" / "sous" / "n.txt"), "n");
    EXPECT_EQ(ReadBytes(source_ / "css" / "css_dossier_mobile.css"), "p {\r\ncolor: red;\r\n}\r\n");
    EXPECT_EQ(ReadBytes(source_ / "css" / "css_dossier.css"), "css");
}
