#pragma once
// The zone factory of the design windows: for each creation code the zone class made, its size
// on creation, its identifier prefix, and how a copy of a zone of that type is identified and
// made. Codes 1022 and 1023 make zones of types 1019 and 1008; a copy is looked up by zone type.
#include <cstdint>
#include <string>
#include <string_view>

class TFenetreIntegree;
class TSurfaceConception;
class TTableauZoneType;

namespace detail::fabrique {

// Height of a new zone: fixed, the window's text height plus `Hauteur`, or `Hauteur` bounded by
// the window's height less 10.
enum class GenreHauteur { Fixe, Texte, Fenetre };

// Identifier of a copy made by duplication.
enum class RegleCopie {
    NouveauSaufChamp,   // a new one, unless the source's names a database field
    NouveauSiId,        // a new one when the source has one, none otherwise
    Garde,              // the source's
    Exclue,             // the zone is not copied
};

struct TFabrication {
    std::uint16_t Code;            // creation code
    std::uint16_t Type;            // zone type made
    int Largeur;
    GenreHauteur Genre;
    int Hauteur;
    std::string_view Prefixe;      // identifier prefix of a new zone, empty for none
    RegleCopie Copie;
    std::string_view PrefixeCopie; // identifier prefix of a copy
    // The zone with the row's settings, for the window (its data and screen block), no control.
    TTableauZoneType* (*Cree)(TFenetreIntegree& fenetre);
    // Its design control on the window at that rectangle (content size).
    void (*CreeControle)(TTableauZoneType& zone, TFenetreIntegree& fenetre, int gauche, int haut, int largeur,
                         int hauteur);
    // A copy with its control on `cible` (`reference`: the top-level window an inner surface of a
    // container copy serves); `id` replaces the identifier when not empty. Null when not copied.
    TTableauZoneType* (*Duplique)(const TTableauZoneType& source, TSurfaceConception* cible, int gauche, int haut,
                                  int largeur, int hauteur, TSurfaceConception* reference, const std::string& id);
};

// The row of a creation code; null outside the table.
const TFabrication* ChercheCreation(std::uint16_t code);
// The row that copies zones of a type (the row whose code is the type); null when none.
const TFabrication* ChercheType(std::uint16_t type);

} // namespace detail::fabrique
