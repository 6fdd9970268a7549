/*
 * Edits the columns of a simplified list, where a column is a pair of zones: one on the heading
 * surface and one on the body surface. The constructor reads the pairs into Colonnes and adds a
 * tree row for each; row i shows Colonnes[i], and handlers go from the selected row to its pair
 * through that match. A handler changes the pair, often through another dialog, then redraws its
 * row. ValideOk hands the pairs, the heading class and the conditional class to the screen block.
 * The four formula and style entries of simplified entry don't wait for that step: they reach the
 * body form when their own dialog is accepted.
 */
#include "inspector/qt/FAssistantSimplifie.h"

#include <utility>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "inspector/qt/FAssistantID.h"
#include "inspector/qt/FAssistantSimplifieProprietes.h"
#include "inspector/qt/FPtesSaisieListeStandard.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TextesInspecteur.h"
#include "zones/ZoneTypeHTMLChamp.h"

TFenAssistantSimplifie* FenAssistantSimplifie = nullptr;

using namespace plat::litteraux;

namespace {

using plat::Q;

// The parent owns the button, so callers keep plain pointers. An empty `bulle` leaves the button
// without a tooltip.
QPushButton* Bouton(const char* nom, std::string_view texte, std::string_view bulle, QWidget* parent)
{
    auto* b = new QPushButton(Q(texte), parent);
    b->setObjectName(nom);
    if (!bulle.empty())
        b->setToolTip(Q(bulle));
    return b;
}

// The order must match Entrees() in btnPtesSaisieClick, which pairs the two by index: 0 and 1 are
// the formulas (always, on creation), 2 and 3 the styles in the same order.
constexpr const char* EntreesFormules[] = {"tpl_formule_lst_toujours", "tpl_formule_creation", "tpl_style_toujours",
                                           "tpl_style_creation"};

} // namespace

// The order of the steps matters: the controls are built first, the rows added next, because
// AjouteColonne calls ActualiseBoutons, which touches nearly every button of the column bar. The
// enabling timer comes last.
TFenAssistantSimplifie::TFenAssistantSimplifie(QWidget* proprietaire, TtplBlocQRB* bloc,
                                               TDialoguesAssistantID& dialoguesID)
    : TDialogueBase(proprietaire), bloc_(bloc), dialoguesID_(dialoguesID)
{
    setObjectName("TFenAssistantSimplifie");
    setWindowTitle(Q("Colonnes de la liste simplifiée"_ansi));
    resize(900, 520);
    std::vector<TFormulaireQRB*> formulaires;
    bloc->RecenseFormulaires(formulaires);
    // The first form found is the heading and the second the body. A block with a single form
    // leaves SurfaceCorps null; the list then opens empty and ValideOk writes nothing.
    SurfaceEntete = formulaires.size() > 0 ? formulaires[0]->Surface : nullptr;
    SurfaceCorps = formulaires.size() > 1 ? formulaires[1]->Surface : nullptr;

    auto* v = new QVBoxLayout(this);
    lstChampsSelectionnes = new QTreeWidget(this);
    lstChampsSelectionnes->setObjectName("lstChampsSelectionnes");
    lstChampsSelectionnes->setToolTip("Champs de la liste");
    lstChampsSelectionnes->setRootIsDecorated(false);
    lstChampsSelectionnes->setSelectionMode(QAbstractItemView::SingleSelection);
    lstChampsSelectionnes->setHeaderLabels({"Titre", "Id zone", "Type", Q("Tâche associée"_ansi), "Largeur", "Hauteur"});
    for (int c = 0; c < 6; ++c)
        lstChampsSelectionnes->setColumnWidth(c, c == 0 ? 150 : c == 1 ? 500 : c == 3 ? 180 : 100);
    auto* haut = new QHBoxLayout;
    haut->addWidget(lstChampsSelectionnes, 1);
    auto* fleches = new QVBoxLayout;
    using vues_listes::Sens;
    static constexpr const char* noms[] = {"btn_critere_position_debut", "btn_critere_recule_un", "btn_critere_avance_un",
                                           "btn_critere_position_fin"};
    static constexpr const char* textes[] = {"|<", "<", ">", ">|"};
    // The three arrays run in parallel: index i ties a button's name, its caption and its
    // direction, so an entry added to one needs its match in the others and in the loop bound.
    static constexpr Sens sens[] = {Sens::EnHaut, Sens::Monte, Sens::Descend, Sens::EnBas};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = Bouton(noms[i], textes[i], {}, this);
        fleches->addWidget(b);
        // The direction is copied into the lambda, as `i` is gone when the click comes. The tree
        // and Colonnes are passed together so that row i still shows Colonnes[i] after the move.
        connect(b, &QPushButton::clicked, this, [this, s = sens[i]] {
            vues_listes::Deplace(lstChampsSelectionnes, &Colonnes, s);
        });
    }
    fleches->addStretch();
    haut->addLayout(fleches);
    v->addLayout(haut, 1);

    auto* boutons = new QHBoxLayout;
    btnAjouter = Bouton("btnAjouter", "+", "Ajouter champ", this);
    btnAjouterImage = Bouton("btnAjouterImage", "+img", "Ajouter image", this);
    btnSupprimerZone = Bouton("btnSupprimerZone", "-", "Supprimer", this);
    btnModifierZone = Bouton("btnModifierZone", "...", "Accès à l'ensemble des propriétés"_ansi, this);
    btnIdZone = Bouton("btnIdZone", "Id", "Id zone", this);
    btnPtesVisible = Bouton("btnPtesVisible", "V", "Colonne invisible/visible", this);
    btnTache = Bouton("btnTache", "T", "Tâche associée"_ansi, this);
    btnPtesSaisie = Bouton("btnPtesSaisie", "S", "Saisie simplifiée"_ansi, this);
    for (QPushButton* b : {btnAjouter, btnAjouterImage, btnSupprimerZone, btnModifierZone, btnIdZone, btnPtesVisible,
                           btnTache, btnPtesSaisie})
        boutons->addWidget(b);
    lblTitre = new QLabel("Titre :", this);
    lblTitre->setObjectName("lblTitre");
    edtTitre = new QLineEdit(this);
    edtTitre->setObjectName("edtTitre");
    btnTitre = Bouton("btnTitre", "OK", "Valide le titre", this);
    boutons->addWidget(lblTitre);
    boutons->addWidget(edtTitre, 1);
    boutons->addWidget(btnTitre);
    v->addLayout(boutons);

    auto* options = new QGroupBox(Q("Paramètres spécifiques facultatifs"_ansi), this);
    auto* g = new QGridLayout(options);
    g->addWidget(new QLabel(Q("Classe CSS spécifique pour la ligne d'entête :"_ansi), options), 0, 0);
    cboClasseCSS_ligneEntete = new QComboBox(options);
    cboClasseCSS_ligneEntete->setObjectName("cboClasseCSS_ligneEntete");
    cboClasseCSS_ligneEntete->setEditable(true);
    g->addWidget(cboClasseCSS_ligneEntete, 0, 1);
    btnStyleLigne = Bouton("btnStyleLigne", "Classe CSS spécifique conditionnelle pour une ligne de corps"_ansi, {}, options);
    g->addWidget(btnStyleLigne, 1, 0, 1, 2);
    v->addWidget(options);
    btnOk = Bouton("btnOk", "Ok", {}, this);
    btnAnnuler = Bouton("btnAnnuler", "Annuler", {}, this);
    v->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    connect(btnAjouter, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnAjouterClick);
    connect(btnAjouterImage, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnAjouterImageClick);
    connect(btnModifierZone, &QPushButton::clicked, this, &TFenAssistantSimplifie::ModifieColonne);
    // The signal carries an item and a column, which Qt drops for a slot without parameters.
    // ModifieColonne works from the selection instead.
    connect(lstChampsSelectionnes, &QTreeWidget::itemDoubleClicked, this, &TFenAssistantSimplifie::ModifieColonne);
    connect(btnSupprimerZone, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnSupprimerZoneClick);
    connect(btnIdZone, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnIdZoneClick);
    connect(btnPtesVisible, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnPtesVisibleClick);
    connect(btnTache, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnTacheClick);
    connect(btnTitre, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnTitreClick);
    connect(btnPtesSaisie, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnPtesSaisieClick);
    connect(btnStyleLigne, &QPushButton::clicked, this, &TFenAssistantSimplifie::btnStyleLigneClick);
    // This signal also fires from the selection changes that the code makes itself, as in
    // AjouteColonne, so ActualiseBoutons has to cope with an empty selection.
    connect(lstChampsSelectionnes, &QTreeWidget::itemSelectionChanged, this, &TFenAssistantSimplifie::ActualiseBoutons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // The heading class, the conditional class, then the columns.
    TListeStrings classes;
    // Without a class manager the list offers just the blank entry, but a class can still be typed
    // in the editable combo.
    if (GestionnaireClasseCSS) {
        GestionnaireClasseCSS->RemplitListeClasses(classes, 10, 0);
    }
    // The blank entry is added before the sorted names so that it stays on top; it stands for no
    // specific class.
    cboClasseCSS_ligneEntete->addItem(QString());
    QStringList tri;
    for (int i = 0; i < classes.DonneNombre(); ++i)
        if (const std::string* c = classes.DonneChaine(i))
            tri << Q(*c);
    tri.sort(Qt::CaseInsensitive);
    cboClasseCSS_ligneEntete->addItems(tri);
    // The text is set directly rather than by picking an entry, so a class that is missing from
    // the list is still shown and written back on OK.
    if (SurfaceEntete)
        cboClasseCSS_ligneEntete->setEditText(Q(SurfaceEntete->ClasseCSS));
    // Without a tpl_config block StyleLigneCorps keeps its initial value.
    if (const TtplBlocQRB* config = bloc->ChercheBloc("tpl_config", true))
        StyleLigneCorps = config->LitParametre("StyleLigneCorps");
    // Both surfaces are needed, since a column has a zone on each.
    if (SurfaceEntete && SurfaceCorps)
        for (auto& c : LitColonnes(*SurfaceEntete, *SurfaceCorps, bloc))
            AjouteColonne(std::move(c));
    lstChampsSelectionnes->clearSelection();
    // AjouteColonne leaves the last row selected, hence the clearing above. The explicit call is
    // for an empty list: nothing is deselected there, no signal fires, and the buttons would stay
    // visible without a column.
    ActualiseBoutons();
    // The list and the buttons that act on it wake up at the timer's first tick.
    for (QWidget* w : std::initializer_list<QWidget*>{lstChampsSelectionnes, cboClasseCSS_ligneEntete, btnStyleLigne,
                                                      btnAjouter, btnAjouterImage, btnModifierZone, btnSupprimerZone})
        w->setEnabled(false);
    // The tick needs a running event loop, so the controls wake up about 200 ms after it can
    // process the timer. The handler stops the timer, which makes it fire once. Both widget lists
    // must stay identical: a control named just in the first would remain disabled.
    Minuterie = new QTimer(this);
    Minuterie->setObjectName("Minuterie");
    Minuterie->setInterval(200);
    connect(Minuterie, &QTimer::timeout, this, [this] {
        Minuterie->stop();
        for (QWidget* w : std::initializer_list<QWidget*>{lstChampsSelectionnes, cboClasseCSS_ligneEntete, btnStyleLigne,
                                                          btnAjouter, btnAjouterImage, btnModifierZone,
                                                          btnSupprimerZone})
            w->setEnabled(true);
    });
    Minuterie->start();
}

TFenAssistantSimplifie::~TFenAssistantSimplifie() = default;

// Gives -1 when nothing is selected, and also when the row has no column behind it: with three
// columns, row 3 gives -1. Callers can therefore index Colonnes with any result that isn't
// negative.
int TFenAssistantSimplifie::IndiceSelection() const
{
    const std::vector<int> l = vues_listes::LignesSelectionnees(lstChampsSelectionnes);
    return l.empty() || static_cast<size_t>(l.front()) >= Colonnes.size() ? -1 : l.front();
}

// The pointer is borrowed from Colonnes. It survives reordering or growth of the vector, because
// the columns live on the heap, but not the removal of its column.
TStructUneColonneAssistant* TFenAssistantSimplifie::Selection() const
{
    const int i = IndiceSelection();
    return i < 0 ? nullptr : Colonnes[static_cast<size_t>(i)].get();
}

// Row i and Colonnes[i] must both exist. Visibility is read from the body zone alone, which is why
// the handlers copy that flag to the heading. A hidden column is shown in italics on grey; empty
// brushes give a visible one its default colours back.
void TFenAssistantSimplifie::RemplitLigne(int i)
{
    const TStructUneColonneAssistant& c = *Colonnes[static_cast<size_t>(i)];
    QTreeWidgetItem* e = lstChampsSelectionnes->topLevelItem(i);
    const auto textes = TextesColonne(c);
    const bool gris = c.Corps->Invisible;
    QFont police = e->font(0);
    police.setItalic(gris);
    for (int k = 0; k < 6; ++k) {
        e->setText(k, Q(textes[static_cast<size_t>(k)]));
        e->setFont(k, police);
        e->setBackground(k, gris ? QBrush(QColor(192, 192, 192)) : QBrush());
        e->setForeground(k, gris ? QBrush(Qt::black) : QBrush());
    }
}

// Takes ownership of the pair. The column is stored before its row is filled because RemplitLigne
// reads it from Colonnes: with four columns present, the new one gets index 4 and the tree item,
// appended at the end, is row 4 too.
void TFenAssistantSimplifie::AjouteColonne(std::unique_ptr<TStructUneColonneAssistant> c)
{
    Colonnes.push_back(std::move(c));
    auto* e = new QTreeWidgetItem(lstChampsSelectionnes);
    RemplitLigne(static_cast<int>(Colonnes.size()) - 1);
    lstChampsSelectionnes->clearSelection();
    e->setSelected(true);
    lstChampsSelectionnes->setCurrentItem(e);
    lstChampsSelectionnes->setFocus();
    ActualiseBoutons();
}

// Hides everything that depends on a column, then shows what suits the selected one, so no button
// is left over from the previous selection. The title box is refilled from the column each time;
// text typed there counts only once btnTitre has stored it.
void TFenAssistantSimplifie::ActualiseBoutons()
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnPtesVisible, btnIdZone, btnTache, edtTitre, btnTitre, lblTitre,
                                                      btnModifierZone, btnSupprimerZone, btnPtesSaisie})
        w->hide();
    edtTitre->clear();
    const TStructUneColonneAssistant* c = Selection();
    if (!c)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{btnPtesVisible, btnIdZone, btnTache, btnModifierZone,
                                                      btnSupprimerZone})
        w->show();
    // A title can be edited here just for a label heading; btnTitreClick tests the same condition.
    if (c->Entete->CodeType == ZONE_LIBELLE) {
        lblTitre->show();
        edtTitre->show();
        btnTitre->show();
        edtTitre->setText(Q(TitreColonne(c->Entete)));
    }
    // Simplified entry is offered for a field body that names a database field.
    const bool saisie = bloc_->Document && bloc_->Document->LitConfig(bloc_, "AutoriserModificationListeStandard") == "1";
    // The option must read exactly "1". Without a document, a database manager or a matching field
    // the button stays hidden.
    if (saisie && c->Corps->CodeType == ZONE_CHAMP && GestionnaireBDD && GestionnaireBDD->ChercheChamp(c->Corps->Id))
        btnPtesSaisie->show();
}

// Runs the identifier wizard with no forced kind and every kind permitted. `id` is the caller's
// copy, which the caller stores in the zone once it has checked it, whereas the private virtual
// query, its type and its plain values are bound directly to the body zone. True on OK.
bool TFenAssistantSimplifie::EditeIdentifiant(TStructUneColonneAssistant& c, std::string& id)
{
    TTableauZoneType& z = *c.Corps;
    // The wizard receives a plain pointer to this list, so it must exist beforehand; the zone
    // keeps ownership.
    if (!z.ValeurVirtuellePrivee)
        z.ValeurVirtuellePrivee = std::make_unique<TListeStrings>();
    TFenAssistantID d(this, bloc_, &id, z.CodeType, false, false, true, &z.RequeteVirtuellePrivee,
                      &z.TypeRequeteVirtuellePrivee, z.ValeurVirtuellePrivee.get(), -1, dialoguesID_);
    return d.exec() == ResultatOk;
}

// Keeps identifiers unique among the body zones and tells the user about a clash, so callers just
// return. `sauf` is the column being edited: without it, confirming a column's unchanged
// identifier would report the column as its own duplicate.
bool TFenAssistantSimplifie::ColonneLibre(const std::string& id, const TStructUneColonneAssistant* sauf) const
{
    if (!ColonneDuCorps(Colonnes, id, sauf))
        return true;
    plat::Messages().Information(textes::inspecteur::TitreInformation,
                                 plat::Complete("La colonne <%s> est déjà dans la liste"_ansi, {id}));
    return false;
}

void TFenAssistantSimplifie::btnAjouterClick()
{
    // The new pair belongs to this local until AjouteColonne takes it, so leaving early discards
    // it and the list is untouched.
    auto c = std::make_unique<TStructUneColonneAssistant>(NouvelleZoneColonne(ZONE_LIBELLE, SurfaceEntete, bloc_),
                                                          NouvelleZoneColonne(ZONE_CHAMP, SurfaceCorps, bloc_));
    std::string id = c->Corps->Id;
    if (!EditeIdentifiant(*c, id) || !ColonneLibre(id, nullptr))
        return;
    // For a database field the heading takes the field's first text as its title. With another
    // kind of identifier, or a field without texts, it keeps the title it was created with.
    if (const TChampBDD* champ = GestionnaireBDD ? GestionnaireBDD->ChercheChamp(id) : nullptr)
        if (!champ->Textes.empty() && champ->Textes.front())
            FixeTitreColonne(c->Entete, champ->Textes.front()->Texte);
    // Must precede AjouteColonne, which draws the row from the zone.
    c->Corps->Id = id;
    AjouteColonne(std::move(c));
}

// An image column is set up in the full properties dialog rather than the identifier wizard, and
// joins the list after OK.
void TFenAssistantSimplifie::btnAjouterImageClick()
{
    auto c = std::make_unique<TStructUneColonneAssistant>(NouvelleZoneColonne(ZONE_LIBELLE, SurfaceEntete, bloc_),
                                                          NouvelleZoneColonne(ZONE_IMAGE, SurfaceCorps, bloc_));
    TFenAssistantSimplifieProprietes d(this, bloc_, SurfaceCorps, SurfaceEntete, c.get());
    // The dialog lives on the stack, so the global pointer is set just for the modal run and
    // cleared before the dialog is destroyed. ModifieColonne follows the same pattern.
    FenAssistantSimplifieProprietes = &d;
    const bool ok = d.exec() == ResultatOk;
    FenAssistantSimplifieProprietes = nullptr;
    if (ok)
        AjouteColonne(std::move(c));
}

void TFenAssistantSimplifie::ModifieColonne()
{
    TStructUneColonneAssistant* c = Selection();
    if (!c)
        return;
    TFenAssistantSimplifieProprietes d(this, bloc_, SurfaceCorps, SurfaceEntete, c);
    FenAssistantSimplifieProprietes = &d;
    const bool ok = d.exec() == ResultatOk;
    FenAssistantSimplifieProprietes = nullptr;
    if (!ok)
        return;
    // The properties dialog may have changed the body's visibility; the heading follows so that
    // the column shows or hides as a whole.
    c->Entete->Invisible = c->Corps->Invisible;
    RemplitLigne(IndiceSelection());
    ActualiseBoutons();
}

void TFenAssistantSimplifie::btnSupprimerZoneClick()
{
    const TStructUneColonneAssistant* c = Selection();
    if (!c)
        return;
    const std::string question = plat::Complete("Confirmer la suppression de la colonne <%s>"_ansi, {c->Corps->Id});
    // The tree and Colonnes go in together so that rows and columns stay matched. `c` must not be
    // used after this call, which is why the question text is built first.
    if (plat::Messages().Question("Suppression", question))
        SupprimeLignesSelectionnees(&Colonnes, lstChampsSelectionnes);
    ActualiseBoutons();
}

void TFenAssistantSimplifie::btnIdZoneClick()
{
    TStructUneColonneAssistant* c = Selection();
    if (!c)
        return;
    // The wizard works on a copy: a cancelled run or a duplicate leaves the zone's identifier as
    // it was.
    std::string id = c->Corps->Id;
    if (!EditeIdentifiant(*c, id) || !ColonneLibre(id, c))
        return;
    c->Corps->Id = id;
    RemplitLigne(IndiceSelection());
    ActualiseBoutons();
}

void TFenAssistantSimplifie::btnPtesVisibleClick()
{
    TStructUneColonneAssistant* c = Selection();
    if (!c)
        return;
    c->Corps->Invisible = !c->Corps->Invisible;
    // The heading copies the body instead of toggling its own flag, so a mismatched pair is
    // brought back in step: a visible body with a hidden heading becomes hidden on both sides.
    c->Entete->Invisible = c->Corps->Invisible;
    RemplitLigne(IndiceSelection());
}

void TFenAssistantSimplifie::btnTacheClick()
{
    TStructUneColonneAssistant* c = Selection();
    if (!c)
        return;
    TParamValeurInspecteur ligne;
    ligne.BlocQRB = bloc_;
    // The link editor changes this copy, and the zone takes the new key when the editor reports
    // success.
    std::string cle = c->Corps->NomCleLien;
    if (!AppelleEditeurInspecteur(NomsEditeurs::TFenListeLiens, ligne, textes::inspecteur::TypeLien, cle, {}, this))
        return;
    c->Corps->NomCleLien = cle;
    RemplitLigne(IndiceSelection());
}

void TFenAssistantSimplifie::btnTitreClick()
{
    TStructUneColonneAssistant* c = Selection();
    if (!c || c->Entete->CodeType != ZONE_LIBELLE)
        return;
    FixeTitreColonne(c->Entete, plat::DepuisQString(edtTitre->text()));
    RemplitLigne(IndiceSelection());
}

// Loads the field's simplified-entry settings into an inspector row, lets the dialog edit that
// row, then copies the result back to the zone and the body form. Up to the OK test the zone is
// just read.
void TFenAssistantSimplifie::btnPtesSaisieClick()
{
    TStructUneColonneAssistant* c = Selection();
    if (!c || c->Corps->CodeType != ZONE_CHAMP || !SurfaceCorps)
        return;
    // The cast is unchecked and relies on the ZONE_CHAMP test above.
    auto& b = static_cast<TZoneTypeHTMLChamp&>(*c->Corps);
    const TChampBDD* champ = GestionnaireBDD ? GestionnaireBDD->ChercheChamp(b.Id) : nullptr;
    TListeTabStrings zones;
    if (bloc_->Document)
        bloc_->Document->RecenseZones(zones, true, false, true, false);
    zones.TrieCroissant();
    // The four entries live in the form rather than in the zone, and are looked up by entry name
    // and zone identifier.
    TFormulaireQRB* formulaire = SurfaceCorps->Formulaire;
    std::string entrees[4];
    for (int i = 0; i < 4; ++i)
        entrees[i] = TFormulaireQRB::LitFormuleZone(formulaire, EntreesFormules[i], b.Id);
    // The dialog edits this local copy through a pointer, so it must outlive the dialog. A zone
    // without button settings starts from the defaults and gets its own structure on OK.
    TStructBoutonsMemoHTML boutons;
    if (b.BoutonsHTML)
        boutons = *b.BoutonsHTML;
    TParamValeurInspecteur ligne;
    // The row's value has the opposite sense of the flag: a locked field gives "Non", and on the
    // way back any answer other than "Oui" locks it.
    ligne.Valeur = b.ZoneNonModifiableSaisieSimplifiee ? "Non" : "Oui";
    // The body surface's own processing block takes precedence over the list's block.
    ligne.BlocQRB = SurfaceCorps->Traitement ? SurfaceCorps->Traitement : bloc_;
    ligne.ZonesEcran = &zones;
    ligne.SaisieSimplifiee.TableBaseSaisie =
        bloc_->Document ? bloc_->Document->LitConfig(bloc_, "TableBaseSaisieSimplifieListeStandard") : std::string();
    ligne.SaisieSimplifiee.TableAide = b.NomCleAide;
    ligne.SaisieSimplifiee.ParametresCombo = b.NomCleCombo;
    ligne.SaisieSimplifiee.ZoneObligatoire = b.Obligatoire;
    ligne.SaisieSimplifiee.FormuleToujours = entrees[0];
    ligne.SaisieSimplifiee.FormuleCreation = entrees[1];
    ligne.SaisieSimplifiee.StyleToujours = entrees[2];
    ligne.SaisieSimplifiee.StyleCreation = entrees[3];
    ligne.BoutonsMemoHTML = &boutons;
    TFenPtesColonneSaisieListeStandard d(this, &ligne, champ);
    if (d.exec() != ResultatOk)
        return;
    b.Obligatoire = ligne.SaisieSimplifiee.ZoneObligatoire;
    b.ZoneNonModifiableSaisieSimplifiee = ligne.Valeur != "Oui";
    b.NomCleAide = ligne.SaisieSimplifiee.TableAide;
    b.NomCleCombo = ligne.SaisieSimplifiee.ParametresCombo;
    if (!b.BoutonsHTML)
        b.BoutonsHTML = std::make_unique<TStructBoutonsMemoHTML>();
    *b.BoutonsHTML = boutons;
    // The four entries go into the body form at once.
    const auto valeurs = std::as_const(ligne.SaisieSimplifiee).Entrees();
    // An empty entry is removed from the form instead of being stored as an empty formula. For
    // example, clearing the third one deletes "tpl_style_toujours" for this zone.
    for (int i = 0; i < 4; ++i) {
        if (valeurs[static_cast<size_t>(i)]->empty())
            TFormulaireQRB::SupprimeFormuleZone(formulaire, EntreesFormules[i], b.Id);
        else
            TFormulaireQRB::EcritFormuleZone(formulaire, EntreesFormules[i], b.Id, *valeurs[static_cast<size_t>(i)]);
    }
}

void TFenAssistantSimplifie::btnStyleLigneClick()
{
    // Stays false without a document, so that case ends in the same message as a list with no
    // table defined.
    bool trouve = false;
    const std::string tables = bloc_->Document ? bloc_->Document->LitConfig(bloc_, "TableBDD", &trouve) : std::string();
    if (!trouve) {
        plat::Messages().Information(textes::inspecteur::TitreInformation,
                                     "Table BDD non définie pour cette liste"_ansi);
        return;
    }
    TListeTabStrings champs;
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChampsDetailles(champs, tables, false);
    TParamValeurInspecteur ligne;
    ligne.ChampsBDD = &champs;
    // The editor works on a copy; an accepted formula is held in StyleLigneCorps and reaches the
    // block in ValideOk.
    std::string formule = StyleLigneCorps;
    if (AppelleEditeurInspecteur(NomsEditeurs::TDlgFormule, ligne, textes::inspecteur::TypeFormule, formule, {},
                                 this))
        StyleLigneCorps = formule;
}

// Returns true on every path, so it never keeps the dialog open. When a surface is missing there
// is no pair of forms to write to, and the block is left alone.
bool TFenAssistantSimplifie::ValideOk()
{
    if (!SurfaceEntete || !SurfaceCorps)
        return true;
    // Runs before AppliqueReglagesListe, which needs to know whether a column rests on a
    // sub-formula. The user is told about deferred loading just when that second call returns
    // true.
    const bool sousFormule = RemplaceZones(Colonnes, *SurfaceEntete, *SurfaceCorps, GestionnaireBDD);
    SurfaceEntete->ClasseCSS = plat::DepuisQString(cboClasseCSS_ligneEntete->currentText());
    if (AppliqueReglagesListe(*bloc_, StyleLigneCorps, sousFormule))
        plat::Messages().Information(textes::inspecteur::TitreInformation,
                                     "Une colonne associée à un champ virtuel contenant une sous formule a été "
                                     "détectée. L'option de chargement différé de la liste est activée"_ansi);
    return true;
}
