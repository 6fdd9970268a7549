#pragma once
// Fonts and text measures as the stored dossiers were laid out: the Windows family names are
// served by metric-compatible fonts that the program loads itself (whatever else the machine
// has), and text is measured with the Windows canvas rules at 96 dots per inch.
#include <QFont>
#include <QString>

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

} // namespace plat
