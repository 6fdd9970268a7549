// The password zone: its line (login formula escaped, picture as a file name, the four character
// rules, the minimum length always), its inspector rows both ways, its copy and its refresh.
#include "platform/CodePage.h"
#include "EnvironnementS6.h"
#include "zones/TextesInspecteur.h"
#include "zones/TextesS6.h"
#include "zones/ZoneTypeHTMLMotPasse.h"

namespace {
using P = TZoneTypeHTMLMotPasse;
namespace tx = textes::zones::s6;

// Shared start of the expected lines, left without its closing bracket. Each case supplies the
// rest, from the comma before its first own key to the bracket.
constexpr const char* Debut = "  [Type=OBJET_MOT_PASSE_HTML,Id=Z1,Left=13,Top=27,Width=80,Height=40";

using ZoneMotPasse = EnvironnementS6;

// The minimum length is text, so its default is the string "0" and not a number. The four rules
// are joined by OR, so one true flag is enough to fail the check.
TEST_F(ZoneMotPasse, Defaults)
{
    auto z = Zone<P>();
    EXPECT_EQ(z->CodeType, 1029);
    EXPECT_EQ(z->AlignementCSS, 3);
    EXPECT_EQ(z->NbCaracteres, "0");
    EXPECT_FALSE(z->Majuscule || z->Minuscule || z->Numerique || z->Special);
}

// Each case pairs a setter with the end of the line it must give. FmlLoginUser and NbCaracteres
// are written even when empty, whereas the picture, the rules and the inhibit key appear only once
// set.
TEST_F(ZoneMotPasse, WholeLines)
{
    const std::pair<std::function<void(P&)>, std::string> cas[] = {
        {[](P&) {}, ",FmlLoginUser=,NbCaracteres=0]"},
        {[](P& z) {
             // Commas and square brackets gain a backslash, while braces and parentheses pass
             // unchanged.
             z.FmlLoginUser = "Concat({LOGIN}, [X])";
             // The folder part is dropped on writing, so sous\fond.png becomes Image=fond.png.
             z.Image = "sous\\fond.png";
             z.Majuscule = z.Minuscule = z.Numerique = z.Special = true;
             z.NbCaracteres = "8";
             z.InhiberSiFormulaireNON = true;
         },
         ",FmlLoginUser=Concat({LOGIN}\\, \\[X\\]),Image=fond.png,Majuscule=Oui,Minuscule=Oui,Numerique=Oui,"
         "Special=Oui,NbCaracteres=8,InhiberSiFormulaireNON=1]"},
        {[](P& z) {
             z.Numerique = true;
             // An empty length still leaves its key in the line, with nothing after the equals
             // sign.
             z.NbCaracteres = "";
         },
         ",FmlLoginUser=,Numerique=Oui,NbCaracteres=]"},
        {[](P& z) { z.NbCaracteres = "douze"; }, ",FmlLoginUser=,NbCaracteres=douze]"},
    };
    for (const auto& [regle, attendu] : cas) {
        auto z = Zone<P>();
        regle(*z);
        // The expected end is printed on failure because the cases carry no name.
        EXPECT_EQ(Ligne(*z), std::string(Debut) + attendu + "\r\n") << attendu;
    }
}

TEST_F(ZoneMotPasse, CopyKeepsEverySetting)
{
    auto z = Zone<P>();
    z->FmlLoginUser = "{LOGIN}";
    z->Image = "fond.png";
    z->Special = z->Minuscule = true;
    z->NbCaracteres = "6";
    z->MobileOk = true;
    // The empty last argument gives no new identifier, so the copy takes the source's Z1.
    P copie(*z, &fenetre, 20, 30, 80, 40, "");
    EXPECT_EQ(copie.Id, "Z1");
    copie.Row = z->Row;   // a smartphone copy takes the next row
    // Comparing whole lines covers all the written settings at once, which is why Row had to be
    // made equal first.
    EXPECT_EQ(Ligne(copie), Ligne(*z));
    EXPECT_TRUE(C(copie).marqueur);
}

// One inspector run covers both directions: vues holds the rows as the zone offered them, saisies
// the answers read back afterwards. Numerique is therefore shown as Oui and ends up false.
TEST_F(ZoneMotPasse, RowsAndTheirReading)
{
    auto z = Zone<P>();
    z->Image = "fond.png";
    z->Numerique = true;
    // Minuscule gets no answer here, so it must come back as it was shown.
    inspecteurS6.saisies = {{S(tx::LoginUtilisateur), "{USER}"},
                            {S(tx::Majuscule), "Oui"},
                            {S(tx::Numerique), "Non"},
                            {S(tx::Special), "Oui"},
                            {S(tx::NbCaracteres), "abc"},
                            {S(tx::IgnorerInhiberSi), "Oui"}};
    // Filled in by the callback while the rows exist and checked once the call has returned.
    TListeTabStrings* offertes = nullptr;
    std::string repertoire;
    inspecteurS6.editeurs = [&](TListeLignesInspecteur& lignes) {
        offertes = ChercheLigneInspecteur(lignes, tx::LoginUtilisateur)->ZonesEcran;
        TParamValeurInspecteur* image = ChercheLigneInspecteur(lignes, tx::ImageFond);
        repertoire = image->Repertoire;
        EXPECT_EQ(image->Image.ImageFixe, "fond.png");
        // The picture answer goes through the row's Image and not through saisies; the zone must
        // read it from there.
        image->Image.ImageFixe = "autre.png";   // the picture dialog's choice
    };
    // The position rows resize the frame; the control then takes the frame's size.
    inspecteurS6.saisies["Largeur"] = "120";
    // Added after the list above because assigning that list replaces the whole map.
    inspecteurS6.saisies["Hauteur"] = "33";
    CadreS6 cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    const auto& v = inspecteurS6.vues;
    const std::vector<LigneVue> propres = {
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...Formule", S(tx::LoginUtilisateur), ""},
        {"...ParametresImageFondBouton", S(tx::ImageFond), "fond.png"},
        {"combo:Oui;Non", S(tx::Majuscule), "Non"},
        {"combo:Oui;Non", S(tx::Minuscule), "Non"},
        {"combo:Oui;Non", S(tx::Numerique), "Oui"},
        {"combo:Oui;Non", S(tx::Special), "Non"},
        {"texte", S(tx::NbCaracteres), "0"},
        {"combo:Oui;Non", S(tx::IgnorerInhiberSi), "Non"},
        {"-", "", ""},
    };
    // Stops the test before the range below could run past the end of a shorter list.
    ASSERT_GE(v.size(), 12u);
    // The first two rows are skipped, then the ten from index 2 to 11 are compared in order.
    EXPECT_EQ(std::vector<LigneVue>(v.begin() + 2, v.begin() + 12), propres);
    // Compares addresses: the formula row must be attached to the zone's own table and not to a
    // copy of it.
    EXPECT_EQ(offertes, z->ListeChampsFormules.get());
    EXPECT_EQ(repertoire, dir.str() + "\\system\\images\\");
    EXPECT_EQ(z->FmlLoginUser, "{USER}");
    EXPECT_EQ(z->Image, "autre.png");
    EXPECT_TRUE(z->Majuscule && !z->Minuscule && !z->Numerique && z->Special);
    // Text that is no number is kept as typed.
    EXPECT_EQ(z->NbCaracteres, "abc");
    EXPECT_TRUE(z->InhiberSiFormulaireNON);
    // The control follows the frame, which keeps its size; then the refresh.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 120);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 33);
    EXPECT_EQ(cadre.largeur, 120);
    // The last picture given to the control is the new choice, so the refresh comes after the rows
    // are read.
    EXPECT_EQ(C(*z).images.back(), "autre.png");
}

TEST_F(ZoneMotPasse, PictureRowShowsAucuneWithoutPicture)
{
    auto z = Zone<P>();
    // The inspector is cancelled, yet its rows have been recorded and can still be checked.
    inspecteurS6.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(ChercheVue(inspecteurS6.vues, tx::ImageFond), "Aucune");
}

TEST_F(ZoneMotPasse, RefreshGuardStyleAndPicture)
{
    Feuille("/*#{BUILDER-BUTTON}#*/\nbutton.vert\n{\nbackground-color: #00FF00;\n}\n");
    // Each case gives the screen type, the print flag and whether the refresh must act. Only type
    // 2 does here; types 0 and 4 must leave the control untouched.
    for (const auto& [type, impression, agit] :
         {std::tuple{2, false, true}, std::tuple{0, false, false}, std::tuple{4, true, false}}) {
        Charge(type, impression);
        auto z = Zone<P>();
        z->ClasseCSS = "vert";
        z->Image = "fond.png";
        z->ActualiseControle(false);
        // One refresh hands over exactly one picture; a refresh that is held back hands over none.
        EXPECT_EQ(C(*z).images.size(), agit ? 1u : 0u) << type;
        if (agit) {
            EXPECT_EQ(C(*z).fond, CouleurRGB(0, 255, 0));
            EXPECT_EQ(C(*z).alignement, 1);   // the style's alignment (none: left)
        }
    }
    // Without a style the window's colour; a name leading out of the picture folder shows none.
    Charge(2);
    auto z = Zone<P>();
    z->Image = "..\\..\\secret.png";
    z->ActualiseControle(false);
    EXPECT_TRUE(C(*z).fondProprietaire);
    // One entry with no name means the refresh ran and cleared the picture, unlike the held-back
    // cases above, where the list stays empty.
    EXPECT_EQ(C(*z).images, std::vector<std::string>{""});
}

} // namespace
