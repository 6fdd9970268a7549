// The demonstration dossier published to each kind of site, through the engine, the real copy
// stage and real loopback servers: an HTTP stand-in of the server scripts (which really packs
// and unpacks the archives), FTP and FTPS (pyftpdlib), SFTP (sshd, through the connector
// program) and a folder.
#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/TexteAnsi.h"
#include "publish/MoteurSynchro.h"
#include "publish/Textes.h"
#include "support/MoteurPublication.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurHttpTest.h"
#include "support/ServeurSftpTest.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
namespace t = textes::publish;
using vttest::ReadBytes;

const fs::path Exemples = VT_EXEMPLES;
const fs::path DossierDemo = Exemples / "base" / "dossiers" / "demo";

enum class Genre { Ftp, Ftps, Sftp, Dossier };

std::string NomGenre(Genre g)
{
    switch (g) {
    case Genre::Ftp: return "FTP";
    case Genre::Ftps: return "FTPS";
    case Genre::Sftp: return "SFTP";
    case Genre::Dossier: return "Dossier";
    }
    return {};
}

// --- the server scripts' side

std::string DecodeUrl(std::string_view texte)
{
    std::string r;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '%' && i + 2 < texte.size()) {
            r += static_cast<char>(std::stoi(std::string(texte.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            r += texte[i] == '+' ? ' ' : texte[i];
        }
    }
    return r;
}

// A value of a query or form body ("a=1&b=2").
std::string Valeur(std::string_view champs, std::string_view nom)
{
    size_t debut = 0;
    while (debut <= champs.size()) {
        size_t fin = champs.find('&', debut);
        if (fin == std::string_view::npos)
            fin = champs.size();
        const std::string_view champ = champs.substr(debut, fin - debut);
        if (champ.starts_with(std::string(nom) + "="))
            return DecodeUrl(champ.substr(nom.size() + 1));
        debut = fin + 1;
    }
    return {};
}

std::string DecodeHexa(std::string_view hexa)
{
    std::string r;
    for (size_t i = 0; i + 1 < hexa.size(); i += 2)
        r += static_cast<char>(std::stoi(std::string(hexa.substr(i, 2)), nullptr, 16));
    return r;
}

// The packing script: the files (relative to `racine`) into a new archive.
bool Zippe(const fs::path& archive, const fs::path& racine, const std::vector<std::string>& fichiers)
{
    int erreur = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!z)
        return false;
    for (const std::string& f : fichiers) {
        zip_source_t* s = zip_source_file(z, (racine / f).c_str(), 0, -1);
        if (!s || zip_file_add(z, f.c_str(), s, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(s);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

// The unpacking script: every entry of the archive under `destination`; their number, -1 on failure.
int Dezippe(const fs::path& archive, const fs::path& destination)
{
    int erreur = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
    if (!z)
        return -1;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const std::string nom = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            zip_discard(z);
            return -1;
        }
        std::string octets;
        char tampon[8192];
        zip_int64_t lu = 0;
        while ((lu = zip_fread(f, tampon, sizeof tampon)) > 0)
            octets.append(tampon, static_cast<size_t>(lu));
        zip_fclose(f);
        fs::create_directories((destination / nom).parent_path());
        vttest::WriteBytes(destination / nom, octets);
    }
    zip_discard(z);
    return static_cast<int>(n);
}

// Files of a folder and its sub-folders, relative to it, "/" between folders, sorted.
std::vector<std::string> Fichiers(const fs::path& dossier)
{
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        if (e.is_regular_file())
            r.push_back(fs::relative(e.path(), dossier).generic_string());
    std::sort(r.begin(), r.end());
    return r;
}

// The folders and the servers of the remote site: made before the engine, gone after it.
struct LieuxPublication {
    vttest::TempDir dossier;
    const fs::path base = dossier / "base";
    const fs::path distant = dossier / "distant";
    const fs::path racine = distant / "www" / "site";   // the remote site's root
    long long place = -1;                                 // FTP: room left on the server
    std::optional<vttest::ServeurSftpTest> sftp;
    std::optional<vttest::ServeurFtpTest> ftp;
    std::mutex verrou;
    std::string archiveConstruite;
};

// A system-files publication of the demonstration dossier from its local site (a copy of the
// sample base folder) to a remote site of the given kind whose root is <distant>/www/site.
class Publication : public ::testing::TestWithParam<Genre>,
                    protected LieuxPublication,
                    protected vttest::MoteurPublication {
protected:
    Publication() : MoteurPublication(base, base / "dossiers" / "demo" / "work" / "tmp", "ISO-8859-15") {}

    void SetUp() override
    {
        fs::copy(Exemples / "base", base, fs::copy_options::recursive);
        const Genre genre = GetParam();
        // Cheaper than the servers: the skip comes first.
        if (genre == Genre::Sftp) {
            sftp.emplace(distant.string());
            if (!sftp->Pret())
                GTEST_SKIP() << "no loopback sshd: " << sftp->Raison();
        }
        if (genre == Genre::Ftp || genre == Genre::Ftps) {
            ftp.emplace(distant.string(), genre == Genre::Ftps, "publieur", "m0t-de-passe", place);
            ASSERT_TRUE(ftp->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        }
        http.Traite("/local/sync_zip_files.php", [this](const vttest::RequeteHttpRecue& r) {
            std::vector<std::string> fichiers;
            const std::string liste = Valeur(r.corps, "fichiers");
            for (size_t debut = 0; debut < liste.size();) {
                const size_t fin = std::min(liste.find(';', debut), liste.size());
                fichiers.push_back(DecodeHexa(liste.substr(debut, fin - debut)));
                debut = fin + 1;
            }
            const fs::path archive = base / Valeur(r.requete, "nom-archive").substr(1);
            if (!Zippe(archive, base / Valeur(r.requete, "repertoire-archive").substr(1), fichiers))
                return vttest::Reponse(200, "ERREUR|archive");
            std::lock_guard<std::mutex> l(verrou);
            archiveConstruite = ReadBytes(archive);
            return vttest::Reponse(200, "ok");
        });
        http.Traite("/distant/sync_unzip_files.php", [this](const vttest::RequeteHttpRecue& r) {
            const int n = Dezippe(racine / Valeur(r.requete, "nom-archive").substr(1),
                                  racine / Valeur(r.requete, "repertoire-archive").substr(1));
            return n < 0 ? vttest::Reponse(200, "ERREUR|archive illisible") : vttest::Reponse(200, "ok|" + std::to_string(n));
        });

        switch (genre) {
        case Genre::Ftp:
        case Genre::Ftps:
            CibleFtp(*ftp, NomGenre(genre));
            copie.etape.fichierAutorites = ftp->Certificat();
            break;
        case Genre::Sftp:
            vttest::RenseigneSiteSftp(cible, *sftp);
            copie.etape.connecteur = VT_CONNECTEUR_SFTP;
            break;
        case Genre::Dossier:
            cible.RepertoireDistant = racine.string();
            break;
        }
        moteur.Parametres.type = synchro::TransfertSysteme;
        // Every file of the dossier's system folder ticked.
        moteur.Parametres.fichiersSysteme = Fichiers(DossierDemo / "system");
    }

    bool Decompresse() const
    {
        const std::vector<std::string> scripts = Scripts();
        return std::find(scripts.begin(), scripts.end(), "sync_unzip_files.php") != scripts.end();
    }

    // The transfer failed in the copy stage: journaled, busy off, nothing unpacked, the local
    // archive kept for another try.
    void VerifieEchec()
    {
        ASSERT_FALSE(vue.journal.empty());
        EXPECT_EQ(vue.journal.back(), std::string(t::EchecCopie)) << vue.Texte();
        EXPECT_FALSE(vue.occupe);
        EXPECT_FALSE(moteur.Occupe());
        EXPECT_FALSE(Decompresse());
        ASSERT_FALSE(archiveConstruite.empty());
        EXPECT_TRUE(ReadBytes(base / "fichiers_systeme.zip") == archiveConstruite);
        EXPECT_FALSE(fs::exists(racine / "dossiers" / "demo" / "system" / "config.conf"));
    }
};

// Every file of the dossier's system folder arrives on the remote site with its bytes, the
// archive too; the local archive goes, and the progress ends with everything done.
TEST_P(Publication, EveryFileArrivesWithItsBytes)
{
    Execute();
    ASSERT_FALSE(vue.journal.empty());
    EXPECT_EQ(vue.journal.back(), std::string(t::TransfertTermine)) << vue.Texte();
    const std::vector<std::string> fichiers = Fichiers(DossierDemo / "system");
    ASSERT_GT(fichiers.size(), 20u);
    for (const std::string& f : fichiers)
        EXPECT_TRUE(ReadBytes(racine / "dossiers" / "demo" / "system" / f) == ReadBytes(DossierDemo / "system" / f)) << f;
    ASSERT_FALSE(archiveConstruite.empty());
    EXPECT_TRUE(ReadBytes(racine / "fichiers_systeme.zip") == archiveConstruite);
    EXPECT_FALSE(fs::exists(base / "fichiers_systeme.zip"));
    EXPECT_TRUE(vue.Contient("Nombre de fichiers d")) << vue.Texte();
    // The archive the copy sent, named, whatever the kind of site.
    const std::string nommee = plat::Complete(t::FichiersACopier, {"<fichiers_systeme.zip>"});
    EXPECT_EQ(std::count(vue.journal.begin(), vue.journal.end(), nommee), 1) << vue.Texte();
    EXPECT_EQ(vue.Texte().find(cible.PasswordFTP.empty() ? "\x01" : cible.PasswordFTP), std::string::npos);
    EXPECT_FALSE(vue.occupe);

    // Progress: from nothing to the whole archive, never going back.
    const long long taille = static_cast<long long>(archiveConstruite.size());
    ASSERT_GE(vue.progressions.size(), 2u);
    EXPECT_EQ(vue.progressions.front(), (publish::ProgressionCopie{0, 1, 0, taille}));
    EXPECT_EQ(vue.progressions.back(), (publish::ProgressionCopie{1, 1, taille, taille}));
    for (size_t i = 1; i < vue.progressions.size(); ++i) {
        EXPECT_GE(vue.progressions[i].octets, vue.progressions[i - 1].octets);
        EXPECT_GE(vue.progressions[i].fichiers, vue.progressions[i - 1].fichiers);
    }
}

INSTANTIATE_TEST_SUITE_P(Sites, Publication, ::testing::Values(Genre::Ftp, Genre::Ftps, Genre::Sftp, Genre::Dossier),
                         [](const ::testing::TestParamInfo<Genre>& i) { return NomGenre(i.param); });

// The server goes away once the copy has started (the FTP client connected; the SFTP connector
// not run yet).
class PublicationServeurArrete : public Publication {};

TEST_P(PublicationServeurArrete, IsReportedAndKeepsTheLocalArchive)
{
    copie.surLigne = [&](const std::string& ligne) {
        if (ligne.starts_with(t::AnnonceSysteme))
            GetParam() == Genre::Sftp ? sftp->Arrete() : ftp->Arrete();
    };
    Execute();
    VerifieEchec();
    EXPECT_TRUE(vue.Contient("*** ERREUR")) << vue.Texte();
}

INSTANTIATE_TEST_SUITE_P(Sites, PublicationServeurArrete, ::testing::Values(Genre::Ftp, Genre::Ftps, Genre::Sftp),
                         [](const ::testing::TestParamInfo<Genre>& i) { return NomGenre(i.param); });

// A long copy: the progress moves within the archive, a bounded number of times.
class PublicationLongue : public Publication {};

TEST_P(PublicationLongue, ProgressMovesWithinTheArchive)
{
    std::string octets(3 << 20, '\0');
    uint32_t x = 2463534242u;   // xorshift: bytes that do not compress
    for (char& c : octets) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x >> 24);
    }
    vttest::WriteBytes(base / "dossiers" / "demo" / "system" / "fond.bin", octets);
    moteur.Parametres.fichiersSysteme.push_back("fond.bin");
    Execute();
    ASSERT_FALSE(vue.journal.empty());
    EXPECT_EQ(vue.journal.back(), std::string(t::TransfertTermine)) << vue.Texte();
    EXPECT_TRUE(ReadBytes(racine / "dossiers" / "demo" / "system" / "fond.bin") == octets);
    const long long taille = static_cast<long long>(archiveConstruite.size());
    ASSERT_GT(taille, 3 << 20);
    const auto entre = std::count_if(vue.progressions.begin(), vue.progressions.end(),
                                     [&](const publish::ProgressionCopie& p) { return p.octets > 0 && p.octets < taille; });
    EXPECT_GE(entre, 2);
    EXPECT_LE(vue.progressions.size(), 203u);
    ASSERT_FALSE(vue.progressions.empty());
    EXPECT_EQ(vue.progressions.back(), (publish::ProgressionCopie{1, 1, taille, taille}));
}

INSTANTIATE_TEST_SUITE_P(Sites, PublicationLongue, ::testing::Values(Genre::Ftp),
                         [](const ::testing::TestParamInfo<Genre>& i) { return NomGenre(i.param); });

// The receiving side's disk is full: an FTP server with room for less than the archive, and a
// folder site whose writes stop short (file size limit, as on a full disk).
class PublicationDisquePlein : public Publication {
protected:
    void SetUp() override
    {
        place = 1000;
        Publication::SetUp();
    }
};

TEST_P(PublicationDisquePlein, IsReportedAndKeepsTheLocalArchive)
{
    std::optional<vttest::LimiteTailleFichiers> limite;
    if (GetParam() == Genre::Dossier)
        copie.surLigne = [&](const std::string& ligne) {
            if (ligne.starts_with(t::AnnonceSysteme))
                limite.emplace(1000);
        };
    Execute();
    limite.reset();
    VerifieEchec();
    if (GetParam() == Genre::Ftp) {
        EXPECT_TRUE(vue.Contient("*** ERREUR *** - Envoi du fichier <fichiers_systeme.zip>")) << vue.Texte();
        EXPECT_NE(vue.Texte().find("> impossible : disque plein sur le serveur"), std::string::npos) << vue.Texte();
        // Nothing of the cut upload stays on the server.
        for (const auto& e : fs::recursive_directory_iterator(distant))
            EXPECT_FALSE(e.is_regular_file()) << e.path();
    } else
        EXPECT_TRUE(vue.Contient(t::CopieImpossible)) << vue.Texte();
}

INSTANTIATE_TEST_SUITE_P(Sites, PublicationDisquePlein, ::testing::Values(Genre::Ftp, Genre::Dossier),
                         [](const ::testing::TestParamInfo<Genre>& i) { return NomGenre(i.param); });

} // namespace
