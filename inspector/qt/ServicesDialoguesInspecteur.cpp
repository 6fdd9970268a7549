/*
 * Gathers the six services the inspector's dialogs use from the installed ones into one structure
 * returned by value; they are matched by position, so their order must follow that of the
 * structure.
 */
#include "inspector/qt/ServicesDialoguesInspecteur.h"

#include "designer/qt/ServicesFenPrinc.h"
#include "inspector/qt/DialogueCouleurSysteme.h"
#include "inspector/qt/FAssistantID.h"
#include "inspector/qt/FSaisieRapide.h"
#include "inspector/qt/FStyleAssocie.h"
#include "platform/Services.h"
#include "qrb/ServiceQRBModifie.h"

TServicesDialoguesInspecteur ServicesInstallesInspecteur()
{
    return {plat::Service<TDialogueCouleurSysteme>(), plat::Service<TDialoguesAssistantID>(),
            plat::Service<TDialoguesStyle>(),         plat::Service<TServicePHPExterne>(),
            plat::Service<TServiceQRBModifie>(),      plat::Service<TServicesFenPrinc>()};
}
