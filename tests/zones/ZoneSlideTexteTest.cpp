// The text slide-show zone and its slides: the slide block written, read and removed; the zone's
// line (both durations always), its copy, its dialog run and its unguarded refresh.
#include "EnvironnementS6.h"
#include "support/TextesTest.h"
#include "zones/StrSlideTexte.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"

namespace {
using T = TZoneTypeHTMLSlideTexte;

using vttest::Crlf;

// The slide-show dialog, scripted: records what it is given, may change it, answers.
class FauxDialogue : public TServiceSlideTexte {
public:
    // The settings are copied and the slides counted before the action runs, so vu and nombreVu
    // hold what the zone passed in, not what the script then made of it.
    bool Execute(TStrSlideTexte& slides, TParamSlideTexte& p) override
    {
        ++appels;
        vu = p;
        nombreVu = slides.Items.size();
        // Calling an empty std::function throws std::bad_function_call, so a test that scripts no
        // action depends on this check.
        if (action)
            action(slides, p);
        return reponse;
    }
    std::function<void(TStrSlideTexte&, TParamSlideTexte&)> action;
    TParamSlideTexte vu;
    size_t nombreVu = 0;
    bool reponse = true;
    int appels = 0;
};

// The document holds two slide blocks, S and AUTRE, with the screen's own tpl_config between them.
// Reading, saving and removing all act on this one document, so the final text shows their
// combined result.
TEST(StrSlideTexte, ReadsSavesAndRemovesByName)
{
    EnvironnementZones env;
    auto doc = Document("[tpl_traitement]\n"
                        "    [tpl_slide_texte]\n        [tpl_config]\n            NomCle=S\n        [/tpl_config]\n"
                        "        [tpl_item_slide_texte]\n            [tpl_config]\n                TablesBDD=A;B\n"
                        "                Message=[A.NOM]\n            [/tpl_config]\n        [/tpl_item_slide_texte]\n"
                        "        [tpl_item_slide_texte]\n            [tpl_config]\n"
                        "                NbEnregExtraits=abc\n            [/tpl_config]\n"
                        "        [/tpl_item_slide_texte]\n"
                        "    [/tpl_slide_texte]\n"
                        "    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                        "    [tpl_slide_texte]\n        [tpl_config]\n            NomCle=AUTRE\n        [/tpl_config]\n"
                        "    [/tpl_slide_texte]\n"
                        "[/tpl_traitement]\n");
    TtplBlocQRB* ecran = doc->TrouveBloc("tpl_traitement", 0);
    TStrSlideTexte absent;
    // No block is named X, so no slides are taken, but Nom is left holding the name of the last
    // block passed, AUTRE.
    absent.Charge(ecran, "X");
    EXPECT_TRUE(absent.Items.empty());
    EXPECT_EQ(absent.Nom, "AUTRE");   // the last name read

    TStrSlideTexte s;
    s.Charge(ecran, "S");
    ASSERT_EQ(s.Items.size(), 2u);
    EXPECT_EQ(s.Items[0]->TablesBDD, "A;B");
    EXPECT_EQ(s.Items[0]->Message, "[A.NOM]");
    // Slide 0 has no NbEnregExtraits key and keeps the default of 1. Slide 1 has the key with the
    // text abc, which reads as 0.
    EXPECT_EQ(s.Items[0]->NbEnregExtraits, 1);
    EXPECT_EQ(s.Items[1]->NbEnregExtraits, 0);

    s.Items[1]->Descriptif = "Deux";
    s.Items[1]->NbEnregExtraits = 5;
    // Saving under an existing name replaces that block: the expected text has a single S block,
    // now placed after tpl_config instead of before it.
    s.Enregistre(ecran, "S");
    TStrSlideTexte::Supprime(ecran, "AUTRE");
    // The second removal finds no block of that name and must leave the document as it is.
    TStrSlideTexte::Supprime(ecran, "AUTRE");
    std::string t;
    doc->Serialise(t);
    // An empty TablesBDD and a NbEnregExtraits at its default of 1 are still written, while an
    // empty Message or Descriptif leaves its key out.
    EXPECT_EQ(t, Crlf("[tpl_traitement]\n"
                      "    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                      "    [tpl_slide_texte]\n        [tpl_config]\n            NomCle=S\n        [/tpl_config]\n"
                      "        [tpl_item_slide_texte]\n            [tpl_config]\n                TablesBDD=A;B\n"
                      "                Message=[A.NOM]\n                NbEnregExtraits=1\n"
                      "            [/tpl_config]\n        [/tpl_item_slide_texte]\n"
                      "        [tpl_item_slide_texte]\n            [tpl_config]\n                TablesBDD=\n"
                      "                Descriptif=Deux\n                NbEnregExtraits=5\n"
                      "            [/tpl_config]\n        [/tpl_item_slide_texte]\n"
                      "    [/tpl_slide_texte]\n"
                      "[/tpl_traitement]\n"));
}

// The bracket stays open because the tests append the keys they expect and then the closing
// bracket.
constexpr const char* Debut = "  [Type=OBJET_SLIDE_TEXTE,Id=Z1,Left=13,Top=27,Width=80,Height=40";

class ZoneSlideTexte : public EnvironnementS6 {
protected:
    FauxDialogue dialogue;
    // Declared after dialogue, so the double exists before it is installed and is destroyed only
    // after the installation has ended.
    plat::ServiceInstalle<TServiceSlideTexte> installeDialogue{&dialogue};
};

TEST_F(ZoneSlideTexte, WholeLinesAlwaysHoldBothDurations)
{
    // An untouched zone writes its defaults of 20 and 10, and a duration of 0 is written rather
    // than dropped.
    const std::pair<std::function<void(T&)>, std::string> cas[] = {
        {[](T&) {}, ",DureeMessage=20,DureeAnimation=10]"},
        {[](T& z) {
             z.DureeMessage = 0;
             z.DureeAnimation = 125;
         },
         ",DureeMessage=0,DureeAnimation=125]"},
    };
    for (const auto& [regle, attendu] : cas) {
        auto z = Zone<T>();
        regle(*z);
        EXPECT_EQ(Ligne(*z), std::string(Debut) + attendu + "\r\n") << attendu;
    }
}

TEST_F(ZoneSlideTexte, CopyKeepsTheDurationsNotTheSlides)
{
    auto z = Zone<T>();
    z->DureeMessage = 7;
    z->DureeAnimation = 3;
    TStrSlideTexte s;
    s.Items.push_back(std::make_unique<TStrItemSlideTexte>());
    // The slides are stored in the document under the zone's identifier, not in the zone. Copying
    // to Z2 creates no block of that name, so reading Z2 back gives an empty list.
    s.Enregistre(Traitement(), "Z1");
    T copie(*z, &fenetre, 25, 35, 80, 40, "Z2");
    EXPECT_EQ(copie.Id, "Z2");
    EXPECT_EQ(copie.DureeMessage, 7);
    EXPECT_EQ(copie.DureeAnimation, 3);
    TStrSlideTexte relu;
    relu.Charge(Traitement(), "Z2");
    EXPECT_TRUE(relu.Items.empty());
}

TEST_F(ZoneSlideTexte, OkStoresTheSlidesAndSettingsAndPutsTheFrameBack)
{
    auto z = Zone<T>();
    // The zone starts at 3 and the dialog answers 1, so the value passed in and the value handed
    // back can be told apart.
    z->AncrageHorizontal = 3;
    TStrSlideTexte s;
    s.Items.push_back(std::make_unique<TStrItemSlideTexte>());
    s.Items[0]->TablesBDD = "CLIENT";
    s.Enregistre(Traitement(), "Z1");
    dialogue.action = [](TStrSlideTexte& slides, TParamSlideTexte& p) {
        slides.Items.push_back(std::make_unique<TStrItemSlideTexte>());
        p.DureeMessage = 30;
        p.DureeAnimation = 2;
        p.AncrageVertical = 2;
        p.AncrageHorizontal = 1;
    };
    CadreS6 cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    EXPECT_EQ(dialogue.nombreVu, 1u);
    EXPECT_EQ(dialogue.vu.Gauche, 13);
    EXPECT_EQ(dialogue.vu.Haut, 27);
    EXPECT_EQ(dialogue.vu.Id, "Z1");
    EXPECT_EQ(dialogue.vu.DureeMessage, 20);
    EXPECT_EQ(dialogue.vu.AncrageHorizontal, 3);
    EXPECT_EQ(z->DureeMessage, 30);
    EXPECT_EQ(z->DureeAnimation, 2);
    EXPECT_EQ(z->AncrageVertical, 2);
    EXPECT_EQ(z->AncrageHorizontal, 1);
    // The dialog was given 13 and 27, but the frame is put at 20 and 30: the frame's position lies
    // 7 and 3 pixels beyond the zone's.
    EXPECT_EQ(cadre.gauche, 20);
    EXPECT_EQ(cadre.haut, 30);
    EXPECT_TRUE(fenetre.modifie);
    TStrSlideTexte relu;
    relu.Charge(Traitement(), "Z1");
    EXPECT_EQ(relu.Items.size(), 2u);
    // Vertical anchor 2 is written as the word ANCRAGE_BAS, while horizontal anchor 1 adds no key.
    EXPECT_EQ(Ligne(*z), std::string(Debut) + ",AncrageVertical=ANCRAGE_BAS,DureeMessage=30,DureeAnimation=2]\r\n");
}

TEST_F(ZoneSlideTexte, CancelChangesNothing)
{
    auto z = Zone<T>();
    // The script changes both the slides and a setting before the refusal, so the test fails if
    // either one reaches the document or the zone despite the cancel.
    dialogue.action = [](TStrSlideTexte& slides, TParamSlideTexte& p) {
        slides.Items.push_back(std::make_unique<TStrItemSlideTexte>());
        p.DureeMessage = 99;
    };
    dialogue.reponse = false;
    const std::string avant = Texte();
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Texte(), avant);
    EXPECT_EQ(z->DureeMessage, 20);
    EXPECT_FALSE(fenetre.modifie);
}

TEST_F(ZoneSlideTexte, RefreshNamesTheZoneEverywhere)
{
    // The pairs are treatment type and print flag. For type 0, and for type 4 in print without its
    // extra argument, the shared guard tested by RefreshGuard answers false, yet here the control
    // still receives its title.
    for (const auto& [type, impression] : {std::pair{2, false}, std::pair{0, false}, std::pair{4, true}}) {
        Charge(type, impression);
        auto z = Zone<T>("DEFILE");
        z->Systeme = true;
        z->ActualiseControle(false);
        EXPECT_EQ(C(*z).titre, "DEFILE");
        EXPECT_FALSE(C(*z).visible);
    }
}

} // namespace
