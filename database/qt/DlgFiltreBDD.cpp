/*
 * Edits a filter as rows of controls and turns the rows back into text on "Ok". The first show
 * parses the caller's text into members, builds a row for each and fills it; from then on the
 * controls hold the state, and validation reads them back into members, checks the parentheses and
 * writes the text. In a row, control runs one way: the field decides the operators, then field
 * type, operator and criterion kind decide which value control is visible. Programmatic changes
 * run under a loading guard so that the combo handlers stay quiet, and the code making them must
 * refresh the criterion itself. The mode flags are read while rows are built, so they have to be
 * set before the first show.
 */
#include "database/qt/DlgFiltreBDD.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/ListeStrings.h"
#include "database/qt/ControlesBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;
using filtre_bdd::TMembreFiltre;
using filtre_bdd::TTypeCritere;

TDlgFiltreBDD* DlgFiltreBDD = nullptr;

namespace {

using plat::A;
using plat::Q;

// Checked in AjouterClick alone: a filter text with more members than this still gets a row for
// each of them.
constexpr int MaxLignes = 16;
constexpr int HauteurLigne = 50;
// Reached at 12 rows (200 + 12 * 50 = 800); beyond that the window stops growing and the scroll
// area takes over.
constexpr int HauteurMax = 800;
constexpr int DelaiTempo = 300;

// Columns of a row (left edge, width), under the headings.
struct TColonne {
    int x, largeur;
};
// Each column starts 4 pixels after the previous one ends, e.g. 84 + 230 + 4 = 318. A width change
// therefore shifts all the columns to its right, and the last edge, 852 + 70 = 922, has to stay
// within LargeurLignes.
constexpr TColonne ColSupprimer{10, 22};
constexpr TColonne ColParentheseOuvrante{36, 44};
constexpr TColonne ColChamp{84, 230};
constexpr TColonne ColOperateur{318, 150};
// Shared by the five value controls (constant, date, variable, macro, formula text), which lie on
// top of each other; ActualiseCritere shows at most one of them.
constexpr TColonne ColCritere{472, 300};
constexpr TColonne ColFormule{776, 24};
constexpr TColonne ColParentheseFermante{804, 44};
constexpr TColonne ColLogique{852, 70};
constexpr int LargeurLignes = 930;
// The kind buttons sit under the value control in the same column: 24 down and 22 high, they end
// at 46 and fit in the 50 of a row.
constexpr int DecalageTypeCritere = 24;

// These are the positions of the radio buttons, so the order must match the captions listed in
// AjouteLigne. "Formule" comes last because it is the one that can be absent.
enum { KindConstante, KindVariable, KindMacro, KindFormule };

int IndiceCritere(TTypeCritere t)
{
    switch (t) {
    case TTypeCritere::Constante:
        return KindConstante;
    case TTypeCritere::Variable:
        return KindVariable;
    case TTypeCritere::Macro:
        return KindMacro;
    case TTypeCritere::Formule:
        return KindFormule;
    }
    return KindConstante;
}

// Creates a control as a child of the row area, named prefix plus row number (e.g. "Champ3"), at
// its column's left edge and width. The top is left at 0 and the height comes from the size hint;
// Place sets the vertical position later.
template <class W>
W* Controle(QWidget* conteneur, const QString& nom, int numero, TColonne col)
{
    auto* w = new W(conteneur);
    w->setObjectName(nom + QString::number(numero));
    w->move(col.x, 0);
    w->resize(col.largeur, w->sizeHint().height());
    return w;
}

QComboBox* Liste(QWidget* conteneur, const QString& nom, int numero, TColonne col, const QStringList& elements)
{
    auto* c = Controle<QComboBox>(conteneur, nom, numero, col);
    c->addItems(elements);
    c->setMaxVisibleItems(25);
    return c;
}

// Accepts null because the two formula controls do not exist when formulas are not allowed. The x
// set at creation is kept.
void Place(QWidget* w, int haut, int decalage = 0)
{
    if (w)
        w->move(w->x(), haut + decalage);
}

} // namespace

// Conteneur is left out of the list on purpose: it is the row area shared by all rows, not
// something this row owns. The two formula entries are null in a row built without formulas.
TStructureMembreFiltreBDD::~TStructureMembreFiltreBDD()
{
    RetireControles({ParentheseOuvrante, ParentheseFermante, Champ, OpRelationnel, BtnSupprimer, BtnCritereFormule,
                     FmlCritereFormule, OpCritereVariable, OpCritereMacro, OpCritereConstante, OpCritereConstanteDate,
                     OpLogique, TypeCritere});
}

// The pointers to the filter text, the variables and the columns are kept, so those objects must
// outlive the dialog; the zones are copied, with a null cell stored as an empty string. No row is
// built here, since the caller sets the mode flags after construction.
TDlgFiltreBDD::TDlgFiltreBDD(QWidget* proprietaire, std::string* filtre, const std::string& tables,
                             const TListeStrings* variables, const TListeTabStrings* zones,
                             const TListeStrings* colonnes, const TtplBlocQRB* bloc)
    : plat::TDialogueBase(proprietaire), filtre_(filtre), tables_(tables), variables_(variables), colonnes_(colonnes)
{
    setObjectName("TDlgFiltreBDD");
    setWindowTitle(Q("Filtre fixe"));
    if (zones)
        for (int i = 0; i < zones->DonneNombre(); ++i) {
            const std::string* id = zones->DonneCellule(i, 0);
            const std::string* libelle = zones->DonneCellule(i, 1);
            zones_.AjouteLigne(id ? *id : "", libelle ? *libelle : "");
        }
    // The offered fields must be ready before any row is made: AjouteLigne fills its field list
    // from them and ChargeFiltre passes them to the parser.
    filtre_bdd::ChampsOfferts(champs_, GestionnaireBDD, tables_, bloc);

    auto* page = new QVBoxLayout(this);
    auto* entetes = new QWidget;
    entetes->setFixedSize(LargeurLignes, 20);
    const std::pair<TColonne, std::string_view> titres[] = {
        {ColParentheseOuvrante, "("}, {ColChamp, "Champ"}, {ColOperateur, "Opérateur"_ansi},
        {ColCritere, "Critère"_ansi}, {ColParentheseFermante, ")"}, {ColLogique, "Logique"}};
    for (const auto& [col, texte] : titres)
        (new QLabel(Q(texte), entetes))->move(col.x, 2);
    page->addWidget(entetes);

    ScrollBox = new QScrollArea;
    ScrollBox->setObjectName("ScrollBox");
    ScrollBox->setWidgetResizable(false);
    zoneLignes_ = new QWidget;
    zoneLignes_->resize(LargeurLignes, 2 * HauteurLigne);
    lblAucunFiltre = new QLabel(Q("Aucun filtre en cours"), zoneLignes_);
    lblAucunFiltre->setObjectName("lblAucunFiltre");
    lblAucunFiltre->move(ColChamp.x, 20);
    ScrollBox->setWidget(zoneLignes_);
    page->addWidget(ScrollBox, 1);

    btnAjouter = new QPushButton(Q("Ajouter"));
    btnAjouter->setObjectName("btnAjouter");
    btnOk = new QPushButton(Q("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* boutons = plat::LigneBoutons({btnOk, btnAnnuler});
    boutons->insertWidget(0, btnAjouter);
    page->addLayout(boutons);
    connect(btnAjouter, &QPushButton::clicked, this, &TDlgFiltreBDD::AjouterClick);
    connect(btnOk, &QPushButton::clicked, this, &TDlgFiltreBDD::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TDlgFiltreBDD::reject);

    // A QTimer repeats by default, which is why both handlers begin by stopping their timer.
    for (QTimer* t : {&TempoSuppressionLigne, &TempoChargement})
        t->setInterval(DelaiTempo);
    connect(&TempoSuppressionLigne, &QTimer::timeout, this, &TDlgFiltreBDD::TempoSuppressionLigneTimer);
    connect(&TempoChargement, &QTimer::timeout, this, &TDlgFiltreBDD::TempoChargementTimer);

    // The height without rows, to which PlaceLignes adds 50 per row.
    hauteurInitiale_ = 200;
    setMaximumHeight(HauteurMax);
    resize(LargeurLignes + 60, hauteurInitiale_);
}

// Destroys the rows while the row area still exists; Qt deletes the remaining child widgets later,
// in the base class destructor.
TDlgFiltreBDD::~TDlgFiltreBDD()
{
    lignes_.clear();
}

// Loads the filter on the first show only. A later show of the same dialog keeps the rows as they
// are, where a second load would append every member again.
void TDlgFiltreBDD::showEvent(QShowEvent* e)
{
    plat::TDialogueBase::showEvent(e);
    if (affiche_)
        return;
    affiche_ = true;
    ChargeFiltre();
    if (ModeRegroupement)
        setWindowTitle(Q("Regroupement"));
    // Set after the load, so that the kind handler does not refresh a row that is still being
    // filled.
    charge_ = true;
}

// Builds one row at height `haut`, appends it to the list and returns it; the list keeps
// ownership. The operator list is left empty and no field type is applied, so the caller must go
// on with ChampChange (new row) or AfficheMembre (row read from the text). `enLecture` creates the
// kind buttons disabled until TempoChargementTimer.
TStructureMembreFiltreBDD* TDlgFiltreBDD::AjouteLigne(int haut, bool enLecture)
{
    plat::TChargementDialogue chargement(*this);
    lblAucunFiltre->hide();
    // The number only goes up and is not the row's index, so names stay unique after a deletion:
    // with rows 0, 1 and 2, deleting 1 and adding one gives number 3.
    const int n = numeroLigne_++;
    auto ligne = std::make_unique<TStructureMembreFiltreBDD>();
    TStructureMembreFiltreBDD* l = ligne.get();
    QWidget* c = zoneLignes_;
    l->Conteneur = c;

    l->BtnSupprimer = Controle<QToolButton>(c, "BtnSupprimer", n, ColSupprimer);
    l->BtnSupprimer->setToolTip(Q("Suppression"));
    l->BtnSupprimer->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    l->ParentheseOuvrante = Liste(c, "ParentheseOuvrante", n, ColParentheseOuvrante, {"", "("});
    QStringList champs;
    for (int i = 0; i < champs_.DonneNombre(); ++i) {
        const std::string* nom = champs_.DonneCellule(i, 0);
        const std::string* type = champs_.DonneCellule(i, 1);
        const std::string* requete = champs_.DonneCellule(i, 2);
        // The caption doubles as data: ChampDeLigne splits "name (type)" again and AfficheMembre
        // searches for the same text. A change of format has to be made in all three places.
        if (nom && type && filtre_bdd::ChampPropose(*type, requete ? *requete : "", ModeRegroupement))
            champs << Q(*nom + " (" + *type + ")");
    }
    l->Champ = Liste(c, "Champ", n, ColChamp, champs);
    l->OpRelationnel = Liste(c, "OpRelationnel", n, ColOperateur, {});
    l->OpRelationnel->setMaxVisibleItems(20);
    QStringList sortes = {"Constante", "Variable", "Macro"};
    if (FormuleAutorisee)
        sortes << "Formule";
    l->TypeCritere = new TGroupeRadio(sortes, 4, c);
    l->TypeCritere->setObjectName("TypeCritere" + QString::number(n));
    l->TypeCritere->move(ColCritere.x, DecalageTypeCritere);
    l->TypeCritere->resize(ColCritere.largeur, 22);
    l->TypeCritere->FixeItemIndex(KindConstante);
    l->TypeCritere->setEnabled(!enLecture);
    if (FormuleAutorisee) {
        l->BtnCritereFormule = Controle<QToolButton>(c, "BtnCritereFormule", n, ColFormule);
        l->BtnCritereFormule->setToolTip(Q("Formule"));
        l->BtnCritereFormule->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        l->BtnCritereFormule->hide();
        l->FmlCritereFormule = Controle<QPlainTextEdit>(c, "FmlCritereFormule", n, ColCritere);
        l->FmlCritereFormule->setReadOnly(true);
        l->FmlCritereFormule->resize(ColCritere.largeur, 24);
        l->FmlCritereFormule->hide();
    }
    l->OpCritereVariable = Liste(c, "OpCritereVariable", n, ColCritere, {});
    l->OpCritereVariable->setEditable(true);
    RemplitVariables(l->OpCritereVariable);
    // Adding items to an empty combo selects the first one and puts it in the edit field; this
    // clears it so that no variable appears chosen. The macro list is reset to -1 for the same
    // reason.
    l->OpCritereVariable->setEditText({});
    l->OpCritereVariable->hide();
    QStringList macros;
    for (const std::string& m : filtre_bdd::Macros())
        macros << Q(m);
    l->OpCritereMacro = Liste(c, "OpCritereMacro", n, ColCritere, macros);
    l->OpCritereMacro->setCurrentIndex(-1);
    l->OpCritereMacro->hide();
    l->OpCritereConstante = Controle<QLineEdit>(c, "OpCritereConstante", n, ColCritere);
    l->OpCritereConstanteDate = Controle<QDateEdit>(c, "OpCritereConstanteDate", n, ColCritere);
    l->OpCritereConstanteDate->setCalendarPopup(true);
    l->OpCritereConstanteDate->setDisplayFormat("dd/MM/yyyy");
    l->OpCritereConstanteDate->setDate(QDate::currentDate());
    l->OpCritereConstanteDate->hide();
    l->ParentheseFermante = Liste(c, "ParentheseFermante", n, ColParentheseFermante, {"", ")"});
    l->OpLogique = Liste(c, "OpLogique", n, ColLogique, {"AND", "OR"});
    // Qt does not show a child added to a parent that is already visible, so the controls need an
    // explicit show. The other value controls stay hidden until ActualiseCritere picks one.
    for (QWidget* w : std::initializer_list<QWidget*>{l->BtnSupprimer, l->ParentheseOuvrante, l->Champ, l->OpRelationnel,
                                                      l->OpCritereConstante, l->ParentheseFermante, l->OpLogique,
                                                      l->TypeCritere})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{l->BtnSupprimer, l->ParentheseOuvrante, l->Champ,
                                                      l->OpRelationnel, l->OpCritereVariable, l->OpCritereMacro,
                                                      l->OpCritereConstante, l->OpCritereConstanteDate,
                                                      l->ParentheseFermante, l->OpLogique, l->TypeCritere,
                                                      l->BtnCritereFormule, l->FmlCritereFormule})
        Place(w, haut, w == l->TypeCritere ? DecalageTypeCritere : w == l->BtnCritereFormule ? 4 : 0);

    // The handlers hold the raw row pointer. It stays valid when the vector grows or loses other
    // rows, since the vector moves the unique_ptr and not the row itself.
    connect(l->BtnSupprimer, &QToolButton::clicked, this, [this, l] { ActiveBtnSupprimerLigne(l); });
    if (l->BtnCritereFormule)
        connect(l->BtnCritereFormule, &QToolButton::clicked, this, [this, l] { ActiveFmlCritere(l); });
    // A click makes the kind the user's own choice, so a later change of field no longer resets it
    // to "Constante".
    connect(l->TypeCritere, &TGroupeRadio::ClicUtilisateur, this, [this, l] {
        l->FormuleImposee = false;
        if (charge_)
            ActualiseCritere(l);
    });
    connect(l->Champ, &QComboBox::currentIndexChanged, this, [this, l] {
        if (!EnChargement())
            ChampChange(l);
    });
    connect(l->OpRelationnel, &QComboBox::currentIndexChanged, this, [this, l] {
        if (!EnChargement())
            ActualiseCritere(l);
    });
    lignes_.push_back(std::move(ligne));
    return l;
}

// Splits the selected caption into name and type; both are empty when nothing is selected. The
// search for " (" starts from the end so that a name may contain parentheses: "Prix (HT) (N)" is
// cut at position 9 and gives "Prix (HT)" and "N".
void TDlgFiltreBDD::ChampDeLigne(const TStructureMembreFiltreBDD* ligne, std::string& nom, std::string& type) const
{
    nom.clear();
    type.clear();
    if (ligne->Champ->currentIndex() < 0)
        return;
    const std::string texte = A(ligne->Champ->currentText());
    const size_t p = texte.rfind(" (");
    if (p == std::string::npos)
        return;
    nom = texte.substr(0, p);
    const size_t fin = texte.find(')', p);
    type = texte.substr(p + 2, fin == std::string::npos ? std::string::npos : fin - p - 2);
}

// Rebuilds the operators for the new field, which selects the first one, then refreshes the
// criterion. Without a field the row is treated as type "A", as in ActualiseCritere and
// MembreDeLigne.
void TDlgFiltreBDD::ChampChange(TStructureMembreFiltreBDD* ligne)
{
    std::string nom, type;
    ChampDeLigne(ligne, nom, type);
    if (nom.empty())
        type = "A";
    RemplitOperateurs(ligne, type, filtre_bdd::TypeVirtuelDuChamp(GestionnaireBDD, nom, type));
    ActualiseCritere(ligne);
}

// The guard keeps clearing and refilling from running ActualiseCritere on a half-filled list. As
// the handler stays silent, the caller must call ActualiseCritere afterwards.
void TDlgFiltreBDD::RemplitOperateurs(TStructureMembreFiltreBDD* ligne, const std::string& type, int typeVirtuel)
{
    plat::TChargementDialogue chargement(*this);
    ligne->OpRelationnel->clear();
    for (const std::string& op : filtre_bdd::OperateursDuType(type, typeVirtuel))
        ligne->OpRelationnel->addItem(Q(op));
    ligne->OpRelationnel->setCurrentIndex(0);
}

// Hides every value control, then shows the one that fits the field type, the operator and the
// kind. Hidden controls keep their content, so going back to an earlier kind brings its value
// back.
void TDlgFiltreBDD::ActualiseCritere(TStructureMembreFiltreBDD* l)
{
    std::string nom, type;
    ChampDeLigne(l, nom, type);
    if (nom.empty())
        type = "A";
    const std::string op = A(l->OpRelationnel->currentText());
    for (QWidget* w : std::initializer_list<QWidget*>{l->BtnCritereFormule, l->FmlCritereFormule, l->OpCritereVariable,
                                                      l->OpCritereMacro, l->OpCritereConstante,
                                                      l->OpCritereConstanteDate})
        if (w)
            w->hide();
    // An operator that takes no criterion needs neither value nor kind. With no operator selected
    // the criterion stays visible.
    if (l->OpRelationnel->currentIndex() >= 0 && !filtre_bdd::OperateurAvecCritere(op)) {
        l->TypeCritere->hide();
        return;
    }
    if (type == "B" && FormuleAutorisee) {
        l->TypeCritere->hide();
        // Only a switch made here is marked as imposed. A formula that was already selected, such
        // as one read from the text, keeps its kind when the field changes.
        if (l->TypeCritere->ItemIndex() != KindFormule) {
            l->TypeCritere->FixeItemIndex(KindFormule);
            l->FormuleImposee = true;
        }
    } else {
        // Undoes the switch made for a "B" field: changing from "B" to a date field brings back
        // "Constante" and so the date control.
        if (l->FormuleImposee && l->TypeCritere->ItemIndex() == KindFormule)
            l->TypeCritere->FixeItemIndex(KindConstante);
        l->FormuleImposee = false;
        l->TypeCritere->show();
    }
    switch (l->TypeCritere->ItemIndex()) {
    case KindConstante:
        (type == "D" ? static_cast<QWidget*>(l->OpCritereConstanteDate) : l->OpCritereConstante)->show();
        break;
    case KindVariable:
        l->OpCritereVariable->show();
        break;
    case KindMacro:
        l->OpCritereMacro->show();
        break;
    case KindFormule:
        if (l->FmlCritereFormule) {
            l->FmlCritereFormule->show();
            l->BtnCritereFormule->show();
        }
        break;
    // No kind is selected when the row carries a preserved formula; nothing is shown for its
    // value.
    default:
        break;
    }
}

// The names are sorted by byte value, so capitals come before lower case.
void TDlgFiltreBDD::RemplitVariables(QComboBox* choix)
{
    std::vector<std::string> noms = filtre_bdd::VariablesProposees(&zones_, variables_);
    std::sort(noms.begin(), noms.end());
    choix->clear();
    for (const std::string& n : noms)
        choix->addItem(Q(n));
}

// Recomputes every position from the row's index, so it must run after any addition or removal.
// Row 2 goes to 2 * 50 + 10 = 110. The connector links a row to the next one and is therefore
// hidden on the last. With 3 rows the area is 4 * 50 = 200 high and the window 200 + 150 = 350.
void TDlgFiltreBDD::PlaceLignes()
{
    const int nombre = NombreLignes();
    for (int i = 0; i < nombre; ++i) {
        TStructureMembreFiltreBDD* l = Ligne(i);
        const int haut = i * HauteurLigne + 10;
        for (QWidget* w : std::initializer_list<QWidget*>{l->BtnSupprimer, l->ParentheseOuvrante, l->Champ,
                                                          l->OpRelationnel, l->OpCritereVariable, l->OpCritereMacro,
                                                          l->OpCritereConstante, l->OpCritereConstanteDate,
                                                          l->ParentheseFermante, l->OpLogique, l->FmlCritereFormule})
            Place(w, haut);
        Place(l->BtnCritereFormule, haut, 4);
        Place(l->TypeCritere, haut, DecalageTypeCritere);
        l->OpLogique->setVisible(nombre > 1 && i + 1 < nombre);
    }
    zoneLignes_->resize(LargeurLignes, std::max(2, nombre + 1) * HauteurLigne);
    resize(width(), std::min(HauteurMax, hauteurInitiale_ + HauteurLigne * nombre));
}

void TDlgFiltreBDD::AjouterClick()
{
    if (NombreLignes() >= MaxLignes)
        return;
    ScrollBox->verticalScrollBar()->setValue(0);
    // The starting height is provisional: PlaceLignes moves the row to its place at the end.
    // ChampChange is called by hand because the field list was filled before its handler was
    // connected.
    TStructureMembreFiltreBDD* l = AjouteLigne(10, false);
    ChampChange(l);
    PlaceLignes();
    ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->maximum());
}

// Removes the row at once but leaves the others where they are until the timer fires. Each further
// deletion within the 300 ms restarts the timer, so a series of clicks ends in a single new
// layout. `ligne` must not be used after the erase.
void TDlgFiltreBDD::ActiveBtnSupprimerLigne(TStructureMembreFiltreBDD* ligne)
{
    auto it = std::find_if(lignes_.begin(), lignes_.end(), [ligne](const auto& l) { return l.get() == ligne; });
    if (it == lignes_.end())
        return;
    lignes_.erase(it);
    relayoutEnAttente_ = true;
    TempoSuppressionLigne.start();
}

void TDlgFiltreBDD::TempoSuppressionLigneTimer()
{
    TempoSuppressionLigne.stop();
    if (!relayoutEnAttente_)
        return;
    relayoutEnAttente_ = false;
    ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->maximum());
    PlaceLignes();
    if (lignes_.empty())
        lblAucunFiltre->show();
}

// Enables the kind buttons that AjouteLigne disabled on the rows read from the text, 300 ms after
// the load.
void TDlgFiltreBDD::TempoChargementTimer()
{
    TempoChargement.stop();
    for (const auto& l : lignes_)
        l->TypeCritere->setEnabled(true);
}

// The editor works on a copy of the formula, stripped of line breaks as in MembreDeLigne;
// cancelling leaves the row unchanged.
void TDlgFiltreBDD::ActiveFmlCritere(TStructureMembreFiltreBDD* ligne)
{
    if (!ligne->FmlCritereFormule)
        return;
    std::string formule = A(ligne->FmlCritereFormule->toPlainText().remove('\n'));
    TDlgFormule editeur(this, &formule, &zones_, nullptr, colonnes_);
    editeur.ModeFiltreFixe = true;
    if (!editeur.Execute())
        return;
    ligne->FmlCritereFormule->setLineWrapMode(QPlainTextEdit::NoWrap);
    ligne->FmlCritereFormule->setPlainText(Q(formule));
    ligne->FmlCritereFormule->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// Fills a fresh row from a parsed member. The guard silences the field and operator handlers, so
// the order matters: kind and value first, then the field, then the operators of its type, then
// the operator itself, because refilling the list resets the selection. The closing
// ActualiseCritere makes the right control visible.
void TDlgFiltreBDD::AfficheMembre(TStructureMembreFiltreBDD* l, const TMembreFiltre& m)
{
    plat::TChargementDialogue chargement(*this);
    l->ParentheseOuvrante->setCurrentIndex(m.ParentheseOuvrante ? 1 : 0);
    l->ParentheseFermante->setCurrentIndex(m.ParentheseFermante ? 1 : 0);
    // A last member has no connector: the row keeps "AND" for when rows are added after it.
    if (!m.Logique.empty())
        l->OpLogique->setCurrentIndex(l->OpLogique->findText(Q(m.Logique)));
    if (m.Critere == TTypeCritere::Formule && !l->FmlCritereFormule) {
        // Without formulas there is no button for this kind. The index -1 is the mark by which
        // MembreDeLigne knows it must return the preserved text; choosing another kind gives that
        // text up.
        l->TypeCritere->FixeItemIndex(-1);
        l->FormuleConservee = m.Valeur;
    } else {
        l->TypeCritere->FixeItemIndex(IndiceCritere(m.Critere));
    }
    switch (m.Critere) {
    case TTypeCritere::Constante:
        if (m.TypeChamp == "D") {
            int a = 0, mo = 0, j = 0;
            // A text that cannot be read as a date, or an impossible one such as 2024-02-30, makes
            // the control show today's date.
            const QDate date = filtre_bdd::LitDateConstante(m.Valeur, a, mo, j) ? QDate(a, mo, j) : QDate();
            l->OpCritereConstanteDate->setDate(date.isValid() ? date : QDate::currentDate());
        } else {
            l->OpCritereConstante->setText(Q(m.Valeur));
        }
        break;
    case TTypeCritere::Variable:
        l->OpCritereVariable->setEditText(Q(m.Valeur));
        break;
    case TTypeCritere::Macro:
        l->OpCritereMacro->setCurrentIndex(l->OpCritereMacro->findText(Q(m.Valeur)));
        break;
    case TTypeCritere::Formule:
        if (l->FmlCritereFormule)
            l->FmlCritereFormule->setPlainText(Q(m.Valeur));
        break;
    }
    l->Champ->setCurrentIndex(m.Champ.empty() ? -1 : l->Champ->findText(Q(m.Champ + " (" + m.TypeChamp + ")")));
    RemplitOperateurs(l, m.TypeChamp, m.TypeVirtuel);
    l->OpRelationnel->setCurrentIndex(m.Operateur.empty() ? -1 : l->OpRelationnel->findText(Q(m.Operateur)));
    ActualiseCritere(l);
}

// Each member gets its row at its final height, but PlaceLignes is still needed to size the area
// and the window and to hide the last connector.
void TDlgFiltreBDD::ChargeFiltre()
{
    filtre_bdd::TContexteFiltre contexte{&champs_, GestionnaireBDD, ModeRegroupement};
    const std::vector<TMembreFiltre> membres = filtre_bdd::LitFiltre(*filtre_, contexte);
    for (size_t i = 0; i < membres.size(); ++i)
        AfficheMembre(AjouteLigne(static_cast<int>(i) * HauteurLigne + 10, true), membres[i]);
    PlaceLignes();
    if (!membres.empty())
        TempoChargement.start();
}

// The inverse of AfficheMembre: reads a row back into a member without changing it. Values are
// read from the controls even when they are hidden, including the last row's connector and the
// criterion of an operator that takes none.
TMembreFiltre TDlgFiltreBDD::MembreDeLigne(const TStructureMembreFiltreBDD* l) const
{
    TMembreFiltre m;
    m.ParentheseOuvrante = l->ParentheseOuvrante->currentIndex() == 1;
    m.ParentheseFermante = l->ParentheseFermante->currentIndex() == 1;
    ChampDeLigne(l, m.Champ, m.TypeChamp);
    if (m.Champ.empty())
        m.TypeChamp = "A";
    m.TypeVirtuel = filtre_bdd::TypeVirtuelDuChamp(GestionnaireBDD, m.Champ, m.TypeChamp);
    m.Operateur = l->OpRelationnel->currentIndex() < 0 ? std::string() : A(l->OpRelationnel->currentText());
    m.Logique = l->OpLogique->currentIndex() < 0 ? std::string() : A(l->OpLogique->currentText());
    switch (l->TypeCritere->ItemIndex()) {
    case KindConstante:
        m.Critere = TTypeCritere::Constante;
        // The written form differs from the displayed one: 05/03/2024 on screen becomes 2024-03-05
        // in the text.
        m.Valeur = m.TypeChamp == "D" ? A(l->OpCritereConstanteDate->date().toString("yyyy-MM-dd"))
                                      : A(l->OpCritereConstante->text());
        break;
    case KindVariable:
        m.Critere = TTypeCritere::Variable;
        m.Valeur = A(l->OpCritereVariable->currentText());
        break;
    case KindMacro:
        m.Critere = TTypeCritere::Macro;
        m.Valeur = l->OpCritereMacro->currentIndex() < 0 ? std::string() : A(l->OpCritereMacro->currentText());
        break;
    case KindFormule:
        m.Critere = TTypeCritere::Formule;
        m.Valeur = A(l->FmlCritereFormule->toPlainText().remove('\n'));
        break;
    default:
        m.Critere = TTypeCritere::Formule;
        m.Valeur = l->FormuleConservee;
        break;
    }
    return m;
}

// The caller's text is replaced only after the parentheses of all rows together have been checked,
// so a refused "Ok" leaves it as it was, as "Annuler" does.
bool TDlgFiltreBDD::ValideOk()
{
    std::vector<TMembreFiltre> membres;
    for (const auto& l : lignes_)
        membres.push_back(MembreDeLigne(l.get()));
    if (!filtre_bdd::ParenthesesEquilibrees(membres)) {
        plat::Messages().Information("VantorTool", "Parenthèses ouvrantes/fermantes non équilibrées"_ansi);
        return false;
    }
    *filtre_ = filtre_bdd::EcritFiltre(membres);
    return true;
}
