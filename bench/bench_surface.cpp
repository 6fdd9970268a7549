// A screen QRB of 20 forms (one per context) holding 5,000 zone lines of mixed types, opened by
// the dossier manager (ChargeQRB: file read, one design window per form with its zones and
// controls, page style, structure view laid out in the page's scroll box) offscreen, then closed.
// Goal: open under 300 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <QApplication>
#include <QScrollArea>

#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/FenetreIntegree.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/PanneauxCadreQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/TableauZoneType.h"
#include "zones/AdvControle.h"
#include "zones/qt/InscriptionControles.h"

namespace {

constexpr int NombreFormulaires = 20;
constexpr int NombreZones = 5000;

std::string GenereQRB()
{
    std::string t = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n";
    const int parFormulaire = NombreZones / NombreFormulaires;
    for (int f = 0; f < NombreFormulaires; ++f) {
        t += "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=" + std::to_string(4 * parFormulaire + 40) + "]\r\n";
        for (int j = 0; j < parFormulaire; ++j) {
            const int i = f * parFormulaire + j;
            const std::string n = std::to_string(i);
            const std::string place = ",Left=" + std::to_string(10 + (i % 7) * 90) + ",Top=" + std::to_string(4 * j) +
                                      ",Width=80,Height=17";
            t += "            [Type=";
            switch (i % 6) {
            case 0:
                t += "OBJET_LIBELLE_HTML,Id=LIB" + n + ",BulleAide|FR=Aide\\, n" + n + place +
                     ",Texte|FR=Libell\xe9 " + n + ",Texte|EN=Label,PoliceOk=Oui,Fonte=Arial;9;B;0-0-0";
                break;
            case 1:
                t += "OBJET_SAISIE_HTML,Id=CLIENT.CHAMP" + n + ",ClasseCSS=saisie" + place + ",Obligatoire=Oui,TypeZone=A";
                break;
            case 2:
                t += "OBJET_CASE_A_COCHER_HTML,Id=CASE" + n + place + ",Texte|FR=Case " + n;
                break;
            case 3:
                t += "OBJET_BOITE_COMBO_HTML,Id=CLIENT.LISTE" + n + ",NomCleCombo=PAYS" + place + ",Alignement=L";
                break;
            case 4:
                t += "OBJET_IMAGE_HTML,Id=IMAGE" + n + place + ",AltImg=Photo " + n;
                break;
            default:
                t += "OBJET_BOUTON_HTML,Id=BOUTON" + n + ",NomCleLien=LIEN" + n + place + ",TexteBouton|FR=Valider";
                break;
            }
            t += "]\r\n";
        }
        t += "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n";
    }
    t += "[/tpl_traitement]\r\n";
    return t;
}

void Ecrit(const std::filesystem::path& p, const std::string& contenu)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contenu;
}

// The page of the structure view, as the main window serves it.
class Page : public TServicesFenPrinc {
public:
    QScrollArea* DonneContainer() const override { return container.get(); }
    std::unique_ptr<QScrollArea> container;
};

// The application offscreen, a dossier folder holding the generated QRB, the services that
// opening needs and the dossier manager.
struct Environnement {
    Environnement()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
        page.container = std::make_unique<QScrollArea>();
        page.container->resize(1200, 800);
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        base = std::filesystem::temp_directory_path() / ("vt_bench_surface_" + std::to_string(getpid()));
        Ecrit(base / "crm" / "system" / "config.conf", "[GENERAL]\r\nLangues=FR,Fran\xe7" "ais;EN,English\r\n");
        chemin = (base / "crm" / "system" / "config" / "ecran.qrb").string();
        Ecrit(chemin, GenereQRB());
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>((base / "crm").string(), base.string(), "crm");
    }
    // The application is left to the end of the process: destroying it from a static
    // destructor tears down Qt's thread data after its GL context is gone.
    ~Environnement()
    {
        gestionnaire.reset();
        page.container.reset();
        std::error_code e;
        std::filesystem::remove_all(base, e);
        (void)application.release();
    }

    int argc = 1;
    char nom[8] = "bench";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<QApplication> application;
    Page page;
    plat::ServiceInstalle<TServicesFenPrinc> pageInstallee{&page};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    TServicesGestionnaireQt gestion;
    plat::ServiceInstalle<TServicesGestionnaire> gestionInstallee{&gestion};
    std::filesystem::path base;
    std::string chemin;
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
};

Environnement& Env()
{
    static Environnement e;
    return e;
}

void BM_OuvertureEcran(benchmark::State& state)
{
    Environnement& e = Env();
    for (auto _ : state) {
        if (!e.gestionnaire->ChargeQRB(e.chemin, nullptr, false)) {
            state.SkipWithError("ChargeQRB");
            break;
        }
        state.PauseTiming();
        // What the application's event loop does between two opens.
        QCoreApplication::processEvents();
        e.gestionnaire->FermeQRB();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["formulaires"] = NombreFormulaires;
    state.counters["zones"] = NombreZones;
}
BENCHMARK(BM_OuvertureEcran)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same screen open; 100 zones of its first form selected (frames drawn on the window), moved
// one pixel right by the arrow key (frames and controls moved, geometry applied to the zones).
void BM_DeplacementFleche(benchmark::State& state)
{
    Environnement& e = Env();
    TServiceCadresQt cadres;
    plat::ServiceInstalle<TServiceCadres> cadresInstalles{&cadres};
    if (!e.gestionnaire->ChargeQRB(e.chemin, nullptr, false)) {
        state.SkipWithError("ChargeQRB");
        return;
    }
    std::vector<TFormulaireQRB*> formulaires;
    StructureQRBCourante->RecenseFormulaires(formulaires);
    auto* fenetre = formulaires.empty() ? nullptr : dynamic_cast<TFenetreIntegree*>(formulaires[0]->Fenetre);
    if (!fenetre) {
        state.SkipWithError("fenetre");
        return;
    }
    for (TTableauZoneType* z : fenetre->DonneStructure()->DonneListeZones()) {
        if (fenetre->Selection.size() == 100)
            break;
        if (TAdvControle* c = z ? z->DonneControle() : nullptr)
            fenetre->Selection.push_back(new TObjetADeplacer(c->DonneGauche(), c->DonneHaut(), c->DonneLargeur(),
                                                             c->DonneHauteur(), z, fenetre));
    }
    bool droite = true;
    for (auto _ : state) {
        fenetre->TraiteTouche(droite ? touche::Droite : touche::Gauche, false);
        droite = !droite;
    }
    state.counters["zones"] = static_cast<double>(fenetre->Selection.size());
    fenetre->EffaceSelection(true, false);
    e.gestionnaire->FermeQRB();
}
BENCHMARK(BM_DeplacementFleche)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
