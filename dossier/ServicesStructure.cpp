#include "dossier/ServicesStructure.h"

#include "platform/Ini.h"

namespace {
TServicesStructure gServicesMuets;
TServicesStructure* gServices = &gServicesMuets;
} // namespace

void TServicesStructure::AfficheAttente(const std::string&, int) {}

void TServicesStructure::MasqueAttente() {}

bool TServicesStructure::ChoisitTablesExchange(TGestionnaireBDD&, const std::string&, std::string&, std::string&)
{
    return false;
}

bool TServicesStructure::TesteConnexionServeurLocal(bool)
{
    return false;
}

void TServicesStructure::SynchroBddDirecteLocale(bool& echec, const std::string&)
{
    echec = true;
}

bool EcritTablesExchange(const std::string& cheminConfig, const std::string& tableContacts,
                         const std::string& tableCalendrier)
{
    plat::FichierIni ini(cheminConfig);
    bool ok = ini.Ecrit("EXCHANGE", "TableCalendrier", tableCalendrier);
    ok = ini.Ecrit("EXCHANGE", "TableContacts", tableContacts) && ok;
    return ini.Sauve() && ok;
}

TServicesStructure& ServicesStructure()
{
    return *gServices;
}

void InstalleServicesStructure(TServicesStructure* services)
{
    gServices = services ? services : &gServicesMuets;
}

TFauxServicesStructure::TFauxServicesStructure()
{
    InstalleServicesStructure(this);
}

TFauxServicesStructure::~TFauxServicesStructure()
{
    if (gServices == this)
        InstalleServicesStructure(nullptr);
}

void TFauxServicesStructure::AfficheAttente(const std::string& titre, int duree)
{
    appels.push_back("AfficheAttente(" + titre + "," + std::to_string(duree) + ")");
}

void TFauxServicesStructure::MasqueAttente()
{
    appels.push_back("MasqueAttente()");
}

bool TFauxServicesStructure::ChoisitTablesExchange(TGestionnaireBDD&, const std::string& cheminConfig,
                                                   std::string& tableContacts, std::string& tableCalendrier)
{
    appels.push_back("ChoisitTablesExchange(" + tableContacts + "," + tableCalendrier + ")");
    if (!choixExchangeOk)
        return false;
    tableContacts = choixContacts;
    tableCalendrier = choixCalendrier;
    EcritTablesExchange(cheminConfig, tableContacts, tableCalendrier);
    return true;
}

bool TFauxServicesStructure::TesteConnexionServeurLocal(bool force)
{
    appels.push_back(std::string("TesteConnexionServeurLocal(") + (force ? "1" : "0") + ")");
    if (connexions.empty())
        return connexionParDefaut;
    bool r = connexions.front();
    connexions.pop_front();
    return r;
}

void TFauxServicesStructure::SynchroBddDirecteLocale(bool& echec, const std::string& jeuCaracteres)
{
    appels.push_back("SynchroBddDirecteLocale(" + jeuCaracteres + ")");
    bool e = echecSynchroParDefaut;
    if (!echecsSynchro.empty()) {
        e = echecsSynchro.front();
        echecsSynchro.pop_front();
    }
    if (e)
        echec = true;
}
