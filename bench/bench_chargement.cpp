// One form of 5,000 zone lines of mixed types (labels, inputs, memos, check boxes, combo boxes,
// pictures without file, buttons, and lines kept as read) opened into its design window
// offscreen, and saved. The open is timed until the event loop is idle (the posted events the new
// widgets caused delivered). Goal: open under 300 ms, save under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QWidget>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/AttenteRepos.h"
#include "dossier/DossierOuvert.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "qrb/StructQRB.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"

namespace {

constexpr int NombreZones = 5000;

std::string GenereQRB()
{
    std::string t = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                    "    [tpl_formulaire:Hauteur=20000]\r\n";
    for (int i = 0; i < NombreZones; ++i) {
        const std::string n = std::to_string(i);
        const std::string place = ",Left=" + std::to_string(10 + (i % 7) * 90) + ",Top=" + std::to_string(4 * i) +
                                  ",Width=80,Height=17";
        t += "        [Type=";
        switch (i % 8) {
        case 0:
            t += "OBJET_LIBELLE_HTML,Id=LIB" + n + ",BulleAide|FR=Aide\\, n" + n + place +
                 ",Texte|FR=Libell\xe9 " + n + ",Texte|EN=Label,PoliceOk=Oui,Fonte=Arial;9;B;0-0-0";
            break;
        case 1:
            t += "OBJET_SAISIE_HTML,Id=CLIENT.CHAMP" + n + ",ClasseCSS=saisie" + place +
                 ",Obligatoire=Oui,TypeZone=A";
            break;
        case 2:
            t += "OBJET_MEMO_HTML,Id=CLIENT.NOTE" + n + place + ",BoutonsHTML=gras;italique,PositionPaletteMemo=Flottant";
            break;
        case 3:
            t += "OBJET_CASE_A_COCHER_HTML,Id=CASE" + n + place + ",Texte|FR=Case " + n;
            break;
        case 4:
            t += "OBJET_BOITE_COMBO_HTML,Id=CLIENT.LISTE" + n + ",NomCleCombo=PAYS" + place + ",Alignement=L";
            break;
        case 5:
            t += "OBJET_IMAGE_HTML,Id=IMAGE" + n + place + ",AltImg=Photo " + n;
            break;
        case 6:
            t += "OBJET_BOUTON_HTML,Id=BOUTON" + n + ",NomCleLien=LIEN" + n + place + ",TexteBouton|FR=Valider";
            break;
        default:
            t += "OBJET_GRAPHIQUE,Id=GRAPHE" + n + place + ",TypeGraphe=3,Serie1=Ventes";
            break;
        }
        t += "]\r\n";
    }
    t += "    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n";
    return t;
}

// The application, offscreen, made before any widget.
struct Application {
    Application()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
        // The dossiers' fonts and measures, installed at start-up as the application does.
        plat::InstallePolicesQt();
    }
    // Left to the end of the process: destroying it from a static destructor tears down Qt's
    // thread data after its GL context is gone.
    ~Application() { (void)application.release(); }

    int argc = 1;
    char nom[8] = "bench";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<QApplication> application;
};

// The program's state that loading needs: dossier, languages, zone registry and form writer.
struct Environnement : Application {
    Environnement()
    {
        ParamGeneraux = &generaux;
        generaux.CharSet = "ISO-8859-15";
        TListeLangues l;
        for (const char* code : {"FR", "EN"})
            l.push_back(std::make_unique<TParamUneLangue>(code, code));
        langues.RemplaceLangues(std::move(l));
        ParamLangues = &langues;
        DossierOuvert = &dossier;
        dossier.VersionTheme = "2020-01-01";
        InscritModelesZones(registre);
        InscritControlesZones(registre);
    }

    TParamGeneraux generaux;
    TParamLangues langues;
    TDossierOuvert dossier{"dossier", "base", "bench"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    QWidget page;
};

Environnement& Env()
{
    static Environnement e;
    return e;
}

const std::string& Texte()
{
    static const std::string t = GenereQRB();
    return t;
}

// Reads the text and opens its form into a hidden design window, as the dossier manager does.
std::unique_ptr<TStructureQRB> Ouvre()
{
    auto doc = std::make_unique<TStructureQRB>();
    doc->ChargeTexte(Texte());
    StructureQRBCourante = doc.get();
    std::vector<TFormulaireQRB*> formulaires;
    doc->RecenseFormulaires(formulaires);
    TFormulaireQRB* f = formulaires.at(0);
    auto* w = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &Env().page, 0, 0, 800, 20000, true, false);
    w->hide();
    w->DonneStructure()->Formulaire = f;
    w->DonneStructure()->Traitement = f->DonneTraitement();
    f->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
    ChargeZonesFormulaire(w, f, f->DonneTraitement(), doc.get());
    return doc;
}

void Ferme(std::unique_ptr<TStructureQRB>& doc)
{
    StructureQRBCourante = nullptr;
    doc.reset();
}

void BM_Ouverture(benchmark::State& state)
{
    Env();
    Texte();
    for (auto _ : state) {
        std::unique_ptr<TStructureQRB> doc = Ouvre();
        if (!vttest::AttendsRepos()) {
            state.SkipWithError("event loop never idle");
            break;
        }
        state.PauseTiming();
        Ferme(doc);
        state.ResumeTiming();
    }
    state.counters["zones"] = NombreZones;
    state.SetLabel("goal < 300 ms");
}
BENCHMARK(BM_Ouverture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sauvegarde(benchmark::State& state)
{
    Env();
    std::unique_ptr<TStructureQRB> doc = Ouvre();
    std::string contenu;
    for (auto _ : state) {
        contenu.clear();
        doc->DonneContenuFichier(contenu);
        benchmark::DoNotOptimize(contenu.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(contenu.size()));
    Ferme(doc);
    state.SetLabel("goal < 50 ms");
}
BENCHMARK(BM_Sauvegarde)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
