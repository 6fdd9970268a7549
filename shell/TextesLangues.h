/*
 * Supplies the wording for choosing the languages of a dossier and, in a second namespace, for
 * converting its files and database from ISO-8859-15 to UTF-8. The two are linked by the character
 * set: JeuEtenduRequis and Utf8Requis tell the user that a language needs UTF-8, and the
 * conversion texts accompany the change. Both namespaces define Titre and EcritureImpossible-style
 * messages without clashing, and each needs its own using directive for the _ansi suffix.
 */
#pragma once
// Texts of the languages dialog, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::langues {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Langues"_ansi;
inline constexpr std::string_view Code = "Code"_ansi;
inline constexpr std::string_view Intitule = "Intitulé"_ansi;
inline constexpr std::string_view LanguesUtilisees = "Langues utilisées dans Vantortool"_ansi;
inline constexpr std::string_view LanguesDisponibles = "Langues disponibles"_ansi;
inline constexpr std::string_view LanguesSupportees = "Langues supportées :"_ansi;
// Position carries meaning here: the first code is the base language. With the list fr, en, moving
// en up with Monter gives en, fr and so makes en the base; removing the first entry hands the role
// to the next one. In the source, the suffix on the last literal applies to the whole joined text.
inline constexpr std::string_view LangueDeBase =
    "Le 1er code langue de la liste est celui de base utilisé dans le paramétrage (seule une langue de base "
    "peut-être utilisée dans le paramétrage)"_ansi;
inline constexpr std::string_view Occidentales = "Langues occidentales"_ansi;
inline constexpr std::string_view Mondiales = "Langues mondiales"_ansi;
// The wording refers to a grey background, so the text and the code that paints the list have to
// change together.
inline constexpr std::string_view InfosCodesLangues =
    "Les codes langue en fond gris représentent les langues de base pouvant être utilisées dans "
    "Vantortool-builder et avec le jeu de caractères : ISO-8859-15"_ansi;
inline constexpr std::string_view Ajouter = "Ajouter"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer"_ansi;
inline constexpr std::string_view Monter = "Monter"_ansi;
inline constexpr std::string_view Ok = "Ok"_ansi;
inline constexpr std::string_view Annuler = "Annuler"_ansi;
inline constexpr std::string_view Traduction = "Traduction automatique du paramétrage"_ansi;

inline constexpr std::string_view TitreJeuEtendu = "Langue avec jeu de caractères étendu"_ansi;
// Tells the user that the database must be changed as well as the setting: bytes written in one
// character set and read in the other show wrong accented letters.
inline constexpr std::string_view JeuEtenduRequis =
    "Cette langue nécessite l'utilisation du jeu de caractères UTF-8\nAttention le jeu de caractères de la base "
    "de donnée doit être modifié en UTF-8"_ansi;
inline constexpr std::string_view TitreSuppression = "Suppression"_ansi;
// %s: the language's code.
inline constexpr std::string_view ConfirmerSuppression = "Confirmer la suppression de la langue <%s>"_ansi;
inline constexpr std::string_view AucuneLangue = "Aucune langue paramétrée"_ansi;
inline constexpr std::string_view Utf8Requis = "Une langue sélectionnée necessite le jeu de caractères UTF-8"_ansi;
inline constexpr std::string_view EnregistrementLangues = "Enregistrement des langues effectué"_ansi;

// Display names in French, not language codes; ConfirmerSuppression takes the code instead. These
// nine languages can be written with ISO-8859-15.
inline constexpr std::string_view Francais = "Français"_ansi;
inline constexpr std::string_view Anglais = "Anglais"_ansi;
inline constexpr std::string_view Allemand = "Allemand"_ansi;
inline constexpr std::string_view Espagnol = "Espagnol"_ansi;
inline constexpr std::string_view Italien = "Italien"_ansi;
inline constexpr std::string_view Portugais = "Portugais"_ansi;
inline constexpr std::string_view Norvegien = "Norvégien"_ansi;
inline constexpr std::string_view Suedois = "Suédois"_ansi;
inline constexpr std::string_view Hollandais = "Hollandais"_ansi;

} // namespace textes::langues

namespace textes::conversion {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Conversion ISO-8859-15 => UTF-8"_ansi;
// Adjacent literals are joined with nothing added, so the space that ends a piece is what keeps
// "Tous" and "les" apart. Line breaks appear only where \n is written. The operation is announced
// as irreversible, so this text belongs before the first file is touched.
inline constexpr std::string_view Avertissement =
    "LE JEU DE CARACTERES UTF-8 VA REMPLACER ISO-8859-15\nATTENTION - CETTE OPERATION EST IRREVERSIBLE\n\n - Tous "
    "les fichiers de structure QRB vont être convertis en UTF-8\n - La base de données du poste va être converties "
    "en UTF-8 - Les bases de données publiées devront impérativement être converties via la publication du "
    "système et restructuration des bases de données"_ansi;
// Asks for a backup while refusing is still possible; after the conversion there would be no
// ISO-8859-15 copy to return to.
inline constexpr std::string_view Sauvegarde =
    "Avant de continuer, avez-vous effectué une sauvegarde de votre système et de vos données ?"_ansi;
inline constexpr std::string_view VerifierConnexion =
    "Vérifier votre connexion Internet ou vos paramètres de connexion"_ansi;
inline constexpr std::string_view AttenteBdd = "Charset de la Base de données"_ansi;
inline constexpr std::string_view AttenteQRB = "Charset des fichiers QRB"_ansi;
// %s: the file's path below the QRB folder.
inline constexpr std::string_view ConversionFichier = "Conversion des fichiers QRB de ISO-8859-15 => UTF-8\n%s"_ansi;
inline constexpr std::string_view Recharge = "Recharge de fichier QRB en cours"_ansi;
// Sends the user on to the production databases, which the conversion on this machine does not
// cover. EcritureImpossible, below, promises that no file was modified, so it fits only a failure
// that left the files as they were.
inline constexpr std::string_view Fin =
    "Veuillez convertir le jeu de caractères des bases de données de données de production par la publication du "
    "système et de la structure de la base de données"_ansi;
// %s: the file that could not be written.
inline constexpr std::string_view EcritureImpossible =
    "Écriture impossible dans %s\nAucun fichier n'a été modifié, le jeu de caractères reste ISO-8859-15"_ansi;

} // namespace textes::conversion
