/*
 * Edits the advanced settings of a help table: target tables, fixed filter and sort, added
 * context, and the captures that copy columns into zones of that context. EditeAideAvancee runs
 * the main dialog, which loads its controls from the caller's structure and writes most of them
 * back in ValideOk, while the table choice, formula, task chain and capture sets change the
 * structure as soon as their own dialog is accepted. Simple mode edits the first capture set
 * through a TListeCaptures; expert mode lists the sets and opens each in a dialog holding a
 * TListeCaptures of its own. Row i of the set list must stay matched with JeuxCaptures[i].
 */
#include "database/qt/FAideAvancee.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FChoixTables.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;
using outils_bdd::Bouton;
using outils_bdd::Choisit;
using outils_bdd::Choix;

TFenAideAvancee* FenAideAvancee = nullptr;

namespace {

using plat::Q;

// Brings Qt text back to the std::string form that the settings structures hold; the opposite way
// to Q.
std::string T(const QString& t)
{
    return plat::DepuisQString(t);
}



// The combo box is created without a parent; the layout it is later added to gives it one. Sorting
// is opt-in because some lists carry a meaning in their order: cboSensTri needs "Ascendant" at 0
// and "Descendant" at 1, and ValideOk reads that index.
QComboBox* Liste(const char* nom, const QStringList& elements = {}, bool triee = false)
{
    auto* c = new QComboBox;
    c->setObjectName(nom);
    QStringList e = elements;
    if (triee)
        e.sort();
    c->addItems(e);
    // Qt makes the first item added to an empty combo box current, so the index is reset after
    // addItems; otherwise a list nobody touched would look like a choice of its first entry.
    c->setCurrentIndex(-1);
    return c;
}

QStringList Qs(const std::vector<std::string>& l)
{
    QStringList q;
    for (const std::string& s : l)
        q << Q(s);
    return q;
}

// Gives the sorted column names of the tables named in the text. Without a database manager or
// without tables the result is an empty list, which leaves the combo boxes empty rather than
// failing. Null entries of the list are skipped.
QStringList ColonnesCibles(const std::string& tables)
{
    QStringList l;
    TListeStrings champs;
    if (GestionnaireBDD && !tables.empty())
        GestionnaireBDD->ListeChamps(champs, tables);
    for (int i = 0; i < champs.DonneNombre(); ++i)
        if (const std::string* s = champs.DonneChaine(i))
            l << Q(*s);
    l.sort();
    return l;
}

// Supplies a label for a set that has no context name yet, such as the blank one the main dialog
// adds to an empty list. It serves display only: NomContexte itself stays empty.
std::string NomJeu(const TPtesJeuCaptures& j)
{
    return j.NomContexte.empty() ? std::string("Défaut"_ansi) : j.NomContexte;
}

// Shows the message and returns false, so that a ValideOk can explain its refusal and leave in a
// single return statement.
bool Refuse(std::string_view message)
{
    plat::Messages().Information("", message);
    return false;
}

} // namespace

// Edits one capture as a pair of texts owned by the caller. The pointers are kept until ValideOk,
// so both strings must outlive the dialog; TListeCaptures passes locals that do.
TFenCorrespondanceAide::TFenCorrespondanceAide(QWidget* proprietaire, std::string* colonne, std::string* zone,
                                               const std::vector<std::string>& zones, const std::string& tables)
    : plat::TDialogueBase(proprietaire), colonne_(colonne), zone_(zone)
{
    setObjectName("TFenCorrespondanceAide");
    setWindowTitle(Q("Paramètres"_ansi));
    auto* page = new QFormLayout(this);
    cboZoneSource = Liste("cboZoneSource", ColonnesCibles(tables), true);
    cboZoneDestination = Liste("cboZoneDestination", Qs(zones), true);
    Choisit(cboZoneSource, *colonne);
    Choisit(cboZoneDestination, *zone);
    page->addRow(Q("Zone capturée :"_ansi), cboZoneSource);
    page->addRow(Q("Zone dans le contexte ajouté :"_ansi), cboZoneDestination);
    auto* ok = Bouton("btnOK", "OK");
    auto* annuler = Bouton("btnAnnuler", "Annuler");
    page->addRow(plat::LigneBoutons({ok, annuler}));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// Both texts are written together and the method never refuses. The callers use them only once
// exec has returned ResultatOk.
bool TFenCorrespondanceAide::ValideOk()
{
    *colonne_ = Choix(cboZoneSource);
    *zone_ = Choix(cboZoneDestination);
    return true;
}

// Keeps the address of the table text, not a copy: when the main dialog changes SousTableBDD in
// place, the next capture dialog offers the columns of the new tables. That string must therefore
// outlive this object. The QObject parent makes the dialog the owner, while the view waits for the
// caller to put it in a layout.
TListeCaptures::TListeCaptures(QWidget* dialogue, const char* nomVue, int largeur, const std::string& tables)
    : QObject(dialogue), dialogue_(dialogue), tables_(&tables)
{
    Vue = ListeRapport({Q("Valeur capturée"_ansi), Q("Zone dans le contexte ajouté"_ansi)});
    Vue->setObjectName(nomVue);
    Vue->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Vue->setColumnWidth(0, largeur);
}

// Column 0 of the view holds the captured column and column 1 the zone. Ajoute, Modifie and Ecrit
// rely on the same order.
void TListeCaptures::Remplit(const TPtesJeuCaptures& jeu)
{
    Vue->clear();
    // Building an item with the view as parent appends it as a row and gives the view its
    // ownership, so the pointer need not be kept.
    for (const auto& c : jeu.Correspondances)
        new QTreeWidgetItem(Vue, {Q(c->Colonne), Q(c->Zone)});
}

// The view is the working state while the dialog is open; the set receives the rows only here,
// when a ValideOk has accepted them.
void TListeCaptures::Ecrit(TPtesJeuCaptures& jeu) const
{
    // Emptying the set first makes the rows replace its captures; without it each save would add
    // them again after the old ones.
    jeu.Vide();
    for (int i = 0; i < Vue->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* l = Vue->topLevelItem(i);
        // The initialiser takes the zone before the column, the reverse of the view. A row showing
        // "NOM" then "Z1" is therefore stored with Zone "Z1" and Colonne "NOM", which Remplit
        // shows again in the same places.
        jeu.Correspondances.push_back(
            std::make_unique<TCorrespondancesContexte>(TCorrespondancesContexte{T(l->text(1)), T(l->text(0))}));
    }
}

// The pair starts empty and becomes a row only on OK, so cancelling leaves the list as it was.
void TListeCaptures::Ajoute()
{
    std::string colonne, zone;
    TFenCorrespondanceAide d(dialogue_, &colonne, &zone, Zones, *tables_);
    if (d.exec() == plat::TDialogueBase::ResultatOk)
        new QTreeWidgetItem(Vue, {Q(colonne), Q(zone)});
}

// Changes the first selected row even when several are selected, and does nothing without a
// selection. The dialog works on copies of the two texts, so cancelling keeps the row.
void TListeCaptures::Modifie()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(Vue);
    if (lignes.empty())
        return;
    QTreeWidgetItem* l = Vue->topLevelItem(lignes.front());
    std::string colonne = T(l->text(0)), zone = T(l->text(1));
    TFenCorrespondanceAide d(dialogue_, &colonne, &zone, Zones, *tables_);
    if (d.exec() != plat::TDialogueBase::ResultatOk)
        return;
    l->setText(0, Q(colonne));
    l->setText(1, Q(zone));
}

// The question quotes the first selected row only, although the view allows several to be
// selected. No data list goes with the view (nullptr), because captures exist only as rows until
// Ecrit.
void TListeCaptures::Supprime()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(Vue);
    if (lignes.empty())
        return;
    const QTreeWidgetItem* l = Vue->topLevelItem(lignes.front());
    if (plat::Messages().Question("Suppression", plat::Complete("Confirmer la suppression de la capture <%s/%s>",
                                                                {T(l->text(0)), T(l->text(1))})))
        SupprimeLignesSelectionnees(nullptr, Vue);
}

// Clearing touches the rows only; the stored set keeps its captures until the next Ecrit. If the
// user declines, the rows stay with the zone names they had, whatever the new context offers.
void TListeCaptures::ContexteChange(const TtplBlocQRB& proprietaire, const std::string& contexte)
{
    if (Vue->topLevelItemCount() > 0 &&
        plat::Messages().Question("Changement de contexte", "Souhaitez-vous effacer les captures existantes"))
        Vue->clear();
    // When no zones are returned, the previous ones are kept, so the capture dialog goes on
    // offering them.
    if (auto zones = ZonesContexte(proprietaire, contexte, GestionnaireBDD))
        Zones = *zones;
}

// Edits one capture set through a pointer the caller owns. Captures keeps the address of
// avancee.SousTableBDD and bloc_ is a reference, so the set, the settings and the block must all
// outlive the dialog.
TFenJeuCapturesContexte::TFenJeuCapturesContexte(QWidget* proprietaire, const TtplBlocQRB& bloc, TPtesJeuCaptures* jeu,
                                                 const TStructAideAvancee& avancee,
                                                 const std::vector<std::string>& contextes)
    : plat::TDialogueBase(proprietaire), bloc_(bloc), jeu_(jeu)
{
    setObjectName("TFenJeuCapturesContexte");
    setWindowTitle(Q("Jeu de captures correspondant au contexte ajouté"_ansi));
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(Q("Nom du contexte ajouté tel que fourni dans la condition :"_ansi)));
    cboContexteAjoute = Liste("cboContexteAjoute", Qs(contextes));
    page->addWidget(cboContexteAjoute);
    Captures = new TListeCaptures(this, "lstListeCorrespondances", 476, avancee.SousTableBDD);
    page->addWidget(Captures->Vue, 1);
    auto* ajouter = Bouton("btnAjouterZone", "+", "Ajouter");
    auto* modifier = Bouton("btnModifierZone", "...", "Modifier");
    auto* supprimer = Bouton("btnSupprimerZone", "-", "Supprimer");
    auto* ok = Bouton("btnOK", "OK");
    auto* annuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({ajouter, modifier, supprimer, ok, annuler}));
    Captures->Remplit(*jeu);
    Choisit(cboContexteAjoute, jeu->NomContexte);
    // The zones are loaded directly instead of through ContexteChange, which would ask whether to
    // clear the captures just filled in.
    if (auto zones = ZonesContexte(bloc, jeu->NomContexte, GestionnaireBDD))
        Captures->Zones = *zones;
    connect(ajouter, &QPushButton::clicked, Captures, &TListeCaptures::Ajoute);
    connect(modifier, &QPushButton::clicked, Captures, &TListeCaptures::Modifie);
    connect(Captures->Vue, &QTreeWidget::itemDoubleClicked, Captures, &TListeCaptures::Modifie);
    connect(supprimer, &QPushButton::clicked, Captures, &TListeCaptures::Supprime);
    // Qt emits activated for a choice made by the user, not for an index set by code, so selecting
    // the stored context above raises no question. Connecting currentIndexChanged instead would
    // lose that difference.
    connect(cboContexteAjoute, &QComboBox::activated, this,
            [this] { Captures->ContexteChange(bloc_, Choix(cboContexteAjoute)); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// Both checks come before the first write, so a refused OK leaves the set untouched. An empty list
// is reported before a missing context.
bool TFenJeuCapturesContexte::ValideOk()
{
    if (Captures->Vue->topLevelItemCount() == 0)
        return Refuse("Aucune capture définie"_ansi);
    const std::string contexte = Choix(cboContexteAjoute);
    if (contexte.empty())
        return Refuse("Contexte ajouté obligatoire"_ansi);
    jeu_->NomContexte = contexte;
    Captures->Ecrit(*jeu_);
    return true;
}

// Builds the controls, loads them from the settings, then connects the signals. bloc and avancee
// are held by reference and must outlive the dialog. The context names are read from the block
// once and serve both the combo box here and each capture-set dialog.
TFenAideAvancee::TFenAideAvancee(QWidget* proprietaire, TtplBlocQRB& bloc, TStructAideAvancee& avancee,
                                 const TListeColonnesAide& colonnes)
    : plat::TDialogueBase(proprietaire), bloc_(bloc), avancee_(avancee), contextes_(ContextesAjoutes(bloc))
{
    setObjectName("TFenAideAvancee");
    setWindowTitle(Q("Aide - paramètres d'ajout automatique de lignes supplémentaires"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(new QLabel(Q("Choix de la table contenant les informations à capturer dans le contexte ajouté"_ansi)));
    btnTablesBDD = Bouton("btnTablesBDD", "Tables ciblées"_ansi);
    edtTablesBDD = new QLineEdit(Q(avancee.SousTableBDD));
    edtTablesBDD->setObjectName("edtTablesBDD");
    edtTablesBDD->setReadOnly(true);
    f->addRow(btnTablesBDD, edtTablesBDD);
    cboChampFiltre = Liste("cboChampFiltre");
    // The filter compares a column of the target tables with one of the help's own columns, so the
    // value list offers the names in colonnes, in their given order.
    QStringList valeurs;
    for (const auto& c : colonnes)
        valeurs << Q(c->NomColonne);
    cboValeurFiltre = Liste("cboValeurFiltre", valeurs);
    auto* filtre = new QHBoxLayout;
    filtre->addWidget(cboChampFiltre, 1);
    filtre->addWidget(new QLabel("="));
    filtre->addWidget(cboValeurFiltre, 1);
    f->addRow(Q("Filtre fixe"), filtre);
    cboChampTri = Liste("cboChampTri");
    cboSensTri = Liste("cboSensTri", {"Ascendant", "Descendant"});
    auto* tri = new QHBoxLayout;
    tri->addWidget(cboChampTri, 1);
    tri->addWidget(cboSensTri);
    f->addRow(Q("Tri fixe"), tri);
    cboContexteAjoute = Liste("cboContexteAjoute", Qs(contextes_));
    btnContexteAjoute = Bouton("btnContexteAjoute", "Nom du contexte conditionnel ");
    // The mode has no field of its own: a non-empty FmlSousContexte means expert. ValideOk keeps
    // this true by clearing the formula in simple mode and SousContexte in expert mode.
    cacExpert = outils_bdd::Case("cacExpert", "Expert", !avancee.FmlSousContexte.empty());
    auto* contexte = new QHBoxLayout;
    contexte->addWidget(cboContexteAjoute, 1);
    contexte->addWidget(btnContexteAjoute, 1);
    contexte->addWidget(cacExpert);
    f->addRow(Q("Nom du contexte ajouté :"_ansi), contexte);
    page->addLayout(f);
    page->addWidget(new QLabel(Q("Définition des captures dans le contexte ajouté"_ansi)));
    // The list is tied to the very string that the table dialog modifies, so it follows a later
    // change of tables without being told.
    captures_ = new TListeCaptures(this, "lstListeCorrespondances", 364, avancee.SousTableBDD);
    lstListeCorrespondances = captures_->Vue;
    lstListeJeuxCaptures = ListeRapport({Q("Jeu de captures par nom de contexte ajouté"_ansi)});
    lstListeJeuxCaptures->setObjectName("lstListeJeuxCaptures");
    lstListeJeuxCaptures->setSelectionMode(QAbstractItemView::ExtendedSelection);
    page->addWidget(lstListeCorrespondances, 1);
    page->addWidget(lstListeJeuxCaptures, 1);
    btnAjouterZone = Bouton("btnAjouterZone", "+");
    btnModifierZone = Bouton("btnModifierZone", "...");
    btnSupprimerZone = Bouton("btnSupprimerZone", "-");
    btnExecutionTache = Bouton("btnExecutionTache", "Exécution plugin PHP sur chaque ligne supplémentaire ajoutée"_ansi,
                               "Exécution après chaque contexte ajouté"_ansi);
    page->addLayout(plat::LigneBoutons({btnAjouterZone, btnModifierZone, btnSupprimerZone, btnExecutionTache}));
    grpNbNiveaux = new TGroupeRadio({"1 seul niveau", Q("Multi-niveaux illimités (performances plus lentes)"_ansi)}, 2);
    grpNbNiveaux->setObjectName("grpNbNiveaux");
    page->addWidget(new QLabel(Q("Nombre de niveaux sous la ligne principale")));
    page->addWidget(grpNbNiveaux);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    Choisit(cboContexteAjoute, avancee.SousContexte);
    if (auto zones = ZonesContexte(bloc, avancee.SousContexte, GestionnaireBDD))
        captures_->Zones = *zones;
    Choisit(cboValeurFiltre, avancee.ValeurFiltre);
    // Simple mode works on the first set and front() needs one to exist, so an empty list receives
    // a blank set. This is written to the caller's structure at once, even if the dialog is then
    // cancelled.
    if (avancee.JeuxCaptures.empty())
        avancee.JeuxCaptures.push_back(std::make_unique<TPtesJeuCaptures>());
    for (size_t i = 0; i < avancee.JeuxCaptures.size(); ++i) {
        // The row must exist before AfficheJeu, which looks it up by index to set its text.
        new QTreeWidgetItem(lstListeJeuxCaptures);
        AfficheJeu(static_cast<int>(i));
    }
    captures_->Remplit(*avancee.JeuxCaptures.front());
    // This resets both column lists to no choice, so it has to run before the stored filter and
    // sort columns are selected.
    RemplitChamps();
    Choisit(cboChampFiltre, avancee.ChampFiltre);
    Choisit(cboChampTri, avancee.SousTriBDD);
    // Only "D" selects descending. Another value, an empty one included, opens on ascending, so
    // the list always starts with a choice.
    cboSensTri->setCurrentIndex(avancee.SousSensTriBDD == "D" ? 1 : 0);
    grpNbNiveaux->FixeItemIndex(avancee.NbNiveauxIllimites ? 1 : 0);
    // AppliqueMode and ChoixChange do nothing until this flag is set. Setting it after the call
    // below would leave the controls of both modes visible.
    charge_ = true;
    AppliqueMode();

    connect(cacExpert, &QCheckBox::clicked, this, &TFenAideAvancee::AppliqueMode);
    for (QComboBox* c : {cboContexteAjoute, cboChampFiltre, cboValeurFiltre, cboChampTri, cboSensTri})
        connect(c, &QComboBox::activated, this, &TFenAideAvancee::ChoixChange);
    connect(btnTablesBDD, &QPushButton::clicked, this, [this] {
        // The filter and sort choices are saved because RemplitChamps clears their lists; they are
        // selected again by name once the new columns are in.
        const std::string filtre = Choix(cboChampFiltre), tri = Choix(cboChampTri);
        // The dialog is given the addresses of the settings' own table and join texts, so
        // RemplitChamps then reads the new tables from avancee_ without any copying back.
        TFenChoixTables d(this, &avancee_.SousTableBDD, &avancee_.SousJointureBDD, false);
        if (d.exec() != ResultatOk)
            return;
        RemplitChamps();
        Choisit(cboChampFiltre, filtre);
        Choisit(cboChampTri, tri);
        edtTablesBDD->setText(Q(avancee_.SousTableBDD));
    });
    connect(btnContexteAjoute, &QPushButton::clicked, this, [this] {
        TListeTabStrings zones;
        ZonesEcrans(bloc_, zones);
        // The formula is edited in a copy and stored only when the dialog is accepted. Nothing
        // checks here that it is filled; ValideOk does so in expert mode.
        std::string formule = avancee_.FmlSousContexte;
        TDlgFormule d(this, &formule, &zones);
        if (d.Execute())
            avancee_.FmlSousContexte = formule;
    });
    connect(btnExecutionTache, &QPushButton::clicked, this, [this] {
        // The editor expects an inspector line; the block is the one field set on it, and the text
        // being edited travels separately in taches, which is stored only if the editor reports
        // success.
        TParamValeurInspecteur ligne;
        ligne.BlocQRB = &bloc_;
        std::string taches = avancee_.NomEnchainementDiffere;
        if (AppelleEditeurInspecteur(NomsEditeurs::TFenListeLiens, ligne, "28", taches, {}, this))
            avancee_.NomEnchainementDiffere = taches;
    });
    connect(btnAjouterZone, &QPushButton::clicked, this, &TFenAideAvancee::Ajoute);
    connect(btnModifierZone, &QPushButton::clicked, this, &TFenAideAvancee::Modifie);
    // Both lists share one handler, which can tell them apart by the mode because AppliqueMode
    // shows only one at a time.
    for (QTreeWidget* v : {lstListeCorrespondances, lstListeJeuxCaptures})
        connect(v, &QTreeWidget::itemDoubleClicked, this, &TFenAideAvancee::Modifie);
    connect(btnSupprimerZone, &QPushButton::clicked, this, &TFenAideAvancee::Supprime);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFenAideAvancee::Expert() const
{
    return cacExpert->isChecked();
}

// Rewrites the label of row i from JeuxCaptures[i]. Both must already exist: the index is not
// checked here.
void TFenAideAvancee::AfficheJeu(int i)
{
    lstListeJeuxCaptures->topLevelItem(i)->setText(0, Q(NomJeu(*avancee_.JeuxCaptures[static_cast<size_t>(i)])));
}

// Switching mode only shows and hides controls. The captures, the sets, the formula and the chosen
// context all survive going back and forth; ValideOk decides which of them count.
void TFenAideAvancee::AppliqueMode()
{
    if (!charge_)
        return;
    const bool expert = Expert();
    btnContexteAjoute->setVisible(expert);
    lstListeJeuxCaptures->setVisible(expert);
    cboContexteAjoute->setVisible(!expert);
    lstListeCorrespondances->setVisible(!expert);
    // The leading space joins the two halves: "Ajouter" gives the tooltip "Ajouter une capture" in
    // simple mode and "Ajouter un jeu de captures" in expert mode.
    const char* const quoi = expert ? " un jeu de captures" : " une capture";
    btnAjouterZone->setToolTip(QString("Ajouter") + quoi);
    btnModifierZone->setToolTip(QString("Modifier") + quoi);
    btnSupprimerZone->setToolTip(QString("Supprimer") + quoi);
}

// Reloads both column lists from the current tables and leaves them without a choice, so callers
// must select the wanted columns afterwards.
void TFenAideAvancee::RemplitChamps()
{
    const QStringList champs = ColonnesCibles(avancee_.SousTableBDD);
    cboChampFiltre->clear();
    cboChampTri->clear();
    // The sort is optional, so its list begins with an empty entry that lets the user take a sort
    // back. The filter column is mandatory and has none: with two columns, the filter list holds 2
    // entries and the sort list 3.
    cboChampTri->addItem(QString());
    cboChampFiltre->addItems(champs);
    cboChampTri->addItems(champs);
    cboChampFiltre->setCurrentIndex(-1);
    cboChampTri->setCurrentIndex(-1);
}

void TFenAideAvancee::ChoixChange()
{
    if (charge_)
        captures_->ContexteChange(bloc_, Choix(cboContexteAjoute));
}

// In expert mode the new set belongs to this method until OK; cancelling destroys it and neither
// the settings nor the list change.
void TFenAideAvancee::Ajoute()
{
    if (!Expert()) {
        captures_->Ajoute();
        return;
    }
    auto jeu = std::make_unique<TPtesJeuCaptures>();
    TFenJeuCapturesContexte d(this, bloc_, jeu.get(), avancee_, contextes_);
    if (d.exec() != ResultatOk)
        return;
    avancee_.JeuxCaptures.push_back(std::move(jeu));
    new QTreeWidgetItem(lstListeJeuxCaptures);
    // The set and its row were both added at the end, so they share the last index: with two sets
    // already there, the new one is set 2 in row 2.
    AfficheJeu(static_cast<int>(avancee_.JeuxCaptures.size()) - 1);
}

// In expert mode a copy of the set is edited and swapped in on OK, so cancelling leaves the
// original intact.
void TFenAideAvancee::Modifie()
{
    if (!Expert()) {
        captures_->Modifie();
        return;
    }
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstListeJeuxCaptures);
    // The row number is checked against the sets before being used as an index into them.
    if (lignes.empty() || static_cast<size_t>(lignes.front()) >= avancee_.JeuxCaptures.size())
        return;
    const size_t i = static_cast<size_t>(lignes.front());
    auto copie = std::make_unique<TPtesJeuCaptures>(*avancee_.JeuxCaptures[i]);
    TFenJeuCapturesContexte d(this, bloc_, copie.get(), avancee_, contextes_);
    if (d.exec() != ResultatOk)
        return;
    avancee_.JeuxCaptures[i] = std::move(copie);
    AfficheJeu(static_cast<int>(i));
}

// In expert mode the sets are passed along with the view so that rows and sets stay matched by
// index. The last set may go too: ValideOk then refuses in expert mode and creates a blank set in
// simple mode.
void TFenAideAvancee::Supprime()
{
    if (!Expert()) {
        captures_->Supprime();
        return;
    }
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstListeJeuxCaptures);
    if (lignes.empty())
        return;
    const std::string nom = T(lstListeJeuxCaptures->topLevelItem(lignes.front())->text(0));
    if (plat::Messages().Question("Suppression", plat::Complete("Confirmer la suppression du jeu de captures <%s>", {nom})))
        SupprimeLignesSelectionnees(&avancee_.JeuxCaptures, lstListeJeuxCaptures);
}

// Fields are written as the checks pass, so a refusal may leave the earlier ones already updated;
// the next OK writes them again. Table, filter, sort and levels are common to both modes, and only
// the end depends on the mode.
bool TFenAideAvancee::ValideOk()
{
    TStructAideAvancee& a = avancee_;
    if (a.SousTableBDD.empty())
        return Refuse("Aucune table paramétrée"_ansi);
    a.ChampFiltre = Choix(cboChampFiltre);
    if (a.ChampFiltre.empty())
        return Refuse("Champ de filtre obligatoire");
    a.ValeurFiltre = Choix(cboValeurFiltre);
    if (a.ValeurFiltre.empty())
        return Refuse("Valeur de filtrage obligatoire");
    a.SousTriBDD = Choix(cboChampTri);
    a.SousSensTriBDD = cboSensTri->currentIndex() == 0 ? "A" : "D";
    a.NbNiveauxIllimites = grpNbNiveaux->ItemIndex() == 1;
    if (Expert()) {
        if (a.FmlSousContexte.empty())
            return Refuse("Formule contenant le nom du contexte obligatoire");
        // Exactly one of SousContexte and FmlSousContexte is left filled, which is how the next
        // opening finds the mode again.
        a.SousContexte.clear();
        return a.JeuxCaptures.empty() ? Refuse("Aucun jeu de captures défini"_ansi) : true;
    }
    if (lstListeCorrespondances->topLevelItemCount() == 0)
        return Refuse("Aucune capture définie"_ansi);
    a.SousContexte = Choix(cboContexteAjoute);
    if (a.SousContexte.empty())
        return Refuse("Contexte ajouté obligatoire"_ansi);
    a.FmlSousContexte.clear();
    // The sets may all have been deleted in expert mode before the user came back to simple mode,
    // and front() below needs one.
    if (a.JeuxCaptures.empty())
        a.JeuxCaptures.push_back(std::make_unique<TPtesJeuCaptures>());
    // Only the first set is rewritten from the visible rows; further sets defined in expert mode
    // stay in the list as they are.
    captures_->Ecrit(*a.JeuxCaptures.front());
    return true;
}

// The settings can change before OK is pressed, through the table choice, the formula or the sets,
// so a false result does not mean that avancee is unchanged.
bool EditeAideAvancee(QWidget* proprietaire, TtplBlocQRB& bloc, TStructAideAvancee& avancee,
                      const TListeColonnesAide& colonnes)
{
    TFenAideAvancee d(proprietaire, bloc, avancee, colonnes);
    return outils_bdd::Execute(d, FenAideAvancee);
}
