// The database-field zone: its zone line, its inspector on screens, advanced lists and print
// layouts with their reading back, its refresh, its copies and its control.
#include <gtest/gtest.h>

#include "EnvironnementChamp.h"
#include "base/Nombres.h"
#include "zones/ParamBarreMemoHTML.h"

using namespace champtest;

namespace {

// A screen of the processing type with one form; its holder block is a "tpl_bloc_page" where the
// type keeps its entries there (lists and print layouts), else a "tpl_contexte".
std::string Ecran(int typeTraitement, bool impression, const std::string& config = "")
{
    // Type 0 and 1 screens and every print layout use "tpl_bloc_page". So Ecran(0, false) and
    // Ecran(2, true) both give that block, while Ecran(2, false) gives "tpl_contexte".
    const char* bloc = impression || typeTraitement <= 1 ? "tpl_bloc_page" : "tpl_contexte";
    // The config text is pasted into [tpl_config] straight after the type line, so each line
    // passed in must bring its own indentation and line end. An empty config adds nothing. The
    // print flag sits in a separate [tpl_general] block ahead of the processing.
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) + "\n" +
           config + "    [/tpl_config]\n    [" + bloc + "]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/" +
           bloc + "]\n[/tpl_traitement]\n";
}

// Each test starts with a non-print screen of type 2 already open. A test that needs another
// layout calls Ouvre again before it creates its zone.
class ZoneChamp : public ZoneChampBase {
protected:
    ZoneChamp() { Ouvre(Ecran(2, false)); }
};

// ---------------------------------------------------------------------------------------------
// Zone line

TEST_F(ZoneChamp, OwnKeysEachUnderItsCondition)
{
    // The rule is a plain function pointer, so the lambdas in the table cannot capture anything.
    // The expected keys start with a comma or are empty, because they are pasted between the
    // position and the closing bracket. The config has a default, so most rows can leave it out.
    struct Cas {
        const char* nom;
        int typeTraitement;
        bool impression;
        const char* id;
        void (*regle)(TZoneTypeHTMLChamp&);
        const char* cles;
        const char* config = "";
    };
    // This config line decides whether a standard list writes the memo keys. The same
    // CLIENT.DESCRIPTIF column expects BoutonsHTML with it and no key at all without it.
    const char* autorise = "        AutoriserModificationListeStandard=1\n";
    // A font or colour text is written only with its flag, yet a flag is written even without a
    // text. Print layouts take Alignement from AlignementCSS: 2 gives R, 3 gives C and 1 gives no
    // key. Other layouts take it from AlignementSpecifique, where 1 gives L and 4 gives none.
    // Border letters follow the fixed order L, T, R, B, whatever order the fields were set in. The
    // conversion key needs an HTML memo: a raw memo writes only its character count, and a plain
    // field writes neither.
    const Cas cas[] = {
        {"defaut", 2, false, "CLIENT.VILLE", [](TZoneTypeHTMLChamp&) {}, ""},
        {"defaut impression", 2, true, "CLIENT.VILLE", [](TZoneTypeHTMLChamp&) {}, ""},
        {"police et couleurs", 2, false, "CLIENT.VILLE",
         [](TZoneTypeHTMLChamp& z) {
             // The semicolons and hyphens of these values go out as they are. Only the comma in
             // the text colour is escaped, since a comma separates the keys of the zone line:
             // "4,5" becomes "4\,5".
             z.Fonte = "Arial;9;B;0-0-0", z.PoliceOk = true, z.CouleurFond = "1-2-3", z.CouleurFondOk = true;
             z.CouleurTexte = "4,5", z.CouleurTexteOk = true;
         },
         ",Fonte=Arial;9;B;0-0-0,CouleurFond=1-2-3,CouleurTexte=4\\,5,CouleurFondOk=Oui,PoliceOk=Oui,CouleurTexteOk=Oui"},
        {"drapeaux sans texte", 2, false, "CLIENT.VILLE",
         [](TZoneTypeHTMLChamp& z) { z.CouleurFondOk = z.PoliceOk = z.CouleurTexteOk = true; },
         ",CouleurFondOk=Oui,PoliceOk=Oui,CouleurTexteOk=Oui"},
        {"textes sans drapeaux", 2, false, "CLIENT.VILLE",
         [](TZoneTypeHTMLChamp& z) { z.Fonte = "Arial", z.CouleurFond = "1-2-3", z.CouleurTexte = "4-5-6"; }, ""},
        {"multi-lignes ecran", 2, false, "CLIENT.VILLE", [](TZoneTypeHTMLChamp& z) { z.MultiLignes = true; }, ""},
        {"multi-lignes impression", 2, true, "CLIENT.VILLE", [](TZoneTypeHTMLChamp& z) { z.MultiLignes = true; },
         ",MultiLignes=Oui"},
        {"alignement impression centre", 2, true, "X", [](TZoneTypeHTMLChamp& z) { z.AlignementCSS = 3; },
         ",Alignement=C"},
        {"alignement impression droite", 2, true, "X", [](TZoneTypeHTMLChamp& z) { z.AlignementCSS = 2; },
         ",Alignement=R"},
        {"alignement impression gauche", 2, true, "X",
         [](TZoneTypeHTMLChamp& z) { z.AlignementCSS = 1, z.AlignementSpecifique = 1; }, ""},
        {"alignement specifique gauche", 2, false, "X", [](TZoneTypeHTMLChamp& z) { z.AlignementSpecifique = 1; },
         ",Alignement=L"},
        {"alignement specifique aucun", 2, false, "X",
         [](TZoneTypeHTMLChamp& z) { z.AlignementSpecifique = 4, z.AlignementCSS = 3; }, ""},
        {"saisie simplifiee", 0, false, "CLIENT.VILLE",
         [](TZoneTypeHTMLChamp& z) { z.ZoneNonModifiableSaisieSimplifiee = z.Obligatoire = true; },
         ",ZoneNonModifiableSaisieSimplifiee=Oui,Obligatoire=Oui"},
        {"boutons memo html", 0, false, "CLIENT.DESCRIPTIF",
         [](TZoneTypeHTMLChamp& z) { z.BoutonsHTML->LitListeBoutons("gras;image"); }, ",BoutonsHTML=gras;image",
         autorise},
        {"boutons sans modification de liste", 0, false, "CLIENT.DESCRIPTIF", [](TZoneTypeHTMLChamp&) {}, ""},
        {"boutons tous eteints", 0, false, "CLIENT.DESCRIPTIF",
         [](TZoneTypeHTMLChamp& z) { z.BoutonsHTML->LitListeBoutons(""); }, "", autorise},
        {"boutons memo brut", 0, false, "CLIENT.NOTE", [](TZoneTypeHTMLChamp&) {},
         ",NbCaracteresMemoAffiches=Auto", autorise},
        {"bordures LTRB", 2, true, "X",
         [](TZoneTypeHTMLChamp& z) { z.BordureGauche = z.BordureHaut = z.BordureDroite = z.BordureBas = true; },
         ",Bordure=LTRB"},
        {"bordures LB", 2, true, "X", [](TZoneTypeHTMLChamp& z) { z.BordureBas = z.BordureGauche = true; },
         ",Bordure=LB"},
        {"bordures ecran", 2, false, "X", [](TZoneTypeHTMLChamp& z) { z.BordureBas = z.BordureGauche = true; }, ""},
        {"memo brut", 2, false, "CLIENT.NOTE", [](TZoneTypeHTMLChamp&) {}, ",NbCaracteresMemoAffiches=Auto"},
        {"memo brut conversion", 2, false, "CLIENT.NOTE",
         [](TZoneTypeHTMLChamp& z) { z.ConversionMemoHtml2BrutOk = true, z.NbCaracteresMemoAffiches = "40"; },
         ",NbCaracteresMemoAffiches=40"},
        {"memo html", 2, false, "CLIENT.DESCRIPTIF", [](TZoneTypeHTMLChamp&) {}, ""},
        {"memo html converti", 2, false, "CLIENT.DESCRIPTIF",
         [](TZoneTypeHTMLChamp& z) { z.ConversionMemoHtml2BrutOk = true; },
         ",ConversionMemoHtml2BrutOk=Oui,NbCaracteresMemoAffiches=Auto"},
        {"conversion hors memo", 2, false, "CLIENT.VILLE",
         [](TZoneTypeHTMLChamp& z) { z.ConversionMemoHtml2BrutOk = true; }, ""},
        {"code barre", 2, true, "CALC", [](TZoneTypeHTMLChamp& z) { z.CodeBarre = true; }, ",CodeBarre=1"},
        {"operateur liste", 0, false, "X", [](TZoneTypeHTMLChamp& z) { z.OperateurRechercheRapide = "$"; },
         ",OperateurRechercheRapide=$"},
        {"operateur par defaut", 0, false, "X", [](TZoneTypeHTMLChamp& z) { z.OperateurRechercheRapide = "=="; },
         ""},
        {"operateur hors liste", 2, false, "X", [](TZoneTypeHTMLChamp& z) { z.OperateurRechercheRapide = "$"; }, ""},
        {"lien http", 2, false, "X", [](TZoneTypeHTMLChamp& z) { z.LinkHttpOk = true; }, ",LinkHttpOk=Oui"},
        {"classe conditionnelle echappee", 0, false, "X",
         [](TZoneTypeHTMLChamp& z) { z.FmlStyleZone = "SI([A],\"b\",\"c\")"; },
         ",FmlStyleZone=SI(\\[A\\]\\,\"b\"\\,\"c\")"},
        {"classe conditionnelle impression", 2, true, "X", [](TZoneTypeHTMLChamp& z) { z.FmlStyleZone = "c1"; }, ""},
        {"calcule non ecrit", 2, true, "X", [](TZoneTypeHTMLChamp& z) { z.ZoneCalculee = true; }, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The screen is reopened for each case, because the type, the print flag and the config
        // are part of what decides the keys.
        Ouvre(Ecran(c.typeTraitement, c.impression, c.config));
        auto z = Nouvelle(c.id, c.typeTraitement != 0);
        c.regle(*z);
        // A standard list column has no position keys. A screen writes pixels and a print layout
        // writes millimetres for the same zone. The figures match 96 pixels per inch rounded to a
        // tenth: 100 pixels are 26.46 mm, written 26.50, and 17 pixels are 4.498 mm, written 4.50.
        const std::string position = c.typeTraitement == 0 ? ""
                                     : c.impression        ? ",Left=5.30,Top=7.90,Width=26.50,Height=4.50"
                                                           : ",Left=20,Top=30,Width=100,Height=17";
        // The whole line is compared, with its CR LF ending, so an unexpected key fails the case
        // just as a missing one does.
        EXPECT_EQ(Ligne(*z), std::string("[Type=OBJET_CHAMP_HTML,Id=") + c.id + position + c.cles + "]\r\n");
    }
}

// Every own key at once keeps the order of the table (print layout and standard list).
TEST_F(ZoneChamp, OwnKeysInTheirOrder)
{
    // Both zones receive identical settings, so the differences between the two expected lines
    // come from the layout alone.
    auto tout = [](TZoneTypeHTMLChamp& z) {
        z.Fonte = "Arial", z.PoliceOk = true, z.CouleurFond = "1-2-3", z.CouleurFondOk = true;
        // The two alignment fields hold different values, so the letter in the line tells which
        // one was read: R comes from AlignementCSS = 2 on the print layout, C from
        // AlignementSpecifique = 3 on the list.
        z.CouleurTexte = "4-5-6", z.CouleurTexteOk = true, z.MultiLignes = true, z.AlignementCSS = 2;
        z.AlignementSpecifique = 3, z.ZoneNonModifiableSaisieSimplifiee = z.Obligatoire = true;
        z.BordureHaut = z.BordureDroite = true, z.ConversionMemoHtml2BrutOk = z.CodeBarre = z.LinkHttpOk = true;
        z.OperateurRechercheRapide = "<>", z.FmlStyleZone = "c";
    };
    Ouvre(Ecran(2, true));
    auto page = Nouvelle("CLIENT.DESCRIPTIF");
    tout(*page);
    // The print line leaves out BoutonsHTML, OperateurRechercheRapide and FmlStyleZone although
    // the zone holds values for them. Alignement comes before the input keys here.
    EXPECT_EQ(Ligne(*page), "[Type=OBJET_CHAMP_HTML,Id=CLIENT.DESCRIPTIF,Left=5.30,Top=7.90,Width=26.50,Height=4.50,"
                            "Fonte=Arial,CouleurFond=1-2-3,CouleurTexte=4-5-6,MultiLignes=Oui,CouleurFondOk=Oui,"
                            "PoliceOk=Oui,CouleurTexteOk=Oui,Alignement=R,ZoneNonModifiableSaisieSimplifiee=Oui,"
                            "Obligatoire=Oui,Bordure=TR,ConversionMemoHtml2BrutOk=Oui,NbCaracteresMemoAffiches=Auto,"
                            "CodeBarre=1,LinkHttpOk=Oui]\r\n");
    Ouvre(Ecran(0, false, "        AutoriserModificationListeStandard=1\n"));
    auto colonne = Nouvelle("CLIENT.DESCRIPTIF", false);
    tout(*colonne);
    // On a list, Alignement comes after Obligatoire instead of before the input keys, and
    // MultiLignes and Bordure are gone. The expected buttons are taken from a default
    // TStructBoutonsMemoHTML, so this test follows a change of the default button list without
    // being edited.
    EXPECT_EQ(Ligne(*colonne), "[Type=OBJET_CHAMP_HTML,Id=CLIENT.DESCRIPTIF,Fonte=Arial,CouleurFond=1-2-3,"
                               "CouleurTexte=4-5-6,CouleurFondOk=Oui,PoliceOk=Oui,CouleurTexteOk=Oui,"
                               "ZoneNonModifiableSaisieSimplifiee=Oui,Obligatoire=Oui,Alignement=C,BoutonsHTML=" +
                                   TStructBoutonsMemoHTML().DonneListeBoutons() +
                                   ",ConversionMemoHtml2BrutOk=Oui,NbCaracteresMemoAffiches=Auto,CodeBarre=1,"
                                   "OperateurRechercheRapide=<>,LinkHttpOk=Oui,FmlStyleZone=c]\r\n");
}

// ---------------------------------------------------------------------------------------------
// Inspector rows

TEST_F(ZoneChamp, RowsOfEachLayout)
{
    struct Cas {
        const char* nom;
        int typeTraitement;
        bool impression;
        const char* id;
        std::vector<LigneVue> debut;   // the zone's own rows, before the general ones
    };
    const LigneVue specifiques{"section", A("Paramètres spécifiques de l'objet"), ""};
    const LigneVue separateur{"-", "", ""};
    // These rows reflect the settings made in the loop below. The background colour is never set
    // there, so its row is empty, and AlignementCSS = 2 shows as "Droite", the second choice of
    // the combo.
    const std::vector<LigneVue> visuel = {
        {"...Fonte", "Police", "Arial;9"},
        {"...Couleur", "Couleur fond", ""},
        {"...Couleur", "Couleur texte", "1-2-3"},
        {"combo:Gauche;Droite;Centre", "Alignement", "Droite"},
        {"combo:Oui;Non", "Bordure haut", "Oui"},
        {"combo:Oui;Non", "Bordure bas", "Non"},
        {"combo:Oui;Non", "Bordure gauche", "Non"},
        {"combo:Oui;Non", "Bordure droite", "Non"},
    };
    // The rows shared by advanced lists and print layouts are appended to a copy of the leading
    // ones. The CSS class row goes between the multi-line row and the visual ones, and only the
    // advanced list asks for it.
    auto suite = [&](std::vector<LigneVue> l, bool classe) {
        l.push_back({"combo:Oui;Non", A("Multi-lignes (obligatoire pour les mémo)"), "Oui"});
        if (classe)
            l.push_back({"...StyleAssocie", A("Classe CSS spécifique"), ""});
        l.insert(l.end(), visuel.begin(), visuel.end());
        return l;
    };
    // The screen case shows no font, colour or border row even though the zone holds such
    // settings. The formula rows appear only in the print case, where TOTAL names no database
    // field and the zone is therefore computed.
    const Cas cas[] = {
        {"ecran", 2, false, "CLIENT.VILLE",
         {specifiques, {"...IdZone", "Identifiant", "CLIENT.VILLE"}, separateur, separateur,
          {"section", A("Exécution d'une tâche si clic"), ""}, {"...Lien", A("Nom de la tâche"), "T1"}}},
        {"liste avancee sur un champ", 1, false, "CLIENT.VILLE",
         suite({specifiques, {"...IdZone", "Identifiant", "CLIENT.VILLE"}, separateur}, true)},
        {"impression calculee", 2, true, "TOTAL",
         suite({specifiques, {"...IdZone", "Identifiant", "TOTAL"}, separateur, {"...Formule", "Formule", "=1"},
                {"...Formule", "Lien http", ""}},
               false)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ouvre(Ecran(c.typeTraitement, c.impression));
        auto z = Nouvelle(c.id);
        z->NomCleLien = "T1";
        z->Fonte = "Arial;9", z->PoliceOk = true, z->CouleurTexte = "1-2-3", z->CouleurTexteOk = true;
        z->MultiLignes = true, z->AlignementCSS = 2, z->BordureHaut = true;
        // The formula is stored in the form under the zone's identifier, not in the zone itself.
        // It is written for each case, but only the computed zone has a row to show it as "=1".
        TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_formule_toujours", c.id, "=1");
        // The fake inspector answers as if the user had cancelled. It still records the rows it
        // was given, which is what this test reads.
        inspecteur.reponse = false;
        EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(inspecteur.titreVu, "Champ");
        // This must stop the test before the iterator arithmetic below, which would run past the
        // end of a shorter list. The extra one counts the separator checked last.
        ASSERT_GE(inspecteur.vues.size(), c.debut.size() + 1);
        const std::vector<LigneVue> debut(inspecteur.vues.begin(), inspecteur.vues.begin() + c.debut.size());
        EXPECT_EQ(debut, c.debut);
        // A separator has to follow the zone's own rows. What comes after it belongs to the
        // general rows and is not compared here.
        EXPECT_EQ(inspecteur.vues[c.debut.size()], separateur);
    }
}

TEST_F(ZoneChamp, IdentifierOptionsAndComputedZone)
{
    struct Cas {
        const char* nom;
        int typeTraitement;
        bool impression;
        const char* id;
        const char* requete;
        bool calculee;
        bool sansChampBDD, sansIdLibre, champVirtuel;
    };
    // A zone is computed when it sits on a print layout or an advanced list and its identifier is
    // neither empty, nor a database field, nor backed by a private query. A computed zone may not
    // take a database field as identifier. A print zone that is not computed may not take a free
    // one, but may be a private virtual field. An ordinary screen sets none of these limits.
    const Cas cas[] = {
        {"ecran sur rien", 2, false, "TOTAL", "", false, false, false, false},
        {"impression sur un champ", 2, true, "CLIENT.VILLE", "", false, false, true, true},
        {"impression sur rien", 2, true, "TOTAL", "", true, true, false, false},
        {"liste avancee sur rien", 1, false, "TOTAL", "", true, true, false, false},
        {"impression sans identifiant", 2, true, "", "", false, false, true, true},
        {"champ virtuel prive", 2, true, "V1", "SELECT 1", false, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ouvre(Ecran(c.typeTraitement, c.impression));
        auto z = Nouvelle(c.id);
        // A private query makes V1 count as a virtual field. With an empty query, the same kind of
        // name on a print layout would be computed, as TOTAL is.
        z->RequeteVirtuellePrivee = c.requete;
        // The identifier row's three options, as the grid receives them.
        struct Espion : FauxInspecteur {
            // The options are copied out while the rows exist, then the call goes on to the base
            // fake so that its answer still applies.
            bool Execute(TListeLignesInspecteur& l, const std::string& t, bool m) override
            {
                for (const auto& r : l)
                    if (r->Libelle == "Identifiant")
                        options = {r->Identifiant.IdChampBDDInterdit, r->Identifiant.IdLibreInterdit,
                                   r->Identifiant.ChampVirtuelPrive};
                return FauxInspecteur::Execute(l, t, m);
            }
            std::vector<bool> options;
        } espion;
        espion.reponse = false;
        // This is declared after the spy and so destroyed before it. The checks after the loop
        // read the fixture's own inspector again.
        plat::ServiceInstalle<TServiceInspecteur> installe{&espion};
        z->AfficheProprietes(&fenetre, nullptr, false);
        // The flag is set while the rows are being prepared, so it changes even though the dialog
        // was cancelled.
        EXPECT_EQ(z->ZoneCalculee, c.calculee);
        EXPECT_EQ(espion.options, (std::vector<bool>{c.sansChampBDD, c.sansIdLibre, c.champVirtuel}));
    }
    // Once computed, a zone stays so even when its identifier names a field afterwards.
    Ouvre(Ecran(2, true));
    auto z = Nouvelle("TOTAL");
    inspecteur.reponse = false;
    z->AfficheProprietes(&fenetre, nullptr, false);
    // The identifier now names a real field, which on a fresh zone would give no computed flag.
    // The formula row checked below shows that the flag wins over the new identifier.
    z->Id = "CLIENT.VILLE";
    z->AfficheProprietes(&fenetre, nullptr, false);
    EXPECT_TRUE(z->ZoneCalculee);
    EXPECT_EQ(Vue("Formule").genre, "...Formule");
}

TEST_F(ZoneChamp, FormulaRowsOfferFieldsAndExistingFormulas)
{
    // The table named in the config supplies the CLIENT fields of the expected list. The virtual
    // field and the formula of AUTRE are put in the form beforehand, because both lists are filled
    // from there when the properties are shown.
    Ouvre(Ecran(2, true, "        TableBDD=CLIENT\n"));
    formulaire->Lignes.Ajoute("Type=OBJET_CHAMP_HTML,Id=V1,RequeteVirtuellePrivee=SELECT 1,"
                              "TypeRequeteVirtuellePrivee=N");
    TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_formule_toujours", "AUTRE", "=2");
    auto z = Nouvelle("TOTAL");
    struct Espion : FauxInspecteur {
        // The spy notes what each formula row points to, in row order, so entry 0 is the formula
        // and entry 1 the link.
        bool Execute(TListeLignesInspecteur& l, const std::string& t, bool m) override
        {
            for (const auto& r : l)
                if (r->Libelle == "Formule" || r->Libelle == "Lien http")
                    formules.push_back({r->ChampsBDD, r->ZonesEcran, r->BlocContexte, r->LibelleBoutonZones,
                                        r->TitreZones});
            return FauxInspecteur::Execute(l, t, m);
        }
        struct Vu {
            // These pointers are not owned. They are compared by address with the zone's own
            // lists, to prove that the rows share those lists and do not hold copies.
            TListeTabStrings* champs;
            TListeTabStrings* zones;
            TtplBlocQRB* contexte;
            std::string bouton, titre;
        };
        std::vector<Vu> formules;
    } espion;
    espion.reponse = false;
    plat::ServiceInstalle<TServiceInspecteur> installe{&espion};
    z->AfficheProprietes(&fenetre, nullptr, false);
    // The indexed checks below need both entries, hence an assertion that stops the test.
    ASSERT_EQ(espion.formules.size(), 2u);
    EXPECT_EQ(espion.formules[0].champs, z->ListeChampsTables.get());
    EXPECT_EQ(espion.formules[1].champs, z->ListeChampsTables.get());
    EXPECT_EQ(espion.formules[0].zones, z->ListeFormulesExistantes.get());
    // The link row offers database fields but no existing formulas, unlike the formula row.
    EXPECT_EQ(espion.formules[1].zones, nullptr);
    EXPECT_EQ(espion.formules[0].contexte, nullptr);
    EXPECT_EQ(espion.formules[0].bouton, "Autres formules");
    EXPECT_EQ(espion.formules[0].titre, "Formules existantes");
    std::vector<std::string> champs;
    // Each row is flattened to "name|type label". The virtual field comes after the table's fields
    // and has no table prefix; its type N is shown as "Numérique".
    for (int i = 0; i < z->ListeChampsTables->DonneNombre(); ++i)
        champs.push_back(*z->ListeChampsTables->DonneCellule(i, 0) + "|" + *z->ListeChampsTables->DonneCellule(i, 1));
    EXPECT_EQ(champs, (std::vector<std::string>{"CLIENT.DESCRIPTIF|" + TChampBDD::DonneLibelleType("M"),
                                                "CLIENT.NOTE|" + TChampBDD::DonneLibelleType("M"),
                                                "CLIENT.VILLE|" + TChampBDD::DonneLibelleType("A"),
                                                A("V1|Numérique")}));
    // Only AUTRE has a stored formula, so the zone being edited, TOTAL, is not listed.
    ASSERT_EQ(z->ListeFormulesExistantes->DonneNombre(), 1);
    EXPECT_EQ(*z->ListeFormulesExistantes->DonneCellule(0, 0), "AUTRE");
    // A zone on no window with a form gets neither formula row.
    fenetre.DonneStructure()->Formulaire = nullptr;
    // The spy adds to its list on each call, so the entries of the first call must go before the
    // list can prove that no row was offered.
    espion.formules.clear();
    z->AfficheProprietes(&fenetre, nullptr, false);
    EXPECT_TRUE(espion.formules.empty());
}

// ---------------------------------------------------------------------------------------------
// Reading back

TEST_F(ZoneChamp, ScreenRowsReadBackAndOneLineHigh)
{
    auto z = Nouvelle("CLIENT.VILLE");
    // The font is set so that the final line can prove that settings without a row on this layout
    // survive an OK.
    z->Fonte = "Arial;12", z->PoliceOk = true;
    // The entries are keyed by row label, and each stands for what the user types in that row
    // before accepting.
    inspecteur.saisies = {{"Identifiant", "CLIENT.NOTE"}, {A("Nom de la tâche"), "TACHE"}, {"Invisible", "Oui"}};
    Cadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(z->Id, "CLIENT.NOTE");
    EXPECT_EQ(z->NomCleLien, "TACHE");
    EXPECT_TRUE(z->Invisible);
    EXPECT_EQ(Vue("Police").genre, "absente");   // no visual rows on a screen
    // The control shows the part of the identifier after the dot, and it follows the identifier
    // just typed.
    EXPECT_EQ(Controle(*z).texte, "NOTE");
    // The control was created 17 pixels high and comes out of the OK at the single-line height of
    // 15. The enclosing frame receives the total height of the control, not that of its content.
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 15);
    EXPECT_EQ(cadre.hauteur, z->Controle->DonneHauteurTotale());
    // The character count appears because the new identifier is a raw memo; CLIENT.VILLE would not
    // have written it.
    EXPECT_EQ(Ligne(*z), "[Type=OBJET_CHAMP_HTML,Id=CLIENT.NOTE,NomCleLien=TACHE,Invisible=Oui,Left=20,Top=30,Width=100,"
                         "Height=15,Fonte=Arial;12,PoliceOk=Oui,NbCaracteresMemoAffiches=Auto]\r\n");
    // Cancel changes nothing.
    inspecteur.reponse = false;
    inspecteur.saisies = {{A("Nom de la tâche"), "AUTRE"}};
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(z->NomCleLien, "TACHE");
}

TEST_F(ZoneChamp, PrintFormulaBarcodeAndLinkEntries)
{
    Ouvre(Ecran(2, true));
    // One zone serves all the cases, so their order matters: each starts from the formula, link
    // and height left by the one before.
    auto z = Nouvelle("TOTAL");
    struct Cas {
        const char* nom;
        std::map<std::string, std::string> saisies;
        const char* formule;
        const char* lien;
        bool codeBarre, lienOk;
        const char* cles;
    };
    // The barcode prefix is case-sensitive: "#codebarre[1]" is kept as a formula but clears
    // CodeBarre. That case does not touch the link, which therefore stays from the first one.
    // Clearing a row empties the stored text and drops its flag.
    const Cas cas[] = {
        {"code barre", {{"Formule", "#CodeBarre[[CLIENT.CODE]]"}, {"Lien http", "\"http://x\""}},
         "#CodeBarre[[CLIENT.CODE]]", "\"http://x\"", true, true, ",CodeBarre=1,LinkHttpOk=Oui"},
        {"casse du code barre", {{"Formule", "#codebarre[1]"}}, "#codebarre[1]", "\"http://x\"", false, true,
         ",LinkHttpOk=Oui"},
        {"effacees", {{"Formule", ""}, {"Lien http", ""}}, "", "", false, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        inspecteur.saisies = c.saisies;
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_formule_toujours", "TOTAL"), c.formule);
        // The link is stored like a formula, under the zone's identifier followed by "_LINK".
        EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_formule_toujours", "TOTAL_LINK"), c.lien);
        EXPECT_EQ(z->CodeBarre, c.codeBarre);
        EXPECT_EQ(z->LinkHttpOk, c.lienOk);
        const std::string ligne = Ligne(*z);
        // The comparison starts at the height, since the earlier keys do not change. A barcode
        // keeps its 17 pixels, written 4.50; without one the zone falls to 15 pixels, written
        // 4.00.
        EXPECT_EQ(ligne.substr(ligne.find("Height=")), std::string("Height=") + (c.codeBarre ? "4.50" : "4.00") +
                                                           c.cles + "]\r\n");
    }
}

TEST_F(ZoneChamp, PrintRowsReadBackAndHeights)
{
    struct Cas {
        const char* nom;
        const char* id;
        bool codeBarre;
        bool multiLignes;      // after OK
        int hauteurContenu;    // after OK
    };
    // "Non" is typed in the multi-line row each time, yet the memo ends up multi-line because the
    // type requires it. Memos and barcodes keep their 17 pixels, while a plain field is brought
    // down to one line.
    const Cas cas[] = {
        {"champ simple", "CLIENT.VILLE", false, false, 15},
        {"memo garde sa hauteur", "CLIENT.NOTE", false, true, 17},
        {"code barre garde sa hauteur", "TOTAL", true, false, 17},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ouvre(Ecran(2, true));
        auto z = Nouvelle(c.id);
        z->CodeBarre = c.codeBarre;
        // The formula has to go with the flag, because accepting the dialog works CodeBarre out
        // again from the formula text.
        if (c.codeBarre)
            TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_formule_toujours", c.id, "#CodeBarre[1]");
        inspecteur.saisies = {{A("Multi-lignes (obligatoire pour les mémo)"), "Non"},
                              {"Alignement", "Centre"},
                              {"Bordure haut", "Oui"},
                              {"Bordure droite", "Oui"},
                              {"Invisible", "Oui"}};
        Cadre cadre;
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, false));
        EXPECT_EQ(z->MultiLignes, c.multiLignes);
        EXPECT_EQ(z->AlignementCSS, 3);
        EXPECT_TRUE(z->BordureHaut && z->BordureDroite && !z->BordureBas && !z->BordureGauche);
        EXPECT_TRUE(z->Invisible);
        EXPECT_EQ(z->Controle->DonneHauteurContenu(), c.hauteurContenu);
        // When the height is kept, the frame is not resized and still reads -1. When it changes,
        // both the frame and the millimetre height follow the control's total height.
        if (c.hauteurContenu == 17) {
            EXPECT_EQ(cadre.hauteur, -1);
            EXPECT_FLOAT_EQ(z->HauteurMm, ConvertitPixelsEnMm({}, 17, false));
        } else {
            EXPECT_EQ(cadre.hauteur, z->Controle->DonneHauteurTotale());
            EXPECT_FLOAT_EQ(z->HauteurMm, ConvertitPixelsEnMm({}, z->Controle->DonneHauteurTotale(), false));
        }
    }
    // An alignment that is none of the three leaves it.
    Ouvre(Ecran(2, true));
    auto z = Nouvelle("CLIENT.VILLE");
    z->AlignementCSS = 2;
    inspecteur.saisies = {{"Alignement", "Justifie"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->AlignementCSS, 2);
}

// ---------------------------------------------------------------------------------------------
// Refresh

TEST_F(ZoneChamp, PrintRefreshColoursAndFrame)
{
    struct Cas {
        const char* nom;
        void (*regle)(TZoneTypeHTMLChamp&, TStructFenetreIntegree&);
        const char* general;   // "CouleurTexte" of tpl_general, null when absent
        std::int32_t fond, texte;
    };
    // The zone's own colour wins over the form header's, which wins over the general text colour;
    // failing these, the background is white and the text black. A component above 255 wraps
    // around: 300 - 256 gives 44. A text that is not three numbers counts as no colour, even with
    // its flag set.
    const Cas cas[] = {
        {"defauts", [](TZoneTypeHTMLChamp&, TStructFenetreIntegree&) {}, nullptr, CouleurBlanche, 0},
        {"general", [](TZoneTypeHTMLChamp&, TStructFenetreIntegree&) {}, "10-20-30", CouleurBlanche,
         CouleurRGB(10, 20, 30)},
        {"entete du formulaire",
         [](TZoneTypeHTMLChamp&, TStructFenetreIntegree& s) {
             s.CouleurFondOk = s.CouleurTexteOk = true, s.CouleurFond = "1-1-1", s.CouleurTexte = "2-2-2";
         },
         "10-20-30", CouleurRGB(1, 1, 1), CouleurRGB(2, 2, 2)},
        {"zone", [](TZoneTypeHTMLChamp& z, TStructFenetreIntegree& s) {
             s.CouleurFondOk = s.CouleurTexteOk = true, s.CouleurFond = "1-1-1", s.CouleurTexte = "2-2-2";
             z.CouleurFondOk = z.CouleurTexteOk = true, z.CouleurFond = "300-0-0", z.CouleurTexte = "0-0-255";
         },
         nullptr, CouleurRGB(44, 0, 0), CouleurRGB(0, 0, 255)},
        {"textes qui ne sont pas des couleurs", [](TZoneTypeHTMLChamp& z, TStructFenetreIntegree&) {
             z.CouleurFondOk = z.CouleurTexteOk = true, z.CouleurFond = "rouge", z.CouleurTexte = "1-2";
         },
         nullptr, CouleurBlanche, 0},   // the colour of the dossier's print font stays
        {"general vide", [](TZoneTypeHTMLChamp&, TStructFenetreIntegree&) {}, "", CouleurBlanche, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A null text leaves the key out altogether, while an empty one writes it without a value,
        // and both must end in the default. With a text, the screen holds two [tpl_general]
        // blocks, and the print flag of the second must still count.
        Ouvre((c.general ? std::string("[tpl_general]\n    CouleurTexte=") + c.general + "\n[/tpl_general]\n" : "") +
              Ecran(2, true));
        TStructFenetreIntegree& s = *fenetre.DonneStructure();
        // The header flags are cleared so that only the cases that set them see header colours,
        // whatever an earlier case left on the window.
        s.CouleurFondOk = s.CouleurTexteOk = false;
        auto z = Nouvelle("CLIENT.VILLE");
        z->BordureGauche = z->BordureBas = true;
        z->AlignementCSS = 3;
        c.regle(*z, s);
        // The rule ran after the control was created, so the new settings reach the control only
        // through this refresh.
        z->ActualiseControle(false);
        FauxChamp& f = Controle(*z);
        EXPECT_EQ(f.fond, c.fond);
        EXPECT_EQ(f.couleurTexte, c.texte);
        EXPECT_EQ(f.cadresImpression, 1);
        const std::int32_t vert = CouleurRGB(0, 128, 0);
        // The order is left, top, right, bottom. The two sides with a border are black, 0, and the
        // two without are drawn in green.
        EXPECT_EQ(f.panneaux, (std::vector<std::int32_t>{0, vert, vert, 0}));
        EXPECT_EQ((std::vector<std::int32_t>{z->CouleurBordureGauche, z->CouleurBordureHaut, z->CouleurBordureDroite,
                                             z->CouleurBordureBas}),
                  (std::vector<std::int32_t>{0, vert, vert, 0}));
        EXPECT_EQ(f.alignement, 3);
        EXPECT_EQ(f.police.Nom, "courier");   // the dossier's print font when the zone has none
        // Unlike the screen refresh, the print refresh leaves the height at 17 pixels.
        EXPECT_EQ(z->Controle->DonneHauteurContenu(), 17);
    }
    // A zone on no window keeps its text colour.
    Ouvre(Ecran(2, true));
    TZoneTypeHTMLChamp seule(nullptr, Traitement());
    // Without a window there is nothing to create the control on, so a fake one is attached by
    // hand. The refresh must cope with the null structure: the text colour stays at the fake's -1,
    // while the background still becomes white.
    seule.AttacheControle(FabriqueFauxChamp(seule, nullptr, 0, 0, 50, 17));
    seule.ActualiseControle(false);
    EXPECT_EQ(Controle(seule).couleurTexte, -1);
    EXPECT_EQ(Controle(seule).fond, CouleurBlanche);
}

TEST_F(ZoneChamp, ScreenRefreshWithoutStylesAndListColumnsUntouched)
{
    auto z = Nouvelle("CLIENT.VILLE");
    z->ActualiseControle(false);
    FauxChamp& f = Controle(*z);
    // With no style to apply, the control takes its parent's background, and no colour of its own
    // is set: the fake still holds -1.
    EXPECT_TRUE(f.fondParent);
    EXPECT_EQ(f.fond, -1);
    EXPECT_EQ(f.cadresImpression, 0);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 15);
    // A standard list's zone ignores the refresh, the base part (hiding a system zone) included.
    Ouvre(Ecran(0, false));
    auto colonne = Nouvelle("CLIENT.VILLE");
    // Both settings would show if the refresh ran: the zone would be hidden and its alignment
    // would become 2. The height staying at 17 instead of 15 is a third sign that nothing was
    // touched.
    colonne->Systeme = true;
    colonne->AlignementCSS = 2;
    colonne->ActualiseControle(false);
    EXPECT_EQ(Controle(*colonne).alignement, 0);
    EXPECT_TRUE(colonne->Controle->EstVisible());
    EXPECT_EQ(colonne->Controle->DonneHauteurContenu(), 17);
}

// ---------------------------------------------------------------------------------------------
// Control and copies

TEST_F(ZoneChamp, ControlShowsTheFieldNameNeverTheMobileMarker)
{
    TZoneTypeHTMLChamp z(fenetre.DonneStructure(), Traitement());
    // The mobile flag is set before the control is created, so the checks below would catch a
    // marker added at that moment.
    z.MobileOk = true;
    z.CreeControle(&fenetre, 25, 30, 100, 17);
    EXPECT_EQ(Controle(z).texte, "");
    EXPECT_FALSE(Controle(z).marqueur);
    EXPECT_FALSE(z.Controle->Impression);
    z.Id = "CLIENT.VILLE";
    // The control is created again on the same zone after the identifier is given, and this time
    // it carries the field name.
    z.CreeControle(&fenetre, 25, 30, 100, 17);
    EXPECT_EQ(Controle(z).texte, "VILLE");
    Ouvre(Ecran(2, true));
    TZoneTypeHTMLChamp page(fenetre.DonneStructure(), Traitement());
    page.CreeControle(&fenetre, 25, 30, 100, 17);
    EXPECT_TRUE(page.Controle->Impression);
    // The control is created at 25 but the stored position corresponds to 20 pixels, so 5 pixels
    // come off the left coordinate. The height of 17 is converted unchanged.
    EXPECT_FLOAT_EQ(page.GaucheMm, ConvertitPixelsEnMm({}, 20, false));
    EXPECT_FLOAT_EQ(page.HauteurMm, ConvertitPixelsEnMm({}, 17, false));
}

TEST_F(ZoneChamp, CopyTakesTheSettingsNotTheLists)
{
    auto z = Nouvelle("CLIENT.DESCRIPTIF");
    // The settings are moved away from their defaults, so a field forgotten by the copy
    // constructor shows up below.
    z->ZoneCalculee = z->CodeBarre = z->LinkHttpOk = z->Obligatoire = true;
    z->ZoneNonModifiableSaisieSimplifiee = z->ConversionMemoHtml2BrutOk = true;
    z->OperateurRechercheRapide = "$";
    z->FmlStyleZone = "c";
    z->NbCaracteresMemoAffiches = "12";
    z->BoutonsHTML->LitListeBoutons("image");
    // Both lists are given a row first; otherwise the zero counts expected of the copy would prove
    // nothing.
    z->ListeChampsTables->AjouteLigne("X", "Y");
    z->ListeFormulesExistantes->AjouteLigne("F");
    z->Controle->AffecteMarges(3, 0, 3, 0);
    struct Cas {
        const char* nom;
        TSurfaceConception* proprietaire;
        const char* id;
        const char* idAttendu;
    };
    // With an owner, the copy takes the identifier passed in and gets a control. With no owner and
    // an empty identifier, it keeps the source's identifier and has no control.
    for (const Cas& c : {Cas{"surface", &fenetre, "CLIENT.VILLE", "CLIENT.VILLE"},
                         Cas{"assistant", nullptr, "", "CLIENT.DESCRIPTIF"}}) {
        SCOPED_TRACE(c.nom);
        TZoneTypeHTMLChamp copie(*z, c.proprietaire, 30, 35, 100, 17, c.id);
        EXPECT_EQ(copie.Id, c.idAttendu);
        EXPECT_TRUE(copie.ZoneCalculee && copie.CodeBarre && copie.LinkHttpOk && copie.Obligatoire);
        EXPECT_TRUE(copie.ZoneNonModifiableSaisieSimplifiee && copie.ConversionMemoHtml2BrutOk);
        EXPECT_EQ(copie.OperateurRechercheRapide, "$");
        EXPECT_EQ(copie.FmlStyleZone, "c");
        EXPECT_EQ(copie.NbCaracteresMemoAffiches, "12");
        EXPECT_EQ(copie.BoutonsHTML->DonneListeBoutons(), "image");
        // The content is equal but the object is not the same, so changing the buttons of one zone
        // leaves the other alone.
        EXPECT_NE(copie.BoutonsHTML.get(), z->BoutonsHTML.get());
        EXPECT_EQ(copie.ListeChampsTables->DonneNombre(), 0);
        EXPECT_EQ(copie.ListeFormulesExistantes->DonneNombre(), 0);
        if (c.proprietaire) {
            ASSERT_NE(copie.Controle, nullptr);
            // The margin comes from the source's control; the constructor receives only a position
            // and a size.
            EXPECT_EQ(copie.Controle->MargeGauche, 3);
            EXPECT_EQ(Controle(copie).texte, "VILLE");
        } else {
            EXPECT_EQ(copie.Controle, nullptr);
        }
    }
}

TEST_F(ZoneChamp, RegistryMakesFieldZones)
{
    // The registry hands over a raw pointer that the caller owns, hence the smart pointer. The
    // cast below gives a second, non-owning view and proves the concrete type.
    std::unique_ptr<TTableauZoneType> z(registre.CreeZone(ZONE_CHAMP, fenetre.DonneStructure(), Traitement()));
    auto* champ = dynamic_cast<TZoneTypeHTMLChamp*>(z.get());
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->OperateurRechercheRapide, "==");
    EXPECT_EQ(champ->NbCaracteresMemoAffiches, "Auto");
    EXPECT_FALSE(champ->ZoneCalculee || champ->CodeBarre || champ->LinkHttpOk);
    // The default operator and character count are not written, and a zone with no identifier and
    // no control has neither Id nor position keys, which leaves the type alone.
    EXPECT_EQ(Ligne(*z), "[Type=OBJET_CHAMP_HTML]\r\n");
}

} // namespace
