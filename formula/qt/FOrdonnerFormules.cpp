/*
 * Edits the ordered formula or style entries of one block at a time, and asks for the destination
 * zone when an entry is added. The entries live in liste_, and the tree is only a picture of them:
 * a handler finds the selected row, changes liste_, then has Affiche rebuild the tree. Adding and
 * modifying first refresh the zone census, because EditeFormule passes it to the formula editor.
 * The edits reach the document through liste_ when the type changes or when the dialog is
 * accepted, and the document is then marked as modified.
 */
#include "formula/qt/FOrdonnerFormules.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "qrb/ServiceQRBModifie.h"
#include "formula/TextesDialogues.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/ListesQuadrillees.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

TFenOrdonnerFormules* FenOrdonnerFormules = nullptr;
TFenChoixZoneDestination* FenChoixZoneDestination = nullptr;

namespace Tx = textes::dialoguesfml;

TFenChoixZoneDestination::TFenChoixZoneDestination(QWidget* proprietaire, const std::vector<std::string>& zones,
                                                   std::string* retour)
    : plat::TDialogueBase(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), retour_(retour)
{
    setWindowTitle(plat::VersQString(Tx::TitreChoixZoneDestination));
    cboZonesDestination = new QComboBox;
    cboZonesDestination->setObjectName(QStringLiteral("cboZonesDestination"));
    for (const std::string& zone : zones)
        cboZonesDestination->addItem(plat::VersQString(zone));
    // With no zone the index stays at -1, which is what ValideOk tests.
    if (cboZonesDestination->count() > 0)
        cboZonesDestination->setCurrentIndex(0);
    btnOK = new QPushButton(plat::VersQString(Tx::Suivant));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(Tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);

    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(plat::VersQString(Tx::LibelleZoneDestination)));
    ligne->addWidget(cboZonesDestination, 1);
    // Controls made without a parent become children of the dialog once their layout is installed
    // in this one, so the dialog deletes them.
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(ligne);
    principal->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    // The size hint counts the controls, so this has to come after the layouts are filled.
    resize(360, sizeHint().height());

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    FenChoixZoneDestination = this;
}

// Copies the chosen identifier into the caller's string, which must outlive the dialog; a null
// pointer is accepted and nothing is written.
bool TFenChoixZoneDestination::ValideOk()
{
    // No zone to return: the adding ends as with Cancel.
    if (cboZonesDestination->currentIndex() < 0) {
        reject();
        return false;
    }
    if (retour_)
        *retour_ = plat::DepuisQString(cboZonesDestination->currentText());
    return true;
}

TFenOrdonnerFormules::TFenOrdonnerFormules(QWidget* proprietaire, TtplBlocQRB* selection)
    : plat::TDialogueBase(proprietaire), liste_(selection)
{
    setWindowTitle(plat::VersQString(Tx::TitreListeFormules));
    resize(760, 420);

    cboTypeFormules = new QComboBox;
    cboTypeFormules->setObjectName("cboTypeFormules");
    // The position in this list is the type number that cboTypeFormulesChange hands to ChangeType:
    // picking Tx::StylesToujours, the third text, sends 2. Reordering the texts would show one
    // block under the name of another.
    for (std::string_view type : {Tx::FormulesToujours, Tx::FormulesCreation, Tx::StylesToujours, Tx::StylesCreation})
        cboTypeFormules->addItem(plat::VersQString(type));
    cboTypeFormules->setCurrentIndex(0);

    lstListeFormules = new QTreeWidget;
    lstListeFormules->setObjectName("lstListeFormules");
    lstListeFormules->setColumnCount(2);
    lstListeFormules->setHeaderLabels(
        {plat::VersQString(Tx::ColonneZoneDestinataire), plat::VersQString(Tx::ColonneFormuleStyle)});
    lstListeFormules->setColumnWidth(0, 300);
    lstListeFormules->setRootIsDecorated(false);
    // The handlers act on the one row given by LigneSelectionnee, so multiple selection would need
    // changes there too.
    lstListeFormules->setSelectionMode(QAbstractItemView::SingleSelection);
    lstListeFormules->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstListeFormules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plat::Quadrille(lstListeFormules, plat::Quadrillage::Cellules);

    auto bouton = [this](QStyle::StandardPixmap icone, std::string_view bulle) {
        auto* b = new QToolButton;
        b->setIcon(style()->standardIcon(icone));
        if (!bulle.empty())
            b->setToolTip(plat::VersQString(bulle));
        return b;
    };
    btnAjouterFormule = bouton(QStyle::SP_FileIcon, Tx::BulleAjouterFormule);
    btnAjouterFormule->setObjectName("btnAjouterFormule");
    btnModifier = bouton(QStyle::SP_FileDialogDetailedView, Tx::BulleModifier);
    btnModifier->setObjectName("btnModifier");
    btnSupprimer = bouton(QStyle::SP_TrashIcon, Tx::BulleSupprimer);
    btnSupprimer->setObjectName("btnSupprimer");
    // An empty text leaves the button without a tooltip.
    btnPositionDebut = bouton(QStyle::SP_MediaSkipBackward, {});
    btnPositionDebut->setObjectName("btnPositionDebut");
    btnMonteUn = bouton(QStyle::SP_ArrowUp, {});
    btnMonteUn->setObjectName("btnMonteUn");
    btnDescendUn = bouton(QStyle::SP_ArrowDown, {});
    btnDescendUn->setObjectName("btnDescendUn");
    btnPositionFin = bouton(QStyle::SP_MediaSkipForward, {});
    btnPositionFin->setObjectName("btnPositionFin");
    btnOK = new QPushButton(plat::VersQString(Tx::Ok));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(Tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");

    auto* haut = new QHBoxLayout;
    haut->addWidget(new QLabel(plat::VersQString(Tx::LibelleType)));
    haut->addWidget(cboTypeFormules);
    haut->addStretch(1);
    auto* boutons = new QVBoxLayout;
    for (QToolButton* b : {btnAjouterFormule, btnModifier, btnSupprimer, btnPositionDebut, btnMonteUn, btnDescendUn,
                           btnPositionFin})
        boutons->addWidget(b);
    boutons->addStretch(1);
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(lstListeFormules, 1);
    milieu->addLayout(boutons);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(haut);
    principal->addLayout(milieu, 1);
    principal->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    // Connected only after the combo box is filled, since adding the first item already changes
    // the current index and would run the handler during construction.
    connect(cboTypeFormules, &QComboBox::currentIndexChanged, this, &TFenOrdonnerFormules::cboTypeFormulesChange);
    connect(btnAjouterFormule, &QToolButton::clicked, this, &TFenOrdonnerFormules::btnAjouterFormuleClick);
    connect(btnModifier, &QToolButton::clicked, this, &TFenOrdonnerFormules::btnModifierClick);
    connect(lstListeFormules, &QTreeWidget::itemDoubleClicked, this, &TFenOrdonnerFormules::lstListeFormulesDblClick);
    connect(btnSupprimer, &QToolButton::clicked, this, &TFenOrdonnerFormules::btnSupprimerClick);
    connect(btnPositionDebut, &QToolButton::clicked, this, &TFenOrdonnerFormules::btnPositionDebutClick);
    connect(btnMonteUn, &QToolButton::clicked, this, &TFenOrdonnerFormules::btnMonteUnClick);
    connect(btnDescendUn, &QToolButton::clicked, this, &TFenOrdonnerFormules::btnDescendUnClick);
    connect(btnPositionFin, &QToolButton::clicked, this, &TFenOrdonnerFormules::btnPositionFinClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenOrdonnerFormules::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // No signal has filled the tree yet, so the first display is asked for here, with no row
    // selected.
    Affiche(-1);
    FenOrdonnerFormules = this;
}

TFenOrdonnerFormules::~TFenOrdonnerFormules()
{
    // Clears the global pointer only if it still designates this instance, so that destroying an
    // older dialog does not erase the registration of a newer one.
    if (FenOrdonnerFormules == this)
        FenOrdonnerFormules = nullptr;
}

// Rebuilds the tree from liste_. Row n shows entry n because the rows are appended in list order
// and the tree is not sorted; the handlers rely on this when they use a row number as an index
// into Entrees().
void TFenOrdonnerFormules::Affiche(int selection)
{
    lstListeFormules->clear();
    for (const TEntreeFormule& entree : liste_.Entrees()) {
        // Passing the tree to the constructor appends the row and gives the tree its ownership;
        // clear() deletes it at the next display.
        auto* ligne = new QTreeWidgetItem(lstListeFormules);
        ligne->setText(0, plat::VersQString(entree.Zone));
        ligne->setText(1, plat::VersQString(entree.Formule));
    }
    // topLevelItem returns null for an index out of range, so -1, or any row that does not exist,
    // leaves nothing selected.
    if (QTreeWidgetItem* ligne = lstListeFormules->topLevelItem(selection))
        lstListeFormules->setCurrentItem(ligne);
}

int TFenOrdonnerFormules::LigneSelectionnee() const
{
    QTreeWidgetItem* ligne = lstListeFormules->currentItem();
    // The current item can be unselected, for instance after Ctrl+click, and then it must not be
    // the target of a deletion or a move.
    return ligne && ligne->isSelected() ? lstListeFormules->indexOfTopLevelItem(ligne) : -1;
}

void TFenOrdonnerFormules::cboTypeFormulesChange(int indice)
{
    // ChangeType receives the question as a callback and returns whether the entries were stored;
    // the document is marked as modified only in that case.
    const bool stocke = liste_.ChangeType(indice, [] {
        return plat::Messages().Question(Tx::TitreSauver, Tx::ConfirmerModifications);
    });
    if (stocke)
        plat::Service<TServiceQRBModifie>().MarqueModifie(true);
    // The rows now come from another block, so the former selection has no meaning.
    Affiche(-1);
}

// The editor works directly on the string it is given, so callers pass a local one and write it to
// liste_ only on true. zones_ must be filled beforehand.
bool TFenOrdonnerFormules::EditeFormule(std::string& formule)
{
    TDlgFormule editeur(this, &formule, &zones_, nullptr, nullptr);
    editeur.BlocContexte = liste_.BlocContexte();
    editeur.BlocTraitement = liste_.BlocTraitement();
    return editeur.Execute();
}

void TFenOrdonnerFormules::btnAjouterFormuleClick()
{
    // The census is taken again at each opening, from an emptied list, so that it follows the
    // current structure.
    zones_.Vide();
    zonesDestination_ = ZonesDestinationFormules(StructureQRBCourante, zones_);
    std::string zone;
    {
        // The inner block destroys the chooser before the formula editor opens. Cancelling either
        // dialog returns before liste_ is touched.
        TFenChoixZoneDestination choix(this, zonesDestination_, &zone);
        if (choix.exec() != ResultatOk)
            return;
    }
    std::string formule;
    if (!EditeFormule(formule))
        return;
    liste_.Ajoute(std::move(zone), std::move(formule));
    // Selects the last row: with four entries after the addition, row 3.
    Affiche(static_cast<int>(liste_.Entrees().size()) - 1);
}

void TFenOrdonnerFormules::btnModifierClick()
{
    const int ligne = LigneSelectionnee();
    if (ligne < 0)
        return;
    zones_.Vide();
    zonesDestination_ = ZonesDestinationFormules(StructureQRBCourante, zones_);
    // A copy, so that cancelling the editor leaves the entry as it was. The destination zone is
    // not editable here; only the formula is replaced.
    std::string formule = liste_.Entrees()[ligne].Formule;
    if (!EditeFormule(formule))
        return;
    liste_.Modifie(ligne, std::move(formule));
    Affiche(ligne);
}

void TFenOrdonnerFormules::lstListeFormulesDblClick()
{
    btnModifierClick();
}

void TFenOrdonnerFormules::btnSupprimerClick()
{
    const int ligne = LigneSelectionnee();
    if (ligne < 0)
        return;
    if (!plat::Messages().Question(Tx::TitreSuppression,
                                   plat::Complete(Tx::ConfirmerSuppression, {liste_.Entrees()[ligne].Zone})))
        return;
    liste_.Supprime(ligne);
    // Nothing is selected afterwards, so a second click on the button cannot delete the
    // neighbouring entry.
    Affiche(-1);
}

void TFenOrdonnerFormules::Deplace(TListeFormules::Deplacement deplacement)
{
    const int ligne = LigneSelectionnee();
    if (ligne < 0)
        return;
    // Deplace of the list returns the row to select, so the selection follows the entry and
    // repeated clicks keep moving the same one.
    Affiche(liste_.Deplace(ligne, deplacement));
}

void TFenOrdonnerFormules::btnPositionDebutClick()
{
    Deplace(TListeFormules::Deplacement::Debut);
}

void TFenOrdonnerFormules::btnMonteUnClick()
{
    Deplace(TListeFormules::Deplacement::MonteUn);
}

void TFenOrdonnerFormules::btnDescendUnClick()
{
    Deplace(TListeFormules::Deplacement::DescendUn);
}

void TFenOrdonnerFormules::btnPositionFinClick()
{
    Deplace(TListeFormules::Deplacement::Fin);
}

void TFenOrdonnerFormules::btnOKClick()
{
    accept();
}

// Stocke is called only when the list reports a change, and the document is marked only when
// Stocke returns true, so accepting an untouched list does not mark it.
bool TFenOrdonnerFormules::ValideOk()
{
    if (liste_.EstModifiee() && liste_.Stocke())
        plat::Service<TServiceQRBModifie>().MarqueModifie(true);
    return true;
}
