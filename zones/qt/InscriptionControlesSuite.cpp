/*
 * Hands the registry to the registration function of each further control in turn, so that their
 * factories are known to it on return. InscritControlesZones calls this last, after its own
 * controls. A control added to this group needs both its header and its call here, otherwise its
 * registration function is not run from here.
 */
#include "zones/qt/InscriptionControlesSuite.h"

#include "zones/qt/AdvBoutonRadio.h"
#include "zones/qt/AdvBoutonsMagnetoscope.h"
#include "zones/qt/AdvCadreSimple.h"
#include "zones/qt/AdvConteneurUniversel.h"
#include "zones/qt/AdvGraphique.h"
#include "zones/qt/AdvImageDynamique.h"
#include "zones/qt/AdvLigne.h"
#include "zones/qt/AdvMenu.h"
#include "zones/qt/AdvPaletteBoutons.h"
#include "zones/qt/AdvPrgExt.h"
#include "zones/qt/AdvSlide.h"
#include "zones/qt/AdvSlideTexte.h"
#include "zones/qt/AdvTexteHTML.h"
#include "zones/qt/AdvTraitementIntegre.h"
#include "zones/qt/AdvUrlIncrustee.h"
#include "zones/qt/AdvVideo.h"

void InscritControlesSuite(TRegistreZones& r)
{
    InscritAdvVideo(r);
    InscritAdvPrgExt(r);
    InscritAdvLigne(r);
    InscritAdvTexteHTML(r);
    InscritAdvCadreSimple(r);
    InscritAdvImageDynamique(r);
    InscritAdvMenu(r);
    InscritAdvPaletteBoutons(r);
    InscritAdvSlide(r);
    InscritAdvTraitementIntegre(r);
    InscritAdvGraphique(r);
    InscritAdvUrlIncrustee(r);
    InscritAdvConteneurUniversel(r);
    InscritAdvBoutonsMagnetoscope(r);
    InscritAdvBoutonRadio(r);
    InscritAdvSlideTexte(r);
}
