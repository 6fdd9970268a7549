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
// The upload's copy gone at its rename over the file (%s: the server's reply).
inline constexpr std::string_view CopieDisparue =
    "la copie cachée de l'envoi a disparu avant d'être renommée sur le fichier, sans doute retirée par une autre "
    "publication en même temps (réponse : %s)"_ansi;
// Why the files of a folder go straight under their name (%s: the server's reply).
inline constexpr std::string_view PourquoiDirectCaches =
    "le serveur refuse d'y créer un fichier caché d'essai (réponse : %s)"_ansi;
inline constexpr std::string_view PourquoiDirectCopie =
    "le serveur refuse d'y créer la copie cachée de l'envoi (réponse : %s)"_ansi;
inline constexpr std::string_view PourquoiDirectRenommages =
    "le serveur ne renomme pas un fichier sur un autre (réponse : %s)"_ansi;
// The trial's rename refused, its source not seen afterwards.
inline constexpr std::string_view PourquoiDirectEssaiRefuse =
    "le serveur a refusé de renommer un fichier d'essai sur un autre (réponse : %s)"_ansi;
// The trial's source gone at each of its renames (taken by another trial running at once).
inline constexpr std::string_view PourquoiDirectEssaiDerange =
    "l'essai n'a pas pu dire si le serveur renomme un fichier sur un autre, ses fichiers ayant disparu à chaque "
    "fois, sans doute pris par une autre publication en même temps (réponse : %s)"_ansi;
// The file went straight under its name: %s why, the remote name.
inline constexpr std::string_view EnvoiDirect =
    "%s : <%s> a été envoyé directement sous son nom, pas en une seule étape"_ansi;
// What the remote file holds after an upload that did not go in place (%s: the remote name).
inline constexpr std::string_view FichierNonTouche = "le fichier distant <%s> n'a pas été touché"_ansi;
inline constexpr std::string_view FichierManquant = "le fichier distant <%s> manque sur le serveur"_ansi;
// Its deletion got no reply (see EffacementEnSuspens).
inline constexpr std::string_view FichierAncienOuManquant =
    "le fichier distant <%s> est resté tel qu'il était ou manque sur le serveur"_ansi;
inline constexpr std::string_view FichierAncienOuNouveau =
    "le fichier distant <%s> a gardé son ancien contenu ou reçu le nouveau"_ansi;
inline constexpr std::string_view FichierManquantOuNouveau =
    "le fichier distant <%s> manque sur le serveur ou a reçu le nouveau contenu"_ansi;
// %s: the remote name twice.
inline constexpr std::string_view FichierDirectIncomplet =
    "l'envoi direct sous le nom <%s> n'a pas abouti : <%s> peut être incomplet jusqu'à la prochaine publication"_ansi;
// The file deleted before, the write's outcome unknown: %s the remote name twice.
inline constexpr std::string_view FichierDirectManquantOuIncomplet =
    "l'envoi direct sous le nom <%s> n'a pas abouti : <%s> peut manquer sur le serveur, être incomplet ou avoir "
    "reçu le nouveau contenu entier"_ansi;
inline constexpr std::string_view FichierIncomplet =
    "l'envoi de <%s> n'a pas abouti : <%s> peut être incomplet jusqu'à la prochaine publication"_ansi;
// A folder holds the remote name: %s why, the remote name.
inline constexpr std::string_view EnvoiCibleDossier = "%s ; <%s> n'est pas un fichier sur le serveur"_ansi;
// A command without reply may still land: %s the remote name (then the copy the rename moves).
inline constexpr std::string_view EnvoiDirectTardif =
    "le serveur peut encore achever plus tard l'envoi resté sans réponse, même après une autre publication, et "
    "changer <%s>"_ansi;
inline constexpr std::string_view RenommageTardif =
    "le serveur peut encore effectuer plus tard le renommage resté sans réponse, même après une autre "
    "publication : <%s> prendrait alors le contenu de la copie <%s>"_ansi;
// A copy an earlier upload left could not be set aside: %s its name, the remote name.
inline constexpr std::string_view AncienneCopieEnSuspens =
    "la copie <%s> laissée par un envoi précédent n'a pas pu être écartée : si le serveur effectue encore son "
    "renommage resté sans réponse, elle remplacera <%s>"_ansi;
// The folder could not be looked at for such copies (said once a folder): %s the remote name.
inline constexpr std::string_view RestesNonCherches =
    "les copies que d'éventuels envois précédents interrompus ont pu laisser dans ce dossier n'ont pas pu être "
    "cherchées : si le serveur effectue encore un renommage resté sans réponse, <%s>, ou un autre fichier envoyé "
    "ensuite dans ce dossier, peut reprendre un contenu plus ancien"_ansi;
// The deletion of the file before its upload got no reply: %s the remote name.
inline constexpr std::string_view EffacementEnSuspens =
    "la suppression de <%s> demandée avant l'envoi est restée sans réponse : le serveur a pu l'effectuer, ou peut "
    "encore l'effectuer, même après cet envoi"_ansi;
// A hidden name left on the server: %s what it holds (below), its name.
inline constexpr std::string_view NomLaisseCertain = "%s reste sur le serveur sous le nom <%s>"_ansi;
inline constexpr std::string_view NomLaissePossible = "%s peut rester sur le serveur sous le nom <%s>"_ansi;
inline constexpr std::string_view LaisseVide = "un fichier vide"_ansi;
inline constexpr std::string_view LaisseEntiere = "la copie envoyée, entière,"_ansi;
inline constexpr std::string_view LaisseEntiereOuVide = "la copie envoyée, entière ou vidée,"_ansi;
inline constexpr std::string_view LaissePartielle = "une partie de la copie envoyée"_ansi;
inline constexpr std::string_view LaisseAncienne = "la copie d'un envoi précédent"_ansi;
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

// Several files saved as one (EcritureGroupee). %s: the file that failed, and why.
inline constexpr std::string_view EcrituresAucune = "Écriture impossible dans %s : aucun fichier n'a été modifié"_ansi;
inline constexpr std::string_view EcrituresDifferees =
    "Enregistrement inachevé : %s n'a pas encore reçu son nouveau contenu ; il le recevra au prochain démarrage "
    "du programme"_ansi;
// %s: the file that failed and why, then the files that have their new content.
inline constexpr std::string_view EcrituresPartielles =
    "Enregistrement inachevé : %s n'a pas été modifié ; ont reçu leur nouveau contenu : %s"_ansi;
// A group that another program's save kept from the program folder: the wait ran out (%s: the
// program folder, then the seconds waited) or the user stopped it (%s: the program folder).
inline constexpr std::string_view EcrituresEmpechees =
    "Enregistrement non effectué : un autre programme enregistrait dans le dossier du programme %s et ne l'a "
    "pas libéré en %s secondes. Cet enregistrement n'a modifié aucun de ses fichiers ; réessayez une fois "
    "l'enregistrement de l'autre programme terminé."_ansi;
inline constexpr std::string_view EcrituresAttenteArretee =
    "Enregistrement non effectué : vous avez cessé d'attendre la fin de l'enregistrement d'un autre programme "
    "dans le dossier du programme %s. Cet enregistrement n'a modifié aucun de ses fichiers ; réessayez une fois "
    "l'enregistrement de l'autre programme terminé."_ansi;
// Files saved together that could not be read as one. %s: the files, the program folder, the
// seconds waited.
inline constexpr std::string_view LectureEmpechee =
    "Lecture impossible de %s : un autre programme enregistrait dans le dossier du programme %s et ne l'a pas "
    "libéré en %s secondes. Réessayez une fois l'enregistrement de l'autre programme terminé."_ansi;
// The window while another program's save holds the program folder. %s: the program folder.
inline constexpr std::string_view AttenteAutreProgramme =
    "Un autre programme enregistre dans le dossier du programme %s : attente de la fin de son "
    "enregistrement…"_ansi;
inline constexpr std::string_view AttenteAutreProgrammeAnnulable =
    "Un autre programme enregistre dans le dossier du programme %s : attente de la fin de son enregistrement… "
    "Annuler abandonne cet enregistrement-ci sans rien modifier."_ansi;
inline constexpr std::string_view TitreAttenteAutreProgramme = "Attente d'un autre programme"_ansi;
inline constexpr std::string_view AnnulerAttente = "Annuler"_ansi;
// The groups that a kill cut short, settled at the next start. %s: the files.
inline constexpr std::string_view ReglementAcheve = "Un enregistrement interrompu a été achevé : %s"_ansi;
inline constexpr std::string_view ReglementEnAttente =
    "Un enregistrement interrompu n'a pas pu être achevé pour %s ; il le sera au prochain démarrage du programme"_ansi;
inline constexpr std::string_view ReglementLaisse =
    "Un enregistrement interrompu n'a pas été achevé pour %s : modifiés depuis, ces fichiers restent tels quels"_ansi;
inline constexpr std::string_view ReglementDossierAbsent =
    "Un enregistrement interrompu n'a pas pu être achevé pour %s : ce dossier n'est plus à cet emplacement "
    "(déplacé, renommé ou sur un disque absent) ; il le sera au premier démarrage du programme qui l'y "
    "retrouvera"_ansi;
// Records of the program folder that nothing proves the program wrote. %s: their paths.
inline constexpr std::string_view ReglementNonProuve =
    "Le dossier du programme contient un relevé d'enregistrement interrompu que rien ne prouve venir de ce "
    "programme (%s) : il n'est pas appliqué et reste tel quel ; supprimez-le s'il ne vous sert pas"_ansi;
// Saves of several files that cannot be all or none. %s: why (below), then what to do.
inline constexpr std::string_view EcrituresSansGarantie =
    "Les enregistrements de plusieurs fichiers à la fois (paramètres généraux, sites) ne sont pas garantis "
    "complets : %s. Un tel enregistrement interrompu par un arrêt brutal du programme ou de l'ordinateur "
    "pourrait n'avoir modifié qu'une partie de ses fichiers, sans que le programme puisse le compléter ni "
    "le signaler au démarrage suivant. Pour y remédier : %s."_ansi;
// %s: the program folder (and why).
inline constexpr std::string_view SansReleve =
    "le dossier du programme %s ne peut pas recevoir le relevé des enregistrements en cours"_ansi;
inline constexpr std::string_view SansVerrou = "le dossier du programme %s ne peut pas être verrouillé"_ansi;

// Why the program folder has no key (RaisonCleAbsente). %s: the key's path (and why).
inline constexpr std::string_view CleEstDossier = "%s est un dossier et non la clé du programme"_ansi;
inline constexpr std::string_view CleEstLien = "%s est un lien symbolique et non la clé du programme"_ansi;
inline constexpr std::string_view CleAutreFichier = "%s n'est pas un fichier ordinaire et non la clé du programme"_ansi;
inline constexpr std::string_view CleIllisible = "la clé du programme %s ne peut pas être lue"_ansi;
// %s: the key's path.
inline constexpr std::string_view CleLectureRefusee =
    "la clé du programme %s ne peut pas être lue : votre compte n'a pas le droit de lire ce fichier"_ansi;
inline constexpr std::string_view CleImpossible = "la clé du programme %s ne peut pas être créée"_ansi;
// What to do. %s: the key's path, or the program folder.
inline constexpr std::string_view CleARetirer =
    "retirez %s (le programme n'y touche pas) ; une nouvelle clé sera créée à sa prochaine utilisation"_ansi;
inline constexpr std::string_view CleAutreCompte =
    "lancez le programme avec un dossier du programme propre à votre compte plutôt que %s (chaque compte du "
    "système a besoin du sien)"_ansi;
inline constexpr std::string_view CleDisqueALire =
    "vérifiez que le disque du dossier du programme %s est présent et lisible, puis relancez le programme"_ansi;
inline constexpr std::string_view CleDossierInscriptible =
    "donnez à votre compte le droit d'écrire dans le dossier du programme %s"_ansi;

} // namespace plat::textes
