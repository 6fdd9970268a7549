// The chart settings: defaults, the chart part of the zone line for each chart kind, the reading
// of each key, and lines that come back as they were read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "tests/zones/PiecesGraphe.h"
#include "zones/StructureGraphique.h"

namespace {

using Reglage = std::function<void(TStructureGraphique&)>;

// Reads a part into fresh settings and writes it back, so that a test can compare the two texts.
// The settings must be new each time, since values from an earlier reading would otherwise show up
// in the result.
std::string Relu(const std::string& partie)
{
    TStructureGraphique g;
    vttest::LitPartieGraphe(g, partie);
    return g.EcritParametres();
}

void Series(TListeStrings& l, std::initializer_list<const char*> textes)
{
    for (const char* t : textes)
        l.Ajoute(t);
}

// What the writer puts out for an automatic data source left at its defaults; the leading comma
// lets it follow another piece. It is spelled out here, not built from the settings, so a changed
// default makes the tests fail.
const std::string Auto = ",SourceDonneesAutomatique=Oui,NomTableauValeurs=,NoColonneEtiquette=1,NoColonnesValeurs=2,"
                         "CouleursSeries=";
const std::string Jauges = ",CouleurJauge2=36;112;250;1-0;0;0-12,CouleurObjectif=192;192;192;0.2";

TEST(StructureGraphique, DefaultsAndTheirChartPart)
{
    const TStructureGraphique g;
    EXPECT_EQ(g.TypeGraphe, "Histogramme");
    EXPECT_EQ(g.SousTypeGraphe, "Standard");
    EXPECT_FALSE(g.BarresHorizontales);
    EXPECT_TRUE(g.SourceDonneesAutomatique && g.AfficherDonneesOk && g.AfficherValeursOk && g.AfficherPourcentsOk &&
                g.EtiquettesVisibles && g.BordureLegende);
    EXPECT_FALSE(g.BordureGraphe || g.Ombre || g.AfficherValeurObjectifOk || g.SensLegendeHorizontal ||
                 g.FunnelHauteurBlocProportionnelle || g.FunnelLargeurBlocProportionnelle ||
                 g.FunnelPresentationInversee);
    EXPECT_EQ(g.ParametresPourcents, "0;0;0-12");
    EXPECT_EQ(g.NombreDecimales, "0");
    EXPECT_EQ(g.AngleEtiquette, "0");
    EXPECT_EQ(g.CouleurFondGraphe, "#FFFFFF");
    EXPECT_EQ(g.NoColonneEtiquette, "1");
    EXPECT_EQ(g.NoColonnesValeurs, "2");
    EXPECT_EQ(g.NbDivisionsJauge, 6);
    EXPECT_EQ(g.ValeurMinimale, "Auto");
    EXPECT_EQ(g.ValeurMaximale, "Auto");
    EXPECT_EQ(g.Legende, "Aucune");
    EXPECT_EQ(g.Series->DonneNombre(), 0);
    EXPECT_EQ(g.Etiquettes->DonneNombre(), 0);
    const std::string couleurs[] = {g.CouleurInterval1, g.CouleurInterval2, g.CouleurInterval3, g.CouleurInterval4,
                                    g.CouleurInterval5};
    EXPECT_EQ(std::vector<std::string>(std::begin(couleurs), std::end(couleurs)),
              (std::vector<std::string> {"#008000", "#80FF00", "#FFFF80", "#FF8040", "#FF0000"}));
    EXPECT_EQ(g.CouleurJauge2, "36;112;250;1-0;0;0-12");
    EXPECT_EQ(g.CouleurObjectif, "192;192;192;0.2");
    // The part is not a dump of every setting: the legend "Aucune", the angle "0" and the bounds
    // "Auto" are left out, while an empty NomTableauValeurs or CouleursSeries is still written.
    EXPECT_EQ(g.EcritParametres(), ",TypeGraphe=Histogramme,SousTypeGraphe=Standard" + Auto +
                                       ",CouleursFondCourbes=,GraphesParticuliersSeries=,EtiquettesVisibles=Oui");
}

// Each chart kind with the settings that its writer looks at; the part is written, read back
// piece by piece into new settings, and written again to the same text.
TEST(StructureGraphique, ChartPartOfEachKindAndItsRoundTrip)
{
    // Each case changes default settings through regle, and attendu is the exact part that must
    // come out. Some cases also set values that their kind does not write, to show that the writer
    // drops them.
    const struct {
        const char* nom;
        Reglage regle;
        std::string attendu;
    } cas[] = {
        {"horizontal bars", [](TStructureGraphique& g) {
             // Horizontal bars lose CouleursFondCourbes and GraphesParticuliersSeries, which the
             // default histogram writes even when empty.
             g.BarresHorizontales = true;
             g.NomTableauValeurs = "T";
             g.NoColonnesValeurs = "2;3";
             g.CouleursSeries = "c1;c2";
             // Choosing a legend position also brings out BordureLegende, here with its default.
             g.Legende = "Est";
             g.AngleEtiquette = "45";
         },
         ",TypeGraphe=Histogramme,SousTypeGraphe=Standard,SourceDonneesAutomatique=Oui,NomTableauValeurs=T,"
         "NoColonneEtiquette=1,NoColonnesValeurs=2;3,CouleursSeries=c1;c2,Legende=Est,BordureLegende=Oui,"
         "AngleEtiquette=45,BarresHorizontales=Oui,EtiquettesVisibles=Oui"},
        {"curve with typed series", [](TStructureGraphique& g) {
             g.TypeGraphe = "Courbe";
             g.SousTypeGraphe = "Type 2";
             // With the automatic source off, the table keys give way to one SerieN key per
             // series, numbered from 1, and a single Etiquettes key joined with semicolons.
             g.SourceDonneesAutomatique = false;
             Series(*g.Series, {"S1|1;2", "S2|3;4"});
             Series(*g.Etiquettes, {"A", "B"});
             g.Legende = "Sud";
             // Two flags that are off behave differently here: BordureLegende is written as Non
             // because a legend is present, whereas EtiquettesVisibles is simply left out.
             g.BordureLegende = false;
             g.SensLegendeHorizontal = true;
             // Commas separate the pieces of a line, so the writer puts a backslash before commas
             // and brackets: this title becomes Ventes\, \[2024\].
             g.Titre = "Ventes, [2024]";
             g.TitreAxeX = "x,1";
             g.TitreAxeY = "y";
             g.ValeurMinimale = "0";
             g.ValeurMaximale = "100";
             g.BordureGraphe = g.Ombre = true;
             g.CouleurFondGraphe = "#EEEEEE";
             g.EtiquettesVisibles = false;
         },
         ",TypeGraphe=Courbe,SousTypeGraphe=Type 2,SourceDonneesAutomatique=Non,Serie1=S1|1;2,Serie2=S2|3;4,"
         "Etiquettes=A;B,Legende=Sud,BordureLegende=Non,SensLegendeHorizontal=Oui,Titre=Ventes\\, \\[2024\\],"
         "CouleurFondGraphe=#EEEEEE,TitreAxeX=x\\,1,TitreAxeY=y,ValeurMinimale=0,ValeurMaximale=100,"
         "BordureGraphe=Oui,Ombre=Oui"},
        {"curve from a table", [](TStructureGraphique& g) {
             g.TypeGraphe = "Courbe";
             g.CouleursFondCourbes = "O;N";
             g.GraphesParticuliersSeries = "Auto;Histogramme";
         },
         ",TypeGraphe=Courbe,SousTypeGraphe=Standard" + Auto +
             ",CouleursFondCourbes=O;N,GraphesParticuliersSeries=Auto;Histogramme,EtiquettesVisibles=Oui"},
        {"bubbles: no legend", [](TStructureGraphique& g) {
             g.TypeGraphe = "Bulle";
             g.NoColonneValeurs2 = "3";
             g.NoColonneValeurs3 = "4";
             // The part of a bubble chart holds no legend, so this value must not appear, while
             // NoColonneValeurs2 and NoColonneValeurs3 must.
             g.Legende = "Est";
         },
         ",TypeGraphe=Bulle,SousTypeGraphe=Standard" + Auto + ",NoColonneValeurs2=3,NoColonneValeurs3=4"},
        {"radar: no legend, no angle", [](TStructureGraphique& g) {
             g.TypeGraphe = "Radar";
             g.Legende = "Ouest";
             g.AngleEtiquette = "30";
             // Of the four settings changed after the kind, only ValeurMaximale is written; the
             // legend, the label angle and the axis title are dropped.
             g.ValeurMaximale = "50";
             g.TitreAxeX = "x";
         },
         ",TypeGraphe=Radar,SousTypeGraphe=Standard" + Auto + ",ValeurMaximale=50"},
        {"area", [](TStructureGraphique& g) {
             g.TypeGraphe = "Aire";
             g.AngleEtiquette = "-30";
         },
         ",TypeGraphe=Aire,SousTypeGraphe=Standard" + Auto + ",AngleEtiquette=-30,EtiquettesVisibles=Oui"},
        {"pie", [](TStructureGraphique& g) { g.TypeGraphe = "Secteur"; },
         ",TypeGraphe=Secteur,SousTypeGraphe=Standard" + Auto +
             ",AfficherDonneesOk=Oui,AfficherValeursOk=Oui,NombreDecimales=0,Unite=,AfficherPourcentsOk=Oui,"
             "ParametresPourcents=0;0;0-12"},
        {"donut without data or values", [](TStructureGraphique& g) {
             g.TypeGraphe = "Donut";
             // An empty sub-type is left out altogether, key included.
             g.SousTypeGraphe.clear();
             g.NomTableauValeurs = "V";
             // Switching off AfficherValeursOk also removes NombreDecimales and Unite; the
             // percentages depend on their own flag and stay.
             g.AfficherDonneesOk = g.AfficherValeursOk = false;
             g.ParametresPourcents = "255;0;0-14";
             g.AfficherValeurObjectifOk = true;
         },
         ",TypeGraphe=Donut,SourceDonneesAutomatique=Oui,NomTableauValeurs=V,NoColonneEtiquette=1,"
         "NoColonnesValeurs=2,CouleursSeries=,AfficherPourcentsOk=Oui,ParametresPourcents=255;0;0-14"},
        {"progress bar", [](TStructureGraphique& g) {
             g.TypeGraphe = "Progress";
             // A progress bar has no data source keys: its label, value and target are direct
             // texts, and they are escaped like titles.
             g.EtiquetteJauge = "Avancement, %";
             g.ValeurJauge = "[X]";
             g.ValeurObjectif = "80";
             g.AfficherValeurObjectifOk = true;
             g.Titre = "T";
             // This setting and the next two are not part of a progress bar and must not show up
             // in its text.
             g.ValeurMinimale = "5";
             g.ValeurInterval1 = "10";
             g.NbDivisionsJauge = 4;
         },
         ",TypeGraphe=Progress,SousTypeGraphe=Standard,EtiquetteJauge=Avancement\\, %,ValeurJauge=\\[X\\],"
         "ValeurObjectif=80" + Jauges +
             ",Titre=T,AfficherValeursOk=Oui,NombreDecimales=0,Unite=,AfficherPourcentsOk=Oui,"
             "ParametresPourcents=0;0;0-12,AfficherValeurObjectifOk=Oui"},
        {"gauge with bounds 1 and 3", [](TStructureGraphique& g) {
             g.TypeGraphe = "Jauge";
             // A colour is written when its own bound or the one before it is set, because a bound
             // separates two intervals. Bounds 1 and 3 thus bring out colours 1 to 4: 1 and 2
             // around the bound 10, 3 and 4 around the bound 30. Colour 5 has neither bound 4 nor
             // bound 5 and is left out.
             g.ValeurInterval1 = "10";
             g.ValeurInterval3 = "30";
             g.ValeurMinimale = "0";
         },
         ",TypeGraphe=Jauge,SousTypeGraphe=Standard" + Jauges +
             ",NbDivisionsJauge=6,ValeurInterval1=10,CouleurInterval1=#008000,CouleurInterval2=#80FF00,"
             "ValeurInterval3=30,CouleurInterval3=#FFFF80,CouleurInterval4=#FF8040,ValeurMinimale=0,"
             "AfficherValeursOk=Oui,NombreDecimales=0,Unite=,EtiquettesVisibles=Oui"},
        {"gauge from its second bound, no divisions", [](TStructureGraphique& g) {
             g.TypeGraphe = "Jauge";
             // With bound 1 empty, the numbering shifts down: the bound 20 comes out as
             // ValeurInterval1, and the default colours 2 and 3, #80FF00 and #FFFF80, come out as
             // CouleurInterval1 and CouleurInterval2. The round trip still holds because the text
             // read back is already in the shifted form.
             g.ValeurInterval2 = "20";
             // Zero divisions and an empty CouleurJauge2 are left out of the part, not written as
             // empty values.
             g.NbDivisionsJauge = 0;
             g.CouleurJauge2.clear();
             g.AfficherValeursOk = false;
         },
         ",TypeGraphe=Jauge,SousTypeGraphe=Standard,CouleurObjectif=192;192;192;0.2,ValeurInterval1=20,"
         "CouleurInterval1=#80FF00,CouleurInterval2=#FFFF80,EtiquettesVisibles=Oui"},
        {"gauge with every bound", [](TStructureGraphique& g) {
             g.TypeGraphe = "Jauge";
             g.ValeurInterval1 = "1";
             g.ValeurInterval2 = "2";
             g.ValeurInterval3 = "3";
             g.ValeurInterval4 = "4";
             // No sixth colour follows the fifth bound, so the bounds end with CouleurInterval5.
             g.ValeurInterval5 = "5";
             g.EtiquettesVisibles = false;
         },
         ",TypeGraphe=Jauge,SousTypeGraphe=Standard" + Jauges +
             ",NbDivisionsJauge=6,ValeurInterval1=1,CouleurInterval1=#008000,ValeurInterval2=2,"
             "CouleurInterval2=#80FF00,ValeurInterval3=3,CouleurInterval3=#FFFF80,ValeurInterval4=4,"
             "CouleurInterval4=#FF8040,ValeurInterval5=5,CouleurInterval5=#FF0000,AfficherValeursOk=Oui,"
             "NombreDecimales=0,Unite="},
        {"funnel", [](TStructureGraphique& g) {
             g.TypeGraphe = "Funnel";
             g.FunnelHauteurBlocProportionnelle = g.FunnelLargeurBlocProportionnelle =
                 g.FunnelPresentationInversee = true;
             // A funnel does not write a minimum, so this value must not appear next to the three
             // funnel flags.
             g.ValeurMinimale = "3";
             g.NombreDecimales = "2";
             g.Unite = "kg";
         },
         ",TypeGraphe=Funnel,SousTypeGraphe=Standard" + Auto +
             ",AfficherDonneesOk=Oui,AfficherValeursOk=Oui,NombreDecimales=2,Unite=kg,AfficherPourcentsOk=Oui,"
             "ParametresPourcents=0;0;0-12,FunnelHauteurBlocProportionnelle=Oui,"
             "FunnelLargeurBlocProportionnelle=Oui,FunnelPresentationInversee=Oui"},
        // Every value is escaped: a bare comma or bracket would split the line when read back.
        {"series and labels holding commas and brackets", [](TStructureGraphique& g) {
             g.SourceDonneesAutomatique = false;
             Series(*g.Series, {"Nord, Est|1;2"});
             Series(*g.Etiquettes, {"a,b", "[c]"});
             g.Legende = "Nord";
         },
         ",TypeGraphe=Histogramme,SousTypeGraphe=Standard,SourceDonneesAutomatique=Non,Serie1=Nord\\, Est|1;2,"
         "Etiquettes=a\\,b;\\[c\\],Legende=Nord,BordureLegende=Oui,EtiquettesVisibles=Oui"},
        {"typed series without any", [](TStructureGraphique& g) { g.SourceDonneesAutomatique = false; },
         ",TypeGraphe=Histogramme,SousTypeGraphe=Standard,SourceDonneesAutomatique=Non,Etiquettes=,"
         "EtiquettesVisibles=Oui"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TStructureGraphique g;
        c.regle(g);
        EXPECT_EQ(g.EcritParametres(), c.attendu);
        // Relu starts from the expected text, not from g, so a writer and a reader that are wrong
        // in the same way cannot cancel out.
        EXPECT_EQ(Relu(c.attendu), c.attendu);
        // A copy writes the same part.
        EXPECT_EQ(TStructureGraphique(g).EcritParametres(), c.attendu);
    }
}

// A line that lacks a flag whose default is on, or a text that the writer leaves out when empty,
// states it off or empty: it is written back without it; a flag that the line's kind never
// writes keeps its default.
TEST(StructureGraphique, LinesWithoutDefaultOnKeysComeBackAsRead)
{
    // Each line leaves out keys whose defaults are on or not empty. Filling in the defaults on
    // reading would add text that the line never had, for instance EtiquettesVisibles=Oui on the
    // first one.
    const std::string lignes[] = {
        ",TypeGraphe=Histogramme" + Auto + ",CouleursFondCourbes=,GraphesParticuliersSeries=",
        ",TypeGraphe=Secteur,SousTypeGraphe=Standard" + Auto + ",AfficherValeursOk=Oui,NombreDecimales=0,Unite=",
        ",TypeGraphe=Funnel" + Auto + ",AfficherPourcentsOk=Oui,ParametresPourcents=0;0;0-12",
        ",TypeGraphe=Jauge,SousTypeGraphe=Standard,ValeurInterval1=5,CouleurInterval1=#008000,"
        "CouleurInterval2=#80FF00",
        ",TypeGraphe=Progress,CouleurObjectif=1;1;1;1",
        // Keys in another order than the writer's: the kind read last decides.
        ",SourceDonneesAutomatique=Oui,NomTableauValeurs=,NoColonneEtiquette=1,NoColonnesValeurs=2,CouleursSeries=,"
        "TypeGraphe=Donut",
    };
    for (const std::string& l : lignes) {
        SCOPED_TRACE(l);
        TStructureGraphique g;
        vttest::LitPartieGraphe(g, l);
        // Searching backwards from position 0 makes rfind a starts-with test. It picks out the
        // last line, whose pieces are in another order: the writer puts TypeGraphe first, so the
        // text cannot come back as it was.
        const std::string attendu = l.rfind(",SourceDonneesAutomatique", 0) == 0
            ? ",TypeGraphe=Donut" + Auto
            : l;
        EXPECT_EQ(g.EcritParametres(), attendu);
        // The copy must also carry over what the line left out, or it would write the defaults
        // back in.
        EXPECT_EQ(TStructureGraphique(g).EcritParametres(), attendu);
    }
    // The state behind it: off where the kind writes the flag, the default elsewhere.
    TStructureGraphique secteur;
    // This pie line has AfficherValeursOk but neither AfficherDonneesOk nor AfficherPourcentsOk,
    // so those two turn off. EtiquettesVisibles is not a key that a pie writes, so its absence
    // says nothing and the default stays.
    vttest::LitPartieGraphe(secteur, lignes[1]);
    EXPECT_FALSE(secteur.AfficherDonneesOk);
    EXPECT_FALSE(secteur.AfficherPourcentsOk);
    EXPECT_TRUE(secteur.EtiquettesVisibles);
    TStructureGraphique histogramme;
    // For a histogram it is the other way round: EtiquettesVisibles is one of its keys, so its
    // absence means off, while AfficherDonneesOk is not and stays on. The missing SousTypeGraphe
    // reads as empty, not as Standard.
    vttest::LitPartieGraphe(histogramme, lignes[0]);
    EXPECT_FALSE(histogramme.EtiquettesVisibles);
    EXPECT_TRUE(histogramme.AfficherDonneesOk);
    EXPECT_EQ(histogramme.SousTypeGraphe, "");
    TStructureGraphique jauge;
    // The missing gauge keys replace the defaults, 6 divisions and a CouleurJauge2 text, with 0
    // and an empty text, the two values that the writer leaves out.
    vttest::LitPartieGraphe(jauge, lignes[3]);
    EXPECT_EQ(jauge.NbDivisionsJauge, 0);
    EXPECT_EQ(jauge.CouleurJauge2, "");
    // Once edited (the inspector edits a copy), the settings are written as they stand.
    TStructureGraphique copie(histogramme);
    copie.EtiquettesVisibles = true;
    // Assigning a key after the edit must not apply the rule for absent keys again, which would
    // turn the flag back off.
    copie.AffecteParametre("Titre", "T");
    EXPECT_TRUE(copie.EtiquettesVisibles);
}

// The number of gauge divisions is read by its leading digits (0 when there are none, and then
// not written back); the other settings are texts, kept as read.
TEST(StructureGraphique, DivisionsByLeadingDigitsOtherValuesAsRead)
{
    // Here lu fetches the field under test as text, so that numbers and texts share one table. The
    // count 99999999999 does not fit a 32-bit int and stops at its maximum, 2147483647; "-3"
    // starts with a sign, not a digit, and gives 0.
    const struct {
        const char* cle;
        const char* valeur;
        std::function<std::string(const TStructureGraphique&)> lu;
        const char* attendu;
    } cas[] = {
        {"NbDivisionsJauge", "abc", [](const auto& g) { return std::to_string(g.NbDivisionsJauge); }, "0"},
        {"NbDivisionsJauge", "12abc", [](const auto& g) { return std::to_string(g.NbDivisionsJauge); }, "12"},
        {"NbDivisionsJauge", "99999999999", [](const auto& g) { return std::to_string(g.NbDivisionsJauge); },
         "2147483647"},
        {"NbDivisionsJauge", "-3", [](const auto& g) { return std::to_string(g.NbDivisionsJauge); }, "0"},
        {"NbDivisionsJauge", "", [](const auto& g) { return std::to_string(g.NbDivisionsJauge); }, "0"},
        {"NbDivisionsJauge", "0", [](const auto& g) { return std::to_string(g.NbDivisionsJauge); }, "0"},
        {"NbDivisionsJauge", "12", [](const auto& g) { return std::to_string(g.NbDivisionsJauge); }, "12"},
        {"NombreDecimales", "deux", [](const auto& g) { return g.NombreDecimales; }, "deux"},
        {"AngleEtiquette", "4 5", [](const auto& g) { return g.AngleEtiquette; }, "4 5"},
        {"NoColonneEtiquette", "-1", [](const auto& g) { return g.NoColonneEtiquette; }, "-1"},
        {"NoColonnesValeurs", "2;a", [](const auto& g) { return g.NoColonnesValeurs; }, "2;a"},
        {"NoColonneValeurs2", "x", [](const auto& g) { return g.NoColonneValeurs2; }, "x"},
    };
    for (const auto& c : cas) {
        TStructureGraphique g;
        g.AffecteParametre("TypeGraphe", "Jauge");
        g.AffecteParametre(c.cle, c.valeur);
        EXPECT_EQ(c.lu(g), c.attendu) << c.cle << "=" << c.valeur;
    }
    // A count without digits becomes 0 and disappears on writing; 7x comes back as 7.
    EXPECT_EQ(Relu(",TypeGraphe=Jauge,NbDivisionsJauge=abc"), ",TypeGraphe=Jauge");
    EXPECT_EQ(Relu(",TypeGraphe=Jauge,NbDivisionsJauge=7x"), ",TypeGraphe=Jauge,NbDivisionsJauge=7");
    // The angle is a text, so a value that is no number must survive the round trip unchanged.
    EXPECT_EQ(Relu(",TypeGraphe=Aire,SourceDonneesAutomatique=Non,Etiquettes=,AngleEtiquette=droit"),
              ",TypeGraphe=Aire,SourceDonneesAutomatique=Non,Etiquettes=,AngleEtiquette=droit");
    // Empty labels keep their places, the first one too.
    EXPECT_EQ(Relu(",TypeGraphe=Aire,SourceDonneesAutomatique=Non,Etiquettes=;b;c"),
              ",TypeGraphe=Aire,SourceDonneesAutomatique=Non,Etiquettes=;b;c");
}

TEST(StructureGraphique, EachKeyOfTheTable)
{
    TStructureGraphique g;
    // The pairs are applied in this order, and some are there for what they must not do: the
    // lower-case typegraphe must not replace Courbe, Inconnue must be ignored, and the empty
    // Etiquettes comes after A;;B.
    const std::pair<const char*, const char*> cles[] = {
        {"TypeGraphe", "Courbe"}, {"SousTypeGraphe", "S"}, {"NomTableauValeurs", "TV"},
        {"CouleursSeries", "cs"}, {"CouleursFondCourbes", "O"}, {"GraphesParticuliersSeries", "Auto"},
        {"ValeurMinimale", "-1"}, {"ValeurMaximale", "9"}, {"Legende", "Nord"}, {"SensLegendeHorizontal", "Non"},
        {"BordureLegende", "oui"}, {"Titre", "t"}, {"TitreAxeX", "x"}, {"TitreAxeY", "y"},
        {"SourceDonneesAutomatique", "Non"}, {"BordureGraphe", "Oui"}, {"Ombre", "Oui"},
        {"AfficherDonneesOk", "1"}, {"Unite", "u"}, {"AfficherValeursOk", "Oui"},
        {"AfficherValeurObjectifOk", "Oui"}, {"AfficherPourcentsOk", "Non"}, {"ParametresPourcents", "p"},
        {"EtiquettesVisibles", "Oui"}, {"BarresHorizontales", "Oui"}, {"CouleurFondGraphe", "#000000"},
        {"Serie12", "douze"}, {"Serie3", "trois"}, {"SerieX", "x"}, {"Etiquettes", "A;;B"}, {"Etiquettes", ""},
        {"EtiquetteJauge", "ej"}, {"ValeurJauge", "vj"}, {"ValeurObjectif", "vo"}, {"ValeurInterval4", "v4"},
        {"CouleurInterval5", "c5"}, {"CouleurJauge2", "cj"}, {"CouleurObjectif", "co"},
        {"FunnelHauteurBlocProportionnelle", "Oui"}, {"FunnelLargeurBlocProportionnelle", "Non"},
        {"FunnelPresentationInversee", "Oui"}, {"typegraphe", "Radar"}, {"Inconnue", "?"},
    };
    for (const auto& [cle, valeur] : cles)
        g.AffecteParametre(cle, valeur);
    EXPECT_EQ(g.TypeGraphe, "Courbe");
    EXPECT_EQ(g.SousTypeGraphe, "S");
    EXPECT_EQ(g.NomTableauValeurs, "TV");
    EXPECT_EQ(g.CouleursSeries, "cs");
    EXPECT_EQ(g.CouleursFondCourbes, "O");
    EXPECT_EQ(g.GraphesParticuliersSeries, "Auto");
    EXPECT_EQ(g.ValeurMinimale, "-1");
    EXPECT_EQ(g.ValeurMaximale, "9");
    EXPECT_EQ(g.Legende, "Nord");
    // The key's presence is enough here: the value read was Non, and the flag is on all the same.
    EXPECT_TRUE(g.SensLegendeHorizontal);
    // These flags need the exact text Oui: "oui" here and "1" for AfficherDonneesOk below both
    // read as off.
    EXPECT_FALSE(g.BordureLegende);
    EXPECT_EQ(g.Titre + g.TitreAxeX + g.TitreAxeY, "txy");
    EXPECT_FALSE(g.SourceDonneesAutomatique);
    EXPECT_TRUE(g.BordureGraphe && g.Ombre && g.AfficherValeursOk && g.AfficherValeurObjectifOk &&
                g.EtiquettesVisibles && g.BarresHorizontales);
    EXPECT_FALSE(g.AfficherDonneesOk);
    EXPECT_FALSE(g.AfficherPourcentsOk);
    EXPECT_EQ(g.Unite, "u");
    EXPECT_EQ(g.ParametresPourcents, "p");
    EXPECT_EQ(g.CouleurFondGraphe, "#000000");
    // The series are appended in reading order and the number in the key is not used for sorting:
    // Serie12 stays ahead of Serie3, and even SerieX is taken.
    EXPECT_EQ(g.Series->Joint("|"), "douze|trois|x");
    // The empty label between the two semicolons keeps its place, and the later empty Etiquettes
    // piece has not cleared the list.
    EXPECT_EQ(g.Etiquettes->Joint("|"), "A||B");
    EXPECT_EQ(g.EtiquetteJauge + g.ValeurJauge + g.ValeurObjectif, "ejvjvo");
    EXPECT_EQ(g.ValeurInterval4, "v4");
    EXPECT_EQ(g.CouleurInterval5, "c5");
    EXPECT_EQ(g.CouleurJauge2, "cj");
    EXPECT_EQ(g.CouleurObjectif, "co");
    EXPECT_TRUE(g.FunnelHauteurBlocProportionnelle && g.FunnelPresentationInversee);
    EXPECT_FALSE(g.FunnelLargeurBlocProportionnelle);
}

TEST(StructureGraphique, CopyHasItsOwnLists)
{
    TStructureGraphique g;
    g.Series->Ajoute("S|1");
    g.Etiquettes->Ajoute("A");
    TStructureGraphique copie(g);
    // Both lists of the copy are changed, one by adding and one by writing through the pointer
    // that DonneChaine returns; if the copy shared its lists, g would show T|2 and B.
    copie.Series->Ajoute("T|2");
    *copie.Etiquettes->DonneChaine(0) = "B";
    EXPECT_EQ(g.Series->Joint(";"), "S|1");
    EXPECT_EQ(g.Etiquettes->Joint(";"), "A");
    EXPECT_EQ(copie.Series->Joint(";"), "S|1;T|2");
}

} // namespace
