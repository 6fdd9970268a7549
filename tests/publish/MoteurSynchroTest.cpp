/*
 * Drives the site synchronisation engine through scripted server replies and checks the requests
 * it sends, the messages it handles, its journal lines and its busy state. A test fills a Fixture,
 * starts a command on the engine, then plays steps one at a time: a step answers the oldest
 * pending request, ends the copy or starts the restoration, and the engine's queue is then run so
 * that it acts on the result. Replies do nothing visible until that queue runs, which is why the
 * tests alternate between answering and processing. The fake transport, copy and view record what
 * the engine asked of them. The last tests put the libcurl transport in place of the fake one,
 * against a local server, to check threads, redirects, destruction and certificates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <deque>
#include <future>
#include <latch>
#include <mutex>
#include <optional>

#include "dossier/ParamSiteWeb.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "publish/MoteurSynchro.h"
#include "publish/ProtocoleSynchro.h"
#include "publish/Textes.h"
#include "support/FauxHorloge.h"
#include "support/FauxServiceMessages.h"
#include "support/FileMoteur.h"
#include "support/ServeurHttpTest.h"
#ifdef VT_SERVEUR_TLS
#include "support/ServeurTlsTest.h"
#endif
#include "support/TestSupport.h"

using namespace plat::litteraux;

namespace {

namespace t = textes::publish;
using synchro::TMoteurSynchro;
using M = synchro::MessageSynchro;

// Keeps the requests and their callbacks apart: `requetes` is the full history in sending order,
// while `fins` holds just the callbacks not yet answered. An empty `fins` therefore means that no
// request is pending, whatever the size of `requetes`.
class FauxTransport : public synchro::TransportSynchro {
public:
    void Envoie(const synchro::TRequeteHttp& r, std::function<void(plat::ReponseHttp)> fin) override
    {
        requetes.push_back(r);
        fins.push_back(std::move(fin));
    }
    void Repond(plat::ReponseHttp r)
    {
        // A failed ASSERT leaves this function only, so the calling test goes on; it is here to
        // keep front() from being called on an empty deque.
        ASSERT_FALSE(fins.empty());
        // The callback is taken out and removed before it runs, so a callback that sends another
        // request finds the answered one already gone.
        auto fin = std::move(fins.front());
        fins.pop_front();
        fin(std::move(r));
    }
    // The script's name: the last segment of the path.
    static std::string Script(const synchro::TRequeteHttp& r)
    {
        // The query is cut first because its values may hold slashes: in
        // "sync_upgrade.php?&nom-archive=/paquet.zip" the last slash belongs to the archive's
        // name. Without a "?", find gives npos and substr keeps the whole address.
        const std::string chemin = r.url.substr(0, r.url.find('?'));
        return chemin.substr(chemin.rfind('/') + 1);
    }
    std::vector<synchro::TRequeteHttp> requetes;
    std::deque<std::function<void(plat::ReponseHttp)>> fins;
};

// Holds one copy at a time: its two callbacks are kept until the test decides how it ends. A
// non-empty `fin_` means that a copy was asked for and has not ended, which the failure tests rely
// on.
class FausseCopie : public synchro::EtapeCopie {
public:
    void Copie(const synchro::TDemandeCopie& d, std::function<void(const std::string&)> journal,
               std::function<void(const publish::ProgressionCopie&)> /*progression*/,
               std::function<void(bool)> fin) override
    {
        demandes.push_back(d);
        journal_ = std::move(journal);
        fin_ = std::move(fin);
    }
    void Termine(bool reussie)
    {
        ASSERT_TRUE(fin_);
        // The copy's own line is handed over before the end is announced, so it comes ahead of the
        // engine's failure line in the journal.
        if (!reussie)
            journal_("Copie impossible");
        // A moved-from std::function has an unspecified state, so `fin_` is cleared explicitly.
        // Clearing it before the call also keeps the callback of a new copy, should the call start
        // one.
        auto fin = std::move(fin_);
        fin_ = nullptr;
        fin(reussie);
    }
    std::vector<synchro::TDemandeCopie> demandes;
    std::function<void(const std::string&)> journal_;
    std::function<void(bool)> fin_;
};

// Records what the engine displays and gives back the two answers it may ask for, whether the
// users panel and the maintenance window are open. Tests set `panneau` and `maintenanceOuverte`
// beforehand.
class FausseVue : public synchro::VueSynchro {
public:
    void AjouteJournal(const std::string& ligne) override { journal.push_back(ligne); }
    void ViderJournal() override { journal.clear(); }
    void MarqueOccupe(bool o) override { occupe = o; }
    void OuvreMaintenance() override { ++maintenance; }
    void DecocheTables() override { ++decoches; }
    bool PanneauUtilisateursOuvert() const override { return panneau; }
    void AfficheUtilisateurs(const std::vector<std::string>& codes) override { utilisateurs = codes; }
    void AfficheEtatPlateforme(bool a) override { active = a; }
    bool MaintenanceOuverte() const override { return maintenanceOuverte; }
    void AfficheVerificationTables(const synchro::TVerificationTables& v) override { verification = v; }
    bool Contient(std::string_view ligne) const
    {
        // Compares whole lines, not parts of them: looking for "illisible" fails if the journal
        // holds "ERREUR|zip|illisible".
        return std::find(journal.begin(), journal.end(), ligne) != journal.end();
    }
    std::vector<std::string> journal;
    bool occupe = false;
    int maintenance = 0;
    int decoches = 0;
    bool panneau = false;
    bool maintenanceOuverte = false;
    // The "?" tells a list that was not displayed from one displayed empty.
    std::vector<std::string> utilisateurs{"?"};
    // Without a value, no state has been displayed. EXPECT_FALSE on this field tests that absence,
    // whereas comparing it with false requires a displayed "inactive".
    std::optional<bool> active;
    std::optional<synchro::TVerificationTables> verification;
};

// One step of a scripted transfer.
struct Pas {
    // Reponse answers the oldest pending request with status 200, Copie ends the copy with
    // success, and Restauration stands for the user's command that resumes a manual transfer.
    enum Genre { Reponse, Copie, Restauration } genre;
    std::string corps;   // Reponse: the body; "ECHEC" keeps its meaning for the failure runs
};
Pas R(std::string corps) { return {Pas::Reponse, std::move(corps)}; }
Pas C() { return {Pas::Copie, {}}; }
Pas X() { return {Pas::Restauration, {}}; }

// An engine between a local site over plain HTTP and a distant one over HTTPS, with settings that
// suit each transfer type, so that a test changes only what it is about.
struct Fixture {
    Fixture() : moteur(vue, transport, copie)
    {
        local.NomCle = "LOCAL";
        local.ConnexionLocaleParametrage = true;
        local.UrlSite = "http://localhost/app";
        cible.NomCle = "PROD";
        cible.UrlSite = "https://distant.example/app/";
        cible.HostBDD = "db";
        cible.LoginBDD = "admin";
        cible.PasswordBDD = "motdepasse";
        moteur.SiteLocal = &local;
        moteur.SiteCible = &cible;
        // A long run of one letter makes a leak easy to find: even a truncated key in the journal
        // would still show several K in a row.
        moteur.Contexte.cle = std::string(100, 'K');
        moteur.Contexte.charSet = "UTF-8";
        moteur.Contexte.cheminDossierLocal = "/dossiers/compta";
        moteur.Contexte.cheminDossierDistant = "/dossiers/compta";
        // The order matters: tables are saved as listed, "clients" first, but restored in byte
        // order, where "A" (65) comes before "c" (99). Two names already in byte order would not
        // tell the two rules apart.
        moteur.Parametres.tables = {"clients", "Articles"};
        moteur.Parametres.fichiersSysteme = {"config.conf"};
        moteur.Parametres.fichierArchive = "/tmp/paquet.zip";
        // The last segment, "app", agrees with the end of the local site's address. The structure
        // transfer is refused when the two differ, as the start checks show.
        moteur.Parametres.repertoireBase = "/srv/www/app";
    }
    // Runs the work queued by the callbacks. A test that calls Repond or Termine directly must
    // call this afterwards to see the effect.
    void Traite() { moteur.File().TraiteTout(); }
    // Plays one step and empties the queue, so that on return the engine has sent its next
    // request, asked for its copy or stopped.
    void Joue(const Pas& p)
    {
        switch (p.genre) {
        case Pas::Reponse: transport.Repond({200, p.corps, {}}); break;
        case Pas::Copie: copie.Termine(true); break;
        case Pas::Restauration: moteur.ExecuterRestauration(); break;
        }
        Traite();
    }
    std::vector<std::string> Scripts() const
    {
        std::vector<std::string> r;
        for (const auto& q : transport.requetes)
            r.push_back(FauxTransport::Script(q));
        return r;
    }
    std::string DernierJournal() const { return vue.journal.empty() ? std::string() : vue.journal.back(); }

    TParamSiteWeb local, cible;
    FausseVue vue;
    FauxTransport transport;
    FausseCopie copie;
    vttest::FauxServiceMessages messages;
    // Takes the address of `messages`, so it is declared after it and destroyed before it.
    plat::ServiceInstalle<plat::ServiceMessages> service{&messages};
    // Declared last: it is built after the view, transport and copy given to its constructor, and
    // destroyed before them and before the two sites it points to.
    TMoteurSynchro moteur;
};

// A scripted transfer and what it must produce. The n-th Reponse step answers the n-th entry of
// `scripts`; Copie and Restauration steps have no entry there. The failure test depends on this
// match.
struct Chaine {
    const char* nom;
    int type;
    bool manuel;
    std::vector<Pas> pas;
    std::vector<std::string> scripts;
    std::vector<synchro::MessageSynchro> messages;
    std::string finJournal;
};

// Add new chains at the end, since the table transfer test takes "tables auto" by its position, 5.
// In that chain "SUCCES|clients|2|5000" asks for pass 2 from offset 5000, and "SUCCES|clients|FIN"
// moves on to the next table, hence three TableASauver messages for two tables.
std::vector<Chaine> Chaines()
{
    // The structure chain alone ends otherwise: its last line is the SQL script's own output. A
    // reply starting with "1" asks for another pass and "0" closes, so "0fin" leaves "fin" in the
    // journal.
    const std::string termine(t::TransfertTermine);
    return {
        {"sources auto", synchro::TransfertSources, false, {R("SUCCES|"), R("ok"), C(), R("ok|12")},
         {"sync_ctrl_users_connectes.php", "sync_zip_dir.php", "sync_unzip_files.php"},
         {M::Transfert, M::CopieArchives}, termine},
        {"sources manual", synchro::TransfertSources, true, {R("SUCCES|"), R("ok"), X(), R("ok|12")},
         {"sync_ctrl_users_connectes.php", "sync_zip_dir.php", "sync_unzip_files.php"}, {M::Transfert}, termine},
        {"system auto", synchro::TransfertSysteme, false, {R("SUCCES|"), R(""), C(), R("ok|4")},
         {"sync_ctrl_users_connectes.php", "sync_zip_files.php", "sync_unzip_files.php"},
         {M::Transfert, M::CopieArchives}, termine},
        {"system manual", synchro::TransfertSysteme, true, {R("SUCCES|"), R(""), X(), R("ok|4")},
         {"sync_ctrl_users_connectes.php", "sync_zip_files.php", "sync_unzip_files.php"}, {M::Transfert}, termine},
        {"structure", synchro::TransfertStructure, false, {R("SUCCES|"), R(""), R("1ligne 1\r\nligne 2"), R("0fin")},
         {"sync_ctrl_users_connectes.php", "sync_exec.php", "jrs_sql.php", "jrs_sql.php"},
         {M::Transfert, M::ScriptSql, M::ScriptSql}, "fin"},
        {"tables auto", synchro::TransfertTables, false,
         {R("SUCCES|"), R("SUCCES|clients|2|5000"), R("SUCCES|clients|FIN"), R("SUCCES|Articles|FIN"), R("ok"), C(),
          R("ok|2|clients;Articles"), R("SUCCES|Articles"), R("SUCCES|clients"), R(""), R("")},
         {"sync_ctrl_users_connectes.php", "dump_save.php", "dump_save.php", "dump_save.php", "sync_zip_dir.php",
          "sync_unzip_files.php", "dump_rest.php", "dump_rest.php", "dump_suppr.php", "dump_suppr.php"},
         {M::Transfert, M::TableASauver, M::TableASauver, M::TableASauver, M::CopieArchives, M::RestaurationTables,
          M::TableARestaurer, M::TableARestaurer},
         termine},
        {"tables manual", synchro::TransfertTables, true,
         {R("SUCCES|"), R("SUCCES|clients|FIN"), R("SUCCES|Articles|FIN"), R("ok"), X(), R("ok|1|clients"),
          R("SUCCES|clients")},
         {"sync_ctrl_users_connectes.php", "dump_save.php", "dump_save.php", "sync_zip_dir.php", "sync_unzip_files.php",
          "dump_rest.php"},
         {M::Transfert, M::TableASauver, M::TableASauver, M::RestaurationTables, M::TableARestaurer}, termine},
        {"archive", synchro::TransfertArchive, false, {R("SUCCES|"), C(), R("ok")},
         {"sync_ctrl_users_connectes.php", "sync_upgrade.php"}, {M::Transfert}, termine},
    };
}

// Manual chains have X() where the automatic ones have C(): they expect no CopieArchives message,
// and the transfer resumes with ExecuterRestauration.
TEST(MoteurSynchro, EveryTypeAndModeRunsItsChainToTheEnd)
{
    for (const Chaine& c : Chaines()) {
        SCOPED_TRACE(c.nom);
        Fixture f;
        f.moteur.Parametres.type = c.type;
        f.moteur.Parametres.manuel = c.manuel;
        f.messages.reponses = {true};   // the tables' confirmation
        f.moteur.Executer();
        // The engine is busy as soon as the first request has left, before any reply.
        EXPECT_TRUE(f.moteur.Occupe());
        for (const Pas& p : c.pas)
            f.Joue(p);
        EXPECT_EQ(f.Scripts(), c.scripts);
        // Compares the order as well as the content, so a message handled twice or too early fails
        // here even when the requests are right.
        EXPECT_EQ(f.moteur.MessagesTraites(), c.messages);
        EXPECT_EQ(f.DernierJournal(), c.finJournal);
        EXPECT_FALSE(f.moteur.Occupe());
        EXPECT_FALSE(f.moteur.AttenteReponse());
        // Not busy is not enough: work left in the queue would run at a later command.
        EXPECT_TRUE(f.moteur.File().Vide());
        // Secrets never reach the journal; the archive steps' URL lines carry no parameters.
        for (const std::string& ligne : f.vue.journal) {
            // These lines name the script's address, whose real request carries parameters after
            // the "?"; a "?" in the line would mean that they were journaled too.
            if (ligne.starts_with(t::UrlDecompression) || ligne.starts_with(t::UrlCompression) ||
                ligne.starts_with(t::UrlCompressionLa)) {
                EXPECT_EQ(ligne.find('?'), std::string::npos) << ligne;
            }
            // Looks for the hexadecimal form of the Fixture's password, since values such as the
            // file list are sent in that form.
            EXPECT_EQ(ligne.find(synchro::Hexa("motdepasse")), std::string::npos) << ligne;
            EXPECT_EQ(ligne.find("KKKKKKKK"), std::string::npos) << ligne;
        }
    }
}

// In manual mode the engine goes idle between building the archive and the restoration, so nothing
// stays pending while the user copies the file.
TEST(MoteurSynchro, ManualModeStopsOnceTheArchiveIsBuilt)
{
    Fixture f;
    f.moteur.Parametres.type = synchro::TransfertSysteme;
    f.moteur.Parametres.manuel = true;
    f.moteur.Parametres.avecWorkSystem = true;
    f.moteur.Executer();
    f.Joue(R("SUCCES|"));
    f.Joue(R(""));
    // Two replies are enough: the users control, then the archive. From there only a new command
    // moves the transfer on.
    EXPECT_FALSE(f.moteur.Occupe());
    EXPECT_FALSE(f.moteur.AttenteReponse());
    EXPECT_TRUE(f.copie.demandes.empty());
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].texte, t::FinPreparationSystemeWork);
    EXPECT_NE(f.messages.messages[0].texte.find("<fichiers_systeme.zip>"), std::string::npos);
    // The system archive goes as a form over plain HTTP to the local site.
    const synchro::TRequeteHttp& r = f.transport.requetes[1];
    EXPECT_TRUE(r.post);
    EXPECT_FALSE(r.https);
    EXPECT_TRUE(r.url.starts_with("http://localhost/app/sync_zip_files.php?"));
    // The file list travels in the form's single field, in hexadecimal, and not in the address.
    ASSERT_EQ(r.champs.size(), 1u);
    EXPECT_EQ(r.champs[0].nom, "fichiers");
    EXPECT_EQ(r.champs[0].valeur, synchro::Hexa("config.conf"));
}

TEST(MoteurSynchro, TableTransferSendsPassesAndRestoresInByteOrder)
{
    Fixture f;
    f.moteur.Parametres.type = synchro::TransfertTables;
    f.messages.reponses = {true};
    f.moteur.Executer();
    // Kept in a named variable because the loop below refers to a part of it; a temporary vector
    // would be destroyed before the loop runs in the language versions before C++23.
    const std::vector<Chaine> chaines = Chaines();
    for (const Pas& p : chaines[5].pas)
        f.Joue(p);
    const auto& q = f.transport.requetes;
    // The first pass of a table carries init-passe=1. The reply "SUCCES|clients|2|5000" then gives
    // the next request its no-passe-suivante=2 and offset=5000, and the FIN that follows opens the
    // first pass of Articles.
    EXPECT_NE(q[1].url.find("&table-transferee=clients&init-passe=1&anti-cache="), std::string::npos);
    EXPECT_NE(q[2].url.find("&table-transferee=clients&no-passe-suivante=2&offset=5000&anti-cache="), std::string::npos);
    EXPECT_NE(q[3].url.find("&table-transferee=Articles&init-passe=1"), std::string::npos);
    // The unpacking replied "ok|2|clients;Articles", yet Articles is restored first: the engine
    // sorts the names instead of following the server's order.
    EXPECT_NE(q[6].url.find("&table-transferee=Articles&"), std::string::npos);
    EXPECT_NE(q[7].url.find("&table-transferee=clients&"), std::string::npos);
    // The last two requests clean up the dumps, on the local site first and then on the target.
    EXPECT_TRUE(q[8].url.starts_with("http://localhost/app/"));
    EXPECT_TRUE(q[9].url.starts_with("https://distant.example/app/"));
    EXPECT_TRUE(f.vue.Contient(plat::Complete(t::TableSauvee, {"clients"})));
    EXPECT_TRUE(f.vue.Contient(plat::Complete(t::TableRestauree, {"Articles"})));
    // The ticks are cleared once for the whole transfer, not once per table.
    EXPECT_EQ(f.vue.decoches, 1);
    ASSERT_EQ(f.copie.demandes.size(), 1u);
    EXPECT_EQ(f.copie.demandes[0].type, synchro::TransfertTables);
}

// Each request of each chain fails in turn: the chain stops there, busy off, nothing pending.
TEST(MoteurSynchro, AFailedRequestAtAnyStepEndsTheTransfer)
{
    for (const Chaine& c : Chaines()) {
        // A new Fixture is built for each failing position, so a chain of ten scripts such as
        // "tables auto" gives ten separate runs.
        for (size_t echec = 0; echec < c.scripts.size(); ++echec) {
            SCOPED_TRACE(std::string(c.nom) + " / " + c.scripts[echec]);
            Fixture f;
            f.moteur.Parametres.type = c.type;
            f.moteur.Parametres.manuel = c.manuel;
            f.messages.reponses = {true};
            f.moteur.Executer();
            size_t envoyees = 0;
            for (const Pas& p : c.pas) {
                // The counter moves only on Reponse steps, because && stops at the first false
                // operand. In "sources auto", `echec` = 2 plays R, R and C normally and fails the
                // fourth step, which answers the third request.
                if (p.genre == Pas::Reponse && envoyees++ == echec) {
                    // Status 0 with an error text is a connection that gave no HTTP reply, unlike
                    // a status such as 404 sent by a server.
                    f.transport.Repond({0, {}, std::string("Connexion refusée"_ansi)});
                    f.Traite();
                    break;
                }
                f.Joue(p);
            }
            // The dump clean-up reports its failure and goes on to the other site.
            const bool dump = c.scripts[echec] == "dump_suppr.php";
            // When the first site's clean-up fails, the request to the other one is already
            // pending and has to be answered. When the second one fails, nothing is pending and
            // the loop does not run.
            while (dump && !f.transport.fins.empty())
                f.Joue(R(""));
            EXPECT_FALSE(f.moteur.Occupe());
            EXPECT_FALSE(f.moteur.AttenteReponse());
            EXPECT_TRUE(f.transport.fins.empty());
            // A failed clean-up still lets the transfer finish, since the tables are restored by
            // then. For the other scripts the count shows that nothing was sent after the failing
            // request.
            if (dump)
                EXPECT_EQ(f.DernierJournal(), t::TransfertTermine);
            else
                EXPECT_EQ(f.transport.requetes.size(), echec + 1);
            // The installation of a chosen archive reports its failure in a line of its own; the
            // other steps give the advice to check the connection, then the message received.
            if (c.scripts[echec] == "sync_upgrade.php") {
                EXPECT_TRUE(f.vue.Contient(plat::Complete(t::ErreurInstallation, {"Connexion refusée"_ansi})));
            } else {
                EXPECT_TRUE(f.vue.Contient(t::VerifierConnexion));
                EXPECT_TRUE(f.vue.Contient(plat::Complete(t::MessageRecu, {"Connexion refusée"_ansi})));
            }
        }
    }
}

// A status the server answered in place of a success reads in French in the journal.
TEST(MoteurSynchro, AnHttpStatusIsJournaledInFrench)
{
    for (const auto& [code, texte] : {std::pair{404L, "Page introuvable (HTTP 404)"},
                                      {500L, "Erreur interne du serveur (HTTP 500)"}}) {
        SCOPED_TRACE(code);
        Fixture f;
        // The type is left at its default, so the assertion below first makes sure that the
        // failing request is the one that builds the source archive.
        f.moteur.Executer();
        f.Joue(R("SUCCES|"));
        ASSERT_EQ(f.Scripts().back(), "sync_zip_dir.php");
        // The body says "Not Found" and the error text is empty, so the expected line can come
        // only from the status. A 404 ends the transfer here, whereas on the users control it is
        // tolerated.
        f.transport.Repond({code, "Not Found", {}});
        f.Traite();
        EXPECT_TRUE(f.vue.Contient(plat::Complete(t::MessageRecu, {std::string_view(texte)})));
        EXPECT_FALSE(f.moteur.Occupe());
    }
}

// These replies all arrive with status 200: the refusal is in the body, so the engine has to read
// it and cannot rely on the HTTP status.
TEST(MoteurSynchro, FailureRepliesAndFailedCopiesEndTheStage)
{
    struct Cas {
        const char* nom;
        int type;
        std::vector<Pas> pas;
        std::string journal;   // expected among the lines
    };
    // Types are given as numbers: 0 sources, 1 system, 3 tables, 4 chosen archive. A plain refusal
    // such as "disque plein" is journaled as it stands, while "ERREUR|zip|illisible" leaves only
    // its last field. In "SUCCES|clients|deux|0" the pass "deux" is not a number, and the
    // conversion message is journaled.
    const Cas cas[] = {
        {"sources archive refused", 0, {R("SUCCES|"), R("disque plein")}, "disque plein"},
        {"sources copy failed", 0, {R("SUCCES|"), R("ok")}, std::string(t::EchecCopie)},
        {"sources unpacking refused", 0, {R("SUCCES|"), R("ok"), C(), R("ERREUR|zip|illisible")}, "illisible"},
        {"system unpacking refused", 1, {R("SUCCES|"), R(""), C(), R("zip illisible")}, "zip illisible"},
        {"dump refused", 3, {R("SUCCES|"), R("ERREUR|table absente")}, "table absente"},
        {"bad pass number", 3, {R("SUCCES|"), R("SUCCES|clients|deux|0")},
         plat::Complete(t::MessageRecu, {synchro::MessageConversion("deux")})},
        {"restore neither", 3,
         {R("SUCCES|"), R("SUCCES|clients|FIN"), R("SUCCES|Articles|FIN"), R("ok"), C(), R("ok|1|clients"),
          R("Fatal error")},
         plat::Complete(t::ReponseRestaurationInattendue, {"Fatal error"})},
        {"restore error", 3,
         {R("SUCCES|"), R("SUCCES|clients|FIN"), R("SUCCES|Articles|FIN"), R("ok"), C(), R("ok|1|clients"),
          R(std::string("ERREUR|table verrouillée"_ansi))},
         std::string("table verrouillée"_ansi)},
        {"archive copy failed", 4, {R("SUCCES|")}, std::string(t::EchecCopie)},
        {"archive refused", 4, {R("SUCCES|"), C(), R("version|trop ancienne")}, "trop ancienne"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Fixture f;
        f.moteur.Parametres.type = c.type;
        f.messages.reponses = {true};
        f.moteur.Executer();
        for (const Pas& p : c.pas)
            f.Joue(p);
        // Reached with a copy pending only in the two "copy failed" cases, whose steps stop just
        // before C(). In the others the copy has ended or was not asked for, and `fin_` is empty.
        if (f.copie.fin_) {
            f.copie.Termine(false);
            f.Traite();
        }
        EXPECT_FALSE(f.moteur.Occupe());
        EXPECT_FALSE(f.moteur.AttenteReponse());
        EXPECT_TRUE(f.transport.fins.empty());
        EXPECT_TRUE(f.vue.Contient(c.journal));
        EXPECT_FALSE(f.vue.Contient(t::TransfertTermine));
    }
}

// A copy cancelled by the user ends its transfer, whether the copy then fails or had already
// arrived whole: the journal says the cancel once, how the copy ended, and that the step after
// it (the unpacking, or the chosen archive's installation) was not asked for; none is sent.
// Until the copy has ended, the journal says that the stop waits for the server (for a site
// reached as a folder, for the copy's end), and says it again at each further close, with the
// seconds waited; a copy whose end came before the stop says neither.
TEST(MoteurSynchro, ACancelledCopyEndsTheTransfer)
{
    struct Cas {
        const char* nom;
        int type;
        bool dossier;   // the target site is reached as a folder
        bool reussie;   // the copy arrived whole before the cancel took hold
        std::vector<std::string> fin;
    };
    const std::string annulation(t::AnnulationCopieDemandee), decompression(t::DecompressionNonDemandee);
    const std::string attente(t::AttenteArretServeur), attenteDossier(t::AttenteArretDossier);
    // The seconds come from the test's clock, moved from 1000 to 1007 while the engine waits.
    const std::string depuis = plat::Complete(t::AttenteArretServeurDepuis, {"7"});
    const std::string depuisDossier = plat::Complete(t::AttenteArretDossierDepuis, {"7"});
    // `fin` is the exact end of the journal, in order. The first close gives the cancel line and a
    // wait line, the second, made at once, repeats the wait line, and the third gives the one with
    // 7 seconds; the copy's end and the step not asked for come after.
    const Cas cas[] = {
        {"sources, copy cut", 0, false, false,
         {annulation, attente, attente, depuis, "Copie impossible", std::string(t::EchecCopie), decompression}},
        {"sources, copy whole", 0, false, true,
         {annulation, attente, attente, depuis, std::string(t::CopieTermineeAvantAnnulation), decompression}},
        {"tables, copy whole, folder site", 3, true, true,
         {annulation, attenteDossier, attenteDossier, depuisDossier, std::string(t::CopieTermineeAvantAnnulation),
          decompression}},
        {"chosen archive, copy cut", 4, false, false,
         {annulation, attente, attente, depuis, "Copie impossible", std::string(t::EchecCopie),
          std::string(t::InstallationNonDemandee)}},
    };
    // Brings a transfer to the point where its copy is under way. Tables need one reply per table
    // before the archive's "ok"; a chosen archive already exists, so its copy follows the users
    // control directly.
    const auto jusquALaCopie = [](Fixture& f, int type) {
        f.moteur.Parametres.type = type;
        f.messages.reponses = {true};
        f.moteur.Executer();
        f.Joue(R("SUCCES|"));
        if (type == 3)
            for (const char* r : {"SUCCES|clients|FIN", "SUCCES|Articles|FIN"})
                f.Joue(R(r));
        if (type != 4)
            f.Joue(R("ok"));
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The clock and its installation come before the Fixture, so the engine is destroyed while
        // they still exist.
        vttest::HorlogeFixe horloge({}, 1000);
        plat::ServiceInstalle<plat::ServiceHorloge> installe{&horloge};
        Fixture f;
        // Giving the target a remote folder is what makes the engine choose the wait lines for a
        // folder instead of those for a server.
        if (c.dossier)
            f.cible.RepertoireDistant = "/srv/distant";
        jusquALaCopie(f, c.type);
        ASSERT_TRUE(f.moteur.CopieEnCours());
        // Counted before the cancel, to be compared once all is over: an equal number proves that
        // neither unpacking nor installation was sent.
        const size_t requetes = f.transport.requetes.size();
        f.moteur.AnnuleCopie();
        f.moteur.AnnuleCopie();   // a second close at once: the wait said again
        f.Traite();
        horloge.secondes = 1007;
        f.moteur.AnnuleCopie();   // a later one: with the seconds waited
        f.Traite();
        // Cancelling does not end the transfer by itself. The engine stays busy until the copy
        // reports its end, so no other transfer can start while files may still be moving.
        EXPECT_TRUE(f.moteur.Occupe());
        f.copie.Termine(c.reussie);
        f.Traite();
        // Any line added by this late call would shift the end of the journal and fail the
        // comparison below.
        f.moteur.AnnuleCopie();   // the copy has ended: nothing more
        f.Traite();
        EXPECT_FALSE(f.moteur.Occupe());
        EXPECT_FALSE(f.moteur.CopieEnCours());
        EXPECT_EQ(f.transport.requetes.size(), requetes) << "a request sent after the cancelled copy";
        // Must hold before the next line: stepping back from end() by more than the journal's size
        // would be undefined behaviour.
        ASSERT_GE(f.vue.journal.size(), c.fin.size());
        EXPECT_EQ(std::vector<std::string>(f.vue.journal.end() - static_cast<long>(c.fin.size()), f.vue.journal.end()),
                  c.fin);
    }
    {
        SCOPED_TRACE("the copy's end queued before the stop");
        Fixture f;
        jusquALaCopie(f, 0);
        // The end is posted but the queue has not run when the cancel comes. The transfer still
        // stops before the unpacking, but nothing is left to wait for, so the cancel and wait
        // lines must be absent.
        f.copie.Termine(true);
        f.moteur.AnnuleCopie();
        f.moteur.AnnuleCopie();
        f.Traite();
        EXPECT_FALSE(f.moteur.Occupe());
        ASSERT_GE(f.vue.journal.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(f.vue.journal.end() - 2, f.vue.journal.end()),
                  (std::vector<std::string>{std::string(t::CopieTermineeAvantAnnulation), decompression}));
        EXPECT_FALSE(f.vue.Contient(annulation));
        EXPECT_FALSE(f.vue.Contient(attente));
    }
}

TEST(MoteurSynchro, UsersControl)
{
    {
        SCOPED_TRACE("connected users block the publication");
        Fixture f;
        f.moteur.Executer();
        // The names follow "SUCCES|", separated by tabs, and each becomes a "    - " line of the
        // box. An empty list, "SUCCES|", is what lets a transfer go on.
        f.Joue(R("SUCCES|U01\tU02"));
        EXPECT_EQ(f.transport.requetes.size(), 1u);
        EXPECT_FALSE(f.moteur.Occupe());
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].texte, std::string(t::UtilisateursPublication) + "    - U01\n    - U02\n");
    }
    {
        SCOPED_TRACE("no users control on the server");
        Fixture f;
        f.moteur.Executer();
        // A 404 on this script means that the server has no users control: the transfer goes on
        // without a box or a connection warning. On later steps the same status ends it.
        f.transport.Repond({404, "Not Found", {}});
        f.Traite();
        EXPECT_EQ(f.Scripts().back(), "sync_zip_dir.php");
        EXPECT_TRUE(f.moteur.Occupe());
        EXPECT_TRUE(f.messages.messages.empty());
        EXPECT_FALSE(f.vue.Contient(t::VerifierConnexion));
    }
    {
        SCOPED_TRACE("error reply, then a later control does not start the transfer");
        Fixture f;
        f.moteur.Executer();
        // The error must also make the engine forget that a transfer was waiting for this control.
        // Otherwise the next successful control, asked for by the maintenance command, would start
        // it.
        f.Joue(R("ERREUR|base indisponible"));
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].titre, t::TitreErreurUtilisateurs);
        EXPECT_EQ(f.messages.messages[0].texte, "base indisponible");
        f.moteur.DemandeMaintenance();
        f.Joue(R("SUCCES|"));
        // Only Maintenance was handled, with no Transfert before it.
        EXPECT_EQ(f.moteur.MessagesTraites(), std::vector<M>{M::Maintenance});
        EXPECT_EQ(f.vue.maintenance, 1);
        EXPECT_EQ(f.transport.requetes.size(), 2u);
    }
    {
        SCOPED_TRACE("busy, or no target site: nothing");
        Fixture f;
        f.moteur.Executer();
        // The second call is ignored without a request or a box, as the first one has already made
        // the engine busy.
        f.moteur.Executer();
        EXPECT_EQ(f.transport.requetes.size(), 1u);
        Fixture g;
        g.moteur.SiteCible = nullptr;
        g.moteur.Executer();
        EXPECT_TRUE(g.transport.requetes.empty());
        EXPECT_FALSE(g.moteur.Occupe());
    }
}

TEST(MoteurSynchro, DatabaseBlockOverPlainHttpOnlyAfterTheUserAgrees)
{
    for (bool oui : {false, true}) {
        SCOPED_TRACE(oui);
        Fixture f;
        f.cible.UrlSite = "http://distant.example/app";
        f.moteur.Parametres.type = synchro::TransfertSources;
        f.moteur.Executer();
        f.Joue(R("SUCCES|"));
        f.Joue(R("ok"));
        // The answer is scripted just before the copy ends because the question comes there: the
        // next request, the unpacking, would carry the database access over plain HTTP. The two
        // earlier steps ask nothing.
        f.messages.reponses = {oui};
        f.Joue(C());
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].titre, t::TitreConnexionNonSecurisee);
        if (oui) {
            EXPECT_TRUE(f.vue.Contient(std::string(t::EffacerAvantDecompression) + "Oui"));
            EXPECT_EQ(f.Scripts().back(), "sync_unzip_files.php");
            EXPECT_NE(f.transport.requetes.back().url.find("&passwordBDD="), std::string::npos);
            EXPECT_TRUE(f.moteur.Occupe());
        } else {
            // The two requests are the users control and the building of the archive. After a
            // refusal the unpacking is not sent, although the copy itself succeeded.
            EXPECT_EQ(f.transport.requetes.size(), 2u);
            EXPECT_TRUE(f.vue.Contient(t::BlocBddRefuse));
            EXPECT_FALSE(f.moteur.Occupe());
        }
    }
    // Over HTTPS nobody is asked.
    Fixture f;
    f.moteur.Parametres.type = synchro::TransfertArchive;
    f.moteur.Executer();
    f.Joue(R("SUCCES|"));
    f.Joue(C());
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_TRUE(f.transport.requetes.back().https);
    // From "/tmp/paquet.zip" only "/paquet.zip" is sent: the local folder means nothing to the
    // distant server.
    EXPECT_NE(f.transport.requetes.back().url.find("sync_upgrade.php?&nom-archive=/paquet.zip&hostBDD=db"),
              std::string::npos);
    // The installation is announced with the script's address, without its parameters.
    EXPECT_EQ(f.DernierJournal(), std::string(t::InstallationServeurDistant) + "https://distant.example/app/sync_upgrade.php");
}

// Without the access key, the commands whose requests carry it ("cle=") are refused: they say
// where to set the key, once, send nothing and leave the engine idle. The others send their
// first request, which carries no key, and show no message.
TEST(MoteurSynchro, WithoutAccessKeyOnlyTheCommandsThatSendItAreRefused)
{
    // `script` does two jobs: null says that the command is refused without a key, and also that
    // its first request carries "cle=" when there is one. The first block of the loop checks this
    // second meaning, so the table cannot drift from the requests really sent.
    const struct {
        const char* commande;
        std::function<void(TMoteurSynchro&)> lance;
        const char* script;   // null: refused
    } commandes[] = {
        {"transfer", [](TMoteurSynchro& m) { m.Executer(); }, nullptr},
        {"maintenance", [](TMoteurSynchro& m) { m.DemandeMaintenance(); }, nullptr},
        {"connected users", [](TMoteurSynchro& m) { m.ControleUtilisateurs(); }, nullptr},
        {"platform state", [](TMoteurSynchro& m) { m.DemandeEtatPlateforme(); }, nullptr},
        {"platform off", [](TMoteurSynchro& m) { m.DesactivePlateforme(); }, nullptr},
        {"forced logout", [](TMoteurSynchro& m) { m.ForceDeconnexion(); }, nullptr},
        {"table check", [](TMoteurSynchro& m) { m.VerifieTables(" QUICK", synchro::OperationTables::Verification); },
         nullptr},
        {"table repair", [](TMoteurSynchro& m) { m.VerifieTables("", synchro::OperationTables::Reparation); }, nullptr},
        {"table optimisation", [](TMoteurSynchro& m) { m.VerifieTables("", synchro::OperationTables::Optimisation); },
         nullptr},
        {"structure test", [](TMoteurSynchro& m) { m.TesteStructure(); }, "sync_prep.php"},
        {"restoration of sources",
         [](TMoteurSynchro& m) {
             // The restoration is called without Executer before it, so the type and the manual
             // mode have to be set by hand.
             m.Parametres.type = synchro::TransfertSources;
             m.Parametres.manuel = true;
             m.ExecuterRestauration();
         },
         "sync_unzip_files.php"},
        {"restoration of tables",
         [](TMoteurSynchro& m) {
             m.Parametres.type = synchro::TransfertTables;
             m.Parametres.manuel = true;
             m.ExecuterRestauration();
         },
         "sync_unzip_files.php"},
    };
    for (const auto& c : commandes) {
        SCOPED_TRACE(c.commande);
        {
            // With the key, every command's first request is the one tried below: those that
            // carry the key are the refused ones.
            Fixture f;
            c.lance(f.moteur);
            f.Traite();
            ASSERT_EQ(f.transport.requetes.size(), 1u);
            EXPECT_EQ(f.transport.requetes[0].url.find("cle=") != std::string::npos, c.script == nullptr)
                << f.transport.requetes[0].url;
        }
        Fixture f;
        // Only the key is removed. The sites and settings stay valid, so a refusal can come only
        // from the missing key.
        f.moteur.Contexte.cle.clear();
        c.lance(f.moteur);
        f.Traite();
        if (!c.script) {
            EXPECT_TRUE(f.transport.requetes.empty());
            EXPECT_FALSE(f.moteur.Occupe());
            ASSERT_EQ(f.messages.messages.size(), 1u);
            EXPECT_EQ(f.messages.messages[0].texte, t::CleAccesAbsente);
            // The box must name the setting and its section, so that the user can correct it
            // without other help.
            EXPECT_NE(f.messages.messages[0].texte.find("CleSynchronisation dans la section [Configuration]"),
                      std::string::npos);
            continue;
        }
        EXPECT_TRUE(f.messages.messages.empty());
        ASSERT_EQ(f.Scripts(), std::vector<std::string>{c.script});
        EXPECT_EQ(f.transport.requetes[0].url.find("cle="), std::string::npos) << f.transport.requetes[0].url;
        EXPECT_TRUE(f.moteur.Occupe());
    }
}

TEST(MoteurSynchro, StartChecksOfTheTypes)
{
    {
        SCOPED_TRACE("no ticked table");
        Fixture f;
        f.moteur.Parametres.type = synchro::TransfertTables;
        f.moteur.Parametres.tables.clear();
        // LanceTransfert is called directly, so no users control goes out first, and an empty
        // request list proves that the check came before any sending.
        f.moteur.LanceTransfert();
        EXPECT_TRUE(f.transport.requetes.empty());
        // at() throws when no box was shown, where [] would read outside the vector.
        EXPECT_EQ(f.messages.messages.at(0).texte, t::AucuneTable);
    }
    {
        SCOPED_TRACE("confirmation answered No");
        Fixture f;
        f.moteur.Parametres.type = synchro::TransfertTables;
        // No answer is scripted here, and the fake message service then counts as a No. The table
        // tests that must go on set `reponses` to true for this reason.
        f.moteur.LanceTransfert();
        EXPECT_TRUE(f.transport.requetes.empty());
        EXPECT_FALSE(f.moteur.Occupe());
    }
    {
        SCOPED_TRACE("structure towards a local site named otherwise");
        Fixture f;
        f.moteur.Parametres.type = synchro::TransfertStructure;
        f.moteur.SiteCible = &f.local;
        // The base folder now ends in "autre" while the target's address ends in "app". The box
        // quotes both values, so that the user sees which one is wrong.
        f.moteur.Parametres.repertoireBase = "/srv/www/autre";
        f.moteur.LanceTransfert();
        EXPECT_TRUE(f.transport.requetes.empty());
        EXPECT_EQ(f.messages.messages.at(0).texte,
                  plat::Complete(t::RepertoireUrlDifferents, {"/srv/www/autre", "http://localhost/app"}));
    }
}

TEST(MoteurSynchro, FixedSystemFilesOfTheSystemFolder)
{
    vttest::TempDir dir;
    for (const char* nom : {"config.conf", "Portail.html", "autre.conf", "acces_direct.php", "notes.txt"})
        vttest::WriteBytes(dir / nom, "x");
    // A folder whose name starts like the accepted "acces_direct.php": it must be left out because
    // it is not a file.
    std::filesystem::create_directories(dir / "acces_direct.inc");
    std::vector<std::string> fichiers = synchro::FichiersSystemeFixes(dir.str());
    // The order in which a folder is listed is not guaranteed, so the names are sorted before
    // comparing. In byte order the capital of "Portail.html" comes first.
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, (std::vector<std::string>{"Portail.html", "acces_direct.php", "config.conf"}));
}

TEST(MoteurSynchro, StructureTestRunsTheSqlPasses)
{
    Fixture f;
    // The test of the structure has its own site pointer, apart from the target of transfers.
    f.moteur.SiteStructure = &f.cible;
    f.moteur.TesteStructure();
    EXPECT_TRUE(f.moteur.Occupe());
    EXPECT_EQ(f.vue.journal, std::vector<std::string>{std::string(t::TestStructure)});
    f.moteur.TesteStructure();   // busy: nothing
    f.Joue(R(std::string("ignoré"_ansi)));
    // The busy state ends with the reply to sync_prep.php although the SQL passes still follow. It
    // is AttenteReponse, checked at the end, that tells when the last reply has come.
    EXPECT_FALSE(f.moteur.Occupe());
    // "1a" asks for a second pass; "0b\r\nc" is the last one and is split at the line break, which
    // leaves "c" as the final journal line.
    f.Joue(R("1a"));
    f.Joue(R("0b\r\nc"));
    EXPECT_EQ(f.Scripts(), (std::vector<std::string>{"sync_prep.php", "jrs_sql.php", "jrs_sql.php"}));
    EXPECT_EQ(f.vue.journal.back(), "c");
    EXPECT_FALSE(f.moteur.AttenteReponse());
}

// Replies of the requests of the connected-users panel and the maintenance window.
TEST(MoteurSynchro, ControlRepliesUpdateThePanelAndTheMaintenanceWindow)
{
    using Op = synchro::OperationTables;
    {
        Fixture f;
        // The state of the platform is taken into account only while the panel is open; the next
        // block shows the same reply ignored.
        f.vue.panneau = true;
        f.moteur.DemandeEtatPlateforme();
        f.Joue(R("0"));
        EXPECT_EQ(f.vue.active, false);
        EXPECT_TRUE(f.moteur.PlateformeDesactivee());
        f.moteur.DesactivePlateforme();
        // The displayed state follows the reply, not the command: "1" after DesactivePlateforme
        // shows the platform as still active.
        f.Joue(R("1"));
        EXPECT_EQ(f.vue.active, true);
        EXPECT_FALSE(f.moteur.PlateformeDesactivee());
        f.moteur.ControleUtilisateurs();
        f.Joue(R("SUCCES|U7"));
        EXPECT_EQ(f.vue.utilisateurs, std::vector<std::string>{"U7"});
        f.moteur.ForceDeconnexion();
        // A forced logout returns the users still connected. None are left here, so the panel is
        // emptied and the box confirms it.
        f.Joue(R("SUCCES|"));
        EXPECT_TRUE(f.vue.utilisateurs.empty());
        EXPECT_EQ(f.messages.messages.back().texte, t::UtilisateursDeconnectes);
        EXPECT_EQ(f.Scripts(), (std::vector<std::string>{"sync_ctrl_vantortool_actif.php",
                                                         "sync_desactiver_vantortool_serveur.php",
                                                         "sync_ctrl_users_connectes.php", "sync_forcer_deconnexion.php"}));
        EXPECT_FALSE(f.moteur.Occupe());
    }
    {
        SCOPED_TRACE("panel closed: the state reply changes nothing");
        Fixture f;
        f.moteur.DemandeEtatPlateforme();
        f.Joue(R("0"));
        // Tests that no state was displayed at all, not that an inactive one was.
        EXPECT_FALSE(f.vue.active);
        EXPECT_FALSE(f.moteur.PlateformeDesactivee());
    }
    struct Cas {
        std::string_view corps;
        Op operation;
        std::string_view message;
        std::vector<std::string> aReparer;
    };
    // After SUCCES come a number, the tables separated by tabs, then those to repair.
    // "SUCCES|1|a\tb|b" reports that "b" needs a repair; the same reply with an empty last field
    // gives the message of no problem. An ERREUR reply shows its own text in the box.
    const Cas cas[] = {
        {"SUCCES|2|a\tb|", Op::Reparation, t::ReparationEffectuee, {}},
        {"SUCCES|3|a|", Op::Optimisation, t::OptimisationEffectuee, {}},
        {"SUCCES|1|a\tb|", Op::Verification, t::AucunProbleme, {}},
        {"SUCCES|1|a\tb|b", Op::Verification, t::ProblemesDetectes, {"b"}},
        {"ERREUR|accès refusé"_ansi, Op::Verification, "accès refusé"_ansi, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.corps));
        Fixture f;
        f.vue.maintenanceOuverte = true;
        f.moteur.VerifieTables(" QUICK", c.operation);
        EXPECT_NE(f.transport.requetes[0].url.find("sync_check_bdd.php?cle="), std::string::npos);
        f.Joue(R(std::string(c.corps)));
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].texte, c.message);
        if (f.vue.verification) {
            EXPECT_EQ(f.vue.verification->aReparer, c.aReparer);
        }
        EXPECT_FALSE(f.moteur.Occupe());
    }
    {
        SCOPED_TRACE("missing control script: silent");
        Fixture f;
        f.moteur.ForceDeconnexion();
        // The script may not exist on the server, so a 404 to this control leaves neither a
        // journal line nor a box; the engine only becomes free again.
        f.transport.Repond({404, {}, {}});
        f.Traite();
        EXPECT_TRUE(f.vue.journal.empty());
        EXPECT_TRUE(f.messages.messages.empty());
        EXPECT_FALSE(f.moteur.Occupe());
    }
}

TEST(MoteurSynchro, AReplyAfterTheEngineIsGoneIsDropped)
{
    // The view, the transport and the sites are declared outside the engine's block so that they
    // outlive it: the transport still holds the callback when the engine is destroyed with its
    // request pending.
    FausseVue vue;
    FauxTransport transport;
    FausseCopie copie;
    TParamSiteWeb local, cible;
    {
        TMoteurSynchro moteur(vue, transport, copie);
        moteur.Contexte.cle = "cle";
        moteur.SiteLocal = &local;
        moteur.SiteCible = &cible;
        moteur.Executer();
    }
    transport.Repond({200, "SUCCES|", {}});   // queued into the queue the callback keeps alive
    EXPECT_TRUE(vue.journal.empty());
}

// Runs the replies as the worker threads hand them over, until no request is under way.
void TraiteJusquALaFin(TMoteurSynchro& moteur, const std::function<void()>& demarre)
{
    vttest::TraiteFileTant(moteur, [&] { return moteur.AttenteReponse(); }, demarre);
}

// The libcurl transport against a real server: replies come back through the queue, from the
// worker thread; redirects are not followed.
TEST(MoteurSynchro, CurlTransportRunsAChainAgainstARealServer)
{
    vttest::ServeurHttpTest serveur;
    serveur.Repond("/app/sources/interne/sync_bdd/sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    serveur.Repond("/app/sources/interne/sync_bdd/sync_exec.php", vttest::Reponse(200, ""));
    vttest::ReponseScriptee ailleurs;
    // The redirect points into a range reserved for documentation, so a transport that followed it
    // would not get an answer from a real host, and the expected 302 line would be missing.
    ailleurs.redirection = "http://192.0.2.1/jrs_sql.php";
    serveur.Repond("/app/sources/interne/sync_bdd/jrs_sql.php", ailleurs);

    FausseVue vue;
    FausseCopie copie;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> service{&messages};
    TParamSiteWeb site;
    site.UrlSite = serveur.Url("/app");
    synchro::TransportCurl transport;
    TMoteurSynchro moteur(vue, transport, copie);
    moteur.Contexte.cle = "cle";
    // One server plays both roles, so the requests of either side arrive in the same list.
    moteur.SiteLocal = moteur.SiteCible = &site;
    moteur.Parametres.type = synchro::TransfertStructure;
    // Ends in "app" like the site's address, as the structure transfer requires before it sends
    // anything.
    moteur.Parametres.repertoireBase = "/srv/app";
    TraiteJusquALaFin(moteur, [&] { moteur.Executer(); });
    const auto requetes = serveur.Requetes();
    // The users control, the script's execution and a single SQL pass: the redirect ended the
    // chain instead of giving another request.
    ASSERT_EQ(requetes.size(), 3u);
    EXPECT_EQ(requetes[2].chemin, "/app/sources/interne/sync_bdd/jrs_sql.php");
    EXPECT_EQ(moteur.MessagesTraites(), (std::vector<M>{M::Transfert, M::ScriptSql}));
    // The redirect came back as a failure of that step, journaled without a box.
    EXPECT_TRUE(vue.Contient(plat::Complete(t::MessageRecu, {"Page d\xE9plac\xE9" "e (HTTP 302)"})));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(moteur.Occupe());
}

// Destroying the transport annuls the requests under way, side by side, while the server still
// holds their replies (it lets them go only after the transport is gone): each `fin` has had
// its annulled reply when the destructor returns, and no worker is left to call it later.
TEST(MoteurSynchro, CurlTransportAnnulsItsRequestsWhenDestroyed)
{
    // Counted down by the server's handlers, so the test knows that the three requests have really
    // arrived and are under way before it destroys the transport.
    std::latch arrivees(3);
    std::promise<void> libere;
    // Shared because several handlers wait for the same signal; a plain future can be read only
    // once.
    std::shared_future<void> signal = libere.get_future().share();
    std::atomic<int> reponses{0};
    std::mutex verrou;
    std::vector<plat::ReponseHttp> recues;
    vttest::ServeurHttpTest serveur;   // goes first, with the threads that use the above
    serveur.Traite("/lent", [&](const vttest::RequeteHttpRecue&) {
        arrivees.count_down();
        // The wait is limited so that a failing test ends by itself instead of blocking the
        // server's threads for good.
        signal.wait_for(std::chrono::minutes(1));
        ++reponses;
        return vttest::Reponse(200, "tard");
    });
    {
        synchro::TransportCurl transport;
        synchro::TRequeteHttp lente;
        lente.url = serveur.Url("/lent");
        for (int i = 0; i < 3; ++i)
            transport.Envoie(lente, [&](plat::ReponseHttp r) {
                // The callbacks may run on several worker threads at once, and vector::push_back
                // needs them kept apart.
                std::lock_guard<std::mutex> l(verrou);
                recues.push_back(std::move(r));
            });
        arrivees.wait();
    }
    // Checked before the handlers are let go: as none has answered, the replies already received
    // cannot come from the server.
    EXPECT_EQ(reponses, 0);
    libere.set_value();
    // Read without the lock, which is right only because the destructor has returned and no worker
    // can still add a reply.
    ASSERT_EQ(recues.size(), 3u);
    for (const plat::ReponseHttp& r : recues) {
        EXPECT_TRUE(r.annulee);
        EXPECT_FALSE(r.Reussie());
    }
}

// An annulled reply (its transport is going) is dropped: no journal line, no box, nothing queued.
TEST(MoteurSynchro, AnnulledReplyIsDropped)
{
    Fixture f;
    f.moteur.Executer();
    plat::ReponseHttp annulee;
    annulee.annulee = true;
    // An error text is set on purpose: if the reply were treated as an ordinary failure, this text
    // would show up in the journal.
    annulee.erreur = "annulee";
    f.transport.Repond(annulee);
    // Checked before the queue is run, to show that the reply was dropped on arrival and not
    // merely ignored later.
    EXPECT_TRUE(f.moteur.File().Vide());
    f.Traite();
    EXPECT_TRUE(f.vue.journal.empty());
    EXPECT_TRUE(f.messages.messages.empty());
}

#ifdef VT_SERVEUR_TLS
// A site whose certificate cannot be verified gets no request: the step fails.
TEST(MoteurSynchro, CurlTransportRefusesAnUnverifiedCertificate)
{
    vttest::ServeurTlsTest serveur("SUCCES|");
    ASSERT_TRUE(serveur.Pret());
    FausseVue vue;
    FausseCopie copie;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> service{&messages};
    TParamSiteWeb site;
    site.UrlSite = serveur.Url("/app");
    synchro::TransportCurl transport;
    TMoteurSynchro moteur(vue, transport, copie);
    moteur.Contexte.cle = "cle";
    moteur.SiteLocal = moteur.SiteCible = &site;
    TraiteJusquALaFin(moteur, [&] { moteur.Executer(); });
    // Nothing readable reached the server, so the address with its access key was not sent before
    // the certificate was checked.
    EXPECT_TRUE(serveur.Recu().empty());
    EXPECT_TRUE(vue.Contient(t::VerifierConnexion));
    EXPECT_FALSE(moteur.Occupe());
    // The failure comes at the users control, so not even the Transfert message was handled.
    EXPECT_TRUE(moteur.MessagesTraites().empty());
}
#endif

} // namespace
