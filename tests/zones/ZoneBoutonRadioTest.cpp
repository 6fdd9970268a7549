// The radio-button zone and its group of buttons: the group block written, read and removed with
// the texts at their languages' ranks; the zone's line (own font and colours), copy, inspector
// rows with the group written again on every OK, and the refresh of its control.
#include "platform/CodePage.h"
#include "EnvironnementS6.h"
#include "support/TextesTest.h"
#include "zones/StrBoutonRadio.h"
#include "zones/TextesS6.h"
#include "zones/ZoneTypeHTMLBoutonRadio.h"

namespace {
using R = TZoneTypeHTMLBoutonRadio;
namespace tx = textes::zones::s6;

// A button with its texts of the standard languages (in order) and of the others.
std::unique_ptr<TStrItemBoutonRadio> Bouton(const std::string& code, std::vector<std::string> textes,
                                            std::vector<std::string> autres = {})
{
    // The rank of a text in the argument decides its language: with FR and DE declared, {"",
    // "Nein"} leaves French empty and gives German its caption. An empty string is therefore
    // needed to hold the place of a missing language.
    auto b = std::make_unique<TStrItemBoutonRadio>();
    b->Code = code;
    for (const auto& t : textes)
        b->Textes->Ajoute(t);
    for (const auto& t : autres)
        b->TextesUTF8->Ajoute(t);
    return b;
}

// Screen laid out to catch careless saves: group A stands before the screen's own config, group B
// comes last, and between them a menu block carries the same NomCle=A. A search by key alone,
// without the block's type, would hit the menu.
const char* EcranGroupes = "[tpl_traitement]\n"
                           "    [tpl_groupe_radios]\n"
                           "        [tpl_config]\n"
                           "            NomCle=A\n"
                           "        [/tpl_config]\n"
                           "        [tpl_radio]\n"
                           "            [tpl_config]\n"
                           "                Code=1\n"
                           "                Texte|FR=Un\n"
                           "            [/tpl_config]\n"
                           "        [/tpl_radio]\n"
                           "    [/tpl_groupe_radios]\n"
                           "    [tpl_config]\n"
                           "        TypeTraitement=2\n"
                           "    [/tpl_config]\n"
                           "    [tpl_menu]\n"
                           "        [tpl_config]\n"
                           "            NomCle=A\n"
                           "        [/tpl_config]\n"
                           "    [/tpl_menu]\n"
                           "    [tpl_groupe_radios]\n"
                           "        [tpl_config]\n"
                           "            NomCle=B\n"
                           "        [/tpl_config]\n"
                           "    [/tpl_groupe_radios]\n"
                           "[/tpl_traitement]\n";

using vttest::Crlf;

TEST(StrBoutonRadio, LoadsByExactNameAndKeepsLanguageRanks)
{
    // FR and DE go to the standard list at ranks 0 and 1, and RU to the UTF-8 list at rank 0. The
    // first button has only a German text, placed before its code, so neither a missing language
    // nor the order of the keys may shift a rank.
    EnvironnementZones env({"FR", "DE", "RU"});
    auto doc = Document("[tpl_traitement]\n    [tpl_groupe_radios]\n        [tpl_config]\n            NomCle=G\n"
                        "        [/tpl_config]\n        [tpl_radio]\n            [tpl_config]\n"
                        "                Texte|DE=Ja\n                Code=O\n            [/tpl_config]\n"
                        "        [/tpl_radio]\n        [tpl_autre]\n        [/tpl_autre]\n        [tpl_radio]\n"
                        "            [tpl_config]\n                Texte|FR=Non\n            [/tpl_config]\n"
                        "        [/tpl_radio]\n    [/tpl_groupe_radios]\n[/tpl_traitement]\n");
    // The block belongs to the document, so this pointer is valid only as long as doc lives.
    TtplBlocQRB* ecran = doc->TrouveBloc("tpl_traitement", 0);
    TStrBoutonRadio inconnu;
    // The name is compared with its case: "g" does not find group G, and loading an unknown group
    // leaves the list empty instead of failing.
    inconnu.Charge(ecran, "g");
    EXPECT_TRUE(inconnu.Boutons.empty());
    TStrBoutonRadio g;
    g.Charge(ecran, "G");
    EXPECT_EQ(g.Nom, "G");
    // Two buttons are expected although a foreign block sits between them: the load steps over it
    // and goes on, instead of stopping at the first block that is not a button.
    ASSERT_EQ(g.Boutons.size(), 2u);
    const TStrItemBoutonRadio& b = *g.Boutons[0];
    EXPECT_EQ(b.Code, "O");
    // The list has a slot for each standard language even where the document has no text. If the
    // empty French slot were dropped, "Ja" would slide to rank 0 and be taken for French.
    ASSERT_EQ(b.Textes->DonneNombre(), 2);
    EXPECT_EQ(*b.Textes->DonneChaine(0), "");
    EXPECT_EQ(*b.Textes->DonneChaine(1), "Ja");
    EXPECT_EQ(b.TextesUTF8->DonneNombre(), 1);
    // A button without a code is kept, with an empty code.
    EXPECT_EQ(g.Boutons[1]->Code, "");
    EXPECT_EQ(*g.Boutons[1]->Textes->DonneChaine(0), "Non");
}

TEST(StrBoutonRadio, SavesJustAfterTheConfigAndReplacesOnlyItsGroup)
{
    EnvironnementZones env({"FR", "DE"});
    auto doc = Document(EcranGroupes);
    TtplBlocQRB* ecran = doc->TrouveBloc("tpl_traitement", 0);
    TStrBoutonRadio g;
    g.Boutons.push_back(Bouton("", {"Oui", ""}));   // an empty code is written, an empty text is not
    g.Boutons.push_back(Bouton("N", {"", "Nein"}));
    // Saving removes the stored group of that name and inserts the new one right after the
    // screen's config, so A moves from before the config to after it.
    g.Enregistre(ecran, "A");
    TStrBoutonRadio vide;
    // A group without buttons still writes its block and its name. As each save inserts at the
    // same place, C, saved last, ends up ahead of A.
    vide.Enregistre(ecran, "C");
    std::string t;
    doc->Serialise(t);
    // The whole document is compared, so any side effect shows: the old button of A is gone, while
    // the menu with the same key and group B are as they were.
    EXPECT_EQ(t, Crlf("[tpl_traitement]\n"
                      "    [tpl_config]\n"
                      "        TypeTraitement=2\n"
                      "    [/tpl_config]\n"
                      "    [tpl_groupe_radios]\n"
                      "        [tpl_config]\n"
                      "            NomCle=C\n"
                      "        [/tpl_config]\n"
                      "    [/tpl_groupe_radios]\n"
                      "    [tpl_groupe_radios]\n"
                      "        [tpl_config]\n"
                      "            NomCle=A\n"
                      "        [/tpl_config]\n"
                      "        [tpl_radio]\n"
                      "            [tpl_config]\n"
                      "                Code=\n"
                      "                Texte|FR=Oui\n"
                      "            [/tpl_config]\n"
                      "        [/tpl_radio]\n"
                      "        [tpl_radio]\n"
                      "            [tpl_config]\n"
                      "                Code=N\n"
                      "                Texte|DE=Nein\n"
                      "            [/tpl_config]\n"
                      "        [/tpl_radio]\n"
                      "    [/tpl_groupe_radios]\n"
                      "    [tpl_menu]\n"
                      "        [tpl_config]\n"
                      "            NomCle=A\n"
                      "        [/tpl_config]\n"
                      "    [/tpl_menu]\n"
                      "    [tpl_groupe_radios]\n"
                      "        [tpl_config]\n"
                      "            NomCle=B\n"
                      "        [/tpl_config]\n"
                      "    [/tpl_groupe_radios]\n"
                      "[/tpl_traitement]\n"));
    TStrBoutonRadio::Supprime(ecran, "B");
    // Removing a name that does not exist must leave the document alone, so callers need not
    // search first.
    TStrBoutonRadio::Supprime(ecran, "absent");
    EXPECT_EQ(TStrBoutonRadio::ChercheGroupe(ecran, "B"), nullptr);
    EXPECT_NE(doc->TrouveSousBloc(ecran, "tpl_menu", 0), nullptr);
}

TEST(StrBoutonRadio, OtherLanguagesKeepTheirOwnKeys)
{
    // RU is declared first here, yet the French text is still at rank 0 of its list: ranks are
    // counted inside each list, not over the declared languages. Using the overall rank would look
    // for French at 1.
    EnvironnementZones env({"RU", "FR"});
    auto doc = Document("[tpl_traitement]\n[/tpl_traitement]\n");
    TtplBlocQRB* ecran = doc->TrouveBloc("tpl_traitement", 0);
    TStrBoutonRadio g;
    g.Boutons.push_back(Bouton("1", {"Oui"}, {"\xD0\x94\xD0\xB0"}));
    g.Enregistre(ecran, "G");
    const TtplBlocQRB* radio = doc->TrouveSousBloc(TStrBoutonRadio::ChercheGroupe(ecran, "G"), "tpl_radio", 0);
    EXPECT_EQ(doc->LitConfig(radio, "Texte|FR"), "Oui");
    // Texts of the second list are read back with the UTF-8 call; the key has the same form in
    // both cases, Texte| followed by the language.
    EXPECT_EQ(doc->LitConfigUTF8(radio, "Texte|RU"), "\xD0\x94\xD0\xB0");
    TStrBoutonRadio relu;
    relu.Charge(ecran, "G");
    ASSERT_EQ(relu.Boutons.size(), 1u);
    EXPECT_EQ(*relu.Boutons[0]->Textes->DonneChaine(0), "Oui");
    EXPECT_EQ(*relu.Boutons[0]->TextesUTF8->DonneChaine(0), "\xD0\x94\xD0\xB0");
}

// Start shared by the expected lines of this zone; a case supplies what follows the height.
constexpr const char* Debut = "  [Type=OBJET_BOUTON_RADIO,Id=Z1,Left=13,Top=27,Width=80,Height=40";

// Fixture that stores groups in the current screen and reads them back. Both helpers go through
// the document with a fresh TStrBoutonRadio, so a test sees what was really stored and not what a
// zone holds in memory.
class ZoneRadio : public EnvironnementS6 {
protected:
    // Stores a group of buttons captioned after their codes under `nom`.
    void Groupe(const std::string& nom, std::vector<std::string> codes)
    {
        // Code a becomes the captions "Ta" and "Da", one for each of the two languages, which
        // makes a caption traceable to its button in the checks on the control.
        TStrBoutonRadio g;
        for (const auto& c : codes)
            g.Boutons.push_back(Bouton(c, {"T" + c, "D" + c}));
        g.Enregistre(Traitement(), nom);
    }
    std::vector<std::string> Codes(const std::string& nom)
    {
        // An unknown group and a group without buttons both give an empty list here; ChercheGroupe
        // is the call that tells them apart.
        TStrBoutonRadio g;
        g.Charge(Traitement(), nom);
        std::vector<std::string> r;
        for (const auto& b : g.Boutons)
            r.push_back(b->Code);
        return r;
    }
};

TEST_F(ZoneRadio, WholeLines)
{
    const std::pair<std::function<void(R&)>, std::string> cas[] = {
        {[](R&) {}, "]"},
        {[](R& z) {
             // This case moves the fields away from their defaults to show the complete ending and
             // its order. The frame is written only when it is off, as CadreRadios=Non, and the
             // layout only when it is HORIZONTALE; the first case shows that the defaults leave no
             // trace.
             z.Fonte = "Verdana;10;B;0-0-255";
             z.PoliceOk = true;
             z.CouleurFond = "255-255-0";
             z.CouleurFondOk = true;
             z.CouleurTexte = "1-2-3";
             z.CouleurTexteOk = true;
             z.CadreRadios = false;
             z.PresentationRadios = "HORIZONTALE";
             z.MemoriseDerniereSaisieOk = true;
             z.InhiberSiFormulaireNON = true;
         },
         ",Fonte=Verdana;10;B;0-0-255,CouleurFond=255-255-0,CouleurTexte=1-2-3,CouleurFondOk=Oui,PoliceOk=Oui,"
         "CouleurTexteOk=Oui,CadreRadios=Non,PresentationRadios=HORIZONTALE,MemoriseDerniereSaisieOk=Oui,"
         "InhiberSiFormulaireNON=1]"},
        // Texts without their flags are not written; flags without texts are.
        {[](R& z) {
             z.Fonte = "Arial;9;;0-0-0";
             z.CouleurFond = "1-1-1";
             z.CouleurTexteOk = true;
             // The layout is compared with its case: the lower-case word is not recognised as
             // HORIZONTALE, so nothing is written for it.
             z.PresentationRadios = "horizontale";
         },
         ",CouleurTexteOk=Oui]"},
    };
    for (const auto& [regle, attendu] : cas) {
        auto z = Zone<R>();
        regle(*z);
        EXPECT_EQ(Ligne(*z), std::string(Debut) + attendu + "\r\n") << attendu;
    }
}

TEST_F(ZoneRadio, DefaultsAndCopyBuildTheGroupAsTheSource)
{
    auto z = Zone<R>();
    EXPECT_EQ(z->CodeType, 1030);
    EXPECT_EQ(z->PresentationRadios, "VERTICALE");
    EXPECT_TRUE(z->CadreRadios);
    EXPECT_TRUE(C(*z).encadre);
    Groupe("Z1", {"a"});
    z->CadreRadios = false;
    z->PresentationRadios = "HORIZONTALE";
    z->MemoriseDerniereSaisieOk = true;
    // No refresh is called after the copy, so the unframed control checked below shows that the
    // copy has its own fields in place before it builds the control. Built earlier, the control
    // would take the default frame.
    R copie(*z, &fenetre, 25, 35, 80, 40, "Z2");
    EXPECT_EQ(copie.Id, "Z2");
    EXPECT_FALSE(C(copie).encadre);
    EXPECT_EQ(C(copie).groupes, 1);
    EXPECT_EQ(copie.PresentationRadios, "HORIZONTALE");
    EXPECT_TRUE(copie.MemoriseDerniereSaisieOk);
    EXPECT_TRUE(Codes("Z2").empty());   // the group is not copied by the zone
}

TEST_F(ZoneRadio, RowsInTheirOrder)
{
    // The type of screen decides whether the row about InhiberSi is offered: types 2 and 5 have
    // it, types 0 and 1 do not.
    for (const auto& [type, ignorer] : {std::pair{2, true}, std::pair{5, true}, std::pair{0, false},
                                        std::pair{1, false}}) {
        Charge(type);
        auto z = Zone<R>();
        z->Fonte = "Arial;9;;0-0-0";
        z->CouleurTexte = "1-2-3";
        z->NomCleLien = "TACHE";
        // The group is stored after the screen is loaded, since it is written into the current
        // screen; the row's caption then counts these two buttons.
        Groupe("Z1", {"a", "b"});
        inspecteurS6.reponse = false;
        EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
        std::vector<LigneVue> attendu = {
            {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
            {"...ProprietesRadio", S(tx::ParametrageRadios), plat::Ansi("Boutons radios paramétrés : 2")},
            {"combo:VERTICALE;HORIZONTALE", S(tx::Presentation), "VERTICALE"},
        };
        if (ignorer)
            attendu.push_back({"combo:Oui;Non", S(tx::IgnorerInhiberSi), "Non"});
        const std::vector<LigneVue> suite = {
            {"-", "", ""},
            {"section", S(tx::SectionVisuel), ""},
        };
        attendu.insert(attendu.end(), suite.begin(), suite.end());
        const auto& v = inspecteurS6.vues;
        // The first two rows are skipped, so the comparison needs two more rows than it expects: 6
        // + 2 = 8 for types 2 and 5, and 5 + 2 = 7 for the others. Fewer would send the iterators
        // past the end.
        ASSERT_GE(v.size(), attendu.size() + 2) << type;
        EXPECT_EQ(std::vector<LigneVue>(v.begin() + 2, v.begin() + 2 + static_cast<long>(attendu.size())), attendu)
            << type;
        // The remaining rows are looked up by caption, so their position is not fixed by this
        // test.
        EXPECT_EQ(ChercheVue(v, tx::Police), "Arial;9;;0-0-0");
        EXPECT_EQ(ChercheVue(v, tx::CouleurTexte), "1-2-3");
        EXPECT_EQ(ChercheVue(v, tx::MemoriserSaisie), "Non");
        EXPECT_EQ(ChercheVue(v, tx::NomTache), "TACHE");
        EXPECT_EQ(ChercheVue(v, "Classe CSS spécifique"_ansi), "");
    }
}

TEST_F(ZoneRadio, EmptyGroupShowsNoButton)
{
    auto z = Zone<R>();
    inspecteurS6.reponse = false;
    z->AfficheProprietes(&fenetre, nullptr, false);
    // With no stored group the row shows a text of its own instead of a count of zero.
    EXPECT_EQ(ChercheVue(inspecteurS6.vues, tx::ParametrageRadios), S(tx::AucunRadio));
}

TEST_F(ZoneRadio, EveryOkWritesTheGroupUnderTheCurrentIdentifier)
{
    auto z = Zone<R>("A");
    Groupe("A", {"1", "2"});
    // This second group is a witness: it must come through the rename and the rewriting untouched.
    Groupe("AUTRE", {"9"});
    // The list editor drops the first button; the identifier becomes B.
    inspecteurS6.editeurs = [](TListeLignesInspecteur& lignes) {
        // The row lends its working group to the list editor, which changes it in place. Dropping
        // the first button leaves code 2, and it is the OK that carries this to the document.
        TStrBoutonRadio* g = ChercheLigneInspecteur(lignes, tx::ParametrageRadios)->BoutonsRadio;
        g->Boutons.erase(g->Boutons.begin());
    };
    inspecteurS6.saisies = {{"Identifiant", "B"}, {S(tx::Presentation), "HORIZONTALE"},
                            {S(tx::Police), "Verdana;12;I;0-0-0"}, {S(tx::CouleurFond), "9-8-7"},
                            {S(tx::CouleurTexte), ""}, {S(tx::MemoriserSaisie), "Oui"}, {S(tx::NomTache), "T2"},
                            {S(tx::IgnorerInhiberSi), "Oui"}};
    // The zone starts with a text colour of its own so that the empty value typed above has
    // something to clear; emptying the row must also lower CouleurTexteOk.
    z->CouleurTexte = "1-1-1";
    z->CouleurTexteOk = true;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->Id, "B");
    // The group is stored under the zone's identifier, so a rename has to remove the block of the
    // old name as well as write the new one. Otherwise A would remain in the screen with no zone
    // to use it.
    EXPECT_EQ(TStrBoutonRadio::ChercheGroupe(Traitement(), "A"), nullptr);
    EXPECT_EQ(Codes("B"), std::vector<std::string>{"2"});
    EXPECT_EQ(Codes("AUTRE"), std::vector<std::string>{"9"});
    EXPECT_TRUE(fenetre.modifie);
    EXPECT_EQ(z->PresentationRadios, "HORIZONTALE");
    EXPECT_TRUE(z->PoliceOk && z->CouleurFondOk && !z->CouleurTexteOk);
    EXPECT_EQ(z->Fonte, "Verdana;12;I;0-0-0");
    EXPECT_EQ(z->CouleurTexte, "");
    EXPECT_TRUE(z->MemoriseDerniereSaisieOk && z->InhiberSiFormulaireNON);
    EXPECT_EQ(z->NomCleLien, "T2");
    // This T2 is the caption built from code 2, not the task name typed in the inspector, which
    // happens to read the same.
    EXPECT_EQ(C(*z).items, (std::vector<std::string>{"T2"}));   // refreshed with the new group

    // An OK that changes nothing writes the group again (a stray key of the stored block goes);
    // a cancel writes nothing.
    inspecteurS6.editeurs = nullptr;
    // The edits of the first OK are dropped, so the next one really changes nothing, and the
    // window's flag is lowered so that it can only be raised again by that OK.
    inspecteurS6.saisies.clear();
    fenetre.modifie = false;
    // The stray key is a marker: it survives if the block is patched or left alone, and disappears
    // only if the block is removed and written anew. A missing key reads back as an empty string.
    doc->EcritConfig(TStrBoutonRadio::ChercheGroupe(Traitement(), "B"), "Etranger", "1");
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_TRUE(fenetre.modifie);
    EXPECT_EQ(doc->LitConfig(TStrBoutonRadio::ChercheGroupe(Traitement(), "B"), "Etranger"), "");
    EXPECT_EQ(Codes("B"), std::vector<std::string>{"2"});
    // The editor empties the working group and the dialog is then cancelled. Button 2 must still
    // be in the document, so the rows may not work directly on the stored block.
    inspecteurS6.editeurs = [](TListeLignesInspecteur& lignes) {
        ChercheLigneInspecteur(lignes, tx::ParametrageRadios)->BoutonsRadio->Boutons.clear();
    };
    inspecteurS6.reponse = false;
    fenetre.modifie = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_FALSE(fenetre.modifie);
    EXPECT_EQ(Codes("B"), std::vector<std::string>{"2"});
}

TEST_F(ZoneRadio, RefreshInItsSevenSteps)
{
    // The style gives a background, a padding and a font but no text colour. That is why the cases
    // without a usable colour of their own expect -1 for the text, the value of a control that was
    // given none.
    Feuille("/*#{BUILDER-RADIOS}#*/\nselect.bleu\n{\nbackground-color: #0000FF;\npadding: 4px;\n"
            "font-family: Courier;\n}\n");
    Groupe("Z1", {"a", "b", "c"});
    struct Cas {
        std::function<void(R&)> regle;
        std::int32_t fond;
        std::int32_t encre;
        bool encadre;
        // The number of columns follows the layout: three buttons set HORIZONTALE give 3 columns,
        // and VERTICALE gives 1.
        int colonnes;
        std::string police;
    };
    const Cas cas[] = {
        // Own colour and font win over the style; horizontal: one column per button.
        {[](R& z) {
             z.CouleurFond = "255-0-0";
             z.CouleurFondOk = true;
             z.CouleurTexte = "0-128-0";
             z.CouleurTexteOk = true;
             z.Fonte = "Verdana;10;B;0-0-0";
             z.PoliceOk = true;
             z.PresentationRadios = "HORIZONTALE";
         },
         CouleurRGB(255, 0, 0), CouleurRGB(0, 128, 0), true, 3, "Verdana"},
        // The style's colour and font; unframed.
        {[](R& z) { z.CadreRadios = false; }, CouleurRGB(0, 0, 255), -1, false, 1, "Courier"},
        // Colours that are not three numbers are left out; the rest of the refresh is done.
        {[](R& z) {
             // Both flags are on, but neither text can be read as a colour. The background falls
             // back to the style's blue and the text colour stays unset. The combo zone behaves
             // differently, as its refresh turns such a background into 0.
             z.CouleurFond = "rouge";
             z.CouleurFondOk = true;
             z.CouleurTexte = "1-2";
             z.CouleurTexteOk = true;
         },
         CouleurRGB(0, 0, 255), -1, true, 1, "Courier"},
    };
    for (const Cas& c : cas) {
        auto z = Zone<R>();
        // The class must be set before the refresh, which looks up select.bleu through it.
        z->ClasseCSS = "bleu";
        c.regle(*z);
        z->ActualiseControle(false);
        ControleS6& r = C(*z);
        EXPECT_EQ(r.fond, c.fond);
        EXPECT_EQ(r.couleurTexte, c.encre);
        EXPECT_EQ(r.encadre, c.encadre);
        EXPECT_EQ(r.colonnes, c.colonnes);
        // The captions come from the group stored under Z1, in its order and in the first
        // language: codes a, b and c give Ta, Tb and Tc.
        EXPECT_EQ(r.items, (std::vector<std::string>{"Ta", "Tb", "Tc"}));
        EXPECT_EQ(r.police.Nom, c.police);
        // The padding of 4px reaches the control in each case, since the zone's own colours and
        // font replace only their own part of the style.
        EXPECT_EQ(r.MargeGauche, 4);
        EXPECT_GT(r.relayouts, 0);
    }
}

// The refresh is skipped for type 0 and while printing, even though a group with one button is
// stored and could be shown.
TEST_F(ZoneRadio, RefreshGuard)
{
    for (const auto& [type, impression] : {std::pair{0, false}, std::pair{4, true}}) {
        Charge(type, impression);
        Groupe("Z1", {"a"});
        auto z = Zone<R>();
        z->Systeme = true;
        // Creating the control may already have counted a group, so the count is taken before the
        // refresh and compared with itself, not with zero.
        const int groupes = C(*z).groupes;
        z->ActualiseControle(false);
        EXPECT_EQ(C(*z).groupes, groupes);
        // The stored button would appear here as "Ta" if the refresh had run.
        EXPECT_TRUE(C(*z).items.empty());
        EXPECT_TRUE(C(*z).visible);
    }
}

} // namespace
