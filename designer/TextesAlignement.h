/*
 * Holds the fixed wording of several small dialogs as compile-time string views, so using a
 * caption builds no string at run time. Literals with accented letters pass through _ansi to get
 * their code page bytes; purely ASCII ones stay plain, since their bytes are the same either way.
 * A caption that gains an accent therefore needs the suffix too.
 */
#pragma once
// Texts of the alignment and equal-size dialogs, the duplicate-identifier window, the
// system-zone list and the creation-order dialog, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::alignement {
using namespace plat::litteraux;

inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Annuler = "Annuler";
inline constexpr std::string_view Fermer = "Fermer";
inline constexpr std::string_view AucuneModification = "Aucune modification";

// Alignment.
inline constexpr std::string_view TitreAlignement = "Alignement";
inline constexpr std::string_view Horizontal = "Horizontal";
inline constexpr std::string_view Vertical = "Vertical";
inline constexpr std::string_view Gauche = "Gauche";
inline constexpr std::string_view Centre = "Centre";
inline constexpr std::string_view Droite = "Droite";
inline constexpr std::string_view Haut = "Haut";
inline constexpr std::string_view Bas = "Bas";
// One byte per character after conversion: 21 here, where the UTF-8 literal takes 23 because each
// of its two accented letters needs two bytes.
inline constexpr std::string_view Espacer = "Espacer régulièrement"_ansi;
inline constexpr std::string_view SansEspace = "Sans espace";

// Equal size.
inline constexpr std::string_view TitreRetaillage = "Retaillage";
inline constexpr std::string_view Largeur = "Largeur";
inline constexpr std::string_view Hauteur = "Hauteur";
inline constexpr std::string_view PlusGrand = "Agrandir au plus grand";
inline constexpr std::string_view PlusPetit = "Réduire au plus petit"_ansi;

// Duplicate identifiers.
inline constexpr std::string_view TypeObjet = "Type objet";

// System zones.
inline constexpr std::string_view TitreZonesSysteme = "Zones dont la propriété <Système> est à Oui"_ansi;
inline constexpr std::string_view ColonneZonesSysteme = "Zones système"_ansi;
inline constexpr std::string_view ColonneContexte = "Nom contexte";
inline constexpr std::string_view RendreVisible = "Rendre la zone visible (la propriété \"système\" est mise à Non)"_ansi;
inline constexpr std::string_view Modifier = "Modifier";

// Creation order.
inline constexpr std::string_view TitreOrdreCreation = "Ordre de création des objets"_ansi;
inline constexpr std::string_view NomColonne = "Nom colonne";
// Differs from Ok above in letter case, so replacing one with the other changes the text.
inline constexpr std::string_view OkOrdre = "Ok";

} // namespace textes::alignement
