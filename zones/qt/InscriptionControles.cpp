#include "zones/qt/InscriptionControles.h"

#include "zones/RegistreZones.h"
#include "zones/qt/AdvImg.h"
#include "zones/qt/AdvMemoHTML.h"

// The zone types register their control factories here as they are built.
void InscritControlesZones(TRegistreZones& r)
{
    r.InscritControle(1003, CreeControleMemoHTML);
    r.InscritControle(1007, CreeControleImage);
}
