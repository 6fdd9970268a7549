#pragma once
// The colour, font, shortcut and folder dialogs as the editors of the inspector's typed rows
// ("Couleur", "Fonte", "ShortCut", "Dossier").

// Registers the four editors with the inspector's dispatch. Call once after the QApplication
// exists.
void EnregistreEditeursValeursQt();
