// Excel presentation of an export step: every one of the 73 keys read into its own member and
// written back from it, in the writer's order; the rules of the writer (sections off, break
// levels kept only under levels that are on) and of the reader (switches, sort directions).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qrb/StructQRB.h"
#include "steps/StructureExcel.h"
#include "tests/qrb/EnvironnementQRB.h"

namespace {

using Texte = std::function<std::string&(TStructureExcel&)>;
using Switch = std::function<bool&(TStructureExcel&)>;

// The key of a break attribute, spelled out per level: "Rupture%Ok" has the digit in place of %.
std::string Niveau(std::string modele, int n)
{
    const std::size_t p = modele.find('%');
    return modele.replace(p, 1, n == 1 ? "" : std::to_string(n));
}

struct CleTexte {
    std::string cle;
    Texte membre;
};
struct CleSwitch {
    std::string cle;
    Switch membre;
    std::string valeurNonDefaut; // "1", or "0" for a sort direction
};

// The 41 text keys and the 32 switch keys with their members.
void Cles(std::vector<CleTexte>& textes, std::vector<CleSwitch>& switches)
{
    textes = {{"Titre", [](TStructureExcel& x) -> std::string& { return x.Titre; }},
              {"PoliceTexteTitre", [](TStructureExcel& x) -> std::string& { return x.PoliceTexteTitre; }},
              {"CouleurFondTitre", [](TStructureExcel& x) -> std::string& { return x.CouleurFondTitre; }},
              {"PoliceTexteEntete", [](TStructureExcel& x) -> std::string& { return x.PoliceTexteEntete; }},
              {"CouleurFondEntete", [](TStructureExcel& x) -> std::string& { return x.CouleurFondEntete; }},
              {"PoliceTexteCorps", [](TStructureExcel& x) -> std::string& { return x.PoliceTexteCorps; }},
              {"CouleurFondCorps", [](TStructureExcel& x) -> std::string& { return x.CouleurFondCorps; }},
              {"PoliceTextePied", [](TStructureExcel& x) -> std::string& { return x.PoliceTextePied; }},
              {"CouleurFondPied", [](TStructureExcel& x) -> std::string& { return x.CouleurFondPied; }}};
    switches = {{"TitreOk", [](TStructureExcel& x) -> bool& { return x.TitreOk; }, "1"},
                {"BordureTitreOk", [](TStructureExcel& x) -> bool& { return x.BordureTitreOk; }, "1"},
                {"EnteteExcelOk", [](TStructureExcel& x) -> bool& { return x.EnteteOk; }, "1"},
                {"BordureEnteteOk", [](TStructureExcel& x) -> bool& { return x.BordureEnteteOk; }, "1"},
                {"BordureCorpsOk", [](TStructureExcel& x) -> bool& { return x.BordureCorpsOk; }, "1"},
                {"UneFeuilleParRuptureOk", [](TStructureExcel& x) -> bool& { return x.UneFeuilleParRuptureOk; }, "1"},
                {"PiedOk", [](TStructureExcel& x) -> bool& { return x.PiedOk; }, "1"},
                {"BordurePiedOk", [](TStructureExcel& x) -> bool& { return x.BordurePiedOk; }, "1"}};
    for (int n = 1; n <= 8; ++n) {
        const auto r = [n](TStructureExcel& x) -> TRuptureExcel& { return x.Ruptures[static_cast<std::size_t>(n - 1)]; };
        textes.push_back({Niveau("PoliceTexteRupture%", n), [r](TStructureExcel& x) -> std::string& { return r(x).PoliceTexte; }});
        textes.push_back({Niveau("CouleurFondRupture%", n), [r](TStructureExcel& x) -> std::string& { return r(x).CouleurFond; }});
        textes.push_back({Niveau("CritereRupture%", n), [r](TStructureExcel& x) -> std::string& { return r(x).Critere; }});
        textes.push_back({Niveau("ValeurAffichee%", n), [r](TStructureExcel& x) -> std::string& { return r(x).ValeurAffichee; }});
        switches.push_back({Niveau("Rupture%Ok", n), [r](TStructureExcel& x) -> bool& { return r(x).Ok; }, "1"});
        switches.push_back({Niveau("BordureRupture%Ok", n), [r](TStructureExcel& x) -> bool& { return r(x).BordureOk; }, "1"});
        switches.push_back(
            {Niveau("SensTriAscendant%", n), [r](TStructureExcel& x) -> bool& { return r(x).SensTriAscendant; }, "0"});
    }
}

std::string Ligne(const std::string& cle, const std::string& valeur)
{
    return "        " + cle + "=" + valeur + "\r\n";
}

std::string Document(const std::string& lignes)
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=8\r\n" + lignes +
           "    [/tpl_config]\r\n[/tpl_traitement]\r\n";
}

class StructureExcelTest : public ::testing::Test {
protected:
    void SetUp() override { Cles(textes, switches); }
    TtplBlocQRB* Charge(TStructureQRB& d, const std::string& lignes)
    {
        EXPECT_TRUE(d.ChargeTexte(Document(lignes)));
        return d.TrouveBloc("tpl_traitement", 0);
    }
    static std::string Texte(TStructureQRB& d)
    {
        std::string s;
        d.Serialise(s);
        return s;
    }
    EnvironnementQRB env;
    std::vector<CleTexte> textes;
    std::vector<CleSwitch> switches;
};

TEST_F(StructureExcelTest, TheFamilyHasSeventyThreeKeys)
{
    EXPECT_EQ(textes.size() + switches.size(), 73u);
    EXPECT_EQ(TStructureExcel::CleRupture("CritereRupture", 3), "CritereRupture3");
    EXPECT_EQ(TStructureExcel::CleRupture("BordureRuptureOk", 8), "BordureRupture8Ok");
    EXPECT_EQ(TStructureExcel::CleRupture("SensTriAscendant", 2), "SensTriAscendant2");
    EXPECT_EQ(TStructureExcel::CleRupture("ValeurAffichee", 1), "ValeurAffichee");
}

// Every key, written by hand in the writer's order, is read into its member and written back
// from it: the saved block is the same text.
TEST_F(StructureExcelTest, EveryKeyIsReadIntoItsMemberAndWrittenBackInTheWritersOrder)
{
    const auto v = [](const std::string& cle) { return "v:" + cle; };
    std::string lignes = Ligne("TitreOk", "1") + Ligne("Titre", v("Titre")) +
                         Ligne("PoliceTexteTitre", v("PoliceTexteTitre")) + Ligne("CouleurFondTitre", v("CouleurFondTitre")) +
                         Ligne("BordureTitreOk", "1") + Ligne("EnteteExcelOk", "1") +
                         Ligne("PoliceTexteEntete", v("PoliceTexteEntete")) +
                         Ligne("CouleurFondEntete", v("CouleurFondEntete")) + Ligne("BordureEnteteOk", "1") +
                         Ligne("PoliceTexteCorps", v("PoliceTexteCorps")) + Ligne("CouleurFondCorps", v("CouleurFondCorps")) +
                         Ligne("BordureCorpsOk", "1");
    for (int n = 1; n <= 8; ++n) {
        lignes += Ligne(Niveau("Rupture%Ok", n), "1") + Ligne(Niveau("CritereRupture%", n), v(Niveau("CritereRupture%", n))) +
                  Ligne(Niveau("ValeurAffichee%", n), v(Niveau("ValeurAffichee%", n))) +
                  Ligne(Niveau("SensTriAscendant%", n), n % 2 ? "0" : "1") +
                  Ligne(Niveau("PoliceTexteRupture%", n), v(Niveau("PoliceTexteRupture%", n))) +
                  Ligne(Niveau("CouleurFondRupture%", n), v(Niveau("CouleurFondRupture%", n))) +
                  Ligne(Niveau("BordureRupture%Ok", n), "1");
        if (n == 1)
            lignes += Ligne("UneFeuilleParRuptureOk", "1");
    }
    lignes += Ligne("PiedOk", "1") + Ligne("PoliceTextePied", v("PoliceTextePied")) +
              Ligne("CouleurFondPied", v("CouleurFondPied")) + Ligne("BordurePiedOk", "1");

    TStructureQRB d;
    TStructureExcel x(Charge(d, lignes));
    x.Charge();
    for (auto& t : textes)
        EXPECT_EQ(t.membre(x), v(t.cle)) << t.cle;
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(x.Ruptures[static_cast<std::size_t>(n - 1)].SensTriAscendant, n % 2 == 0) << n;

    TStructureQRB vide;
    TStructureExcel copie(Charge(vide, ""), x);
    copie.Sauve();
    EXPECT_EQ(Texte(vide), Document(lignes));
}

// Each switch alone at its other value changes its own member and no other.
TEST_F(StructureExcelTest, EverySwitchKeyReachesItsOwnMember)
{
    for (const CleSwitch& s : switches) {
        TStructureQRB d;
        TStructureExcel x(Charge(d, Ligne(s.cle, s.valeurNonDefaut)));
        x.Charge();
        TStructureExcel defaut(nullptr);
        for (const CleSwitch& autre : switches)
            EXPECT_EQ(autre.membre(x) != autre.membre(defaut), &autre == &s) << s.cle << " / " << autre.cle;
    }
}

TEST_F(StructureExcelTest, ReaderTakesOnlyOneAsOnAndOnlyZeroAsDescending)
{
    struct Cas {
        const char* lignes;
        bool piedOk;
        bool ascendant5;
    } const cas[] = {
        {"", false, true},
        {"        PiedOk=2\r\n        SensTriAscendant5=\r\n", false, true},
        {"        PiedOk=1\r\n        SensTriAscendant5=x\r\n", true, true},
        {"        PiedOk=oui\r\n        SensTriAscendant5=0\r\n", false, false},
    };
    for (const Cas& c : cas) {
        TStructureQRB d;
        TStructureExcel x(Charge(d, c.lignes));
        x.Charge();
        EXPECT_EQ(x.PiedOk, c.piedOk) << c.lignes;
        EXPECT_EQ(x.Ruptures[4].SensTriAscendant, c.ascendant5) << c.lignes;
    }
}

TEST_F(StructureExcelTest, WriterDropsSectionsThatAreOffAndLevelsUnderALevelThatIsOff)
{
    // Every key present (and one twice): a fresh object deletes them all (the first of each).
    std::string toutes;
    for (const CleTexte& t : textes)
        toutes += Ligne(t.cle, "x");
    for (const CleSwitch& s : switches)
        toutes += Ligne(s.cle, "1");
    {
        TStructureQRB d;
        TStructureExcel x(Charge(d, toutes + Ligne("Titre", "second")));
        x.Sauve();
        EXPECT_EQ(Texte(d), Document(Ligne("Titre", "second")));
    }
    // The same keys by hand are all removed by Supprime.
    {
        TStructureQRB d;
        TStructureExcel x(Charge(d, toutes));
        x.Supprime();
        EXPECT_EQ(Texte(d), Document(""));
    }
    // A title on with an empty formula; level 2 on under level 1 off; level 3 on under 1 and 2
    // on but after a level 3 off: only what hangs under levels that are on is kept.
    TStructureQRB d;
    TStructureExcel x(Charge(d, Ligne("PoliceTextePied", "Arial;8;;#000000")));
    x.TitreOk = true;
    x.PoliceTexteEntete = "Arial;10;B;#FF0000"; // header off: not written
    x.Ruptures[1].Ok = true;
    x.Ruptures[1].Critere = "c2";
    x.PoliceTextePied = "kept only with the foot";
    x.Sauve();
    EXPECT_EQ(Texte(d), Document(Ligne("TitreOk", "1") + Ligne("Titre", "")));
    TStructureExcel relu(d.TrouveBloc("tpl_traitement", 0));
    relu.Charge();
    EXPECT_FALSE(relu.Ruptures[1].Ok);

    x.Ruptures[0].Ok = true;
    x.Ruptures[0].Critere = "c1";
    x.Ruptures[0].SensTriAscendant = false;
    x.UneFeuilleParRuptureOk = true;
    x.Ruptures[3].Ok = true; // level 3 is off
    x.Sauve();
    EXPECT_EQ(Texte(d), Document(Ligne("TitreOk", "1") + Ligne("Titre", "") + Ligne("RuptureOk", "1") +
                                 Ligne("CritereRupture", "c1") + Ligne("ValeurAffichee", "") +
                                 Ligne("SensTriAscendant", "0") + Ligne("UneFeuilleParRuptureOk", "1") +
                                 Ligne("Rupture2Ok", "1") + Ligne("CritereRupture2", "c2") +
                                 Ligne("ValeurAffichee2", "") + Ligne("SensTriAscendant2", "1")));
}

// A stored block in an order the writer does not use, with a key of its own, is read and written
// back unchanged; a changed value is written in its own place.
TEST_F(StructureExcelTest, AStoredBlockReadAndWrittenBackKeepsItsBytesAndAChangedValueItsPlace)
{
    const auto lignes = [](const std::string& titre) {
        return Ligne("PiedOk", "1") + Ligne("BordurePiedOk", "1") + Ligne("Autre", "a") + Ligne("Titre", titre) +
               Ligne("TitreOk", "1") + Ligne("SensTriAscendant", "0") + Ligne("CritereRupture", "c") +
               Ligne("RuptureOk", "1") + Ligne("ValeurAffichee", "") + Ligne("CouleurFondCorps", "#FFFFFF");
    };
    TStructureQRB d;
    TStructureExcel x(Charge(d, lignes("T")));
    x.Charge();
    x.Sauve();
    EXPECT_EQ(Texte(d), Document(lignes("T")));
    x.Titre = "U";
    x.Sauve();
    EXPECT_EQ(Texte(d), Document(lignes("U")));
}

TEST_F(StructureExcelTest, WithoutAConfigBlockNothingHappens)
{
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte("[tpl_traitement]\r\n    X=1\r\n[/tpl_traitement]\r\n"));
    TStructureExcel x(d.TrouveBloc("tpl_traitement", 0));
    x.TitreOk = true;
    x.Titre = "t";
    x.Charge();
    EXPECT_TRUE(x.TitreOk);
    x.Sauve();
    x.Supprime();
    EXPECT_EQ(Texte(d), "[tpl_traitement]\r\n    X=1\r\n[/tpl_traitement]\r\n");
}

} // namespace
