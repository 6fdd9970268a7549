// The chart dialog's model: type entries, presentation rules, gauge boxes, composite colour texts,
// series colour codes, the series of a standard list ("a-b" ranges) and the typed table.
#include <gtest/gtest.h>

#include "base/ListeStrings.h"
#include "inspector/ProprietesGraphe.h"
#include "inspector/SourcesGraphe.h"
#include "platform/TexteAnsi.h"
#include "zones/StructureGraphique.h"

using namespace plat::litteraux;
using namespace graphe;

namespace {

TEST(ProprietesGraphe, TypeEntriesAndSubTypes)
{
    TStructureGraphique g;
    // "Barre" is an entry of the dialog and not a stored type: it stands for "Histogramme" with
    // the horizontal flag set, which is why applying it below stores "Histogramme".
    g.BarresHorizontales = true;
    EXPECT_EQ(EntreeType(g), "Barre");
    AppliqueEntreeType("Barre", g);
    EXPECT_EQ(g.TypeGraphe, "Histogramme");
    EXPECT_TRUE(g.BarresHorizontales);
    // Choosing another entry has to reset the horizontal flag as well as the type, or the flag
    // would outlive the entry it belongs to.
    AppliqueEntreeType("Courbe", g);
    EXPECT_FALSE(g.BarresHorizontales);
    EXPECT_EQ(EntreeType(g), "Courbe");
    EXPECT_EQ(SousTypes("Jauge"), (std::vector<std::string>{"Type 1", "Type 2", "Type 3"}));
    EXPECT_EQ(SousTypes("Barre").size(), 2u);
    EXPECT_TRUE(SousTypes("Aire").empty());
    EXPECT_EQ(EntreesTypes().size(), 11u);
}

TEST(ProprietesGraphe, PresentationByType)
{
    // Each row gives a type and sub-type, then the expected rules. "Histogramme" and "Barre"
    // differ here only in the angle, and "Aire" has an angle but no axis titles.
    const struct {
        const char* type;
        const char* sousType;
        PanneauSeries series;
        SourceImposee source;
        bool legende, axes, angle, bulle, nombreSeries;
        int ombre;
    } cas[] = {
        {"Histogramme", "Type 1", PanneauSeries::Sources, SourceImposee::Aucune, true, true, true, false, true, 1},
        {"Barre", "Type 2", PanneauSeries::Sources, SourceImposee::Aucune, true, true, false, false, true, 1},
        {"Aire", "", PanneauSeries::Sources, SourceImposee::Aucune, true, false, true, false, true, 1},
        {"Secteur", "Type 1", PanneauSeries::Sources, SourceImposee::Aucune, true, false, false, false, true, 1},
        {"Bulle", "", PanneauSeries::Sources, SourceImposee::Liste, false, false, false, true, true, 0},
        {"Radar", "", PanneauSeries::ListeSeule, SourceImposee::Liste, false, false, false, false, false, 0},
        {"Funnel", "", PanneauSeries::FormulaireSeul, SourceImposee::Formulaire, false, false, false, false, false, -1},
        {"Jauge", "Type 1", PanneauSeries::Jauge, SourceImposee::Aucune, false, false, false, false, true, -1},
        {"Progress", "Type 2", PanneauSeries::Progress, SourceImposee::Aucune, false, false, false, false, true, -1},
    };
    for (const auto& c : cas) {
        const TPresentation p = Presentation(c.type, c.sousType);
        EXPECT_EQ(p.Series, c.series) << c.type;
        EXPECT_EQ(p.Source, c.source) << c.type;
        EXPECT_EQ(p.Legende, c.legende) << c.type;
        EXPECT_EQ(p.TitresAxes, c.axes) << c.type;
        EXPECT_EQ(p.Angle, c.angle) << c.type;
        EXPECT_EQ(p.ColonnesBulle, c.bulle) << c.type;
        // The form choice has no column of its own in the table. It is expected to be the opposite
        // of the bubble columns, so among these rows only "Bulle" refuses it.
        EXPECT_EQ(p.ChoixFormulaire, !c.bulle) << c.type;
        EXPECT_EQ(p.NombreSeries, c.nombreSeries) << c.type;
        EXPECT_EQ(p.Ombre, c.ombre) << c.type;
    }
    // These flags are not in the table, and an empty sub-type is enough to get them.
    EXPECT_TRUE(Presentation("Funnel", "").LibellesReels);
    EXPECT_TRUE(Presentation("Progress", "").AfficherObjectif);
    EXPECT_FALSE(Presentation("Jauge", "").AfficherObjectif);
}

TEST(ProprietesGraphe, GaugeBoxesAndTheirCascade)
{
    TStructureGraphique g;
    // The first box is ticked even when the structure holds no interval value.
    EXPECT_EQ(CasesInitiales(g), (TCasesIntervalles{true, false, false, false}));
    g.ValeurInterval2 = "20";
    EXPECT_EQ(CasesInitiales(g), (TCasesIntervalles{true, true, false, false}));
    // Interval 3 still has no value, yet its box is expected ticked along with the fourth: a
    // filled interval brings the boxes before it.
    g.ValeurInterval4 = "40";
    EXPECT_EQ(CasesInitiales(g), (TCasesIntervalles{true, true, true, true}));
    TCasesIntervalles c{true, true, true, true};
    // Indexes start at 0, so this unticks the second box. The third and fourth go with it and the
    // first stays.
    CocheIntervalle(c, 1, false);
    EXPECT_EQ(c, (TCasesIntervalles{true, false, false, false}));
    CocheIntervalle(c, 3, true);   // ticking ticks no earlier box
    EXPECT_EQ(c, (TCasesIntervalles{true, false, false, true}));
}

TEST(ProprietesGraphe, CompositeColoursReadAndWritten)
{
    // Red in the low byte: "36;112;250" is r=36, g=112, b=250.
    auto j = LitCouleurJauge("36;112;250;1-0;0;0-12");
    // Worked out, 36 + 112 * 256 + 250 * 65536 = 16412708. The first element holds the bar's
    // colour with its opacity as complement, the second the text's colour with its size.
    EXPECT_EQ(j[0].Couleur, 36 | (112 << 8) | (250 << 16));
    EXPECT_EQ(j[0].Complement, "1");
    EXPECT_EQ(j[1].Couleur, 0);
    EXPECT_EQ(j[1].Complement, "12");
    EXPECT_EQ(EcritCouleurJauge(j[0], j[1]), "36;112;250;1-0;0;0-12");
    // Empty: black bar, opacity 1, black text, size 12.
    j = LitCouleurJauge("");
    // The defaults become explicit on writing, so an empty text does not come back empty after a
    // read and a write.
    EXPECT_EQ(EcritCouleurJauge(j[0], j[1]), "0;0;0;1-0;0;0-12");
    // Three components and no opacity: "1"; an unreadable component counts 0.
    EXPECT_EQ(LitCouleurOpacite("192;x;7").Complement, "1");
    // Only the unreadable component is lost: 192 + 0 * 256 + 7 * 65536 = 458944. The components
    // around it keep their places.
    EXPECT_EQ(LitCouleurOpacite("192;x;7").Couleur, 192 | (7 << 16));
    EXPECT_EQ(LitCouleurOpacite("192;192;192;0.25").Complement, "0.25");
    // An empty opacity is written as it stands, leaving a final semicolon. The default "1" comes
    // from the reading side, not from the writing side.
    EXPECT_EQ(EcritCouleurOpacite({255, ""}), "255;0;0;");
    // Here the complement is a size set off by a dash, where the opacity above follows a
    // semicolon. Without it the size is 12.
    EXPECT_EQ(LitCouleurTaille("1;2;3").Complement, "12");
    EXPECT_EQ(EcritCouleurTaille(LitCouleurTaille("1;2;3-18")), "1;2;3-18");
}

TEST(ProprietesGraphe, SeriesColourCodes)
{
    // Each code is read for a chart type and written back, so the last column shows the normalised
    // text. "auto" and "variable" are accepted in lower case and gain their capital. "Transmise|3"
    // keeps its number for "Secteur", but for "Courbe" it falls back to a custom black with
    // opacity 1.
    const struct {
        const char* code;
        const char* type;
        ModeCouleur mode;
        const char* ecrit;
    } cas[] = {
        {"", "Courbe", ModeCouleur::Auto, "Auto"},
        {"auto", "Courbe", ModeCouleur::Auto, "Auto"},
        {"variable", "Courbe", ModeCouleur::Variable, "Variable"},
        {"Transmise|3", "Secteur", ModeCouleur::Transmise, "Transmise|3"},
        {"Transmise|3", "Courbe", ModeCouleur::Personnalisee, "0-0-0-1"},
        {"255-0-0-0.5", "Histogramme", ModeCouleur::Personnalisee, "255-0-0-0.5"},
        {"10-20-30-1", "Aire", ModeCouleur::Personnalisee, "10-20-30-1"},
        {"10-20-30-0.55", "Aire", ModeCouleur::Personnalisee, "10-20-30-1"},   // not an entry: "1"
    };
    for (const auto& c : cas) {
        const TCouleurSerie s = LitCouleurSerie(c.code, c.type);
        EXPECT_EQ(s.Mode, c.mode) << c.code;
        EXPECT_EQ(EcritCouleurSerie(s), c.ecrit) << c.code;
    }
    TCouleurSerie s;
    s.Mode = ModeCouleur::Personnalisee;
    // Red is the low byte, so 0xFF is written "255-0-0". Only the opacity changes from one turn of
    // the loop to the next.
    s.Couleur = 0xFF;
    // The writer also checks the opacity: "0.1" is kept, while an empty text and "2" are both
    // replaced by "1".
    for (const auto& [opacite, ecrit] : {std::pair{"0.1", "255-0-0-0.1"}, std::pair{"", "255-0-0-1"},
                                         std::pair{"2", "255-0-0-1"}}) {
        s.Opacite = opacite;
        EXPECT_EQ(EcritCouleurSerie(s), ecrit);
    }
}

TEST(ProprietesGraphe, SeriesPresentation)
{
    using M = ModeCouleur;
    // The arguments are the chart type, the series' own type and the mode asked for. "Donut" turns
    // the automatic mode into the variable one and leaves a single choice enabled.
    TPresentationSerie p = PresentationSerie("Donut", "", M::Auto);
    EXPECT_EQ(p.Mode, M::Variable);
    EXPECT_EQ(p.Actifs, (std::array<bool, 4>{false, true, false, false}));
    p = PresentationSerie("Secteur", "", M::Auto);   // a disabled ticked mode stays ticked
    EXPECT_EQ(p.Mode, M::Auto);
    EXPECT_TRUE(p.Transmise);
    // "Radar" does the reverse of "Donut": the variable mode asked for comes back as automatic.
    p = PresentationSerie("Radar", "", M::Variable);
    EXPECT_EQ(p.Mode, M::Auto);
    // The series' own type counts here: "Courbe" inside a histogram opens the background choice,
    // while "Auto" below closes it and marks the chart as automatic.
    p = PresentationSerie("Histogramme", "Courbe", M::Auto);
    EXPECT_TRUE(p.Fond);
    EXPECT_TRUE(p.TypeSpecifique);
    EXPECT_FALSE(p.GraphiqueAuto);
    p = PresentationSerie("Histogramme", "Auto", M::Auto);
    EXPECT_FALSE(p.Fond);
    EXPECT_TRUE(p.GraphiqueAuto);
    p = PresentationSerie("Barre", "", M::Auto);
    EXPECT_FALSE(p.TypeSpecifique);
    // The empty braces make an array of four false values: a gauge enables none of the modes.
    EXPECT_EQ(PresentationSerie("Jauge", "", M::Auto).Actifs, (std::array<bool, 4>{}));
}

TEST(SourcesGraphe, RangesExpandAndWriteOneElementPerSeries)
{
    TStructureGraphique g;
    // Two elements give four series: "2" stands for itself and "4-6" expands to 4, 5 and 6.
    g.NoColonnesValeurs = "2;4-6";
    g.CouleursSeries = "Variable;Auto";
    // The second element of this text and of the next one belongs to the range, but the series
    // expanded from "4-6" are expected with type "Auto" and no background. Only the single column
    // "2" takes its stored attributes.
    g.GraphesParticuliersSeries = ";Courbe";
    g.CouleursFondCourbes = "O;O";
    const std::vector<TSerie> s = LitSeries(g);
    // Asserted rather than expected, because the indexes used below would run past the end of a
    // shorter vector.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].Colonne, "2");
    EXPECT_EQ(s[0].Couleur, "Variable");
    EXPECT_EQ(s[0].Type, "Auto");
    EXPECT_TRUE(s[0].Fond);
    for (size_t i = 1; i < 4; ++i) {
        // The offset follows from the range: index 1 is column 4, index 2 is column 5 and index 3
        // is column 6.
        EXPECT_EQ(s[i].Colonne, std::to_string(i + 3));
        EXPECT_EQ(s[i].Couleur, "Auto");
        EXPECT_EQ(s[i].Type, "Auto");
        EXPECT_FALSE(s[i].Fond);
    }
    // Writing does not rebuild the range. Each text gets one element per series, which keeps the
    // four lists aligned by position.
    EcritSeries(s, g);
    EXPECT_EQ(g.NoColonnesValeurs, "2;4;5;6");
    EXPECT_EQ(g.CouleursSeries, "Variable;Auto;Auto;Auto");
    EXPECT_EQ(g.CouleursFondCourbes, "O;N;N;N");
    // A range whose end is below its start gives nothing; an empty first column stays one element.
    g.NoColonnesValeurs = "5-3";
    EXPECT_TRUE(LitSeries(g).empty());
    // The second series gives only its column and leaves the other members to their defaults. The
    // empty first column still takes its place, hence the leading semicolon.
    EcritSeries({TSerie{"", "Auto", "Auto", false}, TSerie{"3"}}, g);
    EXPECT_EQ(g.NoColonnesValeurs, ";3");
}

TEST(SourcesGraphe, TypedTableKeepsSeparatorsAndAdjustsCounts)
{
    TStructureGraphique g;
    // A new structure does not read as an empty table: one named series and one label are
    // supplied.
    TTableauManuel t = LitTableau(g);
    EXPECT_EQ(t.Noms, (std::vector<std::string>{std::string("Série 1"_ansi)}));
    EXPECT_EQ(t.Etiquettes, (std::vector<std::string>{"Etiquette 1"}));
    // Asking for 0 labels leaves one, so the table keeps at least that label.
    AjusteTableau(t, 3, 0);
    EXPECT_EQ(t.Noms.size(), 3u);
    EXPECT_EQ(t.Etiquettes.size(), 1u);
    t.Etiquettes[0] = "a|b;c";
    // Index 2 exists only because the table was just adjusted to three series.
    t.Valeurs[2] = {"ZONE"};
    EcritTableau(t, g);
    ASSERT_EQ(g.Series->DonneNombre(), 3);
    // A series is stored as one string, its name and then its value after a bar. The name "Série
    // 3" was generated when the count was raised.
    EXPECT_EQ(*g.Series->DonneChaine(2), "Série 3|ZONE"_ansi);
    // A label fills a whole list entry, so the bar and the semicolon inside it are plain
    // characters and are not split.
    EXPECT_EQ(*g.Etiquettes->DonneChaine(0), "a|b;c");
    const TTableauManuel relu = LitTableau(g);
    EXPECT_EQ(relu.Valeurs[2], (std::vector<std::string>{"ZONE"}));
    // Shrinking drops the series at the end. Growing keeps the label already typed and adds one
    // numbered by its position.
    AjusteTableau(t, 1, 2);
    EXPECT_EQ(t.Noms.size(), 1u);
    EXPECT_EQ(t.Etiquettes, (std::vector<std::string>{"a|b;c", "Etiquette 2"}));
}

} // namespace
