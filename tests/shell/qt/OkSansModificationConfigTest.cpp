// An OK without edits changes nothing: the dossier's settings dialogs and the preferences. On
// the program started on a copy of the sample, each dialog is opened from its tool button or
// menu item, every window it leads to (each table and field, each site, each task of each
// QRB's task list, the theme editor of both themes) is opened as the user opens it and closed
// with its OK untouched. Every file of the base folder and of the program's folder keeps its
// bytes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/qt/ControlesBDD.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FListeTables.h"
#include "dossier/qt/FenParamSitesWeb.h"
#include "platform/Ini.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesCommandes.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "tests/shell/qt/AccepteDialogues.h"
#include "tests/shell/qt/EtatFichiers.h"
#include "tests/shell/qt/ProgrammeComplet.h"
#include "themes/qt/FenChoixThemeAModifier.h"
#include "themes/qt/FenPtesTheme.h"

namespace {

namespace fs = std::filesystem;

// The lines of the changed files that one state holds and the other not ("-": only before,
// "+": only after), to tell what a dialog rewrote.
std::string LignesChangees(const std::map<std::string, std::string>& avant, const std::map<std::string, std::string>& apres)
{
    auto lignes = [](const std::string& t) {
        std::multiset<std::string> r;
        for (size_t p = 0; p < t.size();) {
            const size_t f = std::min(t.find('\n', p), t.size());
            r.insert(t.substr(p, f - p));
            p = f + 1;
        }
        return r;
    };
    std::string r;
    for (const auto& [nom, octets] : avant) {
        auto it = apres.find(nom);
        if (it == apres.end() || it->second == octets)
            continue;
        const auto a = lignes(octets), b = lignes(it->second);
        std::vector<std::string> moins, plus;
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(moins));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(plus));
        r += nom + (moins.empty() && plus.empty() ? " (same lines, other order or line ends)\n" : "\n");
        for (const auto& l : moins)
            r += "  - " + l.substr(0, 160) + "\n";
        for (const auto& l : plus)
            r += "  + " + l.substr(0, 160) + "\n";
    }
    return r;
}

// Run with VT_ECRIT_ECHANTILLON=1 (scripts/genere-echantillon.sh) the files as the normalising
// dialogs wrote them go back into the sample.
bool Regenere()
{
    const char* v = std::getenv("VT_ECRIT_ECHANTILLON");
    return v && *v && std::string(v) != "0";
}

class OkSansModificationConfig : public vttest::ProgrammeComplet {
protected:
    // The program's settings file as the preferences write it: every key, empty or not.
    void SetUp() override
    {
        ProgrammeComplet::SetUp();
        vttest::WriteBytes(home / "VantorTool-builder.ini", "[Configuration]\r\nRepApplicationBralotix=" + base.string() +
                                                                "\r\nEditeurAssocie=\r\nReaderPdf=\r\n");
    }
    void Parcourt();

    // The base folder and the program's folder, one map.
    std::map<std::string, std::string> Etat() const
    {
        std::map<std::string, std::string> r;
        for (const auto& [racine, prefixe] : {std::pair{base, "base/"}, std::pair{home, "home/"}})
            for (auto& [nom, octets] : vttest::Fichiers(racine))
                r[prefixe + nom] = std::move(octets);
        return r;
    }
    // Puts the files back as `etat` holds them.
    void Restaure(const std::map<std::string, std::string>& etat) const
    {
        for (const auto& [nom, octets] : Etat())
            if (!etat.count(nom))
                fs::remove(dir / nom);
        for (const auto& [nom, octets] : etat)
            vttest::WriteBytes(dir / nom, octets);
    }
};

// The theme chooser: both themes, each accepted through `accepte` and counted, then the
// chooser's close button (it has no OK of its own).
void AjouteParcoursThemes(std::map<std::string, vttest::AccepteDialogues::Parcours>& parcours,
                          vttest::AccepteDialogues*& accepte, int& themes)
{
    parcours["TFenChoixThemeAModifier"] = [](QDialog* d) {
        for (const char* genre : {"radThemeBureau", "radThemeMobile"}) {
            vttest::Enfant<QRadioButton>(*d, genre)->setChecked(true);
            vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        }
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    };
    parcours["TFenPtesTheme"] = [&accepte, &themes](QDialog* d) {
        ++themes;
        accepte->Valide(d, vttest::Enfant<QPushButton>(*d, "btnOk"));
    };
}

// Each table's properties; its fields are walked by ParcourtChamps.
void ParcourtTables(vttest::AccepteDialogues& a, QDialog* d, int& tables)
{
    auto* f = static_cast<TFenListeTables*>(d);
    auto* liste = vttest::Enfant<QTreeWidget>(*f, "lstListeTables");
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        liste->setCurrentItem(liste->topLevelItem(i));
        ++tables;
        vttest::Enfant<QPushButton>(*f, "btnModifierTable")->click();
    }
    a.Valide(f, vttest::Enfant<QPushButton>(*f, "btnOK"));
    EXPECT_FALSE(f->StructureModifiee()) << "the untouched tables reported changed";
}

// Each field's properties, for the tables that are not built in.
void ParcourtChamps(vttest::AccepteDialogues& a, QDialog* d, int& champs)
{
    auto* c = static_cast<TFenConfigTable*>(d);
    const bool systeme = vttest::Enfant<TEditIdentifiant>(*c, "edtNomTable")->text().startsWith("sys_");
    auto* liste = vttest::Enfant<QTreeWidget>(*c, "lstListeChamps");
    for (int j = 0; !systeme && j < liste->topLevelItemCount(); ++j) {
        liste->setCurrentItem(liste->topLevelItem(j));
        ++champs;
        vttest::Enfant<QPushButton>(*c, "btnModifier")->click();
    }
    a.Valide(c, vttest::Enfant<QPushButton>(*c, "btnOk"));
}

// Walks the dialogs of the two sample dossiers.
void OkSansModificationConfig::Parcourt()
{
    ASSERT_TRUE(Demarre());
    int tables = 0, champs = 0, sites = 0, taches = 0, themes = 0;
    vttest::AccepteDialogues* accepte = nullptr;
    std::map<std::string, vttest::AccepteDialogues::Parcours> parcours{
        {"TFenListeTables", [&](QDialog* d) { ParcourtTables(*accepte, d, tables); }},
        {"TFenConfigTable", [&](QDialog* d) { ParcourtChamps(*accepte, d, champs); }},
        {"TFenParamSitesWeb",
         [&](QDialog* d) {
             QTreeWidget* lst = vttest::Enfant<QTreeWidget>(d, "lstListeParamsConnexion");
             for (int i = 0; i < lst->topLevelItemCount(); ++i) {
                 lst->setCurrentItem(lst->topLevelItem(i));
                 ++sites;
                 vttest::Enfant<QPushButton>(d, "btnModifierTable")->click();
             }
             accepte->Valide(d, vttest::Enfant<QPushButton>(d, "btnOk"));
         }},
        {"TFenListeTotaleLiens",
         [&](QDialog* d) {
             auto* liste = vttest::Enfant<QTreeWidget>(*d, "lstLiensPossibles");
             ASSERT_NE(liste, nullptr);
             for (int i = 0; i < liste->topLevelItemCount(); ++i) {
                 liste->setCurrentItem(liste->topLevelItem(i));
                 ++taches;
                 vttest::Enfant<QPushButton>(*d, "btnModifierZone")->click();
             }
             vttest::Enfant<QPushButton>(*d, "btnOK")->click();
         }},
    };
    AjouteParcoursThemes(parcours, accepte, themes);

    // The dialogs from the main window's tool buttons and menu items.
    // `normalise`: the dialog's OK writes its settings in their full form (every key, table
    // names in lower case, the sites in dossiers.conf, the e-mail line with its framed
    // password); the sample holds that form, and a run with VT_ECRIT_ECHANTILLON=1 puts back
    // into the sample what such a dialog wrote. `theme`: only on a dossier that has its themes
    // (the editor sets them up on a dossier without).
    struct Cas {
        const char* nom;
        std::function<void()> ouvre;
        bool normalise = false;
        bool theme = false;
    };
    const auto outil = [this](const char* nom) { return [this, nom] { vttest::Outil(*fen, nom)->click(); }; };
    const auto menu = [this](const char* nom) { return [this, nom] { vttest::Commande(*fen, nom)->trigger(); }; };
    // The menu items without a name, by their text.
    const auto menuTexte = [this](std::string_view texte) {
        return [this, texte] {
            for (QAction* a : fen->findChildren<QAction*>())
                if (a->text() == plat::VersQString(texte)) {
                    a->trigger();
                    return;
                }
            ADD_FAILURE() << "no menu item " << texte;
        };
    };
    const std::vector<Cas> cas{
        {"tables", outil("btnTablesChampsBDD"), true},
        {"sites", outil("btnParametreSitesWeb"), true},
        {"e-mail", outil("btnParametresEmail"), true},
        {"languages", outil("btnParametresLangues")},
        {"themes", outil("btnThemeDossier"), false, true},
        {"general settings", menu("ParametresGeneraux"), true},
        {"login panel", menu("PanneauLOGIN"), true},
        {"initial pages", menu("MenuSelectionPageInit")},
        {"telephony", menuTexte(textes::shell::MenuCTI), true},
        {"Exchange tables", menuTexte(textes::shell::MenuExchange)},
        {"connected devices", menu("MenuDetectionMaterielConnecte")},
        {"preferences", menu("menuProprietes")},
    };

    for (const char* dossier : {"demo", "demo2"}) {
        SCOPED_TRACE(dossier);
        if (fen->Controleur().NomDossierCourant() != dossier)
            ChoisitDossier(dossier);
        ASSERT_EQ(fen->Controleur().NomDossierCourant(), dossier);
        ASSERT_TRUE(FinDesDialogues());
        auto ouvert = Etat();
        const fs::path dossierEchantillon = vttest::EchantillonProgramme / "base" / "dossiers" / dossier;
        EXPECT_EQ(vttest::Differences(vttest::Fichiers(dossierEchantillon), vttest::Fichiers(base / "dossiers" / dossier)),
                  std::vector<std::string>{})
            << "after opening the dossier";

        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            if (c.theme && !fs::exists(base / "dossiers" / dossier / "system" / "theme"))
                continue;
            vttest::AccepteDialogues a(parcours);
            accepte = &a;
            c.ouvre();
            EXPECT_TRUE(FinDesDialogues());
            EXPECT_FALSE(a.vus.empty()) << "a dialog came up";
            EXPECT_EQ(a.refus, std::vector<std::string>{});
            const auto apres = Etat();
            if (c.normalise && Regenere()) {
                const std::string dansDossier = "base/dossiers/" + std::string(dossier) + "/";
                for (const auto& [nom, octets] : apres)
                    if (nom.starts_with(dansDossier) && ouvert.count(nom) && ouvert.at(nom) != octets)
                        vttest::WriteBytes(dossierEchantillon / nom.substr(dansDossier.size()), octets);
                // The dossier list as the site settings wrote it, with the sample's current dossier.
                if (ouvert.at("base/dossiers.conf") != apres.at("base/dossiers.conf")) {
                    const std::string liste = (vttest::EchantillonProgramme / "base" / "dossiers.conf").string();
                    const std::string courant = plat::LitCleIni(liste, "Dossiers", "DossierCourant");
                    vttest::WriteBytes(liste, apres.at("base/dossiers.conf"));
                    plat::EcritCleIni(liste, "Dossiers", "DossierCourant", courant);
                }
                ouvert = apres;
                continue;
            }
            EXPECT_EQ(vttest::Differences(ouvert, apres), std::vector<std::string>{}) << LignesChangees(ouvert, apres);
            accepte = nullptr;
            Restaure(ouvert);
        }

        // The tasks of every QRB, from the structure view's task list; the QRB then saved. The
        // QRB is saved once before, so that only what the task editors change is seen.
        std::vector<fs::path> qrbs;
        for (const auto& e : fs::recursive_directory_iterator(Config(dossier)))
            if (e.is_regular_file() && e.path().extension() == ".qrb")
                qrbs.push_back(e.path());
        std::sort(qrbs.begin(), qrbs.end());
        for (const fs::path& qrb : qrbs) {
            SCOPED_TRACE(qrb.lexically_relative(Config(dossier)).generic_string());
            fen->OuvreQRB(qrb.string(), qrb.filename().string());
            ASSERT_NE(StructureQRBCourante, nullptr);
            ASSERT_TRUE(FinDesDialogues());
            vttest::Commande(*fen, "menuEnregistrer")->trigger();
            ASSERT_TRUE(FinDesDialogues());
            const auto avant = Etat();
            vttest::AccepteDialogues a(parcours);
            accepte = &a;
            const int tachesAvant = taches;
            vttest::Outil(*fen, "spbListeLiens")->click();
            EXPECT_TRUE(FinDesDialogues());
            EXPECT_EQ(a.refus, std::vector<std::string>{});
            // The list marks the QRB modified after each task editor's OK, and only then.
            EXPECT_EQ(fen->Controleur().Gestionnaire()->EstModifie(), taches > tachesAvant);
            vttest::Commande(*fen, "menuEnregistrer")->trigger();
            EXPECT_TRUE(FinDesDialogues());
            const auto apres = Etat();
            EXPECT_EQ(vttest::Differences(avant, apres), std::vector<std::string>{}) << LignesChangees(avant, apres);
            accepte = nullptr;
            Restaure(avant);
        }
    }
    EXPECT_GE(tables, 6);
    EXPECT_GE(sites, 2);
    EXPECT_GE(champs, 20);
    EXPECT_GE(themes, 2);
    EXPECT_GE(taches, 44) << "the tasks of the sample's action screen";
}

TEST_F(OkSansModificationConfig, EverySettingsDialogOfTheSampleDossiers)
{
    Parcourt();
}

// A dossier without themes (the sample's second dossier) has them set up the first time the
// user opens them from the main window's "Thème dossier" menu: the desktop theme by the one-time
// conversion of old themes, which moves the style sheets of system/css into system/theme, and
// the smartphone theme from the program's model, whose style sheet is generated into
// system/css. Each theme editor closed untouched writes nothing more, and opening both themes
// again changes no file.
TEST_F(OkSansModificationConfig, ThemesOfADossierWithoutThemesAreSetUpOnce)
{
    ASSERT_TRUE(Demarre());
    ChoisitDossier("demo2");
    ASSERT_EQ(fen->Controleur().NomDossierCourant(), "demo2");
    ASSERT_TRUE(FinDesDialogues());
    const fs::path systeme = base / "dossiers" / "demo2" / "system";
    ASSERT_FALSE(fs::exists(systeme / "theme"));
    ASSERT_FALSE(fs::exists(systeme / "theme_mobile"));
    const std::string feuille = vttest::ReadBytes(systeme / "css" / "css_dossier.css");

    int themes = 0;
    vttest::AccepteDialogues* accepte = nullptr;
    std::map<std::string, vttest::AccepteDialogues::Parcours> parcours;
    AjouteParcoursThemes(parcours, accepte, themes);
    const auto ouvre = [&] {
        vttest::AccepteDialogues a(parcours);
        accepte = &a;
        vttest::Commande(*fen, "ThemesVisuels")->trigger();
        EXPECT_TRUE(FinDesDialogues());
        accepte = nullptr;
        EXPECT_EQ(a.refus, std::vector<std::string>{});
    };

    const auto avant = Etat();
    ouvre();
    EXPECT_EQ(themes, 2);
    const auto apres = Etat();
    const std::string d = "base/dossiers/demo2/system/";
    EXPECT_EQ(vttest::Differences(avant, apres),
              (std::vector<std::string>{d + "css/css_dossier.css removed", d + "css/css_dossier_mobile.css added",
                                        d + "theme/css_dossier.css added", d + "theme_mobile/mobile.css added",
                                        d + "theme_mobile/theme.conf added"}))
        << LignesChangees(avant, apres);
    EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "css_dossier.css"), feuille);
    for (const char* f : {"mobile.css", "theme.conf"})
        EXPECT_EQ(vttest::ReadBytes(systeme / "theme_mobile" / f), vttest::ReadBytes(home / "Theme_mobile" / f)) << f;

    ouvre();
    EXPECT_EQ(themes, 4);
    EXPECT_EQ(vttest::Differences(apres, Etat()), std::vector<std::string>{});
}

} // namespace
