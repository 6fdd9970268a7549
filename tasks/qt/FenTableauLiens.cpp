/*
 * Shows the tasks in a two-column sortable tree and hands the chosen key back to the caller. The
 * constructor loads liens_ and fills the tree from it; ValideOk reads the selected row, looks its
 * key up in that same liens_ and only then writes through cle_. The string behind cle_ belongs to
 * the caller and must outlive the dialog.
 */
#include "tasks/qt/FenTableauLiens.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "tasks/Textes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;
}

QTreeWidget* CreeListeTaches(QWidget* parent, const char* nom, std::string_view colonneCle)
{
    auto* liste = new QTreeWidget(parent);
    liste->setObjectName(nom);
    liste->setColumnCount(2);
    liste->setHeaderLabels({plat::VersQString(colonneCle), plat::VersQString(tx::ColonneType)});
    liste->setRootIsDecorated(false);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setAllColumnsShowFocus(true);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With sorting on, the tree places rows by key, so a row number says nothing about the
    // position in the task list. Code that needs the task goes through the key text of column 0.
    liste->setSortingEnabled(true);
    liste->sortByColumn(0, Qt::AscendingOrder);
    return liste;
}

void RemplitListeTaches(QTreeWidget* liste, const TListeStructLiens& liens)
{
    liste->clear();
    for (const auto& l : liens)
        new QTreeWidgetItem(liste, {plat::VersQString(l->NomCle), plat::VersQString(l->LibelleType)});
}

bool CleSelectionnee(QTreeWidget* liste, std::string& cle)
{
    // Cleared first, so that a call without a selected row leaves an empty key and not the
    // caller's old value.
    cle.clear();
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* e = liste->topLevelItem(i); e->isSelected()) {
            cle = plat::DepuisQString(e->text(0));
            return true;
        }
    return false;
}

TFenTableauLiens::TFenTableauLiens(QWidget* proprietaire, std::string* cle) : TDialogueBase(proprietaire), cle_(cle)
{
    setWindowTitle(plat::VersQString(tx::TitreTableauLiens));
    resize(820, 420);
    lstListeLiens = CreeListeTaches(this, "lstListeLiens", tx::ColonneNomCle);
    lstListeLiens->header()->resizeSection(0, 392);
    lstListeLiens->header()->resizeSection(1, 392);
    btnOK = BoutonTache(this, tx::Ok, "btnOK");
    btnAnnuler = BoutonTache(this, tx::Annuler, "btnAnnuler");
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lstListeLiens, 1);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenTableauLiens::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenTableauLiens::reject);
    connect(lstListeLiens, &QTreeWidget::itemDoubleClicked, this, &TFenTableauLiens::accept);
    ChargeListeLiens(liens_);
    RemplitListeTaches(lstListeLiens, liens_);
}

bool TFenTableauLiens::ValideOk()
{
    std::string cle;
    // A selected key must also be found in liens_. On false, *cle_ keeps the value it had.
    if (!CleSelectionnee(lstListeLiens, cle) || !TrouveStructLien(cle, liens_))
        return false;
    *cle_ = cle;
    return true;
}
