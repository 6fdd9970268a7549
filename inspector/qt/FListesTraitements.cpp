/*
 * Provides two list dialogs and the functions that open them for an inspector row. Each dialog
 * works on pending choices, held in lignes_ for the excluded files and in the two list widgets for
 * the linked screens. Double clicks and buttons change only those, and ValideOk carries the result
 * to the caller's data. The editor functions choose which data of the row is edited and report
 * whether the dialog ended with OK.
 */
#include "inspector/qt/FListesTraitements.h"

#include <algorithm>

#include <QBrush>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

namespace {

using namespace plat::litteraux;

constexpr std::string_view TitreExclus = "Liste des fichiers exclus de l'affichage"_ansi;
constexpr std::string_view NoteExclus = "Double-clic sur la ligne pour sélectionner/désélectionner "_ansi;
constexpr std::string_view ColonneExclus = "Exclus"_ansi;
constexpr std::string_view ColonneNom = "Nom du fichier"_ansi;
constexpr std::string_view TitreLies = "Liste des traitements associés pour la sauvegarde"_ansi;
constexpr std::string_view Disponibles = "Liste des traitements disponibles"_ansi;
constexpr std::string_view Selectionnes = "Liste des traitements sélectionnés"_ansi;
constexpr std::string_view Ajouter = "Ajouter"_ansi;
constexpr std::string_view Supprimer = "Supprimer"_ansi;

using plat::Q;

// Moves the selected entry of `de` to `vers`; `de` then selects the entry at the same place, or
// its last one.
void DeplaceEntree(QListWidget* de, QListWidget* vers)
{
    // currentRow is -1 without a selection; nothing is then moved.
    const int i = de->currentRow();
    QListWidgetItem* e = i < 0 ? nullptr : de->takeItem(i);
    if (!e)
        return;
    // takeItem released the entry from its list and addItem gives it to the other one, so the same
    // object moves and there is nothing to delete.
    vers->addItem(e);
    vers->sortItems();
    // Taking row 2 of 3 leaves two entries, so min(2, 1) selects row 1, the new last one; taking
    // row 0 selects row 0 again. The selection lets repeated clicks move one entry after another.
    // An emptied list has nothing to select.
    if (de->count() > 0)
        de->setCurrentRow(std::min(i, de->count() - 1));
}

// The entries appear in sorted order whatever the order of the vector. The widget has no parent
// yet; it gets one when the dialog's layout takes it.
QListWidget* ListeTriee(const char* nom, const std::vector<std::string>& entrees)
{
    auto* l = new QListWidget;
    l->setObjectName(nom);
    l->setSortingEnabled(true);
    for (const std::string& e : entrees)
        l->addItem(plat::VersQString(e));
    return l;
}

bool EditeFichiersExclus(TAppelEditeur& a)
{
    // The dialog edits this list in place, not a.Valeur, and dereferences it in its constructor,
    // so a row without one must be turned away here.
    if (!a.Ligne.FichiersExclus)
        return false;
    // Without an open dossier the root is empty, which means that the folder listed is not
    // restricted.
    const std::string racine = DossierOuvert ? JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config") : "";
    TFenListeFichiersExclusAccesQrb d(static_cast<QWidget*>(a.Fenetre), a.Ligne.FichiersExclus, a.Tables, racine);
    return d.exec() == plat::TDialogueBase::ResultatOk;
}

// Here the edited data is a.Valeur itself, passed by address; ValideOk overwrites it. The result
// is true only when the dialog ended with OK.
bool EditeTraitementsLies(TAppelEditeur& a)
{
    TFenTraitementsLiesSauvegarde d(static_cast<QWidget*>(a.Fenetre), a.Ligne.BlocQRB, &a.Valeur);
    return d.exec() == plat::TDialogueBase::ResultatOk;
}

} // namespace

// `exclus` must not be null: it is read at once to build lignes_, with the present exclusions, and
// written again in ValideOk.
TFenListeFichiersExclusAccesQrb::TFenListeFichiersExclusAccesQrb(QWidget* proprietaire, TListeStrings* exclus,
                                                                 const std::string& repertoire,
                                                                 const std::string& racine)
    : plat::TDialogueBase(proprietaire), exclus_(exclus), lignes_(ListeFichiersExclusibles(repertoire, racine, *exclus))
{
    setWindowTitle(Q(TitreExclus));
    lstFichiersExclus = new QTreeWidget;
    lstFichiersExclus->setObjectName("lstFichiersExclus");
    lstFichiersExclus->setRootIsDecorated(false);
    lstFichiersExclus->setHeaderLabels({Q(ColonneExclus), Q(ColonneNom)});
    lstFichiersExclus->setColumnWidth(0, 70);
    lstFichiersExclus->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFichiersExclus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Creates one row for each entry of lignes_, in the same order. Bascule finds the entry from
    // the row's index, so the tree must not be sorted or filtered separately.
    for (const TFichierExclusible& f : lignes_)
        AfficheLigne(new QTreeWidgetItem(lstFichiersExclus), f);
    btnOK = new QPushButton(QStringLiteral("Ok"));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(Q(NoteExclus)));
    page->addWidget(lstFichiersExclus);
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    resize(420, 420);
    // The column sent by the signal is dropped: a double click in either column toggles the row.
    connect(lstFichiersExclus, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* l) { Bascule(l); });
    connect(btnOK, &QPushButton::clicked, this, &TFenListeFichiersExclusAccesQrb::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenListeFichiersExclusAccesQrb::reject);
}

// Used both for a new row and after a toggle, so the case of a file not excluded must also clear
// the mark and the red left by the previous state.
void TFenListeFichiersExclusAccesQrb::AfficheLigne(QTreeWidgetItem* ligne, const TFichierExclusible& f)
{
    ligne->setText(0, f.exclu ? QStringLiteral("X") : QString());
    ligne->setText(1, plat::VersQString(f.nom));
    const QBrush couleur = f.exclu ? QBrush(Qt::red) : QBrush();
    ligne->setForeground(0, couleur);
    ligne->setForeground(1, couleur);
}

void TFenListeFichiersExclusAccesQrb::Bascule(QTreeWidgetItem* ligne)
{
    // The index is -1 for an item that is not a top-level row of this tree; such an item is
    // ignored.
    const int i = lstFichiersExclus->indexOfTopLevelItem(ligne);
    if (i < 0 || i >= static_cast<int>(lignes_.size()))
        return;
    TFichierExclusible& f = lignes_[static_cast<size_t>(i)];
    // Only the pending copy changes; the caller's list stays as it was until ValideOk.
    f.exclu = !f.exclu;
    AfficheLigne(ligne, f);
}

bool TFenListeFichiersExclusAccesQrb::ValideOk()
{
    EcritFichiersExclus(lignes_, *exclus_);
    return true;
}

TFenTraitementsLiesSauvegarde::TFenTraitementsLiesSauvegarde(QWidget* proprietaire, TtplBlocQRB* bloc,
                                                             std::string* valeur)
    : plat::TDialogueBase(proprietaire), valeur_(valeur)
{
    setWindowTitle(Q(TitreLies));
    // The current structure has priority, then the document of the block. If neither exists, both
    // lists start empty.
    const TStructureQRB* doc = StructureQRBCourante ? StructureQRBCourante : bloc ? bloc->Document : nullptr;
    const TTraitementsLies l = doc ? ListeTraitementsLies(*doc, bloc, *valeur_) : TTraitementsLies();
    // From here on the two widgets are the only record of the choice; `l` is not kept.
    lstTraitementsDisponibles = ListeTriee("lstTraitementsDisponibles", l.disponibles);
    lstTraitementsSelectionnes = ListeTriee("lstTraitementsSelectionnes", l.selectionnes);
    btnAjouter = new QPushButton(QStringLiteral(">"));
    btnAjouter->setObjectName("btnAjouter");
    btnAjouter->setToolTip(Q(Ajouter));
    btnSupprimer = new QPushButton(QStringLiteral("<"));
    btnSupprimer->setObjectName("btnSupprimer");
    btnSupprimer->setToolTip(Q(Supprimer));
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(Q(Disponibles)), 0, 0);
    grille->addWidget(new QLabel(Q(Selectionnes)), 0, 2);
    grille->addWidget(lstTraitementsDisponibles, 1, 0);
    auto* milieu = new QVBoxLayout;
    milieu->addStretch();
    milieu->addWidget(btnAjouter);
    milieu->addWidget(btnSupprimer);
    milieu->addStretch();
    grille->addLayout(milieu, 1, 1);
    grille->addWidget(lstTraitementsSelectionnes, 1, 2);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grille);
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    resize(520, 360);
    // Both buttons use DeplaceEntree with the lists swapped, so an entry is in one list at a time.
    connect(btnAjouter, &QPushButton::clicked, this, &TFenTraitementsLiesSauvegarde::btnAjouterClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenTraitementsLiesSauvegarde::btnSupprimerClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenTraitementsLiesSauvegarde::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenTraitementsLiesSauvegarde::reject);
}

void TFenTraitementsLiesSauvegarde::btnAjouterClick()
{
    DeplaceEntree(lstTraitementsDisponibles, lstTraitementsSelectionnes);
}

void TFenTraitementsLiesSauvegarde::btnSupprimerClick()
{
    DeplaceEntree(lstTraitementsSelectionnes, lstTraitementsDisponibles);
}

bool TFenTraitementsLiesSauvegarde::ValideOk()
{
    std::vector<std::string> choisis;
    // Collects the texts in the order displayed, which is the sorted order and not the order in
    // which they were added.
    for (int i = 0; i < lstTraitementsSelectionnes->count(); ++i)
        choisis.push_back(plat::DepuisQString(lstTraitementsSelectionnes->item(i)->text()));
    *valeur_ = ValeurTraitementsLies(std::move(choisis));
    return true;
}

// The editor functions are local to this file, so this registration is what makes them reachable:
// each name is tied to the function that opens the matching dialog.
void EnregistreEditeursListesTraitements()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenListeFichiersExclusAccesQrb, EditeFichiersExclus);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenTraitementsLiesSauvegarde, EditeTraitementsLies);
}
