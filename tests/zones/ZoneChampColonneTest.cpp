// The rows of a standard-list column for the simplified list wizard: quick-search operators,
// simplified-entry settings and the column's formulas on the list's second form.
#include <gtest/gtest.h>

#include "EnvironnementChamp.h"
#include "platform/TexteAnsi.h"
#include "zones/ParamBarreMemoHTML.h"

using namespace plat::litteraux;

using namespace champtest;

namespace {

// A standard list whose heading and lines forms have holder blocks of their own; the lines form
// holds a label and an input zone as stored lines.
std::string Liste(bool modification, const std::string& tableBase = "CLIENT", bool impression = false)
{
    // The leading std::string lets the chain of + start from a string object. `tableBase` is
    // written whether or not `modification` is on; that flag decides whether simplified entry is
    // allowed. The stored zones come as S1 then L1, an order the sorting check further down relies
    // on.
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=0\n        TableBDD=CLIENT\n" +
           (modification ? "        AutoriserModificationListeStandard=1\n" : "") +
           "        TableBaseSaisieSimplifieListeStandard=" + tableBase +
           "\n    [/tpl_config]\n"
           "    [tpl_bloc_entete]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_bloc_entete]\n"
           "    [tpl_bloc_lignes]\n        [tpl_formulaire]\n            [Type=OBJET_SAISIE_HTML,Id=S1]\n"
           "            [Type=OBJET_LIBELLE_HTML,Id=L1]\n        [/tpl_formulaire]\n    [/tpl_bloc_lignes]\n"
           "[/tpl_traitement]\n";
}

// The fixture opens an editable list by default, and a test that needs another calls Ouvre before
// creating its zones. Column settings live in the zone, while formulas and styles of simplified
// entry are entries on a form, reached through Forme: 0 is the heading and 1 the lines.
class ZoneChampColonne : public ZoneChampBase {
protected:
    ZoneChampColonne() { Ouvre(Liste(true)); }
    TFormulaireQRB* Forme(int i)
    {
        // The forms are gathered on each call, so the pointer comes from the document now open and
        // not from one that Ouvre has replaced. An index without a form makes at() throw.
        std::vector<TFormulaireQRB*> f;
        Traitement()->RecenseFormulaires(f);
        return f.at(static_cast<size_t>(i));
    }
    std::string Entree(int forme, std::string_view bloc, std::string_view id)
    {
        return TFormulaireQRB::LitFormuleZone(Forme(forme), bloc, id);
    }
    // The rows of a column as the grid shows them; `ligne` receives the simplified-entry row.
    std::vector<LigneVue> Vues(TZoneTypeHTMLChamp& z, TListeLignesInspecteur& lignes)
    {
        // Rows are appended to `lignes`, so a caller that reuses a list clears it first. The list
        // stays with the caller, who can go on to inspect or edit its rows.
        z.AjouteLignesInspecteur(lignes);
        std::vector<LigneVue> v;
        for (const auto& l : lignes)
            v.push_back(FauxInspecteur::Vue(*l));
        return v;
    }
    static TParamValeurInspecteur& Rangee(const TListeLignesInspecteur& lignes, std::string_view libelle)
    {
        TParamValeurInspecteur* l = ChercheLigneInspecteur(lignes, libelle);
        EXPECT_NE(l, nullptr) << libelle;
        // A missing row is reported as a failure without stopping the test, and this empty row
        // gives the caller a valid reference all the same. The list is const but the row is not,
        // which lets tests edit Valeur through the result.
        static TParamValeurInspecteur vide;
        return l ? *l : vide;
    }
};

TEST_F(ZoneChampColonne, RowsInOrder)
{
    auto z = Nouvelle("CLIENT.VILLE", false);
    z->NomCleLien = "T";
    z->OperateurRechercheRapide = "$";
    z->AlignementSpecifique = 2;
    z->FmlStyleZone = "c";
    // The formula is stored on the lines form under the column's identifier, not in the zone, and
    // must be there before the rows are built for "=1" to show.
    TFormulaireQRB::EcritFormuleZone(Forme(1), "tpl_formule_toujours", "CLIENT.VILLE", "=1");
    TListeLignesInspecteur lignes;
    const std::vector<LigneVue> attendues = {
        {"...IdZone", "Identifiant", "CLIENT.VILLE"},
        {"-", "", ""},
        {"...Formule", "Formule", "=1"},
        {"...ParametreSaisieSimplifieeListe", A("Paramètre saisie simplifiée"), "Oui"},
        {"-", "", ""},
        {"section", A("Exécution d'une tâche si clic"), ""},
        {"...Lien", A("Nom de la tâche"), "T"},
        {"-", "", ""},
        {"section", A("Paramètres généraux"), ""},
        {"texte", "Bulle d'aide (FR)", ""},
        {"texte", "Bulle d'aide (EN)", ""},
        {"utf8", "Bulle d'aide (RU)", ""},
        {"combo:Oui;Non", A("Neutraliser les caractères HTML"), "Non"},
        {"combo:Oui;Non", "Invisible", "Non"},
        {"-", "", ""},
        {"section", "Positionnement/Dimensions", ""},
        {"combo:Auto+", "Largeur", "Auto"},
        {"combo:Auto+", "Hauteur", "Auto"},
        {"combo:" + A("Commence par;Ne commence pas par;Egal;Différent de;Contient;Ne contient pas;Supérieur à;"
                      "Inférieur à;Inférieur ou égal à;Supérieur ou égal à;Vide;Non vide;Coché;Décoché"),
         A("Opérateur recherche rapide"), "Contient"},
        {"-", "", ""},
        {"section", "Visuel", ""},
        {"...Fonte", "Police", ""},
        {"...Couleur", "Couleur fond", ""},
        {"...Couleur", "Couleur texte", ""},
        {"...Formule", A("Classe spécifique conditionnelle"), "c"},
        {"combo:Aucun;Gauche;Droite;Centre", A("Alignement spécifique"), "Droite"},
        {"-", "", ""},
        {"section", A("Paramètres d'une colonne de type mémo"), ""},
        {"combo:Oui;Non", "Conversion du format html en brut", "Non"},
        {"combo:Auto+", A("Nombre de caractères affichés (mémo brut uniquement)"), "Auto"},
    };
    EXPECT_EQ(Vues(*z, lignes), attendues);
    const TParamValeurInspecteur& formule = Rangee(lignes, "Formule");
    // ChampsBDD is a plain pointer to a list the zone owns, so the row must not use it once the
    // zone is gone.
    EXPECT_EQ(formule.ChampsBDD, z->ListeChampsTables.get());
    EXPECT_EQ(formule.BlocContexte, nullptr);
    EXPECT_EQ(Rangee(lignes, A("Classe spécifique conditionnelle")).ChampsBDD, z->ListeChampsTables.get());
    // The fields of the list's table.
    ASSERT_EQ(z->ListeChampsTables->DonneNombre(), 3);
    EXPECT_EQ(*z->ListeChampsTables->DonneCellule(2, 0), "CLIENT.VILLE");
    // Without simplified entry there is no such row; in a print layout no conditional class.
    for (bool impression : {false, true}) {
        Ouvre(Liste(false, "CLIENT", impression));
        auto sans = Nouvelle("CLIENT.VILLE", false);
        lignes.clear();
        std::vector<LigneVue> vues = Vues(*sans, lignes);
        std::vector<LigneVue> sansSaisie = attendues;
        // Index 3 is the simplified-entry row, after the identifier, a separator and the formula.
        sansSaisie.erase(sansSaisie.begin() + 3);
        // Counts are compared and not contents, since `sans` has none of the values set on the
        // first zone. A print layout shows five rows fewer, the conditional class among them.
        EXPECT_EQ(vues.size(), sansSaisie.size() - (impression ? 5 : 0));
        EXPECT_EQ(ChercheLigneInspecteur(lignes, A("Paramètre saisie simplifiée")), nullptr);
        EXPECT_EQ(ChercheLigneInspecteur(lignes, A("Classe spécifique conditionnelle")) == nullptr, impression);
    }
}

TEST_F(ZoneChampColonne, QuickSearchOperatorsBothWays)
{
    Ouvre(Liste(false));
    // Each pair holds the code kept in the zone and the label shown in the grid. The labels are
    // UTF-8 here and go through A before they are compared or entered.
    const std::pair<const char*, const char*> operateurs[] = {
        {"==", "Commence par"},
        {"!==", "Ne commence pas par"},
        {"=", "Egal"},
        {"<>", "Différent de"_utf8},
        {"$", "Contient"},
        {"!$", "Ne contient pas"},
        {">", "Supérieur à"_utf8},
        {"<", "Inférieur à"_utf8},
        {"<=", "Inférieur ou égal à"_utf8},
        {">=", "Supérieur ou égal à"_utf8},
        {"Vide", "Vide"},
        {"Non_vide", "Non vide"},
        {"Coche", "Coché"_utf8},
        {"Decoche", "Décoché"_utf8},
    };
    for (const auto& [code, libelle] : operateurs) {
        SCOPED_TRACE(code);
        auto z = Nouvelle("X", false);
        z->OperateurRechercheRapide = code;
        TListeLignesInspecteur lignes;
        z->AjouteLignesInspecteur(lignes);
        EXPECT_EQ(Rangee(lignes, A("Opérateur recherche rapide")).Valeur, A(libelle));
        // Chosen on another column, the label gives the code back.
        auto autre = Nouvelle("Y", false);
        // An unknown code shows as an empty choice. Starting from one ensures that the code
        // checked afterwards really comes from the chosen label.
        autre->OperateurRechercheRapide = "Inconnu";
        TListeLignesInspecteur choix;
        autre->AjouteLignesInspecteur(choix);
        EXPECT_EQ(Rangee(choix, A("Opérateur recherche rapide")).Valeur, "");
        Rangee(choix, A("Opérateur recherche rapide")).Valeur = A(libelle);
        autre->AppliqueLignesInspecteur(choix);
        EXPECT_EQ(autre->OperateurRechercheRapide, code);
        const std::string cle = std::string(",OperateurRechercheRapide=") + code;
        // "==" is the one code of the table that is left out of the written line. For "=" the text
        // searched for is ",OperateurRechercheRapide==".
        EXPECT_EQ(Ligne(*autre).find(cle) != std::string::npos, std::string_view(code) != "==") << Ligne(*autre);
    }
    // A text that labels no operator leaves an unknown code as read.
    auto z = Nouvelle("X", false);
    z->OperateurRechercheRapide = "Inconnu";
    TListeLignesInspecteur lignes;
    z->AjouteLignesInspecteur(lignes);
    // "Commence" is just the start of "Commence par", so a label has to match in full. Without a
    // match the old code is kept and still written to the line.
    Rangee(lignes, A("Opérateur recherche rapide")).Valeur = "Commence";
    z->AppliqueLignesInspecteur(lignes);
    EXPECT_EQ(z->OperateurRechercheRapide, "Inconnu");
    EXPECT_EQ(Ligne(*z), "[Type=OBJET_CHAMP_HTML,Id=X,OperateurRechercheRapide=Inconnu]\r\n");
}

TEST_F(ZoneChampColonne, SimplifiedEntryRowCarriesTheColumnsSettings)
{
    struct Cas {
        const char* nom;
        const char* id;
        const char* tableBase;
        const char* valeur;
    };
    // A column gets "Oui" when the part of its identifier before the dot equals the entry table
    // exactly: CLIENT.VILLE matches CLIENT but not client, and TOTAL has no table part.
    const Cas cas[] = {
        {"champ de la table de saisie", "CLIENT.VILLE", "CLIENT", "Oui"},
        {"champ d'une autre table", "COMMANDE.REF", "CLIENT", "Non"},
        {"casse differente", "CLIENT.VILLE", "client", "Non"},
        {"pas un champ", "TOTAL", "CLIENT", "Non"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The entry table belongs to the document, so each case opens its own before creating the
        // zone.
        Ouvre(Liste(true, c.tableBase));
        auto z = Nouvelle(c.id, false);
        z->NomCleAide = "AIDE";
        z->NomCleCombo = "COMBO";
        z->Obligatoire = true;
        z->BoutonsHTML->LitListeBoutons("gras");
        const char* blocs[] = {"tpl_formule_lst_toujours", "tpl_formule_creation", "tpl_style_toujours",
                               "tpl_style_creation"};
        // Each entry is stored as "=" plus its own block name, so a field filled from the wrong
        // block shows up in the comparison below.
        for (const char* b : blocs)
            TFormulaireQRB::EcritFormuleZone(Forme(1), b, c.id, std::string("=") + b);
        // The heading form gets an entry for the same identifier and block; if the rows were read
        // from form 0, StyleCreation would be "entete".
        TFormulaireQRB::EcritFormuleZone(Forme(0), "tpl_style_creation", c.id, "entete");
        TListeLignesInspecteur lignes;
        z->AjouteLignesInspecteur(lignes);
        const TParamValeurInspecteur& l = Rangee(lignes, A("Paramètre saisie simplifiée"));
        EXPECT_EQ(l.Valeur, c.valeur);
        // Building the rows already changes the zone: the flag is set from the computed value
        // before any call to AppliqueLignesInspecteur, and so reaches the written line.
        EXPECT_EQ(z->ZoneNonModifiableSaisieSimplifiee, std::string_view(c.valeur) == "Non");
        EXPECT_EQ(l.SaisieSimplifiee.TableBaseSaisie, c.tableBase);
        EXPECT_EQ(l.SaisieSimplifiee.TableAide, "AIDE");
        EXPECT_EQ(l.SaisieSimplifiee.ParametresCombo, "COMBO");
        EXPECT_TRUE(l.SaisieSimplifiee.ZoneObligatoire);
        EXPECT_EQ((std::vector<std::string>{l.SaisieSimplifiee.FormuleToujours, l.SaisieSimplifiee.FormuleCreation, l.SaisieSimplifiee.StyleToujours, l.SaisieSimplifiee.StyleCreation}),
                  (std::vector<std::string>{"=tpl_formule_lst_toujours", "=tpl_formule_creation",
                                            "=tpl_style_toujours", "=tpl_style_creation"}));
        ASSERT_NE(l.BoutonsMemoHTML, nullptr);
        // The row works on a copy of the toolbar, so edits leave the zone's own buttons alone
        // until the rows are applied.
        EXPECT_NE(l.BoutonsMemoHTML, z->BoutonsHTML.get());
        EXPECT_EQ(l.BoutonsMemoHTML->DonneListeBoutons(), "gras");
        // The document's value zones and labels, sorted.
        ASSERT_EQ(l.ZonesEcran, z->ListeChampsFormules.get());
        // S1 precedes L1 in the document, so finding L1 in row 0 shows the sorting. The count is
        // asserted before the cells are read.
        ASSERT_EQ(z->ListeChampsFormules->DonneNombre(), 2);
        EXPECT_EQ(*z->ListeChampsFormules->DonneCellule(0, 0), "L1");
        EXPECT_EQ(*z->ListeChampsFormules->DonneCellule(1, 0), "S1");
        const bool nonModifiable = std::string_view(c.valeur) == "Non";
        EXPECT_EQ(Ligne(*z).find("ZoneNonModifiableSaisieSimplifiee=Oui") != std::string::npos, nonModifiable);
    }
}

TEST_F(ZoneChampColonne, EditedRowsGoBackToTheZoneAndTheSecondForm)
{
    auto z = Nouvelle("CLIENT.VILLE", false);
    // This entry makes sure that emptying StyleToujours during a rename does not carry "ancien"
    // over to the new identifier.
    TFormulaireQRB::EcritFormuleZone(Forme(1), "tpl_style_toujours", "CLIENT.VILLE", "ancien");
    TListeLignesInspecteur lignes;
    z->AjouteLignesInspecteur(lignes);
    auto valeur = [&](std::string_view libelle, const std::string& v) { Rangee(lignes, libelle).Valeur = v; };
    // The identifier changes in the same pass as the formula, so the form entries must be written
    // under the new name and not the one the zone had when the rows were built.
    valeur("Identifiant", "CLIENT.NOTE");
    valeur("Formule", "=[CLIENT.NOTE]");
    valeur(A("Nom de la tâche"), "TACHE");
    valeur("Police", "Arial;8");
    valeur("Couleur texte", "1-2-3");
    valeur(A("Alignement spécifique"), "Centre");
    valeur(A("Classe spécifique conditionnelle"), "SI(1,\"a\",\"b\")");
    valeur("Conversion du format html en brut", "Oui");
    valeur(A("Nombre de caractères affichés (mémo brut uniquement)"), "80");
    valeur("Largeur", "120 pixels");
    // The reference points at a row held by `lignes` and is valid until that list is cleared,
    // which allows the check on BoutonsMemoHTML after applying.
    TParamValeurInspecteur& saisie = Rangee(lignes, A("Paramètre saisie simplifiée"));
    saisie.Valeur = "Non";
    saisie.SaisieSimplifiee.TableAide = "AIDE2";
    saisie.SaisieSimplifiee.ParametresCombo = "";
    saisie.SaisieSimplifiee.ZoneObligatoire = true;
    saisie.SaisieSimplifiee.FormuleToujours = "=lst";
    saisie.SaisieSimplifiee.StyleCreation = "rouge";
    saisie.SaisieSimplifiee.StyleToujours = "";
    saisie.BoutonsMemoHTML->LitListeBoutons("image;imprimer");
    z->AppliqueLignesInspecteur(lignes);

    EXPECT_EQ(z->Id, "CLIENT.NOTE");
    EXPECT_EQ(z->NomCleLien, "TACHE");
    // The flags are derived from the rows: font and text colour were filled in, the background
    // colour was left empty.
    EXPECT_TRUE(z->PoliceOk && z->CouleurTexteOk && !z->CouleurFondOk);
    // The label is turned back into its number: "Centre" gives 3, where 2 was shown as "Droite",
    // and the line writes it as Alignement=C.
    EXPECT_EQ(z->AlignementSpecifique, 3);
    EXPECT_EQ(z->FmlStyleZone, "SI(1,\"a\",\"b\")");
    EXPECT_TRUE(z->ConversionMemoHtml2BrutOk);
    EXPECT_EQ(z->NbCaracteresMemoAffiches, "80");
    EXPECT_TRUE(z->ZoneNonModifiableSaisieSimplifiee && z->Obligatoire);
    EXPECT_EQ(z->NomCleAide, "AIDE2");
    EXPECT_EQ(z->BoutonsHTML->DonneListeBoutons(), "image;imprimer");
    EXPECT_EQ(saisie.BoutonsMemoHTML, nullptr);   // the row's copy is freed
    // The entries under the new identifier, on the lines form only.
    EXPECT_EQ(Entree(1, "tpl_formule_toujours", "CLIENT.NOTE"), "=[CLIENT.NOTE]");
    EXPECT_EQ(Entree(1, "tpl_formule_lst_toujours", "CLIENT.NOTE"), "=lst");
    EXPECT_EQ(Entree(1, "tpl_style_creation", "CLIENT.NOTE"), "rouge");
    EXPECT_EQ(Entree(1, "tpl_style_toujours", "CLIENT.NOTE"), "");
    EXPECT_EQ(Entree(0, "tpl_formule_toujours", "CLIENT.NOTE"), "");
    // "120 pixels" is reduced to Width=120, and the commas inside the style formula are escaped so
    // that they do not end the key. The form entries and the toolbar are not part of this line.
    EXPECT_EQ(Ligne(*z), "[Type=OBJET_CHAMP_HTML,Id=CLIENT.NOTE,NomCleLien=TACHE,NomCleAide=AIDE2,Width=120,"
                         "Fonte=Arial;8,CouleurTexte=1-2-3,PoliceOk=Oui,CouleurTexteOk=Oui,"
                         "ZoneNonModifiableSaisieSimplifiee=Oui,Obligatoire=Oui,Alignement=C,"
                         "NbCaracteresMemoAffiches=80,FmlStyleZone=SI(1\\,\"a\"\\,\"b\")]\r\n");
    // Clearing the formula removes the entry; "Oui" makes the column editable again.
    lignes.clear();
    // The rows have to be built afresh, because applying the earlier ones released their toolbar
    // copy.
    z->AjouteLignesInspecteur(lignes);
    Rangee(lignes, "Formule").Valeur = "";
    Rangee(lignes, A("Paramètre saisie simplifiée")).Valeur = "Oui";
    z->AppliqueLignesInspecteur(lignes);
    EXPECT_EQ(Entree(1, "tpl_formule_toujours", "CLIENT.NOTE"), "");
    EXPECT_FALSE(z->ZoneNonModifiableSaisieSimplifiee);
}

TEST_F(ZoneChampColonne, WithoutSimplifiedEntryItsSettingsStay)
{
    Ouvre(Liste(false));
    // COMMANDE.REF is outside CLIENT and would be marked "Non" if simplified entry were on.
    // Without that row, neither building nor applying the rows may set the flag.
    auto z = Nouvelle("COMMANDE.REF", false);
    z->NomCleAide = "AIDE";
    z->BoutonsHTML->LitListeBoutons("gras");
    TListeLignesInspecteur lignes;
    z->AjouteLignesInspecteur(lignes);
    // Applying must take the missing row as no change; treating it as an empty one would wipe
    // "AIDE" and the toolbar.
    z->AppliqueLignesInspecteur(lignes);
    EXPECT_FALSE(z->ZoneNonModifiableSaisieSimplifiee);
    EXPECT_EQ(z->NomCleAide, "AIDE");
    EXPECT_EQ(z->BoutonsHTML->DonneListeBoutons(), "gras");
    EXPECT_EQ(Ligne(*z), "[Type=OBJET_CHAMP_HTML,Id=COMMANDE.REF,NomCleAide=AIDE]\r\n");
}

// The wizard asks for the rows each time the column's content is set: rows of earlier calls stay
// valid until the zone goes, and each row's copy of the toolbar is its own.
TEST_F(ZoneChampColonne, RepeatedCallsKeepEachRowsToolbarCopy)
{
    auto z = Nouvelle("CLIENT.DESCRIPTIF", false);
    TListeLignesInspecteur premieres, secondes;
    z->AjouteLignesInspecteur(premieres);
    z->AjouteLignesInspecteur(secondes);
    TStructBoutonsMemoHTML* a = Rangee(premieres, A("Paramètre saisie simplifiée")).BoutonsMemoHTML;
    TStructBoutonsMemoHTML* b = Rangee(secondes, A("Paramètre saisie simplifiée")).BoutonsMemoHTML;
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    b->LitListeBoutons("smiley");
    a->LitListeBoutons("gras");
    // Applying the second list takes the buttons from b, while a keeps "gras" although both copies
    // were made by the same zone.
    z->AppliqueLignesInspecteur(secondes);
    EXPECT_EQ(z->BoutonsHTML->DonneListeBoutons(), "smiley");
    EXPECT_EQ(a->DonneListeBoutons(), "gras");
    // A row whose copy was replaced by the wizard hands its settings over all the same.
    TStructBoutonsMemoHTML propre;
    // This is a local object, so applying must take over its content without freeing it. The zone
    // was declared earlier and outlives it, so a pointer kept there would dangle.
    propre.LitListeBoutons("image");
    Rangee(premieres, A("Paramètre saisie simplifiée")).BoutonsMemoHTML = &propre;
    // The settings are read through the pointer the row carries now, so the result is "image" and
    // not the "gras" set in a.
    z->AppliqueLignesInspecteur(premieres);
    EXPECT_EQ(z->BoutonsHTML->DonneListeBoutons(), "image");
}

} // namespace
