/*
 * Checks a catalogue of plug-in functions and the composing of a scrambled string. One pass walks
 * the whole catalogue and tests the shape its entries share; a second test compares exact texts
 * and lookups for a chosen few. Texts are cut into lines by LignesSDK before comparison, so
 * expectations are written as lists of lines. Accented letters are single bytes given as hex
 * escapes, so the expected text does not depend on the encoding of the source.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Brouillage.h"
#include "platform/TexteAnsi.h"
#include "plugins/CatalogueSDK.h"
#include "plugins/ChaineACrypter.h"

namespace {

using namespace plat::litteraux;

// The braces in the return pick the vector's range constructor, because a pointer to string_view
// does not convert to std::string. Each view is then copied into its own string.
std::vector<std::string> Lignes(std::initializer_list<std::string_view> l)
{
    return {l.begin(), l.end()};
}

TEST(CatalogueSDK, EntriesAndTheirShapes)
{
    const auto& c = CatalogueSDK();
    // The exact count fails as soon as an entry is added or removed, so this number must follow
    // the catalogue.
    ASSERT_EQ(c.size(), 45u);
    std::set<std::string_view> cles;
    for (const TEntreeSDK& e : c) {
        SCOPED_TRACE(std::string(e.Cle));
        // insert().second is false for a key already present, which catches duplicates. The set
        // holds views, not copies, so the catalogue must outlive it.
        EXPECT_TRUE(cles.insert(e.Cle).second);
        const std::vector<std::string> infos = LignesSDK(e.Infos);
        // ASSERT rather than EXPECT, since the indexed reads below need these lines to exist.
        ASSERT_GE(infos.size(), 3u);
        EXPECT_TRUE(infos[0].starts_with(std::string(e.Cle) + "(")) << infos[0];
        EXPECT_EQ(infos[1], "");
        const std::vector<std::string> exemple = LignesSDK(e.Exemple);
        // An entry without an example gives an empty vector, not a single empty line, so the
        // heading is checked just when there is one.
        if (!exemple.empty()) {
            EXPECT_TRUE(exemple[0].starts_with("Exemple")) << exemple[0];
            EXPECT_EQ(exemple[1], "");
        }
        for (const std::string& l : infos)
            EXPECT_EQ(l.find('\r'), std::string::npos);
    }
    // The entries that end the plug-in's run say so.
    for (const char* cle : {"VTX_Transmet_MessageErreur", "VTX_Transmet_MessageInfo", "VTX_Transmet_ValeursDirectes",
                            "VTX_Transmet_PanneauCentral", "VTX_Transmet_Fenetre", "VTX_Transmet_Conteneur"}) {
        const std::vector<std::string> infos = LignesSDK(ChercheEntreeSDK(cle, "")->Infos);
        EXPECT_EQ(infos.back(), "Nota : inutile d'effectuer un return ou un exit apr\xE8s cette fonction. Le retour est "
                                "automatique au formulaire appelant")
            << cle;
        EXPECT_EQ(infos[infos.size() - 2], "");
    }
    // Scrambled parameters are marked.
    for (const char* cle : {"VTX_FTP_Upload", "VTX_FTP_Download"}) {
        const std::string infos(ChercheEntreeSDK(cle, "")->Infos);
        EXPECT_NE(infos.find("- $login : login du compte FTP (Cryptage obligatoire de la cha\xEEne)"), std::string::npos);
    }
}

TEST(CatalogueSDK, RowsGivenInFullAndLookup)
{
    // The literal is cut after \xE9 because a hex escape takes in every hex digit that follows:
    // the "e" of "es" would otherwise join the escape.
    const TEntreeSDK* e = ChercheEntreeSDK("VTX_BDD_Ouvre", "Base de donn\xE9" "es");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(LignesSDK(e->Infos),
              Lignes({"VTX_BDD_Ouvre()", "",
                      "Ouvre la base de donn\xE9" "es sur la base des login/mot de passe courants",
                      "- $messageErreur : Variable dans laquelle est stock\xE9" "e le message en cas d'erreur "
                      "(aliment\xE9" "e si false est renvoy\xE9)",
                      "", "Valeurs de retour : Objet BDD en cas de succ\xE8s ou false en cas d'erreur"}));
    EXPECT_EQ(LignesSDK(e->Exemple),
              Lignes({"Exemple", "", "$messageErreur = '';", "", "$gestionnaireBdd = VTX_BDD_Ouvre($messageErreur);",
                      "if ($gestionnaireBdd === false)", "   {", "    VTX_Transmet_MessageErreur($messageErreur);",
                      "   }", "", "[Votre code]", "", "VTX_BDD_Ferme($gestionnaireBdd);"}));
    e = ChercheEntreeSDK("VTX_Variable_Set", "");
    EXPECT_EQ(LignesSDK(e->Infos),
              Lignes({"VTX_Variable_Set($idZone, $valeur)", "",
                      "Les zones du formulaire appelant sont initialis\xE9" "es par la fonction VTX_Variable_Set()",
                      "- $idZone : id de la zone du formulaire dans laquelle vous souhaitez affecter la $valeur",
                      "- $valeur : valeur qui sera affect\xE9" "e dans la zone identifi\xE9" "e par $idZone", "",
                      "Valeurs de retour : Aucune"}));
    EXPECT_EQ(LignesSDK(e->Exemple).size(), 12u);
    e = ChercheEntreeSDK("VTX_Transmet_MessageInfo", "");
    EXPECT_EQ(LignesSDK(e->Exemple),
              Lignes({"Exemple", "", "$info = 'test affichage';", "VTX_Transmet_MessageInfo($info);"}));

    EXPECT_EQ(LignesSDK(ChercheEntreeSDK("VTX_BDD_Handle", "")->Infos).size(), 4u);
    EXPECT_TRUE(LignesSDK(ChercheEntreeSDK("VTX_BDD_Handle", "")->Exemple).empty());
    // A transmitted zone under VTX_Variable_Get takes its entry; elsewhere a zone has none.
    EXPECT_EQ(ChercheEntreeSDK("CLIENTS.NOM", "VTX_Variable_Get")->Cle, "VTX_Variable_Get");
    EXPECT_EQ(ChercheEntreeSDK("CLIENTS.NOM", "VTX_Variable_Set"), nullptr);
    // The key is matched with its case: the same name in small letters finds nothing.
    EXPECT_EQ(ChercheEntreeSDK("vtx_bdd_ouvre", ""), nullptr);
}

TEST(ChaineACrypter, HeadScrambledBodyAndTail)
{
    const std::string r = ComposeChaineCryptee("abc");
    // Three letters give 21 characters: a head of 8, a body of 6 and a tail of 7. The size is
    // asserted first because substr throws when its start lies past the end.
    ASSERT_EQ(r.size(), 8u + 6u + 7u);
    EXPECT_EQ(DebrouilleAvecBourrage(r.substr(8, 6)), "abc");
}

} // namespace
