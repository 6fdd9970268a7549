#pragma once
// The program on a copy of the sample with all that the entry point installs: beside what
// ProgrammeEchantillon sets up, the dialogs of the zones, of the database, of the plug-ins and
// of the tasks, the step editors, the style dialogs and the editors of a call task's target.
#include <QApplication>

#include "database/qt/DialoguesBDD.h"
#include "inspector/qt/FSlideShowTexte.h"
#include "models/ContenusZonesModeles.h"
#include "models/qt/AssistantsContenusQt.h"
#include "plugins/qt/InstallationPlugins.h"
#include "steps/qt/EditeursTraitementQt.h"
#include "support/AttenteGui.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FabriqueEditeursCibleQt.h"
#include "tests/shell/qt/ProgrammeEchantillon.h"
#include "themes/qt/DialoguesStyleTheme.h"
#include "zones/qt/EditeursZonesQt.h"

namespace vttest {

// The editors the entry point registers beside the inspector's: the zones', the database
// dialogs, the plug-ins', the tasks' and the step editors.
inline void EnregistreEditeursProgramme()
{
    EnregistreEditeursZonesQt();
    InstalleDialoguesBDD();
    InstallePlugins();
    EnregistreEditeursTachesQt();
    InscritEditeursTraitementQt();
}

// The services the entry point installs for the zones' contents: the content wizards (menu,
// slide show, button palette), the text slide show's dialog, the style dialogs and the editors
// of a call task's target. Installed for the holder's life.
struct ServicesContenusInstalles {
    TContenusZonesModeles contenusZones;
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenusZones};
    TAssistantsContenusQt assistantsContenus;
    plat::ServiceInstalle<TAssistantsContenus> assistantsInstalles{&assistantsContenus};
    TServiceSlideTexteQt slidesTexte;
    plat::ServiceInstalle<TServiceSlideTexte> slidesInstalles{&slidesTexte};
    TDialoguesStyleTheme dialoguesStyle;
    plat::ServiceInstalle<TDialoguesStyle> dialoguesStyleInstalles{&dialoguesStyle};
    TFabriqueEditeursTraitementCibleQt editeursCibles;
    plat::ServiceInstalle<TFabriqueEditeursTraitementCible> editeursCiblesInstalles{&editeursCibles};
};

class ProgrammeComplet : public ProgrammeEchantillon, protected ServicesContenusInstalles {
protected:
    void SetUp() override
    {
        EnregistreEditeursProgramme();
        ProgrammeEchantillon::SetUp();
    }

    // Waits for the modal dialogs to be over.
    static bool FinDesDialogues()
    {
        QApplication::processEvents();
        return Attends([] {
            QApplication::processEvents();
            return !QApplication::activeModalWidget();
        });
    }
};

} // namespace vttest
