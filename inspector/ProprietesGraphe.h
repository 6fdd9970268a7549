#pragma once
// The chart dialog's model: the eleven chart types and their sub-types, which settings each type
// shows, the gauge intervals, the composite colour texts of progress and funnel charts, and the
// colour modes of one series. Texts are 8-bit.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TStructureGraphique;

namespace graphe {

// The number that the leading digits of a text make (0 when there are none).
int Chiffres(std::string_view texte);

// The type entries, in list order ("Aire" … "Secteur"; "Barre" is a horizontal "Histogramme").
const std::vector<std::string_view>& EntreesTypes();
// The entry of a record: "Barre" for a horizontal histogram, else its TypeGraphe.
std::string EntreeType(const TStructureGraphique& g);
// Sets TypeGraphe and BarresHorizontales from an entry (any other text is stored as it is).
void AppliqueEntreeType(std::string_view entree, TStructureGraphique& g);
// The sub-types an entry offers ("Type 1" …); none for a type without sub-types.
std::vector<std::string> SousTypes(std::string_view entree);
// The transparency entries "1", "0.9" … "0.1", and the text sizes "4" … "30".
const std::vector<std::string>& Transparences();
const std::vector<std::string>& TaillesTexte();

// Where the "Séries" tab draws the data from.
enum class PanneauSeries { Sources, ListeSeule, FormulaireSeul, Jauge, Progress };
enum class SourceImposee { Aucune, Liste, Formulaire };

// What the dialog shows for a type and sub-type (presentation rules).
struct TPresentation {
    bool SousType = false;             // sub-type label and list
    PanneauSeries Series = PanneauSeries::Sources;
    SourceImposee Source = SourceImposee::Aucune;   // the source ticked by the rule
    bool ChoixFormulaire = true;       // the form source may be chosen
    bool NombreSeries = true;          // "Nombre de séries :" enabled
    bool ColonnesBulle = false;
    bool Legende = false;              // legend settings (else "Aucune légende …")
    int Ombre = -1;                    // 1 shown, 0 hidden, -1 left as it was
    bool MinMax = false, EtiquettesVisibles = false, TitresAxes = false, Angle = false;
    bool AfficherDonnees = false, AfficherValeurs = false, AfficherPourcents = false, AfficherObjectif = false;
    bool TextePourcents = false;       // text colour and size of the percentages
    bool DecimalesUnite = false, OptionsFunnel = false;
    bool LibellesReels = false;        // "Afficher la valeur réelle", "Afficher le pourcentage"
};
TPresentation Presentation(std::string_view entree, std::string_view sousType);

// Gauge intervals 2 to 5: whether each box is ticked.
using TCasesIntervalles = std::array<bool, 4>;
// The boxes at opening, from the four boundaries of the record.
TCasesIntervalles CasesInitiales(const TStructureGraphique& g);
// Box `k` (0 for interval 2) set to `coche`; unticking also unticks every later box.
void CocheIntervalle(TCasesIntervalles& cases, int k, bool coche);

// A colour (red in the low byte) with an opacity or a text size, as the composite texts hold it.
struct TCouleurComposee {
    std::int32_t Couleur = 0;
    std::string Complement;    // opacity ("1" when missing) or size ("12" when missing)
};
// "r;g;b;opacity-r;g;b-size" (CouleurJauge2): the bar and the text.
std::array<TCouleurComposee, 2> LitCouleurJauge(std::string_view texte);
std::string EcritCouleurJauge(const TCouleurComposee& barre, const TCouleurComposee& texte);
// "r;g;b;opacity" (CouleurObjectif).
TCouleurComposee LitCouleurOpacite(std::string_view texte);
std::string EcritCouleurOpacite(const TCouleurComposee& c);
// "r;g;b-size" (ParametresPourcents).
TCouleurComposee LitCouleurTaille(std::string_view texte);
std::string EcritCouleurTaille(const TCouleurComposee& c);

// Colour modes of one series of a standard-list chart.
enum class ModeCouleur { Auto, Variable, Personnalisee, Transmise };
struct TCouleurSerie {
    ModeCouleur Mode = ModeCouleur::Auto;
    std::int32_t Couleur = 0;
    std::string Opacite = "1";   // a transparency entry
    std::string Colonne;         // the transmitted colour's column
};
// Reads a colour code for a chart type entry ("Transmise|" is read as such for "Secteur" only;
// any other unreadable code reads as a personalised colour whose missing parts are 0 and "1").
TCouleurSerie LitCouleurSerie(std::string_view code, std::string_view typeGraphe);
// The code: "Auto", "Variable", "Transmise|" and the column, or "%d-%d-%d-%.1g" (an opacity
// below 0 or above 1, or unreadable, counts as 1).
std::string EcritCouleurSerie(const TCouleurSerie& c);

// What the series dialog shows for a chart type, a specific type and the ticked mode.
struct TPresentationSerie {
    std::array<bool, 4> Actifs{};      // modes enabled, in ModeCouleur order
    bool Transmise = false;            // transmitted mode and its controls shown
    bool TypeSpecifique = false;       // specific-type caption and list
    bool Fond = false;                 // background box
    bool GraphiqueAuto = false;        // "Graphique auto : " caption
    ModeCouleur Mode = ModeCouleur::Auto;   // the mode ticked afterwards
};
TPresentationSerie PresentationSerie(std::string_view typeGraphe, std::string_view typeSpecifique, ModeCouleur mode);

} // namespace graphe
