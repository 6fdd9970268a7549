#pragma once
// The program's services for the loading and saving of the database description: the main
// window's wait window, the Exchange-tables dialog, the local-server probe and the direct
// update window of the local database.
#include "dossier/ServicesStructure.h"

class TServicesStructureQt : public TServicesStructure {
public:
    void AfficheAttente(const std::string& titre, int duree) override;
    void MasqueAttente() override;
    bool ChoisitTablesExchange(TGestionnaireBDD& bdd, const std::string& cheminConfig,
                               std::string& tableContacts, std::string& tableCalendrier) override;
    bool TesteConnexionServeurLocal(bool force) override;
    void SynchroBddDirecteLocale(bool& echec, const std::string& jeuCaracteres) override;
};
