#pragma once
// The rows of the task-kind catalogue: kinds under four headings, shortened for the page's
// automatic-save chain and for a task added from inside a chain.
#include <cstdint>
#include <string_view>
#include <vector>

// One row: a kind's label and code, or a heading or blank row (code 0).
struct TLigneCatalogue {
    std::string_view Libelle;
    std::uint16_t Code = 0;
};

// The rows offered, in their order.
std::vector<TLigneCatalogue> LignesCatalogue(bool modeSauvegardeAuto, bool dansEnchainement);
