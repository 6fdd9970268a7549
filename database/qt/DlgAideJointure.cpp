/*
 * Helps the user build a join by picking a base table and then, row by row, a join type, a table
 * and the two keys to equate. Each row is made from the choices above it: its tables exclude those
 * already taken, and its left key comes from the tables already joined. Changing a choice
 * therefore discards the rows that depended on it. ValideOk gathers the texts of all rows and
 * writes the resulting join into the caller's string.
 */
#include "database/qt/DlgAideJointure.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "database/JointureBDD.h"
#include "database/qt/ControlesBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

TDlgAideJointure* DlgAideJointure = nullptr;

namespace {

using plat::Q;

// With a row step of 34 pixels (24 plus a gap of 10), the sixteenth row starts at 10 + 15 * 34 =
// 520.
constexpr int MaxLignes = 16;
constexpr int HauteurMin = 150;
constexpr int HauteurModele = 24;  // height of a row's choices
constexpr int LargeurPanneau = 900;

struct TColonne {
    int x, largeur;
};
// Horizontal places of a row's controls, which must not overlap and must fit LargeurPanneau: the
// last one ends at 638 + 240 = 878, within 900.
constexpr TColonne ColType{10, 150};
constexpr TColonne ColTable{165, 180};
constexpr TColonne ColON{350, 25};
constexpr TColonne ColCle1{378, 240};
constexpr TColonne ColEgal{622, 12};
constexpr TColonne ColCle2{638, 240};

QComboBox* Choix(QWidget* panneau, const QString& nom, TColonne col, int haut)
{
    auto* c = new QComboBox(panneau);
    c->setObjectName(nom);
    QFont f = c->font();
    f.setPointSize(10);
    c->setFont(f);
    c->setGeometry(col.x, haut, col.largeur, HauteurModele);
    // Needed because rows are added to a panel that is already on screen, where a new child stays
    // hidden until shown.
    c->show();
    return c;
}

QLabel* Etiquette(QWidget* panneau, const QString& texte, TColonne col, int haut)
{
    auto* l = new QLabel(texte, panneau);
    l->move(col.x, haut + 3);
    l->show();
    return l;
}

void Remplit(QComboBox* choix, const std::vector<std::string>& elements)
{
    choix->clear();
    for (const std::string& e : elements)
        choix->addItem(Q(e));
    // Adding the first item to an empty combo box selects it, so the selection is cleared again:
    // the user must choose, and Texte reads an unchosen box as empty.
    choix->setCurrentIndex(-1);
}

std::string Texte(const QComboBox* c)
{
    return c->currentIndex() < 0 ? std::string() : plat::DepuisQString(c->currentText());
}

} // namespace

TStructureTablesJointes::~TStructureTablesJointes()
{
    // The controls are children of the panel and would outlive the row, so dropping a row from
    // lignes_ also removes them from view.
    RetireControles({TypeJointure, Cle1, Cle2, TableJointe, lblEgal, lblON});
}

TDlgAideJointure::TDlgAideJointure(QWidget* proprietaire, std::string* jointure, const std::string& tables)
    : plat::TDialogueBase(proprietaire), jointure_(jointure), elements_(jointure_bdd::ElementsTables(tables))
{
    setObjectName("TDlgAideJointure");
    setWindowTitle(Q("Aide construction jointure"));
    auto* page = new QVBoxLayout(this);
    auto* ligneBase = new QHBoxLayout;
    ligneBase->addWidget(new QLabel(Q("Table de base :")));
    cboTableBase = new QComboBox;
    cboTableBase->setObjectName("cboTableBase");
    // Only the copy is sorted, for the base table list; elements_ keeps its own order, which the
    // rows follow when they offer tables.
    std::vector<std::string> tries = elements_;
    std::sort(tries.begin(), tries.end());
    for (const std::string& e : tries)
        cboTableBase->addItem(Q(e));
    cboTableBase->setCurrentIndex(cboTableBase->count() ? 0 : -1);
    ligneBase->addWidget(cboTableBase, 1);
    page->addLayout(ligneBase);
    panneau_ = new QWidget;
    panneau_->setObjectName("panneauLignes");
    panneau_->setMinimumWidth(LargeurPanneau);
    page->addWidget(panneau_, 1);
    btnAjouter = new QPushButton(Q("Ajouter"));
    btnAjouter->setObjectName("btnAjouter");
    btnSupprimer = new QPushButton(Q("Supprimer"));
    btnSupprimer->setObjectName("btnSupprimer");
    btnOk = new QPushButton(Q("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* boutons = plat::LigneBoutons({btnOk, btnAnnuler});
    boutons->insertWidget(0, btnSupprimer);
    boutons->insertWidget(0, btnAjouter);
    page->addLayout(boutons);
    connect(btnAjouter, &QPushButton::clicked, this, &TDlgAideJointure::AjouterClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TDlgAideJointure::btnSupprimerClick);
    connect(btnOk, &QPushButton::clicked, this, &TDlgAideJointure::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TDlgAideJointure::reject);
    connect(cboTableBase, &QComboBox::activated, this, &TDlgAideJointure::cboTableBaseChange);
    hauteurInitiale_ = 220;
    setMinimumHeight(HauteurMin);
    resize(LargeurPanneau + 40, hauteurInitiale_);
}

TDlgAideJointure::~TDlgAideJointure()
{
    // Releases the rows while the panel and its children still exist; the base destructor deletes
    // those afterwards.
    lignes_.clear();
}

void TDlgAideJointure::showEvent(QShowEvent* e)
{
    plat::TDialogueBase::showEvent(e);
    // A dialog can be shown more than once, and only the first time creates the first row. Its top
    // position is set before AjouteLigne, which uses it.
    if (affiche_)
        return;
    affiche_ = true;
    hautPremiereLigne_ = 10;
    AjouteLigne();
    AjusteHauteur();
}

// The base table, if one is chosen, then the tables chosen in the first `fin` rows, in order.
// `fin` must not exceed the number of rows; rows without a table add nothing.
std::vector<std::string> TDlgAideJointure::ElementsJoints(int fin) const
{
    std::vector<std::string> elements;
    if (cboTableBase->currentIndex() >= 0)
        elements.push_back(plat::DepuisQString(cboTableBase->currentText()));
    for (int i = 0; i < fin; ++i)
        if (const std::string t = Texte(Ligne(i)->TableJointe); !t.empty())
            elements.push_back(t);
    return elements;
}

void TDlgAideJointure::AjouteLigne()
{
    const int n = NombreLignes() + 1;
    // Row 3, for instance, starts at 10 + 2 * 34 = 78.
    const int haut = std::max(0, hautPremiereLigne_) + (n - 1) * (HauteurModele + 10);
    auto ligne = std::make_unique<TStructureTablesJointes>();
    TStructureTablesJointes* l = ligne.get();
    const QString numero = QString::number(n);
    l->Conteneur = panneau_;
    l->TypeJointure = Choix(panneau_, "TypeJointure" + numero, ColType, haut);
    l->TypeJointure->addItems({"JOIN", "LEFT OUTER JOIN"});
    l->TypeJointure->setCurrentIndex(0);
    // Taken before the new row joins lignes_, so it covers only the rows above. Those tables
    // supply the left key, while Cle2 stays empty until this row's table is chosen.
    const std::vector<std::string> dejaJoints = ElementsJoints(NombreLignes());
    std::vector<std::string> offertes;
    const std::string base = Texte(cboTableBase);
    for (const std::string& e : elements_) {
        bool choisie = e == base;
        for (const auto& autre : lignes_)
            choisie = choisie || Texte(autre->TableJointe) == e;
        if (!choisie)
            offertes.push_back(e);
    }
    l->TableJointe = Choix(panneau_, "TableJointe" + numero, ColTable, haut);
    Remplit(l->TableJointe, offertes);
    l->lblON = Etiquette(panneau_, "ON", ColON, haut);
    l->Cle1 = Choix(panneau_, "Cle1" + numero, ColCle1, haut);
    Remplit(l->Cle1, GestionnaireBDD ? jointure_bdd::ClesDesElements(*GestionnaireBDD, dejaJoints)
                                     : std::vector<std::string>());
    l->lblEgal = Etiquette(panneau_, "=", ColEgal, haut);
    l->Cle2 = Choix(panneau_, "Cle2" + numero, ColCle2, haut);
    // The captured pointer stays good when lignes_ grows, because the vector moves the unique_ptr
    // and not the row it owns.
    connect(l->TableJointe, &QComboBox::activated, this, [this, l] { cboChangeTableJointe(l); });
    lignes_.push_back(std::move(ligne));
}

void TDlgAideJointure::AjusteHauteur()
{
    // One row keeps the initial 220 pixels and three rows take 2 * 34 + 220 = 288. It is called
    // after every change in the number of rows, so the window shrinks again too.
    const int hauteur = std::max(HauteurMin, (NombreLignes() - 1) * (HauteurModele + 10) + hauteurInitiale_);
    panneau_->setMinimumHeight(std::max(0, hautPremiereLigne_) + NombreLignes() * (HauteurModele + 10));
    resize(width(), hauteur);
}

void TDlgAideJointure::AjouterClick()
{
    if (NombreLignes() >= MaxLignes)
        return;
    AjouteLigne();
    AjusteHauteur();
}

void TDlgAideJointure::btnSupprimerClick()
{
    // At least one row always remains. Removing the last one is harmless to the others, since no
    // row depends on one below it.
    if (NombreLignes() < 2)
        return;
    lignes_.pop_back();
    AjusteHauteur();
}

void TDlgAideJointure::cboTableBaseChange()
{
    // Every row was built from the base table, so all are dropped and one fresh row is made from
    // the new choice.
    lignes_.clear();
    AjouteLigne();
    AjusteHauteur();
}

// Refills the right key from the table just chosen. This row's left key is kept, as it depends
// only on the rows above, but the rows below offered tables and keys based on the former choice
// and are removed.
void TDlgAideJointure::cboChangeTableJointe(TStructureTablesJointes* ligne)
{
    const std::string table = Texte(ligne->TableJointe);
    Remplit(ligne->Cle2, GestionnaireBDD && !table.empty()
                             ? jointure_bdd::ClesDesElements(*GestionnaireBDD, {table})
                             : std::vector<std::string>());
    auto it = std::find_if(lignes_.begin(), lignes_.end(), [ligne](const auto& l) { return l.get() == ligne; });
    if (it != lignes_.end())
        lignes_.erase(it + 1, lignes_.end());
    AjusteHauteur();
}

bool TDlgAideJointure::ValideOk()
{
    // Rows are passed on even when incomplete, with an empty text for each choice not made, and
    // the dialog is not held open for them.
    std::vector<jointure_bdd::TLigneJointure> lignes;
    for (const auto& l : lignes_)
        lignes.push_back({Texte(l->TypeJointure), Texte(l->TableJointe), Texte(l->Cle1), Texte(l->Cle2)});
    *jointure_ = jointure_bdd::JointureManuelle(Texte(cboTableBase), lignes);
    return true;
}
