#include "tasks/CatalogueLiens.h"

#include <array>

#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"

namespace {

namespace tx = textes::taches;

// When a row is offered.
enum class Offre : std::uint8_t { Toujours, HorsSauvegardeAuto, HorsEnchainement, NiSauvegardeAutoNiEnchainement };

// A kind (its label comes from the kind table), a heading or a blank row (code 0).
struct TRegle {
    std::uint16_t code;
    Offre offre;
    std::string_view texte = {};
};

constexpr TRegle Vide{0, Offre::Toujours, ""};
constexpr Offre T = Offre::Toujours, S = Offre::HorsSauvegardeAuto, E = Offre::HorsEnchainement,
                N = Offre::NiSauvegardeAutoNiEnchainement;

constexpr std::array<TRegle, 55> Regles = {{
    {1, N}, {0, N, ""},
    {0, T, tx::EnteteFiche},
    {2, S}, {3, S}, {4, T}, {5, T}, {8, T}, {6, S}, {7, S}, {44, T}, {42, T}, {45, T}, {47, T},
    Vide,
    {0, T, tx::EnteteTraitement},
    {10, S}, {11, T}, {20, S}, {21, S}, {22, S}, {12, S}, {13, S}, {14, S}, {15, T}, {33, T}, {16, T},
    {17, T}, {23, T}, {18, S}, {19, S}, {41, S},
    Vide,
    {0, T, tx::EnteteSysteme},
    {25, S}, {26, S}, {27, T}, {28, T}, {29, T}, {24, T}, {30, S}, {31, T}, {9, S}, {32, N}, {43, N},
    {34, S}, {35, S}, {46, S},
    Vide,
    {0, T, tx::EnteteGoogleMaps},
    {36, E}, {37, T}, {38, S}, {39, S}, {40, T},
}};

bool Offert(Offre o, bool sauvegardeAuto, bool enchainement)
{
    switch (o) {
    case Offre::Toujours: return true;
    case Offre::HorsSauvegardeAuto: return !sauvegardeAuto;
    case Offre::HorsEnchainement: return !enchainement;
    case Offre::NiSauvegardeAutoNiEnchainement: return !sauvegardeAuto && !enchainement;
    }
    return false;
}

} // namespace

std::vector<TLigneCatalogue> LignesCatalogue(bool modeSauvegardeAuto, bool dansEnchainement)
{
    std::vector<TLigneCatalogue> lignes;
    for (const TRegle& r : Regles) {
        if (!Offert(r.offre, modeSauvegardeAuto, dansEnchainement))
            continue;
        const TTypeLien* type = DonneTypeLien(r.code);
        lignes.push_back({type ? type->Libelle : r.texte, r.code});
    }
    return lignes;
}
