#pragma once
// What the loading and saving of the database description asks of the main window and of
// the publication side: the wait window, the choice of the Exchange tables, the probe of the
// local web server and the direct update of the local site's database.
// An installed service (platform/Services.h); without an installed implementation every call
// is a harmless no-op that reports "not done" (no server, choice cancelled, update failed).
#include <string>

class TGestionnaireBDD;

class TServicesStructure {
public:
    virtual ~TServicesStructure() = default;

    // Shows the wait window with the title and hides the main window's central panel;
    // with a duration other than -1 (seconds) the window hides itself after that time.
    virtual void AfficheAttente(const std::string& titre, int duree);
    // Hides the wait window and shows the central panel again.
    virtual void MasqueAttente();
    // Modal choice of the tables synchronised with the Exchange contacts and calendar, among
    // the tables of `bdd` (sorted by name to list them). The names come in preselected; on OK
    // they are written as "TableContacts" and "TableCalendrier" of [EXCHANGE] of `cheminConfig`
    // and handed back; true. On cancel nothing changes; false.
    virtual bool ChoisitTablesExchange(TGestionnaireBDD& bdd, const std::string& cheminConfig,
                                       std::string& tableContacts, std::string& tableCalendrier);
    // Whether the local site's web server accepts a connection (forced: show the state
    // whatever it was before). Default: false.
    virtual bool TesteConnexionServeurLocal(bool force);
    // Applies the saved description to the local site's database; sets `echec` when it could
    // not (never clears it). `jeuCaracteres`: empty, or the dossier's new character set.
    // Default: sets `echec`.
    virtual void SynchroBddDirecteLocale(bool& echec, const std::string& jeuCaracteres);
};

// Writes "TableCalendrier" and "TableContacts" of [EXCHANGE] (in this order when added).
// False when the file could not be written.
bool EcritTablesExchange(const std::string& cheminConfig, const std::string& tableContacts,
                         const std::string& tableCalendrier);

// Whether the last folder name of the builder's base folder (after its last "\" or "/")
// equals the last segment of the local site's URL (after its last "/"), case-sensitively.
bool RepertoireBaseConformeUrl(const std::string& repBase, const std::string& urlSite);
// The message shown when they differ (8-bit).
std::string MessageRepertoireBaseNonConforme(const std::string& repBase, const std::string& urlSite);

// The installed services.
TServicesStructure& ServicesStructure();
