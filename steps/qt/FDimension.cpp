/*
 * Edits one dimension through a dialog: the constructor builds the controls, loads them from the
 * dimension lent by the caller, and ValideOk copies them back. The crossing with the next
 * dimension is not stored in the dimension itself; it is read from and written to the current
 * document, StructureQRBCourante, through its configuration keys. Two members carry state from
 * opening to OK: position_, which decides whether a crossing can be offered, and
 * croiseeOuverture_, which records that this dimension already owned it. The click handlers only
 * show or hide controls, except the style button, which opens the formula editor on the
 * dimension's own Style.
 */
#include "steps/qt/FDimension.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "formula/qt/FDlgFml.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "steps/ParamAgenda.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"

using namespace outils_editeurs;
using namespace plat::litteraux;

namespace {

// Returns a sorted copy, duplicates kept. An index in a list filled this way no longer matches the
// index in the source vector, so entries have to be selected and read back by text.
QStringList Tries(const std::vector<std::string>& textes)
{
    QStringList l;
    for (const std::string& t : textes)
        l << plat::VersQString(t);
    l.sort();
    return l;
}

} // namespace

// `dimension` is dereferenced without a test and kept until OK, so it must be non-null and outlive
// the dialog. The three vectors are read only during construction; what is needed later, the
// measure titles, is copied into mesures_.
TFenDimension::TFenDimension(QWidget* proprietaire, TPtesDimensions* dimension,
                             const std::vector<std::unique_ptr<TPtesColonneExportees>>& colonnes,
                             const std::vector<std::unique_ptr<TPtesDimensions>>& dimensions,
                             const std::vector<std::unique_ptr<TPtesValeurs>>& valeurs)
    : plat::TDialogueBase(proprietaire), dimension_(dimension)
{
    // Scoped to the whole constructor, so it also covers the early return taken when there is no
    // next dimension.
    plat::TChargementDialogue chargement(*this);
    setObjectName(QStringLiteral("TFenDimension"));
    setWindowTitle(QStringLiteral("Dimension"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cboColonneFichier = Liste(this, "cboColonneFichier");
    f->addRow(plat::VersQString("Colonne fichier : "), cboColonneFichier);
    cacDimensionActive = Case(this, "cacDimensionActive", "Dimension active");
    cacAfficheMoisEnClair =
        Case(this, "cacAfficheMoisEnClair", "Affiche mois en clair (si la dimension est de type numéro de mois) "_ansi);
    cacAfficheJourEnClair =
        Case(this, "cacAfficheJourEnClair", "Affiche jour en clair (si la dimension de type numéro de jour)"_ansi);
    cacDimensionPrecalculee = Case(this, "cacDimensionPrecalculee", "Dimension précalculée"_ansi);
    for (QCheckBox* c : {cacDimensionActive, cacAfficheMoisEnClair, cacAfficheJourEnClair, cacDimensionPrecalculee})
        f->addRow(c);
    btnFmlStyle = Bouton(this, "btnFmlStyle", "Style");
    memoAffFmlStyle = Memo(this, "memoAffFmlStyle");
    f->addRow(btnFmlStyle, memoAffFmlStyle);
    cacAffichageGraphiqueAssocie = Case(this, "cacAffichageGraphiqueAssocie", "Affichage du graphique associé"_ansi);
    f->addRow(cacAffichageGraphiqueAssocie);
    lblTypeGraphe = Libelle(this, "lblTypeGraphe", "Type de graphe :");
    cboTypeGraphe = Liste(this, "cboTypeGraphe", {"Histogramme", "Courbe", "Secteur", "Aire", "Donut"});
    f->addRow(lblTypeGraphe, cboTypeGraphe);
    lblNoColonnesValeurs = Libelle(this, "lblNoColonnesValeurs", "N° colonnes des valeurs :"_ansi);
    edtNoColonnesValeurs = Edit(this, "edtNoColonnesValeurs");
    f->addRow(lblNoColonnesValeurs, edtNoColonnesValeurs);
    lblExempleColonnes = Libelle(this, "lblExempleColonnes",
                                 "(ex : 1;4;7   Chaque colonne correspond à une série et la première commence à 1)"_ansi);
    f->addRow(lblExempleColonnes);
    cacDimensionCroisee = Case(this, "cacDimensionCroisee", "Dimension croisée avec la dimension"_ansi);
    lblDimensionCroiseeAvec = Libelle(this, "lblDimensionCroiseeAvec", "");
    f->addRow(cacDimensionCroisee, lblDimensionCroiseeAvec);
    lblValeurCroisee = Libelle(this, "lblValeurCroisee", "Valeur croisée :"_ansi);
    cboValeurCroisee = Liste(this, "cboValeurCroisee");
    f->addRow(lblValeurCroisee, cboValeurCroisee);
    v->addLayout(f);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenDimension::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenDimension::reject);
    connect(btnFmlStyle, &QPushButton::clicked, this, &TFenDimension::btnFmlStyleClick);
    // `clicked` is emitted for user clicks and not by setChecked, so the loading code below has to
    // call these two handlers itself after setting the boxes.
    connect(cacDimensionCroisee, &QCheckBox::clicked, this, &TFenDimension::cacDimensionCroiseeClick);
    connect(cacAffichageGraphiqueAssocie, &QCheckBox::clicked, this, &TFenDimension::AfficheGraphique);
    // The crossing controls start hidden and reappear only through cacDimensionCroiseeClick, so
    // the early return below leaves them hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{lblDimensionCroiseeAvec, lblValeurCroisee, cboValeurCroisee})
        w->hide();

    std::vector<std::string> entetes;
    for (const auto& c : colonnes)
        entetes.push_back(c->Entete);
    cboColonneFichier->addItems(Tries(entetes));
    Selectionne(cboColonneFichier, dimension_->Titre);
    cacDimensionActive->setChecked(dimension_->Active);
    cacAfficheMoisEnClair->setChecked(dimension_->MoisEnClair);
    cacAfficheJourEnClair->setChecked(dimension_->JourEnClair);
    cacDimensionPrecalculee->setChecked(dimension_->Precalculee);
    // There is no separate flag for the chart: a non-empty TypeGraphique is what means "chart
    // shown", and ValideOk clears it to say the opposite.
    if (!dimension_->TypeGraphique.empty()) {
        cacAffichageGraphiqueAssocie->setChecked(true);
        Selectionne(cboTypeGraphe, dimension_->TypeGraphique);
        FixeTexte(edtNoColonnesValeurs, NumerosAffiches(dimension_->NoColonnesSelectionnees));
    }
    AfficheGraphique();
    if (!dimension_->Style.empty())
        AfficheMemoUneLigne(memoAffFmlStyle, dimension_->Style);
    // The titles are kept in their original order for the formula editor; only the combo box
    // receives the sorted copy.
    for (const auto& m : valeurs)
        mesures_.push_back(m->Titre);
    cboValeurCroisee->addItems(Tries(mesures_));
    // Qt selects the first entry when items are added to an empty combo box; -1 removes that
    // choice, so no measure appears selected until one is read from the document or picked.
    cboValeurCroisee->setCurrentIndex(-1);

    for (std::size_t i = 0; i < dimensions.size(); ++i)
        if (dimensions[i]->Titre == dimension_->Titre) {
            // With titles A, B, C, editing B gives i = 1 and 2 < 3, so position_ is 1; editing C
            // gives i = 2 and 3 < 3 fails, so it is -1. If a title occurs twice, the first one
            // decides.
            position_ = i + 1 < dimensions.size() ? static_cast<int>(i) : -1;
            break;
        }
    // Without a following dimension there is nothing to cross with. Hiding the box also matters at
    // OK, where ValideOk writes a crossing only if the box is not hidden.
    if (position_ < 0) {
        cacDimensionCroisee->hide();
        return;
    }
    // The index stays in range because position_ is non-negative only when i + 1 < size.
    lblDimensionCroiseeAvec->setText(plat::VersQString(dimensions[static_cast<std::size_t>(position_) + 1]->Titre));
    const TStructureQRB* d = StructureQRBCourante;
    const TtplBlocQRB* t = d ? TraitementEdite(*d) : nullptr;
    // Stays false when there is no document or no edited step, so an empty Titre is not mistaken
    // for a match with the empty fallback string. It also guarantees that d and t are non-null
    // inside the block below.
    bool present = false;
    const std::string croisee = t ? d->LitConfig(t, "DimensionCroisee", &present) : std::string();
    if (present && croisee == dimension_->Titre) {
        // The stored key names this dimension, so it owns the crossing. ValideOk needs this to
        // tell a crossing the user has just unticked from one that belongs to another dimension.
        croiseeOuverture_ = true;
        cacDimensionCroisee->setChecked(true);
        cacDimensionCroiseeClick();
        bool valeur = false;
        const std::string v = d->LitConfig(t, "ValeurCroisee", &valeur);
        if (valeur)
            Selectionne(cboValeurCroisee, v);
    }
}

// Only visibility changes here: a type or column list already entered survives unticking and
// ticking again, and is dropped only at OK.
void TFenDimension::AfficheGraphique()
{
    const bool graphe = cacAffichageGraphiqueAssocie->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblTypeGraphe, cboTypeGraphe, lblNoColonnesValeurs,
                                                      edtNoColonnesValeurs, lblExempleColonnes})
        w->setVisible(graphe);
}

void TFenDimension::cacDimensionCroiseeClick()
{
    const bool croisee = cacDimensionCroisee->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblDimensionCroiseeAvec, lblValeurCroisee, cboValeurCroisee})
        w->setVisible(croisee);
}

void TFenDimension::btnFmlStyleClick()
{
    // Offers each measure title to the formula editor as a row whose second cell is the numeric
    // value text. The table is local, rebuilt from mesures_ at each click.
    TListeTabStrings zones;
    for (const std::string& m : mesures_)
        zones.AjouteLigne(m, std::string(textes::steps::ValeurNumerique));
    EditeFormule(this, dimension_->Style, &zones, nullptr, memoAffFmlStyle);
}

bool TFenDimension::ValideOk()
{
    // Must come before the crossing is written: EcritCroisement receives dimension_->Titre, so a
    // newly chosen column is recorded under its new title.
    dimension_->Titre = TexteSelectionne(cboColonneFichier);
    dimension_->Active = cacDimensionActive->isChecked();
    dimension_->MoisEnClair = cacAfficheMoisEnClair->isChecked();
    dimension_->JourEnClair = cacAfficheJourEnClair->isChecked();
    dimension_->Precalculee = cacDimensionPrecalculee->isChecked();
    if (cacAffichageGraphiqueAssocie->isChecked()) {
        dimension_->TypeGraphique = TexteSelectionne(cboTypeGraphe);
        // The typed list goes through NumerosStockes, the counterpart of the NumerosAffiches call
        // made on loading; the raw text is not stored.
        dimension_->NoColonnesSelectionnees = NumerosStockes(plat::DepuisQString(edtNoColonnesValeurs->text()));
    } else {
        dimension_->TypeGraphique.clear();
        dimension_->NoColonnesSelectionnees.clear();
    }
    if (TStructureQRB* d = StructureQRBCourante) {
        // Three outcomes: owned at opening and now unticked removes the keys; ticked and offered
        // writes them; never owned and unticked leaves the document alone, so another dimension's
        // crossing is kept. isVisibleTo(this) asks whether the box was hidden explicitly, whatever
        // the state of the dialog window itself.
        if (croiseeOuverture_ && !cacDimensionCroisee->isChecked())
            SupprimeCroisement(*d);
        else if (cacDimensionCroisee->isChecked() && cacDimensionCroisee->isVisibleTo(this))
            EcritCroisement(*d, dimension_->Titre, TexteSelectionne(cboValeurCroisee));
    }
    return true;
}
