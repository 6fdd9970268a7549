#pragma once
// Registration of the design controls of the further zone types in the zone registry.
class TRegistreZones;

// The control factory of each further type (the memo's, the button's and the radio group's
// controls for the encapsulated-file, password and radio-button zones).
void InscritControlesSuite(TRegistreZones& registre);
