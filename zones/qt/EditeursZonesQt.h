#pragma once
// The inspector's value editors that belong to the zones: registered with the inspector's
// dispatch of the "..." buttons.

// Registers the HTML memo toolbar editor ("BoutonsMemoHTML" rows).
void EnregistreEditeursZonesQt();
