/*
 * Supplies the wording for creating, moving and deleting zones, along with a few strings that are
 * more than captions: an image folder, a file filter and prefixes to be completed with a name.
 * Everything is a compile-time constant. Text with accents goes through _ansi, while plain ASCII
 * text needs no conversion.
 */
#pragma once
// Texts of zone creation, duplication, moving and deletion, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::creation {
using namespace plat::litteraux;

inline constexpr std::string_view UnSeulMultiUsers = "Un seul objet multi-utilisateurs autorisé"_ansi;
inline constexpr std::string_view AucuneCible = "Aucune cible détectée"_ansi;
inline constexpr std::string_view Confirmation = "Confirmation";
// Singular and plural are two complete sentences, because both the noun and the participle change;
// an added "s" on the last word would not be enough.
inline constexpr std::string_view SuppressionZone = "Suppression de la zone sélectionnée"_ansi;
inline constexpr std::string_view SuppressionZones = "Suppression des zones sélectionnées"_ansi;
inline constexpr std::string_view FormulairePrincipal = "Formulaire principal";
// The trailing space belongs to the prefix, so a name can be appended directly, as in "Onglet :
// Adresse".
inline constexpr std::string_view PrefixeOnglet = "Onglet : ";
inline constexpr std::string_view PrefixeConteneur = "Conteneur : ";
inline constexpr std::string_view TexteLibelle = "Texte";
inline constexpr std::string_view TexteCase = "Case";
// A relative folder, with single backslashes once the escapes are resolved. It ends with a
// separator, so a file name can follow without another one.
inline constexpr std::string_view RepertoireImages = "system\\images\\";
// Fields separated by bars, taken in pairs of description and mask: two pairs here. A new image
// type must add both fields, or the following ones shift by one.
inline constexpr std::string_view FiltreImages = "Fichiers png|*.png|Fichiers jpg|*.jpg";

// The container-kind chooser and the destination dialog.
inline constexpr std::string_view TitreChoixConteneur = "Choix du type de conteneurs";
// Five kinds start here, and each has a description below under the same name prefixed with Infos.
// A new kind needs both texts.
inline constexpr std::string_view ConteneurBase = "Conteneur de base";
inline constexpr std::string_view ConteneurListes = "Conteneur de listes ou de formulaires multilignes";
inline constexpr std::string_view ConteneurApplications = "Conteneur d'applications HTML/JS externes";
inline constexpr std::string_view ConteneurUrl =
    "Conteneur d'informations externes récupérées à partir d'une Url Internet"_ansi;
inline constexpr std::string_view ListeSQL = "Liste basée sur une requête SQL pure"_ansi;
// Descriptions of the container kinds.
inline constexpr std::string_view InfosConteneurBase =
    "- Objets d'un formulaire : zones de saisie, libellés...\n- Un traitement Editions/Statistiques, Cubes, "
    "Agenda/Planning, Cartes Google Maps, Documents pdf encapsulés (Ce traitement sera affiché dans le conteneur "
    "via une tâche)"_ansi;
inline constexpr std::string_view InfosConteneurListes =
    "Traitements complets de type liste standard ou formulaires multi-lignes créés au préalable"_ansi;
inline constexpr std::string_view InfosConteneurApplications = "Applications externes HTML/JS";
inline constexpr std::string_view InfosConteneurUrl =
    "Sites complets, code html retourné par une application externe..."_ansi;
inline constexpr std::string_view InfosListeSQL = "Résultats sous forme de liste à partir de requêtes SQL pures"_ansi;
inline constexpr std::string_view Suivant = "Suivant";
inline constexpr std::string_view TitreDeplacer = "Déplacer vers"_ansi;
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Annuler = "Annuler";

} // namespace textes::creation
