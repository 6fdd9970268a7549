/*
 * Supplies the messages for opening, duplicating, deleting and saving QRB files, then the captions
 * of the choosers and of the find and replace dialogs. Messages about a given file, editor or
 * search text hold one %s between angle brackets, which the caller fills. FiltreQRB is only the
 * readable description of a file filter; the pattern in its parentheses is text.
 */
#pragma once
// Texts of the QRB file commands and of the source view's find dialogs, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::fichiers {
using namespace plat::litteraux;

inline constexpr std::string_view TitreInformation = "Information";
inline constexpr std::string_view TitreConfirmation = "Confirmation";
inline constexpr std::string_view PositionnerSurFichier = "Veuillez vous positionner sur le fichier QRB à ouvrir"_ansi;
inline constexpr std::string_view FichierIntrouvable = "Le fichier <%s> est introuvable";
inline constexpr std::string_view AucunModele = "Aucun modèle disponible"_ansi;
inline constexpr std::string_view SelectionnerTraitement = "Veuillez sélectionner le traitement à dupliquer"_ansi;
inline constexpr std::string_view SupprimerFichier = "Supprimer le fichier <%s>";
// Reports that a deletion failed, whereas SupprimerFichier asks before it is tried. Both take the
// file's name, so the user can match the failure to the question.
inline constexpr std::string_view SuppressionImpossible = "Suppression impossible du fichier <%s>";
inline constexpr std::string_view RemplacerFichier = "Le fichier <%s> existe déjà. Voulez-vous le remplacer ?"_ansi;
inline constexpr std::string_view AucunEditeur = "Aucun éditeur de fichiers associé"_ansi;
// Separate from AucunEditeur: there no editor is associated at all, here one is named but cannot
// be found, and its name is shown so that the setting can be corrected.
inline constexpr std::string_view EditeurNonTrouve = "Editeur <%s> non trouvé"_ansi;
inline constexpr std::string_view AucunFichierQRB = "Aucun fichier *.qrb sélectionné"_ansi;
inline constexpr std::string_view CreationBoutonAppelant = "CREATION_BOUTON_APPELANT";
// The save dialog.
inline constexpr std::string_view FiltreQRB = "Fichiers qrb (*.qrb)";
// The new-QRB kind chooser and the model chooser.
inline constexpr std::string_view TitreNouveauTraitement = "Nouveau traitement";
inline constexpr std::string_view TitreChoixModele = "Choix du modèle"_ansi;
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Annuler = "Annuler";
// The find and find-replace dialogs.
inline constexpr std::string_view TitreRechercher = "Rechercher";
inline constexpr std::string_view TitreRemplacer = "Remplacer";
// The colon marks a field label; TitreRechercher is the same word without it, for a title.
inline constexpr std::string_view Rechercher = "Rechercher :";
inline constexpr std::string_view RemplacerPar = "Remplacer par :";
inline constexpr std::string_view MotEntier = "Mot entier";
inline constexpr std::string_view RespecterCasse = "Respecter la casse";
inline constexpr std::string_view Direction = "Direction";
inline constexpr std::string_view Haut = "Haut";
inline constexpr std::string_view Bas = "Bas";
inline constexpr std::string_view Suivant = "Suivant";
inline constexpr std::string_view Remplacer = "Remplacer";
inline constexpr std::string_view RemplacerTout = "Remplacer tout";
// The search text is typed by the user, so it must be passed as the argument of %s and never
// pasted into the format itself: a search for "100%s" would otherwise add a second marker with no
// value behind it.
inline constexpr std::string_view TexteIntrouvable = "Texte <%s> introuvable";

} // namespace textes::fichiers
