// What the calling-button option reads of a calling QRB: the forms that can hold the button,
// the menus and palettes, and the kind of task that opens each kind of new step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/AppelNouveauTraitement.h"
#include "qrb/StructQRB.h"

namespace {

TEST(AppelNouveauTraitement, TaskKindFollowsTheNewStep)
{
    struct Cas {
        int page;
        bool impression;
        const char* type;
    } cas[] = {{100, false, "AppelFiche"}, {100, true, "ExecutePDF"}, {6, false, "Agenda"},
               {7, false, "Planning"},     {8, false, "ExecuteExport"}, {9, false, "ExecuteImport"},
               {10, false, "ExecuteScanner"}, {12, false, "Cube"},   {13, false, "Cube"},
               {11, false, ""}};
    for (const Cas& c : cas)
        EXPECT_EQ(TypeTacheAppel(c.page, c.impression), c.type) << c.page;
}

// Main forms of standard forms, numbered fixed forms and the tabs (with their first-language
// caption) are offered, so is the form of a context without a template; lists and other forms
// outside a template or tab are not. Menus of every screen in document order.
TEST(AppelNouveauTraitement, FormsMenusAndPalettesOfTheCallingQrb)
{
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte(
        "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=5\r\n[/tpl_config]\r\n[tpl_contexte]\r\n[tpl_template]\r\n"
        "[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_template]\r\n[/tpl_contexte]\r\n"
        "[tpl_menu]\r\n[tpl_config]\r\nNomCle=M1\r\n[/tpl_config]\r\n[/tpl_menu]\r\n[/tpl_traitement]\r\n"
        "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=0\r\nNomCle=LISTE\r\n[/tpl_config]\r\n[tpl_contexte]\r\n"
        "[tpl_template]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_template]\r\n[/tpl_contexte]\r\n"
        "[tpl_palette]\r\n[tpl_config]\r\nNomCle=P1\r\n[/tpl_config]\r\n[/tpl_palette]\r\n[/tpl_traitement]\r\n"
        "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\nNomCle=FICHE\r\n[/tpl_config]\r\n[tpl_contexte]\r\n"
        "[tpl_template]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[tpl_classeur_onglets]\r\n[tpl_onglet]\r\n"
        "[tpl_config]\r\nTexte|FR=Adresse\r\n[/tpl_config]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_onglet]\r\n"
        "[/tpl_classeur_onglets]\r\n[/tpl_template]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_contexte]\r\n"
        "[tpl_menu]\r\n[tpl_config]\r\nNomCle=M2\r\n[/tpl_config]\r\n[/tpl_menu]\r\n[/tpl_traitement]\r\n"
        "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=5\r\n[/tpl_config]\r\n[tpl_contexte]\r\n[tpl_template]\r\n"
        "[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_template]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n"
        // Contexts without a template hold their main form directly.
        "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=5\r\n[/tpl_config]\r\n[tpl_contexte]\r\n"
        "[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n"
        "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\nNomCle=FICHE2\r\n[/tpl_config]\r\n[tpl_contexte]\r\n"
        "[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n"));
    std::vector<std::string> libelles;
    for (const TFormulaireAppelant& f : FormulairesAppelants(doc))
        libelles.push_back(f.Libelle);
    EXPECT_EQ(libelles, (std::vector<std::string>{
                            "Position n\xB0" "1 - Formulaire fixe [SANS BDD]",
                            "FICHE - Formulaire standard [AVEC BDD] - Formulaire principal",
                            "FICHE - Formulaire standard [AVEC BDD] - Onglet : Adresse",
                            "Position n\xB0" "2 - Formulaire fixe [SANS BDD]",
                            "Position n\xB0" "3 - Formulaire fixe [SANS BDD]",
                            "FICHE2 - Formulaire standard [AVEC BDD] - Formulaire principal"}));
    EXPECT_EQ(ContenusAppelants(doc, GenreAppel::Menu), (std::vector<std::string>{"M1", "M2"}));
    EXPECT_EQ(ContenusAppelants(doc, GenreAppel::Palette), (std::vector<std::string>{"P1"}));
}

} // namespace
