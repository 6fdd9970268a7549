#pragma once
// The transfer types of a publication, each named once in one table: its name in the transfer
// window's type list, what the window shows for it and the steps the engine chains for it.
#include <span>
#include <string_view>

namespace synchro {

// Transfer types, by index in the window's type list.
enum TypeTransfert { TransfertSources = 0, TransfertSysteme = 1, TransfertStructure = 2, TransfertTables = 3,
                     TransfertArchive = 4, NombreTypesTransfert = 5 };

// What the window shows for a transfer type.
struct TAffichageType {
    bool tables = false;      // the tables panel
    bool systeme = false;     // the system-files panel (rebuilt), the work/system box
    bool sensLibre = false;   // the direction may be chosen; otherwise locked to local to remote
    bool mode = false;        // the mode group (type 2 also sets it back to automatic)
    bool structure = false;   // every site in the site list, and "Test mise à jour"
    bool effacer = false;     // the erase box, shown and enabled
    bool archive = false;     // the line of the archive to install
    bool operator==(const TAffichageType&) const = default;
};

// The steps of a transfer that the engine starts from its type.
enum class EtapeTransfert {
    Aucune,
    CompressionSources,            // the sources packed on the source site
    CompressionSysteme,            // the chosen system files packed on the local site
    MiseAJourStructure,            // the target's database structure brought up to date
    SauvegardeTables,              // the chosen tables saved one after the other
    CopieArchives,                 // the chosen archive copied to the target
    DecompressionSourcesDetaillee, // the sources unpacked, file by file in the journal
    DecompressionSourcesSimple,
    DecompressionSystemeDetaillee, // the system files unpacked, file by file in the journal
    DecompressionSystemeSimple,
    DecompressionSql,              // the table dumps unpacked on the destination
    InstallationArchive,           // the copied archive installed on the target
};

// One transfer type.
struct TDescriptionTypeTransfert {
    TypeTransfert type;
    std::string_view nom;           // its name in the window's type list (8-bit)
    TAffichageType affichage;
    EtapeTransfert debut;           // "Exécuter", after the users control
    EtapeTransfert apresCopie;      // once the archives have arrived; none: the transfer ends
    EtapeTransfert restauration;    // "Exécuter restauration" of the manual mode; none: nothing
};

// The types in the order of the window's list.
std::span<const TDescriptionTypeTransfert> DonneTypesTransfert();
// The row of a type; null outside the list.
const TDescriptionTypeTransfert* DescriptionTypeTransfert(int type);
// What the window shows for a type; outside the list only the mode group.
TAffichageType AffichageType(int type);

} // namespace synchro
