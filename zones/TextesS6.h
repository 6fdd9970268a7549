/*
 * Holds the captions, choices and messages of four zone types as compile-time 8-bit constants.
 * Some names also exist in sibling namespaces with another text, such as FiltreFixe,
 * ChoixPresentation and Numerique, so the namespace decides which wording a row gets. Others, such
 * as the memorisation captions, repeat the input zone's text and must be reworded in both places.
 */
#pragma once
// The French texts of the media-buttons, password, radio-button and text slide-show zones, in
// the 8-bit code page of the model (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::zones::s6 {
using namespace plat::litteraux;

// Media buttons.
inline constexpr std::string_view ImageDebutActivee = "Image bouton début activée"_ansi;
// Each of the four buttons has two rows, and this caption is the start of the one with "activée".
// Matching by prefix would take one row for the other.
inline constexpr std::string_view ImageDebut = "Image bouton début"_ansi;
inline constexpr std::string_view ImagePrecedentActivee = "Image bouton précédent activée"_ansi;
inline constexpr std::string_view ImagePrecedent = "Image bouton précédent"_ansi;
inline constexpr std::string_view ImageSuivantActivee = "Image bouton suivant activée"_ansi;
inline constexpr std::string_view ImageSuivant = "Image bouton suivant"_ansi;
inline constexpr std::string_view ImageFinActivee = "Image bouton fin activée"_ansi;
inline constexpr std::string_view ImageFin = "Image bouton fin"_ansi;
inline constexpr std::string_view FiltreImages = "Fichiers png|*.png|Fichiers jpg|*.jpg"_ansi;
// "ci-dessous" fixes the order of the rows: ListeAsservie has to appear below this one and
// FiltreFixe. Both captions say they apply only while that list is empty.
inline constexpr std::string_view TriDeplacement = "Déplacement selon tri (si liste standard ci-dessous vide)"_ansi;
inline constexpr std::string_view FiltreFixe = "Filtre Fixe - sql : WHERE (si liste standard ci-dessous vide)"_ansi;
inline constexpr std::string_view ListeAsservie = "Déplacement selon la liste standard appelante - nom clé liste"_ansi;
// Covers the case where no button is activated; the next message covers an image that was not
// supplied.
inline constexpr std::string_view MsgAucuneImageActivee = "Au moins une image de la palette doit être activée"_ansi;
inline constexpr std::string_view MsgImageManquante = "Une image de la palette n'a pas été renseignée"_ansi;

// Password.
inline constexpr std::string_view LoginUtilisateur = "Login utilisateur"_ansi;
inline constexpr std::string_view ImageFond = "Image de fond"_ansi;
// Feminine, to agree with "image"; texte::Aucun is the masculine form used for alignment, so the
// two cannot be merged.
inline constexpr std::string_view Aucune = "Aucune"_ansi;
inline constexpr std::string_view Majuscule = "Caractère majuscule"_ansi;
inline constexpr std::string_view Minuscule = "Caractère minuscule"_ansi;
inline constexpr std::string_view Numerique = "Caractère numérique"_ansi;
// Contains a bare "%", so this caption must be shown as plain text and never passed as a
// printf-style format.
inline constexpr std::string_view Special = "Caractère spécial (!, $, %, &...)"_ansi;
inline constexpr std::string_view NbCaracteres = "Nombre de caractères minimum (0 = pas de minimum)"_ansi;
// Hides the textes::zones constant of the same name within this namespace, where the text zones
// import that one instead.
inline constexpr std::string_view IgnorerInhiberSi = "Ignorer inhiberSi appliqué au formulaire (y compris droits)"_ansi;

// Radio buttons.
inline constexpr std::string_view ParametrageRadios = "Paramétrage des boutons radios"_ansi;
// %d: the number of buttons.
inline constexpr std::string_view FmtRadiosParametres = "Boutons radios paramétrés : %d"_ansi;
// Words the case of no button, so that the count format above need not show "Boutons radios
// paramétrés : 0".
inline constexpr std::string_view AucunRadio = "Aucun bouton radio paramétré"_ansi;
inline constexpr std::string_view Presentation = "Présentation des boutons"_ansi;
inline constexpr std::string_view Verticale = "VERTICALE"_ansi;
inline constexpr std::string_view Horizontale = "HORIZONTALE"_ansi;
// The items repeat Verticale and Horizontale, in capitals; all three must change together.
inline constexpr std::string_view ChoixPresentation = "VERTICALE;HORIZONTALE"_ansi;
inline constexpr std::string_view SectionVisuel = "Visuel spécifique"_ansi;
inline constexpr std::string_view Police = "Police"_ansi;
inline constexpr std::string_view CouleurFond = "Couleur fond"_ansi;
inline constexpr std::string_view CouleurTexte = "Couleur texte"_ansi;
inline constexpr std::string_view SectionMemorisation =
    "Paramètres de mémorisation des dernières valeurs saisies (zones mémoire uniquement)"_ansi;
inline constexpr std::string_view MemoriserSaisie = "Mémoriser la dernière saisie"_ansi;
// The trigger is a change of value, whereas s3::SectionTache, despite the same name, speaks of a
// click.
inline constexpr std::string_view SectionTache = "Exécution d'une tâche si changement de valeur"_ansi;
inline constexpr std::string_view NomTache = "Nom de la tâche"_ansi;

// Text slide show.
inline constexpr std::string_view TitreSlideTexte = "Slideshow Texte"_ansi;

} // namespace textes::zones::s6
