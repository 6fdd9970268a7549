/*
 * Ties each task kind number to the word saved in a task block. The constants and the word table
 * are two halves of one mapping, joined only by position: a constant's value is the index of its
 * word, and nothing checks that they agree. MotTache does the lookup and turns a number out of
 * range into an empty word. Everything is inline constexpr, so the header can be included in many
 * places and used at compile time.
 */
#pragma once
// The word a task block stores as its `Type`, by kind code (1-47): the kind table
// (tasks/TypesLiens.h) takes its words from here, and code below tasks/ that writes a task block
// names its kind through it.
#include <cstdint>
#include <iterator>
#include <string_view>

// Kind codes named where the code needs one.
namespace code_lien {
// The numbers run from 1 without gaps because they index the word table. A new kind goes at the
// end of both lists; inserting or reordering in one alone would give the kinds after it another's
// word.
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
// A constant's name is not always its stored word: 28 is saved as "ExecuteApplicationExterne" and
// 36 as "Map_Geocodage". Take the word from MotTache rather than from the name.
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

namespace mots_taches_detail {
// The empty word in slot 0 makes the index equal to the code, so no "- 1" is needed. These words
// are written in documents; changing one would change how that kind is stored.
inline constexpr std::string_view Mots[] = {
    "",
    "Enchainement",
    "AppelFiche",
    "Creation",
    "EnregistreFiche",
    "DuplicationFiche",
    "RechargeFiche",
    "Suppression",
    "CreationAutomatique",
    "Requete",
    "Cube",
    "Email",
    "Emailing",
    "EmailingBounce",
    "ExecutePDF",
    "ExecuteExport",
    "ExecuteImport",
    "ExecuteScanner",
    "Agenda",
    "Planning",
    "Telephone",
    "SMS",
    "XML",
    "AffecteValeur",
    "SuppressionRepertoires",
    "Deconnexion",
    "NavigationRetour",
    "Url",
    "ExecuteApplicationExterne",
    "ExecuteProgrammeWindows",
    "AfficheAProposDe",
    "Message",
    "HistoNavigation",
    "ExportListeSimplifiee",
    "DocumentWord",
    "VantorDriveOffice",
    "Map_Geocodage",
    "Map_Geocodage_ponctuel_ram",
    "Map_Afficher_Points",
    "Map_Afficher_Un_Point",
    "Map_Localisation_Courante",
    "Planning_Reload",
    "Liste_Reload",
    "ParamActionRecurrentes",
    "Ouvrir_Fichiers_Encapsules",
    "Notifications",
    "Parametres_Image",
    "Saisie_Rapide",
};
} // namespace mots_taches_detail

// The stored word of a kind code; "" outside 1-47.
constexpr std::string_view MotTache(int code)
{
    // The array has 48 slots, so 47 is the last code accepted and 48 gives "". The parameter is a
    // signed int and the size is cast to int, so a negative code is refused instead of turning
    // into a huge index.
    return code >= 1 && code < static_cast<int>(std::size(mots_taches_detail::Mots)) ? mots_taches_detail::Mots[code]
                                                                                     : std::string_view();
}
