/*
 * Gathers the captions of the palette and the zone menus as compile-time constants. Here _ansi is
 * applied to every caption, accented or not, except the lone hyphen of the separator; on ASCII
 * text it changes nothing, so an accent can be added later without touching the suffix. Several
 * names, such as Proprietes and Separateur, also exist in textes::panneau with their own values,
 * so code that uses both sets has to qualify them, for instance through a namespace alias.
 */
#pragma once
// Captions of a design window's palette and zone menus, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::menus {
using namespace plat::litteraux;

inline constexpr std::string_view ObjetsBase = "Objets de BASE"_ansi;
inline constexpr std::string_view ObjetsAvances = "Objets AVANCES"_ansi;
inline constexpr std::string_view Outils = "Outils"_ansi;

inline constexpr std::string_view Saisie = "Saisie"_ansi;
// The spaced hyphen is part of the caption and sets a variant apart from its family, as in the two
// "Bouton - ..." entries and "Texte - HTML" below.
inline constexpr std::string_view TexteStandard = "Texte - standard"_ansi;
inline constexpr std::string_view Image = "Image"_ansi;
// Four bytes in the code page, against five in the UTF-8 source, so a length taken from the view
// counts characters.
inline constexpr std::string_view Memo = "Mémo"_ansi;
inline constexpr std::string_view CaseACocher = "Case à cocher"_ansi;
inline constexpr std::string_view BoiteCombo = "Boîte combo"_ansi;
inline constexpr std::string_view Conteneur = "Conteneur d'objets"_ansi;
inline constexpr std::string_view ChampBDD = "Champ BDD"_ansi;
inline constexpr std::string_view OrdreCreation = "Ordre de création"_ansi;
inline constexpr std::string_view BoutonStandard = "Bouton - standard"_ansi;
inline constexpr std::string_view Video = "Vidéo"_ansi;
inline constexpr std::string_view Ligne = "Ligne"_ansi;
inline constexpr std::string_view BoutonTelechargement = "Bouton - téléchargement fichier"_ansi;
inline constexpr std::string_view TexteHTML = "Texte - HTML"_ansi;
inline constexpr std::string_view Cadre = "Cadre"_ansi;
inline constexpr std::string_view Menu = "Menu"_ansi;
inline constexpr std::string_view Palette = "Palette"_ansi;
inline constexpr std::string_view SlideshowImages = "Slideshow images"_ansi;
inline constexpr std::string_view Graphique = "Graphique"_ansi;
inline constexpr std::string_view Formule = "Formule"_ansi;
inline constexpr std::string_view ListeurFichiers = "Listeur de fichiers"_ansi;
inline constexpr std::string_view ListeurTraitements = "Listeur de traitements (QRB)"_ansi;
inline constexpr std::string_view SaisieMultiUtilisateurs = "Saisie multi-utilisateurs"_ansi;
inline constexpr std::string_view BoutonsMagnetoscope = "Boutons magnétoscope"_ansi;
inline constexpr std::string_view FichierEncapsule = "Fichier encapsulé (contenu brut)"_ansi;
inline constexpr std::string_view MotDePasse = "Mot de passe"_ansi;
inline constexpr std::string_view BoutonRadio = "Bouton radio"_ansi;
inline constexpr std::string_view SlideshowTextes = "Slideshow textes"_ansi;

inline constexpr std::string_view SupprimerZone = "Supprimer zone"_ansi;
// A separate caption from the singular above, with "(s)" covering one or several zones; the two
// are not interchangeable as text.
inline constexpr std::string_view SupprimerZones = "Supprimer zone(s)"_ansi;
// Same wording as textes::alignement::TitreAlignement, and Retaillage likewise matches
// TitreRetaillage. They are independent constants, so a change of wording has to be made in both
// places to keep them alike.
inline constexpr std::string_view Alignement = "Alignement"_ansi;
inline constexpr std::string_view Retaillage = "Retaillage"_ansi;
inline constexpr std::string_view Proprietes = "Propriétés"_ansi;
inline constexpr std::string_view Duplication = "Duplication"_ansi;
inline constexpr std::string_view AvantPlan = "Mettre en avant plan"_ansi;
inline constexpr std::string_view ArrierePlan = "Mettre en arrière plan"_ansi;
inline constexpr std::string_view DeplacerZones = "Déplacer zone(s)"_ansi;
inline constexpr std::string_view ModeSmartphone = "Mode smartphone"_ansi;
// Exactly one hyphen with no spaces, unlike textes::panneau::Separateur, which has a space on both
// sides. Other captions here contain a hyphen too, so only a comparison of the whole text
// identifies this one.
inline constexpr std::string_view Separateur = "-";

} // namespace textes::menus
