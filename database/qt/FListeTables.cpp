/*
 * Shows the description's tables with their engines in a sorted list and lets the user add, edit
 * or delete them and change their engine. The constructor copies the tables of `bdd_` into
 * `tables_`; the handlers work on these copies and keep the rows in step with them, a row being
 * tied to its table by name alone. Stored procedures differ: their window receives `bdd_` itself,
 * and `procedures_` is a snapshot kept for comparison. On OK, ValideOk settles the multi-users
 * table, works out whether anything changed, then moves the copies into the description. Cancel
 * leaves the description's tables as they were.
 */
#include "database/qt/FListeTables.h"

#include <QColor>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "base/ListeTabStrings.h"
#include "database/ListeTablesBDD.h"
#include "database/qt/FAssistantNomTable.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FProcedures.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenListeTables* FenListeTables = nullptr;

namespace {

using plat::Q;

std::string S(const QString& t)
{
    return plat::DepuisQString(t);
}

constexpr std::string_view kMyISAM = "MyISAM";
constexpr std::string_view kInnoDB = "InnoDB";

} // namespace

// A null `bdd` falls back on the global GestionnaireBDD, which may be null as well. The window
// then opens with an empty list, and the handlers test `bdd_` before they use it.
TFenListeTables::TFenListeTables(QWidget* proprietaire, TGestionnaireBDD* bdd)
    : plat::TDialogueBase(proprietaire), bdd_(bdd ? bdd : GestionnaireBDD)
{
    setObjectName("TFenListeTables");
    setWindowTitle(Q("Liste tables"));
    // Three quarters of the primary screen: 1920 x 1080 gives a window of 1440 x 810. Without a
    // screen the default size stays.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        resize(ecran->size().width() * 3 / 4, ecran->size().height() * 3 / 4);
    auto* page = new QVBoxLayout(this);
    lstListeTables = new QTreeWidget;
    lstListeTables->setObjectName("lstListeTables");
    lstListeTables->setHeaderLabels({Q("Table"), Q("Moteur")});
    lstListeTables->setRootIsDecorated(false);
    lstListeTables->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstListeTables->setAllColumnsShowFocus(true);
    lstListeTables->header()->setStretchLastSection(false);
    lstListeTables->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstListeTables->setColumnWidth(1, 100);
    page->addWidget(lstListeTables, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(new QLabel(Q("Nombre de tables :")));
    edtNbTables = new QLineEdit;
    edtNbTables->setObjectName("edtNbTables");
    edtNbTables->setReadOnly(true);
    edtNbTables->setAlignment(Qt::AlignRight);
    edtNbTables->setMaximumWidth(80);
    bas->addWidget(edtNbTables);
    bas->addWidget(new QLabel(Q("Moteur :")));
    cboMoteur = new QComboBox;
    cboMoteur->setObjectName("cboMoteur");
    // The order counts: the other methods take index 0 for MyISAM and index 1 for InnoDB.
    cboMoteur->addItems({Q(kMyISAM), Q(kInnoDB)});
    bas->addWidget(cboMoteur);
    bas->addStretch(1);
    btnAjouter = new QPushButton(Q("Ajouter"));
    btnAjouter->setObjectName("btnAjouter");
    btnModifierTable = new QPushButton(Q("Modifier"));
    btnModifierTable->setObjectName("btnModifierTable");
    btnSupprimerTable = new QPushButton(Q("Supprimer"));
    btnSupprimerTable->setObjectName("btnSupprimerTable");
    btnFonctions = new QPushButton(Q("Procédures/Fonctions"_ansi));
    btnFonctions->setObjectName("btnFonctions");
    for (auto [b, n] : {std::pair{btnAjouter, "btnAjouter"}, std::pair{btnModifierTable, "btnModifierTable"},
                        std::pair{btnSupprimerTable, "btnSupprimerTable"}, std::pair{btnFonctions, "btnFonctions"}}) {
        b->setObjectName(n);
        bas->addWidget(b);
    }
    page->addLayout(bas);
    btnOK = new QPushButton(Q("Ok"));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    connect(btnOK, &QPushButton::clicked, this, &TFenListeTables::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenListeTables::reject);
    connect(btnAjouter, &QPushButton::clicked, this, &TFenListeTables::btnAjouterClick);
    connect(btnModifierTable, &QPushButton::clicked, this, &TFenListeTables::ModifieTableSelectionnee);
    connect(btnSupprimerTable, &QPushButton::clicked, this, &TFenListeTables::btnSupprimerTableClick);
    connect(btnFonctions, &QPushButton::clicked, this, &TFenListeTables::btnFonctionsClick);
    connect(lstListeTables, &QTreeWidget::itemDoubleClicked, this, &TFenListeTables::ModifieTableSelectionnee);
    connect(lstListeTables, &QTreeWidget::itemSelectionChanged, this, &TFenListeTables::lstListeTablesClick);
    // `activated` is emitted for a choice made by the user, not by setCurrentIndex. The handlers
    // can therefore move the combo to follow the selected row without raising the engine question.
    connect(cboMoteur, &QComboBox::activated, this, &TFenListeTables::cboMoteurChange);

    if (bdd_) {
        // Null entries are skipped, so the code that walks `tables_` can dereference its elements.
        for (const auto& t : bdd_->Tables)
            if (t)
                tables_.push_back(std::make_unique<TTableBDD>(*t));
        // These copies are not edited here. They record the procedures as they were at opening,
        // for the comparison in ValideOk.
        for (const auto& p : bdd_->Procedures)
            if (p)
                procedures_.push_back(*p);
    }
    for (const auto& t : tables_)
        AjouteLigne(t->Nom, t->Moteur);
    // The rows were added in the description's order; this sorts them, and the empty name asks for
    // no selection. `tables_` itself keeps its order.
    RetrieListe(std::string());
    if (QTreeWidgetItem* premiere = lstListeTables->topLevelItem(0)) {
        lstListeTables->setCurrentItem(premiere);
        // An engine text other than MyISAM shows as index 1.
        cboMoteur->setCurrentIndex(premiere->text(1) == Q(kMyISAM) ? 0 : 1);
    } else {
        cboMoteur->setCurrentIndex(-1);
    }
    AfficheNombre();
}

TFenListeTables::~TFenListeTables() = default;

void TFenListeTables::AjouteLigne(const std::string& nom, const std::string& moteur)
{
    auto* ligne = new QTreeWidgetItem(lstListeTables, {Q(nom), Q(moteur)});
    // The test finds "sys_" anywhere in the name, not just at its start, and greys both columns.
    if (nom.find("sys_") != std::string::npos)
        for (int c = 0; c < 2; ++c)
            ligne->setBackground(c, QColor(220, 220, 220));
}

void TFenListeTables::AfficheNombre()
{
    edtNbTables->setText(QString::number(lstListeTables->topLevelItemCount()));
}

// Sorts by copying the texts of the rows into a string table, sorting that and recreating the rows
// from it. What the rows display is thus the source: a changed name must be written into its row
// before the call. The old items are destroyed, so a QTreeWidgetItem pointer obtained earlier must
// not be used afterwards.
void TFenListeTables::RetrieListe(const std::string& nom)
{
    TListeTabStrings lignes;
    for (int i = 0; i < lstListeTables->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = lstListeTables->topLevelItem(i);
        lignes.AjouteLigne(S(r->text(0)), S(r->text(1)));
    }
    lignes.TrieCroissant();
    // Without the blocker, clearing and refilling could run lstListeTablesClick on a half-built
    // list. As the signals are off until the end of the method, the combo is set by hand below.
    const QSignalBlocker bloque(lstListeTables);
    lstListeTables->clear();
    QTreeWidgetItem* choisie = nullptr;
    for (int i = 0; i < lignes.DonneNombre(); ++i) {
        AjouteLigne(*lignes.DonneCellule(i, 0), *lignes.DonneCellule(i, 1));
        if (!choisie && *lignes.DonneCellule(i, 0) == nom)
            choisie = lstListeTables->topLevelItem(i);
    }
    if (choisie && !nom.empty()) {
        lstListeTables->setCurrentItem(choisie);
        cboMoteur->setCurrentIndex(choisie->text(1) == Q(kMyISAM) ? 0 : 1);
    }
}

void TFenListeTables::lstListeTablesClick()
{
    const auto choisies = lstListeTables->selectedItems();
    QTreeWidgetItem* r = lstListeTables->currentItem();
    // In extended selection the current row may be unselected, for instance after a Ctrl+click
    // that deselects it. The first selected row then decides the engine shown; with no selection
    // the combo keeps its value.
    if (!r || !r->isSelected())
        r = choisies.isEmpty() ? nullptr : choisies.front();
    if (r)
        cboMoteur->setCurrentIndex(r->text(1) == Q(kMyISAM) ? 0 : 1);
}

void TFenListeTables::btnAjouterClick()
{
    std::string nom;
    if (!CreeNouvelleTable(this, tables_, nom))
        return;
    auto* ligne = new QTreeWidgetItem(lstListeTables, {Q(nom), Q(kMyISAM)});
    AfficheNombre();
    if (plat::Messages().Question(
            "Propriétés"_ansi, plat::Complete("Souhaitez-vous ouvrir la fenêtre de propriétés de la table <%s> créée"_ansi, {nom}))) {
        // The new table is looked up in the working list, since the description does not hold it
        // before OK. Its properties are edited in place, unlike ModifieTableSelectionnee, which
        // edits a copy, and the result of exec is not read.
        if (TTableBDD* table = bdd_ ? bdd_->ChercheTable(nom, &tables_) : nullptr) {
            TFenConfigTable fenetre(this, table, &tables_);
            FenConfigTable = &fenetre;
            fenetre.exec();
            FenConfigTable = nullptr;
            // The name may have changed in the properties window, so it is read again before the
            // row is renamed and selected.
            nom = table->Nom;
        }
    }
    // Must come before RetrieListe, which rebuilds the list from the row texts and destroys
    // `ligne`.
    ligne->setText(0, Q(nom));
    RetrieListe(nom);
}

// Edits a copy of the current table while the original is set aside, then puts one of the two back
// in `tables_`. Nothing happens when the current row is not selected or its name finds no table.
void TFenListeTables::ModifieTableSelectionnee()
{
    QTreeWidgetItem* r = lstListeTables->currentItem();
    if (!r || !r->isSelected() || !bdd_)
        return;
    TTableBDD* trouvee = bdd_->ChercheTable(S(r->text(0)), &tables_);
    if (!trouvee)
        return;
    auto copie = std::make_unique<TTableBDD>(*trouvee);
    // The position is found by address, which requires ChercheTable to return a pointer owned by
    // `tables_`.
    const auto indice = std::find_if(tables_.begin(), tables_.end(), [&](const auto& t) { return t.get() == trouvee; }) -
                        tables_.begin();
    // The original leaves the list during the edit, so the window receives the other tables
    // without the one being edited. With A, B, C and B edited, it sees A, C. An unchanged B goes
    // back to index 1, giving A, B, C; a changed one is appended, giving A, C, B.
    std::unique_ptr<TTableBDD> deCote = std::move(tables_[static_cast<size_t>(indice)]);
    tables_.erase(tables_.begin() + indice);
    TFenConfigTable fenetre(this, copie.get(), &tables_);
    FenConfigTable = &fenetre;
    const bool ok = fenetre.exec() == ResultatOk;
    FenConfigTable = nullptr;
    // The order of the list is the order of the Table lines: an edited table goes to the end,
    // an untouched one back to its place.
    if (ok && !liste_tables::MemeTable(*copie, *deCote)) {
        r->setText(0, Q(copie->Nom));
        tables_.push_back(std::move(copie));
    } else {
        tables_.insert(tables_.begin() + indice, std::move(deCote));
    }
}

// Deletes the current row's table after confirmation, even when several rows are selected. Names
// starting with "sys_" are refused before the question.
void TFenListeTables::btnSupprimerTableClick()
{
    QTreeWidgetItem* r = lstListeTables->currentItem();
    if (!r || !r->isSelected())
        return;
    const std::string nom = S(r->text(0));
    if (nom.starts_with("sys_")) {
        plat::Messages().Information("VantorTool", plat::Complete("La table <%s> ne peut être supprimée"_ansi, {nom}));
        return;
    }
    if (!plat::Messages().Question("Suppression", plat::Complete("Confirmer la suppression de la table <%s>", {nom})))
        return;
    liste_tables::SupprimeTable(tables_, nom);
    // The index must be read before the item is deleted. The next row then moves into that index:
    // after row 2 of 0 to 4 goes, the former row 3 is selected. If the last row was deleted,
    // topLevelItem returns null and no row stays current.
    const int indice = lstListeTables->indexOfTopLevelItem(r);
    delete r;
    lstListeTables->clearSelection();
    if (QTreeWidgetItem* suivante = lstListeTables->topLevelItem(indice)) {
        lstListeTables->setCurrentItem(suivante);
        lstListeTables->setFocus();
    } else {
        lstListeTables->setCurrentItem(nullptr);
    }
    AfficheNombre();
}

void TFenListeTables::cboMoteurChange()
{
    const int choix = cboMoteur->currentIndex();
    const std::string moteur(choix == 0 ? kMyISAM : kInnoDB);
    if (!plat::Messages().Question("Changement de moteur de stockage de la table",
                                   plat::Complete("Souhaitez-vous affecter le moteur <%s> aux tables sélectionnées"_ansi, {moteur}))) {
        cboMoteur->setCurrentIndex(choix == 1 ? 0 : 1);
        return;
    }
    for (int i = 0; i < lstListeTables->topLevelItemCount(); ++i) {
        QTreeWidgetItem* r = lstListeTables->topLevelItem(i);
        if (!r->isSelected())
            continue;
        // The cell changes only if the working table was found and updated, so the row does not
        // announce an engine that its table lacks.
        if (TTableBDD* t = bdd_ ? bdd_->ChercheTable(S(r->text(0)), &tables_) : nullptr) {
            t->Moteur = moteur;
            r->setText(1, Q(moteur));
        }
    }
}

void TFenListeTables::btnFonctionsClick()
{
    TFenProcedures fenetre(this, bdd_);
    FenProcedures = &fenetre;
    fenetre.exec();
    FenProcedures = nullptr;
}

bool TFenListeTables::ValideOk()
{
    // Settled before the comparison below, so that a multi-users table added or removed here
    // counts as a change. Refusing the deletion keeps the table and does not stop the OK.
    switch (liste_tables::EtatMultiUsers(tables_)) {
    case liste_tables::SuiteMultiUsers::Ajoute:
        liste_tables::AjouteTableMultiUsers(tables_);
        break;
    case liste_tables::SuiteMultiUsers::ProposeSuppression:
        if (plat::Messages().Question("Aucune table en mode multi-users détectée"_ansi,
                                      "Confirmer la suppression de la table <sys_multi_users>"))
            liste_tables::SupprimeTable(tables_, liste_tables::kTableMultiUsers);
        break;
    case liste_tables::SuiteMultiUsers::Rien:
        break;
    }
    if (bdd_) {
        // Must precede RemplaceTables, which receives `tables_` by move and replaces the very
        // tables being compared. Without a description `modifie_` stays false.
        modifie_ = !liste_tables::MemesTables(tables_, bdd_->Tables) || !liste_tables::MemesProcedures(procedures_, bdd_->Procedures);
        bdd_->RemplaceTables(std::move(tables_));
    }
    // A moved-from list has no guaranteed content; clearing it makes Tables() empty after OK.
    tables_.clear();
    return true;
}
