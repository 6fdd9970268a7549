#include "zones/qt/InscriptionControles.h"

#include "zones/RegistreZones.h"

// The zone types register their control factories here as they are built.
void InscritControlesZones(TRegistreZones&) {}
