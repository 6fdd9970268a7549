/*
 * Provides two dialogs that edit the simplified-entry settings of an inspector row: one for the
 * list as a whole, one for a single column. Both fill their controls from the row, then rerun one
 * method after each click on an option to bring the dependent controls into line. The list dialog
 * gathers its options and hands them over together in ValideOk. The column dialog writes only its
 * status and required flag there; its formulas and its help and combo keys are edited directly in
 * the row while it is open. Both work on the caller's row through a pointer, so that row must
 * outlive them.
 */
#include "inspector/qt/FPtesSaisieListeStandard.h"

#include <utility>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/SaisieListeStandard.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "zones/qt/FAssistantBoutonMemoHTML.h"

namespace {

using namespace plat::litteraux;

// The labels are kept as _ansi literals and go through Q wherever a widget needs a QString.
constexpr std::string_view Titre = "Paramètres de saisie simplifiée"_ansi;
constexpr std::string_view TitreColonne = "Paramètres additionnels"_ansi;
constexpr std::string_view Creation = "Autoriser à créer des enregistrements"_ansi;
constexpr std::string_view Modification = "Autoriser à modifier des enregistrements"_ansi;
constexpr std::string_view Suppression = "Autoriser à supprimer des enregistrements"_ansi;
constexpr std::string_view Rechargement =
    "Forcer le rechargement de l'ensemble de la liste après sauvegarde (en modification)"_ansi;
constexpr std::string_view ExplicationRechargement =
    "Cette option est moins fluide et à n'utiliser que dans certaines situations. Par exemple si vous modifiez des "
    "valeurs utilisées comme clés de jointure de la liste nécessitant une reconstruction complète. En outre, les "
    "fonctions de sélection rapide de lignes par les flèches haut/bas ou par clic dans une zone, la sauvegarde "
    "automatiquement au changement de ligne sont désactivées."_ansi;
constexpr std::string_view TableCiblee = "Table ciblée par la saisie :"_ansi;
constexpr std::string_view Unicite = "Unicité"_ansi;
constexpr std::string_view Presentation = "Présentation des zones de saisie"_ansi;
constexpr std::string_view ModeLigne = "Mode ligne"_ansi;
constexpr std::string_view ModeColonne = "Mode colonne"_ansi;
constexpr std::string_view NombreColonnes = "Nombre de colonnes :"_ansi;
constexpr std::string_view Statut = "Statut de la zone"_ansi;
constexpr std::string_view ModificationAutorisee = "Modification autorisée"_ansi;
constexpr std::string_view NonModifiable = "Non modifiable"_ansi;
constexpr std::string_view Obligatoire = "Zone obligatoire"_ansi;
constexpr std::string_view TypeCombo = "Type zone combo"_ansi;
constexpr std::string_view TableAide = "Table d'aide"_ansi;
constexpr std::string_view ParametresCombo = "Paramètres combo"_ansi;
// The order is a contract: index i here is also the index into Entrees(), btnFormules and
// memoFormules, and EditeFormule treats 2 and 3 as styles. Reordering this array alone would put a
// label beside another entry's text.
constexpr std::string_view Formules[] = {"Formule toujours"_ansi, "Formule création"_ansi, "Style toujours"_ansi,
                                         "Style création"_ansi};
constexpr std::string_view Palette = "Boutons palette mémo HTML"_ansi;

using plat::Q;

// The zones of the document, sorted: every value zone, or those of the form screens only.
void ZonesDocument(TListeTabStrings& zones, bool formulairesSeulement)
{
    // With no current structure nothing is collected, and the callers, which pass a new list, get
    // an empty one.
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, formulairesSeulement, false, false);
    zones.TrieCroissant();
}

} // namespace

// Builds the controls, loads them from the row, and only then connects the signals. `tables` is a
// semicolon-separated list of the tables offered as the target of the entry.
TFenPtesSaisieListeStandard::TFenPtesSaisieListeStandard(QWidget* proprietaire, const std::string& tables,
                                                         TParamValeurInspecteur* ligne)
    : plat::TDialogueBase(proprietaire), ligne_(ligne), condition_(ligne->SaisieSimplifiee.ConditionAccesSaisie)
{
    setWindowTitle(Q(Titre));
    cacCreation = new QCheckBox(Q(Creation));
    cacCreation->setObjectName("cacCreation");
    cacModification = new QCheckBox(Q(Modification));
    cacModification->setObjectName("cacModification");
    cacSuppression = new QCheckBox(Q(Suppression));
    cacSuppression->setObjectName("cacSuppression");
    cacRechargement = new QCheckBox(Q(Rechargement));
    cacRechargement->setObjectName("cacRechargement");
    lblRechargement = new QLabel(Q(ExplicationRechargement));
    lblRechargement->setObjectName("lblRechargement");
    lblRechargement->setWordWrap(true);
    lblTable = new QLabel(Q(TableCiblee));
    lblTable->setObjectName("lblTable");
    cboTable = new QComboBox;
    cboTable->setObjectName("cboTable");
    btnUnicite = new QPushButton(Q(Unicite));
    btnUnicite->setObjectName("btnUnicite");
    btnCondition = new QPushButton;
    btnCondition->setObjectName("btnCondition");
    auto* presentation = new QGroupBox(Q(Presentation));
    radModeLigne = new QRadioButton(Q(ModeLigne));
    radModeLigne->setObjectName("radModeLigne");
    radModeColonne = new QRadioButton(Q(ModeColonne));
    radModeColonne->setObjectName("radModeColonne");
    // Both radio buttons end up as children of the group box, and Qt makes radio buttons with the
    // same parent exclusive, so checking one unchecks the other.
    auto* p = new QHBoxLayout(presentation);
    p->addWidget(radModeLigne);
    p->addWidget(radModeColonne);
    lblNombreColonnes = new QLabel(Q(NombreColonnes));
    lblNombreColonnes->setObjectName("lblNombreColonnes");
    edtNombreColonnes = new QLineEdit(QStringLiteral("1"));
    edtNombreColonnes->setObjectName("edtNombreColonnes");
    // The pattern also matches an empty text, so the field may be left blank. A validator filters
    // typing only; the setText call further down is not checked by it.
    edtNombreColonnes->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")),
                                                                    edtNombreColonnes));
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* page = new QVBoxLayout(this);
    // The order of this list is the order on the page. Modification comes before creation because
    // creation is offered only while modification is ticked. Adding the widgets to the layout also
    // makes them children of the dialog, which then deletes them.
    for (QWidget* w : std::initializer_list<QWidget*>{cacModification, cacCreation, cacSuppression, lblTable, cboTable,
                                                      btnUnicite, cacRechargement, lblRechargement, btnCondition,
                                                      presentation, lblNombreColonnes, edtNombreColonnes})
        page->addWidget(w);
    page->addStretch();
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    resize(520, 420);

    {
        plat::TChargementDialogue chargement(*this);
        cacCreation->setChecked(ligne_->SaisieSimplifiee.AutoriserCreation);
        cacModification->setChecked(ligne_->SaisieSimplifiee.AutoriserModification);
        cacSuppression->setChecked(ligne_->SaisieSimplifiee.AutoriserSuppression);
        // Only the exact text "1" selects column mode; an empty or different value falls back to
        // line mode.
        cacRechargement->setChecked(ligne_->SaisieSimplifiee.ForcerRechargement);
        (ligne_->SaisieSimplifiee.ModeColonne == "1" ? radModeColonne : radModeLigne)->setChecked(true);
        // An empty count leaves the "1" set when the field was created, so ValideOk then passes
        // "1" rather than an empty text.
        if (!ligne_->SaisieSimplifiee.NombreColonnes.empty())
            edtNombreColonnes->setText(plat::VersQString(ligne_->SaisieSimplifiee.NombreColonnes));
        TListeStrings noms;
        noms.AjouteParties(TExplodeToArray(tables, ";"));
        QStringList l;
        // Null and empty names are skipped, so a doubled or trailing semicolon in `tables` adds no
        // blank choice.
        for (int i = 0; i < noms.DonneNombre(); ++i)
            if (const std::string* n = noms.DonneChaine(i); n && !n->empty())
                l << plat::VersQString(*n);
        l.sort(Qt::CaseInsensitive);
        cboTable->addItems(l);
        // With exactly one table there is nothing to choose, so the box is shown but locked.
        cboTable->setEnabled(l.size() != 1);
        // Qt::MatchFixedString ignores case, so a stored "villes" finds "VILLES". With the choices
        // "CLIENTS" and "VILLES" that gives index 1; an unknown name gives -1 and selects index 0,
        // "CLIENTS", instead. With no tables the index stays at -1, which ValideOk turns into an
        // empty name.
        const int i =
            cboTable->findText(plat::VersQString(ligne_->SaisieSimplifiee.TableBaseSaisie), Qt::MatchFixedString);
        cboTable->setCurrentIndex(i >= 0 ? i : (l.isEmpty() ? -1 : 0));
        AppliqueVisibilite();
        // These controls are hidden but still loaded and still read by ValideOk, so the mode and
        // column count of the row are carried through OK. Removing them would mean finding another
        // source for those two values.
        for (QWidget* w : std::initializer_list<QWidget*>{presentation, lblNombreColonnes, edtNombreColonnes})
            w->hide();
    }
    // The connection is to clicked, which Qt emits for user clicks but not for setChecked.
    // AppliqueVisibilite can therefore untick the creation box without calling itself again.
    for (QCheckBox* c : {cacCreation, cacModification, cacSuppression, cacRechargement})
        ConnecteModification(c, &QCheckBox::clicked, [this] { AppliqueVisibilite(); });
    connect(btnUnicite, &QPushButton::clicked, this, &TFenPtesSaisieListeStandard::btnUniciteClick);
    connect(btnCondition, &QPushButton::clicked, this, &TFenPtesSaisieListeStandard::btnConditionClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenPtesSaisieListeStandard::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesSaisieListeStandard::reject);
}

// Derives what is shown from the modification, creation and suppression boxes. The target table
// matters for modification or suppression, while uniqueness, reloading and creation depend on
// modification alone. It runs once at loading and again after each click.
void TFenPtesSaisieListeStandard::AppliqueVisibilite()
{
    const bool modification = cacModification->isChecked();
    const bool suppression = cacSuppression->isChecked();
    lblTable->setVisible(modification || suppression);
    cboTable->setVisible(modification || suppression);
    btnUnicite->setVisible(modification);
    cacRechargement->setVisible(modification);
    lblRechargement->setVisible(modification);
    cacCreation->setVisible(modification);
    // Hiding the box is not enough, because ValideOk reads its state even when it cannot be seen.
    // The state is read again just below, after this step: if modification is unticked while
    // creation was ticked, the condition button is set up with creation false.
    if (!modification)
        cacCreation->setChecked(false);
    const bool creation = cacCreation->isChecked();
    // The access condition applies to whichever operations are allowed, so the button goes away
    // when none is, and its label is rebuilt for the current combination.
    btnCondition->setVisible(modification || creation || suppression);
    btnCondition->setText(Q(LibelleConditionSaisie(creation, modification, suppression)));
}

void TFenPtesSaisieListeStandard::btnUniciteClick()
{
    TListeTabStrings zones;
    ZonesDocument(zones, false);
    // A temporary parameter block carries just what the uniqueness editor needs: the row's
    // uniqueness list, the zones and the block. It points to the local `zones`, so it must not be
    // kept beyond this call.
    TParamValeurInspecteur appel;
    appel.ListeUnicites = ligne_->ListeUnicites;
    appel.ZonesEcran = &zones;
    appel.BlocQRB = ligne_->BlocQRB;
    // The editor interface requires a value string, but nothing reads it afterwards; the
    // uniqueness list is what is being edited.
    std::string valeur;
    AppelleEditeurInspecteur(NomsEditeurs::TFenListeConditionsUnicites, appel, {}, valeur,
                             plat::DepuisQString(cboTable->currentText()), this);
}

// Offers the form-screen zones only, unlike the uniqueness editor, which gets every value zone.
// The dialog edits condition_, which ValideOk passes on with the other options.
void TFenPtesSaisieListeStandard::btnConditionClick()
{
    TListeTabStrings zones;
    ZonesDocument(zones, true);
    TDlgFormule dlg(this, &condition_, &zones);
    dlg.Execute();
}

bool TFenPtesSaisieListeStandard::ValideOk()
{
    TOptionsSaisieListe o;
    o.creation = cacCreation->isChecked();
    o.modification = cacModification->isChecked();
    o.suppression = cacSuppression->isChecked();
    o.rechargement = cacRechargement->isChecked();
    o.modeColonne = radModeColonne->isChecked();
    o.nombreColonnes = plat::DepuisQString(edtNombreColonnes->text());
    // The combo box has no current item when no table was offered, and the target is then passed
    // as an empty name.
    o.table = cboTable->currentIndex() < 0 ? std::string() : plat::DepuisQString(cboTable->currentText());
    o.condition = condition_;
    TSaisieSimplifieeLigne& l = ligne_->SaisieSimplifiee;
    // The destinations are matched by position, not by name. Several neighbours are flags of the
    // same kind, so swapping two of them would still compile and store one permission in place of
    // another.
    AppliqueOptionsSaisieListe(o, {&l.AutoriserCreation, &l.AutoriserModification, &l.AutoriserSuppression,
                                   &l.TableBaseSaisie, ligne_->ListeUnicites, &l.ConditionAccesSaisie, &l.ModeColonne,
                                   &l.NombreColonnes, &l.ForcerRechargement});
    return true;
}

// `champ` may be null; the field type is then an empty string, and that is what the rules receive.
TFenPtesColonneSaisieListeStandard::TFenPtesColonneSaisieListeStandard(QWidget* proprietaire,
                                                                       TParamValeurInspecteur* ligne,
                                                                       const TChampBDD* champ)
    : plat::TDialogueBase(proprietaire), ligne_(ligne), typeChamp_(champ ? champ->Type : std::string())
{
    setWindowTitle(Q(TitreColonne));
    auto* statut = new QGroupBox(Q(Statut));
    radModificationAutorisee = new QRadioButton(Q(ModificationAutorisee));
    radModificationAutorisee->setObjectName("radModificationAutorisee");
    radNonModifiable = new QRadioButton(Q(NonModifiable));
    radNonModifiable->setObjectName("radNonModifiable");
    auto* s = new QVBoxLayout(statut);
    s->addWidget(radModificationAutorisee);
    s->addWidget(radNonModifiable);
    cacObligatoire = new QCheckBox(Q(Obligatoire));
    cacObligatoire->setObjectName("cacObligatoire");
    cacTypeCombo = new QCheckBox(Q(TypeCombo));
    cacTypeCombo->setObjectName("cacTypeCombo");
    btnTableAide = new QPushButton(Q(TableAide));
    btnTableAide->setObjectName("btnTableAide");
    btnParametresCombo = new QPushButton(Q(ParametresCombo));
    btnParametresCombo->setObjectName("btnParametresCombo");
    auto* formules = new QGridLayout;
    // as_const selects the read-only form of Entrees(), as the texts are only displayed here. Each
    // element is a pointer to one of the row's strings, hence the dereference below.
    const auto valeurs = std::as_const(ligne_->SaisieSimplifiee).Entrees();
    for (int i = 0; i < 4; ++i) {
        btnFormules[static_cast<size_t>(i)] = new QPushButton(Q(Formules[i]));
        // The memo holds a copy of the text, and is read-only so that changes go through the
        // formula dialog; EditeFormule refreshes it afterwards.
        auto* m = new QPlainTextEdit(plat::VersQString(*valeurs[static_cast<size_t>(i)]));
        m->setReadOnly(true);
        m->setMaximumHeight(40);
        memoFormules[static_cast<size_t>(i)] = m;
        formules->addWidget(btnFormules[static_cast<size_t>(i)], i, 0);
        formules->addWidget(m, i, 1);
    }
    btnPaletteMemoHTML = new QPushButton(Q(Palette));
    btnPaletteMemoHTML->setObjectName("btnPaletteMemoHTML");
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* page = new QVBoxLayout(this);
    page->addWidget(statut);
    page->addWidget(cacObligatoire);
    page->addWidget(btnTableAide);
    auto* combo = new QHBoxLayout;
    combo->addWidget(cacTypeCombo);
    combo->addWidget(btnParametresCombo);
    page->addLayout(combo);
    page->addLayout(formules);
    page->addWidget(btnPaletteMemoHTML);
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    resize(520, 420);

    for (QPushButton* b : {btnTableAide, btnParametresCombo, btnFormules[0], btnFormules[1], btnFormules[2],
                           btnFormules[3], btnPaletteMemoHTML})
        b->setEnabled(false);
    // These two start hidden because AppliqueRegles changes their visibility only when the rules
    // give an answer. Without this they would show up in the cases where the rules say nothing.
    btnParametresCombo->hide();
    btnPaletteMemoHTML->hide();
    {
        // The boxes must reflect the row before AppliqueRegles runs, because the rules read them
        // and can empty the help and combo keys. Any value other than Non counts as modification
        // allowed.
        plat::TChargementDialogue chargement(*this);
        (ligne_->Valeur == textes::inspecteur::Non ? radNonModifiable : radModificationAutorisee)->setChecked(true);
        cacObligatoire->setChecked(ligne_->SaisieSimplifiee.ZoneObligatoire);
        // The tick has no field of its own: it is deduced from the combo parameters being present,
        // and ValideOk does not store it.
        cacTypeCombo->setChecked(!ligne_->SaisieSimplifiee.ParametresCombo.empty());
        AppliqueRegles();
    }
    // A single-shot timer: FinMinuterie is called once, about 200 ms after the start, and not
    // before the event loop is running. The dialog owns the timer, so closing it early cancels the
    // call.
    Minuterie = new QTimer(this);
    Minuterie->setObjectName("Minuterie");
    Minuterie->setSingleShot(true);
    Minuterie->setInterval(200);
    connect(Minuterie, &QTimer::timeout, this, &TFenPtesColonneSaisieListeStandard::FinMinuterie);
    Minuterie->start();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{radModificationAutorisee, radNonModifiable,
                                                                      cacObligatoire, cacTypeCombo})
        ConnecteModification(b, &QAbstractButton::clicked, [this] { AppliqueRegles(); });
    connect(btnTableAide, &QPushButton::clicked, this,
            [this] { EditeCle(NomsEditeurs::TFenListeTablesAide, ligne_->SaisieSimplifiee.TableAide); });
    connect(btnParametresCombo, &QPushButton::clicked, this,
            [this] { EditeCle(NomsEditeurs::TFenListeTablesCombo, ligne_->SaisieSimplifiee.ParametresCombo); });
    // `i` is captured by value so that each button keeps its own index; a reference would refer to
    // a loop variable that no longer exists at the time of the click.
    for (int i = 0; i < 4; ++i)
        connect(btnFormules[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { EditeFormule(i); });
    connect(btnPaletteMemoHTML, &QPushButton::clicked, this, [this] {
        // A row without an HTML memo button list has nothing to edit, so the click does nothing.
        if (!ligne_->BoutonsMemoHTML)
            return;
        TFenAssistantBoutonMemoHTML d(this, ligne_->BoutonsMemoHTML);
        d.exec();
    });
    connect(btnOK, &QPushButton::clicked, this, &TFenPtesColonneSaisieListeStandard::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesColonneSaisieListeStandard::reject);
}

// Applies the decisions of EtatColonneSaisie, which depend on the status, the field type and the
// combo box. The rules themselves belong there; this method only carries them over to the controls
// and the row.
void TFenPtesColonneSaisieListeStandard::AppliqueRegles()
{
    const TEtatColonneSaisie e =
        EtatColonneSaisie(radNonModifiable->isChecked(), typeChamp_, cacTypeCombo->isChecked());
    btnTableAide->setEnabled(e.tableAide);
    cacTypeCombo->setEnabled(e.typeCombo);
    btnParametresCombo->setEnabled(e.parametresCombo);
    cacObligatoire->setEnabled(e.obligatoire);
    for (QPushButton* b : btnFormules)
        b->setEnabled(e.formules);
    btnPaletteMemoHTML->setEnabled(e.palette);
    // The visibility answers are optional, with three outcomes: true shows the button, false hides
    // it, and no value leaves it as it was. Testing only the contained value would lose the third
    // case.
    if (e.paletteVisible)
        btnPaletteMemoHTML->setVisible(*e.paletteVisible);
    if (e.parametresComboVisible)
        btnParametresCombo->setVisible(*e.parametresComboVisible);
    // Emptying acts on the row immediately, not at OK, so ticking the box again afterwards does
    // not bring the former key back.
    if (e.videTableAide)
        ligne_->SaisieSimplifiee.TableAide.clear();
    if (e.videCombo)
        ligne_->SaisieSimplifiee.ParametresCombo.clear();
}

void TFenPtesColonneSaisieListeStandard::FinMinuterie()
{
    Minuterie->stop();
    for (QPushButton* b : {btnTableAide, btnParametresCombo, btnFormules[0], btnFormules[1], btnFormules[2],
                           btnFormules[3], btnPaletteMemoHTML})
        b->setEnabled(true);
}

// Entrees() gives pointers into the row, so the formula dialog works on the row's own string and
// ValideOk has nothing to copy. The memo is refreshed only when the dialog reports acceptance.
void TFenPtesColonneSaisieListeStandard::EditeFormule(int i)
{
    const auto valeurs = ligne_->SaisieSimplifiee.Entrees();
    TDlgFormule dlg(this, valeurs[static_cast<size_t>(i)], ligne_->ZonesEcran);
    dlg.BlocContexte = ligne_->BlocQRB;
    // Indices 0 and 1 are the value formulas, 2 and 3 the styles: "Formule création" (1) opens in
    // normal mode, "Style toujours" (2) in style mode.
    dlg.ModeStyle = i >= 2;
    if (dlg.Execute())
        memoFormules[static_cast<size_t>(i)]->setPlainText(plat::VersQString(*valeurs[static_cast<size_t>(i)]));
}

// Shared by the help table and combo buttons, which differ only in the editor name and the key.
// The editor receives a copy, so `cle` changes only if it returns true.
void TFenPtesColonneSaisieListeStandard::EditeCle(std::string_view editeur, std::string& cle)
{
    TParamValeurInspecteur appel;
    appel.BlocQRB = ligne_->BlocQRB;
    std::string valeur = cle;
    if (AppelleEditeurInspecteur(editeur, appel, {}, valeur, {}, this))
        cle = valeur;
}

// Writes only what is still held by the controls; formulas and keys are already in the row. It has
// no refusal case, so OK is always accepted here.
bool TFenPtesColonneSaisieListeStandard::ValideOk()
{
    // Non is the same constant the constructor compares with, so the chosen status is found again
    // at the next opening.
    ligne_->Valeur = std::string(radNonModifiable->isChecked() ? textes::inspecteur::Non : textes::inspecteur::Oui);
    ligne_->SaisieSimplifiee.ZoneObligatoire = cacObligatoire->isChecked();
    return true;
}

namespace {

// The dialog gets the address of the caller's row and edits it in place. The result is true on OK
// only, which tells the caller whether the options were accepted.
bool EditeOptions(TAppelEditeur& a)
{
    TFenPtesSaisieListeStandard d(static_cast<QWidget*>(a.Fenetre), a.Tables, &a.Ligne);
    return d.exec() == plat::TDialogueBase::ResultatOk;
}

// Same pattern for one column, with the database field added because its type influences which
// controls are available.
bool EditeColonne(TAppelEditeur& a)
{
    TFenPtesColonneSaisieListeStandard d(static_cast<QWidget*>(a.Fenetre), &a.Ligne, a.Champ);
    return d.exec() == plat::TDialogueBase::ResultatOk;
}

} // namespace

// Links each editor name to its function. It has to run before the inspector looks up either name.
void EnregistreEditeursSaisieListeStandard()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenPtesSaisieListeStandard, EditeOptions);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenPtesColonneSaisieListeStandard, EditeColonne);
}
