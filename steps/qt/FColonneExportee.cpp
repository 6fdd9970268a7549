/*
 * Edits one exported column record, with controls that depend on whether the export goes to Excel
 * and whether widths are fixed. The constructor builds the controls, loads the table fields into
 * Champs, then copies the record into the controls. After that the source kind drives what is
 * visible, and in Excel mode a chain runs from the selected column to the cell type, the number
 * format and the currency fields. ValideOk copies the controls back, while the formula and format
 * buttons update the record themselves.
 */
#include "steps/qt/FColonneExportee.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/qt/FFormatSpecifique.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "steps/PtesColonneExportees.h"
#include "steps/StructureExcel.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"

namespace tx = textes::steps;
using namespace outils_editeurs;
using namespace plat::litteraux;

TFenColonneExportee::TFenColonneExportee(QWidget* proprietaire, TPtesColonneExportees* colonne,
                                         const std::string& tables, bool modeTailleFixe, bool modeExcel,
                                         const ListeColonnes* colonnes, const TStructureExcel* excel)
    : plat::TDialogueBase(proprietaire), Colonne(colonne), ParametresExcel(excel), Colonnes(colonnes),
      ModeExcel(modeExcel), ModeTailleFixe(modeTailleFixe)
{
    // Lives until the constructor ends, so the handlers that test EnChargement() stay quiet during
    // filling. Remplit must come last: it needs the controls and the field names that
    // ChampsDetailles puts in Champs.
    plat::TChargementDialogue chargement(*this);
    Construit();
    ChampsDetailles(tables, Champs);
    Remplit();
}

// Creates the controls of all modes and hides the optional ones, so the other methods can use each
// pointer without a null test. Signals are connected last, so the default values set here reach no
// handler.
void TFenColonneExportee::Construit()
{
    setObjectName(QStringLiteral("TFenColonneExportee"));
    setWindowTitle(plat::VersQString("Propriétés colonne exportée"_ansi));
    auto* v = new QVBoxLayout(this);
    // TypeChoisi reads whichever of the two groups fits the mode. In both, id 0 is a direct column
    // and 1 a formula; only the Excel group has 2, a formula sent to Excel.
    grpTypeSource = Groupe(this, "grpTypeSource", "Type zone source", {"Colonne directe", "Formule"}, boutonsTypeSource);
    v->addWidget(grpTypeSource);
    grpTypeSourceExcel = Groupe(this, "grpTypeSourceExcel", "Type zone source",
                                {"Colonne directe", "Formule évaluée dans Vantortool"_ansi, "Formule envoyée dans Excel"_ansi},
                                boutonsTypeSourceExcel);
    v->addWidget(grpTypeSourceExcel);
    auto* f = new QFormLayout;
    lblColonneDirecte = Libelle(this, "lblColonneDirecte", "Colonne directe : ");
    cboColonneDirecte = Liste(this, "cboColonneDirecte");
    cboColonneDirecte->setMaxVisibleItems(15);
    f->addRow(lblColonneDirecte, cboColonneDirecte);
    btnFormule = Bouton(this, "btnFormule", "Formule");
    btnFormuleExcel = Bouton(this, "btnFormuleExcel", "Formule Excel");
    memoAfFormule = Memo(this, "memoAfFormule");
    f->addRow(btnFormule, memoAfFormule);
    f->addRow(btnFormuleExcel);
    edtEntete = Edit(this, "edtEntete");
    f->addRow(plat::VersQString("Entête :"_ansi), edtEntete);
    btnFormat = Bouton(this, "btnFormat", "Format exporté"_ansi);
    f->addRow(btnFormat);
    lblTailleFixe = Libelle(this, "lblTailleFixe", "Taille fixe :");
    edtTailleFixe = EditChiffres(this, "edtTailleFixe");
    edtTailleFixe->setAlignment(Qt::AlignRight);
    edtTailleFixe->setText(QStringLiteral("10"));
    f->addRow(lblTailleFixe, edtTailleFixe);
    btnFormuleTotal = Bouton(this, "btnFormuleTotal", "Formule Total");
    memoAffTotal = Memo(this, "memoAffTotal");
    lblInfoTotalExcel = Libelle(this, "lblInfoTotalExcel", "");
    f->addRow(btnFormuleTotal, memoAffTotal);
    f->addRow(lblInfoTotalExcel);
    // Hidden until Remplit finds a footer or an active first break. The list type is spelled out
    // because the pointers have different classes, from which the loop could not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{btnFormuleTotal, memoAffTotal, lblInfoTotalExcel})
        w->hide();
    ConstruitExcel(f);
    cacMemoHtml2Brut = Case(this, "cacMemoHtml2Brut", "Conversion texte html vers texte brut");
    f->addRow(cacMemoHtml2Brut);
    v->addLayout(f);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    connect(btnOK, &QPushButton::clicked, this, &TFenColonneExportee::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenColonneExportee::reject);
    connect(btnFormule, &QPushButton::clicked, this, &TFenColonneExportee::btnFormuleClick);
    connect(btnFormuleExcel, &QPushButton::clicked, this, &TFenColonneExportee::btnFormuleExcelClick);
    connect(btnFormuleTotal, &QPushButton::clicked, this, &TFenColonneExportee::btnFormuleTotalClick);
    connect(btnFormat, &QPushButton::clicked, this, &TFenColonneExportee::btnFormatClick);
    for (QButtonGroup* g : {boutonsTypeSource, boutonsTypeSourceExcel})
        connect(g, &QButtonGroup::idClicked, this, [this] {
            if (!EnChargement())
                ActualiseTypeSource();
        });
    // currentIndexChanged also fires when code changes the selection, and addItems on an empty
    // list selects its first entry. The loading test keeps that passing selection from setting the
    // cell type.
    connect(cboColonneDirecte, &QComboBox::currentIndexChanged, this, [this] {
        if (!EnChargement() && ModeExcel)
            DeduitTypeExcel();
    });
    connect(cboTypeZoneExcel, &QComboBox::currentIndexChanged, this, &TFenColonneExportee::cboTypeZoneExcelChange);
    connect(cboFormatExcel, &QComboBox::currentIndexChanged, this, &TFenColonneExportee::cboFormatExcelChange);
    connect(cacColonneTriExcel, &QCheckBox::clicked, this, [this] {
        if (!EnChargement())
            ActualiseTriExcel();
    });
}

void TFenColonneExportee::ConstruitExcel(QFormLayout* f)
{
    lblTypeZoneExcel = Libelle(this, "lblTypeZoneExcel", "Type :");
    // The entries must keep the order of TypeExcel, whose values are cast straight to indexes of
    // this list.
    cboTypeZoneExcel = Liste(this, "cboTypeZoneExcel",
                             {"Alpha-Numérique"_ansi, "Numérique"_ansi, "Date", "Heure", "Date/Heure"});
    f->addRow(lblTypeZoneExcel, cboTypeZoneExcel);
    lblFormatExcel = Libelle(this, "lblFormatExcel", "Format :");
    // The index is used as the Format of TFormatExcel both on loading and on saving, and is
    // compared with FormatMonetaire. Moving an entry would change what stored columns mean.
    cboFormatExcel = Liste(this, "cboFormatExcel",
                           {"Nombre entier", "Nombre décimal - 1 chiffre après la virgule"_ansi,
                            "Nombre décimal - 2 chiffres après la virgule"_ansi,
                            "Nombre décimal - 3 chiffres après la virgule"_ansi,
                            "Nombre décimal - 4 chiffres après la virgule"_ansi, "Nombre pourcentage entier",
                            "Nombre pourcentage décimal - 2 chiffres après la virgule"_ansi, "Nombre monétaire"_ansi, "",
                            "", ""});
    cboFormatExcel->setMaxVisibleItems(15);
    f->addRow(lblFormatExcel, cboFormatExcel);
    lblSymboleMonetaire = Libelle(this, "lblSymboleMonetaire", "Symbole :");
    edtSymboleMonetaire = Edit(this, "edtSymboleMonetaire");
    f->addRow(lblSymboleMonetaire, edtSymboleMonetaire);
    lblPositionSymbole = Libelle(this, "lblPositionSymbole", "Position symbole :");
    cboPositionSymbole = Liste(this, "cboPositionSymbole", {"Devant", "Derrière"_ansi});
    cboPositionSymbole->setCurrentIndex(1);
    f->addRow(lblPositionSymbole, cboPositionSymbole);
    cacColonneTriExcel = Case(this, "cacColonneTriExcel", "Colonne de tri");
    f->addRow(cacColonneTriExcel);
    lblNoColonneTriExcel = Libelle(this, "lblNoColonneTriExcel", "N° ordre  de tri (à partir de 1) :"_ansi);
    edtNoColonneTriExcel = EditChiffres(this, "edtNoColonneTriExcel");
    edtNoColonneTriExcel->setText(QStringLiteral("1"));
    f->addRow(lblNoColonneTriExcel, edtNoColonneTriExcel);
    // The caption itself is stored in SensTri and looked up again on loading, so rewording an
    // entry would break the match with existing records.
    cboSensTriExcel = Liste(this, "cboSensTriExcel", {"Ascendant", "Descendant"});
    cboSensTriExcel->setCurrentIndex(0);
    f->addRow(cboSensTriExcel);
    lblNotaExcel = Libelle(this, "lblNotaExcel", tx::NotaExcel);
    lblNotaExcel->setWordWrap(true);
    f->addRow(lblNotaExcel);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblTypeZoneExcel, cboTypeZoneExcel, lblFormatExcel, cboFormatExcel, lblSymboleMonetaire, edtSymboleMonetaire,
             lblPositionSymbole, cboPositionSymbole, cacColonneTriExcel, lblNoColonneTriExcel, edtNoColonneTriExcel,
             cboSensTriExcel, lblNotaExcel})
        w->hide();
}

// Copies the record into the controls. RemplitExcel must run before the final ActualiseTypeSource,
// which reads the sort box to decide whether the sort fields show; setChecked emits no clicked
// signal that would do it later.
void TFenColonneExportee::Remplit()
{
    grpTypeSourceExcel->setVisible(ModeExcel);
    lblTypeZoneExcel->setVisible(ModeExcel);
    cboTypeZoneExcel->setVisible(ModeExcel);
    grpTypeSource->setVisible(!ModeExcel);
    btnFormat->setVisible(!ModeExcel);
    lblTailleFixe->setVisible(ModeTailleFixe);
    edtTailleFixe->setVisible(ModeTailleFixe);
    if (ModeTailleFixe)
        FixeTexte(edtTailleFixe, Colonne->TailleFixe);

    QStringList noms;
    for (int i = 0; i < Champs.DonneNombre(); ++i)
        if (const std::string* n = Champs.DonneCellule(i, 0))
            noms << plat::VersQString(*n);
    noms.sort();
    cboColonneDirecte->addItems(noms);
    // The names must already be in the list for this to find one. The stored kind is then fitted
    // to the group in use, since button() returns null for an unknown id: in Excel mode 5 becomes
    // 2 and -1 becomes 0, elsewhere 0 stays 0 and 2 becomes 1.
    Selectionne(cboColonneDirecte, Colonne->ChampSource);
    // A formula sent to Excel shows as a formula where the group has no such kind.
    const int type = ModeExcel ? std::clamp<int>(Colonne->TypeSource, 0, 2) : (Colonne->TypeSource == 0 ? 0 : 1);
    (ModeExcel ? boutonsTypeSourceExcel : boutonsTypeSource)->button(type)->setChecked(true);
    FixeTexte(edtEntete, Colonne->Entete);

    // A footer or an active first break is enough to offer the total formula. With both, the
    // footer decides the label.
    const bool pied = ParametresExcel && ParametresExcel->PiedOk;
    if (ParametresExcel && (ParametresExcel->Ruptures[0].Ok || pied)) {
        btnFormuleTotal->show();
        memoAffTotal->show();
        lblInfoTotalExcel->show();
        lblInfoTotalExcel->setText(plat::VersQString(pied ? tx::TotalBasColonne : tx::SousTotalRupture));
        AfficheMemoUneLigne(memoAffTotal, Colonne->FormuleTotal);
    }
    if (ModeExcel)
        RemplitExcel();
    cacMemoHtml2Brut->setChecked(Colonne->ConversionMemoHtml2BrutOk);
    ActualiseTypeSource();
}

// Starts from the type deduced from the source column, then lets the stored format override it. A
// record without format text keeps the deduced type and the default sort fields.
void TFenColonneExportee::RemplitExcel()
{
    DeduitTypeExcel();
    if (Colonne->FormatExcel.empty())
        return;
    cacColonneTriExcel->setChecked(Colonne->ColonneTriOk);
    FixeTexte(edtNoColonneTriExcel, Colonne->NoColonneTri);
    Selectionne(cboSensTriExcel, Colonne->SensTri);
    const TFormatExcel lu = TFormatExcel::Lit(Colonne->FormatExcel);
    if (lu.Type >= 0)
        cboTypeZoneExcel->setCurrentIndex(lu.Type);
    cboFormatExcel->setCurrentIndex(lu.Format);
    if (lu.Format == FormatMonetaire) {
        FixeTexte(edtSymboleMonetaire, lu.Symbole);
        cboPositionSymbole->setCurrentIndex(lu.SymboleDevant ? 0 : 1);
    }
    // setCurrentIndex emits nothing when the index stays the same, so visibility is recomputed
    // here in either case.
    cboTypeZoneExcelChange();
}

int TFenColonneExportee::TypeChoisi() const
{
    return (ModeExcel ? boutonsTypeSourceExcel : boutonsTypeSource)->checkedId();
}

// Shows the controls of the chosen kind and reloads the memo, which both kinds of formula share.
// The formula of the other kind stays in the record until OK, so switching back brings it up
// again.
void TFenColonneExportee::ActualiseTypeSource()
{
    const int type = TypeChoisi();
    lblColonneDirecte->setVisible(type == 0);
    cboColonneDirecte->setVisible(type == 0);
    btnFormule->setVisible(type == 1);
    btnFormuleExcel->setVisible(type == 2);
    memoAfFormule->setVisible(type != 0);
    lblNotaExcel->setVisible(type == 2);
    if (type == 1)
        AfficheMemoUneLigne(memoAfFormule, Colonne->FormuleSource);
    else if (type == 2)
        AfficheMemoUneLigne(memoAfFormule, Colonne->FormuleExcel);
    if (!ModeExcel)
        return;
    // Sorting is not offered on a formula sent to Excel. The box is hidden but not cleared, so its
    // tick is still there when the user goes back to another kind, and ActualiseTriExcel shows the
    // fields to match.
    cacColonneTriExcel->setVisible(type != 2);
    if (type != 2) {
        ActualiseTriExcel();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblNoColonneTriExcel, edtNoColonneTriExcel, cboSensTriExcel})
        w->hide();
}

void TFenColonneExportee::ActualiseTriExcel()
{
    const bool tri = cacColonneTriExcel->isChecked();
    lblNoColonneTriExcel->setVisible(tri);
    edtNoColonneTriExcel->setVisible(tri);
    cboSensTriExcel->setVisible(tri);
}

void TFenColonneExportee::DeduitTypeExcel()
{
    const std::string nom = TexteSelectionne(cboColonneDirecte);
    const TChampBDD* champ = GestionnaireBDD && !nom.empty() ? GestionnaireBDD->ChercheChamp(nom) : nullptr;
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // argument. The field is null when there is no database manager or no selected name.
    const TTypeExcelDeduit deduit = ::DeduitTypeExcel(champ);
    if (deduit.Impose) {
        cboTypeZoneExcel->setCurrentIndex(static_cast<int>(deduit.Type));
        cboTypeZoneExcel->setEnabled(false);
    } else {
        // A free type goes back to alphanumeric at each call, so a choice made for the previous
        // column is not carried over. RemplitExcel puts a stored type back afterwards.
        cboTypeZoneExcel->setEnabled(true);
        cboTypeZoneExcel->setCurrentIndex(static_cast<int>(TypeExcel::AlphaNumerique));
        if (cboFormatExcel->currentIndex() < 0)
            cboFormatExcel->setCurrentIndex(0);
    }
    cboTypeZoneExcelChange();
}

// Number formats are shown for the numeric type alone. The format list must be shown or hidden
// before the last call, which tests that state.
void TFenColonneExportee::cboTypeZoneExcelChange()
{
    const bool numerique = ModeExcel && cboTypeZoneExcel->currentIndex() == static_cast<int>(TypeExcel::Numerique);
    lblFormatExcel->setVisible(numerique);
    cboFormatExcel->setVisible(numerique);
    cboFormatExcelChange();
}

void TFenColonneExportee::cboFormatExcelChange()
{
    // isHidden() reflects the list's own setting even before the dialog is on screen, whereas
    // isVisible() would still be false in the constructor and keep the currency fields hidden. A
    // currency format left selected under a date type does not count, because its list is hidden.
    const bool monetaire = !cboFormatExcel->isHidden() && cboFormatExcel->currentIndex() == FormatMonetaire;
    for (QWidget* w : std::initializer_list<QWidget*>{lblSymboleMonetaire, edtSymboleMonetaire, lblPositionSymbole,
                                                       cboPositionSymbole})
        w->setVisible(monetaire);
}

void TFenColonneExportee::btnFormuleClick()
{
    EditeFormule(this, Colonne->FormuleSource, nullptr, &Champs, memoAfFormule);
}

bool TFenColonneExportee::EditeFormuleExcel(std::string& formule, const std::vector<std::string>& fonctions)
{
    // Declared before the dialog that receives its address, so it is destroyed after it. A column
    // headed Montant gives the row Montant, Valeur; without a column list there are no rows.
    TListeTabStrings zones;
    if (Colonnes)
        for (const auto& c : *Colonnes)
            zones.AjouteLigne(c->Entete, "Valeur");
    TDlgFormule dlg(this, &formule, &zones, nullptr, nullptr);
    dlg.FonctionsSeules(fonctions);
    dlg.LibellesZonesEcran({}, std::string(tx::TitreColonnesExcel));
    return dlg.Execute();
}

void TFenColonneExportee::btnFormuleExcelClick()
{
    // Offers one total for each column whose format text starts with N: the header Montant gives
    // TotalColonne['Montant']. The empty test must come first, because front() on an empty string
    // is undefined.
    std::vector<std::string> totaux;
    if (Colonnes)
        for (const auto& c : *Colonnes)
            if (!c->FormatExcel.empty() && c->FormatExcel.front() == 'N')
                totaux.push_back("TotalColonne['" + c->Entete + "']");
    if (EditeFormuleExcel(Colonne->FormuleExcel, totaux))
        AfficheMemoUneLigne(memoAfFormule, Colonne->FormuleExcel);
}

void TFenColonneExportee::btnFormuleTotalClick()
{
    if (EditeFormuleExcel(Colonne->FormuleTotal, {"TotalColonneCourante[]"}))
        AfficheMemoUneLigne(memoAffTotal, Colonne->FormuleTotal);
}

void TFenColonneExportee::btnFormatClick()
{
    // The dialog works on a copy, so cancelling it leaves the stored format alone. A field is
    // looked up only for a direct column; a formula passes null.
    std::string format = Colonne->Format;
    const TChampBDD* champ = TypeChoisi() == 0 && GestionnaireBDD
                                 ? GestionnaireBDD->ChercheChamp(TexteSelectionne(cboColonneDirecte))
                                 : nullptr;
    TFenFormatSpecifique dlg(this, "", champ, &format);
    if (dlg.exec() == QDialog::Accepted)
        Colonne->Format = format;
}

// Tests the header before writing anything, so a refusal changes nothing in the record.
bool TFenColonneExportee::ValideOk()
{
    if (edtEntete->text().isEmpty()) {
        plat::Messages().Information("", tx::EnteteObligatoire);
        return false;
    }
    const int type = TypeChoisi();
    // Keeps only the formula of the chosen kind: 0 clears both, 1 clears the Excel one, 2 clears
    // the source one. FormuleTotal does not depend on the kind.
    if (type != 2)
        Colonne->FormuleExcel.clear();
    if (type != 1)
        Colonne->FormuleSource.clear();
    Colonne->ConversionMemoHtml2BrutOk = cacMemoHtml2Brut->isChecked();
    Colonne->Entete = plat::DepuisQString(edtEntete->text());
    Colonne->TypeSource = static_cast<std::int16_t>(type);
    Colonne->ChampSource = TexteSelectionne(cboColonneDirecte);
    Colonne->TailleFixe = plat::DepuisQString(edtTailleFixe->text());
    // Outside Excel mode the sort settings and Excel format already in the record are left as they
    // are.
    if (!ModeExcel)
        return true;
    Colonne->ColonneTriOk = cacColonneTriExcel->isChecked();
    Colonne->NoColonneTri = plat::DepuisQString(edtNoColonneTriExcel->text());
    Colonne->SensTri = TexteSelectionne(cboSensTriExcel);
    // Position 0 is Devant, so the last member is true when the symbol comes first. Numérique,
    // Nombre monétaire, EUR and Devant give {1, 7, EUR, true}, the same indexes that RemplitExcel
    // sets on loading.
    const TFormatExcel format{cboTypeZoneExcel->currentIndex(), cboFormatExcel->currentIndex(),
                              plat::DepuisQString(edtSymboleMonetaire->text()), cboPositionSymbole->currentIndex() == 0};
    Colonne->FormatExcel = format.Texte();
    return true;
}
