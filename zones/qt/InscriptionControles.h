#pragma once
// Registration of the design control factories of the zone types in the zone registry.
class TRegistreZones;

// Registers the control factory of every zone type built so far.
void InscritControlesZones(TRegistreZones& registre);
