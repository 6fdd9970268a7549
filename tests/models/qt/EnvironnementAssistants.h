#pragma once
// What the wizard tests share: the document text with CR LF line ends, editor doubles that record
// their calls, and a design surface whose content zones open the real wizards.
#include <functional>
#include <string>
#include <vector>

#include "models/ContenusZonesModeles.h"
#include "models/qt/AssistantsContenusQt.h"
#include "platform/Services.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControlesSuite.h"

namespace vttest {
// An editor double: records "<nom> <value given>" in `appels`, runs `verifie` on the call and
// answers `reponse` with OK.
inline TEditeurInspecteur Double(std::vector<std::string>& appels, std::string nom, std::string reponse,
                                 std::function<void(TAppelEditeur&)> verifie = {})
{
    return [&appels, nom, reponse, verifie](TAppelEditeur& c) {
        appels.push_back(nom + " " + c.Valeur);
        if (verifie)
            verifie(c);
        c.Valeur = reponse;
        return true;
    };
}

// A shown design surface with the zone registry, the content service and the Qt wizards installed.
struct SurfaceAssistants {
    SurfaceAssistants()
    {
        InscritModelesZones(registre);
        InscritControlesSuite(registre);
        surface.show();
    }
    SurfaceTestQt surface{nullptr, 0, 0, 600, 400, false};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TContenusZonesModeles contenus;
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenus};
    TAssistantsContenusQt assistants;
    plat::ServiceInstalle<TAssistantsContenus> assistantsInstalles{&assistants};
};

} // namespace vttest
