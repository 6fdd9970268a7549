#pragma once
// Specific format values: how the run time shows and enters a value. A ";"-separated text whose
// first part is a type letter; the empty text sets no specific format.
//   "A;A*" upper case, "A;a*" lower case, "A;Ax*" first letter in upper case ("Aa*" is read too);
//   "N;decimals;symbol;position;decimal separator;thousands on;thousands separator[;1]"
//     (symbol and position: empty for the default, "%;1" for a percentage, the currency symbol
//     and 0 before / 1 after for a currency; the final "1" shows an empty text for 0);
//   "D;pattern", "H;pattern", "T;pattern" for a date, a time, a date-time;
//   any other letter alone.
#include <string>
#include <string_view>

class TChampBDD;

// Letters of the type group, in its order ("A", "N", "D", "H", "T").
inline constexpr std::string_view LettresTypesFormat = "ANDHT";
// The panel (index in LettresTypesFormat) of a type letter; -1 for the letters without one.
int PanneauDuType(std::string_view lettre);

// The type the caller gives: none (the type group chooses), a database field's letter (a
// virtual field's kind 1 to 5 gives "A", "N", "D", "H", "T"; other kinds keep "V" and have no
// format), or a letter.
struct TTypeFormat {
    bool donne = false;
    std::string lettre;
};
TTypeFormat TypeFormatDonne(std::string_view lettre, const TChampBDD* champ);

enum class CasseFormat { Majuscule, Minuscule, PremiereMajuscule };
enum class GenreNumerique { Defaut, Monetaire, Pourcentage };

// What the dialog shows; defaults are those of a new dialog.
struct TEtatFormat {
    bool defini = false;            // "Format spécifique défini"
    int typeZone = 0;               // entry of the type group
    CasseFormat casse = CasseFormat::Majuscule;
    std::string decimales = "0";
    GenreNumerique genre = GenreNumerique::Defaut;
    std::string symbole;
    int position = 1;               // 0 "Devant", 1 "Derrière"
    std::string separateurDecimal;
    bool milliers = false;
    std::string separateurMilliers;
    bool videSiZero = false;
    std::string formatDate, formatHeure, formatDateHeure;
};

// The dossier's display settings of numbers ([BDD] of config.conf), used for an empty value.
struct TAffichageNumerique {
    std::string separateurDecimal;
    std::string milliersActif;      // "1": thousands separator on
    std::string separateurMilliers;
};
// Those of the open dossier (empty texts when no dossier is open).
TAffichageNumerique AffichageNumeriqueDossier();

// Opening: an empty value leaves the box unticked and takes the dossier's number settings; a
// value ticks it, selects its letter in the type group and fills that type's controls. An
// absent or empty part leaves its control as it is, and so does a number part that is not one.
void ChargeFormat(std::string_view valeur, const TAffichageNumerique& dossier, TEtatFormat& etat);

// The panel shown (index in LettresTypesFormat), or -1 for none.
int PanneauAffiche(const TEtatFormat& etat, const TTypeFormat& type);

enum class ErreurFormat { Aucune, SymboleMonetaire, Date, Heure, DateHeure };

// OK: the value of the state for the given type (the type group's letter when none is given).
// An empty decimal separator is written "." and the state then shows ".". On an error the
// value is left untouched.
ErreurFormat ComposeFormat(TEtatFormat& etat, const TTypeFormat& type, std::string& valeur);
// The message of an error ("" for none).
std::string_view MessageErreurFormat(ErreurFormat erreur);

// Client height of the dialog: 74/500 of the full height while unticked, 273/500 while ticked.
int HauteurFormat(int hauteurPleine, bool defini);
