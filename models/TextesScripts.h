/*
 * Holds the messages for model scripts: missing or unreadable files, script lines that cannot be
 * used, and macro commands or options that lack a parameter. Many texts follow one pattern, the
 * macro or option first and then its command, so the author of a script can find the faulty entry.
 * Angle brackets are part of the text; the %s marks are what the caller replaces, in the order
 * they appear.
 */
#pragma once
// The French texts of the model scripts, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::scripts {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "VantorTool";
// Kept apart from ModeleInexistant, whose text is not identical, so the two cannot be swapped
// without changing what is shown.
inline constexpr std::string_view ModeleInexistantMoteur = "Modéle inexistant : <%s>"_ansi;
inline constexpr std::string_view ModeleInexistant = "Modèle inexistant : <%s>"_ansi;
inline constexpr std::string_view EcritureImpossible = "Impossible d'écrire le fichier <%s>"_ansi;
// %s: the file, then the line number.
inline constexpr std::string_view ConditionIllisible = "Condition illisible dans le fichier <%s>, ligne %s"_ansi;
// Takes its values in the same order as ConditionIllisible. Both marks are %s, so the line number
// has to be handed over as text.
inline constexpr std::string_view LigneTropLongue = "Ligne trop longue dans le fichier <%s>, ligne %s"_ansi;
inline constexpr std::string_view LectureImpossible = "Lecture impossible du fichier <%s>"_ansi;
// A script-given name that would leave its folder.
inline constexpr std::string_view NomHorsDossier = "Nom de fichier <%s> refusé : il doit rester dans son dossier"_ansi;

// A new step's key that a step of another file of the dossier has: the key, that file, a free key.
inline constexpr std::string_view TitreCleTraitement = "Clé du traitement"_ansi;
// The three values are not interchangeable: swapping the first and last would offer the user the
// key that is already taken. The \n\n sets the question apart from the explanation.
inline constexpr std::string_view CleTraitementPrise =
    "La clé <%s> du nouveau traitement est déjà celle d'un traitement du fichier <%s>.\n\n"
    "Donner au nouveau traitement la clé libre <%s> ?"_ansi;

// Macro commands.
inline constexpr std::string_view StoreSansDonnee = "Macro : <STORE_DATA> - commande : <dlg-set-data> non paramétrée"_ansi;
// Renaming needs both the current and the new name, and each has its own message so that the user
// learns which one is missing.
inline constexpr std::string_view RenommeSansCourant =
    "Macro : <RENOMMER_QRB> - commande : <dlg-nom-qrb-courant> non paramétrée"_ansi;
inline constexpr std::string_view RenommeSansNouveau =
    "Macro : <RENOMMER_QRB> - commande : <dlg-nouveau-nom-qrb> non paramétrée"_ansi;
inline constexpr std::string_view TableSansNom = "Macro : <CREATION_AUTO_TABLE> - commande : <dlg-table> non paramétrée"_ansi;
inline constexpr std::string_view TableSansChamps =
    "Macro : <CREATION_AUTO_TABLE> - commande : <dlg-champs> non paramétrée"_ansi;
// Unlike the two messages before it, this one is about a given name that cannot be used, so it has
// a %s for that name.
inline constexpr std::string_view TableExistante = "Macro : <CREATION_AUTO_TABLE> - Nom de table <%s> déjà existant"_ansi;
inline constexpr std::string_view MessageSansTexte =
    "Macro : <AFFICHE_MESSAGE> - commande : <dlg-message> non paramétrée"_ansi;
inline constexpr std::string_view AfficheSansFichier =
    "Macro : <AFFICHE_FICHIER_QRB> - commande : <dlg-fichier-qrb> non paramétrée"_ansi;
inline constexpr std::string_view ChampsSansTables = "Macro : <CHAMPS_BDD> - commande : <dlg-tables> non paramétrée"_ansi;
inline constexpr std::string_view ChampsSansFichier =
    "Macro : <CHAMPS_BDD> - commande : <dlg-fichier-qrb> non paramétrée"_ansi;
// Shares dlg-tables with CHAMPS_BDD; the macro name at the front is what tells the two messages
// apart.
inline constexpr std::string_view SpecifiquesSansTables =
    "Macro : <CHAMPS_BDD_SPECIFIQUES> - commande : <dlg-tables> non paramétrée"_ansi;
inline constexpr std::string_view SpecifiquesSansIntitule =
    "Macro : <CHAMPS_BDD_SPECIFIQUES> - commande : <dlg-intitule1> non paramétrée"_ansi;
inline constexpr std::string_view CommandeObjetInvalide =
    "Option : <AFFICHE_CHOIX_ID> - commande invalide avec ce type d'assistant"_ansi;

// Options.
inline constexpr std::string_view BoutonEnModeTraitement =
    "Option : <CREATION_BOUTON_APPELANT> - commande invalide en mode création d'un sous-traitement"_ansi;
// General form for an option and its command, in that order. REQUETE and dlg-tables would give
// exactly the text of RequeteSansTables below, so a change to the pattern should be made in both.
inline constexpr std::string_view OptionSansParametre = "Option : <%s> - commande : <%s> non paramétrée"_ansi;
inline constexpr std::string_view RequeteSansTables = "Option : <REQUETE> - commande : <dlg-tables> non paramétrée"_ansi;
inline constexpr std::string_view RequeteSansQRB =
    "Option : <REQUETE> - commande : <dlg-nom-qrb-courant> non paramétrée"_ansi;
// The option counterpart of MessageSansTexte: same command and parameter, but the first word tells
// the user to look among the options and not the macros.
inline constexpr std::string_view OptionMessageSansTexte =
    "Option : <AFFICHE_MESSAGE> - commande : <dlg-message> non paramétrée"_ansi;
inline constexpr std::string_view InitSansLien =
    "Macro : <INIT_CLE_CREATION> - commande : <dlg-nom-cle-lien> non paramétrée"_ansi;
inline constexpr std::string_view InitSansQRB =
    "Option : <INIT_CLE_CREATION> - commande : <dlg-nom-qrb-courant> non paramétrée"_ansi;
inline constexpr std::string_view BoutonSansQRB =
    "Option : <CREATION_BOUTON_APPELANT> - commande : <dlg-nom-qrb-courant> non paramétrée"_ansi;
// The %s is the name of the link that was searched for, whereas InitCibleAbsente takes the name of
// a file.
inline constexpr std::string_view InitLienAbsent =
    "Option : <INIT_CLE_CREATION> - Aucun lien de création de fiche de nom <%s> trouvé"_ansi;
inline constexpr std::string_view InitSansCible =
    "Option : <INIT_CLE_CREATION> - Le paramètre TraitementCible du lien de création n'est pas défini"_ansi;
inline constexpr std::string_view InitCibleAbsente = "Option : <INIT_CLE_CREATION> - Fichier QRB <%s> inexistant"_ansi;

// Object models.
inline constexpr std::string_view ScriptObjetAbsent = "Fichier script : <%s> inexistant"_ansi;
} // namespace textes::scripts
