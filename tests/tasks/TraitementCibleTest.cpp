// Targets of call tasks in a dossier on disk: the folder scan and its filters, the target's
// fields, the cube word, the fixed filters of its steps, and the lent current document.
#include <gtest/gtest.h>

#include "qrb/DocumentCourant.h"
#include "qrb/StructQRB.h"
#include "tasks/FiltresFixesCible.h"
#include "tasks/TraitementCible.h"
#include "tests/tasks/DossierCibles.h"

namespace {

using namespace vttest;

// A file is offered when one of its steps fits the mask: types 0, 2 and 5 answer to mask 2, type
// 11 to 4, type 13 to 32 and type 6 to 8. Names come back relative to the folder, with forward
// slashes, in sorted order.
TEST(TraitementCible, TargetsOfEachKindSortedWithSubFolders)
{
    DossierCibles d;
    d.Ecrit("Zeta.qrb", Etape({"TypeTraitement=0"}));
    // Two steps in one file: the type 2 step is what keeps this file in the list when the second
    // argument is true, where Zeta and Fixe drop out.
    d.Ecrit("Ventes/Clients.qrb", Etape({"TypeTraitement=0"}) + Etape({"TypeTraitement=2"}));
    d.Ecrit("Avances.qrb", Etape({"TypeTraitement=1"}));
    d.Ecrit("Fixe.qrb", Etape({"TypeTraitement=5"}));
    d.Ecrit("Edition.qrb", Etape({"TypeTraitement=11"}));
    d.Ecrit("Cube.qrb", Etape({"TypeTraitement=13"}));
    // The unreadable second step does not spoil the file: its type 6 step still gets it listed
    // under mask 8.
    d.Ecrit("Agenda.qrb", Etape({"TypeTraitement=6"}) + Etape({"TypeTraitement=x2"}));
    // The content would fit mask 2, so its absence from the lists shows that the extension is
    // filtered too.
    d.Ecrit("notes.txt", Etape({"TypeTraitement=2"}));

    std::vector<std::string> noms;
    ASSERT_TRUE(ListeTraitementsCibles(2, false, noms));
    EXPECT_EQ(noms, (std::vector<std::string>{"Fixe.qrb", "Ventes/Clients.qrb", "Zeta.qrb"}));
    // The same vector serves again without being cleared, so the exact comparison also proves that
    // a call replaces the former names.
    ASSERT_TRUE(ListeTraitementsCibles(2, true, noms));
    EXPECT_EQ(noms, (std::vector<std::string>{"Ventes/Clients.qrb"}));
    ASSERT_TRUE(ListeTraitementsCibles(4, false, noms));
    EXPECT_EQ(noms, (std::vector<std::string>{"Edition.qrb"}));
    ASSERT_TRUE(ListeTraitementsCibles(32, false, noms));
    EXPECT_EQ(noms, (std::vector<std::string>{"Cube.qrb"}));
    ASSERT_TRUE(ListeTraitementsCibles(8, false, noms));
    EXPECT_EQ(noms, (std::vector<std::string>{"Agenda.qrb"}));
    // An advanced list is offered to no kind.
    for (int masque : {2, 4, 8, 16, 32, 64, 128, 256}) {
        ASSERT_TRUE(ListeTraitementsCibles(static_cast<std::uint16_t>(masque), false, noms));
        EXPECT_EQ(std::count(noms.begin(), noms.end(), "Avances.qrb"), 0) << masque;
    }
    // A non-integer step type is not a standard form.
    EXPECT_FALSE(EstCibleCreation("Agenda.qrb"));
    // A missing folder is told apart from a folder without matches: the return value turns false,
    // and the list is left empty.
    std::filesystem::remove_all(d.Chemin(""));
    EXPECT_FALSE(ListeTraitementsCibles(2, false, noms));
    EXPECT_TRUE(noms.empty());
}

TEST(TraitementCible, NamesLeavingTheConfigFolderAreNotRead)
{
    DossierCibles d;
    d.Ecrit("A.qrb", Etape({"TypeTraitement=2"}, {Saisie("A.NOM"), Saisie("A.ID_A")}));
    // This file holds a valid type 2 step, so its refusal below is owed to the path in the name
    // and not to its content.
    WriteBytes(d.Dir().path() / "system" / "Dehors.qrb", Etape({"TypeTraitement=2"}));
    EXPECT_TRUE(EstCibleCreation("A.qrb"));
    // A parent step, an absolute path, a drive path, an empty name and an absent file end alike:
    // nothing loaded, no creation form, and the word "Cube".
    for (const char* nom : {"../Dehors.qrb", "/etc/passwd", "C:\\x.qrb", "", "Absent.qrb"}) {
        TStructureQRB doc;
        EXPECT_FALSE(ChargeTraitementCible(doc, nom)) << nom;
        EXPECT_FALSE(EstCibleCreation(nom)) << nom;
        EXPECT_EQ(MotTypeCube(nom), "Cube") << nom;
    }
    std::vector<std::string> zones;
    ListeZonesCible("A.qrb", zones);
    EXPECT_EQ(zones, (std::vector<std::string>{"A.NOM", "A.ID_A"}));
    // Cleared by hand, so the check below does not depend on whether the function empties the list
    // it is given.
    zones.clear();
    ListeZonesCible("../Dehors.qrb", zones);
    EXPECT_TRUE(zones.empty());
}

TEST(TraitementCible, CubeWordFollowsTheFirstStep)
{
    DossierCibles d;
    // Type 12 comes first and gives "Cube"; the type 13 step behind it has no say.
    d.Ecrit("C12.qrb", Etape({"TypeTraitement=12"}) + Etape({"TypeTraitement=13"}));
    d.Ecrit("C13.qrb", Etape({"TypeTraitement=13"}));
    // A step without a type reads as "CubeListe", whereas a document without a step, as in
    // Vide.qrb, gives "Cube".
    d.Ecrit("Sans.qrb", Etape({"NomCle=X"}));
    d.Ecrit("Vide.qrb", "[tpl_general]\r\n[/tpl_general]\r\n");
    EXPECT_EQ(MotTypeCube("C12.qrb"), "Cube");
    EXPECT_EQ(MotTypeCube("C13.qrb"), "CubeListe");
    EXPECT_EQ(MotTypeCube("Sans.qrb"), "CubeListe");
    EXPECT_EQ(MotTypeCube("Vide.qrb"), "Cube");
}

TEST(TraitementCible, FixedFilterRowsAndPositioning)
{
    EnvironnementQRB env;
    TStructureQRB cible;
    // Seven steps give four rows: types 0 and 2 are listed, while 5, 6 and the unreadable "z" are
    // passed over.
    cible.ChargeTexte(Etape({"TypeTraitement=0", "NomCle=LST", "FiltreFixeBDD=CLIENT.ACTIF = 1"}) +
                      Etape({"TypeTraitement=2", "NomCle=FRM", "TableBDD=CLIENT"}) +
                      Etape({"TypeTraitement=5", "NomCle=FIXE"}) + Etape({"TypeTraitement=6", "NomCle=AG"}) +
                      Etape({"TypeTraitement=2", "NomCle=PREM", "FiltreFixeBDD=<FIRST_ENGEG>"}) +
                      Etape({"TypeTraitement=2", "NomCle=NUL"}) + Etape({"TypeTraitement=z", "NomCle=Z"}));
    std::vector<TLigneFiltreFixe> lignes = RecenseFiltresFixes(cible);
    ASSERT_EQ(lignes.size(), 4u);
    // FRM stores no filter, so its row shows one built from its table: CLIENT gives
    // CLIENT.ID_CLIENT = {ID_CLIENT}. NUL has neither filter nor table and stays empty.
    const std::tuple<const char*, const char*, const char*> attendu[] = {
        {"LST", "Liste standard", "CLIENT.ACTIF = 1"},
        {"FRM", "Formulaire standard [AVEC BDD]", "CLIENT.ID_CLIENT = {ID_CLIENT}"},
        {"PREM", "Formulaire standard [AVEC BDD]", "<FIRST_ENGEG>"},
        {"NUL", "Formulaire standard [AVEC BDD]", ""}};
    for (size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].NomCle, std::get<0>(attendu[i]));
        EXPECT_EQ(lignes[i].LibelleType, std::get<1>(attendu[i]));
        EXPECT_EQ(lignes[i].Filtre, std::get<2>(attendu[i]));
    }
    EXPECT_EQ(ChoixPositionnement(lignes[2]), 1);
    EXPECT_EQ(ChoixPositionnement(lignes[1]), 0);
    // Both the row and the document are updated: the row is checked at once, the document through
    // its serialised text.
    EcritPositionnement(cible, lignes[1], 1);
    EcritPositionnement(cible, lignes[2], 0);
    EXPECT_EQ(lignes[1].Filtre, "<FIRST_ENGEG>");
    EXPECT_EQ(lignes[2].Filtre, "");
    EcritFiltreFixe(cible, lignes[0], "CLIENT.ID_CLIENT = {ID_X}");
    std::string texte;
    cible.Serialise(texte);
    // FRM had no such key, so it is added after the step's last one; PREM's key stays in place
    // with an empty value.
    EXPECT_NE(texte.find("NomCle=FRM\r\n        TableBDD=CLIENT\r\n        FiltreFixeBDD=<FIRST_ENGEG>\r\n"),
              std::string::npos);
    EXPECT_NE(texte.find("NomCle=PREM\r\n        FiltreFixeBDD=\r\n"), std::string::npos);
    EXPECT_NE(texte.find("FiltreFixeBDD=CLIENT.ID_CLIENT = {ID_X}\r\n"), std::string::npos);
}

TEST(TraitementCible, LentDocumentIsGivenBackOnEveryPath)
{
    EnvironnementQRB env;
    TStructureQRB appelant, cible;
    StructureQRBCourante = &appelant;
    // The guard is a local of the lambda, so leaving by the early return destroys it and puts the
    // caller's document back.
    auto echoue = [&] {
        TDocumentCourant garde(&cible);
        EXPECT_EQ(StructureQRBCourante, &cible);
        return false;
    };
    EXPECT_FALSE(echoue());
    EXPECT_EQ(StructureQRBCourante, &appelant);
}

TEST(TraitementCible, KindsOfCallMasksHeightsAndModels)
{
    struct Attendu {
        int code, masque, hauteur;
        const char* modele;
    };
    // Codes 2 and 3 share mask 2 and differ by height, 450 against 500. The masks are the bits the
    // folder scan takes: 10 gives 32, which lists cube files.
    const Attendu table[] = {{2, 2, 450, ""},          {3, 2, 500, ""},          {10, 32, 220, "qrb_cube"},
                             {14, 4, 450, ""},         {15, 64, 163, "qrb_export"}, {16, 128, 163, "qrb_import"},
                             {17, 256, 163, "qrb_scanner"}, {18, 8, 220, "qrb_agenda"}, {19, 16, 220, "qrb_planning"}};
    for (const Attendu& a : table) {
        const TGenreAppel* g = DonneGenreAppel(a.code);
        // Must be an ASSERT: the pointer is read just below, and an unknown code gives null.
        ASSERT_NE(g, nullptr) << a.code;
        EXPECT_EQ(g->Masque, a.masque) << a.code;
        EXPECT_EQ(g->Hauteur, a.hauteur) << a.code;
        EXPECT_EQ(g->GenreModele, a.modele) << a.code;
    }
    for (int code : {0, 1, 4, 11, 20, 47})
        EXPECT_EQ(DonneGenreAppel(code), nullptr) << code;
}

} // namespace
