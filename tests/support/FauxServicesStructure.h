#pragma once
// Scripted services of the database description's load and save: records every call as a text
// and answers from a script. Install it with plat::ServiceInstalle<TServicesStructure>.
// Header-only, so that the support library does not depend on the dossier library.
#include <deque>
#include <string>
#include <vector>

#include "dossier/ServicesStructure.h"

namespace vttest {

class FauxServicesStructure : public TServicesStructure {
public:
    // Calls in order: "AfficheAttente(<titre>,<duree>)", "MasqueAttente()",
    // "ChoisitTablesExchange(<contacts>,<calendrier>)" (names as given),
    // "TesteConnexionServeurLocal(1|0)", "SynchroBddDirecteLocale(<jeu>)".
    std::vector<std::string> appels;

    // Answers of the probe, one per call; `connexionParDefaut` when the queue is empty.
    std::deque<bool> connexions;
    bool connexionParDefaut = true;
    // Answers of the direct update, one per call (true: failure); `echecSynchroParDefaut` after.
    std::deque<bool> echecsSynchro;
    bool echecSynchroParDefaut = false;
    // Answer of the Exchange chooser: OK with these names (written like the dialog does), or cancel.
    bool choixExchangeOk = false;
    std::string choixContacts;
    std::string choixCalendrier;

    void AfficheAttente(const std::string& titre, int duree) override
    {
        appels.push_back("AfficheAttente(" + titre + "," + std::to_string(duree) + ")");
    }

    void MasqueAttente() override { appels.push_back("MasqueAttente()"); }

    bool ChoisitTablesExchange(TGestionnaireBDD&, const std::string& cheminConfig, std::string& tableContacts,
                               std::string& tableCalendrier) override
    {
        appels.push_back("ChoisitTablesExchange(" + tableContacts + "," + tableCalendrier + ")");
        if (!choixExchangeOk)
            return false;
        tableContacts = choixContacts;
        tableCalendrier = choixCalendrier;
        EcritTablesExchange(cheminConfig, tableContacts, tableCalendrier);
        return true;
    }

    bool TesteConnexionServeurLocal(bool force) override
    {
        appels.push_back(std::string("TesteConnexionServeurLocal(") + (force ? "1" : "0") + ")");
        return Suivante(connexions, connexionParDefaut);
    }

    void SynchroBddDirecteLocale(bool& echec, const std::string& jeuCaracteres) override
    {
        appels.push_back("SynchroBddDirecteLocale(" + jeuCaracteres + ")");
        if (Suivante(echecsSynchro, echecSynchroParDefaut))
            echec = true;
    }

private:
    static bool Suivante(std::deque<bool>& reponses, bool parDefaut)
    {
        if (reponses.empty())
            return parDefaut;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
};

} // namespace vttest
