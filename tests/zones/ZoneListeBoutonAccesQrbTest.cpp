// The QRB-access-buttons zone: its line (four keys always, unescaped), its copy, its folder row
// relative to system\config (folders outside it refused), the excluded files edited on a copy,
// the counts' defaults and its refresh.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "zones/DispatchEditeurs.h"
#include "platform/TexteAnsi.h"
#include "tests/zones/EnvironnementS5.h"
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"

namespace {
using namespace plat::litteraux;
using Q = TZoneTypeHTMLListeBoutonAccesQrb;

// Serves both to find the row and as the key of a typed value, so it must equal the row's label
// byte for byte.
const std::string Repertoire = plat::Ansi("Répertoire des traitements");

// Points the shared DossierOuvert at the fixture's own dossier. The destructor resets it before
// that member is destroyed, so no later test can reach a dead object.
class BoutonsQrb : public s5test::ZonesS5 {
protected:
    BoutonsQrb() { DossierOuvert = &dossier; }
    ~BoutonsQrb() override { DossierOuvert = nullptr; }
    // The folder row as the inspector showed it.
    std::string RowFolder() const
    {
        for (const LigneVue& v : inspecteur.vues)
            if (v.libelle == Repertoire)
                return v.valeur;
        // "?" is no possible folder, so a missing row is not mistaken for an empty value.
        return "?";
    }
    TDossierOuvert dossier {"C:\\base\\dossiers\\demo", "C:\\base", "demo"};
};

TEST_F(BoutonsQrb, LineHoldsTheFourKeysAlways)
{
    auto z = Zone<Q>();
    // Empty values are written too: a new zone has no folder and no excluded file, yet both keys
    // are there.
    EXPECT_EQ(Propres(*z), ",RepertoireRelatifBoutonsQrb=,NombreColonnes=1,FichiersExclus=,"
                           "HauteurBoutonsAffichageBoutonsQrb=30]\r\n");
    z->RepertoireRelatifBoutonsQrb = "/menus/gestion";
    z->NombreColonnes = "3";
    z->FichiersExclus->Ajoute("a.qrb");
    // The comma is there to test the escaping: in the line it becomes "\,", since a bare comma
    // separates keys, while ";" separates the files.
    z->FichiersExclus->Ajoute("b,c.qrb");
    z->HauteurBoutonsAffichageBoutonsQrb = "40";
    EXPECT_EQ(Propres(*z), ",RepertoireRelatifBoutonsQrb=/menus/gestion,NombreColonnes=3,FichiersExclus=a.qrb;b\\,c.qrb,"
                           "HauteurBoutonsAffichageBoutonsQrb=40]\r\n");

    Q copie(*z, &fenetre, 0, 0, 5, 5, "");
    // Emptying the source's list after the copy shows that the copy owns a list of its own. Joint
    // gives the names back without the escaping of the line.
    z->FichiersExclus->Vide();
    EXPECT_EQ(copie.FichiersExclus->Joint(";"), "a.qrb;b,c.qrb");
    EXPECT_EQ(copie.NombreColonnes, "3");
    EXPECT_EQ(copie.RepertoireRelatifBoutonsQrb, "/menus/gestion");
}

TEST_F(BoutonsQrb, InspectorRowsWithoutIdentifierNorSection)
{
    auto z = Zone<Q>();
    // With a file in the list the row shows "Oui" and not the names.
    z->FichiersExclus->Ajoute("x.qrb");
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, "Liste traitements VantorTool (QRB)");
    const std::vector<LigneVue> attendu = {
        {"...Dossier", Repertoire, "C:\\base\\dossiers\\demo\\system\\config\\"},
        {"texte", "Nombre de colonnes", "1"},
        {"texte", "Hauteur boutons", "30"},
        {"...FichiersExclusAccesQRb", "Fichiers exclus", "Oui"},
        {"-", "", ""},
    };
    EXPECT_EQ(Vues(0, 5), attendu);
    bool general = false;
    for (const LigneVue& v : inspecteur.vues)
        general = general || v.libelle == "Paramètres généraux"_ansi;
    EXPECT_TRUE(general);
}

TEST_F(BoutonsQrb, FolderRowRelativeToTheStepsFolder)
{
    const struct {
        std::string stocke;     // before
        std::string affiche;    // the row shown
        std::string saisi;      // the row typed in ("" to leave it)
        std::string resultat;   // stored after OK
        bool refus;
    } cas[] = {
        {"", "C:\\base\\dossiers\\demo\\system\\config\\", "", "/", false},
        {"/a/b", "C:\\base\\dossiers\\demo\\system\\config\\a\\b", "", "/a/b", false},
        {"a/b", "C:\\base\\dossiers\\demo\\system\\config\\a\\b", "", "/a/b", false},
        {"", "C:\\base\\dossiers\\demo\\system\\config\\", "c:\\BASE\\Dossiers\\DEMO\\System\\Config\\un\\deux", "/un/deux",
         false},
        {"", "C:\\base\\dossiers\\demo\\system\\config\\", "C:\\base\\dossiers\\demo\\system\\config", "", false},
        {"/a", "C:\\base\\dossiers\\demo\\system\\config\\a", "D:\\ailleurs", "/a", true},
        {"/a", "C:\\base\\dossiers\\demo\\system\\config\\a", "C:\\base\\dossiers\\demo\\system\\config\\..\\..", "/a",
         true},
        {"/a", "C:\\base\\dossiers\\demo\\system\\config\\a", "\\\\serveur\\partage", "/a", true},
    };
    messages.antislashPermis = true;   // a refused value is named as it was typed, backslashes included
    for (const auto& c : cas) {
        // The refusals are counted per case, so messages of the previous one must go.
        messages.messages.clear();
        auto z = Zone<Q>();
        z->RepertoireRelatifBoutonsQrb = c.stocke;
        // Typed values would otherwise carry over, and a case with nothing typed would replay the
        // previous path.
        inspecteur.saisies.clear();
        if (!c.saisi.empty())
            inspecteur.saisies[Repertoire] = c.saisi;
        // A refused folder does not make the dialog fail: it still returns true, gives one message
        // and keeps the stored value.
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, true));
        EXPECT_EQ(RowFolder(), c.affiche) << c.saisi;
        EXPECT_EQ(z->RepertoireRelatifBoutonsQrb, c.resultat) << c.saisi;
        EXPECT_EQ(messages.messages.size(), c.refus ? 1u : 0u) << c.saisi;
    }
    // Cancel leaves the folder as it was.
    auto z = Zone<Q>();
    z->RepertoireRelatifBoutonsQrb = "/a";
    // A false reponse plays the Cancel button.
    inspecteur.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->RepertoireRelatifBoutonsQrb, "/a");
}

TEST_F(BoutonsQrb, WithoutDossierTheFolderIsRelativeToNothing)
{
    // No need to restore the pointer: the next test builds a new fixture, which sets it again.
    DossierOuvert = nullptr;
    auto z = Zone<Q>();
    z->RepertoireRelatifBoutonsQrb = "/a/b";
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // With no root to put in front, only the slashes are turned for display, and turned back at
    // OK.
    EXPECT_EQ(RowFolder(), "\\a\\b");
    EXPECT_EQ(z->RepertoireRelatifBoutonsQrb, "/a/b");
}

// Only an empty count takes its default: any other text is kept as typed or read.
TEST_F(BoutonsQrb, EmptyCountsFallBackToTheirDefaults)
{
    // An emptied height becomes "20", not the "30" a new zone starts with. "deux" and "-3" are
    // kept, so whoever uses these texts cannot count on a positive number.
    const struct {
        const char *colonnes, *hauteur, *colonnesLues, *hauteurLue;
    } cas[] = {
        {"4", "25", "4", "25"},
        {"", "", "1", "20"},
        {"deux", "-3", "deux", "-3"},
    };
    for (const auto& c : cas) {
        auto z = Zone<Q>();
        inspecteur.saisies = {{"Nombre de colonnes", c.colonnes}, {"Hauteur boutons", c.hauteur}};
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(z->NombreColonnes, c.colonnesLues);
        EXPECT_EQ(z->HauteurBoutonsAffichageBoutonsQrb, c.hauteurLue);
    }
}

// The excluded-files editor works on a copy that OK takes and Cancel drops.
class InspecteurAvecEditeur : public FauxInspecteur {
public:
    // Plays the editor by changing the list the row points to, then lets the base class answer.
    // The edit comes first, so that on Cancel there is a change to drop.
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool b) override
    {
        for (auto& l : lignes)
            if (l && l->Libelle == "Fichiers exclus" && l->FichiersExclus) {
                l->FichiersExclus->Vide();
                l->FichiersExclus->Ajoute("nouveau.qrb");
            }
        return FauxInspecteur::Execute(lignes, titre, b);
    }
};

TEST_F(BoutonsQrb, ExcludedFilesTakenOnOkOnly)
{
    InspecteurAvecEditeur editeur;
    // Takes the place of the fixture's inspector in this test. It is declared after editeur, hence
    // destroyed before the object it points to.
    plat::ServiceInstalle<TServiceInspecteur> installe {&editeur};
    auto z = Zone<Q>();
    z->FichiersExclus->Ajoute("ancien.qrb");
    editeur.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    // The edit did take place, but on the copy; had the row pointed to the zone's own list,
    // "nouveau.qrb" would show here.
    EXPECT_EQ(z->FichiersExclus->Joint(";"), "ancien.qrb");
    editeur.reponse = true;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->FichiersExclus->Joint(";"), "nouveau.qrb");
}

TEST_F(BoutonsQrb, SafeFolders)
{
    // ".." is refused only as a whole path segment, so "/a..b/c" and "/..a" pass. A missing
    // leading slash and backslashes are accepted too.
    for (const char* sur : {"", "/", "/a/b", "a", "a\\b", "/a..b/c", "/..a"})
        EXPECT_TRUE(Q::RepertoireRelatifSur(sur)) << sur;
    // Refused are a ".." segment at the start, middle or end with either separator, a drive
    // letter, and a double slash at the start, since these can lead out of the base folder.
    for (const char* refuse : {"..", "/../x", "/a/..", "a\\..\\..\\b", "C:/x", "c:", "//srv/x", "\\\\srv\\x"})
        EXPECT_FALSE(Q::RepertoireRelatifSur(refuse)) << refuse;
}

TEST_F(BoutonsQrb, RefreshLaysOutWithoutLabelOutsidePrintLayouts)
{
    auto z = Zone<Q>();
    // Only the difference counts, because making the control may already have resized it.
    const int avant = Ctrl(*z).redimensionnements;
    z->ActualiseControle(false);
    EXPECT_EQ(Ctrl(*z).redimensionnements, avant + 1);
    EXPECT_EQ(Ctrl(*z).titre, "");
    // In a print layout the refresh must leave the control alone, so the count does not move.
    Charge(4, true);
    auto imprimee = Zone<Q>();
    const int n = Ctrl(*imprimee).redimensionnements;
    imprimee->ActualiseControle(false);
    EXPECT_EQ(Ctrl(*imprimee).redimensionnements, n);
}

} // namespace
