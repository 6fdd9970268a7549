/*
 * Holds the wording of two separate dialogs as constants, without any logic. Literals with an
 * accent or the ° sign need the suffix to reach the 8-bit code page; the ones written without it
 * are plain ASCII, whose bytes are the same there. Adding an accent to one of those therefore
 * means adding the suffix as well.
 */
#pragma once
// Texts of the external QRB choice and of the smartphone layout dialog, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::smartphone {
using namespace plat::litteraux;

// External QRB choice.
inline constexpr std::string_view TitreQRBExterne = "Choix du fichier QRB externe";
inline constexpr std::string_view FichierAInclure = "Fichier QRB à inclure :"_ansi;
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Annuler = "Annuler";

// Smartphone layout.
inline constexpr std::string_view TitreDisposition = "Disposition des objets sur Smartphone";
// The final space is part of the prefix, so that appending 3 gives "Colonne 3".
inline constexpr std::string_view PrefixeColonne = "Colonne ";
inline constexpr std::string_view SeparateurCellule = "||";
inline constexpr std::string_view TexteVide = "Texte vide";
inline constexpr std::string_view AideGrille = "Drag & drop pour déplacer une cellule"_ansi;
// Two lines in one text: the \n splits the statement from the instruction, and the escaped quotes
// are displayed.
inline constexpr std::string_view AucuneZone =
    "Aucun zone définie pour le Smartphone\nClic droit sur une zone à définir, valider \"Mode Smartphone\""_ansi;
// Together with the next text this states a range of 1 to 5 columns; the 5 is typed into the
// wording, so a changed limit needs a changed sentence.
inline constexpr std::string_view ColonnesMaximum = "5 colonnes au maximum";
inline constexpr std::string_view ColonneMinimum = "1 colonne au minimum";
// Names the last column, which is why the text below can take the column count as its number: with
// 4 columns it reads "Suppression de la colonne n°4".
inline constexpr std::string_view TitreSuppressionColonne = "Suppression de la dernière colonne"_ansi;
// %s: the column count.
inline constexpr std::string_view SuppressionColonne = "Suppression de la colonne n°%s"_ansi;
inline constexpr std::string_view LigneOccupee = "Impossible de supprimer une ligne contenant des zones";
inline constexpr std::string_view Intervertir = "Intervertir deux objets";
inline constexpr std::string_view AjouterColonne = "Ajouter colonne";
inline constexpr std::string_view SupprimerColonne = "Supprimer dernière colonne"_ansi;
inline constexpr std::string_view RetirerZone = "Retirer zone de la grille";
inline constexpr std::string_view InsererLigne = "Insérer ligne"_ansi;
inline constexpr std::string_view SupprimerLigne = "Supprimer ligne sélectionnée"_ansi;
inline constexpr std::string_view GlisserDeposer = "'Drag and drop' avec la souris pour déplacer un objet"_ansi;
inline constexpr std::string_view NonGeres =
    "Attention les onglets et les conteneurs d'objets ne sont pas gérés dans ce mode. "_ansi;

} // namespace textes::smartphone
