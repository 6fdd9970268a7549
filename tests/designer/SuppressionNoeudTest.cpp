// Deleting a node of the structure view on whole QRB texts: the guard of standard form screens,
// the confirmation, the pairs of markers, and the QRB written byte for byte afterwards.
#include <gtest/gtest.h>

#include "designer/SuppressionNoeud.h"
#include "platform/TexteAnsi.h"
#include "tests/designer/EnvironnementStructure.h"

using namespace plat::litteraux;

namespace {

using structure_test::A;
using structure_test::Environnement;
using structure_test::Fichier;

constexpr const char* Refus = "Opération impossible car au moins un formulaire est nécessaire"_utf8;

struct Cas {
    const char* fichier;
    const char* noeud;
    const char* attendu;   // expected file; null: unchanged
    const char* refus;     // UTF-8 message of a refusal before the question; null: the question is asked (Yes)
};

const Cas TousLesCas[] = {
    // A standard form screen with one form keeps it, and keeps its tab books and tabs while
    // it has a single form, however empty they are.
    {"formulaires.qrb", "tpl_traitement[0]/tpl_template/tpl_formulaire", nullptr, Refus},
    {"formulaires.qrb", "tpl_traitement[2]/tpl_template/tpl_classeur_onglets/tpl_onglet", nullptr, Refus},
    {"formulaires.qrb", "tpl_traitement[2]/tpl_template/tpl_classeur_onglets", nullptr, Refus},
    // With several forms, a tab and a form may go.
    {"formulaires.qrb", "tpl_traitement[1]/tpl_template/tpl_classeur_onglets/tpl_onglet[0]",
     "formulaires.supprime-onglet.attendu.qrb", nullptr},
    {"formulaires.qrb", "tpl_traitement[1]/tpl_template/tpl_formulaire", "formulaires.supprime-formulaire.attendu.qrb",
     nullptr},
    // The screen itself is never kept by the guard.
    {"formulaires.qrb", "tpl_traitement[0]", "formulaires.supprime-ecran.attendu.qrb", nullptr},
    // A main tab goes with the screens it holds.
    {"onglets.qrb", "tpl_classeur_onglets/tpl_onglet[0]", "onglets.supprime-onglet.attendu.qrb", nullptr},
    // Both creation-group markers go.
    {"onglets.qrb", "tpl_groupe", "onglets.supprime-groupe.attendu.qrb", nullptr},
    // An opening floating-container marker goes with the next floating-container marker only.
    {"onglets.qrb", "tpl_conteneur_flottant[0]", "onglets.supprime-conteneur.attendu.qrb", nullptr},
    {"contextes.qrb", "tpl_traitement[0]/tpl_contexte[1]", "contextes.supprime-pied.attendu.qrb", nullptr},
    {"edition.qrb", "tpl_traitement/tpl_bloc_corps[1]", "edition.supprime-corps.attendu.qrb", nullptr},
};

class SuppressionNoeud : public ::testing::TestWithParam<Cas> {};

TEST_P(SuppressionNoeud, ConfirmedDeletion)
{
    const Cas& c = GetParam();
    Environnement env;
    TStructureQRB& doc = env.Ouvre(c.fichier);
    TGeneriqueQRB* noeud = env(c.noeud);
    ASSERT_NE(noeud, nullptr) << c.noeud;
    env.messages.reponses = {true};

    EXPECT_EQ(Supprime(doc.Visionneur, noeud), c.refus == nullptr);

    EXPECT_EQ(env.Contenu(), c.attendu ? Fichier(c.attendu) : env.lu);
    ASSERT_EQ(env.messages.messages.size(), 1u);
    const auto& m = env.messages.messages[0];
    if (c.refus) {
        EXPECT_EQ(m.genre, plat::GenreMessage::Information);
        EXPECT_EQ(m.texte, A(c.refus));
        EXPECT_EQ(env.redessin.appels, 0);
    } else {
        EXPECT_EQ(m.genre, plat::GenreMessage::Question);
        EXPECT_EQ(m.titre, "Confirmation");
        EXPECT_EQ(m.texte, A("Suppression de l'objet sélectionné"));
        EXPECT_EQ(env.redessin.appels, 1);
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

INSTANTIATE_TEST_SUITE_P(Cas, SuppressionNoeud, ::testing::ValuesIn(TousLesCas), NomCas);

TEST(SuppressionNoeudReponse, NoChangesNothing)
{
    Environnement env;
    TStructureQRB& doc = env.Ouvre("onglets.qrb");
    env.messages.reponses = {false};
    EXPECT_FALSE(Supprime(doc.Visionneur, env("tpl_classeur_onglets")));
    EXPECT_EQ(env.Contenu(), env.lu);
    EXPECT_EQ(env.messages.messages.size(), 1u);
    EXPECT_EQ(env.redessin.appels, 0);
}

// The screen waiting to be moved into a tab is forgotten when it goes, or what holds it goes.
TEST(SuppressionNoeudReponse, WaitingScreenForgotten)
{
    Environnement env;
    TStructureQRB& doc = env.Ouvre("onglets.qrb");
    TVisionneurStructQRB& vue = doc.Visionneur;
    env.messages.reponses = {true, true, true};

    vue.TraitementADeplacer = env("tpl_traitement");
    ASSERT_TRUE(Supprime(vue, env("tpl_classeur_onglets/tpl_onglet[1]")));
    EXPECT_EQ(vue.TraitementADeplacer, env("tpl_traitement")) << "another node went";

    vue.TraitementADeplacer = env("tpl_classeur_onglets/tpl_onglet/tpl_traitement[1]");
    ASSERT_TRUE(Supprime(vue, env("tpl_classeur_onglets")));
    EXPECT_EQ(vue.TraitementADeplacer, nullptr);

    vue.TraitementADeplacer = env("tpl_traitement");
    ASSERT_TRUE(Supprime(vue, env("tpl_traitement")));
    EXPECT_EQ(vue.TraitementADeplacer, nullptr);
}

} // namespace
