/*
 * Edits one TObjetSaisie through a dialog whose widgets are built in code. The constructor builds
 * the controls, then loads them from the object; from then on the type list and the help-table box
 * decide, through SourceDue, whether a data source applies and which controls show. TablesSources
 * names the tables of the current layout, and RemplitColonnes turns them into the choices of the
 * four display columns and the storage column. The filter and the three formulas are held in
 * string members between clicks and edited by separate editors. ValideOk checks the key name, then
 * writes controls and strings back to the object.
 */
#include "inspector/qt/FObjetSaisie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Explode.h"
#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/TextesSaisieRapide.h"
#include "inspector/qt/OutilsEditeurs.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"

namespace tx = textes::saisierapide;
namespace sr = saisie_rapide;
using outils_editeurs::Q;
using outils_editeurs::A;

namespace {

// Pick-only combo of sorted entries, looked up without regard to case.
QComboBox* Combo(std::vector<std::string> entrees = {})
{
    // Entries keep the order given, and callers rely on it: the index of cboType is compared with
    // sr::TypeCombo and looks up sr::MotsTypes, and the index of a sort list is cast to sr::Tri.
    // Sorting here would shift those meanings.
    auto* c = new QComboBox;
    for (const std::string& e : entrees)
        c->addItem(Q(e));
    return c;
}

// Appends to what the list already holds, so a caller that wants a fresh list clears it first, and
// one that wants a blank on top adds it before the call. The vector comes by value, so the sort
// leaves the caller's own list alone.
void RemplitTrie(QComboBox* c, std::vector<std::string> entrees)
{
    // Keys are compared in upper case, so "bravo" falls between "Alpha" and "Charlie" instead of
    // after both.
    std::sort(entrees.begin(), entrees.end(),
              [](const std::string& a, const std::string& b) { return plat::MajusculesAnsi(a) < plat::MajusculesAnsi(b); });
    for (const std::string& e : entrees)
        c->addItem(Q(e));
}

// No selection when the entry is not offered.
void Selectionne(QComboBox* c, const std::string& texte)
{
    // findText gives -1 when nothing matches, and index -1 clears the selection. MatchFixedString
    // ignores case, so a stored "client" finds the "CLIENT" that TablesBase offers.
    c->setCurrentIndex(c->findText(Q(texte), Qt::MatchFixedString));
}

// Empty when there is no database manager; null table entries are skipped.
std::vector<std::string> TablesBase()
{
    std::vector<std::string> tables;
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            if (t)
                tables.push_back(plat::MajusculesAnsi(t->Nom));
    return tables;
}

// Upper-case "TABLE.FIELD" of the non-virtual fields of the tables.
std::vector<std::string> ChampsSources(const std::string& tables)
{
    std::vector<std::string> champs;
    // With no table chosen yet the result is empty, and RemplitColonnes then offers no field at
    // all.
    if (!GestionnaireBDD || tables.empty())
        return champs;
    TListeStrings liste;
    GestionnaireBDD->ListeChamps(liste, tables, std::string("V"));
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* c = liste.DonneChaine(i))
            champs.push_back(plat::MajusculesAnsi(*c));
    return champs;
}

// Read-only because the text is a display copy: the formula itself sits in a string member that
// EditeFormule changes, and ValideOk reads that member, not the memo.
QPlainTextEdit* Memo()
{
    auto* m = new QPlainTextEdit;
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setFixedHeight(48);
    return m;
}

} // namespace

TFenObjetSaisie::TFenObjetSaisie(QWidget* proprietaire, TObjetSaisie* objet)
    : plat::TDialogueBase(proprietaire), objet_(objet)
{
    Construit();
    // Construit has already connected the handlers, so the load runs under this guard. Charge sets
    // the panels and fills the columns itself rather than counting on a handler to do it.
    plat::TChargementDialogue chargement(*this);
    Charge();
}

// Reads nothing from objet_. The widgets are created without a parent and get one when their
// layout is attached to the dialog or to a panel, so a control left out of the layouts would
// neither show in the dialog nor be freed with it.
void TFenObjetSaisie::Construit()
{
    setWindowTitle(Q(tx::TitreObjet));
    std::vector<std::string> types;
    for (std::string_view t : tx::ChoixTypes)
        types.emplace_back(t);
    cboType = Combo(types);
    cboType->setObjectName("cboType");
    edtNomCle = new QLineEdit;
    edtNomCle->setObjectName("edtNomCle");
    edtLibelle = new QLineEdit;
    edtLibelle->setObjectName("edtLibelle");
    cacObligatoire = new QCheckBox(Q(tx::Obligatoire));
    cacObligatoire->setObjectName("cacObligatoire");
    cacTableAide = new QCheckBox(Q(tx::TableAide));
    cacTableAide->setObjectName("cacTableAide");

    panelCombo = new QGroupBox(Q(tx::ParametresCombo));
    panelCombo->setObjectName("panelCombo");
    cboTableBDD = Combo();
    cboTableBDD->setObjectName("cboTableBDD");
    btnTablesCiblees = new QPushButton(Q(tx::TablesCiblees));
    btnTablesCiblees->setObjectName("btnTablesCiblees");
    edtTables = new QLineEdit;
    edtTables->setObjectName("edtTables");
    edtTables->setReadOnly(true);
    // One column list and one sort list per display column. Pair 0 goes into panelCombo, pairs 1
    // to 3 into panelZonesSupplementaires. The column lists stay empty until RemplitColonnes knows
    // the tables.
    for (size_t n = 0; n < cboColonnes.size(); ++n) {
        cboColonnes[n] = Combo();
        std::vector<std::string> tris;
        for (std::string_view t : tx::ChoixTris)
            tris.emplace_back(t);
        cboTris[n] = Combo(tris);
        // The first order is the default that remains when a stored item gives none. It also means
        // ValideOk finds a valid index to cast to sr::Tri.
        cboTris[n]->setCurrentIndex(0);
    }
    cboColonneStockage = Combo();
    cboColonneStockage->setObjectName("cboColonneStockage");
    btnFiltreFixe = new QPushButton(Q(tx::FiltreFixe));
    btnFiltreFixe->setObjectName("btnFiltreFixe");
    cacValeurVide = new QCheckBox(Q(tx::ValeurVide));
    cacValeurVide->setObjectName("cacValeurVide");
    auto* source = new QGridLayout(panelCombo);
    lblTableBDD = new QLabel(Q(tx::Table));
    source->addWidget(lblTableBDD, 0, 0);
    source->addWidget(cboTableBDD, 0, 1);
    source->addWidget(btnTablesCiblees, 1, 0);
    source->addWidget(edtTables, 1, 1);
    source->addWidget(new QLabel(Q(tx::Colonnes[0])), 2, 0);
    source->addWidget(cboColonnes[0], 2, 1);
    source->addWidget(cboTris[0], 2, 2);
    source->addWidget(new QLabel(Q(tx::ColonneStockage)), 3, 0);
    source->addWidget(cboColonneStockage, 3, 1);
    source->addWidget(btnFiltreFixe, 4, 0);
    source->addWidget(cacValeurVide, 4, 1);

    panelZonesSupplementaires = new QWidget;
    panelZonesSupplementaires->setObjectName("panelZonesSupplementaires");
    auto* supplementaires = new QGridLayout(panelZonesSupplementaires);
    // The grid row is n - 1 because pair 0 sits in the other panel: column 1 lands on row 0 and
    // column 3 on row 2.
    for (int n = 1; n < 4; ++n) {
        supplementaires->addWidget(new QLabel(Q(tx::Colonnes[n])), n - 1, 0);
        supplementaires->addWidget(cboColonnes[static_cast<size_t>(n)], n - 1, 1);
        supplementaires->addWidget(cboTris[static_cast<size_t>(n)], n - 1, 2);
    }

    btnValeurInitialisation = new QPushButton(Q(tx::ValeurInitialisation));
    btnValeurInitialisation->setObjectName("btnValeurInitialisation");
    btnCacherSi = new QPushButton(Q(tx::CacherSi));
    btnCacherSi->setObjectName("btnCacherSi");
    btnInhibeSi = new QPushButton(Q(tx::InhibeSi));
    btnInhibeSi->setObjectName("btnInhibeSi");
    memoValeurInitialisation = Memo();
    memoValeurInitialisation->setObjectName("memoValeurInitialisation");
    memoCacherSi = Memo();
    memoCacherSi->setObjectName("memoCacherSi");
    memoInhibeSi = Memo();
    memoInhibeSi->setObjectName("memoInhibeSi");
    btnOK = new QPushButton(Q(tx::OK));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");

    auto* champs = new QFormLayout;
    champs->addRow(Q(tx::Type), cboType);
    champs->addRow(Q(tx::NomCle), edtNomCle);
    champs->addRow(Q(tx::LibelleAssocie), edtLibelle);
    champs->addRow(cacObligatoire);
    champs->addRow(cacTableAide);
    auto* formules = new QFormLayout;
    formules->addRow(btnValeurInitialisation, memoValeurInitialisation);
    formules->addRow(btnCacherSi, memoCacherSi);
    formules->addRow(btnInhibeSi, memoInhibeSi);
    auto* page = new QVBoxLayout(this);
    // Ties the dialog to its size hint, so it follows the panels as they show or hide; the user
    // cannot resize it.
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addLayout(champs);
    page->addWidget(panelCombo);
    page->addWidget(panelZonesSupplementaires);
    page->addLayout(formules);
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    ConnecteModification(cboType, &QComboBox::currentIndexChanged, [this] { cboTypeChange(); });
    // clicked fires for the user but not for setChecked, so when Charge ticks this box by code,
    // cacTableAideClick does not run and Charge must arrange the panel itself.
    ConnecteModification(cacTableAide, &QCheckBox::clicked, [this] { cacTableAideClick(); });
    ConnecteModification(cboTableBDD, &QComboBox::currentIndexChanged, [this] { RemplitColonnes(); });
    connect(btnTablesCiblees, &QPushButton::clicked, this, [this] { btnTablesCibleesClick(); });
    connect(btnFiltreFixe, &QPushButton::clicked, this, [this] { btnFiltreFixeClick(); });
    connect(btnValeurInitialisation, &QPushButton::clicked, this,
            [this] { EditeFormule(initialisation_, memoValeurInitialisation); });
    connect(btnCacherSi, &QPushButton::clicked, this, [this] { EditeFormule(cacheSi_, memoCacherSi); });
    connect(btnInhibeSi, &QPushButton::clicked, this, [this] { EditeFormule(inhibeSi_, memoInhibeSi); });
    connect(btnOK, &QPushButton::clicked, this, &TFenObjetSaisie::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenObjetSaisie::reject);
}

// The order matters: the type and the help-table box come first because SourceDue reads them, then
// the tables, then the column lists that depend on those tables, and last the stored selections.
void TFenObjetSaisie::Charge()
{
    const TObjetSaisie& o = *objet_;
    const int type = sr::IndiceType(o.TypeSaisie);
    cboType->setCurrentIndex(type);
    cacObligatoire->setVisible(type != sr::TypeCheck);
    cacTableAide->setVisible(type == sr::TypeAlpha);
    // Each type other than alpha gets the combo layout, even one that shows no panel for now.
    DisposePanneau(type != sr::TypeAlpha);
    cacObligatoire->setChecked(o.SaisieObligatoire);
    RemplitTrie(cboTableBDD, TablesBase());
    cboTableBDD->setCurrentIndex(-1);
    // The tick is derived: an alpha object counts as having a help table when its table list is
    // not empty. It must be set before the SourceDue test below.
    cacTableAide->setChecked(type == sr::TypeAlpha && !o.TablesCombo.empty());
    if (!SourceDue()) {
        AffichePanneaux(false);
    } else {
        AffichePanneaux(true);
        if (EstCombo())
            Selectionne(cboTableBDD, o.TablesCombo);
        else
            edtTables->setText(Q(o.TablesCombo));
        // Must follow the choice of tables and precede the selection of columns, since it reads
        // TablesSources and resets the five column lists to no selection.
        RemplitColonnes();
        if (!o.ColonnesAffichees.empty()) {
            // Items are matched to the lists by position: two items separated by "|" fill lists 0
            // and 1 and leave 2 and 3 unselected. Nothing past the fourth item is read.
            const TExplodeToArray items(o.ColonnesAffichees, "|");
            for (int n = 0; n < 4 && n < items.DonneNombre(); ++n)
                SelectionneColonneTri(n, items.DonneElement(n));
        }
        Selectionne(cboColonneStockage, o.ColonneStockage);
        filtre_ = o.FiltreFixe;
        cacValeurVide->setChecked(o.ValeurVideOk);
    }
    edtNomCle->setText(Q(o.NomZone));
    edtLibelle->setText(Q(o.LibelleAssocie));
    // The formulas do not depend on a data source, so they are loaded whatever the type.
    initialisation_ = o.FormuleInitialisation;
    cacheSi_ = o.FormuleCacheSi;
    inhibeSi_ = o.FormuleInhibeSi;
    memoValeurInitialisation->setPlainText(Q(initialisation_));
    memoCacherSi->setPlainText(Q(cacheSi_));
    memoInhibeSi->setPlainText(Q(inhibeSi_));
}

bool TFenObjetSaisie::EstCombo() const
{
    return cboType->currentIndex() == sr::TypeCombo;
}

// The tick alone is not enough: cboTypeChange hides the box without clearing it, so an object
// switched from alpha to another type can still carry a tick that must not count.
bool TFenObjetSaisie::SourceDue() const
{
    return EstCombo() || (cboType->currentIndex() == sr::TypeAlpha && cacTableAide->isChecked());
}

// The two layouts keep their tables in different controls: one pick in the combo, or the chooser's
// text in the read-only edit. The columns, the filter editor and ValideOk get the tables from
// here, so they follow the current type.
std::string TFenObjetSaisie::TablesSources() const
{
    return EstCombo() ? A(cboTableBDD->currentText()) : A(edtTables->text());
}

void TFenObjetSaisie::AffichePanneaux(bool visibles)
{
    panelCombo->setVisible(visibles);
    panelZonesSupplementaires->setVisible(visibles);
    // The dialog grows or shrinks by the panels' height at once.
    layout()->activate();
}

// The combo layout (a table, the empty value) or the help-table layout (the chosen tables).
void TFenObjetSaisie::DisposePanneau(bool combo)
{
    panelCombo->setTitle(Q(combo ? tx::ParametresCombo : tx::ParametresTableAide));
    cboTableBDD->setVisible(combo);
    lblTableBDD->setVisible(combo);
    cacValeurVide->setVisible(combo);
    btnTablesCiblees->setVisible(!combo);
    edtTables->setVisible(!combo);
}

// Reloads the lists from the current tables and drops whatever columns were selected. The sort
// lists are not touched.
void TFenObjetSaisie::RemplitColonnes()
{
    const std::vector<std::string> champs = ChampsSources(TablesSources());
    for (size_t n = 0; n < cboColonnes.size(); ++n) {
        cboColonnes[n]->clear();
        // The blank lets the user empty columns 1 to 3 again. It goes in before RemplitTrie, which
        // appends, so it stays on top; column 0 gets none.
        if (n > 0)
            cboColonnes[n]->addItem(QString());
        RemplitTrie(cboColonnes[n], champs);
        // Qt selects the first item added to an empty list. Going back to -1 keeps ValideOk from
        // saving a column nobody chose.
        cboColonnes[n]->setCurrentIndex(-1);
    }
    cboColonneStockage->clear();
    RemplitTrie(cboColonneStockage, champs);
    cboColonneStockage->setCurrentIndex(-1);
}

void TFenObjetSaisie::SelectionneColonneTri(int n, const std::string& item)
{
    // An empty item leaves column n unselected and its sort order as it was.
    if (item.empty())
        return;
    const sr::TColonneTri c = sr::LitColonneTri(item);
    // With SansParenthese set, the default order stays. Otherwise Sens serves as the list index,
    // which holds only while tx::ChoixTris follows the order of sr::Tri; ValideOk makes the
    // reverse cast.
    if (!c.SansParenthese)
        cboTris[static_cast<size_t>(n)]->setCurrentIndex(static_cast<int>(c.Sens));
    Selectionne(cboColonnes[static_cast<size_t>(n)], c.Colonne);
}

void TFenObjetSaisie::cboTypeChange()
{
    const int type = cboType->currentIndex();
    cacTableAide->setVisible(type == sr::TypeAlpha);
    cacObligatoire->setVisible(type != sr::TypeCheck);
    // Without a source the panels are just hidden. Their layout can wait, because it is set again
    // whenever they come back.
    if (!SourceDue()) {
        AffichePanneaux(false);
        return;
    }
    AffichePanneaux(true);
    DisposePanneau(EstCombo());
}

void TFenObjetSaisie::cacTableAideClick()
{
    // Unticking needs no new layout since both panels disappear. Ticking always means the
    // help-table layout, as the box is shown for the alpha type only.
    if (cacTableAide->isChecked())
        DisposePanneau(false);
    AffichePanneaux(cacTableAide->isChecked());
}

void TFenObjetSaisie::btnTablesCibleesClick()
{
    // The chooser works on local copies of the joins and the table list, so when it returns false
    // the object, the edit and the columns stay as they were.
    TParamValeurInspecteur ligne;
    ligne.Jointures = objet_->JointuresCombo;
    std::string tables = objet_->TablesCombo;
    if (!AppelleEditeurInspecteur(NomsEditeurs::TFenChoixTables, ligne, textes::inspecteur::TypeMultiTables, tables,
                                  {}, this))
        return;
    objet_->TablesCombo = tables;
    objet_->JointuresCombo = ligne.Jointures;
    edtTables->setText(Q(tables));
    // edtTables has no handler of its own, unlike cboTableBDD, so the columns are reloaded here.
    RemplitColonnes();
}

void TFenObjetSaisie::btnFiltreFixeClick()
{
    // ligne only points to this list, so it must live until the editor returns.
    TListeTabStrings macros;
    TParamValeurInspecteur ligne;
    if (ModeCTI) {
        outils_editeurs::AjouteMacrosAppel(macros);
        ligne.ZonesEcran = &macros;
    }
    // The editor is given filtre_ and not the object's field; ValideOk copies it over, and only
    // when a source applies.
    AppelleEditeurInspecteur(NomsEditeurs::TDlgFiltreBDD, ligne, textes::inspecteur::TypeFiltreFixeBDD, filtre_,
                             TablesSources(), this);
}

// Shared by the three formula buttons, each passing its own string and the memo that displays it.
// With no current structure the editor is offered no zones.
void TFenObjetSaisie::EditeFormule(std::string& formule, QPlainTextEdit* memo)
{
    TListeTabStrings zones;
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, true, false, false, false);
    // Sorted before the call macros are added, so the sort does not mix them with the zones.
    zones.TrieCroissant();
    if (ModeCTI)
        outils_editeurs::AjouteMacrosAppel(zones);
    TParamValeurInspecteur ligne;
    ligne.ZonesEcran = &zones;
    // Edited as a copy, so the formula and its memo change together, and only when the editor
    // returns true.
    std::string valeur = formule;
    if (!AppelleEditeurInspecteur(NomsEditeurs::TDlgFormule, ligne, textes::inspecteur::TypeFormule, valeur, {}, this))
        return;
    formule = valeur;
    memo->setPlainText(Q(formule));
}

bool TFenObjetSaisie::ValideOk()
{
    std::string nom = A(edtNomCle->text());
    // Tested before anything is written, so a refusal leaves the object untouched by this method.
    if (nom.empty()) {
        plat::Messages().Information(tx::TitreInformation, tx::NomCleObligatoire);
        return false;
    }
    TObjetSaisie& o = *objet_;
    NormaliseNomFichier(nom);
    o.NomZone = nom;
    // Index -1, no selection, falls back to the first type instead of reading before the array.
    o.TypeSaisie = std::string(sr::MotsTypes[std::max(0, cboType->currentIndex())]);
    // The source fields are emptied first, so an object turned from combo into a type without a
    // source keeps no old table, column or filter. TablesSources reads the controls, hence still
    // works after this.
    o.TablesCombo.clear();
    o.ColonnesAffichees.clear();
    o.ColonneStockage.clear();
    o.FiltreFixe.clear();
    o.ValeurVideOk = false;
    o.LibelleAssocie = A(edtLibelle->text());
    if (SourceDue()) {
        o.TablesCombo = TablesSources();
        // All four pairs are passed on, in order, including those with no column chosen, whose
        // text is empty.
        std::vector<std::pair<std::string, sr::Tri>> colonnes;
        for (size_t n = 0; n < cboColonnes.size(); ++n)
            colonnes.emplace_back(A(cboColonnes[n]->currentText()), static_cast<sr::Tri>(cboTris[n]->currentIndex()));
        o.ColonnesAffichees = sr::ComposeColonnesAffichees(colonnes);
        o.ColonneStockage = A(cboColonneStockage->currentText());
        o.FiltreFixe = filtre_;
        o.ValeurVideOk = cacValeurVide->isChecked();
    }
    o.SaisieObligatoire = cacObligatoire->isChecked();
    o.FormuleInitialisation = initialisation_;
    o.FormuleCacheSi = cacheSi_;
    o.FormuleInhibeSi = inhibeSi_;
    return true;
}
