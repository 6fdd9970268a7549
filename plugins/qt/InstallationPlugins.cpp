#include "plugins/qt/InstallationPlugins.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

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
        std::string zones = appel.ZonesTransmises;
        TFenPHPexterne f(proprietaire, nullptr, nullptr, &zones, &appel.Objets);
        f.SansLien = true;
        f.ModeCTI = appel.ModeCTI;
        f.ModeEnregistrement = appel.TacheEnregistrement;
        f.edtFichierPHP->setText(plat::VersQString(appel.Fichier));
        for (QWidget* w : std::initializer_list<QWidget*>{f.edtNomCle, f.btnSupprimerLien, f.btnAjoutZonesManuellement,
                                                          f.btnFormat})
            w->hide();
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->buddy() == f.edtNomCle)
                l->hide();
        if (appel.ModeCTI) {
            for (const char* macro : {"NO-TELEPHONE-APPELANT", "IDENTIFIANT-FICHE", "TABLE", "TRAITEMENT-QRB"})
                f.AjouteZoneTransmise(macro, "Appel CTI");
            for (const auto& o : appel.Objets)
                if (o)
                    f.AjouteZoneTransmise(o->NomZone, "BDD");
            for (QWidget* w : std::initializer_list<QWidget*>{f.lstZonesDisponibles, f.btnAjouter, f.btnSupprimer})
                w->hide();
        }
        if (f.exec() != plat::TDialogueBase::ResultatOk)
            return false;
        appel.Fichier = plat::DepuisQString(f.edtFichierPHP->text());
        appel.ZonesTransmises = zones;
        return true;
    }
};

} // namespace

void InstallePlugins()
{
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
