#pragma once
// Registration of the design controls of the further zone types in the zone registry.
class TRegistreZones;

// The control factory of each further type (the memo's and the button's controls for the
// encapsulated-file and password zones); the radio-button control has no factory yet.
void InscritControlesSuite(TRegistreZones& registre);
