// Initial-page entries, telephony settings and forced device types of config.conf.
#include <gtest/gtest.h>

#include <string>

#include "dossier/PanneauxInitiaux.h"
#include "dossier/ParamCTI.h"
#include "dossier/TypesMateriels.h"
#include "tests/support/TestSupport.h"

using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

struct Fichier {
    vttest::TempDir dir;
    // dir is built before this body runs, so the folder exists when the file is written. Each test
    // gets its own folder and cannot see another's file.
    explicit Fichier(const std::string& contenu) { WriteBytes(dir / "config.conf", contenu); }
    std::string Chemin() const { return (dir / "config.conf").string(); }
    // Raw bytes, so the tests also pin the "\r\n" line ends, the order of the keys and the
    // sections around the one rewritten.
    std::string Contenu() const { return ReadBytes(dir / "config.conf"); }
};

} // namespace

TEST(PanneauxInitiaux, ValuesReadAndWrittenInTheFixedKeyOrder)
{
    const struct {
        const char* nom;
        // The values follow the order of the struct's fields, which is not that of the record:
        // groups, users, agent and width come before the panels here but after them in the line.
        TNewStructPageInitiale page;
        // NomCle, Materiel, PanneauCentral and ChargeDernierePage are written even when empty or
        // false, as "Materiel=" shows; the other keys appear only when they have a value.
        const char* ligne;
    } cas[] = {
        {"required only", {"P1", "Tous", "", "", "", "", "a.qrb", "", "", "", "", false},
         "NomCle=P1;Materiel=Tous;PanneauCentral=a.qrb;ChargeDernierePage=0"},
        {"width only", {"P2", "Mobile", "", "", "", "800", "c.qrb", "", "", "", "", false},
         "NomCle=P2;Materiel=Mobile;PanneauCentral=c.qrb;ChargeDernierePage=0;Largeur-ecran=800"},
        {"every field", {"P3", "PC", "G1, G2", "U1", "Moz", "1200", "c.qrb", "h.qrb", "g/m.qrb", "d.qrb", "b.qrb", true},
         "NomCle=P3;Materiel=PC;PanneauCentral=c.qrb;PanneauHaut=h.qrb;PanneauGauche=g/m.qrb;PanneauDroit=d.qrb;"
         "PanneauBas=b.qrb;ChargeDernierePage=1;Groupes=G1, G2;Users=U1;User-agent=Moz;Largeur-ecran=1200"},
        // ";" is escaped in every value, so that no value can split the record.
        {"semicolons", {"a;b", "", "G;1", "", "Mozilla/5.0 (X11; Linux)", "", "c;d.qrb", "", "", "", "", false},
         "NomCle=a\\;b;Materiel=;PanneauCentral=c\\;d.qrb;ChargeDernierePage=0;Groupes=G\\;1;"
         "User-agent=Mozilla/5.0 (X11\\; Linux)"},
        {"equal signs", {"k=v", "Tous", "", "", "a=b", "", "c.qrb", "", "", "", "", false},
         "NomCle=k=v;Materiel=Tous;PanneauCentral=c.qrb;ChargeDernierePage=0;User-agent=a=b"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(EcritPageInitiale(c.page), c.ligne);
        const TNewStructPageInitiale lu = LitPageInitiale(c.ligne);
        // Writing again what was read must give the same line. The separate field checks below are
        // needed too, as they show that escapes were removed and that "k=v" was cut at the first
        // "=" only.
        EXPECT_EQ(EcritPageInitiale(lu), c.ligne);
        EXPECT_EQ(lu.UserAgent, c.page.UserAgent);
        EXPECT_EQ(lu.NomCle, c.page.NomCle);
        EXPECT_EQ(lu.Groupes, c.page.Groupes);
        EXPECT_EQ(lu.ChargeDernierePage, c.page.ChargeDernierePage);
    }
}

TEST(PanneauxInitiaux, ReaderPassesOverUnknownKeysAndPairsWithoutEqualSign)
{
    // "seul" has no "=" and "Autre" is no known key; neither stops the reading, since PanneauBas
    // at the very end is still found. "oui" does not count as true, and a key that is absent
    // leaves its field empty.
    const TNewStructPageInitiale p =
        LitPageInitiale("nomcle=x;NomCle=N;seul;Autre=1;ChargeDernierePage=oui;PanneauBas=b.qrb");
    EXPECT_EQ(p.NomCle, "N");
    EXPECT_EQ(p.PanneauBas, "b.qrb");
    EXPECT_FALSE(p.ChargeDernierePage);
    EXPECT_TRUE(p.Materiel.empty());
}

TEST(PanneauxInitiaux, ListShortenedFromFiveToTwoLeavesOnlyTwoKeys)
{
    // "Autre" stands between the numbered keys to show that the reader passes over it and that the
    // writer keeps it.
    Fichier f("[GENERAL]\r\nA=1\r\n[PANNEAUX_INITIAUX]\r\nMateriel1=NomCle=A;PanneauCentral=a.qrb\r\n"
              "Materiel2=NomCle=B\r\nAutre=x\r\nMateriel3=NomCle=C\r\nMateriel4=NomCle=D\r\n"
              "Materiel5=NomCle=E\r\n[CTI]\r\nUrl=u\r\n");
    TListePagesInitialesConnexion pages = LitPanneauxInitiaux(f.Chemin());
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[0]->PanneauCentral, "a.qrb");
    // Removes indexes 1 to 3 (B, C and D), the end being excluded, so A and E remain.
    pages.erase(pages.begin() + 1, pages.begin() + 4);
    ASSERT_TRUE(EcritPanneauxInitiaux(f.Chemin(), pages));
    // All the old numbered keys go, and the new ones are put at the end of the section, after
    // "Autre". E moves from 5 to 2; left under its old number it would be lost, as reading stops
    // at a gap.
    EXPECT_EQ(f.Contenu(), "[GENERAL]\r\nA=1\r\n[PANNEAUX_INITIAUX]\r\nAutre=x\r\n"
                           "Materiel1=NomCle=A;Materiel=;PanneauCentral=a.qrb;ChargeDernierePage=0\r\n"
                           "Materiel2=NomCle=E;Materiel=;PanneauCentral=;ChargeDernierePage=0\r\n[CTI]\r\nUrl=u\r\n");
    // An empty list removes every numbered key but keeps the section header and the foreign key.
    pages.clear();
    ASSERT_TRUE(EcritPanneauxInitiaux(f.Chemin(), pages));
    EXPECT_EQ(f.Contenu(), "[GENERAL]\r\nA=1\r\n[PANNEAUX_INITIAUX]\r\nAutre=x\r\n[CTI]\r\nUrl=u\r\n");
}

TEST(PanneauxInitiaux, ReadingStopsAtTheFirstGapAndAMissingFileReadsEmpty)
{
    // Materiel2 is missing, so Materiel3 is never reached and one page is read. The section name
    // is in lower case here and is still found.
    Fichier f("[panneaux_initiaux]\r\nMateriel1=NomCle=A\r\nMateriel3=NomCle=C\r\n");
    EXPECT_EQ(LitPanneauxInitiaux(f.Chemin()).size(), 1u);
    EXPECT_TRUE(LitPanneauxInitiaux((f.dir / "absent.conf").string()).empty());
}

TEST(ParamCTI, RulesFieldsAndKeysReadAndWritten)
{
    // The values are chosen for their edges: a flag of "1x", a rule with a fourth part, a rule
    // numbered 3 with no 2, and an input zone holding an escaped ";".
    Fichier f("[CTI]\r\nUrl=https://cti\r\nApplication=COCKTEL\r\nDesactiverCertificatSSL=1x\r\n"
              "Parametre1=CLIENTS;fiches/client.qrb;CLIENTS.TEL,CLIENTS.GSM;plus\r\nParametre3=perdu\r\n"
              "ZoneSaisie1=A;NOM;Nom\\;complet\r\nNomTache=Enreg\r\n[AUTRE]\r\nX=1\r\n");
    TParamCTI p = LitParamCTI(f.Chemin());
    EXPECT_EQ(p.Url, "https://cti");
    EXPECT_EQ(p.Application, "COCKTEL");
    // "1x" counts as ticked: the value need not be exactly "1".
    EXPECT_TRUE(p.DesactiverCertificatSSL);
    // Parametre2 does not exist, so reading stops before Parametre3.
    ASSERT_EQ(p.Regles.size(), 1u);
    EXPECT_EQ(p.Regles[0]->Table, "CLIENTS");
    EXPECT_EQ(p.Regles[0]->FichierQRB, "fiches/client.qrb");
    EXPECT_EQ(p.Regles[0]->ChampsTelephone, "CLIENTS.TEL,CLIENTS.GSM");
    // Unlike a rule, an input zone is not split: it is kept as raw text with its backslash, so it
    // can be written back unchanged.
    EXPECT_EQ(p.ZonesSaisie, std::vector<std::string>{"A;NOM;Nom\\;complet"});
    EXPECT_EQ(p.NomTache, "Enreg");

    // Unticked box: the key goes; the rule is renumbered and the stray key 3 removed; an empty
    // task name leaves the stored one.
    p.DesactiverCertificatSSL = false;
    p.NomTache.clear();
    // A rule with three empty fields is still written, as "Parametre2=;;". Skipping it would shift
    // the numbers of any rules after it.
    p.Regles.push_back(std::make_unique<TStructureCTI>());
    ASSERT_TRUE(EcritParamCTI(f.Chemin(), p));
    // Single keys keep their place while the numbered ones are rewritten after them. The fourth
    // part of the first rule, "plus", has no field to hold it and is gone after the write.
    EXPECT_EQ(f.Contenu(), "[CTI]\r\nUrl=https://cti\r\nApplication=COCKTEL\r\nNomTache=Enreg\r\n"
                           "Parametre1=CLIENTS;fiches/client.qrb;CLIENTS.TEL,CLIENTS.GSM\r\nParametre2=;;\r\n"
                           "ZoneSaisie1=A;NOM;Nom\\;complet\r\n[AUTRE]\r\nX=1\r\n");
}

TEST(ParamCTI, RuleValuesWithMissingParts)
{
    // A missing part reads as empty text, and the writer always puts both separators back: "T"
    // becomes "T;;".
    const TStructureCTI r = LitRegleCTI("T;q.qrb");
    EXPECT_EQ(r.Table, "T");
    EXPECT_EQ(r.FichierQRB, "q.qrb");
    EXPECT_EQ(r.ChampsTelephone, "");
    EXPECT_EQ(EcritRegleCTI(LitRegleCTI("T")), "T;;");
}

TEST(ParamCTI, MissingFileGivesEmptySettingsAndTheWriteCreatesIt)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "config.conf").string();
    // A missing file is not an error for the reader; the same path is then used for the write,
    // which has to create both file and section.
    TParamCTI p = LitParamCTI(chemin);
    EXPECT_TRUE(p.Regles.empty());
    EXPECT_TRUE(p.Application.empty());
    p.Application = "KEYYO";
    p.DesactiverCertificatSSL = true;
    ASSERT_TRUE(EcritParamCTI(chemin, p));
    // Url is written although empty, whereas the empty task name and the two empty lists leave no
    // line at all.
    EXPECT_EQ(ReadBytes(dir / "config.conf"), "[CTI]\r\nUrl=\r\nApplication=KEYYO\r\nDesactiverCertificatSSL=1\r\n");
}

TEST(TypesMateriels, SplitAtTheFirstEqualSign)
{
    // Only the first "=" separates, so the agent may contain others: "PC=a=b=c" gives "PC" and
    // "a=b=c". Without any "=", the whole value is the device type and the agent is empty.
    const struct {
        const char* valeur;
        const char* materiel;
        const char* agent;
    } cas[] = {
        {"Mobile=Android", "Mobile", "Android"},
        {"PC=a=b=c", "PC", "a=b=c"},
        {"Tablette=", "Tablette", ""},
        {"Seul", "Seul", ""},
        {"=iPad", "", "iPad"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        const TTypeMateriel t = LitTypeMateriel(c.valeur);
        EXPECT_EQ(t.Materiel, c.materiel);
        EXPECT_EQ(t.AgentIP, c.agent);
    }
    EXPECT_EQ(EcritTypeMateriel({"PC", "a=b"}), "PC=a=b");
}

TEST(TypesMateriels, ListReadToTheFirstGapAndRewrittenFromOne)
{
    // The line itself has one more "=" after its key: "Type2=PC=x=y" is the key Type2 with the
    // value "PC=x=y", which is then split into "PC" and "x=y".
    Fichier f("[TYPES_MATERIELS]\r\nType1=Mobile=Android\r\nType2=PC=x=y\r\nType4=Tablette=z\r\n[FIN]\r\n");
    std::vector<TTypeMateriel> types = LitTypesMateriels(f.Chemin());
    ASSERT_EQ(types.size(), 2u);
    // Inserted in front, so both existing entries have to move up by one number.
    types.insert(types.begin(), TTypeMateriel{"Tablette", ""});
    ASSERT_TRUE(EcritTypesMateriels(f.Chemin(), types));
    // Type4 was beyond the gap and never read, yet it is removed too; left in place, it would
    // follow Type3 and come back as a fourth entry. An empty agent keeps its "=".
    EXPECT_EQ(f.Contenu(), "[TYPES_MATERIELS]\r\nType1=Tablette=\r\nType2=Mobile=Android\r\nType3=PC=x=y\r\n[FIN]\r\n");
    const std::vector<TTypeMateriel> relus = LitTypesMateriels(f.Chemin());
    ASSERT_EQ(relus.size(), 3u);
    EXPECT_EQ(relus[0].AgentIP, "");
}
