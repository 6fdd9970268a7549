#pragma once
// Registers the factories of the processing-step editors of this folder (agenda and planning,
// cube, export, import) with the main window's step-editor hook.
void InscritEditeursTraitementQt();
