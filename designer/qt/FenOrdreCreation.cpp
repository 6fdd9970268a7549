/*
 * Lets the user change the order of a design window's zones through a list and four arrow buttons,
 * and opens that dialog from the window. TOrdreCreation holds the order and the tree repeats it
 * row for row, so each move has to be made in both, which DeplaceLigne does. The order is applied
 * to the window on OK only. The dialog outlives its run as a hidden child of the window, and the
 * next opening deletes it before making a new one.
 */
#include "designer/qt/FenOrdreCreation.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "designer/OrdreCreation.h"
#include "designer/TextesAlignement.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

namespace tx = textes::alignement;

TFenOrdreCreationObjet* FenOrdreCreationObjet = nullptr;

namespace {

QPushButton* BoutonFleche(QWidget* parent, const char* fleche)
{
    auto* b = new QPushButton(plat::QUtf8(fleche), parent);
    b->setFixedSize(22, 23);
    return b;
}

} // namespace

TFenOrdreCreationObjet::TFenOrdreCreationObjet(QWidget* proprietaire, TFenetreIntegree& fenetre)
    : plat::TDialogueBase(proprietaire), ordre_(std::make_unique<TOrdreCreation>(fenetre))
{
    setWindowTitle(plat::VersQString(tx::TitreOrdreCreation));
    resize(439, 518);
    LstObjets = new QTreeWidget(this);
    LstObjets->setObjectName("LstObjets");
    LstObjets->setColumnCount(1);
    LstObjets->setHeaderLabels({plat::VersQString(tx::NomColonne)});
    LstObjets->header()->setSectionResizeMode(QHeaderView::Stretch);
    LstObjets->setRootIsDecorated(false);
    LstObjets->setSelectionMode(QAbstractItemView::SingleSelection);
    LstObjets->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstObjets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are added in the order of DonneZones, so that the index of a row is the rank the
    // TOrdreCreation methods expect.
    for (const TTableauZoneType* z : ordre_->DonneZones())
        new QTreeWidgetItem(LstObjets, {plat::VersQString(TexteLigneOrdreCreation(*z))});

    btn_critere_position_debut = BoutonFleche(this, "\u2912");
    btn_critere_position_debut->setObjectName("btn_critere_position_debut");
    btn_critere_recule_un = BoutonFleche(this, "\u2191");
    btn_critere_recule_un->setObjectName("btn_critere_recule_un");
    btn_critere_avance_un = BoutonFleche(this, "\u2193");
    btn_critere_avance_un->setObjectName("btn_critere_avance_un");
    btn_critere_position_fin = BoutonFleche(this, "\u2913");
    btn_critere_position_fin->setObjectName("btn_critere_position_fin");
    btnOk = new QPushButton(plat::VersQString(tx::OkOrdre), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setFixedSize(74, 33);
    btnAnnuler->setFixedSize(74, 33);

    auto* fleches = new QHBoxLayout;
    for (QPushButton* b : {btn_critere_position_debut, btn_critere_recule_un, btn_critere_avance_un,
                           btn_critere_position_fin})
        fleches->addWidget(b);
    fleches->addStretch();
    fleches->addWidget(btnOk);
    fleches->addWidget(btnAnnuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LstObjets);
    colonne->addLayout(fleches);

    connect(btn_critere_position_debut, &QPushButton::clicked, this, &TFenOrdreCreationObjet::btnPositionDebutClick);
    connect(btn_critere_recule_un, &QPushButton::clicked, this, &TFenOrdreCreationObjet::btnReculeUnClick);
    connect(btn_critere_avance_un, &QPushButton::clicked, this, &TFenOrdreCreationObjet::btnAvanceUnClick);
    connect(btn_critere_position_fin, &QPushButton::clicked, this, &TFenOrdreCreationObjet::btnPositionFinClick);
    connect(btnOk, &QPushButton::clicked, this, &TFenOrdreCreationObjet::btnOkClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenOrdreCreationObjet::reject);
}

// The zones and the window are gone by now when the window destroys the dialog: nothing of them
// is touched here.
TFenOrdreCreationObjet::~TFenOrdreCreationObjet()
{
    // The global may already point to a newer dialog, which the end of an older one must not
    // erase.
    if (FenOrdreCreationObjet == this)
        FenOrdreCreationObjet = nullptr;
}

// `deplace` takes the rank of the row and returns its new rank; the same rank means that nothing
// moved. The row's own item is then moved, without refilling the list.
void TFenOrdreCreationObjet::DeplaceLigne(int (TOrdreCreation::*deplace)(int))
{
    QTreeWidgetItem* ligne = LstObjets->currentItem();
    if (!ligne || !ligne->isSelected())
        return;
    const int rang = LstObjets->indexOfTopLevelItem(ligne);
    const int nouveau = (ordre_.get()->*deplace)(rang);
    if (nouveau == rang)
        return;
    // Taking the item out hands its ownership to this method until it is inserted again. The new
    // rank counts the rows without it: moving row 0 of three to the end leaves two rows, and
    // inserting at 2 appends it.
    LstObjets->takeTopLevelItem(rang);
    LstObjets->insertTopLevelItem(nouveau, ligne);
    // A row taken out of the tree loses its selection; restoring it lets the next click on an
    // arrow move the same zone.
    LstObjets->setCurrentItem(ligne);
    ligne->setSelected(true);
}

void TFenOrdreCreationObjet::btnPositionDebutClick()
{
    DeplaceLigne(&TOrdreCreation::PlaceEnPremier);
}

void TFenOrdreCreationObjet::btnReculeUnClick()
{
    DeplaceLigne(&TOrdreCreation::Remonte);
}

void TFenOrdreCreationObjet::btnAvanceUnClick()
{
    DeplaceLigne(&TOrdreCreation::Descend);
}

void TFenOrdreCreationObjet::btnPositionFinClick()
{
    DeplaceLigne(&TOrdreCreation::PlaceEnDernier);
}

void TFenOrdreCreationObjet::btnOkClick()
{
    // Applied before accept, so the window already has the new order when exec returns ResultatOk
    // to the caller.
    ordre_->Applique();
    accept();
}

// The dialogs of earlier openings, hidden since their run, go first.
bool TFenetreIntegreeQt::OuvreFenOrdreCreationObjet()
{
    // findChildren returns a list of its own, so deleting children during the loop does not
    // disturb it. A dialog still visible is kept. This runs before the new dialog is made, which
    // is not visible either until exec and would be deleted too.
    for (TFenOrdreCreationObjet* ancien : findChildren<TFenOrdreCreationObjet*>(Qt::FindDirectChildrenOnly))
        if (!ancien->isVisible())
            delete ancien;
    auto* dialogue = new TFenOrdreCreationObjet(this, *this);
    // Stays set after exec returns, since the dialog is only hidden then; its destructor empties
    // it.
    FenOrdreCreationObjet = dialogue;
    return dialogue->exec() == plat::TDialogueBase::ResultatOk;
}
