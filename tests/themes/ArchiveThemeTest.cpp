#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <csignal>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ArbreTheme.h"
#include "FichiersTest.h"
#include "GardeTube.h"
#include "base/Chaines.h"
#include "platform/ArbreSansLien.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "support/ProcessusEnfant.h"
#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"
#include "themes/JournalInstallation.h"

using namespace plat::litteraux;

namespace fs = std::filesystem;
using vttest::Arbre;
using vttest::ArbreComparable;
using vttest::EcritZip;
using vttest::ReadBytes;
using vttest::TempDir;

namespace {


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
    const ExamenArchiveTheme examen = ExamineArchiveTheme(zip.string(), cible_.string());
    EXPECT_EQ(examen.resultat, ResultatInstallationTheme::Installe);
    // theme (2), theme_mobile (1), css (1), and the picture it holds.
    EXPECT_EQ(examen.fichiersRemplaces, 5);
    std::string sauvegarde;
    ASSERT_EQ(InstalleArchiveTheme(zip.string(), cible_.string(), &sauvegarde), ResultatInstallationTheme::Installe);
    auto arbre = Arbre(cible_);
    // What the dossier lost, in the dated folder with the mark of the installations' backups.
    const std::string nomSauvegarde = sauvegarde.substr(sauvegarde.find_last_of("\\/") + 1);
    EXPECT_EQ(nomSauvegarde.rfind("sauvegarde_theme_", 0), 0u) << sauvegarde;
    auto copie = Arbre(cible_ / nomSauvegarde);
    EXPECT_EQ(copie.erase(std::string(MarqueSauvegardeTheme)), 1u);
    EXPECT_EQ(copie, (std::map<std::string, std::string>{{"theme/", ""},
                                                                             {"theme/theme.conf", "ancien"},
                                                                             {"theme/seul.css", "disparait"},
                                                                             {"theme_mobile/", ""},
                                                                             {"theme_mobile/theme.conf", "ancien mobile"},
                                                                             {"css/", ""},
                                                                             {"css/x.css", "x"},
                                                                             {"images/", ""},
                                                                             {"images/a.png", "ancien a"}}));
    std::erase_if(arbre, [&](const auto& e) { return e.first.rfind(nomSauvegarde, 0) == 0; });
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

// A model holds what the dossier holds, each file under its own name, or names what it leaves
// out: names outside the code page (two of them made one entry), a decomposed accent, a name met
// twice but for case, links to a file and to a folder outside, a FIFO (never waited on), a file and
// a folder past the installations' bounds. Installed, every file saved comes back under its name.
TEST_F(ArchivesTheme, ModeleGardeChaqueFichierOuNommeCeQuIlLaisse)
{
    const fs::path images = source_ / "images";
    const fs::path dehors = t_ / "dehors";
    vttest::Ecrit(dehors / "secret.png", "SECRET");
    vttest::Ecrit(images / "日本.png"_utf8, "japon");
    vttest::Ecrit(images / "中国.png"_utf8, "chine");
    vttest::Ecrit(images / "cafe\xCC\x81.png", "decompose");
    vttest::Ecrit(images / "été.png"_utf8, "ete");
    // 8-bit bytes that read as UTF-8 (libzip flags them so, as it always did): read back as 8-bit.
    vttest::Ecrit(images / "Ã©.png"_utf8, "octets");
    vttest::Ecrit(images / "Casse.png", "majuscule");
    vttest::Ecrit(images / "casse.png", "minuscule");
    fs::create_symlink(dehors / "secret.png", images / "lien.png");
    fs::create_directory_symlink(dehors, images / "dossier_lien");
    vttest::WriteBytes(images / "grand.png", "");
    fs::resize_file(images / "grand.png", static_cast<uintmax_t>(MaxOctetsEntreeArchiveTheme) + 1);   // sparse
    // 32 folders above a file are the most an installation takes.
    fs::path profond = source_ / "theme";
    std::string nomProfond = "theme";
    for (int i = 1; i < MaxNiveauxArchiveTheme; ++i) {
        profond /= "p" + std::to_string(i);
        nomProfond += "\\p" + std::to_string(i);
    }
    vttest::Ecrit(profond / "garde.css", "g");
    vttest::Ecrit(profond / "trop" / "x.css", "x");
    vttest::GardeTube tube(images / "tube.png");
    ASSERT_TRUE(tube.Cree());

    fs::create_directories(themes_);
    const fs::path zip = themes_ / "Modele.zip";
    BilanSauvegardeTheme bilan;
    const bool enregistre = SauveArchiveTheme(source_.string(), zip.string(), &bilan);
    EXPECT_FALSE(tube.Arrete()) << "the save opened the FIFO for reading: it would wait on it for good";
    ASSERT_TRUE(enregistre);
    EXPECT_EQ(bilan.resultat, ResultatSauvegardeTheme::Enregistre);
    std::map<std::string, RaisonFichierLaisse> laisses;
    for (const FichierLaisse& f : bilan.laisses)
        EXPECT_TRUE(laisses.emplace(f.nom, f.raison).second) << f.nom;
    using R = RaisonFichierLaisse;
    EXPECT_EQ(laisses, (std::map<std::string, RaisonFichierLaisse>{{"images\\[U+65E5][U+672C].png", R::NomIntraduisible},
                                                                   {"images\\[U+4E2D][U+56FD].png", R::NomIntraduisible},
                                                                   {"images\\cafe[U+0301].png", R::NomIntraduisible},
                                                                   {"images\\casse.png", R::NomEnDouble},
                                                                   {"images\\lien.png", R::LienOuSpecial},
                                                                   {"images\\dossier_lien", R::LienOuSpecial},
                                                                   {"images\\tube.png", R::LienOuSpecial},
                                                                   {"images\\grand.png", R::TropGrand},
                                                                   {nomProfond + "\\trop\\", R::TropProfond}}));
    // One entry per file, under its 8-bit name.
    const std::vector<std::string> noms = NomsZip(zip);
    EXPECT_EQ(std::set<std::string>(noms.begin(), noms.end()).size(), noms.size());
    std::vector<std::string> dansImages;
    std::copy_if(noms.begin(), noms.end(), std::back_inserter(dansImages),
                 [](const std::string& n) { return n.rfind("images/", 0) == 0; });
    EXPECT_EQ(dansImages, (std::vector<std::string>{"images/Casse.png", "images/a.png", "images/\xC3\xA9.png",
                                                    "images/\xE9t\xE9.png"}));

    // Installed: every file saved is back under its name on disk, nothing from outside came in.
    ASSERT_EQ(InstalleArchiveTheme(zip.string(), cible_.string()), ResultatInstallationTheme::Installe);
    const auto arbre = Arbre(cible_);
    EXPECT_EQ(arbre.count("images/été.png"_utf8) ? arbre.at("images/été.png"_utf8) : "(absent)", "ete");
    EXPECT_EQ(arbre.count("images/Casse.png") ? arbre.at("images/Casse.png") : "(absent)", "majuscule");
    EXPECT_EQ(arbre.count("images/Ã©.png"_utf8) ? arbre.at("images/Ã©.png"_utf8) : "(absent)", "octets");
    const std::string garde = RemplaceTout(nomProfond, "\\", "/") + "/garde.css";
    EXPECT_EQ(arbre.count(garde) ? arbre.at(garde) : "(absent)", "g");
    for (const auto& [nom, octets] : arbre)
        EXPECT_EQ(octets.find("SECRET"), std::string::npos) << nom;
}

// Past the installations' bounds, or when the archive cannot be written, the save fails whole and
// says why; an archive of that name stays as it was.
TEST_F(ArchivesTheme, ModeleImpossibleNEcritRien)
{
    fs::create_directories(themes_);
    const fs::path zip = themes_ / "Modele.zip";
    vttest::WriteBytes(zip, "ancienne archive");
    BilanSauvegardeTheme bilan;
    const fs::path ailleurs = t_ / "absent" / "Modele.zip";
    EXPECT_FALSE(SauveArchiveTheme(source_.string(), ailleurs.string(), &bilan));
    EXPECT_EQ(bilan.resultat, ResultatSauvegardeTheme::EchecEcriture);
    EXPECT_NE(bilan.echec.find(ailleurs.string()), std::string::npos) << bilan.echec;

    EXPECT_FALSE(SauveArchiveTheme((t_ / "vide").string(), zip.string(), &bilan));
    EXPECT_EQ(bilan.resultat, ResultatSauvegardeTheme::Vide);

    for (long long i = 0; i < MaxEntreesArchiveTheme; ++i)
        vttest::WriteBytes(source_ / "images" / ("n" + std::to_string(i)), "");
    EXPECT_FALSE(SauveArchiveTheme(source_.string(), zip.string(), &bilan));
    EXPECT_EQ(bilan.resultat, ResultatSauvegardeTheme::TropDeFichiers);
    EXPECT_TRUE(ReadBytes(zip) == "ancienne archive");
}

// A model's write that fails (past the file size limit) names the file it was writing, the
// temporary beside the archive, not the archive of that name, which stays as it was.
TEST_F(ArchivesTheme, ModeleEnEchecNommeSonTemporaire)
{
    fs::create_directories(themes_);
    std::mt19937 tirage(11);
    std::string bruit(256 << 10, '\0');
    for (char& c : bruit)
        c = static_cast<char>(tirage());
    vttest::Ecrit(source_ / "images" / "bruit.png", bruit);   // random: its entry stays past the limit
    const fs::path zip = themes_ / "Vert.zip";
    vttest::WriteBytes(zip, "ancienne archive");
    const fs::path rapport = t_ / "echec";
    const int etat = vttest::EtatEnfant([&] {
        ::signal(SIGXFSZ, SIG_IGN);   // the write fails (EFBIG) instead of ending the process
        const rlimit taille{64 << 10, 64 << 10};
        ::setrlimit(RLIMIT_FSIZE, &taille);
        BilanSauvegardeTheme bilan;
        const bool enregistre = SauveArchiveTheme(source_.string(), zip.string(), &bilan);
        vttest::WriteBytes(rapport, bilan.echec);
        ::_exit(!enregistre && bilan.resultat == ResultatSauvegardeTheme::EchecEcriture ? 0 : 1);
    });
    ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << "the save ended with status " << etat;
    const std::string echec = ReadBytes(rapport);
    const std::string temporaire = (themes_ / ".Vert.zip.enregistrement-").string();
    EXPECT_EQ(echec.rfind(temporaire, 0), 0u) << echec;
    EXPECT_NE(echec.find(" (fichier trop grand)"), std::string::npos) << echec;
    EXPECT_EQ(ReadBytes(zip), "ancienne archive");
}

namespace {

// The names of a folder's own entries.
std::set<std::string> NomsDe(const fs::path& dossier)
{
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.insert(e.path().filename().string());
    return noms;
}

} // namespace

// A model's save killed while it writes (past the file size limit) leaves its temporary files
// beside the model; the next save removes them, and of the folder's other entries none: names
// of other shapes (the one that libzip gives its own temporary files included), a link or a
// folder of that shape, a file of that shape below. While another save holds the folder, a
// save writes nothing and removes nothing.
TEST_F(ArchivesTheme, ModeleInterrompuSesTemporairesRetiresParLaSauvegardeSuivante)
{
    fs::create_directories(themes_);
    std::mt19937 tirage(7);
    std::string bruit(256 << 10, '\0');
    for (char& c : bruit)
        c = static_cast<char>(tirage());
    vttest::Ecrit(source_ / "images" / "bruit.png", bruit);   // random: its entry stays past the limit
    const fs::path zip = themes_ / "Vert.zip";
    const int etat = vttest::EtatEnfant([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit taille{64 << 10, 64 << 10}, core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
        ::setrlimit(RLIMIT_FSIZE, &taille);
        SauveArchiveTheme(source_.string(), zip.string());
    });
    ASSERT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGXFSZ) << "the save ended with status " << etat;
    ASSERT_FALSE(fs::is_empty(themes_)) << "the save killed left nothing";
    ASSERT_FALSE(fs::exists(zip));
    const std::set<std::string> autres = {"Vert.zip.backup", "Vert.zip.Ab12Cd", ".Vert.zip.tmp-Ab12Cd",
                                          ".Vert.zip.enregistrement-Ab12C", ".Vert.zip.enregistrement-Ab12Cd.x"};
    for (const std::string& nom : autres)
        vttest::Ecrit(themes_ / nom, "x");
    vttest::Ecrit(t_ / "dehors", "dehors");
    fs::create_symlink(t_ / "dehors", themes_ / ".Bleu.zip.enregistrement-Ab12Cd");
    fs::create_directories(themes_ / ".Bleu.zip.enregistrement-Zz99Yy" / "d");
    vttest::Ecrit(themes_ / "sous" / ".Bleu.zip.enregistrement-Qq11Ww", "x");

    {
        // While another save holds the folder, nothing is written and nothing removed.
        plat::RacineSansLien autreSauvegarde(themes_.string());
        ASSERT_TRUE(autreSauvegarde.Verrouille());
        const auto avant = Arbre(themes_);
        BilanSauvegardeTheme bilan;
        EXPECT_FALSE(SauveArchiveTheme(source_.string(), zip.string(), &bilan));
        EXPECT_EQ(bilan.resultat, ResultatSauvegardeTheme::EnCours);
        EXPECT_EQ(Arbre(themes_), avant);
    }
    ASSERT_TRUE(SauveArchiveTheme(source_.string(), zip.string()));
    std::set<std::string> attendus = autres;
    attendus.insert({"Vert.zip", ".Bleu.zip.enregistrement-Ab12Cd", ".Bleu.zip.enregistrement-Zz99Yy", "sous"});
    EXPECT_EQ(NomsDe(themes_), attendus);
    EXPECT_EQ(NomsDe(themes_ / "sous"), std::set<std::string>{".Bleu.zip.enregistrement-Qq11Ww"});
    EXPECT_EQ(ReadBytes(t_ / "dehors"), "dehors");
    EXPECT_EQ(NomsZip(zip).size(), 6u);
}

// A save removes only the temporary files of its own archive: files of that shape named after
// another archive (one differing in case, one whose name ends with this one's, one that holds it
// twice, libzip's of another archive) are the user's and stay.
TEST_F(ArchivesTheme, ModeleNeRetireQueLesTemporairesDeSonArchive)
{
    fs::create_directories(themes_);
    const std::set<std::string> siens = {".Vert.zip.enregistrement-Ab12Cd", ".Vert.zip.enregistrement-Ab12Cd.Xy34Zw"};
    const std::set<std::string> autres = {".Rouge.zip.enregistrement-Ab12Cd", ".Rouge.zip.enregistrement-Ab12Cd.Xy34Zw",
                                          ".vert.zip.enregistrement-Ab12Cd",  ".xVert.zip.enregistrement-Ab12Cd",
                                          ".Vert.zip.Vert.zip.enregistrement-Ab12Cd",
                                          ".Vert.zip.enregistrement-Ab12Cd.Xy34Z"};
    for (const std::set<std::string>* noms : {&siens, &autres})
        for (const std::string& nom : *noms)
            vttest::Ecrit(themes_ / nom, "x");
    ASSERT_TRUE(SauveArchiveTheme(source_.string(), (themes_ / "Vert.zip").string()));
    std::set<std::string> attendus = autres;
    attendus.insert("Vert.zip");
    EXPECT_EQ(NomsDe(themes_), attendus);
    for (const std::string& nom : autres)
        EXPECT_EQ(ReadBytes(themes_ / nom), "x") << nom;
}

namespace {

// A model's save killed while it writes, as ModeleInterrompuSesTemporairesRetiresParLaSauvegardeSuivante
// does it; the temporary files it left.
std::set<std::string> SauvegardeTuee(const fs::path& source, const fs::path& themes, const std::string& chemin)
{
    std::mt19937 tirage(7);
    std::string bruit(256 << 10, '\0');
    for (char& c : bruit)
        c = static_cast<char>(tirage());
    vttest::Ecrit(source / "images" / "bruit.png", bruit);
    const auto avant = NomsDe(themes);
    const int etat = vttest::EtatEnfant([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit taille{64 << 10, 64 << 10}, core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
        ::setrlimit(RLIMIT_FSIZE, &taille);
        SauveArchiveTheme(source.string(), chemin);
    });
    EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGXFSZ) << "the save ended with status " << etat;
    fs::remove(source / "images" / "bruit.png");
    std::set<std::string> laisses;
    for (const std::string& nom : NomsDe(themes))
        if (!avant.count(nom))
            laisses.insert(nom);
    return laisses;
}

} // namespace

// Names up to the longest that a file name takes with ".zip" (255 bytes), an accented one
// included (8-bit in, UTF-8 on disk): saved, their temporary names cut to stay within a file
// name, never inside a character. One longer is refused before anything is written. A save
// killed leaves temporary files that the next save of that name removes and that a save of
// another long name of the same start leaves.
TEST_F(ArchivesTheme, ModeleAuNomLongEnregistreOuRefuseAvantToutEcrit)
{
    fs::create_directories(themes_);
    const auto chemin = [&](const std::string& nom8) { return themes_.string() + "/" + nom8 + ".zip"; };
    for (size_t longueur : {200, 221, 222, 226, 240, 251}) {
        SCOPED_TRACE(longueur);
        const std::string nom(longueur, 'n');
        BilanSauvegardeTheme bilan;
        EXPECT_TRUE(SauveArchiveTheme(source_.string(), chemin(nom), &bilan)) << bilan.echec;
        EXPECT_EQ(NomsZip(themes_ / (nom + ".zip")).size(), 5u);
        EXPECT_FALSE(NomModeleTropLong(nom));
    }
    const std::string accentue8 = "a" + std::string(125, '\xE9');   // 251 bytes in UTF-8
    std::string accentue;
    for (size_t i = 0; i < 125; ++i)
        accentue += "\xC3\xA9";
    accentue = "a" + accentue;
    EXPECT_FALSE(NomModeleTropLong(accentue8));
    BilanSauvegardeTheme bilan;
    EXPECT_TRUE(SauveArchiveTheme(source_.string(), chemin(accentue8), &bilan)) << bilan.echec;
    EXPECT_TRUE(fs::is_regular_file(themes_ / (accentue + ".zip")));

    // One byte more: refused, nothing written.
    for (const std::string& nom : {std::string(252, 'n'), accentue8 + "b"}) {
        EXPECT_TRUE(NomModeleTropLong(nom));
        const auto avant = Arbre(themes_);
        EXPECT_FALSE(SauveArchiveTheme(source_.string(), chemin(nom), &bilan));
        EXPECT_EQ(bilan.resultat, ResultatSauvegardeTheme::NomTropLong);
        EXPECT_EQ(Arbre(themes_), avant);
    }

    // Killed saves of the accented name and of another of the same start.
    const std::string voisin8 = "a" + std::string(124, '\xE9') + "z";
    const std::set<std::string> siens = SauvegardeTuee(source_, themes_, chemin(accentue8));
    const std::set<std::string> voisins = SauvegardeTuee(source_, themes_, chemin(voisin8));
    ASSERT_FALSE(siens.empty());
    ASSERT_FALSE(voisins.empty());
    for (const std::set<std::string>* noms : {&siens, &voisins})
        for (const std::string& nom : *noms) {
            EXPECT_LE(nom.size(), 255u) << nom;
            EXPECT_TRUE(plat::EstUtf8Valide(nom)) << nom;
            EXPECT_EQ(nom.rfind("." + accentue.substr(0, 200), 0), 0u) << nom;
        }
    ASSERT_TRUE(SauveArchiveTheme(source_.string(), chemin(accentue8), &bilan)) << bilan.echec;
    for (const std::string& nom : siens)
        EXPECT_FALSE(fs::exists(themes_ / nom)) << nom;
    for (const std::string& nom : voisins)
        EXPECT_TRUE(fs::exists(themes_ / nom)) << nom;
    ASSERT_TRUE(SauveArchiveTheme(source_.string(), chemin(voisin8), &bilan)) << bilan.echec;
    for (const std::string& nom : voisins)
        EXPECT_FALSE(fs::exists(themes_ / nom)) << nom;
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

// The directory decides before anything is written: more entries, a larger file or more bytes
// in all than the bounds refuse the archive (a small archive may declare a huge file); the
// dossier stays as it was and no private folder is left.
TEST_F(ArchivesTheme, ArchiveAuDelaDesBornesRefuseeAvantToutEcrit)
{
    fs::create_directories(themes_);
    const auto avant = Arbre(cible_);
    // Entries of zeros (name, size), deflated to little from one buffer.
    const std::string zeros(static_cast<size_t>(MaxOctetsEntreeArchiveTheme) + 1, '\0');
    const auto ecrit = [&](const fs::path& chemin, const std::vector<std::pair<std::string, long long>>& entrees) {
        int err = 0;
        zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(z, nullptr);
        for (const auto& [nom, taille] : entrees) {
            zip_source_t* src = zip_source_buffer(z, zeros.data(), static_cast<zip_uint64_t>(taille), 0);
            const zip_int64_t i = zip_file_add(z, nom.c_str(), src, ZIP_FL_ENC_RAW);
            ASSERT_GE(i, 0) << nom;
            zip_set_file_compression(z, static_cast<zip_uint64_t>(i), taille > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
        }
        ASSERT_EQ(zip_close(z), 0);
    };
    std::vector<std::pair<std::string, long long>> nombreuses;
    for (long long i = 0; i <= MaxEntreesArchiveTheme; ++i)
        nombreuses.emplace_back("images/i" + std::to_string(i) + ".png", 0);
    const long long quart = MaxOctetsArchiveTheme / 4;
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, long long>> entrees;
        ResultatInstallationTheme attendu;
    };
    const Cas cas[] = {
        {"nombreuses", nombreuses, ResultatInstallationTheme::TropDEntrees},
        {"grosse", {{"theme/theme.conf", 1}, {"images/gros.png", MaxOctetsEntreeArchiveTheme + 1}},
         ResultatInstallationTheme::EntreeTropGrande},
        {"lourde",
         {{"images/1.png", quart}, {"images/2.png", quart}, {"images/3.png", quart}, {"images/4.png", quart},
          {"images/5.png", 1}},
         ResultatInstallationTheme::ArchiveTropGrande},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path zip = themes_ / (std::string(c.nom) + ".zip");
        ecrit(zip, c.entrees);
        EXPECT_LT(fs::file_size(zip), 4u << 20);
        EXPECT_EQ(ExamineArchiveTheme(zip.string(), cible_.string()).resultat, c.attendu);
        EXPECT_EQ(InstalleArchiveTheme(zip.string(), cible_.string()), c.attendu);
        AttendIntact(avant);
    }
}

// The installation's cost grows with the entries: thousands of new pictures and theme files
// read each folder a bounded number of times (a lookup ignoring case for every file made would
// read the folder again for each).
TEST_F(ArchivesTheme, CoutLineaireEnNombreDEntrees)
{
    fs::create_directories(themes_);
    constexpr int N = 1500;
    std::vector<std::pair<std::string, std::string>> entrees;
    for (int i = 0; i < N; ++i) {
        entrees.emplace_back("images/sous/i" + std::to_string(i) + ".png", "p");
        entrees.emplace_back("theme/t" + std::to_string(i) + ".css", "t");
    }
    const fs::path zip = themes_ / "nombreux.zip";
    EcritZip(zip, entrees);
    const uint64_t avant = plat::NomsDossierLus();
    ASSERT_EQ(InstalleArchiveTheme(zip.string(), cible_.string()), ResultatInstallationTheme::Installe);
    const uint64_t lus = plat::NomsDossierLus() - avant;
    EXPECT_LT(lus, 20u * 2 * N) << "names read from folders for " << 2 * N << " entries";
    EXPECT_EQ(ReadBytes(cible_ / "images" / "sous" / ("i" + std::to_string(N - 1) + ".png")), "p");
    EXPECT_EQ(ReadBytes(cible_ / "theme" / "t0.css"), "t");
    for (const auto& e : fs::directory_iterator(cible_))
        EXPECT_NE(e.path().filename().string().rfind(".installation-theme-", 0), 0u) << e.path();
}

// What an archive replaces outside the theme folders (the dossier's settings, a screen) is set
// aside in the dated folder before it is overwritten, and counted by the examination; an
// installation that replaces nothing makes no such folder. Entry names differing only in case
// from the dossier's files replace them.
TEST_F(ArchivesTheme, FichiersRemplacesHorsThemeMisDeCote)
{
    fs::create_directories(themes_);
    vttest::Ecrit(cible_ / "config.conf", "reglages du dossier");
    vttest::Ecrit(cible_ / "config" / "Ecran.qrb", "ecran du dossier");
    const fs::path zip = themes_ / "large.zip";
    EcritZip(zip, {{"config.conf", "reglages du theme"},
                   {"CONFIG/ecran.QRB", "ecran du theme"},
                   {"config/nouveau.qrb", "nouveau"},
                   {"theme/theme.conf", "t"}},
             ZIP_CM_DEFLATE);
    const ExamenArchiveTheme examen = ExamineArchiveTheme(zip.string(), cible_.string());
    EXPECT_EQ(examen.resultat, ResultatInstallationTheme::Installe);
    EXPECT_EQ(examen.fichiersRemplaces, 4 + 2);
    std::string sauvegarde;
    ASSERT_EQ(InstalleArchiveTheme(zip.string(), cible_.string(), &sauvegarde), ResultatInstallationTheme::Installe);
    EXPECT_EQ(ReadBytes(cible_ / "config.conf"), "reglages du theme");
    EXPECT_EQ(ReadBytes(cible_ / "config" / "Ecran.qrb"), "ecran du theme");
    EXPECT_EQ(ReadBytes(cible_ / "config" / "nouveau.qrb"), "nouveau");
    ASSERT_FALSE(sauvegarde.empty());
    const fs::path copie = cible_ / sauvegarde.substr(sauvegarde.find_last_of("\\/") + 1);
    EXPECT_EQ(ReadBytes(copie / "config.conf"), "reglages du dossier");
    EXPECT_EQ(ReadBytes(copie / "config" / "Ecran.qrb"), "ecran du dossier");
    EXPECT_FALSE(fs::exists(copie / "config" / "nouveau.qrb"));
    EXPECT_EQ(ReadBytes(copie / "theme" / "theme.conf"), "ancien");

    // Into a dossier without a theme: nothing replaced, nothing set aside.
    const fs::path vierge = t_ / "d3" / "system";
    fs::create_directories(vierge);
    EXPECT_EQ(ExamineArchiveTheme(zip.string(), vierge.string()).fichiersRemplaces, 0);
    ASSERT_EQ(InstalleArchiveTheme(zip.string(), vierge.string(), &sauvegarde), ResultatInstallationTheme::Installe);
    EXPECT_TRUE(sauvegarde.empty());
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(vierge))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    // The folder as the archive names it first.
    EXPECT_EQ(noms, (std::vector<std::string>{"CONFIG", "config.conf", "theme"}));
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

// A name below more folders than the bound refuses the archive before anything is written; at
// the bound, it installs, resolving each entry's path at a cost that grows with its length.
TEST_F(ArchivesTheme, ProfondeurDesNomsBornee)
{
    fs::create_directories(themes_);
    const auto avant = Arbre(cible_);
    const auto chemin = [](int dossiers) {
        std::string nom = "images";
        for (int i = 1; i < dossiers; ++i)
            nom += "/a";
        return nom;
    };
    const fs::path profonde = themes_ / "profonde.zip";
    EcritZip(profonde, {{"theme/theme.conf", "t"}, {chemin(MaxNiveauxArchiveTheme + 1) + "/p.png", "p"}});
    EXPECT_EQ(ExamineArchiveTheme(profonde.string(), cible_.string()).resultat,
              ResultatInstallationTheme::CheminTropProfond);
    EXPECT_EQ(InstalleArchiveTheme(profonde.string(), cible_.string()), ResultatInstallationTheme::CheminTropProfond);
    // A folder entry counts its own level.
    EcritZip(profonde, {{chemin(MaxNiveauxArchiveTheme + 1) + "/", ""}});
    EXPECT_EQ(InstalleArchiveTheme(profonde.string(), cible_.string()), ResultatInstallationTheme::CheminTropProfond);
    AttendIntact(avant);

    constexpr int N = 300;
    std::vector<std::pair<std::string, std::string>> entrees;
    for (int i = 0; i < N; ++i)
        entrees.emplace_back(chemin(MaxNiveauxArchiveTheme) + "/p" + std::to_string(i) + ".png", "p");
    const fs::path limite = themes_ / "limite.zip";
    EcritZip(limite, entrees);
    const uint64_t etapes = plat::ResolveurChemins::ComposantsParcourus();
    ASSERT_EQ(InstalleArchiveTheme(limite.string(), cible_.string()), ResultatInstallationTheme::Installe);
    EXPECT_LE(plat::ResolveurChemins::ComposantsParcourus() - etapes, 6u * N * (MaxNiveauxArchiveTheme + 1));
    EXPECT_EQ(ReadBytes(cible_ / chemin(MaxNiveauxArchiveTheme) / ("p" + std::to_string(N - 1) + ".png")), "p");
}

namespace {

using vttest::CompteOperations;
using vttest::gOperations;
using vttest::gOperationVisee;
using vttest::SansCrochet;
using vttest::TueALOperation;

// Seams failing one operation, or every write of an entry's bytes as on a full disk.
int EchoueALOperation(OperationInstallationTheme)
{
    return ++gOperations == gOperationVisee ? EIO : 0;
}
int DisquePlein(OperationInstallationTheme operation)
{
    return operation == OperationInstallationTheme::Ecriture ? ENOSPC : 0;
}

class InstallationsTheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dossier: its theme, pictures, a screen, and three backups of earlier installations.
        vttest::Ecrit(origine_ / "theme" / "theme.conf", "ancien");
        vttest::Ecrit(origine_ / "theme" / "newstrcss", "[CONFIGURATION]\r\nTHEME=Rouge\r\nANTICACHE=1\r\n");
        vttest::Ecrit(origine_ / "theme" / "sous" / "s.css", "s");
        vttest::Ecrit(origine_ / "theme_mobile" / "theme.conf", "ancien mobile");
        vttest::Ecrit(origine_ / "css" / "x.css", "x");
        vttest::Ecrit(origine_ / "images" / "a.png", "ancien a");
        vttest::Ecrit(origine_ / "images" / "garde.png", "garde");
        vttest::Ecrit(origine_ / "config" / "Ecran.qrb", "ecran du dossier");
        vttest::Ecrit(origine_ / "config.conf", "reglages");
        for (const char* date : {"2020-01-01_10-00-00", "2020-01-02_10-00-00", "2020-01-02_10-00-00_2"}) {
            const fs::path sauvegarde = origine_ / (std::string("sauvegarde_theme_") + date);
            vttest::Ecrit(sauvegarde / "theme" / "theme.conf", date);
            vttest::Ecrit(sauvegarde / std::string(MarqueSauvegardeTheme), "");
        }
        fs::create_directories(t_ / "Themes");
        fs::create_directories(t_ / "programme");
        EcritZip(zip_, {{"theme/theme.conf", "nouveau"},
                        {"theme/newstrcss", "[CONFIGURATION]\r\nTHEME=Vert\r\nANTICACHE=2\r\n"},
                        {"theme/tinymce/t.css", "t"},
                        {"css/css_dossier.css", "css"},
                        {"images/a.png", "nouveau a"},
                        {"images/sous/b.png", "b"},
                        {"CONFIG/ecran.QRB", "ecran du theme"},
                        {"nouveau/n.txt", "n"}},
                 ZIP_CM_DEFLATE);
    }
    // A fresh copy of the dossier's system folder.
    fs::path Copie(const std::string& nom)
    {
        const fs::path copie = t_ / nom / "system";
        fs::remove_all(copie.parent_path());
        fs::create_directories(copie);
        fs::copy(origine_, copie, fs::copy_options::recursive);
        return copie;
    }

    vttest::TempDir t_;
    // The program folder, where installations record their tokens.
    vttest::Variable programme_{"VANTORTOOL_HOME", (t_ / "programme").string()};
    fs::path origine_ = t_ / "origine" / "system";
    fs::path zip_ = t_ / "Themes" / "Vert.zip";
};

} // namespace

// A kill at any operation of an installation, then the dossier's next opening: the dossier holds
// the old theme or the new one whole, with nothing left of the installation (journal, private
// folders), and at most the three most recent backups.
TEST_F(InstallationsTheme, InterrompueParUnArretPuisRetablie)
{
    SansCrochet sans;
    const auto ancien = ArbreComparable(origine_);
    const fs::path reference = Copie("reference");
    gOperations = 0;
    FixeCrochetInstallationTheme(CompteOperations);
    ASSERT_EQ(InstalleArchiveTheme(zip_.string(), reference.string()), ResultatInstallationTheme::Installe);
    FixeCrochetInstallationTheme(nullptr);
    const int operations = gOperations;
    ASSERT_GT(operations, 20);
    const auto nouveau = ArbreComparable(reference);
    // The three most recent backups stay, the new one included.
    EXPECT_EQ(nouveau.count("sauvegarde_theme_2020-01-01_10-00-00/"), 0u);
    EXPECT_EQ(nouveau.count("sauvegarde_theme_2020-01-02_10-00-00/"), 1u);
    EXPECT_EQ(nouveau.count("sauvegarde_theme_2020-01-02_10-00-00_2/"), 1u);
    EXPECT_EQ(nouveau.at("sauvegarde_theme_NOUVELLE/images/a.png"), "ancien a");
    EXPECT_EQ(nouveau.at("config/Ecran.qrb"), "ecran du theme");

    int anciens = 0, nouveaux = 0;
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("killed at operation " + std::to_string(n) + " of " + std::to_string(operations));
        const fs::path essai = Copie("essai");
        const int etat = vttest::EtatEnfant([&] {
            gOperations = 0;
            gOperationVisee = n;
            FixeCrochetInstallationTheme(TueALOperation);
            InstalleArchiveTheme(zip_.string(), essai.string());
        });
        ASSERT_TRUE(vttest::TueParSigkill(etat)) << "child ended with status " << etat;
        ASSERT_EQ(RetablitInstallationTheme(essai.string()), RetablissementTheme::Regle);
        const auto apres = ArbreComparable(essai);
        if (vttest::AncienAvecRetrait(apres, ancien, nouveau)) {
            ++anciens;
        } else {
            EXPECT_EQ(apres, nouveau);
            ++nouveaux;
        }
    }
    EXPECT_GT(anciens, 0);
    EXPECT_GT(nouveaux, 0);
}

// Any operation that fails: the installation says so and leaves the old theme, or it ends
// (what is left of its tidying is done at the next opening) with the new one.
TEST_F(InstallationsTheme, OperationEchoueeLaisseLAncienOuLeNouveau)
{
    SansCrochet sans;
    const auto ancien = ArbreComparable(origine_);
    const fs::path reference = Copie("reference");
    gOperations = 0;
    FixeCrochetInstallationTheme(CompteOperations);
    ASSERT_EQ(InstalleArchiveTheme(zip_.string(), reference.string()), ResultatInstallationTheme::Installe);
    const int operations = gOperations;
    const auto nouveau = ArbreComparable(reference);
    int echecs = 0;
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("failed operation " + std::to_string(n) + " of " + std::to_string(operations));
        const fs::path essai = Copie("essai");
        gOperations = 0;
        gOperationVisee = n;
        FixeCrochetInstallationTheme(EchoueALOperation);
        std::string echec;
        const ResultatInstallationTheme r = InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, &echec);
        FixeCrochetInstallationTheme(nullptr);
        if (r == ResultatInstallationTheme::Installe) {
            ASSERT_EQ(RetablitInstallationTheme(essai.string()), RetablissementTheme::Regle);
            EXPECT_EQ(ArbreComparable(essai), nouveau);
        } else {
            ++echecs;
            EXPECT_EQ(r, ResultatInstallationTheme::EchecEcriture);
            EXPECT_NE(echec.find(essai.string()), std::string::npos) << echec;
            EXPECT_EQ(ArbreComparable(essai), ancien);
        }
    }
    EXPECT_GT(echecs, 0);
}

// A full disk while the archive's files are written: said as such, naming the file; the
// dossier stays as it was, nothing left of the installation.
TEST_F(InstallationsTheme, DisquePleinNommeLeFichier)
{
    SansCrochet sans;
    const fs::path essai = Copie("essai");
    const auto ancien = Arbre(essai);
    FixeCrochetInstallationTheme(DisquePlein);
    std::string echec;
    EXPECT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, &echec),
              ResultatInstallationTheme::EchecEcriture);
    EXPECT_EQ(echec, essai.string() + "/theme/theme.conf (disque plein)");
    EXPECT_EQ(Arbre(essai), ancien);
    FixeCrochetInstallationTheme(nullptr);

    // A write the system refuses: a file larger than the process may write.
    const fs::path gros = t_ / "Themes" / "Gros.zip";
    EcritZip(gros, {{"theme/theme.conf", "t"}, {"images/gros.png", std::string(256 << 10, 'g')}}, ZIP_CM_DEFLATE);
    {
        const vttest::LimiteTailleFichiers limite(64 << 10);
        EXPECT_EQ(InstalleArchiveTheme(gros.string(), essai.string(), nullptr, &echec),
                  ResultatInstallationTheme::EchecEcriture);
    }
    EXPECT_EQ(echec.rfind(essai.string() + "/images/gros.png (", 0), 0u) << echec;
    EXPECT_EQ(Arbre(essai), ancien);
}

// What an older installation left without a journal (no records of what it extracted): each of
// its folders holding files is kept whole below a new backup that the opening's message names,
// the extracted one included (nothing proves its files are the archive's as it wrote them, one
// named as the installations' mark included, which marks no backup there); an empty one goes;
// opening deletes no backup.
TEST_F(InstallationsTheme, RestesSansJournal)
{
    const fs::path essai = Copie("essai");
    vttest::Ecrit(essai / ".installation-theme-Ab12Cd" / "theme" / "theme.conf", "nouveau");
    vttest::Ecrit(essai / ".installation-theme-Ab12Cd" / std::string(MarqueSauvegardeTheme), "de l'archive");
    vttest::Ecrit(essai / ".ancien-theme-Ef34Gh" / "images" / "x.png", "ancien x");
    fs::create_directories(essai / ".ancien-theme-Ij56Kl" / "vide");
    const installation_theme::Bilan b = installation_theme::RegleALOuverture(essai.string());
    ASSERT_EQ(b.resultat, RetablissementTheme::Regle);
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(essai))
        if (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0)
            noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    ASSERT_EQ(noms.size(), 5u);
    EXPECT_EQ(noms[0], "sauvegarde_theme_2020-01-01_10-00-00");
    const bool premier = fs::exists(essai / noms[3] / "ancien_theme");
    const std::string anciens = (premier ? noms[3] : noms[4]) + "/ancien_theme";
    const std::string nouveaux = (premier ? noms[4] : noms[3]) + "/nouveau_theme";
    EXPECT_EQ(ReadBytes(essai / anciens / "images" / "x.png"), "ancien x");
    EXPECT_EQ(ReadBytes(essai / nouveaux / "theme" / "theme.conf"), "nouveau");
    EXPECT_EQ(ReadBytes(essai / nouveaux / std::string(MarqueSauvegardeTheme)), "de l'archive");
    for (const std::string& garde : noms)
        EXPECT_EQ(fs::exists(essai / garde / std::string(MarqueSauvegardeTheme)), garde < noms[3]) << garde;
    bool avertissement = false;
    const std::string texte = installation_theme::TexteBilan(b, avertissement);
    for (const std::string& garde : {anciens, nouveaux})
        EXPECT_NE(texte.find((essai / garde).string() + ","), std::string::npos) << garde << ": " << texte;
    auto arbre = Arbre(essai);
    std::erase_if(arbre, [&](const auto& e) { return e.first.rfind(noms[3], 0) == 0 || e.first.rfind(noms[4], 0) == 0; });
    EXPECT_EQ(arbre, Arbre(origine_));

    // A set-aside folder alone is said as well.
    vttest::Ecrit(essai / ".ancien-theme-Mn78Op" / "images" / "y.png", "ancien y");
    const std::string seul = installation_theme::TexteBilan(installation_theme::RegleALOuverture(essai.string()), avertissement);
    const size_t nomme = seul.find((essai / "sauvegarde_theme_").string());
    ASSERT_NE(nomme, std::string::npos) << "not said: " << seul;
    const std::string garde = seul.substr(nomme);
    EXPECT_EQ(ReadBytes(garde.substr(0, garde.find(',')) + "/images/y.png"), "ancien y") << seul;
}

namespace {

// The regular files below a folder, the installations' mark aside, and their size in all.
std::pair<int, long long> FichiersDe(const fs::path& dossier)
{
    std::pair<int, long long> r;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        if (e.is_regular_file() && !e.is_symlink() && e.path().filename() != std::string(MarqueSauvegardeTheme)) {
            ++r.first;
            r.second += static_cast<long long>(e.file_size());
        }
    return r;
}

} // namespace

// A name of the installations' own is refused however the archive spells it ("./", empty
// components, "\", case): judged as the extraction writes it, before the dossier's backups
// could be taken for the archive's or pruned; a name climbing out is refused as such.
TEST_F(InstallationsTheme, NomsReservesEcritsAutrementRefuses)
{
    const fs::path essai = Copie("essai");
    const auto avant = Arbre(essai);
    const auto sauvegardes = [](const std::string& prefixe) {
        std::vector<std::pair<std::string, std::string>> entrees = {{"theme/theme.conf", "t"}};
        for (const char* date : {"2999-01-01_00-00-01", "2999-01-01_00-00-02", "2999-01-01_00-00-03"})
            entrees.emplace_back(prefixe + date + "/" + std::string(MarqueSauvegardeTheme), "");
        return entrees;
    };
    struct Cas {
        std::vector<std::pair<std::string, std::string>> entrees;
        ResultatInstallationTheme attendu;
    };
    const Cas cas[] = {
        {sauvegardes("./sauvegarde_theme_"), ResultatInstallationTheme::NomReserve},
        {sauvegardes(".//sauvegarde_theme_"), ResultatInstallationTheme::NomReserve},
        {sauvegardes("././/./sauvegarde_theme_"), ResultatInstallationTheme::NomReserve},
        {sauvegardes(".\\sauvegarde_theme_"), ResultatInstallationTheme::NomReserve},
        {sauvegardes("./SAUVEGARDE_Theme_"), ResultatInstallationTheme::NomReserve},
        {{{"./.ancien-theme-abcdef/.sauvegarde-theme", ""}, {"./.ancien-theme-abcdef/theme/theme.conf", "t"}},
         ResultatInstallationTheme::NomReserve},
        {{{".\\.Installation-Theme.journal", "installation-theme 2\n"}}, ResultatInstallationTheme::NomReserve},
        {{{"./.suppression-theme-x/", ""}}, ResultatInstallationTheme::NomReserve},
        {sauvegardes("a/../sauvegarde_theme_"), ResultatInstallationTheme::NomEntreeInvalide},
        {sauvegardes("/sauvegarde_theme_"), ResultatInstallationTheme::NomEntreeInvalide},
        {sauvegardes("\\sauvegarde_theme_"), ResultatInstallationTheme::NomEntreeInvalide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entrees.back().first);
        EcritZip(zip_, c.entrees);
        EXPECT_EQ(ExamineArchiveTheme(zip_.string(), essai.string()).resultat, c.attendu);
        EXPECT_EQ(InstalleArchiveTheme(zip_.string(), essai.string()), c.attendu);
        EXPECT_EQ(Arbre(essai), avant);
    }
}

// An entry whose kind differs from what stands at its name (in the dossier, or in the archive
// itself) is refused by the examination and by the installation, naming it, and nothing is
// written: a folder is never replaced by a file, nor a file by a folder, and nothing is written
// on or through a link.
TEST_F(InstallationsTheme, EntreeDAutreGenreRefusee)
{
    const fs::path essai = Copie("essai");
    vttest::Ecrit(essai / "images" / "sous" / "b.png", "b");
    vttest::Ecrit(t_ / "dehors" / "secret.png", "secret");
    fs::create_directory_symlink(t_ / "dehors", essai / "lien");
    const auto avant = Arbre(essai);
    const auto dehors = Arbre(t_ / "dehors");
    using R = ResultatInstallationTheme;
    struct Cas {
        std::vector<std::pair<std::string, std::string>> entrees;
        R attendu;
        std::string entree;
    };
    const Cas cas[] = {
        // A file over the dossier's folder of every picture, however spelled.
        {{{"theme/theme.conf", "t"}, {"images", "fichier"}}, R::FichierAuLieuDeDossier, "images"},
        {{{"./Images", "fichier"}}, R::FichierAuLieuDeDossier, "Images"},
        {{{"images\\sous", "fichier"}}, R::FichierAuLieuDeDossier, "images\\sous"},
        // At a theme folder's name: a file, whatever the dossier has there.
        {{{"theme", "t"}}, R::FichierAuLieuDeDossier, "theme"},
        {{{".//CSS", "c"}}, R::FichierAuLieuDeDossier, "CSS"},
        // A folder, or a folder above a file, over the dossier's file.
        {{{"theme/theme.conf", "t"}, {"config.conf/", ""}}, R::DossierAuLieuDeFichier, "config.conf"},
        {{{"CONFIG.CONF/x.txt", "x"}}, R::DossierAuLieuDeFichier, "CONFIG.CONF"},
        {{{"images/a.png/b.png", "b"}}, R::DossierAuLieuDeFichier, "images\\a.png"},
        {{{"config/./Ecran.qrb/", ""}}, R::DossierAuLieuDeFichier, "config\\Ecran.qrb"},
        // Both kinds in the archive itself, in either order, below a theme folder too.
        {{{"neuf", "n"}, {"neuf/p.png", "p"}}, R::DossierAuLieuDeFichier, "neuf"},
        {{{"Neuf/p.png", "p"}, {"neuf", "n"}}, R::FichierAuLieuDeDossier, "neuf"},
        {{{"theme/a", "a"}, {"theme\\a\\b", "b"}}, R::DossierAuLieuDeFichier, "theme\\a"},
        // On or through a link of the dossier.
        {{{"lien/secret.png", "remplace"}}, R::AuLieuDUnLien, "lien"},
        {{{"lien", "fichier"}}, R::AuLieuDUnLien, "lien"},
        {{{"LIEN/", ""}}, R::AuLieuDUnLien, "LIEN"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entrees.back().first);
        EcritZip(zip_, c.entrees);
        const ExamenArchiveTheme examen = ExamineArchiveTheme(zip_.string(), essai.string());
        EXPECT_EQ(examen.resultat, c.attendu);
        EXPECT_EQ(examen.entree, c.entree);
        std::string echec;
        EXPECT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, &echec), c.attendu);
        EXPECT_EQ(echec, c.entree);
        EXPECT_EQ(Arbre(essai), avant);
    }
    EXPECT_EQ(Arbre(t_ / "dehors"), dehors);
}

// Names spelled with "./", empty components, "\" or other letter cases are written where their
// plain spelling goes, and the examination counts what the installation sets aside: the files
// and bytes of its backup.
TEST_F(InstallationsTheme, NomsEcritsAutrementComptesEtInstallesEnPlace)
{
    const fs::path essai = Copie("essai");
    EcritZip(zip_, {{"./", ""},
                    {"./theme/theme.conf", "nouveau"},
                    {".//css//a.css", "a"},
                    {"images\\a.png", "nouveau a"},
                    {"./IMAGES/./Garde.png", "nouveau garde"},
                    {"images/a.png", "nouveau a, encore"},
                    {"config/./ecran.QRB", "ecran du theme"}});
    const ExamenArchiveTheme examen = ExamineArchiveTheme(zip_.string(), essai.string());
    ASSERT_EQ(examen.resultat, ResultatInstallationTheme::Installe);
    // theme (3), theme_mobile (1), css (1), two pictures and the screen.
    EXPECT_EQ(examen.fichiersRemplaces, 8);
    std::string sauvegarde;
    ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), &sauvegarde), ResultatInstallationTheme::Installe);
    const fs::path copie = essai / sauvegarde.substr(sauvegarde.find_last_of("\\/") + 1);
    EXPECT_EQ(FichiersDe(copie), std::make_pair(examen.fichiersRemplaces, examen.octetsRemplaces));
    EXPECT_EQ(ReadBytes(essai / "theme" / "theme.conf"), "nouveau");
    EXPECT_EQ(ReadBytes(essai / "css" / "a.css"), "a");
    EXPECT_EQ(ReadBytes(essai / "images" / "a.png"), "nouveau a, encore");
    EXPECT_EQ(ReadBytes(essai / "images" / "garde.png"), "nouveau garde");
    EXPECT_EQ(ReadBytes(essai / "config" / "Ecran.qrb"), "ecran du theme");
    EXPECT_EQ(ReadBytes(copie / "images" / "garde.png"), "garde");
    EXPECT_EQ(ReadBytes(essai / "config.conf"), "reglages");
}

namespace {

fs::path gRemplaceParDossier;
// The seam that, at the first write of an entry's bytes, makes the dossier's file a folder.
int FichierDevientDossier(OperationInstallationTheme operation)
{
    if (operation == OperationInstallationTheme::Ecriture && !fs::is_directory(gRemplaceParDossier)) {
        fs::remove(gRemplaceParDossier);
        vttest::Ecrit(gRemplaceParDossier / "dedans.txt", "dedans");
    }
    return 0;
}

} // namespace

// A file of the dossier made a folder while the archive is extracted: the installation decides
// on what is there when it puts its files in place, refuses, and changes nothing.
TEST_F(InstallationsTheme, GenreChangeAvantLaMiseEnPlaceRefuse)
{
    SansCrochet sans;
    const fs::path essai = Copie("essai");
    gRemplaceParDossier = essai / "config.conf";
    EcritZip(zip_, {{"theme/theme.conf", "nouveau"}, {"config.conf", "reglages du theme"}});
    ASSERT_EQ(ExamineArchiveTheme(zip_.string(), essai.string()).resultat, ResultatInstallationTheme::Installe);
    FixeCrochetInstallationTheme(FichierDevientDossier);
    std::string echec;
    EXPECT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, &echec),
              ResultatInstallationTheme::FichierAuLieuDeDossier);
    EXPECT_EQ(echec, "config.conf");
    auto attendu = Arbre(origine_);
    attendu.erase("config.conf");
    attendu["config.conf/"] = "";
    attendu["config.conf/dedans.txt"] = "dedans";
    EXPECT_EQ(Arbre(essai), attendu);
}
