// The listings of the blocks of a name and of the forms of a block give, from one walk, exactly
// what the lookups by rank give one call at a time: on every QRB of the samples and of the test
// data, and on made-up nests of tab sets, tabs, templates and blocks of the same name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/CodesTraitement.h"
#include "qrb/CommeElement.h"
#include "tests/qrb/EnvironnementQRB.h"
#include "tests/support/TestSupport.h"

namespace {

// Every block of the document at any depth, and the number of its items.
std::pair<std::vector<const TtplBlocQRB*>, std::uint64_t> TousLesBlocs(const TStructureQRB& d)
{
    std::vector<const TtplBlocQRB*> blocs;
    std::uint64_t elements = 0;
    std::vector<const TListeElementsQRB*> pile{&d.Elements};
    while (!pile.empty()) {
        const TListeElementsQRB* liste = pile.back();
        pile.pop_back();
        for (const auto& e : *liste) {
            if (!e)
                continue;
            ++elements;
            if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e)) {
                blocs.push_back(b);
                pile.push_back(&b->Enfants);
            }
        }
    }
    return {blocs, elements};
}

// The listings agree with the lookups by rank for every block name of the document (and a few
// others) and for the forms of every block; each listing visits each item at most once.
void VerifieListes(const TStructureQRB& d, const std::string& quoi)
{
    auto [blocs, elements] = TousLesBlocs(d);
    std::set<std::string> noms{"tpl_traitement", "tpl_onglet", "tpl_classeur_onglets", "tpl_absent"};
    for (const TtplBlocQRB* b : blocs)
        noms.insert(b->Nom);
    for (const std::string& nom : noms) {
        std::vector<TtplBlocQRB*> attendus;
        while (TtplBlocQRB* b = d.TrouveBloc(nom, static_cast<int>(attendus.size())))
            attendus.push_back(b);
        const std::uint64_t avant = TStructureQRB::ElementsParcourus();
        EXPECT_EQ(d.ListeBlocs(nom), attendus) << quoi << ", " << nom;
        EXPECT_LE(TStructureQRB::ElementsParcourus() - avant, elements) << quoi << ", " << nom;
        if (nom != "tpl_traitement")
            continue;
        // The first standard-form screen, also found in one walk.
        const auto standard = std::find_if(attendus.begin(), attendus.end(), [](const TtplBlocQRB* b) {
            return b->DonneTypeTraitement() == TRAITEMENT_FORMULAIRE_STANDARD;
        });
        EXPECT_EQ(d.TrouveTraitementFormStandard(), standard == attendus.end() ? nullptr : *standard) << quoi;
    }
    blocs.push_back(nullptr);
    for (const TtplBlocQRB* b : blocs) {
        std::vector<TFormulaireQRB*> attendus;
        while (TFormulaireQRB* f = d.TrouveFormulaire(b, static_cast<int>(attendus.size())))
            attendus.push_back(f);
        const std::uint64_t avant = TStructureQRB::ElementsParcourus();
        EXPECT_EQ(d.ListeFormulaires(b), attendus) << quoi << ", forms of " << (b ? b->Nom : "null");
        EXPECT_LE(TStructureQRB::ElementsParcourus() - avant, elements) << quoi;
        // The blocks of each name among its own items.
        for (const std::string& nom : noms) {
            std::vector<TtplBlocQRB*> sous;
            while (TtplBlocQRB* s = d.TrouveSousBloc(b, nom, static_cast<int>(sous.size())))
                sous.push_back(s);
            EXPECT_EQ(d.ListeSousBlocs(b, nom), sous) << quoi << ", " << nom << " in " << (b ? b->Nom : "null");
        }
    }
}

TEST(ListesBlocs, AgreeWithTheLookupsByRankOnEveryQrbOfTheSamplesAndTestData)
{
    EnvironnementQRB env;
    const std::filesystem::path racine = vttest::DataDir().parent_path().parent_path();
    int fichiers = 0;
    for (const char* dossier : {"samples", "tests/data"}) {
        for (const auto& f : std::filesystem::recursive_directory_iterator(racine / dossier)) {
            if (!f.is_regular_file() || f.path().extension() != ".qrb")
                continue;
            TStructureQRB d;
            ASSERT_TRUE(d.ChargeFichier(f.path().string())) << f.path();
            VerifieListes(d, f.path().string());
            ++fichiers;
        }
    }
    EXPECT_GT(fichiers, 100);
}

// A screen with `formulaires` in its context, of type `type` when one is given.
std::string Ecran(const std::string& formulaires, const std::string& type = {})
{
    const std::string config = type.empty() ? "" : "[tpl_config]\r\nTypeTraitement=" + type + "\r\n[/tpl_config]\r\n";
    return "[tpl_traitement]\r\n" + config + "[tpl_contexte]\r\n" + formulaires +
           "[/tpl_contexte]\r\n[/tpl_traitement]\r\n";
}

constexpr const char* Formulaire = "[tpl_formulaire]\r\n[/tpl_formulaire]\r\n";

TEST(ListesBlocs, AgreeWithTheLookupsByRankOnMadeUpNests)
{
    EnvironnementQRB env;
    const std::string f = Formulaire;
    const std::string ecran = Ecran(f);
    const std::string standard = Ecran(f, "2");
    const struct {
        const char* quoi;
        std::string texte;
        size_t ecrans;        // blocks tpl_traitement listed
        size_t formulaires;   // forms listed in their contexts
    } cas[] = {
        {"empty", "", 0, 0},
        {"side by side", ecran + ecran + ecran, 3, 3},
        {"tabs in tab sets in tabs",
         ecran + "[tpl_classeur_onglets]\r\n[tpl_onglet]\r\n" + ecran + "[tpl_classeur_onglets]\r\n[tpl_onglet]\r\n" +
             ecran + ecran + "[/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n" + ecran +
             "[/tpl_onglet]\r\n[tpl_onglet]\r\n[tpl_onglet]\r\n" + ecran + standard +
             "[/tpl_onglet]\r\n[/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n" + standard + ecran,
         9, 9},
        {"screens in a screen, a context and an unknown block are not looked into",
         "[tpl_traitement]\r\n" + ecran + "[tpl_contexte]\r\n" + ecran + "[/tpl_contexte]\r\n[/tpl_traitement]\r\n" +
             "[tpl_autre]\r\n" + ecran + "[/tpl_autre]\r\n" + ecran,
         2, 1},
        {"forms in templates, tabs and requests of a context",
         Ecran(f + "[tpl_template]\r\n" + f + "[tpl_template]\r\n" + f + "[/tpl_template]\r\n" + f +
               "[/tpl_template]\r\n[tpl_requete]\r\n" + f + "[/tpl_requete]\r\n[tpl_classeur_onglets]\r\n" +
               "[tpl_onglet]\r\n" + f + "[tpl_template]\r\n" + f + "[/tpl_template]\r\n[/tpl_onglet]\r\n" +
               "[/tpl_classeur_onglets]\r\n" + f),
         1, 7},
    };
    for (const auto& c : cas) {
        TStructureQRB d;
        ASSERT_TRUE(d.ChargeTexte(c.texte)) << c.quoi;
        const std::vector<TtplBlocQRB*> ecrans = d.ListeBlocs("tpl_traitement");
        EXPECT_EQ(ecrans.size(), c.ecrans) << c.quoi;
        size_t formulaires = 0;
        for (const TtplBlocQRB* e : ecrans)
            for (const auto& x : e->Enfants)
                if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(x); b && b->Nom == "tpl_contexte")
                    formulaires += d.ListeFormulaires(b).size();
        EXPECT_EQ(formulaires, c.formulaires) << c.quoi;
        VerifieListes(d, c.quoi);
    }
}

// Twice the screens side by side, or twice the forms in a context: at most about twice the items
// visited by listing them, where looking them up by rank one at a time visits about four times as
// many.
TEST(ListesBlocs, ListingVisitsEachItemOnce)
{
    EnvironnementQRB env;
    const auto visites = [](const std::string& texte, bool parRang) {
        TStructureQRB d;
        d.ChargeTexte(texte);
        const std::uint64_t avant = TStructureQRB::ElementsParcourus();
        if (parRang) {
            for (int n = 0; const TtplBlocQRB* b = d.TrouveBloc("tpl_traitement", n); ++n)
                for (const auto& e : b->Enfants)
                    for (int k = 0; d.TrouveFormulaire(CommeElement<TtplBlocQRB>(e), k); ++k) {
                    }
        } else {
            for (const TtplBlocQRB* b : d.ListeBlocs("tpl_traitement"))
                for (const auto& e : b->Enfants)
                    d.ListeFormulaires(CommeElement<TtplBlocQRB>(e));
        }
        return TStructureQRB::ElementsParcourus() - avant;
    };
    constexpr int n = 200;
    std::string ecrans, formulaires;
    for (int i = 0; i < n; ++i) {
        ecrans += Ecran(Formulaire);
        formulaires += Formulaire;
    }
    const struct {
        const char* quoi;
        std::string simple, double_;
    } cas[] = {
        {"screens", ecrans, ecrans + ecrans},
        {"forms", Ecran(formulaires), Ecran(formulaires + formulaires)},
    };
    for (const auto& c : cas) {
        const std::uint64_t simple = visites(c.simple, false), double_ = visites(c.double_, false);
        EXPECT_GE(simple, static_cast<std::uint64_t>(n)) << c.quoi;
        EXPECT_LE(double_ * 10, simple * 22) << c.quoi << ": " << simple << " then " << double_;
        EXPECT_GT(visites(c.double_, true), 3 * visites(c.simple, true)) << c.quoi;
    }
}

} // namespace
