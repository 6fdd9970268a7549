#include "tasks/CatalogueLiens.h"

#include <algorithm>
#include <array>

#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"

namespace {

namespace tx = textes::taches;

// The heading row of each heading, in the order of RubriqueLien (the head has none).
constexpr std::array<std::string_view, NombreRubriquesLiens> Entetes = {
    "", tx::EnteteFiche, tx::EnteteTraitement, tx::EnteteSysteme, tx::EnteteGoogleMaps};

bool Offert(OffreLien o, bool sauvegardeAuto, bool enchainement)
{
    switch (o) {
    case OffreLien::Toujours: return true;
    case OffreLien::HorsSauvegardeAuto: return !sauvegardeAuto;
    case OffreLien::HorsEnchainement: return !enchainement;
    case OffreLien::NiSauvegardeAutoNiEnchainement: return !sauvegardeAuto && !enchainement;
    }
    return false;
}

} // namespace

// The head's kinds offered, with a blank row after them when there are any; then each heading's
// row and its kinds offered by rank, a blank row between two headings.
std::vector<TLigneCatalogue> LignesCatalogue(bool modeSauvegardeAuto, bool dansEnchainement)
{
    std::vector<const TTypeLien*> types;
    for (const TTypeLien& t : DonneTypesLiens())
        types.push_back(&t);
    std::stable_sort(types.begin(), types.end(), [](const TTypeLien* a, const TTypeLien* b) {
        return a->Catalogue.Rubrique != b->Catalogue.Rubrique ? a->Catalogue.Rubrique < b->Catalogue.Rubrique
                                                              : a->Catalogue.Rang < b->Catalogue.Rang;
    });
    std::vector<TLigneCatalogue> lignes;
    const auto ajouteTypes = [&](RubriqueLien rubrique) {
        for (const TTypeLien* t : types)
            if (t->Catalogue.Rubrique == rubrique && Offert(t->Catalogue.Offre, modeSauvegardeAuto, dansEnchainement))
                lignes.push_back({t->Libelle, t->Code});
    };
    ajouteTypes(RubriqueLien::Tete);
    if (!lignes.empty())
        lignes.push_back({});
    for (int r = static_cast<int>(RubriqueLien::Fiche); r < NombreRubriquesLiens; ++r) {
        if (r != static_cast<int>(RubriqueLien::Fiche))
            lignes.push_back({});
        lignes.push_back({Entetes[r], 0});
        ajouteTypes(static_cast<RubriqueLien>(r));
    }
    return lignes;
}
