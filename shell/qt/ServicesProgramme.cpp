/*
 * Builds the list of services the program requires and stops the program when some are missing.
 * ServicesProgramme pairs each interface type with its name, and VerifieServicesProgramme passes
 * that list to plat::ServicesManquants, which gives back the names to print. A service added to
 * the program's needs has to be entered in the list to be checked.
 */
#include "shell/qt/ServicesProgramme.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/AttenteProgramme.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messages.h"
#include "platform/Pompe.h"

// Only their names matter here.
class TAffichageConnexionLocale;
class TAssistantsContenus;
class TFabriqueEditeurHTML;
class TFabriqueEditeursTraitementCible;
class TFabriqueSurfaceInterne;
class TRapportDoublons;
class TServiceCadres;
class TServiceContenusZones;
class TServiceInspecteur;
class TServiceModelesTraitementCible;
class TServiceQRBModifie;
class TServiceRedessinComplet;
class TServiceScriptModele;
class TServiceScriptsObjets;
class TServiceSlideTexte;
class TServiceTraitementAppelant;
class TServicesFenPrinc;
class TServicesGestionnaire;
class TServicesStructure;

// Makes the type and its printed name from the same argument, so they cannot differ:
// VT_REQUIS(TServiceCadres) gives plat::Requis<TServiceCadres>("TServiceCadres").
#define VT_REQUIS(I) plat::Requis<I>(#I)

std::vector<plat::ServiceRequis> ServicesProgramme()
{
    return {
        VT_REQUIS(plat::ServiceMessages),
        VT_REQUIS(plat::ServicePompe),
        VT_REQUIS(plat::ServiceDialoguesFichiers),
        VT_REQUIS(plat::ServiceAttenteProgramme),
        VT_REQUIS(TRapportDoublons),
        VT_REQUIS(TFabriqueSurfaceInterne),
        VT_REQUIS(TServiceContenusZones),
        VT_REQUIS(TAssistantsContenus),
        VT_REQUIS(TServiceScriptModele),
        VT_REQUIS(TServiceScriptsObjets),
        VT_REQUIS(TServiceInspecteur),
        VT_REQUIS(TServiceQRBModifie),
        VT_REQUIS(TServiceSlideTexte),
        VT_REQUIS(TServicesStructure),
        VT_REQUIS(TAffichageConnexionLocale),
        VT_REQUIS(TFabriqueEditeurHTML),
        VT_REQUIS(TServicesGestionnaire),
        VT_REQUIS(TServiceCadres),
        VT_REQUIS(TServiceRedessinComplet),
        VT_REQUIS(TFabriqueEditeursTraitementCible),
        VT_REQUIS(TServicesFenPrinc),
        VT_REQUIS(TServiceTraitementAppelant),
        VT_REQUIS(TServiceModelesTraitementCible),
    };
}

void VerifieServicesProgramme()
{
    const std::vector<std::string_view> manquants = plat::ServicesManquants(ServicesProgramme());
    if (manquants.empty())
        return;
    // All missing names are printed before stopping, so a single run shows the complete list. A
    // string_view need not end with a zero, hence the explicit length, which printf expects as an
    // int.
    for (std::string_view nom : manquants)
        std::fprintf(stderr, "service not installed: %.*s\n", static_cast<int>(nom.size()), nom.data());
    // abort ends the process at once, without running destructors.
    std::abort();
}
