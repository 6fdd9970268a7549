// The check-box zone: its line, its inspector rows read back, its copy and its refresh.
#include "EnvironnementCacCombo.h"
#include "support/TextesTest.h"
#include "zones/ZoneTypeHTMLCheckBox.h"

namespace {

using vttest::A;

class ZoneCaseACocher : public EnvironnementCacCombo {
protected:
    // The identifier is set before CreeControle, and the caller owns the zone returned. Captions
    // are still empty when the control is created, so a test that sets Texte afterwards must
    // refresh or relabel the control itself.
    std::unique_ptr<TZoneTypeHTMLCheckBox> Case(const std::string& id = "CLIENT.ACTIF")
    {
        auto z = std::make_unique<TZoneTypeHTMLCheckBox>(fenetre.DonneStructure(), Traitement());
        z->Id = id;
        z->CreeControle(&fenetre, 15, 30, 100, 17);
        return z;
    }
};

TEST_F(ZoneCaseACocher, WholeLines)
{
    // Beginning shared by the cases. The zone is created at left 15 but its line says Left=10,
    // while top, width and height come back unchanged.
    const std::string debut = "  [Type=OBJET_CASE_A_COCHER_HTML,Id=CLIENT.ACTIF,Left=10,Top=30,Width=100,Height=17";
    struct Cas {
        const char* nom;
        void (*regle)(TZoneTypeHTMLCheckBox&);
        std::string fin;
    };
    // Each fin lists what a change adds after Height. A flag that is off adds no key and a font
    // without PoliceOk is left out, whereas CouleurFondOk is written even with an empty colour.
    // Commas and brackets in a caption are escaped because they also delimit the line.
    const Cas cas[] = {
        {"defaults", [](TZoneTypeHTMLCheckBox&) {}, "]"},
        {"read only", [](TZoneTypeHTMLCheckBox& z) { z.LectureSeule = true; }, ",LectureSeule=Oui]"},
        {"captions escaped",
         [](TZoneTypeHTMLCheckBox& z) {
             *z.Texte->DonneChaine(0) = "Actif, [oui]";
             *z.Texte->DonneChaine(1) = "Aktiv";
         },
         ",Texte|FR=Actif\\, \\[oui\\],Texte|DE=Aktiv]"},
        {"second caption only", [](TZoneTypeHTMLCheckBox& z) { *z.Texte->DonneChaine(1) = "Aktiv"; },
         ",Texte|DE=Aktiv]"},
        {"font without its flag", [](TZoneTypeHTMLCheckBox& z) { z.Fonte = "Arial;12;B;0-0-0"; }, "]"},
        {"font", [](TZoneTypeHTMLCheckBox& z) { z.Fonte = "Arial;12;B;0-0-0"; z.PoliceOk = true; },
         ",Fonte=Arial;12;B;0-0-0,PoliceOk=Oui]"},
        {"background flag without colour", [](TZoneTypeHTMLCheckBox& z) { z.CouleurFondOk = true; },
         ",CouleurFondOk=Oui]"},
        {"colours",
         [](TZoneTypeHTMLCheckBox& z) {
             z.CouleurFond = "255-0-0";
             z.CouleurTexte = "0-0-255";
             z.CouleurFondOk = z.CouleurTexteOk = true;
         },
         ",CouleurFond=255-0-0,CouleurTexte=0-0-255,CouleurFondOk=Oui,CouleurTexteOk=Oui]"},
        {"all flags in order",
         [](TZoneTypeHTMLCheckBox& z) {
             // The flags are set in an order unlike that of the line, so the expected text proves
             // a fixed key order: LectureSeule precedes the caption and the others follow it.
             // InhiberSiFormulaireNON is written as 1 where the others use Oui.
             z.MemoriseDerniereSaisieOk = z.InhiberSiFormulaireNON = z.LectureSeule = true;
             z.PoliceOk = z.CouleurFondOk = z.CouleurTexteOk = true;
             *z.Texte->DonneChaine(0) = "A";
         },
         ",LectureSeule=Oui,Texte|FR=A,CouleurFondOk=Oui,PoliceOk=Oui,CouleurTexteOk=Oui,"
         "InhiberSiFormulaireNON=1,MemoriseDerniereSaisieOk=Oui]"},
        {"no alignment key", [](TZoneTypeHTMLCheckBox& z) { z.AlignementSpecifique = 3; }, "]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto z = Case();
        c.regle(*z);
        EXPECT_EQ(Ligne(*z), debut + c.fin + "\r\n");
    }
}

// Standard languages in the 8-bit list, the others through the document's placeholders: the
// same line in an 8-bit and in a UTF-8 dossier.
TEST_F(ZoneCaseACocher, WholeLineInEitherCharset)
{
    for (const char* charset : {"ISO-8859-15", "UTF-8"}) {
        SCOPED_TRACE(charset);
        // Declared inside the loop, this environment lasts for one charset and is gone before the
        // next is set up.
        EnvironnementZones dossier({"FR", "RU"}, charset);
        Charge(3);
        auto z = Case();
        // French goes to the 8-bit list and Russian to the UTF-8 list, so each has a single
        // caption at index 0. The counts are asserted because the next statements dereference
        // those entries.
        ASSERT_EQ(z->Texte->DonneNombre(), 1);
        ASSERT_EQ(z->TexteUTF8->DonneNombre(), 1);
        *z->Texte->DonneChaine(0) = A("Activé, [oui]");
        *z->TexteUTF8->DonneChaine(0) = "\xD0\x94\xD0\xB0";
        z->LectureSeule = true;
        std::string brute;
        z->EcritLigneZone(brute, "  ");
        // Writing the raw line registers the Russian caption as the document's one translation and
        // leaves a placeholder in the text; the French caption needs none.
        ASSERT_EQ(doc->Traductions.size(), 1u);
        EXPECT_NE(brute.find(",id-langue-utf8="), std::string::npos);
        // Ligne gives the line with the placeholder replaced by its caption, which is why Texte|RU
        // appears here and not id-langue-utf8.
        EXPECT_EQ(Ligne(*z), "  [Type=OBJET_CASE_A_COCHER_HTML,Id=CLIENT.ACTIF,Left=10,Top=30,Width=100,Height=17,"
                             "LectureSeule=Oui,Texte|FR=" +
                                 A("Activé\\, \\[oui\\]") + ",Texte|RU=\xD0\x94\xD0\xB0]\r\n");
    }
}

TEST_F(ZoneCaseACocher, NewZoneAndFactory)
{
    std::unique_ptr<TTableauZoneType> z(TZoneTypeHTMLCheckBox::Fabrique(fenetre.DonneStructure(), Traitement()));
    auto& c = static_cast<TZoneTypeHTMLCheckBox&>(*z);
    EXPECT_EQ(c.DonneType(), 1004);
    EXPECT_FALSE(c.LectureSeule);
    EXPECT_FALSE(c.MemoriseDerniereSaisieOk);
    EXPECT_EQ(c.Texte->DonneNombre(), 2);
    EXPECT_EQ(c.TexteUTF8->DonneNombre(), 1);
    TRegistreZones r;
    InscritModelesZones(r);
    std::unique_ptr<TTableauZoneType> parRegistre(r.CreeZone(1004, fenetre.DonneStructure(), Traitement()));
    ASSERT_NE(parRegistre, nullptr);
    // A registry entry that built another class under 1004 would give null here, which a
    // static_cast would hide.
    EXPECT_NE(dynamic_cast<TZoneTypeHTMLCheckBox*>(parRegistre.get()), nullptr);
}

TEST_F(ZoneCaseACocher, ControlTakesTheFirstCaptionAndTheMarker)
{
    // Case is not used because the caption and MobileOk must be set before CreeControle, which
    // passes them on to the control.
    auto z = std::make_unique<TZoneTypeHTMLCheckBox>(fenetre.DonneStructure(), Traitement());
    *z->Texte->DonneChaine(0) = "Actif";
    z->MobileOk = true;
    z->CreeControle(&fenetre, 15, 30, 0, 0);
    ASSERT_NE(z->DonneControle(), nullptr);
    EXPECT_EQ(C(*z).texte, "Actif");
    EXPECT_TRUE(C(*z).marqueur);
    EXPECT_EQ(z->GaucheMm, 0.0f);
    // Without a window there is no control, and nothing breaks.
    TZoneTypeHTMLCheckBox sans(fenetre.DonneStructure(), Traitement());
    // With a null window no control is created, and the refresh and the writing that follow must
    // cope with that: the line carries just the type, with no identifier and no position keys.
    sans.CreeControle(nullptr, 0, 0, 10, 10);
    EXPECT_EQ(sans.DonneControle(), nullptr);
    sans.ActualiseControle(true);
    std::string t;
    sans.EcritLigneZone(t, "");
    EXPECT_EQ(t, "[Type=OBJET_CASE_A_COCHER_HTML]\r\n");
}

TEST_F(ZoneCaseACocher, CopyIsDeep)
{
    auto source = Case();
    *source->Texte->DonneChaine(0) = "Actif";
    *source->TexteUTF8->DonneChaine(0) = "\xD0\x94";
    source->LectureSeule = source->MemoriseDerniereSaisieOk = true;
    source->DonneControle()->AffecteMarges(2, 2, 2, 2);
    // The copy gets a control of its own at the given place, and "CASE2" replaces the source's
    // identifier. An empty identifier, as used further down, keeps the source's.
    TZoneTypeHTMLCheckBox copie(*source, &fenetre, 40, 50, 100, 17, "CASE2");
    EXPECT_EQ(copie.Id, "CASE2");
    EXPECT_TRUE(copie.LectureSeule);
    EXPECT_TRUE(copie.MemoriseDerniereSaisieOk);
    *source->Texte->DonneChaine(0) = "autre";
    // The source's caption was changed after the copy, so "Actif" shows that the two lists do not
    // share their strings.
    EXPECT_EQ(*copie.Texte->DonneChaine(0), "Actif");
    EXPECT_EQ(*copie.TexteUTF8->DonneChaine(0), "\xD0\x94");
    ASSERT_NE(copie.DonneControle(), nullptr);
    // The source's control was created with an empty caption and not refreshed since, so this text
    // comes from the copied caption list. The margins are no constructor argument and come from
    // the source's control.
    EXPECT_EQ(C(copie).texte, "Actif");
    EXPECT_EQ(copie.DonneControle()->MargeGauche, 2);
    TZoneTypeHTMLCheckBox memeId(*source, &fenetre, 40, 50, 100, 17, "");
    EXPECT_EQ(memeId.Id, "CLIENT.ACTIF");
}

TEST_F(ZoneCaseACocher, RefreshSizesColoursAndSkips)
{
    auto z = Case();
    // With an empty label the refresh shrinks the control from 100 by 17 to 13 by 13.
    z->ActualiseControle(true);
    EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), 13);
    EXPECT_EQ(z->DonneControle()->DonneHauteurContenu(), 13);
    EXPECT_TRUE(C(*z).fondProprietaire);
    EXPECT_EQ(z->DonneControle()->MargeGauche, 0);
    EXPECT_EQ(z->DonneControle()->LargeurBordureGauche, 0);

    // The label is put on the control directly while the zone's Texte stays empty, so the size
    // follows the control's label: five letters at 7 pixels plus 30 give a width of 65.
    C(*z).AffecteLibelleCase("Actif");
    z->CouleurFond = "255-0-0";
    z->CouleurTexte = "0-128-0";
    z->CouleurFondOk = z->CouleurTexteOk = true;
    z->ActualiseControle(true);
    EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), 5 * 7 + 30);
    EXPECT_EQ(z->DonneControle()->DonneHauteurContenu(), 15);
    EXPECT_EQ(C(*z).fond, CouleurRGB(255, 0, 0));
    EXPECT_FALSE(C(*z).fondProprietaire);
    EXPECT_EQ(C(*z).couleurTexte, CouleurRGB(0, 128, 0));

    // A colour whose parts are not numbers reads as black rather than failing.
    z->CouleurFond = "rouge-x-";
    z->ActualiseControle(true);
    EXPECT_EQ(C(*z).fond, 0);

    // A print layout and a list column leave the control alone.
    for (auto [type, impression] : {std::pair{2, true}, std::pair{0, false}}) {
        Charge(type, impression);
        auto autre = Case();
        autre->ActualiseControle(true);
        EXPECT_EQ(autre->DonneControle()->DonneLargeurContenu(), 100);
        // The expected -1 differs from 0, the value of black, so an untouched background cannot
        // pass for one set to black.
        EXPECT_EQ(C(*autre).fond, -1);
    }
}

TEST_F(ZoneCaseACocher, InspectorRows)
{
    auto z = Case();
    *z->Texte->DonneChaine(0) = "Actif";
    *z->TexteUTF8->DonneChaine(0) = "\xD0\x94";
    z->LectureSeule = true;
    z->Fonte = "Arial;10;;0-0-0";
    z->PoliceOk = true;
    z->NomCleLien = "TACHE";
    // The inspector answers as if cancelled, so AfficheProprietes returns false, yet the rows it
    // was given are still recorded in vues.
    inspecteur.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, A("Case à cocher"));
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "CLIENT.ACTIF"},
        {"-", "", ""},
        {"section", A("Paramètres spécifiques de l'objet"), ""},
        {"combo:Oui;Non", "Lecture seule", "Oui"},
        {"combo:Oui;Non", A("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Non"},
        {"-", "", ""},
        {"section", A("Libellé associé à l'objet"), ""},
        {"texte", "Texte (FR)", "Actif"},
        {"texte", "Texte (DE)", ""},
        {"utf8", "Texte (RU)", "\xD0\x94"},
        {"-", "", ""},
        {"section", A("Paramètres de mémorisation des dernières valeurs saisies (zones mémoire uniquement)"), ""},
        {"combo:Oui;Non", A("Mémoriser la dernière saisie"), "Non"},
        {"-", "", ""},
        {"section", A("Visuel spécifique"), ""},
        {"...StyleAssocie", A("Classe CSS spécifique"), ""},
        {"...Fonte", "Police", "Arial;10;;0-0-0"},
        {"...Couleur", "Couleur fond", ""},
        {"...Couleur", "Couleur texte", ""},
        {"-", "", ""},
        {"section", A("Exécution d'une tâche si changement de valeur"), ""},
        {"...Lien", A("Nom de la tâche"), "TACHE"},
        {"-", "", ""},
        {"section", A("Paramètres généraux"), ""},
    };
    // The size is checked first because the slice below would otherwise run past the end of vues.
    // Rows after the general heading are not compared.
    ASSERT_GE(inspecteur.vues.size(), attendu.size());
    EXPECT_EQ(std::vector<LigneVue>(inspecteur.vues.begin(), inspecteur.vues.begin() + attendu.size()), attendu);

    // A list screen has no "Ignorer inhiberSi" row; a print layout no class row.
    Charge(1, true);
    auto impression = Case();
    impression->AfficheProprietes(&fenetre, nullptr, false);
    // The loop relies on vues holding the rows of the latest dialog alone; rows left from the
    // first one would contain both labels and fail it.
    for (const LigneVue& v : inspecteur.vues) {
        EXPECT_NE(v.libelle, A("Ignorer inhiberSi appliqué au formulaire (y compris droits)"));
        EXPECT_NE(v.libelle, A("Classe CSS spécifique"));
    }
}

TEST_F(ZoneCaseACocher, InspectorEditsAndUnchangedOk)
{
    auto z = Case();
    *z->Texte->DonneChaine(0) = "Actif";
    C(*z).AffecteLibelleCase("Actif");
    z->Fonte = "Arial;10;;0-0-0";
    z->PoliceOk = true;
    // Refreshing first gives the control the size its label calls for, so that avant is taken in a
    // settled state and OK without edits has nothing to change.
    z->ActualiseControle(true);
    const std::string avant = Ligne(*z);
    EXPECT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Ligne(*z), avant);

    inspecteur.saisies = {
        {"Lecture seule", "Oui"},
        {"Texte (FR)", "Oui, [vrai]"},
        {"Texte (RU)", "\xD0\x94\xD0\xB0"},
        {"Police", ""},
        {"Couleur fond", "1-2-3"},
        {A("Nom de la tâche"), "T2"},
        {A("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Oui"},
        {A("Mémoriser la dernière saisie"), "Oui"},
    };
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_TRUE(z->LectureSeule);
    EXPECT_EQ(*z->Texte->DonneChaine(0), "Oui, [vrai]");
    EXPECT_EQ(*z->TexteUTF8->DonneChaine(0), "\xD0\x94\xD0\xB0");
    EXPECT_EQ(C(*z).texte, "Oui, [vrai]");
    // The flags follow the rows: emptying the font clears PoliceOk, and filling in a background
    // colour raises CouleurFondOk.
    EXPECT_FALSE(z->PoliceOk);
    EXPECT_TRUE(z->CouleurFondOk);
    EXPECT_TRUE(z->InhiberSiFormulaireNON);
    EXPECT_EQ(z->NomCleLien, "T2");
    EXPECT_TRUE(z->MemoriseDerniereSaisieOk);   // CLIENT.ACTIF is no field of the database
    EXPECT_TRUE(messages.messages.empty());
    // Accepting the dialog also refreshes the control: "Oui, [vrai]" has 11 characters, hence a
    // width of 107.
    EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), 11 * 7 + 30);
}

// The field test uses the identifier the zone had when the dialog opened.
TEST_F(ZoneCaseACocher, RememberingOnlyForMemoryZones)
{
    struct Cas {
        std::string id, nouvelId;
        bool garde;
    };
    // CLIENT.VILLE is a database field and VILLE_MEMO is not. In the last two cases the identifier
    // changes in the same dialog, and the result still follows the old one.
    for (const Cas& c : {Cas{"CLIENT.VILLE", "", false}, Cas{"VILLE_MEMO", "", true},
                         Cas{"CLIENT.VILLE", "VILLE_MEMO", false}, Cas{"VILLE_MEMO", "CLIENT.VILLE", true}}) {
        SCOPED_TRACE(c.id + " -> " + c.nouvelId);
        messages.messages.clear();
        auto z = Case(c.id);
        // Assigning the whole map drops an "Identifiant" entry left by an earlier case, which
        // would otherwise rename this zone too.
        inspecteur.saisies = {{A("Mémoriser la dernière saisie"), "Oui"}};
        if (!c.nouvelId.empty())
            inspecteur.saisies["Identifiant"] = c.nouvelId;
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        // A refusal concerns this option alone: the dialog still returns true, the flag stays off
        // and one message is shown.
        EXPECT_EQ(z->MemoriseDerniereSaisieOk, c.garde);
        ASSERT_EQ(messages.messages.size(), c.garde ? 0u : 1u);
        if (!c.garde) {
            EXPECT_EQ(messages.messages[0].texte,
                      A("La mémorisation de la dernière valeur saisie n'est possible que pour les zones de type "
                        "mémoire"));
        }
    }
}

} // namespace
