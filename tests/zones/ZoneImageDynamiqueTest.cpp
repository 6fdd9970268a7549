// The dynamic-image zone: its line, defaults, copy, inspector rows and their application (the
// formula entry of the screen and the task), and the refresh of its control on every screen.
#include <gtest/gtest.h>

#include <memory>

#include "zones/TextesInspecteur.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "zones/ControlesSuite.h"
#include "zones/RegistreZones.h"
#include "zones/TextesS3.h"
#include "zones/TextesSuite.h"
#include "zones/ZoneTypeHTMLImageDynamique.h"

namespace {

namespace ts = textes::zones::s3;

class ControleTitre : public FauxControle, public TControleTitre {
public:
    void AffecteTitre(const std::string& t) override { titre = t; }
    std::string DonneTitre() const override { return titre; }
    void Redimensionne() override
    {
        // Counts the call, then forwards it so the base double still does its own bookkeeping.
        ++relayouts;
        FauxControle::Redimensionne();
    }
    std::string titre;
    int relayouts = 0;
};

// Builds a screen whose form already holds a formula for I1. Without the config block the screen
// has neither a type nor a table, a case the inspector rows depend on.
std::string Ecran(int type, bool impression, bool config = true)
{
    std::string t = impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "";
    t += "[tpl_traitement]\n";
    if (config)
        t += "    [tpl_config]\n        TypeTraitement=" + std::to_string(type) + "\n        TableBDD=CLIENT\n"
             "    [/tpl_config]\n";
    t += "    [tpl_contexte]\n        [tpl_formule_toujours]\n            [tpl_fml]{I1}=\"photo.png\"[/tpl_fml]\n"
         "        [/tpl_formule_toujours]\n        [tpl_formulaire:Hauteur=200]\n        [/tpl_formulaire]\n"
         "    [/tpl_contexte]\n[/tpl_traitement]\n";
    return t;
}

class ImageDynamique : public ::testing::Test {
protected:
    ImageDynamique()
    {
        registre.InscritControle(ZONE_IMAGE_DYNAMIQUE, &FabriqueDouble<ControleTitre>);
        Charge(2, false);
    }
    // Rebuilds the document, the window's form and the zone together, because the zone is
    // constructed on a block of that document.
    void Charge(int type, bool impression, bool config = true, bool avecFormulaire = true)
    {
        // Goes first: replacing the document while the old zone lives would leave that zone on
        // freed blocks.
        zone.reset();
        doc = Document(Ecran(type, impression, config));
        doc->Impression = impression;
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        formulaire = f.at(0);
        // The window can be left without a form while the fixture keeps its own pointer, so
        // Formule can still read the entry.
        fenetre.DonneStructure()->Formulaire = avecFormulaire ? formulaire : nullptr;
        zone = std::make_unique<TZoneTypeHTMLImageDynamique>(fenetre.DonneStructure(),
                                                             doc->TrouveBloc("tpl_traitement", 0));
        // Must match the {I1} entry of the screen text, or the zone would start without a formula.
        zone->Id = "I1";
        zone->CreeControle(&fenetre, 20, 30, 100, 80);
    }
    ControleTitre& Ctrl() { return dynamic_cast<ControleTitre&>(*zone->Controle); }
    std::string Formule() const { return TFormulaireQRB::LitFormuleZone(formulaire, "tpl_formule_toujours", "I1"); }
    // Flattens the rows to labels, with "#" before section titles and "-" for separators, so a
    // title can't be mistaken for a row of the same name.
    std::vector<std::string> Libelles() const
    {
        std::vector<std::string> r;
        for (const LigneVue& v : inspecteur.vues)
            r.push_back(v.genre == "section" ? "#" + v.libelle : v.genre == "-" ? "-" : v.libelle);
        return r;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    TFormulaireQRB* formulaire = nullptr;
    FausseFenetre fenetre;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    // Declared last so that it is destroyed first, while the document, window and registry it was
    // built with still exist.
    std::unique_ptr<TZoneTypeHTMLImageDynamique> zone;
};

// The key is written for the exact text "CONSERVATION" alone. Lower case, an empty value or
// "1,5[x]" count as the default and leave just the closing bracket, so such a value isn't kept in
// the line.
TEST_F(ImageDynamique, LineEndsWithTheOwnKeyOnlyForAKeptRatio)
{
    EXPECT_EQ(zone->CodeType, ZONE_IMAGE_DYNAMIQUE);
    EXPECT_EQ(zone->TailleImage, "DEFORMATION");
    const std::pair<const char*, const char*> cas[] = {
        {"DEFORMATION", "]\r\n"},
        {"CONSERVATION", ",TailleImage=CONSERVATION]\r\n"},
        {"conservation", "]\r\n"},
        {"", "]\r\n"},
        {"1,5[x]", "]\r\n"},
    };
    for (const auto& [taille, fin] : cas) {
        zone->TailleImage = taille;
        std::string base, ligne;
        // The qualified call bypasses the zone's override and yields the common part without its
        // closing bracket; the full line must be exactly this plus the expected ending.
        zone->TTableauZoneType::EcritLigneZone(base, "    ");
        zone->EcritLigneZone(ligne, "    ");
        EXPECT_EQ(ligne, base + fin) << taille;
        EXPECT_EQ(ligne.rfind("    [Type=OBJET_IMAGE_DYNAMIQUE_HTML,Id=I1,", 0), 0u);
    }
}

TEST_F(ImageDynamique, CopyKeepsTheSizeModeButNotTheScreensFormula)
{
    zone->TailleImage = "CONSERVATION";
    zone->NomCleLien = "OUVRIR";
    zone->Controle->AffecteBordures(1, 2, 3, 4);
    TZoneTypeHTMLImageDynamique copie(*zone, &fenetre, 25, 35, 100, 80, "I2");
    EXPECT_EQ(copie.Id, "I2");
    EXPECT_EQ(copie.TailleImage, "CONSERVATION");
    EXPECT_EQ(copie.NomCleLien, "OUVRIR");
    ASSERT_NE(copie.Controle, nullptr);
    EXPECT_EQ(copie.Controle->DonneGauche(), 25);
    // The formula is stored in the form under the identifier, not in the zone, so a copy named I2
    // starts without one.
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_formule_toujours", "I2"), "");
    // An empty identifier keeps the source's, and a null owner makes a copy without a control.
    TZoneTypeHTMLImageDynamique memeId(*zone, nullptr, 0, 0, 0, 0, "");
    EXPECT_EQ(memeId.Id, "I1");
    EXPECT_EQ(memeId.Controle, nullptr);
}

TEST_F(ImageDynamique, InspectorRowsDependOnTheFormAndThePrintLayout)
{
    inspecteur.reponse = false;
    // The formula row needs both the config block and a form in the window: taking away either one
    // removes it. The task row disappears in a print layout and is there in the other three cases.
    struct Cas {
        bool impression, config, formulaire;
        bool formule, tache;
    } cas[] = {
        {false, true, true, true, true},
        {true, true, true, true, false},
        {false, false, true, false, true},
        {false, true, false, false, true},
    };
    for (const Cas& c : cas) {
        Charge(2, c.impression, c.config, c.formulaire);
        EXPECT_FALSE(zone->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(inspecteur.titreVu, "Image dynamique");
        const auto l = Libelles();
        ASSERT_GE(l.size(), 5u);
        EXPECT_EQ(l[0], "Identifiant");
        EXPECT_EQ(l[1], "-");
        EXPECT_EQ(l[2], "#" + std::string(textes::zones::suite::SectionSpecifique));
        EXPECT_EQ(l[3], ts::TailleImage);
        EXPECT_EQ(inspecteur.vues[3].genre, "combo:CONSERVATION;DEFORMATION");
        // Searched by label because the position of these rows shifts when another one is absent.
        const bool formule = std::find(l.begin(), l.end(), ts::RepertoireNomImage) != l.end();
        const bool tache = std::find(l.begin(), l.end(), ts::NomTache) != l.end();
        EXPECT_EQ(formule, c.formule) << c.impression << c.config << c.formulaire;
        EXPECT_EQ(tache, c.tache) << c.impression << c.config << c.formulaire;
        if (formule && !c.impression) {
            EXPECT_EQ(l[4], ts::RepertoireNomImage);
            EXPECT_EQ(inspecteur.vues[4].genre, "...Formule");
            EXPECT_EQ(inspecteur.vues[4].valeur, "\"photo.png\"");
        }
    }
}

TEST_F(ImageDynamique, OkSetsTheSizeTheFormulaEntryAndTheTask)
{
    // Answers are matched by row label, so rows not listed keep the value they were built with.
    inspecteur.saisies = {{std::string(ts::TailleImage), "CONSERVATION"},
                          {std::string(ts::RepertoireNomImage), "\"autre.png\""},
                          {std::string(ts::NomTache), "OUVRIR"}};
    EXPECT_TRUE(zone->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(zone->TailleImage, "CONSERVATION");
    // Read back from the form: OK must replace the "photo.png" entry that the screen text started
    // with.
    EXPECT_EQ(Formule(), "\"autre.png\"");
    EXPECT_EQ(zone->NomCleLien, "OUVRIR");
    EXPECT_EQ(Ctrl().titre, "I1");

    // An emptied formula removes the entry.
    inspecteur.saisies = {{std::string(ts::RepertoireNomImage), ""}};
    EXPECT_TRUE(zone->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Formule(), "");

    // Cancel changes nothing.
    inspecteur.reponse = false;
    inspecteur.saisies = {{std::string(ts::TailleImage), "DEFORMATION"}};
    EXPECT_FALSE(zone->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(zone->TailleImage, "CONSERVATION");
}

TEST_F(ImageDynamique, RefreshShowsTheIdentifierOnEveryScreen)
{
    // Type 0 is included because this refresh has no guard on the screen type: title, layout and
    // visibility must change on all three.
    for (int type : {0, 1, 2}) {
        Charge(type, false);
        // Renamed after the control was created, so the title can only match if the refresh writes
        // it again.
        zone->Id = "PHOTO" + std::to_string(type);
        zone->Systeme = true;
        // Creation may already have laid the control out, so the check is that the count grows,
        // not that it reaches a given number.
        const int avant = Ctrl().relayouts;
        zone->ActualiseControle(true);
        EXPECT_EQ(Ctrl().titre, zone->Id);
        EXPECT_GT(Ctrl().relayouts, avant);
        EXPECT_FALSE(Ctrl().visible) << type;
    }
}

} // namespace
