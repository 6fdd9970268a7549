#pragma once
// Fonts and text measures as the stored dossiers were laid out: the Windows family names are
// served by metric-compatible fonts that the program loads itself (whatever else the machine
// has), and text is measured with the Windows canvas rules at 96 dots per inch.
#include <vector>

#include <QFont>
#include <QString>

class QPainter;

namespace plat {

// Dots per inch of the screens the dossiers' pixel sizes were made on.
inline constexpr int PixelsParPouceWindows = 96;

// Loads the metric-compatible fonts (Liberation Sans, Serif and Mono, as scripts/deps.sh
// installs them) and has Qt draw "Arial", "Times New Roman", "Courier New" and their kin with
// them. Once the QApplication exists; again is harmless. False when a family's files are
// missing: measures then fall back to Qt's own for the fonts not loaded.
bool InstallePolicesQt();

struct TailleTexte {
    int Largeur = 0;
    int Hauteur = 0;
};

// One line of `texte` in `police`, as a Windows canvas measures it: the height is the font's
// Windows ascent plus descent, each scaled to the pixel size and rounded; the width is the sum
// of the characters' advances, each scaled and rounded (no kerning). A point size counts at
// 96 dpi. The family decides the loaded font: a sans-serif one for names not known.
TailleTexte MesureTexteWindows(const QFont& police, const QString& texte);

// A line of a text laid out as a Windows canvas draws it, each character at the sum of the rounded
// advances before it (those MesureTexteWindows adds up), so that a line is drawn exactly as wide as
// it is measured.
struct LigneTexteWindows {
    int Debut = 0;     // its first character in the text
    int Longueur = 0;  // its characters, the blanks it ends with included, the line break not
    int Largeur = 0;   // their width in pixels, those blanks included
};

// The lines of `texte` in `police`, in `lignes`: a line ends at a line break (CR, LF or CR LF)
// and, when `largeur` is above 0, before a word that would pass `largeur` pixels, as a
// word-wrapping label breaks it (blanks between words; the blanks where it breaks belong to no
// line; a word alone on its line stays whole). Tabs go to the next multiple of 8 widths of "x".
// False, `lignes` empty, when the font measured has no loaded file.
bool DisposeTexteWindows(const QFont& police, const QString& texte, int largeur, std::vector<LigneTexteWindows>& lignes);

// Draws a line of `texte` laid out by DisposeTexteWindows, the top left of its box at (x, y), in
// the painter's pen: the glyphs of the font measured (a family it does not know as Liberation
// Sans), in the style of `police` (underline, strike-out). False, nothing drawn, when that font
// has no loaded file.
bool DessineLigneWindows(QPainter& peintre, const QFont& police, const QString& texte, const LigneTexteWindows& ligne,
                         int x, int y);

} // namespace plat
