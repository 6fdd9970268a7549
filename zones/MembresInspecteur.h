#pragma once
// The caption → member table of a zone type's plain inspector rows: rows whose value goes into
// one member of the zone, or a text and its "set" flag, with nothing else to do. Each zone type
// declares its table in its own file; rows that do more (geometry, identifier, per-language
// texts, anchoring, entries, side effects) stay code, called from the same loop.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "zones/ParamValeurInspecteur.h"

class TTableauZoneType;

// How a row's value goes into its member.
enum class GenreMembre : std::uint8_t {
    Texte,          // the value as it stands
    TexteDrapeau,   // the value, and its flag on when the value is not empty (fonts, colours)
    OuiNon,         // on when the value is "Oui"
    Entier,         // read with ConvertitAnsiEnEntier
    Reel,           // read with ConvertitAnsiEnReel
};

// One plain row: its caption and the member (of a zone class Z) its value goes into. Rows are
// built from member pointers of Z or of its bases; a table of Z is applied to zones of class Z.
struct TLigneMembre {
    template <class Z>
    constexpr TLigneMembre(std::string_view libelle, std::string Z::*texte)
        : Libelle(libelle), Genre(GenreMembre::Texte), Texte(Base(texte))
    {
    }
    template <class Z, class Y>
    constexpr TLigneMembre(std::string_view libelle, std::string Z::*texte, bool Y::*renseigne)
        : Libelle(libelle), Genre(GenreMembre::TexteDrapeau), Texte(Base(texte)), Drapeau(Base(renseigne))
    {
    }
    template <class Z>
    constexpr TLigneMembre(std::string_view libelle, bool Z::*drapeau)
        : Libelle(libelle), Genre(GenreMembre::OuiNon), Drapeau(Base(drapeau))
    {
    }
    template <class Z>
    constexpr TLigneMembre(std::string_view libelle, std::int32_t Z::*entier)
        : Libelle(libelle), Genre(GenreMembre::Entier), Entier(Base(entier))
    {
    }
    template <class Z>
    constexpr TLigneMembre(std::string_view libelle, float Z::*reel)
        : Libelle(libelle), Genre(GenreMembre::Reel), Reel(Base(reel))
    {
    }

    std::string_view Libelle;
    GenreMembre Genre;
    std::string TTableauZoneType::*Texte = nullptr;
    bool TTableauZoneType::*Drapeau = nullptr;   // OuiNon's flag, or TexteDrapeau's "set" flag
    std::int32_t TTableauZoneType::*Entier = nullptr;
    float TTableauZoneType::*Reel = nullptr;

private:
    // A member of a zone class as a member of the base (valid on zones of that class).
    template <class T, class Z>
    static constexpr T TTableauZoneType::*Base(T Z::*membre)
    {
        return static_cast<T TTableauZoneType::*>(membre);
    }
};

using TMembresInspecteur = std::span<const TLigneMembre>;

// Sets the member of the row's caption from the row's value; false (nothing set) when the
// caption is not in the table.
bool AppliqueLigneMembre(TTableauZoneType& zone, const TParamValeurInspecteur& ligne, TMembresInspecteur table);

// Reads the rows back in order (sections and separators skipped): each row whose caption is in
// the table sets its member, every other row goes to `autre` (when given).
void AppliqueLignesMembres(TTableauZoneType& zone, const TListeLignesInspecteur& lignes, TMembresInspecteur table,
                           const std::function<void(const TParamValeurInspecteur&)>& autre = {});
