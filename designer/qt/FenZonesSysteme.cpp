/*
 * Lists the system zones of a block and lets the user edit one or make it visible again.
 * TListeZonesSysteme supplies the zones and carries out both actions; the tree shows the Id of
 * each zone, with a second column when there is a context. Both actions start from LigneChoisie
 * and identify the zone by the text of column 0, which must therefore stay the bare Id.
 * AfficheListeZonesSysteme runs the dialog and deletes it.
 */
#include "designer/qt/FenZonesSysteme.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "designer/TextesAlignement.h"
#include "designer/ZonesSysteme.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TableauZoneType.h"

namespace tx = textes::alignement;

TFenListeZonesSysteme* FenListeZonesSysteme = nullptr;

namespace {

constexpr int Largeur = 576, Hauteur = 452;

} // namespace

TFenListeZonesSysteme::TFenListeZonesSysteme(QWidget* proprietaire, const TtplBlocQRB& bloc)
    : plat::TDialogueBase(proprietaire), zones_(std::make_unique<TListeZonesSysteme>(bloc))
{
    setWindowTitle(plat::VersQString(tx::TitreZonesSysteme));
    setFixedSize(Largeur, Hauteur);

    lstListeZonesSysteme = new QTreeWidget(this);
    lstListeZonesSysteme->setObjectName("lstListeZonesSysteme");
    lstListeZonesSysteme->setGeometry(8, 8, Largeur - 16, 330);
    lstListeZonesSysteme->setRootIsDecorated(false);
    lstListeZonesSysteme->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstListeZonesSysteme->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstListeZonesSysteme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (zones_->AvecContexte()) {
        lstListeZonesSysteme->setHeaderLabels(
            {plat::VersQString(tx::ColonneZonesSysteme), plat::VersQString(tx::ColonneContexte)});
        lstListeZonesSysteme->setColumnWidth(0, 371);
        lstListeZonesSysteme->setColumnWidth(1, 200);
    } else {
        lstListeZonesSysteme->setHeaderLabels({plat::VersQString(tx::ColonneZonesSysteme)});
        lstListeZonesSysteme->header()->setSectionResizeMode(QHeaderView::Stretch);
    }
    // One row per zone in the order of DonneZones, so a row's index starts out as the rank of its
    // zone. The second column is added under the same condition as its header.
    for (const TZoneSysteme& z : zones_->DonneZones()) {
        QStringList colonnes{plat::VersQString(z.Zone->Id)};
        if (zones_->AvecContexte())
            colonnes << plat::VersQString(z.Contexte);
        new QTreeWidgetItem(lstListeZonesSysteme, colonnes);
    }

    btnAnnulerPteSysteme = new QPushButton(plat::VersQString(tx::RendreVisible), this);
    btnAnnulerPteSysteme->setObjectName("btnAnnulerPteSysteme");
    btnAnnulerPteSysteme->setGeometry(8, 346, 427, 34);
    btnModifierZoneSysteme = new QPushButton(QStringLiteral("\u270E"), this);
    btnModifierZoneSysteme->setObjectName("btnModifierZoneSysteme");
    // The three buttons share the row: the first ends at 435, this one runs from 441 to 479,
    // exactly where btnOK starts (576 - 8 - 89).
    btnModifierZoneSysteme->setGeometry(8 + 427 + 6, 346, 38, 34);
    btnModifierZoneSysteme->setToolTip(plat::VersQString(tx::Modifier));
    btnOK = new QPushButton(plat::VersQString(tx::Fermer), this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(Largeur - 8 - 89, 346, 89, 34);
    AutresInfos = new QLabel(plat::VersQString(tx::TitreZonesSysteme), this);
    AutresInfos->setObjectName("AutresInfos");
    AutresInfos->setGeometry(8, Hauteur - 8 - 51, Largeur - 16, 51);
    AutresInfos->setWordWrap(true);

    // The slot takes none of the signal's arguments, so a double click edits the row LigneChoisie
    // returns, just as the button does.
    connect(lstListeZonesSysteme, &QTreeWidget::itemDoubleClicked, this,
            &TFenListeZonesSysteme::btnModifierZoneSystemeClick);
    connect(btnModifierZoneSysteme, &QPushButton::clicked, this, &TFenListeZonesSysteme::btnModifierZoneSystemeClick);
    connect(btnAnnulerPteSysteme, &QPushButton::clicked, this, &TFenListeZonesSysteme::btnAnnulerPteSystemeClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenListeZonesSysteme::accept);
}

TFenListeZonesSysteme::~TFenListeZonesSysteme()
{
    if (FenListeZonesSysteme == this)
        FenListeZonesSysteme = nullptr;
}

// Several rows may be selected, but the actions handle one: the current row if it is selected,
// otherwise the first selected one from the top, or null without a selection. With rows 1 and 3
// selected and the current row 2 unselected, row 1 is returned.
QTreeWidgetItem* TFenListeZonesSysteme::LigneChoisie() const
{
    QTreeWidgetItem* courante = lstListeZonesSysteme->currentItem();
    if (courante && courante->isSelected())
        return courante;
    for (int i = 0; i < lstListeZonesSysteme->topLevelItemCount(); ++i)
        if (lstListeZonesSysteme->topLevelItem(i)->isSelected())
            return lstListeZonesSysteme->topLevelItem(i);
    return nullptr;
}

void TFenListeZonesSysteme::btnModifierZoneSystemeClick()
{
    if (const QTreeWidgetItem* ligne = LigneChoisie())
        zones_->ModifieZone(plat::DepuisQString(ligne->text(0)));
}

void TFenListeZonesSysteme::btnAnnulerPteSystemeClick()
{
    QTreeWidgetItem* ligne = LigneChoisie();
    if (!ligne)
        return;
    // The rank is read while the row is still in the tree. The row goes only when RendVisible
    // returns true; deleting the item takes it out of the tree, and the rows below move up by one.
    const int rang = lstListeZonesSysteme->indexOfTopLevelItem(ligne);
    if (zones_->RendVisible(plat::DepuisQString(ligne->text(0)), rang))
        delete ligne;
}

void AfficheListeZonesSysteme(QWidget* proprietaire, const TtplBlocQRB& bloc)
{
    // The QPointer turns null if the dialog is destroyed during exec, which leaves nothing to
    // delete. The destructor empties the global in either case.
    QPointer<TFenListeZonesSysteme> dialogue = new TFenListeZonesSysteme(proprietaire, bloc);
    FenListeZonesSysteme = dialogue;
    dialogue->exec();
    delete dialogue.data();
}
