#pragma once
// The fixed filters of a target's processing steps, as the call editor lists and edits them in
// the target file: lists, advanced lists, multi-line forms and prints show their FiltreFixeBDD;
// a standard form has either none (the record whose identifier the caller passes) or the marker
// of the table's first record.
#include <string>
#include <string_view>
#include <vector>

class TStructureQRB;
class TtplBlocQRB;

inline constexpr std::string_view MarquePremierEnregistrement = "<FIRST_ENGEG>";

// One listed step of the target.
struct TLigneFiltreFixe {
    TtplBlocQRB* Bloc;       // the step, in the target's document
    std::string NomCle;
    std::string LibelleType;
    std::string Filtre;      // as shown
    bool FormStandard;
};

// T.ID_T = {ID_T} for the table T.
std::string FiltreParDefaut(std::string_view table);
// One row per step of TypeTraitement 0-4 (top level, tab books and tabs); other and
// non-integer types are passed over.
std::vector<TLigneFiltreFixe> RecenseFiltresFixes(const TStructureQRB& cible);
// Choice of a standard form's positioning: 1 for the first-record marker, else 0.
int ChoixPositionnement(const TLigneFiltreFixe& ligne);
// Stores the positioning (1: the marker, 0: an empty filter) and refreshes the row.
void EcritPositionnement(TStructureQRB& cible, TLigneFiltreFixe& ligne, int choix);
// Stores a filter and shows it in the row.
void EcritFiltreFixe(TStructureQRB& cible, TLigneFiltreFixe& ligne, const std::string& filtre);
// The row's table (TableBDD of the step, "" when absent).
std::string TableDeLaLigne(const TStructureQRB& cible, const TLigneFiltreFixe& ligne);
