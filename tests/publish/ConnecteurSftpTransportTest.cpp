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
const std::string D = "www/\xC3\xA9t\xC3\xA9/";
const std::string Nom = "a\xE9.zip", NomServeur = "a\xC3\xA9.zip";
const std::string Temporaire = "t.part";

AttributsSftp Fichier(uint64_t taille)
{
    return {0100644, taille};
}

std::string Texte(const plat::IssueCommande& issue)
{
    std::string texte = issue.reponse == plat::ReponseDistante::Faite      ? "done"
                        : issue.reponse == plat::ReponseDistante::Refusee ? "refused: " + issue.raison
                                                                          : "no reply: " + issue.raison;
    return issue.occupee ? texte + " (taken)" : texte;
}

std::string Texte(const VueNom& vue)
{
    switch (vue.genre) {
    case VueNom::Genre::Absent: return "absent";
    case VueNom::Genre::Fichier: return "file " + std::to_string(vue.taille);
    case VueNom::Genre::Dossier: return "folder";
    case VueNom::Genre::Inconnu: break;
    }
    return "unknown";
}

struct Banc {
    vttest::TempDir dir;
    std::string local = (dir / "local.zip").string();
    vttest::FauxCommandesSftp faux;
    connecteur::SavoirConnexion savoir;
    TransportSftp transport{faux, savoir, local, Dossier};
    Banc() { vttest::WriteBytes(local, "donnees"); }
};

// An upload's data under the temporary name, its outcome and bytes.
std::string EnvoieTemporaire(TransportSftp& t)
{
    long long envoyes = -1;
    const plat::IssueCommande issue = t.EnvoieTemporaire(Temporaire, envoyes);
    return Texte(issue) + (issue.reponse == plat::ReponseDistante::Faite ? ", " + std::to_string(envoyes) + " bytes" : "");
}

} // namespace

TEST(ConnecteurSftpTransport, EachCommandSendsItsRequestsAndMapsTheirAnswers)
{
    const std::string refusEchec = "refused: " + connecteur::TexteStatut(fx::Echec);
    const std::string envoiRefuse =
        "refused: envoi refus\xE9 par le serveur (r\xE9ponse : " + connecteur::TexteStatut(fx::Echec) + ")";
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
    const std::vector<std::string> envoi = {"open " + D + "t.part excl", "write " + D + "t.part 7", "close " + D + "t.part"};
    const Cas cas[] = {
        {"a rename done", rien, renomme, {"rename " + D + "t.part " + D + NomServeur}, "done"},
        {"a rename refused", [](auto& f) { f.Repond("rename", RefusSftp(fx::Echec)); }, renomme,
         {"rename " + D + "t.part " + D + NomServeur}, refusEchec},
        {"a rename without reply", [](auto& f) { f.Repond("rename", SansReponseSftp("coupure")); }, renomme,
         {"rename " + D + "t.part " + D + NomServeur}, "no reply: coupure"},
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
        {"stat refused: the listing, and no stat any more on that connection",
         [](auto& f) {
             f.Repond("stat", RefusSftp(fx::PermissionRefusee));
             f.entrees = {{NomServeur, Fichier(7)}, {"autre", Fichier(1)}};
         },
         [](TransportSftp& t) {
             const std::string premier = Texte(t.Regarde(Nom));
             return premier + ", " + Texte(t.Regarde(Temporaire));
         },
         {"stat " + D + NomServeur, "list www/\xC3\xA9t\xC3\xA9", "list www/\xC3\xA9t\xC3\xA9"}, "file 7, absent"},
        {"stat without reply: the listing, tried twice",
         [](auto& f) {
             f.Repond("stat", SansReponseSftp("coupure"));
             f.Repond("list", SansReponseSftp("coupure"));
             f.Repond("list", SansReponseSftp("coupure"));
         },
         regarde, {"stat " + D + NomServeur, "list www/\xC3\xA9t\xC3\xA9", "list www/\xC3\xA9t\xC3\xA9"}, "unknown"},
        {"two names, a stat each", [](auto& f) { f.etats[D + "t.part"] = Fichier(7); 
             f.Repond("stat", vttest::FaiteSftp());
             f.Repond("stat", RefusSftp(fx::Introuvable));
         },
         [](TransportSftp& t) {
             VueNom a, b;
             t.RegardeNoms(Temporaire, Nom, a, b);
             return Texte(a) + ", " + Texte(b);
         },
         {"stat " + D + "t.part", "stat " + D + NomServeur}, "file 7, absent"},
        {"the listing for two names, a name in another case not told apart",
         [](auto& f) { f.entrees = {{"t.part", Fichier(7)}, {"A\xC3\xA9.zip", Fichier(3)}}; },
         [](TransportSftp& t) {
             VueNom a, b;
             const bool lue = t.Liste(Temporaire, Nom, a, b);
             return std::string(lue ? "read: " : "unread: ") + Texte(a) + ", " + Texte(b);
         },
         {"list www/\xC3\xA9t\xC3\xA9"}, "read: file 7, unknown"},
        {"the listing refused", [](auto& f) { f.Repond("list", RefusSftp(fx::PermissionRefusee)); },
         [](TransportSftp& t) {
             VueNom a, b;
             return std::string(t.Liste(Temporaire, Nom, a, b) ? "read" : "unread");
         },
         {"list www/\xC3\xA9t\xC3\xA9"}, "unread"},
        {"the data under the temporary name", rien, EnvoieTemporaire, envoi, "done, 7 bytes"},
        {"the temporary name taken by an empty file: written over",
         [](auto& f) {
             f.Repond("open", RefusSftp(fx::Echec));
             f.etats[D + "t.part"] = Fichier(0);
         },
         EnvoieTemporaire,
         {"open " + D + "t.part excl", "stat " + D + "t.part", "open " + D + "t.part write", "write " + D + "t.part 7",
          "close " + D + "t.part"},
         "done, 7 bytes"},
        {"the temporary name holding data: never written",
         [](auto& f) {
             f.Repond("open", RefusSftp(fx::Echec));
             f.etats[D + "t.part"] = Fichier(9);
         },
         EnvoieTemporaire, {"open " + D + "t.part excl", "stat " + D + "t.part"}, envoiRefuse + " (taken)"},
        {"its missing folders made", [](auto& f) { f.Repond("open", RefusSftp(fx::Introuvable)); }, EnvoieTemporaire,
         {"open " + D + "t.part excl", "mkdir www", "mkdir www/\xC3\xA9t\xC3\xA9", envoi[0], envoi[1], envoi[2]},
         "done, 7 bytes"},
        {"a folder that got no reply: nothing opened again",
         [](auto& f) {
             f.Repond("open", RefusSftp(fx::Introuvable));
             f.Repond("mkdir", RefusSftp(fx::Echec));
             f.Repond("mkdir", SansReponseSftp("coupure"));
         },
         EnvoieTemporaire, {"open " + D + "t.part excl", "mkdir www", "mkdir www/\xC3\xA9t\xC3\xA9"}, "no reply: coupure"},
        {"a full disk", [](auto& f) { f.Repond("write", RefusSftp(fx::PlusDePlace)); }, EnvoieTemporaire, envoi,
         "refused: disque plein sur le serveur (r\xE9ponse : " + connecteur::TexteStatut(fx::PlusDePlace) + ")"},
        {"the data without reply", [](auto& f) { f.Repond("write", SansReponseSftp("coupure")); }, EnvoieTemporaire,
         envoi, "no reply: coupure"},
        {"the close refused", [](auto& f) { f.Repond("close", RefusSftp(fx::Echec)); }, EnvoieTemporaire, envoi,
         envoiRefuse},
        {"an empty upload", rien, [](TransportSftp& t) { return Texte(t.VideTemporaire(Temporaire)); },
         {"open " + D + "t.part excl", "close " + D + "t.part"}, "done"},
        {"straight under its name, a refusal in the server's words",
         [](auto& f) { f.Repond("close", RefusSftp(fx::Echec)); },
         [](TransportSftp& t) { return Texte(t.EnvoieDirect(Nom)); },
         {"open " + D + NomServeur + " write", "write " + D + NomServeur + " 7", "close " + D + NomServeur}, refusEchec},
        {"after a stop, nothing written", [](auto& f) { f.arret = true; },
         [](TransportSftp& t) {
             long long envoyes = 0;
             const std::string temporaire = Texte(t.EnvoieTemporaire(Temporaire, envoyes));
             return temporaire + ", " + Texte(t.EnvoieDirect(Nom));
         },
         {}, "no reply: interrompu, no reply: interrompu"},
        {"the removal of the temporary file, once more after no reply",
         [](auto& f) { f.Repond("remove", SansReponseSftp("coupure")); },
         [](TransportSftp& t) { return Texte(t.RetireTemporaire(Temporaire)); },
         {"remove " + D + "t.part", "remove " + D + "t.part"}, "done"},
        {"the same when no connection can be made",
         [](auto& f) {
             f.Repond("remove", SansReponseSftp("coupure"));
             f.impossible = true;
         },
         [](TransportSftp& t) { return Texte(t.RetireTemporaire(Temporaire)); }, {"remove " + D + "t.part"},
         "no reply: coupure"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        c.prepare(b.faux);
        EXPECT_EQ(c.commande(b.transport), c.issue);
        EXPECT_EQ(b.faux.requetes, c.requetes);
    }
}

// The local file goes whole, in blocks of the read-ahead buffer, and the server's bytes are its
// bytes.
TEST(ConnecteurSftpTransport, LargeFileGoesInBlocks)
{
    Banc b;
    std::string donnees(connecteur::TailleTampon * 2 + 1000, '\0');
    for (size_t i = 0; i < donnees.size(); ++i)
        donnees[i] = static_cast<char>(i * 7 + i / 251);
    vttest::WriteBytes(b.local, donnees);
    EXPECT_EQ(EnvoieTemporaire(b.transport), "done, " + std::to_string(donnees.size()) + " bytes");
    const std::string bloc = std::to_string(connecteur::TailleTampon);
    EXPECT_EQ(b.faux.requetes, (std::vector<std::string>{"open " + D + "t.part excl", "write " + D + "t.part " + bloc,
                                                         "write " + D + "t.part " + bloc, "write " + D + "t.part 1000",
                                                         "close " + D + "t.part"}));
    EXPECT_TRUE(b.faux.ecrits[D + "t.part"] == donnees);
}

// What a connection learns holds for its folder, and is forgotten with it: the folder's renames,
// and that the server refuses stat.
TEST(ConnecteurSftpTransport, WhatAConnectionLearntHoldsForItsFolderAndGoesWithIt)
{
    Banc b;
    plat::SavoirDossier appris;
    appris.renommages = plat::RenommagesServeur::Refuses;
    b.transport.Apprend(appris);
    EXPECT_EQ(b.transport.Savoir(), appris);
    TransportSftp ailleurs(b.faux, b.savoir, b.local, "/www/autre");
    EXPECT_EQ(ailleurs.Savoir(), plat::SavoirDossier{});

    b.faux.Repond("stat", RefusSftp(fx::PermissionRefusee));
    b.transport.Regarde(Nom);
    b.transport.Regarde(Nom);
    EXPECT_EQ(b.faux.requetes.size(), 3u) << ::testing::PrintToString(b.faux.requetes);

    b.faux.connexion = 2;
    EXPECT_EQ(b.transport.Savoir(), plat::SavoirDossier{});
    b.faux.requetes.clear();
    b.transport.Regarde(Nom);
    EXPECT_EQ(b.faux.requetes, std::vector<std::string>{"stat " + D + NomServeur});
}

// The rule runs with the clean-up allowed after a stop, and only while it runs.
TEST(ConnecteurSftpTransport, TheRuleRunsWithItsCleanUpAllowed)
{
    vttest::TempDir dir;
    vttest::WriteBytes(dir / "local.zip", "donnees");
    vttest::FauxCommandesSftp faux;
    faux.etats[D + NomServeur] = Fichier(3);
    connecteur::SavoirConnexion savoir;
    // The folder known to rename over an existing file: the data, then the rename.
    plat::SavoirDossier appris;
    appris.renommages = plat::RenommagesServeur::Possibles;
    appris.ecrasements = plat::Permission::Accordee;
    savoir = {faux.connexion, false, {{Dossier, appris}}};
    const plat::IssueRemplacement issue =
        connecteur::EnvoieRemplacantSftp(faux, savoir, (dir / "local.zip").string(), Dossier, Nom);
    EXPECT_TRUE(issue.enPlace) << issue.message;
    EXPECT_FALSE(faux.nettoyage);
    ASSERT_FALSE(faux.requetes.empty());
    EXPECT_EQ(faux.requetesNettoyage, faux.requetes.size());
    EXPECT_TRUE(faux.requetes.back().starts_with("rename ")) << ::testing::PrintToString(faux.requetes);
    EXPECT_EQ(faux.ecrits.begin()->second, "donnees");
}
