// The QRB a screen includes: the agenda and planning QRBs offered, the current name found among
// them, and the choice recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DossierTraitement.h"
#include "designer/ChoixQRBExterne.h"

namespace {

// Fills a temporary dossier with small QRB files of several TypeTraitement values, then follows
// one choice from start to end. The sorted list of offers comes first, then the index of a name in
// that list, then the write of the chosen name. The fixture's files are shared by the tests, so an
// expected index or byte string depends on what the constructor wrote.
const char* const ConfigConf = "[GENERAL]\r\nCharSet=ISO-8859-15\r\nLangues=FR,francais\r\nLangueDefaut=FR\r\n";

// Only the type number varies, so a test can rebuild a file's exact bytes later and see whether it
// was touched.
std::string Qrb(int type)
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=" + std::to_string(type) +
           "\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n";
}

class ChoixQRBExterne : public ::testing::Test {
protected:
    ChoixQRBExterne()
    {
        // Types 6 and 7 are the ones offered; 2, 8 and 0 must stay out of the list.
        dossier.Ecrit("agenda.qrb", Qrb(6));
        dossier.Ecrit("b.qrb", Qrb(6));
        dossier.Ecrit("Zeta.qrb", Qrb(7));
        dossier.Ecrit("plan/semaine.qrb", Qrb(7));
        dossier.Ecrit("ecran.qrb", Qrb(2));
        dossier.Ecrit("export.qrb", Qrb(8));
        dossier.Ecrit("vide/liste.qrb", Qrb(0));
    }

    DossierTraitement dossier{ConfigConf};
};

TEST_F(ChoixQRBExterne, OffersTheAgendaAndPlanningQRBsSorted)
{
    // The order is by byte value, so the capital Z comes before the small a.
    const std::vector<std::string> attendu{"Zeta.qrb", "agenda.qrb", "b.qrb", "plan/semaine.qrb"};
    EXPECT_EQ(ListeQRBExternes(dossier.Repertoire()), attendu);
    EXPECT_EQ(ListeQRBExternes(dossier.Repertoire() + "\\"), attendu);
    EXPECT_TRUE(ListeQRBExternes(dossier.Repertoire() + "_absent").empty());
}

TEST_F(ChoixQRBExterne, FindsTheCurrentNameOnlyAmongTheOffers)
{
    const std::vector<std::string> liste = ListeQRBExternes(dossier.Repertoire());
    // Indices follow that sorted list: Zeta.qrb takes 0, so agenda.qrb is 1, and so is AGENDA.QRB
    // because case is ignored.
    const std::pair<const char*, int> cas[] = {
        {"agenda.qrb", 1},
        {"plan/semaine.qrb", 3},
        {"AGENDA.QRB", 1},
        {"ecran.qrb", -1},       // another type
        {"disparu.qrb", -1},     // no longer there
        {"", -1},
        {"../config/agenda.qrb", -1},
        {"plan/../agenda.qrb", -1},
        {"/agenda.qrb", -1},
        {"C:\\agenda.qrb", -1},
    };
    for (const auto& [nom, indice] : cas)
        EXPECT_EQ(IndiceQRBExterne(liste, nom), indice) << nom;
    // A listed entry that would leave the folder is not matched either.
    EXPECT_EQ(IndiceQRBExterne({"../x.qrb"}, "../x.qrb"), -1);
}

TEST_F(ChoixQRBExterne, OkWritesTheChoiceAndRecordsTheCaller)
{
    // The open QRB is the caller that gets recorded, so it must be opened before the choice is
    // validated.
    ASSERT_TRUE(dossier.Ouvre("ecran.qrb"));
    std::string nom = "agenda.qrb";
    ValideQRBExterne("plan/semaine.qrb", nom);
    EXPECT_EQ(nom, "plan/semaine.qrb");
    // The new block goes in front of the old content, which is kept whole and followed by one more
    // line end.
    EXPECT_EQ(dossier.Lit("plan/semaine.qrb"), "[tpl_general]\r\n"
                                               "    TraitementAppelant1=ecran.qrb;\r\n"
                                               "[/tpl_general]\r\n" +
                                                   Qrb(7) + "\r\n");
    EXPECT_EQ(dossier.Lit("agenda.qrb"), Qrb(6));
}

TEST_F(ChoixQRBExterne, NoChoiceOrAnUnsafeNameWritesAnEmptyNameAndRecordsNothing)
{
    ASSERT_TRUE(dossier.Ouvre("ecran.qrb"));
    // This file exists and has an offered type, so only its path can explain the refusal.
    dossier.Ecrit("../dehors.qrb", Qrb(6));
    for (const char* choix : {"", "../dehors.qrb", "/tmp/dehors.qrb"}) {
        // Starts non-empty, so the test can tell a cleared name from one left alone.
        std::string nom = "agenda.qrb";
        ValideQRBExterne(choix, nom);
        EXPECT_EQ(nom, "") << choix;
    }
    EXPECT_EQ(vttest::ReadBytes(dossier.Systeme() / "dehors.qrb"), Qrb(6));
    EXPECT_EQ(dossier.Lit("agenda.qrb"), Qrb(6));
}

} // namespace
