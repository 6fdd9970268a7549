#pragma once
// One input object of a quick-entry form and its stored line; the record-task value of a form
// (a plug-in path with its transmitted zones); the plain rules of the object dialog. Used by the
// telephony settings, the quick-entry form dialog and the quick-entry task.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One input object; a new one has every text empty and both flags false.
struct TObjetSaisie {
    std::string TypeSaisie;   // "ALPHA", "DATE", "NUMERIQUE", "HEURE", "COMBO", "CHECK" or "MEMO"
    std::string NomZone;
    std::string LibelleAssocie;
    std::string FormuleInitialisation;
    bool SaisieObligatoire = false;
    std::string FormuleCacheSi;
    std::string FormuleInhibeSi;
    std::string TablesCombo;         // combo: the table; help table: the tables, ";"-separated
    std::string JointuresCombo;
    std::string ColonnesAffichees;   // up to four "TABLE.FIELD" with "(A)"/"(D)", "|"-separated
    std::string ColonneStockage;
    std::string FiltreFixe;
    bool ValeurVideOk = false;
};

using TListeObjetsSaisie = std::vector<std::unique_ptr<TObjetSaisie>>;

// Fills the object from its line: positions split at ";" ("\;" kept inside a value), then, for
// "COMBO" or "ALPHA" with a non-empty position 8, the combo part split at "," ("\," kept).
// Missing positions read as empty; combo fields are left as they were without a combo part.
void LitObjetSaisie(TObjetSaisie& objet, std::string_view ligne);
// The object's line: seven ";"-separated positions, then ";" and the combo part for "COMBO"
// and for "ALPHA" with tables; ";" (and "," in the combo sub-fields) escaped by "\".
std::string EcritObjetSaisie(const TObjetSaisie& objet);

// New objects read from stored lines, and the lines of objects, in order.
TListeObjetsSaisie LitObjetsSaisie(const std::vector<std::string>& lignes);
std::vector<std::string> EcritObjetsSaisie(const TListeObjetsSaisie& objets);
// Deep copies, in order (a null entry stays null).
TListeObjetsSaisie CopieObjetsSaisie(const TListeObjetsSaisie& objets);

// A record task's value taken apart: the plug-in file (full path, native separators) and the
// transmitted zones ("" in telephony mode). The value holds the file relative to the dossier's
// plug-in folder, "/" between folders, then "|" and the zones.
struct TTacheFiche {
    std::string Fichier;
    std::string ZonesTransmises;
};
// The dossier's plug-in folder: the dossier folder, a separator when missing, "system/plugins/".
std::string RepertoirePluginsSaisie(std::string_view repDossier);
// "chemin/relatif.php|zones" into the file under the plug-in folder and the zones.
TTacheFiche DecoupeTacheFiche(std::string_view valeur, std::string_view repDossier, bool modeCTI);
// The file with "\" as "/" and every occurrence of the plug-in folder removed (case ignored),
// then "|" and the zones when there are some outside telephony mode. A file outside the folder
// keeps its full path.
std::string ComposeTacheFiche(const TTacheFiche& tache, std::string_view repDossier, bool modeCTI);

// The object dialog's plain rules.
namespace saisie_rapide {

// The type words in the order of the dialog's choices; a word none of the last six is index 0.
inline constexpr std::string_view MotsTypes[] = {"ALPHA", "DATE", "NUMERIQUE", "HEURE", "COMBO", "CHECK", "MEMO"};
int IndiceType(std::string_view mot);
inline constexpr int TypeAlpha = 0;
inline constexpr int TypeCombo = 4;
inline constexpr int TypeCheck = 5;

enum class Tri { Aucun, Ascendant, Descendant };
// One displayed-column item: its column name and sort; `sansParenthese` says the item had no
// "(" (its sort is then not given).
struct TColonneTri {
    std::string Colonne;
    Tri Sens = Tri::Aucun;
    bool SansParenthese = true;
};
TColonneTri LitColonneTri(std::string_view item);
// Column 1 with its "(A)"/"(D)", then "|" and each non-empty further column with its own.
std::string ComposeColonnesAffichees(const std::vector<std::pair<std::string, Tri>>& colonnes);

} // namespace saisie_rapide
