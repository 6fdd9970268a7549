/*
 * Checks how a theme's elements turn CSS templates into a dossier's sheets. The first tests take
 * the steps alone: SubstitueMacros fills the [name] macros, then TraiteLignesModele cleans the
 * lines and drops those still holding a macro. The others run GenereCSS on real folders, looking
 * at what it writes, replaces, deletes and leaves alone, and GenereExterneCSSDossier for the
 * plug-in imports. The last two read a generated sheet back through the CSS manager and compare a
 * whole theme with reference files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "support/TestSupport.h"
#include "themes/GenerationCSS.h"
#include "themes/Theme.h"

namespace fs = std::filesystem;
using vttest::ReadBytes;
using vttest::TempDir;
using vttest::WriteBytes;

namespace {

// Fills an element by field number and hands it to the theme, which owns it; the returned pointer
// is only borrowed.
TElementTheme* Ajoute(TParamUnTheme& theme, std::initializer_list<std::pair<int, std::string>> champs)
{
    auto e = std::make_unique<TElementTheme>();
    for (const auto& [c, v] : champs)
        e->Champ(c) = v;
    theme.Elements.push_back(std::move(e));
    return theme.Elements.back().get();
}

// Joins the lines that are kept, leaving out those marked for removal. Each gets a CRLF here, even
// if the template's last line had none.
std::string Genere(const std::string& modele)
{
    std::string sortie;
    for (const std::string& l : TraiteLignesModele(modele))
        if (l != MarqueSuppression)
            sortie += l + "\r\n";
    return sortie;
}

} // namespace

TEST(GenerationCSS, SubstitutionDansLOrdreDesPaires)
{
    TParamUnTheme theme;
    // Fields go in pairs, a macro name then its value: 1 and 2, 5 and 6, 27 and 28. Elements are
    // applied in turn over the whole text, so [a] first becomes [b], and the second element then
    // turns that [b] and the two at the end into bleu. A value can thus name a macro of a later
    // element.
    Ajoute(theme, {{1, "a"}, {2, "[b]"}, {5, "c"}, {6, "3px"}, {27, "cl"}, {28, "maclasse"}});
    Ajoute(theme, {{1, "b"}, {2, "bleu"}, {7, "vide"}});   // a pair without value stays out
    Ajoute(theme, {{1, "a"}, {2, "jamais"}});              // already replaced by the first
    EXPECT_EQ(SubstitueMacros(theme, "[a] [c] .[cl] [vide] [b][b]"), "bleu 3px .maclasse [vide] bleubleu");
}

TEST(GenerationCSS, LignesEtRegles)
{
    struct Cas {
        const char* nom;
        std::string modele;
        std::string attendu;
    };
    // A line still holding a macro is dropped. If it is a selector alone, as .b[x], its block goes
    // too, up to the closing brace; with the brace on the same line only that line goes. Brackets
    // inside parentheses are no macro, so a:not([type=x]) stays. Lines are split at CRLF only: a
    // template with bare LF is one line, lost whole if a macro remains. Tabs are deleted, not
    // turned into blanks.
    const Cas cas[] = {
        {"propriete sans valeur", ".a {\r\ncolor: [x];\r\nmargin: 0;\r\n}\r\n", ".a {\r\nmargin: 0;\r\n}\r\n"},
        {"selecteur seul avec macro", ".b[x]\r\n{\r\ncolor: red;\r\nmargin: 0;\r\n}\r\n.c {\r\n}\r\n", ".c {\r\n}\r\n"},
        {"selecteur et accolade", ".b[x] {\r\ncolor: red;\r\n}\r\n", "color: red;\r\n}\r\n"},
        {"commentaires", "/* seul */\r\n  a { /* x */ b: 1; }\t\r\n", "a {  b: 1; }\r\n"},
        {"marqueur", "#{BUILDER-PAGE}#\r\n", "/*#{BUILDER-PAGE}#*/\r\n"},
        {"crochet entre parentheses", "a:not([type=x]) {\r\n}\r\ninput[type=x] {\r\n}\r\n", "a:not([type=x]) {\r\n}\r\n}\r\n"},
        {"diese apres accolade", ".d [m]\r\n{\r\n}\r\n.e{color:#fff;\r\n[y]\r\n}\r\nz\r\n", ".e{color:#fff;\r\nz\r\n"},
        {"LF seul", "a {\nb: [x];\n}\n", ""},
        {"LF seul sans macro", "a {\nb: 1;\n}\n", "a {\nb: 1;\n}\r\n"},
        {"tabulations", "\ta\t{\tb:\t1;\t}\r\n", "a{b:1;}\r\n"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Genere(c.modele), c.attendu) << c.nom;
}

TEST(GenerationCSS, DossierComplet)
{
    TempDir t;
    const fs::path modeles = t / "system" / "theme", cible = t / "system" / "css";
    fs::create_directories(modeles / "sous");
    fs::create_directories(modeles / "tinymce" / "vieux");
    fs::create_directories(cible / "plugins");
    WriteBytes(modeles / "base.css", ".page {\r\nbackground: [fond];\r\ncolor: [texte];\r\n}\r\n");
    WriteBytes(modeles / "sous" / "suite.css", ".suite {\r\nmargin: [marge];\r\n}");
    WriteBytes(modeles / "tinymce_content.css", "body { color: [fond]; }\r\n");
    WriteBytes(modeles / "tinymce" / "vieux" / "ancien.css", "x");
    WriteBytes(modeles / "custom.css", "/* a moi */ [brut]\r\n");
    WriteBytes(modeles / "notes.txt", "[fond]");
    // Each old file holds its own name, which tells a sheet left alone from one written again.
    for (const char* f : {"css_dossier.css", "css_dossier_mobile.css", "custom_mobile.css", "autre.css",
                          "plugins/p.css", "custom.css"})
        WriteBytes(cible / f, std::string("ancien ") + f);
    WriteBytes(cible / "plugins" / "garde.txt", "t");
    // This leftover bears the working name of the smartphone sheet, which the second generation
    // below must still write in full.
    WriteBytes(cible / "css_dossier_mobile.cs$", "reste d'une generation interrompue");

    TParamUnTheme theme;
    Ajoute(theme, {{1, "fond"}, {2, "#123456"}, {5, "marge"}, {6, "2px"}});
    theme.GenereCSS(modeles.string(), cible.string());

    // The sheets of the folder and its subfolder are joined in one. The color line is gone because
    // no element defines texte, and suite.css gains the final CRLF it lacked. The text of
    // tinymce_content.css, custom.css and notes.txt stays out.
    EXPECT_EQ(ReadBytes(cible / "css_dossier.css"),
              ".page {\r\nbackground: #123456;\r\n}\r\n.suite {\r\nmargin: 2px;\r\n}\r\n");
    EXPECT_EQ(ReadBytes(cible / "css_dossier_mobile.css"), "ancien css_dossier_mobile.css");
    EXPECT_EQ(ReadBytes(cible / "custom_mobile.css"), "ancien custom_mobile.css");
    EXPECT_EQ(ReadBytes(cible / "custom.css"), "/* a moi */ [brut]\r\n");
    EXPECT_FALSE(fs::exists(cible / "autre.css"));
    EXPECT_FALSE(fs::exists(cible / "plugins" / "p.css"));
    EXPECT_TRUE(fs::exists(cible / "plugins" / "garde.txt"));
    // The editor sheet is filled like the others but written back among the templates, in a
    // tinymce folder cleared of its old content.
    EXPECT_EQ(ReadBytes(modeles / "tinymce" / "tinymce_content.css"), "body { color: #123456; }\r\n");
    EXPECT_FALSE(fs::exists(modeles / "tinymce" / "vieux"));
    for (const char* f : {"css_dossier.cs$", "custom.cs$"})
        EXPECT_FALSE(fs::exists(cible / f));

    // Smartphone theme: its own sheet; the desktop one stays.
    theme.Genre = 1;
    fs::remove(modeles / "custom.css");
    theme.GenereCSS(modeles.string(), cible.string());
    EXPECT_EQ(ReadBytes(cible / "css_dossier_mobile.css"), ReadBytes(cible / "css_dossier.css"));
    // The template was removed before this run, so the copy made by the first one must survive.
    EXPECT_EQ(ReadBytes(cible / "custom.css"), "/* a moi */ [brut]\r\n");

    // No target folder yet, no templates: an empty main sheet.
    TParamUnTheme vide;
    vide.GenereCSS((t / "absent").string(), (t / "neuf").string());
    EXPECT_EQ(ReadBytes(t / "neuf" / "css_dossier.css"), "");
    // Tells an empty sheet from a missing one.
    EXPECT_TRUE(fs::exists(t / "neuf" / "css_dossier.css"));
}

TEST(GenerationCSS, ImportsExterneCSS)
{
    TempDir t;
    const fs::path plugins = t / "d" / "system" / "plugins";
    fs::create_directories(plugins / "agenda");
    fs::create_directories(plugins / "$prive" / "dedans");
    WriteBytes(plugins / "racine.css", "");
    WriteBytes(plugins / "agenda" / "agenda.css", "");
    WriteBytes(plugins / "agenda" / "externe.css", "");
    WriteBytes(plugins / "$prive" / "cache.css", "");
    WriteBytes(plugins / "$prive" / "dedans" / "vu.css", "");
    WriteBytes(plugins / "externe.css", "ancien");
    GenereExterneCSSDossier((t / "d").string());
    // Sheets at the root come first, then those in folders. A folder whose name starts with $ has
    // its own sheets skipped, but not those of its subfolders. Neither externe.css is imported:
    // the one at the root is the file being written.
    EXPECT_EQ(ReadBytes(plugins / "externe.css"),
              "@import url(\"racine.css\");\r\n@import url(\"$prive/dedans/vu.css\");\r\n"
              "@import url(\"agenda/agenda.css\");\r\n");

    // Without a plug-ins folder nothing is written.
    GenereExterneCSSDossier((t / "sans").string());
    EXPECT_FALSE(fs::exists(t / "sans"));
}

// What the generator writes is what the dossier's CSS manager reads: the marker comments give
// the builder sections of the newer reader.
TEST(GenerationCSS, FeuilleRelueParLeGestionnaireCSS)
{
    TempDir t;
    const fs::path sys = t / "d" / "system";
    fs::create_directories(sys / "theme");
    WriteBytes(sys / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
    WriteBytes(sys / "theme" / "saisie.css",
               "/* zones de saisie */\r\n#{BUILDER-SAISIE}#\r\ninput.saisie\r\n{\r\n\tcolor: [texte];\r\n"
               "\tbackground: [absent];\r\n}\r\n");
    TParamUnTheme theme;
    Ajoute(theme, {{1, "texte"}, {2, "#010203"}});
    theme.GenereCSS((sys / "theme").string(), (sys / "css").string());
    EXPECT_EQ(ReadBytes(sys / "css" / "css_dossier.css"),
              "/*#{BUILDER-SAISIE}#*/\r\ninput.saisie\r\n{\r\ncolor: #010203;\r\n}\r\n");

    TDossierOuvert dossier((t / "d").string(), t.str(), "d");
    // The global points to a local object, so it is set just for the load and cleared before
    // dossier is destroyed.
    DossierOuvert = &dossier;
    TGestionnaireClasseCSS css;
    css.ChargeFeuillesStyle(false);
    DossierOuvert = nullptr;
    // Borrowed from css.Regles, so css must outlive its use.
    const TClasseCSS* regle = nullptr;
    for (const auto& r : css.Regles)
        if (r->Section == "BUILDER-SAISIE" && r->Classe == "saisie")
            regle = r.get();
    ASSERT_NE(regle, nullptr);
    std::string couleur;
    EXPECT_TRUE(TGestionnaireClasseCSS::LitPropriete(regle, "color", couleur));
    EXPECT_EQ(couleur, "#010203");
}

// A theme folder of tests/data/themes generated into a dossier: the files compared whole with
// the expected ones. The border's value names the macro of an earlier element, which is not
// filled again: its line is dropped; the blank before a cut comment stays.
TEST(GenerationCSS, ThemeDeReference)
{
    TempDir t;
    const fs::path theme = t / "system" / "theme", css = t / "system" / "css";
    fs::create_directories(theme);
    // Works on a copy, since both GenereCSS and Sauve write into the theme folder.
    fs::copy(vttest::DataDir() / "themes" / "theme", theme, fs::copy_options::recursive);
    TParamUnTheme p;
    p.Charge(theme.string());
    ASSERT_EQ(p.Elements.size(), 4u);
    p.GenereCSS(theme.string(), css.string());
    const fs::path attendu = vttest::DataDir() / "themes" / "attendu";
    EXPECT_EQ(ReadBytes(css / "css_dossier.css"), ReadBytes(attendu / "css_dossier.css"));
    EXPECT_EQ(ReadBytes(theme / "tinymce" / "tinymce_content.css"), ReadBytes(attendu / "tinymce_content.css"));
    EXPECT_EQ(ReadBytes(css / "custom.css"), ReadBytes(theme / "custom.css"));
    // Written back unchanged.
    const std::string avant = ReadBytes(theme / "theme.conf");
    p.Sauve(theme.string(), false);
    EXPECT_EQ(ReadBytes(theme / "theme.conf"), avant);
}
