#pragma once
// What the record tasks read of the current QRB and how they store their values: the screens
// offered by kind, a screen's tables and the key field a deletion passes, the assignments of a
// value task and the separator of a list export.
#include <string>
#include <string_view>
#include <vector>

class TStructureQRB;
class TtplBlocQRB;

// The NomCle ("" when none) of every tpl_traitement of the document, top level, tab books and
// tabs, in TrouveBloc order, whose tpl_config holds a whole-number TypeTraitement among `types`.
// A screen without TypeTraitement, or with one that is not a whole number, is skipped.
std::vector<std::string> NomsTraitementsDeTypes(const TStructureQRB& document, const std::vector<int>& types);

// The ";"-separated parts of the TableBDD of the screen of that key; false when the screen is
// not found or has no TableBDD.
bool TablesTraitement(const TStructureQRB& document, std::string_view nomCle, std::vector<std::string>& tables);
// The key field of a table's record: "TABLE.ID_TABLE".
std::string ZoneTransmiseTable(std::string_view table);
// The table of `tables` whose key field is `zone`; "" when none.
std::string TableDeZoneTransmise(const std::vector<std::string>& tables, std::string_view zone);

// One assignment of a value task: a target zone and the formula of its value.
struct TValeurAAffecter {
    std::string Cible;
    std::string Valeur;
    bool operator==(const TValeurAAffecter&) const = default;
};
// ValeurAAffecter<n> from 1 until one is absent or empty, each split at its first "=" (no "=":
// a target with an empty value).
std::vector<TValeurAAffecter> LitValeursAAffecter(const TtplBlocQRB& bloc);
// Every ValeurAAffecter<n> removed, whatever its number, then entry i written as "target=value"
// under number i + 1 at the end of the block.
void EcritValeursAAffecter(TtplBlocQRB& bloc, const std::vector<TValeurAAffecter>& valeurs);

// The separator of a list export as shown ("\t" shows as "TAB") and as stored ("TAB" stores
// "\t", an empty text ",").
std::string SeparateurExportAffiche(std::string_view stocke);
std::string SeparateurExportStocke(std::string_view affiche);
