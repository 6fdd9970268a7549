#pragma once
// The tables linked to a base table through PID_ fields, as a tree over a number of levels, and
// its text export.
#include <string>
#include <string_view>
#include <vector>

#include "dossier/GestionnaireBDD.h"

namespace liens_tables {

enum class Sens { ParentEnfants, EnfantParents };

inline constexpr int kNiveauxMax = 15;
inline constexpr int kNoeudsMax = 30000;

// The link index of the tables for that direction: a field of T whose short name holds "PID_"
// links T to P (its short name from the fifth character, in lower case), unless P is T itself.
TListeLiens ConstruitIndex(const TListeTables& tables, Sens sens);

struct TNoeud {
    std::string nom;
    std::vector<TNoeud> enfants;
};

// Adds under `parent` the tables attached to `nom` and their own, down to `niveaux` levels
// (the parent's level being `profondeur`); stops once the counter passes kNoeudsMax.
void AjouteBranches(TNoeud& parent, int& compteur, std::string_view nom, int profondeur, int niveaux,
                    const TListeLiens& index);

// The tree of one base table over `niveaux` levels.
TNoeud Arbre(std::string_view racine, int niveaux, const TListeLiens& index);

// The export text of that tree: per table an empty line, then the indentation (one tab per
// level, one for the base table), "Table : " and its name, and with `champs` one line per field
// of the table of that name in `description` (none when absent). 8-bit, CR LF.
std::string TexteExport(std::string_view racine, int niveaux, const TListeLiens& index, bool champs,
                        const TListeTables* description);

} // namespace liens_tables
