/*
 * Lets the user reorder the items of one level of a document through a list and four arrow
 * buttons. TOrdreBlocsQRB holds the order; the tree only mirrors its lines, row i standing for
 * line i. Each arrow passes one of its move methods to DeplaceLigne, which applies it to the
 * selected row and then rebuilds the whole list. ValideOk has the new order written into the
 * level, while btnAnnuler goes to reject without that step.
 */
#include "designer/qt/FenOrdreBlocs.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "designer/OrdreBlocs.h"
#include "designer/TextesPanneau.h"
#include "platform/qt/ListesQuadrillees.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

namespace tx = textes::panneau;

namespace {

QPushButton* BoutonFleche(QWidget* parent, const char* fleche)
{
    auto* b = new QPushButton(plat::QUtf8(fleche), parent);
    b->setFixedSize(22, 23);
    return b;
}

QPushButton* Bouton(QWidget* parent, std::string_view texte)
{
    auto* b = new QPushButton(plat::VersQString(texte), parent);
    b->setFixedSize(97, 30);
    return b;
}

} // namespace

// The document is chosen once, here: a null one is replaced by StructureQRBCourante as it stands
// at that moment, and a later change of the current document does not reach ordre_. The caller can
// ask EstValide before running the dialog.
TFenOrdreBlocsQRB::TFenOrdreBlocsQRB(QWidget* proprietaire, std::uint16_t mode, TtplBlocQRB* bloc,
                                     TStructureQRB* document)
    : plat::TDialogueBase(proprietaire),
      ordre_(std::make_unique<TOrdreBlocsQRB>(mode, bloc, document ? document : StructureQRBCourante))
{
    setWindowTitle(plat::VersQString(tx::PositionObjets));
    setSizeGripEnabled(true);
    resize(836, 395);
    lstListeObjetsQRB = new QTreeWidget(this);
    lstListeObjetsQRB->setObjectName("lstListeObjetsQRB");
    lstListeObjetsQRB->setColumnCount(2);
    lstListeObjetsQRB->setHeaderLabels({plat::VersQString(tx::TypeColonne), plat::VersQString(tx::Descriptif)});
    lstListeObjetsQRB->setColumnWidth(0, 400);
    lstListeObjetsQRB->header()->setStretchLastSection(true);
    lstListeObjetsQRB->setRootIsDecorated(false);
    lstListeObjetsQRB->setSelectionMode(QAbstractItemView::SingleSelection);
    lstListeObjetsQRB->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstListeObjetsQRB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plat::Quadrille(lstListeObjetsQRB, plat::Quadrillage::Cellules);
    // The list must exist before this call; the buttons need not, since Remplit touches only the
    // list and ordre_.
    Remplit();

    btn_critere_position_debut = BoutonFleche(this, "\u2912");
    btn_critere_position_debut->setObjectName("btn_critere_position_debut");
    btn_critere_recule_un = BoutonFleche(this, "\u2191");
    btn_critere_recule_un->setObjectName("btn_critere_recule_un");
    btn_critere_avance_un = BoutonFleche(this, "\u2193");
    btn_critere_avance_un->setObjectName("btn_critere_avance_un");
    btn_critere_position_fin = BoutonFleche(this, "\u2913");
    btn_critere_position_fin->setObjectName("btn_critere_position_fin");
    btnOK = Bouton(this, tx::OK);
    btnOK->setObjectName("btnOK");
    btnAnnuler = Bouton(this, tx::Annuler);
    btnAnnuler->setObjectName("btnAnnuler");

    auto* fleches = new QHBoxLayout;
    for (QPushButton* b :
         {btn_critere_position_debut, btn_critere_recule_un, btn_critere_avance_un, btn_critere_position_fin})
        fleches->addWidget(b);
    fleches->addStretch();
    fleches->addWidget(btnOK);
    fleches->addWidget(btnAnnuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(lstListeObjetsQRB);
    colonne->addLayout(fleches);

    connect(btn_critere_position_debut, &QPushButton::clicked, this, &TFenOrdreBlocsQRB::btnPositionDebutClick);
    connect(btn_critere_recule_un, &QPushButton::clicked, this, &TFenOrdreBlocsQRB::btnReculeUnClick);
    connect(btn_critere_avance_un, &QPushButton::clicked, this, &TFenOrdreBlocsQRB::btnAvanceUnClick);
    connect(btn_critere_position_fin, &QPushButton::clicked, this, &TFenOrdreBlocsQRB::btnPositionFinClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenOrdreBlocsQRB::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenOrdreBlocsQRB::reject);
}

// Defined here, where TOrdreBlocsQRB is a complete type, because the unique_ptr has to delete it;
// the header only declares that class.
TFenOrdreBlocsQRB::~TFenOrdreBlocsQRB() = default;

bool TFenOrdreBlocsQRB::EstValide() const
{
    return ordre_->EstValide();
}

// Deletes every row and makes new ones, so an item pointer taken before the call is dangling after
// it and the selection is lost.
void TFenOrdreBlocsQRB::Remplit()
{
    lstListeObjetsQRB->clear();
    for (const TOrdreBlocsQRB::Ligne& l : ordre_->DonneLignes())
        new QTreeWidgetItem(lstListeObjetsQRB, {plat::VersQString(l.Type), plat::VersQString(l.Descriptif)});
}

// `deplace` takes the rank of a row and returns its new rank, or a negative number when there is
// nothing to update. If it returns 1 for row 2, the list is refilled and row 1 is selected, so
// that repeated clicks keep moving the same item.
void TFenOrdreBlocsQRB::DeplaceLigne(int (TOrdreBlocsQRB::*deplace)(int))
{
    QTreeWidgetItem* ligne = lstListeObjetsQRB->currentItem();
    // The current row can be unselected, for instance after a Ctrl+click on it; the arrows then do
    // nothing.
    if (!ligne || !ligne->isSelected())
        return;
    const int nouveau = (ordre_.get()->*deplace)(lstListeObjetsQRB->indexOfTopLevelItem(ligne));
    if (nouveau < 0)
        return;
    Remplit();
    // Found again by rank, because Remplit has deleted the item `ligne` points to.
    QTreeWidgetItem* choisie = lstListeObjetsQRB->topLevelItem(nouveau);
    lstListeObjetsQRB->setCurrentItem(choisie);
    choisie->setSelected(true);
}

void TFenOrdreBlocsQRB::btnPositionDebutClick()
{
    DeplaceLigne(&TOrdreBlocsQRB::PositionDebut);
}

void TFenOrdreBlocsQRB::btnReculeUnClick()
{
    DeplaceLigne(&TOrdreBlocsQRB::ReculeUn);
}

void TFenOrdreBlocsQRB::btnAvanceUnClick()
{
    DeplaceLigne(&TOrdreBlocsQRB::AvanceUn);
}

void TFenOrdreBlocsQRB::btnPositionFinClick()
{
    DeplaceLigne(&TOrdreBlocsQRB::PositionFin);
}

bool TFenOrdreBlocsQRB::ValideOk()
{
    // The only place in this dialog that asks for the order to be written; the arrows work on
    // ordre_ alone.
    ordre_->Applique();
    return true;
}
