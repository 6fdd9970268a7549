/*
 * Builds and runs two dialogs: one edits a combo box definition stored as a child block of an
 * owner block, the other edits a single stored/displayed pair for its fixed-value list. The
 * constructor creates the controls, loads an existing definition through Charge, then lets
 * DisposeType and DisposeRequete show the panels that fit. Until the save, edits live in the
 * controls, apart from the fixed filter, which is kept in filtre_. On validation, Lit gathers
 * everything into a TParamCombo, ValideOk checks it and settles renames, and EcritCombo writes it
 * to the block. Deletion skips that path and removes the child block directly.
 */
#include "database/qt/FProprietesCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

using namespace plat::litteraux;
using outils_bdd::Bouton;
using outils_bdd::Case;
using outils_bdd::Choisit;
using outils_bdd::Liste;

TFenProprietesCombo* FenProprietesCombo = nullptr;
TFenValeurFixe* FenValeurFixe = nullptr;

namespace {

constexpr int HauteurConception = 689;

using plat::Q;

std::string T(const QString& t)
{
    return plat::DepuisQString(t);
}


// Chooses the entry equal to the text; none when it is not listed.

void Remplit(QComboBox* c, const TListeStrings& l)
{
    // Clearing first drops the entries of the previously chosen table; a null string in the source
    // list is skipped.
    c->clear();
    for (int i = 0; i < l.DonneNombre(); ++i)
        if (const std::string* s = l.DonneChaine(i))
            c->addItem(Q(*s));
}

// The row is the only storage of a fixed value: column 0 holds the stored text and column 1 the
// displayed one, and Lit reads them back in that order.
void AfficheValeur(QTreeWidgetItem* ligne, const std::string& stockee, const std::string& affichee)
{
    ligne->setText(0, Q(stockee));
    ligne->setText(1, Q(affichee));
}

} // namespace

// Both pointers are dereferenced at once to fill the edits, so they must not be null, and they
// must stay valid until the dialog has ended because ValideOk writes through them.
TFenValeurFixe::TFenValeurFixe(QWidget* proprietaire, std::string* stockee, std::string* affichee)
    : plat::TDialogueBase(proprietaire), stockee_(stockee), affichee_(affichee)
{
    setObjectName("TFenValeurFixe");
    setWindowTitle("Valeur fixe");
    auto* page = new QFormLayout(this);
    edtValeurStockee = new QLineEdit(Q(*stockee));
    edtValeurStockee->setObjectName("edtValeurStockee");
    edtValeurAffichee = new QLineEdit(Q(*affichee));
    edtValeurAffichee->setObjectName("edtValeurAffichee");
    page->addRow(Q("Valeur stockée :"_ansi), edtValeurStockee);
    page->addRow(Q("Valeur affichée :"_ansi), edtValeurAffichee);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addRow(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

// Writes the two strings only once the pair is accepted, so a refused or cancelled edit leaves the
// caller's values as they were. An empty refusal text means the pair is accepted.
bool TFenValeurFixe::ValideOk()
{
    const std::string s = T(edtValeurStockee->text());
    const std::string a = T(edtValeurAffichee->text());
    // The list text has no escape: a separator inside a value would split the entry.
    if (const std::string refus = RefusValeurFixe(s, a); !refus.empty()) {
        plat::Messages().Information("", refus);
        return false;
    }
    *stockee_ = s;
    *affichee_ = a;
    return true;
}

// The steps run in a fixed order: controls first, then the table list, then the loaded definition,
// and last the panel layout, which reads the state that loading has set. A null `nom` opens the
// dialog with an empty key name.
TFenProprietesCombo::TFenProprietesCombo(QWidget* proprietaire, TtplBlocQRB* proprietaireBloc, const std::string* nom,
                                         std::string* retour)
    : plat::TDialogueBase(proprietaire), bloc_(proprietaireBloc), retour_(retour)
{
    setObjectName("TFenProprietesCombo");
    setWindowTitle(Q("Propriétés boîte combo"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* haut = new QFormLayout;
    edtNomCle = new QLineEdit;
    edtNomCle->setObjectName("edtNomCle");
    haut->addRow(Q("Nom Clé :"_ansi), edtNomCle);
    cacValeurVideOk = Case("cacValeurVideOk", "Valeur vide autorisée"_ansi, false);
    haut->addRow(cacValeurVideOk);
    // The button order is the stored type number: Charge and Lit cast the index from and to
    // TParamCombo::TypeCombo, and DisposeType tests 0 and 1 directly. Moving a label without
    // changing those would alter the meaning of saved definitions.
    grpTypeCombo = new TGroupeRadio({Q("Valeurs  issues de la base de données"_ansi), Q("Valeurs fixes"),
                                     Q("Liste des tables BDD")}, 3);
    grpTypeCombo->setObjectName("grpTypeCombo");
    grpTypeCombo->FixeItemIndex(0);
    haut->addRow(Q("Type de combo"), grpTypeCombo);
    page->addLayout(haut);

    PanneauBDD = new QWidget;
    PanneauBDD->setObjectName("PanneauBDD");
    auto* bdd = new QFormLayout(PanneauBDD);
    cboTableBDD = Liste("cboTableBDD");
    cboColonneStockage = Liste("cboColonneStockage");
    cboColonneAffichee = Liste("cboColonneAffichee");
    bdd->addRow(Q("Table :"), cboTableBDD);
    bdd->addRow(Q("Colonne stockage :"), cboColonneStockage);
    bdd->addRow(Q("Colonne affichée :"_ansi), cboColonneAffichee);
    // The index is saved as it is in Tri. Zero means no sorting, and Charge restores the sort
    // column only for a non-zero value.
    grpTri = new TGroupeRadio({Q("Aucun"), Q("Ascendant"), Q("Descendant")}, 3);
    grpTri->setObjectName("grpTri");
    grpTri->FixeItemIndex(0);
    bdd->addRow(Q("Tri"), grpTri);
    cboColonneTri = Liste("cboColonneTri");
    bdd->addRow(Q("Colonne tri :"), cboColonneTri);
    btnFiltreFixeSQL = Bouton("btnFiltreFixeSQL", "Filtre fixe");
    bdd->addRow(btnFiltreFixeSQL);
    cacDedoublonnageEnregOk = Case("cacDedoublonnageEnregOk", "Dédoublonnage des lignes d'enregistrements"_ansi, false);
    bdd->addRow(cacDedoublonnageEnregOk);
    cacParametresRequete = Case("cacParametresRequete",
                                "Paramètres supplémentaires spécial boîtes de dialogue de sélection"_ansi, false);
    bdd->addRow(cacParametresRequete);
    page->addWidget(PanneauBDD);

    PanneauRequete = new QWidget;
    PanneauRequete->setObjectName("PanneauRequete");
    auto* requete = new QFormLayout(PanneauRequete);
    requete->addRow(new QLabel(Q("Paramètres en utilisation dans une requête"_ansi)));
    edtTitreFenetreCombo = new QLineEdit;
    edtTitreFenetreCombo->setObjectName("edtTitreFenetreCombo");
    edtLargeurFenetre = new TEditChiffres;
    edtLargeurFenetre->setObjectName("edtLargeurFenetre");
    edtHauteurFenetre = new TEditChiffres;
    edtHauteurFenetre->setObjectName("edtHauteurFenetre");
    for (QLineEdit* e : {edtLargeurFenetre, edtHauteurFenetre})
        e->setAlignment(Qt::AlignRight);
    requete->addRow(Q("Titre fenêtre :"_ansi), edtTitreFenetreCombo);
    requete->addRow(Q("Largeur fenêtre (en pixels) :"_ansi), edtLargeurFenetre);
    requete->addRow(Q("Hauteur fenêtre (en pixels) :"_ansi), edtHauteurFenetre);
    page->addWidget(PanneauRequete);

    PanneauValeursFixes = new QWidget;
    PanneauValeursFixes->setObjectName("PanneauValeursFixes");
    auto* fixes = new QVBoxLayout(PanneauValeursFixes);
    lstListeValeursFixes = ListeRapport({Q("Valeurs stockées"_ansi), Q("Valeurs affichées"_ansi)});
    lstListeValeursFixes->setObjectName("lstListeValeursFixes");
    lstListeValeursFixes->setColumnWidth(0, 150);
    fixes->addWidget(lstListeValeursFixes, 1);
    // Seven object names but three captions: the four move buttons get no field of their own and
    // stay reachable only through `b`, which ConnecteDeplacements needs further down.
    const outils_bdd::TBoutonsListe b = outils_bdd::BoutonsListe(
        {"btnAjouterTri", "btnModifierTri", "btnSupprimerTri", "btn_tri_position_debut", "btn_tri_recule_un",
         "btn_tri_avance_un", "btn_tri_position_fin"},
        {"Ajouter", "Modifier", "Supprimer"});
    btnAjouterTri = b.Ajouter;
    btnModifierTri = b.Modifier;
    btnSupprimerTri = b.Supprimer;
    fixes->addLayout(b.Ligne);
    fixes->addWidget(new QLabel(Q("Attention dans un contexte international avec la traduction, veuillez utiliser le "
                                  "type de valeurs issues de la base de données"_ansi)));
    page->addWidget(PanneauValeursFixes, 1);

    btnSupprimerCombo = Bouton("btnSupprimerCombo", "Supprimer boîte combo"_ansi);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnSupprimerCombo, btnOK, btnAnnuler}));

    // Without a database manager the table list stays empty, and a database combo then cannot pass
    // ValideOk, which requires a table.
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            cboTableBDD->addItem(Q(plat::MajusculesAnsi(t->Nom)));
    cboTableBDD->model()->sort(0);
    if (nom) {
        edtNomCle->setText(Q(*nom));
        // Kept even when no block of that name is found. ValideOk compares the final name with it
        // to tell a rename from a plain save.
        nomInitial_ = *nom;
        if (const TtplBlocQRB* bloc = bloc_ ? ChercheBlocCombo(*bloc_, *nom) : nullptr) {
            TParamCombo c;
            LitCombo(*bloc, c);
            Charge(c);
        }
    }
    // Both calls are needed: for type 0, DisposeType returns before laying out the query panel, so
    // DisposeRequete must do it.
    DisposeType();
    DisposeRequete();

    connect(grpTypeCombo, &TGroupeRadio::ClicUtilisateur, this, &TFenProprietesCombo::DisposeType);
    connect(grpTri, &TGroupeRadio::ClicUtilisateur, this, &TFenProprietesCombo::DisposeType);
    connect(cacParametresRequete, &QCheckBox::clicked, this, &TFenProprietesCombo::DisposeRequete);
    connect(cboTableBDD, &QComboBox::activated, this, &TFenProprietesCombo::RemplitColonnes);
    connect(btnAjouterTri, &QPushButton::clicked, this, [this] { EditeValeur(true); });
    connect(btnModifierTri, &QPushButton::clicked, this, [this] { EditeValeur(false); });
    connect(lstListeValeursFixes, &QTreeWidget::itemDoubleClicked, this, [this] { EditeValeur(false); });
    connect(btnSupprimerTri, &QPushButton::clicked, this, &TFenProprietesCombo::btnSupprimerTriClick);
    // The null vector says that no parallel data has to follow the moves: the rows carry the
    // values themselves, and Lit saves them in the order shown.
    outils_bdd::ConnecteDeplacements(this, b, lstListeValeursFixes, static_cast<std::vector<void*>*>(nullptr), [] {});
    connect(btnFiltreFixeSQL, &QPushButton::clicked, this, &TFenProprietesCombo::btnFiltreFixeSQLClick);
    connect(btnSupprimerCombo, &QPushButton::clicked, this, &TFenProprietesCombo::btnSupprimerComboClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies a definition into the controls. It appends the fixed values without clearing the list, so
// it expects to run once, on a freshly built dialog.
void TFenProprietesCombo::Charge(const TParamCombo& c)
{
    grpTypeCombo->FixeItemIndex(static_cast<int>(c.Type));
    if (!c.Table.empty()) {
        Choisit(cboTableBDD, c.Table);
        // Must come before the column choices: it refills the three column lists and leaves them
        // without a selection, which would wipe any choice made earlier.
        RemplitColonnes();
    }
    Choisit(cboColonneAffichee, c.ColonneAffichee);
    Choisit(cboColonneStockage, c.ColonneStockage);
    filtre_ = c.FiltreFixe;
    cacDedoublonnageEnregOk->setChecked(c.Dedoublonnage);
    grpTri->FixeItemIndex(c.Tri);
    if (c.Tri)
        Choisit(cboColonneTri, c.ColonneTri);
    for (const auto& [stockee, affichee] : c.Valeurs)
        AfficheValeur(new QTreeWidgetItem(lstListeValeursFixes), stockee, affichee);
    edtTitreFenetreCombo->setText(Q(c.Titre));
    edtLargeurFenetre->setText(Q(c.Largeur));
    edtHauteurFenetre->setText(Q(c.Hauteur));
    cacParametresRequete->setChecked(c.ParametresRequete);
    cacValeurVideOk->setChecked(c.ValeurVide);
}

// Selects a table from code and refreshes its columns. The activated signal fires only on user
// action, hence the explicit call. MatchFixedString ignores case, so "clients" finds "CLIENTS". An
// unlisted name gives index -1, and the column lists then keep their previous content.
void TFenProprietesCombo::ChoisitTable(const std::string& table)
{
    cboTableBDD->setCurrentIndex(cboTableBDD->findText(plat::VersQString(table), Qt::MatchFixedString));
    RemplitColonnes();
}

// Refills the three column lists for the current table, and does nothing without a table or a
// database manager. Previous column choices are lost, even when the same table is picked again.
void TFenProprietesCombo::RemplitColonnes()
{
    if (cboTableBDD->currentIndex() < 0 || !GestionnaireBDD)
        return;
    const std::string table = T(cboTableBDD->currentText());
    TListeStrings champs, stockables;
    GestionnaireBDD->ListeChamps(champs, table);
    // The storage list comes from its own call with the extra "V" argument, so it need not hold
    // the same columns as the two others.
    GestionnaireBDD->ListeChamps(stockables, table, std::string("V"));
    Remplit(cboColonneAffichee, champs);
    Remplit(cboColonneTri, champs);
    Remplit(cboColonneStockage, stockables);
    // Qt selects the first entry when an empty list is filled. Resetting to -1 forces a deliberate
    // choice, since Lit turns -1 into an empty string and ValideOk refuses that for the displayed
    // and stored columns.
    for (QComboBox* c : {cboColonneAffichee, cboColonneTri, cboColonneStockage})
        c->setCurrentIndex(-1);
}

// Shows the panel of the chosen type; type 2 has neither panel and needs no further settings here.
// The sort buttons also call this method, which then just applies the same visibility again.
void TFenProprietesCombo::DisposeType()
{
    const int type = grpTypeCombo->ItemIndex();
    PanneauBDD->setVisible(type == 0);
    PanneauValeursFixes->setVisible(type == 1);
    if (type == 0)
        return;
    // The query options belong to type 0 only, so leaving it clears them, also for a definition
    // loaded with another type. setChecked does not emit clicked, so the layout has to be
    // refreshed by hand.
    cacParametresRequete->setChecked(false);
    DisposeRequete();
}

void TFenProprietesCombo::DisposeRequete()
{
    const bool visible = cacParametresRequete->isChecked();
    PanneauRequete->setVisible(visible && grpTypeCombo->ItemIndex() == 0);
    // Only the height changes: 689 * 534 / 689 gives 534 with the query options, and 689 * 384 /
    // 689 gives 384 without them.
    resize(width(), HauteurConception * (visible ? 534 : 384) / HauteurConception);
}

// Adds or edits a fixed value through one path, told apart by whether `ligne` is null. The dialog
// works on local copies, and the row is touched only after it is accepted.
void TFenProprietesCombo::EditeValeur(bool nouvelle)
{
    QTreeWidgetItem* ligne = nouvelle ? nullptr : lstListeValeursFixes->currentItem();
    // In Qt the current row may be unselected, so both are tested; otherwise the button could act
    // on a row the user does not see highlighted.
    if (!nouvelle && (!ligne || !ligne->isSelected()))
        return;
    std::string stockee = ligne ? T(ligne->text(0)) : std::string();
    std::string affichee = ligne ? T(ligne->text(1)) : std::string();
    TFenValeurFixe dialogue(this, &stockee, &affichee);
    if (!outils_bdd::Execute(dialogue, FenValeurFixe))
        return;
    // Constructing the item with the list as parent appends it at the end, so a new value comes
    // last until it is moved.
    AfficheValeur(ligne ? ligne : new QTreeWidgetItem(lstListeValeursFixes), stockee, affichee);
}

void TFenProprietesCombo::btnSupprimerTriClick()
{
    QTreeWidgetItem* ligne = lstListeValeursFixes->currentItem();
    if (!ligne || !ligne->isSelected())
        return;
    if (!plat::Messages().Question("Suppression", plat::Complete("Confirmer la suppression de <%s>", {T(ligne->text(0))})))
        return;
    // Deleting a QTreeWidgetItem also takes it out of its list, so no separate removal is needed.
    delete ligne;
}

// Edits filtre_ in place through its address, which is why the result of exec is not examined. The
// filter reaches the block only when the combo itself is saved, through Lit. A table must be
// selected first because the filter dialog receives its name.
void TFenProprietesCombo::btnFiltreFixeSQLClick()
{
    if (cboTableBDD->currentIndex() < 0)
        return;
    TListeTabStrings zones;
    if (bloc_)
        bloc_->RecenseZones(zones, false, false, false, false);
    zones.TrieCroissant();
    TDlgFiltreBDD dialogue(this, &filtre_, T(cboTableBDD->currentText()), nullptr, &zones);
    dialogue.exec();
}

// Looks up the block under the name now in the edit, not under nomInitial_. If no block has that
// name, or the user declines, the whole dialog is cancelled rather than left open.
void TFenProprietesCombo::btnSupprimerComboClick()
{
    const std::string nom = T(edtNomCle->text());
    TtplBlocQRB* bloc = nom.empty() || !bloc_ ? nullptr : ChercheBlocCombo(*bloc_, nom);
    if (bloc && plat::Messages().Question("Suppression",
                                          plat::Complete("Confirmer la suppression de la boîte combo <%s>"_ansi, {nom}))) {
        bloc_->SupprimeEnfant(bloc);
        // Closes with the OK result without going through accept, and leaves `retour_` unwritten,
        // so a caller gets no name back from a deletion.
        done(ResultatOk);
        return;
    }
    reject();
}

// Collects the controls whatever the type, so database choices are still handed on when fixed
// values are selected. The key name is left out: ValideOk adds it, since it must be checked and
// normalised first.
TParamCombo TFenProprietesCombo::Lit() const
{
    TParamCombo c;
    c.Type = static_cast<TParamCombo::TypeCombo>(grpTypeCombo->ItemIndex());
    // A list without a selection gives an empty string, which is what the mandatory checks in
    // ValideOk test for.
    auto choix = [](const QComboBox* l) { return l->currentIndex() < 0 ? std::string() : T(l->currentText()); };
    c.Table = choix(cboTableBDD);
    c.ColonneAffichee = choix(cboColonneAffichee);
    c.ColonneStockage = choix(cboColonneStockage);
    c.Tri = grpTri->ItemIndex();
    c.ColonneTri = choix(cboColonneTri);
    c.FiltreFixe = filtre_;
    c.Dedoublonnage = cacDedoublonnageEnregOk->isChecked();
    c.ParametresRequete = cacParametresRequete->isChecked();
    c.Titre = T(edtTitreFenetreCombo->text());
    // The sizes travel as text both ways, so an edit left empty stays empty instead of becoming 0.
    c.Largeur = T(edtLargeurFenetre->text());
    c.Hauteur = T(edtHauteurFenetre->text());
    for (int i = 0; i < lstListeValeursFixes->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* l = lstListeValeursFixes->topLevelItem(i);
        c.Valeurs.emplace_back(T(l->text(0)), T(l->text(1)));
    }
    c.ValeurVide = cacValeurVideOk->isChecked();
    return c;
}

// Runs the checks from the cheapest to those that look into the block, and changes the block only
// after the last one has passed. Each refusal shows its message and returns false.
bool TFenProprietesCombo::ValideOk()
{
    auto refuse = [](std::string_view message) {
        plat::Messages().Information("", message);
        return false;
    };
    TParamCombo c = Lit();
    c.NomCle = T(edtNomCle->text());
    if (c.NomCle.empty())
        return refuse("Nom clé obligatoire"_ansi);
    // Normalised before the comparisons below, so the duplicate and rename tests use exactly the
    // name that will be written and returned.
    NormaliseNomFichier(c.NomCle);
    // Each type is held to its own needs: fixed values require at least one row, the database type
    // a table and two columns, and the table list type only the name.
    if (c.Type == TParamCombo::ValeursFixes && c.Valeurs.empty())
        return refuse("Aucune valeur fixe paramétrée"_ansi);
    if (c.Type == TParamCombo::BaseDeDonnees) {
        if (c.Table.empty())
            return refuse("Nom de table obligatoire");
        if (c.ColonneAffichee.empty())
            return refuse("Nom de colonne affichée obligatoire"_ansi);
        if (c.ColonneStockage.empty())
            return refuse("Nom de colonne stockage obligatoire");
    }
    // With no owner block there is nowhere to write, so the save is refused without a message.
    if (!bloc_)
        return false;
    // Another list of that name would be overwritten.
    if (c.NomCle != nomInitial_ && ChercheBlocCombo(*bloc_, c.NomCle))
        return refuse(plat::Complete("Une boîte combo <%s> existe déjà"_ansi, {c.NomCle}));
    // Asked only on a rename. With "A" opened and "B" typed, yes keeps "A" and adds "B" beside it,
    // while no removes "A" before "B" is written. A new combo has an empty nomInitial_ and skips
    // the question, as does an unchanged name.
    if (!nomInitial_.empty() && nomInitial_ != c.NomCle &&
        !plat::Messages().Question("Paramètres combo modifiés"_ansi,
                                   plat::Complete("Conservation anciens paramètres <%s>"_ansi, {nomInitial_})))
        if (TtplBlocQRB* ancien = ChercheBlocCombo(*bloc_, nomInitial_))
            bloc_->SupprimeEnfant(ancien);
    EcritCombo(*bloc_, c);
    // The caller may pass null when it does not need the name; otherwise it receives the
    // normalised form, which can differ from the text typed.
    if (retour_)
        *retour_ = c.NomCle;
    return true;
}
