// The chart dialog opened from the inspector's "Graphes" row and driven as a user would: the
// defaults shown, every kind written, read and written again, the saved chart part compared after
// gauge, progress, standard-list and typed-table edits, and Cancel after changes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtCharts/QAbstractSeries>

#include "EditeursDialoguesAide.h"
#include "base/ListeStrings.h"
#include "inspector/ProprietesGraphe.h"
#include "inspector/qt/ApercuGraphe.h"
#include "inspector/qt/DialogueCouleurSysteme.h"
#include "inspector/qt/FNomSerieGraphique.h"
#include "inspector/qt/FPtesGraphe.h"
#include "inspector/qt/FPtesSeries.h"
#include "inspector/qt/FZoneEcranManuelle.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "tests/zones/PiecesGraphe.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/StructureGraphique.h"
#include "support/EnfantNomme.h"

using namespace plat::litteraux;

namespace {

// Answers every label lookup with nothing, so what the dialog shows in these tests can't have come
// from a neighbouring inspector row. It leaves the chart record and the current document as the
// inputs.
struct GrilleVide : TGrilleInspecteur {
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

using plat::Q;

// A screen step holding the chart, and a standard list "ventes" whose body row has three zones.
constexpr const char* Document =
    "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\nNomCle=ecran\r\n[/tpl_config]\r\n"
    "[tpl_formulaire]\r\n[Type=OBJET_SAISIE_HTML,Id=MONTANT]\r\n[Type=OBJET_SAISIE_HTML,Id=ANNEE]\r\n"
    "[/tpl_formulaire]\r\n[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=0\r\nNomCle=ventes\r\n[/tpl_config]\r\n"
    "[tpl_bloc_corps]\r\n[tpl_formulaire]\r\n[Type=OBJET_LIBELLE_HTML,Id=MOIS]\r\n"
    "[Type=OBJET_CHAMP_HTML,Id=VENTES.TOTAL]\r\n[Type=OBJET_CHAMP_HTML,Id=VENTES.COULEUR]\r\n"
    "[/tpl_formulaire]\r\n[/tpl_bloc_corps]\r\n[/tpl_traitement]\r\n";

class Graphe : public ::testing::Test {
protected:
    Graphe()
    {
        // Done first, since the button click reaches the dialog through the editor registered for
        // the row's TypeEditeur.
        EnregistreEditeursInspecteurQt();
        doc.ChargeTexte(Document);
        StructureQRBCourante = &doc;
        ligne.TypeEditeur = "Graphes";
        // Block 0 is the screen step (TypeTraitement=2) that holds MONTANT and ANNEE; the list
        // "ventes" is the next block of the same name.
        ligne.BlocQRB = doc.TrouveBloc("tpl_traitement", 0);
    }
    // The destructor's body runs before the members are destroyed, so the global stops pointing at
    // `doc` while `doc` still exists.
    ~Graphe() override { StructureQRBCourante = nullptr; }

    // Presses the row's button on `g` with `action` driving the dialog; the cell afterwards.
    std::string Ouvre(TStructureGraphique& g, std::function<void(TFenPtesGraphe*)> action, bool* ok = nullptr)
    {
        // The row borrows the caller's record. It is set again on each call, which lets one test
        // open the dialog on several records in turn, as the round-trip test does.
        ligne.Graphique = &g;
        // "avant" is no chart kind, so a cell that still reads "avant" afterwards proves the
        // editor left it alone.
        std::string cellule = "avant";
        // Must be armed before the click: the click returns only when the modal dialog has closed.
        // For the same reason each action ends by pressing OK or Cancel.
        vttest::QuandModal<TFenPtesGraphe>(std::move(action));
        const bool r = AdvStringGridButtonClick(ligne, cellule, grille, nullptr);
        if (ok)
            *ok = r;
        return cellule;
    }

    TStructureQRB doc;
    GrilleVide grille;
    TParamValeurInspecteur ligne;
    // `reponses` holds the answers handed out to questions in order, and `messages` keeps the
    // title and text of each box, so a test can check both the wording and the number of boxes.
    MessagesEditeurs messages;
    // Replaces the system colour picker: `reponses` supplies the colours chosen, and
    // `ouvertureSur` records the colour each opening started from.
    FausseCouleurSysteme couleurs;
};

// Covers the Cancel path in three places: the editor's return value, the cell and the record
// itself.
TEST_F(Graphe, NewChartShowsTheDefaultsAndCancelKeepsTheRecord)
{
    TStructureGraphique g;
    // The written parameters serve as a snapshot, so one string comparison at the end covers all
    // that the record would save.
    const std::string avant = g.EcritParametres();
    // Starts at true so that the false expected below has to come from the editor.
    bool ok = true;
    const std::string cellule = Ouvre(
        g,
        [](TFenPtesGraphe* d) {
            EXPECT_EQ(d->windowTitle(), "Assistant Graphique");
            EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboTypeGraphe")->currentText(), "Histogramme");
            EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboSousTypeGraphe")->currentText(), "Type 1");
            EXPECT_EQ(d->edtAngle->text(), "0");
            EXPECT_EQ(vttest::Enfant<TPastilleCouleur>(d, "pstCouleurFond")->Couleur(), 0xFFFFFF);
            EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboLegende")->currentText(), "Aucune");
            EXPECT_TRUE(d->radLegendeVertical->isChecked());
            EXPECT_TRUE(vttest::Enfant<QCheckBox>(d, "cacBordureLegende")->isChecked());
            // The object name is added to the failure text, because the four boxes share a single
            // expectation and couldn't be told apart otherwise.
            for (QCheckBox* c : {d->cacAfficherDonnees, d->cacAfficherValeurs, d->cacAfficherPourcents,
                                 d->cacEtiquettesVisibles})
                EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
            EXPECT_EQ(d->edtNbDivisions->text(), "6");
            EXPECT_EQ(vttest::Enfant<TApercuGraphe>(d, "Apercu")->TypeSerie(), QAbstractSeries::SeriesTypeBar);
            // Changes, then Cancel.
            vttest::Enfant<QComboBox>(d, "cboTypeGraphe")->setCurrentText("Donut");
            // The preview follows the combo at once, before any OK. A donut is drawn as a pie
            // series, which Qt Charts gives a hole, hence SeriesTypePie.
            EXPECT_EQ(vttest::Enfant<TApercuGraphe>(d, "Apercu")->TypeSerie(), QAbstractSeries::SeriesTypePie);
            d->cacOmbre->setChecked(true);
            d->btnAnnuler->click();
        },
        &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(cellule, "avant");
    EXPECT_EQ(g.EcritParametres(), avant);
}

// Round trip for each kind: the dialog writes a record, the text is read into a fresh record and
// written again, then the dialog is reopened and accepted untouched. All three texts must be
// equal, so a value that is dropped or defaulted differently on reading shows up here.
TEST_F(Graphe, EveryKindIsWrittenReadAndWrittenAgain)
{
    // The kinds come from the program's own list, so a kind added there is tested without touching
    // this loop.
    for (std::string_view entree : graphe::EntreesTypes()) {
        TStructureGraphique g;
        const std::string e(entree);
        const std::string cellule = Ouvre(g, [e](TFenPtesGraphe* d) {
            vttest::Enfant<QComboBox>(d, "cboTypeGraphe")->setCurrentText(Q(e));
            d->btnOk->click();
        });
        // The cell takes the entry as displayed, which can differ from the stored TypeGraphe; the
        // next test shows "Barre" stored as "Histogramme".
        EXPECT_EQ(cellule, e);
        const std::string ecrit = g.EcritParametres();
        // A fresh record, so nothing left over from `g` can hide a parameter that isn't read back.
        TStructureGraphique relu;
        vttest::LitPartieGraphe(relu, ecrit);
        EXPECT_EQ(relu.EcritParametres(), ecrit) << e;
        // Opened again on what was read, OK without change writes the same.
        Ouvre(relu, [e](TFenPtesGraphe* d) {
            EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboTypeGraphe")->currentText().toStdString(), e);
            d->btnOk->click();
        });
        EXPECT_EQ(relu.EcritParametres(), ecrit) << e;
    }
}

// "Barre" exists on screen but not in the record: it stands for TypeGraphe "Histogramme" with
// BarresHorizontales set. The dialog has to combine the two on opening and split them again on OK.
TEST_F(Graphe, HorizontalHistogramOpensAsBarAndAreaHasNoSubType)
{
    TStructureGraphique g;
    // The flag alone is enough, because a new record is already a histogram.
    g.BarresHorizontales = true;
    EXPECT_EQ(Ouvre(g,
                    [](TFenPtesGraphe* d) {
                        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboTypeGraphe")->currentText(), "Barre");
                        d->btnOk->click();
                    }),
              "Barre");
    EXPECT_EQ(g.TypeGraphe, "Histogramme");
    EXPECT_TRUE(g.BarresHorizontales);
    // Opened a second time on the same record, so the horizontal flag is still set when the kind
    // changes to "Aire".
    Ouvre(g, [](TFenPtesGraphe* d) {
        vttest::Enfant<QComboBox>(d, "cboTypeGraphe")->setCurrentText("Aire");
        // isVisibleTo tells whether the combo would appear if the dialog itself were visible, so
        // the answer doesn't depend on the dialog being on screen.
        EXPECT_FALSE(vttest::Enfant<QComboBox>(d, "cboSousTypeGraphe")->isVisibleTo(d));
        d->btnOk->click();
    });
    // A kind without sub-types must not keep the previous one: both the sub-type and the
    // horizontal flag of the former "Barre" are cleared on OK.
    EXPECT_EQ(g.SousTypeGraphe, "");
    EXPECT_FALSE(g.BarresHorizontales);
}

// A boundary counts as defined when its text isn't empty, and the boxes form a chain: unticking
// one also unticks those after it. Hidden boundaries keep their text, so a user who narrows the
// gauge doesn't lose the values.
TEST_F(Graphe, GaugeIntervalsAndTheirHiddenBoundaries)
{
    TStructureGraphique g;
    g.TypeGraphe = "Jauge";
    g.ValeurInterval1 = "10";
    g.ValeurInterval2 = "20";
    g.ValeurInterval3 = "30";
    // Colours are held with red in the low byte, so this answer is pure red and is written as
    // "#FF0000" below.
    couleurs.reponses = {0x0000FF};
    Ouvre(g, [](TFenPtesGraphe* d) {
        d->show();
        // Three boundaries are filled, so boxes 0 to 2 are ticked and box 3 is not.
        EXPECT_TRUE(d->cacIntervalles[0]->isChecked());
        EXPECT_TRUE(d->cacIntervalles[1]->isChecked());
        EXPECT_TRUE(d->cacIntervalles[2]->isChecked());
        EXPECT_FALSE(d->cacIntervalles[3]->isChecked());
        // The label number is the array index plus 2: index 3 gives "Valeur 5", and index 1 gives
        // "Valeur 3" further down.
        EXPECT_EQ(d->cacIntervalles[3]->text(), QString::fromUtf8("Valeur 5 : Interval non défini"));
        // Unticking interval 3 unticks 4 and hides them; their boundaries are still written.
        d->cacIntervalles[1]->click();
        EXPECT_FALSE(d->cacIntervalles[2]->isChecked());
        EXPECT_FALSE(d->edtBornes[2]->isVisibleTo(d));
        EXPECT_EQ(d->cacIntervalles[1]->text(), QString::fromUtf8("Valeur 3 : Interval non défini"));
        // The swatch's button is found by object name, the swatch name followed by "Bouton". Its
        // click opens the picker, which takes the one answer prepared above.
        d->findChild<QPushButton*>("pstIntervalle1Bouton")->click();
        d->edtNbDivisions->setText("8");
        d->btnOk->click();
    });
    // The picker opened once, on the colour the first interval had before the change: green at
    // 0x80.
    EXPECT_EQ(couleurs.ouvertureSur, (std::vector<std::int32_t>{0x008000}));
    // Box 2 was unticked and its field hidden, yet the text "30" went through OK unchanged.
    EXPECT_EQ(g.ValeurInterval3, "30");
    EXPECT_EQ(g.CouleurInterval1, "#FF0000");
    EXPECT_EQ(g.NbDivisionsJauge, 8);
    // The leading comma ties the match to the start of a parameter name.
    EXPECT_NE(g.EcritParametres().find(",ValeurInterval3=30"), std::string::npos);
}

// The bar's colour, its transparency, a text colour and a size are separate controls, but they are
// saved as one composed string. The test starts from one value the dialog can't match and one that
// is empty.
TEST_F(Graphe, ProgressColoursAreComposed)
{
    TStructureGraphique g;
    g.TypeGraphe = "Progress";
    g.CouleurObjectif = "192;192;192;0.25";   // not a transparency entry
    g.CouleurJauge2 = "";
    Ouvre(g, [](TFenPtesGraphe* d) {
        // 0.25 is no entry of the transparency combo, so nothing is selected (-1) instead of the
        // nearest entry.
        EXPECT_EQ(d->cboTransparenceObjectif->currentIndex(), -1);
        // From here on the controls show what an empty CouleurJauge2 falls back to: transparency
        // 1, size 12, colour 0 (black).
        EXPECT_EQ(d->cboTransparenceJauge->currentText(), "1");
        EXPECT_EQ(d->cboTailleJauge->currentText(), "12");
        EXPECT_EQ(d->pstCouleurJauge->Couleur(), 0);
        EXPECT_FALSE(d->edtObjectif->isEnabled());
        EXPECT_EQ(d->cacAfficherValeurs->text(), QString::fromUtf8("Afficher la valeur réelle"));
        vttest::Enfant<QCheckBox>(d, "cacObjectif")->setChecked(true);
        EXPECT_TRUE(d->edtObjectif->isEnabled());
        d->cboTransparenceJauge->setCurrentText("0.5");
        d->cboTailleJauge->setCurrentText("14");
        d->btnOk->click();
    });
    // Parts are joined by "-": colour 0;0;0 with transparency 0.5, then a second colour 0;0;0,
    // then size 14.
    EXPECT_EQ(g.CouleurJauge2, "0;0;0;0.5-0;0;0-14");
    // With no transparency selected the last part is written empty, so 192;192;192;0.25 becomes
    // "192;192;192;" with its final separator.
    EXPECT_EQ(g.CouleurObjectif, "192;192;192;");
    // Not touched in the dialog, so OK composes it from the defaults: black and size 12.
    EXPECT_EQ(g.ParametresPourcents, "0;0;0-12");
}

// Follows the series list through add, move and two deletions. It starts with column 2, adds
// column 3, moves 2 below 3, deletes 2, and is then refused the deletion of 3.
TEST_F(Graphe, StandardListSeriesAreEditedThroughTheSeriesDialog)
{
    TStructureGraphique g;
    g.NomTableauValeurs = "VENTES";
    g.NoColonnesValeurs = "2";
    g.TypeGraphe = "Courbe";
    Ouvre(g, [this](TFenPtesGraphe* d) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboListeStandard")->currentText(), "VENTES");
        // The three zones of the list's body row plus one further entry.
        ASSERT_EQ(d->cboColonneEtiquette->count(), 4);
        EXPECT_EQ(d->cboColonneEtiquette->currentText(), "MOIS (Texte simple)");
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstSeries")->topLevelItem(0)->text(0), QString::fromUtf8("Série n°1"));
        // A series with a personalised colour and a curve type.
        vttest::QuandModal<TFenPtesSeries>([](TFenPtesSeries* s) {
            EXPECT_TRUE(vttest::Enfant<QComboBox>(s, "cboTypeSpecifique")->isVisibleTo(s));
            EXPECT_EQ(vttest::Enfant<QComboBox>(s, "cboTypeSpecifique")->currentText(), "Auto");
            vttest::Enfant<QComboBox>(s, "cboColonne")->setCurrentIndex(3);
            // Qt sends activated for a choice made by the user but not for setCurrentIndex, so the
            // test sends it to make the dialog copy the column number into edtColonne.
            emit vttest::Enfant<QComboBox>(s, "cboColonne")->activated(3);
            EXPECT_EQ(vttest::Enfant<QLineEdit>(s, "edtColonne")->text(), "3");
            vttest::Enfant<QRadioButton>(s, "radPersonnalisee")->click();
            EXPECT_EQ(vttest::Enfant<QComboBox>(s, "cboTransparence")->currentText(), "1");
            vttest::Enfant<TPastilleCouleur>(s, "pstCouleur")->FixeCouleur(0x0000FF);
            vttest::Enfant<QComboBox>(s, "cboTransparence")->setCurrentText("0.5");
            vttest::Enfant<QCheckBox>(s, "cacFond")->setChecked(true);
            vttest::Enfant<QPushButton>(s, "btnOk")->click();
        });
        d->btnAjouterSerie->click();
        ASSERT_EQ(vttest::Enfant<QTreeWidget>(d, "lstSeries")->topLevelItemCount(), 2);
        // 0x0000FF has its red in the low byte, hence 255-0-0, and the chosen transparency follows
        // as the fourth part.
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstSeries")->topLevelItem(1)->text(2), "255-0-0-0.5");
        // Moving the first series down; deleting one of two asks first.
        vttest::Enfant<QTreeWidget>(d, "lstSeries")->topLevelItem(0)->setSelected(true);
        // The moved series stays selected, so the deletion that follows applies to column 2, as
        // the question's text confirms.
        d->findChild<QPushButton*>("btnSerieDescend")->click();
        // One answer is enough: the first deletion asks, the second is refused with a plain
        // message.
        messages.reponses = {true};
        d->btnSupprimerSerie->click();
        vttest::Enfant<QTreeWidget>(d, "lstSeries")->topLevelItem(0)->setSelected(true);
        d->btnSupprimerSerie->click();   // the last one is kept
        d->btnOk->click();
    });
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].texte, "Confirmer la suppression de la colonne <2>");
    EXPECT_EQ(messages.messages[1].texte,
              "Impossible de supprimer cette série car au moins une série est nécessaire"_ansi);
    // What remains is the added series alone, so each per-series list holds a single value, and
    // that value belongs to column 3. A list not moved or deleted along with the columns would
    // show here.
    EXPECT_EQ(g.NoColonnesValeurs, "3");
    EXPECT_EQ(g.CouleursSeries, "255-0-0-0.5");
    EXPECT_EQ(g.GraphesParticuliersSeries, "Auto");
    EXPECT_EQ(g.CouleursFondCourbes, "O");
    EXPECT_NE(g.EcritParametres().find(",NoColonnesValeurs=3,CouleursSeries=255-0-0-0.5"), std::string::npos);
}

// The record already has columns 2 and 3. No series dialog is armed, because adding has to stop at
// the message without opening one.
TEST_F(Graphe, PieAcceptsOneSeriesOnly)
{
    TStructureGraphique g;
    g.TypeGraphe = "Secteur";
    g.NoColonnesValeurs = "2;3";
    g.NomTableauValeurs = "VENTES";
    Ouvre(g, [](TFenPtesGraphe* d) {
        d->btnAjouterSerie->click();
        d->btnAnnuler->click();
    });
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "Ce type de graphique n'accepte qu'une seule série"_ansi);
}

// Covers the source typed by hand: the label count sets the number of rows, a row's label and
// value are edited in one dialog, and a click on a column heading renames the series in another.
TEST_F(Graphe, TypedTableFromTheFormSource)
{
    TStructureGraphique g;
    g.TypeGraphe = "Funnel";
    Ouvre(g, [](TFenPtesGraphe* d) {
        EXPECT_TRUE(d->radSourceFormulaire->isChecked());
        // The number of series can't be edited for this kind, so the table keeps its single series
        // column.
        EXPECT_FALSE(d->edtNombreSeries->isEnabled());
        auto* lstTableau = vttest::Enfant<QTreeWidget>(d, "lstTableau");
        EXPECT_EQ(lstTableau->headerItem()->text(1), QString::fromUtf8("Série 1"));
        d->edtNombreEtiquettes->setText("2");
        // setText doesn't emit editingFinished, which Qt sends when the user presses Return or
        // leaves the field; the table is resized on that signal.
        emit d->edtNombreEtiquettes->editingFinished();
        ASSERT_EQ(lstTableau->topLevelItemCount(), 2);
        lstTableau->setCurrentItem(lstTableau->topLevelItem(1));
        vttest::QuandModal<TFenZoneEcranManuelle>([](TFenZoneEcranManuelle* z) {
            EXPECT_EQ(vttest::Enfant<QComboBox>(z, "cboLibelle")->currentText(), "Etiquette 2");
            EXPECT_EQ(vttest::Enfant<QComboBox>(z, "cboLibelle")->count(), 3);   // empty, ANNEE, MONTANT
            // The label contains both "|" and ";", the separators used in the series strings, to
            // show that free text comes through unaltered.
            vttest::Enfant<QComboBox>(z, "cboLibelle")->setEditText("Nord|Sud;Est");
            z->Series[0]->setEditText("MONTANT");
            vttest::Enfant<QPushButton>(z, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(d, "btnModifierTableau")->click();
        vttest::QuandModal<TFenNomSerieGraphique>([](TFenNomSerieGraphique* n) {
            vttest::Enfant<QLineEdit>(n, "edtNom")->setText("CA");
            vttest::Enfant<QPushButton>(n, "btnOk")->click();
        });
        // Stands for a click on the heading. Section 0 holds the labels, so section 1 is the first
        // series.
        emit lstTableau->header()->sectionClicked(1);
        d->btnOk->click();
    });
    EXPECT_FALSE(g.SourceDonneesAutomatique);
    ASSERT_EQ(g.Series->DonneNombre(), 1);
    // The name comes before "|", then one value per label separated by ";". The first label has no
    // value and the second has MONTANT, which gives "CA|;MONTANT".
    EXPECT_EQ(*g.Series->DonneChaine(0), "CA|;MONTANT");
    ASSERT_EQ(g.Etiquettes->DonneNombre(), 2);
    EXPECT_EQ(*g.Etiquettes->DonneChaine(1), "Nord|Sud;Est");
}

} // namespace
