#pragma once
// Texts of the publication side, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::publish {
using namespace plat::litteraux;

// Direct update of the local site's database.
inline constexpr std::string_view TitreMiseAJourLocale = "Mise à jour de la base de données locale"_ansi;
inline constexpr std::string_view Fermer = "Fermer"_ansi;
inline constexpr std::string_view SiteLocalNonDefini = "Paramètres du site local non définis"_ansi;
inline constexpr std::string_view TraitementEnCours = "Traitement en cours - ne pas interrompre"_ansi;
inline constexpr std::string_view VerifierConnexion =
    "Vérifier votre connexion Internet ou vos paramètres de connexion"_ansi;
// %s: the URL.
inline constexpr std::string_view UrlExecutee = "Url exécutée : %s"_ansi;
// %s: the error, or "HTTP <code>".
inline constexpr std::string_view MessageRecu = "Message reçu : %s"_ansi;
inline constexpr std::string_view ConnexionImpossible = "Connexion Internet impossible"_ansi;

// Copy stage of the archives.
inline constexpr std::string_view ConnexionFtpImpossible = "Connexion FTP Impossible";
inline constexpr std::string_view ErreurConnexionFtpImpossible = "*** ERREUR *** - Connexion FTP Impossible";
inline constexpr std::string_view AucuneConnexionSelectionnee = "Aucune connexion sélectionnée"_ansi;
inline constexpr std::string_view Protocole = " - protocole : ";
inline constexpr std::string_view AnnonceSources = "Copie de l'archive <fichiers_sources.zip> vers le site distant";
inline constexpr std::string_view AnnonceSystemeEtWork =
    "Copie des archives <fichiers_systeme.zip> et <fichiers_work.zip> vers le site distant";
inline constexpr std::string_view AnnonceSysteme = "Copie de l'archive <fichiers_systeme.zip> vers le site distant";
inline constexpr std::string_view AnnonceSqlVersLocal = "Copie de l'archive <fichiers_sql.zip> vers le site local";
// %s: from, to.
inline constexpr std::string_view CopieDeA = "Copie de <%s> à <%s>"_ansi;
inline constexpr std::string_view CopieImpossible = "Impossible de réaliser la copie sur le site distant"_ansi;
inline constexpr std::string_view ErreurCopieImpossible =
    "*** ERREUR *** - Impossible de réaliser la copie sur le site distant"_ansi;
inline constexpr std::string_view ErreurAucunFichier = "*** ERREUR **** - Aucun fichier à transférer n'a été saisie"_ansi;
// %s: the path.
inline constexpr std::string_view ErreurFichierInexistant = "*** ERREUR *** - Le fichier <%s> est inexistant";
inline constexpr std::string_view ErreurPasZip = "*** ERREUR *** - Le fichier <%s> doit être une archive de type zip"_ansi;
// %s: the file name.
inline constexpr std::string_view CopieArchiveServeur = "Copie de l'archive <%s> vers le serveur distant";
// %s: the archive's folder, the remote folder.
inline constexpr std::string_view CopieDirecte = "Système de copie directe de <%s> à <%s>"_ansi;
// %s: the port text.
inline constexpr std::string_view PortFtpInvalide = "Port FTP invalide : <%s>";
// %s: the remote folder, the server's error.
inline constexpr std::string_view ErreurDossierDistant = "*** ERREUR *** - Dossier distant <%s> inaccessible : %s";
// %s: the file, the server's error.
inline constexpr std::string_view ErreurEnvoiFichier = "*** ERREUR *** - Envoi du fichier <%s> impossible : %s";
// %s: the file, the server's error.
inline constexpr std::string_view ErreurReceptionFichier = "*** ERREUR *** - Réception du fichier <%s> impossible : %s"_ansi;

} // namespace textes::publish
