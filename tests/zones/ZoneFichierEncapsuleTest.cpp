// The embedded-file zone: the base line only, the field part of its identifier on the control,
// its inspector without rows of its own, its copy and its refresh styled as a text area.
#include <gtest/gtest.h>

#include <filesystem>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/TexteAnsi.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementS5.h"
#include "zones/ZoneTypeHTMLFichierEncapsule.h"

namespace {
using namespace plat::litteraux;
using s5test::ZonesS5;
using E = TZoneTypeHTMLFichierEncapsule;

// The caption is one space followed by what comes after the first dot, so "A.B.C" gives " B.C" and
// not " C". An identifier without a dot is shown whole, and an empty one gives an empty caption
// without the space.
TEST_F(ZonesS5, EmbeddedFileCaptionIsTheFieldPartOfTheIdentifier)
{
    const struct {
        const char *id, *texte;
    } cas[] = {{"CLIENT.CONTRAT", " CONTRAT"}, {"CONTRAT", " CONTRAT"}, {"A.B.C", " B.C"}, {"", ""}};
    for (const auto& c : cas) {
        E z(fenetre.DonneStructure(), Bloc(), false);
        // The identifier must be set before the control is created: the caption is checked right
        // after creation, with no refresh in between.
        z.Id = c.id;
        z.CreeControle(&fenetre, 0, 0, 0, 0);
        EXPECT_EQ(z.CodeType, 1028);
        EXPECT_EQ(Ctrl(z).texte, c.texte) << c.id;
        EXPECT_EQ(Propres(z), "]\r\n");
    }
}

TEST_F(ZonesS5, EmbeddedFileInspectorHasOnlyTheIdentifierAndBaseRows)
{
    auto z = Zone<E>(true);
    // Sets a size that the dialog must leave alone although the zone is opened as a new one; the
    // last two checks expect 50 again on the control and the frame.
    z->Controle->AffecteTailleContenu(50, 20);
    inspecteur.saisies = {{"Identifiant", "DOC.FICHIER"}};
    s5test::Cadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    EXPECT_EQ(inspecteur.titreVu, "Fichier encapsulé"_ansi);
    ASSERT_GE(inspecteur.vues.size(), 4u);
    EXPECT_EQ(inspecteur.vues[0].libelle, "Identifiant");
    EXPECT_EQ(inspecteur.vues[1], (LigneVue {"-", "", ""}));
    EXPECT_EQ(inspecteur.vues[2], (LigneVue {"-", "", ""}));
    EXPECT_EQ(inspecteur.vues[3], (LigneVue {"-", "", ""}));
    for (const LigneVue& v : inspecteur.vues)
        EXPECT_NE(v.libelle, "Paramètres spécifiques de l'objet"_ansi);
    // The base rows follow at once, beginning with the general block.
    EXPECT_EQ(inspecteur.vues[4], (LigneVue {"section", std::string("Paramètres généraux"_ansi), ""}));
    EXPECT_EQ(z->Id, "DOC.FICHIER");
    EXPECT_EQ(Ctrl(*z).texte, " FICHIER");
    // No default size; the frame keeps what the position rows gave it.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 50);
    EXPECT_EQ(cadre.largeur, 50);
}

TEST_F(ZonesS5, EmbeddedFileCopyTakesTheBaseAndTheBox)
{
    auto z = Zone<E>(false);
    z->Id = "T.F";
    z->MobileOk = true;
    z->Controle->AffecteMarges(1, 2, 3, 4);
    // The new identifier "T.G" must drive the caption, giving " G"; reusing the source's caption
    // would show " F".
    E copie(*z, &fenetre, 106, 53, 20, 20, "T.G");
    EXPECT_EQ(copie.Id, "T.G");
    EXPECT_EQ(Ctrl(copie).texte, " G");
    EXPECT_EQ(copie.Controle->MargeBas, 4);
    // MobileOk was set once the source's control already existed, so the copy has to mark its own
    // control from the flag.
    EXPECT_TRUE(Ctrl(copie).marqueur);
}

TEST_F(ZonesS5, EmbeddedFileRefreshGuardedAndStyledAsATextArea)
{
    const struct {
        int type;
        bool impression, agit;
    } cas[] = {{2, false, true}, {3, false, true}, {0, false, false}, {4, true, false}};
    for (const auto& c : cas) {
        Charge(c.type, c.impression);
        auto z = Zone<E>(false);
        // Makes the zone's visibility tell whether the refresh ran: an active refresh hides a
        // system zone.
        z->Systeme = true;
        // Taken before the refresh, because creating the control may already have set a font; what
        // counts is the difference of one.
        const int polices = Ctrl(*z).polices;
        z->ActualiseControle(false);
        EXPECT_EQ(Ctrl(*z).polices, polices + (c.agit ? 1 : 0)) << c.type;
        // Guarded refresh: a system zone stays visible where it does nothing.
        EXPECT_EQ(z->Controle->EstVisible(), !c.agit) << c.type;
    }
}

TEST_F(ZonesS5, EmbeddedFileTakesTheTextAreaStyle)
{
    // Without style sheets the default rendering stays.
    auto sans = Zone<E>(false);
    sans->ActualiseControle(false);
    EXPECT_EQ(sans->Controle->MargeGauche, 0);

    vttest::TempDir dir;
    TDossierOuvert dossier {dir.str(), dir.str(), "demo"};
    // This global and the style manager below point at locals of the test, so both are set back to
    // null before those locals go out of scope.
    DossierOuvert = &dossier;
    std::filesystem::create_directories(dir / "system" / "css");
    std::filesystem::create_directories(dir / "system" / "theme");
    vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
    // The rule is written for textarea.doc, so class "doc" finds it only if the zone is looked up
    // as a text area. The padding of 4px becomes the left margin 4, the top border 2 and the font
    // size 20.
    vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css",
                       "/*#{BUILDER-MEMO}#*/\r\ntextarea.doc\r\n{\r\npadding: 4px;\r\nborder-top: 2px solid red;\r\n"
                       "font-size: 20px;\r\n}\r\n");
    TGestionnaireClasseCSS css;
    css.ChargeFeuillesStyle(false);
    GestionnaireClasseCSS = &css;
    auto z = Zone<E>(false);
    z->ClasseCSS = "doc";
    z->ActualiseControle(false);
    GestionnaireClasseCSS = nullptr;
    DossierOuvert = nullptr;
    EXPECT_EQ(z->Controle->MargeGauche, 4);
    EXPECT_EQ(z->Controle->LargeurBordureHaut, 2);
    EXPECT_EQ(Ctrl(*z).police.Taille, 20);
}

} // namespace
