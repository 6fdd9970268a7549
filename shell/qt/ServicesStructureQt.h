#pragma once
// The program's services for the loading and saving of the database description: the main
// window's wait window, the Exchange-tables dialog, the local-server probe and the direct
// update window of the local database; and the main window's display of the probe's result.
// Both reach the main window through FenPrinc (nothing shown while there is none).
#include "dossier/ServicesStructure.h"
#include "publish/ConnexionLocale.h"

class TServicesStructureQt : public TServicesStructure {
public:
    void AfficheAttente(const std::string& titre, int duree) override;
    void MasqueAttente() override;
    bool ChoisitTablesExchange(TGestionnaireBDD& bdd, const std::string& cheminConfig,
                               std::string& tableContacts, std::string& tableCalendrier) override;
    bool TesteConnexionServeurLocal(bool force) override;
    void SynchroBddDirecteLocale(bool& echec, const std::string& jeuCaracteres) override;
};

// The local server's state on the main window's status line.
class TAffichageConnexionLocaleQt : public TAffichageConnexionLocale {
public:
    void AfficheEtat(bool ok) override;
};
