/*
 * Adapts four modal dialogs to the inspector's editor calls. Registration ties each editor name to
 * a function that takes the call's window as owner and passes the address of its value to the
 * dialog. Execute runs the dialog and reports whether it ended on OK.
 */
#include "inspector/qt/EditeursValeursQt.h"

#include <QWidget>

#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "inspector/qt/FChoixRepertoire.h"
#include "inspector/qt/FDlgCouleur.h"
#include "inspector/qt/FDlgFonte.h"
#include "inspector/qt/FShortCut.h"
#include "inspector/qt/ServicesDialoguesInspecteur.h"

namespace {

// The cast is unchecked: Fenetre has to hold a QWidget or null.
QWidget* Proprietaire(const TAppelEditeur& a)
{
    return static_cast<QWidget*>(a.Fenetre);
}

// Runs the dialog modally through its global form pointer; true on OK.
template <class Dialogue, class... Arguments>
bool Execute(Dialogue*& pointeurGlobal, Arguments&&... arguments)
{
    Dialogue dialogue(std::forward<Arguments>(arguments)...);
    // The dialog lives on the stack, so the pointer is valid during exec only and is cleared
    // before returning.
    pointeurGlobal = &dialogue;
    const bool ok = dialogue.exec() == plat::TDialogueBase::ResultatOk;
    pointeurGlobal = nullptr;
    return ok;
}

bool EditeCouleur(TAppelEditeur& a)
{
    return Execute(FenDlgCouleur, Proprietaire(a), &a.Valeur, false, ServicesInstallesInspecteur().CouleurSysteme);
}

bool EditePolice(TAppelEditeur& a)
{
    return Execute(FenDlgFonte, Proprietaire(a), &a.Valeur, false, ServicesInstallesInspecteur().CouleurSysteme);
}

bool EditeRaccourci(TAppelEditeur& a)
{
    return Execute(FenShortCut, Proprietaire(a), &a.Valeur);
}

bool EditeDossier(TAppelEditeur& a)
{
    // Unlike the other editors, this one also passes a setting of the row, Repertoire.
    return Execute(FenChoixRepertoire, Proprietaire(a), a.Ligne.Repertoire, &a.Valeur);
}

} // namespace

void EnregistreEditeursValeursQt()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenDlgCouleur, EditeCouleur);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenDlgFonte, EditePolice);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenShortCut, EditeRaccourci);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenChoixRepertoire, EditeDossier);
}
