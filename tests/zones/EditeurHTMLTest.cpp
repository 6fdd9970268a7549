// The HTML editor's exchanges with the local site's editor scripts, against a real HTTP server on
// 127.0.0.1: the addresses, the requests in the order of an editing, the first line of the
// fetched text, the failures (no answer, HTTP error status) and the names of the stored files.
#include <gtest/gtest.h>

#include <set>

#include "base/Brouillage.h"
#include "base/Identifiants.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Services.h"
#include "tests/support/FauxHorloge.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/ServeurHttpTest.h"
#include "tests/support/TestSupport.h"
#include "zones/EditeurHTML.h"
#include "zones/TextesTexteHTML.h"

namespace {

namespace tx = textes::zones::texte_html;
using E = TEchangesEditeurHTML;

// Drives the HTML editor's exchange object through its whole cycle and compares what a local test
// server received with the expected requests. ChargeTexte posts the text to the set script,
// DonneUrlPageEdition builds the page address, and RecupereTexte fetches the stored text when
// there is a save button, then posts to the clean-up script. The first tests need no server and
// check addresses, names and parameters. The later ones share a fixture holding the server, a
// temporary base folder and a message recorder. A failed hand-over must block the requests that
// would follow it.
const std::string CheminSet = "/sources/interne/tinymce_obj/html_editor_set.php";
const std::string CheminDel = "/sources/interne/tinymce_obj/html_editor_del.php";

// Builds the expected hexadecimal fields with the base encoder, so the requests are not compared
// with the output of the editor's own Hexa, which is checked on literal values.
std::string Hexa(const std::string& t)
{
    std::string s;
    EncodeHexa(t, s);
    return s;
}

TEST(EditeurHTMLAdresses, SiteAddressEditorBaseAndDossierPath)
{
    const std::pair<std::string, std::string> sites[] = {
        {"localhost/vt", "http://localhost/vt"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://serveur/vt", "https://serveur/vt"},
        {"serveur/mes-http-sites", "serveur/mes-http-sites"},   // "http" inside: no scheme added
        {"HTTP://SERVEUR", "http://HTTP://SERVEUR"},            // compared in lower case only
        {"", "http://"},
    };
    for (const auto& [url, adresse] : sites) {
        SCOPED_TRACE(url);
        // The parameters are filled by position, starting with the site address, the dossier
        // folder and the base folder; reordering the structure's fields would change what these
        // cases test.
        E e({url, "", "", false, "", false, false});
        EXPECT_EQ(e.DonneAdresse(), adresse);
        EXPECT_EQ(e.DonneBaseEditeur(), adresse + "/sources/interne/tinymce_obj/");
    }
    const std::tuple<std::string, std::string, std::string> chemins[] = {
        {"C:\\VT\\dossiers\\demo", "C:\\VT", "/dossiers/demo"},
        {"c:\\vt\\dossiers\\demo\\", "C:\\VT", "/dossiers/demo"},
        {"/srv/vt/dossiers/demo", "/srv/vt/", "/dossiers/demo"},
        {"/srv/vt/dossiers/demo", "", "/srv/vt/dossiers/demo"},
    };
    for (const auto& [dossier, base, chemin] : chemins) {
        SCOPED_TRACE(dossier);
        EXPECT_EQ(E::DonneCheminDossier(dossier, base), chemin);
    }
    E e({"localhost", "C:\\VT\\dossiers\\demo", "C:\\VT", false, "", false, false});
    EXPECT_EQ(e.DonneRepertoireTmp(), "/dossiers/demo/work/tmp");
    EXPECT_EQ(E::Hexa("abc"), "616263");
    // The encoding works byte by byte, with two capital digits each, so an accented Latin-1
    // character and line ends go through unchanged: E9, 0D, 0A.
    EXPECT_EQ(E::Hexa("\xE9\r\n"), "E90D0A");
}

TEST(EditeurHTMLAdresses, FirstLineEndsAtCarriageReturnOnly)
{
    // In the third case the first \n is kept because only \r ends the line; the cut comes before
    // \r\n, and both that pair and the c are lost. Text without \r is returned whole.
    const std::pair<std::string, std::string> cas[] = {
        {"<p>a</p>", "<p>a</p>"},
        {"<p>a</p>\r\n<p>b</p>", "<p>a</p>"},
        {"<p>a</p>\n<p>b</p>\r\nc", "<p>a</p>\n<p>b</p>"},
        {"\r\nx", ""},
        {"", ""},
        {std::string(70000, 'x') + "\ry", std::string(70000, 'x')},   // no cut at any length
    };
    for (const auto& [corps, ligne] : cas)
        EXPECT_EQ(E::PremiereLigne(corps), ligne);
}

// Two editors made in the same hundredth of a second never share a stored or downloaded file.
TEST(EditeurHTMLAdresses, StorageAndDownloadNamesAreUniquePerEditor)
{
    plat::HeureLocale h;
    h.annee = 2026;
    h.mois = 3;
    h.jour = 4;
    h.heure = 10;
    vttest::HorlogeFixe horloge(h, 0);
    // The clock stays fixed for the whole loop, so the time cannot tell the editors apart. This
    // object is declared after the clock it points to and is therefore destroyed before it.
    plat::ServiceInstalle<plat::ServiceHorloge> installee {&horloge};
    std::set<std::string> noms;
    for (int i = 0; i < 50; ++i) {
        E e({"localhost", "", "", false, "", true, false});
        for (const std::string& n : {e.DonneNomStockage(), e.DonneNomTelechargement()}) {
            // The first eight characters are the file identifier for the current time, the same
            // for all the editors here; uniqueness has to come from the characters after them.
            EXPECT_EQ(n.substr(0, 8), TIdentifiantFichier().DonneTexte());
            EXPECT_EQ(n.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos) << n;
            noms.insert(n);
        }
    }
    // Fifty editors with two names each make 100. The set drops repeats, so a single name shared
    // between editors, or between the two uses, would lower the count.
    EXPECT_EQ(noms.size(), 100u);
}

TEST(EditeurHTMLAdresses, OpenDossierGivesTheLocalSiteAndFolders)
{
    // Must run before the globals below are set: without an open dossier the site address is
    // empty.
    EXPECT_EQ(ParamEditeurHTMLDossier().UrlSite, "");
    TDossierOuvert dossier {"C:\\VT\\dossiers\\demo", "C:\\VT", "demo"};
    TGestionnaireBDD bdd {"demo"};
    for (bool local : {false, true}) {
        auto s = std::make_unique<TParamSiteWeb>();
        s->ConnexionLocaleParametrage = local;
        s->UrlSite = local ? "localhost/vt" : "www.exemple.fr";
        bdd.Sites.push_back(std::move(s));
    }
    DossierOuvert = &dossier;
    GestionnaireBDD = &bdd;
    const TParamEditeurHTML p = ParamEditeurHTMLDossier();
    // The globals point to local objects, so they are cleared before the checks and before those
    // objects go out of scope; otherwise later tests would find dangling pointers.
    DossierOuvert = nullptr;
    GestionnaireBDD = nullptr;
    EXPECT_EQ(p.UrlSite, "localhost/vt");
    EXPECT_EQ(p.RepDossier, "C:\\VT\\dossiers\\demo");
    EXPECT_EQ(p.RepBase, "C:\\VT");
}

// Common ground for the tests that talk to a server. Googletest builds a new fixture for each
// test, so the request log and the messages start empty. Both scripts answer 200 by default; a
// test adds the answer for the stored file itself, because its name is known only once the editor
// exists.
class EditeurHTMLSite : public ::testing::Test {
protected:
    EditeurHTMLSite()
    {
        serveur.Repond(CheminSet, vttest::Reponse(200, "OK"));
        serveur.Repond(CheminDel, vttest::Reponse(200, "OK"));
    }
    TParamEditeurHTML Param(bool sauver, std::string url = {})
    {
        TParamEditeurHTML p;
        p.UrlSite = url.empty() ? serveur.Url("") : url;
        p.RepDossier = base.str() + "/dossiers/demo";
        p.RepBase = base.str();
        p.AvecBoutonSauver = sauver;
        p.AvecPalette = sauver;
        return p;
    }
    std::string CheminStockage(const E& e) const { return "/dossiers/demo/work/tmp/" + e.DonneNomStockage(); }
    // The form fields as the server received them.
    static std::string CorpsSet(const std::string& texte, const E& e)
    {
        // The text and the folder travel in hexadecimal, while the storage name goes as it is: it
        // holds only capitals and digits, which need no escaping in a form.
        return "texte=" + Hexa(texte) + "&repertoire-tmp=" + Hexa("/dossiers/demo/work/tmp") +
            "&fichier-stockage=" + e.DonneNomStockage();
    }

    vttest::ServeurHttpTest serveur;
    vttest::TempDir base;
    vttest::FauxServiceMessages messages;
    // Declared after the recorder it points to, so it is destroyed first.
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles {&messages};
};

// A modal editing: hand-over, page, fetch of the saved text, clean-up; exactly those requests.
TEST_F(EditeurHTMLSite, ModalEditingMakesTheFourRequestsInOrder)
{
    E e(Param(true));
    serveur.Repond(CheminStockage(e), vttest::Reponse(200, "<p>modifi\xE9</p>\r\n<p>reste</p>"));
    EXPECT_TRUE(e.ChargeTexte("abc"));
    EXPECT_EQ(e.DonneCible(), "abc");

    const std::string page = e.DonneUrlPageEdition();
    const std::string debut = serveur.Url("/sources/interne/tinymce_obj/html_editor_main.php") +
        "?fichier-stockage=" + e.DonneNomStockage() + "&repertoire-tmp=" + Hexa("/dossiers/demo/work/tmp") +
        "&avec-palette=1&avec-bouton-sauver=1&anti-cache=";
    EXPECT_EQ(page.substr(0, debut.size()), debut);
    // The anti-cache value varies, so only its presence is checked, by requiring more than eight
    // characters after the fixed part.
    EXPECT_GT(page.size(), debut.size() + 8);

    // The body has two lines; the text stops at the first \r, so the second paragraph is dropped
    // and the \xE9 byte comes back unchanged.
    EXPECT_EQ(e.RecupereTexte(), "<p>modifi\xE9</p>");
    EXPECT_FALSE(e.Echec());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(e.DonneFichierTelechargement()));

    const auto r = serveur.Requetes();
    // Three and not four: DonneUrlPageEdition only builds the address, and nothing here opens the
    // page. The assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].methode, "POST");
    EXPECT_EQ(r[0].chemin, CheminSet);
    EXPECT_EQ(r[0].Entete("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r[0].corps, CorpsSet("abc", e));
    EXPECT_EQ(r[1].methode, "GET");
    EXPECT_EQ(r[1].chemin, CheminStockage(e));
    EXPECT_EQ(r[1].requete.substr(0, 11), "anti-cache=");
    EXPECT_EQ(r[2].methode, "POST");
    EXPECT_EQ(r[2].chemin, CheminDel);
    // The clean-up names the same folder and file as the hand-over, with the folder first.
    EXPECT_EQ(r[2].corps, "repertoire-tmp=" + Hexa("/dossiers/demo/work/tmp") + "&fichier-stockage=" +
                              e.DonneNomStockage());
}

// The embedded preview: no palette, no save button; it fetches nothing back and only cleans up.
TEST_F(EditeurHTMLSite, EmbeddedPreviewOnlyHandsOverAndCleansUp)
{
    E e(Param(false));
    EXPECT_TRUE(e.ChargeTexte("<b>x</b>, [y]"));
    EXPECT_NE(e.DonneUrlPageEdition().find("&avec-palette=0&avec-bouton-sauver=0&anti-cache="), std::string::npos);
    // Without a save button the result is the text that was handed over, and the two logged
    // requests show that no fetch took place.
    EXPECT_EQ(e.RecupereTexte(), "<b>x</b>, [y]");
    const auto r = serveur.Requetes();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].corps, CorpsSet("<b>x</b>, [y]", e));
    EXPECT_EQ(r[1].chemin, CheminDel);
    EXPECT_FALSE(std::filesystem::exists(e.DonneFichierChamps()));
}

// The field list goes to work\tmp\champs.txt of the dossier, for a modal editor with fields only.
TEST_F(EditeurHTMLSite, FieldListFileOnlyWithFieldsAndSaveButton)
{
    // The order matters: both passes use the same folder, and a file written by the pass with the
    // save button would still be there and break the check that none exists.
    for (bool sauver : {false, true}) {
        TParamEditeurHTML p = Param(sauver);
        p.AvecListeChamps = true;
        p.ListeChamps = "CLIENT.NOM;CLIENT.VILLE";
        E e(p);
        e.ChargeTexte("t");
        const auto fichier = base / "dossiers" / "demo" / "work" / "tmp" / "champs.txt";
        // The path is given whether or not the file is written, so it does not show that the list
        // exists.
        EXPECT_EQ(e.DonneFichierChamps(), fichier.string());
        EXPECT_EQ(std::filesystem::exists(fichier), sauver);
        if (sauver) {
            EXPECT_EQ(vttest::ReadBytes(fichier), "CLIENT.NOM;CLIENT.VILLE");
        }
    }
}

// Every failure of the hand-over: the message once, the raw view, and no request afterwards.
TEST_F(EditeurHTMLSite, FailedHandOverShowsTheMessageAndStopsAllRequests)
{
    vttest::ServeurHttpTest enPanne;
    enPanne.Repond(CheminSet, vttest::Reponse(500, "<html>Erreur interne</html>"));
    vttest::PortMuet muet;
    const std::string sites[] = {
        enPanne.Url(""),                                            // error status of the script
        "http://127.0.0.1:" + std::to_string(vttest::PortFerme()),  // nothing listens
        "http://127.0.0.1:" + std::to_string(muet.Port()),          // no handshake: connect delay
        "http://",                                                  // no local site
    };
    for (const std::string& site : sites) {
        SCOPED_TRACE(site);
        // Each site gets a new editor and must show its own message, so the recorder is emptied to
        // let the count of one hold for each pass.
        messages.messages.clear();
        E e(Param(true, site));
        EXPECT_FALSE(e.ChargeTexte("<p>texte</p>"));
        EXPECT_TRUE(e.Echec());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, tx::ConnexionImpossible);
        // The second call fails without a new message, yet it still replaces the text:
        // RecupereTexte then returns the second text, not the first.
        EXPECT_FALSE(e.ChargeTexte("<p>autre</p>"));
        EXPECT_EQ(e.RecupereTexte(), "<p>autre</p>");
        EXPECT_EQ(messages.messages.size(), 1u);
    }
    // Two hand-overs and one retrieval were asked of the editor on this server, but only the first
    // hand-over reached it.
    EXPECT_EQ(enPanne.Requetes().size(), 1u);
    EXPECT_TRUE(serveur.Requetes().empty());
}

// An error page never becomes the text: a failed fetch leaves the text as it was handed over.
TEST_F(EditeurHTMLSite, FetchErrorStatusKeepsTheTextAndSkipsTheCleanUp)
{
    for (int code : {404, 500}) {
        messages.messages.clear();
        E e(Param(true));
        serveur.Repond(CheminStockage(e), vttest::Reponse(code, "<html>Not Found</html>"));
        ASSERT_TRUE(e.ChargeTexte("avant"));
        // The server's log runs on through both passes, so the check is relative: the count goes
        // from 1 to 2 in the first pass and from 3 to 4 in the second. The added request is the
        // failed fetch.
        const size_t avant = serveur.Requetes().size();
        EXPECT_EQ(e.RecupereTexte(), "avant");
        EXPECT_TRUE(e.Echec());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, tx::ConnexionImpossible);
        EXPECT_EQ(serveur.Requetes().size(), avant + 1);   // no clean-up
    }
}

// The clean-up failing shows nothing; the text is kept.
TEST_F(EditeurHTMLSite, FailedCleanUpIsSilent)
{
    vttest::ServeurHttpTest enPanne;
    enPanne.Repond(CheminSet, vttest::Reponse(200, "OK"));
    enPanne.Repond(CheminDel, vttest::Reponse(500, "non"));
    // Without the save button there is no fetch, so the clean-up is the only request that can fail
    // after the hand-over.
    E e(Param(false, enPanne.Url("")));
    ASSERT_TRUE(e.ChargeTexte("x"));
    EXPECT_EQ(e.RecupereTexte(), "x");
    // Echec also reports a failed clean-up, so a true value does not mean that a message was shown
    // or that the text was lost.
    EXPECT_TRUE(e.Echec());
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
