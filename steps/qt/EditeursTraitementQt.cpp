/*
 * Ties each kind of processing step to a factory that builds its Qt editor from a parent widget
 * and a modal flag. The function has to run before an editor is requested. It also installs the
 * hook that lets the scanner open the multi-user update dialog.
 */
#include "steps/qt/EditeursTraitementQt.h"

#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/FAssistantCubeFenetre.h"
#include "steps/qt/FAssistantImport.h"
#include "steps/qt/FMajMultiUsers.h"
#include "database/qt/FAssistantScanner.h"
#include "inspector/qt/ServicesDialoguesInspecteur.h"
#include "steps/qt/FAssistantExport.h"

void InscritEditeursTraitementQt()
{
    InscritEditeurTraitement(GenreEditeurTraitement::Agenda,
                             [](QWidget* p, bool modal) { return new TFenAssistantAgenda(p, modal); });
    InscritEditeurTraitement(GenreEditeurTraitement::Cube,
                             [](QWidget* p, bool modal) { return new TFenAssistantCubeFenetre(p, modal); });
    InscritEditeurImport();
    // The scanner's "Code utilisateur" opens the multi-user update formula dialog.
    EditeurMajMultiUsers = EditeMajMultiUsersScanner;
    InscritEditeurTraitement(GenreEditeurTraitement::Export,
                             [](QWidget* p, bool modal) {
                                 // The colour service is looked up when the editor is created, not
                                 // at registration.
                                 return new TFenAssistantExport(p, modal, ServicesInstallesInspecteur().CouleurSysteme);
                             });
}
