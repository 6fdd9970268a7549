#pragma once
// Keyboard-shortcut texts: empty for no shortcut, else a modifier, "+" and a key ("ALT+F5",
// "CTRL+<SUPPR>").
#include <string>
#include <string_view>
#include <vector>

// "ALT", "CTRL".
const std::vector<std::string>& ModificateursRaccourci();
// "F1" to "F12", "<ENTREE>", "<SUPPR>", "+", "-", then "A" to "Z" (42 entries).
const std::vector<std::string>& TouchesRaccourci();

// What the shortcut chooser shows; an index of -1 is no selection.
struct TRaccourci {
    bool actif = false;     // "Raccourci clavier" rather than "Aucun raccourci"
    int modificateur = 0;   // in ModificateursRaccourci(); "ALT" at creation
    int touche = -1;        // in TouchesRaccourci()
};

// The chooser's state for a text: split at every "+"; piece 1 is looked up among the
// modifiers, piece 2 among the keys, each exactly (so "ALT++" selects no key).
TRaccourci LitRaccourci(std::string_view texte);
// Modifier "+" key (an unselected list gives an empty piece); empty when not active.
std::string EcritRaccourci(const TRaccourci& raccourci);
