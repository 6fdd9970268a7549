/*
 * Gathers the wording of the formula editor as compile-time views of string literals, so nothing
 * is built or freed at run time. Values with accents or other non-ASCII signs carry the `_ansi`
 * suffix; plain ASCII ones may go without it, since their bytes are the same in either encoding.
 * The dialog passes these views through `Q` before giving them to a widget, while symbols and
 * markers belong to the formula text itself.
 */
#pragma once
// Texts of the formula text, the function catalogue and the formula editor, in the 8-bit code
// page of the formulas (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::formule {
using namespace plat::litteraux;

// Line-break marker of a stored one-line value.
inline constexpr std::string_view MarqueurLigne = "[CRLF]";

// Style symbols.
inline constexpr std::string_view SymboleCache = "'&'";
// The currency sign takes two bytes in UTF-8, so this symbol needs the suffix to match the 8-bit
// formula text, unlike its two ASCII neighbours.
inline constexpr std::string_view SymboleInhibe = "'¤'"_ansi;
inline constexpr std::string_view SymboleObligatoire = "'*'";

// The editor's window.
inline constexpr std::string_view TitreFenetre = "Formule";
// Replaces `TitreFenetre` when the caller sets `ModeFiltreFixe`.
inline constexpr std::string_view TitreFiltreFixe = "Filtre fixe";
inline constexpr std::string_view TitreMacros = "Macros";
inline constexpr std::string_view TitreFonctions = "Fonctions";
// Heading shared by all five lists of the editor, macros and functions included, so a change here
// shows in each of them.
inline constexpr std::string_view ColonneZone = "Zone";
// Used only by the screen and database lists, which have a second column.
inline constexpr std::string_view ColonneType = "Type";
// Default caption, which the caller can replace through `LibellesZonesEcran`.
inline constexpr std::string_view BoutonZonesEcran = "Zones écran"_ansi;
inline constexpr std::string_view BoutonZonesBDD = "Zones BDD";
inline constexpr std::string_view BoutonZonesAscii = "Zones Ascii";
inline constexpr std::string_view TitreEcran = "Zones affichées à l'écran"_ansi;
// Takes the place of `TitreEcran` in aggregate mode when there are screen zones to list.
inline constexpr std::string_view TitreMesures = "Mesures";
inline constexpr std::string_view TitreFichier = "Zones de la base de données"_ansi;
inline constexpr std::string_view TitreAscii = "Zones du fichier Ascii";
inline constexpr std::string_view BoutonOk = "OK";
inline constexpr std::string_view BoutonAnnuler = "Annuler";
// Hint of the ">>" button, whose caption is not a word.
inline constexpr std::string_view BulleAjouter = "Ajouter";
// Shown only when the current document has its `Impression` flag set. The two pieces are joined
// before the suffix applies, so the single `_ansi` at the end covers the whole sentence.
inline constexpr std::string_view Informations =
    "Pour récupérer une valeur affichée à l'écran - saisissez directement  le l'ID comme suit : {ID}  - "
    "ATTENTION, le résultat est dépendant de l'endroit d'où le traitement est appelé"_ansi;

// Palette: captions and hints of the operator, constant and symbol buttons.
inline constexpr std::string_view BullePlus = "Plus";
inline constexpr std::string_view BulleMoins = "Moins";
inline constexpr std::string_view BulleMultiplier = "Multiplier";
inline constexpr std::string_view BulleDiviser = "Diviser";
inline constexpr std::string_view BulleDifferent = "Différent"_ansi;
inline constexpr std::string_view BulleSuperieur = "Supérieur"_ansi;
inline constexpr std::string_view BulleSuperieurEgal = "Supérieur ou égal"_ansi;
inline constexpr std::string_view BulleInferieurEgal = "Inférieur ou égal"_ansi;
inline constexpr std::string_view BulleInferieur = "Inférieur"_ansi;
// These captions are words, whereas the hints above name operators in full.
inline constexpr std::string_view LibelleOu = "OU";
inline constexpr std::string_view LibelleEt = "ET";
inline constexpr std::string_view LibelleConstanteChaine = "Constante chaîne"_ansi;
inline constexpr std::string_view BulleConstanteChaine = "Saisie d'une chaîne de caractère"_ansi;
inline constexpr std::string_view LibelleCache = "Symbole caché"_ansi;
inline constexpr std::string_view BulleCache = "Caché"_ansi;
inline constexpr std::string_view LibelleInhibe = "Symbole inhibé"_ansi;
inline constexpr std::string_view BulleInhibe = "Inhibé"_ansi;
inline constexpr std::string_view LibelleObligatoire = "Symbole obligatoire";
inline constexpr std::string_view BulleObligatoire = "Obligatoire";

// Names of the highlighting rules.
inline constexpr std::string_view RegleDefaut = "Défaut"_ansi;
// Rule names are display texts, separate from the `Style` values that the colouring works with.
inline constexpr std::string_view ReglePointVirgule = "Point-virgule";
inline constexpr std::string_view RegleOperateurs = "Opérateurs"_ansi;
inline constexpr std::string_view RegleSimpleQuote = "Simple Quote";
inline constexpr std::string_view RegleOperateursLogiques = "Opérateurs Logiques"_ansi;
inline constexpr std::string_view RegleParentheses = "Parenthèses"_ansi;
inline constexpr std::string_view RegleFonctions = "Fonctions";
inline constexpr std::string_view RegleMacros = "Macros";
inline constexpr std::string_view RegleFermeFonction = "Ferme fonction";
inline constexpr std::string_view RegleCommentaires = "Commentaires";
inline constexpr std::string_view RegleNombres = "Nombres";

} // namespace textes::formule
