#include "zones/qt/EditeursZonesQt.h"

#include <QWidget>

#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/qt/FAssistantBoutonMemoHTML.h"
#include "zones/qt/FParametresFichierUploade.h"
#include "zones/qt/FParametresImageFondBouton.h"
#include "zones/qt/FProprietesRadio.h"
#include "zones/qt/FSaisieNomCle.h"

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

// A dialog that edits the row in place; true when it closed with OK.
template <class Dialogue>
bool EditeLigne(TAppelEditeur& a)
{
    Dialogue dialogue(static_cast<QWidget*>(a.Fenetre), &a.Ligne);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

// The key name of a task or help row, typed.
bool EditeNomCle(TAppelEditeur& a)
{
    TFenSaisieNomCle dialogue(static_cast<QWidget*>(a.Fenetre), a.Ligne.Libelle, a.Valeur);
    if (dialogue.exec() != plat::TDialogueBase::ResultatOk)
        return false;
    a.Valeur = dialogue.DonneValeur();
    return true;
}

} // namespace

void EnregistreEditeursZonesQt()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenParametresFichierUploade, EditeLigne<TFenParametresFichierUploade>);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenParametresImageFondBouton, EditeLigne<TFenParametresImageFondBouton>);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenListeTablesAide, EditeNomCle);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenAssistantBoutonMemoHTML, EditeBoutonsMemoHTML);
    EnregistreEditeurInspecteur(NomsEditeurs::TDlgFiltreBDD, EditeNomCle);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenPtesTriGeneral, EditeNomCle);
    EnregistreEditeurInspecteur(NomsEditeurs::TDlgRequeteSQL, EditeNomCle);
    EnregistreEditeurProprietesRadio();
}
