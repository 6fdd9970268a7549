/*
 * Lets the user link a newly created table to existing ones and say, for each link, whether
 * deletion follows it. The rows of the tree are the working state: the texts "Oui" and "Non" in
 * the last two columns are what the buttons switch and what the labels are worked out from.
 * Selecting a row or pressing a button refreshes the texts for the current row, and ValideOk turns
 * the linked rows into the caller's list. One rule holds throughout: a row can have a deletion
 * dependency only while it is linked.
 */
#include "database/qt/FAssistantLienAvecAutresTables.h"

#include <QBrush>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenAssistantLienAvecAutresTables* FenAssistantLienAvecAutresTables = nullptr;

namespace {

using plat::Q;

// Column numbers in the tree, in the order of the header labels; column 0 is the table name.
constexpr int kLiee = 1;
constexpr int kDependance = 2;
const QColor kVert(0, 128, 0);
const QColor kMarine(0, 0, 128);

// The width at which the view shows every heading whole: a stretched column at its heading's
// width, another at the larger of its width and its heading's, with the frame and the scroll bar.
int LargeurEntetes(const QTreeView* vue)
{
    const QHeaderView* entete = vue->header();
    int largeur = 2 * vue->frameWidth() + vue->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < entete->count(); ++c) {
        const int titre = entete->sectionSizeHint(c);
        // With headings 90, 60 and 210 wide and the last two columns set to 200, the sum is 90 +
        // 200 + 210 = 500, to which the frame and scroll bar are added. The stretched column
        // counts only its heading because its present width depends on the window.
        largeur += entete->sectionResizeMode(c) == QHeaderView::Stretch ? titre : std::max(titre, entete->sectionSize(c));
    }
    return largeur;
}

void Colore(QLabel* l, const QColor& c)
{
    // name() gives the colour as "#rrggbb", so kVert produces "color: #008000".
    l->setStyleSheet(QStringLiteral("color: %1").arg(c.name()));
}

} // namespace

// The table and the result list are kept as pointers and must outlive the dialog; table is read at
// once for the title. The existing content of liens is not loaded: each row starts as "Non" in
// both columns.
TFenAssistantLienAvecAutresTables::TFenAssistantLienAvecAutresTables(QWidget* proprietaire, const TTableBDD* table,
                                                                     const TListeTables& tables,
                                                                     TListeTabStrings* liens)
    : plat::TDialogueBase(proprietaire), table_(table), liens_(liens)
{
    setObjectName("TFenAssistantLienAvecAutresTables");
    setWindowTitle(Q(plat::Complete("Etablir un lien entre la nouvelle table <%s> et d'autres tables", {table->Nom})));
    auto* page = new QVBoxLayout(this);
    AdvSmoothLabel3 = new QLabel(Q("Sélectionnez la ou les tables à lier dans la liste, puis cliquez sur les boutons "
                                   "pour établir le lien ou la dépendance de suppression"_ansi));
    AdvSmoothLabel3->setObjectName("AdvSmoothLabel3");
    AdvSmoothLabel3->setWordWrap(true);
    page->addWidget(AdvSmoothLabel3);
    lstTablesLiees = new QTreeWidget;
    lstTablesLiees->setObjectName("lstTablesLiees");
    lstTablesLiees->setHeaderLabels({Q("Nom de la table"), Q("Liée"_ansi), Q("Dépendance si suppression"_ansi)});
    lstTablesLiees->setRootIsDecorated(false);
    lstTablesLiees->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstTablesLiees->setAllColumnsShowFocus(true);
    lstTablesLiees->header()->setStretchLastSection(false);
    lstTablesLiees->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstTablesLiees->setColumnWidth(kLiee, 200);
    lstTablesLiees->setColumnWidth(kDependance, 200);
    // Every heading shows whole, however narrow the window is made.
    lstTablesLiees->setMinimumWidth(LargeurEntetes(lstTablesLiees));
    page->addWidget(lstTablesLiees, 1);
    lblLien = new QLabel;
    lblLien->setObjectName("lblLien");
    btnLien = new QPushButton(Q("Etablir le lien"));
    btnLien->setObjectName("btnLien");
    lblDependanceSupppression = new QLabel;
    lblDependanceSupppression->setObjectName("lblDependanceSupppression");
    btnNameDependanceSuppression = new QPushButton(Q("Etablir la dépendance de suppression"_ansi));
    btnNameDependanceSuppression->setObjectName("btnNameDependanceSuppression");
    using Ligne = std::pair<QLabel*, QPushButton*>;
    // The link and the dependency get the same row layout, a label that takes the free width with
    // its button on the right.
    for (auto [l, b] : {Ligne{lblLien, btnLien}, Ligne{lblDependanceSupppression, btnNameDependanceSuppression}}) {
        // The state texts wrap: a long table name does not widen the window.
        l->setWordWrap(true);
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(l, 1);
        ligne->addWidget(b);
        page->addLayout(ligne);
    }
    btnOk = new QPushButton(Q("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler la création de liens"_ansi));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenAssistantLienAvecAutresTables::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenAssistantLienAvecAutresTables::reject);
    connect(btnLien, &QPushButton::clicked, this, &TFenAssistantLienAvecAutresTables::btnLienClick);
    connect(btnNameDependanceSuppression, &QPushButton::clicked, this,
            &TFenAssistantLienAvecAutresTables::btnNameDependanceSuppressionClick);
    // Connected before the rows are added, which is why the filling below is protected by
    // remplissage_.
    connect(lstTablesLiees, &QTreeWidget::currentItemChanged, this,
            &TFenAssistantLienAvecAutresTables::lstTablesLieesChange);

    // Adding rows and resetting the current one can emit currentItemChanged; the flag makes the
    // handler ignore that. Null tables are skipped.
    remplissage_ = true;
    for (const auto& t : tables)
        if (t)
            new QTreeWidgetItem(lstTablesLiees, {Q(t->Nom), Q("Non"), Q("Non")});
    // Opens with no current or selected row, so both state labels stay empty and the buttons do
    // nothing until the user picks a table.
    lstTablesLiees->setCurrentItem(nullptr);
    lstTablesLiees->clearSelection();
    remplissage_ = false;
}

void TFenAssistantLienAvecAutresTables::lstTablesLieesChange()
{
    if (remplissage_)
        return;
    AfficheLien();
    AfficheDependance();
}

// Works from the current row, not the selection, so the button handlers make their row current
// before calling it. Without a current row the previous texts stay.
void TFenAssistantLienAvecAutresTables::AfficheLien()
{
    QTreeWidgetItem* r = lstTablesLiees->currentItem();
    if (!r)
        return;
    const std::string autre = plat::DepuisQString(r->text(0));
    const bool liee = r->text(kLiee) == "Oui";
    lblLien->setText(Q(plat::Complete(liee ? "Un lien est paramétré entre la table <%s> et la table <%s>"_ansi
                                           : "Aucun lien n'est paramétré entre la table <%s> et la table <%s>"_ansi,
                                      {table_->Nom, autre})));
    Colore(lblLien, liee ? kVert : kMarine);
    btnLien->setText(liee ? Q("Couper le lien") : Q("Etablir le lien"));
    // The whole row turns green when linked; an empty brush gives it back the view's normal text
    // colour.
    for (int c = 0; c < 3; ++c)
        r->setForeground(c, liee ? QBrush(kVert) : QBrush());
}

void TFenAssistantLienAvecAutresTables::AfficheDependance()
{
    QTreeWidgetItem* r = lstTablesLiees->currentItem();
    if (!r)
        return;
    const std::string autre = plat::DepuisQString(r->text(0));
    const bool dependance = r->text(kDependance) == "Oui";
    // The names come in the opposite order to the link text: deleting a record in the selected
    // table is what removes the linked record in the new table.
    lblDependanceSupppression->setText(Q(plat::Complete(
        dependance ? " Si suppression d'un enregistrement dans la table <%s>, alors l'enregistrement lié dans la table "
                     "<%s> sera aussi supprimé "_ansi
                   : " Si suppression d'un enregistrement dans la table <%s>, alors l'enregistrement lié dans la table "
                     "<%s> ne sera PAS aussi supprimé  "_ansi,
        {autre, table_->Nom})));
    Colore(lblDependanceSupppression, dependance ? kVert : kMarine);
    btnNameDependanceSuppression->setText(dependance ? Q("Couper la dépendance de suppression"_ansi)
                                                     : Q("Etablir la dépendance de suppression"_ansi));
}

// Switches the link of the first selected row, even if several are selected, and does nothing
// without a selection.
void TFenAssistantLienAvecAutresTables::btnLienClick()
{
    const auto choisies = lstTablesLiees->selectedItems();
    if (choisies.isEmpty())
        return;
    QTreeWidgetItem* r = choisies.front();
    // The display methods read the current row, which may differ from the first selected one.
    // NoUpdate moves it there without changing the user's selection.
    lstTablesLiees->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
    if (r->text(kLiee) == "Oui") {
        // A dependency cannot outlast its link, so it is removed first and its label refreshed: a
        // row at Oui/Oui becomes Non/Non with one click. Linking again does not bring the
        // dependency back.
        if (r->text(kDependance) == "Oui") {
            r->setText(kDependance, "Non");
            AfficheDependance();
        }
        r->setText(kLiee, "Non");
    } else {
        r->setText(kLiee, "Oui");
    }
    // Needed even though changing the current row refreshes the labels: that happened before the
    // switch, or not at all if the row was already current.
    AfficheLien();
}

// Switches the deletion dependency of the first selected row, under the same selection rules as
// btnLienClick.
void TFenAssistantLienAvecAutresTables::btnNameDependanceSuppressionClick()
{
    const auto choisies = lstTablesLiees->selectedItems();
    if (choisies.isEmpty())
        return;
    QTreeWidgetItem* r = choisies.front();
    lstTablesLiees->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
    // An unlinked row is refused with a message, which keeps the rule that a dependency needs a
    // link.
    if (r->text(kLiee) == "Non") {
        plat::Messages().Information("VantorTool", "Cliquez sur le bouton <Etablir le lien> au préalable"_ansi);
        return;
    }
    r->setText(kDependance, r->text(kDependance) == "Oui" ? "Non" : "Oui");
    AfficheDependance();
}

// Replaces the caller's list with one line per linked table, made of its name and "1" or "0" for
// the dependency. A table "Client" at Oui/Non gives ("Client", "0"); an unlinked table gives no
// line, so the list may end up empty.
bool TFenAssistantLienAvecAutresTables::ValideOk()
{
    liens_->Vide();
    for (int i = 0; i < lstTablesLiees->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = lstTablesLiees->topLevelItem(i);
        if (r->text(kLiee) == "Oui")
            liens_->AjouteLigne(plat::DepuisQString(r->text(0)), r->text(kDependance) == "Oui" ? "1" : "0");
    }
    return true;
}
