// The SFTP connector's adapter of the replacement rule against stand-in commands: what each of
// the rule's commands sends, and what each answer becomes for the rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/FauxCommandesSftp.h"
#include "support/TestSupport.h"
#include "publish/connecteur/TransportSftp.h"

using connecteur::AttributsSftp;
using connecteur::IssueSftp;
using connecteur::TransportSftp;
using plat::VueNom;
using vttest::RefusSftp;
using vttest::SansReponseSftp;
namespace fx = connecteur::fx;

namespace {

// The folder of the order (8-bit) and as the server has it (UTF-8), and the names of the upload.
const std::string Dossier = "/www/\xE9t\xE9";
// The order's folder as the requests carry it: the leading slash is gone and the 8-bit E9 has
// become C3 A9. The slash at the end lets a file name be appended directly.
const std::string D = "www/\xC3\xA9t\xC3\xA9/";
const std::string Nom = "a\xE9.zip", NomServeur = "a\xC3\xA9.zip";
const std::string Temporaire = "t.part";

// A regular file with the given size. The type bits in the mode (0100000 here, 040000 for the
// folders below) let the adapter tell a file from a folder, so a mode of 0644 alone would not do.
AttributsSftp Fichier(uint64_t taille)
{
    return {0100644, taille};
}

// Flattens an outcome to one string, so that a case can compare reply, reason and flag at once. A
// refusal because the name exists gives "refused: <reason> (taken)".
std::string Texte(const plat::IssueCommande& issue)
{
    std::string texte = issue.reponse == plat::ReponseDistante::Faite      ? "done"
                        : issue.reponse == plat::ReponseDistante::Refusee ? "refused: " + issue.raison
                                                                          : "no reply: " + issue.raison;
    return issue.occupee ? texte + " (taken)" : texte;
}

std::string Texte(const VueNom& vue)
{
    // There is no default label: Inconnu leaves the switch and shares the last return, which also
    // catches a value outside the enumeration.
    switch (vue.genre) {
    case VueNom::Genre::Absent: return "absent";
    case VueNom::Genre::Fichier: return "file " + std::to_string(vue.taille);
    case VueNom::Genre::Dossier: return "folder";
    case VueNom::Genre::Inconnu: break;
    }
    return "unknown";
}

// One upload's set-up. The order of the members matters: `local` and `cle` are built from `dir`,
// and `transport` is built from all the others, so it has to stay last. Members are initialised in
// the order of declaration and destroyed in reverse.
struct Banc {
    vttest::TempDir dir;
    std::string local = (dir / "local.zip").string();
    vttest::FauxCommandesSftp faux;
    connecteur::SavoirConnexion savoir;
    // The key is tied to the bench's own temporary folder. The last test builds a second key on
    // that same folder to make two uploads compete for it.
    connecteur::CleEnvois cle{std::string(32, 'k'), dir.str(), {}};
    TransportSftp transport;
    // `avancement`: gets the bytes sent of the local file, as they go.
    explicit Banc(std::function<void(long long)> avancement = {})
        : transport(faux, savoir, cle, local, Dossier, std::move(avancement))
    {
        // Seven bytes, hence the "write ... 7" and "done, 7 bytes" expected below. The file is
        // written once the transport exists, so building a transport must not need it.
        vttest::WriteBytes(local, "donnees");
    }
};

// The flags of a write that Texte leaves out. A disk known to be full hides one that may be full,
// so at most one of those two marks appears.
std::string Drapeaux(const plat::IssueCommande& issue)
{
    std::string d;
    d += issue.avantDonnees ? " (before data)" : "";
    d += issue.disquePlein ? " (full)" : issue.pleinPossible ? " (maybe full)" : "";
    return d;
}

// A write of the local file's data (or of nothing), its outcome and bytes.
std::string Ecrit(TransportSftp& t, const std::string& nom, bool vide, bool exclusif)
{
    // Starts at a value no real count can have: a successful write that forgot to set it would
    // show as "-1 bytes", even for an empty file, where 0 is expected.
    long long envoyes = -1;
    const plat::IssueCommande issue = t.Ecrit(nom, vide, exclusif, envoyes);
    // The count is shown for a completed write only, so these cases fix nothing about its value
    // after a failure.
    return Texte(issue) + Drapeaux(issue) +
           (issue.reponse == plat::ReponseDistante::Faite ? ", " + std::to_string(envoyes) + " bytes" : "");
}

// The usual write of an upload: the local file's data, sent to the temporary name, which must not
// exist yet.
std::string EcritCopie(TransportSftp& t)
{
    return Ecrit(t, Temporaire, false, true);
}

} // namespace

TEST(ConnecteurSftpTransport, EachCommandSendsItsRequestsAndMapsTheirAnswers)
{
    const std::string refusEchec = "refused: " + connecteur::TexteStatut(fx::Echec);
    struct Cas {
        const char* nom;
        std::function<void(vttest::FauxCommandesSftp&)> prepare;
        std::function<std::string(TransportSftp&)> commande;
        std::vector<std::string> requetes;
        std::string issue;
    };
    const auto rien = [](vttest::FauxCommandesSftp&) {};
    const auto renomme = [](TransportSftp& t) { return Texte(t.Renomme(Temporaire, Nom)); };
    const auto regarde = [](TransportSftp& t) { return Texte(t.Regarde(Nom)); };
    // The requests of a complete send under the temporary name. "excl" marks an exclusive opening;
    // the cases that may overwrite expect "write" there instead.
    const std::vector<std::string> envoi = {"open " + D + "t.part excl", "write " + D + "t.part 7", "close " + D + "t.part"};
    const Cas cas[] = {
        {"a rename over the file in one step", rien, renomme, {"posix-rename " + D + "t.part " + D + NomServeur}, "done"},
        {"a rename refused", [](auto& f) { f.Repond("posix-rename", RefusSftp(fx::Echec)); }, renomme,
         {"posix-rename " + D + "t.part " + D + NomServeur}, refusEchec},
        {"a rename without reply", [](auto& f) { f.Repond("posix-rename", SansReponseSftp("coupure")); }, renomme,
         {"posix-rename " + D + "t.part " + D + NomServeur}, "no reply: coupure"},
        {"the server without the rename in one step: the plain rename",
         [](auto& f) {
             // Only this status leads to the plain rename; the earlier case refused with Echec
             // sends nothing more. The second answer is a different status, so the expected text
             // proves that the outcome comes from the plain rename.
             f.Repond("posix-rename", RefusSftp(fx::NonPrisEnCharge));
             f.Repond("rename", RefusSftp(fx::Echec));
         },
         renomme, {"posix-rename " + D + "t.part " + D + NomServeur, "rename " + D + "t.part " + D + NomServeur},
         refusEchec},
        {"a deletion refused", [](auto& f) { f.Repond("remove", RefusSftp(fx::PermissionRefusee)); },
         [](TransportSftp& t) { return Texte(t.Supprime(Nom)); }, {"remove " + D + NomServeur},
         "refused: " + connecteur::TexteStatut(fx::PermissionRefusee)},
        {"a file looked at", [](auto& f) { f.etats[D + NomServeur] = Fichier(5); }, regarde, {"stat " + D + NomServeur},
         "file 5"},
        {"a folder", [](auto& f) { f.etats[D + NomServeur] = {040755, 4096}; }, regarde, {"stat " + D + NomServeur},
         "folder"},
        {"a name whose kind is not told", [](auto& f) { f.etats[D + NomServeur] = {std::nullopt, 5}; }, regarde,
         {"stat " + D + NomServeur}, "unknown"},
        {"a missing name", [](auto& f) { f.Repond("stat", RefusSftp(fx::Introuvable)); }, regarde,
         {"stat " + D + NomServeur}, "absent"},
        {"stat refused: the listing, no stat any more on that connection, and a hidden name not looked for there",
         [](auto& f) {
             f.Repond("stat", RefusSftp(fx::PermissionRefusee));
             // "autre" is listed but "autre.zip" is looked for, so a match on part of a name would
             // wrongly find it. ".cache.part" is listed as well, yet its answer must be unknown,
             // not "file 1", and must cost no request.
             f.entrees = {{NomServeur, Fichier(7)}, {"autre", Fichier(1)}, {".cache.part", Fichier(1)}};
         },
         [](TransportSftp& t) {
             // Kept in a statement of its own because the operands of + may be evaluated in any
             // order, and this call must come first: it is the one that meets the refused stat.
             // The other two may swap freely, since the hidden name sends nothing.
             const std::string premier = Texte(t.Regarde(Nom));
             return premier + ", " + Texte(t.Regarde("autre.zip")) + ", " + Texte(t.Regarde(".cache.part"));
         },
         {"stat " + D + NomServeur, "list www/\xC3\xA9t\xC3\xA9", "list www/\xC3\xA9t\xC3\xA9"},
         "file 7, absent, unknown"},
        {"stat without reply: unknown", [](auto& f) { f.Repond("stat", SansReponseSftp("coupure")); }, regarde,
         {"stat " + D + NomServeur}, "unknown"},
        {"the listing: the files' names in 8-bit text, folders left out",
         [](auto& f) {
             // "sous" is dropped because its mode says folder. ".c.part" has no mode at all and is
             // kept: an entry of unknown kind still counts as a file here, and hidden names are
             // reported too.
             f.entrees = {{NomServeur, Fichier(7)}, {"sous", {040755, 0}}, {".c.part", {std::nullopt, std::nullopt}}};
         },
         [](TransportSftp& t) {
             std::vector<std::string> noms;
             const bool lue = t.Liste(noms);
             std::string texte = lue ? "read:" : "unread:";
             for (const std::string& n : noms)
                 texte += " " + n;
             return texte;
         },
         {"list www/\xC3\xA9t\xC3\xA9"}, "read: " + Nom + " .c.part"},
        {"the listing refused", [](auto& f) { f.Repond("list", RefusSftp(fx::PermissionRefusee)); },
         [](TransportSftp& t) {
             std::vector<std::string> noms;
             return std::string(t.Liste(noms) ? "read" : "unread");
         },
         {"list www/\xC3\xA9t\xC3\xA9"}, "unread"},
        {"the data under a copy's name, opened exclusively", rien, EcritCopie, envoi, "done, 7 bytes"},
        {"the copy's name taken: the plain failure that also stands for a full disk",
         [](auto& f) { f.Repond("open", RefusSftp(fx::Echec)); }, EcritCopie, {"open " + D + "t.part excl"},
         refusEchec + " (taken) (before data) (maybe full)"},
        {"the opening refused for want of rights",
         [](auto& f) { f.Repond("open", RefusSftp(fx::PermissionRefusee)); }, EcritCopie, {"open " + D + "t.part excl"},
         "refused: " + connecteur::TexteStatut(fx::PermissionRefusee) + " (before data)"},
        {"its missing folders made", [](auto& f) { f.Repond("open", RefusSftp(fx::Introuvable)); }, EcritCopie,
         {"open " + D + "t.part excl", "mkdir www", "mkdir www/\xC3\xA9t\xC3\xA9", envoi[0], envoi[1], envoi[2]},
         "done, 7 bytes"},
        {"a folder that got no reply: nothing opened again",
         [](auto& f) {
             f.Repond("open", RefusSftp(fx::Introuvable));
             // A refused mkdir does not end the attempt, and the next level is still asked for.
             // With "www" refused and the level below it left without reply, the outcome is that
             // of the second, and it carries no "before data" mark.
             f.Repond("mkdir", RefusSftp(fx::Echec));
             f.Repond("mkdir", SansReponseSftp("coupure"));
         },
         EcritCopie, {"open " + D + "t.part excl", "mkdir www", "mkdir www/\xC3\xA9t\xC3\xA9"}, "no reply: coupure"},
        {"a full disk once data went", [](auto& f) { f.Repond("write", RefusSftp(fx::PlusDePlace)); }, EcritCopie, envoi,
         "refused: " + connecteur::TexteStatut(fx::PlusDePlace) + " (full)"},
        {"the data without reply", [](auto& f) { f.Repond("write", SansReponseSftp("coupure")); }, EcritCopie, envoi,
         "no reply: coupure"},
        {"the close refused", [](auto& f) { f.Repond("close", RefusSftp(fx::Echec)); }, EcritCopie, envoi,
         refusEchec + " (maybe full)"},
        {"an empty file", rien, [](TransportSftp& t) { return Ecrit(t, Temporaire, true, false); },
         {"open " + D + "t.part write", "close " + D + "t.part"}, "done, 0 bytes"},
        {"straight under its name", rien, [](TransportSftp& t) { return Ecrit(t, Nom, false, false); },
         {"open " + D + NomServeur + " write", "write " + D + NomServeur + " 7", "close " + D + NomServeur},
         "done, 7 bytes"},
        {"after a stop, no data written; an empty file still", [](auto& f) { f.arret = true; },
         [](TransportSftp& t) { return EcritCopie(t) + "; " + Ecrit(t, Temporaire, true, false); },
         {"open " + D + "t.part write", "close " + D + "t.part"}, "no reply: interrompu; done, 0 bytes"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new bench for each row: what a connection has learnt, such as a refused stat, would
        // otherwise change the requests of the rows after it.
        Banc b;
        c.prepare(b.faux);
        EXPECT_EQ(c.commande(b.transport), c.issue);
        // The whole list is compared, so one request too many or out of order fails the case even
        // when the outcome is right.
        EXPECT_EQ(b.faux.requetes, c.requetes);
    }
}

// The local file goes whole, read ahead a buffer at a time and handed to the writes in slices,
// the bytes sent told after each; the server's bytes are its bytes.
TEST(ConnecteurSftpTransport, LargeFileGoesInBlocks)
{
    // Declared before the bench because the callback holds a reference to it and must not outlive
    // it.
    std::vector<long long> avancement;
    Banc b([&](long long n) { avancement.push_back(n); });
    // Two full buffers and a partial one, so both the refill and the short last read are
    // exercised.
    std::string donnees(connecteur::TailleTampon * 2 + 1000, '\0');
    // i * 7 alone repeats every 256 bytes, which would hide blocks swapped or sent twice. The
    // second term adds one every 251 bytes: byte 0 is 0, while byte 256 is 1792 + 1, which is 1
    // once cut to a char.
    for (size_t i = 0; i < donnees.size(); ++i)
        donnees[i] = static_cast<char>(i * 7 + i / 251);
    vttest::WriteBytes(b.local, donnees);
    EXPECT_EQ(EcritCopie(b.transport), "done, " + std::to_string(donnees.size()) + " bytes");
    std::vector<std::string> requetes = {"open " + D + "t.part excl"};
    std::vector<long long> envoyes;
    // The expected slices are cut from the total size with no regard to the buffers: each is full
    // except possibly the last. A short slice at the end of a buffer would therefore fail the
    // test.
    for (size_t fait = 0; fait < donnees.size();) {
        const size_t tranche = std::min(connecteur::TailleTranche, donnees.size() - fait);
        requetes.push_back("write " + D + "t.part " + std::to_string(tranche));
        fait += tranche;
        envoyes.push_back(static_cast<long long>(fait));
    }
    requetes.push_back("close " + D + "t.part");
    EXPECT_EQ(b.faux.requetes, requetes);
    EXPECT_EQ(avancement, envoyes);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two long binary strings.
    EXPECT_TRUE(b.faux.ecrits[D + "t.part"] == donnees);
}

// What a connection learns holds for its folder, and is forgotten with it: the folder's mode,
// and that the server refuses stat.
TEST(ConnecteurSftpTransport, WhatAConnectionLearntHoldsForItsFolderAndGoesWithIt)
{
    Banc b;
    // Savoir() gives access to the stored knowledge itself, so a value set through it must be
    // found again by the next call.
    b.transport.Savoir().mode = plat::ModeDossier::Direct;
    EXPECT_EQ(b.transport.Savoir().mode, plat::ModeDossier::Direct);
    // Shares the connection and the knowledge object with the first transport and differs in its
    // folder alone, so the mode set above must not show here.
    TransportSftp ailleurs(b.faux, b.savoir, b.cle, b.local, "/www/autre");
    EXPECT_EQ(ailleurs.Savoir().mode, plat::ModeDossier::Inconnu);

    b.faux.Repond("stat", RefusSftp(fx::PermissionRefusee));
    b.transport.Regarde(Nom);
    b.transport.Regarde(Nom);
    // Three requests: the refused stat and its listing, then a listing alone for the second look.
    EXPECT_EQ(b.faux.requetes.size(), 3u) << ::testing::PrintToString(b.faux.requetes);

    // Another connection number stands for a reconnection. Nothing else is reset, so the transport
    // has to notice the change by itself.
    b.faux.connexion = 2;
    EXPECT_EQ(b.transport.Savoir().mode, plat::ModeDossier::Inconnu);
    // Emptied so that the comparison below sees the next look alone: stat is tried again, and as
    // its one scripted refusal is used up, no listing follows.
    b.faux.requetes.clear();
    b.transport.Regarde(Nom);
    EXPECT_EQ(b.faux.requetes, std::vector<std::string>{"stat " + D + NomServeur});
}

// The rule runs with the clean-up allowed after a stop, and only while it runs; the names it
// makes go to the server in UTF-8; the program folder's lock is taken once.
TEST(ConnecteurSftpTransport, TheRuleRunsWithItsCleanUpAllowed)
{
    Banc b;
    b.faux.etats[D + NomServeur] = Fichier(3);
    const plat::IssueRemplacement issue = connecteur::EnvoieRemplacantSftp(b.faux, b.savoir, b.cle, b.local, Dossier, Nom);
    EXPECT_TRUE(issue.enPlace) << issue.message;
    EXPECT_FALSE(b.faux.nettoyage);
    // Stops the test here if nothing was sent, since back() on an empty vector is undefined.
    ASSERT_FALSE(b.faux.requetes.empty());
    EXPECT_EQ(b.faux.requetesNettoyage, b.faux.requetes.size());
    // The last request must be the one that puts the file in place, from a hidden copy named after
    // it: ".", the name, ".", a part left unchecked, then ".part". The next check covers the end
    // of that same request.
    EXPECT_TRUE(b.faux.requetes.back().starts_with("posix-rename " + D + "." + NomServeur + "."))
        << ::testing::PrintToString(b.faux.requetes);
    EXPECT_TRUE(b.faux.requetes.back().ends_with(".part " + D + NomServeur)) << b.faux.requetes.back();
    EXPECT_TRUE(b.cle.verrou && b.cle.verrou->Tenu());
    // Another upload of the same program folder at once may not set aside this one's copies.
    connecteur::CleEnvois autre{b.cle.cle, b.dir.str(), {}};
    // The key is the same but its holder is a separate one, and `b.cle` still has the lock after
    // the upload has returned. The clean-up is therefore denied to this transport.
    TransportSftp concurrent(b.faux, b.savoir, autre, b.local, Dossier);
    EXPECT_FALSE(concurrent.NettoyagePermis());
}
