// The quick-entry dialogs driven offscreen: the object dialog (types, panels, columns, key name,
// the registered table chooser, filter builder and formula editor it opens) and the form dialog
// (objects added, changed, deleted and moved on the caller's copies, record tasks edited).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "../EnvironnementInspecteur.h"
#include "EditeursDialoguesAide.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/qt/FObjetSaisie.h"
#include "inspector/qt/FSaisieRapide.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/TextesEntiers.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "support/EnfantNomme.h"

namespace {

// A description of two tables (PAYS, VILLE; a virtual field left out of the columns).
struct Base : BaseDeTest {
    // Names are given in lower case with their table in front, so a test can see that the columns
    // are listed in upper case. "V" marks pays.CALCUL as the virtual field.
    Base()
        : BaseDeTest({{"pays", {{"pays.NOM", "A"}, {"pays.CODE", "A"}, {"pays.CALCUL", "V"}}},
                      {"ville", {{"ville.NOM", "A"}, {"ville.PID_PAYS", "N"}}}})
    {
    }
};

// Returns the entries in display order, so comparing the list also checks the sorting.
QStringList Entrees(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// findText gives -1 for a text that isn't offered, which empties the combo. A misspelt or missing
// entry therefore shows up in the checks that follow.
void Choisit(QComboBox* c, const QString& texte)
{
    c->setCurrentIndex(c->findText(texte));
}

// What a registered editor was given, and the answer it gives.
struct EditeurEspion {
    // Registers itself under an editor's name and plays that editor accepted with OK. The lambda
    // keeps `this`, so the object must stay where it was built for as long as the editor is
    // installed.
    explicit EditeurEspion(std::string_view nom, std::string resultat = {}, std::string jointure = {})
        : installe(nom, [this, resultat, jointure](TAppelEditeur& a) {
              // The inputs are copied first, because the same call structure carries the answer
              // back and is overwritten below.
              valeur = a.Valeur;
              tables = a.Tables;
              jointureRecue = a.Ligne.Jointures;
              // Emptied on each call, so `zones` describes the latest call alone, whereas `appels`
              // keeps counting.
              zones.clear();
              // Either list may be null, which the loop condition treats as empty. A missing
              // second cell likewise becomes an empty text after the "|".
              for (const TListeTabStrings* l : {a.Ligne.ZonesEcran, a.Ligne.ChampsBDD})
                  for (int i = 0; l && i < l->DonneNombre(); ++i)
                      zones.push_back(*l->DonneCellule(i, 0) + "|" +
                                      (l->DonneCellule(i, 1) ? *l->DonneCellule(i, 1) : std::string()));
              ++appels;
              a.Valeur = resultat;
              // The join is replaced on each call, with an empty one if the test gave none.
              a.Ligne.Jointures = jointure;
              return true;
          })
    {
    }
    std::string valeur, tables, jointureRecue;
    std::vector<std::string> zones;
    int appels = 0;
    // Declared last, so it is destroyed first: the editor is removed while the strings it writes
    // to still exist.
    TEditeurInspecteurInstalle installe;
};

// Opening and accepting an object must not change its text. The second part does the same with
// names the database spells differently or no longer has.
TEST(FObjetSaisie, ComboWithTwoColumnsComesBackUnchanged)
{
    Base base;
    TObjetSaisie o;
    // Fields are separated by ";" and the last is the source, itself split by ",": table PAYS,
    // join J, columns, storage column PAYS.CODE, filter, and 1 for the empty value. Columns are
    // separated by "|", with (A) for an ascending sort, (D) for a descending one and nothing for
    // no sort.
    const std::string avant = "COMBO;PAYS;Pays;;;;1;PAYS,J,PAYS.NOM(A)|PAYS.CODE,PAYS.CODE,PAYS.CODE<>'',1";
    LitObjetSaisie(o, avant);
    TFenObjetSaisie d(nullptr, &o);
    EXPECT_EQ(d.windowTitle(), "Zone de saisie");
    EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboType")->currentText(), QString::fromUtf8("Combo"));
    // The dialog is never shown here, so isVisible would be false for all its children; isHidden
    // still tells which panels the dialog has put away.
    EXPECT_FALSE(vttest::Enfant<QGroupBox>(d, "panelCombo")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QWidget>(d, "panelZonesSupplementaires")->isHidden());
    EXPECT_EQ(vttest::Enfant<QGroupBox>(d, "panelCombo")->title(), QString::fromUtf8("Paramètres combo"));
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(d, "edtTables")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(d, "cacTableAide")->isHidden());
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(d, "cboTableBDD")), (QStringList{"PAYS", "VILLE"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboTableBDD")->currentText(), "PAYS");
    // Non-virtual fields, upper case, sorted; columns 2 to 4 begin with the empty entry.
    EXPECT_EQ(Entrees(d.cboColonnes[0]), (QStringList{"PAYS.CODE", "PAYS.NOM"}));
    EXPECT_EQ(Entrees(d.cboColonnes[1]), (QStringList{"", "PAYS.CODE", "PAYS.NOM"}));
    EXPECT_EQ(d.cboTris[0]->currentText(), "Tri ascendant");
    EXPECT_EQ(d.cboColonnes[1]->currentText(), "PAYS.CODE");
    EXPECT_EQ(d.cboTris[1]->currentText(), "Aucun tri");
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(d, "cacValeurVide")->isChecked());
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(EcritObjetSaisie(o), avant);

    // Stored names are looked up without regard to case; one no longer offered comes back empty.
    LitObjetSaisie(o, "COMBO;PAYS;Pays;;;;1;pays,J,pays.nom|PAYS.DISPARU(D),pays.code,,0");
    TFenObjetSaisie casse(nullptr, &o);
    EXPECT_EQ(casse.cboTris[0]->currentText(), "Aucun tri");
    // The unknown column leaves its combo empty, but the sort stored with it is still displayed.
    EXPECT_EQ(casse.cboTris[1]->currentText(), "Tri descendant");
    vttest::Enfant<QPushButton>(casse, "btnOK")->click();
    // Names come back in the spelling offered by the combos. The empty second column isn't written
    // and its sort goes with it, leaving PAYS.NOM alone.
    EXPECT_EQ(EcritObjetSaisie(o), "COMBO;PAYS;Pays;;;;1;PAYS,J,PAYS.NOM,PAYS.CODE,,0");
}

// OK refuses an empty key and keeps the dialog open. A key that is given is reduced to permitted
// characters before it is stored.
TEST(FObjetSaisie, KeyNameRequiredThenNormalised)
{
    MessagesEnregistres messages;
    TObjetSaisie o;
    TFenObjetSaisie d(nullptr, &o);
    // Shown so that isVisible can tell whether OK closed the dialog.
    d.show();
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, A("Nom clé obligatoire"));
    vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText(QString::fromUtf8("mon nom/é-1.x"));
    vttest::Enfant<QLineEdit>(d, "edtLibelle")->setText("Libre");
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    // In the key, the space, the slash and the é each become one underscore, while the hyphen, the
    // digit and the dot stay: "mon nom/é-1.x" gives "mon_nom__-1.x". The label isn't filtered.
    EXPECT_EQ(EcritObjetSaisie(o), "ALPHA;mon_nom__-1.x;Libre;;;;0");
}

// Opens three dialogs in turn on the same object; each starts from what the one before it left
// there.
TEST(FObjetSaisie, ChangingTypesShowsAndEmptiesTheSource)
{
    Base base;
    TObjetSaisie o;
    LitObjetSaisie(o, "CHECK;ACTIF;;;;;0");
    TFenObjetSaisie check(nullptr, &o);
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(check, "cacObligatoire")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(check, "panelCombo")->isHidden());
    Choisit(vttest::Enfant<QComboBox>(check, "cboType"), "Date");
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(check, "cacObligatoire")->isHidden());
    vttest::Enfant<QPushButton>(check, "btnAnnuler")->click();
    // The type had already been changed on screen, so this shows that the object is written on OK
    // and not as the combo changes.
    EXPECT_EQ(o.TypeSaisie, "CHECK");

    // A combo turned into a date: every source field emptied but the join.
    LitObjetSaisie(o, "COMBO;P;;;;;0;pays,J,PAYS.NOM,PAYS.NOM,F,1");
    TFenObjetSaisie combo(nullptr, &o);
    Choisit(vttest::Enfant<QComboBox>(combo, "cboType"), "Date");
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(combo, "panelCombo")->isHidden());
    vttest::Enfant<QPushButton>(combo, "btnOK")->click();
    EXPECT_EQ(EcritObjetSaisie(o), "DATE;P;;;;;0");
    // The join stays in the object although the text written for a date has no source part, so
    // only this field can show it.
    EXPECT_EQ(o.JointuresCombo, "J");

    // Back to a text zone: the help-table box shows the help-table layout.
    TFenObjetSaisie alpha(nullptr, &o);
    Choisit(vttest::Enfant<QComboBox>(alpha, "cboType"), QString::fromUtf8("Alpha-numérique"));
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(alpha, "cacTableAide")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(alpha, "panelCombo")->isHidden());
    // One panel serves both uses. For a help table it has another title, a button for several
    // tables in place of the single-table combo, and no empty-value box.
    vttest::Enfant<QCheckBox>(alpha, "cacTableAide")->click();
    EXPECT_FALSE(vttest::Enfant<QGroupBox>(alpha, "panelCombo")->isHidden());
    EXPECT_EQ(vttest::Enfant<QGroupBox>(alpha, "panelCombo")->title(), QString::fromUtf8("Paramètres table d'aide"));
    EXPECT_FALSE(vttest::Enfant<QPushButton>(alpha, "btnTablesCiblees")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QComboBox>(alpha, "cboTableBDD")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(alpha, "cacValeurVide")->isHidden());
    vttest::Enfant<QCheckBox>(alpha, "cacTableAide")->click();
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(alpha, "panelCombo")->isHidden());
}

// Runs the two editors opened from the source panel, then saves. Tables, join, columns and filter
// arrive by different routes and must end up in one source text.
TEST(FObjetSaisie, HelpTableThroughTheTableChooserAndTheFilterBuilder)
{
    Base base;
    // Installed before the dialog's buttons are used; each spy's answer is the value the dialog
    // gets back from that editor.
    EditeurEspion tables(NomsEditeurs::TFenChoixTables, "ville;pays", "ville.PID_PAYS=pays.ID_PAYS");
    EditeurEspion filtre(NomsEditeurs::TDlgFiltreBDD, "ville.NOM<>''");
    TObjetSaisie o;
    LitObjetSaisie(o, "ALPHA;VILLE;;;;;0;ville,ANCIENNE,VILLE.NOM,,,0");
    TFenObjetSaisie d(nullptr, &o);
    // Set after construction, so the mode must be read when the filter builder is opened.
    d.ModeCTI = true;
    // A text zone whose stored source isn't empty opens with the help-table box ticked.
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(d, "cacTableAide")->isChecked());
    EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtTables")->text(), "ville");
    vttest::Enfant<QPushButton>(d, "btnTablesCiblees")->click();
    EXPECT_EQ(tables.valeur, "ville");
    EXPECT_EQ(tables.jointureRecue, "ANCIENNE");
    // The object takes the tables and the join at once; the columns are refilled.
    EXPECT_EQ(o.TablesCombo, "ville;pays");
    EXPECT_EQ(o.JointuresCombo, "ville.PID_PAYS=pays.ID_PAYS");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtTables")->text(), "ville;pays");
    EXPECT_EQ(Entrees(d.cboColonnes[0]), (QStringList{"PAYS.CODE", "PAYS.NOM", "VILLE.NOM", "VILLE.PID_PAYS"}));
    // Refilling the columns drops the earlier choice of VILLE.NOM, which is why the test picks the
    // columns again further down.
    EXPECT_EQ(d.cboColonnes[0]->currentIndex(), -1);
    // The filter builder: the source tables and, in telephony mode, the call's values.
    vttest::Enfant<QPushButton>(d, "btnFiltreFixe")->click();
    // The builder receives the tables just chosen, not the ones the dialog opened with.
    EXPECT_EQ(filtre.tables, "ville;pays");
    EXPECT_EQ(filtre.zones, (std::vector<std::string>{"NO-TELEPHONE-APPELANT|Appel CTI", "IDENTIFIANT-FICHE|Appel CTI",
                                                      "TABLE|Appel CTI", "TRAITEMENT-QRB|Appel CTI"}));
    Choisit(d.cboColonnes[0], "VILLE.NOM");
    Choisit(d.cboTris[0], "Tri descendant");
    // The second combo is left empty on purpose; the text below joins the first and third columns
    // with no gap between them.
    Choisit(d.cboColonnes[2], "PAYS.NOM");
    Choisit(vttest::Enfant<QComboBox>(d, "cboColonneStockage"), "VILLE.NOM");
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    // The ";" between the two tables is written as "\;" because a bare ";" separates the object's
    // own fields.
    EXPECT_EQ(EcritObjetSaisie(o), "ALPHA;VILLE;;;;;0;ville\\;pays,ville.PID_PAYS=pays.ID_PAYS,VILLE.NOM(D)|PAYS.NOM,"
                                   "VILLE.NOM,ville.NOM<>'',0");
}

// The three formula buttons share one editor and one answer, so the spy shows what each passes in,
// and the final text shows which results reached the object.
TEST(FObjetSaisie, FormulasOfferTheDocumentZonesAndTheCallValues)
{
    EditeurEspion formule(NomsEditeurs::TDlgFormule, "[NOM]<>''");
    TObjetSaisie o;
    o.NomZone = "N";
    o.FormuleCacheSi = "ANCIENNE";
    {
        // No document: no zone, only the call's values in telephony mode.
        TFenObjetSaisie d(nullptr, &o);
        // The formula already in the object is passed to the editor, so the user goes on from
        // "ANCIENNE".
        vttest::Enfant<QPushButton>(d, "btnCacherSi")->click();
        EXPECT_TRUE(formule.zones.empty());
        EXPECT_EQ(formule.valeur, "ANCIENNE");
        // Switched on while the dialog is open: the same dialog passed no zones before and passes
        // the four call values now.
        d.ModeCTI = true;
        vttest::Enfant<QPushButton>(d, "btnInhibeSi")->click();
        EXPECT_EQ(formule.zones.size(), 4u);
        EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(d, "memoInhibeSi")->toPlainText(), "[NOM]<>''");
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    }
    // The editor's answer was already in the memo, but Cancel kept it out of the object.
    EXPECT_EQ(o.FormuleInhibeSi, "");
    TStructureQRB doc;
    doc.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n[tpl_formulaire]\r\n"
                    "[Type=OBJET_SAISIE_HTML,Id=VILLE]\r\n[Type=OBJET_SAISIE_HTML,Id=AGE]\r\n[/tpl_formulaire]\r\n"
                    "[/tpl_traitement]\r\n",
                    "ISO-8859-15");
    // Set before the dialog is built and cleared straight after the editor has run, ahead of the
    // ASSERT that could end the test while the global still pointed at the local document.
    StructureQRBCourante = &doc;
    TFenObjetSaisie d(nullptr, &o);
    vttest::Enfant<QPushButton>(d, "btnValeurInitialisation")->click();
    StructureQRBCourante = nullptr;
    ASSERT_EQ(formule.zones.size(), 2u);
    // VILLE comes first in the document, so finding AGE first shows the sorting.
    EXPECT_EQ(formule.zones[0].substr(0, 4), "AGE|");   // sorted
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    // After the key and the label come the initial value, filled from the editor, then the hide
    // condition, still "ANCIENNE" because the first dialog was cancelled.
    EXPECT_EQ(EcritObjetSaisie(o), "ALPHA;N;;[NOM]<>'';ANCIENNE;;0");
}

// ---- The form ----

class SaisieRapide : public ::testing::Test {
protected:
    SaisieRapide()
    {
        objets = LitObjetsSaisie(
            {"ALPHA;NOM;Nom;;;;1", A("DATE;NE;Né;;;;0"), "COMBO;PAYS;Pays;;;;0;PAYS,,PAYS.NOM,PAYS.NOM,,0"});
    }
    // Writes the objects back to text, which checks content and order in one comparison.
    std::vector<std::string> Lignes() const { return EcritObjetsSaisie(objets); }
    // Reads one column from top to bottom; here column 0 is the key, 1 the type and 2 the label.
    static QStringList Colonne(const QTreeWidget* l, int c)
    {
        QStringList r;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            r << l->topLevelItem(i)->text(c);
        return r;
    }
    MessagesEnregistres messages;
    Base base;
    TListeObjetsSaisie objets;
    // The file comes before "|" and the transmitted zones after it.
    std::string enregistrement = "saisie/enreg.php|NOM;NE,D";
    std::string chargement;
};

// The list shown and the objects behind it have to stay in step, so rows are checked after each
// action and the objects' text at the end.
TEST_F(SaisieRapide, ObjectsAddedChangedDeletedAndMoved)
{
    TServicePHPExterne php;
    // The last argument is the folder against which task files are made relative; neither task
    // button is pressed in this test.
    TFenSaisieRapide d(nullptr, &objets, &enregistrement, &chargement, false, php, "/d/crm");
    d.show();
    EXPECT_EQ(d.windowTitle(), "Saisie rapide");
    EXPECT_FALSE(vttest::Enfant<QPushButton>(d, "btnChargementFiche")->isHidden());
    auto* lstZones = vttest::Enfant<QTreeWidget>(d, "lstZones");
    EXPECT_EQ(Colonne(lstZones, 0), (QStringList{"NOM", "NE", "PAYS"}));
    EXPECT_EQ(Colonne(lstZones, 1), (QStringList{"ALPHA", "DATE", "COMBO"}));
    EXPECT_EQ(Colonne(lstZones, 2), (QStringList{"Nom", QString::fromUtf8("Né"), "Pays"}));

    // Add: appended on OK; nothing on Cancel.
    vttest::QuandModal<TFenObjetSaisie>([](TFenObjetSaisie* o) {
        EXPECT_FALSE(o->ModeCTI);
        vttest::Enfant<QLineEdit>(o, "edtNomCle")->setText("TEL");
        Choisit(vttest::Enfant<QComboBox>(o, "cboType"), "Heure");
        vttest::Enfant<QPushButton>(o, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
    vttest::QuandModal<TFenObjetSaisie>([](TFenObjetSaisie* o) { vttest::Enfant<QPushButton>(o, "btnAnnuler")->click(); });
    vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
    EXPECT_EQ(Colonne(lstZones, 0), (QStringList{"NOM", "NE", "PAYS", "TEL"}));
    EXPECT_EQ(objets.back()->TypeSaisie, "HEURE");

    // Modify works on a copy: Cancel keeps the object, OK replaces it.
    lstZones->setCurrentItem(lstZones->topLevelItem(1));
    // The address is kept because equal text wouldn't tell an untouched object from one replaced
    // by an identical copy.
    const TObjetSaisie* avant = objets[1].get();
    vttest::QuandModal<TFenObjetSaisie>([](TFenObjetSaisie* o) {
        vttest::Enfant<QLineEdit>(o, "edtLibelle")->setText("Perdu");
        vttest::Enfant<QPushButton>(o, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(d, "btnModifier")->click();
    EXPECT_EQ(objets[1].get(), avant);
    EXPECT_EQ(objets[1]->LibelleAssocie, A("Né"));
    vttest::QuandModal<TFenObjetSaisie>([](TFenObjetSaisie* o) {
        vttest::Enfant<QLineEdit>(o, "edtLibelle")->setText("Naissance");
        vttest::Enfant<QPushButton>(o, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(d, "btnModifier")->click();
    EXPECT_EQ(lstZones->topLevelItem(1)->text(2), "Naissance");

    // Moves carry the objects; delete asks, naming the key.
    vttest::Enfant<QPushButton>(d, "btnEnBas")->click();
    lstZones->setCurrentItem(lstZones->topLevelItem(0));
    vttest::Enfant<QPushButton>(d, "btnDescend")->click();
    EXPECT_EQ(Colonne(lstZones, 0), (QStringList{"PAYS", "NOM", "TEL", "NE"}));
    // The first answer keeps the object; the second click then applies to the same current row,
    // NOM.
    messages.reponses = {false, true};
    vttest::Enfant<QPushButton>(d, "btnSupprimer")->click();
    EXPECT_EQ(objets.size(), 4u);
    vttest::Enfant<QPushButton>(d, "btnSupprimer")->click();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].titre, "Suppression");
    EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression de l'objet <NOM>");
    EXPECT_EQ(Colonne(lstZones, 0), (QStringList{"PAYS", "TEL", "NE"}));
    // The row that moved into the deleted one's place becomes current, so the buttons still have a
    // target.
    EXPECT_EQ(lstZones->currentItem(), lstZones->topLevelItem(1));
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"COMBO;PAYS;Pays;;;;0;PAYS,,PAYS.NOM,PAYS.NOM,,0",
                                                   "HEURE;TEL;;;;;0", "DATE;NE;Naissance;;;;0"}));
}

// The external-PHP dialog, scripted.
struct FauxPHPExterne : TServicePHPExterne {
    // Records what the form passes in, then fills in the scripted answer. The outputs are written
    // even when `reponse` is false, so it is up to the form to heed the return value.
    bool Execute(QWidget*, TAppelPHPExterne& a) override
    {
        fichierRecu = a.Fichier;
        zonesRecues = a.ZonesTransmises;
        cti = a.ModeCTI;
        enregistrement = a.TacheEnregistrement;
        objets = a.Objets.size();
        a.Fichier = fichier;
        a.ZonesTransmises = zones;
        return reponse;
    }
    std::string fichier, zones, fichierRecu, zonesRecues;
    bool cti = false, enregistrement = false, reponse = true;
    size_t objets = 0;
};

// The object list shows its headings and cells whole: long key names read, then a long label
// typed in the object dialog.
TEST_F(SaisieRapide, TheObjectListShowsItsTextsWhole)
{
    objets = LitObjetsSaisie({"ALPHA;NOM_DU_CONTACT_A_RAPPELER_EN_PRIORITE;Nom;;;;1", A("DATE;NE;Né;;;;0")});
    TServicePHPExterne php;
    TFenSaisieRapide d(nullptr, &objets, &enregistrement, &chargement, false, php, "/d/crm");
    // Shown before measuring, so that the list has been laid out.
    d.show();
    auto* lstZones = vttest::Enfant<QTreeWidget>(d, "lstZones");
    EXPECT_EQ(vttest::ColonnesCoupees(*lstZones), "");
    lstZones->setCurrentItem(lstZones->topLevelItem(1));
    vttest::QuandModal<TFenObjetSaisie>([](TFenObjetSaisie* o) {
        vttest::Enfant<QLineEdit>(o, "edtLibelle")->setText("Date de naissance du contact principal de la fiche");
        vttest::Enfant<QPushButton>(o, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(d, "btnModifier")->click();
    ASSERT_EQ(lstZones->topLevelItem(1)->text(2), "Date de naissance du contact principal de la fiche");
    EXPECT_EQ(vttest::ColonnesCoupees(*lstZones), "");
}

// Task files are stored relative to the dossier's system/plugins folder and handed to the PHP
// dialog as full paths, so both directions of the conversion are checked.
TEST_F(SaisieRapide, RecordTasksGoThroughTheExternalPhpDialog)
{
    FauxPHPExterne php;
    TFenSaisieRapide d(nullptr, &objets, &enregistrement, &chargement, false, php, "/d/crm");
    php.fichier = "/d/crm/system/plugins/saisie/init.php";
    php.zones = "PAYS";
    vttest::Enfant<QPushButton>(d, "btnChargementFiche")->click();
    EXPECT_EQ(php.fichierRecu, "");
    EXPECT_FALSE(php.enregistrement);
    EXPECT_EQ(php.objets, 3u);
    // The part up to and including /d/crm/system/plugins/ is removed, and the zones are added
    // after "|".
    EXPECT_EQ(chargement, "saisie/init.php|PAYS");
    php.fichier = "/ailleurs/enreg.php";
    php.zones.clear();
    vttest::Enfant<QPushButton>(d, "btnEnregistrementFiche")->click();
    // The stored "saisie/enreg.php" was completed with the plugins folder before the dialog
    // received it.
    EXPECT_EQ(php.fichierRecu, "/d/crm/system/plugins/saisie/enreg.php");
    EXPECT_EQ(php.zonesRecues, "NOM;NE,D");
    EXPECT_TRUE(php.enregistrement);
    // A file outside the plugins folder keeps its full path, and with no zones the "|" is left out
    // as well.
    EXPECT_EQ(enregistrement, "/ailleurs/enreg.php");
    php.reponse = false;
    vttest::Enfant<QPushButton>(d, "btnEnregistrementFiche")->click();
    EXPECT_EQ(enregistrement, "/ailleurs/enreg.php");
}

// In this mode there is no loading task, so the form accepts a null pointer for it and hides its
// button. The mode is handed on to the PHP dialog and to the object dialog.
TEST_F(SaisieRapide, TelephonyModeHidesTheLoadingTaskAndPassesItOn)
{
    FauxPHPExterne php;
    std::string tache = "cti.php";
    TFenSaisieRapide d(nullptr, &objets, &tache, nullptr, true, php, "/d/crm");
    EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnChargementFiche")->isHidden());
    php.fichier = "/d/crm/system/plugins/cti2.php";
    php.zones = "ignorees";
    vttest::Enfant<QPushButton>(d, "btnEnregistrementFiche")->click();
    EXPECT_TRUE(php.cti);
    // Only the file is stored: the zones returned by the dialog are dropped in telephony mode.
    EXPECT_EQ(tache, "cti2.php");
    auto* lstZones = vttest::Enfant<QTreeWidget>(d, "lstZones");
    lstZones->setCurrentItem(lstZones->topLevelItem(0));
    vttest::QuandModal<TFenObjetSaisie>([](TFenObjetSaisie* o) {
        EXPECT_TRUE(o->ModeCTI);
        vttest::Enfant<QPushButton>(o, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(d, "btnModifier")->click();
}

} // namespace
