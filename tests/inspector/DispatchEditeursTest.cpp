// The "..." button's dispatch: checks before the editor, what the editor is given and the cell
// text it leaves, through test editors registered in place of the dialogs.
#include <gtest/gtest.h>

#include "EnvironnementInspecteur.h"
#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "zones/DispatchEditeurs.h"
#include "inspector/FichierInspecteur.h"
#include "inspector/ModeleInspecteur.h"
#include "qrb/EnvironnementQRB.h"

namespace {

// A test editor: records its calls and answers as scripted.
struct EditeurTest {
    // Counts the calls, including those answered with Cancel; tests that share one editor between
    // cases set it back to 0.
    int appels = 0;
    TAppelEditeur* dernier = nullptr;
    std::string valeurRecue, tablesRecues;
    // The answer given to the dispatch: true for OK, false for Cancel.
    bool ok = true;
    std::string resultat;
    // Optional extra step, for editors whose outcome lies in the row or in other members of the
    // call rather than in the returned text.
    std::function<void(TAppelEditeur&)> effet;

    // The returned function holds a pointer to this object, so the object must stay in place and
    // outlive each registration made with it. Several registrations can share one object, and
    // their calls then add up in the same counter.
    TEditeurInspecteur Fonction()
    {
        return [this](TAppelEditeur& a) {
            ++appels;
            // The incoming text is copied before Valeur is overwritten with the scripted result.
            // The effect runs last, so it can replace that result.
            valeurRecue = a.Valeur;
            tablesRecues = a.Tables;
            a.Valeur = resultat;
            if (effet)
                effet(a);
            return ok;
        };
    }
};

// A grid of rows with one typed row (the last one) whose button is pressed.
struct Grille {
    // The model is filled from the address of this list. Being declared first, the list is also
    // destroyed after the model.
    TListeLignesInspecteur lignes;
    TModeleInspecteur modele;

    // Returns the new row so that a test can set its table, block or other settings before the
    // press. It must be added after the plain rows, because the press goes to the last row.
    TParamValeurInspecteur* Type(const std::string& type, const std::string& valeur = "")
    {
        return AjouteTypeInspecteur(lignes, "Bouton", valeur, type, nullptr, false, nullptr, nullptr);
    }
    void Ligne(const std::string& libelle, const std::string& valeur)
    {
        AjouteLigneInspecteur(lignes, libelle, valeur, false, nullptr);
    }
    // Fills the grid, presses the last row's button; the cell's text afterwards.
    std::string Appuie(bool* change = nullptr)
    {
        // The model is filled only at the press, so rows and settings added until then are taken
        // into account.
        modele.Remplit(&lignes);
        // The return value tells whether the press changed the cell; it is kept apart from the
        // text, which alone wouldn't show it when both texts are equal.
        const bool c = modele.AppuiBouton(modele.NombreLignes() - 1, nullptr);
        if (change)
            *change = c;
        return modele.Cellule(modele.NombreLignes() - 1);
    }
};

} // namespace

TEST(DispatchEditeurs, TypeTextsNameTheirDialogs)
{
    // The type text is compared with regard to case: "Fichier" has a dialog, "fichier" has none.
    // An unknown or empty type gives an empty name rather than an error.
    const std::pair<const char*, std::string_view> cas[] = {
        {"Fichier", NomsEditeurs::DlgOuvreFichier},
        {"Dossier", NomsEditeurs::TFenChoixRepertoire},
        {"Fonte", NomsEditeurs::TFenDlgFonte},
        {"Couleur", NomsEditeurs::TFenDlgCouleur},
        {"ShortCut", NomsEditeurs::TFenShortCut},
        {"Formule", NomsEditeurs::TDlgFormule},
        {"LienFichierQrbCharge", NomsEditeurs::TFenEnchainement},
        {"TriDeplacementMagnetoscope", NomsEditeurs::TFenPtesTriGeneral},
        {"FiltreRegroupementBDD", NomsEditeurs::TDlgFiltreBDD},
        {"RequeteAvanceeSQL", NomsEditeurs::TDlgRequeteSQL},
        {"FichiersExclusAccesQRb", NomsEditeurs::TFenListeFichiersExclusAccesQrb},
        {"ProprietesRadio", NomsEditeurs::TFenProprietesRadio},
        {"fichier", {}},
        {"Inconnu", {}},
        {"", {}},
    };
    for (const auto& [type, editeur] : cas)
        EXPECT_EQ(EditeurDuType(type), editeur) << type;
}

TEST(DispatchEditeurs, EditorResultReachesTheCellOnlyOnOk)
{
    EditeurTest e;
    // The registration lasts as long as this object, so it serves both passes of the loop.
    TEditeurInspecteurInstalle installe(NomsEditeurs::TFenDlgCouleur, e.Fonction());
    for (const bool ok : {true, false}) {
        e.ok = ok;
        e.resultat = "10-20-30";
        Grille g;
        g.Type("Couleur", "1-2-3");
        // The editor puts "10-20-30" into the call in both passes. On Cancel the dispatch has to
        // drop that text, leave "1-2-3" in the cell and report no change.
        bool change = false;
        EXPECT_EQ(g.Appuie(&change), ok ? "10-20-30" : "1-2-3");
        EXPECT_EQ(change, ok);
        EXPECT_EQ(e.valeurRecue, "1-2-3");
        EXPECT_EQ(g.lignes[0]->Valeur, "1-2-3");   // the row changes only through Valide
    }
    // Cancel is counted too: the editor was opened in both passes, and only its answer differed.
    EXPECT_EQ(e.appels, 2);
}

TEST(DispatchEditeurs, RegistrationIsScopedAndUnknownTypesDoNothing)
{
    // Checks the starting state, so that the lookup inside the block below can succeed only
    // through the registration made there.
    EXPECT_EQ(DonneEditeurInspecteur("TFenDlgCouleur"), nullptr);
    EditeurTest e;
    {
        TEditeurInspecteurInstalle installe(NomsEditeurs::TFenDlgCouleur, e.Fonction());
        EXPECT_NE(DonneEditeurInspecteur("TFenDlgCouleur"), nullptr);
        Grille g;
        g.Type("Inconnu", "v");
        // Starts at true so that the false expected after the press must have been written by it.
        bool change = true;
        EXPECT_EQ(g.Appuie(&change), "v");
        EXPECT_FALSE(change);
    }
    EXPECT_EQ(DonneEditeurInspecteur("TFenDlgCouleur"), nullptr);
    // A listed type whose editor is not registered leaves the cell alone.
    Grille g;
    // The type has a dialog name but no function is registered under it any more, which is another
    // path than the unknown type above: the name is found and the lookup gives null.
    g.Type("Couleur", "v");
    EXPECT_EQ(g.Appuie(), "v");
    EXPECT_EQ(e.appels, 0);
}

TEST(DispatchEditeurs, IdentifierCheck)
{
    struct Cas {
        const char* nom;
        const char* identifiant;   // null: no "Identifiant" row
        bool ouvre;
    };
    // Only an "Identifiant" row that is present and empty blocks the editor. A grid without such a
    // row lets it open.
    const Cas cas[] = {{"no identifier row", nullptr, true}, {"empty", "", false}, {"set", "Z1", true}};
    for (const char* type : {"Formule", "Aide", "Lien"}) {
        EditeurTest e;
        // The three types open different dialogs, so the same recorder is registered under all
        // three names and counts a call whichever one is reached.
        TEditeurInspecteurInstalle i1(NomsEditeurs::TDlgFormule, e.Fonction());
        TEditeurInspecteurInstalle i2(NomsEditeurs::TFenListeTablesAide, e.Fonction());
        TEditeurInspecteurInstalle i3(NomsEditeurs::TFenListeLiens, e.Fonction());
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << type << ": " << c.nom);
            // A new recorder for each case, so the messages counted below belong to this press
            // alone.
            MessagesEnregistres messages;
            Grille g;
            if (c.identifiant)
                g.Ligne("Identifiant", c.identifiant);
            g.Type(type, "avant");
            // The editor is shared by the three cases, so its counter has to restart before each
            // press.
            e.appels = 0;
            e.resultat = "apres";
            EXPECT_EQ(g.Appuie(), c.ouvre ? "apres" : "avant");
            EXPECT_EQ(e.appels, c.ouvre ? 1 : 0);
            if (c.ouvre) {
                EXPECT_TRUE(messages.messages.empty());
            } else {
                // ASSERT rather than EXPECT, because the next lines read element 0 and must not
                // run on an empty list.
                ASSERT_EQ(messages.messages.size(), 1u);
                EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
                EXPECT_EQ(messages.messages[0].texte, A("Veuillez paramétrer un \"Identifiant\""));
            }
        }
    }
}

TEST(DispatchEditeurs, TableCheckAndTheTablesGiven)
{
    struct Cas {
        const char* type;
        const char* tablesBDD;   // null: no such row
        const char* tableBDD;
        const char* tableLigne;  // the row's own TableBDD
        const char* tablesDonnees;   // null: refused with the table message
    };
    // The row's own table wins, then "Tables BDD", then "Table BDD", an empty text counting as
    // missing: with "", "t" and "propre" the filter gets "propre", and without the own table it
    // gets "t". The types differ when nothing is found: FiltreFixeBDD is refused, Tri opens with
    // an empty text. TriDeplacementMagnetoscope and Requete get no table even when the rows name
    // some.
    const Cas cas[] = {
        {"InitialisationCleParent", nullptr, nullptr, "", nullptr},
        {"InitialisationCleParent", "", "", "", nullptr},
        {"InitialisationCleParent", "", "clients", "", "clients"},
        {"ListeStandardSaisieSimplifiee", "a;b", "c", "", "a;b"},
        {"ControleUnicite", nullptr, "c", "", "c"},
        {"FiltreFixeBDD", nullptr, nullptr, "", nullptr},
        {"FiltreFixeBDD", nullptr, nullptr, "sys_users", "sys_users"},
        {"FiltreRegroupementBDD", "", "t", "", "t"},
        {"FiltreRegroupementBDD", "", "t", "propre", "propre"},
        {"Tri", "a;b", "c", "", "a;b"},
        {"Tri", "a;b", "c", "propre", "propre"},
        {"Tri", nullptr, nullptr, "", ""},
        {"TriDeplacementMagnetoscope", "a", "b", "propre", ""},
        {"Regroupement", "a", "b", "", "a"},
        {"Requete", nullptr, "b", "", ""},
    };
    EditeurTest e;
    // Keeps the registrations alive for the whole loop. The vector is declared after the editor,
    // so they are withdrawn before the editor they point to is destroyed.
    std::vector<std::unique_ptr<TEditeurInspecteurInstalle>> installes;
    for (std::string_view nom : {NomsEditeurs::TFenParentTableau, NomsEditeurs::TFenPtesSaisieListeStandard,
                                 NomsEditeurs::TFenListeConditionsUnicites, NomsEditeurs::TDlgFiltreBDD,
                                 NomsEditeurs::TFenPtesTriGeneral, NomsEditeurs::TFenPtesRegroupementBDD,
                                 NomsEditeurs::TFenAssistantRequete})
        installes.push_back(std::make_unique<TEditeurInspecteurInstalle>(nom, e.Fonction()));
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << " " << (c.tablesBDD ? c.tablesBDD : "-") << " "
                                        << (c.tableBDD ? c.tableBDD : "-") << " " << c.tableLigne);
        MessagesEnregistres messages;
        Grille g;
        if (c.tablesBDD)
            g.Ligne("Tables BDD", c.tablesBDD);
        if (c.tableBDD)
            g.Ligne("Table BDD", c.tableBDD);
        // The table is set on the row before the press, since the dispatch reads it at that
        // moment.
        g.Type(c.type)->TableBDD = c.tableLigne;
        e.appels = 0;
        // A mark that no case expects, so an editor given an empty table list can be told from one
        // that was never given anything.
        e.tablesRecues = "?";
        e.resultat = "r";
        g.Appuie();
        if (c.tablesDonnees) {
            EXPECT_EQ(e.appels, 1);
            EXPECT_EQ(e.tablesRecues, c.tablesDonnees);
            EXPECT_TRUE(messages.messages.empty());
        } else {
            EXPECT_EQ(e.appels, 0);
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].texte, A("Veuillez paramétrer une \"table\""));
        }
    }
}

TEST(DispatchEditeurs, AutomaticFilter)
{
    struct Cas {
        const char* nom;
        int typeTraitement;   // of the row's processing step (-1: no block)
        const char* valeur;
        const char* retour;   // the builder's text on OK
        bool sansFiltreAuto;
        const char* recu;     // the text the builder opens on
        const char* cellule;
    };
    // The builder never opens on the automatic text: a value beginning exactly with "AUTO : " is
    // replaced by an empty one, while "auto : x" and " AUTO : x" are passed on as ordinary
    // filters. An empty result on a step of type 2 puts the automatic text back, made from the
    // table: "clients" gives "AUTO : CLIENTS.ID_CLIENTS = {ID_CLIENTS}". With SansFiltreAuto, with
    // step type 0 or without a block, it stays empty.
    const Cas cas[] = {
        {"standard form, empty result", 2, "AUTO : CLIENTS.ID_CLIENTS = {ID_CLIENTS}", "", false, "",
         "AUTO : CLIENTS.ID_CLIENTS = {ID_CLIENTS}"},
        {"standard form, filter entered", 2, "", "X=1", false, "", "X=1"},
        {"without automatic filter", 2, "AUTO : x", "", true, "", ""},
        {"other step type", 0, "AUTO : x", "", false, "", ""},
        {"no block", -1, "", "", false, "", ""},
        {"lower-case prefix is a filter", 3, "auto : x", "auto : x", false, "auto : x", "auto : x"},
        {"prefix not at the start", 3, " AUTO : x", "y", false, " AUTO : x", "y"},
    };
    EnvironnementQRB env;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TStructureQRB d;
        // Builds a real processing block from text, because the step type is read from its
        // configuration. For type -1 the text is loaded as well, but the row gets no block.
        d.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=" + std::to_string(c.typeTraitement) +
                      "\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n");
        // The cast relies on the text just loaded, whose first element is the tpl_traitement
        // block. The structure owns that block, so it must live until the press is over.
        TtplBlocQRB* bloc = c.typeTraitement < 0 ? nullptr : static_cast<TtplBlocQRB*>(d.Elements.at(0).get());
        EditeurTest e;
        e.resultat = c.retour;
        TEditeurInspecteurInstalle installe(NomsEditeurs::TDlgFiltreBDD, e.Fonction());
        Grille g;
        // FiltreFixeBDD is refused when no table is found, so this row is needed to reach the
        // builder; it also supplies the name used in the automatic text.
        g.Ligne("Table BDD", "clients");
        auto* l = g.Type("FiltreFixeBDD", c.valeur);
        l->BlocQRB = bloc;
        l->SansFiltreAuto = c.sansFiltreAuto;
        EXPECT_EQ(g.Appuie(), c.cellule);
        EXPECT_EQ(e.valeurRecue, c.recu);
    }
}

TEST(DispatchEditeurs, CellTextsMadeFromWhatTheEditorEdited)
{
    struct Cas {
        const char* nom;
        const char* type;
        std::function<void(TAppelEditeur&)> effet;
        std::string cellule;
    };
    // Declared outside the table because the row receives its address. The file name is added when
    // the editor runs, not when the cases are built.
    TListeStrings exclus;
    // The image rows fill several members at once to fix their priority: another table comes
    // before a fixed image, a formula with a base folder before a fixed image, and a fixed image
    // before a formula alone. A formula alone gives "Image url", and nothing set means the current
    // table.
    const Cas cas[] = {
        {"chain not empty", "LienSauvegardeAutomatique", [](TAppelEditeur& a) { a.ChaineNonVide = true; }, "SauvegardeAutomatique"},
        {"chain emptied", "LienSauvegardeAutomatique", [](TAppelEditeur& a) { a.ChaineNonVide = false; }, ""},
        {"loaded-file chain", "LienFichierQrbCharge", [](TAppelEditeur& a) { a.ChaineNonVide = true; }, "LienFichierQrbCharge"},
        {"list modifiable", "ListeStandardSaisieSimplifiee", [](TAppelEditeur& a) { a.Ligne.SaisieSimplifiee.AutoriserModification = true; }, "Oui"},
        {"list not modifiable", "ListeStandardSaisieSimplifiee", [](TAppelEditeur& a) { a.Ligne.SaisieSimplifiee.AutoriserModification = false; }, "Non"},
        {"excluded files", "FichiersExclusAccesQRb", [&](TAppelEditeur& a) { a.Ligne.FichiersExclus = &exclus; exclus.Ajoute("a.qrb"); }, "Oui"},
        {"no excluded list", "FichiersExclusAccesQRb", [](TAppelEditeur& a) { a.Ligne.FichiersExclus = nullptr; }, "Non"},
        {"upload in table", "ParametresFichierUploade", [](TAppelEditeur& a) { a.Ligne.Upload.FichierDansTable = true; }, A("Fichier encapsulé dans la table")},
        {"upload in folder", "ParametresFichierUploade", [](TAppelEditeur&) {}, A("Fichier dans un répertoire")},
        {"image other table", "ParametresImages", [](TAppelEditeur& a) { a.Ligne.Image.AutreTableBdd = "t"; a.Ligne.Image.ImageFixe = "f"; }, A("Image encapculée dans un champ d'une autre table")},
        {"image variable", "ParametresImages", [](TAppelEditeur& a) { a.Ligne.Image.FormuleImage = "f"; a.Ligne.Image.RepertoireBaseVariable = "r"; a.Ligne.Image.ImageFixe = "x"; }, A("Image variable dans un répertoire défini")},
        {"image fixed", "ParametresImages", [](TAppelEditeur& a) { a.Ligne.Image.ImageFixe = "logo\xE9.png"; a.Ligne.Image.FormuleImage = "f"; }, "Image fixe : logo\xE9.png"},
        {"image url", "ParametresImages", [](TAppelEditeur& a) { a.Ligne.Image.FormuleImage = "f"; }, "Image url"},
        {"image current table", "ParametresImages", [](TAppelEditeur&) {}, A("Image encapsulée dans un champ de la table courante")},
        {"button background", "ParametresImageFondBouton", [](TAppelEditeur& a) { a.Ligne.Image.ImageFixe = "fond.png"; }, "fond.png"},
        {"no button background", "ParametresImageFondBouton", [](TAppelEditeur&) {}, "Aucune"},
        {"editor's own text", "ProprietesRadio", [](TAppelEditeur& a) { a.Valeur = A("Boutons radios paramétrés : 3"); }, A("Boutons radios paramétrés : 3")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EditeurTest e;
        // For most types the cell text is made from what the editor changed, so this text must not
        // appear. ProprietesRadio is the exception and shows the call's own text, which its effect
        // sets after this one.
        e.resultat = "ignored";
        e.effet = c.effet;
        // The name comes from the type itself, so each case follows the same mapping as the
        // button.
        TEditeurInspecteurInstalle installe(EditeurDuType(c.type), e.Fonction());
        Grille g;
        // Supplies a table for the types that check for one; the others ignore the row.
        g.Ligne("Table BDD", "t");
        g.Type(c.type, "avant");
        EXPECT_EQ(g.Appuie(), c.cellule);
        EXPECT_EQ(e.appels, 1);
    }
}

TEST(DispatchEditeurs, SimplifiedEntryColumnNeedsAFieldOfTheEntryTable)
{
    TGestionnaireBDD bdd("d");
    bdd.AjouteTableDepuisLigne("clients;NOM(A:N:50),ID_CLIENTS(A:P:32)");
    bdd.AjouteTableDepuisLigne("commandes;NUMERO(A:N:10)");
    bdd.ConstruitLiens();
    TGestionnaireBDD* avant = GestionnaireBDD;
    // The field lookup needs a dictionary, and the one built here is put in the global pointer
    // before the grids are used.
    GestionnaireBDD = &bdd;
    struct Cas {
        const char* nom;
        const char* identifiant;   // null: no identifier row
        const char* tableSaisie;
        std::string message;       // empty: the editor opens
        const char* champ;         // the field it gets (null: none)
    };
    // The checks run in order: identifier empty, identifier not a known field, field outside the
    // entry table. Without an identifier row none of them applies and the editor opens with no
    // field. Names are matched without regard to case, so "CLIENTS.nom" with table "Clients"
    // yields the stored "clients.NOM". The table "x%s" shows that a name is put into the message
    // literally and not read as a format.
    const Cas cas[] = {
        {"no identifier row", nullptr, "clients", "", nullptr},
        {"empty identifier", "", "clients", A("Veuillez paramétrer un \"Identifiant\""), nullptr},
        {"not a field", "clients.AUTRE", "clients", "\"Identifiant\" de type champ obligatoire", nullptr},
        {"field of another table", "commandes.NUMERO", "x%s",
         A("Le champ <commandes.NUMERO> n'appartient pas à la table définie pour la saisie : <x%s>"), nullptr},
        {"field of the entry table", "CLIENTS.nom", "Clients", "", "clients.NOM"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        MessagesEnregistres messages;
        EditeurTest e;
        const TChampBDD* recu = nullptr;
        // Replaces the row's text instead of the call's. The scripted result stays empty, so
        // "resume" in the cell proves that this type takes its text from the row.
        e.effet = [&](TAppelEditeur& a) {
            recu = a.Champ;
            a.Ligne.Valeur = "resume";
        };
        TEditeurInspecteurInstalle installe(NomsEditeurs::TFenPtesColonneSaisieListeStandard, e.Fonction());
        Grille g;
        if (c.identifiant)
            g.Ligne("Identifiant", c.identifiant);
        // The entry table is a setting of the button row itself, not a "Table BDD" row.
        g.Type("ParametreSaisieSimplifieeListe", "avant")->SaisieSimplifiee.TableBaseSaisie = c.tableSaisie;
        const std::string cellule = g.Appuie();
        if (c.message.empty()) {
            EXPECT_EQ(e.appels, 1);
            EXPECT_EQ(cellule, "resume");
            // The pointer may be null, so both sides use "-" for no field and can be compared as
            // text.
            EXPECT_EQ(recu ? recu->Nom : std::string("-"), c.champ ? c.champ : "-");
            EXPECT_TRUE(messages.messages.empty());
        } else {
            EXPECT_EQ(e.appels, 0);
            EXPECT_EQ(cellule, "avant");
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].texte, c.message);
        }
    }
    GestionnaireBDD = avant;
}

TEST(DispatchEditeurs, OpenFileDialogInputs)
{
    EXPECT_EQ(NomFichierPropose(""), "");
    // Both separators are recognised whatever the platform, since a stored path may come from
    // either. A path ending in a separator names a folder and proposes nothing.
    EXPECT_EQ(NomFichierPropose("C:\\images\\logo.png"), "logo.png");
    EXPECT_EQ(NomFichierPropose("/srv/images/logo.png"), "logo.png");
    EXPECT_EQ(NomFichierPropose("logo.png"), "logo.png");
    EXPECT_EQ(NomFichierPropose("C:\\images\\"), "");
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(PairesFiltreFichiers("Fichiers png|*.png|Fichiers jpg|*.jpg"),
              (P{{"Fichiers png", "*.png"}, {"Fichiers jpg", "*.jpg"}}));
    // Labels and patterns alternate between the bars, and the semicolon stays inside its pattern.
    // A last label without a pattern, here "Seul", is dropped, and an empty filter gives no pair.
    EXPECT_EQ(PairesFiltreFichiers("Images|*.png;*.jpg|Seul"), (P{{"Images", "*.png;*.jpg"}}));
    EXPECT_EQ(PairesFiltreFichiers(""), P{});
}
