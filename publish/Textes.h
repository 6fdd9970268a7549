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

// SFTP connector.
inline constexpr std::string_view ExecutionConnecteurSftp = "Exécution du connecteur SFTP ne pas interrompre"_ansi;
inline constexpr std::string_view MessageSftpImpossible =
    "*** ERREUR *** - Ecriture du fichier message SFTP impossible : %s"_ansi;
// %s: the connector's path.
inline constexpr std::string_view ConnecteurSftpNonLance = "*** ERREUR *** - Lancement du connecteur SFTP impossible : %s"_ansi;
// %s: the exit code.
inline constexpr std::string_view ConnecteurSftpCodeSortie = "*** ERREUR *** - Le connecteur SFTP a échoué (code %s)"_ansi;
inline constexpr std::string_view ConnecteurSftpSansRapport = "*** ERREUR *** - Rapport du connecteur SFTP absent (SFTP.log)"_ansi;

} // namespace textes::publish
