// The loader's keys of the media-buttons, password, radio-button and text slide-show zones:
// presence flags, picture names made paths inside the dossier (names that lead out refused),
// "Oui" flags, and numbers that are not.
#include <gtest/gtest.h>

#include <functional>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLBoutonRadio.h"
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"
#include "zones/ZoneTypeHTMLMotPasse.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"

namespace {

// Each call to Zone builds a one-line document, loads it on a new window and returns the zone as
// its own type, so the tests only compare fields with the keys they wrote. The open folder is a
// global, set here because picture names are resolved against it.
class ChargeurS6 : public ::testing::Test {
protected:
    ChargeurS6()
    {
        // The models come first, because the loop below asks the registry for the types they
        // registered and gives each a fake control.
        InscritModelesZones(registre);
        for (const TTypeZoneInscrit& t : registre.DonneTypes())
            registre.InscritControle(t.Code, FabriqueDouble<FauxControle>);
        DossierOuvert = &dossier;
    }
    ~ChargeurS6() override
    {
        if (doc)
            doc->Vide();
        // The global points to a member of this fixture, so it is cleared before that member
        // disappears, and after the zones are gone.
        DossierOuvert = nullptr;
    }
    template <class Z>
    Z& Zone(const std::string& items)
    {
        // Replaces the previous document, so a reference returned by an earlier call must no
        // longer be used.
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_formulaire:Hauteur=400]\n        [" + items + "]\n    [/tpl_formulaire]\n"
                       "[/tpl_traitement]\n");
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        auto* w = new FenetreConcepteur;
        w->DonneStructure()->Formulaire = f.at(0);
        f.at(0)->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, f.at(0), doc->TrouveBloc("tpl_traitement", 0), doc.get());
        const auto zones = w->DonneStructure()->DonneListeZones();
        // A non-fatal check, as gtest's ASSERT macros cannot be used in a function that returns a
        // value. With no zone, at(0) throws; with a zone of another type, the cast to a reference
        // throws.
        EXPECT_EQ(zones.size(), 1u);
        return dynamic_cast<Z&>(*zones.at(0));
    }

    EnvironnementZones env;
    TDossierOuvert dossier{"C:\\dossiers\\demo", "C:\\dossiers", "demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    std::unique_ptr<TStructureQRB> doc;
};

TEST_F(ChargeurS6, MediaButtons)
{
    using M = TZoneTypeHTMLBoutonsMagnetoscope;
    // Without any key the four buttons are shown and the start picture is empty.
    auto& d = Zone<M>("Type=OBJET_BOUTONS_MAGNETOSCOPE,Id=N");
    EXPECT_TRUE(d.BoutonDebutVisible && d.BoutonPrecedentVisible && d.BoutonSuivantVisible && d.BoutonFinVisible);
    EXPECT_EQ(d.ImageDebutMagnetoscope, "");

    // The hiding keys count by their presence: "0" and an empty value both hide the button.
    auto& z = Zone<M>("Type=OBJET_BOUTONS_MAGNETOSCOPE,Id=N,ImageFinCacheeOk=0,ImagePrecedentCacheeOk=,"
                      "ImageDebutMagnetoscope=deb.png,ImageSuivantMagnetoscope=sous\\suiv.png,"
                      "ImagePrecedentMagnetoscope=..\\..\\secret.png,ImageFinMagnetoscope=C:\\autre\\fin.png,"
                      "TriDeplacementMagnetoscope=NOM,FiltreFixeBDD=A\\,B,ListeAsservie=LST");
    EXPECT_TRUE(z.BoutonDebutVisible && z.BoutonSuivantVisible);
    EXPECT_FALSE(z.BoutonFinVisible || z.BoutonPrecedentVisible);
    // An accepted name becomes a full path under system\images of the open folder, and a subfolder
    // is kept.
    EXPECT_EQ(z.ImageDebutMagnetoscope, "C:\\dossiers\\demo\\system\\images\\deb.png");
    EXPECT_EQ(z.ImageSuivantMagnetoscope, "C:\\dossiers\\demo\\system\\images\\sous\\suiv.png");
    // Climbing out with ".." and giving an absolute path both leave the name empty.
    EXPECT_EQ(z.ImagePrecedentMagnetoscope, "");
    EXPECT_EQ(z.ImageFinMagnetoscope, "");
    EXPECT_EQ(z.TriDeplacementMagnetoscope, "NOM");
    EXPECT_EQ(z.FiltreFixeBDD, "A,B");
    EXPECT_EQ(z.ListeAsservie, "LST");
}

TEST_F(ChargeurS6, Password)
{
    using P = TZoneTypeHTMLMotPasse;
    // NbCaracteres stays text: "0" when the key is missing, empty when it is given empty, and
    // "huit" as written. The picture keeps its bare name here instead of becoming a path, and
    // names that go up or to a network share are emptied. The four character flags need exactly
    // "Oui", so "oui" and "1" leave them off and the result is "Ms", whereas
    // InhiberSiFormulaireNON is set by "1".
    const std::tuple<const char*, std::function<std::string(P&)>, const char*> cas[] = {
        {"", [](P& z) { return z.NbCaracteres + "|" + z.Image; }, "0|"},
        {",NbCaracteres=12,Image=fond.png", [](P& z) { return z.NbCaracteres + "|" + z.Image; }, "12|fond.png"},
        {",NbCaracteres=,Image=..\\fond.png", [](P& z) { return z.NbCaracteres + "|" + z.Image; }, "|"},
        {",NbCaracteres=1 2,Image=\\\\serveur\\x.png", [](P& z) { return z.NbCaracteres + "|" + z.Image; }, "1 2|"},
        {",NbCaracteres=huit", [](P& z) { return z.NbCaracteres; }, "huit"},
        {",Majuscule=Oui,Minuscule=oui,Numerique=1,Special=Oui",
         [](P& z) {
             // One letter per flag that is on, so a single string shows the four of them.
             return std::string(z.Majuscule ? "M" : "") + (z.Minuscule ? "m" : "") + (z.Numerique ? "n" : "") +
                 (z.Special ? "s" : "");
         },
         "Ms"},
        {",FmlLoginUser={LOGIN}\\, 1,InhiberSiFormulaireNON=1",
         [](P& z) { return z.FmlLoginUser + (z.InhiberSiFormulaireNON ? "|1" : "|0"); }, "{LOGIN}, 1|1"},
    };
    for (const auto& [items, champ, attendu] : cas) {
        // The items begin with a comma because they continue the line after the Id.
        auto& z = Zone<P>(std::string("Type=OBJET_MOT_PASSE_HTML,Id=P") + items);
        EXPECT_EQ(champ(z), attendu) << items;
    }
}

TEST_F(ChargeurS6, RadioButtons)
{
    using R = TZoneTypeHTMLBoutonRadio;
    // The frame is on by default and a value other than "Oui" turns it off, even "oui". The memory
    // flag works from the other side: it is off by default, and "1" does not turn it on.
    const std::tuple<const char*, bool, const char*, bool> cas[] = {
        {"", true, "VERTICALE", false},
        {",CadreRadios=Non,PresentationRadios=HORIZONTALE,MemoriseDerniereSaisieOk=Oui", false, "HORIZONTALE", true},
        {",CadreRadios=oui,MemoriseDerniereSaisieOk=1", false, "VERTICALE", false},
        {",CadreRadios=Oui", true, "VERTICALE", false},
    };
    for (const auto& [items, cadre, presentation, memorise] : cas) {
        // The font keys are the same in each case, to check that they load beside the radio keys
        // and that the font text is kept unchanged.
        auto& z = Zone<R>(std::string("Type=OBJET_BOUTON_RADIO,Id=R,Fonte=Arial;9;;0-0-0,PoliceOk=Oui") + items);
        EXPECT_EQ(z.CadreRadios, cadre) << items;
        EXPECT_EQ(z.PresentationRadios, presentation) << items;
        EXPECT_EQ(z.MemoriseDerniereSaisieOk, memorise) << items;
        EXPECT_TRUE(z.PoliceOk);
        EXPECT_EQ(z.Fonte, "Arial;9;;0-0-0");
    }
}

TEST_F(ChargeurS6, TextSlideShowDurations)
{
    using T = TZoneTypeHTMLSlideTexte;
    // Numbers are read from the start of the text: "12s" gives 12, " 7" gives 7 and "abc" gives 0.
    // An empty DureeMessage keeps its default of 20, unlike an explicit 0, which is stored.
    // Negative values are not clamped.
    const std::tuple<const char*, int, int> cas[] = {
        {"", 20, 10},
        {",DureeMessage=12s,DureeAnimation=3", 12, 3},
        {",DureeMessage=,DureeAnimation=abc", 20, 0},
        {",DureeMessage=-5,DureeAnimation= 7", -5, 7},
        {",DureeMessage=0", 0, 10},
    };
    for (const auto& [items, message, animation] : cas) {
        auto& z = Zone<T>(std::string("Type=OBJET_SLIDE_TEXTE,Id=S") + items);
        EXPECT_EQ(z.DureeMessage, message) << items;
        EXPECT_EQ(z.DureeAnimation, animation) << items;
    }
}

} // namespace
