/*
 * Holds the captions, prompts and messages of two dialogs as compile-time string views, put in the
 * 8-bit code page by the _ansi literal. Each dialog has its own namespace, and both define Titre,
 * so code that opens the two must qualify that name. The constants are inline, so the source files
 * that include them share the same objects. A string_view does not promise a terminating zero:
 * pass its length along, or copy it to a std::string first.
 */
#pragma once
// Texts of the zone-identifier wizard and of the associated-style dialog, in the 8-bit code
// page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::assistantid {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Identifiant de la zone"_ansi;
inline constexpr std::string_view GroupeGenres = "Type d'identifiant"_ansi;
inline constexpr std::string_view GenreChampBDD = "Champ de la base de données"_ansi;
inline constexpr std::string_view GenreVirtuelPrive = "Champ virtuel privé"_ansi;
inline constexpr std::string_view GenreLibre = "Identifiant libre"_ansi;
inline constexpr std::string_view GenreLoginMotPasse = "Identifiant spécial login/mot de passe"_ansi;
inline constexpr std::string_view GenreAucun = "Aucun"_ansi;

inline constexpr std::string_view GroupeTypeChamp = "Type de champ"_ansi;
// The size follows the initialiser: six entries, from index 0 "Alpha-num." to index 5 "Mémo".
// Inserting one before the end shifts the index of those after it.
inline constexpr std::string_view TypesChamp[] = {"Alpha-num."_ansi, "Numérique"_ansi, "Date"_ansi,
                                                   "Heure"_ansi, "Date/Heure"_ansi, "Mémo"_ansi};

inline constexpr std::string_view CreerChamp = "Créer un champ"_ansi;
inline constexpr std::string_view BulleCreerChamp = "Ajouter un nouveau champ à la table"_ansi;
inline constexpr std::string_view ModifierChamp = "Modifier un champ"_ansi;
inline constexpr std::string_view RequeteVirtuelle = "Requête SQL virtuelle"_ansi;
inline constexpr std::string_view ValeursEnClair = "Valeurs en clair"_ansi;
inline constexpr std::string_view FormatSpecifique = "Format spécifique"_ansi;

// Banners, prompts and lower texts of the kinds.
inline constexpr std::string_view BanniereChampBDD = GenreChampBDD;
// A banner set from a Genre constant shows the same characters, so rewording that kind's caption
// rewords its banner too. The Genre constants must stay declared above.
inline constexpr std::string_view BanniereLibre = GenreLibre;
inline constexpr std::string_view BanniereLoginMotPasse = GenreLoginMotPasse;
inline constexpr std::string_view BanniereVirtuelPrive = GenreVirtuelPrive;
// Has its own wording, unlike the four banners above, so a change to GenreAucun does not reach it.
inline constexpr std::string_view BanniereAucun = "Aucun identifiant"_ansi;
// Prompts cover three kinds: database field, free identifier and login. The private virtual field
// and "Aucun" have a banner but no prompt.
inline constexpr std::string_view InviteChampBDD = "Sélectionner un champ de la base de données dans la liste :"_ansi;
inline constexpr std::string_view InviteLibre = "Saisir un identifiant libre :"_ansi;
inline constexpr std::string_view InviteLoginMotPasse = "Sélectionner l'identifiant dans la liste :"_ansi;
inline constexpr std::string_view BasChampBDD =
    "Identifiant servant de lien avec la base de données et utilisé pour les opérations de formules, styles, liens..."_ansi;
inline constexpr std::string_view BasLibre = "Identifiant de la zone utilisé pour les opérations de formules, styles, liens..."_ansi;
inline constexpr std::string_view BasLoginMotPasse = "Identifiant de la zone spécial boîte de dialogue login/mot de passe"_ansi;
inline constexpr std::string_view BasAucun =
    "Pas d'identifiant donc aucune opération possible de type formules, styles, liens..."_ansi;

// Messages.
inline constexpr std::string_view IdentifiantObligatoire = "Identifiant obligatoire"_ansi;
inline constexpr std::string_view RequeteObligatoire = "Requête SQL obligatoire"_ansi;
inline constexpr std::string_view AucunIdentifiant = "Aucun identifiant sélectionné"_ansi;

} // namespace textes::assistantid

// Associated style.
namespace textes::styleassocie {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Style associé à l'objet"_ansi;
inline constexpr std::string_view StyleStandard = "Style standard"_ansi;
inline constexpr std::string_view ClasseTheme = "Associer une classe CSS du thème standard :"_ansi;
inline constexpr std::string_view StylePersonnalise = "Style avancé (paramétrage manuel)"_ansi;
// These three captions follow the names and order of the ChoixStyle values: Aucun is 0, Classe is
// 1 and Identifiant is 2.
inline constexpr std::string_view Aucun = "Aucun"_ansi;
inline constexpr std::string_view Classe = "Classe"_ansi;
inline constexpr std::string_view Identifiant = "Identifiant"_ansi;
inline constexpr std::string_view ClasseCustom = "Associer une classe personnalisée :"_ansi;
inline constexpr std::string_view IdentifiantObjet = "Identifiant de l'objet :"_ansi;
inline constexpr std::string_view CodeCSS = "Accès au code CSS"_ansi;
inline constexpr std::string_view AccesTheme = "Accès au thème"_ansi;
inline constexpr std::string_view ChargementTheme = "Chargement du thème en cours"_ansi;
// ComposeTexteClasse reports nothing when the choice Classe comes without a class name, and writes
// the theme class alone; this is the text that asks for the name.
inline constexpr std::string_view ClasseManquante = "Veuillez associer un nom de classe à l'objet"_ansi;

} // namespace textes::styleassocie
