#pragma once
// Registration of the design control factories of the zone types in the zone registry.
class TRegistreZones;

// Registers the control factory of every zone type built so far, and the placeholder's; each
// control's own file registers its factory (InscritAdv… in zones/qt/Adv*.h), this only calls them.
void InscritControlesZones(TRegistreZones& registre);
