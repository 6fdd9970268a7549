// Properties of tab books, tabs, floating containers and forms edited from the structure view:
// the rows shown, the settings written back, checked on the saved QRB.
#include <gtest/gtest.h>

#include "designer/ProprietesStructure.h"
#include "support/TextesTest.h"
#include "tests/designer/ChercheBloc.h"
#include "tests/designer/EnvironnementProprietes.h"
#include "dossier/ParamLangues.h"

namespace {

using vttest::A;

// The expected files sit in the folder of structure.qrb and are read as bytes, so comparisons with
// Contenu() also cover line ends.
std::string Attendu(const std::string& nom)
{
    return vttest::ReadBytes(vttest::DataDir() / "designer" / "panneau" / nom);
}

// `langues`: the dossier's configured languages (set after the dossier manager's own).
class ProprietesStructure : public ::testing::Test {
protected:
    explicit ProprietesStructure(std::initializer_list<const char*> langues = {"FR", "EN", "RU"})
    {
        TListeLangues l;
        for (const char* code : langues)
            l.push_back(std::make_unique<TParamUneLangue>(code, code));
        langues_.RemplaceLangues(std::move(l));
        // The editors read the languages through this global, so it must point to the fixture's
        // list before any of them runs.
        ParamLangues = &langues_;
        env.Ouvre("../panneau/structure.qrb");
    }
    // This body runs before langues_ is destroyed, so the global is not left pointing to a dead
    // list. It is cleared only if it still holds this fixture's list, to leave one set by other
    // code alone.
    ~ProprietesStructure() override
    {
        if (ParamLangues == &langues_)
            ParamLangues = nullptr;
    }
    TtplBlocQRB* Bloc(const char* nom, int n) { return ChercheBloc(env.doc->Elements, nom, n); }
    // A floating container has an opening and a closing marker as separate elements, told apart by
    // Ouverture. The type is tested before the cast, which would be invalid on other elements.
    // Null when the top level holds no such marker.
    TGeneriqueQRB* Conteneur(bool ouverture)
    {
        for (const auto& e : env.doc->Elements)
            if (e->Type == QRB_CONTENEUR_FLOTTANT && static_cast<TConteneurFlottantQRB*>(e.get())->Ouverture == ouverture)
                return e.get();
        return nullptr;
    }

    proprietes::Environnement env;
    TParamLangues langues_;
};

// "XX" is not a standard language and comes first, so the test shows that the first row goes to FR
// rather than to the first configured code.
class ProprietesStructureLangues : public ProprietesStructure {
protected:
    ProprietesStructureLangues() : ProprietesStructure({"XX", "FR"}) {}
};

TEST(LitEntierDebut, LeadingInteger)
{
    // Blanks and a sign may precede the digits, and whatever follows them is ignored. No number at
    // the start gives nullopt, which lets a caller tell "pixels 12" from a real 0.
    const struct {
        const char* texte;
        std::optional<long long> attendu;
    } cas[] = {
        {"250 pixels", 250}, {" 15abc", 15}, {"0", 0}, {"-3 pixels", -3}, {"pixels 12", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitEntierDebut(c.texte), c.attendu) << c.texte;
}

// OK on rows left as shown changes no byte of settings as the editors write them.
TEST_F(ProprietesStructure, UnchangedOkChangesNoByte)
{
    EXPECT_TRUE(EditeProprietesClasseur(Bloc("tpl_classeur_onglets", 0)));
    EXPECT_TRUE(EditeProprietesClasseur(Bloc("tpl_classeur_onglets", 1)));
    // The second tab is used because the first keeps its caption in its header only: an OK there
    // makes a settings block and changes bytes.
    EXPECT_TRUE(EditeProprietesOnglet(Bloc("tpl_onglet", 1)));
    EXPECT_TRUE(EditeProprietesConteneurFlottant(Conteneur(true)));
    EXPECT_EQ(env.inspecteur.appels, 4);
    EXPECT_EQ(env.Contenu(), env.lu);
    // An OK marks the document modified even if nothing differs, so this flag can't be used to
    // detect a real change.
    EXPECT_TRUE(env.gestionnaire->EstModifie());
}

TEST_F(ProprietesStructure, TabBookRowsAndWriteBack)
{
    // The rows compared below still hold the values from before these answers, such as 12 pixels
    // for the left margin set to 0. The results are in the expected file.
    env.inspecteur.saisies = {
        {"Classe CSS", A("Modèle 1")}, {"Marge gauche", "0"},        {"Marge droite", "15 px"},
        {"Largeur classeur", "Auto"},  {A("Numéro onglet sélectionné"), ""},
    };
    EXPECT_TRUE(EditeProprietesClasseur(Bloc("tpl_classeur_onglets", 0)));
    const std::vector<LigneVue> attendu = {
        {A("combo:Modèle 1;Modèle 2;Modèle 3"), "Classe CSS", A("Modèle 2")},
        {"texte", "Marge gauche", "12 pixels"},
        {"texte", "Marge haut", "4 pixels"},
        {"texte", "Marge droite", "0 pixels"},
        {"texte", "Marge bas", "0 pixels"},
        {"combo:Auto+", "Largeur classeur", "300 pixels"},
        {"...Formule", A("Numéro onglet sélectionné"), "[NUM]"},
    };
    EXPECT_EQ(env.inspecteur.vues, attendu);
    EXPECT_EQ(env.Contenu(), Attendu("classeur.attendu.qrb"));
}

// Without settings: the defaults, no CSS row; a width of "0" reads as "Auto"; the settings
// block is made only to hold a key.
TEST_F(ProprietesStructure, TabBookWithoutSettings)
{
    TtplBlocQRB* classeur = Bloc("tpl_classeur_onglets", 1);
    env.inspecteur.saisies = {{"Marge bas", "7 pixels"}, {"Largeur classeur", "0"}};
    EXPECT_TRUE(EditeProprietesClasseur(classeur));
    const std::vector<LigneVue> attendu = {
        {"texte", "Marge gauche", "0 pixels"}, {"texte", "Marge haut", "0 pixels"},
        {"texte", "Marge droite", "0 pixels"}, {"texte", "Marge bas", "0 pixels"},
        {"combo:Auto+", "Largeur classeur", "Auto"}, {"...Formule", A("Numéro onglet sélectionné"), ""},
    };
    EXPECT_EQ(env.inspecteur.vues, attendu);
    ASSERT_NE(classeur->ChercheBloc("tpl_config", true), nullptr);
    // The new settings block goes in front of the tab book's other children, not after them.
    EXPECT_EQ(classeur->Enfants.front().get(), classeur->ChercheBloc("tpl_config", true));
    EXPECT_EQ(classeur->ChercheBloc("tpl_config", true)->LitParametre("MargeBas"), "7");
    EXPECT_EQ(classeur->ChercheBloc("tpl_config", true)->LitParametre("LargeurClasseur"), "");
}

// A caption kept only in the tab's header is shown in the first language's row and, on OK,
// moves into a new settings block.
TEST_F(ProprietesStructure, TabCaptionMovesIntoItsSettings)
{
    EXPECT_TRUE(EditeProprietesOnglet(Bloc("tpl_onglet", 0)));
    // RU is configured too but gets no row, and the header caption fills the FR row alone.
    const std::vector<LigneVue> attendu = {
        {"texte", "Texte (FR)", "Clients"},
        {"texte", "Texte (EN)", ""},
        {"...Formule", A("Condition : Inhibé si"), ""},
        {"...Formule", A("Condition : Caché si"), ""},
        {"...Formule", "Formule Texte", ""},
    };
    EXPECT_EQ(env.inspecteur.vues, attendu);
    EXPECT_EQ(env.Contenu(), Attendu("onglet.attendu.qrb"));
}

// Cancel writes nothing but the settings block the tab editor makes first.
TEST_F(ProprietesStructure, CancelKeepsOnlyTheNewSettingsBlock)
{
    env.inspecteur.reponse = false;
    // One set of answers serves the three editors, each with its own caption: the margin for the
    // tab book, the text for the tab and the identifier for the container.
    env.inspecteur.saisies = {{"Marge gauche", "40"}, {"Texte (FR)", "Autre"}, {"Identifiant", "X"}};
    EXPECT_FALSE(EditeProprietesClasseur(Bloc("tpl_classeur_onglets", 0)));
    EXPECT_FALSE(EditeProprietesConteneurFlottant(Conteneur(true)));
    EXPECT_FALSE(EditeProprietesOnglet(Bloc("tpl_onglet", 0)));
    EXPECT_EQ(env.Contenu(), Attendu("onglet-annule.attendu.qrb"));
    // The tab editor has added a block by now, yet a cancelled edit does not mark the document
    // modified.
    EXPECT_FALSE(env.gestionnaire->EstModifie());
}

TEST_F(ProprietesStructure, EditedTabTextsAndFormulas)
{
    env.inspecteur.saisies = {{"Texte (FR)", ""}, {"Texte (EN)", "Bills"}, {A("Condition : Caché si"), "[B]=2"},
                              {A("Condition : Inhibé si"), ""}};
    EXPECT_TRUE(EditeProprietesOnglet(Bloc("tpl_onglet", 1)));
    const TtplBlocQRB* config = Bloc("tpl_onglet", 1)->ChercheBloc("tpl_config", true);
    // An emptied row reads back as "" whether its key was removed or left empty; this test does
    // not tell the two apart.
    EXPECT_EQ(config->LitParametre("Texte|FR"), "");
    EXPECT_EQ(config->LitParametre("Texte|EN"), "Bills");
    EXPECT_EQ(config->LitParametre("CacheSi"), "[B]=2");
    EXPECT_EQ(config->LitParametre("InhibeSi"), "");
}

TEST_F(ProprietesStructureLangues, OnlyStandardLanguagesGetARow)
{
    env.inspecteur.saisies = {{"Texte (FR)", "Ventes"}};
    EXPECT_TRUE(EditeProprietesOnglet(Bloc("tpl_onglet", 1)));
    ASSERT_GE(env.inspecteur.vues.size(), 1u);
    EXPECT_EQ(env.inspecteur.vues[0], (LigneVue{"texte", "Texte (FR)", "Factures"}));
    // The condition row comes straight after the FR text row, so "XX" got none.
    EXPECT_EQ(env.inspecteur.vues[1].libelle, A("Condition : Inhibé si"));
    EXPECT_EQ(Bloc("tpl_onglet", 1)->ChercheBloc("tpl_config", true)->LitParametre("Texte|FR"), "Ventes");
}

TEST_F(ProprietesStructure, FloatingContainerIdentifier)
{
    env.inspecteur.saisies = {{"Identifiant", "FLOT2"}};
    EXPECT_TRUE(EditeProprietesConteneurFlottant(Conteneur(true)));
    EXPECT_EQ(env.inspecteur.vues, (std::vector<LigneVue>{{"texte", "Identifiant", "FLOT1"}}));
    EXPECT_EQ(static_cast<TConteneurFlottantQRB*>(Conteneur(true))->LitConfig("Id"), "FLOT2");
}

// A node of another kind, a closing marker, or a block without form opens nothing.
TEST_F(ProprietesStructure, OtherNodesOpenNothing)
{
    EXPECT_FALSE(EditeProprietesClasseur(Bloc("tpl_onglet", 0)));
    EXPECT_FALSE(EditeProprietesOnglet(Bloc("tpl_classeur_onglets", 0)));
    EXPECT_FALSE(EditeProprietesConteneurFlottant(Conteneur(false)));
    EXPECT_FALSE(EditeProprietesConteneurFlottant(Bloc("tpl_onglet", 0)));
    EXPECT_FALSE(EditeProprietesFormulaire(Bloc("tpl_contexte", 2)));
    EXPECT_FALSE(EditeProprietesClasseur(nullptr));
    EXPECT_EQ(env.inspecteur.appels, 0);
    EXPECT_EQ(env.Contenu(), env.lu);
}

// The form editor runs the properties of the first form under the block.
TEST_F(ProprietesStructure, FormEditorOfABlock)
{
    // The answer is Cancel because only the opening matters: one call proves that a form was found
    // under the block, and the false below is the inspector's answer, not a refusal.
    env.inspecteur.reponse = false;
    EXPECT_FALSE(EditeProprietesFormulaire(Bloc("tpl_contexte", 0)));
    EXPECT_EQ(env.inspecteur.appels, 1);
}

} // namespace
