#pragma once
// Settings of a scanner step (TypeTraitement 10): tpl_config keys of the first tpl_traitement
// and its tpl_colonne blocks, read into a plain record and written back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TStructureQRB;

// One column: a target field or zone and its formula, or an SQL text (type 1).
struct TPtesColonneScanner {
    std::string ChampCible;
    std::string FormuleSource;
    bool FichierEncapsule = false;
    std::string ChampNomFichier, ChampTailleFichier, ChampTypeFichier, ChampDateFichier;
    int TypeActionEncapsule = 0; // 0 import, 1 extract, 2 delete
};
using TListeColonnesScanner = std::vector<std::unique_ptr<TPtesColonneScanner>>;

namespace scanner {

// The six kinds, by their radio index: the words of the Type key.
inline constexpr std::string_view Types[6] = {"Modification", "ModificationModeAvance", "ModificationRAM",
                                              "Suppression",  "Vidage",                 "Reaffectation"};
// Index of a Type word; 0 (the first kind) for an absent or unknown word.
int TypeDuMot(std::string_view mot);

} // namespace scanner

struct TParamScanner {
    int Type = 0;
    std::string TableBDD;               // target table of types 0, 3 and 4
    std::string TableBDDselection, JointureBDDselection;
    std::string FiltreFixe;
    std::string FmlMultiUsers;
    std::string FichierQRB;             // type 2: the chosen screen QRB ("" for none)
    bool FichierQRBLu = false;          // the key was present when read
    std::string TableChoisie;           // type 5: the table chosen in the list
    std::string SuiviParActuel, SuiviParNouveau;
    TListeColonnesScanner Colonnes;
};

// Reads the settings; false (and only the record's columns and formulas cleared) when the
// document has no tpl_traitement. A selection that lacks the target table gets it appended.
bool ChargeScanner(const TStructureQRB& doc, TParamScanner& p);

enum class ResultatSauveScanner { Ok, SansTraitement, TableObligatoire };
// Writes the settings; nothing is written when the result is not Ok.
ResultatSauveScanner SauveScanner(TStructureQRB& doc, const TParamScanner& p);

// The selection after the target table changed from `ancienne` to `nouvelle`: the new one
// appended when missing, the first occurrence of the old one dropped.
std::string ChangeTableSelection(const std::string& selection, const std::string& ancienne,
                                 const std::string& nouvelle);
// The selection with the table appended when it is not one of its parts.
std::string CompleteSelection(const std::string& selection, const std::string& table);
