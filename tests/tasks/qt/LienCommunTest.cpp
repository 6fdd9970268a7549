// The common call editor and its sub-dialogs, opened through the dispatch and driven as a user
// would; the caller's QRB and the target files compared byte for byte.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteTaches.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "tasks/StructTplLien.h"
#include "database/qt/FChoixTables.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/EditeursTraitementCible.h"
#include "tasks/qt/FenFiltreFixeTrtCible.h"
#include "tasks/qt/FenLienCommun.h"
#include "tasks/qt/FenParamEncapsulationPdf.h"
#include "tasks/qt/FenParamRequeteEditionDossier.h"
#include "tasks/qt/FenParametresCible.h"
#include "tests/database/BddExemple.h"
#include "tests/tasks/DocumentTaches.h"
#include "tests/tasks/DossierCibles.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// The calling QRB: an input screen with three value zones and a container.
const std::string Ecran =
    Etape({"TypeTraitement=2", "NomCle=FICHE"},
          {Saisie("CLIENTS.ID_CLIENTS"), Saisie("CLIENTS.PID_SOCIETE"), Saisie("CLIENTS.NOM"),
           "Type=OBJET_CADRE_HTML,Id=CADRE,Left=0,Top=40,Width=100,Height=50"});

// Fixture giving each test a fresh target folder, an open calling document that holds Ecran, and a
// recorder for messages. The tests register handlers for the dialogs first, then call CreeLien or
// Modifie; the handlers run while the dialogs are open, and what they captured in locals is
// compared once the call has returned.
class LienCommun : public ::testing::Test {
protected:
    LienCommun() : doc(Ecran)
    {
        // The document is built from memory and only then given a path inside the test folder. The
        // caller records expected in the targets, such as Appelant.qrb;APPEL_2, carry this name
        // relative to the folder.
        doc.document.NomFichier = d.Chemin("Appelant.qrb").string();
        // The same text goes to disk, so the folder holds the caller as well as its targets. The
        // first test expects Appelant.qrb among the targets offered.
        d.Ecrit("Appelant.qrb", Ecran);
    }

    // Keeps the order in which the messages were raised, so a single comparison checks their
    // number, order and wording.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            t.push_back(m.texte);
        return t;
    }

    DossierCibles d;
    DocumentTaches doc;
    FauxServiceMessages messages;
    // Declared after messages because members are destroyed in reverse order: the installation is
    // undone while the object it points to still exists. Swapping the two would leave a dangling
    // service for a moment.
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    MarquesModifie marques;
};

// Registers what the user does in the next call editor. It must run before the call that opens the
// editor, since that call does not return until the dialog closes. The action is taken and
// captured by value because it runs after this function has returned.
void QuandEditeur(std::function<void(TFenLienCommun*)> action)
{
    QuandModal<TFenLienCommun>([action](TFenLienCommun* f) {
        // The OK button serves as the sign that the editor is ready. Acting earlier would touch
        // fields while the button is still disabled, and a click on it would do nothing.
        EXPECT_TRUE(Attends([f] { return f->findChild<QPushButton*>("btnOK")->isEnabled(); }));
        action(f);
    });
}

// Reads the tasks again from the current document on each call, so a second call sees what the
// first one wrote. The tests use this to reopen a task and check that confirming it changes
// nothing.
bool Modifie(const std::string& cle)
{
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    // The task pointer comes from the local list, which therefore has to stay in scope until
    // ModifieLien returns.
    TStructTplLien* lien = TrouveStructLien(cle, liens);
    return ModifieLien(nullptr, lien, nullptr, cle, nullptr);
}

// Answers the next formula dialog by replacing its whole text and pressing OK. As with
// QuandEditeur, register it just before the click that opens the dialog.
void QuandFormuleTexte(const QString& texte)
{
    QuandModal<TDlgFormule>([texte](TDlgFormule* f) {
        vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText(texte);
        vttest::Enfant<QPushButton>(*f, "btnOK")->click();
    });
}

// Returns the first caller record of a target file without its line ending, for example
// TraitementAppelant1=Appelant.qrb;ED, or an empty string when the file has none. Later records
// are not looked at, so it cannot prove that there is just one.
std::string Appelants(const DossierCibles& d, const std::string& nom)
{
    const std::string t = d.Lit(nom);
    const size_t p = t.find("TraitementAppelant");
    // When no line ending follows, find gives npos and the difference is still a huge count, which
    // substr cuts at the end of the text.
    return p == std::string::npos ? std::string() : t.substr(p, t.find("\r\n", p) - p);
}

// Kind 3 gives Type=Creation. The path goes through two target changes: the first drops the
// initialisation already entered, the second returns to the original target with an empty list,
// and the initialisation is then entered again by hand.
TEST_F(LienCommun, CreationTaskInitialisationsEmptiedOnTargetChangeNoCallerRecorded)
{
    const std::string fiche = Etape({"TypeTraitement=2"}, {Saisie("CMD.NUMERO"), Saisie("CMD.PID_CLIENTS")});
    d.Ecrit("Commandes.qrb", fiche);
    d.Ecrit("Liste.qrb", Etape({"TypeTraitement=0"}));
    // The first step is a 3 and the second a 2, and the file is still expected in the target list.
    // Liste.qrb, whose single step is a 0, is expected to be left out.
    d.Ecrit("Autre.qrb", Etape({"TypeTraitement=3"}) + Etape({"TypeTraitement=2"}, {Saisie("AUTRE.X")}));
    // Filled inside the handlers and compared after CreeLien returns, because the combo boxes no
    // longer exist by then.
    QStringList cibles, champs, sources;
    QuandEditeur([&](TFenLienCommun* f) {
        Saisit(f, "edtNomCle", "NOUVEAU");
        cibles = Elements(Enfant<QComboBox>(f, "cboNomQRB"));
        Choisit(Enfant<QComboBox>(f, "cboNomQRB"), "Commandes.qrb");
        // A new initialisation preselects the first source zone and target field.
        QuandModal<TFenInitialiserEnCreation>([&](TFenInitialiserEnCreation* i) {
            champs = Elements(Enfant<QComboBox>(i, "cboChampAInitialiser"));
            sources = Elements(Enfant<QComboBox>(i, "cboClesSource"));
            Clique(i, "btnOK");
        });
        // The handler for the initialisation dialog is registered above, before this click,
        // because the click blocks until that dialog closes.
        Clique(f, "btnAjouterCleCreation");
        // One initialisation exists at this point, so changing the target empties the list and
        // raises the single message checked below.
        Choisit(Enfant<QComboBox>(f, "cboNomQRB"), "Autre.qrb");
        EXPECT_EQ(Enfant<QTreeWidget>(f, "lstInitialisationCles")->topLevelItemCount(), 0);
        // Going back to the first target does not bring the old initialisation back. It raises no
        // second message either, since nothing was left to empty.
        Choisit(Enfant<QComboBox>(f, "cboNomQRB"), "Commandes.qrb");
        QuandModal<TFenInitialiserEnCreation>([](TFenInitialiserEnCreation* i) {
            Choisit(Enfant<QComboBox>(i, "cboChampAInitialiser"), "CMD.PID_CLIENTS");
            Choisit(Enfant<QComboBox>(i, "cboClesSource"), "CLIENTS.ID_CLIENTS");
            Clique(i, "btnOK");
        });
        Clique(f, "btnAjouterCleCreation");
        // The row shows the target field, while the stored line puts the source first:
        // CLIENTS.ID_CLIENTS;CMD.PID_CLIENTS.
        EXPECT_EQ(Lignes(Enfant<QTreeWidget>(f, "lstInitialisationCles")), QStringList{"CMD.PID_CLIENTS"});
        Clique(f, "btnOK");
    });
    std::string recu;
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, &recu, 3, false));
    EXPECT_EQ(recu, "NOUVEAU");
    EXPECT_EQ(cibles, (QStringList{"Appelant.qrb", "Autre.qrb", "Commandes.qrb"}));
    EXPECT_EQ(champs, (QStringList{"CMD.NUMERO", "CMD.PID_CLIENTS"}));
    // The sources come in alphabetical order, not in the order of Ecran, where NOM is the last of
    // the three. The container CADRE is not offered as a source.
    EXPECT_EQ(sources, (QStringList{"CLIENTS.ID_CLIENTS", "CLIENTS.NOM", "CLIENTS.PID_SOCIETE"}));
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string(
                            "Attention les clé d'initialisation ci-dessous ont été vidées\nVeuillez saisir les "
                            "nouveaux paramètres"_ansi)});
    EXPECT_EQ(doc.Texte(), Ecran + Classeur(Lien({"NomCle=NOUVEAU", "Type=Creation", "TraitementCible=Commandes.qrb",
                                                  "InitialisationCle1=CLIENTS.ID_CLIENTS;CMD.PID_CLIENTS"})));
    // A creation task leaves its target alone, so the raw text is compared. Targets that have been
    // rewritten are compared through Fichier instead.
    EXPECT_EQ(d.Lit("Commandes.qrb"), fiche);
}

// Starts from a task in an older form: unnumbered NomVariable and ZoneTransmise,
// Type=Modification, and panel values outside the lists. Confirming it is expected to number the
// parameters, store Type=AppelFiche, drop TableFichierBinaire and ChampIdFiche, and replace the
// unknown panel values.
TEST_F(LienCommun, CallTaskPassedParametersFloatingPanelAndCallerRecorded)
{
    d.Ecrit("Ventes/Clients.qrb", Etape({"TypeTraitement=0", "NomCle=LST"}));
    const std::string ancien = Classeur(Lien({"NomCle=APPEL", "Type=Modification", "TraitementCible=Ventes/Clients.qrb",
                                              "NomVariable=ID_X", "ZoneTransmise=T.ID_X", "TableFichierBinaire=T",
                                              "ChampIdFiche=T.ID_T", "PanneauFlottantOk=1",
                                              "PositionPanneauFlottant=Nulle", "FermeturePanneauFlottant=7"}));
    doc.document.ChargeTexte(ancien + Ecran);
    // Set after the load, because the caller record expected in the target is made from this name.
    doc.document.NomFichier = d.Chemin("Appelant.qrb").string();
    QString position, fermeture;
    QuandEditeur([&](TFenLienCommun* f) {
        EXPECT_EQ(Enfant<QComboBox>(f, "cboNomQRB")->currentText(), "Ventes/Clients.qrb");
        // Read before anything is changed, to capture how unknown values are shown: Nulle appears
        // as Gauche, and 7 appears as Aucune, which is then stored as 0.
        position = Enfant<QComboBox>(f, "cboPositionPanneauFlottant")->currentText();
        fermeture = Enfant<QComboBox>(f, "cboFermeturePanneauFlottant")->currentText();
        Saisit(f, "edtNomCle", "APPEL_2");
        QuandModal<TFenTransmissionVariable>([](TFenTransmissionVariable* t) {
            EXPECT_EQ(Lignes(Enfant<QTreeWidget>(t, "lstParametresTransmis")), QStringList{"T.ID_X"});
            // Third level of dialog. Each handler is registered inside the one above it, just
            // before the click that opens its dialog, so that it meets the right window.
            QuandModal<TFenValeursTransmises>([](TFenValeursTransmises* v) {
                // No zone: refused, the dialog stays.
                Clique(v, "btnOK");
                EXPECT_TRUE(v->isVisible());
                auto* zone = Enfant<QComboBox>(v, "cboZoneTransmise");
                auto* alias = Enfant<QLineEdit>(v, "edtAlias");
                // With an empty alias, the choice of a zone proposes one: the table name and the
                // leading P go, so CLIENTS.PID_SOCIETE gives ID_SOCIETE.
                Choisit(zone, "CLIENTS.PID_SOCIETE");
                EXPECT_EQ(alias->text(), "ID_SOCIETE");
                // The alias is already filled, so a second choice leaves it as it is. The stored
                // pair is therefore ID_SOCIETE with CLIENTS.NOM, which shows that the two fields
                // are independent once set.
                Choisit(zone, "CLIENTS.NOM");
                EXPECT_EQ(alias->text(), "ID_SOCIETE");
                Clique(v, "btnOK");
            });
            Clique(t, "btnAjouterParametreTransmis");
            Clique(t, "btnOK");
        });
        Clique(f, "btnParametresTransmis");
        // The transmitted parameters reach the editor when the sub-dialog is confirmed: the old
        // T.ID_X plus the one just added.
        EXPECT_EQ(f->ParametresTransmis().size(), 2u);
        Choisit(Enfant<QComboBox>(f, "cboPositionPanneauFlottant"), "Droite");
        Clique(f, "btnOK");
    });
    // Queued before Modifie opens the editor. The key changes from APPEL to APPEL_2, and the
    // answer no makes the task be replaced in place instead of being stored beside the old one.
    messages.reponses = {false};   // the old task is not kept
    EXPECT_TRUE(Modifie("APPEL"));
    EXPECT_EQ(position, "Gauche");
    EXPECT_EQ(fermeture, "Aucune");
    EXPECT_EQ(Textes().size(), 2u);   // the missing zone, the rename question
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=APPEL_2", "Type=AppelFiche", "TraitementCible=Ventes/Clients.qrb",
                                          "PanneauFlottantOk=1", "PositionPanneauFlottant=Droite",
                                          "FermeturePanneauFlottant=0", "NomVariable1=ID_X", "ZoneTransmise1=T.ID_X",
                                          "NomVariable2=ID_SOCIETE", "ZoneTransmise2=CLIENTS.NOM"})) +
                               Ecran);
    // Recording the caller puts a tpl_general block in front of the first step and leaves the step
    // itself unchanged.
    EXPECT_EQ(d.Lit("Ventes/Clients.qrb"),
              Fichier("[tpl_general]\r\n    TraitementAppelant1=Appelant.qrb;APPEL_2\r\n[/tpl_general]\r\n" +
                      Etape({"TypeTraitement=0", "NomCle=LST"})));
    // Reopened and confirmed unchanged: no byte of the task or of the target changes.
    const std::string tache = doc.Texte(), cible = d.Lit("Ventes/Clients.qrb");
    // Saving must be stable: the numbered parameters are read back as they were written, and the
    // caller already recorded is not added a second time.
    QuandEditeur([](TFenLienCommun* f) { Clique(f, "btnOK"); });
    EXPECT_TRUE(Modifie("APPEL_2"));
    EXPECT_EQ(doc.Texte(), tache);
    EXPECT_EQ(d.Lit("Ventes/Clients.qrb"), cible);
}

// Covers an edition task whose target is a formula, with a nested request block that has to
// survive the rewrite. The order of the clicks matters: the display is changed first, then the
// multi-edition settings, then the PDF storage, and only the final OK writes the task.
TEST_F(LienCommun, EditionTaskFormulaDisplayMultiEditionAndStorage)
{
    TGestionnaireBDD bdd("demo");
    RemplitBddExemple(bdd);
    // The docs table has two fields ending in FICHIER_TAILLE, one of type N and one of type A.
    // Only the N one may be offered as the size field, so both the ending and the type count.
    auto docs = std::make_unique<TTableBDD>("docs");
    AjouteChampExemple(*docs, "ID_DOCS", "A", "P");
    AjouteChampExemple(*docs, "PDF_FICHIER_CONTENU", "L");
    AjouteChampExemple(*docs, "PDF_FICHIER_NOM", "A");
    AjouteChampExemple(*docs, "PDF_FICHIER_TAILLE", "N");
    AjouteChampExemple(*docs, "AUTRE_FICHIER_TAILLE", "A");
    AjouteChampExemple(*docs, "LIBELLE", "A");
    bdd.Tables.push_back(std::move(docs));
    // The global points to a local object, so it is set back to null before the test ends. It is
    // also cleared between the two openings of the editor.
    GestionnaireBDD = &bdd;
    d.Ecrit("Edition.qrb", Etape({"TypeTraitement=4", "NomCle=ED"}));
    const std::string requete = "        [tpl_requete]\r\n            TitreRequete=R\r\n        [/tpl_requete]\r\n";
    std::string ancien = Classeur(Lien({"NomCle=PDF", "Type=ExecutePDF", "TraitementCible='Edition.qrb'",
                                        "TraitementCibleFormule=1", "TypeAffichagePDF=3", "IdConteneur=CADRE",
                                        "TablesBddRequete=commande", "NbExemplairesGenere=2", "PanneauFlottantOk=1"}));
    // Puts the request block just before the closing tag of the task, that is after its plain
    // keys.
    ancien.insert(ancien.find("    [/tpl_lien]"), requete);
    doc.document.ChargeTexte(ancien + Ecran);
    doc.document.NomFichier = d.Chemin("Appelant.qrb").string();

    QStringList tables, contenus, tailles, ids;
    QuandEditeur([&](TFenLienCommun* f) {
        EXPECT_TRUE(Enfant<QCheckBox>(f, "cacTraitementCibleFormule")->isChecked());
        EXPECT_FALSE(Enfant<QComboBox>(f, "cboNomQRB")->isVisible());
        EXPECT_EQ(Enfant<QPlainTextEdit>(f, "memoAffTraitementCibleFormule")->toPlainText(), "'Edition.qrb'");
        // The position in the list is not the stored number: TypeAffichagePDF=3 is shown at index
        // 1, and index 2, chosen below, is stored as 1.
        EXPECT_EQ(Enfant<QComboBox>(f, "cboAffichageDocumentPDF")->currentIndex(), 1);
        EXPECT_TRUE(Enfant<QComboBox>(f, "cboIdConteneurPDF")->isVisible());
        EXPECT_TRUE(Enfant<QPushButton>(f, "btnParamMultiEditions")->isEnabled());
        EXPECT_FALSE(Enfant<QPushButton>(f, "btnParamEncapsulationPdf")->isEnabled());
        // The container typed stays stored when the display changes.
        Enfant<QComboBox>(f, "cboAffichageDocumentPDF")->setCurrentIndex(2);
        EXPECT_FALSE(Enfant<QComboBox>(f, "cboIdConteneurPDF")->isVisible());
        // Multi-editions: the identifier list of the stored tables, alias and copies changed.
        QuandModal<TFenParamRequeteEditionDossier>([](TFenParamRequeteEditionDossier* m) {
            // The copies come from NbExemplairesGenere=2. Clearing the field further down stores
            // the key with an empty value; the key does not disappear.
            EXPECT_EQ(Enfant<QLineEdit>(m, "edtNbExemplaires")->text(), "2");
            EXPECT_EQ(Elements(Enfant<QComboBox>(m, "cboZoneGeneree")),
                      (QStringList{"COMMANDE.DATE", "COMMANDE.ID_COMMANDE", "COMMANDE.MONTANT", "COMMANDE.PID_CLIENT"}));
            Choisit(Enfant<QComboBox>(m, "cboZoneGeneree"), "COMMANDE.ID_COMMANDE");
            Saisit(m, "edtAlias", "ID_COMMANDE");
            Enfant<QLineEdit>(m, "edtNbExemplaires")->clear();
            Enfant<QCheckBox>(m, "cacDossierPaginationGlobale")->setChecked(true);
            Clique(m, "btnOK");
        });
        Clique(f, "btnParamMultiEditions");
        // PDF storage: only the tables with a field of another type, the fields by type and ending.
        Enfant<QCheckBox>(f, "cacParamEncapsulationPdf")->click();
        QuandModal<TFenParamEncapsulationPdf>([&](TFenParamEncapsulationPdf* e) {
            tables = Elements(Enfant<QComboBox>(e, "cboTableBDD"));
            // The table already used by the request, commande, is preselected. Choosing docs then
            // refills the field lists, which is why they are read only after that choice.
            EXPECT_EQ(Enfant<QComboBox>(e, "cboTableBDD")->currentText(), "commande");
            Choisit(Enfant<QComboBox>(e, "cboTableBDD"), "docs");
            contenus = Elements(Enfant<QComboBox>(e, "cboChampBinaire"));
            tailles = Elements(Enfant<QComboBox>(e, "cboChampTailleFichier"));
            ids = Elements(Enfant<QComboBox>(e, "cboChampIdFiche"));
            // No content field is chosen by itself even though the list has a single candidate;
            // the user has to pick it.
            EXPECT_EQ(Enfant<QComboBox>(e, "cboChampBinaire")->currentIndex(), -1);
            Choisit(Enfant<QComboBox>(e, "cboChampBinaire"), "DOCS.PDF_FICHIER_CONTENU");
            Choisit(Enfant<QComboBox>(e, "cboChampIdFiche"), "DOCS.ID_DOCS");
            CliqueRadio(e, Q("Créer un enregistrement dans une autre table"_ansi));
            // The arrays count from 0 and the stored keys from 1, so index 2 becomes
            // ChampInitialise3 and ValeurInitialisee3.
            Choisit(e->cboChampInitialise[2], "DOCS.LIBELLE");
            Choisit(e->cboValeurInitialisee[2], "CLIENTS.NOM");
            // A field without a value: the pair is incomplete and nothing is stored for it, so no
            // ChampInitialise4 appears in the expected text.
            Choisit(e->cboChampInitialise[3], "DOCS.LIBELLE");
            Clique(e, "btnOK");
        });
        Clique(f, "btnParamEncapsulationPdf");
        QuandFormuleTexte("'Dossier/Devis.pdf'");
        Clique(f, "btnNomDocumentPDF");
        Clique(f, "btnOK");
    });
    EXPECT_TRUE(Modifie("PDF"));
    GestionnaireBDD = nullptr;
    EXPECT_EQ(tables, (QStringList{"commande", "docs"}));
    EXPECT_EQ(contenus, QStringList{"DOCS.PDF_FICHIER_CONTENU"});
    EXPECT_EQ(tailles, QStringList{"DOCS.PDF_FICHIER_TAILLE"});
    EXPECT_EQ(ids, QStringList{"DOCS.ID_DOCS"});
    // The @ line holds the place of the nested request block, which Lien cannot express as a plain
    // key. It also fixes the position of the keys: JointureBddRequete and those after it are
    // expected behind the block.
    std::string attendu = Classeur(Lien({"NomCle=PDF", "Type=ExecutePDF", "TraitementCible='Edition.qrb'",
                                         "TraitementCibleFormule=1", "TypeAffichagePDF=1", "IdConteneur=CADRE",
                                         "TablesBddRequete=commande", "NbExemplairesGenere=", "NomFichierPDF='Dossier/Devis.pdf'",
                                         "@", "JointureBddRequete=", "ZoneGenereeRequete=COMMANDE.ID_COMMANDE",
                                         "AliasZoneRequete=ID_COMMANDE", "DossierPaginationGlobaleOk=1",
                                         "TableFichierBinaire=docs", "ChampContenuFichierBinaire=DOCS.PDF_FICHIER_CONTENU",
                                         "ChampNomFichierBinaire=", "ChampTailleFichierBinaire=",
                                         "ChampTypeFichierBinaire=", "ChampDateFichierBinaire=",
                                         "ChampIdFiche=DOCS.ID_DOCS", "CreationEnregEncapsuleOk=1",
                                         "ChampInitialise3=DOCS.LIBELLE", "ValeurInitialisee3=CLIENTS.NOM"}));
    // The length 11 is the whole placeholder line: eight spaces, the @ and the two characters of
    // the line ending.
    attendu.replace(attendu.find("        @\r\n"), 11, requete);
    EXPECT_EQ(doc.Texte(), attendu + Ecran);
    // A formula names no file: nothing recorded.
    EXPECT_EQ(Appelants(d, "Edition.qrb"), "");
    // Reopened and confirmed unchanged: no byte of the task changes.
    GestionnaireBDD = &bdd;
    QuandEditeur([](TFenLienCommun* f) { Clique(f, "btnOK"); });
    EXPECT_TRUE(Modifie("PDF"));
    GestionnaireBDD = nullptr;
    EXPECT_EQ(doc.Texte(), attendu + Ecran);
}

// A step editor that notes the document it was given. Its user: 0 cancels; 1 presses OK, the
// settings are refused, then cancels; 2 presses OK and the settings are written.
class FauxEditeur : public TEditeurTraitementCible {
public:
    // Keeps a reference to the list of the factory, so what was seen can still be read after the
    // editor has been destroyed. The factory must outlive its editors.
    FauxEditeur(std::vector<std::string>& vus, int geste, int nbZones) : vus_(vus), geste_(geste), nbZones_(nbZones) {}
    // Adds two entries per opening: the relative name of the current document, or a dash when
    // there is none, and the number of zones received. Three openings therefore give six entries.
    void ChargeTraitement() override
    {
        vus_.push_back(StructureQRBCourante ? StructureQRBCourante->DonneNomRelatif() : "-");
        vus_.push_back(std::to_string(nbZones_));
    }
    // Gesture 1 changes the document in memory and then returns false. That lets the test tell a
    // refused change from one written to the file: Vu=1 must never reach the disk.
    bool Execute() override
    {
        if (geste_ == 0)
            return false;
        StructureQRBCourante->EcritConfig(StructureQRBCourante->TrouveBloc("tpl_traitement", 0), "Vu",
                                          std::to_string(geste_));
        return geste_ == 2;
    }

private:
    std::vector<std::string>& vus_;
    int geste_;
    int nbZones_;
};

class FausseFabrique : public TFabriqueEditeursTraitementCible {
public:
    // Notes the kind asked for before looking at the gestures, so a request is recorded even when
    // no editor is returned. Each editor uses up one gesture, and an empty list means that no
    // editor is available.
    std::unique_ptr<TEditeurTraitementCible> Cree(GenreEditeurTraitement genre, QWidget*, const TListeTabStrings* zones,
                                                  bool) override
    {
        genres.push_back(genre);
        if (gestes.empty())
            return nullptr;
        const int geste = gestes.front();
        gestes.erase(gestes.begin());
        // A null zone list is recorded as -1, which keeps it apart from an empty list, recorded as
        // 0.
        return std::make_unique<FauxEditeur>(vus, geste, zones ? zones->DonneNombre() : -1);
    }
    std::vector<GenreEditeurTraitement> genres;
    std::vector<int> gestes;
    std::vector<std::string> vus;
};

// While the step editor runs, the current document must be the target; afterwards it must be the
// caller again, whether the user cancelled, was refused, confirmed, or no editor could be opened.
TEST_F(LienCommun, CubeTaskStepEditorOnTheTargetAndCurrentDocumentGivenBack)
{
    FausseFabrique fabrique;
    plat::ServiceInstalle<TFabriqueEditeursTraitementCible> installeFabrique{&fabrique};
    // One gesture for each click made with a target chosen. The first click has no target and
    // stops at a message, so it uses none.
    fabrique.gestes = {0, 1, 2};
    const std::string cube = Etape({"TypeTraitement=13"});
    d.Ecrit("Cubes/Ventes.qrb", cube);
    TStructureQRB* courantPendant = nullptr;
    QuandEditeur([&](TFenLienCommun* f) {
        EXPECT_TRUE(Enfant<QWidget>(f, "AdvPanelParametresCubes")->isVisible());
        EXPECT_FALSE(Enfant<QComboBox>(f, "cboConteneurCube")->isVisible());
        Clique(f, "btnModifierTraitement");   // nothing chosen
        // The space is replaced when the key is used: both the task and the caller record carry
        // cube_1.
        Saisit(f, "edtNomCle", "cube 1");
        Choisit(Enfant<QComboBox>(f, "cboNomQRB"), "Cubes/Ventes.qrb");
        Clique(f, "btnModifierTraitement");   // Annuler in the editor: nothing written but the caller
        Clique(f, "btnModifierTraitement");   // the settings refused: the target file is not written
        // Checked after the refusal and before the successful click, the only moment at which a
        // wrongly saved Vu=1 would be visible. The next click would replace it with Vu=2.
        EXPECT_EQ(d.Lit("Cubes/Ventes.qrb").find("Vu="), std::string::npos);
        Clique(f, "btnModifierTraitement");   // OK: the settings and the file written
        // Read while the call editor is still open, to show that the caller is given back as soon
        // as the step editor closes and not only at the end.
        courantPendant = StructureQRBCourante;
        Enfant<QComboBox>(f, "cboDestinationCube")->setCurrentIndex(1);
        EXPECT_TRUE(Enfant<QComboBox>(f, "cboConteneurCube")->isVisible());
        Enfant<QComboBox>(f, "cboConteneurCube")->setEditText("CADRE");
        Clique(f, "btnOK");
    });
    std::string recu;
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, &recu, 10, false));
    EXPECT_EQ(courantPendant, &doc.document);
    EXPECT_EQ(StructureQRBCourante, &doc.document);
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Veuillez sélectionner un traitement dans la zone à gauche"_ansi)});
    EXPECT_EQ(fabrique.genres, std::vector<GenreEditeurTraitement>(3, GenreEditeurTraitement::Cube));
    // The count of 3 is the number of value zones in Ecran; the container is not among the zones
    // handed to the editor.
    EXPECT_EQ(fabrique.vus, (std::vector<std::string>{"Cubes/Ventes.qrb", "3", "Cubes/Ventes.qrb", "3",
                                                      "Cubes/Ventes.qrb", "3"}));
    EXPECT_EQ(doc.Texte(), Ecran + Classeur(Lien({"NomCle=cube_1", "Type=CubeListe",
                                                       "TraitementCible=Cubes/Ventes.qrb", "IdConteneur=CADRE"})));
    // Three openings and the final OK leave a single caller record.
    EXPECT_EQ(d.Lit("Cubes/Ventes.qrb"),
              Fichier("[tpl_general]\r\n    TraitementAppelant1=Appelant.qrb;cube_1\r\n[/tpl_general]\r\n"
                      "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=13\r\n"
                      "        Vu=2\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n"));

    // No editor available, then the target turned into a 12: Cube, the container dropped.
    fabrique.gestes.clear();
    d.Ecrit("Cubes/Ventes.qrb", Etape({"TypeTraitement=12"}));
    QuandEditeur([&](TFenLienCommun* f) {
        EXPECT_EQ(Enfant<QComboBox>(f, "cboDestinationCube")->currentIndex(), 1);
        // The factory has no gesture left and returns null. The current document must still go
        // back to the caller on this path.
        Clique(f, "btnModifierTraitement");
        courantPendant = StructureQRBCourante;
        Enfant<QComboBox>(f, "cboDestinationCube")->setCurrentIndex(0);
        Clique(f, "btnOK");
    });
    EXPECT_TRUE(Modifie("cube_1"));
    EXPECT_EQ(courantPendant, &doc.document);
    EXPECT_EQ(doc.Texte(), Ecran + Classeur(Lien({"NomCle=cube_1", "Type=Cube", "TraitementCible=Cubes/Ventes.qrb"})));
}

// The filters of the target have their own life: they are saved when their dialog closes, even by
// Escape, and stay saved although the call task itself is then cancelled.
TEST_F(LienCommun, FixedFiltersOfTheTargetWrittenWhenTheDialogCloses)
{
    const std::string cible = Etape({"TypeTraitement=0", "NomCle=LST"}) +
                              Etape({"TypeTraitement=2", "NomCle=FRM", "TableBDD=CLIENT"}) +
                              Etape({"TypeTraitement=5", "NomCle=FIXE"});
    d.Ecrit("Clients.qrb", cible);
    QStringList lignes, filtres;
    QuandEditeur([&](TFenLienCommun* f) {
        Choisit(Enfant<QComboBox>(f, "cboNomQRB"), "Clients.qrb");
        QuandModal<TFenFiltreFixeTrtCible>([&](TFenFiltreFixeTrtCible* t) {
            auto* filtresBDD = Enfant<QTreeWidget>(t, "lstFiltresFixesBDD");
            lignes = Lignes(filtresBDD);
            Clique(t, "btnModifierFiltre");   // no row selected
            // The target has three steps but only LST and FRM are listed; the step of type 5 is
            // not offered.
            SelectionneLigne(filtresBDD, "FRM");
            QuandModal<TFenFiltreFormulaireMonoLigne>([](TFenFiltreFormulaireMonoLigne* p) {
                EXPECT_TRUE(RadioCoche(p, Q("Positionnement sur l'enregistrement correspondant à l'id passé en paramètre "
                                            "par le traitement appelant"_ansi)));
                CliqueRadio(p, "Positionnement sur le premier enregistrement de la table");
                Clique(p, "AdvGlowButton1");
            });
            Clique(t, "btnModifierFiltre");
            filtres = Lignes(filtresBDD, 2);
            // Escape is enough to save. There is no confirming click in this dialog before the
            // target file is compared.
            Echap(filtresBDD);
        });
        Clique(f, "btnFiltreFixeTrtCible");
        Clique(f, "btnAnnuler");
    });
    EXPECT_FALSE(CreeLien(nullptr, nullptr, false, nullptr, 2, false));
    EXPECT_EQ(lignes, (QStringList{"LST", "FRM"}));
    EXPECT_EQ(filtres, (QStringList{"", "<FIRST_ENGEG>"}));
    std::string attendu = cible;
    // The offset 17 is the length of TableBDD=CLIENT with its line ending, so the filter is
    // expected on the next line of the same step.
    attendu.insert(attendu.find("TableBDD=CLIENT\r\n") + 17, "        FiltreFixeBDD=<FIRST_ENGEG>\r\n");
    // No caller record is expected, since the call task was cancelled.
    EXPECT_EQ(d.Lit("Clients.qrb"), Fichier(attendu));
    EXPECT_EQ(doc.Texte(), Ecran);
}

// The checks stop at the first missing value: with both fields empty only the key is reported, and
// the target is reported once the key is there.
TEST_F(LienCommun, EmptyTargetRefusedAfterTheKeyAndNewEditionStoresNoDisplay)
{
    d.Ecrit("Edition.qrb", Etape({"TypeTraitement=4"}));
    QuandEditeur([&](TFenLienCommun* f) {
        Clique(f, "btnOK");   // no key
        Saisit(f, "edtNomCle", "ED");
        Clique(f, "btnOK");   // no target
        EXPECT_TRUE(f->isVisible());
        // A new edition has no display selected. Confirming it that way stores TypeAffichagePDF
        // with an empty value.
        EXPECT_EQ(Enfant<QComboBox>(f, "cboAffichageDocumentPDF")->currentIndex(), -1);
        Choisit(Enfant<QComboBox>(f, "cboNomQRB"), "Edition.qrb");
        Clique(f, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 14, false));
    EXPECT_EQ(Textes(), (std::vector<std::string>{std::string("Nom clé obligatoire"_ansi),
                                                  "Nom du traitement cible obligatoire"}));
    EXPECT_EQ(doc.Texte(), Ecran + Classeur(Lien({"NomCle=ED", "Type=ExecutePDF", "TraitementCible=Edition.qrb",
                                                  "TypeAffichagePDF="})));
    EXPECT_EQ(Appelants(d, "Edition.qrb"), "TraitementAppelant1=Appelant.qrb;ED");
}

// The identifier and its alias follow the tables only when the set of tables changes. The dialog
// is driven alone here, first cancelled and then confirmed, to show when the strings passed to it
// are updated.
TEST_F(LienCommun, MultiEditionTablesChangeTheIdentifierOnlyWhenTheyDiffer)
{
    TGestionnaireBDD bdd("demo");
    RemplitBddExemple(bdd);
    GestionnaireBDD = &bdd;
    TStructureQRB requete;
    std::unique_ptr<TtplBlocQRB> bloc(requete.CreeBlocRequete(nullptr));
    // The number of copies starts empty: the dialog shows 1 for it, and OK writes that 1 back.
    std::string tables = "client;commande", jointure = "J", zone = "CLIENT.NOM", alias = "A", exemplaires;
    bool pagination = false;
    // Chooses the tables: `retire` taken off, `ajoute` added, in that order.
    auto choisit = [](TFenParamRequeteEditionDossier* m, QStringList retire, QStringList ajoute) {
        QuandModal<TFenChoixTables>([retire, ajoute](TFenChoixTables* c) {
            for (const QString& t : retire) {
                auto* lstTablesSelectionnees = vttest::Enfant<QListWidget>(*c, "lstTablesSelectionnees");
                // value(0) gives a null pointer when the table is not in the list, so a misspelt
                // name selects nothing and does not read past the end of the result.
                lstTablesSelectionnees->setCurrentItem(
                    lstTablesSelectionnees->findItems(t, Qt::MatchExactly).value(0));
                vttest::Enfant<QPushButton>(*c, "btnSupprimer")->click();
            }
            for (const QString& t : ajoute) {
                auto* lstTablesDisponibles = vttest::Enfant<QListWidget>(*c, "lstTablesDisponibles");
                lstTablesDisponibles->setCurrentItem(lstTablesDisponibles->findItems(t, Qt::MatchExactly).value(0));
                vttest::Enfant<QPushButton>(*c, "btnAjouter")->click();
            }
            c->btnOK->click();
        });
        Clique(m, "btnTablesCiblees");
    };
    {
        TFenParamRequeteEditionDossier m(nullptr, bloc.get(), tables, jointure, zone, alias, "Ed.qrb", pagination,
                                         exemplaires);
        EXPECT_EQ(Enfant<QLabel>(&m, "lblInfosIdentifiants")->text(),
                  Q("Ci-dessous les identifiants à générer - ils doivents correspondre aux filtres fixes paramétrés "
                    "dans  : Ed.qrb"_ansi));
        EXPECT_EQ(Enfant<QLineEdit>(&m, "edtNbExemplaires")->text(), "1");
        EXPECT_EQ(Enfant<QComboBox>(&m, "cboZoneGeneree")->currentText(), "CLIENT.NOM");
        // The same tables in another order: nothing changes.
        choisit(&m, {"client"}, {"client"});
        EXPECT_EQ(Enfant<QLineEdit>(&m, "edtTablesBDD")->text(), "commande;client");
        EXPECT_EQ(Enfant<QComboBox>(&m, "cboZoneGeneree")->currentText(), "CLIENT.NOM");
        EXPECT_EQ(Enfant<QLineEdit>(&m, "edtAlias")->text(), "A");
        // Other tables without the identifier: the first key field, its name as alias.
        choisit(&m, {"client", "commande"}, {"ligne"});
        EXPECT_EQ(Enfant<QComboBox>(&m, "cboZoneGeneree")->currentText(), "LIGNE.ID_LIGNE");
        EXPECT_EQ(Enfant<QLineEdit>(&m, "edtAlias")->text(), "ID_LIGNE");
        Clique(&m, "btnAnnuler");
    }
    // Cancelling leaves the strings of the caller as they were, although the dialog already showed
    // the new tables and identifier.
    EXPECT_EQ(tables, "client;commande");
    EXPECT_EQ(zone, "CLIENT.NOM");
    EXPECT_EQ(alias, "A");
    {
        TFenParamRequeteEditionDossier m(nullptr, bloc.get(), tables, jointure, zone, alias, "", pagination, exemplaires);
        choisit(&m, {"client", "commande"}, {"ligne"});
        Clique(&m, "btnOK");
    }
    GestionnaireBDD = nullptr;
    EXPECT_EQ(tables, "ligne");
    EXPECT_EQ(zone, "LIGNE.ID_LIGNE");
    EXPECT_EQ(alias, "ID_LIGNE");
    EXPECT_EQ(exemplaires, "1");
}

// The main window's model creation: writes the new export step the model would give.
class FauxModeles : public TServiceModelesTraitementCible {
public:
    explicit FauxModeles(const DossierCibles& d) : d_(d) {}
    // Each call writes the same file again from scratch, which removes a caller record left by an
    // earlier call. The path goes back through chemin, and true tells the editor that a target
    // exists.
    bool CreeQRBDepuisModele(const std::string& genre, std::string& chemin, const std::string& option) override
    {
        demandes.push_back(genre + "|" + option);
        d_.Ecrit("Exports/Nouveau.qrb", Etape({"TypeTraitement=8"}));
        chemin = d_.Chemin("Exports/Nouveau.qrb").string();
        return true;
    }
    std::vector<std::string> demandes;

private:
    const DossierCibles& d_;
};

// The record is made as soon as the target is created, provided a key has been typed. It stays in
// the new file even though the editor is cancelled afterwards.
TEST_F(LienCommun, NewTargetFromAModelRecordsTheSanitisedKeyOnlyWhenThereIsOne)
{
    FauxModeles modeles(d);
    plat::ServiceInstalle<TServiceModelesTraitementCible> installeModeles{&modeles};
    // Without gestures the factory returns no editor, but it still notes the two requests, one
    // after each creation.
    FausseFabrique fabrique;
    plat::ServiceInstalle<TFabriqueEditeursTraitementCible> installeFabrique{&fabrique};
    QuandEditeur([&](TFenLienCommun* f) {
        EXPECT_TRUE(Enfant<QPushButton>(f, "btnNouveauTraitement")->isVisible());
        Clique(f, "btnNouveauTraitement");   // no key yet: nothing recorded
        EXPECT_EQ(Appelants(d, "Exports/Nouveau.qrb"), "");
        Saisit(f, "edtNomCle", Q("export clé"_ansi));
        Clique(f, "btnNouveauTraitement");
        Clique(f, "btnAnnuler");
    });
    EXPECT_FALSE(CreeLien(nullptr, nullptr, false, nullptr, 15, false));
    EXPECT_EQ(modeles.demandes, std::vector<std::string>(2, "qrb_export|CREATION_BOUTON_APPELANT"));
    EXPECT_EQ(fabrique.genres, std::vector<GenreEditeurTraitement>(2, GenreEditeurTraitement::Export));
    // The space and the accented letter each become one underscore, so the record matches the form
    // a stored key would have.
    EXPECT_EQ(Appelants(d, "Exports/Nouveau.qrb"), "TraitementAppelant1=Appelant.qrb;export_cl_");
    EXPECT_EQ(doc.Texte(), Ecran);
}

// The question names only the first selected row, yet the answer applies to the whole selection.
TEST_F(LienCommun, DeletingSeveralRowsAsksOnceNamingTheFirst)
{
    TListeParametresTransmis liste;
    for (const char* zone : {"A.ID_A", "B.ID_B", "C.ID_C"})
        liste.push_back(std::make_unique<TParametreTransmis>(TParametreTransmis{zone, ""}));
    // The dialog works directly on the list passed to it: the rows are gone from it right after
    // the second click, without any OK.
    TFenTransmissionVariable t(nullptr, "X.qrb", nullptr, &liste);
    auto* parametres = Enfant<QTreeWidget>(&t, "lstParametresTransmis");
    parametres->topLevelItem(0)->setSelected(true);
    parametres->topLevelItem(2)->setSelected(true);
    // The refusal comes first. The second click needs no new selection, so a refused deletion must
    // keep the selected rows.
    messages.reponses = {false, true};
    Clique(&t, "btnSupprimerParametreTransmis");
    EXPECT_EQ(liste.size(), 3u);
    Clique(&t, "btnSupprimerParametreTransmis");
    EXPECT_EQ(Textes(), std::vector<std::string>(2, std::string("Confirmer de la suppression du paramètre transmis <A.ID_A>"_ansi)));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]->Zone, "B.ID_B");
    EXPECT_EQ(Lignes(parametres), QStringList{"B.ID_B"});
}

} // namespace
