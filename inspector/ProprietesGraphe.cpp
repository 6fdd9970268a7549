/*
 * Turns a chart record's texts into values that a dialog can show and back again, and holds the
 * display rules of each chart type. EntreeType and AppliqueEntreeType translate between the stored
 * type and the listed entry, and Presentation and PresentationSerie work from the entry, where
 * "Barre" is a type of its own. The colour readers split a text, pass its numbers through Chiffres
 * and pack them with red in the low byte; the writers unpack them in the same order. Apart from
 * constant lists built once, no state is kept between calls.
 */
#include "inspector/ProprietesGraphe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/Explode.h"
#include "platform/CodePage.h"
#include "zones/StructureGraphique.h"

namespace graphe {

namespace {


constexpr std::string_view Barre = "Barre";
constexpr std::string_view Histogramme = "Histogramme";
constexpr std::string_view Transmise = "Transmise|";

bool Parmi(std::string_view t, std::initializer_list<std::string_view> liste)
{
    return std::find(liste.begin(), liste.end(), t) != liste.end();
}

// Number of sub-types of an entry.
int NombreSousTypes(std::string_view e)
{
    if (Parmi(e, {"Jauge", "Secteur"}))
        return 3;
    if (Parmi(e, {"Barre", "Courbe", "Donut", "Histogramme", "Progress"}))
        return 2;
    return 0;
}

// The text is split again at each call and the piece is returned as a copy, so it outlives the
// temporary splitter.
std::string Element(std::string_view texte, std::string_view separateur, int i)
{
    return TExplodeToArray(texte, separateur).DonneElement(i);
}

std::int32_t LitComposantes(std::string_view partie)
{
    const TExplodeToArray e(partie, ";");
    // The mask holds each component to one byte so that it cannot spill into its neighbour: 300
    // becomes 44. "255;128;0" gives 255 + 128 * 256 = 33023.
    const int r = Chiffres(e.DonneElement(0)) & 0xFF, v = Chiffres(e.DonneElement(1)) & 0xFF,
              b = Chiffres(e.DonneElement(2)) & 0xFF;
    return r | (v << 8) | (b << 16);
}

std::string EcritComposantes(std::int32_t c)
{
    // Bits above the third byte are dropped; 33023 gives "255;128;0".
    return std::to_string(c & 0xFF) + ";" + std::to_string((c >> 8) & 0xFF) + ";" + std::to_string((c >> 16) & 0xFF);
}

std::string Defaut(std::string t, std::string_view defaut)
{
    return t.empty() ? std::string(defaut) : t;
}

} // namespace

int Chiffres(std::string_view t)
{
    int n = 0;
    for (char c : t) {
        // Stops at the first character that is not a digit, a sign or blank included: "12px" gives
        // 12 and "-5" gives 0.
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

const std::vector<std::string_view>& EntreesTypes()
{
    static const std::vector<std::string_view> types = {"Aire",  "Barre",    "Bulle", "Courbe", "Donut", "Funnel",
                                                        "Histogramme", "Jauge", "Progress", "Radar", "Secteur"};
    return types;
}

std::string EntreeType(const TStructureGraphique& g)
{
    // The flag counts for a histogram only; a "Courbe" with BarresHorizontales set still shows as
    // "Courbe".
    return g.TypeGraphe == Histogramme && g.BarresHorizontales ? std::string(Barre) : g.TypeGraphe;
}

void AppliqueEntreeType(std::string_view entree, TStructureGraphique& g)
{
    // Set for every entry, so that going from "Barre" to another type also clears the flag; the
    // next line relies on the new value.
    g.BarresHorizontales = entree == Barre;
    g.TypeGraphe = g.BarresHorizontales ? std::string(Histogramme) : std::string(entree);
}

std::vector<std::string> SousTypes(std::string_view entree)
{
    std::vector<std::string> r;
    for (int i = 1; i <= NombreSousTypes(entree); ++i)
        r.push_back("Type " + std::to_string(i));
    return r;
}

const std::vector<std::string>& Transparences()
{
    // LitCouleurSerie accepts an opacity only when it equals one of these texts, so a change of
    // spelling here changes which stored codes are understood.
    static const std::vector<std::string> t = {"1", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1"};
    return t;
}

const std::vector<std::string>& TaillesTexte()
{
    static const std::vector<std::string> t = [] {
        std::vector<std::string> r;
        for (int i = 4; i <= 30; ++i)
            r.push_back(std::to_string(i));
        return r;
    }();
    return t;
}

TPresentation Presentation(std::string_view e, std::string_view sousType)
{
    // Starts from the defaults of TPresentation and sets only what differs, so an unknown entry
    // gets those defaults. Funnel, Jauge and Progress leave Ombre at -1.
    TPresentation p;
    p.SousType = NombreSousTypes(e) > 0;
    const bool axes = Parmi(e, {"Histogramme", "Barre", "Courbe"});
    if (axes || e == "Aire") {
        p.Legende = true;
        p.Ombre = 1;
        p.MinMax = p.EtiquettesVisibles = true;
        p.TitresAxes = axes;
        // An empty sub-type counts as "Type 1"; "Type 2" has no angle setting.
        p.Angle = sousType.empty() || sousType == "Type 1";
    } else if (Parmi(e, {"Secteur", "Donut"})) {
        p.Legende = true;
        p.Ombre = 1;
        p.AfficherDonnees = p.AfficherValeurs = p.AfficherPourcents = p.DecimalesUnite = true;
    } else if (e == "Bulle") {
        p.Source = SourceImposee::Liste;
        p.ChoixFormulaire = false;
        p.ColonnesBulle = true;
        p.Ombre = 0;
    } else if (e == "Radar") {
        p.Series = PanneauSeries::ListeSeule;
        p.Source = SourceImposee::Liste;
        p.NombreSeries = false;
        p.Ombre = 0;
    } else if (e == "Funnel") {
        p.Series = PanneauSeries::FormulaireSeul;
        p.Source = SourceImposee::Formulaire;
        p.NombreSeries = false;
        p.AfficherValeurs = p.AfficherPourcents = p.TextePourcents = p.DecimalesUnite = p.OptionsFunnel = true;
        p.LibellesReels = true;
    } else if (e == "Jauge") {
        p.Series = PanneauSeries::Jauge;
        p.MinMax = p.EtiquettesVisibles = p.AfficherValeurs = p.DecimalesUnite = true;
    } else if (e == "Progress") {
        p.Series = PanneauSeries::Progress;
        p.AfficherValeurs = p.AfficherPourcents = p.AfficherObjectif = p.TextePourcents = p.DecimalesUnite = true;
        p.LibellesReels = true;
    }
    return p;
}

TCasesIntervalles CasesInitiales(const TStructureGraphique& g)
{
    // A filled boundary ticks the intervals on both sides of it: ValeurInterval3 alone gives
    // {true, true, true, false}. Interval 2 is ticked whatever the record holds.
    return {true, !g.ValeurInterval2.empty() || !g.ValeurInterval3.empty(),
            !g.ValeurInterval3.empty() || !g.ValeurInterval4.empty(), !g.ValeurInterval4.empty()};
}

void CocheIntervalle(TCasesIntervalles& cases, int k, bool coche)
{
    cases[static_cast<size_t>(k)] = coche;
    // Unticking box 1 of four ticked ones leaves {true, false, false, false}; ticking a box leaves
    // the others alone. `k` must be 0 to 3, as the index is not checked.
    if (!coche)
        for (size_t i = static_cast<size_t>(k) + 1; i < cases.size(); ++i)
            cases[i] = false;
}

std::array<TCouleurComposee, 2> LitCouleurJauge(std::string_view texte)
{
    // The split at "-" comes first, since it parts the bar, the text colour and the size; ";" then
    // parts the components. "255;0;0;0.5-0;0;255-14" gives red (255) at opacity 0.5 and blue
    // (16711680) in size 14.
    const std::string barre = Element(texte, "-", 0);
    return {TCouleurComposee{LitComposantes(barre), Defaut(Element(barre, ";", 3), "1")},
            TCouleurComposee{LitComposantes(Element(texte, "-", 1)), Defaut(Element(texte, "-", 2), "12")}};
}

std::string EcritCouleurJauge(const TCouleurComposee& barre, const TCouleurComposee& texte)
{
    return EcritCouleurOpacite(barre) + "-" + EcritCouleurTaille(texte);
}

TCouleurComposee LitCouleurOpacite(std::string_view texte)
{
    // Cutting at "-" first keeps any following part out of the opacity.
    const std::string partie = Element(texte, "-", 0);
    return {LitComposantes(partie), Defaut(Element(partie, ";", 3), "1")};
}

std::string EcritCouleurOpacite(const TCouleurComposee& c)
{
    return EcritComposantes(c.Couleur) + ";" + c.Complement;
}

TCouleurComposee LitCouleurTaille(std::string_view texte)
{
    return {LitComposantes(Element(texte, "-", 0)), Defaut(Element(texte, "-", 1), "12")};
}

std::string EcritCouleurTaille(const TCouleurComposee& c)
{
    return EcritComposantes(c.Couleur) + "-" + c.Complement;
}

TCouleurSerie LitCouleurSerie(std::string_view code, std::string_view typeGraphe)
{
    TCouleurSerie c;
    // "Auto" and "Variable" are recognised in any case, while the "Transmise|" prefix below must
    // match exactly.
    const std::string majuscules = plat::MajusculesAnsi(code);
    if (code.empty() || majuscules == "AUTO")
        return c;
    if (majuscules == "VARIABLE") {
        c.Mode = ModeCouleur::Variable;
        return c;
    }
    // For another type, a code such as "Transmise|COL" falls through to the personalised reading,
    // where it has no leading digits and gives colour 0.
    if (code.substr(0, Transmise.size()) == Transmise && typeGraphe == "Secteur") {
        c.Mode = ModeCouleur::Transmise;
        c.Colonne = std::string(code.substr(Transmise.size()));
        return c;
    }
    c.Mode = ModeCouleur::Personnalisee;
    const TExplodeToArray e(code, "-");
    // The separator is "-" here, not the ";" of the composite texts: "255-128-0-0.5" gives 33023
    // and opacity "0.5".
    c.Couleur = (Chiffres(e.DonneElement(0)) & 0xFF) | ((Chiffres(e.DonneElement(1)) & 0xFF) << 8) |
                ((Chiffres(e.DonneElement(2)) & 0xFF) << 16);
    const std::string opacite = e.DonneElement(3);
    const auto& t = Transparences();
    // Compared as text, not as a number, so "0.50" becomes "1".
    c.Opacite = std::find(t.begin(), t.end(), opacite) != t.end() ? opacite : "1";
    return c;
}

std::string EcritCouleurSerie(const TCouleurSerie& c)
{
    switch (c.Mode) {
    case ModeCouleur::Auto:
        return "Auto";
    case ModeCouleur::Variable:
        return "Variable";
    case ModeCouleur::Transmise:
        return std::string(Transmise) + c.Colonne;
    case ModeCouleur::Personnalisee:
        break;
    }
    char* fin = nullptr;
    double opacite = std::strtod(c.Opacite.c_str(), &fin);
    // `fin` still at the start of the text means that no number was read.
    if (fin == c.Opacite.c_str() || opacite < 0 || opacite > 1)
        opacite = 1;
    char texte[64];
    // "%.1g" keeps one significant digit, which matches the spelling in Transparences: 0.47 is
    // written "0.5" and 1 is written "1".
    std::snprintf(texte, sizeof texte, "%d-%d-%d-%.1g", c.Couleur & 0xFF, (c.Couleur >> 8) & 0xFF,
                  (c.Couleur >> 16) & 0xFF, opacite);
    return texte;
}

TPresentationSerie PresentationSerie(std::string_view type, std::string_view specifique, ModeCouleur mode)
{
    using M = ModeCouleur;
    TPresentationSerie p;
    p.Mode = mode;
    // Adds to the modes already enabled, so the second call for "Secteur" keeps Variable.
    auto active = [&p](std::initializer_list<M> modes) {
        for (M m : modes)
            p.Actifs[static_cast<size_t>(m)] = true;
    };
    if (type == "Aire") {
        active({M::Auto, M::Variable, M::Personnalisee});
    } else if (Parmi(type, {"Histogramme", "Courbe", "Barre"})) {
        active({M::Auto, M::Variable, M::Personnalisee});
        p.Fond = type == "Courbe" || specifique == "Courbe";
        // "Barre" offers no specific type, so GraphiqueAuto stays false there even when
        // `specifique` is "Auto".
        p.TypeSpecifique = type != Barre;
        p.GraphiqueAuto = p.TypeSpecifique && specifique == "Auto";
    } else if (Parmi(type, {"Secteur", "Bulle", "Donut"})) {
        active({M::Variable});
        if (type == "Secteur") {
            p.Transmise = true;
            active({M::Transmise});
        } else if (mode != M::Variable && mode != M::Transmise) {
            p.Mode = M::Variable;
        }
    } else if (type == "Radar") {
        active({M::Auto, M::Personnalisee});
        // Variable and Transmise are not enabled for a radar, so a series that arrives in one of
        // them is shown as Auto.
        if (mode != M::Auto && mode != M::Personnalisee)
            p.Mode = M::Auto;
    }
    return p;
}

} // namespace graphe
