#include "zones/qt/InscriptionControles.h"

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

// Each control's own file registers its factory; the calls keep every control file linked in,
// whatever the static library's linking keeps.
void InscritControlesZones(TRegistreZones& r)
{
    InscritAdvLibelle(r);
    InscritAdvSaisie(r);
    InscritAdvMemoHTML(r);
    InscritAdvImg(r);
    InscritAdvCac(r);
    InscritAdvCombo(r);
    InscritAdvOpaque(r);
    InscritAdvChampRetour(r);
    InscritAdvCadre(r);
    InscritAdvBouton(r);
    InscritControlesSuite(r);
}
