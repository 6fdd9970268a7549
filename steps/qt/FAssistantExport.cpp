/*
 * Builds the export form, keeps its controls and the Param record in step, and runs the dialogs
 * that edit the parts too large for one control. The constructor creates the widgets, connects
 * them, then sets which panels show. ChargeTraitement copies the document into Param and Param
 * into the controls, and SauveTraitement takes the same path back. In between, the command
 * handlers change Param directly and call MarqueModifie, while the radio buttons, check boxes and
 * separator fields reach Param only on saving. Until then the current export kind and column
 * sizing must be asked of ExportExcel and TailleFixe.
 */
#include "steps/qt/FAssistantExport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "database/qt/FAssistantRequete.h"
#include "database/qt/FPtesTriGeneral.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "inspector/qt/FPtesRegroupementBDD.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "steps/FichierEtape.h"
#include "steps/ParamAgenda.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/FColonneExportee.h"
#include "steps/qt/FPtesExcel.h"
#include "steps/qt/ListesEnregistrements.h"
#include "steps/qt/OutilsEditeurs.h"

namespace tx = textes::steps;
using namespace outils_editeurs;
using namespace listes_enregistrements;
using namespace plat::litteraux;

namespace {

// Shared by the full refill of the list and by the add and modify commands, so a row reads the
// same however it was produced. Indexes 0 and 1 follow the header order given in
// ConstruitColonnes.
void TextesColonne(QTreeWidgetItem* l, const TPtesColonneExportees& c)
{
    l->setText(0, plat::VersQString(c.Entete));
    l->setText(1, plat::VersQString(SourceAffichee(c)));
}

} // namespace

// The colour dialog is kept as a reference, so its owner must keep it alive as long as this form.
TFenAssistantExport::TFenAssistantExport(QWidget* proprietaire, bool modal, TDialogueCouleurSysteme& couleurSysteme)
    : TFormeEditeurTraitement(proprietaire, modal), couleurSysteme_(couleurSysteme)
{
    setObjectName(QStringLiteral("TFenAssistantExport"));
    setWindowTitle(plat::VersQString("Export de fichiers"));
    auto* v = new QVBoxLayout(this);
    lblTitre = Libelle(this, "lblTitre", "Export de fichiers");
    v->addWidget(lblTitre);
    auto* h = new QHBoxLayout;
    h->addWidget(ConstruitSource(), 1);
    h->addWidget(ConstruitColonnes(), 1);
    v->addLayout(h, 1);
    v->addLayout(LigneBoutonsModaux());
    // Connecte dereferences the control fields, so both Construit calls must have filled them
    // first. The two updates that follow are needed because the initial choices were checked
    // before any connection existed, and nothing has yet hidden the panels that do not apply.
    Connecte();
    ActualiseTypeExport();
    ActualiseTailleColonnes();
}

QWidget* TFenAssistantExport::ConstruitSource()
{
    auto* p = new QWidget(this);
    auto* f = new QFormLayout(p);
    grpTypeExport = Groupe(p, "grpTypeExport", "Type d'export", {"Fichier Ascii", "Feuille Excel"}, boutonsTypeExport);
    // One button is checked from the start, so checkedId gives 0 or 1 and not the -1 Qt returns
    // for a group with no selection.
    boutonsTypeExport->button(0)->setChecked(true);
    f->addRow(grpTypeExport);
    cboCheminBase = Liste(p, "cboCheminBase");
    f->addRow(plat::VersQString("Répertoire de base : "_ansi), cboCheminBase);
    btnNomFichier = Bouton(p, "btnNomFichier", "Nom + répertoire relatif du fichier texte"_ansi);
    edtNomFichier = Edit(p, "edtNomFichier");
    edtNomFichier->setReadOnly(true);
    f->addRow(btnNomFichier, edtNomFichier);
    f->addRow(Libelle(p, "lblRappelRepertoire",
                      "Le répertoire relatif se sépare par \"/\" et non par \"\\\" (exemple : exports/clients.csv)"_ansi));
    btnTablesCiblees = Bouton(p, "btnTablesCiblees", "Tables ciblées"_ansi);
    edtTablesBDD = Edit(p, "edtTablesBDD");
    edtTablesBDD->setReadOnly(true);
    f->addRow(btnTablesCiblees, edtTablesBDD);
    btnSelection = Bouton(p, "btnSelection", "Requête utilisateur"_ansi);
    f->addRow(btnSelection);
    btnFiltreFixeSQL = Bouton(p, "btnFiltreFixeSQL", "Filtre fixe \n(sql : WHERE)");
    memoAffFiltreFixe = Memo(p, "memoAffFiltreFixe");
    f->addRow(btnFiltreFixeSQL, memoAffFiltreFixe);
    btnTriFixeSQL = Bouton(p, "btnTriFixeSQL", "Tri fixe \n(sql : ORDER BY)");
    btnRegroupement = Bouton(p, "btnRegroupement", "Regroupement\n (sql : GROUP BY)");
    btnHaving = Bouton(p, "btnHaving", "Filtre regroupement \n(sql : HAVING)");
    auto* requetes = new QHBoxLayout;
    for (QPushButton* b : {btnTriFixeSQL, btnRegroupement, btnHaving})
        requetes->addWidget(b);
    f->addRow(requetes);
    f->addRow(ConstruitFichierTexte());
    // The Excel panel and the text-file panel are both rows of this form; ActualiseTypeExport
    // shows one and hides the other.
    PanneauExcel = new QWidget(p);
    PanneauExcel->setObjectName(QStringLiteral("PanneauExcel"));
    auto* e = new QHBoxLayout(PanneauExcel);
    btnParametresExcel = Bouton(PanneauExcel, "btnParametresExcel", "Paramètres"_ansi);
    e->addWidget(btnParametresExcel);
    e->addStretch();
    f->addRow(PanneauExcel);
    return p;
}

QWidget* TFenAssistantExport::ConstruitFichierTexte()
{
    // Created under the form, then moved under the source page when ConstruitSource adds it as a
    // row, because a Qt layout reparents the widgets it receives.
    PanneauExportAscii = new QWidget(this);
    PanneauExportAscii->setObjectName(QStringLiteral("PanneauExportAscii"));
    auto* f = new QFormLayout(PanneauExportAscii);
    grpTailleColonnesExportees =
        Groupe(PanneauExportAscii, "grpTailleColonnesExportees", "Colonnes exportées"_ansi,
               {"Taille variable avec séparateur/délimiteur"_ansi, "Taille fixe"}, boutonsTailleColonnes);
    boutonsTailleColonnes->button(0)->setChecked(true);
    f->addRow(grpTailleColonnesExportees);
    lblSeparateur = Libelle(PanneauExportAscii, "lblSeparateur", "Séparateur : "_ansi);
    cboSeparateur = Liste(PanneauExportAscii, "cboSeparateur");
    for (std::string_view s : SeparateursProposes())
        cboSeparateur->addItem(plat::VersQString(s));
    // Editable, so a separator outside the proposed ones can be typed; NoInsert keeps typed text
    // from being added to the list when Enter is pressed. Index -1 then drops the first proposal,
    // which Qt may have selected when it was added, so the box starts empty until loading fills
    // it.
    cboSeparateur->setEditable(true);
    cboSeparateur->setInsertPolicy(QComboBox::NoInsert);
    cboSeparateur->setCurrentIndex(-1);
    f->addRow(lblSeparateur, cboSeparateur);
    lblDelimiteur = Libelle(PanneauExportAscii, "lblDelimiteur", "Délimiteur : "_ansi);
    edtDelimiteur = Edit(PanneauExportAscii, "edtDelimiteur");
    f->addRow(lblDelimiteur, edtDelimiteur);
    cacLigneEntete = Case(PanneauExportAscii, "cacLigneEntete", "Constitution d'une ligne d'entête"_ansi);
    cacFichierGenereAucuneDonnee =
        Case(PanneauExportAscii, "cacFichierGenereAucuneDonnee", "Fichier généré même si aucune donnée"_ansi);
    cacConversionANSI = Case(PanneauExportAscii, "cacConversionANSI", "Conversion caractère ANSI"_ansi);
    for (QCheckBox* c : {cacLigneEntete, cacFichierGenereAucuneDonnee, cacConversionANSI})
        f->addRow(c);
    return PanneauExportAscii;
}

QWidget* TFenAssistantExport::ConstruitColonnes()
{
    auto* p = new QWidget(this);
    auto* v = new QVBoxLayout(p);
    v->addWidget(Libelle(p, "lblColonnes", "Définition des colonnes exportées"_ansi));
    lstListeColonnesExportees = VueListe(p, "lstListeColonnesExportees", {"Entête colonne"_ansi, "Zone source"});
    lstListeColonnesExportees->setColumnWidth(0, 200);
    v->addWidget(lstListeColonnesExportees, 1);
    // The names and the field addresses run in the same order, so a button added or moved in one
    // list must be added or moved in the other. The fields are null until this call, and Connecte
    // uses them.
    v->addLayout(BoutonsListe(p, {"btnAjouterZone", "btnModifierZone", "btnSupprimerZone", "btn_critere_position_debut",
                                  "btn_critere_recule_un", "btn_critere_avance_un", "btn_critere_position_fin"},
                              {&btnAjouterZone, &btnModifierZone, &btnSupprimerZone, &btn_critere_position_debut,
                               &btn_critere_recule_un, &btn_critere_avance_un, &btn_critere_position_fin}));
    btnInitialisationColonnes = Bouton(p, "btnInitialisationColonnes", "Initialisation automatique des colonnes");
    v->addWidget(btnInitialisationColonnes);
    return p;
}

void TFenAssistantExport::Connecte()
{
    const auto clic = [this](QAbstractButton* b, void (TFenAssistantExport::*m)()) {
        connect(b, &QAbstractButton::clicked, this, m);
    };
    clic(btnNomFichier, &TFenAssistantExport::btnNomFichierClick);
    clic(btnTablesCiblees, &TFenAssistantExport::btnTablesCibleesClick);
    clic(btnSelection, &TFenAssistantExport::btnSelectionClick);
    clic(btnFiltreFixeSQL, &TFenAssistantExport::btnFiltreFixeSQLClick);
    clic(btnTriFixeSQL, &TFenAssistantExport::btnTriFixeSQLClick);
    clic(btnRegroupement, &TFenAssistantExport::btnRegroupementClick);
    clic(btnHaving, &TFenAssistantExport::btnHavingClick);
    clic(btnParametresExcel, &TFenAssistantExport::btnParametresExcelClick);
    clic(btnAjouterZone, &TFenAssistantExport::btnAjouterZoneClick);
    clic(btnModifierZone, &TFenAssistantExport::ModifieColonne);
    clic(btnSupprimerZone, &TFenAssistantExport::btnSupprimerZoneClick);
    clic(btnInitialisationColonnes, &TFenAssistantExport::btnInitialisationColonnesClick);
    // The signal carries an item and a column that ModifieColonne does not take, so the lambda
    // drops them.
    connect(lstListeColonnesExportees, &QTreeWidget::itemDoubleClicked, this, [this] { ModifieColonne(); });
    // The address of Param.Colonnes is kept for later clicks. It stays good because Param is a
    // member whose content is replaced by assignment, not by a new object.
    ConnecteDeplacements(this,
                         {btn_critere_position_debut, btn_critere_recule_un, btn_critere_avance_un,
                          btn_critere_position_fin},
                         lstListeColonnesExportees, &Param.Colonnes, [this](vues_listes::Sens) { MarqueModifie(); });

    // idClicked and clicked answer only to the user, whereas the combo box and line edit signals
    // below also fire when code sets a value, as loading does.
    ConnecteMarqueModifie(boutonsTypeExport, &QButtonGroup::idClicked, [this] { ActualiseTypeExport(); });
    ConnecteMarqueModifie(boutonsTailleColonnes, &QButtonGroup::idClicked, [this] { ActualiseTailleColonnes(); });
    ConnecteMarqueModifie(cboCheminBase, &QComboBox::currentIndexChanged);
    // Listens to the text, not the index, because a typed separator changes the text without
    // selecting an entry.
    ConnecteMarqueModifie(cboSeparateur, &QComboBox::currentTextChanged);
    ConnecteMarqueModifie(edtDelimiteur, &QLineEdit::textChanged);
    for (QCheckBox* c : {cacLigneEntete, cacFichierGenereAucuneDonnee, cacConversionANSI})
        ConnecteMarqueModifie(c, &QCheckBox::clicked);
}

bool TFenAssistantExport::ExportExcel() const
{
    // Id 1 is the second label given to the group, the Excel sheet; ChargeTraitement uses the same
    // numbering when it checks a button.
    return boutonsTypeExport->checkedId() == 1;
}

bool TFenAssistantExport::TailleFixe() const
{
    return boutonsTailleColonnes->checkedId() == 1;
}

// Besides swapping the two panels, this hides the fixed sort for an Excel export. Hiding changes
// no setting: the sort already held in Param stays there.
void TFenAssistantExport::ActualiseTypeExport()
{
    const bool excel = ExportExcel();
    PanneauExportAscii->setVisible(!excel);
    btnTriFixeSQL->setVisible(!excel);
    PanneauExcel->setVisible(excel);
}

// Separator and delimiter have a meaning only between columns of variable size, so their labels
// and boxes disappear together with fixed size. Their texts are kept and still saved.
void TFenAssistantExport::ActualiseTailleColonnes()
{
    const bool variable = !TailleFixe();
    for (QWidget* w : std::initializer_list<QWidget*>{lblSeparateur, cboSeparateur, lblDelimiteur, edtDelimiteur})
        w->setVisible(variable);
}

// ---------------------------------------------------------------------------------------------
// Loading and saving

void TFenAssistantExport::ChargeTraitement()
{
    // Lives until the end of the method, so it covers every control set below.
    plat::TChargementDialogue chargement(*this);
    const TStructureQRB* document = StructureQRBCourante;
    // Without a document, or when reading fails, Param goes back to default values, so the form
    // shows nothing left over from an earlier load. The reference p is bound to Param itself and
    // sees whichever result applies.
    if (!document || !Param.Charge(*document, ParamGeneraux))
        Param = TParamExport();
    const TParamExport& p = Param;
    // The box is offered only when the general settings exist and are in UTF-8. It is still
    // checked from the stored value while hidden, which is why saving tests both states.
    cacConversionANSI->setVisible(ParamGeneraux && ParamGeneraux->EstUTF8());
    cacConversionANSI->setChecked(p.ConversionAnsi);
    boutonsTypeExport->button(p.Excel ? 1 : 0)->setChecked(true);
    FixeTexte(edtTablesBDD, p.TableBDD);
    AfficheMemoUneLigne(memoAffFiltreFixe, p.FiltreFixeBDD);
    // The base folders must be in the list before the stored one can be selected. Remplit is
    // qualified here and below because two helper namespaces are imported, each with a function of
    // that name.
    outils_editeurs::Remplit(cboCheminBase, CheminsBaseFichier(ParamGeneraux));
    Selectionne(cboCheminBase, p.CheminFichier);
    FixeTexte(edtNomFichier, p.NomFichier);
    boutonsTailleColonnes->button(p.TailleFixe ? 1 : 0)->setChecked(true);
    // Called explicitly because setChecked does not emit idClicked; the same holds for
    // ActualiseTypeExport at the end.
    ActualiseTailleColonnes();
    FixeTexteControle(cboSeparateur, p.Separateur);
    FixeTexte(edtDelimiteur, p.Delimiteur);
    cacLigneEntete->setChecked(p.LigneEntete);
    cacFichierGenereAucuneDonnee->setChecked(p.FichierGenereAucuneDonnee);
    listes_enregistrements::Remplit(lstListeColonnesExportees, p.Colonnes, TextesColonne);
    ActualiseTypeExport();
}

// Reads only the controls whose value is not yet in Param; file name, tables, filters, sort,
// grouping, Excel settings and columns were put there by their commands. Without a document it
// returns false before touching Param. After a refusal Param keeps the values just read, and the
// controls are unchanged.
bool TFenAssistantExport::SauveTraitement()
{
    TStructureQRB* document = StructureQRBCourante;
    if (!document)
        return false;
    TParamExport& p = Param;
    p.Excel = ExportExcel();
    p.TailleFixe = TailleFixe();
    p.CheminFichier = TexteSelectionne(cboCheminBase);
    // A hidden box counts as unchecked: a stored true loaded outside UTF-8 is saved as false.
    // isHidden reports the box's own state, whereas isVisible would also be false when the whole
    // text panel is hidden by an Excel export.
    p.ConversionAnsi = cacConversionANSI->isChecked() && !cacConversionANSI->isHidden();
    p.Separateur = TexteControle(cboSeparateur);
    p.Delimiteur = plat::DepuisQString(edtDelimiteur->text());
    p.LigneEntete = cacLigneEntete->isChecked();
    p.FichierGenereAucuneDonnee = cacFichierGenereAucuneDonnee->isChecked();
    std::string_view refus;
    if (p.Sauve(*document, ParamGeneraux, &refus))
        return true;
    // A failure that gives no reason returns false without a message.
    if (!refus.empty())
        plat::Messages().Information("", refus);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFenAssistantExport::btnNomFichierClick()
{
    // The formula is edited on a copy, so cancelling leaves Param and the read-only field as they
    // were.
    std::string copie = Param.NomFichier;
    if (!EditeFormule(this, copie, nullptr, nullptr, nullptr))
        return;
    Param.NomFichier = copie;
    FixeTexte(edtNomFichier, copie);
    MarqueModifie();
}

void TFenAssistantExport::btnTablesCibleesClick()
{
    if (ChoisitTables(this, Param.TableBDD, Param.JointureBDD, edtTablesBDD))
        MarqueModifie();
}

void TFenAssistantExport::btnSelectionClick()
{
    TStructureQRB* document = StructureQRBCourante;
    // The query dialog needs the edited block of the open document; when either is absent the
    // click does nothing.
    TtplBlocQRB* t = document ? TraitementEdite(*document) : nullptr;
    if (!t)
        return;
    std::string reponse;
    TFenAssistantRequete dlg(this, &reponse, t, Param.TableBDD, nullptr, false, false, ExportExcel());
    if (dlg.exec() == QDialog::Accepted)
        MarqueModifie();
}

void TFenAssistantExport::btnFiltreFixeSQLClick()
{
    if (EditeFiltreAppelants(this, Param.FiltreFixeBDD, Param.TableBDD, VariablesAppelant, memoAffFiltreFixe))
        MarqueModifie();
}

void TFenAssistantExport::btnHavingClick()
{
    // No display control is passed, unlike for the fixed filter, since the form has no box showing
    // the group filter.
    if (EditeFiltreAppelants(this, Param.FiltreRegroupementBDD, Param.TableBDD, VariablesAppelant, nullptr, true))
        MarqueModifie();
}

void TFenAssistantExport::btnTriFixeSQLClick()
{
    // The dialog receives the held sort itself, not a copy as for the Excel settings, so this
    // method has nothing to copy back on OK. The grouping command works the same way.
    TFenPtesTriGeneral dlg(this, &Param.TriBDD, Param.TableBDD, nullptr);
    if (dlg.exec() == QDialog::Accepted)
        MarqueModifie();
}

void TFenAssistantExport::btnRegroupementClick()
{
    TFenPtesRegroupementBDD dlg(this, &Param.RegroupementBDD, Param.TableBDD, nullptr);
    if (dlg.exec() == QDialog::Accepted)
        MarqueModifie();
}

void TFenAssistantExport::btnParametresExcelClick()
{
    // With no Excel settings held there is nothing to copy, and no dialog opens.
    if (!Param.ParametresExcel)
        return;
    auto copie = std::make_unique<TStructureExcel>(*Param.ParametresExcel);
    TFenPtesExcel dlg(this, copie.get(), Param.TableBDD, couleurSysteme_);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The accepted copy replaces the old object, so a pointer to the previous settings must not be
    // kept across this command; EditeColonne asks for it afresh each time.
    Param.ParametresExcel = std::move(copie);
    MarqueModifie();
}

bool TFenAssistantExport::EditeColonne(TPtesColonneExportees& c)
{
    // Sizing and export kind come from the buttons, not from Param, whose Excel and TailleFixe
    // fields are refreshed only on saving. A user who has just switched to fixed size therefore
    // gets the matching column dialog at once.
    TFenColonneExportee dlg(this, &c, Param.TableBDD, TailleFixe(), ExportExcel(), &Param.Colonnes,
                            Param.ParametresExcel.get());
    return dlg.exec() == QDialog::Accepted;
}

void TFenAssistantExport::btnAjouterZoneClick()
{
    // The callback's result decides the outcome: EditeColonne returns true only on OK.
    if (AjouteLigne(lstListeColonnesExportees, Param.Colonnes,
                    [this](TPtesColonneExportees& c) { return EditeColonne(c); }, TextesColonne))
        MarqueModifie();
}

void TFenAssistantExport::ModifieColonne()
{
    if (ModifieLigne(lstListeColonnesExportees, Param.Colonnes,
                     [this](TPtesColonneExportees& c) { return EditeColonne(c); }, TextesColonne))
        MarqueModifie();
}

void TFenAssistantExport::btnSupprimerZoneClick()
{
    if (SupprimeLignes(lstListeColonnesExportees, Param.Colonnes, tx::ConfirmeSuppressionColonne))
        MarqueModifie();
}

void TFenAssistantExport::btnInitialisationColonnesClick()
{
    // The question is asked only when columns would be lost. Refusing leaves list and Param
    // untouched; accepting empties the columns first, so that old ones do not mix with the
    // detected ones.
    if (!Param.Colonnes.empty()) {
        if (!plat::Messages().Question(tx::SuppressionColonnesExistantes, tx::ColonnesDetectees))
            return;
        Param.Colonnes.clear();
    }
    // The null test comes first, so detection is skipped when there is no database manager. The
    // list is refilled either way, to match Param.Colonnes after the clearing above.
    const bool agregat = GestionnaireBDD && ColonnesAutomatiques(*GestionnaireBDD, Param.TableBDD, Param.Colonnes);
    listes_enregistrements::Remplit(lstListeColonnesExportees, Param.Colonnes, TextesColonne);
    MarqueModifie();
    // Told last, once the list already shows the columns that were found.
    if (agregat)
        plat::Messages().Information("", tx::AgregatsNonIntegres);
}
