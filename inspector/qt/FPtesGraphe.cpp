/*
 * Builds and runs the dialog that edits one chart description, a TStructureGraphique received by
 * pointer. The Cree functions build the three tabs, Ouvre loads the chart into them, and
 * AppliquePresentation and AppliqueIntervalles then show or hide controls for the chosen type and
 * sub-type. While the dialog is open, the edited state lives in the controls and in series_,
 * tableau_ and cases_, whose positions match the rows and columns on screen. EcritDans is the
 * single way back to a chart structure: the preview runs it on a copy and ValideOk on the real
 * object, so cancelling leaves the caller's chart as it was. The construction order matters:
 * controls, loading, display rules, then the type and sub-type handlers.
 */
#include "inspector/qt/FPtesGraphe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Identifiants.h"
#include "base/qt/VuesListes.h"
#include "inspector/TextesGraphe.h"
#include "inspector/qt/ApercuGraphe.h"
#include "inspector/qt/ControlesGraphe.h"
#include "inspector/qt/DialogueCouleurSysteme.h"
#include "inspector/qt/FNomSerieGraphique.h"
#include "inspector/qt/FPtesSeries.h"
#include "inspector/qt/FZoneEcranManuelle.h"
#include "inspector/qt/ServicesDialoguesInspecteur.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/StructureGraphique.h"
#include "zones/TextesInspecteur.h"

// Points to the open dialog only while EditeGraphique runs it, and is null otherwise. The dialog
// is a local variable there, so the pointer must not be kept after exec returns.
TFenPtesGraphe* FenPtesGraphe = nullptr;

namespace {

using namespace plat::litteraux;
namespace tg = textes::graphe;

using plat::Q;

// Converts widget text to the std::string form held by the chart structure and expected by the
// graphe functions. Text read from a field goes through here on its way back.
std::string S(const QString& t)
{
    return plat::DepuisQString(t);
}

QLabel* Libelle(std::string_view texte, QWidget* parent)
{
    return new QLabel(Q(texte), parent);
}

QCheckBox* Case(const char* nom, std::string_view texte, QWidget* parent)
{
    auto* c = new QCheckBox(Q(texte), parent);
    c->setObjectName(nom);
    return c;
}

// With chiffres set the field comes from ChampNumero, otherwise it is a plain line edit. The
// object name is set here in both cases, so callers need not care which branch ran.
QLineEdit* Champ(const char* nom, QWidget* parent, bool chiffres = false)
{
    QLineEdit* e = chiffres ? ChampNumero(nom, parent) : new QLineEdit(parent);
    e->setObjectName(nom);
    return e;
}

// Works on the control groups filled by CreeGeneral, where a row's widget and its label sit in the
// same vector and therefore appear and disappear together.
void Montre(const std::vector<QWidget*>& controles, bool visible)
{
    for (QWidget* w : controles)
        w->setVisible(visible);
}

// A row of widgets as one widget.
QWidget* Ligne(QWidget* parent, std::initializer_list<QWidget*> controles)
{
    // Reparenting each control to the new widget lets callers create it under any parent first.
    // The stretch added at the end keeps the controls packed to the left.
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles) {
        c->setParent(w);
        l->addWidget(c);
    }
    l->addStretch();
    return w;
}

// toInt sets ok to false and returns 0 for empty, non-numeric or overflowing text, so the caller
// must test ok before using the number: a returned 0 may also be a typed 0.
int Nombre(const QLineEdit* e, bool& ok)
{
    return e->text().toInt(&ok);
}

} // namespace

// The controls of one gauge interval: its row, upper-bound label, boundary (intervals 1 to 4) or
// read-only maximum, and colour.
struct TFenPtesGraphe::TIntervalleQt {
    QWidget* Ligne = nullptr;
    QLabel* BorneSup = nullptr;
    QWidget* Borne = nullptr;      // the boundary field and its button; null for interval 5
    QLineEdit* Maximum = nullptr;
};

// The chart and the surface are kept as bare pointers and the colour service by reference, so all
// three must outlive the dialog. A null bloc is accepted: the code that uses it tests it first.
TFenPtesGraphe::TFenPtesGraphe(QWidget* proprietaire, TtplBlocQRB* bloc, TStructFenetreIntegree* surface,
                               TStructureGraphique* graphique, TDialogueCouleurSysteme& couleurSysteme)
    : TDialogueBase(proprietaire), bloc_(bloc), surface_(surface), couleurSysteme_(couleurSysteme),
      graphique_(graphique)
{
    setObjectName("TFenPtesGraphe");
    setWindowTitle(Q(tg::TitreAssistant));
    auto* page = new QVBoxLayout(this);
    pgcOnglets = new QTabWidget(this);
    pgcOnglets->setObjectName("pgcOnglets");
    page->addWidget(pgcOnglets, 1);
    {
        // The guard lives exactly as long as this block, so it covers the creation of the controls
        // and the loading by Ouvre, and has ended when TypeChange runs below.
        plat::TChargementDialogue chargement(*this);
        pgcOnglets->addTab(CreeGeneral(), Q("Général"_ansi));
        pgcOnglets->addTab(CreeSeries(), Q("Séries"_ansi));
        pgcOnglets->addTab(CreeLegende(), Q("Légende"_ansi));
        btnOk = new QPushButton("OK", this);
        btnAnnuler = new QPushButton("Annuler", this);
        page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
        connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
        connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
        // Ouvre fills controls from all three tabs, so it can only run once the three Cree calls
        // have assigned their pointers.
        Ouvre();
    }
    // The construction is over: the sub-types, then the presentation and interval rules.
    const std::string sousType = graphique_->SousTypeGraphe;
    // TypeChange empties and refills the sub-type list for the loaded type, so the stored sub-type
    // can only be selected after it. If the stored text matches no entry, the first one is taken,
    // and a type without sub-types stays at index -1.
    TypeChange();
    SelectionneTexte(cboSousTypeGraphe, sousType);
    if (cboSousTypeGraphe->currentIndex() < 0 && cboSousTypeGraphe->count() > 0)
        cboSousTypeGraphe->setCurrentIndex(0);
    // Run again although TypeChange has just done so: the presentation also depends on the
    // sub-type, which only now has its final value.
    AppliquePresentation();
    AppliqueIntervalles();
    // The minimum and maximum are typed on the general tab but repeated read-only in the gauge
    // panel. Copying them at each tab change refreshes those copies before the user sees the
    // panel.
    connect(pgcOnglets, &QTabWidget::currentChanged, this, [this] {
        CopieMinMax();
        RedessineApercu();
    });
    // Connected last, so that filling the two lists during construction does not run these
    // handlers. From here on a change of type rebuilds the sub-types, while a change of sub-type
    // only reapplies the display rules.
    ConnecteModification(cboTypeGraphe, &QComboBox::currentIndexChanged, [this] { TypeChange(); });
    ConnecteModification(cboSousTypeGraphe, &QComboBox::currentIndexChanged, [this] { AppliquePresentation(); });
    RedessineApercu();
}

// Defaulted here and not in the class because intervalles_ owns TIntervalleQt objects through
// unique_ptr, whose destruction needs the complete type, and that type is defined only in this
// source file.
TFenPtesGraphe::~TFenPtesGraphe() = default;

// Creates a read-only field whose text changes through the formula editor opened by its "..."
// button. Only the field is returned; the button is stored in a property of the field, where
// BoutonDe finds it. The caller is expected to lay both out with AvecBouton.
QLineEdit* TFenPtesGraphe::ChampFormule(const char* nom, QWidget* parent)
{
    auto* e = Champ(nom, parent);
    e->setReadOnly(true);
    auto* b = new QPushButton("...", parent);
    // The button's name derives from the field's: "edtTitre" gives "edtTitreBouton".
    b->setObjectName(plat::Q(std::string_view(nom)) + "Bouton");
    b->setFixedWidth(28);
    connect(b, &QPushButton::clicked, this, [this, e] {
        // The zones are collected at each click, so the editor gets the document's current list.
        // Without a block or a document the list is simply empty and the editor still opens.
        TListeTabStrings zones;
        if (bloc_ && bloc_->Document)
            bloc_->Document->RecenseZones(zones, true, false, false, false);
        zones.TrieCroissant();
        TParamValeurInspecteur ligne;
        // ligne only borrows the address of the local zones list, so neither may be used once this
        // handler returns. The field's text is replaced only when the editor call returns true;
        // otherwise the edited string is dropped.
        ligne.ZonesEcran = &zones;
        std::string formule = S(e->text());
        if (AppelleEditeurInspecteur(NomsEditeurs::TDlgFormule, ligne, textes::inspecteur::TypeFormule, formule, {},
                                     this))
            e->setText(Q(formule));
    });
    // The button follows the field's visibility and enabling.
    e->setProperty("bouton", QVariant::fromValue<QObject*>(b));
    return e;
}

namespace {

// Returns null for a field that did not come from ChampFormule: the missing property yields a null
// QObject, and qobject_cast passes null through. Callers therefore test the result.
QPushButton* BoutonDe(const QLineEdit* e)
{
    return qobject_cast<QPushButton*>(e->property("bouton").value<QObject*>());
}

// The formula field with its button, as one row widget.
QWidget* AvecBouton(QLineEdit* e, QWidget* parent)
{
    // Both widgets move into the new row widget, so hiding or showing that one widget acts on the
    // field and its button together. This is why the groups in CreeGeneral hold the row and not
    // the field.
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    e->setParent(w);
    l->addWidget(e, 1);
    if (QPushButton* b = BoutonDe(e)) {
        b->setParent(w);
        l->addWidget(b);
    }
    return w;
}

} // namespace

QWidget* TFenPtesGraphe::CreeGeneral()
{
    auto* onglet = new QWidget;
    auto* h = new QHBoxLayout(onglet);
    auto* g = new QGridLayout;
    h->addLayout(g, 1);
    int r = 0;
    // Adds one grid row, with the label in column 0 and the widget in column 1, then advances r.
    // When a group is given, widget and label both join it so that Montre can toggle the whole
    // row. An empty label leaves column 0 free and makes the function return null.
    auto ajoute = [&](std::string_view libelle, QWidget* w, std::vector<QWidget*>* groupe = nullptr) {
        QLabel* l = libelle.empty() ? nullptr : Libelle(libelle, onglet);
        if (l)
            g->addWidget(l, r, 0);
        g->addWidget(w, r, 1);
        if (groupe) {
            groupe->push_back(w);
            if (l)
                groupe->push_back(l);
        }
        ++r;
        return l;
    };
    std::vector<std::string> types;
    for (std::string_view t : graphe::EntreesTypes())
        types.emplace_back(t);
    cboTypeGraphe = ListeFixe("cboTypeGraphe", types, onglet);
    ajoute("Type de graphe :"_ansi, cboTypeGraphe);
    cboSousTypeGraphe = ListeFixe("cboSousTypeGraphe", {}, onglet);
    // The label is kept apart from any group because AppliquePresentation shows or hides it along
    // with the sub-type list.
    lblSousType_ = ajoute("Sous type :"_ansi, cboSousTypeGraphe);
    edtTitre = ChampFormule("edtTitre", onglet);
    ajoute("Titre :"_ansi, AvecBouton(edtTitre, onglet));
    auto* fond = new QWidget(onglet);
    auto* lf = new QHBoxLayout(fond);
    lf->setContentsMargins(0, 0, 0, 0);
    pstCouleurFond = PastilleCouleur("pstCouleurFond", lf, fond, couleurSysteme_);
    lf->addStretch();
    ajoute("Couleur de fond :"_ansi, fond);
    cacOmbre = Case("cacOmbre", "Ombre cadre"_ansi, onglet);
    cacBordure = Case("cacBordure", "Bordure cadre"_ansi, onglet);
    cacAfficherDonnees = Case("cacAfficherDonnees", "Afficher données"_ansi, onglet);
    cacAfficherValeurs = Case("cacAfficherValeurs", "Afficher valeurs"_ansi, onglet);
    cacAfficherPourcents = Case("cacAfficherPourcents", "Afficher pourcents"_ansi, onglet);
    cacAfficherObjectif = Case("cacAfficherObjectif", "Afficher la valeur maximale ou objectif"_ansi, onglet);
    cacEtiquettesVisibles = Case("cacEtiquettesVisibles", "Etiquettes visibles"_ansi, onglet);
    for (QCheckBox* c : {cacOmbre, cacBordure, cacAfficherDonnees, cacAfficherValeurs, cacAfficherPourcents,
                         cacAfficherObjectif, cacEtiquettesVisibles})
        ajoute({}, c);
    // This box joins the minimum/maximum group but also has its own visibility rule, which
    // AppliquePresentation applies after the group's so that it has the last word.
    minMax_.push_back(cacEtiquettesVisibles);
    edtDecimales = Champ("edtDecimales", onglet, true);
    edtDecimales->setText("0");
    ajoute("Nombre de décimales :"_ansi, edtDecimales, &decimales_);
    edtUnite = Champ("edtUnite", onglet);
    ajoute("Unité :"_ansi, edtUnite, &decimales_);
    auto* texte = new QWidget(onglet);
    auto* lt = new QHBoxLayout(texte);
    lt->setContentsMargins(0, 0, 0, 0);
    pstTextePourcents = PastilleCouleur("pstTextePourcents", lt, texte, couleurSysteme_);
    lt->addWidget(Libelle("Taille texte (en px)"_ansi, texte));
    cboTaillePourcents = ListeFixe("cboTaillePourcents", graphe::TaillesTexte(), texte);
    lt->addWidget(cboTaillePourcents);
    ajoute("Couleur texte"_ansi, texte, &textePourcents_);
    edtAngle = Champ("edtAngle", onglet, true);
    edtAngle->setToolTip(Q("0 = Horizontal - 90 = Vertical"_ansi));
    ajoute("Angle écriture étiquette (en degrés) :"_ansi, edtAngle, &angle_);
    edtTitreAxeX = ChampFormule("edtTitreAxeX", onglet);
    ajoute("Titre axe des X :"_ansi, AvecBouton(edtTitreAxeX, onglet), &axes_);
    edtTitreAxeY = ChampFormule("edtTitreAxeY", onglet);
    ajoute("Titre axe des Y :"_ansi, AvecBouton(edtTitreAxeY, onglet), &axes_);
    edtValeurMin = ChampFormule("edtValeurMin", onglet);
    ajoute("Valeur minimale :"_ansi, AvecBouton(edtValeurMin, onglet), &minMax_);
    edtValeurMax = ChampFormule("edtValeurMax", onglet);
    ajoute("Valeur maximale :"_ansi, AvecBouton(edtValeurMax, onglet), &minMax_);
    cacFunnelInverse = Case("cacFunnelInverse", "Présentation inversée"_ansi, onglet);
    cacFunnelHauteur = Case("cacFunnelHauteur", "Hauteur des blocs proportionnelle"_ansi, onglet);
    cacFunnelLargeur = Case("cacFunnelLargeur", "Largeur des blocs proportionnelle"_ansi, onglet);
    for (QCheckBox* c : {cacFunnelInverse, cacFunnelHauteur, cacFunnelLargeur})
        ajoute({}, c, &funnel_);
    // r is now the first unused row. Giving it all the stretch keeps the rows above packed at the
    // top when the dialog grows.
    g->setRowStretch(r, 1);
    Apercu = new TApercuGraphe(onglet);
    Apercu->setObjectName("Apercu");
    h->addWidget(Apercu, 1);
    return onglet;
}

QWidget* TFenPtesGraphe::CreeSeries()
{
    auto* onglet = new QWidget;
    auto* v = new QVBoxLayout(onglet);
    auto* source = new QGroupBox(Q("Source des données"_ansi), onglet);
    pnlSource_ = source;
    auto* ls = new QHBoxLayout(source);
    radSourceListe = new QRadioButton(Q("Zones depuis une liste standard"_ansi), source);
    radSourceListe->setObjectName("radSourceListe");
    radSourceFormulaire = new QRadioButton(Q("Zones depuis un formulaire"_ansi), source);
    radSourceFormulaire->setObjectName("radSourceFormulaire");
    ls->addWidget(radSourceListe);
    ls->addWidget(radSourceFormulaire);
    v->addWidget(source);
    // The four data panels share one column, and AppliquePresentation decides which of them are
    // visible, so their equal stretch only matters for the panel on display.
    v->addWidget(CreeListe(), 1);
    v->addWidget(CreeFormulaire(), 1);
    v->addWidget(CreeJauge(), 1);
    v->addWidget(CreeProgress(), 1);
    // clicked is emitted for user actions and not by setChecked. AppliquePresentation can
    // therefore check these buttons itself without calling itself again through this connection.
    connect(radSourceListe, &QRadioButton::clicked, this, [this] { AppliquePresentation(); });
    connect(radSourceFormulaire, &QRadioButton::clicked, this, [this] { AppliquePresentation(); });
    return onglet;
}

QWidget* TFenPtesGraphe::CreeListe()
{
    auto* p = new QGroupBox(Q("Données extraites depuis une liste standard "_ansi));
    pnlListe_ = p;
    auto* g = new QGridLayout(p);
    cboListeStandard = ListeFixe("cboListeStandard", {}, p);
    g->addWidget(Libelle("Liste standard associée :"_ansi, p), 0, 0);
    g->addWidget(cboListeStandard, 0, 1, 1, 2);
    // Builds a number field, a column list and the TChoixColonneGraphe that links the two, and
    // hands all three back through the reference parameters. It adds them to whatever layout g
    // points to at the time of the call.
    auto colonne = [&](int r, std::string_view libelle, const char* nomChamp, const char* nomListe, QLineEdit*& champ,
                       QComboBox*& liste, TChoixColonneGraphe*& choix) {
        champ = Champ(nomChamp, p, true);
        liste = ListeFixe(nomListe, {}, p);
        g->addWidget(Libelle(libelle, p), r, 0);
        g->addWidget(champ, r, 1);
        g->addWidget(liste, r, 2);
        choix = new TChoixColonneGraphe(champ, liste, this);
    };
    colonne(1, "N° de colonne de la liste contenant les étiquettes (axe des X):"_ansi, "edtColonneEtiquette",
            "cboColonneEtiquette", edtColonneEtiquette, cboColonneEtiquette, choixEtiquette_);
    pnlBulle_ = new QWidget(p);
    auto* gb = new QGridLayout(pnlBulle_);
    gb->setContentsMargins(0, 0, 0, 0);
    g->addWidget(pnlBulle_, 2, 0, 1, 3);
    {
        // The lambda captured g by reference, so pointing g at the inner grid sends the next two
        // rows into pnlBulle_, with row numbers starting again at 0. The outer grid must be
        // restored before the series widgets are added below.
        QGridLayout* principal = g;
        g = gb;
        colonne(0, "N° de colonne des valeurs (Axe Y) :"_ansi, "edtColonneValeurs2", "cboColonneValeurs2",
                edtColonneValeurs2, cboColonneValeurs2, choixValeurs2_);
        colonne(1, "N° de colonne des valeurs (Diamètre bulle) :"_ansi, "edtColonneValeurs3", "cboColonneValeurs3",
                edtColonneValeurs3, cboColonneValeurs3, choixValeurs3_);
        gb->addWidget(Libelle("Sélectionnez une colonne ci-dessus pour retrouver son numéro de colonne"_ansi, p), 2, 0,
                      1, 3);
        g = principal;
    }
    g->addWidget(Libelle("Définition des séries :"_ansi, p), 3, 0);
    lstSeries = new QTreeWidget(p);
    lstSeries->setObjectName("lstSeries");
    lstSeries->setRootIsDecorated(false);
    lstSeries->setHeaderLabels({Q("Séries"_ansi), Q("N° colonne"_ansi), "Couleur", "Type de graphe",
                                "Couleur fond courbe"});
    lstSeries->setColumnWidth(4, 1);
    g->addWidget(lstSeries, 4, 0, 1, 3);
    auto* boutons = new QHBoxLayout;
    btnAjouterSerie = new QPushButton("Ajouter", p);
    btnAjouterSerie->setObjectName("btnAjouterSerie");
    btnModifierSerie = new QPushButton("Modifier", p);
    btnModifierSerie->setObjectName("btnModifierSerie");
    btnSupprimerSerie = new QPushButton("Supprimer", p);
    btnSupprimerSerie->setObjectName("btnSupprimerSerie");
    for (QPushButton* b : {btnAjouterSerie, btnModifierSerie, btnSupprimerSerie})
        boutons->addWidget(b);
    using vues_listes::Sens;
    // The three arrays are read with the same index: entry 0 is the button "btnSerieDebut", drawn
    // "|<", moving to Sens::EnHaut. A change to the order of one must be made in the others.
    static constexpr const char* noms[] = {"btnSerieDebut", "btnSerieMonte", "btnSerieDescend", "btnSerieFin"};
    static constexpr const char* fleches[] = {"|<", "<", ">", ">|"};
    static constexpr Sens sens[] = {Sens::EnHaut, Sens::Monte, Sens::Descend, Sens::EnBas};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(fleches[i], p);
        b->setObjectName(noms[i]);
        boutons->addWidget(b);
        // The tree and series_ are passed together because row i must always show series_[i]:
        // ModifieSerie and SupprimeSerie use the row number as an index. The order reached here is
        // also the order EcritDans saves.
        connect(b, &QPushButton::clicked, this, [this, s = sens[i]] { vues_listes::Deplace(lstSeries, &series_, s); });
    }
    boutons->addStretch();
    g->addLayout(boutons, 5, 0, 1, 3);
    connect(btnAjouterSerie, &QPushButton::clicked, this, &TFenPtesGraphe::AjouteSerie);
    connect(btnModifierSerie, &QPushButton::clicked, this, &TFenPtesGraphe::ModifieSerie);
    connect(lstSeries, &QTreeWidget::itemDoubleClicked, this, &TFenPtesGraphe::ModifieSerie);
    connect(btnSupprimerSerie, &QPushButton::clicked, this, &TFenPtesGraphe::SupprimeSerie);
    // activated fires only when the user picks an entry, so the selection made by Ouvre does not
    // pass here; Ouvre fills the columns itself. The columns are reloaded before the label column
    // is looked up in them.
    connect(cboListeStandard, &QComboBox::activated, this, [this] {
        RemplitColonnes(TexteChoisi(cboListeStandard));
        choixEtiquette_->SelectionneDepuisChamp();
    });
    return p;
}

QWidget* TFenPtesGraphe::CreeFormulaire()
{
    auto* p = new QGroupBox(Q("Données extraites depuis un formulaire"_ansi));
    pnlFormulaire_ = p;
    auto* v = new QVBoxLayout(p);
    lstTableau = new QTreeWidget(p);
    lstTableau->setObjectName("lstTableau");
    lstTableau->setRootIsDecorated(false);
    lstTableau->header()->setSectionsClickable(true);
    v->addWidget(lstTableau, 1);
    auto* l = new QHBoxLayout;
    edtNombreSeries = Champ("edtNombreSeries", p, true);
    edtNombreEtiquettes = Champ("edtNombreEtiquettes", p, true);
    btnModifierTableau = new QPushButton("Modifier", p);
    btnModifierTableau->setObjectName("btnModifierTableau");
    l->addWidget(Libelle("Nombre de séries :"_ansi, p));
    l->addWidget(edtNombreSeries);
    l->addWidget(Libelle("Nombre de d'étiquettes :"_ansi, p));
    l->addWidget(edtNombreEtiquettes);
    l->addWidget(btnModifierTableau);
    l->addStretch();
    v->addLayout(l);
    // editingFinished comes on Enter or when the field loses focus, not at each keystroke, so the
    // table is not cut down while a number is half typed. For example, typing 12 does not first
    // resize it to 1.
    connect(edtNombreSeries, &QLineEdit::editingFinished, this, [this] { AjusteTableau(); });
    connect(edtNombreEtiquettes, &QLineEdit::editingFinished, this, [this] { AjusteTableau(); });
    connect(btnModifierTableau, &QPushButton::clicked, this, &TFenPtesGraphe::ModifieLigneTableau);
    connect(lstTableau, &QTreeWidget::itemDoubleClicked, this, &TFenPtesGraphe::ModifieLigneTableau);
    // Section 0 is the label column and has no name to edit. Sections from 1 upwards each stand
    // for a series, so section 2 renames the second one.
    connect(lstTableau->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c >= 1)
            RenommeSerie(c);
    });
    return p;
}

QWidget* TFenPtesGraphe::CreeJauge()
{
    auto* p = new QGroupBox(Q("Paramètres spéciaux : jauge"_ansi));
    pnlJauge_ = p;
    auto* v = new QVBoxLayout(p);
    auto* g = new QGridLayout;
    edtEtiquetteJauge = ChampFormule("edtEtiquetteJauge", p);
    edtValeurJauge = ChampFormule("edtValeurJauge", p);
    edtNbDivisions = Champ("edtNbDivisions", p, true);
    edtNbDivisions->setText("6");
    g->addWidget(Libelle("Etiquette :"_ansi, p), 0, 0);
    g->addWidget(AvecBouton(edtEtiquetteJauge, p), 0, 1);
    g->addWidget(Libelle("Valeur :"_ansi, p), 1, 0);
    g->addWidget(AvecBouton(edtValeurJauge, p), 1, 1);
    g->addWidget(Libelle("Nombre de divisions :"_ansi, p), 2, 0);
    g->addWidget(edtNbDivisions, 2, 1);
    v->addLayout(g);
    // Read-only copy of the minimum from the general tab, filled by CopieMinMax. EcritDans reads
    // the original field, not this one.
    edtMinJauge_ = Champ("edtMinJauge", p);
    edtMinJauge_->setReadOnly(true);
    v->addWidget(Ligne(p, {Libelle("Valeur minimale (borne inférieure)"_ansi, p), edtMinJauge_}));
    static constexpr const char* nomsBornes[] = {"edtBorne1", "edtBorne2", "edtBorne3", "edtBorne4"};
    static constexpr const char* nomsCases[] = {"cacIntervalle2", "cacIntervalle3", "cacIntervalle4", "cacIntervalle5"};
    // k counts the five intervals from 0. Interval 1 is always present; each later one gets a
    // check box stored at k - 1. For k = 2 that is "cacIntervalle3", kept in cacIntervalles[1] and
    // driven by cases_[1].
    for (int k = 0; k < 5; ++k) {
        if (k > 0) {
            QCheckBox* c = Case(nomsCases[k - 1], {}, p);
            cacIntervalles[static_cast<size_t>(k - 1)] = c;
            v->addWidget(c);
            // The click goes through CocheIntervalle, which works on the whole of cases_, and the
            // boxes are then set again from it. cases_, and not the check boxes, holds the real
            // state.
            connect(c, &QCheckBox::clicked, this, [this, k](bool coche) {
                graphe::CocheIntervalle(cases_, k - 1, coche);
                AppliqueIntervalles();
            });
        }
        auto i = std::make_unique<TIntervalleQt>();
        i->Ligne = new QWidget(p);
        auto* l = new QHBoxLayout(i->Ligne);
        l->setContentsMargins(16, 0, 0, 0);
        i->BorneSup = new QLabel(i->Ligne);
        l->addWidget(i->BorneSup);
        // The fifth interval has no boundary of its own, since it can only end at the maximum. Its
        // Borne stays null, which AppliqueIntervalles tests, and edtBornes has entries for k = 0
        // to 3 only.
        if (k < 4) {
            QLineEdit* borne = ChampFormule(nomsBornes[k], i->Ligne);
            edtBornes[static_cast<size_t>(k)] = borne;
            i->Borne = AvecBouton(borne, i->Ligne);
            l->addWidget(i->Borne, 1);
        }
        // Sits beside the boundary in the same row: AppliqueIntervalles shows one or the other,
        // depending on whether a further interval follows.
        i->Maximum = new QLineEdit(i->Ligne);
        i->Maximum->setReadOnly(true);
        l->addWidget(i->Maximum, 1);
        l->addWidget(Libelle("Couleur de l'intervalle"_ansi, i->Ligne));
        pstIntervalles[static_cast<size_t>(k)] =
            PastilleCouleur(QString("pstIntervalle%1").arg(k + 1), l, i->Ligne, couleurSysteme_);
        v->addWidget(i->Ligne);
        // Pushed in the order of k, so intervalles_[k] is the interval whose colour is
        // pstIntervalles[k].
        intervalles_.push_back(std::move(i));
    }
    v->addStretch();
    return p;
}

QWidget* TFenPtesGraphe::CreeProgress()
{
    auto* p = new QGroupBox(Q("Données extraites depuis un formulaire"_ansi));
    pnlProgress_ = p;
    auto* g = new QGridLayout(p);
    edtEtiquetteProgress = ChampFormule("edtEtiquetteProgress", p);
    edtValeurReelle = ChampFormule("edtValeurReelle", p);
    edtObjectif = ChampFormule("edtObjectif", p);
    cacObjectif = Case("cacObjectif", "Définir une valeur maximale ou un objectif"_ansi, p);
    g->addWidget(Libelle("Etiquette :"_ansi, p), 0, 0);
    g->addWidget(AvecBouton(edtEtiquetteProgress, p), 0, 1);
    g->addWidget(Libelle("Valeur réelle :"_ansi, p), 1, 0);
    g->addWidget(AvecBouton(edtValeurReelle, p), 1, 1);
    g->addWidget(cacObjectif, 2, 0, 1, 2);
    g->addWidget(Libelle("Valeur maximale ou objectif :"_ansi, p), 3, 0);
    g->addWidget(AvecBouton(edtObjectif, p), 3, 1);
    // Builds one colour row with its transparency list and returns the row widget, so that the
    // caller can enable or disable it as a whole. The created controls are handed back through the
    // reference parameters.
    auto ligneCouleur = [&](int r, const char* nomPastille, TPastilleCouleur*& pastille, const char* nomListe,
                            QComboBox*& transparence) {
        auto* w = new QWidget(p);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        pastille = PastilleCouleur(nomPastille, l, w, couleurSysteme_);
        l->addWidget(Libelle("Transparence (valeur de 0.1 à 1, 1=opaque) "_ansi, w));
        transparence = ListeFixe(nomListe, graphe::Transparences(), w);
        l->addWidget(transparence);
        l->addStretch();
        g->addWidget(Libelle("Couleur jauge"_ansi, p), r, 0);
        g->addWidget(w, r, 1);
        return w;
    };
    ligneCouleur(4, "pstCouleurJauge", pstCouleurJauge, "cboTransparenceJauge", cboTransparenceJauge);
    auto* texte = new QWidget(p);
    auto* lt = new QHBoxLayout(texte);
    lt->setContentsMargins(0, 0, 0, 0);
    pstTexteJauge = PastilleCouleur("pstTexteJauge", lt, texte, couleurSysteme_);
    lt->addWidget(Libelle("Taille texte (en px)"_ansi, texte));
    cboTailleJauge = ListeFixe("cboTailleJauge", graphe::TaillesTexte(), texte);
    lt->addWidget(cboTailleJauge);
    lt->addStretch();
    g->addWidget(Libelle("Couleur texte"_ansi, p), 5, 0);
    g->addWidget(texte, 5, 1);
    QWidget* objectif = ligneCouleur(6, "pstCouleurObjectif", pstCouleurObjectif, "cboTransparenceObjectif",
                                     cboTransparenceObjectif);
    g->setRowStretch(7, 1);
    // These are the controls that make sense only with a target value. AppliquePresentation
    // enables them from cacObjectif; the button is listed separately because disabling the field
    // does not disable its neighbour.
    objectif_ = {edtObjectif, BoutonDe(edtObjectif), objectif};
    // Unchecking empties the field, because no separate flag is saved: EcritDans stores only the
    // text, and Ouvre deduces the box from whether that text is empty.
    ConnecteModification(cacObjectif, &QCheckBox::toggled, [this] {
        if (!cacObjectif->isChecked())
            edtObjectif->clear();
        AppliquePresentation();
    });
    return p;
}

QWidget* TFenPtesGraphe::CreeLegende()
{
    auto* onglet = new QWidget;
    auto* v = new QVBoxLayout(onglet);
    // The message and pnlLegende_ are alternatives: AppliquePresentation shows exactly one of
    // them, depending on whether the chart has a legend.
    lblAucuneLegende_ = Libelle(tg::AucuneLegende, onglet);
    lblAucuneLegende_->setObjectName("lblAucuneLegende");
    v->addWidget(lblAucuneLegende_);
    pnlLegende_ = new QWidget(onglet);
    auto* l = new QVBoxLayout(pnlLegende_);
    cboLegende = ListeFixe("cboLegende", {"Aucune", "Est", "Ouest", "Nord", "Sud"}, pnlLegende_);
    l->addWidget(Ligne(pnlLegende_, {Libelle("Légende :"_ansi, pnlLegende_), cboLegende}));
    auto* sens = new QGroupBox(Q("Sens d'écriture des entrées de la légende"_ansi), pnlLegende_);
    auto* ls = new QHBoxLayout(sens);
    radLegendeVertical = new QRadioButton("Vertical", sens);
    radLegendeVertical->setObjectName("radLegendeVertical");
    radLegendeHorizontal = new QRadioButton("Horizontal", sens);
    radLegendeHorizontal->setObjectName("radLegendeHorizontal");
    ls->addWidget(radLegendeVertical);
    ls->addWidget(radLegendeHorizontal);
    l->addWidget(sens);
    cacBordureLegende = Case("cacBordureLegende", "Bordure légende activée"_ansi, pnlLegende_);
    l->addWidget(cacBordureLegende);
    v->addWidget(pnlLegende_);
    v->addStretch();
    return onglet;
}

// Copies the chart into the controls without changing it. The type is selected early because
// Type(), read further down, comes from that list. The sub-type is left to the constructor, which
// must first build the list of choices.
void TFenPtesGraphe::Ouvre()
{
    const TStructureGraphique& g = *graphique_;
    // zones_ is kept for ModifieLigneTableau, which passes it to the row editor.
    graphe::TableZonesGraphe(bloc_, zones_);
    SelectionneTexte(cboTypeGraphe, graphe::EntreeType(g));
    for (const std::string& l : graphe::ListesStandard(bloc_ ? bloc_->Document : nullptr, surface_))
        cboListeStandard->addItem(Q(l));
    SelectionneTexte(cboListeStandard, g.NomTableauValeurs);
    for (graphe::TSerie& s : graphe::LitSeries(g)) {
        // The series is stored before its row is created, so the title uses the new size: the
        // first row ends in 1. AfficheSerie needs both the vector entry and the row to exist.
        series_.push_back(std::make_unique<graphe::TSerie>(std::move(s)));
        new QTreeWidgetItem(lstSeries, {Q(std::string(tg::PrefixeSerie) + std::to_string(series_.size()))});
        AfficheSerie(static_cast<int>(series_.size()) - 1);
    }
    edtColonneEtiquette->setText(Q(g.NoColonneEtiquette));
    edtColonneValeurs2->setText(Q(g.NoColonneValeurs2));
    edtColonneValeurs3->setText(Q(g.NoColonneValeurs3));
    SelectionneTexte(cboLegende, g.Legende);
    (g.SensLegendeHorizontal ? radLegendeHorizontal : radLegendeVertical)->setChecked(true);
    edtTitre->setText(Q(g.Titre));
    edtTitreAxeX->setText(Q(g.TitreAxeX));
    edtTitreAxeY->setText(Q(g.TitreAxeY));
    edtValeurMin->setText(Q(g.ValeurMinimale));
    edtValeurMax->setText(Q(g.ValeurMaximale));
    edtEtiquetteJauge->setText(Q(g.EtiquetteJauge));
    // The gauge and progress panels share the same two chart fields, label and value, so both
    // pairs of controls are loaded from them. EcritDans writes back only the pair belonging to the
    // current type.
    edtEtiquetteProgress->setText(Q(g.EtiquetteJauge));
    edtValeurJauge->setText(Q(g.ValeurJauge));
    edtValeurReelle->setText(Q(g.ValeurJauge));
    edtObjectif->setText(Q(g.ValeurObjectif));
    // Whether a target exists is not stored as such: a non-empty ValeurObjectif is what checks the
    // box.
    cacObjectif->setChecked(!g.ValeurObjectif.empty());
    edtNbDivisions->setText(QString::number(g.NbDivisionsJauge));
    const std::string* bornes[] = {&g.ValeurInterval1, &g.ValeurInterval2, &g.ValeurInterval3, &g.ValeurInterval4};
    for (size_t k = 0; k < 4; ++k)
        edtBornes[k]->setText(Q(*bornes[k]));
    cases_ = graphe::CasesInitiales(g);
    const std::string* couleurs[] = {&g.CouleurInterval1, &g.CouleurInterval2, &g.CouleurInterval3,
                                     &g.CouleurInterval4, &g.CouleurInterval5};
    for (size_t k = 0; k < 5; ++k)
        pstIntervalles[k]->FixeCouleur(ConvertitHexaEnCouleur(couleurs[k]->c_str()));
    cacOmbre->setChecked(g.Ombre);
    cacBordure->setChecked(g.BordureGraphe);
    cacAfficherDonnees->setChecked(g.AfficherDonneesOk);
    cacAfficherValeurs->setChecked(g.AfficherValeursOk);
    cacAfficherPourcents->setChecked(g.AfficherPourcentsOk);
    cacAfficherObjectif->setChecked(g.AfficherValeurObjectifOk);
    cacEtiquettesVisibles->setChecked(g.EtiquettesVisibles);
    cacFunnelInverse->setChecked(g.FunnelPresentationInversee);
    cacFunnelHauteur->setChecked(g.FunnelHauteurBlocProportionnelle);
    cacFunnelLargeur->setChecked(g.FunnelLargeurBlocProportionnelle);
    cacBordureLegende->setChecked(g.BordureLegende);
    edtDecimales->setText(Q(g.NombreDecimales));
    edtUnite->setText(Q(g.Unite));
    edtAngle->setText(Q(g.AngleEtiquette));
    pstCouleurFond->FixeCouleur(ConvertitHexaEnCouleur(g.CouleurFondGraphe.c_str()));
    // Entry 0 carries the gauge colour with its transparency, entry 1 the text colour with its
    // size. EcritDans must pass them to EcritCouleurJauge in this same order.
    const auto jauge = graphe::LitCouleurJauge(g.CouleurJauge2);
    pstCouleurJauge->FixeCouleur(jauge[0].Couleur);
    SelectionneTexte(cboTransparenceJauge, jauge[0].Complement);
    pstTexteJauge->FixeCouleur(jauge[1].Couleur);
    SelectionneTexte(cboTailleJauge, jauge[1].Complement);
    const graphe::TCouleurComposee objectif = graphe::LitCouleurOpacite(g.CouleurObjectif);
    pstCouleurObjectif->FixeCouleur(objectif.Couleur);
    SelectionneTexte(cboTransparenceObjectif, objectif.Complement);
    const graphe::TCouleurComposee pourcents = graphe::LitCouleurTaille(g.ParametresPourcents);
    pstTextePourcents->FixeCouleur(pourcents.Couleur);
    SelectionneTexte(cboTaillePourcents, pourcents.Complement);
    tableau_ = graphe::LitTableau(g);
    AfficheTableau();
    // A "Bulle" chart always opens on the standard list, whatever source was saved; other types
    // follow the saved flag.
    const bool liste = Type() == "Bulle" || g.SourceDonneesAutomatique;
    (liste ? radSourceListe : radSourceFormulaire)->setChecked(true);
    pgcOnglets->setCurrentIndex(0);
    // The column lists must be filled before the loop below, because a selection has nothing to
    // land on in an empty list.
    RemplitColonnes(TexteChoisi(cboListeStandard));
    for (TChoixColonneGraphe* c : {choixEtiquette_, choixValeurs2_, choixValeurs3_})
        c->SelectionneDepuisChamp();
}

std::string TFenPtesGraphe::Type() const
{
    return TexteChoisi(cboTypeGraphe);
}

// Clearing and refilling the sub-type list can itself change its current index and so run
// AppliquePresentation through the connection. The explicit calls at the end are still needed:
// they run once the list is complete, and also when the new type has no sub-types.
void TFenPtesGraphe::TypeChange()
{
    cboSousTypeGraphe->clear();
    for (const std::string& s : graphe::SousTypes(Type()))
        cboSousTypeGraphe->addItem(Q(s));
    AppliquePresentation();
    AppliqueIntervalles();
}

// Asks graphe::Presentation what the type and sub-type allow, then applies the answer to the
// controls and redraws the preview. It hides controls without emptying them, so values typed for
// one type are still there when the user comes back to it.
void TFenPtesGraphe::AppliquePresentation()
{
    using graphe::PanneauSeries;
    const std::string type = Type();
    const graphe::TPresentation p = graphe::Presentation(type, TexteChoisi(cboSousTypeGraphe));
    lblSousType_->setVisible(p.SousType);
    cboSousTypeGraphe->setVisible(p.SousType);
    // An imposed source is checked before the panels are updated, since their visibility reads
    // these buttons. It also matters when saving: EcritDans reads radSourceFormulaire to choose
    // which data to write. With no imposed source the user's choice stays.
    if (p.Source == graphe::SourceImposee::Liste)
        radSourceListe->setChecked(true);
    else if (p.Source == graphe::SourceImposee::Formulaire)
        radSourceFormulaire->setChecked(true);
    radSourceFormulaire->setEnabled(p.ChoixFormulaire);
    edtNombreSeries->setEnabled(p.NombreSeries);
    const bool sources = p.Series == PanneauSeries::Sources;
    pnlSource_->setVisible(sources);
    // The list panel shows either alone or as one side of the source choice. With Sources and
    // radSourceListe checked, the choice box and the list are visible and the form panel is
    // hidden; with ListeSeule the list appears without the choice box.
    pnlListe_->setVisible(p.Series == PanneauSeries::ListeSeule || (sources && radSourceListe->isChecked()));
    pnlFormulaire_->setVisible(p.Series == PanneauSeries::FormulaireSeul ||
                               (sources && radSourceFormulaire->isChecked()));
    pnlJauge_->setVisible(p.Series == PanneauSeries::Jauge);
    pnlProgress_->setVisible(p.Series == PanneauSeries::Progress);
    pnlBulle_->setVisible(p.ColonnesBulle);
    pnlLegende_->setVisible(p.Legende);
    lblAucuneLegende_->setVisible(!p.Legende);
    // Three cases: 1 shows the box, 0 or a value above 1 hides it, and a negative value leaves its
    // visibility as it was.
    if (p.Ombre >= 0)
        cacOmbre->setVisible(p.Ombre == 1);
    cacAfficherDonnees->setVisible(p.AfficherDonnees);
    cacAfficherValeurs->setVisible(p.AfficherValeurs);
    cacAfficherPourcents->setVisible(p.AfficherPourcents);
    cacAfficherObjectif->setVisible(p.AfficherObjectif);
    cacAfficherValeurs->setText(Q(p.LibellesReels ? "Afficher la valeur réelle"_ansi : "Afficher valeurs"_ansi));
    cacAfficherPourcents->setText(Q(p.LibellesReels ? "Afficher le pourcentage"_ansi : "Afficher pourcents"_ansi));
    Montre(minMax_, p.MinMax);
    // Must follow the minMax_ group above, which contains this same box, or the group would
    // overwrite this setting.
    cacEtiquettesVisibles->setVisible(p.EtiquettesVisibles);
    Montre(axes_, p.TitresAxes);
    Montre(angle_, p.Angle);
    Montre(textePourcents_, p.TextePourcents);
    Montre(decimales_, p.DecimalesUnite);
    Montre(funnel_, p.OptionsFunnel);
    // The null test covers the button entry, which comes from BoutonDe and may be null.
    for (QWidget* w : objectif_)
        if (w)
            w->setEnabled(cacObjectif->isChecked());
    RedessineApercu();
}

// Redraws the gauge rows from cases_, where cases_[k] tells whether interval k + 2 exists. With
// only cases_[0] true, interval 1 shows its editable boundary, interval 2 shows the read-only
// maximum, and intervals 3 to 5 are hidden. Other chart types return at once, as their gauge panel
// is not displayed.
void TFenPtesGraphe::AppliqueIntervalles()
{
    if (Type() != "Jauge")
        return;
    for (size_t k = 0; k < 4; ++k) {
        // setChecked does not emit clicked, so putting the boxes in line with cases_ does not run
        // CocheIntervalle again.
        cacIntervalles[k]->setChecked(cases_[k]);
        const std::string n = std::to_string(k + 2);
        cacIntervalles[k]->setText(Q("Valeur " + n +
                                     std::string(cases_[k] ? " : Interval compris entre :"_ansi : " : Interval non défini"_ansi)));
    }
    for (size_t k = 0; k < 5; ++k) {
        TIntervalleQt& i = *intervalles_[k];
        i.Ligne->setVisible(k == 0 || cases_[k - 1]);
        // An interval ends at its own boundary when another one follows it, and at the chart's
        // maximum otherwise. The k < 4 test comes first because cases_ is only read for four
        // entries here.
        const bool borne = k < 4 && cases_[k];
        if (i.Borne)
            i.Borne->setVisible(borne);
        i.Maximum->setVisible(!borne);
        i.BorneSup->setText(Q(borne ? std::string("Valeur intermédiaire "_ansi) + std::to_string(k + 1) +
                                          std::string(" (borne supérieure)"_ansi)
                                    : std::string("Valeur maximale (borne supérieure)"_ansi)));
    }
    CopieMinMax();
}

void TFenPtesGraphe::CopieMinMax()
{
    edtMinJauge_->setText(edtValeurMin->text());
    // All five rows receive the maximum, visible or not, so a row that becomes the last interval
    // already shows the right value.
    for (const auto& i : intervalles_)
        i->Maximum->setText(edtValeurMax->text());
}

// When ColonnesListe returns false the three column lists keep their present content. On success
// all three receive the same columns, since each may point to any column of the list.
void TFenPtesGraphe::RemplitColonnes(const std::string& liste)
{
    std::vector<std::string> colonnes;
    if (!graphe::ColonnesListe(bloc_ ? bloc_->Document : nullptr, surface_, liste, colonnes))
        return;
    for (TChoixColonneGraphe* c : {choixEtiquette_, choixValeurs2_, choixValeurs3_})
        c->Remplit(colonnes);
}

// Rewrites columns 1 to 4 of row i from series_[i]; the title in column 0 is set when the row is
// created. The index is not checked, so the entry and the row must both exist.
void TFenPtesGraphe::AfficheSerie(int i)
{
    const graphe::TSerie& s = *series_[static_cast<size_t>(i)];
    QTreeWidgetItem* e = lstSeries->topLevelItem(i);
    e->setText(1, Q(s.Colonne));
    e->setText(2, Q(s.Couleur));
    e->setText(3, Q(s.Type));
    e->setText(4, s.Fond ? "Oui" : "Non");
}

// Callers pass a new or copied series and keep it only when the result is true, so a cancelled
// edit leaves series_ unchanged. FenPtesSeries is valid only during exec and is reset before d is
// destroyed.
bool TFenPtesGraphe::EditeSerie(graphe::TSerie& s)
{
    TFenPtesSeries d(this, TexteChoisi(cboListeStandard), s.Fond, s.Type, s.Couleur, s.Colonne, Type(), surface_,
                     couleurSysteme_);
    FenPtesSeries = &d;
    const bool ok = d.exec() == ResultatOk;
    FenPtesSeries = nullptr;
    return ok;
}

void TFenPtesGraphe::AjouteSerie()
{
    // A "Secteur" chart takes a single series, so a second is refused. This is tested only when
    // adding: switching to "Secteur" with several series already defined does not remove them.
    if (Type() == "Secteur" && !series_.empty()) {
        plat::Messages().Information(tg::Titre, tg::MsgUneSerie);
        return;
    }
    // A series refers to a column of the standard list, so one must be selected before there is
    // anything to choose from.
    if (cboListeStandard->currentIndex() < 0) {
        plat::Messages().Information(tg::Titre, tg::MsgAucuneListe);
        return;
    }
    auto s = std::make_unique<graphe::TSerie>(graphe::TSerie{{}, {}, {}, false});
    if (!EditeSerie(*s))
        return;
    // Stored only after the editor is confirmed. With two series present, the push makes the size
    // 3, the new row's title ends in 3, and the row displayed is index 2.
    series_.push_back(std::move(s));
    new QTreeWidgetItem(lstSeries, {Q(std::string(tg::PrefixeSerie) + std::to_string(series_.size()))});
    AfficheSerie(static_cast<int>(series_.size()) - 1);
}

void TFenPtesGraphe::ModifieSerie()
{
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(lstSeries);
    if (choisies.empty())
        return;
    // Works on a copy of the first selected series and moves it back on confirmation. The row is
    // then refreshed in place, so its position and title stay.
    graphe::TSerie copie = *series_[static_cast<size_t>(choisies.front())];
    if (!EditeSerie(copie))
        return;
    *series_[static_cast<size_t>(choisies.front())] = std::move(copie);
    AfficheSerie(choisies.front());
}

void TFenPtesGraphe::SupprimeSerie()
{
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(lstSeries);
    if (choisies.empty())
        return;
    // The last series cannot be deleted: the chart must keep at least one, and this is checked
    // before the confirmation question is asked.
    if (series_.size() == 1) {
        plat::Messages().Information(tg::Titre, tg::MsgSerieNecessaire);
        return;
    }
    const std::string question =
        plat::Complete(tg::FmtSuppression, {series_[static_cast<size_t>(choisies.front())]->Colonne});
    // The vector and the tree go in together, so that the remaining rows still match their series
    // by index.
    if (plat::Messages().Question(tg::TitreSuppression, question))
        SupprimeLignesSelectionnees(&series_, lstSeries);
}

// Rebuilds the whole view from tableau_: one row per label and one column per series, after the
// label column. Two series therefore give three columns. Rebuilding destroys the items, so the
// current row is lost and a caller that needs it must restore it.
void TFenPtesGraphe::AfficheTableau()
{
    QStringList entetes{"Etiquettes"};
    for (const std::string& n : tableau_.Noms)
        entetes << Q(n);
    lstTableau->clear();
    lstTableau->setColumnCount(static_cast<int>(entetes.size()));
    lstTableau->setHeaderLabels(entetes);
    for (int c = 1; c < entetes.size(); ++c)
        lstTableau->setColumnWidth(c, 150);
    for (size_t k = 0; k < tableau_.Etiquettes.size(); ++k) {
        auto* e = new QTreeWidgetItem(lstTableau, {Q(tableau_.Etiquettes[k])});
        // Valeurs is indexed by series, then by label, so Valeurs[1][0] lands in column 2 of the
        // first row. A series with fewer values than labels leaves its last cells blank.
        for (size_t l = 0; l < tableau_.Valeurs.size(); ++l)
            if (k < tableau_.Valeurs[l].size())
                e->setText(static_cast<int>(l) + 1, Q(tableau_.Valeurs[l][k]));
    }
    // The counts shown are the table's real ones, which replaces whatever was typed. setText does
    // not emit editingFinished, so this does not call AjusteTableau again.
    edtNombreSeries->setText(QString::number(tableau_.Noms.size()));
    edtNombreEtiquettes->setText(QString::number(tableau_.Etiquettes.size()));
}

// Resizes the table to the two typed counts. If either is not an integer, a message is shown,
// tableau_ and the view stay as they were, and the result is false.
bool TFenPtesGraphe::AjusteTableau()
{
    bool okSeries = false, okEtiquettes = false;
    const int series = Nombre(edtNombreSeries, okSeries), etiquettes = Nombre(edtNombreEtiquettes, okEtiquettes);
    if (!okSeries || !okEtiquettes) {
        plat::Messages().Information(tg::Titre, tg::MsgPasEntier);
        return false;
    }
    graphe::AjusteTableau(tableau_, series, etiquettes);
    AfficheTableau();
    return true;
}

void TFenPtesGraphe::ModifieLigneTableau()
{
    // The row number is taken before AjusteTableau, which rebuilds the view and with it the
    // current item. It is compared with the labels afterwards because the resize may have removed
    // that row; -1 means no row was current.
    const int ligne = lstTableau->currentItem() ? lstTableau->indexOfTopLevelItem(lstTableau->currentItem()) : -1;
    AjusteTableau();
    if (ligne < 0 || static_cast<size_t>(ligne) >= tableau_.Etiquettes.size())
        return;
    const size_t k = static_cast<size_t>(ligne);
    // Collects the row across the series, one value each in the order of tableau_.Noms. A series
    // too short to reach row k contributes an empty string, so the positions still line up with
    // the names.
    std::vector<std::string> valeurs;
    for (const auto& v : tableau_.Valeurs)
        valeurs.push_back(k < v.size() ? v[k] : std::string());
    std::string etiquette = tableau_.Etiquettes[k];
    TFenZoneEcranManuelle d(this, zones_, tableau_.Noms, valeurs, etiquette);
    if (d.exec() != ResultatOk)
        return;
    // Reached only on confirmation: the label and values were edited in local copies until here.
    tableau_.Etiquettes[k] = etiquette;
    for (size_t l = 0; l < tableau_.Valeurs.size() && l < valeurs.size(); ++l) {
        auto& v = tableau_.Valeurs[l];
        // A short series is extended just far enough: with one value and k = 3 it grows to four,
        // and entries 1 and 2 are left empty.
        if (v.size() <= k)
            v.resize(k + 1);
        v[k] = valeurs[l];
    }
    AfficheTableau();
    // The rebuild dropped the current item, so the edited row is made current again.
    lstTableau->setCurrentItem(lstTableau->topLevelItem(ligne));
}

void TFenPtesGraphe::RenommeSerie(int colonne)
{
    // Column 1 is series 0. A column of 0 would wrap round to the largest size_t and be stopped by
    // the test below, along with columns beyond the last series.
    const size_t l = static_cast<size_t>(colonne) - 1;
    if (l >= tableau_.Noms.size())
        return;
    std::string nom = tableau_.Noms[l];
    TFenNomSerieGraphique d(this, nom);
    if (d.exec() != ResultatOk)
        return;
    tableau_.Noms[l] = nom;
    // Only the header text changes, so the view need not be rebuilt and the current row is kept.
    lstTableau->headerItem()->setText(colonne, Q(nom));
}

// Writes the controls into g and leaves graphique_ and the dialog alone, which lets it serve both
// the preview and the final save. Some fields are written only for the types that use them; for
// the other types g keeps what it already held.
void TFenPtesGraphe::EcritDans(TStructureGraphique& g) const
{
    const std::string type = Type();
    graphe::AppliqueEntreeType(type, g);
    g.SousTypeGraphe = TexteChoisi(cboSousTypeGraphe);
    // An empty table is written first, and the real one only when the form is the source.
    // Otherwise a chart moved from form to list, or to a gauge, would keep its former table.
    graphe::EcritTableau({}, g);
    // Gauge and progress charts take their value from their own panels, so the source flag and the
    // series are not written for them.
    if (type != "Jauge" && type != "Progress") {
        g.SourceDonneesAutomatique = !radSourceFormulaire->isChecked();
        if (!g.SourceDonneesAutomatique) {
            graphe::EcritTableau(tableau_, g);
        } else {
            std::vector<graphe::TSerie> series;
            // series_ holds pointers so that rows can be moved and deleted, while EcritSeries
            // takes plain values, hence the copy.
            for (const auto& s : series_)
                series.push_back(*s);
            graphe::EcritSeries(series, g);
            g.NoColonneEtiquette = S(edtColonneEtiquette->text());
            g.NoColonneValeurs2 = S(edtColonneValeurs2->text());
            g.NoColonneValeurs3 = S(edtColonneValeurs3->text());
            g.NomTableauValeurs = TexteChoisi(cboListeStandard);
        }
    }
    // Read once for the two types that save it, "Progress" below and "Funnel" further down.
    const graphe::TCouleurComposee pourcents{pstTextePourcents->Couleur(), TexteChoisi(cboTaillePourcents)};
    if (type == "Progress") {
        g.EtiquetteJauge = S(edtEtiquetteProgress->text());
        g.ValeurJauge = S(edtValeurReelle->text());
        g.ValeurObjectif = S(edtObjectif->text());
        g.CouleurJauge2 = graphe::EcritCouleurJauge({pstCouleurJauge->Couleur(), TexteChoisi(cboTransparenceJauge)},
                                                    {pstTexteJauge->Couleur(), TexteChoisi(cboTailleJauge)});
        g.CouleurObjectif =
            graphe::EcritCouleurOpacite({pstCouleurObjectif->Couleur(), TexteChoisi(cboTransparenceObjectif)});
        g.ParametresPourcents = graphe::EcritCouleurTaille(pourcents);
    }
    if (type == "Jauge") {
        g.EtiquetteJauge = S(edtEtiquetteJauge->text());
        g.ValeurJauge = S(edtValeurJauge->text());
        // An empty number of divisions is written 0, which the zone line leaves out.
        g.NbDivisionsJauge = edtNbDivisions->text().toInt();
        std::string* bornes[] = {&g.ValeurInterval1, &g.ValeurInterval2, &g.ValeurInterval3, &g.ValeurInterval4};
        for (size_t k = 0; k < 4; ++k)
            *bornes[k] = S(edtBornes[k]->text());
        std::string* couleurs[] = {&g.CouleurInterval1, &g.CouleurInterval2, &g.CouleurInterval3,
                                   &g.CouleurInterval4, &g.CouleurInterval5};
        // All five colours are written, including those of hidden intervals, so an interval
        // enabled again later gets its colour back.
        for (size_t k = 0; k < 5; ++k)
            *couleurs[k] = ConvertitCouleurEnHexa(pstIntervalles[k]->Couleur());
    }
    // These fields are written for every type, even when their controls are hidden, so a hidden
    // field saves the value it last held.
    g.Titre = S(edtTitre->text());
    g.TitreAxeX = S(edtTitreAxeX->text());
    g.TitreAxeY = S(edtTitreAxeY->text());
    g.ValeurMinimale = S(edtValeurMin->text());
    g.ValeurMaximale = S(edtValeurMax->text());
    g.BordureGraphe = cacBordure->isChecked();
    g.Ombre = cacOmbre->isChecked();
    if (type == "Funnel") {
        g.FunnelPresentationInversee = cacFunnelInverse->isChecked();
        g.FunnelHauteurBlocProportionnelle = cacFunnelHauteur->isChecked();
        g.FunnelLargeurBlocProportionnelle = cacFunnelLargeur->isChecked();
        g.ParametresPourcents = graphe::EcritCouleurTaille(pourcents);
    }
    g.AfficherDonneesOk = cacAfficherDonnees->isChecked();
    g.AfficherValeursOk = cacAfficherValeurs->isChecked();
    g.AfficherValeurObjectifOk = cacAfficherObjectif->isChecked();
    g.AfficherPourcentsOk = cacAfficherPourcents->isChecked();
    g.NombreDecimales = S(edtDecimales->text());
    g.Unite = S(edtUnite->text());
    g.EtiquettesVisibles = cacEtiquettesVisibles->isChecked();
    g.AngleEtiquette = S(edtAngle->text());
    g.Legende = TexteChoisi(cboLegende);
    g.SensLegendeHorizontal = radLegendeHorizontal->isChecked();
    g.BordureLegende = cacBordureLegende->isChecked();
    g.CouleurFondGraphe = ConvertitCouleurEnHexa(pstCouleurFond->Couleur());
}

void TFenPtesGraphe::RedessineApercu()
{
    // CreeGeneral creates Apercu before the other tabs exist, and btnOk is created after all of
    // them. Testing both keeps EcritDans from reading controls that have not been built yet.
    if (!Apercu || !btnOk)
        return;
    // EcritDans starts from a copy of the chart because it does not write every field; those it
    // skips keep their present values in the drawing.
    TStructureGraphique copie(*graphique_);
    EcritDans(copie);
    Apercu->Dessine(copie);
}

// The only place in the dialog that changes the caller's chart. It has no condition for refusing,
// so it always returns true.
bool TFenPtesGraphe::ValideOk()
{
    EcritDans(*graphique_);
    return true;
}

namespace {

// The chart of a "Graphes" row, edited in place; the cell shows its type entry.
bool EditeGraphique(TAppelEditeur& a)
{
    // A row without a chart has nothing to edit, so the call returns false and the cell's value is
    // not changed.
    TStructureGraphique* g = a.Ligne.Graphique;
    if (!g)
        return false;
    // The static_casts are not checked at run time: the caller must have stored a QWidget and a
    // TStructFenetreIntegree, or null, in these fields.
    TFenPtesGraphe d(static_cast<QWidget*>(a.Fenetre), a.Ligne.BlocQRB,
                     static_cast<TStructFenetreIntegree*>(a.Ligne.DonneesSurface), g,
                     ServicesInstallesInspecteur().CouleurSysteme);
    FenPtesGraphe = &d;
    const bool ok = d.exec() == plat::TDialogueBase::ResultatOk;
    FenPtesGraphe = nullptr;
    // The entry is computed from g after the dialog has written to it, so the cell shows the new
    // type. On cancel the value is left alone.
    if (ok)
        a.Valeur = graphe::EntreeType(*g);
    return ok;
}

} // namespace

// Ties EditeGraphique to its editor name. It must run before the inspector looks that name up.
void EnregistreEditeurGraphe()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenPtesGraphe, EditeGraphique);
}
