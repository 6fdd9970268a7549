#pragma once
// The field properties dialog as values: what its controls show for a field, the checks of its
// OK and what OK writes into the field. The dialog only moves these values in and out of its
// controls.
#include <string>
#include <string_view>
#include <vector>

#include "dossier/GestionnaireBDD.h"

namespace ptes_champ {

// Items of "Type :" in order, and the letter each writes ("Numérique": N for DOUBLE, R for
// DECIMAL).
enum IndiceType { Alpha, Numerique, Date, Heure, Memo, Booleen, Virtuel, FichierEncapsule, DateHeure, NbTypes };
// Items of "Type de zone" of a virtual field (TypeVirtuel - 1).
enum IndiceZone { ZoneAlpha, ZoneNumerique, ZoneDate, ZoneHeure, ZoneDateHeure, ZoneMemo };

int IndiceDuType(std::string_view lettre);
std::string LettreDuType(int indice, bool decimal);

struct TSaisieChamp {
    std::string nom;            // short name, upper case
    int type = -1;              // IndiceType, -1 when none
    bool decimal = false;       // MySQL type DECIMAL chosen
    std::string taille;         // size box
    std::string cle = "N";      // letter of the chosen key item
    int typeNumerique = 1;      // 1 default, 2 monetary, 3 percentage
    std::string decimales = "0";
    std::string symbole;
    bool devant = false;
    int formatAlpha = 0;
    bool formatMemoHTML = false;
    bool grandeTaille = false;
    int typeZone = ZoneAlpha;   // IndiceZone, -1 when none
    bool cascade = false;       // only for a PID_ field
    bool motPasseChiffre = false;
    std::string requete;
    std::string fichierAide, cleAide;
    std::vector<std::string> libelles; // one UTF-8 text per language row
};

// What the dialog shows beside the values.
struct TAspect {
    bool clePrimaire = false;   // ID_…: name, type, size and key disabled
    bool cleSecondaire = false; // PID_…: cascade box shown
    bool systeme = false;       // SYS_…: name, type and size disabled
    bool motPasse = false;      // SYS_MOT_PASSE…: its box shown
    std::string suffixeTitre;   // " (Clé primaire)" / " (Clé secondaire)"
    std::string libelleCascade;
    std::vector<std::string> cles; // letters of the key items in order
};

// Reads the field into the dialog's values. Applies the opening normalisations to the field
// itself (key "I" of a PID_ field, size "1" of a boolean, size "60" of SYS_MOT_PASSE).
TSaisieChamp Ouvre(TChampBDD& champ, const std::string& table, const std::vector<std::string>& codesLangues,
                   TAspect& aspect);

// The longest field name MySQL takes.
inline constexpr size_t LongueurMaxNomChamp = 64;

// The message that refuses OK, empty when accepted. Every check runs before anything is written.
// `surNom`, when given, tells whether the refusal is about the name (the dialog selects it).
std::string_view Controle(const TSaisieChamp& s, const TChampBDD& champ, const TListeChamps& champs,
                          const std::string& table, bool nouveau, bool* surNom = nullptr);

// Writes the values into the field (after Controle accepted them).
void Ecrit(const TSaisieChamp& s, TChampBDD& champ, const std::string& table,
           const std::vector<std::string>& codesLangues);

// The whole-number part of a size text ("12.2" gives "12"; "0" when it has none).
std::string PartieEntiere(std::string_view taille);

} // namespace ptes_champ
