#include "tasks/qt/EditeursTachesQt.h"

#include <QWidget>

#include "platform/Nombres.h"
#include "tasks/Enchainement.h"
#include "tasks/qt/FenEnchainement.h"
#include "tasks/qt/FenListeLiens.h"
#include "tasks/qt/FenParentTableau.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"

namespace {

// The task of an event: the row's key in and out. A caller that names a task kind by its number
// in place of an editor type (the help tables' deferred task: 28) has it preselected.
bool EditeLien(TAppelEditeur& a)
{
    const auto genre = plat::LitEntier(a.TypeEditeur);
    TFenListeLiens dialogue(static_cast<QWidget*>(a.Fenetre), a.Ligne.BlocQRB, &a.Valeur,
                            genre ? static_cast<int>(*genre) : -1);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

// A reserved chain of the page: the automatic save, or the chain run once the page is loaded.
bool EditeEnchainement(TAppelEditeur& a)
{
    const bool sauvegarde = a.TypeEditeur == textes::inspecteur::TypeLienSauvegardeAutomatique;
    const std::string cle(sauvegarde ? enchainement::CleSauvegardeAuto : enchainement::CleFichierQrbCharge);
    TFenEnchainement dialogue(static_cast<QWidget*>(a.Fenetre), nullptr, &cle, sauvegarde, &a.ChaineNonVide, nullptr);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

// The parenting of a multi-line screen: the row's text in and out, the grid's table.
bool EditeParente(TAppelEditeur& a)
{
    TFenParentTableau dialogue(static_cast<QWidget*>(a.Fenetre), a.Ligne.BlocQRB, &a.Valeur, a.Tables);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

} // namespace

void EnregistreEditeursTachesQt()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenListeLiens, EditeLien);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenEnchainement, EditeEnchainement);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenParentTableau, EditeParente);
}
