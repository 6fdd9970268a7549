// The kind table walked row by row, and the key tables that read and write a task's parameters.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "DocumentTaches.h"
#include "qrb/ClesBloc.h"
#include "tasks/Enchainement.h"
#include "tasks/ParametresLiens.h"
#include "tasks/StructTplLien.h"
#include "tasks/TypesLiens.h"

namespace {

using vttest::Classeur;
using vttest::DocumentTaches;
using vttest::Lien;

// Every kind has its code, a word and a label of its own, one place in the catalogue, and its
// parameter keys (when it has a table) distinct and none of the frame's.
TEST(TypesLiens, EveryKindIsComplete)
{
    const auto types = DonneTypesLiens();
    ASSERT_EQ(static_cast<int>(types.size()), NombreTypesLiens);
    std::set<std::string_view> mots, libelles;
    std::map<RubriqueLien, std::set<int>> rangs;
    int avecTable = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        const TTypeLien& t = types[i];
        SCOPED_TRACE(std::string(t.Mot));
        EXPECT_EQ(t.Code, i + 1);
        EXPECT_EQ(DonneTypeLien(t.Code), &t);
        EXPECT_EQ(MotTypeLien(t.Code), t.Mot);
        ASSERT_FALSE(t.Mot.empty());
        EXPECT_TRUE(mots.insert(t.Mot).second);
        if (!t.MotAlternatif.empty()) {
            EXPECT_TRUE(mots.insert(t.MotAlternatif).second);
        }
        ASSERT_FALSE(t.Libelle.empty());
        EXPECT_TRUE(libelles.insert(t.Libelle).second);
        EXPECT_EQ(t.Libelle.find('['), std::string_view::npos);   // never taken for a heading
        EXPECT_LT(static_cast<int>(t.Catalogue.Rubrique), NombreRubriquesLiens);
        EXPECT_TRUE(rangs[t.Catalogue.Rubrique].insert(t.Catalogue.Rang).second);
        if (t.Parametres) {
            ++avecTable;
            const std::vector<std::string_view> cles = t.Parametres();
            EXPECT_FALSE(cles.empty());
            const std::set<std::string_view> distinctes(cles.begin(), cles.end());
            EXPECT_EQ(distinctes.size(), cles.size());
            EXPECT_FALSE(distinctes.contains("NomCle") || distinctes.contains("Type") || distinctes.contains(""));
        }
    }
    // Ranks run from 0 without a gap under each heading, so the catalogue's order is the table's.
    for (const auto& [rubrique, r] : rangs)
        EXPECT_EQ(static_cast<int>(*r.rbegin()) + 1, static_cast<int>(r.size()));
    EXPECT_EQ(rangs[RubriqueLien::Tete].size(), 1u);
    EXPECT_GE(avecTable, 7);
    // Only the plug-in task's editor lies above tasks/.
    int externes = 0;
    for (const TTypeLien& t : types)
        externes += t.EditeurExterne;
    EXPECT_EQ(externes, 1);
    EXPECT_TRUE(DonneTypeLien(code_lien::ApplicationExterne)->EditeurExterne);
    EXPECT_FALSE(InscritEditeurTypeLien(0, {}));
    EXPECT_FALSE(InscritEditeurTypeLien(NombreTypesLiens + 1, {}));
    EXPECT_EQ(MotTypeLien(NombreTypesLiens + 1), "");
}

// What chains may call and which steps they can test follow the rows.
TEST(TypesLiens, ChainsAndConfirmationsFollowTheRows)
{
    for (const TTypeLien& t : DonneTypesLiens()) {
        SCOPED_TRACE(std::string(t.Mot));
        EXPECT_EQ(ExcluDesEnchainements(t.Code, false), t.Chaine == ChaineLien::Jamais);
        EXPECT_EQ(ExcluDesEnchainements(t.Code, true), t.Chaine != ChaineLien::Toujours);
    }
    EXPECT_FALSE(ExcluDesEnchainements(0, true));
    const std::string texte = Classeur(
        Lien({"NomCle=S", "Type=Suppression"}) + Lien({"NomCle=E", "Type=EnregistreFiche"}) +
        Lien({"NomCle=E1", "Type=EnregistreFiche", "ConfirmationEnModification=1"}) +
        Lien({"NomCle=M", "Type=Message", "TypeMessage=MessageConfirmation"}) +
        Lien({"NomCle=M0", "Type=Message", "TypeMessage=MessageInformation"}) + Lien({"NomCle=U", "Type=Url"}));
    DocumentTaches doc(texte);
    TListeStructLiens liste;
    ChargeListeLiens(liste);
    const std::map<std::string, bool> attendus = {{"S", true},  {"E", false},  {"E1", true},
                                                  {"M", true},  {"M0", false}, {"U", false}};
    ASSERT_EQ(liste.size(), attendus.size());
    for (const auto& l : liste)
        EXPECT_EQ(DonneBlocLienAvecConfirmation(*l) != nullptr, attendus.at(l->NomCle)) << l->NomCle;
}

// A struct of texts and flags under each rule.
struct TEssai {
    std::string Texte, Facultatif, Garde;
    bool Drapeau = false, Option = false;
};
constexpr cles::Cle<TEssai> ClesEssai[] = {
    {"Texte", &TEssai::Texte},
    {"Drapeau", &TEssai::Drapeau},
    {"Facultatif", &TEssai::Facultatif, cles::Ecriture::SiRempli},
    {"Option", &TEssai::Option, cles::Ecriture::SiRempli},
    {"Garde", &TEssai::Garde, cles::Ecriture::SiRempliSinonGarde},
};

TEST(ClesBloc, ReadAndWrittenInTheTablesOrder)
{
    // Keys already there keep their place and value text; new ones follow in the table's order;
    // an empty optional text and an optional flag off are deleted, an empty kept text is left as
    // it stands; other keys are left alone.
    DocumentTaches doc(Classeur(Lien({"NomCle=A", "Option=1", "Garde=", "Autre=x", "Drapeau=oui", "Facultatif=f"})));
    TtplBlocQRB* bloc = TrouveOuCreeLien("A", false);
    ASSERT_NE(bloc, nullptr);
    TEssai e;
    e.Texte = "garde";
    cles::LitBloc<TEssai>(*bloc, e, ClesEssai);
    EXPECT_EQ(e.Texte, "");   // a missing key reads empty
    EXPECT_EQ(e.Facultatif, "f");
    EXPECT_FALSE(e.Drapeau);  // only "1" is on
    EXPECT_TRUE(e.Option);
    cles::EcritBloc<TEssai>(*bloc, e, ClesEssai);
    EXPECT_EQ(doc.Texte(),
              Classeur(Lien({"NomCle=A", "Option=1", "Garde=", "Autre=x", "Drapeau=0", "Facultatif=f", "Texte="})));
    e.Facultatif.clear();
    e.Option = false;
    e.Drapeau = true;
    bloc->SupprimeParametre("Garde");
    cles::EcritBloc<TEssai>(*bloc, e, ClesEssai);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=A", "Autre=x", "Drapeau=1", "Texte="})));
    e.Garde = "g";
    cles::EcritBloc<TEssai>(*bloc, e, ClesEssai);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=A", "Autre=x", "Drapeau=1", "Texte=", "Garde=g"})));
    e.Garde.clear();
    cles::EcritBloc<TEssai>(*bloc, e, ClesEssai);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=A", "Autre=x", "Drapeau=1", "Texte=", "Garde=g"})));
    EXPECT_EQ(cles::Noms<TEssai>(ClesEssai),
              (std::vector<std::string_view>{"Texte", "Drapeau", "Facultatif", "Option", "Garde"}));
    // The line-reading form: the first row of the key, the table's "on" text.
    TEssai l;
    EXPECT_TRUE(cles::Applique<TEssai>(l, "Option", "Oui", ClesEssai, "Oui"));
    EXPECT_TRUE(l.Option);
    EXPECT_TRUE(cles::Applique<TEssai>(l, "Texte", "t", ClesEssai, "Oui"));
    EXPECT_EQ(l.Texte, "t");
    EXPECT_FALSE(cles::Applique<TEssai>(l, "texte", "u", ClesEssai, "Oui"));
    EXPECT_EQ(l.Texte, "t");
}

} // namespace
