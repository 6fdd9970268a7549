// The embedded-URL zone: its line (the address always written, escaped), its copy, its inspector
// and its refresh.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "tests/zones/EnvironnementS5.h"
#include "zones/ZoneTypeHTMLUrlIncrustee.h"

namespace {
using namespace plat::litteraux;
using s5test::ZonesS5;
using U = TZoneTypeHTMLUrlIncrustee;

TEST_F(ZonesS5, UrlLineAlwaysHoldsTheEscapedAddress)
{
    auto z = Zone<U>();
    EXPECT_EQ(z->CodeType, 1021);
    EXPECT_EQ(z->Url, "");
    const struct {
        std::string url, fin;
    } cas[] = {
        {"", ",Url=]\r\n"},
        {"'http://site/' & {ID}", ",Url='http://site/' & {ID}]\r\n"},
        {"Concat(a,[b]) \\x", ",Url=Concat(a\\,\\[b\\]) \\x]\r\n"},
    };
    // The comma and both brackets gain a backslash, but a lone backslash is written as it stands:
    // Concat(a,[b]) \x becomes Concat(a\,\[b\]) \x.
    for (const auto& c : cas) {
        z->Url = c.url;
        EXPECT_EQ(Propres(*z), c.fin) << c.url;
    }
    std::string ligne;
    z->EcritLigneZone(ligne, "  ");
    EXPECT_EQ(ligne.rfind("  [Type=OBJET_URL_INCRUSTEE,Id=Z1,", 0), 0u);
}

TEST_F(ZonesS5, UrlCopyKeepsTheAddressAndTheBox)
{
    auto z = Zone<U>();
    z->Url = "'u'";
    z->Controle->AffecteTailleContenu(70, 30);
    // The 20 by 20 passed here does not size the copy: its content stays 70 wide like the
    // source's, and the position 106 is taken from the arguments.
    U copie(*z, &fenetre, 106, 53, 20, 20, "Z2");
    EXPECT_EQ(copie.Url, "'u'");
    EXPECT_EQ(copie.Id, "Z2");
    ASSERT_NE(copie.Controle, nullptr);
    EXPECT_EQ(copie.Controle->DonneLargeurContenu(), 70);
    EXPECT_EQ(Ctrl(copie).gauche, 106);
    EXPECT_EQ(U(*z, nullptr, 0, 0, 0, 0, "").Id, "Z1");
}

TEST_F(ZonesS5, UrlInspectorOffersTheFormZonesAndSizesANewZone)
{
    ChargeTexte(
        "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
        "    [tpl_formulaire]\n        [Type=OBJET_SAISIE_HTML,Id=CLIENT.NOM]\n"
        "        [Type=OBJET_LIBELLE_HTML,Id=ETIQ]\n    [/tpl_formulaire]\n[/tpl_traitement]\n"
        "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=0\n    [/tpl_config]\n"
        "    [tpl_formulaire]\n        [Type=OBJET_SAISIE_HTML,Id=LISTE.X]\n    [/tpl_formulaire]\n"
        "[/tpl_traitement]\n");
    auto z = Zone<U>();
    z->Controle->AffecteTailleContenu(30, 20);
    // The answer already holds a backslash before its comma, and Url must keep it exactly, since
    // reading the row back neither adds nor removes escapes.
    inspecteur.saisies = {{"Url", "'http://a\\,b'"}};
    s5test::Cadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    EXPECT_EQ(inspecteur.titreVu, "conteneur : Site Internet externe");
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "Z1"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...Formule", "Url", ""},
        {"-", "", ""},
    };
    EXPECT_EQ(Vues(0, 5), attendu);
    for (const LigneVue& v : inspecteur.vues)
        EXPECT_NE(v.libelle, "Paramètres généraux"_ansi);
    // Label zones included, list screens left out, sorted by identifier.
    ASSERT_EQ(z->ListeChampsFormules->DonneNombre(), 2);
    EXPECT_EQ(*z->ListeChampsFormules->DonneCellule(0, 0), "CLIENT.NOM");
    EXPECT_EQ(*z->ListeChampsFormules->DonneCellule(1, 0), "ETIQ");
    EXPECT_EQ(z->Url, "'http://a\\,b'");
    // The last argument of AfficheProprietes marks a new zone, whose 30 by 20 content becomes 100
    // by 100. The later calls pass false, so 40 stays 40.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 100);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 100);
    EXPECT_EQ(cadre.largeur, z->Controle->DonneLargeurTotale());
    EXPECT_EQ(Ctrl(*z).titre, "Z1");

    // An existing zone keeps its size; Cancel changes nothing.
    z->Controle->AffecteTailleContenu(40, 40);
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 40);
    inspecteur.reponse = false;
    inspecteur.saisies = {{"Url", "autre"}};
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->Url, "'http://a\\,b'");
}

TEST_F(ZonesS5, UrlRefreshShowsTheIdentifierOutsidePrintLayouts)
{
    // A system zone tells whether the base refresh ran: on the type 0 screen it is hidden and
    // titled Z1, in print layout it stays visible and untitled.
    for (const bool impression : {false, true}) {
        Charge(impression ? 4 : 0, impression);
        auto z = Zone<U>();
        z->Systeme = true;
        z->ActualiseControle(false);
        EXPECT_EQ(Ctrl(*z).titre, impression ? "" : "Z1");
        // The refresh acts on "Liste standard" screens; in print layout nothing hides the zone.
        EXPECT_EQ(z->Controle->EstVisible(), impression);
    }
}

} // namespace
