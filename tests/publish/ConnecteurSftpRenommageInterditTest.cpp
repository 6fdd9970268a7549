// The SFTP connector on an account that may upload but not rename or not delete: OpenSSH's
// sftp-server on a loopback port, refusing renames or deletions as not permitted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ServeurSftpTest.h"
#include "support/SiteFtpTest.h"
#include "support/TestSupport.h"
#include "platform/CleProgramme.h"
#include "platform/RemplacementDistant.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"

using namespace synchro;
namespace fs = std::filesystem;

// Each run of the connector (a publication, a session) puts every file in place under its own
// name, the old file never deleted nor renamed, each file's data sent once: before any data, the
// trial's two empty hidden files, one renamed onto the other, find renames refused, and every
// file goes straight under its name. So too where only the rename that replaces in one step
// (posix-rename) is denied: the plain rename, tried in its place, does not rename over a file.
// The trial's files go where the account may delete; elsewhere they stay, empty, under the trial's
// names. The run succeeds, and the journal says, without an error, that each file went straight
// under its name and why.
TEST(ConnecteurSftpRenommageInterdit, EachPublicationPutsEveryFileInPlace)
{
    struct Cas {
        const char* nom;
        const char* refusees;
        bool suppression;
        const char* reponse;
    };
    const Cas cas[] = {
        {"may delete", "rename,posix-rename", true, "permission refus\xE9" "e (statut SFTP 3)"},
        {"may not delete", "rename,posix-rename,remove", false, "permission refus\xE9" "e (statut SFTP 3)"},
        {"posix-rename denied", "posix-rename", true, "\xE9" "chec (statut SFTP 4)"},
    };
    for (const Cas& c : cas) {
        const bool suppression = c.suppression;
        SCOPED_TRACE(c.nom);
        vttest::TempDir dir;
        const fs::path www = dir / "distant" / "www";
        vttest::ServeurSftpTest serveur((dir / "distant").string(), "m0t-de-passe;sftp", -1, true, c.refusees);
        if (!serveur.Pret())
            GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
        fs::create_directories(www);
        TParamSiteWeb site;
        vttest::RenseigneSiteSftp(site, serveur);
        size_t vues = 0;
        for (const int publication : {1, 2}) {
            SCOPED_TRACE(publication);
            const std::string archive = "PK archive " + std::to_string(publication) + std::string(30000, 'a');
            const std::string index = "<?php // " + std::to_string(publication);
            vttest::WriteBytes(dir / "fichiers_sources.zip", archive);
            vttest::WriteBytes(dir / "index.php", index);
            TMessageSftp envoi(dir.str());
            envoi.EcritConnexion(site);
            envoi.EcritEnvoi("www", false,
                             {{(dir / "fichiers_sources.zip").string(), "fichiers_sources.zip"},
                              {(dir / "index.php").string(), "index.php"}});
            std::vector<std::string> journal;
            EXPECT_TRUE(ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP,
                                              [&](std::string_view l) { journal.emplace_back(l); }))
                << ::testing::PrintToString(journal);
            for (const std::string nom : {"fichiers_sources.zip", "index.php"}) {
                const std::string note =
                    "*** AVERTISSEMENT *** - Envoi de " + (dir / nom).string() + " vers " + nom + " : ok ; " +
                    plat::Complete(plat::textes::EnvoiDirect,
                                   {plat::Complete(plat::textes::PourquoiDirectRenommages, {std::string_view(c.reponse)}),
                                    nom});
                EXPECT_NE(std::find(journal.begin(), journal.end(), note), journal.end())
                    << note << "\n" << ::testing::PrintToString(journal);
            }

            EXPECT_TRUE(vttest::ReadBytes(www / "fichiers_sources.zip") == archive);
            EXPECT_EQ(vttest::ReadBytes(www / "index.php"), index);
            // The run's key is that of the order's folder.
            const std::optional<std::string> cle =
                plat::CleDuDossier(plat::RepertoireProgramme());
            const std::vector<std::string> noms = vttest::NomsDossier(www);
            for (const std::string& essai : {plat::NomEssai(1, cle), plat::NomEssai(2, cle)})
                EXPECT_EQ(std::find(noms.begin(), noms.end(), essai) != noms.end(), !suppression)
                    << essai << "\n" << ::testing::PrintToString(noms);
            for (const std::string& n : noms)
                if (n != "fichiers_sources.zip" && n != "index.php") {
                    EXPECT_TRUE(n.starts_with(".~essai") && n.ends_with(".part")) << n;
                    EXPECT_EQ(vttest::ReadBytes(www / n), "") << n;
                }

            // Renames (18), deletions (13) and openings (3) of this run: the trial's rename, the
            // removal of its two empty files, and one opening for each of them and for each file.
            const std::vector<std::string> toutes = serveur.Requetes();
            const std::vector<std::string> requetes(toutes.begin() + static_cast<long>(vues), toutes.end());
            vues = toutes.size();
            auto nombre = [&](std::string_view genre) {
                return std::count_if(requetes.begin(), requetes.end(),
                                     [&](const std::string& r) { return r.starts_with(std::string(genre) + " "); });
            };
            EXPECT_EQ(nombre("18"), 1) << ::testing::PrintToString(requetes);
            EXPECT_EQ(nombre("13"), 2) << ::testing::PrintToString(requetes);
            EXPECT_EQ(nombre("3"), 4) << ::testing::PrintToString(requetes);
            for (const std::string& r : requetes)
                if (r.starts_with("13 ")) {
                    EXPECT_TRUE(r.ends_with(".part")) << r;
                }
        }
    }
}

// Two publications on an account that may not delete, on OpenSSH's server, which renames over an
// existing file in one step (posix-rename): every file is replaced each time in one step (the
// journal, which shows errors and warnings only, says nothing of it), no copy of any file stays,
// and the only hidden file left is the trial's, empty, the same after both.
TEST(ConnecteurSftpRenommageInterdit, PublicationsWithoutDeletionLeaveNoCopy)
{
    vttest::TempDir dir;
    const fs::path www = dir / "distant" / "www";
    vttest::ServeurSftpTest serveur((dir / "distant").string(), "m0t-de-passe;sftp", -1, false, "remove");
    if (!serveur.Pret())
        GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
    fs::create_directories(www);
    const std::vector<std::string> noms = {"fichiers_sources.zip", "index.php", "page.html"};
    for (const std::string& nom : noms)
        vttest::WriteBytes(www / nom, "ancien " + nom);
    TParamSiteWeb site;
    vttest::RenseigneSiteSftp(site, serveur);
    for (const int publication : {1, 2}) {
        SCOPED_TRACE(publication);
        std::vector<TCopieSftp> copies;
        for (const std::string& nom : noms) {
            vttest::WriteBytes(dir / nom, nom + " " + std::to_string(publication) + std::string(20000, 'x'));
            copies.push_back({(dir / nom).string(), nom});
        }
        // Each order in a folder of its own, as the program makes them: the uploads are keyed by
        // the program folder, so the second publication knows the first's trial names.
        const fs::path dossierOrdre = dir / ("ordre" + std::to_string(publication));
        fs::create_directories(dossierOrdre);
        TMessageSftp envoi(dossierOrdre.string());
        envoi.EcritConnexion(site);
        envoi.EcritEnvoi("www", false, copies);
        std::vector<std::string> journal;
        EXPECT_TRUE(ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP, [&](std::string_view l) { journal.emplace_back(l); }))
            << ::testing::PrintToString(journal);
        const std::optional<std::string> cle = plat::CleDuDossier(plat::RepertoireProgramme());
        const std::vector<std::string> presents = vttest::NomsDossier(www);
        for (const std::string& nom : noms) {
            SCOPED_TRACE(nom);
            EXPECT_EQ(vttest::ReadBytes(www / nom), nom + " " + std::to_string(publication) + std::string(20000, 'x'));
            for (const std::string& l : journal)
                EXPECT_EQ(l.find("Envoi de " + (dir / nom).string()), std::string::npos) << l;
        }
        // The trial's second name, which the first was renamed onto, and which the account keeps.
        for (const std::string& n : presents)
            if (n.starts_with(".")) {
                EXPECT_TRUE(n.starts_with(".~essai")) << ::testing::PrintToString(presents);
                EXPECT_EQ(vttest::ReadBytes(www / n), "") << n;
            }
        EXPECT_NE(std::find(presents.begin(), presents.end(), plat::NomEssai(2, cle)), presents.end())
            << ::testing::PrintToString(presents);
        EXPECT_EQ(std::count_if(presents.begin(), presents.end(), [](const std::string& n) { return n.starts_with("."); }),
                  1)
            << ::testing::PrintToString(presents);
    }
}

// A file of 20 MB that replaces one on an account that may not rename: its bytes reach the server
// once (the relay counts the data of the write requests), straight under its name, since an empty
// file tried first showed that renames are refused.
TEST(ConnecteurSftpRenommageInterdit, LargeUploadSendsItsBytesOnce)
{
    vttest::TempDir dir;
    const fs::path www = dir / "distant" / "www";
    vttest::ServeurSftpTest serveur((dir / "distant").string(), "m0t-de-passe;sftp", -1, true, "rename,posix-rename");
    if (!serveur.Pret())
        GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
    fs::create_directories(www);
    vttest::WriteBytes(www / "fichiers_sources.zip", "ancien");
    constexpr size_t Taille = 20 * 1000 * 1000;
    std::string octets(Taille, '\0');
    for (size_t i = 0; i < Taille; ++i)
        octets[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    vttest::WriteBytes(dir / "fichiers_sources.zip", octets);
    TParamSiteWeb site;
    vttest::RenseigneSiteSftp(site, serveur);
    TMessageSftp envoi(dir.str());
    envoi.EcritConnexion(site);
    envoi.EcritEnvoi("www", false, {{(dir / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
    std::vector<std::string> journal;
    EXPECT_TRUE(ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP, [&](std::string_view l) { journal.emplace_back(l); }))
        << ::testing::PrintToString(journal);
    EXPECT_TRUE(vttest::ReadBytes(www / "fichiers_sources.zip") == octets);
    EXPECT_EQ(serveur.OctetsEcrits(), static_cast<long long>(Taille));
}
