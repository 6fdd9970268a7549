// Screens opened by the dossier manager (ChargeQRB: file read, one design window per form with its
// zones and controls, page style, structure view laid out in the page's scroll box) offscreen.
// - A screen QRB of 20 forms (one per context) holding 5,000 zone lines of mixed types; goal: open
//   under 300 ms, the first open of a process included (BM_PremiereOuverture, one open, to be run
//   in a fresh process).
// - Huge screens, opened and shown (the page painted): up to 100,000 zones on one form, goal under
//   10 s and at most 5 KB of memory a zone; up to 10,000 containers each inside the one before,
//   goal under 5 s.
// - The arrow key moving 100 selected zones; goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <sys/resource.h>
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
#include "tests/designer/ServicesInstalles.h"
#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "qrb/StructQRB.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/TableauZoneType.h"
#include "zones/AdvControle.h"
#include "zones/qt/InscriptionControles.h"

namespace {

constexpr int NombreFormulaires = 20;
constexpr int NombreZones = 5000;

constexpr const char* EnTete = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n";

// `nombreZones` zone lines of six kinds over `nombreFormulaires` forms, one per context; the
// zones of a form overlap their neighbours.
std::string GenereQRB(int nombreFormulaires, int nombreZones)
{
    std::string t = EnTete;
    const int parFormulaire = nombreZones / nombreFormulaires;
    for (int f = 0; f < nombreFormulaires; ++f) {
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

// One form holding `nombre` containers, each inside the one before, the last holding a label.
std::string GenereNid(int nombre)
{
    std::string t = std::string(EnTete) + "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=400]\r\n";
    for (int i = 0; i < nombre; ++i) {
        t += "            [Type=OBJET_CADRE_HTML,Id=C" + std::to_string(i);
        if (i > 0)
            t += ",IdContainer=C" + std::to_string(i - 1);
        t += i == 0 ? ",Left=10,Top=10" : ",Left=1,Top=1";
        t += ",Width=300,Height=200,Texte|FR=Cadre " + std::to_string(i) + "]\r\n";
    }
    t += "            [Type=OBJET_LIBELLE_HTML,Id=DEDANS,IdContainer=C" + std::to_string(nombre - 1) +
         ",Left=2,Top=40,Width=80,Height=17,Texte|FR=Dedans]\r\n";
    t += "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n";
    return t;
}

// Resident memory of the process, in bytes.
double MemoireResidente()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, residentes = 0;
    statm >> pages >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Page faults of the process so far (each first touch of a fresh page of memory).
double DefautsPages()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_minflt + r.ru_majflt);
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
        // The dossiers' fonts and measures, installed at start-up as the application does.
        plat::InstallePolicesQt();
        page.container = std::make_unique<QScrollArea>();
        page.container->resize(1200, 800);
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        base = std::filesystem::temp_directory_path() / ("vt_bench_surface_" + std::to_string(getpid()));
        Ecrit(base / "crm" / "system" / "config.conf", "[GENERAL]\r\nLangues=FR,Fran\xe7" "ais;EN,English\r\n");
        chemin = Fichier("ecran.qrb", GenereQRB(NombreFormulaires, NombreZones));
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

    // Writes a screen QRB into the dossier's config folder; its path.
    std::string Fichier(const std::string& nom, const std::string& contenu)
    {
        const std::filesystem::path p = base / "crm" / "system" / "config" / nom;
        Ecrit(p, contenu);
        return p.string();
    }

    // Opens the QRB at `chemin` as the dossier manager does; a failure stops the benchmark.
    bool Ouvre(benchmark::State& state, const std::string& chemin)
    {
        if (gestionnaire->ChargeQRB(chemin, nullptr, false))
            return true;
        state.SkipWithError("ChargeQRB");
        return false;
    }

    // Runs what the application's event loop does between two opens: posted events, closing
    // the QRB, deferred deletes.
    void Ferme()
    {
        QCoreApplication::processEvents();
        gestionnaire->FermeQRB();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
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
    TServicesGestionnaireQt gestion{vttest::ServicesInstalles()};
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

// Registered first: with a filter naming it alone, its one open is the first of the process.
void BM_PremiereOuverture(benchmark::State& state)
{
    Environnement& e = Env();
    double defauts = 0;
    for (auto _ : state) {
        defauts = DefautsPages();
        if (!e.Ouvre(state, e.chemin))
            break;
        defauts = DefautsPages() - defauts;
    }
    state.counters["zones"] = NombreZones;
    state.counters["defauts_pages"] = defauts;
    state.counters["objectif_ms"] = 300;
    e.Ferme();
}
BENCHMARK(BM_PremiereOuverture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_OuvertureEcran(benchmark::State& state)
{
    Environnement& e = Env();
    for (auto _ : state) {
        if (!e.Ouvre(state, e.chemin))
            break;
        state.PauseTiming();
        e.Ferme();
        state.ResumeTiming();
    }
    state.counters["formulaires"] = NombreFormulaires;
    state.counters["zones"] = NombreZones;
    state.counters["objectif_ms"] = 300;
}
BENCHMARK(BM_OuvertureEcran)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opens `chemin` and shows the page (painted once), timed; closes it untimed. Counters: the
// resident memory the open added, per zone.
void OuvreEtMontre(benchmark::State& state, const std::string& chemin, int zones)
{
    Environnement& e = Env();
    double memoire = 0;
    for (auto _ : state) {
        const double avant = MemoireResidente();
        if (!e.Ouvre(state, chemin))
            break;
        e.page.container->show();
        e.page.container->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        memoire = MemoireResidente() - avant;
        e.page.container->hide();
        e.Ferme();
        state.ResumeTiming();
    }
    state.counters["zones"] = zones;
    state.counters["octets_par_zone"] = memoire / zones;
}

// One form of state.range(0) overlapping zones; goal for 100,000: under 10 s, 5 KB a zone.
void BM_GrandEcran(benchmark::State& state)
{
    const int zones = static_cast<int>(state.range(0));
    const std::string chemin = Env().Fichier("grand" + std::to_string(zones) + ".qrb", GenereQRB(1, zones));
    OuvreEtMontre(state, chemin, zones);
    state.counters["objectif_s"] = 10;
    state.counters["objectif_octets_par_zone"] = 5 * 1024;
}
BENCHMARK(BM_GrandEcran)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// state.range(0) containers each inside the one before; goal for 10,000: under 5 s.
void BM_ConteneursImbriques(benchmark::State& state)
{
    const int nombre = static_cast<int>(state.range(0));
    const std::string chemin = Env().Fichier("nid" + std::to_string(nombre) + ".qrb", GenereNid(nombre));
    OuvreEtMontre(state, chemin, nombre + 1);
    state.counters["objectif_s"] = 5;
}
BENCHMARK(BM_ConteneursImbriques)->Arg(500)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The same nest open (untimed); its outer container copied onto its form with all it holds
// (new identifiers, controls and styles for state.range(0) containers).
void BM_CopieImbriques(benchmark::State& state)
{
    Environnement& e = Env();
    const int nombre = static_cast<int>(state.range(0));
    const std::string chemin = e.Fichier("nid" + std::to_string(nombre) + ".qrb", GenereNid(nombre));
    for (auto _ : state) {
        state.PauseTiming();
        if (!e.Ouvre(state, chemin))
            break;
        std::vector<TFormulaireQRB*> formulaires;
        StructureQRBCourante->RecenseFormulaires(formulaires);
        auto* fenetre = formulaires.empty() ? nullptr : dynamic_cast<TFenetreIntegree*>(formulaires[0]->Fenetre);
        const auto* zones = fenetre ? &fenetre->DonneStructure()->DonneListeZones() : nullptr;
        if (!zones || zones->empty()) {
            state.SkipWithError("fenetre");
            break;
        }
        const std::vector<TTableauZoneType*> cadre{zones->front()};
        state.ResumeTiming();
        fenetre->DupliqueZones(fenetre, cadre, fenetre, false);
        state.PauseTiming();
        e.Ferme();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopieImbriques)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The same screen open; 100 zones of its first form selected (frames drawn on the window), moved
// one pixel right by the arrow key (frames and controls moved, geometry applied to the zones).
void BM_DeplacementFleche(benchmark::State& state)
{
    Environnement& e = Env();
    TServiceCadresQt cadres;
    plat::ServiceInstalle<TServiceCadres> cadresInstalles{&cadres};
    if (!e.Ouvre(state, e.chemin))
        return;
    std::vector<TFormulaireQRB*> formulaires;
    StructureQRBCourante->RecenseFormulaires(formulaires);
    auto* fenetre = formulaires.empty() ? nullptr : dynamic_cast<TFenetreIntegree*>(formulaires[0]->Fenetre);
    if (!fenetre) {
        state.SkipWithError("fenetre");
        return;
    }
    for (TTableauZoneType* z : fenetre->DonneStructure()->DonneListeZones()) {
        if (fenetre->DonneSelection().size() == 100)
            break;
        if (z && z->DonneControle())
            fenetre->Selectionne(z);
    }
    bool droite = true;
    for (auto _ : state) {
        fenetre->TraiteTouche(droite ? touche::Droite : touche::Gauche, false);
        droite = !droite;
    }
    state.counters["zones"] = static_cast<double>(fenetre->DonneSelection().size());
    state.counters["objectif_ms"] = 1;
    fenetre->EffaceSelection(true, false);
    e.gestionnaire->FermeQRB();
}
BENCHMARK(BM_DeplacementFleche)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
