#pragma once
// The associated style of an object as plain values: the class text exchanged with the inspector
// row ("theme class", "theme class+custom class" or "theme class+<identifier marker>"), the
// advanced choice, and the theme classes offered for the object.
#include <cstdint>
#include <string>
#include <string_view>

class TGestionnaireClasseCSS;
class TListeStrings;

// The advanced style: none, a custom class, or a rule on the object's identifier.
namespace ChoixStyle {
inline constexpr int Aucun = 0;
inline constexpr int Classe = 1;
inline constexpr int Identifiant = 2;
} // namespace ChoixStyle

// The parts of a class text: the theme class, and the custom class ("" for the identifier
// marker); `aPlus` when the text holds a "+".
struct TTexteClasseStyle {
    std::string theme;
    std::string custom;
    bool aPlus = false;
};
TTexteClasseStyle DecoupeTexteClasse(std::string_view texte);

// The choice at opening: "Classe" with a custom class, else "Identifiant" when custom.css holds
// the identifier's rule, else "Aucun".
int ChoixStyleInitial(const TTexteClasseStyle& texte, bool regleIdentifiant);

// The class text of OK.
std::string ComposeTexteClasse(std::string_view theme, int choix, std::string_view custom);

// What decides the theme classes offered.
struct TObjetStyle {
    std::uint16_t typeObjet = 0;     // zone type, or 3 for a surface or screen block
    std::string classeBuilder;       // "BUILDER-…" category
    std::string element;             // HTML element, "SQL" for simplified lists
    std::string classePrincipale;    // the main CSS class of the object's screen
};
// The theme classes for the object: an empty entry first, then the classes of the theme
// (version "2020-01-01" or later: the rules of the builder category; older: by element and
// object kind, sorted, "fileinput-button" left out).
void ClassesThemeStyle(TListeStrings& classes, const TGestionnaireClasseCSS& css, std::string_view versionTheme,
                       bool nouveauTheme, const TObjetStyle& objet);
