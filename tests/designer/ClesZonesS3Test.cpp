// The loader's branches of the dynamic-image, menu, slide-show and palette zones: lines become
// zones of their classes, the size mode keys, keys of other types ignored, lines written back.
#include <gtest/gtest.h>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLImageDynamique.h"
#include "zones/ZoneTypeHTMLMenu.h"
#include "zones/ZoneTypeHTMLPalette.h"
#include "zones/ZoneTypeHTMLSlide.h"

namespace {

// Loads one zone line at a time through the real loader and checks the zone object and the line it
// writes back. The constructor fills a registry with the zone models and gives them dummy
// controls, so no real window control is needed. Zones wraps the line in a minimal screen
// document, attaches a designer window to its form and loads the zones into that window. Each call
// replaces the document, so zones from one call must not be used after the next.
class ClesS3 : public ::testing::Test {
protected:
    ClesS3()
    {
        // The models come first because the loop below walks the types they register.
        InscritModelesZones(registre);
        for (const TTypeZoneInscrit& t : registre.DonneTypes())
            registre.InscritControle(t.Code, FabriqueDouble<FauxControle>);
        registre.InscritControleOpaque(FabriqueDouble<FauxControle>);
    }
    ~ClesS3() override
    {
        // No document exists if a test ends before loading a line, hence the check.
        if (doc)
            doc->Vide();
    }
    // The zones of a screen form holding the line.
    const std::vector<TTableauZoneType*>& Zones(const std::string& ligne)
    {
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_formulaire:Hauteur=400]\n        " +
                       ligne + "\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        auto* w = new FenetreConcepteur;
        w->DonneStructure()->Formulaire = f.at(0);
        // The form receives the window along with the function that deletes it, so the test does
        // not delete it itself.
        f.at(0)->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, f.at(0), doc->TrouveBloc("tpl_traitement", 0), doc.get());
        return w->DonneStructure()->DonneListeZones();
    }
    std::string Ligne(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "");
        return t;
    }

    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    std::unique_ptr<TStructureQRB> doc;
};

TEST_F(ClesS3, SizeModeOfTheDynamicImage)
{
    // The last key read wins: CONSERVATION followed by GarderTailleReelle=Non ends as DEFORMATION.
    // Only the exact spelling Oui turns the old key on, and an unknown TailleImage text is kept as
    // it is.
    const std::pair<const char*, const char*> cas[] = {
        {"", "DEFORMATION"},
        {",TailleImage=CONSERVATION", "CONSERVATION"},
        {",GarderTailleReelle=Oui", "CONSERVATION"},
        {",GarderTailleReelle=oui", "DEFORMATION"},
        {",TailleImage=CONSERVATION,GarderTailleReelle=Non", "DEFORMATION"},
        {",GarderTailleReelle=Oui,TailleImage=DEFORMATION", "DEFORMATION"},
        {",TailleImage=n'importe quoi", "n'importe quoi"},
    };
    for (const auto& [cles, attendu] : cas) {
        const auto& z = Zones(std::string("[Type=OBJET_IMAGE_DYNAMIQUE_HTML,Id=I1,Left=10,Top=10,Width=50,Height=40") +
                              cles + "]");
        ASSERT_EQ(z.size(), 1u);
        auto* image = dynamic_cast<TZoneTypeHTMLImageDynamique*>(z[0]);
        ASSERT_NE(image, nullptr) << cles;
        EXPECT_EQ(image->TailleImage, attendu) << cles;
        // Only the kept ratio is written back; anything else reads as the default next time.
        const std::string ligne = Ligne(*image);
        EXPECT_EQ(ligne.find("GarderTailleReelle"), std::string::npos);
        // Compares two booleans, so the key must be there for CONSERVATION and missing for the
        // other values. The bracket in the searched text also requires it to be the last key.
        EXPECT_EQ(ligne.find(",TailleImage=CONSERVATION]") != std::string::npos,
                  std::string(attendu) == "CONSERVATION")
            << ligne;
    }
}

TEST_F(ClesS3, ContentZonesReadOnlyTheCommonKeys)
{
    const std::pair<const char*, std::uint16_t> cas[] = {
        {"OBJET_MENU_HTML", ZONE_MENU}, {"OBJET_SLIDE_HTML", ZONE_SLIDE}, {"OBJET_PALETTE_HTML", ZONE_PALETTE}};
    for (const auto& [mot, code] : cas) {
        // TailleImage and Texte belong to other types; they are put here to show that they neither
        // disturb the zone nor come back when it is written.
        const std::string ligne =
            std::string("[Type=") + mot + ",Id=C1,ClasseCSS=barre,Left=10,Top=10,Width=50,Height=40,TailleImage=CONSERVATION,Texte|FR=x]";
        const auto& z = Zones(ligne);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0]->CodeType, code);
        EXPECT_EQ(z[0]->ClasseCSS, "barre");
        // The class expected depends on the code, so a zone with the right code but built from
        // another class still fails.
        const bool classe = code == ZONE_MENU ? dynamic_cast<TZoneTypeHTMLMenu*>(z[0]) != nullptr
                            : code == ZONE_SLIDE ? dynamic_cast<TZoneTypeHTMLSlide*>(z[0]) != nullptr
                                                 : dynamic_cast<TZoneTypeHTMLPalette*>(z[0]) != nullptr;
        EXPECT_TRUE(classe) << mot;
        const std::string ecrit = Ligne(*z[0]);
        EXPECT_EQ(ecrit.find("TailleImage"), std::string::npos) << ecrit;
        EXPECT_EQ(ecrit.find("Texte"), std::string::npos) << ecrit;
        // The line must end with its bracket and a CR LF pair. A text shorter than three
        // characters would make substr throw.
        EXPECT_EQ(ecrit.substr(ecrit.size() - 3), "]\r\n");
    }
}

} // namespace
