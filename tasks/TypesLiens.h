#pragma once
// The task kinds: code 1-47, stored `Type` word(s) and French label, in one table.
#include <cstdint>
#include <string>
#include <string_view>

// One row of the kind table (8-bit texts).
struct TTypeLien {
    std::uint16_t Code;
    std::string_view Mot;            // the word an editor writes as `Type`
    std::string_view MotAlternatif;  // a second word read as the same kind ("" when none)
    std::string_view Libelle;
};

inline constexpr int NombreTypesLiens = 47;

// Kind codes named where the code needs one.
namespace code_lien {
inline constexpr std::uint16_t Enchainement = 1;
inline constexpr std::uint16_t AppelFiche = 2;
inline constexpr std::uint16_t Creation = 3;
inline constexpr std::uint16_t EnregistreFiche = 4;
inline constexpr std::uint16_t DuplicationFiche = 5;
inline constexpr std::uint16_t RechargeFiche = 6;
inline constexpr std::uint16_t Suppression = 7;
inline constexpr std::uint16_t CreationAutomatique = 8;
inline constexpr std::uint16_t Requete = 9;
inline constexpr std::uint16_t Cube = 10;
inline constexpr std::uint16_t Email = 11;
inline constexpr std::uint16_t Emailing = 12;
inline constexpr std::uint16_t EmailingBounce = 13;
inline constexpr std::uint16_t ExecutePDF = 14;
inline constexpr std::uint16_t ExecuteExport = 15;
inline constexpr std::uint16_t ExecuteImport = 16;
inline constexpr std::uint16_t ExecuteScanner = 17;
inline constexpr std::uint16_t Agenda = 18;
inline constexpr std::uint16_t Planning = 19;
inline constexpr std::uint16_t Telephone = 20;
inline constexpr std::uint16_t Sms = 21;
inline constexpr std::uint16_t Xml = 22;
inline constexpr std::uint16_t AffecteValeur = 23;
inline constexpr std::uint16_t SuppressionRepertoires = 24;
inline constexpr std::uint16_t Deconnexion = 25;
inline constexpr std::uint16_t NavigationRetour = 26;
inline constexpr std::uint16_t Url = 27;
inline constexpr std::uint16_t ApplicationExterne = 28;
inline constexpr std::uint16_t ProgrammeWindows = 29;
inline constexpr std::uint16_t AProposDe = 30;
inline constexpr std::uint16_t Message = 31;
inline constexpr std::uint16_t HistoNavigation = 32;
inline constexpr std::uint16_t ExportListeSimplifiee = 33;
inline constexpr std::uint16_t DocumentWord = 34;
inline constexpr std::uint16_t VantorDriveOffice = 35;
inline constexpr std::uint16_t MapGeocodage = 36;
inline constexpr std::uint16_t MapGeocodagePonctuel = 37;
inline constexpr std::uint16_t MapAfficherPoints = 38;
inline constexpr std::uint16_t MapAfficherUnPoint = 39;
inline constexpr std::uint16_t MapLocalisationCourante = 40;
inline constexpr std::uint16_t PlanningReload = 41;
inline constexpr std::uint16_t ListeReload = 42;
inline constexpr std::uint16_t ActionsRecurrentes = 43;
inline constexpr std::uint16_t FichiersEncapsules = 44;
inline constexpr std::uint16_t Notifications = 45;
inline constexpr std::uint16_t ParametresImage = 46;
inline constexpr std::uint16_t SaisieRapide = 47;
} // namespace code_lien

// The row of a code; null outside 1-47.
const TTypeLien* DonneTypeLien(int code);
// The code of a stored word (exact, case-sensitive comparison); 0 for a word outside the table.
std::uint16_t CodeTypeLien(std::string_view mot);
// The code of a label (exact comparison); 0 for any other text.
std::uint16_t CodeDuLibelleLien(std::string_view libelle);
// The label of a code; "" outside 1-47.
std::string DonneLibelleTypeLien(int code);
