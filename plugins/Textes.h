/*
 * Gives the plug-in windows their French wording as compile-time constants, first for the source
 * editor and its search and replace, then for the settings of an external PHP script and the
 * choice of a model. The header runs no code and keeps no state. _ansi converts each literal while
 * compiling, and inline lets every file that includes the header share one definition. Some texts
 * hold a %s to be filled before display; the others can be shown as they stand.
 */
#pragma once
// Texts of the plug-in windows.
#include <string_view>

#include "platform/TexteAnsi.h"

namespace textes::plugins {
using namespace plat::litteraux;

// Ends with a colon and a space, so a name can follow directly.
inline constexpr std::string_view TitreEditeur = "SDK Vantortool- éditeur code source : "_ansi;
inline constexpr std::string_view ListeFonctions = "Liste des fonctions"_ansi;
inline constexpr std::string_view Aide = "Aide"_ansi;
inline constexpr std::string_view ChaineACrypter = "Chaîne de caractère à crypter"_ansi;
inline constexpr std::string_view FonctionCryptage = "Fonction de cryptage"_ansi;
inline constexpr std::string_view ModificationEnCours = "Modification en cours"_ansi;
inline constexpr std::string_view Appliquer = "Appliquer"_ansi;
inline constexpr std::string_view Rechercher = "Rechercher"_ansi;
inline constexpr std::string_view Remplacer = "Remplacer"_ansi;
inline constexpr std::string_view RemplacerTout = "Remplacer tout"_ansi;
inline constexpr std::string_view Suivant = "Suivant"_ansi;
inline constexpr std::string_view Fermer = "Fermer"_ansi;
inline constexpr std::string_view TexteCherche = "Texte à rechercher :"_ansi;
inline constexpr std::string_view RemplacerPar = "Remplacer par :"_ansi;
inline constexpr std::string_view RespecterCasse = "Respecter la casse"_ansi;
inline constexpr std::string_view TexteNonTrouve = "Texte non trouvé"_ansi;
// Has a single %s, and a new wording must keep exactly one. A string_view as a type promises no
// terminating zero, so a C-style formatter needs a std::string copy.
inline constexpr std::string_view EcritureImpossible = "Écriture impossible dans %s"_ansi;
// The angle brackets are part of the message and make an empty name, or one ending in a space,
// visible.
inline constexpr std::string_view LectureImpossible = "Lecture impossible du fichier <%s>"_ansi;

} // namespace textes::plugins

namespace textes::plugins {

// _ansi works here without a second using-directive, because reopening a namespace continues it
// and the directive in the first block still applies. Removing that one would break this block
// too.
inline constexpr std::string_view TitrePHPExterne = "Exécution d'un script PHP externe (SDK Vantortool)"_ansi;
inline constexpr std::string_view EntetePHPExterne = "Développez sur la base de PHP/javascript/CSS votre plugin spécifique"_ansi;
// The two spaces at the end belong to the value and count in its length.
inline constexpr std::string_view PiedPHPExterne = "Une maîtrise minimale du langage PHP est requise  "_ansi;
inline constexpr std::string_view NomCle = "Nom clé :"_ansi;
inline constexpr std::string_view FichierPHP = "Fichier PHP :"_ansi;
inline constexpr std::string_view OuvrirPlugin = "Ouvrir le plugin"_ansi;
inline constexpr std::string_view AssocierNouveau = "Associer un nouveau fichier php"_ansi;
inline constexpr std::string_view NouveauPlugin = "Nouveau plugin PHP"_ansi;
inline constexpr std::string_view AssocierExistant = "Associer un fichier php existant"_ansi;
inline constexpr std::string_view SelectionPlugin = "Sélection d'un plugin existant"_ansi;
inline constexpr std::string_view ListeZonesATransmettre = "Liste les zones à transmettre à votre plugin"_ansi;
inline constexpr std::string_view ZonesDisponibles = "Liste des zones disponibles dans le traitement"_ansi;
inline constexpr std::string_view ZonesTransmises = "Liste des zones transmises à PHP"_ansi;
inline constexpr std::string_view Ajouter = "Ajouter"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer"_ansi;
inline constexpr std::string_view AjoutManuel = "Ajout manuel de zones"_ansi;
inline constexpr std::string_view AjoutManuelBulle = "Zones disponibles dans les panneaux haut/gauche/droit"_ansi;
inline constexpr std::string_view ChangeFormat = "Change format"_ansi;
inline constexpr std::string_view ChangeFormatBulle = "Format de la zone transmise"_ansi;
inline constexpr std::string_view Nom = "Nom"_ansi;
inline constexpr std::string_view Format = "Format"_ansi;
inline constexpr std::string_view NomCleObligatoire = "Nom clé obligatoire"_ansi;
inline constexpr std::string_view FichierObligatoire = "Fichier PHP obligatoire"_ansi;
inline constexpr std::string_view TitreZoneManuelle = "Id de zone transmise saisie manuellement"_ansi;
// One literal with no line break in it: the break after the equals sign exists only in the source,
// so wrapping is left to the display.
inline constexpr std::string_view TexteZoneManuelle =
    "Certains id accessibles dans navigateur dans les panneaux haut/gauche/et droit doivent être saisis manuellement."_ansi;
inline constexpr std::string_view IdZone = "Id zone :"_ansi;
inline constexpr std::string_view FichierInexistant = "Fichier php inexistant ou non paramétré"_ansi;
inline constexpr std::string_view TitreChoixModele = "Choix du modèle"_ansi;
inline constexpr std::string_view FichiersPHP = "Fichiers PHP"_ansi;
inline constexpr std::string_view NomFichierPHP = "Nom du fichier php :"_ansi;
inline constexpr std::string_view NouveauPHP = "Nouveau PHP"_ansi;
inline constexpr std::string_view AccesEditeur = "Accès l'éditeur source"_ansi;
inline constexpr std::string_view SelectionPHP = "Sélection PHP"_ansi;
// Our wording: asked before a new plug-in replaces the files of an existing one.
inline constexpr std::string_view TitreRemplacement = "Remplacement"_ansi;
// The question has to be put before CreePluginDepuisModele is called, since that function replaces
// existing files without asking.
inline constexpr std::string_view PluginExistant = "Le plugin <%s> existe déjà. Remplacer ses fichiers ?"_ansi;
// This value and the next two are file names, not captions, so translating one makes it name
// another file. They carry no folder, whereas CreePluginDepuisModele expects a full path.
inline constexpr std::string_view ModeleCTI = "Demo 12 - cti_enregistrement.php"_ansi;
inline constexpr std::string_view ModeleEnregistrement = "Demo 10 - saisie_rapide_enregistrement.php"_ansi;
inline constexpr std::string_view ModeleInitialisation = "Demo 11 - saisie_rapide_initialisation.php"_ansi;

} // namespace textes::plugins
