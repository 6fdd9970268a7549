/*
 * Turns a semicolon-separated column list into one tree row per column and back again. The
 * constructor splits the string into rows, the overrides change those rows through the chooser or
 * the shared list helpers, and Valeur joins them in display order. The rows are the only working
 * copy, so there is no parallel list to keep in step. The registration function at the end makes
 * the dialog available under its editor name.
 */
#include "inspector/qt/FPtesRegroupementBDD.h"

#include <QTreeWidget>

#include "base/Explode.h"
#include "database/qt/OutilsRequetes.h"
#include "inspector/qt/FenChoixRegroupementBDD.h"
#include "platform/qt/QtPlatform.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

TFenPtesRegroupementBDD* FenPtesRegroupementBDD = nullptr;

TFenPtesRegroupementBDD::TFenPtesRegroupementBDD(QWidget* proprietaire, std::string* valeur,
                                                 const std::string& tables, const TtplBlocQRB* bloc)
    : TFenListeColonnes(proprietaire, valeur, "TFenPtesRegroupementBDD", "Regroupement", "lstRegroupement",
                        {"Champ de regroupement"}),
      tables_(tables), bloc_(bloc)
{
    lstRegroupement = Liste();
    lstRegroupement->setObjectName("lstRegroupement");
    // "CLIENTS.VILLE;CLIENTS.NOM" gives two rows, in that order; the tree owns the items.
    const TExplodeToArray colonnes(*valeur, ";");
    for (int i = 0; i < colonnes.DonneNombre(); ++i)
        new QTreeWidgetItem(lstRegroupement, {plat::VersQString(colonnes.DonneElement(i))});
}

bool TFenPtesRegroupementBDD::ChoisitColonne(std::string& colonne)
{
    TFenChoixRegroupementBDD d(this, bloc_, tables_, colonne);
    return d.exec() == ResultatOk;
}

void TFenPtesRegroupementBDD::AjouteColonne()
{
    std::string colonne;
    if (ChoisitColonne(colonne))
        new QTreeWidgetItem(lstRegroupement, {plat::VersQString(colonne)});
}

// `i` must be an existing row, since the item is used without a null test. The chooser works on a
// copy of the text, so the row changes only on its OK.
void TFenPtesRegroupementBDD::ModifieColonne(int i)
{
    QTreeWidgetItem* ligne = lstRegroupement->topLevelItem(i);
    std::string colonne = plat::DepuisQString(ligne->text(0));
    if (ChoisitColonne(colonne))
        ligne->setText(0, plat::VersQString(colonne));
}

void TFenPtesRegroupementBDD::SupprimeSelection()
{
    SupprimeLignesSelectionnees(nullptr, lstRegroupement);
}

void TFenPtesRegroupementBDD::DeplaceSelection(vues_listes::Sens sens)
{
    vues_listes::Deplace<int>(lstRegroupement, nullptr, sens);
}

std::string TFenPtesRegroupementBDD::Valeur() const
{
    std::string valeur;
    // The separator goes before each row but the first, so no rows give an empty string.
    for (int i = 0; i < lstRegroupement->topLevelItemCount(); ++i)
        valeur += (i ? ";" : "") + plat::DepuisQString(lstRegroupement->topLevelItem(i)->text(0));
    return valeur;
}

namespace {

bool EditeRegroupement(TAppelEditeur& a)
{
    TFenPtesRegroupementBDD dialogue(static_cast<QWidget*>(a.Fenetre), &a.Valeur, a.Tables, a.Ligne.BlocQRB);
    return outils_bdd::Execute(dialogue, FenPtesRegroupementBDD);
}

} // namespace

void EnregistreEditeurRegroupement()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenPtesRegroupementBDD, EditeRegroupement);
}
