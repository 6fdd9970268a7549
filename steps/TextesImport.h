/*
 * Holds the French wording shown by the import editor: dialog titles, refusal messages for
 * mandatory entries, the deletion question, and the names of the column types and of the tab
 * separator. Each text is a compile-time string_view on a literal, so using one allocates nothing
 * and no caller has to free it.
 */
#pragma once
// Texts of the import editor and its dialogs, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::import {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Import de fichiers";
inline constexpr std::string_view TableObligatoire = "Table BDD obligatoire";
// The _ansi suffix goes with accented texts; plain ASCII ones do without it, since their bytes are
// the same in the 8-bit code page and in UTF-8.
inline constexpr std::string_view SeparateurObligatoire = "Séparateur de champs obligatoire"_ansi;
inline constexpr std::string_view NomJournalObligatoire =
    "Journal d'import activé - nom du fichier journal obligatoire"_ansi;
inline constexpr std::string_view NomArchivageObligatoire =
    "Archivage de l'import activé - nom du fichier d'archivage obligatoire"_ansi;
inline constexpr std::string_view AucuneTable = "Aucune table sélectionnée dans l'onglet cible"_ansi;
inline constexpr std::string_view AucuneCorrespondance = "Aucune correspondance sélectionnée"_ansi;
inline constexpr std::string_view Suppression = "Suppression";
// %s takes the column's name, so a reworded text must keep exactly one.
inline constexpr std::string_view ConfirmeSuppressionColonne = "Confirmer la suppression de la colonne <%s>";
inline constexpr std::string_view NomColonneObligatoire = "Nom Colonne obligatoire";
inline constexpr std::string_view ChampCibleObligatoire = "Champ cible obligatoire";
inline constexpr std::string_view FormuleSourceObligatoire = "Formule source obligatoire";
inline constexpr std::string_view ColonneSourceObligatoire = "Colonne source obligatoire";

inline constexpr std::string_view Numerique = "Numérique"_ansi;
inline constexpr std::string_view Date = "Date";
inline constexpr std::string_view Heure = "Heure";
inline constexpr std::string_view AlphaNumerique = "Alpha-numérique"_ansi;
inline constexpr std::string_view Tabulation = "TAB";

} // namespace textes::import
