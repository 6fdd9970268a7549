/*
 * Holds the wording of the button zone's inspector rows, of its picture and upload editors and of
 * their messages as compile-time constants, so using one converts or allocates nothing at run
 * time. Texts shared with other zones come in through using-declarations: they are the same
 * objects, and a change at their source shows here too. Inspector rows are read back by caption,
 * so code that adds a row and code that reads it must use the same constant. Editor labels mostly
 * carry their own colon, while row captions do not.
 */
#pragma once
// The French texts of the button zone (captions, sections, choices), in the 8-bit code page of
// the model (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"
#include "zones/TextesInspecteur.h"
#include "zones/Textes.h"

namespace textes::zones::bouton {
using namespace plat::litteraux;

// Caption of a new button.
inline constexpr std::string_view TexteDefaut = "Bouton"_ansi;
// Also begins with the characters of PrefixeTexte, so a bare prefix test matches this section
// title as well as the language rows.
inline constexpr std::string_view SectionTexte = "Texte du bouton"_ansi;
// %s: the language code.
inline constexpr std::string_view FmtTexte = "Texte (%s)"_ansi;
// The fixed start of a caption built from FmtTexte: with the code "fr" the row reads "Texte (fr)",
// whose first five characters equal this text.
inline constexpr std::string_view PrefixeTexte = "Texte"_ansi;
inline constexpr std::string_view ImageFond = "Image de fond"_ansi;
// Shown by the picture row without a picture, and by the upload row (as its editor shows them).
using textes::inspecteur::Aucune;
// The factor is a multiplier, not a percentage: 1 keeps the size and 1.25 gives 1.25 - 1 = 0.25,
// hence the +25% of the caption.
inline constexpr std::string_view CoefZoom = "Coefficient Zoom Smartphone (ex: 1.25 = +25%)"_ansi;
// Same wording as TitreUploadDialogue but a separate constant, so rewording one leaves the other
// as it is.
inline constexpr std::string_view SectionUpload = "Paramètres de téléchargement des fichiers"_ansi;
inline constexpr std::string_view Parametres = "Paramètres"_ansi;
using textes::inspecteur::FichierDansTable;
using textes::inspecteur::FichierDansRepertoire;
using textes::zones::IgnorerInhiberSi;
inline constexpr std::string_view ToucheRaccourci = "Touche raccourci clavier"_ansi;
inline constexpr std::string_view SectionTache = "Exécution d'une tâche si clic"_ansi;
inline constexpr std::string_view NomTache = "Nom de la tâche"_ansi;
inline constexpr std::string_view SectionAide = "Affichage d'une table d'aide si clic"_ansi;
inline constexpr std::string_view NomAide = "Nom aide"_ansi;
// Inspector caption of an upload button (a normal one shows the type's display name).
inline constexpr std::string_view TitreUpload = "Bouton téléchargement de fichiers"_ansi;


// Editors of the button's rows.
inline constexpr std::string_view TitreImage = "Paramètres de l'image"_ansi;
inline constexpr std::string_view AucuneImageFond = "Aucune image de fond"_ansi;
inline constexpr std::string_view ImageFondBouton = "Image de fond du bouton"_ansi;
// Differs from MsgNomImage by its final " :", so the two do not compare equal.
inline constexpr std::string_view NomImage = "Nom de l'image :"_ansi;
// Message of an empty picture name.
inline constexpr std::string_view MsgNomImage = "Nom de l'image"_ansi;
inline constexpr std::string_view TitreUploadDialogue = "Paramètres de téléchargement des fichiers"_ansi;
inline constexpr std::string_view OngletDestination = "Destination du fichier téléchargé"_ansi;
inline constexpr std::string_view OngletAffichage = "Objets d'affichage du fichier"_ansi;
inline constexpr std::string_view OngletOptions = "Options"_ansi;
inline constexpr std::string_view OngletImages = "Paramètres images"_ansi;
// This choice and DestinationTable name the two places for an uploaded file: a directory,
// described by a base and a relative path, or a table, described by the table and its field names.
inline constexpr std::string_view DestinationRepertoire = "Fichier copié dans un répertoire défini"_ansi;
inline constexpr std::string_view DestinationTable = "Fichier encapsulé dans un champ d'une table définie"_ansi;
inline constexpr std::string_view RepertoireBase = "Répertoire de base :"_ansi;
inline constexpr std::string_view RepertoireRelatif = "Répertoire relatif :"_ansi;
inline constexpr std::string_view Table = "Table :"_ansi;
inline constexpr std::string_view ChampContenu = "Champ contenu fichier :"_ansi;
inline constexpr std::string_view ChampNom = "Champ nom fichier :"_ansi;
inline constexpr std::string_view ChampTaille = "Champ taille fichier :"_ansi;
inline constexpr std::string_view ChampType = "Champ type fichier :"_ansi;
inline constexpr std::string_view ChampDate = "Champ date/heure fichier :"_ansi;
// Contrasts with CreationEnregistrement: here the current record receives the file, there a new
// record is created in another table.
inline constexpr std::string_view MiseAJourFiche = "Mettre à jour la fiche courante"_ansi;
inline constexpr std::string_view CreationEnregistrement = "Créer un enregistrement dans une autre table"_ansi;
inline constexpr std::string_view ChampsInitialises = "Autres champs de la table initialisés au téléchargement"_ansi;
inline constexpr std::string_view ObjetSaisie = "Id Objet saisie  :"_ansi;
inline constexpr std::string_view ObjetImage = "Id Objet image :"_ansi;
inline constexpr std::string_view ObjetListeFichiers = "Id Objet Liste fichiers :"_ansi;
inline constexpr std::string_view ListeStandard = "Id Liste standard :"_ansi;
// The example shows the expected form: extensions without a dot, separated by semicolons.
inline constexpr std::string_view Extensions = "Extensions autorisées (ex: jpg;png) :"_ansi;
// The unit is part of the caption: a limit of 500 means 500 kilobytes, not bytes.
inline constexpr std::string_view LimiteTaille = "Limite de taille de téléchargement (en kilo-octets)"_ansi;
inline constexpr std::string_view Renommer = "Autoriser à renommer le fichier"_ansi;
inline constexpr std::string_view ConteneurDragDrop = "Conteneur glisser-déposer :"_ansi;
inline constexpr std::string_view Ajustement = "Ajustement proportionnel de la taille de l'image"_ansi;
inline constexpr std::string_view Largeur = "Largeur :"_ansi;
inline constexpr std::string_view Hauteur = "Hauteur :"_ansi;
inline constexpr std::string_view CreationVignette = "Création d'une vignette"_ansi;
inline constexpr std::string_view RepertoireVignette = "Répertoire de la vignette :"_ansi;
// One label for five fields, listed in the order of the separate labels of the main file: content,
// name, size, type, date. Keep the two orders alike.
inline constexpr std::string_view ChampsVignette = "Champs de la vignette (contenu, nom, taille, type, date) :"_ansi;
inline constexpr std::string_view Retouche = "Fenêtre de retouche de l'image"_ansi;
inline constexpr std::string_view TypeMiseAJour = "Type"_ansi;
inline constexpr std::string_view RepertoireBaseVignette = "Répertoire de base de la vignette :"_ansi;
// Counterpart of MultipleActive: it tells the user that uploading several files at once is off
// because the retouching window is in use.
inline constexpr std::string_view MultipleDesactive =
    "Fonction de téléchargement de plusieurs fichiers simultanément désactivée - incomptatible avec l'affichage de la fenêtre de retouche d'image"_ansi;
inline constexpr std::string_view MultipleActive = "Fonction de téléchargement de plusieurs fichiers simultanément activée"_ansi;
// States the placement rule to the user: an upload button belongs in a standard or multi-line
// form.
inline constexpr std::string_view MsgFormulaireStandard =
    "Le bouton de téléchargement doit être placé dans un formulaire standard ou multi-lignes"_ansi;
// Caption of the key-name editors of the task and help rows.
inline constexpr std::string_view NomCle = "Nom :"_ansi;

} // namespace textes::zones::bouton
