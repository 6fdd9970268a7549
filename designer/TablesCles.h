#pragma once
// Tables of the loader's type branches: a text key sets a string field with the value as it
// stands, a flag key sets a bool field to the value being exactly "Oui".
#include <cstddef>
#include <string>
#include <string_view>

#include "designer/ClesZones.h"

namespace detail::chargement {

template <class Z>
struct CleTexte {
    std::string_view Cle;
    std::string Z::*Champ;
};

template <class Z>
struct CleDrapeau {
    std::string_view Cle;
    bool Z::*Champ;
};

// Empty tables, for a type with keys of one kind only.
template <class Z>
inline constexpr CleTexte<Z> AucunTexte[1] = {{{}, nullptr}};
template <class Z>
inline constexpr CleDrapeau<Z> AucunDrapeau[1] = {{{}, nullptr}};

// Applies the piece through the first row of either table whose key it is; false when none.
template <class Z, std::size_t N, std::size_t M>
bool AppliqueTables(Z& zone, const Piece& p, const CleTexte<Z> (&textes)[N], const CleDrapeau<Z> (&drapeaux)[M])
{
    for (const CleTexte<Z>& t : textes)
        if (t.Champ && t.Cle == p.Cle) {
            zone.*t.Champ = p.Valeur;
            return true;
        }
    for (const CleDrapeau<Z>& d : drapeaux)
        if (d.Champ && d.Cle == p.Cle) {
            zone.*d.Champ = Oui(p.Valeur);
            return true;
        }
    return false;
}

} // namespace detail::chargement
