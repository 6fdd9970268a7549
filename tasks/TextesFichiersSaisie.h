/*
 * Supplies the wording of four unrelated dialogs as compile-time constants, together with folder
 * tokens that are data rather than prose. Accented literals go through _ansi and ASCII ones do
 * not, so the suffix has to follow any change of wording. Some names also exist in sibling
 * namespaces with slightly different text, which makes qualified names the clearer choice where
 * several of these headers are included.
 */
#pragma once
// The French texts of the drive-office, folder deletion and quick-entry task editors and of the
// parenting dialog of a multi-line form, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::fichiers_saisie {
using namespace plat::litteraux;

// Folder placeholders.
inline constexpr std::string_view RepWorkSystem = "<REP_DOSSIER_WORK_SYSTEM>";
// These angle-bracket tokens are identifiers, not text to translate: a changed letter would no
// longer match the same token elsewhere. textes::mail defines its own copies of the three WORK
// tokens, which must stay identical.
inline constexpr std::string_view RepWorkTmp = "<REP_DOSSIER_WORK_TMP>";
inline constexpr std::string_view RepWorkUsers = "<REP_DOSSIER_WORK_USERS>";
inline constexpr std::string_view RepPrive1 = "<REP_DOSSIER_PRIVE1>";
inline constexpr std::string_view RepPrive2 = "<REP_DOSSIER_PRIVE2>";
inline constexpr std::string_view RepPrive3 = "<REP_DOSSIER_PRIVE3>";

// Drive office.
inline constexpr std::string_view TitreDrive = "VantorTool-drive (documents Excel ou Word)";
inline constexpr std::string_view RepertoireBaseFichier = "Répertoire de base du fichier : "_ansi;
inline constexpr std::string_view BulleRepertoireBase = "Repertoire de base dans lequel sont stockés vos fichiers texte"_ansi;
inline constexpr std::string_view RepertoireFichier = "Répertoire + fichier"_ansi;
inline constexpr std::string_view AutoriseSi = "Autorisé si"_ansi;
inline constexpr std::string_view NomFichierObligatoire = "Nom du fichier obligatoire";

// Folder deletion.
inline constexpr std::string_view TitreSuppressionRepertoires = "Répertoire ou fichier à supprimer"_ansi;
inline constexpr std::string_view RepertoireBase = "Répertoire de base : "_ansi;
// Same words as TitreSuppressionRepertoires, kept apart because one is a title and the other a
// button caption.
inline constexpr std::string_view BoutonRepertoire = "Répertoire ou fichier à supprimer"_ansi;
inline constexpr std::string_view MessageConfirmation = "Avec message de confirmation";
inline constexpr std::string_view BoutonDateLimite = "Date du répertoire ou fichier à supprimer"_ansi;
// The limit is inclusive, as "inférieurs ou égal" says: with a formula giving 31 March, an item
// dated 31 March is covered and one dated 1 April is not. The formula is optional.
inline constexpr std::string_view InfosDateLimite =
    "Facultatif : formule qui rend une date. Tous les répertoires ou fichiers inférieurs ou égal à cette date "
    "seront supprimés."_ansi;
inline constexpr std::string_view RepertoireRelatifObligatoire = "Répertoire relatif obligatoire"_ansi;

// Quick entry.
inline constexpr std::string_view TitreSaisieRapide = "Saisie rapide";
inline constexpr std::string_view TitreFenetre = "Titre de la fenêtre :"_ansi;
inline constexpr std::string_view HauteurFenetre = "Hauteur de la fenêtre :"_ansi;
inline constexpr std::string_view LargeurFenetre = "Largeur de la fenêtre :"_ansi;
inline constexpr std::string_view Pixels = "pixels";
inline constexpr std::string_view PositionFenetre = "Position de la fenêtre :"_ansi;
// This and the next constant are the two choices for the window position: the middle of the screen
// or the caller's coordinates.
inline constexpr std::string_view CentreEcran = "Centré à l'écran"_ansi;
inline constexpr std::string_view CoordonneesAppelant = "Coordonnées de l'appelant"_ansi;
inline constexpr std::string_view ParametresSaisieRapide = "Paramètres de saisie rapide"_ansi;

// Parenting of a multi-line form.
inline constexpr std::string_view TitreParente = "Initialisation parenté dans un formulaire multi-lignes"_ansi;
inline constexpr std::string_view Aucune = "Aucune";
inline constexpr std::string_view Parente = "Parenté"_ansi;
inline constexpr std::string_view ChampParent = "Champ parent";
inline constexpr std::string_view ChampInitialise = "Champ initialisé :"_ansi;
// Explains why the user is not asked for keys: they come from the table of the single-line form in
// the current QRB file. AucunMonoLigne covers the case where there is no such form, and so no
// table to take them from.
inline constexpr std::string_view NoteParente =
    "Les clés sont déterminées automatiquement à partir de la table associée au formulaire mono-ligne du fichier "
    "QRB en cours"_ansi;
inline constexpr std::string_view AucunMonoLigne = "Aucun formulaire mono-ligne trouvé - aucune parenté possible"_ansi;
// Takes one %s, a field name, and puts it in real quotation marks. The rest of the sentence is
// 8-bit text, so the name inserted must be in the same encoding or accents would be garbled. It
// announces a creation, not a refusal.
inline constexpr std::string_view FmtChampCree = "Le champ \"%s\" est inexistant dans la table, il va être créé"_ansi;

} // namespace textes::fichiers_saisie
