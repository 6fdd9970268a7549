/*
 * Picks a chart's preview picture by scanning a constant table from top to bottom and returning
 * the file name of the first row that fits the type, sub-type and orientation.
 */
#include "zones/ControlesSuite.h"

#include <array>
#include <string_view>

namespace {

// One row of the preview table: an empty sub-type matches any; `horizontal` 0 no, 1 yes, 2 any.
struct TApercu {
    std::string_view Type;
    std::string_view SousType;
    int Horizontal;
    std::string_view Fichier;
};

// Order matters: a row with an empty sub-type takes whatever its type still has left, so the "Type
// 2" and "Type 3" rows must stand above it.
constexpr std::array<TApercu, 20> Apercus {{
    {"Histogramme", "Type 2", 0, "histogramme_type2.png"},
    {"Histogramme", "", 0, "histogramme.png"},
    {"Courbe", "Type 2", 2, "Courbe_type2.png"},
    {"Courbe", "", 2, "Courbe.png"},
    {"Aire", "", 2, "Aire.png"},
    {"Donut", "Type 2", 2, "Donut_Type2.png"},
    {"Donut", "", 2, "Donut.png"},
    {"Funnel", "", 2, "Funnel.png"},
    {"Bulle", "", 2, "Bulle.png"},
    {"Secteur", "Type 2", 2, "Pie_Type2.png"},
    {"Secteur", "Type 3", 2, "Pie_Type3.png"},
    {"Secteur", "", 2, "Pie.png"},
    {"Progress", "Type 2", 2, "Progress_Type2.png"},
    {"Progress", "", 2, "Progress.png"},
    {"Radar", "", 2, "Radar.png"},
    {"Jauge", "Type 3", 2, "Jauge_Type3.png"},
    {"Jauge", "Type 2", 2, "Jauge_Type2.png"},
    {"Jauge", "", 2, "Jauge.png"},
    {"Histogramme", "Type 2", 1, "Barre_Type2.png"},
    {"Histogramme", "", 1, "Barre.png"},
}};

} // namespace

std::string FichierApercuGraphique(const std::string& type, const std::string& sousType, bool horizontal)
{
    for (const TApercu& a : Apercus) {
        if (type != a.Type || (!a.SousType.empty() && sousType != a.SousType))
            continue;
        // With `horizontal` true, "Histogramme" and "Type 2" are refused by the first row (0) and
        // go on to "Barre_Type2.png" (1).
        if (a.Horizontal != 2 && (a.Horizontal == 1) != horizontal)
            continue;
        return std::string(a.Fichier);
    }
    return {};
}
