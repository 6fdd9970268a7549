// The model side of a dossier's translation run: the URL of the script, the local site, the
// request's form, the QRB file list, the journal's name and lines, and the table and field labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "shell/TraductionTextes.h"
#include "support/TestSupport.h"

namespace {

// The tests build small inputs in memory or in a temporary folder, call the `shell` translation
// functions and compare the exact strings that come back. The first ones check stand-alone
// helpers: address, request form, journal text and file list. The label tests share a fixture
// holding a two-table dossier; a context built by the fixture answers each request locally and
// records what was sent, and a journal callback records what was stored. A run is thus judged from
// three sides: the texts sent, the labels left in the dossier and the journal lines.
TEST(TraductionDossier, PrepareUrl)
{
    struct Cas {
        const char* url;
        bool forcer;
        const char* attendue;
        bool https;
    };
    const Cas cas[] = {
        {"localhost/crm", false, "http://localhost/crm", false},
        {"http://localhost/crm", false, "http://localhost/crm", false},
        {"https://h/crm", false, "https://h/crm", true},
        {"http://h/crm", true, "https://h/crm", true},
        {"h/crm", true, "https://h/crm", true},
        {"https://h/crm", true, "https://h/crm", true},
        {"http://h/apphttp", true, "https://h/apphttp", true},  // the scheme only
    };
    for (const Cas& c : cas) {
        TParamSiteWeb site;
        site.UrlSite = c.url;
        site.ForcerHTTPS = c.forcer;
        // Starts at the opposite of the expected value, so a call that leaves the output flag
        // unwritten fails the check.
        bool https = !c.https;
        EXPECT_EQ(shell::PrepareUrl(site, https), c.attendue) << c.url;
        EXPECT_EQ(https, c.https) << c.url;
    }
}

TEST(TraductionDossier, LocalSiteIsTheFirstNamedDesignSite)
{
    TGestionnaireBDD bdd("crm");
    // A dossier without sites gives null, not an error.
    EXPECT_EQ(shell::SiteLocalTraduction(bdd), nullptr);
    auto ajoute = [&](const char* nom, bool locale) {
        auto s = std::make_unique<TParamSiteWeb>();
        s->NomCle = nom;
        s->ConnexionLocaleParametrage = locale;
        bdd.Sites.push_back(std::move(s));
    };
    // These two each miss one condition: "distant" has a name but is not a local design site, and
    // the second is local but has no name. Both must be passed over, so the result is still null.
    ajoute("distant", false);
    ajoute("", true);
    EXPECT_EQ(shell::SiteLocalTraduction(bdd), nullptr);
    ajoute("local", true);
    // A second valid site shows that list order decides: "local" was added before "autre" and
    // wins.
    ajoute("autre", true);
    ASSERT_NE(shell::SiteLocalTraduction(bdd), nullptr);
    EXPECT_EQ(shell::SiteLocalTraduction(bdd)->NomCle, "local");
}

TEST(TraductionDossier, RequestFormInOrder)
{
    // Flattens each field to "name=value", so one vector comparison checks names, values and order
    // together.
    auto noms = [](const std::vector<plat::ChampFormulaire>& champs) {
        std::vector<std::string> r;
        for (const auto& c : champs)
            r.push_back(c.nom + "=" + c.valeur);
        return r;
    };
    // Language codes go out in lower case and the text as hexadecimal bytes: "Caf\xE9, ok" gives
    // 43 61 66 E9 2C 20 6F 6B, the accented letter staying one byte.
    EXPECT_EQ(noms(shell::ChampsDemandeTraduction("FR", "EN", "k-1", false, "Caf\xE9, ok")),
              (std::vector<std::string>{"langue-source=fr", "langue-cible=en", "cle-google-traduction=k-1",
                                        "texte-source=436166E92C206F6B"}));
    // In UTF-8 mode a "UTF-8=1" field comes just before the text, and the text's own bytes C3 A9
    // are encoded without conversion.
    EXPECT_EQ(noms(shell::ChampsDemandeTraduction("EN", "JA", "k", true, "\xC3\xA9")),
              (std::vector<std::string>{"langue-source=en", "langue-cible=ja", "cle-google-traduction=k", "UTF-8=1",
                                        "texte-source=C3A9"}));
}

TEST(TraductionDossier, TranslationKeptOnOneLine)
{
    EXPECT_EQ(shell::TraductionSurUneLigne("Good morning"), "Good morning");
    EXPECT_EQ(shell::TraductionSurUneLigne("Good morning\r\n"), "Good morning");
    // Each CR or LF inside the text becomes one space, so CR LF leaves two, while the final line
    // end is dropped. Left as it was, the answer would put a line reading "[tpl_onglet]" into a
    // file where such a line opens a block.
    EXPECT_EQ(shell::TraductionSurUneLigne("a\r\n[tpl_onglet]\nb\n"), "a  [tpl_onglet] b");
    EXPECT_EQ(shell::TraductionSurUneLigne("\n"), "");
}

TEST(TraductionDossier, JournalNameAndLines)
{
    // Month, day and time parts are padded to two digits: 3, 7 gives "0307" and 9, 5, 4 gives
    // "090504".
    EXPECT_EQ(shell::NomJournalTraduction(2026, 3, 7, 9, 5, 4), "Traduction_20260307_090504.log");
    EXPECT_EQ(shell::LigneJournal({"Nom fichier QRB", "FR", "EN"}), "Nom fichier QRB\tFR\tEN\r\n");
    // An empty cell keeps its tab, so the later columns stay in place.
    EXPECT_EQ(shell::LigneJournal({"a", "", "c"}), "a\t\tc\r\n");
}

TEST(TraductionDossier, QrbFilesSortedByteByByteWithTheirTemporaryFile)
{
    vttest::TempDir rep;
    // The upper-case extension of "B.QRB" must be accepted and "texte.txt" left out, which makes
    // four files out of five.
    for (const char* f : {"b.qrb", "Z.qrb", "sous/a.qrb", "sous/B.QRB", "texte.txt"}) {
        std::filesystem::create_directories((rep.path() / f).parent_path());
        vttest::WriteBytes(rep.path() / f, "x");
    }
    const auto liste = shell::ListeTraductionFichiersQRB(rep.str(), "/tmp/t");
    std::vector<std::string> relatifs, temporaires;
    for (const auto& f : liste) {
        relatifs.push_back(shell::CheminRelatifQRB(rep.str(), f.FichierQRB));
        temporaires.push_back(f.FichierTemporaire);
    }
    // Stops the test here on a wrong count, since the lines below index the list up to 3.
    ASSERT_EQ(relatifs.size(), 4u);
    // Byte order: "Z" before "b" before "s"; within the sub-folder "B.QRB" before "a.qrb".
    EXPECT_EQ(relatifs[0], "Z.qrb");
    EXPECT_EQ(relatifs[1], "b.qrb");
    // Looks for the file name only, so the check does not depend on how the sub-folder is written
    // before it.
    EXPECT_NE(relatifs[2].find("B.QRB"), std::string::npos);
    EXPECT_NE(relatifs[3].find("a.qrb"), std::string::npos);
    // The temporary path keeps the file name and its case but not the sub-folder: "sous/B.QRB"
    // becomes "/tmp/t/B.QRB".
    EXPECT_EQ(temporaires, (std::vector<std::string>{"/tmp/t/Z.qrb", "/tmp/t/b.qrb", "/tmp/t/B.QRB", "/tmp/t/a.qrb"}));
}

// Labels of tables and fields, in 8-bit and UTF-8 dossiers.
class Libelles : public ::testing::Test {
protected:
    // Gives each label situation one holder: "clients" has a source and no target, NOM has its
    // English under GB, VILLE has a source containing a comma, CODE has no label, and "produits"
    // has an English label that is empty.
    void SetUp() override
    {
        auto t = std::make_unique<TTableBDD>("clients");
        t->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Clients", ""));
        t->AjouteChamp("NOM(A:N:50:TEXTE|FR=Nom:TEXTE|GB=Name)");
        t->AjouteChamp("VILLE(A:N:50)")->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Ville, pays", ""));
        t->AjouteChamp("CODE(A:N:5)");
        bdd.Tables.push_back(std::move(t));
        auto u = std::make_unique<TTableBDD>("produits");
        u->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Produits", ""));
        u->Textes.push_back(std::make_unique<TBDDTexteEnClair>("EN", "", ""));
        bdd.Tables.push_back(std::move(u));
    }
    // The request callback captures the fixture, so the context must not outlive it. It answers
    // "<text>", which makes a translated label easy to tell from its source.
    shell::TContexteTraduction Contexte(bool utf8, bool forcer = false)
    {
        shell::TContexteTraduction c;
        c.source = "FR";
        c.cible = "EN";
        c.utf8 = utf8;
        c.forcer = forcer;
        c.demande = [this](const std::string& texte, std::string& traduction) {
            // Recorded before the failure test, so a refused text still counts as sent.
            envoyes.push_back(texte);
            if (texte == echoue)
                return false;
            traduction = "<" + texte + ">";
            return true;
        };
        return c;
    }
    // Returns the first label of that language. "(absent)" means no such label exists, which
    // differs from a label whose text is empty.
    std::string Libelle(const TListeTextes& textes, const char* code, bool utf8 = false)
    {
        for (const auto& l : textes)
            if (l->CodeLangue == code)
                return utf8 ? l->TexteUTF8 : l->Texte;
        return "(absent)";
    }
    // The result of the search is dereferenced at once, so the field must exist in the first
    // table. Callers pass the name qualified by the table, as "clients.NOM".
    TChampBDD& Champ(const char* nom) { return *bdd.Tables[0]->ChercheChamp(nom); }

    TGestionnaireBDD bdd{"crm"};
    std::vector<std::string> envoyes;
    std::vector<std::string> journal;
    // The text whose request must fail; "-" matches no label of the fixture, so by default every
    // request succeeds.
    std::string echoue = "-";
    shell::TJournalLibelle Journal()
    {
        return [this](const std::string& objet, const std::string& texte, const std::string& traduction) {
            journal.push_back(objet + "|" + texte + "|" + traduction);
        };
    }
};

TEST_F(Libelles, MissingOrEmptyTargetLabelsTranslated)
{
    echoue = "Ville, pays";
    // One refused request neither stops the run nor turns its result to false: "Produits" is still
    // sent after "Ville, pays" fails.
    EXPECT_TRUE(shell::TraduitTextesTables(bdd, Contexte(false), Journal()));
    // NOM already has EN (GB read as EN); CODE has no source; VILLE's request failed.
    EXPECT_EQ(envoyes, (std::vector<std::string>{"Clients", "Ville, pays", "Produits"}));
    EXPECT_EQ(Libelle(bdd.Tables[0]->Textes, "EN"), "<Clients>");
    EXPECT_EQ(Libelle(Champ("clients.NOM").Textes, "EN"), "Name");
    EXPECT_EQ(Libelle(Champ("clients.VILLE").Textes, "EN"), "(absent)");
    // The empty EN label of produits takes the translation (no second EN label).
    EXPECT_EQ(Libelle(bdd.Tables[1]->Textes, "EN"), "<Produits>");
    // Still the FR and EN labels made in SetUp.
    EXPECT_EQ(bdd.Tables[1]->Textes.size(), 2u);
    // Only stored translations are logged, so VILLE, whose request failed, has no line.
    EXPECT_EQ(journal, (std::vector<std::string>{"Nom table : clients|Clients|<Clients>",
                                                 "Nom table : produits|Produits|<Produits>"}));
}

TEST_F(Libelles, ForcedReplacesAndUtf8DossierGetsUtf8Labels)
{
    EXPECT_TRUE(shell::TraduitTextesTables(bdd, Contexte(true, true), Journal()));
    // Forcing sends "Nom" although NOM already has an English label. The order is a table's own
    // label, its fields, then the next table; CODE still sends nothing.
    EXPECT_EQ(envoyes, (std::vector<std::string>{"Clients", "Nom", "Ville, pays", "Produits"}));
    // As config.conf's loader holds them: a standard language in 8-bit, another's UTF-8 bytes in both.
    EXPECT_EQ(Libelle(Champ("clients.NOM").Textes, "EN"), "<Nom>");
    // The empty string, not "(absent)", shows that the label exists with its UTF-8 text unset.
    EXPECT_EQ(Libelle(Champ("clients.NOM").Textes, "EN", true), "");
    EXPECT_EQ(Libelle(bdd.Tables[0]->Textes, "EN"), "<Clients>");
    ASSERT_EQ(journal.size(), 4u);
    // A field's journal line names its table first, then the field.
    EXPECT_EQ(journal[1], "Nom table : clients - Nom champ : clients.NOM|Nom|<Nom>");
}

TEST_F(Libelles, Utf8DossierSendsUtf8TextAndKeepsWhatIsSaved)
{
    // Only the 8-bit text is changed, so the UTF-8 text sent must come from converting it.
    bdd.Tables[0]->Textes[0]->Texte = "Caf\xE9";
    auto c = Contexte(true);
    c.demande = [this](const std::string& texte, std::string& traduction) {
        envoyes.push_back(texte);
        // Adds the euro sign in UTF-8, three bytes that the 8-bit Windows code page holds as the
        // single byte 80.
        traduction = texte + " \xE2\x82\xAC";
        return true;
    };
    shell::TraduitTextesTables(bdd, c, Journal());
    ASSERT_FALSE(envoyes.empty());
    EXPECT_EQ(envoyes[0], "Caf\xC3\xA9");
    // Both non-ASCII characters come back to one byte each: C3 A9 to E9 and E2 82 AC to 80.
    EXPECT_EQ(Libelle(bdd.Tables[0]->Textes, "EN"), "Caf\xE9 \x80");
    // The table line written for a UTF-8 file holds the translation.
    EXPECT_NE(bdd.Tables[0]->DonneLigne("", true).find("TEXTE|EN=Caf\xC3\xA9 \xE2\x82\xAC"), std::string::npos)
        << bdd.Tables[0]->DonneLigne("", true);
    // A language outside the standard ones keeps its UTF-8 bytes.
    c.cible = "JA";
    // The same dossier now gets a third language; its JA label is missing, so the table's text is
    // requested again without forcing.
    shell::TraduitTextesTables(bdd, c, Journal());
    EXPECT_EQ(Libelle(bdd.Tables[0]->Textes, "JA"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(Libelle(bdd.Tables[0]->Textes, "JA", true), "Caf\xC3\xA9 \xE2\x82\xAC");
}

} // namespace
