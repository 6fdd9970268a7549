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
// The file name of a picture path as a zone line holds it: the path's last part (cut at a NUL,
// as the path functions cut), without the blanks and control bytes at its ends, which the reader
// drops. Empty when there is none: the key is then not written, as for a zone without picture.
std::string NomFichierLigne(const std::string& chemin);
// The "%virgule%" tokens of a read piece (escaped commas) replaced by `par`; NUL bytes are
// ordinary bytes here.
std::string RemplaceJetonsVirgule(std::string_view piece, std::string_view par);
// Appends ",cle=valeur" to a zone line.
void AjouteItem(std::string& texte, std::string_view cle, std::string_view valeur);
// A zoom coefficient as a zone line and its row show it: the float widened to double, in
// general form with 15 significant digits and "." (1.25 gives "1.25", 1.1 "1.10000002384186").
// A value that the general form would write with an exponent (which the tolerant reader drops)
// is written with the same digits in plain decimals ("1.22222223274296e+25" as
// "12222222327429600000000000").
std::string FormateCoefZoom(float coef);
// ",CoefZoomSmartphone=<coef>" of a button or picture line: when the coefficient is neither 0 nor
// 1, and also when it differs from `defaut`, what a line without the key reads, so that every
// value reads back the same.
void AjouteCoefZoom(std::string& texte, float coef, float defaut);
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
