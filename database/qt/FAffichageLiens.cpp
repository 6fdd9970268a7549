/*
 * Draws the links between tables as a tree and exports them as text. Each redraw goes through
 * AfficheLiens, which clears the tree and rebuilds the link index from tables_ and the direction
 * combo. The base table is not held in a field: Refait and Exporte read it back from the caption
 * of the first root. origine_ changes only on a call with `origine` true, which no handler here
 * makes, so the restore button can return to it. The constructor leaves the tree empty, so
 * AfficheLiens has to be called to fill it.
 */
#include "database/qt/FAffichageLiens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "database/LiensTables.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;
namespace lt = liens_tables;

TFenAffichageLiens* FenAffichageLiens = nullptr;

namespace {

using plat::Q;

// Adds the descendants of `noeud` depth first. The node itself is not added: `parent` must already
// stand for it. Each new item belongs to its parent item, so clearing the tree frees them all.
void AjouteNoeuds(QTreeWidgetItem* parent, const lt::TNoeud& noeud)
{
    for (const lt::TNoeud& e : noeud.enfants)
        AjouteNoeuds(new QTreeWidgetItem(parent, {Q(e.nom)}), e);
}

} // namespace

// The tables are kept by reference and read at each redraw and export, so the list must outlive
// the dialog.
TFenAffichageLiens::TFenAffichageLiens(QWidget* proprietaire, const TListeTables& tables)
    : plat::TDialogueBase(proprietaire), tables_(tables)
{
    setObjectName("TFenAffichageLiens");
    setWindowTitle(Q("Affichage des liens avec la table"));
    auto* page = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    haut->addWidget(new QLabel(Q("Nombre de niveaux affichés :"_ansi)));
    cboNbNiveaux = new QComboBox;
    cboNbNiveaux->setObjectName("cboNbNiveaux");
    for (int n = 1; n <= lt::kNiveauxMax; ++n)
        cboNbNiveaux->addItem(QString::number(n));
    // Index 1 is the second entry, so the tree opens on two levels; Niveaux() adds 1 to the index
    // to get the number.
    cboNbNiveaux->setCurrentIndex(1);
    haut->addWidget(cboNbNiveaux);
    haut->addWidget(new QLabel(Q("Sens des tables affichées :"_ansi)));
    cboSens = new QComboBox;
    cboSens->setObjectName("cboSens");
    // The order matters: index 1 is read as child to parents in AfficheLiens and Exporte, and any
    // other index as parent to children.
    cboSens->addItems({Q("Parent -> Enfants"), Q("enfant -> Parents")});
    haut->addWidget(cboSens);
    haut->addStretch(1);
    page->addLayout(haut);
    auto* aide = new QLabel(Q("Sélectionner une nouvelle table de l'arbre par un double-click pour changer la table de "
                              "base"_ansi));
    QFont italique = aide->font();
    italique.setItalic(true);
    aide->setFont(italique);
    page->addWidget(aide);
    TWtablesLiees = new QTreeWidget;
    TWtablesLiees->setObjectName("TWtablesLiees");
    TWtablesLiees->setHeaderHidden(true);
    TWtablesLiees->setToolTip(Q("Dblclick sur une table"));
    TWtablesLiees->setEditTriggers(QAbstractItemView::NoEditTriggers);
    page->addWidget(TWtablesLiees, 1);
    auto* bas = new QHBoxLayout;
    btnRestaurerTblOrigine = new QPushButton(Q("Restaurer la sélection initiale"_ansi));
    btnRestaurerTblOrigine->setObjectName("btnRestaurerTblOrigine");
    btnExport = new QPushButton(Q("Export"));
    btnExport->setObjectName("btnExport");
    cacExportChamps = new QCheckBox(Q("y compris les champs"));
    cacExportChamps->setObjectName("cacExportChamps");
    btnOK = new QPushButton(Q("Fermer"));
    btnOK->setObjectName("btnOK");
    bas->addWidget(btnRestaurerTblOrigine);
    bas->addWidget(btnExport);
    bas->addWidget(cacExportChamps);
    bas->addStretch(1);
    bas->addWidget(btnOK);
    page->addLayout(bas);
    resize(600, 500);

    connect(btnOK, &QPushButton::clicked, this, &TFenAffichageLiens::reject);
    // activated fires only on a choice by the user, so setting an index from code does not trigger
    // a redraw.
    connect(cboNbNiveaux, &QComboBox::activated, this, &TFenAffichageLiens::Refait);
    connect(cboSens, &QComboBox::activated, this, &TFenAffichageLiens::Refait);
    connect(TWtablesLiees, &QTreeWidget::itemDoubleClicked, this, &TFenAffichageLiens::TWtablesLieesDblClick);
    connect(btnRestaurerTblOrigine, &QPushButton::clicked, this, &TFenAffichageLiens::btnRestaurerTblOrigineClick);
    connect(btnExport, &QPushButton::clicked, this, &TFenAffichageLiens::btnExportClick);
}

TFenAffichageLiens::~TFenAffichageLiens() = default;

int TFenAffichageLiens::Niveaux() const
{
    return cboNbNiveaux->currentIndex() + 1;
}

bool TFenAffichageLiens::AfficheLiens(const std::string* nom, bool origine)
{
    // Tested before the clear, so that an empty name leaves the current tree in place.
    if (nom && nom->empty())
        return false;
    TWtablesLiees->clear();
    // A null name, which asks for every table, does not replace the remembered base table.
    if (origine && nom)
        origine_ = *nom;
    const TListeLiens index = lt::ConstruitIndex(
        tables_, cboSens->currentIndex() == 1 ? lt::Sens::EnfantParents : lt::Sens::ParentEnfants);
    const int niveaux = Niveaux();
    if (nom) {
        auto* racine = new QTreeWidgetItem(TWtablesLiees, {Q(*nom)});
        AjouteNoeuds(racine, lt::Arbre(*nom, niveaux, index));
        TWtablesLiees->expandAll();
        TWtablesLiees->setCurrentItem(racine);
        return true;
    }
    int compteur = 0;
    for (const auto& t : tables_) {
        if (!t)
            continue;
        // Each table starts as a node without children, which AjouteBranches fills from level 1
        // down to the chosen depth. The counter starts at 1 for the first table and does not count
        // null entries.
        lt::TNoeud noeud{t->Nom, {}};
        ++compteur;
        lt::AjouteBranches(noeud, compteur, t->Nom, 1, niveaux, index);
        AjouteNoeuds(new QTreeWidgetItem(TWtablesLiees, {Q(t->Nom)}), noeud);
    }
    if (TWtablesLiees->topLevelItemCount()) {
        // Sorting is turned on once the tree is filled, which avoids placing each item in order as
        // it is added. The current item is chosen afterwards because sorting changes which root
        // comes first.
        TWtablesLiees->setSortingEnabled(true);
        TWtablesLiees->sortItems(0, Qt::AscendingOrder);
        TWtablesLiees->setCurrentItem(TWtablesLiees->topLevelItem(0));
    }
    return true;
}

void TFenAffichageLiens::Refait()
{
    // An empty tree gives an empty name, which AfficheLiens refuses, so changing a combo then does
    // nothing but move the focus.
    const QTreeWidgetItem* premier = TWtablesLiees->topLevelItem(0);
    const std::string nom = premier ? plat::DepuisQString(premier->text(0)) : std::string();
    AfficheLiens(&nom, false);
    TWtablesLiees->setFocus();
}

void TFenAffichageLiens::TWtablesLieesDblClick()
{
    if (const QTreeWidgetItem* choisi = TWtablesLiees->currentItem()) {
        // The name is copied out first, because AfficheLiens clears the tree and so deletes the
        // item it came from.
        const std::string nom = plat::DepuisQString(choisi->text(0));
        AfficheLiens(&nom, false);
    }
}

void TFenAffichageLiens::btnRestaurerTblOrigineClick()
{
    // With no remembered base table, null is passed and every table is shown as a root.
    AfficheLiens(origine_.empty() ? nullptr : &origine_, false);
}

void TFenAffichageLiens::btnExportClick()
{
    plat::DemandeFichier demande;
    demande.genre = plat::GenreDialogueFichier::Enregistrer;
    demande.fenetre = this;
    demande.dialogueSysteme = true;
    // The file dialog does not ask about replacing because Exporte does; otherwise the user would
    // be asked twice.
    demande.confirmeRemplacement = false;
    const std::optional<std::string> chemin = plat::ChoisitFichier(demande);
    // No value or an empty path means that no file was chosen, and nothing is written.
    if (chemin && !chemin->empty())
        Exporte(*chemin);
}

bool TFenAffichageLiens::Exporte(const std::string& chemin)
{
    const QTreeWidgetItem* premier = TWtablesLiees->topLevelItem(0);
    const std::string racine = premier ? plat::DepuisQString(premier->text(0)) : std::string();
    // The question comes before any work, and a refusal leaves the existing file untouched.
    if (plat::Existe(chemin) &&
        !plat::Messages().Question("Export", plat::Complete("Le fichier <%s> existe déjà. Voulez-vous le remplacer ?"_ansi,
                                                            {chemin})))
        return false;
    // The export is not read from the tree items: it is computed again from a new index with the
    // same combos, so it follows the chosen direction and depth even where branches are folded.
    const TListeLiens index = lt::ConstruitIndex(
        tables_, cboSens->currentIndex() == 1 ? lt::Sens::EnfantParents : lt::Sens::ParentEnfants);
    // Without a database description, null is passed in place of the tables, whatever the state of
    // the fields check box.
    const std::string texte = lt::TexteExport(racine, Niveaux(), index, cacExportChamps->isChecked(),
                                              GestionnaireBDD ? &GestionnaireBDD->Tables : nullptr);
    if (!plat::EcritFichierAtomique(chemin, texte)) {
        plat::Messages().Erreur("Export", plat::Complete("Impossible d'écrire le fichier <%s>"_ansi, {chemin}));
        return false;
    }
    return true;
}
