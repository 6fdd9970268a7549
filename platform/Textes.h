#pragma once
// Texts of the platform layer, in the 8-bit code page (platform/TexteAnsi.h).
#include <cerrno>

#include "platform/TexteAnsi.h"

namespace plat::textes {

inline constexpr std::string_view InitialisationConnexionImpossible = "Initialisation de la connexion impossible"_ansi;
// %s: the delay in milliseconds.
inline constexpr std::string_view DelaiLectureDepasse = "Délai de lecture dépassé (%s ms)"_ansi;
inline constexpr std::string_view DelaiConnexionDepasse = "Délai de connexion dépassé (%s ms)"_ansi;
inline constexpr std::string_view InitialisationFormulaireImpossible = "Initialisation du formulaire impossible"_ansi;
// %s: the path of a file to send.
inline constexpr std::string_view FichierIntrouvable = "Le fichier <%s> est introuvable"_ansi;
inline constexpr std::string_view FichierIllisible = "Le fichier <%s> est illisible"_ansi;
// FTP client.
inline constexpr std::string_view NonConnecte = "Aucune connexion avec le serveur"_ansi;
inline constexpr std::string_view PortInvalide = "Port invalide : %s"_ansi;
inline constexpr std::string_view NomDossierInvalide = "Nom de dossier invalide : %s"_ansi;
// %s: a local path.
inline constexpr std::string_view FichierImpossibleACreer = "Le fichier <%s> ne peut pas être créé"_ansi;
// %s: a remote file name.
inline constexpr std::string_view NomFichierDistantInvalide = "Nom de fichier distant invalide : %s"_ansi;
// %s: the server's reply (the rule adds that the old remote file stays as it was).
inline constexpr std::string_view EnvoiDisquePlein = "disque plein sur le serveur (réponse : %s)"_ansi;
inline constexpr std::string_view EnvoiRefuse = "envoi refusé par le serveur (réponse : %s)"_ansi;
inline constexpr std::string_view TransfertAnnule = "Transfert annulé"_ansi;
// %s: the server's reply to a rename.
inline constexpr std::string_view RenommageRefuse = "renommage refusé par le serveur (réponse : %s)"_ansi;
// %s: the server's reply to a deletion.
inline constexpr std::string_view SuppressionRefusee = "suppression refusée par le serveur (réponse : %s)"_ansi;
// An upload whose rename failed, as the server was seen afterwards. %s: why the rename (or the
// deletion, or the look at the server) failed, then the names that the text gives, in order.
// The old file was deleted: %s the remote name, the temporary name, the remote name again.
inline constexpr std::string_view EnvoiNonRenomme =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé et la copie envoyée reste entière sur le "
    "serveur sous le nom <%s> : <%s> manque jusqu'à la prochaine publication"_ansi;
// The deletion of the old file got no reply and the server could not be seen since.
inline constexpr std::string_view EnvoiNonRenommeSuppressionCoupee =
    "%s ; la suppression du fichier distant <%s>, à remplacer, a été interrompue et la copie envoyée, entière, "
    "a été laissée sur le serveur sous le nom <%s> : <%s> peut manquer jusqu'à la prochaine publication"_ansi;
// The old file was deleted, and the server could not be seen after the rename failed.
inline constexpr std::string_view EnvoiNonRenommeNonVerifie =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé et la copie envoyée, entière, a été laissée "
    "sur le serveur sous le nom <%s> ; l'état du serveur n'a pas pu être vérifié : <%s> peut manquer jusqu'à la "
    "prochaine publication"_ansi;
// No old file on the server: %s the temporary name, the remote name.
inline constexpr std::string_view EnvoiNonRenommeSansAncien =
    "%s ; la copie envoyée reste entière sur le serveur sous le nom <%s> : <%s> manque jusqu'à la prochaine "
    "publication"_ansi;
// Nothing was deleted and the server could not be seen: %s the remote name, the temporary name.
inline constexpr std::string_view EnvoiNonVerifie =
    "%s ; l'état du serveur n'a pas pu être vérifié : le fichier distant <%s> n'a pas été supprimé et la copie "
    "envoyée peut rester sur le serveur sous le nom <%s>"_ansi;
// The rename failed without a refusal and the old file is seen as it was: %s the remote name.
inline constexpr std::string_view EnvoiNonRenommeAncienGarde = "%s ; le fichier distant <%s> est resté tel qu'il était"_ansi;
// The temporary file is gone or no longer whole: %s the temporary name, the remote name.
inline constexpr std::string_view EnvoiDisparuAncienGarde =
    "%s ; la copie envoyée n'est plus entière sur le serveur sous le nom <%s> : le fichier distant <%s> est "
    "resté tel qu'il était"_ansi;
// The old file was deleted, the upload did not take its place and another file did: %s the
// temporary name, the remote name.
inline constexpr std::string_view EnvoiRemplaceParAutre =
    "%s ; la copie envoyée n'est plus entière sur le serveur sous le nom <%s> et le fichier distant <%s>, "
    "supprimé pour être remplacé, a été recréé par un autre envoi"_ansi;
// Neither the temporary file, whole, nor the remote file is there: %s the temporary name, the
// remote name twice.
inline constexpr std::string_view EnvoiDisparu =
    "%s ; la copie envoyée n'est plus entière sur le serveur sous le nom <%s> et le fichier distant <%s> n'y est "
    "pas : <%s> manque jusqu'à la prochaine publication"_ansi;
// The rename did not answer and the temporary file could not be removed since: %s why, the
// temporary name, the remote name.
inline constexpr std::string_view EnvoiTemporaireNonEfface =
    "%s ; la copie envoyée <%s> n'a pas pu être effacée et peut rester sur le serveur ; le fichier distant <%s> "
    "n'a pas été supprimé"_ansi;
// Its removal refused, the temporary file was overwritten with an empty upload: %s why, the
// temporary name, the remote name.
inline constexpr std::string_view EnvoiTemporaireVide =
    "%s ; la copie envoyée <%s> n'a pas pu être effacée et reste vide sur le serveur ; le fichier distant <%s> "
    "n'a pas été supprimé"_ansi;
// After a failed upload: %s the temporary name.
inline constexpr std::string_view TemporaireVide =
    "la copie envoyée <%s> n'a pas pu être effacée et reste vide sur le serveur"_ansi;
inline constexpr std::string_view TemporaireReste =
    "la copie envoyée <%s> n'a pas pu être effacée et peut rester sur le serveur"_ansi;
// No file under the final name, the last rename without reply: %s why, the temporary name, the
// remote name.
inline constexpr std::string_view EnvoiCopieEntiereOuRenommee =
    "%s ; la copie envoyée, entière, n'a pas été effacée (nom <%s>) : <%s> manque jusqu'à la prochaine "
    "publication, à moins que le renommage interrompu n'ait abouti"_ansi;
// The same once the old file was deleted: %s why, the remote name, the temporary name, the remote name.
inline constexpr std::string_view EnvoiSupprimeCopieEntiereOuRenommee =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé ; la copie envoyée, entière, n'a pas été "
    "effacée (nom <%s>) : <%s> manque jusqu'à la prochaine publication, à moins que le renommage interrompu "
    "n'ait abouti"_ansi;
// A folder holds the final name: %s why, the remote name, the temporary name.
inline constexpr std::string_view EnvoiCibleDossier =
    "%s ; <%s> n'est pas un fichier sur le serveur : rien n'a été remplacé et la copie envoyée <%s> a été "
    "effacée"_ansi;
inline constexpr std::string_view EnvoiCibleDossierCopieRestee =
    "%s ; <%s> n'est pas un fichier sur le serveur : rien n'a été remplacé et la copie envoyée peut rester sur "
    "le serveur sous le nom <%s>"_ansi;
inline constexpr std::string_view EnvoiCibleDossierCopieVide =
    "%s ; <%s> n'est pas un fichier sur le serveur : rien n'a été remplacé et la copie envoyée <%s>, qui n'a pas "
    "pu être effacée, reste vide sur le serveur"_ansi;
// After the deletion of the old file, the final name is taken again: %s why, the remote name,
// the temporary name.
inline constexpr std::string_view EnvoiNomRepris =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé, puis ce nom a été repris sur le serveur, "
    "et la copie envoyée reste entière sur le serveur sous le nom <%s>"_ansi;
// The deletion got no reply and the temporary file is no longer whole: %s why, the temporary
// name, the remote name twice.
inline constexpr std::string_view EnvoiDisparuSuppressionCoupee =
    "%s ; la copie envoyée n'est plus entière sur le serveur sous le nom <%s> et la suppression du fichier "
    "distant <%s> a été interrompue : <%s> peut manquer jusqu'à la prochaine publication"_ansi;
// The rename of the upload to another free name got no reply: %s why, the remote name, the
// temporary name, the other name.
inline constexpr std::string_view EnvoiSondeSansReponse =
    "%s ; le fichier distant <%s> n'a pas été supprimé et la copie envoyée, entière, a été laissée sur le "
    "serveur sous le nom <%s> ou <%s>"_ansi;
// Why a file went straight under its name (the first %s of the texts below).
inline constexpr std::string_view PourquoiDirectRenommages = "renommages refusés par le serveur"_ansi;
inline constexpr std::string_view PourquoiDirectEcrasement =
    "le serveur ne renomme pas sur un fichier existant et n'en permet pas la suppression"_ansi;
// The file was uploaded straight under its name: %s why, the remote name (then the temporary
// name, which could not be removed).
inline constexpr std::string_view EnvoiDirect = "%s : <%s> a été envoyé directement sous son nom"_ansi;
inline constexpr std::string_view EnvoiDirectTemporaireReste =
    "%s : <%s> a été envoyé directement sous son nom ; la copie envoyée <%s> n'a pas pu être effacée et peut "
    "rester sur le serveur"_ansi;
inline constexpr std::string_view EnvoiDirectTemporaireVide =
    "%s : <%s> a été envoyé directement sous son nom ; la copie envoyée <%s> n'a pas pu être effacée et reste "
    "vide sur le serveur"_ansi;
// %s: the server's reply to that upload.
inline constexpr std::string_view EnvoiDirectRefuse = "envoi refusé par le serveur (réponse : %s)"_ansi;
// That upload failed: %s why it failed, why it was made, the remote name twice (then the
// temporary name, kept whole).
inline constexpr std::string_view EnvoiDirectInacheve =
    "%s ; %s, l'envoi direct sous le nom <%s> n'a pas abouti : <%s> peut être incomplet ou manquer jusqu'à la "
    "prochaine publication ; la copie envoyée reste entière sur le serveur sous le nom <%s>"_ansi;
inline constexpr std::string_view EnvoiDirectInacheveSansCopie =
    "%s ; %s, l'envoi direct sous le nom <%s> n'a pas abouti : <%s> peut être incomplet ou manquer jusqu'à la "
    "prochaine publication"_ansi;
// A rename of the upload got no reply and the old file was not deleted: %s why, the remote name,
// the temporary name (never removed: the rename may still land).
inline constexpr std::string_view EnvoiRenommageEnSuspens =
    "%s ; le fichier distant <%s> n'a pas été supprimé et, si le renommage resté sans réponse aboutit encore, "
    "sera remplacé par la copie envoyée, laissée entière sur le serveur sous le nom <%s>"_ansi;
// Before any data: an empty file under the temporary name, renamed to another name, tells
// whether renames work. %s: the server's reply.
inline constexpr std::string_view EssaiEnvoiRefuse =
    "envoi d'un fichier vide d'essai refusé par le serveur (réponse : %s)"_ansi;
inline constexpr std::string_view RenommageEssaiRefuse = "renommage d'essai refusé par le serveur (réponse : %s)"_ansi;
// The trial failed, nothing sent: %s why, the remote name.
inline constexpr std::string_view EssaiEchoue =
    "%s ; rien n'a été envoyé : le fichier distant <%s> n'a pas été touché"_ansi;
// The same, an empty file may stay: %s why, the remote name, the temporary name (then the other one).
inline constexpr std::string_view EssaiEchoueVideReste =
    "%s ; rien n'a été envoyé : le fichier distant <%s> n'a pas été touché ; un fichier vide peut rester sur le "
    "serveur sous le nom <%s>"_ansi;
inline constexpr std::string_view EssaiEchoueVideResteDeux =
    "%s ; rien n'a été envoyé : le fichier distant <%s> n'a pas été touché ; un fichier vide peut rester sur le "
    "serveur sous le nom <%s> ou <%s>"_ansi;
// The data upload failed before any rename: %s why, the remote name.
// The data upload failed before any rename: %s why, the remote name (whether it was there or not).
inline constexpr std::string_view EnvoiEchoueNonTouche = "%s ; le fichier distant <%s> n'a pas été touché"_ansi;
// What the server shows after the trial's rename was refused could not be read.
inline constexpr std::string_view EtatNonVerifie = "l'état du serveur n'a pas pu être vérifié"_ansi;
// %s: the limit in bytes.
inline constexpr std::string_view ReponseTropLongue = "Réponse du serveur trop longue (plus de %s octets)"_ansi;
// Why a file could not be written (RaisonEchecEcriture).
inline constexpr std::string_view DisquePlein = "disque plein";
inline constexpr std::string_view FichierLectureSeule = "fichier en lecture seule";
inline constexpr std::string_view DossierLectureSeule = "dossier en lecture seule";
// Why a file operation failed, by its system error (RaisonSysteme).
struct RaisonErreurSysteme {
    int erreur;
    std::string_view texte;
};
inline constexpr RaisonErreurSysteme RaisonsSysteme[] = {
    {EPERM, "opération refusée par le système"_ansi},
    {ENOENT, "fichier ou dossier introuvable"},
    {EINTR, "opération interrompue"_ansi},
    {EIO, "erreur de lecture ou d'écriture du disque"_ansi},
    {ENXIO, "périphérique absent"_ansi},
    {EBADF, "fichier non ouvert"},
    {EAGAIN, "fichier verrouillé ou ressource momentanément indisponible"_ansi},
    {ENOMEM, "mémoire insuffisante"_ansi},
    {EACCES, "accès refusé"_ansi},
    {EBUSY, "fichier ou dossier en cours d'utilisation"},
    {EEXIST, "un fichier ou un dossier de ce nom existe déjà"_ansi},
    {EXDEV, "déplacement impossible d'un disque à un autre"_ansi},
    {ENODEV, "périphérique absent"_ansi},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"_ansi},
    {EISDIR, "un dossier porte ce nom"},
    {EINVAL, "opération impossible sur ce fichier"_ansi},
    {ENFILE, "trop de fichiers ouverts sur le système"_ansi},
    {EMFILE, "trop de fichiers ouverts par le programme"},
    {ETXTBSY, "fichier en cours d'exécution"_ansi},
    {EFBIG, "fichier trop grand"},
    {ENOSPC, "disque plein"},
    {ESPIPE, "positionnement impossible dans ce fichier"},
    {EROFS, "disque en lecture seule"},
    {EMLINK, "trop de liens ou de sous-dossiers"},
    {EPIPE, "tube fermé"_ansi},
    {ERANGE, "valeur hors limites"},
    {EDEADLK, "verrou en interblocage"},
    {ENAMETOOLONG, "nom trop long"},
    {ENOLCK, "aucun verrou disponible"},
    {ENOSYS, "opération non prise en charge par le système"_ansi},
    {ENOTEMPTY, "dossier non vide"},
    {ELOOP, "lien symbolique non suivi, ou trop de liens en chaîne"_ansi},
    {EOVERFLOW, "fichier trop grand pour être traité"_ansi},
    {EILSEQ, "nom de fichier invalide pour ce disque"},
    {EOPNOTSUPP, "opération non prise en charge par ce disque"_ansi},
    {ETIMEDOUT, "délai dépassé"_ansi},
    {ESTALE, "fichier d'un partage réseau devenu invalide"_ansi},
    {EDQUOT, "quota de disque atteint"},
    {ECANCELED, "opération annulée"_ansi},
#ifdef EUCLEAN
    {EUCLEAN, "système de fichiers endommagé"_ansi},
#endif
};
// Any other error; %s: its number.
inline constexpr std::string_view FmtErreurSysteme = "erreur système n° %s"_ansi;

// Failures of a network request (RaisonsReseau). %s: the place, "<host> (port <port>)".
inline constexpr std::string_view ReseauConnexionRefusee =
    "Connexion refusée par %s : aucun serveur n'y attend de connexion, ou un pare-feu la rejette"_ansi;
inline constexpr std::string_view ReseauInjoignable =
    "Hôte injoignable : aucune route du réseau ne mène à %s depuis ce poste"_ansi;
inline constexpr std::string_view ReseauConnexionImpossible = "Connexion impossible avec %s"_ansi;
// %s: the place, why (a system error's RaisonSysteme, or another short reason).
inline constexpr std::string_view ReseauConnexionImpossibleRaison = "Connexion impossible avec %s : %s"_ansi;
// %s: the place, the delay in milliseconds.
inline constexpr std::string_view ReseauDelaiConnexion =
    "Aucune réponse de %s : délai de connexion dépassé (%s ms)"_ansi;
inline constexpr std::string_view ReseauDelaiResolution =
    "Nom d'hôte non résolu à temps : %s ; délai de connexion dépassé (%s ms)"_ansi;
inline constexpr std::string_view ReseauDelaiReponse =
    "Le serveur %s n'a pas répondu à temps : délai de lecture dépassé (%s ms)"_ansi;
inline constexpr std::string_view ReseauNomInconnu =
    "Nom d'hôte inconnu : %s ne correspond à aucune adresse ; vérifiez le nom du serveur"_ansi;
// %s: the place, then the server's reply.
inline constexpr std::string_view ReseauIdentificationRefusee =
    "Le serveur %s a refusé l'identifiant ou le mot de passe (réponse : %s)"_ansi;
inline constexpr std::string_view ReseauIdentificationRefuseeSansReponse =
    "Le serveur %s a refusé l'identifiant ou le mot de passe"_ansi;
// %s: the place, the command's verb, the server's reply.
inline constexpr std::string_view ReseauCommandeRefusee = "Le serveur %s a refusé la commande %s (réponse : %s)"_ansi;
// %s: the place, the server's reply.
inline constexpr std::string_view ReseauRequeteRefusee = "Le serveur %s a refusé la demande (réponse : %s)"_ansi;
inline constexpr std::string_view ReseauRequeteRefuseeSansReponse = "Le serveur %s a refusé la demande"_ansi;
inline constexpr std::string_view ReseauDossierRefuse = "Le serveur %s a refusé l'accès au dossier (réponse : %s)"_ansi;
inline constexpr std::string_view ReseauFichierRefuse = "Le serveur %s a refusé l'accès au fichier (réponse : %s)"_ansi;
inline constexpr std::string_view ReseauEnvoiRefuse = "Le serveur %s a refusé l'envoi du fichier (réponse : %s)"_ansi;
inline constexpr std::string_view ReseauDisquePlein =
    "Le serveur %s n'a plus de place pour le fichier (réponse : %s)"_ansi;
inline constexpr std::string_view ReseauConnexionPerdue =
    "Connexion perdue avec le serveur %s : elle a été coupée avant la fin de l'échange"_ansi;
inline constexpr std::string_view ReseauFermeSansReponse = "Le serveur %s a fermé la connexion sans répondre"_ansi;
inline constexpr std::string_view ReseauTransfertIncomplet =
    "Transfert incomplet : le serveur %s a fermé la connexion de données avant la fin"_ansi;
inline constexpr std::string_view ReseauReponseIncomprehensible =
    "Réponse incompréhensible du serveur %s : ce n'est peut-être pas un serveur %s"_ansi;
inline constexpr std::string_view ReseauTlsRefuse =
    "Le serveur %s refuse le chiffrement TLS (AUTH TLS non pris en charge, réponse : %s)"_ansi;
inline constexpr std::string_view ReseauTlsRefuseSansReponse =
    "Le serveur %s refuse le chiffrement TLS (AUTH TLS non pris en charge)"_ansi;
inline constexpr std::string_view ReseauTlsEchec =
    "Échec de la négociation TLS avec le serveur %s : aucune connexion chiffrée n'a pu être établie (versions ou "
    "chiffrements de TLS sans accord, ou pas de TLS sur ce port)"_ansi;
// %s: the place, why the certificate is not trusted (below).
inline constexpr std::string_view ReseauCertificatNonReconnu =
    "Certificat du serveur %s non reconnu : %s. Faites reconnaître par le système l'autorité de certification de "
    "l'hébergeur, ou demandez à l'hébergeur un certificat signé par une autorité reconnue ; un certificat non "
    "reconnu n'est jamais accepté"_ansi;
inline constexpr std::string_view CertificatAutoSigne =
    "il est auto-signé, aucune autorité de certification reconnue par le système ne le garantit"_ansi;
inline constexpr std::string_view CertificatAutoriteInconnue =
    "l'autorité de certification qui l'a signé est inconnue du système"_ansi;
inline constexpr std::string_view CertificatExpire = "il a expiré"_ansi;
inline constexpr std::string_view CertificatPasEncoreValide =
    "il n'est pas encore valide (ou l'horloge de ce poste est en retard)"_ansi;
inline constexpr std::string_view CertificatRevoque = "il a été révoqué"_ansi;
inline constexpr std::string_view CertificatInvalide = "il n'a pas pu être vérifié"_ansi;
// %s: the place, the host name.
inline constexpr std::string_view ReseauCertificatAutreNom =
    "Certificat du serveur %s non reconnu : il ne porte pas le nom %s. Indiquez le nom d'hôte que porte le "
    "certificat, ou demandez à l'hébergeur un certificat à ce nom ; un certificat non reconnu n'est jamais "
    "accepté"_ansi;
inline constexpr std::string_view ReseauAutoritesIllisibles =
    "Le fichier des autorités de certification est illisible : le certificat du serveur %s n'a pas pu être "
    "vérifié"_ansi;
inline constexpr std::string_view ReseauDonneesPassif =
    "La connexion de données avec le serveur %s n'a pas pu s'ouvrir (mode passif) : un pare-feu la bloque "
    "peut-être"_ansi;
inline constexpr std::string_view ReseauDonneesActif =
    "Le serveur %s n'a pas ouvert la connexion de données vers ce poste (mode actif) : essayez le mode passif"_ansi;
inline constexpr std::string_view ReseauTropDeRedirections = "Trop de redirections depuis le serveur %s"_ansi;
inline constexpr std::string_view ReseauAdresseInvalide = "Adresse invalide ou protocole non pris en charge"_ansi;
inline constexpr std::string_view ReseauLectureLocale = "Lecture du fichier local impossible pendant l'envoi vers %s"_ansi;
inline constexpr std::string_view ReseauEcritureLocale =
    "Écriture impossible sur ce poste des données reçues de %s"_ansi;
inline constexpr std::string_view ReseauMemoire = "Mémoire insuffisante pour l'échange avec %s"_ansi;
// %s: the place, libcurl's error number.
inline constexpr std::string_view ReseauEchec = "Échec de l'échange avec le serveur %s (erreur réseau %s)"_ansi;
// %s: libcurl's code of a failure of its multi interface.
inline constexpr std::string_view ReseauEchecInterne = "Échec interne de l'échange réseau (code %s)"_ansi;
// %s: the host, the port.
inline constexpr std::string_view ReseauLieu = "%s (port %s)"_ansi;

// The questions of a web page shown in the program (alert, confirm, prompt, leaving the page).
inline constexpr std::string_view TitreQuestionPage = "Question de la page";
inline constexpr std::string_view QuitterPage =
    "Voulez-vous vraiment quitter cette page ? Les modifications que vous avez faites pourraient ne pas être "
    "enregistrées."_ansi;
// Why a picture cannot be shown (RaisonImageIllisible); %s: its path. A missing or unreadable
// file reads FichierIntrouvable or FichierIllisible.
inline constexpr std::string_view FmtImageFormatInconnu = "Le fichier <%s> n'est pas une image d'un format reconnu"_ansi;
inline constexpr std::string_view FmtImageEndommagee = "L'image <%s> est endommagée"_ansi;
// A background task (TravailFond) that could not start; %s: why (below, or RaisonSysteme).
inline constexpr std::string_view TacheFondImpossible = "Impossible de lancer une tâche de fond : %s"_ansi;
inline constexpr std::string_view RessourcesSystemeEpuisees = "ressources du système épuisées"_ansi;
// Why an operation stopped on an exception.
inline constexpr std::string_view MemoireInsuffisante = "mémoire insuffisante"_ansi;
inline constexpr std::string_view ErreurInattendue = "erreur inattendue"_ansi;

} // namespace plat::textes
