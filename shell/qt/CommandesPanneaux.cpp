/*
 * Runs the settings dialogs on the open dossier and confirms to the user that the settings were
 * saved. Each command first tests the global pointers it depends on, then runs its dialog modally
 * and goes on only after an OK. The login command also writes its settings itself once the dialog
 * has closed; the other commands announce the save straight after OK.
 */
#include "shell/qt/CommandesPanneaux.h"
#include "inspector/qt/ServicesDialoguesInspecteur.h"

#include "dossier/DossierOuvert.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamPagesInitiales.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "shell/TextesPanneaux.h"
#include "shell/qt/FenDetectionMaterielConnecte.h"
#include "shell/qt/FenPanneauLogin.h"
#include "shell/qt/FenProprietesCTI.h"
#include "shell/qt/FenSelectionPageInitiale.h"

namespace tx = textes::panneaux;

namespace {

void AnnonceEnregistrement() { plat::Messages().Information("", tx::EnregistrementEffectue); }

// Runs a dialog modally and destroys it before the caller goes on; true on OK.
template <class Dialogue>
bool ExecuteDialogue(QWidget* proprietaire)
{
    Dialogue fen(proprietaire);
    return fen.exec() == plat::TDialogueBase::ResultatOk;
}

// Stops at the first panel that still has a page, so true means all four lists are empty. The four
// pointers are read without a test: the caller must have checked them, as CommandePageInitialeHaut
// does in its guard.
bool PagesInitialesAnciennesVides()
{
    for (const TParamPagesInitiales* p :
         {ParamPagesInitialesCentral, ParamPagesInitialesHaut, ParamPagesInitialesGauche, ParamPagesInitialesDroit})
        if (!p->Pages.empty())
            return false;
    return true;
}

} // namespace

void CommandeDetectionMaterielConnecte(QWidget* proprietaire)
{
    if (!ParamGeneraux || !DossierOuvert)
        return;
    if (ExecuteDialogue<TFenDetectionMaterielConnecte>(proprietaire))
        AnnonceEnregistrement();
}

void CommandePanneauLogin(QWidget* proprietaire)
{
    if (!ParamGeneraux || !DossierOuvert)
        return;
    if (!ExecuteDialogue<TFenPanneauLogin>(proprietaire))
        return;
    // A failed save shows the reason and returns, so the user sees either the error or the
    // confirmation, never both.
    if (!ParamGeneraux->SauvePagesLogin()) {
        plat::Messages().Erreur(tx::TitreErreur, plat::Complete(tx::EcritureImpossible, {plat::CheminEtRaisonEchec(CheminConfigDossier())}));
        return;
    }
    AnnonceEnregistrement();
}

void CommandePageInitialeHaut(QWidget* proprietaire)
{
    if (!ParamPagesInitialesCentral || !ParamPagesInitialesHaut || !ParamPagesInitialesGauche ||
        !ParamPagesInitialesDroit || !DossierOuvert)
        return;
    if (PagesInitialesAnciennesVides()) {
        plat::Messages().Information("", tx::SystemePagesChange);
        return;
    }
    if (ExecuteDialogue<TFenSelectionPageInitiale>(proprietaire))
        AnnonceEnregistrement();
}

void CommandeSelectionPageInit(QWidget* proprietaire)
{
    if (!DossierOuvert)
        return;
    if (ExecuteDialogue<TFenSelectionPageInitiale>(proprietaire))
        AnnonceEnregistrement();
}

void CommandeCTI(QWidget* proprietaire)
{
    if (!DossierOuvert)
        return;
    // ExecuteDialogue passes only the owner to the constructor; this dialog also needs the
    // external PHP service, so it is built here.
    TFenProprietesCTI fen(proprietaire, ServicesInstallesInspecteur().PHPExterne);
    if (fen.exec() == plat::TDialogueBase::ResultatOk)
        AnnonceEnregistrement();
}
