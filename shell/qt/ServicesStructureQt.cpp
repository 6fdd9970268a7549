/*
 * Forwards service calls to the main window, to modal dialogs and to the local connection test.
 * FenPrinc is looked up at each call, so these objects can exist before the window does.
 */
#include "shell/qt/ServicesStructureQt.h"

#include "dossier/qt/FenTableExchange.h"
#include "publish/ConnexionLocale.h"
#include "publish/qt/FenSynchroBddDirecteLocale.h"
#include "shell/qt/FenPrinc.h"

void TServicesStructureQt::AfficheAttente(const std::string& titre, int duree)
{
    if (FenPrinc)
        FenPrinc->AfficheAttente(titre, duree);
}

void TServicesStructureQt::MasqueAttente()
{
    if (FenPrinc)
        FenPrinc->MasqueAttente();
}

bool TServicesStructureQt::ChoisitTablesExchange(TGestionnaireBDD& bdd, const std::string& cheminConfig,
                                                 std::string& tableContacts, std::string& tableCalendrier)
{
    TFenTableExchange fenetre(FenPrinc, tableContacts, tableCalendrier, &bdd, cheminConfig);
    return fenetre.exec() == plat::TDialogueBase::ResultatOk;
}

bool TServicesStructureQt::TesteConnexionServeurLocal(bool force)
{
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::TesteConnexionServeurLocal(force);
}

void TServicesStructureQt::SynchroBddDirecteLocale(bool& echec, const std::string& jeuCaracteres)
{
    TFenSynchroBddDirecteLocale fenetre(FenPrinc, echec, jeuCaracteres);
    // The dialog's own result is not used; the caller has `echec` for the outcome.
    fenetre.exec();
}

void TAffichageConnexionLocaleQt::AfficheEtat(bool ok)
{
    if (FenPrinc)
        FenPrinc->AfficheEtatConnexionLocale(ok);
}
