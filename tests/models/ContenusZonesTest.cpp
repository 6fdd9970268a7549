// The contents of menu, slide-show and palette zones: their blocks under the screen's block read
// and written whole, by name; the previews their controls are given; the edit step around the
// wizards (rename, cancel); names that would lead out of the dossier's folders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <span>

#include "dossier/DossierOuvert.h"
#include "models/AssistantsContenus.h"
#include "models/ContenusZonesModeles.h"
#include "models/StrDlgMenu.h"
#include "models/StrPalette.h"
#include "models/StrSlide.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "tests/models/Attendus.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"

using namespace plat::litteraux;

namespace {

using vttest::Crlf;

// Checks menus, slide shows and palettes from their models up to the service that edits them.
// Charge parses a one-screen document and points ecran and formulaire into it; the models read and
// write named blocks under the screen, while palette styles go to the form. Texte then serialises
// the whole document, so a test can compare what was written, and a second model loaded from the
// same block shows what comes back. The later tests put scripted wizards behind the service to
// check what it saves, what a cancel leaves alone and what the previews hold.
class Contenus : public ::testing::Test {
protected:
    // The order of the languages matters: in the models FR and EN fill the Standard texts, at
    // index 0 and 1, and RU fills the Autres texts at index 0.
    Contenus() : env({"FR", "RU", "EN"}) { Charge(Ecran("")); }
    // Puts the given blocks between the screen's config and its context, the place where the
    // models insert theirs, so a loaded text and a saved one can be compared directly. The
    // indentation is part of the format being compared.
    static std::string Ecran(const std::string& contenu)
    {
        return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=5\n    [/tpl_config]\n" + contenu +
               "    [tpl_contexte]\n        [tpl_formulaire:Hauteur=100]\n            [Type=OBJET_PALETTE_HTML,Id=P1]\n"
               "        [/tpl_formulaire]\n    [/tpl_contexte]\n[/tpl_traitement]\n";
    }
    void Charge(const std::string& texte)
    {
        // Replacing the document destroys the old one along with its blocks. Both raw pointers
        // must be taken again straight after, and a pointer kept from before a call to Charge is
        // no longer usable.
        doc = Document(texte);
        ecran = doc->TrouveBloc("tpl_traitement", 0);
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        formulaire = f.at(0);
    }
    // Serialises from the blocks in memory, so it reflects each save at once.
    std::string Texte()
    {
        std::string t;
        doc->Serialise(t);
        return t;
    }

    // Declared first, so the environment exists before the document is parsed and is destroyed
    // after it.
    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    // Points into doc, which owns the block; it follows each Charge.
    TtplBlocQRB* ecran = nullptr;
    TFormulaireQRB* formulaire = nullptr;
};

TEST_F(Contenus, NewModelsAreSavedWithTheirDefaultsRightAfterTheScreensConfig)
{
    // Saved as slide, menu, palette but expected as palette, menu, slide: each new block goes
    // directly after the screen's config and pushes the earlier ones down.
    TStrSlide().Enregistre(ecran, "S1");
    TStrDlgMenu().Enregistre(ecran, "M1");
    TStrPalette().Enregistre(ecran, formulaire, "P1");
    // Comparing the whole text also proves that nothing else in the screen moved and that each
    // default value is written out, even when it is 0 or empty.
    EXPECT_EQ(Texte(), Crlf(Ecran("    [tpl_palette]\n        [tpl_config]\n            NomCle=P1\n"
                                  "            HauteurBouton=32\n            LargeurBouton=32\n"
                                  "            IntervalleBoutons=0\n            CoefZoomSmartphone=1.25\n"
                                  "        [/tpl_config]\n    [/tpl_palette]\n"
                                  "    [tpl_menu]\n        [tpl_config]\n            NomCle=M1\n"
                                  "            TypeMenu=MENU_HORIZONTAL_VERTICAL\n            NoThemeAssocie=0\n"
                                  "        [/tpl_config]\n    [/tpl_menu]\n"
                                  "    [tpl_slide]\n        [tpl_config]\n            NomCle=S1\n"
                                  "            RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>\n            RepertoireRelatif=\n"
                                  "            RepertoireFixeOk=1\n            TypeSlideShow=TYPE_CLASSIQUE\n"
                                  "            DefilementAutomatique=1\n            DelaiAttente=2000\n"
                                  "            DelaiTransition=500\n            TypeDefilement=FONDU\n"
                                  "        [/tpl_config]\n    [/tpl_slide]\n")));
}

TEST_F(Contenus, MenuArticlesComeBackWithTheirTextsByLanguageKind)
{
    TStrDlgMenu m;
    m.TypeMenu = 1;
    m.NoThemeAssocie = 2;
    auto a = std::make_unique<TStrDlgItemMenu>(nullptr);
    a->Type = 2;
    a->NomCleLien = "IGNORE";   // a sub-menu stores no task
    // Position gives the language: an empty first entry means no FR text, and "Customers" is the
    // EN one.
    a->Textes.Standard = {"", "Customers"};
    a->Textes.Autres = {"Клиенты"_utf8};
    a->BullesAide.Standard = {"Les clients", ""};
    // The child receives its parent's address before the parent is moved into the menu. The move
    // transfers ownership only, so that address stays right.
    auto enfant = std::make_unique<TStrDlgItemMenu>(a.get());
    enfant->NomCleLien = "LISTE";
    enfant->Selectionne = true;
    enfant->Textes.Standard = {"Liste"};
    a->Enfants.push_back(std::move(enfant));
    m.Articles.push_back(std::move(a));
    m.Enregistre(ecran, "M1");
    const std::string t = Texte();
    EXPECT_EQ(t.find("NomCleLien=IGNORE"), std::string::npos);
    // Keys follow the environment's languages, FR, RU, EN. Writing the Standard texts first and
    // the Autres texts after them would put EN before RU and fail here.
    const size_t fr = t.find("BulleAide|FR=Les clients"), ru = t.find("Texte|RU="), en = t.find("Texte|EN=Customers");
    EXPECT_TRUE(fr < ru && ru < en) << t;
    EXPECT_NE(t.find("Selectionne=Oui"), std::string::npos);

    TStrDlgMenu lu;
    lu.Charge(ecran, "M1");
    EXPECT_EQ(lu.NomCle, "M1");
    EXPECT_EQ(lu.TypeMenu, 1);
    EXPECT_EQ(lu.NoThemeAssocie, 2);
    ASSERT_EQ(lu.Articles.size(), 1u);
    const TStrDlgItemMenu& l = *lu.Articles[0];
    EXPECT_EQ(l.Type, 2);
    // The empty FR text is not lost on the way back; without its slot, "Customers" would move to
    // index 0 and become a French text.
    EXPECT_EQ(l.Textes.Standard, (std::vector<std::string>{"", "Customers"}));
    EXPECT_EQ(l.Textes.Autres, std::vector<std::string>{"Клиенты"_utf8});
    EXPECT_EQ(l.NomCleLien, "");
    ASSERT_EQ(l.Enfants.size(), 1u);
    // Parent links are not stored in the text; loading rebuilds them towards the newly read
    // articles.
    EXPECT_EQ(l.Enfants[0]->Parent, &l);
    EXPECT_EQ(l.Enfants[0]->NomCleLien, "LISTE");
    EXPECT_TRUE(l.Enfants[0]->Selectionne);
}

// Three articles on two levels: K1 is a sub-menu holding K2, and K3 follows at the top level. K2
// has an EN text only and K3 has no text at all, which exercises the filling of absent languages.
const char* const MenuDeuxNiveaux =
    "    [tpl_menu]\n        [tpl_config]\n            NomCle=M\n"
    "            TypeMenu=MENU_HORIZONTAL_VERTICAL\n            NoThemeAssocie=0\n        [/tpl_config]\n"
    "        [tpl_item_menu]\n            [tpl_config]\n                Id=K1\n                Type=SUB_MENU\n"
    "                Texte|FR=Clients\n            [/tpl_config]\n"
    "            [tpl_item_menu]\n                [tpl_config]\n                    Id=K2\n"
    "                    Type=SIMPLE\n                    Texte|EN=List\n                [/tpl_config]\n"
    "            [/tpl_item_menu]\n        [/tpl_item_menu]\n"
    "        [tpl_item_menu]\n            [tpl_config]\n                Id=K3\n                Type=SIMPLE\n"
    "            [/tpl_config]\n        [/tpl_item_menu]\n    [/tpl_menu]\n";

// Every save gives every article a new anti-cache token as its Id, the rest of the block
// written as it was read.
TEST_F(Contenus, EverySaveGivesEveryArticleANewId)
{
    Charge(Ecran(MenuDeuxNiveaux));
    const std::string avant = Texte();
    TStrDlgMenu m;
    m.Charge(ecran, "M");
    m.Enregistre(ecran, "M");
    const std::string premier = Texte();
    // With the Ids masked, the two texts must agree byte for byte, so the Ids are the only thing a
    // save may alter.
    EXPECT_EQ(modeles_test::SansIds(premier), modeles_test::SansIds(avant));
    const std::vector<std::string> ids = modeles_test::IdsArticles(premier);
    ASSERT_EQ(ids.size(), 3u);
    // The same model is saved again without being reloaded, to show that Ids are drawn at each
    // save and not once per load.
    m.Enregistre(ecran, "M");
    const std::vector<std::string> suivants = modeles_test::IdsArticles(Texte());
    ASSERT_EQ(suivants.size(), 3u);
    std::set<std::string> tous;
    for (const auto* liste : {&ids, &suivants})
        for (const std::string& id : *liste) {
            // The Ids in the loaded text have two characters, so this length also rules out a
            // value that was merely copied.
            EXPECT_GE(id.size(), 9u) << id;
            tous.insert(id);
        }
    tous.insert({"K1", "K2", "K3"});
    // Three Ids of the first save, three of the second and the three originals: nine distinct
    // values means that none was used twice.
    EXPECT_EQ(tous.size(), 9u) << premier;
}

// Two loads of one menu have the same content; any change of the kind, the theme, an article's
// value or the tree tells them apart (texts past the end of a list count as empty).
TEST_F(Contenus, MenuContentComparisonSeesEveryChange)
{
    Charge(Ecran(MenuDeuxNiveaux));
    TStrDlgMenu lu;
    lu.Charge(ecran, "M");
    // Each function makes a single change, so a failure names the value the comparison overlooks.
    // The at() calls also rely on loading to give the lists one slot per language, even for an
    // article without any text.
    const std::vector<std::pair<const char*, void (*)(TStrDlgMenu&)>> changements{
        {"kind", [](TStrDlgMenu& m) { m.TypeMenu = 1; }},
        {"theme", [](TStrDlgMenu& m) { m.NoThemeAssocie = 2; }},
        {"type", [](TStrDlgMenu& m) { m.Articles[0]->Type = 1; }},
        {"text", [](TStrDlgMenu& m) { m.Articles[0]->Enfants[0]->Textes.Standard.at(1) = "Customers"; }},
        {"tooltip", [](TStrDlgMenu& m) { m.Articles[1]->BullesAide.Autres.at(0) = "\xD0\x9A"; }},
        {"selected", [](TStrDlgMenu& m) { m.Articles[1]->Selectionne = true; }},
        {"picture", [](TStrDlgMenu& m) { m.Articles[1]->NomImageAssociee = "a.png"; }},
        {"tasks", [](TStrDlgMenu& m) { m.Articles[1]->NomCleLien = "L"; }},
        {"hidden if", [](TStrDlgMenu& m) { m.Articles[1]->CacheSi = "#Vrai"; }},
        {"shortcut", [](TStrDlgMenu& m) { m.Articles[1]->ShortCut = "ALT+A"; }},
        {"order", [](TStrDlgMenu& m) { std::swap(m.Articles[0], m.Articles[1]); }},
        {"removed", [](TStrDlgMenu& m) { m.Articles[0]->Enfants.clear(); }},
        {"added", [](TStrDlgMenu& m) { m.Articles.push_back(std::make_unique<TStrDlgItemMenu>(nullptr)); }}};
    for (const auto& [quoi, change] : changements) {
        // A fresh load for each entry keeps the changes from adding up, and the equality checked
        // before the change shows that the difference comes from it alone.
        TStrDlgMenu m;
        m.Charge(ecran, "M");
        EXPECT_TRUE(m.MemeContenu(lu)) << quoi;
        change(m);
        EXPECT_FALSE(m.MemeContenu(lu)) << quoi;
        EXPECT_FALSE(lu.MemeContenu(m)) << quoi;
    }
    TStrDlgMenu m;
    m.Charge(ecran, "M");
    // One list is made shorter and another gets an extra empty text. Neither alters what would be
    // displayed, so the contents must still count as equal.
    m.Articles[1]->Textes.Autres.clear();
    m.Articles[1]->BullesAide.Standard.push_back("");
    EXPECT_TRUE(m.MemeContenu(lu));
}

TEST_F(Contenus, BlocksAreFoundByNameAndReplacedOnce)
{
    // Three menus: A, one without a config but with an article, and B with an unreadable theme
    // number.
    Charge(Ecran("    [tpl_menu]\n        [tpl_config]\n            NomCle=A\n        [/tpl_config]\n    [/tpl_menu]\n"
                 "    [tpl_menu]\n        [tpl_item_menu]\n        [/tpl_item_menu]\n    [/tpl_menu]\n"
                 "    [tpl_menu]\n        [tpl_config]\n            NomCle=B\n            NoThemeAssocie=x\n"
                 "        [/tpl_config]\n    [/tpl_menu]\n"));
    // A block without NomCle answers to the name of the block before it.
    TStrDlgMenu a;
    a.Charge(ecran, "A");
    // The search stops at the first block that matches. A itself has no article; finding one would
    // mean that the unnamed block had been read in its place.
    EXPECT_EQ(a.Articles.size(), 0u);
    TStrDlgMenu b;
    b.Charge(ecran, "B");
    EXPECT_EQ(b.NoThemeAssocie, 0);   // not a number: the default
    TStrDlgMenu absent;
    absent.Charge(ecran, "C");
    // An unknown name leaves the model at its initial state; the empty NomCle is how a caller can
    // tell that nothing was found.
    EXPECT_EQ(absent.NomCle, "");
    b.Enregistre(ecran, "B");
    // The second save must replace the block that the first one wrote. Adding another would bring
    // the count below to four.
    b.Enregistre(ecran, "B");
    int n = 0;
    for (int i = 0; doc->TrouveSousBloc(ecran, "tpl_menu", i); ++i)
        ++n;
    EXPECT_EQ(n, 3);
    // Saving writes the value the model holds, so the unreadable "x" has become the default.
    EXPECT_EQ(Texte().find("NoThemeAssocie=x"), std::string::npos);
    TStrDlgMenu::Supprime(ecran, "B");
    // Removing a name that is no longer there must have no effect; the repeated call checks that.
    TStrDlgMenu::Supprime(ecran, "B");
    EXPECT_EQ(Texte().find("NomCle=B"), std::string::npos);
}

TEST_F(Contenus, SlideShowReadsItsSettingsAndKeepsDefaultsForBadNumbers)
{
    Charge(Ecran("    [tpl_slide]\n        [tpl_config]\n            NomCle=S1\n            RepertoireRelatif=vitrine\n"
                 "            RepertoireFixeOk=1\n            TypeSlideShow=TYPE_3D\n"
                 "            DefilementAutomatique=0\n            DelaiAttente=abc\n            DelaiTransition=250\n"
                 "            TypeDefilement=GLISSE\n        [/tpl_config]\n"
                 "        [tpl_item_slide]\n            [tpl_config]\n                NomImageAssociee=a.png\n"
                 "                Texte|EN=One\n            [/tpl_config]\n        [/tpl_item_slide]\n"
                 "    [/tpl_slide]\n"));
    TStrSlide s;
    s.Charge(ecran, "S1");
    EXPECT_EQ(s.RepertoireRelatif, "vitrine");
    EXPECT_TRUE(s.RepertoireFixeOk);
    EXPECT_EQ(s.TypeSlideShow, 1);
    EXPECT_FALSE(s.DefilementAutomatique);
    // "abc" is not a number, so the initial 2000 stays, whereas the valid 250 replaces the default
    // of 500.
    EXPECT_EQ(s.DelaiAttente, 2000);
    EXPECT_EQ(s.DelaiTransition, 250);
    EXPECT_EQ(s.TypeDefilement, "GLISSE");
    ASSERT_EQ(s.Items.size(), 1u);
    EXPECT_EQ(s.Items[0]->NomImageAssociee, "a.png");
    // The lists are filled up to one entry per language: the absent FR text becomes an empty
    // string in front of "One".
    EXPECT_EQ(s.Items[0]->Textes.Standard, (std::vector<std::string>{"", "One"}));
    EXPECT_EQ(s.Items[0]->Textes.Autres, std::vector<std::string>{""});
    s.Enregistre(ecran, "S1");
    const std::string t = Texte();
    EXPECT_NE(t.find("DelaiAttente=2000"), std::string::npos);
    // The EN line directly follows the picture, so the empty FR and RU texts produce no line of
    // their own.
    EXPECT_NE(t.find("NomImageAssociee=a.png\r\n                Texte|EN=One\r\n"), std::string::npos) << t;
}

TEST_F(Contenus, PaletteButtonsStoreTheKeysOfTheirKindAndTheirStyles)
{
    TStrPalette p;
    p.IntervalleBoutons = 4;
    // 1.1 has no exact float value. Written with fifteen significant digits it becomes
    // 1.10000002384186, which reads back as the very same float.
    p.CoefZoomSmartphone = 1.1f;
    auto tache = std::make_unique<TStrItemPalette>();
    tache->Id = "B1";
    tache->NomCleLien = "NOUVEAU";
    // The button has both a task and the upload flag. The task wins: no upload key is written for
    // it, and the flag is false after loading.
    tache->TypeUploadOk = true;
    tache->NomImageAssociee = "n.png";
    tache->StyleToujours = "couleur(rouge)";
    // This button has no Id, so it can have no styles in the form and does not appear among the
    // loaded Ids.
    auto upload = std::make_unique<TStrItemPalette>();
    upload->TypeUploadOk = true;
    upload->FichierEncapsuleBddOk = true;
    upload->ChampBinaireStockage = "FICHIER";
    // The array counts from 0 and the stored keys from 1, so entry 0 becomes ChampInitialise1.
    upload->ChampInitialise[0] = "A";
    upload->ValeurInitialisee[0] = "1";
    // A field without a value to give it is incomplete, and neither of its two keys is stored.
    upload->ChampInitialise[1] = "B";
    p.Boutons.push_back(std::move(tache));
    p.Boutons.push_back(std::move(upload));
    p.Enregistre(ecran, formulaire, "P1");
    const std::string t = Texte();
    EXPECT_NE(t.find("CoefZoomSmartphone=1.10000002384186"), std::string::npos);
    EXPECT_NE(t.find("Id=B1\r\n                NomCleLien=NOUVEAU\r\n                NomImageAssociee=n.png\r\n"),
              std::string::npos)
        << t;
    // CreationTableStockageOk was never set above: it is on by default and written as such.
    EXPECT_NE(t.find("TypeUploadOk=1\r\n                FichierEncapsuleBddOk=1\r\n"
                     "                ChampBinaireStockage=FICHIER\r\n                CreationTableStockageOk=1\r\n"
                     "                ChampInitialise1=A\r\n                ValeurInitialisee1=1\r\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("ChampInitialise2"), std::string::npos);
    // Styles are not part of the palette block. They sit in the form under the button's Id, which
    // is why saving and loading need the form as well as the screen.
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_style_toujours", "B1"), "couleur(rouge)");

    TStrPalette lu;
    lu.Charge(ecran, formulaire, "P1");
    ASSERT_EQ(lu.Boutons.size(), 2u);
    // The Ids as they were at loading; after a rename they still tell which entries of the form
    // belonged to this palette.
    EXPECT_EQ(lu.IdsCharges, std::vector<std::string>{"B1"});
    EXPECT_EQ(lu.Boutons[0]->StyleToujours, "couleur(rouge)");
    EXPECT_FALSE(lu.Boutons[0]->TypeUploadOk);
    EXPECT_TRUE(lu.Boutons[1]->CreationTableStockageOk);
    EXPECT_EQ(lu.CoefZoomSmartphone, 1.1f);
    // A renamed button takes its styles along; the old entries go.
    lu.Boutons[0]->Id = "B2";
    lu.Enregistre(ecran, formulaire, "P1");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_style_toujours", "B1"), "");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_style_toujours", "B2"), "couleur(rouge)");
    // Deleting the palette has to clear the form too, since the style entries lie outside the
    // block being removed.
    lu.Supprime(ecran, formulaire, "P1");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_style_toujours", "B2"), "");
    EXPECT_EQ(Texte().find("tpl_palette"), std::string::npos);
}

// Every upload setting of a palette button, in the stored order, for a record and for a folder;
// read back, each key of the upload table comes back.
TEST_F(Contenus, PaletteUploadSettingsKeepTheirStoredOrderAndComeBack)
{
    // The lines expected when the file goes into a database record, in their stored order. Of the
    // fields to initialise only the third is filled, hence the suffix 3.
    const char* const enTable[] = {
        "FichierEncapsuleBddOk=1", "NomTableStockage=NomTableStockageV", "ChampBinaireStockage=ChampBinaireStockageV",
        "ChampNomFichierStockage=ChampNomFichierStockageV", "ChampTailleFichierStockage=ChampTailleFichierStockageV",
        "ChampTypeFichierStockage=ChampTypeFichierStockageV", "ChampDateFichierStockage=ChampDateFichierStockageV",
        "CreationTableStockageOk=1", "ChampInitialise3=C", "ValeurInitialisee3=3",
        "IdZoneAffichageRepFicDistant=IdZoneAffichageRepFicDistantV", "IdZoneImageARafraichir=IdZoneImageARafraichirV",
        "IdZoneListeFichiersARafraichir=IdZoneListeFichiersARafraichirV",
        "IdListeStandardAActualiser=IdListeStandardAActualiserV",
        "ExtensionsFichiersAutorisees=ExtensionsFichiersAutoriseesV", "AjustementImageOk=1",
        "AjustementLargeurMaximale=AjustementLargeurMaximaleV", "AjustementHauteurMaximale=AjustementHauteurMaximaleV",
        "CreationVignetteOk=1", "VignetteLargeurDefinie=VignetteLargeurDefinieV",
        "VignetteHauteurDefinie=VignetteHauteurDefinieV", "ChampContenuVignette=ChampContenuVignetteV",
        "ChampNomVignette=ChampNomVignetteV", "ChampTailleVignette=ChampTailleVignetteV",
        "ChampTypeVignette=ChampTypeVignetteV", "ChampDateVignette=ChampDateVignetteV", "AccesRetoucheImageOk=1",
        "RenommerFichierOk=1", "TailleLimiteTelechargement=TailleLimiteTelechargementV",
        "ConteneurDragDrop=ConteneurDragDropV"};
    // For a folder, the keys of the storage table and the fields to initialise give way to the
    // destination folders of the file and of its thumbnail.
    const char* const enRepertoire[] = {
        "RepertoireBaseUpload=RepertoireBaseUploadV",
        "RepertoireAdditionnelDestinationFichierLocal=RepertoireAdditionnelDestinationFichierLocalV",
        "IdZoneAffichageRepFicDistant=IdZoneAffichageRepFicDistantV", "IdZoneImageARafraichir=IdZoneImageARafraichirV",
        "IdZoneListeFichiersARafraichir=IdZoneListeFichiersARafraichirV",
        "IdListeStandardAActualiser=IdListeStandardAActualiserV",
        "ExtensionsFichiersAutorisees=ExtensionsFichiersAutoriseesV", "AjustementImageOk=1",
        "AjustementLargeurMaximale=AjustementLargeurMaximaleV", "AjustementHauteurMaximale=AjustementHauteurMaximaleV",
        "CreationVignetteOk=1", "VignetteLargeurDefinie=VignetteLargeurDefinieV",
        "VignetteHauteurDefinie=VignetteHauteurDefinieV",
        "RepertoireDestinationVignette=RepertoireDestinationVignetteV",
        "AccesRetoucheImageOk=1", "RenommerFichierOk=1", "TailleLimiteTelechargement=TailleLimiteTelechargementV",
        "ConteneurDragDrop=ConteneurDragDropV"};
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table);
        auto b = std::make_unique<TStrItemPalette>();
        b->TypeUploadOk = true;
        // Each entry couples a key with a member pointer, either to a text or to a flag. Giving
        // each text its own key name plus "V" makes two swapped members visible, which a common
        // value would hide.
        for (const TCleUpload& c : ClesUpload) {
            if (c.Texte)
                (*b).*c.Texte = std::string(c.Cle) + "V";
            else
                (*b).*c.Drapeau = true;
        }
        // Set after the loop, so that no entry of the table of keys can override the case under
        // test.
        b->FichierEncapsuleBddOk = table;
        b->ChampInitialise[2] = "C";
        b->ValeurInitialisee[2] = "3";
        // Copied now because the button itself is about to be moved into the palette; the copy
        // serves as reference for what is read back.
        const TStrItemPalette ecrit = *b;
        TStrPalette p;
        p.Boutons.push_back(std::move(b));
        // The document is not reloaded between passes, so the second one saves over the palette of
        // the first.
        p.Enregistre(ecran, formulaire, "P1");

        using Lignes = std::span<const char* const>;
        std::string attendu = "TypeUploadOk=1\r\n";
        for (const char* ligne : table ? Lignes(enTable) : Lignes(enRepertoire))
            attendu += std::string("                ") + ligne + "\r\n";
        // Searching for the lines as one continuous string checks their order and also that no
        // other key slipped in between.
        EXPECT_NE(Texte().find(attendu), std::string::npos) << Texte();

        TStrPalette lu;
        lu.Charge(ecran, formulaire, "P1");
        ASSERT_EQ(lu.Boutons.size(), 1u);
        const TStrItemPalette& l = *lu.Boutons[0];
        for (const TCleUpload& c : ClesUpload) {
            // A key is expected back only if its line was written. In the folder pass
            // NomTableStockage was set in memory but not stored, so it must come back empty.
            const bool ecritCle = attendu.find(std::string(c.Cle) + "=") != std::string::npos;
            if (c.Texte)
                EXPECT_EQ(l.*c.Texte, ecritCle ? ecrit.*c.Texte : "") << c.Cle;
            else
                EXPECT_EQ(l.*c.Drapeau, ecritCle && ecrit.*c.Drapeau) << c.Cle;
        }
        // Index 2 is the entry stored under suffix 3, and only the record case stores it.
        EXPECT_EQ(l.ChampInitialise[2], table ? "C" : "");
        EXPECT_EQ(l.ValeurInitialisee[2], table ? "3" : "");
    }
}

TEST_F(Contenus, BadPaletteSizesKeepTheirDefaults)
{
    Charge(Ecran("    [tpl_palette]\n        [tpl_config]\n            NomCle=P\n            HauteurBouton=2x\n"
                 "            LargeurBouton=99999999999\n            IntervalleBoutons=-3\n"
                 "            CoefZoomSmartphone=1,5\n        [/tpl_config]\n    [/tpl_palette]\n"));
    TStrPalette p;
    p.Charge(ecran, formulaire, "P");
    // "2x" is refused whole instead of being read as 2, and 99999999999 exceeds a 32-bit integer;
    // both sizes stay at 32.
    EXPECT_EQ(p.HauteurBouton, 32);
    EXPECT_EQ(p.LargeurBouton, 32);
    // A negative spacing is a readable number and is taken as it stands.
    EXPECT_EQ(p.IntervalleBoutons, -3);
    // The comma is accepted as a decimal separator, so "1,5" gives 1.5 and not the default.
    EXPECT_FLOAT_EQ(p.CoefZoomSmartphone, 1.5f);
}

// Wizards scripted: the given identifier, or a cancel.
class FauxAssistants : public TAssistantsContenus {
public:
    bool Menu(TEditionContenu& e, TStrDlgMenu& m) override
    {
        // Counted before any edit, so it tells how many articles the service had loaded when it
        // opened the wizard.
        vuArticles = m.Articles.size();
        // The scripted identifier is set first and the edits run after it, so an edit may still
        // rename the menu.
        e.Id = id;
        if (menu)
            menu(e, m);
        // Returning false plays a cancel. The parameters have been changed by then, as a real
        // dialog might do, and the service must nevertheless write nothing.
        return ok;
    }
    bool Slide(TEditionContenu& e, TStrSlide&) override
    {
        e.Id = id;
        return ok;
    }
    bool Palette(TEditionContenu& e, TStrPalette& p) override
    {
        e.Id = id;
        // One button and a width of 20 differ from an empty palette, so the test can see them come
        // back through the zone's fields.
        p.Boutons.push_back(std::make_unique<TStrItemPalette>());
        p.LargeurBouton = 20;
        return ok;
    }
    // Copied into e.Id by each wizard; a test has to set it even when it wants no rename.
    std::string id;
    bool ok = true;
    size_t vuArticles = 0;
    std::function<void(TEditionContenu&, TStrDlgMenu&)> menu;   // the menu wizard's edits
};

class Edition : public Contenus {
protected:
    TContenusZonesModeles service;
    FauxAssistants assistants;
    // Declared after the wizards it registers, so it is destroyed before them and the registration
    // never outlives its object.
    plat::ServiceInstalle<TAssistantsContenus> installe{&assistants};
};

TEST_F(Edition, RenamingLeavesOneBlockUnderTheNewName)
{
    Charge(Ecran("    [tpl_menu]\n        [tpl_config]\n            NomCle=M1\n        [/tpl_config]\n"
                 "        [tpl_item_menu]\n            [tpl_config]\n                Texte|FR=Un\n"
                 "            [/tpl_config]\n        [/tpl_item_menu]\n    [/tpl_menu]\n"));
    TEditionContenu e;
    e.Ecran = ecran;
    e.Id = "M1";
    assistants.id = "MENU";
    EXPECT_TRUE(service.EditeMenu(e));
    EXPECT_EQ(assistants.vuArticles, 1u);
    // Checked together with the next line: a save under the new name alone would leave the old
    // block beside it.
    EXPECT_EQ(contenus::ChercheBloc(ecran, "tpl_menu", "M1"), nullptr);
    EXPECT_NE(contenus::ChercheBloc(ecran, "tpl_menu", "MENU"), nullptr);
    TApercuMenu a;
    // The preview is read from the document under the new name, which shows that the article moved
    // along with the block.
    EXPECT_TRUE(service.ApercuMenu(ecran, "MENU", a));
    EXPECT_EQ(a.Items, std::vector<std::string>{"Un"});

    // Cancel: nothing written.
    assistants.ok = false;
    e.Id = "MENU";
    // The wizard still puts "AUTRE" in e.Id before it cancels; the document must show no trace of
    // it.
    assistants.id = "AUTRE";
    EXPECT_FALSE(service.EditeMenu(e));
    EXPECT_NE(contenus::ChercheBloc(ecran, "tpl_menu", "MENU"), nullptr);
    EXPECT_EQ(contenus::ChercheBloc(ecran, "tpl_menu", "AUTRE"), nullptr);
}

// The menu wizard's OK: without a change the document keeps every byte; any change (of the zone
// fields or of the menu) saves the menu whole, every article with a new Id.
TEST_F(Edition, AMenuIsSavedWithNewIdsOnlyWhenTheWizardChangedSomething)
{
    using Change = void (*)(TEditionContenu&, TStrDlgMenu&);
    // The first entry changes nothing and is the only one that may leave the text alone. The next
    // five touch the zone's fields only, yet must save the menu too.
    const std::vector<std::pair<const char*, Change>> changements{
        {"nothing", [](TEditionContenu&, TStrDlgMenu&) {}},
        {"identifier", [](TEditionContenu& e, TStrDlgMenu&) { e.Id = "M2"; }},
        {"left", [](TEditionContenu& e, TStrDlgMenu&) { ++e.Gauche; }},
        {"top", [](TEditionContenu& e, TStrDlgMenu&) { ++e.Haut; }},
        {"horizontal anchor", [](TEditionContenu& e, TStrDlgMenu&) { e.AncrageHorizontal = 2; }},
        {"vertical anchor", [](TEditionContenu& e, TStrDlgMenu&) { e.AncrageVertical = 2; }},
        {"kind", [](TEditionContenu&, TStrDlgMenu& m) { m.TypeMenu = 1; }},
        {"one article's text", [](TEditionContenu&, TStrDlgMenu& m) { m.Articles.at(1)->Textes.Standard.at(0) = "X"; }},
        {"a new article", [](TEditionContenu&, TStrDlgMenu& m) {
             m.Articles.push_back(std::make_unique<TStrDlgItemMenu>(nullptr));
         }}};
    for (const auto& [quoi, change] : changements) {
        SCOPED_TRACE(quoi);
        // Each case starts again from the original text, because the case before has replaced the
        // Ids K1 to K3.
        Charge(Ecran(MenuDeuxNiveaux));
        const std::string avant = Texte();
        TEditionContenu e;
        e.Ecran = ecran;
        e.Id = "M";
        // The same identifier as the zone's, so the wizard itself introduces no difference.
        assistants.id = "M";
        assistants.menu = change;
        ASSERT_TRUE(service.EditeMenu(e));
        const std::string apres = Texte();
        // Goes through string_view to compare the characters; comparing the two pointers would not
        // be reliable.
        if (std::string_view(quoi) == "nothing") {
            EXPECT_EQ(apres, avant);
            continue;
        }
        const std::vector<std::string> ids = modeles_test::IdsArticles(apres);
        // Three articles, or four in the case that adds one.
        ASSERT_GE(ids.size(), 3u) << apres;
        for (const std::string& id : ids)
            EXPECT_TRUE(id != "K1" && id != "K2" && id != "K3" && !id.empty()) << apres;
        TStrDlgMenu relu;
        // Read under e.Id and not "M", since the identifier case stores the menu as M2.
        relu.Charge(ecran, e.Id);
        EXPECT_EQ(relu.NomCle, e.Id);
    }
    // A zone whose block is missing gets one at the first OK.
    Charge(Ecran(""));
    TEditionContenu e;
    e.Ecran = ecran;
    e.Id = "M";
    // No edit is made here and the identifier is still "M" from the loop, so only the absence of a
    // block can cause this save.
    assistants.menu = nullptr;
    ASSERT_TRUE(service.EditeMenu(e));
    EXPECT_NE(contenus::ChercheBloc(ecran, "tpl_menu", "M"), nullptr);
}

TEST_F(Edition, AnEmptyIdentifierStartsFromAnEmptyModel)
{
    TEditionContenu e;
    e.Ecran = ecran;
    assistants.id = "S1";
    EXPECT_TRUE(service.EditeSlide(e));
    EXPECT_NE(contenus::ChercheBloc(ecran, "tpl_slide", "S1"), nullptr);

    // Empties the identifier left by the slide show, so that the palette also starts from scratch.
    e.Id = "";
    e.Formulaire = formulaire;
    assistants.id = "P1";
    EXPECT_TRUE(service.EditePalette(e));
    // The service copies the palette's figures into the zone's fields: the one button and the
    // width of 20 set by the scripted wizard.
    EXPECT_EQ(e.NombreBoutons, 1);
    EXPECT_EQ(e.LargeurBouton, 20);
    e.Formulaire = nullptr;
    // A palette stores its styles in the form, so without one the edit is refused.
    EXPECT_FALSE(service.EditePalette(e));
}

TEST_F(Edition, PreviewsLeaveUnsafeOrMissingPicturesOut)
{
    // One palette and two slide shows. The second picture of the palette and the folder of S climb
    // out with "..", while T has an ordinary folder but names a picture that does not exist.
    Charge(Ecran("    [tpl_palette]\n        [tpl_config]\n            NomCle=P\n            IntervalleBoutons=4\n"
                 "        [/tpl_config]\n"
                 "        [tpl_item_palette]\n            [tpl_config]\n                NomImageAssociee=ok.png\n"
                 "            [/tpl_config]\n        [/tpl_item_palette]\n"
                 "        [tpl_item_palette]\n            [tpl_config]\n"
                 "                NomImageAssociee=..\\..\\secret.png\n"
                 "            [/tpl_config]\n        [/tpl_item_palette]\n    [/tpl_palette]\n"
                 "    [tpl_slide]\n        [tpl_config]\n            NomCle=S\n            RepertoireRelatif=..\\..\n"
                 "            RepertoireFixeOk=1\n        [/tpl_config]\n"
                 "        [tpl_item_slide]\n            [tpl_config]\n                NomImageAssociee=a.png\n"
                 "            [/tpl_config]\n        [/tpl_item_slide]\n    [/tpl_slide]\n"
                 "    [tpl_slide]\n        [tpl_config]\n            NomCle=T\n            RepertoireRelatif=vitrine\n"
                 "            RepertoireFixeOk=1\n        [/tpl_config]\n"
                 "        [tpl_item_slide]\n            [tpl_config]\n                NomImageAssociee=absente.png\n"
                 "            [/tpl_config]\n        [/tpl_item_slide]\n    [/tpl_slide]\n"));
    TApercuPalette p;
    EXPECT_TRUE(service.ApercuPalette(ecran, formulaire, "P", p));
    // The refused picture leaves an empty string, not a gap, so the preview still has one entry
    // for each button.
    EXPECT_EQ(p.Images, (std::vector<std::string>{"ok.png", ""}));
    EXPECT_EQ(p.IntervalleBoutons, 4);
    for (const char* nom : {"S", "T"}) {
        TApercuSlide s;
        EXPECT_TRUE(service.ApercuSlide(ecran, nom, s));
        // Both blocks store RepertoireFixeOk=1; the preview turns it off when it has no picture to
        // show.
        EXPECT_FALSE(s.RepertoireFixeOk) << nom;   // the caption, not a picture
    }
    TApercuMenu m;
    // An unknown name gives false, which lets the caller tell it from a menu without articles.
    EXPECT_FALSE(service.ApercuMenu(ecran, "absent", m));
}

} // namespace
