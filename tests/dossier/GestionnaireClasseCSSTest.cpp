/*
 * Checks how style sheets are picked, read and searched by writing small sheets into a temporary
 * dossier, loading them and looking at the resulting rules. The theme file, the theme flags and
 * the QRB type held by the open dossier decide which of two parsers reads a sheet: the older one
 * files rules by name and category, the newer one by builder section and class. Look-ups then
 * follow the branch that goes with the loaded format. The last part compares the one-pass comment
 * cleaning with a three-pass reference, and a reused manager with a new one, on sheets drawn at
 * random from fixed seeds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/Chaines.h"
#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/TexteAnsi.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"

using namespace plat::litteraux;

namespace fs = std::filesystem;

namespace {

using vttest::Crlf;

// The selector and the braces each get a line of their own because the older parser reads selector
// lines whole: with "div.cadre {" the brace becomes a further part of the selector. The properties
// must end with a line end, or the closing brace would stick to the last of them. An empty
// selector leaves a blank line, which the newer format reads as a block of the marker's own rule.
std::string Regle(const std::string& selecteur, const std::string& proprietes)
{
    return selecteur + "\n{\n" + proprietes + "}\n";
}

// The manager receives no dossier as an argument: it reads and sets the theme fields of the one
// that the global DossierOuvert points to. Tests can therefore change NouveauTheme or VersionTheme
// on the member and see the effect on the next call.
class CSS : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Created here so that Fixture, which creates no folder itself, can write its copy at
        // once.
        fs::create_directories(dir / "system" / "css");
        DossierOuvert = &dossier;
    }
    // Runs before the fixture's members are destroyed, so the global pointer never outlives the
    // dossier it points to.
    void TearDown() override { DossierOuvert = nullptr; }

    // Writes one sheet with CR LF line ends, under system/css or a folder below it. The folder is
    // created again at each call, so a test may write a sheet after removing the whole tree.
    void Feuille(const std::string& nom, const std::string& texte, const std::string& sousDossier = "")
    {
        fs::path d = dir / "system" / "css";
        if (!sousDossier.empty())
            d /= sousDossier;
        fs::create_directories(d);
        vttest::WriteBytes(d / nom, Crlf(texte));
    }
    // Copies a sheet of the test data byte for byte, without the CR LF conversion of Feuille, so
    // the reader meets the line ends that the data file has.
    void Fixture(const std::string& nom, const std::string& sous = "css_dossier.css")
    {
        vttest::WriteBytes(dir / "system" / "css" / sous, vttest::ReadBytes(vttest::DataDir() / "css" / nom));
    }
    // The file stays in place for the loads that follow. A test that wants the classic theme must
    // not call this, or must remove the theme folder and also reset the dossier's fields, since a
    // load without a theme file leaves those as they were.
    void Theme(const std::string& contenu)
    {
        fs::create_directories(dir / "system" / "theme");
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", Crlf(contenu));
    }
    // Loads one sheet as css_dossier.css.
    void Charge(const std::string& texte, bool mobile = false)
    {
        // This name matters: when css_dossier.css exists, a desktop load reads it alone and
        // ignores the other sheets of the folder.
        Feuille("css_dossier.css", texte);
        css.ChargeFeuillesStyle(mobile);
    }

    // Looks at top-level rules only and returns the first match, or null; a rule with several
    // selector parts is found under its first part, in SousRegles. The rule stays owned by the
    // manager and may be emptied and reused by the next load, so fetch the pointer again after
    // each load.
    const TClasseCSS* Nommee(const std::string& nom) const
    {
        for (const auto& r : css.Regles)
            if (r->Nom == nom)
                return r.get();
        return nullptr;
    }
    // A missing rule and a missing property each give a text of their own, because an empty value
    // is a legitimate result: a line without ":" is stored with one. Comparing with "" therefore
    // proves that the property is there.
    static std::string Valeur(const TClasseCSS* r, const std::string& nom)
    {
        if (!r)
            return "<pas de règle>"_utf8;
        for (const auto& p : r->Proprietes)
            if (p->Nom == nom)
                return p->Valeur;
        return "<absente>";
    }
    // Being a set, the result hides order and duplicates. A test that cares about either must look
    // at css.Regles itself.
    std::set<std::string> Noms() const
    {
        std::set<std::string> s;
        for (const auto& r : css.Regles)
            s.insert(r->Nom);
        return s;
    }
    // Turns a list into a vector that EXPECT_EQ can compare and print. A null entry shows as
    // "<vide>", so it is not mistaken for an entry holding an empty string.
    static std::vector<std::string> Liste(const TListeStrings& l)
    {
        std::vector<std::string> v;
        for (int i = 0; i < l.DonneNombre(); ++i)
            v.push_back(l.DonneChaine(i) ? *l.DonneChaine(i) : "<vide>");
        return v;
    }

    // Must stay declared before dossier, whose initialiser calls dir.str(): members are built in
    // the order of their declaration.
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
};

// One indexed rule in the smallest form. The marker is required, since the older parser drops
// rules that come before the first one, and FORMULAIRE has category 2 under both themes, so the
// theme flag never filters the rule out. Tests give each sheet its own class name and read from
// Noms() which sheets were loaded.
std::string Marque(const std::string& nom)
{
    return "/*#{FORMULAIRE}#*/\n" + Regle("." + nom, "color: red;\n");
}

// ------------------------------------------------------------------ loading

TEST_F(CSS, ChoiceOfSheets)
{
    // mobile with both sheets: the mobile one only.
    Feuille("css_dossier.css", Marque("bureau"));
    Feuille("css_dossier_mobile.css", Marque("mobile"));
    Feuille("autre.css", Marque("autre"));
    css.ChargeFeuillesStyle(true);
    EXPECT_EQ(Noms(), std::set<std::string>{"mobile"});
    css.ChargeFeuillesStyle(false);
    EXPECT_EQ(Noms(), std::set<std::string>{"bureau"});
    // The path ends with a separator. Tests that call a parser directly set the same form by hand.
    EXPECT_EQ(css.RepertoireCSS, dir.str() + "\\system\\css\\");

    // Without the mobile sheet: the desktop one.
    fs::remove(dir / "system" / "css" / "css_dossier_mobile.css");
    css.ChargeFeuillesStyle(true);
    EXPECT_EQ(Noms(), std::set<std::string>{"bureau"});

    // Without css_dossier.css: every *.css of the folder, the mobile sheet among them.
    Feuille("css_dossier_mobile.css", Marque("mobile"));
    // Holds a well-formed rule under another extension: "texte" would appear among the names if
    // the folder were read without the *.css filter.
    Feuille("notes.txt", Marque("texte"));
    fs::remove(dir / "system" / "css" / "css_dossier.css");
    css.ChargeFeuillesStyle(false);
    EXPECT_EQ(Noms(), (std::set<std::string>{"mobile", "autre"}));
}

TEST_F(CSS, RepCssFolderOnlyWithoutTheGeneratedSheet)
{
    Feuille("css_dossier.css", Marque("genere"));
    Feuille("a.css", Marque("rep_a"), "_rep_css");
    Feuille("b.css", Marque("rep_b"), "_rep_css");
    css.ChargeFeuillesStyle(false);
    EXPECT_EQ(Noms(), std::set<std::string>{"genere"});

    fs::remove(dir / "system" / "css" / "css_dossier.css");
    // Written beside the _rep_css folder, not inside it. Its rule must stay out, which shows that
    // the sheets of _rep_css replace those of the parent folder and are not added to them.
    Feuille("direct.css", Marque("direct"));
    css.ChargeFeuillesStyle(false);
    EXPECT_EQ(Noms(), (std::set<std::string>{"rep_a", "rep_b"}));
    EXPECT_EQ(css.RepertoireCSS, dir.str() + "\\system\\css\\_rep_css\\");

    // No css folder at all: an empty index, nothing reported.
    fs::remove_all(dir / "system" / "css");
    css.ChargeFeuillesStyle(false);
    EXPECT_TRUE(css.Regles.empty());
}

TEST_F(CSS, ThemeVersionChoosesTheParser)
{
    // Old parser: the FORMULAIRE rule; new parser: the BUILDER-SAISIE rules.
    const std::string feuille = Marque("titre") + "/*#{BUILDER-SAISIE}#*/\n" + Regle("input.saisie", "color: red;\n");
    // The sheet holds a section for each parser, so the same bytes show which one ran. The older
    // parser gives code 0 to the BUILDER-SAISIE marker and skips what follows it, which is why
    // only "titre" remains there.
    Feuille("css_dossier.css", feuille);
    // The section of the first rule is enough to tell the parsers apart, because the older one
    // leaves Section empty.
    auto nouveau = [&] { return !css.Regles.empty() && css.Regles[0]->Section == "BUILDER-SAISIE"; };

    // No newstrcss: classic theme, old parser.
    css.ChargeFeuillesStyle(false);
    EXPECT_FALSE(dossier.NouveauTheme);
    EXPECT_FALSE(nouveau());
    EXPECT_EQ(Noms(), std::set<std::string>{"titre"});

    // newstrcss without VERSION: new theme flag, version untouched, old parser.
    Theme("[CONFIGURATION]\nNOM=Bleu\n");
    css.ChargeFeuillesStyle(false);
    EXPECT_TRUE(dossier.NouveauTheme);
    EXPECT_EQ(dossier.VersionTheme, "");
    EXPECT_FALSE(nouveau());

    struct Cas {
        std::string version;
        short typeQRB;
        bool nouveauParseur;
    };
    // The version is a date compared with 2020-01-01, that day included: 2019-12-31 keeps the
    // older parser. A QRB type of 6 or 7 keeps it too, whatever the version, while the
    // neighbouring 8 does not, nor do -1 and 100.
    for (const Cas& c : {Cas{"2019-12-31", 100, false}, Cas{"2020-01-01", 100, true}, Cas{"2021-06-30", -1, true},
                         Cas{"2021-06-30", 6, false}, Cas{"2021-06-30", 7, false}, Cas{"2021-06-30", 8, true}}) {
        // Section and key are written here in another case than in the other tests, with spaces
        // around "=", and the version must still come out exactly as c.version.
        Theme("[Configuration]\nversion = " + c.version + "\n");
        dossier.FixeTypeQRB(c.typeQRB);
        css.ChargeFeuillesStyle(false);
        EXPECT_EQ(dossier.VersionTheme, c.version);
        EXPECT_EQ(nouveau(), c.nouveauParseur) << c.version << " " << c.typeQRB;
        if (c.nouveauParseur) {
            // The marker makes a default rule of its own before input.saisie adds the second one.
            EXPECT_EQ(css.Regles.size(), 2u);
        }
    }

    // Neither flag nor version is cleared by a later load.
    fs::remove_all(dir / "system" / "theme");
    // The type is set back to a neutral value, so the newer parser chosen below can only come from
    // the version kept in the dossier.
    dossier.FixeTypeQRB(100);
    css.ChargeFeuillesStyle(false);
    EXPECT_TRUE(dossier.NouveauTheme);
    EXPECT_EQ(dossier.VersionTheme, "2021-06-30");
    EXPECT_TRUE(nouveau());
}

TEST_F(CSS, SheetReadingLimits)
{
    // A missing sheet ends the load; the sheets read before it stay.
    Feuille("a.css", Marque("a"));
    Feuille("c.css", Marque("c"));
    // ChargeFeuillesStyle normally sets this folder. Here the parser is called directly with a
    // list of file names, so the test has to set it first.
    css.RepertoireCSS = dir.str() + "\\system\\css\\";
    TListeStrings fichiers;
    fichiers.Ajoute("a.css");
    fichiers.Ajoute("absente.css");
    fichiers.Ajoute("c.css");
    css.AnalyseAncienFormat(fichiers);
    EXPECT_EQ(Noms(), std::set<std::string>{"a"});

    // A line of 60000 bytes ends the reading of its sheet; 59999 does not.
    for (size_t n : {59999u, 60000u}) {
        Charge(Marque("avant") + "/* " + std::string(n - 6, 'x') + " */\n" + Regle(".apres", "color: red;\n"));
        EXPECT_EQ(Nommee("apres") != nullptr, n < 60000) << n;
        EXPECT_NE(Nommee("avant"), nullptr);
    }

    // LF and lone CR line ends read like CR LF.
    Feuille("css_dossier.css", "");
    // Written as raw bytes because Feuille would turn the line ends into CR LF. The first rule
    // uses LF, and from its closing brace on there are only lone CRs, so one sheet mixes both
    // kinds.
    vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css",
                       "/*#{FORMULAIRE}#*/\n.lf\n{\ncolor: red;\n}\r.cr\r{\rcolor: blue;\r}\r");
    css.ChargeFeuillesStyle(false);
    EXPECT_EQ(Valeur(Nommee("lf"), "color"), "red");
    EXPECT_EQ(Valeur(Nommee("cr"), "color"), "blue");
}

// ------------------------------------------------------------------ older format

TEST_F(CSS, OldFormatFixture)
{
    Fixture("ancien.css");
    css.ChargeFeuillesStyle(false);

    // Before the first marker and under a marker of code 0: not indexed; nor comments, @import.
    EXPECT_EQ(Noms(), (std::set<std::string>{"titre", "input.saisie", "ecran", "apres", "div.cadre", "bouton",
                                             "menu"}));
    // Reached through Nommee without a null check; the comparison of Noms() just above reports a
    // missing rule first, but does not stop the test.
    const TClasseCSS* titre = Nommee("titre");
    EXPECT_EQ(titre->Categorie, 2);
    ASSERT_EQ(titre->Proprietes.size(), 3u);
    // A later declaration replaces the value and keeps the place.
    EXPECT_EQ(titre->Proprietes[0]->Nom, "color");
    EXPECT_EQ(titre->Proprietes[0]->Valeur, "#445566");
    EXPECT_EQ(titre->Proprietes[1]->Valeur, "12px");
    EXPECT_EQ(titre->Proprietes[2]->Nom, "font-weight");
    EXPECT_EQ(titre->Proprietes[2]->Valeur, "bold");
    // The marker inside a comment with spaces vanished with the comment: still category 2.
    EXPECT_EQ(Nommee("apres")->Categorie, 2);

    // The :hover selector and its block are skipped; the importance flag stays in the value.
    const TClasseCSS* saisie = Nommee("input.saisie");
    EXPECT_EQ(Valeur(saisie, "color"), "blue");
    EXPECT_EQ(Valeur(saisie, "background-color"), "white !important");
    // A selector of a single part has no list of parts at all: null, not an empty list. Code that
    // walks Parties has to test it first.
    EXPECT_EQ(saisie->Parties, nullptr);

    // ">" reads like a space; the same three-part selector twice gives two sub-rules.
    const TClasseCSS* ecran = Nommee("ecran");
    ASSERT_EQ(ecran->SousRegles.size(), 2u);
    // The top-level "ecran" exists only to hold the sub-rules filed under the first part of their
    // selectors. The declarations belong to the sub-rules.
    EXPECT_TRUE(ecran->Proprietes.empty());
    for (const auto& s : ecran->SousRegles) {
        ASSERT_NE(s->Parties, nullptr);
        // The leading dot of a class is dropped, and an element without a class is completed with
        // ".*", so "div" is stored as "div.*".
        EXPECT_EQ(Liste(*s->Parties), (std::vector<std::string>{"ecran", "div.*", "input.saisie"}));
        EXPECT_EQ(s->Categorie, 2);
    }
    EXPECT_EQ(Valeur(ecran->SousRegles[0].get(), "padding"), "4px");
    EXPECT_EQ(Valeur(ecran->SousRegles[1].get(), "padding"), "5px");

    // "div.cadre {": a last part "{.*", and the property lines outside the block are skipped.
    const TClasseCSS* cadre = Nommee("div.cadre");
    ASSERT_EQ(cadre->SousRegles.size(), 1u);
    EXPECT_EQ(Liste(*cadre->SousRegles[0]->Parties), (std::vector<std::string>{"div.cadre", "{.*"}));
    EXPECT_TRUE(cadre->SousRegles[0]->Proprietes.empty());

    // ";" inside a value is lost; a line without ":" gives a name with an empty value.
    const TClasseCSS* bouton = Nommee("bouton");
    EXPECT_EQ(bouton->Categorie, 7);
    EXPECT_EQ(Valeur(bouton, "background"), "url(data:image/pngbase64,AAA=)");
    EXPECT_EQ(Valeur(bouton, "sansvaleur"), "");

    // Classic-only category under a classic theme.
    EXPECT_EQ(Nommee("menu")->Categorie, 106);
}

// The sheet's lines are read sixteen bytes at a time: trims, double spaces, ">", ":", "@import"
// and markers must read the same wherever they fall in a block.
TEST_F(CSS, LinesReadAlikeWhereverTheyFallInABlock)
{
    // Forty shifts move each element across more than two blocks of sixteen bytes.
    for (size_t decalage = 0; decalage < 40; ++decalage) {
        // The indent and the name grow at different rates, so what follows the name lands in other
        // columns than what precedes it. With decalage = 17 the indent is 8 spaces and 2 tabs, the
        // dot falls in column 10, the 18 letters of the name in columns 11 to 28, and the ">" in
        // column 31, the last byte of the second block counted from the start of the line.
        const std::string blancs = std::string(decalage / 2, ' ') + std::string(decalage % 3, '\t');
        const std::string nom = "x" + std::string(decalage, 'y');
        std::string texte = blancs + "/*#{FORMULAIRE}#*/  \n";
        texte += blancs + "@import url(\"" + nom + ".css\");\n";
        // Builds the top-level rule as a mere holder with one sub-rule. The plain selector written
        // last has the same name and must fill that same rule, which is why "margin" and the
        // sub-rule are both expected on r.
        texte += Regle(blancs + "." + nom + "  >  .z  ", "  color: red;  \n" + blancs + "padding:  1px  2px;\n");
        texte += Regle(blancs + "a." + nom + ":hover", "color: blue;\n");
        texte += Regle(blancs + "." + nom + "\t ", "  margin : 0 ;\n");
        Charge(texte);
        const TClasseCSS* r = Nommee(nom);
        ASSERT_NE(r, nullptr) << decalage;
        EXPECT_EQ(Noms(), std::set<std::string>{nom}) << decalage;
        ASSERT_EQ(r->SousRegles.size(), 1u) << decalage;
        EXPECT_EQ(Liste(*r->SousRegles[0]->Parties), (std::vector<std::string>{nom, "z"})) << decalage;
        EXPECT_EQ(Valeur(r->SousRegles[0].get(), "color"), "red") << decalage;
        // Runs of spaces shrink to one inside a value too: "1px  2px" is written and "1px 2px" is
        // read.
        EXPECT_EQ(Valeur(r->SousRegles[0].get(), "padding"), "1px 2px") << decalage;
        EXPECT_EQ(Valeur(r, "margin"), "0") << decalage;
        EXPECT_EQ(r->Proprietes.size(), 1u) << decalage;  // nothing of the ":hover" block
    }
}

TEST_F(CSS, OldFormatUnderNewThemeSkipsClassicCategories)
{
    // Set by hand, without a theme file. The load leaves the flag alone in that case, so the older
    // parser runs with the categories of the new theme.
    dossier.NouveauTheme = true;
    Fixture("ancien.css");
    css.ChargeFeuillesStyle(false);
    // MENU has category 106 under the classic theme and 0 under the new one, and rules under a
    // marker of code 0 are not indexed. "bouton" has category 7 in both, so it stays.
    EXPECT_EQ(Nommee("menu"), nullptr);
    EXPECT_NE(Nommee("bouton"), nullptr);
}

TEST_F(CSS, CategoryCodes)
{
    struct Cas {
        const char* ligne;
        short classique, nouveau;
    };
    // Tokens are matched whole and with their case: FORMULAIRE_SAISIE does not pass for
    // FORMULAIRE, and "#{formulaire}#" gives 0. In the last case the classic theme stops at MENU
    // with 106, whereas the new theme passes over that classic-only token and goes on to
    // AGENDA_EVT, giving 9.
    for (const Cas& c : {Cas{"#{LISTE_STANDARD_LIGNE_SPECIFIQUE}#", 10, 10}, Cas{"#{FORMULAIRE}#", 2, 2},
                         Cas{"#{FORMULAIRE_SYSTEME}#", 4, 4}, Cas{"#{FORMULAIRE_CADRE_SAISIE}#", 3, 3},
                         Cas{"#{FORMULAIRE_SAISIE}#", 100, 0}, Cas{"#{LISTE_SIMPLIFIEE}#", 5, 0},
                         Cas{"#{PANNEAU_DROIT}#", 113, 0}, Cas{"#{MENU_ACCORDEON}#", 114, 0},
                         Cas{"#{SLIDE}#", 112, 0}, Cas{"#{AGENDA_EVT}#", 9, 9}, Cas{"#{AGENDA}#", 108, 0},
                         Cas{"#{OBJET_BASE}#", 7, 7}, Cas{"#{OBJET_SPECIFIQUE}#", 7, 7},
                         Cas{"#{OBJET_ADDITIONNEL}#", 8, 8}, Cas{"#{formulaire}#", 0, 0},
                         Cas{"#{ MENU }#", 0, 0},
                         // The first token of the table that the line holds wins.
                         Cas{"#{OBJET_BASE}# #{FORMULAIRE}#", 2, 2}, Cas{"#{MENU}# #{AGENDA_EVT}#", 106, 9}}) {
        // The flag is changed between two calls on the same manager without any load: the category
        // is worked out from the dossier's current state at each call.
        dossier.NouveauTheme = false;
        EXPECT_EQ(css.DonneCategorie(c.ligne), c.classique) << c.ligne;
        dossier.NouveauTheme = true;
        EXPECT_EQ(css.DonneCategorie(c.ligne), c.nouveau) << c.ligne;
    }
}

// ------------------------------------------------------------------ newer format

TEST_F(CSS, NewFormatFixture)
{
    // This is the first version date that selects the newer parser.
    Theme("[CONFIGURATION]\nVERSION=2020-01-01\n");
    Fixture("nouveau.css");
    css.ChargeFeuillesStyle(false);
    struct Attendu {
        const char* section;
        const char* classe;
        bool parDefaut;
        const char* couleur;
    };
    const Attendu attendus[] = {
        {"BUILDER-SAISIE", "", true, "#999999"},   // the marker's rule, found again at the second marker
        {"BUILDER-SAISIE", "saisie", false, "#010203"},
        {"BUILDER-BOUTON", "", true, "<absente>"}, // the marker's rule, without properties
        {"BUILDER-BOUTON", "", true, "#00ff00"},   // button._button_default_: a new default rule each time
        {"BUILDER-BOUTON", "", true, "#00ff01"},
        {"BUILDER-BODY", "", true, "#333333"},
    };
    // An ASSERT, because the loop below indexes attendus by the position of the rule and would run
    // past its end if there were more rules.
    ASSERT_EQ(css.Regles.size(), std::size(attendus));
    for (size_t i = 0; i < css.Regles.size(); ++i) {
        const TClasseCSS* r = css.Regles[i].get();
        EXPECT_EQ(r->Section, attendus[i].section) << i;
        EXPECT_EQ(r->Classe, attendus[i].classe) << i;
        EXPECT_EQ(r->ParDefaut, attendus[i].parDefaut) << i;
        EXPECT_EQ(Valeur(r, "color"), attendus[i].couleur) << i;
        // The newer format identifies a rule by Section, Classe and ParDefaut, and leaves the
        // older format's name and category empty.
        EXPECT_EQ(r->Nom, "");
        EXPECT_EQ(r->Categorie, 0);
    }
    // Property order and replacement within a rule.
    const TClasseCSS* saisie = css.Regles[1].get();
    ASSERT_EQ(saisie->Proprietes.size(), 3u);
    EXPECT_EQ(saisie->Proprietes[2]->Nom, "padding-left");
}

TEST_F(CSS, BuilderMarkersAndClasses)
{
    struct Cas {
        const char* ligne;
        const char* section;
    };
    // The marker may stand anywhere in the line, but the BUILDER- prefix must be in capitals and
    // the closing "}#" present. A section that is only the prefix is accepted as it is.
    for (const Cas& c : {Cas{"#{BUILDER-SAISIE}#", "BUILDER-SAISIE"}, Cas{"x #{BUILDER-A}# input.b", "BUILDER-A"},
                         Cas{"#{BUILDER-}#", "BUILDER-"}, Cas{"#{FORMULAIRE}#", ""}, Cas{"#{builder-a}#", ""},
                         Cas{"#{BUILDER-SANS-FIN", ""}, Cas{"", ""}}) {
        EXPECT_EQ(ExtraitMarqueurBuilder(c.ligne), c.section) << c.ligne;
    }

    ReglesCSS regles;
    // Returns the existing rule of the same section and class, or adds one. The element name plays
    // no part in the match, so textarea.saisie gives back the rule made for input.saisie.
    TClasseCSS* a = AjouteClasseBuilder(regles, "S", "input.saisie");
    EXPECT_EQ(a->Classe, "saisie");
    EXPECT_EQ(AjouteClasseBuilder(regles, "S", "textarea.saisie"), a);  // same section and class
    EXPECT_NE(AjouteClasseBuilder(regles, "T", "input.saisie"), a);
    // Only the last part of the selector counts, and its class is everything after the first dot,
    // later dots and the ":hover" included.
    EXPECT_EQ(AjouteClasseBuilder(regles, "S", "div #id button.btn.large:hover")->Classe, "btn.large:hover");
    TClasseCSS* defaut = AjouteClasseBuilder(regles, "S", "#{BUILDER-S}#");
    EXPECT_TRUE(defaut->ParDefaut);
    // A selector without a class stands for the section's default rule, which the marker line has
    // already made.
    EXPECT_EQ(AjouteClasseBuilder(regles, "S", "div"), defaut);
    // Names of the "_default_" kind add a new default rule at each call and are never merged, and
    // their Classe is left empty.
    TClasseCSS* radio = AjouteClasseBuilder(regles, "S", "input._radio_default_");
    EXPECT_TRUE(radio->ParDefaut);
    EXPECT_EQ(radio->Classe, "");
    EXPECT_NE(AjouteClasseBuilder(regles, "S", "input._radio_default_"), radio);
    // The six are: saisie in S, saisie in T, btn.large:hover, the default of S, and the two radio
    // defaults. The other calls found a rule that was already there.
    EXPECT_EQ(regles.size(), 6u);
}

TEST_F(CSS, PropertyLines)
{
    struct Cas {
        const char* ligne;
        const char* nom;
        const char* valeur;
    };
    for (const Cas& c : {Cas{"color: red;", "color", "red"}, Cas{"  font-family :  Arial, sans-serif ; ", "font-family",
                                                                   "Arial, sans-serif"},
                         Cas{"background: url(http://x/a.png)", "background", "url(http://x/a.png)"},
                         Cas{"color: red !important;", "color", "red !important"}, Cas{"gras", "gras", ""},
                         Cas{";;", "", ""}}) {
        TProprietesCSS p(c.ligne);
        EXPECT_EQ(p.Nom, c.nom) << c.ligne;
        EXPECT_EQ(p.Valeur, c.valeur) << c.ligne;
    }
    TClasseCSS r;
    r.Proprietes.push_back(std::make_unique<TProprietesCSS>("color: red"));
    EXPECT_TRUE(r.MetAJourPropriete("color: blue;"));
    // Names are compared with their case. When none matches, the call returns false and adds
    // nothing, so adding the property is up to the caller: the count stays at 1 and the value
    // stays "blue".
    EXPECT_FALSE(r.MetAJourPropriete("Color: green;"));
    EXPECT_EQ(r.Proprietes.size(), 1u);
    EXPECT_EQ(r.Proprietes[0]->Valeur, "blue");
}

// ------------------------------------------------------------------ look-ups, newer branch

TEST_F(CSS, EmptyIndexAnswersNothing)
{
    for (const char* version : {"", "2020-01-01"}) {
        // The version is enough to choose the branch, so both are tried on an index that has never
        // been loaded.
        dossier.VersionTheme = version;
        TListeStrings l;
        // A leftover entry shows that the list is emptied even when there is nothing to put in it.
        l.Ajoute("reste");
        css.RemplitListeClasses(l, 2, 0);
        EXPECT_EQ(l.DonneNombre(), 0);
        l.Ajoute("reste");
        css.RemplitListeClassesObjet(l, "ecran", 7, "input");
        EXPECT_EQ(l.DonneNombre(), 0);
        EXPECT_EQ(css.ChercheValeurPropriete("color", "input", "BUILDER-SAISIE", "saisie", "div", "c", "e"), "");
        std::string g = "g", h = "h", d = "d", b = "b";
        css.ChercheValeursQuatreCotes("input", "BUILDER-SAISIE", "saisie", "div", "c", "e", "padding", "padding-left",
                                      g, "padding-top", h, "padding-right", d, "padding-bottom", b);
        // The four values are in-out parameters: a side that is not found keeps what the caller
        // passed in. The letters g, h, d, b stand in for the caller's defaults here and in the
        // other tests of the four sides.
        EXPECT_EQ(g + h + d + b, "ghdb");
    }
}

// The blocks with an empty selector give their properties to the default rule of their section, or
// to the body for BUILDER-BODY. The button block differs: its marker makes an empty default rule
// and button._button_default_ a second one, and the two look-ups do not choose the same one of
// them.
const std::string FeuilleNouvelle =
    "/*#{BUILDER-SAISIE}#*/\n" + Regle("input.saisie", "color: #111111;\n") +
    "/*#{BUILDER-SAISIE}#*/\n" + Regle("input.herite", "color: inherit;\nbackground-color: transparent;\n") +
    "/*#{BUILDER-SAISIE}#*/\n" + Regle("input.aucun", "color: none;\n") +
    "/*#{BUILDER-SAISIE}#*/\n" + Regle("input.pad1", "padding: 4px;\npadding-left: 10px;\n") +
    "/*#{BUILDER-SAISIE}#*/\n" + Regle("input.pad2", "padding-left: 10px;\npadding: 4px;\n") +
    "/*#{BUILDER-SAISIE}#*/\n" + Regle("input.sanspad", "color: #121212;\n") +
    "/*#{BUILDER-SAISIE}#*/\n" + Regle("", "font-family: Verdana;\npadding: 2px;\n") +
    "/*#{BUILDER-CADRE}#*/\n" + Regle("div.ecran", "color: #e0e0e0;\n") +
    "/*#{BUILDER-CADRE}#*/\n" + Regle("div.cadre", "color: #c0c0c0;\n") +
    "/*#{BUILDER-BODY}#*/\n" + Regle("", "color: #b0b0b0;\nbackground-color: #ffffff;\npadding: 9px;\n") +
    "/*#{BUILDER-BOUTON}#*/\n" + Regle("button._button_default_", "padding: 3px;\n");

TEST_F(CSS, NewBranchSingleProperty)
{
    Theme("[CONFIGURATION]\nVERSION=2020-01-01\n");
    Charge(FeuilleNouvelle);
    struct Cas {
        const char* propriete;
        const char* section;
        const char* zone;
        const char* conteneur;
        const char* ecran;
        const char* attendu;
    };
    // The search goes from the zone's class to the section default, then to the screen, the
    // container and the body. "transparent" is passed over like "inherit", which is how the
    // background reaches #ffffff. BUILDER-CADRE finds no font-family because neither its own rules
    // nor the body set one.
    for (const Cas& c : {
             Cas{"color", "BUILDER-SAISIE", "saisie", "cadre", "ecran", "#111111"},
             // inherit: the section default (no colour), then screen, container, body.
             Cas{"color", "BUILDER-SAISIE", "herite", "cadre", "ecran", "#e0e0e0"},
             Cas{"color", "BUILDER-SAISIE", "herite", "cadre", "", "#c0c0c0"},
             Cas{"color", "BUILDER-SAISIE", "herite", "", "", "#b0b0b0"},
             Cas{"background-color", "BUILDER-SAISIE", "herite", "", "", "#ffffff"},
             // none ends the search with nothing, though the body sets a colour.
             Cas{"color", "BUILDER-SAISIE", "aucun", "cadre", "ecran", ""},
             Cas{"font-family", "BUILDER-SAISIE", "saisie", "", "", "Verdana"},
             Cas{"font-family", "BUILDER-CADRE", "cadre", "", "", ""},
             Cas{"color", "", "saisie", "", "", "#b0b0b0"},
             // A marker standing alone, then button._button_default_: the last default rule answers.
             Cas{"padding", "BUILDER-BOUTON", "", "", "", "3px"},
         }) {
        EXPECT_EQ(css.ChercheValeurPropriete(c.propriete, "input", c.section, c.zone, "div", c.conteneur, c.ecran),
                  c.attendu)
            << c.propriete << " " << c.zone << " " << c.conteneur << " " << c.ecran;
    }
}

TEST_F(CSS, NewBranchFourSides)
{
    Theme("[CONFIGURATION]\nVERSION=2020-01-01\n");
    Charge(FeuilleNouvelle);
    struct Cas {
        const char* section;
        const char* zone;
        const char* attendu;  // left top right bottom
    };
    // Within a rule the declarations apply in the order they are written. pad1 sets all sides to
    // 4px and then the left to 10px, while in pad2 the later shorthand overwrites the 10px.
    // BUILDER-MEMO has no rule at all, so the body's 9px is used; the rules of the screen and the
    // container set no padding and do not stop the search.
    for (const Cas& c : {
             Cas{"BUILDER-SAISIE", "pad1", "10px 4px 4px 4px"},
             Cas{"BUILDER-SAISIE", "pad2", "4px 4px 4px 4px"},
             // The zone's rule hides the section default and the body even without padding.
             Cas{"BUILDER-SAISIE", "sanspad", "g h d b"},
             Cas{"BUILDER-SAISIE", "inconnue", "2px 2px 2px 2px"},
             Cas{"BUILDER-MEMO", "", "9px 9px 9px 9px"},
             // The first default rule of the section is the marker's own, without properties.
             Cas{"BUILDER-BOUTON", "", "g h d b"},
         }) {
        std::string g = "g", h = "h", d = "d", b = "b";
        css.ChercheValeursQuatreCotes("input", c.section, c.zone, "div", "cadre", "ecran", "padding", "padding-left", g,
                                      "padding-top", h, "padding-right", d, "padding-bottom", b);
        EXPECT_EQ(g + " " + h + " " + d + " " + b, c.attendu) << c.section << " " << c.zone;
    }
}

// ------------------------------------------------------------------ look-ups, older branch

const std::string FeuilleAncienne = "/*#{FORMULAIRE}#*/\n" +
                                    Regle("body", "color: #000001;\nbackground-color: #000002;\npadding: 9px;\n") +
                                    Regle(".btn-large", "color: #000003;\n") + Regle(".btn", "color: #000004;\n") +
                                    Regle("input.btn", "color: inherit;\n") +
                                    Regle(".ecran div.cadre input.saisie", "color: #000005;\n") +
                                    Regle(".ecran div input.fond", "color: transparent;\n") +
                                    Regle("input.trans", "color: transparent;\n") +
                                    Regle(".ecran div input.herit", "color: inherit;\n") +
                                    Regle(".ecran input.herit", "color: #000007;\n") +
                                    Regle(".conteneur", "color: #000008;\n") + Regle("h2", "color: #000009;\n") +
                                    Regle(".eteint", "color: none;\n") +
                                    Regle(".ecran div input.pad", "padding-left: 1px;\n") +
                                    Regle(".pad", "padding-top: 2px;\n") + Regle(".padx-large", "padding: 7px;\n") +
                                    Regle("input.padx", "padding: 8px;\n") +
                                    Regle(".ecran div input.tout", "padding-left: 1px;\npadding: 5px;\n");

TEST_F(CSS, OldBranchSingleProperty)
{
    // No theme file is written, so the older parser reads the sheet and the look-ups take the
    // older branch.
    Charge(FeuilleAncienne);
    struct Cas {
        const char* propriete;
        const char* element;
        const char* zone;
        const char* conteneur;
        const char* ecran;
        const char* attendu;
    };
    // Rules that name the screen come first, from the most precise selector down, and the body
    // comes last. In the first case ".ecran div.cadre input.saisie" matches whole and gives
    // #000005. The prefix search follows the order of the sheet, so btn-large, written before btn,
    // is the one that answers for "btn".
    for (const Cas& c : {
             Cas{"color", "input", "saisie", "cadre", "ecran", "#000005"},
             // transparent in a sub-rule ends the search; in a top-level rule it goes on.
             Cas{"color", "input", "fond", "autre", "ecran", ""},
             Cas{"color", "input", "fond", "autre", "", "#000001"},
             Cas{"color", "input", "trans", "", "", "#000001"},
             // inherit in a sub-rule goes on with the next patterns.
             Cas{"color", "input", "herit", "autre", "ecran", "#000007"},
             // input.btn inherits; then the first rule whose name begins with btn: btn-large.
             Cas{"color", "input", "btn", "", "", "#000003"},
             Cas{"color", "h1", "", "conteneur", "", "#000008"},
             Cas{"color", "h2", "", "", "", "#000009"},
             Cas{"color", "span", "eteint", "conteneur", "", ""},
             // background is never taken from body; colour is.
             Cas{"background-color", "span", "", "", "", ""},
             Cas{"color", "span", "", "", "", "#000001"},
         }) {
        EXPECT_EQ(css.ChercheValeurPropriete(c.propriete, c.element, "BUILDER-SAISIE", c.zone, "div", c.conteneur,
                                             c.ecran),
                  c.attendu)
            << c.propriete << " " << c.element << "." << c.zone << " " << c.conteneur << " " << c.ecran;
    }
}

TEST_F(CSS, OldBranchFourSides)
{
    Charge(FeuilleAncienne);
    struct Cas {
        const char* element;
        const char* zone;
        const char* ecran;
        const char* attendu;
    };
    // In the first case the sub-rule gives left = 1px and ".pad" gives top = 2px. Right and bottom
    // keep the caller's values: once the zone's rule has answered, the body's 9px padding does not
    // fill the gaps.
    for (const Cas& c : {
             // A side found in a sub-rule stays; the search goes on to the zone's rule.
             Cas{"input", "pad", "ecran", "1px 2px d b"},
             // The shorthand in a sub-rule ends the search.
             Cas{"input", "tout", "ecran", "5px 5px 5px 5px"},
             // The zone-class prefix comes before element.class.
             Cas{"input", "padx", "", "7px 7px 7px 7px"},
             Cas{"span", "", "", "9px 9px 9px 9px"},
         }) {
        std::string g = "g", h = "h", d = "d", b = "b";
        css.ChercheValeursQuatreCotes(c.element, "BUILDER-SAISIE", c.zone, "div", "cadre", c.ecran, "padding",
                                      "padding-left", g, "padding-top", h, "padding-right", d, "padding-bottom", b);
        EXPECT_EQ(g + " " + h + " " + d + " " + b, c.attendu) << c.element << "." << c.zone;
    }
}

// ------------------------------------------------------------------ class lists

TEST_F(CSS, ClassLists)
{
    // The duplicate ".titre", the bare "input", the ".span" named like an element and the trailing
    // comma of "h1.entete," are there for the filters. The list must show titre once, neither
    // input nor span, and entete without its comma.
    Charge("/*#{FORMULAIRE}#*/\n" + Regle("input.saisie", "color: red;\n") + Regle("select.liste", "color: red;\n") +
           Regle(".titre", "color: red;\n") + Regle("input", "color: red;\n") + Regle(".span", "color: red;\n") +
           Regle(".titre", "color: blue;\n") + Regle("h1.entete,", "color: red;\n") +
           "/*#{OBJET_BASE}#*/\n" + Regle("input.objet", "color: red;\n") +
           Regle(".ecran div input.saisie", "color: red;\n") + Regle(".ecran input", "color: red;\n") +
           Regle(".ecran div input.cle:hover", "color: red;\n") + "/*#{AGENDA_EVT}#*/\n" +
           Regle(".evt", "color: red;\n"));
    TListeStrings l;
    css.RemplitListeClasses(l, 2, 0, "input");
    // select.liste and h1.entete are left out because they name another element. "titre" names
    // none, so it suits an input as well.
    EXPECT_EQ(Liste(l), (std::vector<std::string>{"saisie", "titre"}));
    css.RemplitListeClasses(l, 2, 0);
    EXPECT_EQ(Liste(l), (std::vector<std::string>{"saisie", "liste", "titre", "entete"}));
    css.RemplitListeClasses(l, 9, 0);
    EXPECT_EQ(Liste(l), (std::vector<std::string>{"evt"}));
    // Two categories may be asked for at once, here 7 and 9. "ecran" is listed because the rule
    // that holds the sub-rules was made under the OBJET_BASE marker and has its category.
    css.RemplitListeClasses(l, 7, 9, "input");
    EXPECT_EQ(Liste(l), (std::vector<std::string>{"objet", "ecran", "evt"}));

    // Sub-rules of the object's rule whose last part holds the element.
    css.RemplitListeClassesObjet(l, "ecran", 0, "input");
    EXPECT_EQ(Liste(l), (std::vector<std::string>{"saisie"}));
    // Classic theme: rules without sub-rules of the category, written for the element.
    css.RemplitListeClassesObjet(l, "rien", 7, "input");
    EXPECT_EQ(Liste(l), (std::vector<std::string>{"objet", "saisie"}));
    // No reload follows: the index still holds the "objet" rule, and only the look-up changes its
    // answer with the flag.
    dossier.NouveauTheme = true;
    css.RemplitListeClassesObjet(l, "rien", 7, "input");
    EXPECT_EQ(Liste(l), (std::vector<std::string>{"saisie"}));

    // A newer-format index gives one empty entry.
    Theme("[CONFIGURATION]\nVERSION=2020-01-01\n");
    Charge(FeuilleNouvelle);
    css.RemplitListeClasses(l, 2, 0, "input");
    EXPECT_EQ(Liste(l), (std::vector<std::string>{""}));
}

} // namespace

// ------------------------------------------------------------------ comments

TEST_F(CSS, CommentsAreRemovedInnermostFirstAcrossLines)
{
    // Nested comments hide whole rules, "/*/" is a whole comment (its closing "*/" shares the
    // "*"), and markers wrapped in comments survive.
    Charge(Marque("a") + "/* " + Regle(".cachee1", "color: red;\n") + " /* " + Regle(".cachee2", "color: red;\n") +
           " */ " + Regle(".cachee3", "color: red;\n") + "*/\n" + Regle(".visible", "color: blue; /* bleu */\n") +
           "/*/" + Regle(".partage", "color: green;\n") + "/*\n" + Regle(".cachee4", "color: red;\n") + "*/\n");
    EXPECT_EQ(Noms(), (std::set<std::string>{"a", "visible", "partage"}));
    // The comment is cut out of the middle of the block, and the blank it leaves behind the ";"
    // does not end up in the value.
    EXPECT_EQ(Valeur(Nommee("visible"), "color"), "blue");
    EXPECT_EQ(Valeur(Nommee("partage"), "color"), "green");
}

// ------------------------------------------------------------------ one-pass cleaning

namespace {

// What the sheet reader did before its single pass: two marker replacements over the whole
// text, then the comment removal, each building a new text.
std::string NettoyageEnTroisPasses(std::string t)
{
    if (t.find("/*#{") != std::string::npos)
        t = RemplaceTout(t, "/*#{", "#{");
    if (t.find("}#*/") != std::string::npos)
        t = RemplaceTout(t, "}#*/", "}#");
    return RemplaceEntreDelimiteurs(t, "/*", "*/", "");
}

// Takes its argument by value because NettoieFeuille changes the text in place. The caller's text
// stays intact for the reference version.
std::string NettoyageEnUnePasse(std::string t)
{
    NettoieFeuille(t);
    return t;
}

} // namespace

TEST(NettoieFeuille, SameTextAsTheThreePasses)
{
    using namespace std::string_literals;
    const std::string cas[] = {
        "", "/*", "*/", "/*/", "/**/", "/*/*/*/", "a/* b /* c */ d */e", "/* x */ */ y", "*/ /* z",
        "/*#{FORMULAIRE}#*/", "}#*/*#{", "/*#{A}#*/*/", "//*#{", "}}#*/", "/*#/*#{x}#*/", "/* /*#{A}#*/ */",
        "/" "/* c */" "*/", "/*/*/", "a\0/* b */"s, "/*#{A}#*/\r\n.x\r\n{\r\ncolor: red; /* c */\r\n}\r\n",
    };
    for (const std::string& c : cas)
        EXPECT_EQ(NettoyageEnUnePasse(c), NettoyageEnTroisPasses(c)) << c;

    // Short texts drawn from the bytes that make markers, comments and lines.
    std::mt19937 g(37);
    // "/" and "*" are listed twice, so each is drawn twice as often as any other byte and
    // delimiters, whole or broken, turn up often in texts of at most 23 bytes.
    const char octets[] = {'/', '*', '#', '{', '}', 'a', '\n', ' ', '/', '*'};
    for (int i = 0; i < 200000; ++i) {
        std::string t(g() % 24, ' ');
        for (char& c : t)
            c = octets[g() % sizeof octets];
        // An ASSERT, so the run stops at the first difference and prints the one text that shows
        // it.
        ASSERT_EQ(NettoyageEnUnePasse(t), NettoyageEnTroisPasses(t)) << t;
    }

    // The sheets of the test data, whole.
    for (const auto& f : fs::recursive_directory_iterator(vttest::DataDir()))
        if (f.path().extension() == ".css") {
            const std::string t = vttest::ReadBytes(f.path());
            EXPECT_EQ(NettoyageEnUnePasse(t), NettoyageEnTroisPasses(t)) << f.path();
        }
}

namespace {

// Every field of a rule and of its sub-rules, in order.
void DecritRegle(std::string& s, const TClasseCSS& r, int niveau)
{
    // Tells a null list of parts from an empty one by the word "parties", so a list left over in a
    // reused rule shows up even when it holds nothing.
    s += std::string(static_cast<size_t>(niveau), ' ') + "Nom=" + r.Nom + " Cat=" + std::to_string(r.Categorie) +
         " Section=" + r.Section + " Classe=" + r.Classe + (r.ParDefaut ? " defaut" : "") +
         (r.Parties ? " parties" : "");
    if (r.Parties)
        for (int i = 0; i < r.Parties->DonneNombre(); ++i)
            s += " [" + *r.Parties->DonneChaine(i) + "]";
    s += '\n';
    for (const auto& p : r.Proprietes)
        s += " " + p->Nom + ": " + p->Valeur + "\n";
    // Sub-rules are described by the same function one level deeper, and the extra space of indent
    // shows which rule holds them.
    for (const auto& sous : r.SousRegles)
        DecritRegle(s, *sous, niveau + 1);
}

// Puts the whole index into one text, so that a single comparison covers order, duplicates and
// each field described, which Noms() cannot do.
std::string Decrit(const TGestionnaireClasseCSS& css)
{
    std::string s;
    for (const auto& r : css.Regles)
        DecritRegle(s, *r, 0);
    return s;
}

// A sheet of either format drawn from selectors, markers and properties of every kind.
std::string FeuilleTiree(std::mt19937& g)
{
    const char* const marqueurs[] = {"/*#{FORMULAIRE}#*/", "/*#{OBJET_BASE}#*/", "/*#{BUILDER-SAISIE}#*/",
                                     "/*#{BUILDER-BOUTON}#*/", "/*#{LISTE_SIMPLIFIEE}#*/", "@import url(a.css);"};
    const char* const selecteurs[] = {".titre", "input.saisie", ".ecran div > input.zone", ".ecran  div input.*",
                                      "a.lien:hover", "button._button_default_", "div", ".une-classe-au-nom-long",
                                      "div #id button.btn.large", ".cadre div.interne"};
    const char* const proprietes[] = {"color: red;", "background-color: #ffffff;", "font-family: Arial, sans-serif;",
                                      "padding: 2px 4px;;", "border", "color: blue", "une-propriete-au-nom-long: x"};
    std::string s;
    const int regles = 1 + static_cast<int>(g() % 40);
    for (int i = 0; i < regles; ++i) {
        // About one rule in three gets a line from this list, so some sheets start with rules that
        // stand before any marker, and long runs share one section.
        if (g() % 3 == 0)
            s += std::string(marqueurs[g() % std::size(marqueurs)]) + "\n";
        // The suffix from 0 to 3 makes selectors recur within a sheet and from one sheet to the
        // next, with merged rules as well as new ones.
        s += std::string(selecteurs[g() % std::size(selecteurs)]) + std::to_string(g() % 4) + "\n{\n";
        // From 0 to 5 properties, possibly the same one twice, so empty blocks and replaced values
        // occur.
        for (int p = static_cast<int>(g() % 6); p > 0; --p)
            s += std::string("    ") + proprietes[g() % std::size(proprietes)] + "\n";
        s += "}\n";
    }
    return s;
}

} // namespace

// A manager that is emptied and loads again reuses the rules and properties it emptied: each
// load must give what a new manager gives, whatever the sheet before it held.
TEST_F(CSS, ReloadGivesWhatAFreshManagerGives)
{
    std::mt19937 g(36);
    TListeStrings fichiers;
    fichiers.Ajoute("css_dossier.css");
    css.RepertoireCSS = dir.str() + "\\system\\css\\";
    for (int i = 0; i < 300; ++i) {
        Feuille("css_dossier.css", FeuilleTiree(g));
        // The parser is drawn separately from the theme flag and called directly, so both formats
        // follow each other in the same manager in random order, under either theme.
        const bool nouveau = g() % 2 == 0;
        dossier.NouveauTheme = g() % 2 == 0;
        // A manager that has never loaded anything serves as the reference for this round, while
        // css lives on through all the rounds with whatever it keeps from them.
        TGestionnaireClasseCSS neuf;
        neuf.RepertoireCSS = css.RepertoireCSS;
        css.Vide();
        if (nouveau) {
            css.AnalyseNouveauFormat(fichiers);
            neuf.AnalyseNouveauFormat(fichiers);
        } else {
            css.AnalyseAncienFormat(fichiers);
            neuf.AnalyseAncienFormat(fichiers);
        }
        // A field that is not reset when a rule is reused, such as a Classe or ParDefaut left by
        // the newer format in a rule now filled by the older one, would appear here as a
        // difference between the two texts.
        ASSERT_EQ(Decrit(css), Decrit(neuf)) << i;
    }
}
