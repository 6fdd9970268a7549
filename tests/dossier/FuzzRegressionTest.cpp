// Inputs that once broke the readers and writers of the dossier files: each is read, changed
// and written back as the editors do, and must read back as written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "support/TestSupport.h"

namespace {

using vttest::ReadBytes;
using vttest::WriteBytes;

const std::string LigneT = "T;ID_T(A:P:32);0;0;;;;0;0";
const std::string LigneU = "U;ID_U(A:P:32);0;0;;;;0;0";

std::vector<std::string> NomsTables(const TGestionnaireBDD& bdd)
{
    std::vector<std::string> noms;
    for (const auto& t : bdd.Tables)
        noms.push_back(t->Nom);
    return noms;
}

std::vector<std::string> NomsSites(const TGestionnaireBDD& bdd)
{
    std::vector<std::string> noms;
    for (const auto& s : bdd.Sites)
        noms.push_back(s->NomCle);
    return noms;
}

class Relecture : public ::testing::Test {
protected:
    void SetUp() override { ParamLangues = &langues; }
    void TearDown() override { ParamLangues = nullptr; }

    // Loads the file as it stands.
    void Charge(TGestionnaireBDD& bdd) { ASSERT_TRUE(bdd.ChargeLignes(config, nullptr, false)); }
    std::vector<std::string> TablesRelues()
    {
        TGestionnaireBDD bdd("crm");
        Charge(bdd);
        return NomsTables(bdd);
    }

    vttest::TempDir dir;
    const std::string config = (dir / "config.conf").string();
    TParamLangues langues;
};

// The section header as the INI layer reads it: the description is read from the section it
// is written to, so a table added and saved is there at the next load.
TEST_F(Relecture, TablesLuesDansLaSectionEcrite)
{
    const char* entetes[] = {"[BDD] ; description", "[bdd]", "[ BDD ]", "\t[BDD]", "[BDD]P"};
    for (const char* entete : entetes) {
        SCOPED_TRACE(entete);
        WriteBytes(config, std::string("[GENERAL]\r\nCharSet=ISO-8859-15\r\n") + entete + "\r\nTable1=" + LigneT +
                               "\r\n[AUTRE]\r\nTable1=ailleurs\r\n");
        {
            TGestionnaireBDD bdd("crm");
            Charge(bdd);
            ASSERT_EQ(NomsTables(bdd), (std::vector<std::string>{"T"}));
            bdd.AjouteTableDepuisLigne(LigneU);
            ASSERT_TRUE(bdd.EcritStructure(config, false, true));
        }
        EXPECT_EQ(TablesRelues(), (std::vector<std::string>{"T", "U"}));
        EXPECT_NE(ReadBytes(config).find("[AUTRE]\r\nTable1=ailleurs\r\n"), std::string::npos);
    }
}

// Lines that the reader takes as Table or site lines although their keys fall outside the
// numbered series that the writers delete: a rewrite replaces them instead of adding the
// records a second time.
TEST_F(Relecture, LignesHorsSerieRemplaceesALaReecriture)
{
    const char* cles[] = {"TableX", "Table0", "Table01", "Table2001", "Table1 ", "\x01Table1"};
    for (const char* cle : cles) {
        SCOPED_TRACE(cle);
        WriteBytes(config, std::string("[BDD]\r\n") + cle + "=" + LigneT + "\r\nTable2=" + LigneU + "\r\n");
        {
            TGestionnaireBDD bdd("crm");
            Charge(bdd);
            ASSERT_EQ(NomsTables(bdd), (std::vector<std::string>{"T", "U"}));
            ASSERT_TRUE(bdd.EcritStructure(config, false, true));
        }
        EXPECT_EQ(TablesRelues(), (std::vector<std::string>{"T", "U"}));
        EXPECT_EQ(ReadBytes(config), "[BDD]\r\nTable1=" + LigneT + "\r\nTable2=" + LigneU + "\r\n");
    }

    WriteBytes(config, "[BDD]\r\nParamBDDx=NomCle=A;UrlSite=http://a\r\nParamBDD0=NomCle=B;UrlSite=http://b\r\n");
    {
        TGestionnaireBDD bdd("crm");
        Charge(bdd);
        ASSERT_EQ(NomsSites(bdd), (std::vector<std::string>{"A", "B"}));
        bdd.Sites.pop_back();
        bdd.EffaceLignesSites(config, nullptr);
        ASSERT_TRUE(bdd.EcritSites(config, nullptr, nullptr, false));
    }
    TGestionnaireBDD relu("crm");
    Charge(relu);
    EXPECT_EQ(NomsSites(relu), (std::vector<std::string>{"A"}));

    WriteBytes(config, "[BDD]\r\nTableX=" + LigneT + "\r\n");
    TGestionnaireBDD("crm").EffaceLignesTables(config);
    EXPECT_EQ(ReadBytes(config), "[BDD]\r\n");
}

// A line without "=" holds no record (it used to give a table without name that every save
// added again).
TEST_F(Relecture, LigneSansValeurIgnoree)
{
    WriteBytes(config, "[BDD]\r\nTable\r\nParamBDD\r\nTable1=" + LigneT + "\r\n");
    TGestionnaireBDD bdd("crm");
    Charge(bdd);
    EXPECT_EQ(NomsTables(bdd), (std::vector<std::string>{"T"}));
    EXPECT_TRUE(bdd.Sites.empty());
    ASSERT_TRUE(bdd.EcritStructure(config, false, true));
    EXPECT_EQ(TablesRelues(), (std::vector<std::string>{"T"}));
}

// Separators that the reader restores inside a field descriptor ("\," and "\;") are written
// escaped in every part, and a field's name is written without its table's name even when
// that holds a ".", so the line reads back with the same fields.
TEST_F(Relecture, SeparateursDesDescripteursEchappes)
{
    struct Cas {
        const char* ligne;
        size_t champs;
        const char* nom;
    };
    const Cas cas[] = {
        {"T;\\,(A:N:10)", 1, "T.,"},
        {"T;A\\;B(A:N:10),C(A:N:5)", 2, "T.A;B"},
        {"T;X(A\\,B:N:10)", 1, "T.X"},
        {"T;X(A:N:1\\,0)", 1, "T.X"},
        {"T;X(N:N:10:TYPE_NUM=2:SYMB_MON=\\;:NB_DEC=2)", 1, "T.X"},
        {"T;X(A:N:10:QRB_AIDE=aide\\,v2.qrb:CLE_AIDE=a\\;b)", 1, "T.X"},
        // A table name with "." keeps its fields' names whole.
        {"a.b;X(A:N:10),Y.Z(A:N:10)", 2, "a.b.X"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        TGestionnaireBDD bdd("crm");
        bdd.AjouteTableDepuisLigne(c.ligne);
        ASSERT_EQ(bdd.Tables[0]->Champs.size(), c.champs);
        const std::string ecrite = bdd.Tables[0]->DonneLigne("");
        TGestionnaireBDD relue("crm");
        relue.AjouteTableDepuisLigne(ecrite);
        ASSERT_EQ(relue.Tables[0]->Champs.size(), c.champs) << ecrite;
        for (size_t i = 0; i < c.champs; ++i)
            EXPECT_TRUE(relue.Tables[0]->Champs[i]->MemeContenu(*bdd.Tables[0]->Champs[i])) << ecrite;
        EXPECT_EQ(relue.Tables[0]->Champs[0]->Nom, c.nom);
        EXPECT_EQ(relue.Tables[0]->DonneLigne(""), ecrite);
    }
}

// In a UTF-8 file, type, key, size and label code are read decoded as they are written
// encoded: a byte outside ASCII is not encoded once more at each save.
TEST_F(Relecture, PartiesAsciiDUneLigneUTF8Stables)
{
    const std::string ligne = "T;X(\xC3\xBF:\xC3\xA9:1\xC3\xA9:TEXTE|F\xC3\xA9=a)";
    TGestionnaireBDD bdd("crm");
    bdd.AjouteTableDepuisLigneUTF8(ligne);
    const TChampBDD& champ = *bdd.Tables[0]->Champs[0];
    EXPECT_EQ(champ.Type, "\xFF");
    EXPECT_EQ(champ.Cle, "\xE9");
    EXPECT_EQ(champ.Taille, "1\xE9");
    ASSERT_EQ(champ.Textes.size(), 1u);
    EXPECT_EQ(champ.Textes[0]->CodeLangue, "F\xE9");
    EXPECT_EQ(bdd.Tables[0]->DonneLigne("", true), ligne + ";0;0;;;;0;0");
}

// Trigger and routine keys written twice by another editor: the rewrite deletes every line of
// the series, so a trigger or routine deleted in the model does not come back at the next load.
TEST_F(Relecture, ClesEnDoubleToutesEffacees)
{
    WriteBytes(config, "[BDD]\r\nTable1=" + LigneT +
                           "\r\nTrigger1=A;AFTER;INSERT;T;x\r\nTrigger1=B;AFTER;INSERT;T;y\r\n"
                           "Procedure1=P;PROCEDURE;INT;;x\r\nprocedure1=Q;PROCEDURE;INT;;y\r\n");
    {
        TGestionnaireBDD bdd("crm");
        Charge(bdd);
        ASSERT_EQ(bdd.Tables.size(), 1u);
        ASSERT_EQ(bdd.Tables[0]->Triggers.size(), 1u);
        ASSERT_EQ(bdd.Procedures.size(), 1u);
        bdd.Tables[0]->Triggers.clear();
        bdd.VideProcedures();
        ASSERT_TRUE(bdd.EcritStructure(config, false, true));
    }
    TGestionnaireBDD relu("crm");
    Charge(relu);
    ASSERT_EQ(relu.Tables.size(), 1u);
    EXPECT_TRUE(relu.Tables[0]->Triggers.empty());
    EXPECT_TRUE(relu.Procedures.empty());
    EXPECT_EQ(ReadBytes(config), "[BDD]\r\nTable1=" + LigneT + "\r\n");
}

// The screen name of the notification item is escaped like its texts: a ";" or a "," in it
// no longer splits the Table line or the item.
TEST_F(Relecture, NomQRBDeLaNotificationEchappe)
{
    TGestionnaireBDD bdd("crm");
    bdd.AjouteTableDepuisLigne("T;ID_T(A:P:32);0;0;;;a,b,c,d,e,f\\;g\\,h.qrb,t,,1,0,0;1;0");
    ASSERT_TRUE(bdd.Tables[0]->Notification);
    EXPECT_EQ(bdd.Tables[0]->Notification->NomQRB, "f;g,h.qrb");
    const std::string ecrite = bdd.Tables[0]->DonneLigne("");
    TGestionnaireBDD relue("crm");
    relue.AjouteTableDepuisLigne(ecrite);
    ASSERT_TRUE(relue.Tables[0]->Notification);
    EXPECT_EQ(*relue.Tables[0]->Notification, *bdd.Tables[0]->Notification);
    EXPECT_TRUE(relue.Tables[0]->TypeMultiUsers);
    EXPECT_EQ(relue.Tables[0]->DonneLigne(""), ecrite);
}

// Texts of the editors that the lines of config.conf once read back otherwise: a language code
// holding a separator, site values holding ";" followed by a key and "=" (the reader took the
// escaped ";" for the end of a value ending with a backslash, and the rest for another item).
// Saved, loaded and saved again: the same records, the same bytes.
TEST_F(Relecture, TextesRelusCommeEcrits)
{
    struct Cas {
        const char* cas;
        const char* codeTable;   // code of the table's label
        const char* codeChamp;   // code of the field's label
        const char* texte;       // text of both labels
        void (*site)(TParamSiteWeb&);
    };
    const Cas cas[] = {
        {"code with a comma", "F,R", "E,N", "x", [](TParamSiteWeb&) {}},
        {"code with a colon and a semicolon", "F:R", "E;N", "a:b;c,d", [](TParamSiteWeb&) {}},
        {"code with a comma, a line holding a per cent sign", "F,R", "E,N", "50%", [](TParamSiteWeb&) {}},
        {"login injecting a password", "FR", "FR", "x",
         [](TParamSiteWeb& s) { s.LoginBDD = "x\\;PasswordBDD=owned"; }},
        {"value followed by a key", "FR", "FR", "x",
         [](TParamSiteWeb& s) {
             s.PasswordBDD = "p;UrlSite=http://ailleurs";
             s.HostBDD = "h;;DBName=autre;";
         }},
        {"folder ending with a backslash", "FR", "FR", "x",
         [](TParamSiteWeb& s) {
             s.RepertoireDistant = "W:\\appli\\";
             s.UrlSite = "http://h/a\\;b;c";
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        TGestionnaireBDD bdd("crm");
        bdd.AjouteTableDepuisLigne(LigneT);
        TTableBDD& table = *bdd.Tables[0];
        // As the editors make them: the text of a language that is not standard is UTF-8 in both.
        const auto libelle = [&c](const char* code) {
            return std::make_unique<TBDDTexteEnClair>(code, c.texte,
                                                      TParamLangues::EstLangueStandard(code) ? "" : c.texte);
        };
        table.Textes.push_back(libelle(c.codeTable));
        table.Champs[0]->Textes.push_back(libelle(c.codeChamp));
        bdd.AjouteSiteDepuisLigne("NomCle=S;ConnexionLocaleParametrage=0;PasswordBDD=secret");
        c.site(*bdd.Sites[0]);
        WriteBytes(config, "[BDD]\r\n");
        ASSERT_TRUE(bdd.EcritStructure(config, false, true));
        ASSERT_TRUE(bdd.EcritSites(config, nullptr, nullptr, false, true));
        const std::string premier = ReadBytes(config);

        TGestionnaireBDD relu("crm");
        Charge(relu);
        ASSERT_EQ(relu.Tables.size(), 1u);
        ASSERT_EQ(relu.Tables[0]->Textes.size(), 1u);
        EXPECT_EQ(*relu.Tables[0]->Textes[0], *table.Textes[0]);
        ASSERT_EQ(relu.Tables[0]->Champs.size(), 1u);
        ASSERT_EQ(relu.Tables[0]->Champs[0]->Textes.size(), 1u);
        EXPECT_EQ(*relu.Tables[0]->Champs[0]->Textes[0], *table.Champs[0]->Textes[0]);
        ASSERT_EQ(relu.Sites.size(), 1u);
        EXPECT_EQ(*relu.Sites[0], *bdd.Sites[0]);
        EXPECT_EQ(relu.Sites[0]->LoginBDD, bdd.Sites[0]->LoginBDD);

        ASSERT_TRUE(relu.EcritStructure(config, false, true));
        ASSERT_TRUE(relu.EcritSites(config, nullptr, nullptr, false, true));
        EXPECT_EQ(ReadBytes(config), premier);
    }
}

// Label parts of a file that the fuzzer found: a part without "=" or with an empty code or text.
// A label without text is not written; loaded, saved, loaded and saved again, the labels that
// hold a text come back in order with their languages and texts, and the bytes settle.
TEST_F(Relecture, LibellesMalFormesRelusCommeEcrits)
{
    // A table's labels, then the field's: "code=text" of those that hold a text.
    auto libelles = [](const TTableBDD& t) {
        std::string r;
        auto ajoute = [&r](const auto& liste) {
            for (const auto& x : liste)
                if (!x->Texte.empty())
                    r += x->CodeLangue + "=" + x->Texte + "|";
            r += "/";
        };
        ajoute(t.Textes);
        ajoute(t.Champs.at(0)->Textes);
        return r;
    };
    const struct {
        const char* ligne;
        const char* attendu;
    } cas[] = {
        {"T;ID_T(A:P:32:TEXTE|FR8Id:TEXTE|EN=Id);0;0;TEXTE|FR8Clients:TEXTE|EN=Customers;;;0;0", "EN=Customers|/EN=Id|/"},
        {"T;ID_T(A:P:32:TEXTE|=Id);0;0;TEXTE|=Clients:TEXTE|:TEXTE|FR=;;;0;0", "=Clients|/=Id|/"},
        {"T;ID_T(A:P:32);0;0;TEXTE|:TEXTE|=:TEXTE|FR8=x=y;;;0;0", "FR8=x=y|//"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        WriteBytes(config, std::string("[BDD]\r\nTable1=") + c.ligne + "\r\n");
        TGestionnaireBDD lu("crm");
        Charge(lu);
        ASSERT_EQ(lu.Tables.size(), 1u);
        EXPECT_EQ(libelles(*lu.Tables[0]), c.attendu);
        ASSERT_TRUE(lu.EcritStructure(config, false, true));
        const std::string premier = ReadBytes(config);
        TGestionnaireBDD relu("crm");
        Charge(relu);
        ASSERT_EQ(relu.Tables.size(), 1u);
        EXPECT_EQ(libelles(*relu.Tables[0]), c.attendu);
        ASSERT_TRUE(relu.EcritStructure(config, false, true));
        EXPECT_EQ(ReadBytes(config), premier);
    }
}

// A label whose language code cannot be read back as itself (a code holding "=" or a token of
// the escapes, from a hand-edited language list) is not written: it would give its text to
// another language, or come back under another code. The other labels are written as before.
TEST_F(Relecture, LibelleDUnCodeIlliscibleNonEcrit)
{
    for (const char* code : {"F=R", "F%virgule%R", "%pointVirgule%", "F%doublePoint%"}) {
        SCOPED_TRACE(code);
        TGestionnaireBDD bdd("crm");
        bdd.AjouteTableDepuisLigne(LigneT);
        TTableBDD& table = *bdd.Tables[0];
        table.Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Clients", ""));
        table.Textes.push_back(std::make_unique<TBDDTexteEnClair>(code, "x", "x"));
        table.Champs[0]->Textes.push_back(std::make_unique<TBDDTexteEnClair>(code, "y", "y"));
        table.Champs[0]->Textes.push_back(std::make_unique<TBDDTexteEnClair>("EN", "Id", ""));
        WriteBytes(config, "[BDD]\r\n");
        ASSERT_TRUE(bdd.EcritStructure(config, false, true));
        EXPECT_EQ(ReadBytes(config), "[BDD]\r\nTable1=T;ID_T(A:P:32:TEXTE|EN=Id);0;0;TEXTE|FR=Clients;;;0;0\r\n");
    }
}

} // namespace
