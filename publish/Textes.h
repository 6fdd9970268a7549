#pragma once
// Texts of the publication side, in the 8-bit code page (platform/TexteAnsi.h).
#include "dossier/Textes.h"
#include "platform/TexteAnsi.h"

namespace textes::publish {
using namespace plat::litteraux;

// Direct update of the local site's database.
inline constexpr std::string_view TitreMiseAJourLocale = "Mise à jour de la base de données locale"_ansi;
inline constexpr std::string_view Fermer = "Fermer"_ansi;
inline constexpr std::string_view SiteLocalNonDefini = textes::dossier::SiteLocalNonDefini;
inline constexpr std::string_view TraitementEnCours = "Traitement en cours - ne pas interrompre"_ansi;
inline constexpr std::string_view VerifierConnexion =
    "Vérifier votre connexion Internet ou vos paramètres de connexion"_ansi;
// %s: the URL.
inline constexpr std::string_view UrlExecutee = "Url exécutée : %s"_ansi;
// %s: why the request failed (plat::RaisonEchecHttp).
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
inline constexpr std::string_view ConnecteurSftpInterrompu = "*** ERREUR *** - Copie annulée : connecteur SFTP arrêté"_ansi;
// The stopped connector did not end in time. %s: the delay in seconds.
inline constexpr std::string_view ConnecteurSftpTue =
    "*** ERREUR *** - Le connecteur SFTP ne s'est pas arrêté dans les %s s et a été tué : un envoi coupé peut "
    "rester sur le serveur sous un nom caché finissant par \".part\""_ansi;
// Transfer engine.
inline constexpr std::string_view Executer = "Exécuter"_ansi;
inline constexpr std::string_view ExecuterRestauration = "Exécuter restauration"_ansi;
inline constexpr std::string_view TransfertTermine = "Transfert terminé"_ansi;
// %s: the number of files.
inline constexpr std::string_view FichiersDecompresses = "Nombre de fichiers décompressés : %s"_ansi;
// %s: the table.
inline constexpr std::string_view TableSauvee = "Table : %s sauvée"_ansi;
inline constexpr std::string_view TableRestauree = "Table : %s restaurée"_ansi;
inline constexpr std::string_view MiseAJourStructureEnCours = "Mise à jour de la structure de la base de données en cours"_ansi;
inline constexpr std::string_view AucuneTable = "Aucune table sélectionnée"_ansi;
inline constexpr std::string_view TitreMiseAJourTables = "Mise à jour des tables"_ansi;
inline constexpr std::string_view ConfirmationTables =
    "ATTENTION :\n\nLes tables cibles ainsi que leurs données seront détruites avant d'être récréées."_ansi;
// %s, %s: the base folder, the site's URL.
inline constexpr std::string_view RepertoireUrlDifferents =
    "Attention, le répertoire de base paramétré et l'url de Vantortool version locale ne sont pas identiques.\n\n - Répertoire de base : %s\n - Url de base : %s"_ansi;
inline constexpr std::string_view FinPreparationSources =
    "Préparation des fichiers sources terminée - veuillez copier le fichier <fichiers_sources.zip> + les fichiers avec les extensions <*.php, *.html, *.htm, *.txt, *.ico> disponibles dans le répertoire racine vers le site destinataire dans le même répertoire racine"_ansi;
inline constexpr std::string_view FinPreparationSystemeWork =
    "Préparation des fichiers système terminée - veuillez copier les fichiers <fichiers_systeme.zip> et <fichiers_work.zip> disponibles dans le répertoire racine sur le site destinataire dans le même répertoire racine"_ansi;
inline constexpr std::string_view FinPreparationSysteme =
    "Préparation des fichiers système terminée - veuillez copier le fichier <fichiers_systeme.zip> disponible dans le répertoire racine sur le site destinataire dans le même répertoire racine"_ansi;
inline constexpr std::string_view FinPreparationSql =
    "Préparation des fichiers SQL terminée - veuillez copier le fichier <fichiers_sql.zip> disponible dans le répertoire <work/tmp> sur le site destinataire dans <work/tmp>"_ansi;
inline constexpr std::string_view TitreErreurUtilisateurs = "Erreur dans la détection des utilisateurs connectés"_ansi;
inline constexpr std::string_view UtilisateursPublication =
    "Des utilisateurs actuellement connectés ne permettent pas la publication.\n\nListe des codes utilisateurs en cours :\n\n"_ansi;
inline constexpr std::string_view UtilisateursMaintenance =
    "Des utilisateurs actuellement connectés ne permettent pas la maintenance des tables.\n\nListe des codes utilisateurs en cours :\n\n"_ansi;
inline constexpr std::string_view SauvegardeLocale = "Sauvegarde des tables de la base de données locales"_ansi;
inline constexpr std::string_view SauvegardeDistante = "Sauvegarde des tables de la base de données distante"_ansi;
inline constexpr std::string_view CompressionLocale = "Compression des données locales dans l'archive : <fichiers_sql.zip>"_ansi;
inline constexpr std::string_view CompressionDistante = "Compression des données distantes dans l'archive : <fichiers_sql.zip>"_ansi;
inline constexpr std::string_view DecompressionDistante =
    "Décompression des données sur le site distant à partir de l'archive : <fichiers_sql.zip>"_ansi;
inline constexpr std::string_view DecompressionLocale =
    "Décompression des données sur le site local à partir de l'archive : <fichiers_sql.zip>"_ansi;
inline constexpr std::string_view RestaurationDistante = "Restauration des tables sur la base de données distante"_ansi;
inline constexpr std::string_view RestaurationLocale = "Restauration des tables sur la base de données locale"_ansi;
inline constexpr std::string_view UrlNonParametree = "Url http non paramétrée (voir paramétrage connexion site web)"_ansi;
inline constexpr std::string_view EffacementSqlLocal = "Effacement des fichiers sql sur le site local"_ansi;
inline constexpr std::string_view EffacementSqlDistant = "Effacement des fichiers sql sur le site distant"_ansi;
inline constexpr std::string_view TitreCleAccesAbsente = "Clé d'accès absente"_ansi;
inline constexpr std::string_view CleAccesAbsente =
    "Aucune clé d'accès aux scripts de synchronisation du serveur n'est définie : rien n'a été envoyé.\n\n"
    "Renseignez la clé CleSynchronisation dans la section [Configuration] du fichier de paramètres du programme."_ansi;
// Followed by the installation script's address.
inline constexpr std::string_view InstallationServeurDistant = "Installation du programme sur le serveur distant : "_ansi;
inline constexpr std::string_view ErreurInstallation = "*** ERREUR *** - Message reçu : %s"_ansi;
inline constexpr std::string_view VerifierConnexion1 = "1 - Vérifier votre connexion Internet ou vos paramètres de connexion"_ansi;
inline constexpr std::string_view VerifierSources2 = "2 - Vérifier que les fichiers sources ont été installés sur le serveur"_ansi;
inline constexpr std::string_view ReponseRestaurationInattendue = "Réponse inattendue de la restauration : %s"_ansi;
inline constexpr std::string_view TitreConnexionNonSecurisee = "Connexion non sécurisée"_ansi;
// %s: the site's key name.
inline constexpr std::string_view QuestionBlocBddEnClair =
    "Les paramètres de connexion à la base de données du site %s vont être transmis sans chiffrement (HTTP).\n\nContinuer ?"_ansi;
inline constexpr std::string_view BlocBddRefuse =
    "Transfert interrompu : paramètres de la base de données non transmis sans chiffrement"_ansi;
inline constexpr std::string_view TestStructure = "Test de mise à jour de la structure de base de données"_ansi;
inline constexpr std::string_view UtilisateursDeconnectes = "Utilisateurs déconnectés avec succès"_ansi;
inline constexpr std::string_view TitreErreurDeconnexion = "Erreur dans la déconnexion des utilisateurs"_ansi;
inline constexpr std::string_view TitreErreurVerification = "Erreur dans la vérification des tables"_ansi;
inline constexpr std::string_view ReparationEffectuee =
    "Opération de réparation des tables effectuée avec succès\nVeuillez effectuer une nouvelle vérification des tables"_ansi;
inline constexpr std::string_view OptimisationEffectuee = "Opération d'optimisation des tables effectuée avec succès"_ansi;
inline constexpr std::string_view AucunProbleme = "Aucun problème détecté sur les tables"_ansi;
inline constexpr std::string_view ProblemesDetectes = "Des problèmes ont été détectés dans la liste des tables affichées"_ansi;
// Announcements and URL lines of the archive steps (the URL without its parameters follows).
inline constexpr std::string_view AnnonceCompressionSources =
    "Préparation des fichiers sources à envoyer - compression des fichiers sur le poste local - archive : <fichiers_sources.zip>"_ansi;
inline constexpr std::string_view AnnonceDecompressionSources =
    "Décompression des fichiers sources sur le serveur distant - archive : <fichiers_sources.zip>"_ansi;
inline constexpr std::string_view AnnonceCompressionSystemeWork =
    "Préparation des fichiers systèmes à envoyer - compression des fichiers sur le poste local - archives : <fichiers_systeme.zip> et <fichiers_work.zip>"_ansi;
inline constexpr std::string_view AnnonceCompressionSysteme =
    "Préparation des fichiers systèmes à envoyer - compression des fichiers sur le poste local - archives : <fichiers_systeme.zip>"_ansi;
inline constexpr std::string_view AnnonceDecompressionSystemeWork =
    "Décompression des fichiers systèmes sur le serveur distant - archives : <fichiers_systeme.zip> et <fichiers_work.zip>"_ansi;
inline constexpr std::string_view AnnonceDecompressionSysteme =
    "Décompression des fichiers systèmes sur le serveur distant - archive : <fichiers_systeme.zip>"_ansi;
inline constexpr std::string_view UrlCompressionLa = "Url exécutée pour la compression : "_ansi;
inline constexpr std::string_view UrlCompression = "Url exécutée pour compression : "_ansi;
inline constexpr std::string_view UrlDecompression = "Url exécutée pour la décompression : "_ansi;
inline constexpr std::string_view EffacerAvantDecompression = "Effacer les fichiers avant décompression : "_ansi;
inline constexpr std::string_view EchecCopie = "Echec de la copie des archives"_ansi;
// A copy cancelled by the user ("Fermer" during the copy), then the end of its transfer.
inline constexpr std::string_view AnnulationCopieDemandee = "Annulation de la copie des archives demandée"_ansi;
inline constexpr std::string_view CopieTermineeAvantAnnulation = "Copie des archives terminée avant l'annulation"_ansi;
// The stop waits for the copy under way: its server's answer, or the end of a folder copy.
inline constexpr std::string_view AttenteArretServeur = "Arrêt demandé : attente de la réponse du serveur…"_ansi;
inline constexpr std::string_view AttenteArretDossier = "Arrêt demandé : attente de la fin de la copie en cours…"_ansi;
// The same at a later close; %s: the seconds since the stop was asked.
inline constexpr std::string_view AttenteArretServeurDepuis =
    "Arrêt demandé il y a %s s : attente de la réponse du serveur…"_ansi;
inline constexpr std::string_view AttenteArretDossierDepuis =
    "Arrêt demandé il y a %s s : attente de la fin de la copie en cours…"_ansi;
inline constexpr std::string_view DecompressionNonDemandee =
    "Transfert annulé : la décompression des archives n'a pas été demandée au serveur"_ansi;
inline constexpr std::string_view InstallationNonDemandee =
    "Transfert annulé : l'installation de l'archive n'a pas été demandée au serveur"_ansi;
// What a copy over FTP cancelled, or ended by a failure once connected, leaves on the server, in
// one line: the start, then the parts.
inline constexpr std::string_view CopieAnnulee = "Copie annulée"_ansi;
// %s: the file whose upload was cut (its own line above says what the server holds of it).
inline constexpr std::string_view CopieAnnuleePendantEnvoi = "Copie annulée pendant l'envoi de <%s>"_ansi;
inline constexpr std::string_view CopieInterrompue = "Copie interrompue"_ansi;
// %s: the file whose upload failed (its own line above says what the server holds of it).
inline constexpr std::string_view CopieInterrompueEnvoi = "Copie interrompue par l'échec de l'envoi de <%s>"_ansi;
// %s: the remote folder that the sources' copy empties first.
inline constexpr std::string_view EffacementDemande =
    " ; l'effacement des fichiers de <%s> a été demandé au serveur avant l'envoi"_ansi;
// %s: the files, as "<a>, <b>".
inline constexpr std::string_view FichiersMisEnPlace = " ; fichiers mis en place sur le serveur : %s"_ansi;
inline constexpr std::string_view AucunFichierMisEnPlace = " ; aucun fichier n'a été mis en place sur le serveur"_ansi;
inline constexpr std::string_view AucunAutreFichierMisEnPlace =
    " ; aucun autre fichier n'a été mis en place sur le serveur"_ansi;
inline constexpr std::string_view FichiersNonEnvoyes = " ; fichiers non envoyés : %s"_ansi;
// The SFTP connector's report does not tell every file of the order (it was killed, or wrote none).
inline constexpr std::string_view MisEnPlaceInconnus =
    " ; le connecteur SFTP n'a pas dit quels fichiers il a mis en place sur le serveur"_ansi;
inline constexpr std::string_view AutresMisEnPlaceInconnus =
    " ; le connecteur SFTP n'a pas dit ce qu'il est advenu des autres fichiers"_ansi;
inline constexpr std::string_view ArchiveSqlNonRecueAnnulation =
    "Copie annulée : l'archive <fichiers_sql.zip> n'a pas été reçue et rien n'a été modifié sur le serveur"_ansi;
inline constexpr std::string_view ArchiveSqlNonRecueInterruption =
    "Copie interrompue : l'archive <fichiers_sql.zip> n'a pas été reçue et rien n'a été modifié sur le serveur"_ansi;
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
// After ErreurDossierDistant, when the folder's creation was refused; %s: the server's reply.
inline constexpr std::string_view CreationDossierDistantRefusee = " ; sa création a été refusée : %s"_ansi;
// %s: the files, as "<a>, <b>".
inline constexpr std::string_view FichiersACopier = "Fichiers à copier : %s"_ansi;
// The program folder has no key (plat::RaisonCleAbsente). %s: why, then what to do.
inline constexpr std::string_view CleProgrammeAbsente =
    "Clé du programme inutilisable : %s. Les copies que d'éventuels envois précédents interrompus ont pu "
    "laisser sur le serveur ne sont pas cherchées par cette publication, et celles qu'un arrêt ou une coupure "
    "de celle-ci laisserait ne pourront être ni reconnues ni retirées par les publications suivantes (le "
    "journal de la publication qui en laisse une la nomme). Pour y remédier : %s, puis publiez de nouveau."_ansi;
// %s: the local folder.
inline constexpr std::string_view AucunFichierACopier = "Aucun fichier à copier dans <%s>"_ansi;
// %s: the file, what the upload's success notes (sent straight under its name).
inline constexpr std::string_view NoteEnvoiFichier = "Envoi du fichier <%s> : %s";
// %s: the file, the server's error.
inline constexpr std::string_view ErreurEnvoiFichier = "*** ERREUR *** - Envoi du fichier <%s> impossible : %s";
// %s: the file, the server's error.
inline constexpr std::string_view ErreurReceptionFichier = "*** ERREUR *** - Réception du fichier <%s> impossible : %s"_ansi;
// %s: the remote folder.
inline constexpr std::string_view ArchiveSqlNonRecue =
    "*** ERREUR *** - L'archive <fichiers_sql.zip> n'a pas été reçue du dossier distant <%s>"_ansi;
// %s: a remote name that would leave its folder (control bytes shown as "?").
inline constexpr std::string_view NomDistantRefuse = "Nom de fichier distant refusé : <%s>"_ansi;
// A local file the copy cannot send under its own name; %s: its path (control bytes as "?").
inline constexpr std::string_view FichierLocalNonEnvoyable =
    "*** ERREUR *** - Le fichier <%s> ne peut pas être envoyé sous son nom (retour à la ligne, tabulation ou autre "
    "caractère de contrôle, « \\ », espace au début ou à la fin du nom) : renommez-le ou retirez-le du dossier, "
    "puis publiez de nouveau ; rien n'a été envoyé ni effacé sur le serveur"_ansi;
// The SFTP order cannot carry a value of the copy (a line break, a TAB, blanks at its ends).
inline constexpr std::string_view OrdreSftpIncomplet =
    "*** ERREUR *** - L'ordre du connecteur SFTP ne peut pas porter tous les fichiers à copier (retour à la ligne, "
    "tabulation ou espace au bout d'un chemin) ; le connecteur n'a pas été lancé, rien n'a été envoyé ni effacé "
    "sur le serveur"_ansi;
// The connector's report does not say every file put in place, with no error. %s: the files, as
// "<a>, <b>".
inline constexpr std::string_view FichiersNonDitsEnPlace =
    "*** ERREUR *** - Le connecteur SFTP n'a pas dit avoir mis en place sur le serveur : %s ; ces fichiers n'y sont "
    "pas connus, les archives locales sont gardées"_ansi;
inline constexpr std::string_view NomDistantIgnore = "Nom de fichier distant refusé, fichier non copié : <%s>"_ansi;

} // namespace textes::publish
