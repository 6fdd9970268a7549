/*
 * Links three callers to the plug-in dialogs by three means: a service object, a link-editor
 * factory and a static callback. InstallePlugins has to run before any of them is used, since it
 * is what fills these hooks.
 */
#include "plugins/qt/InstallationPlugins.h"


#include "inspector/qt/FSaisieRapide.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/qt/FenPHPexterne.h"
#include "plugins/qt/FenPluginAgenda.h"
#include "steps/qt/FAssistantAgenda.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/DispatchLiens.h"

namespace {

// The quick-entry editor's record plug-ins: the external-PHP dialog without its task.
class ServicePHPExterne : public TServicePHPExterne {
public:
    bool Execute(QWidget* proprietaire, TAppelPHPExterne& appel) override
    {
        // The dialog writes into this copy, so a cancelled dialog leaves `appel` unchanged; file
        // and zones are both copied back after OK.
        std::string zones = appel.ZonesTransmises;
        TFenPHPexterne f(proprietaire, nullptr, nullptr, &zones, &appel.Objets);
        f.PrepareSansLien(appel);
        if (f.exec() != plat::TDialogueBase::ResultatOk)
            return false;
        appel.Fichier = f.FichierPHP();
        appel.ZonesTransmises = zones;
        return true;
    }
};

} // namespace

void InstallePlugins()
{
    // Static because its address is handed over and must outlive this function.
    static ServicePHPExterne phpExterne;
    plat::InstalleService<TServicePHPExterne>(&phpExterne);
    InscritEditeurLien(code_lien::ApplicationExterne,
                       [](QWidget* proprietaire, const std::string* cle, std::string* recepteur) {
                           return std::make_unique<TFenPHPexterne>(proprietaire, cle, recepteur, nullptr, nullptr);
                       });
    TFenAssistantAgenda::FenPluginAgenda = [](QWidget* proprietaire, std::string* chemin, const std::string& table) {
        TFenPluginAgenda d(proprietaire, chemin, table);
        return d.exec() == plat::TDialogueBase::ResultatOk;
    };
}
