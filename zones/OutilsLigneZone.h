#pragma once
// Small helpers shared by the zone types: zone-line items, escapes, yes/no rows and the
// document and languages a zone reads.
#include <string>
#include <string_view>

class TListeStrings;
class TListeStringsUTF8;
class TParamValeurInspecteur;
class TStructureQRB;
class TtplBlocQRB;

namespace detail {

// "Oui" or "Non" (8-bit).
std::string_view OuiNon(bool valeur);
// True when the row's value is "Oui".
bool EstOui(const TParamValeurInspecteur& ligne);
// "," "[" and "]" preceded by "\", so that the zone line reads back as written.
std::string Echappe(std::string_view texte);
// Appends ",cle=valeur" to a zone line.
void AjouteItem(std::string& texte, std::string_view cle, std::string_view valeur);
// Code of the dossier's language i ("" without languages).
std::string CodeLangue(int indice);
// One empty text per configured language: in `standard` for each standard language, in
// `autres` for each other one, in configuration order.
void AjouteTextesVides(TListeStrings& standard, TListeStringsUTF8& autres);
// The document whose settings the zone reads: the current one, else the block's.
TStructureQRB* DocumentDe(const TtplBlocQRB* bloc);
// True when the open dossier's theme style sheet (custom.css) defines a rule on "#" + the
// identifier's CSS form (zones/FeuilleCustomCSS.h).
bool ExisteStyleIdentifiant(const std::string& id);

} // namespace detail
