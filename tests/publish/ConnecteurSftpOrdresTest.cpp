// The SFTP connector's orders against stand-in commands: the emptying of the folder, what each
// deletion's answer becomes for the uploads' report, the line of each file done, the download.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Ini.h"
#include "platform/RemplacementDistant.h"
#include "publish/ConnecteurSftp.h"
#include "publish/CopieArchives.h"
#include "publish/connecteur/Ordres.h"
#include "publish/connecteur/Rapport.h"
#include "support/FauxCommandesSftp.h"
#include "support/TestSupport.h"

using connecteur::IssueSftp;
using vttest::RefusSftp;
using vttest::SansReponseSftp;
namespace fx = connecteur::fx;
namespace fs = std::filesystem;

namespace {

const std::string D = "www/";

connecteur::AttributsSftp Fichier(uint64_t taille)
{
    return {0100644, taille};
}

struct Banc {
    vttest::TempDir dir;
    vttest::FauxCommandesSftp faux;
    plat::FichierIni ordre{(dir / "Sftp.msg").string()};

    // An upload order into "www" of `noms` (local files of that name, made), the folder emptied
    // first with `vider`.
    void Envoi(const std::vector<std::string>& noms, bool vider)
    {
        const std::string_view s = synchro::SectionEnvoiSftp;
        ordre.Ecrit(s, "Actif", "1");
        ordre.Ecrit(s, "CheminFichiersWeb", "www");
        if (vider) {
            ordre.Ecrit(s, "ViderRepertoireWeb", "1");
            ordre.Ecrit(s, "MasqueSuppression", synchro::MasqueSuppressionSftp);
        }
        int n = 0;
        for (const std::string& nom : noms) {
            vttest::WriteBytes(dir / nom, "nouveau " + nom);
            ordre.Ecrit(s, "Copie" + std::to_string(++n), Local(nom) + "\t" + nom);
            faux.etats[D + nom] = Fichier(6);
        }
    }
    std::string Local(const std::string& nom) const { return (dir / nom).string(); }

    // Carries out the order: the report's lines, and whether it holds no error.
    std::vector<std::string> Execute(bool& ok)
    {
        {
            connecteur::Rapport rapport((dir / "SFTP.log").string());
            connecteur::Ordres(faux, rapport, dir.str()).Execute(ordre);
            ok = rapport.Ok();
        }
        std::vector<std::string> lignes;
        std::istringstream flux(vttest::ReadBytes(dir / "SFTP.log"));
        for (std::string l; std::getline(flux, l);)
            lignes.push_back(l.ends_with('\r') ? l.substr(0, l.size() - 1) : l);
        return lignes;
    }
};

std::string Erreur(const std::string& texte)
{
    return std::string(synchro::MarqueErreurSftp) + " *** - " + texte;
}

} // namespace

// The emptying deletes the listed files that a mask takes, then a stop ends the order before the
// upload: the file's line says what its deletion did. A deletion that finds the file already gone
// (another client deleted it between the listing and the deletion) has done its work: no error,
// and the file is missing, as after a deletion done.
TEST(ConnecteurSftpOrdres, EachDeletionsAnswerDecidesWhatTheFileNotSentSays)
{
    using E = plat::Effacement;
    struct Cas {
        const char* nom;
        IssueSftp reponse;
        std::string ligne;  // the deletion's line
        bool ok;
        E effacement;
    };
    const Cas cas[] = {
        {"done", vttest::FaiteSftp(), "Suppression de index.php : ok", true, E::Fait},
        {"already gone: another client deleted it", RefusSftp(fx::Introuvable),
         "Suppression de index.php : fichier d\xE9j\xE0 absent du serveur", true, E::Fait},
        {"its folder gone", RefusSftp(fx::CheminIntrouvable),
         "Suppression de index.php : fichier d\xE9j\xE0 absent du serveur", true, E::Fait},
        {"refused for want of rights", RefusSftp(fx::PermissionRefusee),
         Erreur("Suppression de index.php : " + connecteur::TexteStatut(fx::PermissionRefusee)), false, E::Aucun},
        {"refused, the server saying no more", RefusSftp(fx::Echec),
         Erreur("Suppression de index.php : " + connecteur::TexteStatut(fx::Echec)), false, E::Aucun},
        {"without reply", SansReponseSftp("coupure"), Erreur("Suppression de index.php : coupure"), false,
         E::SansReponse},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Envoi({"index.php"}, true);
        b.faux.entrees = {{"index.php", Fichier(3)}, {"style.css", Fichier(3)}, {"images", {040755, 0}}};
        b.faux.Repond("remove", c.reponse);
        b.faux.surRequete = [&](const std::string& r) { b.faux.arret = b.faux.arret || r.starts_with("remove "); };
        bool ok = false;
        const std::vector<std::string> lignes = b.Execute(ok);
        EXPECT_EQ(lignes, (std::vector<std::string>{
                              c.ligne,
                              Erreur("Envoi de " + b.Local("index.php") + " vers index.php : " +
                                     plat::PhraseNonEnvoye("interrompu", "index.php", c.effacement)),
                              synchro::LigneFichierFiniSftp(1, false)}));
        EXPECT_EQ(ok, false);  // the stop's line is an error
        EXPECT_EQ(b.faux.requetes, (std::vector<std::string>{"list www", "remove www/index.php"}));
    }
    {   // Not stopped: the file gone before its deletion is put in place, and the report holds no error.
        Banc b;
        b.Envoi({"index.php"}, true);
        b.faux.entrees = {{"index.php", Fichier(3)}};
        b.faux.Repond("remove", RefusSftp(fx::Introuvable));
        bool ok = false;
        const std::vector<std::string> lignes = b.Execute(ok);
        EXPECT_TRUE(ok) << ::testing::PrintToString(lignes);
        ASSERT_FALSE(lignes.empty());
        EXPECT_EQ(lignes.back(), synchro::LigneFichierFiniSftp(1, true)) << ::testing::PrintToString(lignes);
    }
}

// Each file of the order, once done, gets its line, put in place or not, in the order's numbers:
// a stop once the first file's copy was renamed over it leaves that one in place and the others
// not sent; a connection that cannot be made sends none.
TEST(ConnecteurSftpOrdres, EachFileDoneGetsItsLine)
{
    struct Cas {
        const char* nom;
        std::function<void(Banc&)> prepare;
        std::vector<bool> enPlace;
    };
    const Cas cas[] = {
        {"every file put in place", [](Banc&) {}, {true, true, true}},
        {"a stop once the first is in place",
         [](Banc& b) {
             b.faux.surRequete = [&b](const std::string& r) {
                 b.faux.arret = b.faux.arret || (r.starts_with("posix-rename ") && r.ends_with(" " + D + "a.zip"));
             };
         },
         {true, false, false}},
        {"the second refused", [](Banc& b) {
             b.faux.surRequete = [&b](const std::string& r) {
                 if (r.starts_with("open " + D + ".b.zip."))
                     b.faux.Repond("open", RefusSftp(fx::PermissionRefusee));
                 if (r == "open " + D + "b.zip write")
                     b.faux.Repond("open", RefusSftp(fx::PermissionRefusee));
             };
         },
         {true, false, true}},
        {"no connection", [](Banc& b) { b.faux.impossible = true; }, {false, false, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Envoi({"a.zip", "b.zip", "c.zip"}, false);
        c.prepare(b);
        bool ok = false;
        std::vector<std::string> finis;
        for (const std::string& l : b.Execute(ok)) {
            int copie = 0;
            bool enPlace = false;
            if (synchro::LitFichierFiniSftp(l, copie, enPlace))
                finis.push_back(l);
        }
        std::vector<std::string> attendus;
        for (size_t i = 0; i < c.enPlace.size(); ++i)
            attendus.push_back(synchro::LigneFichierFiniSftp(static_cast<int>(i) + 1, c.enPlace[i]));
        EXPECT_EQ(finis, attendus);
        EXPECT_EQ(ok, c.enPlace == std::vector<bool>(3, true));
    }
}

// The lines of a file done and of the bytes of a file under way are read back as written, and no
// other line is taken for one; neither is an error or a warning line.
TEST(ConnecteurSftpOrdres, FileDoneLinesReadBack)
{
    for (const auto& [copie, enPlace] : {std::pair{1, true}, std::pair{12, false}, std::pair{999999999, true}}) {
        int lu = 0;
        bool place = !enPlace;
        EXPECT_TRUE(synchro::LitFichierFiniSftp(synchro::LigneFichierFiniSftp(copie, enPlace), lu, place));
        EXPECT_EQ(lu, copie);
        EXPECT_EQ(place, enPlace);
    }
    const std::string ligne = synchro::LigneFichierFiniSftp(3, true);
    for (const std::string& autre : {ligne + " ", ligne.substr(0, ligne.size() - 1), std::string("x") + ligne,
                                     synchro::LigneFichierFiniSftp(0, true), std::string("Connexion ok")}) {
        int lu = 0;
        bool place = false;
        EXPECT_FALSE(synchro::LitFichierFiniSftp(autre, lu, place)) << autre;
    }
    EXPECT_EQ(ligne.find(synchro::MarqueErreurSftp), std::string::npos);
    EXPECT_EQ(ligne.find(synchro::MarqueAvertissementSftp), std::string::npos);

    for (const auto& [copie, octets] : {std::pair{1, 0LL}, std::pair{7, 4000000LL}, std::pair{999999999, 1LL << 40}}) {
        int lu = 0;
        long long nombre = -1;
        EXPECT_TRUE(synchro::LitOctetsSftp(synchro::LigneOctetsSftp(copie, octets), lu, nombre));
        EXPECT_EQ(lu, copie);
        EXPECT_EQ(nombre, octets);
    }
    const std::string octets = synchro::LigneOctetsSftp(3, 12345);
    for (const std::string& autre : {octets + " ", octets.substr(0, octets.size() - 6), std::string("x") + octets,
                                     synchro::LigneOctetsSftp(0, 5), ligne, std::string("Connexion ok")}) {
        int lu = 0;
        long long nombre = 0;
        EXPECT_FALSE(synchro::LitOctetsSftp(autre, lu, nombre)) << autre;
    }
    int lu = 0;
    bool place = false;
    EXPECT_FALSE(synchro::LitFichierFiniSftp(octets, lu, place));
    EXPECT_EQ(octets.find(synchro::MarqueErreurSftp), std::string::npos);
    EXPECT_EQ(octets.find(synchro::MarqueAvertissementSftp), std::string::npos);
    EXPECT_TRUE(synchro::ErreursLogSftp(octets + "\r\n" + ligne + "\r\n").empty());
}

// The download: the files a mask takes, received; a listed name that would leave the local
// folder passed over with its line; nothing after a stop.
TEST(ConnecteurSftpOrdres, DownloadTakesTheMaskedFilesAndPassesOverUnsafeNames)
{
    for (const bool arret : {false, true}) {
        SCOPED_TRACE(arret ? "stopped" : "received");
        Banc b;
        fs::create_directories(b.dir / "recus");
        const std::string_view s = synchro::SectionReceptionSftp;
        b.ordre.Ecrit(s, "Actif", "1");
        b.ordre.Ecrit(s, "CheminFichiersWeb", "dump");
        b.ordre.Ecrit(s, "CheminFichiersPC", (b.dir / "recus").string());
        b.ordre.Ecrit(s, "Masque", "*.zip");
        b.faux.entrees = {{"a.zip", Fichier(0)}, {"..", Fichier(0)}, {"b.txt", Fichier(0)}, {"d", {040755, 0}}};
        b.faux.arret = arret;
        bool ok = false;
        const std::vector<std::string> lignes = b.Execute(ok);
        if (arret) {
            EXPECT_EQ(lignes, std::vector<std::string>{Erreur("Liste de dump : non faite (interrompu)")});
            EXPECT_TRUE(b.faux.requetes.empty());
            continue;
        }
        EXPECT_TRUE(ok);
        EXPECT_EQ(lignes, (std::vector<std::string>{"R\xE9" "ception de a.zip : ok", publish::TexteNomDistantIgnore("..")}));
        EXPECT_TRUE(fs::exists(b.dir / "recus" / "a.zip"));
        EXPECT_FALSE(fs::exists(b.dir / "recus" / "b.txt"));
    }
}

// An order is never cut short at a gap in its "Copie<n>" keys: a key missing before the count the
// order gives, or before its last key, is an error line of the report and that file's line says it
// not in place; the files after it are sent all the same.
TEST(ConnecteurSftpOrdres, AMissingKeyIsAnErrorNeverTheOrdersEnd)
{
    struct Cas {
        const char* nom;
        std::vector<int> cles;           // the "Copie<n>" keys the order holds
        std::optional<std::string> nombre;  // its NombreCopies
        std::vector<bool> enPlace;       // the files' lines, from Copie1
        std::vector<std::string> erreurs;
    };
    const std::string absente = " absente de l'ordre : fichier non envoy\xE9";
    const Cas cas[] = {
        {"the second key missing, the count saying three", {1, 3}, "3", {true, false, true}, {"Copie2" + absente}},
        {"the second key missing, no count", {1, 3}, std::nullopt, {true, false, true}, {"Copie2" + absente}},
        {"the last key missing", {1, 2}, "3", {true, true, false}, {"Copie3" + absente}},
        {"a count that is no number", {1}, "trois", {true},
         {"Nombre de fichiers de l'ordre illisible : <trois>"}},
        {"every key there", {1, 2, 3}, "3", {true, true, true}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Envoi({}, false);
        const std::string_view s = synchro::SectionEnvoiSftp;
        if (c.nombre)
            b.ordre.Ecrit(s, synchro::CleNombreCopiesSftp, *c.nombre);
        for (int n : c.cles) {
            const std::string nom = std::string(1, static_cast<char>('a' + n - 1)) + ".zip";
            vttest::WriteBytes(b.dir / nom, "nouveau " + nom);
            b.ordre.Ecrit(s, "Copie" + std::to_string(n), b.Local(nom) + "\t" + nom);
            b.faux.etats[D + nom] = Fichier(6);
        }
        bool ok = false;
        std::vector<std::string> finis, erreurs;
        for (const std::string& l : b.Execute(ok)) {
            int copie = 0;
            bool enPlace = false;
            if (synchro::LitFichierFiniSftp(l, copie, enPlace))
                finis.push_back(l);
            else if (l.starts_with(synchro::MarqueErreurSftp))
                erreurs.push_back(l);
        }
        std::vector<std::string> attendus, erreursAttendues;
        for (size_t i = 0; i < c.enPlace.size(); ++i)
            attendus.push_back(synchro::LigneFichierFiniSftp(static_cast<int>(i) + 1, c.enPlace[i]));
        for (const std::string& e : c.erreurs)
            erreursAttendues.push_back(Erreur(e));
        EXPECT_EQ(finis, attendus);
        EXPECT_EQ(erreurs, erreursAttendues);
        EXPECT_EQ(ok, c.erreurs.empty());
    }
}

// The done line is what the builder believes of a file: "mis en place" only where the server
// answered that the file took its place. A rename over the file (and the one setting the copy
// aside) without reply, a straight upload cut in its data or at its closing, a straight upload
// refused after data: that file is not in place, its error line says what it may hold, and the
// files around it are.
TEST(ConnecteurSftpOrdres, AFileIsSaidInPlaceOnlyOnTheServersAnswer)
{
    const auto copieDeB = [](const std::string& r) {
        return (r.starts_with("posix-rename ") || r.starts_with("rename ")) && r.find(" " + D + ".b.zip.") != std::string::npos;
    };
    // The rename of the copy over b.zip refused: the folder takes the file straight under its name.
    const auto renommageRefuse = [](Banc& b, const std::string& r) {
        if (r.starts_with("posix-rename ") && r.ends_with(" " + D + "b.zip"))
            b.faux.Repond("posix-rename", RefusSftp(fx::Echec));
    };
    struct Cas {
        const char* nom;
        std::function<void(Banc&, const std::string&)> surRequete;
    };
    const Cas cas[] = {
        {"every rename of the copy without reply",
         [&](Banc& b, const std::string& r) {
             if (copieDeB(r))
                 b.faux.Repond(r.substr(0, r.find(' ')), SansReponseSftp("coupure"));
         }},
        {"the rename over the file without reply, each time",
         [](Banc& b, const std::string& r) {
             if (r.starts_with("posix-rename ") && r.ends_with(" " + D + "b.zip"))
                 b.faux.Repond("posix-rename", SansReponseSftp("coupure"));
         }},
        {"the straight upload cut in its data",
         [&](Banc& b, const std::string& r) {
             renommageRefuse(b, r);
             if (r.starts_with("write " + D + "b.zip "))
                 b.faux.Repond("write", SansReponseSftp("coupure"));
         }},
        {"the straight upload's closing without reply",
         [&](Banc& b, const std::string& r) {
             renommageRefuse(b, r);
             if (r == "close " + D + "b.zip")
                 b.faux.Repond("close", SansReponseSftp("coupure"));
         }},
        {"the straight upload refused after its data",
         [&](Banc& b, const std::string& r) {
             renommageRefuse(b, r);
             if (r.starts_with("write " + D + "b.zip "))
                 b.faux.Repond("write", RefusSftp(fx::Echec));
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Envoi({"a.zip", "b.zip", "c.zip"}, false);
        b.faux.surRequete = [&](const std::string& r) { c.surRequete(b, r); };
        bool ok = true;
        const std::vector<std::string> lignes = b.Execute(ok);
        std::vector<std::string> finis;
        bool erreurB = false;
        for (const std::string& l : lignes) {
            int copie = 0;
            bool enPlace = false;
            if (synchro::LitFichierFiniSftp(l, copie, enPlace))
                finis.push_back(l);
            erreurB = erreurB || l.starts_with(Erreur("Envoi de " + b.Local("b.zip") + " vers b.zip : "));
        }
        EXPECT_EQ(finis, (std::vector<std::string>{synchro::LigneFichierFiniSftp(1, true),
                                                   synchro::LigneFichierFiniSftp(2, false),
                                                   synchro::LigneFichierFiniSftp(3, true)}))
            << ::testing::PrintToString(lignes);
        EXPECT_TRUE(erreurB) << ::testing::PrintToString(lignes);
        EXPECT_FALSE(ok);
        // The server was asked what the case says (the scripted answer was given).
        EXPECT_TRUE(std::any_of(b.faux.requetes.begin(), b.faux.requetes.end(),
                                [](const std::string& r) { return r.find(D + "b.zip") != std::string::npos; }));
    }
}
