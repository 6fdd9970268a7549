#pragma once
// Catalogue of the built-in sys_* tables: the fields that each of them must have, the system
// fields of every table, and the order and conditions in which a load of the description
// ensures them. The catalogue only adds: a field that a table holds is never changed (except
// the type "N" of the planning identifier, turned into "A" 32) and nothing is removed.
#include <array>
#include <cstddef>
#include <string_view>

class TGestionnaireBDD;
class TTableBDD;

// Appends the audit fields (user, date and time of creation and of modification) that the
// table lacks, each with its French label in the dossier's first language; sets `modifie`
// when one is added, never clears it.
void AssureChampsAudit(TTableBDD& table, bool& modifie);
// The same for SYS_SYNCHRO_DATE_ENREG and SYS_SYNCHRO_CODE_POSTE.
void AssureChampsSynchro(TTableBDD& table, bool& modifie);
// The link fields of the Exchange synchronisation (SYS_ID_EXCHANGE A 300, SYS_DATE_EXCHANGE
// T 10) and of the Google calendar (SYS_ID_GOOGLE A 1024, SYS_DATE_GOOGLE T 10), indexed,
// without label; the same rules.
void AssureChampsLiensExchange(TTableBDD& table, bool& modifie);
void AssureChampsLiensGoogle(TTableBDD& table, bool& modifie);

// One operation per built-in table: appends the catalogue fields that the given table lacks
// (whatever its name), in catalogue order, sets its primary-key name when it creates the
// "P" field, and sets `modifie` when it adds or changes anything. Settings-dependent fields
// are read from the open dossier's general settings (off when none are loaded).
void AssureTableExchangeDeleted(TTableBDD& table, bool& modifie);
void AssureTableMultiUsers(TTableBDD& table, bool& modifie);
void AssureTableTrackEmailing(TTableBDD& table, bool& modifie);
void AssureTableUnsubscribedEmailing(TTableBDD& table, bool& modifie);
void AssureTableRequetesMemorisees(TTableBDD& table, bool& modifie);
void AssureTableCube(TTableBDD& table, bool& modifie);
void AssureTableFormulairePersonnalise(TTableBDD& table, bool& modifie);
void AssureTableSynchroParametres(TTableBDD& table, bool& modifie);
void AssureTableSynchroParametresDetails(TTableBDD& table, bool& modifie);
void AssureTableSynchroDeleted(TTableBDD& table, bool& modifie);
void AssureTableSynchroTouchgoDeleted(TTableBDD& table, bool& modifie);
void AssureTableSynchroScriptsNames(TTableBDD& table, bool& modifie);
void AssureTableSynchroScriptsInstructions(TTableBDD& table, bool& modifie);
void AssureTableSynchroJournal(TTableBDD& table, bool& modifie);
void AssureTableExchangeJournal(TTableBDD& table, bool& modifie);
void AssureTableGoogleDateSynchro(TTableBDD& table, bool& modifie);
void AssureTableGoogleJournal(TTableBDD& table, bool& modifie);
void AssureTableRgpdBdd(TTableBDD& table, bool& modifie);
void AssureTableRgpdTables(TTableBDD& table, bool& modifie);
void AssureTableRgpdChamps(TTableBDD& table, bool& modifie);
void AssureTableChatMessages(TTableBDD& table, bool& modifie);
void AssureTableChatGroupes(TTableBDD& table, bool& modifie);
void AssureTableChatUsersGroupes(TTableBDD& table, bool& modifie);
void AssureTableGroupesUsers(TTableBDD& table, bool& modifie);
void AssureTableDroitsUsers(TTableBDD& table, bool& modifie);
void AssureTableNotifications(TTableBDD& table, bool& modifie);
// Also turns an identifier of type "N" (exactly) into type "A", size "32".
void AssureTablePlanningJoursIndisponibles(TTableBDD& table, bool& modifie);
void AssureTableHistoNavigation(TTableBDD& table, bool& modifie);
void AssureTableNotificationsErreurs(TTableBDD& table, bool& modifie);
void AssureTableDroitsTaches(TTableBDD& table, bool& modifie);
void AssureTableFiltrageUsers(TTableBDD& table, bool& modifie);
void AssureTableUsers(TTableBDD& table, bool& modifie);
void AssureTableUsersDependances(TTableBDD& table, bool& modifie);
void AssureTableUsersConnectes(TTableBDD& table, bool& modifie);
void AssureTableUsersConnectesHistorique(TTableBDD& table, bool& modifie);
void AssureTableCtiJournal(TTableBDD& table, bool& modifie);

// When a load keeps a built-in table: always, while the chat is on (removed otherwise), or
// while a table of the description is in multi-user mode (removed otherwise).
enum class TConditionTableSysteme { Toujours, ChatActive, TableMultiUsers };

struct TTableSysteme {
    const char* Nom;
    void (*Assure)(TTableBDD& table, bool& modifie);
    TConditionTableSysteme Condition;
};

inline constexpr std::size_t NbTablesSysteme = 36;
// The built-in tables in the order in which a load ensures them.
extern const std::array<TTableSysteme, NbTablesSysteme> TablesSysteme;
// The first 31 come before the link fields of the Exchange and Google synchronisations,
// the last five after them.
inline constexpr std::size_t NbTablesSystemeAvantLiensSynchro = 31;

// Position in TablesSysteme of the built-in table of exactly that name (case-sensitive), or -1.
int IndiceTableSysteme(std::string_view nom);
// False for the tables that a load does not give the synchronisation fields: names holding
// "sys_synchro", "sys_users_connectes" or "sys_chat_", and eleven further built-in tables.
bool RecoitChampsSynchroAuChargement(std::string_view nom);
// Whether the load keeps the table: the chat from the open dossier's general settings,
// `tableMultiUsers` telling whether the description holds a table in multi-user mode.
bool TableSystemeActive(const TTableSysteme& table, bool tableMultiUsers);
// One step of a load for a built-in table. Kept (`active`): `trouvee`, or when null a new
// empty table of that name appended to bdd.Tables, completed by its operation; the table is
// returned. Not kept: `trouvee`, when not null, is taken out of bdd.Tables and destroyed, and
// `modifie` set; null is returned.
TTableBDD* AppliqueTableSysteme(TGestionnaireBDD& bdd, const TTableSysteme& table, TTableBDD* trouvee,
                                bool active, bool& modifie);
