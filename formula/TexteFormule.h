#pragma once
// The formula text: how its elements are written, the editor's macros and palette, the line
// markers of a stored value, and the highlighting of the text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TParamGeneraux;

namespace formule {

// Elements (8-bit texts).
// "#", the name, "[": what the editor inserts before a call's arguments.
std::string PrefixeAppel(std::string_view nom);
// "#", the name, "[", the arguments as given, "]".
std::string AppelFonction(std::string_view nom, std::string_view arguments);
// "{", the zone identifier, "}".
std::string ReferenceZone(std::string_view identifiant);
// "{BDD:", TABLE.FIELD, "}".
std::string ReferenceBDD(std::string_view champ);
// "{ASCII:", the column, "}".
std::string ReferenceAscii(std::string_view colonne);
// The text between single quotes, each "'" written "\'" (nothing else escaped).
std::string ConstanteChaine(std::string_view texte);
// Cube values: "#Total['measure']"; "#Comptage[]" without a dimension, "#Comptage['dimension']".
std::string AppelTotalCube(std::string_view mesure);
std::string AppelComptageCube(std::string_view dimension);

// One button of the editor's palette: the twelve operators, then the string constant and the
// three style symbols. `texte` is what it inserts (empty for the string constant, which is
// written in its own dialog).
struct TBoutonPalette {
    std::string_view nom;
    std::string_view libelle;
    std::string_view bulle;
    std::string_view texte;
};
enum class Palette : int {
    Plus, Moins, Multiplier, Diviser, Egal, Different, Superieur, SuperieurEgal, InferieurEgal, Inferieur,
    Ou, Et, ConstanteChaine, Cache, Inhibe, Obligatoire, Nombre
};
const TBoutonPalette& BoutonPalette(Palette bouton);

// The macros the editor offers, in its order; the six private-folder macros only when the
// matching general setting is not empty (none without settings).
std::vector<std::string_view> ListeMacros(const TParamGeneraux* parametres);
// All twenty, in the same order.
const std::vector<std::string_view>& ToutesMacros();

// Line markers: the lines that a stored text shows (split at each "[CRLF]"; one line at least),
// and the stored text of lines (joined with "[CRLF]"). JointLignes(DecoupeLignes(t)) == t.
std::vector<std::string> DecoupeLignes(std::string_view texte);
std::string JointLignes(const std::vector<std::string>& lignes);

// Highlighting: one style per byte of the text.
enum class Style : std::uint8_t {
    Defaut, PointVirgule, Operateur, Chaine, OperateurLogique, Parenthese, Fonction, Macro, FermeFonction,
    Commentaire, Nombre, Nombre_
};
inline constexpr int NombreStyles = static_cast<int>(Style::Nombre_);
// Name of the rule that gives the style.
std::string_view NomStyle(Style style);

// The style of each byte of `texte` (the whole text: line breaks close nothing, so a string or a
// zone reference may run over several lines). Bytes above ASCII count as letters, so the styles
// of the 8-bit text and of its UTF-8 form agree character for character.
std::vector<Style> ColoreTexte(std::string_view texte);

} // namespace formule
