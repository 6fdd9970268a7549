/*
 * Shows the tasks in a list and lets the user add, edit or delete them on the spot. Each handler
 * calls the dispatch and hands its result to Change, the one place that records the change,
 * reloads the list and marks the QRB. Nothing waits for the bottom button: it only closes the
 * dialog.
 */
#include "tasks/qt/FenListeTotaleLiens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "tasks/Textes.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenTableauLiens.h"

namespace {
namespace tx = textes::taches;

QPushButton* BoutonOutil(QWidget* parent, QStyle::StandardPixmap icone, std::string_view bulle, const char* nom)
{
    auto* b = new QPushButton(parent->style()->standardIcon(icone), QString(), parent);
    b->setObjectName(nom);
    b->setToolTip(plat::VersQString(bulle));
    return b;
}
} // namespace

TFenListeTotaleLiens::TFenListeTotaleLiens(QWidget* proprietaire) : TDialogueBase(proprietaire)
{
    setWindowTitle(plat::VersQString(tx::TitreListeTotale));
    resize(760, 460);
    lstLiensPossibles = CreeListeTaches(this, "lstLiensPossibles", tx::ColonneTaches);
    lstLiensPossibles->setAlternatingRowColors(false);
    // If the last section stretched, Qt would not keep the 400 pixels given to column 1. Column 0
    // stretches instead and takes what remains, somewhat under 360 pixels at the opening width of
    // 760.
    lstLiensPossibles->header()->setStretchLastSection(false);
    lstLiensPossibles->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstLiensPossibles->header()->resizeSection(1, 400);
    btnAjouterFormule = BoutonOutil(this, QStyle::SP_FileDialogNewFolder, tx::BulleAjouter, "btnAjouterFormule");
    btnModifierZone = BoutonOutil(this, QStyle::SP_FileDialogDetailedView, tx::BulleModifier, "btnModifierZone");
    btnSupprimerZone = BoutonOutil(this, QStyle::SP_TrashIcon, tx::BulleSupprimer, "btnSupprimerZone");
    btnOK = BoutonTache(this, tx::Fermer, "btnOK");
    auto* outils = new QHBoxLayout;
    outils->addWidget(btnAjouterFormule);
    outils->addWidget(btnModifierZone);
    outils->addWidget(btnSupprimerZone);
    outils->addStretch();
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(outils);
    disposition->addWidget(lstLiensPossibles, 1);
    disposition->addLayout(plat::LigneBoutons({btnOK}));
    connect(btnOK, &QPushButton::clicked, this, &TFenListeTotaleLiens::accept);
    connect(btnAjouterFormule, &QPushButton::clicked, this, &TFenListeTotaleLiens::btnAjouterFormuleClick);
    connect(btnModifierZone, &QPushButton::clicked, this, &TFenListeTotaleLiens::btnModifierZoneClick);
    // The item and column sent by the signal are dropped: the handler reads the list's selection,
    // as it does for the button.
    connect(lstLiensPossibles, &QTreeWidget::itemDoubleClicked, this, &TFenListeTotaleLiens::btnModifierZoneClick);
    connect(btnSupprimerZone, &QPushButton::clicked, this, &TFenListeTotaleLiens::btnSupprimerZoneClick);
    RemplitListeTotale();
}

// liens_ and the tree are refreshed together because btnModifierZoneClick looks the selected key
// up in liens_.
void TFenListeTotaleLiens::RemplitListeTotale()
{
    ChargeListeLiens(liens_);
    RemplitListeTaches(lstLiensPossibles, liens_);
}

// False, the dispatch's answer when nothing was changed, leaves the flag, the list and the QRB
// alone. modifie_ is never reset, so one change keeps Modifie() true for the dialog's life.
void TFenListeTotaleLiens::Change(bool change)
{
    if (!change)
        return;
    modifie_ = true;
    RemplitListeTotale();
    MarqueQRBModifie();
}

void TFenListeTotaleLiens::btnAjouterFormuleClick()
{
    std::string recu;
    // There is no calling block here and -1 leaves the kind open. The key received is not used,
    // since Change refills the whole tree.
    Change(CreeLien(this, nullptr, false, &recu, -1, false));
}

void TFenListeTotaleLiens::btnModifierZoneClick()
{
    std::string cle;
    if (CleSelectionnee(lstLiensPossibles, cle))
        Change(ModifieLien(this, TrouveStructLien(cle, liens_), nullptr, cle, nullptr));
}

void TFenListeTotaleLiens::btnSupprimerZoneClick()
{
    std::string cle;
    if (CleSelectionnee(lstLiensPossibles, cle))
        Change(SupprimeLien(cle));
}
