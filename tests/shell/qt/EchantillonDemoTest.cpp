// The sample that scripts/run.sh opens: every QRB of its dossiers (and of the blank dossier
// model of the program folder) opens in the dossier manager without a message, is shown by the
// file tree, and saves back to the same bytes through the design windows and their live zones
// or through its step editor;
// opening a dossier leaves its config.conf as it is; together the files hold every registered
// zone type and every processing-step type; no zone of a screen is drawn over another, and each
// draws something in its box, with the sample's style sheets or with none; the password file has
// no password.
//
// Run with VT_ECRIT_ECHANTILLON=1 it is also the generator of the sample: what the program
// wrote (config.conf files, QRB files, the password file) is copied back into samples/.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/CodesTraitement.h"
#include "base/ListeStrings.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "models/ContenusZonesModeles.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "shell/ArbreFichiersQRB.h"
#include "shell/MotPasseAcces.h"
#include "shell/qt/FenPrinc.h"
#include "steps/qt/EditeursTraitementQt.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"
#include "themes/Theme.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneOpaque.h"
#include "zones/qt/AdvCadre.h"
#include "zones/qt/InscriptionControles.h"

namespace {

namespace fs = std::filesystem;

// samples/ of the source tree, next to tests/.
const fs::path Echantillon = (vttest::DataDir() / ".." / ".." / "samples").lexically_normal();

bool Regenere()
{
    const char* v = std::getenv("VT_ECRIT_ECHANTILLON");
    return v && *v && std::string(v) != "0";
}

// The dossiers of the sample: name, folder below the copy's root.
// The blank dossier model keeps the least config.conf: a new dossier gets its tables when
// it is created.
struct DossierEchantillon {
    const char* nom;
    fs::path dossier;
    bool modele;
};
const DossierEchantillon Dossiers[] = {
    {"demo", fs::path("base") / "dossiers" / "demo", false},
    {"demo2", fs::path("base") / "dossiers" / "demo2", false},
    {"Nouveau dossier", fs::path("home") / "Modeles" / "Systeme" / "Nouveau dossier", true},
};

std::vector<fs::path> FichiersQRB(const fs::path& config)
{
    std::vector<fs::path> r;
    for (const auto& e : fs::recursive_directory_iterator(config))
        if (e.is_regular_file() && e.path().extension() == ".qrb")
            r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}

// Every zone of a surface, those inside containers included.
void RecenseZones(const TStructFenetreIntegree& surface, std::vector<const TTableauZoneType*>& zones)
{
    for (TTableauZoneType* z : surface.DonneListeZones()) {
        zones.push_back(z);
        if (TAdvControle* c = z->DonneControle())
            if (TSurfaceConception* interne = c->DonneSurfaceInterne())
                RecenseZones(*interne->DonneStructure(), zones);
    }
}

// A zone as its design window draws it: its rectangle in the window's coordinates, the containers
// that hold it (indexes of their drawings, outermost first) and, for a container, the rectangles
// of its inner surface and of the captions drawn on it.
struct Dessin {
    std::string id;
    QRect place;
    std::vector<size_t> conteneurs;
    QRect interieur;
    std::vector<QRect> legendes;
};

QRect PlaceSur(const QWidget* w, const QWidget* fenetre)
{
    return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size());
}

std::string Texte(const Dessin& d)
{
    const QRect& r = d.place;
    return d.id + " (" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) +
           " x " + std::to_string(r.height());
}

// The zones drawn on a surface of `fenetre` and, after each container, those drawn inside it;
// hidden zones (system zones) are left out.
void RecenseDessins(const TStructFenetreIntegree& surface, const QWidget* fenetre, const std::vector<size_t>& conteneurs,
                    std::vector<Dessin>& dessins)
{
    for (TTableauZoneType* z : surface.DonneListeZones()) {
        TAdvControle* c = z->DonneControle();
        const auto* w = dynamic_cast<const QWidget*>(c);
        if (!w || !w->isVisibleTo(fenetre))
            continue;
        Dessin d{z->Id, PlaceSur(w, fenetre), conteneurs, {}, {}};
        if (const auto* cadre = dynamic_cast<const TAdvCadre*>(w)) {
            if (cadre->Surface)
                d.interieur = PlaceSur(cadre->Surface, fenetre);
            for (const QLabel* l : {cadre->LibelleConteneur.data(), cadre->LibelleTitre.data()})
                if (l && l->isVisibleTo(fenetre) && !l->text().isEmpty())
                    d.legendes.push_back(PlaceSur(l, fenetre));
        }
        dessins.push_back(d);
        if (TSurfaceConception* interne = c->DonneSurfaceInterne()) {
            std::vector<size_t> englobants = conteneurs;
            englobants.push_back(dessins.size() - 1);
            RecenseDessins(*interne->DonneStructure(), fenetre, englobants, dessins);
        }
    }
}

// Success when no zone is drawn over another, but inside the containers that hold it: there it
// lies whole within the container's inner surface and leaves the container's captions uncovered.
::testing::AssertionResult RienPardessus(const std::vector<Dessin>& dessins)
{
    auto echec = ::testing::AssertionFailure();
    bool ok = true;
    for (size_t j = 0; j < dessins.size(); ++j) {
        const Dessin& b = dessins[j];
        for (size_t i = 0; i < j; ++i) {
            const Dessin& a = dessins[i];
            const bool englobe = std::find(b.conteneurs.begin(), b.conteneurs.end(), i) != b.conteneurs.end();
            if (!englobe && a.place.intersects(b.place)) {
                echec << "\n" << Texte(b) << " is drawn over " << Texte(a);
                ok = false;
            }
            if (englobe && !a.interieur.contains(b.place)) {
                echec << "\n" << Texte(b) << " leaves its container " << Texte(a);
                ok = false;
            }
            if (englobe)
                for (const QRect& l : a.legendes)
                    if (l.intersects(b.place)) {
                        echec << "\n" << Texte(b) << " covers the caption of its container " << Texte(a);
                        ok = false;
                    }
        }
    }
    return ok ? ::testing::AssertionSuccess() : echec;
}

// The zones drawn on `fenetre` (those inside containers included) whose box looks the same
// with and without them; counts the zones looked at.
std::vector<std::string> ZonesSansDessin(const TStructFenetreIntegree& surface, QWidget* fenetre, size_t& vues)
{
    std::vector<const TTableauZoneType*> zones;
    RecenseZones(surface, zones);
    std::vector<std::string> sansDessin;
    for (const TTableauZoneType* z : zones) {
        auto* w = dynamic_cast<QWidget*>(z->DonneControle());
        if (!w || !w->isVisibleTo(fenetre))
            continue;
        ++vues;
        const QRect boite = PlaceSur(w, fenetre);
        const QImage avec = fenetre->grab(boite).toImage();
        w->hide();
        const QImage sans = fenetre->grab(boite).toImage();
        w->show();
        if (avec == sans)
            sansDessin.push_back(z->Id + " (" + std::to_string(boite.x()) + ", " + std::to_string(boite.y()) + ") " +
                                 std::to_string(boite.width()) + " x " + std::to_string(boite.height()) +
                                 " on a window " + std::to_string(fenetre->width()) + " x " +
                                 std::to_string(fenetre->height()));
    }
    return sansDessin;
}

class EchantillonDemo : public ::testing::Test, protected vttest::ServicesFenPrinc {
protected:
    void SetUp() override
    {
        // A step QRB is shown and saved through its editor, as in the program.
        InscritEditeursTraitementQt();
        fs::copy(Echantillon / "base", copie / "base", fs::copy_options::recursive);
        fs::copy(Echantillon / "home", copie / "home", fs::copy_options::recursive);
        fen.resize(1000, 700);
        fen.show();
    }

    // Opens the dossier, then each of its QRB files, saved at once; records the zone and
    // step types met. Gives the relative paths of the files.
    std::vector<std::string> OuvreEtSauveTout(const DossierEchantillon& d)
    {
        const fs::path dossier = copie / d.dossier;
        const fs::path configConf = dossier / "system" / "config.conf";
        const std::string confAvant = vttest::ReadBytes(configConf);
        auto g = std::make_unique<TGestionnaireFenetrePerso>(dossier.string(), (copie / "base").string(), d.nom);
        if (d.modele)
            vttest::WriteBytes(configConf, confAvant);
        else if (!Regenere()) {
            EXPECT_EQ(vttest::ReadBytes(configConf), confAvant) << d.nom << ": opening rewrote config.conf";
        }

        std::vector<std::string> noms;
        const fs::path config = dossier / "system" / "config";
        for (const fs::path& f : FichiersQRB(config)) {
            const std::string nom = f.lexically_relative(config).generic_string();
            SCOPED_TRACE(std::string(d.nom) + "/" + nom);
            noms.push_back(nom);
            const std::string lu = vttest::ReadBytes(f);
            EXPECT_TRUE(g->ChargeQRB(f.string(), nullptr, false));
            TStructureQRB* doc = StructureQRBCourante;
            if (!doc)
                continue;
            for (int n = 0; TtplBlocQRB* t = doc->TrouveBloc("tpl_traitement", n); ++n)
                typesTraitement[t->DonneTypeTraitement()].insert(nom);
            std::vector<TFormulaireQRB*> formulaires;
            doc->RecenseFormulaires(formulaires);
            for (TFormulaireQRB* form : formulaires) {
                if (!form->Surface)
                    continue;
                std::vector<const TTableauZoneType*> zones;
                RecenseZones(*form->Surface, zones);
                for (const TTableauZoneType* z : zones) {
                    EXPECT_EQ(CommeZoneOpaque(z), nullptr) << "zone kept as read";
                    typesZones[z->DonneType()].insert(nom);
                }
            }
            g->MarqueModifie(true);
            EXPECT_TRUE(g->EnregistreQRB());
            if (!Regenere()) {
                EXPECT_EQ(vttest::ReadBytes(f), lu);
            }
            g->FermeQRB();
        }
        g.reset();
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
        return noms;
    }

    // Opens every QRB of the sample in the dossier manager, at the size a user sees, and calls
    // `f` on each form's design window (a standard list's is not laid out: its columns are edited
    // in a wizard, its zones have no place of their own).
    void ParcourtFenetres(
        const std::function<void(const std::string& nom, const TStructFenetreIntegree& surface, QWidget* fenetre)>& f)
    {
        fen.resize(1280, 800);
        for (const DossierEchantillon& d : Dossiers) {
            const fs::path dossier = copie / d.dossier;
            auto g = std::make_unique<TGestionnaireFenetrePerso>(dossier.string(), (copie / "base").string(), d.nom);
            const fs::path config = dossier / "system" / "config";
            for (const fs::path& fichier : FichiersQRB(config)) {
                const std::string nom = std::string(d.nom) + "/" + fichier.lexically_relative(config).generic_string();
                SCOPED_TRACE(nom);
                ASSERT_TRUE(g->ChargeQRB(fichier.string(), nullptr, false));
                ASSERT_NE(StructureQRBCourante, nullptr);
                std::vector<TFormulaireQRB*> formulaires;
                StructureQRBCourante->RecenseFormulaires(formulaires);
                for (size_t n = 0; n < formulaires.size(); ++n) {
                    const TStructFenetreIntegree* surface = formulaires[n]->Surface;
                    auto* fenetre = surface ? dynamic_cast<QWidget*>(surface->Fenetre) : nullptr;
                    if (fenetre && surface->TypeTraitement != TRAITEMENT_LISTE_STANDARD)
                        f(nom + ", form " + std::to_string(n), *surface, fenetre);
                }
                g->FermeQRB();
            }
        }
    }

    vttest::FauxServicesStructure structure;
    plat::ServiceInstalle<TServicesStructure> structureInstalle{&structure};
    vttest::TempDir copie;
    TFenPrinc fen;
    TFenPrincInstallee fenInstallee{fen};
    std::map<int, std::set<std::string>> typesZones, typesTraitement;
};

TEST_F(EchantillonDemo, EveryFileOpensAndSavesTheSameBytesAndTogetherTheyHoldEveryKind)
{
    std::map<std::string, std::vector<std::string>> noms;
    for (const DossierEchantillon& d : Dossiers)
        noms[d.nom] = OuvreEtSauveTout(d);
    EXPECT_GE(noms["demo"].size(), 20u);
    EXPECT_GE(noms["demo2"].size(), 2u);
    EXPECT_GE(noms["Nouveau dossier"].size(), 1u);

    // Every registered zone type, and every step type of the editors and of the tree filter.
    for (const TTypeZoneInscrit& t : registre.DonneTypes())
        EXPECT_TRUE(typesZones.count(t.Code)) << "no zone of type " << t.Mot;
    for (int type = 0; type <= 13; ++type)
        EXPECT_TRUE(typesTraitement.count(type)) << "no step of type " << type;

    // The tree shows every file of the dossiers, and each item of the type filter keeps some
    // file of the demonstration dossier.
    for (const DossierEchantillon& d : Dossiers) {
        TListeStrings liste;
        ASSERT_TRUE(shell::RemplitArbreFichiers((copie / d.dossier).string(), shell::FiltreTous, "", nullptr, &liste));
        EXPECT_EQ(static_cast<size_t>(liste.DonneNombre()), noms[d.nom].size()) << d.nom;
    }
    for (int filtre = 1; filtre < shell::NbFiltresTypesQRB; ++filtre) {
        TListeStrings liste;
        ASSERT_TRUE(shell::RemplitArbreFichiers((copie / Dossiers[0].dossier).string(), filtre, "", nullptr, &liste));
        EXPECT_GT(liste.DonneNombre(), 0) << "nothing under the filter " << filtre;
    }

    if (Regenere()) {
        // The generator: the program's own files go back into the sample.
        for (const DossierEchantillon& d : Dossiers)
            fs::copy(copie / d.dossier, Echantillon / d.dossier,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The password file only when it does not read as empty already (its filler is random).
        const std::string sys = (Echantillon / "home" / "VantorTool-builder.sys").string();
        if (std::string motPasse; !shell::LitFichierMotPasse(sys, motPasse) || !motPasse.empty()) {
            ASSERT_TRUE(shell::EcritFichierMotPasse(sys, ""));
        }
    }
}

// Every form of every QRB of the sample, opened in the dossier manager on its design window as a
// user opens it: no zone is drawn over another, but a zone inside its own container, clear of
// the container's captions.
TEST_F(EchantillonDemo, NoZoneOfAnyScreenIsDrawnOverAnother)
{
    size_t formulairesVus = 0, zonesVues = 0;
    ParcourtFenetres([&](const std::string& nom, const TStructFenetreIntegree& surface, QWidget* fenetre) {
        std::vector<Dessin> dessins;
        RecenseDessins(surface, fenetre, {}, dessins);
        EXPECT_TRUE(RienPardessus(dessins)) << nom;
        ++formulairesVus;
        zonesVues += dessins.size();
    });
    EXPECT_GE(formulairesVus, 15u);
    EXPECT_GE(zonesVues, 60u);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
}

// Every zone of every form of the sample draws something in its box on its design window: the
// window drawn with the zone differs, within the zone's box, from the window drawn without it.
TEST_F(EchantillonDemo, EveryZoneOfEveryScreenDrawsSomethingInItsBox)
{
    // The zones' contents (menus, palettes, slide shows) read as the program reads them.
    TContenusZonesModeles contenus;
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenus};
    size_t zonesVues = 0;
    ParcourtFenetres([&](const std::string& nom, const TStructFenetreIntegree& surface, QWidget* fenetre) {
        for (const std::string& id : ZonesSansDessin(surface, fenetre, zonesVues))
            ADD_FAILURE() << nom << ": the zone " << id << " draws nothing";
    });
    EXPECT_GE(zonesVues, 60u);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
}

// A dossier whose style sheets give nothing to the customer form's zones: each still shows its
// box, and the password zone inside its container, once the container is opened with its access
// button, is selected by a click inside it.
TEST_F(EchantillonDemo, WithoutStyleSheetsTheCustomerFormShowsEveryZoneAndAClickSelectsThePassword)
{
    TContenusZonesModeles contenus;
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenus};
    const fs::path dossier = copie / Dossiers[0].dossier;
    for (const char* feuille : {"css_dossier.css", "css_dossier_mobile.css", "custom.css"})
        vttest::WriteBytes(dossier / "system" / "css" / feuille, "");
    auto g = std::make_unique<TGestionnaireFenetrePerso>(dossier.string(), (copie / "base").string(), Dossiers[0].nom);
    ASSERT_TRUE(g->ChargeQRB((dossier / "system" / "config" / "ecrans" / "client_fiche.qrb").string(), nullptr, false));
    ASSERT_NE(StructureQRBCourante, nullptr);
    std::vector<TFormulaireQRB*> formulaires;
    StructureQRBCourante->RecenseFormulaires(formulaires);
    ASSERT_FALSE(formulaires.empty());
    TStructFenetreIntegree* surface = formulaires[0]->Surface;
    ASSERT_NE(surface, nullptr);
    auto* fenetre = dynamic_cast<TFenetreIntegreeQt*>(surface->Fenetre);
    ASSERT_NE(fenetre, nullptr);
    size_t zonesVues = 0;
    EXPECT_EQ(ZonesSansDessin(*surface, fenetre, zonesVues), std::vector<std::string>());

    std::vector<const TTableauZoneType*> zones;
    RecenseZones(*surface, zones);
    const auto zone = [&](const std::string& id) -> TTableauZoneType* {
        for (const TTableauZoneType* z : zones)
            if (z->Id == id)
                return const_cast<TTableauZoneType*>(z);
        return nullptr;
    };
    TTableauZoneType* conteneur = zone("CADRE_CONTACT");
    TTableauZoneType* motPasse = zone("CLIENTS.MOT_PASSE");
    ASSERT_NE(conteneur, nullptr);
    ASSERT_NE(motPasse, nullptr);
    auto* controleConteneur = dynamic_cast<QWidget*>(conteneur->DonneControle());
    auto* controleMotPasse = dynamic_cast<QWidget*>(motPasse->DonneControle());
    ASSERT_NE(controleConteneur, nullptr);
    ASSERT_NE(controleMotPasse, nullptr);
    const QPoint centre = controleMotPasse->mapTo(fenetre, controleMotPasse->rect().center());

    // A click on the closed container selects it and shows its access button; a click on the
    // button opens it.
    QTest::mouseClick(fenetre, Qt::LeftButton, Qt::NoModifier, controleConteneur->mapTo(fenetre, QPoint(3, 3)));
    QPushButton* acces = nullptr;
    for (QPushButton* b : fenetre->findChildren<QPushButton*>())
        if (b->isVisibleTo(fenetre) && b->text() == QString::fromUtf8("Accès aux objets"))
            acces = b;
    ASSERT_NE(acces, nullptr) << "no access button shown";
    QTest::mouseClick(acces, Qt::LeftButton);
    QCoreApplication::processEvents();

    QWidget* sous = fenetre->childAt(centre);
    ASSERT_NE(sous, nullptr);
    auto* interieur = dynamic_cast<TFenetreIntegreeQt*>(sous);
    ASSERT_NE(interieur, nullptr) << "the click goes to " << sous->metaObject()->className();
    QTest::mouseClick(interieur, Qt::LeftButton, Qt::NoModifier, interieur->mapFrom(fenetre, centre));
    ASSERT_EQ(interieur->DonneSelection().size(), 1u);
    EXPECT_EQ(interieur->DonneSelection().front()->DonneZone(), motPasse);
    g->FermeQRB();
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
}

// The files of a folder and its sub-folders, by relative path.
std::map<std::string, std::string> ContenuDossier(const fs::path& dossier)
{
    std::map<std::string, std::string> contenu;
    if (fs::is_directory(dossier))
        for (const auto& e : fs::recursive_directory_iterator(dossier))
            if (e.is_regular_file())
                contenu[e.path().lexically_relative(dossier).generic_string()] = vttest::ReadBytes(e.path());
    return contenu;
}

// The themes of the demonstration dossier are the program's: its desktop theme (theme.conf as
// the theme editor saves it, its style sheet generated from it), its smartphone theme made from
// the program folder's model as the theme chooser makes it the first time, and the theme
// archive of the program folder saved from the dossier as "Enregistrer comme modèle" saves it.
// The theme editor then opens on elements, and the chooser lists the archive.
TEST_F(EchantillonDemo, ThemesAreThoseTheProgramMakes)
{
    const fs::path sys = copie / "base" / "dossiers" / "demo" / "system";
    const fs::path home = copie / "home";
    {
        TParamUnTheme modele;
        modele.Charge((home / "Theme_mobile").string());
        ASSERT_GE(modele.Elements.size(), 4u);
        modele.Sauve((home / "Theme_mobile").string(), false);
    }
    {
        TParamUnTheme bureau;
        bureau.Charge((sys / "theme").string());
        ASSERT_GE(bureau.Elements.size(), 6u);
        EXPECT_EQ(bureau.Genre, 0u);
        bureau.Sauve((sys / "theme").string(), false);
        bureau.GenereCSS((sys / "theme").string(), (sys / "css").string());
    }
    fs::remove_all(sys / "theme_mobile");
    fs::remove(sys / "css" / "css_dossier_mobile.css");
    ASSERT_TRUE(CreeThemeMobile((home / "Theme_mobile").string(), sys.string()));
    fs::remove_all(home / "Themes");
    fs::create_directories(home / "Themes");
    const fs::path archive = home / "Themes" / "Demo.zip";
    ASSERT_TRUE(SauveArchiveTheme(sys.string(), archive.string()));

    // Every style sheet class of the screens stays: the generated sheet holds the same rules.
    const std::string css = vttest::ReadBytes(sys / "css" / "css_dossier.css");
    for (const char* classe : {".titre {", ".libelle {", ".saisie {", ".menu {"})
        EXPECT_NE(css.find(classe), std::string::npos) << classe;
    EXPECT_EQ(css.find('['), std::string::npos) << "a macro left unfilled";
    const std::string mobile = vttest::ReadBytes(sys / "css" / "css_dossier_mobile.css");
    EXPECT_NE(mobile.find("body { font-family: Arial;"), std::string::npos) << mobile;
    TParamUnTheme theme;
    theme.Charge((sys / "theme_mobile").string());
    EXPECT_EQ(theme.Genre, 1u);
    EXPECT_GE(theme.Elements.size(), 4u);

    // What the archive holds, read back as the chooser installs it.
    const auto contenuArchive = [](const fs::path& zip) {
        vttest::TempDir installe;
        const fs::path systeme = installe / "system";
        fs::create_directories(systeme);
        EXPECT_EQ(InstalleArchiveTheme(zip.string(), systeme.string()), ResultatInstallationTheme::Installe) << zip;
        std::map<std::string, std::string> contenu;
        for (std::string_view d : DossiersArchiveTheme)
            for (auto& [nom, octets] : ContenuDossier(systeme / std::string(d)))
                contenu[std::string(d) + "/" + nom] = octets;
        return contenu;
    };
    const fs::path echantillonSys = Echantillon / "base" / "dossiers" / "demo" / "system";
    const fs::path echantillonArchive = Echantillon / "home" / "Themes" / "Demo.zip";
    const std::map<std::string, std::string> attendu = contenuArchive(archive);
    EXPECT_EQ(attendu.count("theme/theme.conf"), 1u);
    EXPECT_EQ(attendu.count("theme_mobile/theme.conf"), 1u);
    EXPECT_EQ(attendu.count("css/css_dossier_mobile.css"), 1u);

    if (Regenere()) {
        for (const char* d : {"theme", "theme_mobile", "css"}) {
            fs::remove_all(echantillonSys / d);
            fs::copy(sys / d, echantillonSys / d, fs::copy_options::recursive);
        }
        fs::copy(home / "Theme_mobile", Echantillon / "home" / "Theme_mobile",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The archive only when what it holds changed (its entries carry the files' dates).
        if (!fs::exists(echantillonArchive) || contenuArchive(echantillonArchive) != attendu) {
            fs::create_directories(echantillonArchive.parent_path());
            fs::copy_file(archive, echantillonArchive, fs::copy_options::overwrite_existing);
        }
        return;
    }
    for (const char* d : {"theme", "theme_mobile", "css"})
        EXPECT_EQ(ContenuDossier(sys / d), ContenuDossier(echantillonSys / d)) << d;
    EXPECT_EQ(ContenuDossier(home / "Theme_mobile"), ContenuDossier(Echantillon / "home" / "Theme_mobile"));
    EXPECT_EQ(contenuArchive(echantillonArchive), attendu);
    const std::vector<ArchiveThemeTrouvee> archives = ListeArchivesTheme((Echantillon / "home" / "Themes").string());
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_EQ(archives[0].Nom, "Demo");
}

// Each dossier's local site is in its section of dossiers.conf, where the site settings write it;
// both dossiers share the base folder, hence the local site's URL (scripts/run.sh names the base
// folder after its last segment), each with its own database.
TEST_F(EchantillonDemo, SampleListsBothDossiersAndItsPasswordFileHasNoPassword)
{
    const auto LigneSiteLocal = [](const std::string& dossier) {
        return "ParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;PortBDD=3306;DBName=" +
               dossier + ";LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;UtilisateurEmail=;"
               "UrlSite=http://localhost/demo;ForcerHTTPS=0";
    };
    EXPECT_EQ(vttest::ReadBytes(Echantillon / "base" / "dossiers.conf"),
              "[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;dossiers\\demo\r\nDossier2=demo2;dossiers\\demo2\r\n"
              "[demo]\r\n" + LigneSiteLocal("demo") + "\r\n[demo2]\r\n" + LigneSiteLocal("demo2") + "\r\n");
    std::string motPasse = "?";
    ASSERT_TRUE(shell::LitFichierMotPasse((Echantillon / "home" / "VantorTool-builder.sys").string(), motPasse));
    EXPECT_EQ(motPasse, "");
}

} // namespace
