// Structure edits of the structure view on whole QRB texts: a QRB read, one action on one node,
// the QRB written and compared byte for byte with the expected file (or with what was read when
// the action changes nothing), with the messages shown and the redraws asked for.
#include <gtest/gtest.h>

#include <functional>

#include "designer/ClasseursOnglets.h"
#include "designer/StructureEcran.h"
#include "platform/TexteAnsi.h"
#include "tests/designer/EnvironnementStructure.h"

using namespace plat::litteraux;

namespace {

using structure_test::A;
using structure_test::Environnement;
using structure_test::Fichier;

using Action = std::function<bool(TVisionneurStructQRB&, TGeneriqueQRB*)>;

struct Cas {
    const char* fichier;
    const char* noeud;       // path of the node, "" for none
    Action action;
    const char* attendu;     // expected file; null: the document is unchanged
    bool resultat;
    int redessins;           // full redraws asked for
    const char* message;     // UTF-8 text of the one message shown; null: none
};

Action Contexte(const char* type)
{
    return [type](TVisionneurStructQRB& v, TGeneriqueQRB* n) { return AjouteContexte(v, n, type); };
}

Action Bloc(int tag)
{
    return [tag](TVisionneurStructQRB& v, TGeneriqueQRB* n) { return AjouteBlocEdition(v, n, tag); };
}

const Action ClasseurTraitement = AjouteClasseurOngletsTraitement;
const Action Onglet = AjouteOnglet;
const Action OngletFormulaire = AjouteOngletFormulaire;
const Action FormulairePrincipal = AjouteFormulairePrincipal;
const Action ExtraitTraitement = ExtraitTraitementOnglet;
const Action ExtraitFormulaire = ExtraitFormulaireOnglet;
const Action DeplaceFormulaire = DeplaceFormulaireOnglet;
// The top-level additions work on the view's document and neither mark nor redraw.
const Action Classeur = [](TVisionneurStructQRB& v, TGeneriqueQRB* n) {
    AjouteClasseurOnglets(n, v.Document);
    return true;
};
const Action Delimiteur = [](TVisionneurStructQRB& v, TGeneriqueQRB*) { return AjouteDelimiteurCreation(v.Document); };
const Action Conteneur = [](TVisionneurStructQRB& v, TGeneriqueQRB*) {
    AjouteConteneurFlottant(v.Document);
    return true;
};

constexpr const char* Ecran1Classeur = "tpl_traitement[1]/tpl_template/tpl_classeur_onglets";

const Cas TousLesCas[] = {
    // Tab books, tabs and forms of standard form screens.
    {"formulaires.qrb", "tpl_traitement[0]", ClasseurTraitement, "formulaires.classeur.attendu.qrb", true, 1, nullptr},
    {"formulaires.qrb", "tpl_general", ClasseurTraitement, nullptr, false, 0, nullptr},
    {"formulaires.qrb", Ecran1Classeur, OngletFormulaire, "formulaires.onglet-formulaire.attendu.qrb", true, 1,
     nullptr},
    {"formulaires.qrb", "tpl_traitement[2]", FormulairePrincipal, "formulaires.formulaire-principal.attendu.qrb", true,
     1, nullptr},
    {"formulaires.qrb", "tpl_traitement[2]/tpl_template", FormulairePrincipal, nullptr, false, 0, nullptr},
    // The only form of a tab: the tab goes, its tab book keeps its other tabs.
    {"formulaires.qrb", "tpl_traitement[1]/tpl_template/tpl_classeur_onglets/tpl_onglet[0]", ExtraitFormulaire,
     "formulaires.extrait-seul.attendu.qrb", true, 1, nullptr},
    // A tab holding a second form stays.
    {"formulaires.qrb", "tpl_traitement[1]/tpl_template/tpl_classeur_onglets/tpl_onglet[1]", ExtraitFormulaire,
     "formulaires.extrait-second.attendu.qrb", true, 1, nullptr},
    // The tab book's last tab: both go.
    {"formulaires.qrb", "tpl_traitement[2]/tpl_template/tpl_classeur_onglets/tpl_onglet", ExtraitFormulaire,
     "formulaires.extrait-classeur.attendu.qrb", true, 1, nullptr},
    {"formulaires.qrb", "tpl_traitement[1]/tpl_template/tpl_classeur_onglets/tpl_onglet[2]", ExtraitFormulaire,
     nullptr, false, 0, nullptr},
    {"formulaires.qrb", "tpl_traitement[1]/tpl_template/tpl_formulaire", DeplaceFormulaire,
     "formulaires.deplace-formulaire.attendu.qrb", true, 1, nullptr},
    {"formulaires.qrb", "tpl_traitement[0]/tpl_template/tpl_formulaire", DeplaceFormulaire, nullptr, false, 0, nullptr},

    // Main tab books and screens in tabs.
    {"onglets.qrb", "tpl_classeur_onglets", Onglet, "onglets.onglet.attendu.qrb", true, 1, nullptr},
    {"onglets.qrb", "tpl_classeur_onglets/tpl_onglet", Onglet, nullptr, false, 0, nullptr},
    {"onglets.qrb", "tpl_classeur_onglets/tpl_onglet/tpl_traitement[1]", ExtraitTraitement,
     "onglets.extrait-traitement.attendu.qrb", true, 1, nullptr},
    {"onglets.qrb", "tpl_traitement", ExtraitTraitement, nullptr, false, 0, nullptr},

    // Top-level tab books, creation delimiters and floating containers.
    {"onglets.qrb", "", Classeur, "onglets.classeur-fin.attendu.qrb", true, 0, nullptr},
    {"onglets.qrb", "tpl_traitement", Classeur, "onglets.classeur-avant-traitement.attendu.qrb", true, 0, nullptr},
    {"onglets.qrb", "tpl_classeur_onglets", Classeur, "onglets.classeur-avant-classeur.attendu.qrb", true, 0, nullptr},
    // A screen inside a tab is no top-level item: the end.
    {"onglets.qrb", "tpl_classeur_onglets/tpl_onglet/tpl_traitement", Classeur, "onglets.classeur-fin.attendu.qrb",
     true, 0, nullptr},
    {"onglets.qrb", "tpl_general", Classeur, "onglets.classeur-fin.attendu.qrb", true, 0, nullptr},
    {"onglets.qrb", "", Delimiteur, nullptr, false, 0, "<Délimiteur création> déjà existant"_utf8},
    {"formulaires.qrb", "", Delimiteur, "formulaires.delimiteur.attendu.qrb", true, 0, nullptr},
    {"onglets.qrb", "", Conteneur, "onglets.conteneur.attendu.qrb", true, 0, nullptr},

    // Contexts of multi-line form screens: the header before the first context, the footer last.
    {"contextes.qrb", "tpl_traitement[0]", Contexte("1"), "contextes.normal.attendu.qrb", true, 1, nullptr},
    {"contextes.qrb", "tpl_traitement[0]", Contexte("2"), "contextes.entete.attendu.qrb", true, 1, nullptr},
    {"contextes.qrb", "tpl_traitement[0]", Contexte("3"), nullptr, false, 0, "Contexte pied déjà existant"_utf8},
    {"contextes.qrb", "tpl_traitement[1]", Contexte("2"), nullptr, false, 0, "Contexte entête déjà existant"_utf8},
    {"contextes.qrb", "tpl_traitement[1]", Contexte("3"), "contextes.pied.attendu.qrb", true, 1, nullptr},
    // Not a screen: nothing changes, and the result still asks for the view.
    {"contextes.qrb", "tpl_traitement[0]/tpl_contexte", Contexte("1"), nullptr, true, 0, nullptr},

    // Report blocks, grouped by kind behind the screen's other children.
    {"edition.qrb", "tpl_traitement", Bloc(1202), "edition.corps.attendu.qrb", true, 1, nullptr},
    {"edition.qrb", "tpl_traitement", Bloc(1211), "edition.fixe-fin.attendu.qrb", true, 1, nullptr},
    {"edition.qrb", "tpl_traitement", Bloc(1206), nullptr, false, 0, "Un seul bloc de fond page unique autorisé"_utf8},
    {"edition.qrb", "tpl_traitement", Bloc(1212), nullptr, false, 0, nullptr},
    {"edition.qrb", "tpl_traitement/tpl_bloc_corps", Bloc(1202), nullptr, false, 0, nullptr},
};

class StructureEcran : public ::testing::TestWithParam<Cas> {};

TEST_P(StructureEcran, BeforeActionAfter)
{
    const Cas& c = GetParam();
    Environnement env;
    TStructureQRB& doc = env.Ouvre(c.fichier);
    ASSERT_EQ(env.Contenu(), env.lu) << "the file reads and writes back unchanged";
    TGeneriqueQRB* noeud = env(c.noeud);
    ASSERT_EQ(noeud == nullptr, *c.noeud == 0) << c.noeud;

    EXPECT_EQ(c.action(doc.Visionneur, noeud), c.resultat);

    EXPECT_EQ(env.Contenu(), c.attendu ? Fichier(c.attendu) : env.lu);
    EXPECT_EQ(env.redessin.appels, c.redessins);
    if (c.message) {
        ASSERT_EQ(env.messages.messages.size(), 1u);
        EXPECT_EQ(env.messages.messages[0].genre, plat::GenreMessage::Information);
        EXPECT_EQ(env.messages.messages[0].texte, A(c.message));
    } else {
        EXPECT_TRUE(env.messages.messages.empty());
    }
}

void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.fichier << " " << c.noeud;
}

std::string NomCas(const ::testing::TestParamInfo<Cas>& info)
{
    return std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Cas, StructureEcran, ::testing::ValuesIn(TousLesCas), NomCas);

// New items are parented where they stand, so that later edits and the writer see them there.
TEST(StructureEcranArbre, NewItemsKnowTheirParents)
{
    Environnement env;
    TStructureQRB& doc = env.Ouvre("contextes.qrb");
    ASSERT_TRUE(AjouteContexte(doc.Visionneur, env("tpl_traitement[1]"), "1"));
    auto* contexte = static_cast<TtplBlocQRB*>(env("tpl_traitement[1]/tpl_contexte[2]"));
    ASSERT_NE(contexte, nullptr);
    EXPECT_EQ(contexte->Parent, env("tpl_traitement[1]"));
    TGeneriqueQRB* f = env("tpl_traitement[1]/tpl_contexte[2]/tpl_template/tpl_formulaire");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Parent, env("tpl_traitement[1]/tpl_contexte[2]/tpl_template"));
    EXPECT_EQ(f->Document, &doc);
    EXPECT_EQ(f->DonneTraitement(), env("tpl_traitement[1]"));
}

// A dossier without languages titles new tabs with the bare key "Texte|".
TEST(StructureEcranArbre, NewTabWithoutLanguages)
{
    Environnement env;
    TStructureQRB& doc = env.Ouvre("onglets.qrb");
    TParamLangues* langues = ParamLangues;
    ParamLangues = nullptr;
    EXPECT_TRUE(AjouteOnglet(doc.Visionneur, env("tpl_classeur_onglets")));
    ParamLangues = langues;
    auto* config = static_cast<TtplBlocQRB*>(env("tpl_classeur_onglets/tpl_onglet[2]/tpl_config"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->LitParametre("Texte|"), "Nouvel onglet");
}

// The header context goes before the first context and the footer stays last whatever is added.
TEST(StructureEcranArbre, FooterStaysLastAfterEveryAddition)
{
    Environnement env;
    TStructureQRB& doc = env.Ouvre("contextes.qrb");
    TGeneriqueQRB* ecran = env("tpl_traitement[0]");
    for (const char* type : {"1", "2", "1"})
        ASSERT_TRUE(AjouteContexte(doc.Visionneur, ecran, type));
    std::vector<std::string> types;
    for (const auto& e : static_cast<TtplBlocQRB*>(ecran)->Enfants) {
        const auto* b = static_cast<const TtplBlocQRB*>(e.get());
        if (e->Type == QRB_BLOC && b->Nom == "tpl_contexte")
            types.push_back(doc.LitConfig(b, "TypeContexte"));
    }
    EXPECT_EQ(types, (std::vector<std::string>{"2", "1", "1", "1", "3"}));
    EXPECT_EQ(static_cast<TtplBlocQRB*>(ecran)->Enfants.back().get(), env("tpl_traitement[0]/tpl_contexte[4]"));
}

// A screen waits to be moved into a main tab; the next left click ends the wait whatever it hits.
TEST(StructureEcranDeplacement, ScreenIntoMainTabInTwoClicks)
{
    Environnement env;
    TStructureQRB& doc = env.Ouvre("onglets.qrb");
    TVisionneurStructQRB& vue = doc.Visionneur;
    TGeneriqueQRB* ecran = env("tpl_traitement");

    EXPECT_FALSE(TermineDeplacementTraitement(vue, env("tpl_classeur_onglets/tpl_onglet[1]")));
    EXPECT_EQ(env.Contenu(), env.lu);

    PrepareDeplacementTraitement(vue, ecran);
    EXPECT_EQ(vue.TraitementADeplacer, ecran);
    ASSERT_EQ(env.messages.messages.size(), 1u);
    EXPECT_EQ(env.messages.messages[0].texte,
              A("Veuillez cliquer sur l'onglet dans lequel ce traitement sera intégré"));
    EXPECT_EQ(env.redessin.appels, 0);

    EXPECT_TRUE(TermineDeplacementTraitement(vue, env("tpl_classeur_onglets/tpl_onglet[1]")));
    EXPECT_EQ(vue.TraitementADeplacer, nullptr);
    EXPECT_EQ(env.Contenu(), Fichier("onglets.deplace-traitement.attendu.qrb"));
    EXPECT_EQ(ecran->Parent, env("tpl_classeur_onglets/tpl_onglet[1]"));
    EXPECT_EQ(env.redessin.appels, 1);

    // Moved once: further clicks on tabs move nothing.
    EXPECT_FALSE(TermineDeplacementTraitement(vue, env("tpl_classeur_onglets/tpl_onglet[0]")));
    EXPECT_EQ(env.Contenu(), Fichier("onglets.deplace-traitement.attendu.qrb"));
}

TEST(StructureEcranDeplacement, ClickOffAMainTabDropsTheMove)
{
    Environnement env;
    TStructureQRB& doc = env.Ouvre("formulaires.qrb");
    TVisionneurStructQRB& vue = doc.Visionneur;
    // A tab inside a screen, another screen, a form: each drops the move.
    for (const char* cible : {"tpl_traitement[1]/tpl_template/tpl_classeur_onglets/tpl_onglet", "tpl_traitement[2]",
                              "tpl_traitement[1]/tpl_template/tpl_formulaire"}) {
        PrepareDeplacementTraitement(vue, env("tpl_traitement[0]"));
        EXPECT_FALSE(TermineDeplacementTraitement(vue, env(cible))) << cible;
        EXPECT_EQ(vue.TraitementADeplacer, nullptr);
    }
    EXPECT_EQ(env.Contenu(), env.lu);
    EXPECT_EQ(env.redessin.appels, 0);
}

TEST(StructureEcranBlocs, BlockNamesByTag)
{
    EXPECT_EQ(NomBlocEdition(1200), "tpl_bloc_entete");
    EXPECT_EQ(NomBlocEdition(1203), "tpl_bloc_bas_page");
    EXPECT_EQ(NomBlocEdition(1211), "tpl_bloc_fixe_fin");
    EXPECT_EQ(NomBlocEdition(1199), "");
    EXPECT_EQ(NomBlocEdition(1212), "");
}

// A second body block is always accepted; every single kind refuses its second block.
TEST(StructureEcranBlocs, SingleKindsRefuseASecondBlock)
{
    const struct {
        int tag;
        const char* message;
    } uniques[] = {
        {1206, "Un seul bloc de fond page unique autorisé"_utf8}, {1207, "Un seul bloc de fond première page autorisé"_utf8},
        {1208, "Un seul bloc de fond pages suivantes autorisé"_utf8}, {1209, "Un seul bloc de fond dernière page autorisé"_utf8},
        {1210, "Un seul bloc fixe début"_utf8}, {1211, "Un seul bloc fixe fin"},
    };
    Environnement env;
    TStructureQRB& doc = env.Ouvre("contextes.qrb");
    TGeneriqueQRB* ecran = env("tpl_traitement[1]");
    for (const auto& u : uniques) {
        env.messages.messages.clear();
        EXPECT_TRUE(AjouteBlocEdition(doc.Visionneur, ecran, u.tag)) << u.tag;
        EXPECT_FALSE(AjouteBlocEdition(doc.Visionneur, ecran, u.tag)) << u.tag;
        ASSERT_EQ(env.messages.messages.size(), 1u);
        EXPECT_EQ(env.messages.messages[0].texte, A(u.message));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(AjouteBlocEdition(doc.Visionneur, ecran, 1202));
    EXPECT_EQ(static_cast<TtplBlocQRB*>(ecran)->CompteFormulaires(false), 2 + 6 + 3);
}

} // namespace
