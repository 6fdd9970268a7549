// Opening a dossier: the records are created, loaded and published in order, and freed.
#include <gtest/gtest.h>

#include <memory>

#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamEMail.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "dossier/ParamPagesInitiales.h"
#include "support/TestSupport.h"

namespace {

TEST(GestionnaireFenetrePerso, OuvreEtFermeUnDossier)
{
    vttest::TempDir base;
    std::filesystem::create_directories(base.path() / "dossiers" / "crm" / "system");
    vttest::WriteBytes(base.path() / "dossiers" / "crm" / "system" / "config.conf",
                       "[GENERAL]\r\nCharSet=UTF-8\r\nLangues=FR,français;RU,русский\r\nLangueDefaut=FR\r\n"
                       "[PANNEAU_GAUCHE]\r\nFichierModeleDefaut1=;;;menu.qrb\r\n"
                       "[BDD]\r\nTable1=CLIENTS;NOM(A:N:50:TEXTE|FR=Prénom);0;0;;;;0;0\r\n");
    vttest::WriteBytes(base.path() / "dossiers.conf", "[crm]\r\nParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1\r\n");
    // The folder as the dossier list gives it, with Windows separators and no final one.
    const std::string rep = base.str() + "\\dossiers\\crm";

    int appels = 0;
    bool definies = false;
    {
        TGestionnaireFenetrePerso g(rep, base.str(), "crm", [&](bool d) {
            ++appels;
            definies = d;
        });
        EXPECT_EQ(GestionnaireFenetrePerso, &g);
        EXPECT_EQ(g.DonneRepDossier(), rep);
        EXPECT_EQ(g.DonneTypeQRB(), -1);
        EXPECT_FALSE(g.NouveauTheme);
        EXPECT_EQ(g.VersionTheme, "");
        ASSERT_TRUE(ParamGeneraux && ParamLangues && GestionnaireBDD && ParamEMail && GestionnaireClasseCSS);
        ASSERT_TRUE(ParamPagesInitialesHaut && ParamPagesInitialesGauche && ParamPagesInitialesDroit &&
                    ParamPagesInitialesCentral);
        EXPECT_TRUE(ParamGeneraux->EstUTF8());
        ASSERT_EQ(ParamLangues->Langues.size(), 2u);
        EXPECT_EQ(ParamLangues->DonneCode(1), "RU");
        // The description was read as UTF-8, once the general settings were loaded.
        ASSERT_FALSE(GestionnaireBDD->Tables.empty());
        EXPECT_EQ(GestionnaireBDD->Tables[0]->Champs[0]->Textes[0]->Texte, "Pr\xE9nom");
        ASSERT_NE(GestionnaireBDD->ChercheSiteLocal(), nullptr);
        EXPECT_EQ(GestionnaireBDD->NomDossier, "crm");
        EXPECT_EQ(ParamPagesInitialesGauche->Pages.size(), 1u);
        g.FixeTypeQRBOuvert(7);
        EXPECT_EQ(g.DonneTypeQRB(), 7);
    }
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(definies);
    EXPECT_EQ(GestionnaireFenetrePerso, nullptr);
    EXPECT_EQ(ParamGeneraux, nullptr);
    EXPECT_EQ(ParamLangues, nullptr);
    EXPECT_EQ(GestionnaireBDD, nullptr);
    EXPECT_EQ(ParamPagesInitialesCentral, nullptr);
}

TEST(GestionnaireFenetrePerso, DossierSansFichiers)
{
    vttest::TempDir base;
    bool definies = true;
    TGestionnaireFenetrePerso g(base.str() + "/vide/", base.str(), "vide", [&](bool d) { definies = d; });
    EXPECT_FALSE(definies);
    EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
    EXPECT_TRUE(ParamLangues->Langues.empty());
    EXPECT_TRUE(GestionnaireBDD->Tables.empty());
}

// The next dossier's manager may be made before the previous one is destroyed: each frees its
// own records only, and the globals keep designating the newer ones.
TEST(GestionnaireFenetrePerso, LeSuivantAvantLaDestructionDuPrecedent)
{
    vttest::TempDir base;
    auto premier = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/a", base.str(), "a");
    auto second = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/b", base.str(), "b");
    TGestionnaireBDD* bdd = GestionnaireBDD;
    TParamGeneraux* generaux = ParamGeneraux;
    premier.reset();
    EXPECT_EQ(GestionnaireFenetrePerso, second.get());
    EXPECT_EQ(GestionnaireBDD, bdd);
    EXPECT_EQ(GestionnaireBDD->NomDossier, "b");
    EXPECT_EQ(ParamGeneraux, generaux);
    EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
    ASSERT_TRUE(ParamLangues && ParamEMail && GestionnaireClasseCSS && ParamPagesInitialesHaut &&
                ParamPagesInitialesCentral);
    EXPECT_TRUE(ParamLangues->Langues.empty());
    second.reset();
    EXPECT_EQ(GestionnaireBDD, nullptr);
    EXPECT_EQ(ParamLangues, nullptr);
    EXPECT_EQ(ParamEMail, nullptr);
    EXPECT_EQ(GestionnaireFenetrePerso, nullptr);
}

} // namespace
