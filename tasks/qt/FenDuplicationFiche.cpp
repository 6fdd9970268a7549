/*
 * Edits a tree of tables to duplicate, held in base_, together with a formula for the number of
 * copies. The tree widget is a view whose nodes carry the raw addresses of the tables owned by
 * base_. Every change to the model must therefore be followed by RemplitArbre before a node is
 * used again. Rules are edited on a copy of a table that replaces the original on OK. A number of
 * copies locks the tree and limits editing to the base table, and EcritParametres finally writes
 * the parameters and then the tree.
 */
#include "tasks/qt/FenDuplicationFiche.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ListeTabStrings.h"
#include "dossier/StructureTBL.h"
#include "formula/qt/FDlgFml.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/DuplicationFiche.h"
#include "tasks/Textes.h"
#include "tasks/TextesEnregistrements.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/FenDuplicationFicheException.h"

namespace {
namespace tx = textes::taches;
// Item data role under which a node keeps the address of its table.
constexpr int RoleTable = Qt::UserRole + 1;

// The field is disabled because its content is detected from the QRB and not typed.
QLineEdit* Affichage(QWidget* parent, const char* nom)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setEnabled(false);
    return e;
}
} // namespace

TFenDuplicationFiche::TFenDuplicationFiche(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreDuplication, MotTypeLien(code_lien::DuplicationFiche))
{
    plat::TChargementDialogue chargement(*this);
    resize(640, 560);
    lblTypeLien = new QLabel(plat::VersQString(DonneLibelleTypeLien(code_lien::DuplicationFiche)), this);
    lblTypeLien->setObjectName("lblTypeLien");
    edtNomTraitement = Affichage(this, "edtNomTraitement");
    edtTableBddAssociee = Affichage(this, "edtTableBddAssociee");
    TWtablesLiees = new QTreeWidget(this);
    TWtablesLiees->setObjectName("TWtablesLiees");
    TWtablesLiees->setHeaderHidden(true);
    TWtablesLiees->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TWtablesLiees->setToolTip(plat::VersQString(tx::BulleLiensTables));
    btnModifierTableLiee = BoutonTache(this, "...", "btnModifierTableLiee");
    btnModifierTableLiee->setToolTip(plat::VersQString(tx::BulleModifierTableLiee));
    btnSupprimerTableLiee = BoutonTache(this, "-", "btnSupprimerTableLiee");
    btnSupprimerTableLiee->setToolTip(plat::VersQString(tx::BulleSupprimerTableLiee));
    btnAfficherLiensOrigine = BoutonTache(this, tx::RestaurerDependances, "btnAfficherLiensOrigine");
    btnNbCopies = BoutonTache(this, tx::NombreCopies, "btnNbCopies");
    cacAllerAFiche = new QCheckBox(plat::VersQString(tx::AllerAFicheDupliquee), this);
    cacAllerAFiche->setObjectName("cacAllerAFiche");

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(plat::VersQString(tx::FormulaireDetecte), this), 0, 0);
    grille->addWidget(edtNomTraitement, 0, 1);
    grille->addWidget(new QLabel(plat::VersQString(tx::TableAssociee), this), 1, 0);
    grille->addWidget(edtTableBddAssociee, 1, 1);
    Corps()->addWidget(lblTypeLien);
    Corps()->addLayout(grille);
    Corps()->addWidget(new QLabel(plat::VersQString(tx::TablesDependantes), this));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(TWtablesLiees, 1);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(btnModifierTableLiee);
    boutons->addWidget(btnSupprimerTableLiee);
    boutons->addStretch();
    ligne->addLayout(boutons);
    Corps()->addLayout(ligne, 1);
    auto* note = new QLabel(plat::VersQString(tx::NoteTablesDependantes), this);
    note->setWordWrap(true);
    Corps()->addWidget(note);
    auto* bas = new QHBoxLayout;
    bas->addWidget(btnAfficherLiensOrigine);
    bas->addWidget(btnNbCopies);
    bas->addStretch();
    Corps()->addLayout(bas);
    Corps()->addWidget(cacAllerAFiche);

    const TtplBlocQRB* bloc = BlocExistant();
    if (bloc) {
        cles::LitBloc(*bloc, p_, TParamDuplicationFiche::Cles());
        // Any value other than "0", an empty one included, ticks the box.
        p_.AllerAFicheDupliquee = bloc->LitParametre("AllerAFicheDupliquee") != "0";
        cacAllerAFiche->setChecked(p_.AllerAFicheDupliquee);
    }
    // Without a current QRB or a standard form screen, the name stays empty and VerifieParametres
    // later refuses OK.
    if (const TtplBlocQRB* ecran = StructureQRBCourante ? StructureQRBCourante->TrouveTraitementFormStandard() : nullptr) {
        edtNomTraitement->setText(plat::VersQString(StructureQRBCourante->LitConfig(ecran, "NomCle")));
        tableFormulaire_ = StructureQRBCourante->LitConfig(ecran, "TableBDD");
    }
    if (bloc)
        base_ = LitTablesDupliquees(*bloc);
    foret_ = std::make_unique<TGestionnaireStructureTBL>();
    // A saved tree takes precedence, as it holds the user's rules. Otherwise the tree is built
    // from the form's table. base_ must be set from here on, since the lines below dereference it.
    if (!base_)
        base_ = ConstruitTableDupliquee(plat::MinusculesAnsi(tableFormulaire_), *foret_);
    edtTableBddAssociee->setText(plat::VersQString(base_->NomTable));
    RemplitArbre();
    AppliqueActivation();

    connect(btnModifierTableLiee, &QPushButton::clicked, this, &TFenDuplicationFiche::btnModifierTableLieeClick);
    connect(TWtablesLiees, &QTreeWidget::itemDoubleClicked, this, &TFenDuplicationFiche::btnModifierTableLieeClick);
    connect(btnSupprimerTableLiee, &QPushButton::clicked, this, &TFenDuplicationFiche::btnSupprimerTableLieeClick);
    connect(btnAfficherLiensOrigine, &QPushButton::clicked, this, &TFenDuplicationFiche::btnAfficherLiensOrigineClick);
    connect(btnNbCopies, &QPushButton::clicked, this, &TFenDuplicationFiche::btnNbCopiesClick);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full definitions.
TFenDuplicationFiche::~TFenDuplicationFiche() = default;

// Adds the table and then, recursively, its dependent tables under the new node. The address
// stored stays valid as long as base_ still owns that table.
void TFenDuplicationFiche::AjouteNoeud(QTreeWidgetItem* parent, TStrTableADupliquer& table)
{
    auto* noeud = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TWtablesLiees);
    noeud->setText(0, plat::VersQString(table.NomTable));
    noeud->setData(0, RoleTable, QVariant::fromValue(reinterpret_cast<quintptr>(&table)));
    for (const auto& t : table.TablesDependantes)
        AjouteNoeud(noeud, *t);
}

// Rebuilds all the nodes, which discards addresses of tables that were replaced or deleted. The
// base table becomes the current row, so an earlier selection is lost.
void TFenDuplicationFiche::RemplitArbre()
{
    TWtablesLiees->clear();
    AjouteNoeud(nullptr, *base_);
    TWtablesLiees->expandAll();
    TWtablesLiees->setCurrentItem(TWtablesLiees->topLevelItem(0));
}

// Gives null when no node is current. The pointer is borrowed from base_ and must not be kept
// across a change to the tree.
TStrTableADupliquer* TFenDuplicationFiche::TableChoisie() const
{
    const QTreeWidgetItem* noeud = TWtablesLiees->currentItem();
    return noeud ? reinterpret_cast<TStrTableADupliquer*>(noeud->data(0, RoleTable).value<quintptr>()) : nullptr;
}

// A non-empty number of copies disables the tree and the delete button. The "..." button stays
// enabled because the rules of the base table can still be edited. It has to run after each change
// of NbCopiesDupliquees.
void TFenDuplicationFiche::AppliqueActivation()
{
    TWtablesLiees->setEnabled(p_.NbCopiesDupliquees.empty());
    btnSupprimerTableLiee->setEnabled(p_.NbCopiesDupliquees.empty());
}

// Receives the double clicks that no child widget has handled.
void TFenDuplicationFiche::mouseDoubleClickEvent(QMouseEvent*)
{
    btnModifierTableLieeClick();
}

void TFenDuplicationFiche::btnModifierTableLieeClick()
{
    if (!p_.NbCopiesDupliquees.empty()) {
        // With a number of copies the base table is forced as the choice. findItems without the
        // recursive flag looks at top-level rows only, so a dependent table of the same name
        // cannot match.
        const auto racines = TWtablesLiees->findItems(plat::VersQString(base_->NomTable), Qt::MatchExactly);
        if (!racines.isEmpty())
            TWtablesLiees->setCurrentItem(racines.front());
    }
    TStrTableADupliquer* table = TableChoisie();
    if (!table)
        return;
    // The rules dialog writes straight into the table it is given, so it gets a copy, and
    // cancelling simply drops that copy.
    auto copie = std::make_unique<TStrTableADupliquer>(*table, table->TableParente);
    TFenDuplicationFicheException regles(this, copie.get());
    if (regles.exec() != ResultatOk)
        return;
    if (TStrTableADupliquer* parente = table->TableParente) {
        auto& freres = parente->TablesDependantes;
        // Erasing destroys the old table, so `table` must not be used after this. The copy goes to
        // the end of the siblings: changing B in A, B, C gives A, C, B.
        freres.erase(std::find_if(freres.begin(), freres.end(), [table](const auto& t) { return t.get() == table; }));
        freres.push_back(std::move(copie));
    } else {
        base_ = std::move(copie);
    }
    RemplitArbre();
}

void TFenDuplicationFiche::btnSupprimerTableLieeClick()
{
    TStrTableADupliquer* table = TableChoisie();
    if (!table)
        return;
    TStrTableADupliquer* parente = table->TableParente;
    // A table without a parent is the base table, which cannot be removed because the task always
    // needs one.
    if (!parente) {
        plat::Messages().Information(tx::TitreApplication, tx::SuppressionTableBase);
        return;
    }
    if (!ConfirmeSuppression(tx::FmtConfirmeSuppressionTable, table->NomTable))
        return;
    // Destroys the table with all the dependent tables it owns, which is why its name was read for
    // the question beforehand.
    std::erase_if(parente->TablesDependantes, [table](const auto& t) { return t.get() == table; });
    RemplitArbre();
}

// Starts again from the form's table, dropping the rules edited so far and the tables removed.
void TFenDuplicationFiche::btnAfficherLiensOrigineClick()
{
    base_ = ConstruitTableDupliquee(plat::MinusculesAnsi(tableFormulaire_), *foret_);
    RemplitArbre();
}

void TFenDuplicationFiche::btnNbCopiesClick()
{
    TListeTabStrings zones;
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, true, false, false);
    // The formula is edited on a copy, so cancelling keeps the previous number of copies.
    std::string copie = p_.NbCopiesDupliquees;
    TDlgFormule dialogue(this, &copie, &zones);
    dialogue.LibelleZonesFichier(tx::NombreCopies);
    if (dialogue.Execute()) {
        p_.NbCopiesDupliquees = copie;
        if (!p_.NbCopiesDupliquees.empty())
            plat::Messages().Avertissement(tx::Avertissement, tx::CopiesTableBase);
    }
    AppliqueActivation();
}

// The name field is disabled, so the user cannot fill it in: an empty one means that no standard
// form screen was found at opening.
bool TFenDuplicationFiche::VerifieParametres(const std::string&)
{
    if (!edtNomTraitement->text().isEmpty())
        return true;
    plat::Messages().Information(tx::TitreApplication, tx::NomTraitementObligatoire);
    return false;
}

void TFenDuplicationFiche::EcritParametres(TtplBlocQRB& bloc)
{
    p_.NomCleTraitementFiche = plat::DepuisQString(edtNomTraitement->text());
    p_.AllerAFicheDupliquee = cacAllerAFiche->isChecked();
    cles::EcritBloc(bloc, p_, TParamDuplicationFiche::Cles());
    // The old table blocks go first, otherwise the previous tree would remain beside the new one.
    bloc.SupprimeBlocs("tpl_table_dupliquee");
    EcritTableDupliquee(bloc, *base_, p_.NbCopiesDupliquees.empty());
}
