/*
 * Edits the settings of a scanner document through one working copy, p_, which the controls
 * mirror. ChargeTraitement fills p_ and then the controls, handlers write choices back into p_ and
 * report a change, and SauveTraitement collects the remaining lists before handing p_ to
 * SauveScanner. p_.Type decides which controls show and what the column dialog offers. The rows of
 * the column list and p_.Colonnes must keep the same order, since both are addressed by the same
 * index. While chargement_ is set, the handlers for type and table do nothing, so that opening a
 * document does not count as a change.
 */
#include "database/qt/FAssistantScanner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Chaines.h"
#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/DlgRequeteSQL.h"
#include "database/qt/FAssistantRequete.h"
#include "database/qt/FChoixTables.h"
#include "database/qt/FZoneScannee.h"
#include "database/qt/OutilsRequetes.h"
#include "designer/AppelsTraitements.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/AssistantsDonnees.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

using namespace plat::litteraux;
using outils_bdd::Bouton;
using outils_bdd::Choisit;
using outils_bdd::Choix;
using outils_bdd::Liste;

// Holds the embedded editor only; InscritEditeurScanner leaves it untouched for a modal one, which
// its caller owns for the length of a task.
TFenAssistantScanner* FenAssistantScanner = nullptr;
// Null until the program installs the dialog, so EditeMultiUtilisateurs tests it before the call.
TEditeurMajMultiUsers EditeurMajMultiUsers = nullptr;

namespace {

using plat::Q;




// The position of a label is the value stored in p_.Type, and Dispose, TableChange, ListesColonne
// and EditeColonne test those numbers. Inserting or reordering a label therefore changes the
// meaning of every test: "Suppression globale" is 4 because it stands fifth.
const std::string_view Libelles[6] = {"Modification dans la base de données [Mode standard]"_ansi,
                                 "Modification dans la base de données [Mode avancé]"_ansi,
                                 "Modification de la fiche courante sur le formulaire",
                                 "Suppression sélective"_ansi,
                                 "Suppression globale (uniquement de la table sélectionnée et non des tables liées)"_ansi,
                                 "Réaffection de fiches (pour la synchronisation poste/serveur)"_ansi};

} // namespace

// Builds the controls and their connections but loads no document; the lists stay empty until
// ChargeTraitement runs. Visibility is not settled here either, apart from the multi-user button,
// because it depends on p_.Type.
TFenAssistantScanner::TFenAssistantScanner(QWidget* proprietaire, bool modal)
    : TFormeEditeurTraitement(proprietaire, modal)
{
    setObjectName("TFenAssistantScanner");
    auto* page = new QVBoxLayout(this);
    auto* titre = new QLabel("Scanner");
    titre->setObjectName("TitreTraitement");
    page->addWidget(titre);
    auto* g = new QGridLayout;
    lblTableBDD = new QLabel(Q("Table à scanner :"_ansi));
    lblTableBDD->setObjectName("lblTableBDD");
    cboTableBDD = Liste("cboTableBDD");
    lblFormulaires = new QLabel("Fichier QRB :");
    lblFormulaires->setObjectName("lblFormulaires");
    cboFormulaires = Liste("cboFormulaires");
    g->addWidget(lblTableBDD, 0, 0);
    g->addWidget(cboTableBDD, 0, 1);
    g->addWidget(lblFormulaires, 1, 0);
    g->addWidget(cboFormulaires, 1, 1);
    btnFiltreFixeSQL = Bouton("btnFiltreFixeSQL", "Filtre fixe");
    memoAffFiltreFixe = new QPlainTextEdit;
    memoAffFiltreFixe->setObjectName("memoAffFiltreFixe");
    memoAffFiltreFixe->setReadOnly(true);
    memoAffFiltreFixe->setMaximumHeight(50);
    g->addWidget(btnFiltreFixeSQL, 2, 0);
    g->addWidget(memoAffFiltreFixe, 2, 1);
    btnTablesSelection = Bouton("btnTablesSelection", "Tables pour sélection"_ansi);
    edtTablesSelection = new QLineEdit;
    edtTablesSelection->setObjectName("edtTablesSelection");
    edtTablesSelection->setReadOnly(true);
    g->addWidget(btnTablesSelection, 3, 0);
    g->addWidget(edtTablesSelection, 3, 1);
    btnSelection = Bouton("btnSelection", "Sélection multicritères"_ansi);
    g->addWidget(btnSelection, 4, 0);
    lblSuiviParActuel = new QLabel("Suivi par actuel :");
    lblSuiviParActuel->setObjectName("lblSuiviParActuel");
    cboSuiviParActuel = Liste("cboSuiviParActuel");
    lblSuiviParNouveau = new QLabel("Suivi par nouveau :");
    lblSuiviParNouveau->setObjectName("lblSuiviParNouveau");
    cboSuiviParNouveau = Liste("cboSuiviParNouveau");
    g->addWidget(lblSuiviParActuel, 5, 0);
    g->addWidget(cboSuiviParActuel, 5, 1);
    g->addWidget(lblSuiviParNouveau, 6, 0);
    g->addWidget(cboSuiviParNouveau, 6, 1);
    page->addLayout(g);
    QStringList types;
    for (std::string_view l : Libelles)
        types << Q(l);
    grpTypeScanner = new TGroupeRadio(types, 1);
    grpTypeScanner->setObjectName("grpTypeScanner");
    grpTypeScanner->FixeItemIndex(0);
    page->addWidget(new QLabel("Type scanner"));
    page->addWidget(grpTypeScanner);
    lblColonnesAScanner = new QLabel(Q("Définition des zones à scanner"_ansi));
    lblColonnesAScanner->setObjectName("lblColonnesAScanner");
    page->addWidget(lblColonnesAScanner);
    lstListeColonnesScanner = ListeRapport({"Champ cible", "Valeur de remplacement"});
    lstListeColonnesScanner->setObjectName("lstListeColonnesScanner");
    // Several rows can be selected at once. EditeColonne works on the first of them, while
    // SupprimeColonnes passes the whole list on.
    lstListeColonnesScanner->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstListeColonnesScanner->setColumnWidth(0, 200);
    page->addWidget(lstListeColonnesScanner, 1);
    const auto b = outils_bdd::BoutonsListe({"btnAjouterZone", "btnModifierZone", "btnSupprimerZone", "btnPositionDebut",
                                             "btnReculeUn", "btnAvanceUn", "btnPositionFin"},
                                            {"Ajouter", "Modifier", "Supprimer"});
    btnAjouterZone = b.Ajouter;
    btnModifierZone = b.Modifier;
    btnSupprimerZone = b.Supprimer;
    // Kept as a member so that Dispose can show or hide the four move buttons together with the
    // list.
    btnDeplacements = b.Deplacements;
    btnMultiUtilisateurs = Bouton("btnMultiUtilisateurs", "Code utilisateur", "Mise à jour du code utilisateur"_ansi);
    btnMultiUtilisateurs->hide();
    b.Ligne->addWidget(btnMultiUtilisateurs);
    page->addLayout(b.Ligne);
    page->addLayout(LigneBoutonsModaux());
    // The move buttons get the address of p_.Colonnes, so they reorder the data along with the
    // rows. That address stays valid because p_ is a member and ChargeTraitement refills it in
    // place rather than replacing it.
    outils_bdd::ConnecteDeplacements(this, b, lstListeColonnesScanner, &p_.Colonnes, [this] { MarqueModifie(); });
    ModeTache = modal;
    // The radio index is the scanner type itself. It has to be stored before Dispose, which reads
    // p_.Type to lay out the controls and then reports the change.
    connect(grpTypeScanner, &TGroupeRadio::ClicUtilisateur, this, [this](int i) {
        if (chargement_)
            return;
        p_.Type = i;
        Dispose();
    });
    // The two lists share one handler, as they are never shown together. QComboBox::activated
    // comes from user choices only, so filling or preselecting a list from code does not call
    // TableChange.
    for (QComboBox* c : {cboTableBDD, cboFormulaires})
        connect(c, &QComboBox::activated, this, &TFenAssistantScanner::TableChange);
    connect(btnFiltreFixeSQL, &QPushButton::clicked, this, &TFenAssistantScanner::EditeFiltre);
    connect(btnTablesSelection, &QPushButton::clicked, this, &TFenAssistantScanner::ChoisitTablesSelection);
    connect(btnSelection, &QPushButton::clicked, this, &TFenAssistantScanner::EditeSelection);
    connect(btnMultiUtilisateurs, &QPushButton::clicked, this, &TFenAssistantScanner::EditeMultiUtilisateurs);
    connect(btnAjouterZone, &QPushButton::clicked, this, [this] { EditeColonne(true); });
    connect(btnModifierZone, &QPushButton::clicked, this, [this] { EditeColonne(false); });
    connect(lstListeColonnesScanner, &QTreeWidget::itemDoubleClicked, this, [this] { EditeColonne(false); });
    connect(btnSupprimerZone, &QPushButton::clicked, this, &TFenAssistantScanner::SupprimeColonnes);
}

void TFenAssistantScanner::FixeZonesAppelant(TListeTabStrings* zonesAppelant)
{
    ZonesAppelant = zonesAppelant;
}

// Reloads everything from StructureQRBCourante. Tables come before the follow-up fields and fields
// before their selection, since each step clears or fills what the next one chooses from.
void TFenAssistantScanner::ChargeTraitement()
{
    plat::TChargementDialogue garde(*this);
    // Every way out of this method has to put the flag back to false; otherwise the type and table
    // handlers would go on ignoring the user.
    chargement_ = true;
    const TStructureQRB* doc = StructureQRBCourante;
    lstListeColonnesScanner->clear();
    // The rows were cleared just above, so the columns are cleared too when nothing can be loaded.
    // Leaving old columns behind would break the match between rows and p_.Colonnes.
    if (!doc || !ChargeScanner(*doc, p_)) {
        p_.Colonnes.clear();
        chargement_ = false;
        return;
    }
    grpTypeScanner->FixeItemIndex(p_.Type);
    cboTableBDD->clear();
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            cboTableBDD->addItem(Q(t->Nom));
    cboTableBDD->model()->sort(0);
    Choisit(cboTableBDD, p_.TableBDD);
    // Has to run before the two choices below, because it empties both lists and leaves them
    // without a selection.
    RemplitSuivis(p_.TableBDD);
    Choisit(cboSuiviParActuel, p_.SuiviParActuel);
    Choisit(cboSuiviParNouveau, p_.SuiviParNouveau);
    memoAffFiltreFixe->setPlainText(Q(p_.FiltreFixe));
    edtTablesSelection->setText(Q(p_.TableBDDselection));
    for (size_t i = 0; i < p_.Colonnes.size(); ++i) {
        // The constructor appends the row to the list, and AfficheLigne then finds it by its
        // index. Creating the row first is thus required, here and in EditeColonne.
        new QTreeWidgetItem(lstListeColonnesScanner);
        AfficheLigne(static_cast<int>(i));
    }
    const std::string rep = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    bool existe = false;
    const std::vector<std::string> fichiers = FichiersCertificat(rep, &existe);
    if (!existe) {
        plat::Messages().Information("", plat::Complete("Répertoire inexistant : [%s]"_ansi, {plat::CheminAffichage(RepertoireConfig(rep))}));
        chargement_ = false;
        return;
    }
    cboFormulaires->clear();
    for (const std::string& f : fichiers)
        cboFormulaires->addItem(Q(f));
    // Without a file name read from the document, the first file is proposed, or index -1 when the
    // folder has none.
    if (p_.FichierQRBLu)
        Choisit(cboFormulaires, p_.FichierQRB);
    else
        cboFormulaires->setCurrentIndex(cboFormulaires->count() > 0 ? 0 : -1);
    // Called while chargement_ is still set, because Dispose reports a modification as soon as the
    // flag is down.
    Dispose();
    chargement_ = false;
}

// Gives both follow-up lists the same fields of the table. With an empty table name or no database
// they stay empty, which also removes fields left from an earlier table.
void TFenAssistantScanner::RemplitSuivis(const std::string& table)
{
    cboSuiviParActuel->clear();
    cboSuiviParNouveau->clear();
    if (table.empty() || !GestionnaireBDD)
        return;
    TListeStrings champs;
    GestionnaireBDD->ListeChamps(champs, table, std::nullopt, true, std::string("A"));
    for (int i = 0; i < champs.DonneNombre(); ++i)
        if (const std::string* c = champs.DonneChaine(i))
            for (QComboBox* l : {cboSuiviParActuel, cboSuiviParNouveau})
                l->addItem(Q(*c));
    // QComboBox selects the first entry added to an empty list. Resetting to -1 keeps a field the
    // user never chose from being read as the choice when saving.
    cboSuiviParActuel->setCurrentIndex(-1);
    cboSuiviParNouveau->setCurrentIndex(-1);
}

// Refreshes row i from p_.Colonnes[i]; both must already exist. With a single column, the layout
// of type 1, there is no target field and the formula takes column 0.
void TFenAssistantScanner::AfficheLigne(int i)
{
    const TPtesColonneScanner& c = *p_.Colonnes[static_cast<size_t>(i)];
    QTreeWidgetItem* l = lstListeColonnesScanner->topLevelItem(i);
    if (lstListeColonnesScanner->columnCount() == 1) {
        l->setText(0, Q(c.FormuleSource));
        return;
    }
    l->setText(0, Q(c.ChampCible));
    l->setText(1, Q(c.FormuleSource));
}

// Lays the editor out after p_.Type. The column count of the list serves as the memory of the
// previous layout, so headers change only when moving into or out of type 1.
void TFenAssistantScanner::Dispose()
{
    const int t = p_.Type;
    if (t != 1 && lstListeColonnesScanner->columnCount() == 1) {
        lstListeColonnesScanner->setColumnCount(2);
        lstListeColonnesScanner->setHeaderLabels({"Champ cible", "Valeur de remplacement"});
        lstListeColonnesScanner->setColumnWidth(0, 200);
    } else if (t == 1 && lstListeColonnesScanner->columnCount() == 2) {
        // The formulas move from column 1 to column 0 before the second column goes, as column 0
        // is the only one left to show them.
        for (int i = 0; i < lstListeColonnesScanner->topLevelItemCount(); ++i) {
            QTreeWidgetItem* l = lstListeColonnesScanner->topLevelItem(i);
            l->setText(0, l->text(1));
        }
        lstListeColonnesScanner->setColumnCount(1);
        lstListeColonnesScanner->setHeaderLabels({"Valeur de remplacement"});
    }
    // Worked through: type 0 shows columns, filter and table; types 1 and 2 show columns only,
    // type 2 adding the form list below; type 3 shows filter and table; type 4 the table alone;
    // type 5 the table and the follow-up fields.
    const bool colonnes = t <= 2, filtre = t == 0 || t == 3, table = t == 0 || t >= 3;
    for (QWidget* w : {static_cast<QWidget*>(lstListeColonnesScanner), static_cast<QWidget*>(lblColonnesAScanner),
                       static_cast<QWidget*>(btnAjouterZone), static_cast<QWidget*>(btnModifierZone),
                       static_cast<QWidget*>(btnSupprimerZone)})
        w->setVisible(colonnes);
    for (QPushButton* b : btnDeplacements)
        b->setVisible(colonnes);
    for (QWidget* w : std::initializer_list<QWidget*>{btnFiltreFixeSQL, memoAffFiltreFixe, btnSelection,
                                                      btnTablesSelection, edtTablesSelection})
        w->setVisible(filtre);
    cboTableBDD->setVisible(table);
    lblTableBDD->setVisible(table);
    cboFormulaires->setVisible(t == 2);
    lblFormulaires->setVisible(t == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSuiviParActuel, cboSuiviParActuel, lblSuiviParNouveau,
                                                      cboSuiviParNouveau})
        w->setVisible(t == 5);
    AfficheMultiUtilisateurs();
    if (!chargement_)
        MarqueModifie();
}

// The button needs type 0 and a known table flagged TypeMultiUsers. It depends on both the type
// and the table, hence the calls from Dispose and from TableChange.
void TFenAssistantScanner::AfficheMultiUtilisateurs()
{
    const TTableBDD* t = GestionnaireBDD ? GestionnaireBDD->ChercheTable(Choix(cboTableBDD)) : nullptr;
    btnMultiUtilisateurs->setVisible(p_.Type == 0 && t && t->TypeMultiUsers);
}

// For types 0, 3 and 4 a new table updates p_.TableBDD and the selection tables. For type 5 only
// the field lists follow, and the table itself is read from the list in SauveTraitement. For type
// 2 the form list lands here and merely reports the change.
void TFenAssistantScanner::TableChange()
{
    if (chargement_)
        return;
    const int t = p_.Type;
    const std::string table = Choix(cboTableBDD);
    if ((t == 0 || t >= 3) && t != 5 && table != p_.TableBDD) {
        // ChangeTableSelection needs the old table as well as the new one, so it has to run before
        // p_.TableBDD is overwritten.
        p_.TableBDDselection = ChangeTableSelection(p_.TableBDDselection, p_.TableBDD, table);
        p_.TableBDD = table;
        edtTablesSelection->setText(Q(p_.TableBDDselection));
    } else if (t == 5)
        RemplitSuivis(table);
    AfficheMultiUtilisateurs();
    MarqueModifie();
}

// Collects what the zone dialog offers: sources for the formula and possible targets. Type 2 takes
// them from the zones of the chosen form, the other types from the database, with sources from the
// selection tables and targets from the scanned table alone.
bool TFenAssistantScanner::ListesColonne(TListeTabStrings& formules, TListeTabStrings& cibles)
{
    if (p_.Type != 2) {
        if (GestionnaireBDD) {
            GestionnaireBDD->ListeChampsDetailles(formules, p_.TableBDDselection, false);
            GestionnaireBDD->ListeChampsDetailles(cibles, p_.TableBDD, false, std::string("V"));
        }
        return true;
    }
    const std::string rep = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    TStructureQRB ecran;
    // The list may show a path with slashes, while the path is built with backslashes: "sub/form"
    // becomes "\sub\form" after the configuration folder. If the form cannot be loaded, both lists
    // stay as they came in, which is empty for EditeColonne.
    if (ecran.ChargeFichier(RepertoireConfig(rep) + "\\" + RemplaceTout(Choix(cboFormulaires), "/", "\\"))) {
        ecran.RecenseZones(formules, false, false, false, false);
        ecran.RecenseZones(cibles, false, true, false, false);
    }
    return true;
}

// Adds a column or edits the first selected one. Without a usable selection an edit does nothing,
// which also covers a double click. Type 1 columns are plain SQL texts and get the SQL dialog; the
// others get the zone dialog with its two lists.
void TFenAssistantScanner::EditeColonne(bool nouvelle)
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstListeColonnesScanner);
    if (!nouvelle && (lignes.empty() || static_cast<size_t>(lignes.front()) >= p_.Colonnes.size()))
        return;
    // A new column takes the index one past the end. With 3 columns i is 3, and after push_back
    // that is the valid index of both the new column and the new row.
    const size_t i = nouvelle ? p_.Colonnes.size() : static_cast<size_t>(lignes.front());
    // The dialogs work on a copy, so that cancelling leaves p_.Colonnes untouched; the copy
    // replaces the original only after OK.
    auto c = nouvelle ? std::make_unique<TPtesColonneScanner>() : std::make_unique<TPtesColonneScanner>(*p_.Colonnes[i]);
    bool ok = false;
    if (p_.Type == 1) {
        TDlgRequeteSQL d(this, &c->FormuleSource, false, nullptr, -1, true, true, true, true, true);
        d.FixeListeZones(ZonesAppelant);
        ok = d.exec() == ResultatOk;
    } else {
        TListeTabStrings formules, cibles;
        ListesColonne(formules, cibles);
        TFenZoneScannee d(this, c.get(), &formules, &cibles, p_.Type == 2, ModeTache);
        ok = outils_bdd::Execute(d, FenZoneScannee);
    }
    if (!ok)
        return;
    if (nouvelle) {
        p_.Colonnes.push_back(std::move(c));
        new QTreeWidgetItem(lstListeColonnesScanner);
    } else
        p_.Colonnes[i] = std::move(c);
    AfficheLigne(static_cast<int>(i));
    MarqueModifie();
}

// Asks once, naming the target of the first selected row even when several are selected. An empty
// target, as in type 1, has no name to show and gets the wording for an SQL query.
void TFenAssistantScanner::SupprimeColonnes()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstListeColonnesScanner);
    if (lignes.empty() || static_cast<size_t>(lignes.front()) >= p_.Colonnes.size())
        return;
    const std::string& cible = p_.Colonnes[static_cast<size_t>(lignes.front())]->ChampCible;
    const std::string question = cible.empty() ? std::string("Confirmer la suppression de la requête SQL"_ansi)
                                               : plat::Complete("Confirmer la suppression de la colonne <%s>", {cible});
    if (!plat::Messages().Question("Suppression", question))
        return;
    // Rows and columns are handed over together so that they stay matched by index.
    SupprimeLignesSelectionnees(&p_.Colonnes, lstListeColonnesScanner);
    MarqueModifie();
}

void TFenAssistantScanner::EditeFiltre()
{
    if (cboTableBDD->currentIndex() < 0)
        return;
    TListeTabStrings appelants;
    // Zones lent by a calling task take precedence. Otherwise the zones of the calling steps are
    // gathered in a local list, declared outside the condition because the dialog keeps using it
    // until exec returns.
    if (!ZonesAppelant) {
        NettoieTraitementsAppelants(&appelants, false);
        appelants.TrieCroissant();
    }
    // The filter is edited in a local string and reaches p_ only after OK.
    std::string filtre = p_.FiltreFixe;
    TDlgFiltreBDD d(this, &filtre, p_.TableBDDselection, nullptr, ZonesAppelant ? ZonesAppelant : &appelants);
    if (d.exec() != ResultatOk)
        return;
    p_.FiltreFixe = filtre;
    memoAffFiltreFixe->setPlainText(Q(filtre));
    MarqueModifie();
}

// Keeps one rule: the scanned table is among the selection tables. The list is completed before
// the dialog opens and checked again afterwards, since the user may have removed the table there.
void TFenAssistantScanner::ChoisitTablesSelection()
{
    if (p_.TableBDD.empty()) {
        plat::Messages().Information("", "Aucune table cible sélectionnée"_ansi);
        return;
    }
    p_.TableBDDselection = CompleteSelection(p_.TableBDDselection, p_.TableBDD);
    edtTablesSelection->setText(Q(p_.TableBDDselection));
    TFenChoixTables d(this, &p_.TableBDDselection, &p_.JointureBDDselection, false);
    if (d.exec() != ResultatOk)
        return;
    // The names are separated by semicolons and compared as whole elements, so a table whose name
    // merely contains the scanned one does not pass.
    if (!TExplodeToArray(p_.TableBDDselection, ";").Contient(p_.TableBDD)) {
        plat::Messages().Information("", "Attention, la table ciblée par le scanner doit être présente dans les tables "
                                         "pour la sélection"_ansi);
        p_.TableBDDselection = CompleteSelection(p_.TableBDDselection, p_.TableBDD);
    }
    edtTablesSelection->setText(Q(p_.TableBDDselection));
    MarqueModifie();
}

// The criteria live in the step's block inside the document, not in p_. The query dialog changes
// that block directly on OK, and SauveTraitement has nothing to copy for them.
void TFenAssistantScanner::EditeSelection()
{
    TtplBlocQRB* t = StructureQRBCourante ? StructureQRBCourante->TrouveBloc("tpl_traitement", 0) : nullptr;
    if (!t)
        return;
    std::string resultat;
    TFenAssistantRequete d(this, &resultat, t, p_.TableBDDselection, nullptr, false, false, false);
    if (d.exec() == ResultatOk)
        MarqueModifie();
}

// The multi-user formula, in the dialog that the program installs.
void TFenAssistantScanner::EditeMultiUtilisateurs()
{
    const std::string table = Choix(cboTableBDD);
    if (table.empty()) {
        plat::Messages().Information("", "Aucune table sélectionnée dans l'onglet cible"_ansi);
        return;
    }
    if (EditeurMajMultiUsers && EditeurMajMultiUsers(this, table, p_.FmlMultiUsers))
        MarqueModifie();
}

// Reads the lists that no handler copies into p_, then lets SauveScanner write to the document.
// The table goes to TableChoisie, apart from p_.TableBDD, which TableChange maintains. Only a
// missing table brings a message here; any result other than Ok returns false.
bool TFenAssistantScanner::SauveTraitement()
{
    if (!StructureQRBCourante)
        return false;
    p_.FichierQRB = Choix(cboFormulaires);
    p_.TableChoisie = Choix(cboTableBDD);
    p_.SuiviParActuel = Choix(cboSuiviParActuel);
    p_.SuiviParNouveau = Choix(cboSuiviParNouveau);
    const ResultatSauveScanner r = SauveScanner(*StructureQRBCourante, p_);
    if (r == ResultatSauveScanner::TableObligatoire)
        plat::Messages().Information("", "Table BDD obligatoire");
    return r == ResultatSauveScanner::Ok;
}

void InscritEditeurScanner()
{
    // The function runs each time an editor is needed and returns a new one. Only the embedded
    // editor is remembered in the global pointer, so a modal one opened later does not displace
    // it.
    InscritEditeurTraitement(GenreEditeurTraitement::Scanner, [](QWidget* proprietaire, bool modal) {
        auto* editeur = new TFenAssistantScanner(proprietaire, modal);
        if (!modal)
            FenAssistantScanner = editeur;
        return editeur;
    });
}
