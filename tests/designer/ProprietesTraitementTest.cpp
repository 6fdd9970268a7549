// Properties of a processing step: rows shown per type, write-back into the screen's tpl_config
// and the completion, through a scripted inspector; saved QRBs compared with expected files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DossierTraitement.h"
#include "base/ListeTabStrings.h"
#include "designer/ProprietesTraitement.h"
#include "dossier/GestionnaireBDD.h"
#include "zones/ServiceInspecteur.h"
#include "designer/StructListeUnicites.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "tests/designer/EnvironnementProprietes.h"

using namespace plat::litteraux;

namespace {

// The two languages give the "Titre (FR)" and "Titre (EN)" rows. LIGNES is declared without any
// SYS_ field, so the completion tests can see them being added.
const char* const ConfigConf =
    "[GENERAL]\r\nCharSet=ISO-8859-15\r\nLangues=FR,francais;EN,anglais\r\nLangueDefaut=FR\r\n"
    "[BDD]\r\nTable1=CLIENTS;NOM(A:N:50);0;0;;;;0;0\r\nTable2=LIGNES;QTE(N:N:10);0;0;;;;0;0\r\n";

// An inspector that shows nothing: it records the rows ("kind | caption | value"), types the
// given values into the rows of those captions, runs the action and answers OK or Cancel.
class InspecteurScripte : public TServiceInspecteur {
public:
    // The order matters. Rows are recorded before any answer goes in, so vues holds what the
    // editor prepared. Answers are typed next, then action runs on the rows and can override them.
    // All this happens even when reponse is false, so a cancelled edit shows whether the editor
    // ignores changed rows.
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool) override
    {
        ++appels;
        titreVu = titre;
        vues.clear();
        for (const auto& l : lignes)
            vues.push_back(Vue(*l));
        // saisies is a map, so rows are filled in the sorted order of their captions, not in the
        // order a test lists them. A caption without a row fails the test, but the others are
        // still typed.
        for (const auto& [libelle, valeur] : saisies) {
            TParamValeurInspecteur* l = ChercheLigneInspecteur(lignes, libelle);
            if (!l) {
                ADD_FAILURE() << "no row " << libelle;
                continue;
            }
            (l->EstUTF8 ? l->ValeurUTF8 : l->Valeur) = valeur;
        }
        if (action)
            action(lignes);
        return reponse;
    }

    // Sections and separators are settled first, as they have no value to show. For the rest the
    // order of the tests decides: a row with an editor prints as "..." even if it is also a combo,
    // and a combo hides that it is UTF-8. "!" marks a mandatory row, ")+" a combo that takes free
    // text.
    static std::string Vue(const TParamValeurInspecteur& l)
    {
        if (l.EstSection())
            return "[" + l.TitreSection + "]";
        if (l.EstSeparateur())
            return "-";
        const std::string genre = l.AvecEditeur ? "..." + l.TypeEditeur
                                  : l.EstCombo  ? "combo(" + l.ListeValeurs + (l.ComboModifiable ? ")+" : ")")
                                  : l.EstUTF8   ? "utf8"
                                                : "texte";
        return genre + (l.Obligatoire ? "!" : "") + " | " + l.Libelle + " | " + l.DonneValeur();
    }

    // Kept between runs until a test replaces it, so a second Edite() types the same values again.
    std::map<std::string, std::string> saisies;
    std::function<void(TListeLignesInspecteur&)> action;
    bool reponse = true;
    int appels = 0;
    std::string titreVu;
    std::vector<std::string> vues;
};

std::string Donnees(const std::string& nom)
{
    return vttest::ReadBytes(vttest::DataDir() / "designer" / "traitement" / nom);
}

class ProprietesTraitement : public ::testing::Test {
protected:
    explicit ProprietesTraitement(const char* config = ConfigConf) : dossier(config) {}

    // Opens a QRB of the fixtures as the current document.
    void Ouvre(const std::string& nom)
    {
        // The fixture is copied into the dossier and opened there, so edits and saves act on the
        // copy. A failed assertion leaves only this helper; the calling test goes on.
        dossier.Ecrit(nom, Donnees(nom));
        ASSERT_TRUE(dossier.Ouvre(nom));
    }
    // Looked up at each call because every Ouvre changes the current document; a kept pointer
    // would belong to the earlier one.
    TtplBlocQRB* Traitement() { return dossier.document->TrouveBloc("tpl_traitement", 0); }
    bool Edite() { return EditeProprietesTraitement(Traitement(), dossier.document.get()); }
    std::string Cle(const char* cle, bool* trouve = nullptr)
    {
        return dossier.document->LitConfig(Traitement(), cle, trouve);
    }
    // Tells an absent key from one stored empty, which the text returned by Cle does not.
    bool A(const char* cle)
    {
        bool trouve = false;
        Cle(cle, &trouve);
        return trouve;
    }

    DossierTraitement dossier;
    InspecteurScripte inspecteur;
    // Holds the address of inspecteur, so it must stay declared after it: members are destroyed in
    // reverse order, and the installation then ends before the inspector it points to.
    plat::ServiceInstalle<TServiceInspecteur> installe{&inspecteur};
};

// ----- Rows and their write-back as read

// Each type shows its rows (captions, kinds, values read from its settings); an OK without a
// change writes every key back as it was: the saved QRB keeps every byte.
TEST_F(ProprietesTraitement, EachTypeShowsItsRowsAndAnUnchangedOkKeepsEveryByte)
{
    for (const char* nom : {"liste-standard", "liste-avancee", "formulaire-standard", "multi-lignes", "impression",
                            "dossier-impression"}) {
        SCOPED_TRACE(nom);
        Ouvre(std::string(nom) + ".qrb");
        const std::string avant = dossier.Contenu();
        // Clears the flag so that finding it set below can only come from the OK, not from the
        // opening.
        dossier.Gestionnaire().MarqueModifie(false);
        ASSERT_TRUE(Edite());
        std::string vues;
        for (const std::string& v : inspecteur.vues)
            vues += v + "\r\n";
        EXPECT_EQ(vues, Donnees(std::string("lignes-") + nom + ".txt"));
        EXPECT_EQ(dossier.Contenu(), avant);
        EXPECT_TRUE(dossier.Gestionnaire().EstModifie());
    }
}

TEST_F(ProprietesTraitement, CancelChangesNothing)
{
    Ouvre("liste-ancienne.qrb");
    const std::string avant = dossier.Contenu();
    // Typed into the row although the answer is Cancel, so unchanged bytes show that the editor
    // drops what the rows hold.
    inspecteur.saisies = {{std::string("Nom clé"_ansi), "AUTRE"}};
    inspecteur.reponse = false;
    EXPECT_FALSE(Edite());
    EXPECT_EQ(inspecteur.appels, 1);
    EXPECT_EQ(dossier.Contenu(), avant);
    EXPECT_FALSE(dossier.Gestionnaire().EstModifie());
}

TEST_F(ProprietesTraitement, OnlyAProcessingBlockIsEdited)
{
    Ouvre("liste-standard.qrb");
    EXPECT_FALSE(EditeProprietesTraitement(dossier.document->TrouveBloc("tpl_general", 0), dossier.document.get()));
    EXPECT_FALSE(EditeProprietesTraitement(nullptr, dossier.document.get()));
    EXPECT_FALSE(EditeProprietesTraitement(Traitement(), nullptr));
    EXPECT_EQ(inspecteur.appels, 0);
}

// ----- Edits as a user makes them

// An older list: the deferred-loading key migrates, the screen-fit margin goes, the key name is
// made a file name, the simplified entry without modification or deletion loses its table, and
// emptied or typed rows write their keys.
TEST_F(ProprietesTraitement, OlderListEditedRowByRow)
{
    Ouvre("liste-ancienne.qrb");
    // Only the saved file tells what these answers become. The rows checked below still show the
    // values read on opening, such as deferred loading at "Oui" from its older key.
    inspecteur.saisies = {
        {std::string("Nom clé"_ansi), "ma liste/2"},
        {"Position pagineur", "Haut"},
        {"Tri sur les colonnes", "Inactif"},
        {"Largeur traitement (en pixels)", "1024 pixels"},
        {"Hauteur traitement (en pixels)", std::string("Ajustée à la taille de l'écran"_ansi)},
        {"Marge gauche (en pixels)", ""},
        {"Marge haut (en pixels)", "7 px"},
        {"Titre (FR)", ""},
        {"Titre (EN)", "Old list"},
    };
    ASSERT_TRUE(Edite());
    const std::vector<std::string>& v = inspecteur.vues;
    EXPECT_NE(std::find(v.begin(), v.end(), "combo(Oui;Non) | Chargement de la liste en diff\xE9r\xE9 | Oui"), v.end());
    // The literal is cut after \xE9 because a hex escape takes every hex digit that follows;
    // joined, the next "e" would become part of the number.
    EXPECT_NE(std::find(v.begin(), v.end(),
                        "...ListeStandardSaisieSimplifiee | Activer le mode de saisie simplifi\xE9" "e | Non"),
              v.end());
    EXPECT_EQ(dossier.Contenu(), Donnees("liste-ancienne.attendu.qrb"));
}

// Manual loading replaces deferred loading; an unknown pager position is written empty.
TEST_F(ProprietesTraitement, ManualLoadingDropsDeferredLoading)
{
    Ouvre("liste-standard.qrb");
    // The two loading answers conflict: the deferred key must go even though its own row says
    // "Oui".
    inspecteur.saisies = {{"Chargement initial de la page", std::string("Liste non chargée"_ansi)},
                          {std::string("Chargement de la liste en différé"_ansi), "Oui"},
                          {"Position pagineur", "Au milieu"}};
    ASSERT_TRUE(Edite());
    EXPECT_EQ(Cle("ChargementManuel"), "1");
    EXPECT_FALSE(A("ChargementListeDiffere"));
    bool trouve = false;
    EXPECT_EQ(Cle("PositionPagineur", &trouve), "");
    EXPECT_TRUE(trouve);
}

// The simplified-entry row writes what it carries, not what it shows.
TEST_F(ProprietesTraitement, SimplifiedEntryWritesWhatItsRowCarries)
{
    Ouvre("liste-standard.qrb");
    // The settings behind this row live in structures it carries, not in its text, so saisies
    // can't reach them and the test changes them through action. An ASSERT in here returns from
    // the lambda only.
    inspecteur.action = [](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* l = ChercheLigneInspecteur(lignes, "Activer le mode de saisie simplifi\xE9" "e");
        ASSERT_NE(l, nullptr);
        ASSERT_NE(l->ListeUnicites, nullptr);
        EXPECT_EQ(l->SaisieSimplifiee.TableBaseSaisie, "CLIENTS");
        EXPECT_EQ(l->SaisieSimplifiee.ModeColonne, "1");
        EXPECT_EQ(l->SaisieSimplifiee.NombreColonnes, "3");
        ASSERT_EQ(l->ListeUnicites->Controles.size(), 1u);
        l->Valeur = "Oui";
        l->SaisieSimplifiee.AutoriserModification = false;
        l->SaisieSimplifiee.AutoriserSuppression = true;
        l->SaisieSimplifiee.ForcerRechargement = true;
        l->SaisieSimplifiee.ConditionAccesSaisie = "{ADMIN} = 1";
        // "0" turns the column mode off and drops both column keys, even though the row still
        // carries "3" as its number of columns.
        l->SaisieSimplifiee.ModeColonne = "0";
        // Emptying the list must also remove the numbered keys of the single control it held,
        // ControleUnicite1 and TypeControle1 among them.
        l->ListeUnicites->Vide();
    };
    ASSERT_TRUE(Edite());
    // These flags are stored by presence: false removes the key, true writes "1".
    EXPECT_FALSE(A("AutoriserModificationListeStandard"));
    EXPECT_EQ(Cle("AutoriserSuppressionListeStandard"), "1");
    EXPECT_EQ(Cle("ForcerRechargementPostSauveListeStandard"), "1");
    EXPECT_EQ(Cle("ConditionAccesSaisieListeStandard"), "{ADMIN} = 1");
    EXPECT_EQ(Cle("TableBaseSaisieSimplifieListeStandard"), "CLIENTS");
    EXPECT_FALSE(A("SaisieSimplifieeModeColonneOk"));
    EXPECT_FALSE(A("SaisieSimplifieeNombreColonnes"));
    EXPECT_FALSE(A("ControleUnicite1"));
    EXPECT_FALSE(A("TypeControle1"));
}

// A standard form with an empty fixed filter shows the automatic link, which is not stored;
// the palette is hidden and the always-written keys appear.
TEST_F(ProprietesTraitement, StandardFormUnchangedOkStoresItsForcedKeys)
{
    Ouvre("formulaire-auto.qrb");
    ASSERT_TRUE(Edite());
    const std::vector<std::string>& v = inspecteur.vues;
    EXPECT_NE(std::find(v.begin(), v.end(), "...FiltreFixeBDD | Filtre Fixe (sql : WHERE) | "
                                            "AUTO : CLIENTS.ID_CLIENTS = {ID_CLIENTS}"),
              v.end());
    EXPECT_EQ(dossier.Contenu(), Donnees("formulaire-auto.attendu.qrb"));
    EXPECT_TRUE(dossier.Gestionnaire().EstModifie());
}

TEST_F(ProprietesTraitement, UniquenessControlsAddedInTheirRowAreSaved)
{
    Ouvre("formulaire-standard.qrb");
    inspecteur.action = [](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* l = ChercheLigneInspecteur(lignes, "Unicit\xE9");
        ASSERT_NE(l, nullptr);
        ASSERT_NE(l->ZonesEcran, nullptr);
        // The document's value zones of its input forms, sorted, without labels.
        ASSERT_EQ(l->ZonesEcran->DonneNombre(), 2);
        EXPECT_EQ(*l->ZonesEcran->DonneCellule(0, 0), "CLIENTS.ACTIF");
        EXPECT_EQ(*l->ZonesEcran->DonneCellule(1, 0), "CLIENTS.NOM");
        auto u = std::make_unique<TStructUneUnicite>();
        u->ControleUnicite = "CLIENTS.NOM = {CLIENTS.NOM}";
        u->TypeUnicite = 2;
        // The list takes ownership of the control. It is the first entry, so its keys end in 1.
        l->ListeUnicites->Controles.push_back(std::move(u));
    };
    ASSERT_TRUE(Edite());
    EXPECT_EQ(Cle("ControleUnicite1"), "CLIENTS.NOM = {CLIENTS.NOM}");
    EXPECT_EQ(Cle("TypeUnicite1"), "2");
    // Neither the control type nor the message was set above, yet both keys are written: a control
    // stores its whole group of keys.
    EXPECT_EQ(Cle("TypeControle1"), "0");
    EXPECT_TRUE(A("MessageUnicite1"));
}

// Style marker, palette height, inverted rows of a multi-line form.
TEST_F(ProprietesTraitement, MultiLineFormRowsWriteTheirInvertedKeys)
{
    std::filesystem::create_directories(dossier.Systeme() / "theme");
    // The stylesheet must be in place before the edit. Its "#LIGNES_COMMANDE" selector names the
    // identifier of the edited object, and that match is what makes the row show the style marker.
    vttest::WriteBytes(dossier.Systeme() / "theme" / "custom.css", "#LIGNES_COMMANDE { color: red; }\r\n");
    Ouvre("multi-lignes.qrb");
    inspecteur.action = [](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* l = ChercheLigneInspecteur(lignes, "Classe CSS sp\xE9" "cifique");
        ASSERT_NE(l, nullptr);
        // Without a class the row shows the marker alone, behind a "+". Once "lignes" is put
        // before it, only "lignes" is stored in ClasseCSSPrincipale; the marker is display text
        // and is cut off.
        EXPECT_EQ(l->Valeur, "+#Style d\xE9" "fini sur l'identifiant de l'objet#");
        EXPECT_EQ(l->IdentifiantObjet, "LIGNES_COMMANDE");
        EXPECT_EQ(l->TypeObjet, 3);
        EXPECT_EQ(l->ElementHTML, "div");
        EXPECT_EQ(l->ClasseBuilder, "BUILDER-CADRE");
        l->Valeur = "lignes+#Style d\xE9" "fini sur l'identifiant de l'objet#";
    };
    inspecteur.saisies = {
        {"Hauteur palette", "Auto"},
        {std::string("Afficher la case à cocher de sélection de ligne"_ansi), "Oui"},
        {"Afficher la palette horizontale haut", "Non"},
        {"Afficher le bouton d'insertion de ligne", "Oui"},
        {"Touche raccourci clavier <aide panier>", ""},
        {std::string("Créé si"_ansi), "{QTE} > 0"},
    };
    ASSERT_TRUE(Edite());
    EXPECT_EQ(Cle("ClasseCSSPrincipale"), "lignes");
    // An automatic height is stored as no key at all.
    EXPECT_FALSE(A("HauteurPalette"));
    // These keys say the opposite of their rows: "Oui" for the check box removes
    // CacherCocheSelection, and "Non" for the top palette writes PaletteCachee as "1". "Oui" for
    // the insertion button likewise removes BoutonInsertionOk.
    EXPECT_FALSE(A("CacherCocheSelection"));
    EXPECT_EQ(Cle("PaletteCachee"), "1");
    EXPECT_FALSE(A("BoutonInsertionOk"));
    EXPECT_FALSE(A("ShortCutPanier"));
    EXPECT_EQ(Cle("CreationSi"), "{QTE} > 0");
}

// ----- Completion

TEST_F(ProprietesTraitement, MultiLineFormGetsItsSystemFieldsOnce)
{
    Ouvre("multi-lignes.qrb");
    // Folding is what adds the last two fields of the table below; the first two come without it,
    // as the next test shows.
    inspecteur.saisies = {{std::string("Activer le mode plier/déplier des lignes liées"_ansi), "Oui"}};
    ASSERT_TRUE(Edite());
    const struct {
        const char* nom;
        const char* type;
        const char* taille;
        const char* cle;
    } champs[] = {{"LIGNES.SYS_CONTEXTE", "A", "32", "I"},
                  {"LIGNES.SYS_NO_LIGNE", "N", "10", "N"},
                  {"LIGNES.SYS_ETAT_PLIE", "A", "5", "N"},
                  {"LIGNES.SYS_NIVEAU_NOMENCLATURE", "N", "10", "N"}};
    for (const auto& c : champs) {
        const TChampBDD* champ = GestionnaireBDD->ChercheChamp(c.nom);
        ASSERT_NE(champ, nullptr) << c.nom;
        EXPECT_EQ(champ->Type, c.type) << c.nom;
        EXPECT_EQ(champ->Taille, c.taille) << c.nom;
        EXPECT_EQ(champ->Cle, c.cle) << c.nom;
    }
    EXPECT_FALSE(dossier.structure.appels.empty());   // the structure was saved
    // The count and the emptied call list make the second OK measurable: with "Oui" still typed
    // for folding, it must add no field and save no structure.
    const size_t nombre = GestionnaireBDD->ChercheTable("LIGNES")->Champs.size();
    dossier.structure.appels.clear();
    ASSERT_TRUE(Edite());
    EXPECT_EQ(GestionnaireBDD->ChercheTable("LIGNES")->Champs.size(), nombre);
    EXPECT_TRUE(dossier.structure.appels.empty());
}

TEST_F(ProprietesTraitement, MultiLineFormWithoutFoldingGetsTwoFields)
{
    Ouvre("multi-lignes.qrb");
    ASSERT_TRUE(Edite());
    EXPECT_NE(GestionnaireBDD->ChercheChamp("LIGNES.SYS_CONTEXTE"), nullptr);
    EXPECT_NE(GestionnaireBDD->ChercheChamp("LIGNES.SYS_NO_LIGNE"), nullptr);
    EXPECT_EQ(GestionnaireBDD->ChercheChamp("LIGNES.SYS_ETAT_PLIE"), nullptr);
    EXPECT_EQ(GestionnaireBDD->ChercheChamp("LIGNES.SYS_NIVEAU_NOMENCLATURE"), nullptr);
}

// A fixed form, and a print whose key name is emptied, get a new key name at each OK that
// changes a row; an OK on the values shown keeps the key name.
TEST_F(ProprietesTraitement, KeyNamesOfFixedFormsAndEmptiedPrintsAreGenerated)
{
    Ouvre("formulaire-fixe.qrb");
    ASSERT_TRUE(Edite());
    ASSERT_EQ(inspecteur.vues.front(), "[Positionnement/Dimensions]");
    EXPECT_EQ(Cle("NomCle"), "ACCUEIL");
    inspecteur.saisies = {{std::string("Marge gauche (en pixels)"), "5 pixels"}};
    ASSERT_TRUE(Edite());
    const std::string premier = Cle("NomCle");
    // The margin differs from the first edit, because "5 pixels" again would leave the row as
    // shown and generate no new name.
    inspecteur.saisies = {{std::string("Marge gauche (en pixels)"), "6 pixels"}};
    ASSERT_TRUE(Edite());
    const std::string second = Cle("NomCle");
    EXPECT_NE(premier, "ACCUEIL");
    // The generated name is not known in advance, so only its length and its difference from the
    // other names are checked.
    EXPECT_GE(premier.size(), 9u);
    EXPECT_NE(second, premier);

    Ouvre("impression.qrb");
    inspecteur.saisies = {{std::string("Nom clé"_ansi), ""}};
    ASSERT_TRUE(Edite());
    EXPECT_GE(Cle("NomCle").size(), 9u);
}

// ----- Design windows of the screen's forms

class ProprietesTraitementFenetres : public ProprietesTraitement {
protected:
    // Gives every form of the document a design window.
    void AttacheFenetres()
    {
        // Drops only the raw pointers: the windows are handed to their forms, together with the
        // deleter given to AttacheFenetre.
        fenetres.clear();
        std::vector<TFormulaireQRB*> formulaires;
        dossier.document->RecenseFormulaires(formulaires);
        for (TFormulaireQRB* f : formulaires) {
            auto* w = new proprietes::FenetreTest;
            TStructFenetreIntegree* s = w->DonneStructure();
            s->Formulaire = f;
            s->Traitement = f->DonneTraitement();
            s->TypeTraitement = s->Traitement ? s->Traitement->DonneTypeTraitement() : 0;
            s->SurfaceReference = s;
            f->AttacheFenetre(w, s, [](TFenetreIntegree* x) { delete x; });
            fenetres.push_back(w);
        }
    }
    std::vector<proprietes::FenetreTest*> fenetres;
};

// The single form of a fixed form is edited in the same dialog: its rows follow the titles, are
// applied to its window, and do not write the screen's keys.
TEST_F(ProprietesTraitementFenetres, FixedFormEditsItsSingleFormToo)
{
    Ouvre("formulaire-fixe.qrb");
    // Must follow Ouvre, since the windows are tied to the forms of the document open at that
    // moment.
    AttacheFenetres();
    ASSERT_EQ(fenetres.size(), 1u);
    // The class is put in the window's structure, not in the document, so a row showing "avant"
    // proves that the form rows are read from the open window.
    fenetres[0]->DonneStructure()->ClasseCSS = "avant";
    inspecteur.saisies = {{std::string("Classe CSS spécifique"_ansi), "accueil"}};
    ASSERT_TRUE(Edite());
    const std::vector<std::string>& v = inspecteur.vues;
    const auto titre = std::find(v.begin(), v.end(), "texte | Titre (EN) | ");
    ASSERT_NE(titre, v.end());
    // Guards the indexing below: the title row, a separator, the section title and at least one
    // row after it.
    ASSERT_GE(v.end() - titre, 4);
    EXPECT_EQ(titre[1], "-");
    EXPECT_EQ(titre[2], std::string("[Paramètre formulaire]"_ansi));
    // The search starts at the title row, so that a row of the same caption placed earlier can't
    // satisfy it.
    EXPECT_NE(std::find(titre, v.end(), std::string("...StyleAssocie | Classe CSS spécifique | avant"_ansi)), v.end());
    EXPECT_EQ(fenetres[0]->DonneStructure()->ClasseCSS, "accueil");
    EXPECT_FALSE(A("ClasseCSSPrincipale"));
    EXPECT_GT(fenetres[0]->stylesAppliques, 0);
}

// After OK every form of the screen has its page style applied again; not after Cancel.
TEST_F(ProprietesTraitementFenetres, PageStylesOfTheScreensFormsAreAppliedAgain)
{
    Ouvre("multi-lignes.qrb");
    AttacheFenetres();
    ASSERT_EQ(fenetres.size(), 1u);
    // Cancel has to run first: once an OK has raised the count, a check for 0 would no longer
    // work.
    inspecteur.reponse = false;
    ASSERT_FALSE(Edite());
    EXPECT_EQ(fenetres[0]->stylesAppliques, 0);
    inspecteur.reponse = true;
    ASSERT_TRUE(Edite());
    EXPECT_GT(fenetres[0]->stylesAppliques, 0);
}

// ----- Titles per language

class ProprietesTraitementUTF8 : public ProprietesTraitement {
protected:
    // RU takes the place of EN here, to bring in a language whose title is typed as UTF-8.
    ProprietesTraitementUTF8()
        : ProprietesTraitement("[GENERAL]\r\nCharSet=UTF-8\r\nLangues=FR,fran\xC3\xA7" "ais;RU,russe\r\nLangueDefaut=FR\r\n")
    {
    }
};

TEST_F(ProprietesTraitementUTF8, TitleOfAStandardLanguageIsAnsiAndOfAnotherUtf8)
{
    Ouvre("liste-avancee.qrb");
    // The row is flagged UTF-8, so the inspector puts these bytes in ValeurUTF8 and leaves Valeur
    // alone.
    inspecteur.saisies = {{"Titre (RU)", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}};
    ASSERT_TRUE(Edite());
    // A reference, not a copy: after the second Edite() it shows the rows of that run, which the
    // check on the reread title relies on.
    const std::vector<std::string>& v = inspecteur.vues;
    EXPECT_NE(std::find(v.begin(), v.end(), "texte | Titre (FR) | "), v.end());
    EXPECT_NE(std::find(v.begin(), v.end(), "utf8 | Titre (RU) | "), v.end());
    EXPECT_NE(dossier.Contenu().find("        Texte|RU=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\n"),
              std::string::npos);

    // Read again, shown again; emptied, removed.
    dossier.document->EnregistreFichier();
    // Opened directly and not through the fixture's Ouvre, which would first overwrite the saved
    // file with the original data and lose the title.
    ASSERT_TRUE(dossier.Ouvre("liste-avancee.qrb"));
    inspecteur.saisies = {{"Titre (RU)", ""}};
    ASSERT_TRUE(Edite());
    EXPECT_NE(std::find(v.begin(), v.end(), "utf8 | Titre (RU) | \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"),
              v.end());
    EXPECT_FALSE(A("Texte|RU"));
}

} // namespace
