/*
 * Keeps the French wording of the site-connection and e-mail dialogs apart from the code that
 * shows it. The constants are string views on literals, so they own no memory and can be read at
 * any time without an order of initialisation to respect. Site and e-mail texts sit in two
 * namespaces because both need names such as Port and MotPasse. A text with %s has to be completed
 * before it is displayed, as the site list does for its deletion question.
 */
#pragma once
// Texts of the site-connection and e-mail dialogs, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::sites {
using namespace plat::litteraux;

// Checks of the site dialog.
inline constexpr std::string_view NomConnexionObligatoire = "Nom connexion obligatoire"_ansi;
// The site dialog is handed the whole list of sites beside the one being edited, which is what a
// test for a name already taken needs.
inline constexpr std::string_view NomConnexionExistante = "Nom connexion déjà existante"_ansi;
inline constexpr std::string_view AdresseBDDObligatoire = "Adresse IP base de données obligatoire"_ansi;
inline constexpr std::string_view NomBDDObligatoire = "Nom de la base de données obligatoire"_ansi;
inline constexpr std::string_view UrlObligatoire = "L'url http Vantortool est obligatoire"_ansi;
// With ";" stored as the token %pointVirgule%, a typed token would read back as ";". The second
// case is subtler: "%pointVirgule;" would be stored as "%pointVirgule%pointVirgule%", whose first
// token ends at the second "%", so it would read back as ";pointVirgule%". The two literals are
// joined before _ansi applies, so one suffix at the end is enough, and the space before the line
// break must stay.
inline constexpr std::string_view JetonPointVirgule =
    "Les paramètres d'un site ne peuvent pas contenir le texte %pointVirgule%, ni son début suivi d'un "
    "point-virgule : ils seraient relus autrement"_ansi;

// The list dialog; %s: the site's name.
inline constexpr std::string_view TitreListeSites = "Paramètres sites WEB"_ansi;
inline constexpr std::string_view TitreSite = "Propriétés site WEB"_ansi;
inline constexpr std::string_view Suppression = "Suppression"_ansi;
// The angle brackets show where the name starts and ends, which matters for a name with spaces in
// it or an empty one.
inline constexpr std::string_view ConfirmeSuppressionSite = "Confirmer la suppression de la connexion au site <%s>"_ansi;
// The list dialog passes the six column captions as its header in this order, and its rows are
// filled by column number from 0 (name) to 5 (local). Moving a heading there means renumbering the
// cells too.
inline constexpr std::string_view ColonneNom = "Nom"_ansi;
inline constexpr std::string_view ColonneHost = "Host"_ansi;
inline constexpr std::string_view ColonneNomBDD = "Nom BDD"_ansi;
inline constexpr std::string_view ColonnePort = "Port"_ansi;
inline constexpr std::string_view ColonneLogin = "Login"_ansi;
// The cells under this heading hold an "X" for a site flagged as the settings connection and stay
// empty for the others.
inline constexpr std::string_view ColonneLocal = "Local"_ansi;
inline constexpr std::string_view Ajouter = "Ajouter"_ansi;
inline constexpr std::string_view Modifier = "Modifier"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer"_ansi;
// Spelled "Ok" here but "OK" in textes::choix: each namespace has its own constant, so changing
// one leaves the other dialogs as they are.
inline constexpr std::string_view Ok = "Ok"_ansi;
inline constexpr std::string_view Annuler = "Annuler"_ansi;

// The site dialog.
inline constexpr std::string_view NomCle = "Nom clé :"_ansi;
// The message MiseAJourLocaleSansSite in dossier/Textes.h quotes this caption word for word to
// tell the user which box to tick, so the two must be changed together.
inline constexpr std::string_view ConnexionLocale = "Connexion utilisée pour le paramétrage"_ansi;
inline constexpr std::string_view TitreBDD = "Paramètres BASE DE DONNEES"_ansi;
inline constexpr std::string_view Hote = "Hôte :"_ansi;
inline constexpr std::string_view IndicationHoteBDD = "Ex: 127.0.0.1"_ansi;
inline constexpr std::string_view Port = "Port :"_ansi;
// 3306 is the port a MySQL server listens on by default.
inline constexpr std::string_view IndicationPortBDD = "Ex: 3306 pour MySQL"_ansi;
inline constexpr std::string_view NomBDD = "Nom BDD :"_ansi;
inline constexpr std::string_view Utilisateur = "Utilisateur :"_ansi;
inline constexpr std::string_view IndicationLogin = "Ex: root"_ansi;
inline constexpr std::string_view MotPasse = "Mot de passe :"_ansi;
inline constexpr std::string_view MotPasseChiffre = "Mot de passe chiffré"_ansi;
inline constexpr std::string_view EnClair = "Afficher les caractères en clair"_ansi;
inline constexpr std::string_view TitreHTTPLocaux = "Paramètres HTTP - LOCAUX"_ansi;
inline constexpr std::string_view TitreHTTPDistants = "Paramètres HTTP - DISTANTS"_ansi;
inline constexpr std::string_view Url = "Url Vantortool :"_ansi;
inline constexpr std::string_view IndicationUrl = "Ex: http://127.0.0.1/vantortool"_ansi;
inline constexpr std::string_view NoteUrl =
    "Un port autre que 80 s'écrit dans l'url après l'hôte (ex: http://127.0.0.1:8080/vantortool)"_ansi;
inline constexpr std::string_view ForcerHTTPS = "Forcer en HTTPS"_ansi;
inline constexpr std::string_view TitrePublication = "Paramètres de publication"_ansi;
inline constexpr std::string_view TypeTransfert =
    "Type de transfert entre le site de paramétrage et ce site distant"_ansi;
inline constexpr std::string_view TransfertFTP = "FTP"_ansi;
inline constexpr std::string_view TransfertRepertoire = "Répertoire distant"_ansi;
inline constexpr std::string_view Identifiant = "Identifiant :"_ansi;
inline constexpr std::string_view RepertoireRootFTP = "Répertoire VantorTool  (à partir de la racine FTP) :"_ansi;
// The path starts at the root the FTP server presents, not at the root of the server's disk.
inline constexpr std::string_view IndicationRepertoire =
    "Répertoire relatif à partir de la racine FTP : ex: /vantortool"_ansi;
inline constexpr std::string_view Protocole = "Protocole :"_ansi;
// In passive mode the client opens the data connection as well, so a firewall or address
// translation on its side does not have to let an incoming connection through.
inline constexpr std::string_view ModePassif = "Mode de transfert passif (Mode passif conseillé)"_ansi;
inline constexpr std::string_view ClePublique = "Fichier contenant la clé publique : (facultatif)"_ansi;
inline constexpr std::string_view Fichier = "Fichier"_ansi;
inline constexpr std::string_view RepertoireDistant = "Répertoire du site distant :"_ansi;
// Each backslash is doubled for the compiler: "\\\\SERVEUR" is shown as \\SERVEUR and
// "w:\\repertoire" as w:\repertoire. Halving them would turn \r into a carriage return.
inline constexpr std::string_view AvertissementRepSite =
    "Chemin complet : w:\\repertoire... ou chemin UNC \\\\SERVEUR\\chemin... (Attention les répertoires doivent "
    "être partagés et le répertoire de base contenant vantortool doit être indiqué - exemple "
    "\\\\SERVEUR\\www\\vantortool)"_ansi;

} // namespace textes::sites

namespace textes::email {
using namespace plat::litteraux;

// This page set has its own Port and MotPasse; their wording equals that in textes::sites, but an
// edit to one does not reach the other.
inline constexpr std::string_view Titre = "Propriétés e-mail"_ansi;
inline constexpr std::string_view HostObligatoire = "Adresse du serveur SMTP obligatoire"_ansi;
inline constexpr std::string_view PageServeurs = "Serveurs e-mail"_ansi;
inline constexpr std::string_view PageEmailing = "Comptes pour \"e-mailing\""_ansi;
inline constexpr std::string_view PageNotification = "Compte pour \"notifications\""_ansi;
inline constexpr std::string_view TypeServeur = "Type de serveur e-mail utilisé"_ansi;
inline constexpr std::string_view ServeurPersonnalise = "Serveur personnalisé"_ansi;
inline constexpr std::string_view ServeurPhpIni = "Serveur défini dans php.ini"_ansi;
// The two explanations come in the opposite order to the two choices above: this one belongs to
// ServeurPhpIni, the next to ServeurPersonnalise.
inline constexpr std::string_view InfoPhpIni =
    "Utilisation du serveur local tel qu'il est paramétré dans le fichier php.ini"_ansi;
inline constexpr std::string_view InfoPersonnalise =
    "Utilisation d'un serveur distant selon les paramètres ci-dessus. Il est nécessaire de configurer les "
    "comptes de chaque utilisateur"_ansi;
inline constexpr std::string_view ParametresSMTP = "Paramètres du serveur SMTP (utilisé pour l'envoi des e-mails)"_ansi;
// Tells the user that the login is taken from each user's own record, which is why
// InfoPersonnalise asks for every user's account to be configured.
inline constexpr std::string_view LoginSMTP =
    "Utilise le nom d'utilisateur d'e-mail et le mot de passe e-mail paramétrés dans la fiche utilisateur"_ansi;
inline constexpr std::string_view AdresseSMTP = "Adresse du serveur SMTP :"_ansi;
inline constexpr std::string_view Port = "Port :"_ansi;
// 25 is the standard SMTP port; encrypted connections commonly use 465 or 587 instead.
inline constexpr std::string_view ExemplePort = "Exemple : 25"_ansi;
inline constexpr std::string_view ConnexionChiffree = "Utiliser le type de connexion chiffrée suivant :"_ansi;
inline constexpr std::string_view Aucune = "Aucune"_ansi;
inline constexpr std::string_view Authentification = "Authentification requise par mot de passe lors de la connexion"_ansi;
// Without the certificate check the exchange can still be encrypted, but the server's identity is
// not verified, so a self-signed certificate is accepted.
inline constexpr std::string_view DesactiverCertificat = "Désactiver le contrôle du certificat"_ansi;
inline constexpr std::string_view Debug = "Activer le mode DEBUG (Affichage de tous les messages)"_ansi;
inline constexpr std::string_view ImapSent = "Paramètres IMAP du dossier envoyé :"_ansi;
inline constexpr std::string_view SyntaxeImapSent =
    "Syntaxe : {Adresse IMAP:Port}INBOX.Sent   (Sent étant le nom de la boîte aux lettres d'envoi)"_ansi;
// 143 is the plain IMAP port and 993 the one for IMAP over TLS, so only the second example carries
// /ssl.
inline constexpr std::string_view ExemplesImapSent =
    "Exemples : {imap.exemple.fr:143}INBOX/Sent   {imap.exemple.fr:993/ssl}INBOX/Sent"_ansi;
inline constexpr std::string_view CompteUndelivered = "Compte de réception des e-mails non livrés"_ansi;
inline constexpr std::string_view NomUtilisateur = "Nom de l'utilisateur :"_ansi;
inline constexpr std::string_view MotPasse = "Mot de passe :"_ansi;
inline constexpr std::string_view ParametresImap = "Paramètres IMAP :"_ansi;
// The folder stops at INBOX because non-delivery notices arrive as ordinary incoming mail.
inline constexpr std::string_view SyntaxeImapUndelivered =
    "Syntaxe : {Adresse IMAP:Port}INBOX   Exemple : {imap.exemple.fr:993/ssl}INBOX"_ansi;
inline constexpr std::string_view AdresseEmail = "Adresse e-mail :"_ansi;
inline constexpr std::string_view CompteEmailing = "Compte utilisé pour l'envoi d'un e-mailing"_ansi;
inline constexpr std::string_view Expediteur = "E-mail expéditeur  :"_ansi;
inline constexpr std::string_view RepondreA = "E-mail répondre à  :"_ansi;
inline constexpr std::string_view NomEnClair = "Nom expéditeur en clair : "_ansi;
inline constexpr std::string_view SmtpSpecifique = "Serveur SMTP spécifique"_ansi;
inline constexpr std::string_view SmtpSpecifiqueTitre = "Serveur SMTP spécifique pour l'envoi des e-mails"_ansi;
inline constexpr std::string_view CompteNotification = "Compte utilisé pour l'envoi des notifications"_ansi;

} // namespace textes::email

namespace textes::sites {
// After the dialogs of the main window's menus.
inline constexpr std::string_view EnregistrementEffectue = "Enregistrement effectué"_ansi;
// The _ansi suffix is found here without a new using line, because the directive in the first
// textes::sites block also covers the reopened namespace.
inline constexpr std::string_view AucunChangementDetecte = "Aucun changement détecté"_ansi;
// %s: the file.
inline constexpr std::string_view EcritureImpossible = "Écriture impossible dans %s"_ansi;
} // namespace textes::sites
