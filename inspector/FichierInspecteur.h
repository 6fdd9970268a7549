#pragma once
// What the open-file dialog of a "Fichier" row takes from the row.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The file name proposed for a value: the text after its last folder separator ("\" or "/");
// empty for an empty value.
std::string NomFichierPropose(std::string_view valeur);
// A filter "label|pattern|label|pattern…" as (label, pattern) pairs, in order; a last label
// without its pattern is dropped.
std::vector<std::pair<std::string, std::string>> PairesFiltreFichiers(std::string_view filtre);
