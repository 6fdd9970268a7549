#pragma once
// Key tables: one row per key naming the member of a struct S that the key's value goes into (a
// text as it stands, or a flag on when the value is the table's "on" text), read by one loop
// over the table. The rows of a block's table also say how the key is written back; the block
// loops are in qrb/ClesBloc.h.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cles {

// How a key is written back: always (a flag as "1" or "0"), or only when filled (a text not
// empty, a flag on, as "1"), the key deleted otherwise or, for SiRempliSinonGarde, left as it stands.
enum class Ecriture : std::uint8_t { Toujours, SiRempli, SiRempliSinonGarde };

template <class S>
struct Cle {
    constexpr Cle() = default;
    constexpr Cle(std::string_view nom, std::string S::*texte, Ecriture regle = Ecriture::Toujours)
        : Nom(nom), Texte(texte), Regle(regle)
    {
    }
    constexpr Cle(std::string_view nom, bool S::*drapeau, Ecriture regle = Ecriture::Toujours)
        : Nom(nom), Drapeau(drapeau), Regle(regle)
    {
    }

    std::string_view Nom;
    std::string S::*Texte = nullptr;
    bool S::*Drapeau = nullptr;
    Ecriture Regle = Ecriture::Toujours;
};

// Sets the member of the first row whose key is `cle`; false (nothing set) when no row has it.
template <class S>
bool Applique(S& s, std::string_view cle, const std::string& valeur, std::span<const Cle<S>> table,
              std::string_view oui)
{
    for (const Cle<S>& c : table) {
        if (c.Nom.empty() || c.Nom != cle)
            continue;
        if (c.Texte)
            s.*c.Texte = valeur;
        else if (c.Drapeau)
            s.*c.Drapeau = valeur == oui;
        else
            continue;
        return true;
    }
    return false;
}

// The keys of a table, in order.
template <class S>
std::vector<std::string_view> Noms(std::span<const Cle<S>> table)
{
    std::vector<std::string_view> noms;
    for (const Cle<S>& c : table)
        noms.push_back(c.Nom);
    return noms;
}

} // namespace cles
