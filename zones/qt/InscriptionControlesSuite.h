#pragma once
// Registration of the design controls of the further zone types in the zone registry.
class TRegistreZones;

// The control factory of each further type, each registered by its control's own file; the
// encapsulated-file and password zones get theirs from the memo's and the button's files
// (InscritControlesZones).
void InscritControlesSuite(TRegistreZones& registre);
