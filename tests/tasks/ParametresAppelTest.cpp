// What a call task stores for its target: the numbered series read and written whole, the
// multi-edition query and the PDF storage, the PDF display codes and the proposed aliases; the
// task block compared as text.
#include <gtest/gtest.h>

#include "qrb/StructQRB.h"
#include "tasks/ParametresAppel.h"
#include "tests/qrb/EnvironnementQRB.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace vttest;

// The container lookup is dereferenced at once and the callers dereference the result, so the
// document must hold a tpl_classeur_liens with a tpl_lien in it.
TtplBlocQRB* PremierLien(TStructureQRB& d)
{
    return d.TrouveBlocNomCle(nullptr, "tpl_classeur_liens")->ChercheBloc("tpl_lien", true);
}

TEST(ParametresAppel, InitialisationsSkipBadEntriesAndAreRewrittenWhole)
{
    EnvironnementQRB env;
    // 3 has no ";", 4 is missing: 5 is stale and must not come back.
    DocumentTaches doc(Classeur(Lien({"NomCle=C", "InitialisationCle1=A;B;x", "InitialisationCle2=C",
                                      "InitialisationCle3=D;E", "Autre=1", "InitialisationCle5=S;T"})));
    TListeInitialisations liste;
    LitInitialisations(*PremierLien(doc.document), liste);
    // Number 1 gives A and B and drops the third piece x; number 2 has no ";" and is skipped
    // without ending the series; number 3 gives D and E. The missing number 4 ends the reading.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->ZoneSource, "A");
    EXPECT_EQ(liste[0]->ChampCible, "B");
    EXPECT_EQ(liste[1]->ZoneSource, "D");
    EXPECT_EQ(liste[1]->ChampCible, "E");
    // The stored series goes, number 5 included, and the list is added renumbered from 1: D;E
    // moves from 3 to 2 and the keys land after Autre=1.
    EcritInitialisations(*PremierLien(doc.document), liste);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=C", "Autre=1", "InitialisationCle1=A;B", "InitialisationCle2=D;E"})));
}

TEST(ParametresAppel, PassedParametersOlderPairFirstAndNoEntryWithoutZone)
{
    EnvironnementQRB env;
    DocumentTaches doc(Classeur(Lien({"NomCle=C", "NomVariable=ID_X", "ZoneTransmise=T.ID_X", "NomVariable1=",
                                      "ZoneTransmise1=T.PID_Y", "NomVariable3=Z", "ZoneTransmise3=T.Z", "Fin=1"})));
    TtplBlocQRB& bloc = *PremierLien(doc.document);
    TListeParametresTransmis liste;
    LitParametresTransmis(bloc, liste);
    // The unnumbered pair comes first, then number 1, whose empty alias is accepted. Number 2 is
    // absent, so the pair numbered 3 is not reached.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->Zone, "T.ID_X");
    EXPECT_EQ(liste[0]->Alias, "ID_X");
    EXPECT_EQ(liste[1]->Zone, "T.PID_Y");
    EXPECT_EQ(liste[1]->Alias, "");
    // An entry without a zone would end the series on reading: it is not stored.
    liste.insert(liste.begin() + 1, std::make_unique<TParametreTransmis>(TParametreTransmis{"", "VIDE"}));
    SupprimeParametresTransmis(bloc);
    EcritParametresTransmis(bloc, liste);
    // The entry VIDE uses up no number, so T.PID_Y, third in the list, becomes number 2. The
    // unnumbered pair and the stale number 3 are gone.
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=C", "Fin=1", "NomVariable1=ID_X", "ZoneTransmise1=T.ID_X",
                                          "NomVariable2=", "ZoneTransmise2=T.PID_Y"})));
}

TEST(ParametresAppel, AliasesAndDisplayCodes)
{
    const std::pair<const char*, const char*> alias[] = {{"CLIENT.PID_SOCIETE", "ID_SOCIETE"},
                                                         {"CLIENT.ID_CLIENT", "ID_CLIENT"},
                                                         {"PRENOM", "RENOM"},
                                                         {"A.B.C", "B"},
                                                         {"", ""}};
    // The alias is the part after the first dot, up to a second one, less a leading P: PID_SOCIETE
    // gives ID_SOCIETE, but PRENOM, which has no dot, also becomes RENOM.
    for (const auto& [zone, attendu] : alias)
        EXPECT_EQ(ProposeAlias(zone), attendu) << zone;
    EXPECT_EQ(NomChampSeul("OFFRE_ENTETE.ID_OFFRE_ENTETE"), "ID_OFFRE_ENTETE");
    EXPECT_EQ(NomChampSeul("SANS"), "");
    // Items: none, container, browser tab, new window.
    const std::pair<const char*, int> codes[] = {{"0", 0}, {"3", 1}, {"1", 2}, {"2", 3}, {"9", 0}, {"", 0}};
    // The stored code is not the item's position: 3 is item 1, 1 is item 2, 2 is item 3. Unknown
    // and empty codes fall back to item 0.
    for (const auto& [code, indice] : codes) {
        EXPECT_EQ(IndiceAffichagePDF(code), indice) << code;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(IndiceAffichagePDF(CodeAffichagePDF(i)), i);
    EXPECT_EQ(CodeAffichagePDF(-1), "");
    // Order does not matter, but case and repeats do: the second B makes A;B;B differ from A;B.
    EXPECT_TRUE(MemesTables("A;B AS b;C", "C;A;B AS b"));
    EXPECT_FALSE(MemesTables("A;B", "A;B;B"));
    EXPECT_FALSE(MemesTables("A", "a"));
}

TEST(ParametresAppel, PdfStorageWrittenInOrderPairsWholeAndRemovedWhole)
{
    EnvironnementQRB env;
    DocumentTaches doc(Classeur(Lien({"NomCle=E", "ChampInitialise2=T.B", "ValeurInitialisee2=Z.B",
                                      "IdListeStandardAActualiser=L"})));
    TtplBlocQRB& bloc = *PremierLien(doc.document);
    TParamEncapsulationPdf p;
    p.Lit(bloc);
    // A stored pair and a list key do not make the storage active. Index 1 holds the pair numbered
    // 2, as the keys count from 1.
    EXPECT_FALSE(p.Active());
    EXPECT_EQ(p.Champs[1], "T.B");
    p.Table = "docs";
    p.Contenu = "DOCS.PDF_FICHIER_CONTENU";
    p.Creation = true;
    p.Champs[0] = "DOCS.A";
    p.Valeurs[0] = "Z.A";
    p.Valeurs[1].clear();   // half a pair: both keys go
    p.Champs[11] = "DOCS.L";
    p.Valeurs[11] = "Z.L";
    p.ListeStandard.clear();
    // File keys are written even when empty, as ChampIdFiche= shows; a pair needs both halves, and
    // an empty ListeStandard removes its key. Index 11 gives the keys numbered 12.
    p.Ecrit(bloc);
    EXPECT_EQ(doc.Texte(),
              Classeur(Lien({"NomCle=E", "TableFichierBinaire=docs", "ChampContenuFichierBinaire=DOCS.PDF_FICHIER_CONTENU",
                             "ChampNomFichierBinaire=", "ChampTailleFichierBinaire=", "ChampTypeFichierBinaire=",
                             "ChampDateFichierBinaire=", "ChampIdFiche=", "CreationEnregEncapsuleOk=1",
                             "ChampInitialise1=DOCS.A", "ValeurInitialisee1=Z.A", "ChampInitialise12=DOCS.L",
                             "ValeurInitialisee12=Z.L"})));
    TParamEncapsulationPdf relu;
    relu.Lit(bloc);
    EXPECT_TRUE(relu.Active());
    EXPECT_TRUE(relu.Creation);
    TParamEncapsulationPdf::Supprime(bloc);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=E"})));
}

TEST(ParametresAppel, MultiEditionQueryCopiedFlatAttachedWhenFilledKeysRemovedButCopies)
{
    EnvironnementQRB env;
    const std::string requete = "        [tpl_requete]\r\n            TitreRequete=R\r\n"
                                "            [tpl_sous]\r\n                X=1\r\n            [/tpl_sous]\r\n"
                                "        [/tpl_requete]\r\n";
    std::string texte = Classeur(Lien({"NomCle=E", "TablesBddRequete=OFFRE", "NbExemplairesGenere=2",
                                       "DossierPaginationGlobaleOk=oui"}));
    texte.insert(texte.find("    [/tpl_lien]"), requete);
    DocumentTaches doc(texte);
    TtplBlocQRB& bloc = *PremierLien(doc.document);
    TParamMultiEditions m;
    m.Lit(bloc, doc.document);
    EXPECT_TRUE(m.Active());
    EXPECT_TRUE(m.Pagination);
    ASSERT_NE(m.Requete, nullptr);
    m.Zone = "OFFRE.ID_OFFRE";
    m.Pagination = false;
    // The held query replaces the stored one, without tpl_sous. Keys already present keep their
    // places, missing ones are added after the block, and DossierPaginationGlobaleOk goes because
    // Pagination is now false.
    m.Ecrit(bloc, true);
    // Only the direct parameters of the query were copied; the keys follow the block.
    EXPECT_EQ(doc.Texte(), Classeur("    [tpl_lien]\r\n        NomCle=E\r\n        TablesBddRequete=OFFRE\r\n"
                                    "        NbExemplairesGenere=2\r\n        [tpl_requete]\r\n"
                                    "            TitreRequete=R\r\n        [/tpl_requete]\r\n"
                                    "        JointureBddRequete=\r\n        ZoneGenereeRequete=OFFRE.ID_OFFRE\r\n"
                                    "        AliasZoneRequete=\r\n    [/tpl_lien]\r\n"));
    // Ecrit has handed the block over to the task, so the object no longer holds it.
    EXPECT_EQ(m.Requete, nullptr);

    // Unticked: the block and the keys go, the copies stay; an empty query is never attached.
    TParamMultiEditions vide;
    vide.AssureRequete(doc.document);
    vide.Ecrit(bloc, false);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=E", "NbExemplairesGenere=2"})));
    // The query from AssureRequete has no parameter, so no block appears, yet the keys are written
    // with the empty values of vide: NbExemplairesGenere, which kept its 2 under false, loses it.
    vide.Ecrit(bloc, true);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=E", "NbExemplairesGenere=", "TablesBddRequete=",
                                          "JointureBddRequete=", "ZoneGenereeRequete=", "AliasZoneRequete="})));
}

} // namespace
