// Screens opened by the dossier manager (ChargeQRB: file read, one design window per form with its
// zones and controls, page style, structure view laid out in the page's scroll box) offscreen.
// - A screen QRB of 20 forms (one per context) holding 5,000 zone lines of mixed types; goal: open
//   under 300 ms, the first open of a process included (BM_PremiereOuverture, one open, to be run
//   in a fresh process).
// - Huge screens, opened on the shown page until the event loop is idle (what the user waits for),
//   each figure in a fresh process of its own: up to 100,000 zones on one form, goal under 10 s
//   (20,000: under 2 s), at most 5 KB of memory a zone, and the CPU time a zone within 1.5 times
//   that of 1,000 zones; up to 10,000 containers each inside the one before, goal under 5 s and
//   the time a container within 1.5 times that of 100.
// - The 5,000-zone screen opened and shown until idle against Qt's form loader loading and
//   showing a .ui of as many widgets as the screen made, both in fresh processes of the same run;
//   goal: at most 0.3 times the loader, on the first load of a process and on later loads. Beside
//   them, the floor: as many plain QWidgets at the same places, made directly and shown until
//   idle in a third fresh process (`plancher_*`, and its ratio to the loader).
// - The arrow key moving 100 selected zones; goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QScrollArea>
#if VT_BENCH_CHARGEUR_UI
#include <QUiLoader>
#endif

#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/FenetreIntegree.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/PanneauxCadreQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/AttenteRepos.h"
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

// --- Figures measured in a fresh process ---------------------------------------------------------
// The benchmark runs this program again with VT_BENCH_ENFANT="<figure> <number>"; the child measures
// one figure with nothing left over from an earlier open and prints its numbers. The huge screens
// are measured after a 12-zone screen was opened and closed (Qt's first use of fonts and styles).

double TempsCPU()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double TempsReel()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Widgets under `w`.
double Widgets(const QWidget& w)
{
    return static_cast<double>(w.findChildren<QWidget*>().size());
}

// One open until idle: CPU and wall seconds, resident memory added, widgets made.
struct Mesure {
    double cpu = -1;
    double reel = 0;
    double octets = 0;
    double widgets = 0;
};

// Opens `chemin` on the shown page and runs the event loop until it is idle.
Mesure OuvreJusquAuRepos(Environnement& e, const std::string& chemin)
{
    Mesure m;
    e.page.container->show();
    vttest::AttendsRepos();
    const double widgets = Widgets(*e.page.container);
    const double memoire = MemoireResidente();
    const double cpu = TempsCPU();
    const double reel = TempsReel();
    if (!e.gestionnaire->ChargeQRB(chemin, nullptr, false) || !vttest::AttendsRepos())
        return m;
    m.cpu = TempsCPU() - cpu;
    m.reel = TempsReel() - reel;
    m.octets = MemoireResidente() - memoire;
    m.widgets = Widgets(*e.page.container) - widgets;
    return m;
}

void Imprime(const Mesure& m)
{
    std::printf("%.6f %.6f %.0f %.0f\n", m.cpu, m.reel, m.octets, m.widgets);
}

// The widgets of the peer's form: `nombre` widgets over the same 20 forms, at the zones' places,
// the mixed classes of the 5,000-zone screen; `fait` is called for each, in order, with its form
// (-1 for the forms themselves, -2 for the widgets left over at the end, on the screen), class,
// geometry, text and name.
template <typename Fait>
void ParcourtFormePair(int nombre, Fait&& fait)
{
    static const char* const classes[] = {"QLabel", "QLineEdit", "QCheckBox", "QComboBox", "QLabel", "QPushButton"};
    const int parFormulaire = std::max(1, (nombre - NombreFormulaires) / NombreFormulaires);
    int faits = 0;
    for (int f = 0; f < NombreFormulaires && faits < nombre; ++f) {
        fait(-1, "QWidget", QRect(0, f * (4 * parFormulaire + 90), 700, 4 * parFormulaire + 40), QString(),
             "F" + std::to_string(f));
        ++faits;
        for (int j = 0; j < parFormulaire && faits < nombre; ++j, ++faits) {
            const int i = f * parFormulaire + j;
            const bool texte = i % 6 == 0 || i % 6 == 2 || i % 6 == 5;
            fait(f, classes[i % 6], QRect(10 + (i % 7) * 90, 4 * j, 80, 17),
                 texte ? QStringLiteral("Texte %1").arg(i) : QString(), "W" + std::to_string(i));
        }
    }
    for (; faits < nombre; ++faits)
        fait(-2, "QLabel", QRect(), QString(), "R" + std::to_string(faits));
}

int HauteurFormePair(int nombre)
{
    return 4 * nombre + 800;
}

// The floor under any form of that many widgets: as many plain QWidgets at the same places, made
// directly (no description to read, nothing painted in them).
QWidget* FormeNue(int nombre)
{
    auto* ecran = new QWidget;
    ecran->setGeometry(0, 0, 1200, HauteurFormePair(nombre));
    QWidget* formulaire = nullptr;
    ParcourtFormePair(nombre, [&](int f, const char*, const QRect& r, const QString&, const std::string&) {
        if (f == -1) {
            formulaire = new QWidget(ecran);
            formulaire->setGeometry(r);
        } else
            (new QWidget(f == -2 ? ecran : formulaire))->setGeometry(r);
    });
    return ecran;
}

#if VT_BENCH_CHARGEUR_UI
// The peer's form as a .ui.
QByteArray InterfaceUi(int nombre)
{
    std::ostringstream t;
    t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\"><class>Ecran</class>"
         "<widget class=\"QWidget\" name=\"Ecran\"><property name=\"geometry\"><rect><x>0</x><y>0</y>"
         "<width>1200</width><height>"
      << HauteurFormePair(nombre) << "</height></rect></property>";
    bool formulaireOuvert = false;
    ParcourtFormePair(nombre, [&](int f, const char* classe, const QRect& r, const QString& texte,
                                  const std::string& nom) {
        if (f < 0 && formulaireOuvert) {
            t << "</widget>";
            formulaireOuvert = false;
        }
        if (f == -2) {
            t << "<widget class=\"QLabel\" name=\"" << nom << "\"/>";
            return;
        }
        t << "<widget class=\"" << classe << "\" name=\"" << nom << "\"><property name=\"geometry\"><rect><x>"
          << r.x() << "</x><y>" << r.y() << "</y><width>" << r.width() << "</width><height>" << r.height()
          << "</height></rect></property>";
        if (!texte.isEmpty())
            t << "<property name=\"text\"><string>" << texte.toStdString() << "</string></property>";
        if (f == -1)
            formulaireOuvert = true;
        else
            t << "</widget>";
    });
    if (formulaireOuvert)
        t << "</widget>";
    t << "</widget><resources/><connections/></ui>\n";
    return QByteArray::fromStdString(t.str());
}
#endif

// A child's measure: `figure` is "grand", "nid", "ecran", "chargeur_ui" or "plancher".
int MesureEnfant(const std::string& figure, int nombre)
{
    Environnement& e = Env();
    if (figure == "grand" || figure == "nid") {
        const std::string chemin = e.Fichier(figure + std::to_string(nombre) + ".qrb",
                                             figure == "grand" ? GenereQRB(1, nombre) : GenereNid(nombre));
        // Qt's first use of fonts and styles, which a user pays once, kept out of the figure.
        OuvreJusquAuRepos(e, e.Fichier("petit.qrb", GenereQRB(1, 12)));
        e.Ferme();
        vttest::AttendsRepos();
        Imprime(OuvreJusquAuRepos(e, chemin));
        return 0;
    }
    // The first open of the process, then the median of four later opens.
    std::vector<Mesure> mesures;
    for (int i = 0; i < 5; ++i) {
        if (figure == "ecran") {
            mesures.push_back(OuvreJusquAuRepos(e, e.chemin));
            e.Ferme();
        }
        else {
            e.page.container->show();
            vttest::AttendsRepos();
            Mesure m;
            const double cpu = TempsCPU();
            const double reel = TempsReel();
            QWidget* w = nullptr;
            if (figure == "plancher")
                w = FormeNue(nombre);
#if VT_BENCH_CHARGEUR_UI
            else {
                static const QByteArray ui = InterfaceUi(nombre);
                QUiLoader chargeur;
                QBuffer tampon;
                tampon.setData(ui);
                tampon.open(QIODevice::ReadOnly);
                w = chargeur.load(&tampon);
            }
#endif
            if (!w)
                return 1;
            e.page.container->setWidget(w);
            w->show();
            vttest::AttendsRepos();
            m.cpu = TempsCPU() - cpu;
            m.reel = TempsReel() - reel;
            m.widgets = Widgets(*w) + 1;
            mesures.push_back(m);
            delete e.page.container->takeWidget();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            vttest::AttendsRepos();
        }
    }
    if (mesures.empty())
        return 1;
    Imprime(mesures.front());
    std::sort(mesures.begin() + 1, mesures.end(), [](const Mesure& a, const Mesure& b) { return a.cpu < b.cpu; });
    Imprime(mesures[mesures.size() / 2]);
    return 0;
}

// Runs this program as a child measuring `figure`; its printed measures (none when it failed).
std::vector<Mesure> LanceEnfant(const std::string& figure, int nombre)
{
    int tube[2];
    if (pipe(tube) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    const std::string variable = "VT_BENCH_ENFANT=" + figure + " " + std::to_string(nombre);
    std::vector<char*> env;
    for (char** v = environ; *v; ++v)
        env.push_back(*v);
    env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);
    char programme[] = "/proc/self/exe";
    char* args[] = {programme, nullptr};
    pid_t pid = -1;
    const int erreur = posix_spawn(&pid, programme, &actions, nullptr, args, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    std::string sortie;
    char tampon[256];
    for (ssize_t n; erreur == 0 && (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        sortie.append(tampon, static_cast<size_t>(n));
    close(tube[0]);
    int statut = 0;
    if (erreur != 0 || waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return {};
    std::vector<Mesure> mesures;
    std::istringstream lignes(sortie);
    for (Mesure m; lignes >> m.cpu >> m.reel >> m.octets >> m.widgets;)
        mesures.push_back(m);
    return mesures;
}

// One figure measured in a child process: its CPU time is the iteration's time. Counters: CPU
// microseconds and resident bytes a zone; `rapport`: the time a zone over that of the first
// figure of the same family in this run (goal: at most 1.5).
void FigureEnfant(benchmark::State& state, const std::string& figure, int zones, double& premierParZone)
{
    const int nombre = static_cast<int>(state.range(0));
    Mesure m;
    for (auto _ : state) {
        const std::vector<Mesure> mesures = LanceEnfant(figure, nombre);
        if (mesures.empty() || mesures[0].cpu < 0) {
            state.SkipWithError("child process");
            return;
        }
        m = mesures[0];
        state.SetIterationTime(m.cpu);
    }
    const double parZone = m.cpu * 1e6 / zones;
    if (premierParZone <= 0)
        premierParZone = parZone;
    state.counters["zones"] = zones;
    state.counters["us_cpu_par_zone"] = parZone;
    state.counters["rapport"] = parZone / premierParZone;
    state.counters["reel_s"] = m.reel;
    state.counters["octets_par_zone"] = m.octets / zones;
    state.counters["widgets"] = m.widgets;
}

// A family of figures, each measured in a fresh process: `figure` for each number of `nombres`
// (`zonesEnPlus` zones beside that number), labelled with the goals of the figures that have one
// beside the flatness of the time a zone. Registered in the order of the file's benchmarks.
int InscritFamille(const char* nom, const char* figure, int zonesEnPlus, std::vector<int> nombres,
                   std::map<int, std::string> objectifs)
{
    auto premierParZone = std::make_shared<double>(0);
    auto* b = benchmark::RegisterBenchmark(nom, [=](benchmark::State& state) {
        const int nombre = static_cast<int>(state.range(0));
        FigureEnfant(state, figure, nombre + zonesEnPlus, *premierParZone);
        const auto o = objectifs.find(nombre);
        state.SetLabel(o != objectifs.end() ? o->second : "goal: rapport <= 1.5");
    });
    for (int n : nombres)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    return 0;
}

// One form of N overlapping zones.
const int grandEcran = InscritFamille("BM_GrandEcran", "grand", 0, {1000, 5000, 20000, 100000},
                                      {{20000, "goal < 2 s, rapport <= 1.5"},
                                       {100000, "goal < 10 s, 5 KB a zone, rapport <= 1.5"}});
// N containers each inside the one before, the label in the last.
const int conteneursImbriques =
    InscritFamille("BM_ConteneursImbriques", "nid", 1, {100, 1000, 10000}, {{10000, "goal < 5 s, rapport <= 1.5"}});

// The 5,000-zone screen opened and shown until idle, then Qt's form loader loading and showing a
// .ui of as many widgets, each in a fresh process: first load of the process, and the median of
// four later loads. The time is the screen's first open; `rapport_*`: screen over loader.
void BM_EcranContreChargeurUi(benchmark::State& state)
{
    std::vector<Mesure> ecran, chargeur, plancher;
    for (auto _ : state) {
        ecran = LanceEnfant("ecran", NombreZones);
        if (ecran.size() != 2 || ecran[0].cpu < 0 || ecran[1].cpu < 0) {
            state.SkipWithError("child process");
            return;
        }
        state.SetIterationTime(ecran[0].cpu);
#if VT_BENCH_CHARGEUR_UI
        chargeur = LanceEnfant("chargeur_ui", static_cast<int>(ecran[0].widgets));
#endif
        plancher = LanceEnfant("plancher", static_cast<int>(ecran[0].widgets));
    }
    state.counters["widgets"] = ecran[0].widgets;
    state.counters["ecran_premier_ms"] = ecran[0].cpu * 1e3;
    state.counters["ecran_ulterieur_ms"] = ecran[1].cpu * 1e3;
    if (chargeur.size() == 2) {
        state.counters["chargeur_premier_ms"] = chargeur[0].cpu * 1e3;
        state.counters["chargeur_ulterieur_ms"] = chargeur[1].cpu * 1e3;
        state.counters["rapport_premier"] = ecran[0].cpu / chargeur[0].cpu;
        state.counters["rapport_ulterieur"] = ecran[1].cpu / chargeur[1].cpu;
        if (plancher.size() == 2) {
            state.counters["plancher_premier_ms"] = plancher[0].cpu * 1e3;
            state.counters["plancher_ulterieur_ms"] = plancher[1].cpu * 1e3;
            state.counters["plancher_sur_chargeur_premier"] = plancher[0].cpu / chargeur[0].cpu;
            state.counters["plancher_sur_chargeur_ulterieur"] = plancher[1].cpu / chargeur[1].cpu;
        }
        state.SetLabel("goal: rapport_premier and rapport_ulterieur <= 0.3");
    } else
        state.SetLabel("Qt's form loader not built in or failed: no peer figure");
}
BENCHMARK(BM_EcranContreChargeurUi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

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

// A child run measures one figure (VT_BENCH_ENFANT="<figure> <number>"); otherwise the benchmarks.
int main(int argc, char** argv)
{
    if (const char* enfant = std::getenv("VT_BENCH_ENFANT")) {
        std::istringstream t(enfant);
        std::string figure;
        int nombre = 0;
        t >> figure >> nombre;
        const int code = MesureEnfant(figure, nombre);
        std::fflush(stdout);
        std::error_code e;
        std::filesystem::remove_all(Env().base, e);
        std::_Exit(code);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
