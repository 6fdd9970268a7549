// The block order of one level of a QRB: the rows listed for each kind of level, the insertion
// index, the moves of the rows, and the level written back in the new order (QRB compared byte
// for byte).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "designer/OrdreBlocs.h"
#include "platform/TexteAnsi.h"
#include "tests/designer/EnvironnementStructure.h"

using namespace plat::litteraux;

namespace {

using structure_test::A;
using structure_test::Environnement;
using structure_test::Fichier;
using Lignes = std::vector<std::pair<std::string, std::string>>;

Lignes LignesDe(const TOrdreBlocsQRB& ordre)
{
    Lignes r;
    for (const auto& l : ordre.DonneLignes())
        r.emplace_back(l.Type, l.Descriptif);
    return r;
}

struct Cas {
    const char* fichier;
    const char* noeud;   // "" for the whole document
    std::uint16_t mode;
    Lignes lignes;       // UTF-8
    int indice;
    const char* notice;  // the information shown first, null when none
};

const Cas TousLesCas[] = {
    // A tab book lists its tabs only: the text of the first language, or the header's title.
    {"onglets.qrb", "tpl_classeur_onglets", 500, {{"Onglet", "Clients"}, {"Onglet", "Stocks"}}, 1, nullptr},
    // The whole document: general settings and tasks stay first, other blocks are not listed.
    {"onglets.qrb",
     "",
     65535,
     {{"Commentaire", "/* Ecrans de l'application */"},
      {"Classeur onglets", "Position n°1"_utf8},
      {"Limite création"_utf8, "DEBUT"},
      {"Traitement : Formulaire fixe [SANS BDD]", "Position n°1"_utf8},
      {"Limite création"_utf8, "FIN"},
      {"Conteneur flottant", "DEBUT"},
      {"Conteneur flottant", "FIN"},
      {"Conteneur flottant", "DEBUT"},
      {"Conteneur flottant", "FIN"}},
     2,
     nullptr},
    // A main tab: its screens, external QRBs and forms.
    {"onglets.qrb",
     "tpl_classeur_onglets/tpl_onglet[0]",
     500,
     {{"Traitement : Liste standard", "ListeClients"}, {"Traitement : Formulaire fixe [SANS BDD]", "Position n°1"_utf8}},
     1,
     nullptr},
    {"onglets.qrb", "tpl_classeur_onglets/tpl_onglet[1]", 500, {{"Fichier QRB externe", "stocks.qrb"}}, 0, nullptr},
    {"onglets.qrb", "tpl_classeur_onglets/tpl_onglet[0]/tpl_traitement[0]", 500, {}, -1, "Liste-simple"},
    // A report lists the blocks of the mode's kind only.
    {"edition.qrb",
     "tpl_traitement",
     1302,
     {{"tpl_bloc_corps", "Lignes"}, {"tpl_bloc_corps", "TOTAL>0"}, {"tpl_bloc_corps", "Aucune désignation"_utf8}},
     2,
     nullptr},
    {"edition.qrb", "tpl_traitement", 1304, {{"tpl_bloc_pied", "Aucune désignation"_utf8}}, 1, nullptr},
    {"edition.qrb", "tpl_traitement", 500, {}, -1, nullptr},
    // A multi-line form screen lists its contexts but the header and footer ones.
    {"contextes.qrb", "tpl_traitement[0]", 500, {{"Contexte", "Normal"}}, 1, nullptr},
    {"contextes.qrb", "tpl_traitement[1]", 500, {{"Contexte", ""}}, 2, nullptr},
    // A standard form screen reorders its template.
    {"formulaires.qrb",
     "tpl_traitement[1]",
     500,
     {{"Classeur onglets", "Position n°1"_utf8}, {"Formulaire principal", "Position n°1"_utf8}},
     -1,
     nullptr},
};

class OrdreBlocs : public ::testing::TestWithParam<Cas> {};

TEST_P(OrdreBlocs, RowsAndInsertionIndex)
{
    const Cas& c = GetParam();
    Environnement env;
    TStructureQRB& doc = env.Ouvre(c.fichier);
    auto* bloc = static_cast<TtplBlocQRB*>(env(c.noeud));
    ASSERT_EQ(bloc == nullptr, *c.noeud == 0);

    TOrdreBlocsQRB ordre(c.mode, bloc, &doc);

    Lignes attendu;
    for (const auto& [type, descriptif] : c.lignes)
        attendu.emplace_back(A(type), A(descriptif));
    EXPECT_TRUE(ordre.EstValide());
    EXPECT_EQ(LignesDe(ordre), attendu);
    EXPECT_EQ(ordre.DonneListes().size(), attendu.size());
    EXPECT_EQ(ordre.DonneIndiceInsertion(), c.indice);
    if (c.notice) {
        ASSERT_EQ(env.messages.messages.size(), 1u);
        EXPECT_EQ(env.messages.messages[0].texte, A(c.notice));
    } else {
        EXPECT_TRUE(env.messages.messages.empty());
    }
}

void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.fichier << " " << c.noeud << " " << c.mode;
}

std::string NomCas(const ::testing::TestParamInfo<Cas>& info)
{
    return std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Cas, OrdreBlocs, ::testing::ValuesIn(TousLesCas), NomCas);

// The listed items come back as one group where the first of them stood, in the new order; the
// items that stood between them follow the group.
TEST(OrdreBlocsApplique, NewOrderWrittenBack)
{
    const struct {
        const char* fichier;
        const char* noeud;
        std::uint16_t mode;
        int ligne;   // moved to the top
        const char* attendu;
    } cas[] = {
        {"onglets.qrb", "tpl_classeur_onglets", 500, 1, "onglets.ordre-onglets.attendu.qrb"},
        {"onglets.qrb", "", 65535, 8, "onglets.ordre-document.attendu.qrb"},
        {"edition.qrb", "tpl_traitement", 1302, 2, "edition.ordre-corps.attendu.qrb"},
        {"formulaires.qrb", "tpl_traitement[1]", 500, 1, "formulaires.ordre-modele.attendu.qrb"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        Environnement env;
        TStructureQRB& doc = env.Ouvre(c.fichier);
        TOrdreBlocsQRB ordre(c.mode, static_cast<TtplBlocQRB*>(env(c.noeud)), &doc);
        EXPECT_EQ(ordre.PositionDebut(c.ligne), 0);
        ordre.Applique();
        EXPECT_EQ(env.Contenu(), Fichier(c.attendu));
    }
}

TEST(OrdreBlocsApplique, AdvancedListOrdersItsReportBlocks)
{
    Environnement env;
    std::string texte = Fichier("edition.qrb");
    const size_t p = texte.find("TypeTraitement=4");
    ASSERT_NE(p, std::string::npos);
    texte[p + 15] = '1';
    env.doc = std::make_unique<TStructureQRB>();
    env.doc->ChargeTexte(texte);
    TOrdreBlocsQRB ordre(1302, static_cast<TtplBlocQRB*>(env("tpl_traitement")), env.doc.get());
    ASSERT_EQ(env.messages.messages.size(), 1u);
    EXPECT_EQ(env.messages.messages[0].texte, A("Liste-avancée"));
    EXPECT_EQ(ordre.DonneLignes().size(), 3u);
    EXPECT_EQ(ordre.DonneIndiceInsertion(), 2);
}

TEST(OrdreBlocsApplique, StandardFormWithoutTemplateHasNoLevel)
{
    Environnement env;
    env.doc = std::make_unique<TStructureQRB>();
    const std::string texte =
        "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n";
    env.doc->ChargeTexte(texte);
    TOrdreBlocsQRB ordre(500, static_cast<TtplBlocQRB*>(env("tpl_traitement")), env.doc.get());
    EXPECT_FALSE(ordre.EstValide());
    EXPECT_TRUE(ordre.DonneLignes().empty());
    ordre.Applique();
    EXPECT_EQ(env.Contenu(), texte + "\r\n");
}

TEST(OrdreBlocsDeplacement, RowsMoveWithTheirItems)
{
    Environnement env;
    TStructureQRB& doc = env.Ouvre("edition.qrb");
    TOrdreBlocsQRB ordre(1302, static_cast<TtplBlocQRB*>(env("tpl_traitement")), &doc);
    const std::vector<TGeneriqueQRB*> avant = ordre.DonneListes();
    ASSERT_EQ(avant.size(), 3u);
    auto descriptifs = [&] {
        std::vector<std::string> r;
        for (const auto& l : ordre.DonneLignes())
            r.push_back(l.Descriptif);
        return r;
    };
    const std::string aucune = A("Aucune désignation");

    // Up on the first row, down on the last, top of the first, bottom of the last, no row: nothing.
    EXPECT_EQ(ordre.ReculeUn(0), -1);
    EXPECT_EQ(ordre.AvanceUn(2), -1);
    EXPECT_EQ(ordre.PositionDebut(0), -1);
    EXPECT_EQ(ordre.PositionFin(2), -1);
    EXPECT_EQ(ordre.AvanceUn(-1), -1);
    EXPECT_EQ(ordre.PositionDebut(3), -1);
    EXPECT_EQ(ordre.DonneListes(), avant);

    EXPECT_EQ(ordre.AvanceUn(0), 1);
    EXPECT_EQ(descriptifs(), (std::vector<std::string>{"TOTAL>0", "Lignes", aucune}));
    EXPECT_EQ(ordre.ReculeUn(2), 1);
    EXPECT_EQ(descriptifs(), (std::vector<std::string>{"TOTAL>0", aucune, "Lignes"}));
    EXPECT_EQ(ordre.PositionFin(0), 2);
    EXPECT_EQ(descriptifs(), (std::vector<std::string>{aucune, "Lignes", "TOTAL>0"}));
    EXPECT_EQ(ordre.DonneListes(), (std::vector<TGeneriqueQRB*>{avant[2], avant[0], avant[1]}));
}

} // namespace
