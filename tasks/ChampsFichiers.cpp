/*
 * Finds file fields in the global database description: first the tables that have one, then, for
 * chosen tables, the fields matching a role's type letter and name ending.
 */
#include "tasks/ChampsFichiers.h"

#include <algorithm>

#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"

namespace {

struct TRegle {
    const char* Type;
    std::string_view Fin;
};

// Indexed by the value of RoleChampFichier, so the rows must keep the enum's order: Taille is 2
// and picks the "N" row.
constexpr TRegle Regles[] = {{"L", ""},
                             {"A", "_FICHIER_NOM"},
                             {"N", "_FICHIER_TAILLE"},
                             {"A", "_FICHIER_TYPE"},
                             {"T", "_FICHIER_DATE"}};

} // namespace

std::vector<std::string> TablesAvecFichier()
{
    std::vector<std::string> tables;
    if (!GestionnaireBDD)
        return tables;
    for (const auto& t : GestionnaireBDD->Tables)
        if (t && std::any_of(t->Champs.begin(), t->Champs.end(), [](const auto& c) { return c && c->Type == "L"; }))
            tables.push_back(t->Nom);
    return tables;
}

std::vector<std::string> ChampsFichier(std::string_view tables, RoleChampFichier role)
{
    std::vector<std::string> champs;
    if (!GestionnaireBDD || tables.empty())
        return champs;
    const TRegle& regle = Regles[static_cast<int>(role)];
    TListeStrings liste;
    GestionnaireBDD->ListeChamps(liste, tables, std::nullopt, false, std::string(regle.Type));
    for (int i = 0; i < liste.DonneNombre(); ++i) {
        const std::string* nom = liste.DonneChaine(i);
        // Nom and Type both ask for type "A", so the ending alone separates them: for Nom,
        // "DOC.PIECE_FICHIER_NOM" stays and "DOC.PIECE_FICHIER_TYPE" is dropped.
        if (nom && nom->size() >= regle.Fin.size() && nom->ends_with(regle.Fin))
            champs.push_back(*nom);
    }
    return champs;
}
