#pragma once
// The zone-line loader's reading of a type's own keys (designer/ChargementZones.h): the pieces
// of a line, the language rank of a per-language key, the tables of text and flag keys, and the
// record a zone type registers in its descriptor (zones/RegistreZones.h). A type word whose
// type registers no reading is kept as a line (zones/ZoneOpaque.h).
#include <cstddef>
#include <string>
#include <string_view>

#include "base/TableCles.h"
#include "platform/Peripherique.h"

class TListeStrings;
class TListeStringsUTF8;
class TSurfaceConception;
class TTableauZoneType;

namespace detail::chargement {

// One item of a zone line: key and value trimmed, "%virgule%" in the value turned into ",".
struct Piece {
    std::string Cle;
    std::string Valeur;
};

// What the keys of one line are read against.
struct Contexte {
    TSurfaceConception* Surface = nullptr;   // where the zone is placed
    bool Impression = false;                 // the document is a print layout
    plat::ContextePeripherique Canevas;      // resolution of the millimetre conversions
};

// True when `cle` begins with `prefixe`.
inline bool Prefixe(std::string_view cle, std::string_view prefixe)
{
    return cle.substr(0, prefixe.size()) == prefixe;
}
inline bool Oui(const std::string& valeur)
{
    return valeur == "Oui";
}
// Language rank of a per-language key ("BulleAide|EN"): 0 without "|"; else the rank of the
// code among the configured languages of its kind (standard or other), or with `toutes` among
// all the configured languages; -1 when the code is not configured.
int RangLangue(std::string_view cle, bool toutes);
// Entry `rang` of the list set to `valeur`; false (nothing set) outside the list.
bool AffecteRang(TListeStrings* liste, int rang, const std::string& valeur);
bool AffecteRangUTF8(TListeStringsUTF8* liste, int rang, const std::string& valeur);
// A number read with ConvertitAnsiEnReel ("," as the decimal point, 0 when none); 0 for a value
// beyond the range of a float.
float ReelBorne(const std::string& valeur);
// A per-language text of the 8-bit pieces: entry `RangLangue` of the 8-bit list for a standard
// language (or no code), of the UTF-8 list for another language (an 8-bit file holds those texts
// inline, in UTF-8). True when it was set in the 8-bit list at rank 0.
bool AffecteTexteLangue(TListeStrings* standard, TListeStringsUTF8* autres, std::string_view cle,
                        const std::string& valeur);

// The inner surface of a container zone's control (null for another zone).
TSurfaceConception* SurfaceInterne(TTableauZoneType& zone);

// A text key sets a string field with the value as it stands, a flag key sets a bool field to
// the value being exactly "Oui" (rows of base/TableCles.h).
template <class Z>
using CleTexte = cles::Cle<Z>;
template <class Z>
using CleDrapeau = cles::Cle<Z>;

// Empty tables, for a type with keys of one kind only.
template <class Z>
inline constexpr CleTexte<Z> AucunTexte[1] = {};
template <class Z>
inline constexpr CleDrapeau<Z> AucunDrapeau[1] = {};

// Applies the piece through the first row of either table whose key it is; false when none.
template <class Z, std::size_t N, std::size_t M>
bool AppliqueTables(Z& zone, const Piece& p, const CleTexte<Z> (&textes)[N], const CleDrapeau<Z> (&drapeaux)[M])
{
    return cles::Applique<Z>(zone, p.Cle, p.Valeur, textes, "Oui") ||
           cles::Applique<Z>(zone, p.Cle, p.Valeur, drapeaux, "Oui");
}

// After "Id": the control shows the field the identifier names.
void AfficheNomChamp(TTableauZoneType& zone);

// A type without keys of its own.
inline bool AucuneCle(TTableauZoneType&, const Piece&, const Contexte&)
{
    return false;
}

} // namespace detail::chargement

// How the loader reads a type's own keys.
struct TLectureZone {
    // Applies one of the type's own keys; false when the key is not one of them.
    bool (*Cle)(TTableauZoneType& zone, const detail::chargement::Piece& piece,
                const detail::chargement::Contexte& contexte) = nullptr;
    // After "Id": what the control shows of the identifier; null when nothing.
    void (*AfficheId)(TTableauZoneType& zone) = nullptr;
    // In a print layout, before "Width" or "Height" size the control: the control's frame of
    // print layouts; null when the type has none.
    void (*CadreImpression)(TTableauZoneType& zone) = nullptr;
    // The UTF-8 list that the type's text key (`PrefixeTexte`) fills in the UTF-8 pass; null
    // when the type has none.
    TListeStringsUTF8* (*TexteUTF8)(TTableauZoneType& zone) = nullptr;
    std::string_view PrefixeTexte{};
};

// The reading of a type without keys of its own.
inline const TLectureZone LectureSansCle{.Cle = &detail::chargement::AucuneCle};
