#include "zones/qt/InscriptionControles.h"

#include "zones/RegistreZones.h"
#include "zones/qt/AdvBouton.h"
#include "zones/qt/AdvCac.h"
#include "zones/qt/AdvCadre.h"
#include "zones/qt/AdvChampRetour.h"
#include "zones/qt/AdvCombo.h"
#include "zones/qt/AdvImg.h"
#include "zones/qt/AdvLibelle.h"
#include "zones/qt/AdvMemoHTML.h"
#include "zones/qt/AdvOpaque.h"
#include "zones/qt/AdvSaisie.h"
#include "zones/qt/InscriptionControlesSuite.h"

// The zone types register their control factories here as they are built.
void InscritControlesZones(TRegistreZones& r)
{
    r.InscritControle(1001, CreeControleLibelle);
    r.InscritControle(1002, CreeControleSaisie);
    r.InscritControle(1003, CreeControleMemoHTML);
    r.InscritControle(1007, CreeControleImage);
    r.InscritControle(1004, CreeControleCaseACocher);
    r.InscritControle(1005, CreeControleBoiteCombo);
    r.InscritControleOpaque(CreeControleOpaque);
    r.InscritControle(1008, CreeControleChampRetour);
    r.InscritControle(1006, CreeControleCadre);
    r.InscritControle(1009, CreeControleBouton);
    InscritControlesSuite(r);
}
