#pragma once
// The data sources of a chart: the series of a standard list (one element per series in the
// record's ";"-joined texts, "a-b" ranges expanded), the table typed for the form source, the
// standard lists a chart may name and the columns of one of them. Texts are 8-bit.
#include <string>
#include <string_view>
#include <vector>

class TListeTabStrings;
class TStructFenetreIntegree;
class TStructureGraphique;
class TStructureQRB;
class TtplBlocQRB;

namespace graphe {

// One series of a standard-list chart.
struct TSerie {
    std::string Colonne;
    std::string Couleur = "Auto";
    std::string Type = "Auto";
    bool Fond = false;
};
// The series of NoColonnesValeurs: an element "a-b" gives one series per column a … b (colour
// and type "Auto", no background), any other element one series with its colour, type and
// background elements ("Auto" for an empty colour or type).
std::vector<TSerie> LitSeries(const TStructureGraphique& g);
// Writes the four texts, one element per series in order (background "O" or "N").
void EcritSeries(const std::vector<TSerie>& series, TStructureGraphique& g);

// The form source: labels in order, and per series its name and one value per label.
struct TTableauManuel {
    std::vector<std::string> Etiquettes;
    std::vector<std::string> Noms;
    std::vector<std::vector<std::string>> Valeurs;   // [series][label]; may be shorter
};
// The record's table; without series, one label "Etiquette 1" and one series "Série 1".
TTableauManuel LitTableau(const TStructureGraphique& g);
// Empties and refills Series ("name|v1;v2…", a missing value empty) and Etiquettes.
void EcritTableau(const TTableauManuel& t, TStructureGraphique& g);
// Brings the table to `series` series and `etiquettes` labels (0 counts as 1): new ones are
// captioned "Série %d" / "Etiquette %d", the last ones are dropped with their values.
void AjusteTableau(TTableauManuel& t, int series, int etiquettes);
// Caption of the k-th new series / label (counted from 1).
std::string NomSerie(int k);
std::string NomEtiquette(int k);

// Value zones of the forms of `bloc` and of the blocks in it, one row (identifier, type name)
// per identifier, sorted by identifier.
void TableZonesGraphe(const TtplBlocQRB* bloc, TListeTabStrings& table);
// The lists a chart may name: the embedded-container zones of `surface`, in its order, then the
// upper-case NomCle of every standard-list step of `document`.
std::vector<std::string> ListesStandard(const TStructureQRB* document, const TStructFenetreIntegree* surface);
// The columns of the list `nom` ("identifier (type name)"); false (the columns unchanged) when no
// standard list of that name with a body block is found (the first embedded container of `surface` decides the name when there is one).
bool ColonnesListe(const TStructureQRB* document, const TStructFenetreIntegree* surface, std::string_view nom,
                   std::vector<std::string>& colonnes);

} // namespace graphe
