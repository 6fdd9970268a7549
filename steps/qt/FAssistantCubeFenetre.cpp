/*
 * Builds and runs the cube settings dialog on four tabs: source columns, dimensions, measures and
 * options. Its working state is Param, which ChargeTraitement fills from the current document and
 * SauveTraitement writes back to it. Table, filter, path and list commands change Param during the
 * session, while the plain option controls are copied into it only on saving. Each of the three
 * list views shows one vector of Param row for row, so a change of order or content has to reach
 * both. The constructor creates the controls first and calls Connecte last, since the connections
 * take the control pointers as they are at that moment.
 */
#include "steps/qt/FAssistantCubeFenetre.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <tuple>

#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/FAssistantRequete.h"
#include "database/qt/FChoixTables.h"
#include "designer/AppelsTraitements.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "steps/ParamAgenda.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/FColonneExportee.h"
#include "steps/qt/ListesEnregistrements.h"
#include "steps/qt/FDimension.h"
#include "steps/qt/Fvaleur.h"
#include "steps/qt/OutilsEditeurs.h"

namespace tx = textes::steps;
using namespace outils_editeurs;
using namespace listes_enregistrements;
using namespace plat::litteraux;

namespace {

// Ends with a space because the permission builder in ConstruitOptions appends the object straight
// after it: "… sont autorisés " + "à reconstruire le cube" + " ou saisir le ou les codes…".
constexpr std::string_view ExempleCodes = "Laisser la zone vide si tous les utilisateurs sont autorisés "_ansi;
constexpr std::string_view BulleCodes = "Saisir les codes utilisateurs autorisés sépararés par une ';'"_ansi;

// Row writer for the column list. RemplitVues, AjouteLigne and ModifieLigne are given this same
// function, so a row reads alike whether it was loaded, added or edited.
void TextesColonne(QTreeWidgetItem* l, const TPtesColonneExportees& c)
{
    l->setText(0, plat::VersQString(c.Entete));
    l->setText(1, plat::VersQString(SourceAffichee(c)));
}

// Row writer for the dimension list; btnAjouterDimensionClick also calls it directly on the row it
// creates.
void TextesDimension(QTreeWidgetItem* l, const TPtesDimensions& d)
{
    l->setText(0, plat::VersQString(d.Titre));
    l->setText(1, QString::fromLatin1(d.Active ? "Oui" : "Non"));
}

void TextesValeur(QTreeWidgetItem* l, const TPtesValeurs& v)
{
    l->setText(0, plat::VersQString(v.Titre));
    // A formula takes precedence over the source: with both filled in the row shows the formula,
    // and with an empty formula it shows ValeurSource.
    l->setText(1, plat::VersQString(v.ValeurFormule.empty() ? v.ValeurSource : v.ValeurFormule));
}

} // namespace

TFenAssistantCubeFenetre::TFenAssistantCubeFenetre(QWidget* proprietaire, bool modal)
    : TFormeEditeurTraitement(proprietaire, modal)
{
    setObjectName(QStringLiteral("TFenAssistantCubeFenetre"));
    setWindowTitle(QStringLiteral("Assistant Cube"));
    auto* v = new QVBoxLayout(this);
    lblBandeau = Libelle(this, "lblBandeau", "Cube / décisionnel"_ansi);
    v->addWidget(lblBandeau);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    auto* source = new QWidget(PageControl);
    source->setObjectName(QStringLiteral("SourceDonnees"));
    auto* sv = new QVBoxLayout(source);
    // ConstruitListe creates the list and its buttons and stores them through the references and
    // addresses passed here, so these members are null until this call. Button names and member
    // addresses are listed in the same order and must stay so.
    sv->addWidget(ConstruitListe(source, "lstListeColonnesExportees", {"Entête colonne"_ansi, "Zone source"},
                                 {"btnAjouterZone", "btnModifierZone", "btnSupprimerZone", "btnPositionDebut",
                                  "btnReculeUn", "btnAvanceUn", "btnPositionFin"},
                                 {&btnAjouterZone, &btnModifierZone, &btnSupprimerZone, &btnPositionDebut, &btnReculeUn,
                                  &btnAvanceUn, &btnPositionFin},
                                 lstListeColonnesExportees),
                  1);
    auto* f = new QFormLayout;
    btnTablesCiblees = Bouton(source, "btnTablesCiblees", "Tables ciblées"_ansi);
    edtTablesBDD = Edit(source, "edtTablesBDD");
    // Read-only because the tables are chosen through the button beside it. SauveTraitement never
    // reads this edit, so text typed here would not reach Param.
    edtTablesBDD->setReadOnly(true);
    f->addRow(btnTablesCiblees, edtTablesBDD);
    btnFiltreFixeSQL = Bouton(source, "btnFiltreFixeSQL", "Filtre fixe");
    memoAffFiltreFixe = Memo(source, "memoAffFiltreFixe");
    f->addRow(btnFiltreFixeSQL, memoAffFiltreFixe);
    btnSelection = Bouton(source, "btnSelection", "Sélection"_ansi);
    f->addRow(btnSelection);
    f->addRow(Libelle(source, "lblStockage", "Stockage des données du cubes"_ansi));
    cboCheminBase = Liste(source, "cboCheminBase");
    // The position in this list is what gets stored: Param.CheminBase is the combo index on both
    // loading and saving. Reordering CheminsBaseCube would therefore change the meaning of saved
    // settings.
    for (std::string_view c : CheminsBaseCube())
        cboCheminBase->addItem(plat::VersQString(c));
    f->addRow(cboCheminBase);
    btnNomFichier = Bouton(source, "btnNomFichier", "Répertoire relatif"_ansi);
    memoAffRepertoireRelatif = Memo(source, "memoAffRepertoireRelatif");
    f->addRow(btnNomFichier, memoAffRepertoireRelatif);
    sv->addLayout(f);
    PageControl->addTab(source, plat::VersQString("Source des données"_ansi));

    PageControl->addTab(
        ConstruitListe(PageControl, "lstListeDimensions", {"Titre dimension", "Actif"},
                       {"btnAjouterDimension", "btnModifierDimension", "btnSupprimerDimension", "btnDimensionPositionDebut",
                        "btnDimensionReculerUn", "btnDimensionAvancerUn", "btnDimensionPositionFin"},
                       {&btnAjouterDimension, &btnModifierDimension, &btnSupprimerDimension, &btnDimensionPositionDebut,
                        &btnDimensionReculerUn, &btnDimensionAvancerUn, &btnDimensionPositionFin},
                       lstListeDimensions),
        QStringLiteral("Dimensions"));
    PageControl->addTab(
        ConstruitListe(PageControl, "lstListeValeurs", {"Titre valeur", "Contenu"},
                       {"btnAjouterValeur", "btnModifierValeur", "btnSupprimerValeur", "btnValeurPositionDebut",
                        "btnValeurReculerUn", "btnValeurAvancerUn", "btnValeurPositionFin"},
                       {&btnAjouterValeur, &btnModifierValeur, &btnSupprimerValeur, &btnValeurPositionDebut,
                        &btnValeurReculerUn, &btnValeurAvancerUn, &btnValeurPositionFin},
                       lstListeValeurs),
        QStringLiteral("Mesures"));
    auto* options = new QWidget(PageControl);
    options->setObjectName(QStringLiteral("Options"));
    ConstruitOptions(options);
    PageControl->addTab(options, QStringLiteral("Options"));
    v->addLayout(LigneBoutonsModaux());
    // Has to stay after the tabs are built: Connecte copies the button and list pointers into its
    // connections, and a control created later would not be connected.
    Connecte();
}

// Makes one tab page holding a list with its row of buttons below. The page is returned for the
// caller to place, while the list and the buttons come back through liste and the addresses in
// boutons, which point to members of the dialog.
QWidget* TFenAssistantCubeFenetre::ConstruitListe(QWidget* parent, const char* nomListe,
                                                  std::initializer_list<plat::VueAnsi> colonnes,
                                                  std::initializer_list<const char*> noms,
                                                  std::initializer_list<QToolButton**> boutons, QTreeWidget*& liste)
{
    auto* page = new QWidget(parent);
    auto* v = new QVBoxLayout(page);
    liste = VueListe(page, nomListe, colonnes);
    v->addWidget(liste, 1);
    v->addLayout(BoutonsListe(page, noms, boutons));
    return page;
}

void TFenAssistantCubeFenetre::ConstruitOptions(QWidget* p)
{
    auto* f = new QFormLayout(p);
    edtTitre = Edit(p, "edtTitre");
    f->addRow(plat::VersQString("Titre du cube : "), edtTitre);
    cacNoLigne = Case(p, "cacNoLigne", "Affichage des numéros de ligne"_ansi);
    f->addRow(cacNoLigne);
    edtNbDimensionsMax = EditChiffres(p, "edtNbDimensionsMax");
    f->addRow(plat::VersQString("Nombre maximum de dimensions affichables simultanément (par défaut) :"_ansi),
              edtNbDimensionsMax);
    // Label order matters: loading and saving rely on id 0 for Ascendant and id 1 for Descendant.
    // The display mode group below follows the same pattern, with id 1 for the list mode.
    grpSensTri = Groupe(p, "grpSensTri", "Sens du tri", {"Ascendant", "Descendant"}, boutonsSensTri);
    cboColonneTriee = Liste(p, "cboColonneTriee");
    f->addRow(grpSensTri);
    f->addRow(plat::VersQString("Colonne de tri :"), cboColonneTriee);
    grpModeAffichage = Groupe(p, "grpModeAffichage", "Mode d'affichage", {"Mode fenêtre"_ansi, "Mode liste"},
                              boutonsModeAffichage);
    f->addRow(grpModeAffichage);
    cacForcerReconstructionCube = Case(p, "cacForcerReconstructionCube", "Forcer reconstruction cube à chaque accès"_ansi);
    f->addRow(cacForcerReconstructionCube);
    // Creates one permission as three stacked rows: check box, explanatory label and codes edit.
    // The last three parameters are references to member pointers, so the call itself sets the
    // members that Connecte and AfficheAutorisations use later.
    const auto permission = [&](const char* cas, std::string_view texte, const char* lbl, std::string_view objet,
                                const char* edt, QCheckBox*& c, QLabel*& l, QLineEdit*& e) {
        c = Case(p, cas, texte);
        l = Libelle(p, lbl,
                    std::string(ExempleCodes) + std::string(objet) +
                        std::string(" ou saisir le ou les codes utilisateurs autorisés : exemple ADMIN;USER1;USER2"_ansi));
        l->setWordWrap(true);
        e = Edit(p, edt);
        e->setToolTip(plat::VersQString(BulleCodes));
        f->addRow(c);
        f->addRow(l);
        f->addRow(e);
    };
    permission("cacReconstructionCubeAutorisee", "Reconstruction cube autorisée"_ansi, "lblUserRecontructionCubeAutorisee",
               "à reconstruire le cube"_ansi, "edtUserRecontructionCubeAutorisee", cacReconstructionCubeAutorisee,
               lblUserRecontructionCubeAutorisee, edtUserRecontructionCubeAutorisee);
    permission("cacModificationDimensionsAutorisee", "Modification des dimensions affichées autorisée"_ansi,
               "lblUserModificationDimensionsAutorisee", "à modifier les dimensions affichées"_ansi,
               "edtUserModificationDimensionsAutorisee", cacModificationDimensionsAutorisee,
               lblUserModificationDimensionsAutorisee, edtUserModificationDimensionsAutorisee);
    permission("cacAffichagePressePapier", "Affichage presse-papier autorisé"_ansi, "lblAffichagePressePapier",
               "à afficher le presse-papier"_ansi, "edtAffichagePressePapier", cacAffichagePressePapier,
               lblAffichagePressePapier, edtAffichagePressePapier);
}

void TFenAssistantCubeFenetre::Connecte()
{
    // Takes the QAbstractButton base so that push buttons and tool buttons share one helper. The
    // handlers have no parameter, so the checked flag carried by clicked is dropped.
    const auto clic = [this](QAbstractButton* b, void (TFenAssistantCubeFenetre::*m)()) {
        connect(b, &QAbstractButton::clicked, this, m);
    };
    clic(btnTablesCiblees, &TFenAssistantCubeFenetre::btnTablesCibleesClick);
    clic(btnFiltreFixeSQL, &TFenAssistantCubeFenetre::btnFiltreFixeSQLClick);
    clic(btnSelection, &TFenAssistantCubeFenetre::btnSelectionClick);
    clic(btnNomFichier, &TFenAssistantCubeFenetre::btnNomFichierClick);
    clic(btnAjouterZone, &TFenAssistantCubeFenetre::btnAjouterZoneClick);
    clic(btnModifierZone, &TFenAssistantCubeFenetre::ModifieColonne);
    clic(btnSupprimerZone, &TFenAssistantCubeFenetre::btnSupprimerZoneClick);
    clic(btnAjouterDimension, &TFenAssistantCubeFenetre::btnAjouterDimensionClick);
    clic(btnModifierDimension, &TFenAssistantCubeFenetre::ModifieDimension);
    clic(btnSupprimerDimension, &TFenAssistantCubeFenetre::btnSupprimerDimensionClick);
    clic(btnAjouterValeur, &TFenAssistantCubeFenetre::btnAjouterValeurClick);
    clic(btnModifierValeur, &TFenAssistantCubeFenetre::ModifieValeur);
    clic(btnSupprimerValeur, &TFenAssistantCubeFenetre::btnSupprimerValeurClick);
    // A double click runs the same method as the Modify button of its list; the lambdas discard
    // the item and column arguments of the signal.
    connect(lstListeColonnesExportees, &QTreeWidget::itemDoubleClicked, this, [this] { ModifieColonne(); });
    connect(lstListeDimensions, &QTreeWidget::itemDoubleClicked, this, [this] { ModifieDimension(); });
    connect(lstListeValeurs, &QTreeWidget::itemDoubleClicked, this, [this] { ModifieValeur(); });

    // Order buttons: the row and its record move together.
    const auto marque = [this](vues_listes::Sens) { MarqueModifie(); };
    ConnecteDeplacements(this, {btnPositionDebut, btnReculeUn, btnAvanceUn, btnPositionFin}, lstListeColonnesExportees,
                         &Param.Colonnes, marque);
    // Dimensions need more than the modified mark, because the one that ends up last must not keep
    // a final crossing. The check runs for downward moves when the first selected row is now the
    // bottom one: with 4 dimensions, a row that arrives at index 3 gives 3 + 1 == 4 and is
    // checked, while one that arrives at index 2 is not.
    ConnecteDeplacements(this, {btnDimensionPositionDebut, btnDimensionReculerUn, btnDimensionAvancerUn,
                                btnDimensionPositionFin},
                         lstListeDimensions, &Param.Dimensions, [this](vues_listes::Sens s) {
                             const std::vector<int> l = vues_listes::LignesSelectionnees(lstListeDimensions);
                             const bool descend = s == vues_listes::Sens::Descend || s == vues_listes::Sens::EnBas;
                             if (descend && !l.empty() && l.front() + 1 == lstListeDimensions->topLevelItemCount())
                                 VerifieDerniereDimension(l.front());
                             MarqueModifie();
                         });
    ConnecteDeplacements(this, {btnValeurPositionDebut, btnValeurReculerUn, btnValeurAvancerUn, btnValeurPositionFin},
                         lstListeValeurs, &Param.Valeurs, marque);

    // Options.
    ConnecteMarqueModifie(cboCheminBase, &QComboBox::currentIndexChanged);
    ConnecteMarqueModifie(cboColonneTriee, &QComboBox::currentIndexChanged);
    for (QLineEdit* e : {edtTitre, edtNbDimensionsMax, edtUserRecontructionCubeAutorisee,
                         edtUserModificationDimensionsAutorisee, edtAffichagePressePapier})
        ConnecteMarqueModifie(e, &QLineEdit::textChanged);
    // clicked comes from user action only; the setChecked calls made on loading do not emit it.
    // The same goes for idClicked on the two button groups below.
    for (QCheckBox* c : {cacNoLigne, cacForcerReconstructionCube})
        ConnecteMarqueModifie(c, &QCheckBox::clicked);
    ConnecteMarqueModifie(boutonsSensTri, &QButtonGroup::idClicked);
    ConnecteMarqueModifie(boutonsModeAffichage, &QButtonGroup::idClicked);
    // These boxes also show or hide their label and codes edit. As setChecked emits no clicked,
    // ChargeTraitement has to call AfficheAutorisations itself.
    for (QCheckBox* c : {cacReconstructionCubeAutorisee, cacModificationDimensionsAutorisee, cacAffichagePressePapier})
        connect(c, &QCheckBox::clicked, this, [this] {
            MarqueModifie();
            AfficheAutorisations();
        });
}

// ---------------------------------------------------------------------------------------------
// Loading and saving

void TFenAssistantCubeFenetre::ChargeTraitement()
{
    // Lives until the method returns, so it covers the early return as well as the complete fill.
    plat::TChargementDialogue chargement(*this);
    TStructureQRB* document = StructureQRBCourante;
    // Without a current document Charge is not called and lu is false. The lists are still
    // refreshed from whatever Param holds, but the other controls keep their present content.
    const bool lu = document && Param.Charge(*document);
    RemplitVues();
    if (!lu)
        return;
    const TParamCube& p = Param;
    FixeTexte(edtTablesBDD, p.TableBDD);
    AfficheMemoUneLigne(memoAffFiltreFixe, p.FiltreFixeBDD);
    cboCheminBase->setCurrentIndex(p.CheminBase);
    AfficheMemoUneLigne(memoAffRepertoireRelatif, p.CheminFichier);
    FixeTexte(edtTitre, p.TitreCube);
    cacNoLigne->setChecked(p.NumerotationLignes);
    FixeTexte(edtNbDimensionsMax, p.NbDimensionsMax);
    // Emptied first because ActualiseListeTri keeps the text currently selected; a choice from an
    // earlier load would otherwise be carried over. The saved title can be selected only once the
    // list has been rebuilt from Param.Valeurs, and an empty ColonneTriee stays on entry 0.
    cboColonneTriee->clear();
    ActualiseListeTri();
    // button() returns null for an unknown id, so both groups must contain the ids 0 and 1.
    boutonsSensTri->button(p.TriDescendant ? 1 : 0)->setChecked(true);
    cboColonneTriee->setCurrentIndex(0);
    if (!p.ColonneTriee.empty())
        Selectionne(cboColonneTriee, p.ColonneTriee);
    boutonsModeAffichage->button(p.ModeListe ? 1 : 0)->setChecked(true);
    // The codes are filled in even when the permission is off; they are then merely hidden by
    // AfficheAutorisations.
    const auto autorisation = [](const TAutorisationCube& a, QCheckBox* c, QLineEdit* e) {
        c->setChecked(a.Autorise);
        FixeTexte(e, a.Codes);
    };
    autorisation(p.ReconstruireCube, cacReconstructionCubeAutorisee, edtUserRecontructionCubeAutorisee);
    autorisation(p.ModifierDimensions, cacModificationDimensionsAutorisee, edtUserModificationDimensionsAutorisee);
    autorisation(p.PressePapier, cacAffichagePressePapier, edtAffichagePressePapier);
    cacForcerReconstructionCube->setChecked(p.ForcerReconstructionCube);
    PageControl->setCurrentIndex(0);
    // Must follow the three autorisation calls, since visibility is taken from the state of the
    // check boxes.
    AfficheAutorisations();
}

void TFenAssistantCubeFenetre::RemplitVues()
{
    Remplit(lstListeColonnesExportees, Param.Colonnes, TextesColonne);
    Remplit(lstListeDimensions, Param.Dimensions, TextesDimension);
    Remplit(lstListeValeurs, Param.Valeurs, TextesValeur);
}

// Returns false without a document, without an edited step or without a table, and otherwise
// returns the result of Param.Sauve. These tests come before the first assignment, so a refused
// save leaves the options in Param as they were.
bool TFenAssistantCubeFenetre::SauveTraitement()
{
    TStructureQRB* document = StructureQRBCourante;
    if (!document || !TraitementEdite(*document))
        return false;
    if (Param.TableBDD.empty()) {
        plat::Messages().Information("", tx::TableObligatoire);
        return false;
    }
    // Only the option controls are gathered here. Tables, join, filter, relative path and the
    // three lists are already up to date in Param, because their commands write to it directly.
    TParamCube& p = Param;
    p.CheminBase = cboCheminBase->currentIndex();
    p.TitreCube = plat::DepuisQString(edtTitre->text());
    p.NumerotationLignes = cacNoLigne->isChecked();
    p.NbDimensionsMax = plat::DepuisQString(edtNbDimensionsMax->text());
    p.TriDescendant = boutonsSensTri->checkedId() == 1;
    // Entry 0 is the fixed dimension entry and is stored as an empty string, as is having no
    // selection. With measures A and B the combo holds the fixed entry, A, B, so index 2 stores
    // "B". The title is stored, not the position, which lets measures be reordered without
    // changing the sort column.
    p.ColonneTriee = cboColonneTriee->currentIndex() > 0 ? TexteSelectionne(cboColonneTriee) : std::string();
    p.ModeListe = boutonsModeAffichage->checkedId() == 1;
    p.ForcerReconstructionCube = cacForcerReconstructionCube->isChecked();
    // The codes are stored whatever the state of the box, so switching a permission off and on
    // again keeps them.
    const auto autorisation = [](TAutorisationCube& a, QCheckBox* c, QLineEdit* e) {
        a.Autorise = c->isChecked();
        a.Codes = plat::DepuisQString(e->text());
    };
    autorisation(p.ReconstruireCube, cacReconstructionCubeAutorisee, edtUserRecontructionCubeAutorisee);
    autorisation(p.ModifierDimensions, cacModificationDimensionsAutorisee, edtUserModificationDimensionsAutorisee);
    autorisation(p.PressePapier, cacAffichagePressePapier, edtAffichagePressePapier);
    return p.Sauve(*document);
}

// Rebuilds the sort choices from the measure titles and tries to keep the current one. Call it
// after Param.Valeurs has changed, because it reads the vector and not the list view.
void TFenAssistantCubeFenetre::ActualiseListeTri()
{
    plat::TChargementDialogue chargement(*this);
    // Copied before clear(), which drops the selection along with the entries.
    const std::string garde = TexteSelectionne(cboColonneTriee);
    cboColonneTriee->clear();
    cboColonneTriee->addItem(plat::VersQString(tx::ValeursDimension));
    for (const auto& v : Param.Valeurs)
        cboColonneTriee->addItem(plat::VersQString(v->Titre));
    Selectionne(cboColonneTriee, garde);
    // The kept title may be gone after a measure was renamed or deleted. Falling back to entry 0
    // leaves a valid choice, which SauveTraitement stores as an empty ColonneTriee.
    if (cboColonneTriee->currentIndex() < 0)
        cboColonneTriee->setCurrentIndex(0);
}

// Hides the label and codes edit of each permission that is off. Only visibility changes, the text
// of the edit is kept.
void TFenAssistantCubeFenetre::AfficheAutorisations()
{
    const std::initializer_list<std::tuple<QCheckBox*, QLabel*, QLineEdit*>> permissions{
        {cacReconstructionCubeAutorisee, lblUserRecontructionCubeAutorisee, edtUserRecontructionCubeAutorisee},
        {cacModificationDimensionsAutorisee, lblUserModificationDimensionsAutorisee, edtUserModificationDimensionsAutorisee},
        {cacAffichagePressePapier, lblAffichagePressePapier, edtAffichagePressePapier}};
    for (const auto& [c, l, e] : permissions) {
        l->setVisible(c->isChecked());
        e->setVisible(c->isChecked());
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFenAssistantCubeFenetre::btnTablesCibleesClick()
{
    // Param.TableBDD, set here, is the value SauveTraitement requires to be non-empty, and the
    // filter, selection and column dialogs are opened with it.
    if (ChoisitTables(this, Param.TableBDD, Param.JointureBDD, edtTablesBDD))
        MarqueModifie();
}

void TFenAssistantCubeFenetre::btnFiltreFixeSQLClick()
{
    if (EditeFiltreAppelants(this, Param.FiltreFixeBDD, Param.TableBDD, ChampsPretes, memoAffFiltreFixe))
        MarqueModifie();
}

// The selection dialog works on the edited step of the document, not on Param, and is skipped when
// there is none. The local reponse is not read afterwards: acceptance leads only to the modified
// mark.
void TFenAssistantCubeFenetre::btnSelectionClick()
{
    TStructureQRB* document = StructureQRBCourante;
    TtplBlocQRB* t = document ? TraitementEdite(*document) : nullptr;
    if (!t)
        return;
    std::string reponse;
    TFenAssistantRequete dlg(this, &reponse, t, Param.TableBDD, nullptr, false, false, false);
    if (dlg.exec() == QDialog::Accepted)
        MarqueModifie();
}

void TFenAssistantCubeFenetre::btnNomFichierClick()
{
    // The formula is edited on a copy, so cancelling leaves Param.CheminFichier untouched.
    std::string copie = Param.CheminFichier;
    if (!EditeFormule(this, copie, nullptr, nullptr, memoAffRepertoireRelatif))
        return;
    Param.CheminFichier = copie;
    MarqueModifie();
}

void TFenAssistantCubeFenetre::btnAjouterZoneClick()
{
    // The callback edits the record it is handed and tells by its result whether the dialog was
    // accepted; the document is marked modified only if AjouteLigne then returns true.
    if (AjouteLigne(lstListeColonnesExportees, Param.Colonnes, [this](TPtesColonneExportees& c) {
            TFenColonneExportee dlg(this, &c, Param.TableBDD);
            return dlg.exec() == QDialog::Accepted;
        }, TextesColonne))
        MarqueModifie();
}

void TFenAssistantCubeFenetre::ModifieColonne()
{
    if (!ModifieLigne(lstListeColonnesExportees, Param.Colonnes, [this](TPtesColonneExportees& c) {
            TFenColonneExportee dlg(this, &c, Param.TableBDD);
            return dlg.exec() == QDialog::Accepted;
        }, TextesColonne))
        return;
    MarqueModifie();
}

void TFenAssistantCubeFenetre::btnSupprimerZoneClick()
{
    if (SupprimeLignes(lstListeColonnesExportees, Param.Colonnes, tx::ConfirmeSuppressionColonne))
        MarqueModifie();
}

void TFenAssistantCubeFenetre::btnAjouterDimensionClick()
{
    // The new record stays outside Param.Dimensions while the dialog is open, so the dialog
    // receives just the existing dimensions. On cancel the unique_ptr destroys it and neither the
    // view nor Param has changed.
    auto d = std::make_unique<TPtesDimensions>();
    TFenDimension dlg(this, d.get(), Param.Colonnes, Param.Dimensions, Param.Valeurs);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The row is written before the move, since d is null afterwards. Row and record are both
    // appended at the end, which keeps their indexes equal.
    TextesDimension(new QTreeWidgetItem(lstListeDimensions), *d);
    Param.Dimensions.push_back(std::move(d));
    MarqueModifie();
}

void TFenAssistantCubeFenetre::ModifieDimension()
{
    // Unlike on adding, the Param.Dimensions passed to the dialog already contains the dimension
    // being edited.
    if (!ModifieLigne(lstListeDimensions, Param.Dimensions, [this](TPtesDimensions& d) {
            TFenDimension dlg(this, &d, Param.Colonnes, Param.Dimensions, Param.Valeurs);
            return dlg.exec() == QDialog::Accepted;
        }, TextesDimension))
        return;
    MarqueModifie();
}

void TFenAssistantCubeFenetre::btnSupprimerDimensionClick()
{
    if (!SupprimeLignes(lstListeDimensions, Param.Dimensions, tx::ConfirmeSuppressionDimension))
        return;
    MarqueModifie();
    // The deletion may have put another dimension in last place, so the new last one is checked:
    // with 3 remaining, that is index 2. An empty list has nothing to check.
    if (!Param.Dimensions.empty())
        VerifieDerniereDimension(static_cast<int>(Param.Dimensions.size()) - 1);
}

// Applies RetireCroisementFinal to the document for the dimension at this index, found by its
// title, and informs the user when it returns true. This acts on the document at once, without
// waiting for SauveTraitement. An index out of range or a missing document is ignored.
void TFenAssistantCubeFenetre::VerifieDerniereDimension(int indice)
{
    TStructureQRB* document = StructureQRBCourante;
    if (!document || indice < 0 || static_cast<std::size_t>(indice) >= Param.Dimensions.size())
        return;
    if (RetireCroisementFinal(*document, Param.Dimensions[static_cast<std::size_t>(indice)]->Titre))
        plat::Messages().Information("", tx::DimensionCroiseeFin);
}

void TFenAssistantCubeFenetre::btnAjouterValeurClick()
{
    auto v = std::make_unique<TPtesValeurs>();
    // The display mode is read from the radio buttons because Param.ModeListe is updated only on
    // saving and may lag behind the screen.
    TFenValeur dlg(this, v.get(), Param.Colonnes, Param.Valeurs, Param.Dimensions, boutonsModeAffichage->checkedId() == 1);
    if (dlg.exec() != QDialog::Accepted)
        return;
    TextesValeur(new QTreeWidgetItem(lstListeValeurs), *v);
    Param.Valeurs.push_back(std::move(v));
    // Comes after push_back so that the new title is among the sort choices.
    ActualiseListeTri();
    MarqueModifie();
}

void TFenAssistantCubeFenetre::ModifieValeur()
{
    if (!ModifieLigne(lstListeValeurs, Param.Valeurs, [this](TPtesValeurs& v) {
            TFenValeur dlg(this, &v, Param.Colonnes, Param.Valeurs, Param.Dimensions,
                           boutonsModeAffichage->checkedId() == 1);
            return dlg.exec() == QDialog::Accepted;
        }, TextesValeur))
        return;
    // Editing may have changed the title. If the sort column "A" is renamed "B" and no other
    // measure is called "A", the kept text finds no match and the sort returns to entry 0.
    ActualiseListeTri();
    MarqueModifie();
}

void TFenAssistantCubeFenetre::btnSupprimerValeurClick()
{
    if (!SupprimeLignes(lstListeValeurs, Param.Valeurs, tx::ConfirmeSuppressionValeur))
        return;
    MarqueModifie();
    // Needed after the deletion so that the sort list no longer offers the titles of removed
    // measures.
    ActualiseListeTri();
}
