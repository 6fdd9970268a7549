/*
 * Supplies the wording of the record task dialogs as compile-time constants in a namespace nested
 * inside textes::taches. Names repeated from the enclosing namespace, such as ColonneValeur or
 * NomTraitementObligatoire, hide the outer ones for code inside fiche, and their text may differ.
 * A name removed here could therefore resolve silently to the outer constant instead of failing to
 * compile. Accented literals carry _ansi and ASCII ones do not.
 */
#pragma once
// The French texts of the record task editors (list reload, query display, record save and
// reload, deletion, value assignment, SMS, Windows program, list export), 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::taches::fiche {
using namespace plat::litteraux;

inline constexpr std::string_view NomTraitement = "Nom traitement :";
inline constexpr std::string_view NomTraitementObligatoire = "Nom traitement obligatoire";

// List reload and query display.
inline constexpr std::string_view TitreActualiserListe =
    "Forcer le rechargement des listes standards en cours d'affichage";
inline constexpr std::string_view TypeRechargement = "Type de rechargement";
inline constexpr std::string_view RechargerToutes = "Recharger toutes les listes de la page";
// The alternative to RechargerToutes: it targets one list, which then has to be identified.
inline constexpr std::string_view RechargerUne = "Recharger une liste définie"_ansi;
inline constexpr std::string_view TitreAfficheRequete = "Affiche requête"_ansi;
inline constexpr std::string_view RequeteAffichee = "Requête affichée"_ansi;
// The query shown is either the one attached to the list or, with the next constant, one written
// for this display.
inline constexpr std::string_view RequeteAssociee = "Requête associée à la liste"_ansi;
inline constexpr std::string_view RequeteSpecifique = "Requête spécifique"_ansi;

// Record save.
inline constexpr std::string_view TitreEnregistreFiche = "Enregistre fiche";
// Creation and modification have separate messages, so a save can be announced differently for a
// new record and for an existing one.
inline constexpr std::string_view MessageCreation = "Message en création"_ansi;
inline constexpr std::string_view MessageModification = "Message en modification";
inline constexpr std::string_view ConditionEnregistrement = "Condition pour l'exécution de l'enregistrement"_ansi;
inline constexpr std::string_view Condition = "Condition";
inline constexpr std::string_view MsgErreurCondition = "Message si échec de la condition"_ansi;
// The example shows the expected form: a comparison that is true or false, with the field name in
// braces and the text value in single quotes. A bare value would not be a condition. The hint has
// to stay below the input, as it says "ci-dessus".
inline constexpr std::string_view InfoCondition =
    "Ci-dessus saisir une véritable condition - par exemple : {TYPE} = 'Client'"_ansi;
// Must be placed above the message inputs, since it calls them "ci-dessous". It tells the user
// that the messages are interpreted as HTML, so a line break needs a br tag.
inline constexpr std::string_view RemarqueHtml =
    "Remarque : Les messages ci-dessous peuvent contenir des balises html : <b>texte></b> pour du gras ou <br> pour "
    "passer à la ligne suivante ..."_ansi;
inline constexpr std::string_view EnregistreFicheObligatoire = "EnregistreFiche obligatoire";

// Value assignment.
inline constexpr std::string_view TitreAffecteValeur = "Affectation de valeurs dans des zones";
inline constexpr std::string_view TitreValeurPtes = "Propriété d'une valeur à affecter"_ansi;
inline constexpr std::string_view ColonneZoneCible = "Zone cible";
inline constexpr std::string_view ColonneValeur = "Valeur à affecter"_ansi;
inline constexpr std::string_view ZoneCible = "Zone cible :";
// The identifier may be typed by hand, so a target that is missing from the list is a legitimate
// entry.
inline constexpr std::string_view NoteCible = "Id de la zone cible disponible dans la liste ou saisi manuellement.";
inline constexpr std::string_view ValeurAAffecter = "Valeur à affecter"_ansi;
inline constexpr std::string_view BulleModifierChamp = "Modifier champ";
inline constexpr std::string_view ConditionGenerale = "Condition générale d'exécution"_ansi;
// Takes one %s, shown between angle brackets: TOTAL gives "Confirmer la suppression de : <TOTAL>".
inline constexpr std::string_view FmtSupprimeValeur = "Confirmer la suppression de : <%s>";

// Record reload, planning reload, deletion.
inline constexpr std::string_view TitreRechargeFiche = "Recharge fiche";
inline constexpr std::string_view RechargeFicheObligatoire = "RechargeFiche obligatoire";
inline constexpr std::string_view TitrePlanningReload =
    "Forcer le rechargement des plannings/agendas en cours d'affichage";
// Gives a case that calls for this task: a planning keeps showing its old selection after a zone
// used in its filter has changed, until it is reloaded.
inline constexpr std::string_view InfoPlanningReload =
    "Par exemple après avoir modifié une zone utilisée dans le filtre d'un planning ou agenda."_ansi;
inline constexpr std::string_view TableSelectionnee = "Table sélectionnée :"_ansi;
inline constexpr std::string_view TraitementObligatoire = "traitement obligatoire";

// SMS.
inline constexpr std::string_view TitreSms = "SMS";
inline constexpr std::string_view ZoneMessage = "Zone message";

// Windows program.
inline constexpr std::string_view TitreExeWindows = "Exécuter un programme sous windows"_ansi;
inline constexpr std::string_view NomProgramme = "Nom programme";
inline constexpr std::string_view Parametres = "Paramètres"_ansi;
// Four backslashes in the source make two in the string, so the user sees C:\\Program Files. The
// doubling on screen is part of the example; two in the source would display only one.
inline constexpr std::string_view ExempleProgramme =
    "Exemple : 'C:\\\\Program Files\\\\Microsoft Office\\\\Office\\\\EXCEL.EXE'";
inline constexpr std::string_view ExempleFichier =
    "Exemple : 'C:\\\\wamp\\\\www\\\\dossiers\\\\demo\\\\work\\\\system\\\\donnees.xls'";
// Sets two conditions for the task: the server runs Windows, and the program works in console mode
// without a window.
inline constexpr std::string_view NoteWindows =
    "Cette tâche ne fonctionne que sur un serveur sous Windows, et seulement avec des programmes en mode console "
    "(pas de programme fenêtré : pour ceux-ci, utilisez un outil séparé)."_ansi;

// Simplified list export.
inline constexpr std::string_view TitreExportListe = "Export automatique depuis une liste simplifiée"_ansi;
inline constexpr std::string_view RepertoireBase = "Répertoire de base : "_ansi;
inline constexpr std::string_view NomFichierRelatif = "Nom + répertoire relatif du fichier texte"_ansi;
inline constexpr std::string_view Separateur = "Séparateur : "_ansi;
inline constexpr std::string_view Delimiteur = "Délimiteur : "_ansi;
inline constexpr std::string_view ExclureColonnesCachees = "Exclure les colonnes cachées"_ansi;
inline constexpr std::string_view NomFichierObligatoire = "Nom du fichier obligatoire";
// The three letters are a visible name for the separator, not a tab character.
inline constexpr std::string_view Tabulation = "TAB";

} // namespace textes::taches::fiche
