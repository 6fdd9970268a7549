#pragma once
// The inspector's value editors that belong to the zones: registered with the inspector's
// dispatch of the "..." buttons.

// Registers the HTML memo toolbar editor ("BoutonsMemoHTML" rows), the button's upload and
// background-picture editors, and a key-name editor for the task and help rows.
void EnregistreEditeursZonesQt();
