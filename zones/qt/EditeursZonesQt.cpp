#include "zones/qt/EditeursZonesQt.h"

#include <QWidget>

#include "inspector/DispatchEditeurs.h"
#include "inspector/ParamValeurInspecteur.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/qt/FAssistantBoutonMemoHTML.h"

namespace {

// Opens the toolbar dialog on the row's record; on OK the cell shows the record's button list.
bool EditeBoutonsMemoHTML(TAppelEditeur& a)
{
    TStructBoutonsMemoHTML* boutons = a.Ligne.BoutonsMemoHTML;
    if (!boutons)
        return false;
    TFenAssistantBoutonMemoHTML dialogue(static_cast<QWidget*>(a.Fenetre), boutons);
    FenAssistantBoutonMemoHTML = &dialogue;
    const bool ok = dialogue.exec() == plat::TDialogueBase::ResultatOk;
    FenAssistantBoutonMemoHTML = nullptr;
    if (ok)
        a.Valeur = boutons->DonneListeBoutons();
    return ok;
}

} // namespace

void EnregistreEditeursZonesQt()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenAssistantBoutonMemoHTML, EditeBoutonsMemoHTML);
}
