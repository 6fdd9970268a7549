/*
 * Gathers the wording for commands that add, delete or reorder blocks: default names, refusals,
 * confirmation texts and the captions of the block order list. There is no logic here, only
 * constants. Entries without the suffix are pure ASCII and have the same bytes in the code page,
 * so an accent added to one of them calls for the suffix too.
 */
#pragma once
// Texts of the structure edits (tab books, tabs, forms, contexts, report blocks, deletion,
// markers) and of the block order, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::structure {
using namespace plat::litteraux;

// New items.
inline constexpr std::string_view NouvelOnglet = "Nouvel onglet";
inline constexpr std::string_view NouveauContexte = "Nouveau contexte";

// Refusals and questions.
inline constexpr std::string_view ContexteEnteteExistant = "Contexte entête déjà existant"_ansi;
// Header and footer contexts have a refusal each, worded for a context of that kind that already
// exists.
inline constexpr std::string_view ContextePiedExistant = "Contexte pied déjà existant"_ansi;
inline constexpr std::string_view CliquerOnglet =
    "Veuillez cliquer sur l'onglet dans lequel ce traitement sera intégré"_ansi;
// The six refusals from here on each state a limit of one block for one kind: four page
// backgrounds, then the fixed start and fixed end blocks.
inline constexpr std::string_view UnSeulFondPageUnique = "Un seul bloc de fond page unique autorisé"_ansi;
inline constexpr std::string_view UnSeulFondPremierePage = "Un seul bloc de fond première page autorisé"_ansi;
inline constexpr std::string_view UnSeulFondPagesSuivantes = "Un seul bloc de fond pages suivantes autorisé"_ansi;
inline constexpr std::string_view UnSeulFondDernierePage = "Un seul bloc de fond dernière page autorisé"_ansi;
inline constexpr std::string_view UnSeulFixeDebut = "Un seul bloc fixe début"_ansi;
inline constexpr std::string_view UnSeulFixeFin = "Un seul bloc fixe fin";
// States the rule that at least one form has to remain, which makes an operation that would leave
// none impossible.
inline constexpr std::string_view UnFormulaireNecessaire =
    "Opération impossible car au moins un formulaire est nécessaire"_ansi;
inline constexpr std::string_view Confirmation = "Confirmation";
inline constexpr std::string_view SuppressionObjet = "Suppression de l'objet sélectionné"_ansi;
// The angle brackets are part of the displayed text, not a placeholder to fill in.
inline constexpr std::string_view DelimiteurExistant = "<Délimiteur création> déjà existant"_ansi;

// Block order: notices by screen type, row captions and descriptions.
inline constexpr std::string_view ListeSimple = "Liste-simple";
inline constexpr std::string_view ListeAvancee = "Liste-avancée"_ansi;
inline constexpr std::string_view HautBasImpression = "Haut/Bas impression";
// Takes an integer through %d, unlike the %s texts of the neighbouring headers: 3 gives "Position
// n°3". Passing a string here would not match the format.
inline constexpr std::string_view Position = "Position n°%d"_ansi;
inline constexpr std::string_view Onglet = "Onglet";
inline constexpr std::string_view Contexte = "Contexte";
inline constexpr std::string_view FichierQRBExterne = "Fichier QRB externe";
inline constexpr std::string_view FormulaireOnglet = "Formulaire onglet";
inline constexpr std::string_view AucuneDesignation = "Aucune désignation"_ansi;
inline constexpr std::string_view Commentaire = "Commentaire";
inline constexpr std::string_view LimiteCreation = "Limite création"_ansi;
inline constexpr std::string_view Debut = "DEBUT";
inline constexpr std::string_view Fin = "FIN";
inline constexpr std::string_view ConteneurFlottant = "Conteneur flottant";
inline constexpr std::string_view FormulairePrincipal = "Formulaire principal";
// Ends with a space after the colon, so a name can be appended directly.
inline constexpr std::string_view Traitement = "Traitement : ";
inline constexpr std::string_view ClasseurOnglets = "Classeur onglets";
inline constexpr std::string_view Divers = "Divers";

} // namespace textes::structure
