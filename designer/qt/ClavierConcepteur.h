#pragma once
// The keys of the main window that the design surface handles.
#include <Qt>

// While a QRB is shown with its structure view, hands a key press to the design window that
// takes keys (the inner window of the last press, else the structure view's active window).
// True when the key acted on that window's selection (arrows, Delete).
bool TransmetToucheConcepteur(int touche, Qt::KeyboardModifiers modificateurs);
