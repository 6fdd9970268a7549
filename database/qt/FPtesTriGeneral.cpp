/*
 * Edits a fixed sort as a list of lines: the constructor parses the string with LitTriFixe, the
 * overrides add, change, delete or move lines, and Valeur writes them out with EcritTriFixe. Entry
 * i of lignes_ and top-level item i of lstTri stand for the same column, so a change must reach
 * both in the same order.
 */
#include "database/qt/FPtesTriGeneral.h"

#include <QTreeWidget>

#include "database/RequeteBDD.h"
#include "database/qt/FProprietesSelection.h"
#include "database/qt/OutilsRequetes.h"
#include "platform/qt/QtPlatform.h"

TFenPtesTriGeneral* FenPtesTriGeneral = nullptr;

TFenPtesTriGeneral::TFenPtesTriGeneral(QWidget* proprietaire, std::string* valeur, const std::string& tables,
                                       const TtplBlocQRB* bloc, const TListeStrings* noms)
    : TFenListeColonnes(proprietaire, valeur, "TFenPtesTriGeneral", "Tri fixe", "lstTri", {"Champ de tri", "Sens"}),
      tables_(tables), bloc_(bloc), noms_(noms), lignes_(requete_bdd::LitTriFixe(*valeur))
{
    lstTri = Liste();
    for (size_t i = 0; i < lignes_.size(); ++i) {
        new QTreeWidgetItem(lstTri);
        AfficheLigne(static_cast<int>(i));
    }
}

TFenPtesTriGeneral::~TFenPtesTriGeneral() = default;

void TFenPtesTriGeneral::AfficheLigne(int i)
{
    const TStructTmpTri& t = *lignes_[static_cast<size_t>(i)];
    QTreeWidgetItem* e = lstTri->topLevelItem(i);
    e->setText(0, plat::VersQString(t.Colonne));
    e->setText(1, t.Sens == 1 ? "A" : "D");
}

void TFenPtesTriGeneral::AjouteColonne()
{
    // The new line stays outside lignes_ until the dialog is accepted, so a refusal leaves the
    // list and the tree as they were.
    auto t = std::make_unique<TStructTmpTri>();
    TFenProprietesTri d(this, t.get(), tables_, bloc_, noms_);
    if (!outils_bdd::Execute(d, FenProprietesTri))
        return;
    lignes_.push_back(std::move(t));
    // The item must exist before AfficheLigne, which fetches it by index.
    new QTreeWidgetItem(lstTri);
    AfficheLigne(static_cast<int>(lignes_.size()) - 1);
}

void TFenPtesTriGeneral::ModifieColonne(int i)
{
    // A negative i becomes a huge size_t, so this one test rejects -1 as well as an index past the
    // end.
    if (static_cast<size_t>(i) >= lignes_.size())
        return;
    TFenProprietesTri d(this, lignes_[static_cast<size_t>(i)].get(), tables_, bloc_, noms_);
    if (outils_bdd::Execute(d, FenProprietesTri))
        AfficheLigne(i);
}

void TFenPtesTriGeneral::SupprimeSelection()
{
    SupprimeLignesSelectionnees(&lignes_, lstTri);
}

void TFenPtesTriGeneral::DeplaceSelection(vues_listes::Sens sens)
{
    vues_listes::Deplace(lstTri, &lignes_, sens);
}

std::string TFenPtesTriGeneral::Valeur() const
{
    return requete_bdd::EcritTriFixe(lignes_);
}
