#pragma once
// The embedded-file field groups that the document tasks offer: the tables holding a file field
// (type L) and, for a ";"-separated list of tables, the content field and each companion field,
// recognised by its type letter and its name's ending.
#include <string>
#include <string_view>
#include <vector>

enum class RoleChampFichier { Contenu, Nom, Taille, Type, Date };

// Names of the tables of the database description that have at least one field of type L, in
// the description's order; none while no description is loaded.
std::vector<std::string> TablesAvecFichier();
// The upper-case TABLE.FIELD names of the tables' fields of that role, sorted: Contenu type L;
// Nom type A ending "_FICHIER_NOM", Type type A ending "_FICHIER_TYPE", Date type T ending
// "_FICHIER_DATE", Taille type N ending "_FICHIER_TAILLE" (endings compared case-sensitively).
std::vector<std::string> ChampsFichier(std::string_view tables, RoleChampFichier role);
