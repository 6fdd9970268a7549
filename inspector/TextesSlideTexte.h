/*
 * Provides the wording of two windows as compile-time views: the slide-show window with its list
 * of slides, and the window of one slide. The anchor choices are arrays reached by position, and
 * some captions carry their own line break or an SQL reminder for the person filling in the field.
 */
#pragma once
// The French texts of the text slide-show dialogs, in the 8-bit code page of the model
// (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::slidetexte {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Slideshow Texte"_ansi;
inline constexpr std::string_view Identifiant = "Identifiant :"_ansi;
inline constexpr std::string_view AncrageHorizontal = "Ancrage horizontal :"_ansi;
inline constexpr std::string_view AncrageVertical = "Ancrage vertical :"_ansi;
// Index 2 combines the two before it, left and right together. ChoixVertical follows the same
// order: one side, the other, then both.
inline constexpr std::string_view ChoixHorizontal[] = {"Gauche"_ansi, "Droite"_ansi, "Gauche-Droite"_ansi};
inline constexpr std::string_view ChoixVertical[] = {"Haut"_ansi, "Bas"_ansi, "Haut-Bas"_ansi};
inline constexpr std::string_view DureeMessage = "Durée d'affichage d'un message :"_ansi;
inline constexpr std::string_view DureeAnimation = "Durée de l'animation pour affichage d'un message :"_ansi;
inline constexpr std::string_view Secondes = "secondes"_ansi;
inline constexpr std::string_view Scenarios = "Scénarios d'extractions  des messages"_ansi;
inline constexpr std::string_view Table = "Table"_ansi;
inline constexpr std::string_view Descriptif = "Descriptif"_ansi;
inline constexpr std::string_view Ajouter = "Ajouter"_ansi;
inline constexpr std::string_view Modifier = "Modifier"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer"_ansi;
// OK and the later Ok are two constants that differ only in case, in name as in text; a mix-up
// would compile and change the caption.
inline constexpr std::string_view OK = "OK"_ansi;
inline constexpr std::string_view Annuler = "Annuler"_ansi;
inline constexpr std::string_view TitreSuppression = "Suppression"_ansi;
// %s: the tables of the first selected slide.
inline constexpr std::string_view FmtConfirmeSuppression = "Confirmer la suppression de <%s>"_ansi;

// One slide.
inline constexpr std::string_view TitreScenario = "Scénario d'extraction des messages"_ansi;
inline constexpr std::string_view DescriptifSlide = "Descriptif :"_ansi;
inline constexpr std::string_view TablesCiblees = "Tables ciblées"_ansi;
// The \n breaks the caption into two lines, the second naming the SQL clause concerned.
inline constexpr std::string_view Filtre = "Filtre\n(sql : WHERE)"_ansi;
inline constexpr std::string_view Tri = "Tri sur la date/heure\n(sql : ORDER BY)"_ansi;
// Adjacent literals are joined before the suffix applies, so _ansi on the last piece covers the
// whole note.
inline constexpr std::string_view NoteTri =
    "Attention : 1 seul critère de tri sur une date + heure - exemple 1 : CONCAT('action.DATE_DEBUT', ' ', "
    "'action.HEURE_DEBUT) DESC - exemple 2 si aucune heure définie : CONCAT('offre_entete.DATE_OFFRE', ' ', "
    "'00:00:00') DESC"_ansi;
inline constexpr std::string_view Message = "Message"_ansi;
inline constexpr std::string_view NbEnregistrements = "Nb enregistrements extraits :"_ansi;
inline constexpr std::string_view Ok = "Ok"_ansi;

} // namespace textes::slidetexte
