#pragma once
// The table properties window as values: renaming the fields with the table, the special field
// groups (encapsulated files, geocoding) and which fields may be deleted.
#include <optional>
#include <string>
#include <string_view>

#include "dossier/GestionnaireBDD.h"

namespace config_table {

// Gives every field the table part `nom` and every primary key ("P") the name ID_<NOM>.
void RenommeChamps(TListeChamps& champs, std::string_view nom);

// A field of a special group.
struct TChampSpecial {
    std::string nomCourt;
    std::string type;
    std::optional<std::string> taille;
    bool primaire = false;
    bool index = false;
    std::string libelle;
    std::optional<int> decimales;
};
// The five fields of an encapsulated-file group named `groupe`, and the four geocoding fields.
std::vector<TChampSpecial> ChampsFichierEncapsule(std::string_view groupe);
std::vector<TChampSpecial> ChampsGeocodage();

// Appends the field `table`.`nomCourt` unless a field has exactly that full name; null then.
TChampBDD* AjouteChampSpecial(TListeChamps& champs, TTableBDD* proprietaire, std::string_view table,
                              const TChampSpecial& special, const std::string& langue);

// True when a field's full name holds one of the four geocoding names.
bool ContientChampsGeocodage(const TListeChamps& champs);
// True when a field's short name is the group name followed by "_FICHIER_CONTENU".
bool GroupeFichierExiste(const TListeChamps& champs, std::string_view groupe);

enum class Suppression { ClePrimaire, Systeme, Geocodage, Champ };
// What deleting the field of that full name does.
Suppression GenreSuppression(std::string_view nomComplet);

// The lines of the geocoding messages (after their first line).
inline constexpr std::string_view kNomsGeocodage[] = {"SYS_MAP_LONGITUDE", "SYS_MAP_LATITUDE",
                                                      "SYS_MAP_ADRESSE_GEOCODEE", "SYS_MAP_QUALITE_GEOCODAGE"};

} // namespace config_table
