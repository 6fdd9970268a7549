#pragma once
// Font texts of the font dialog: "name;size;styles" with a fourth piece, the text colour in
// HTML notation, when the dialog carries a colour. The empty text means no specific font.
// Styles: "B" bold, "I" italic, "U" underlined; written "BI", "I", "B" or nothing, then "U".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Entries of the style list, in its order.
enum class StylePolice { Standard, Italique, Gras, GrasItalique };

// What the font dialog shows.
struct TPoliceTexte {
    bool active = false;        // "Police spécifique activée"
    std::string nom;            // entry of the name list; empty: no selection
    std::string taille = "8";   // entry of the size list; empty: no selection
    StylePolice style = StylePolice::Standard;
    bool souligne = false;
    std::int32_t couleur = 0;   // text colour (red in the low byte)
};

// The size list: "2" to "72".
const std::vector<std::string>& TaillesPolice();

// The dialog's state for a font text. A name is looked up in `noms` without regard to case
// (the list's spelling is kept) and a size in TaillesPolice(); a piece they lack gives no
// selection. Piece 4 counts only with `avecCouleur`.
TPoliceTexte LitTextePolice(std::string_view texte, bool avecCouleur, const std::vector<std::string>& noms);

// The style letters.
std::string LettresStyle(StylePolice style, bool souligne);

// The font text of the state: empty when not active.
std::string EcritTextePolice(const TPoliceTexte& police, bool avecCouleur);

// Settings files of the program folder that hold the font lists.
inline constexpr const char* FichierPolicesPdf = "Fonte-Pdf.ini";
inline constexpr const char* FichierReglagesProgramme = "VantorTool-builder.ini";

// The font names of the lists kept in `repertoire`: the file "Fonte-Pdf.ini" when it exists,
// else "VantorTool-builder.ini"; section "PolicePDF" for a print layout, else "PoliceWEB"; keys
// "Police1", "Police2"... read in that order up to the first one missing or empty. Key order.
std::vector<std::string> LitListePolices(std::string_view repertoire, bool impression);

// The same from the program folder, for the QRB open in the designer (none: web fonts).
std::vector<std::string> ListePolicesProgramme();

// Alphabetical order without regard to case (entries equal but for case keep their order).
void TriePolices(std::vector<std::string>& noms);
