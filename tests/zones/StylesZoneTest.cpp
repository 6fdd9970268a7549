// CSS colours, context classes, resolved styles and font texts of zones.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "EnvironnementZones.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"

namespace fs = std::filesystem;

namespace {

// Checks how zones get their colours, CSS classes, styles and fonts. For the style test the
// fixture points two globals at its own dossier and style manager, writes a sheet to a temporary
// directory and loads it; a zone on a fake window then asks for a style by tag, marker and class.
// The class lookup draws on the enclosing containers, the form, the screen block and the general
// defaults. The last test compares the search for enclosing containers with and without a memo.
TEST(CouleurCSS, Conversions)
{
    struct Cas {
        const char* texte;
        std::int32_t attendu;
    };
    // Names match with their case: Red and window find nothing and give white. After # the digits
    // are read in pairs from the left and missing ones count as 0, so #abc gives AB, C0, 00
    // instead of doubling its digits. The pair zz gives 0, which leaves #zz1 with 00, 10, 00.
    for (const Cas& c : {
             Cas{"", CouleurRGB(255, 255, 255)},
             Cas{"red", CouleurRGB(255, 0, 0)},
             Cas{"Red", CouleurRGB(255, 255, 255)},
             Cas{"grey", CouleurRGB(128, 128, 128)},
             Cas{"orange", CouleurRGB(255, 165, 0)},
             Cas{"silver", CouleurRGB(192, 192, 192)},
             Cas{"ButtonFace", CouleurSysteme(15)},
             Cas{"Window", CouleurSysteme(5)},
             Cas{"window", CouleurRGB(255, 255, 255)},
             Cas{"#1A2B3C", CouleurRGB(0x1A, 0x2B, 0x3C)},
             Cas{"#1a2b3c", CouleurRGB(0x1A, 0x2B, 0x3C)},
             Cas{"#abc", CouleurRGB(0xAB, 0xC0, 0)},
             Cas{"#ccc", CouleurRGB(0xCC, 0xC0, 0)},
             Cas{"#zz1", CouleurRGB(0, 0x10, 0)},
             Cas{"#", CouleurRGB(0, 0, 0)},
             Cas{"rgb(10, 20, 30)", CouleurRGB(10, 20, 30)},
             Cas{"RGBA(10,20,30,0.5)", CouleurRGB(10, 20, 30)},
             Cas{"rgb(300,0,0)", CouleurRGB(300, 0, 0)},
             Cas{"transparent", CouleurRGB(255, 255, 255)},
         }) {
        EXPECT_EQ(ConvertitCouleurCSS(c.texte), c.attendu) << c.texte;
    }
    EXPECT_EQ(ConvertitCouleurTexte("255-128-0"), CouleurRGB(255, 128, 0));
    // In the dash form 256 turns its own component into 0 and leaves the other two as read.
    EXPECT_EQ(ConvertitCouleurTexte("256-1-2"), CouleurRGB(0, 1, 2));
}

const char* Ecran = "[tpl_traitement]\n"
                    "    [tpl_config]\n"
                    "        TypeTraitement=2\n"
                    "    [/tpl_config]\n"
                    "    [tpl_contexte]\n"
                    "        [tpl_formulaire]\n"
                    "        [/tpl_formulaire]\n"
                    "    [/tpl_contexte]\n"
                    "[/tpl_traitement]\n";

// Members are built in the order declared and destroyed in reverse, so env outlives the document
// and the window, and dir exists before dossier takes its path.
class StylesZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        GestionnaireClasseCSS = &css;
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "theme");
        fenetre.DonneStructure()->TypeTraitement = 2;
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so the globals do not keep pointing at objects
        // that are gone.
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    void Charge(const std::string& feuille)
    {
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", vttest::Crlf(feuille));
        css.ChargeFeuillesStyle(false);
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }

    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran);
    FausseFenetre fenetre;
};

TEST_F(StylesZone, ResolvedStyleOfALabel)
{
    // The marker in the comment before a rule is the second argument of AppliqueStyleCSS; the
    // selector is the tag joined to the class, here h1 and titre. In cadre the longhand width
    // comes after the shorthand on purpose, to test precedence.
    Charge("/*#{BUILDER-LIBELLE}#*/\n"
           "h1.titre\n{\n"
           "color: rgb(10, 20, 30);\nfont-family: Verdana;\nfont-size: 12px;\nfont-weight: 400;\n"
           "text-decoration: overline;\ntext-align: right;\npadding: 4px;\nborder-width: 2px;\n"
           "border-color: red;\nborder-left: 1px solid #ccc;\n}\n"
           "/*#{BUILDER-LIBELLE}#*/\n"
           "h1.cadre\n{\nborder: 3px solid blue;\nborder-width: 5px;\nborder-top: 2px dotted;\n}\n");
    ASSERT_TRUE(dossier.NouveauTheme);
    ZoneTest z(fenetre.DonneStructure(), Traitement());
    z.ComposantProprietaire = &fenetre;
    z.ClasseCSS = "titre";
    TPoliceZone police;
    z.AppliqueStyleCSS("h1", "BUILDER-LIBELLE", &police, false, nullptr);
    EXPECT_EQ(police.Couleur, CouleurRGB(10, 20, 30));
    EXPECT_EQ(police.Nom, "Verdana");
    EXPECT_EQ(police.Taille, 12);
    EXPECT_TRUE(police.Gras);
    EXPECT_FALSE(police.Italique);
    EXPECT_TRUE(police.Barre);
    EXPECT_FALSE(police.Souligne);
    EXPECT_EQ(z.AlignementCSS, 2);
    EXPECT_EQ(z.MargeGauche, 4);
    EXPECT_EQ(z.MargeBas, 4);
    // The left shorthand replaces the longhand width and colour of its side only.
    EXPECT_EQ(z.LargeurBordureGauche, 1);
    EXPECT_EQ(z.CouleurBordureGauche, CouleurRGB(0xCC, 0xC0, 0));
    EXPECT_EQ(z.LargeurBordureHaut, 2);
    EXPECT_EQ(z.CouleurBordureDroite, CouleurRGB(255, 0, 0));

    // The shorthand over the longhands on every side, a side's shorthand over it; no colour is
    // white.
    z.ClasseCSS = "cadre";
    z.AppliqueStyleCSS("h1", "BUILDER-LIBELLE", &police, false, nullptr);
    // Gives 3 although border-width: 5px stands later in the rule: the kind of property decides,
    // not its place in the sheet.
    EXPECT_EQ(z.LargeurBordureGauche, 3);
    EXPECT_EQ(z.CouleurBordureBas, CouleurRGB(0, 0, 255));
    EXPECT_EQ(z.LargeurBordureHaut, 2);
    EXPECT_EQ(z.CouleurBordureHaut, CouleurBlanche);

    // Nothing found: the defaults.
    z.ClasseCSS = "inconnue";
    z.AppliqueStyleCSS("h1", "BUILDER-RIEN", &police, false, nullptr);
    EXPECT_EQ(police.Nom, "Arial");
    EXPECT_EQ(police.Taille, 11);
    EXPECT_EQ(police.Couleur, 0);
    EXPECT_FALSE(police.Gras);
    EXPECT_EQ(z.AlignementCSS, 1);
    EXPECT_EQ(z.MargeGauche, 0);
    EXPECT_EQ(z.CouleurBordureHaut, CouleurBlanche);

    // The skip flag leaves the font alone; a zone outside a screen is not styled at all.
    police.Nom = "Garde";
    const std::string classe = "titre";
    // z.ClasseCSS is still inconnue, so the left margin of 4 comes from the class passed as last
    // argument, which takes the place of the zone's own.
    z.AppliqueStyleCSS("h1", "BUILDER-LIBELLE", &police, true, &classe);
    EXPECT_EQ(police.Nom, "Garde");
    EXPECT_EQ(z.MargeGauche, 4);
    z.TypeTraitement = 0;
    z.MargeGauche = 99;
    z.AppliqueStyleCSS("h1", "BUILDER-LIBELLE", &police, false, &classe);
    EXPECT_EQ(z.MargeGauche, 99);
}

TEST_F(StylesZone, ContextClasses)
{
    ZoneTest z(fenetre.DonneStructure(), Traitement());
    std::string surface = "x", ecran = "y";
    z.DonneClassesCSSParentes(surface, ecran);
    EXPECT_EQ(surface + "|" + ecran, "x|y");  // no owner component: nothing done
    z.ComposantProprietaire = &fenetre;

    struct Cas {
        bool nouveau;
        const char* classeEcran;
        const char* classeFormulaire;
        int panneau;
        const char* attendu;
    };
    // Without the new theme both parts stay empty. With it and no class set, the surface gets a
    // built-in name by kind: multi-line for 3, single-line for 2 and 5. A screen class fills both
    // parts; a form class then replaces the surface part alone, as in form|ecr.
    for (const Cas& c : {
             Cas{false, "", "", 2, "|"},
             Cas{true, "", "", 2, "formulaire-mono-ligne|"},
             Cas{true, "", "", 5, "formulaire-mono-ligne|"},
             Cas{true, "", "", 3, "formulaire-multi-lignes|"},
             Cas{true, "ecr", "", 3, "ecr|ecr"},
             Cas{true, "ecr", "form", 3, "form|ecr"},
         }) {
        dossier.NouveauTheme = c.nouveau;
        doc->EcritConfig(Traitement(), "ClasseCSSPrincipale", c.classeEcran);
        fenetre.DonneStructure()->ClasseCSS = c.classeFormulaire;
        fenetre.DonneStructure()->TypeTraitement = c.panneau;
        // A call can leave its arguments as they were, as the x|y check shows, so the previous
        // case's results must be removed first.
        surface.clear();
        ecran.clear();
        z.DonneClassesCSSParentes(surface, ecran);
        EXPECT_EQ(surface + "|" + ecran, c.attendu) << c.classeEcran << " " << c.panneau;
    }
    // Default class of the screen's kind from the general settings.
    doc->EcritConfig(Traitement(), "ClasseCSSPrincipale", "");
    env.Generaux().ClasseCSSDefautFormulaireStandard = "defaut2";
    z.DonneClassesCSSParentes(surface, ecran);
    EXPECT_EQ(ecran, "defaut2");
    // On a fixed page the panel type of the document chooses among the panel defaults.
    TParamGeneraux& g = env.Generaux();
    g.ClasseCSSDefautPanneauHaut = "haut";
    g.ClasseCSSDefautPanneauGauche = "gauche";
    g.ClasseCSSDefautPanneauDroit = "droit";
    g.ClasseCSSDefautPageAcces = "acces";
    // Panel types 2 to 5 pick haut, gauche, droit and acces when the surface's kind is 5. Type 1,
    // an empty type, and kind 2 with type 3 fall back to the form default defaut2.
    for (const auto& [panneau, typePanneau, attendu] : std::initializer_list<std::tuple<int, const char*, const char*>>{
             {5, "2", "haut"}, {5, "3", "gauche"}, {5, "4", "droit"}, {5, "5", "acces"}, {5, "1", "defaut2"},
             {5, nullptr, "defaut2"}, {2, "3", "defaut2"}}) {
        fenetre.DonneStructure()->TypeTraitement = panneau;
        if (typePanneau)
            doc->EcritGeneral("TypePanneau", typePanneau);
        else
            doc->EcritGeneral("TypePanneau", "");
        ecran.clear();
        z.DonneClassesCSSParentes(surface, ecran);
        EXPECT_EQ(ecran, attendu) << panneau << " " << (typePanneau ? typePanneau : "-");
    }

    // Inside nested containers: the nearest container class, else the form's class as screen
    // class.
    env.Generaux().ClasseCSSDefautFormulaireStandard = "";
    fenetre.DonneStructure()->ClasseCSS = "form";
    ZoneTest cadre(fenetre.DonneStructure(), Traitement(), 1006);
    auto* interne = new FausseFenetre;
    // The inner window goes with the container's control, and so with the container zone. The
    // zones are locals destroyed in reverse, dedans, cadre2, cadre, so none of them outlives the
    // inner window it lies on.
    cadre.CreeControle(&fenetre, 0, 0, 100, 100, interne);
    ZoneTest cadre2(interne->DonneStructure(), Traitement(), 1006);
    auto* interne2 = new FausseFenetre;
    cadre2.CreeControle(interne, 0, 0, 50, 50, interne2);
    ZoneTest dedans(interne2->DonneStructure(), Traitement());
    dedans.ComposantProprietaire = interne2;
    surface = ecran = "";
    dedans.DonneClassesCSSParentes(surface, ecran);
    EXPECT_EQ(surface + "|" + ecran, "|form");
    // The class sits on the outer container and cadre2 has none, so the search passes over cadre2.
    // Once boite is found, the form's class is no longer reported.
    cadre.ClasseCSS = "boite";
    surface = ecran = "";
    dedans.DonneClassesCSSParentes(surface, ecran);
    EXPECT_EQ(surface + "|" + ecran, "boite|");
}

TEST_F(StylesZone, FontTexts)
{
    ZoneTest z(fenetre.DonneStructure(), Traitement());
    z.ComposantProprietaire = &fenetre;
    TPoliceZone police;
    EXPECT_FALSE(z.AppliqueFonte(&police));
    z.Fonte = "Verdana;;BI;";
    z.PoliceOk = true;
    // A null font asks whether the zone has one, with nothing to fill.
    EXPECT_TRUE(z.AppliqueFonte(nullptr));
    ASSERT_TRUE(z.AppliqueFonte(&police));
    EXPECT_EQ(police.Nom, "Verdana");
    EXPECT_EQ(police.Taille, 11);
    EXPECT_TRUE(police.Gras);
    EXPECT_TRUE(police.Italique);
    EXPECT_FALSE(police.Souligne);
    EXPECT_EQ(police.Couleur, 0);
    z.Fonte = ";14;U;10-20-30";
    z.AppliqueFonte(&police);
    EXPECT_EQ(police.Nom, "Arial");
    EXPECT_EQ(police.Taille, 14);
    EXPECT_TRUE(police.Souligne);
    EXPECT_FALSE(police.Gras);
    EXPECT_EQ(police.Couleur, CouleurRGB(10, 20, 30));

    // Print layout: the surface's font, else the document's, else Courier 8.
    doc->Impression = true;
    // Takes the zone's own font out of play. The other sources are then added from the weakest to
    // the strongest, so a lower one never has to be removed.
    z.PoliceOk = false;
    z.AppliqueFonte(&police);
    EXPECT_EQ(police.Nom, "courier");
    EXPECT_EQ(police.Taille, 8);
    doc->EcritGeneral("Fonte", "Times;9;;0-0-255");
    z.AppliqueFonte(&police);
    EXPECT_EQ(police.Nom, "Times");
    EXPECT_EQ(police.Couleur, CouleurRGB(0, 0, 255));
    fenetre.DonneStructure()->Fonte = "Tahoma;10;;";
    fenetre.DonneStructure()->PoliceOk = true;
    z.AppliqueFonte(&police);
    EXPECT_EQ(police.Nom, "Tahoma");
}

TEST_F(StylesZone, ThemeDateChoosesTheRendering)
{
    for (const auto& [date, ancien] : std::initializer_list<std::pair<const char*, bool>>{
             {"", true}, {"2014-12-31", true}, {"2015-01-01", false}, {"2020-01-01", false}}) {
        dossier.VersionTheme = date;
        EXPECT_EQ(ThemeAncienStyle(), ancien) << date;
    }
}

TEST(ClassesEnglobantes, ANestLaidOutUnderTheMemoPassesEachContainerOnce)
{
    // Surface k + 1 is the inner surface of container k, which lies on surface k; container 10
    // bears a class. Surfaces are asked in loading order, first without the memo, then with it.
    const int nombre = 2000;
    // Held by pointer because zones and surfaces keep each other's addresses while the vectors
    // grow and move their elements.
    std::vector<std::unique_ptr<TStructFenetreIntegree>> surfaces;
    std::vector<std::unique_ptr<ZoneTest>> cadres;
    surfaces.push_back(std::make_unique<TStructFenetreIntegree>());
    surfaces[0]->ClasseCSS = "form";
    for (int k = 0; k < nombre; ++k) {
        cadres.push_back(std::make_unique<ZoneTest>(surfaces[k].get(), nullptr, 1006));
        surfaces.push_back(std::make_unique<TStructFenetreIntegree>());
        surfaces.back()->LieAuConteneur(nullptr, cadres.back().get());
    }
    cadres[10]->ClasseCSS = "boite";
    std::vector<TClassesEnglobantes> sans;
    for (int k = 1; k <= nombre; ++k)
        sans.push_back(DonneClassesEnglobantes(surfaces[k].get()));
    // Not handed to the calls: it takes effect by existing, so it must come after the loop that
    // collects the plain results.
    TMemoClassesEnglobantes memo;
    for (int k = 1; k <= nombre; ++k) {
        const TClassesEnglobantes avec = DonneClassesEnglobantes(surfaces[k].get());
        EXPECT_EQ(avec.Cadre, sans[k - 1].Cadre) << k;
        EXPECT_EQ(avec.Sommet, sans[k - 1].Sommet) << k;
        // Container 10 lies on surface 10 and holds surface 11. From surface 10 the climb passes
        // containers 9 to 0, finds no class and ends at surface 0; from surface 11 on it stops at
        // container 10 and reports no top surface.
        EXPECT_EQ(avec.Cadre, k > 10 ? cadres[10].get() : nullptr) << k;
        EXPECT_EQ(avec.Sommet, k > 10 ? nullptr : surfaces[0].get()) << k;
    }
    // Climbing afresh would pass k containers up to k = 10 and k - 10 after that, 1,981,100 in
    // all. A limit of 2000 leaves one step per surface on average, the rest coming from the memo.
    EXPECT_LE(memo.DonneNombrePas(), static_cast<std::size_t>(nombre));
}

} // namespace
