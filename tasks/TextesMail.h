/*
 * Supplies the labels, hints, examples and refusal messages of the mail dialogs as compile-time
 * constants. Besides plain captions it holds texts that describe a data format, such as the
 * columns of the mailing file and the separators of recipient lists, and these must agree with the
 * code that reads those formats. Other constants are fragments, with leading slashes or trailing
 * spaces chosen so that they can be joined. The _ansi suffix marks the literals with accented
 * letters; in a literal split over several lines it stands on the last piece and applies to the
 * whole.
 */
#pragma once
// The French texts of the mail-family task editors (e-mail, attachments, mailing, unsubscribe
// settings, bounces, notifications), 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::mail {
using namespace plat::litteraux;

// E-mail.
inline constexpr std::string_view TitreEmail = "Email";
inline constexpr std::string_view GroupeType = "Type";
// A mailto link only opens a message in the user's own mail program, so that program does the
// sending. With SMTP the message leaves from the server instead.
inline constexpr std::string_view MailLocal = "email local (Mailto html)";
inline constexpr std::string_view MailSmtp = "email serveur (SMTP)";
inline constexpr std::string_view MailOutlook = "email Outlook local";
inline constexpr std::string_view Destinataire = "Destinataire";
inline constexpr std::string_view Sujet = "Sujet";
inline constexpr std::string_view Corps = "Corps";
inline constexpr std::string_view Signature = "Signature";
inline constexpr std::string_view DestinataireCC = "Destinataire CC";
inline constexpr std::string_view DestinataireBCC = "Destinataire BCC";
inline constexpr std::string_view PiecesJointes = "Pièces jointes"_ansi;
// Describes a fallback: when the drive component is absent, the message goes through the SMTP
// server, so that route needs working settings too.
inline constexpr std::string_view SmtpSiDriveAbsent = "Envoi via Serveur SMTP si VantorTool-Drive absent";
inline constexpr std::string_view ZoneEnvoiDirect =
    "Zone permettant de sélectionner l'envoi direct de l'email dans Outlook :"_ansi;
// Gives the meaning of an empty choice for ZoneEnvoiDirect: the user then confirms the sending in
// Outlook.
inline constexpr std::string_view InfoEnvoiDirect = "Si vide, la confirmation d'envoi de l'email est faite dans Outlook";
inline constexpr std::string_view ZoneAccuseReception = "Zone accusé de réception : "_ansi;
inline constexpr std::string_view InfoAccuseReception =
    "Zone case à cocher, si coché alors accusé de réception demandé"_ansi;
// Recipient, subject and body each have a refusal message; the copies, signature and attachments
// have none in this group.
inline constexpr std::string_view DestinataireObligatoire = "Destinataire obligatoire";
inline constexpr std::string_view SujetObligatoire = "Sujet obligatoire";
inline constexpr std::string_view CorpsObligatoire = "Corps obligatoire";
// The type label of check-box zones in a zone census.
inline constexpr std::string_view LibelleCaseACocher = "Case à cocher"_ansi;
inline constexpr std::string_view LibelleMemo = "Mémo"_ansi;

// Attachments.
inline constexpr std::string_view TitrePiecesJointes = "Fichiers en pièces jointes"_ansi;
inline constexpr std::string_view GroupeLocalisation = "Localisation des pièces jointes"_ansi;
// One of two sources for attachments. Here a single form zone may hold several names of files
// stored on the server; with LocalisationTable a linked table holds one record for each
// attachment.
inline constexpr std::string_view LocalisationFormulaire =
    "Zone du formulaire contenant le ou les noms des pièces jointes stockées sur le serveur"_ansi;
inline constexpr std::string_view LocalisationTable = "Table liée contenant un enregistrement par pièce jointe"_ansi;
// Ends at the colon, whereas the constants of the same name in the fichiers_saisie and fiche
// namespaces end with a space. The three are not interchangeable where a value is appended.
inline constexpr std::string_view RepertoireBase = "Répertoire de base :"_ansi;
// The field holds only the part below the base folder, plus the file name. With
// <REP_DOSSIER_WORK_SYSTEM> as base and devis/offre.pdf in the field, the file is offre.pdf in the
// devis folder under that base.
inline constexpr std::string_view NotePiecesJointes =
    "Champ contenant le répertoire relatif (au-delà du répertoire de base ci-dessus) + Nom du fichier"_ansi;
inline constexpr std::string_view Table = "Table :";
inline constexpr std::string_view CleRecherche = "Clé de recherche :"_ansi;
inline constexpr std::string_view ChampRecherche = "Champ de recherche :";
inline constexpr std::string_view ChampContenu = "Champ contenu fichier :";
inline constexpr std::string_view ChampNomFichier = "Champ nom fichier :";
// Same tokens as in textes::fichiers_saisie, character for character. Both copies must change
// together.
inline constexpr std::string_view RepSystem = "<REP_DOSSIER_WORK_SYSTEM>";
inline constexpr std::string_view RepTmp = "<REP_DOSSIER_WORK_TMP>";
inline constexpr std::string_view RepUsers = "<REP_DOSSIER_WORK_USERS>";

// Mailing.
inline constexpr std::string_view TitreMailing = "E-Mailing";
inline constexpr std::string_view GroupeLocalisationMessage = "Localisation message HTML";
// The HTML message comes either from an external file or from a memo zone of the record.
// FichierHtmlObligatoire and ZoneMemoObligatoire are the refusal messages for these two cases.
inline constexpr std::string_view MessageFichier = "Fichier HTML externe";
inline constexpr std::string_view MessageMemo = "Zone mémo dans la fiche"_ansi;
inline constexpr std::string_view NomFichierMessage = "Nom du fichier contenant le message HTML";
inline constexpr std::string_view NomFichierDonnees = "Nom fichier données"_ansi;
// Shows that the file name is an expression: a folder token, a plus sign, then a name in single
// quotes. The token repeats RepSystem literally, so the two must agree.
inline constexpr std::string_view ExempleFichierDonnees = "Exemple : <REP_DOSSIER_WORK_SYSTEM> + 'contacts.txt'";
inline constexpr std::string_view RepertoireBasePJ = "Répertoire base pièces jointes"_ansi;
inline constexpr std::string_view ZoneMemo = "Zone mémo :"_ansi;
// The zone must be unique because its value names the working file: two records holding the same
// value would share one file name.
inline constexpr std::string_view ZoneCleUnique = "Zone unique de la fiche utilisée comme nom de fichier de travail :"_ansi;
inline constexpr std::string_view ZoneEmailTest = "Zone de la fiche contenant l'adresse e-mail de test :";
inline constexpr std::string_view ZoneEmailRetour = "Zone de la fiche contenant une adresse de retour spécifique :"_ansi;
inline constexpr std::string_view DureeAttente = "Délais entre l'envoi de chaque e-mail :"_ansi;
inline constexpr std::string_view Secondes = "secondes";
// A batch size caps each batch rather than the whole mailing: 250 messages in batches of 100 make
// two full batches and one of 50. DelaiEntre2Lots is the pause between batches, while DureeAttente
// is the pause between single messages.
inline constexpr std::string_view NbMailsLot = "Nombre d'emails par lot :";
inline constexpr std::string_view DelaiEntre2Lots = "Délai entre l'envoi de chaque lot :"_ansi;
inline constexpr std::string_view ActivationTracking = "Activation du tracking des e-mails (Détection des e-mails "
                                                       "ouverts, des clics sur les liens, des e-mails non délivrés)"_ansi;
inline constexpr std::string_view EmailTest = "Adresse e-Mail de test";
inline constexpr std::string_view EmailRetour = "Adresse e-mail de retour (autre que l'adresse par défaut)"_ansi;
// An empty value has a meaning here: the current URL is used.
inline constexpr std::string_view UrlGestionnaireTracking = "Url du gestionnaire de tracking (si vide url courante)";
inline constexpr std::string_view ParametresDesabonnement = "Paramètres désabonnement"_ansi;
inline constexpr std::string_view Aide = "?";
inline constexpr std::string_view FichierHtmlObligatoire = "Nom du fichier HTML externe obligatoire";
inline constexpr std::string_view ZoneMemoObligatoire = "Zone mémo contenant le message HTML obligatoire"_ansi;
// The two column names must be spelled as in AideFichierDonnees, since the user copies them into
// the header of the data file.
inline constexpr std::string_view RappelTracking = "Tracking activé - n'oubliez pas les colonnes ID_DESTINATAIRE et "
                                                   "ID_CAMPAGNE dans le fichier texte des données"_ansi;
// One literal built from many fragments: the line breaks come only from \n, so the two attachment
// entries that span two fragments still show as single lines. The upper-case column names are
// identifiers and must not be translated. <TAB> is printed as those five characters to name the
// separator; it is not a tab itself. Several attachments in PIECE_JOINTE are separated by a
// semicolon.
inline constexpr std::string_view AideFichierDonnees =
    "Structure du fichier des données\n\n"
    "Fichier ascii contenant les informations sur les destinataires de l'email avec séparateur <TAB>\n\n"
    "Colonnes utilisées :\n\n"
    " - DESTINATAIRE = Contient l'adresse e-mail du destinataire\n"
    " - DESTINATAIRE_CC = Contient l'adresse e-mail du destinataire en copie\n"
    " - DESTINATAIRE_BCC = Contient l'adresse e-mail du destinataire en copie cachée\n"
    " - SUJET = Contient le sujet de l'e-mail (si variable sinon utiliser le sujet général)\n"
    " - NIVEAU_PRIORITE = Contient le niveau de priorité de l'e-mail\n"
    " - REPERTOIRE_PIECE_JOINTE = Contient le répertoire des pièces jointes de l'e-mail (si identique pour tous "
    "utiliser le paramètre général)\n"
    " - PIECE_JOINTE = Contient le ou les noms des fichier joints séparés par un ';' (si identique pour tous "
    "utiliser le paramètre général)\n"
    " - ACCUSE_RECEPTION = Contient '1' si accusé de réception requis\n\n"
    "Colonnes facultatives si le tracking est activé :\n"
    " - ID_DESTINATAIRE = Contient un identifiant unique\n"
    " - ID_CAMPAGNE = Contient un identifiant unique"_ansi;

// Unsubscribe settings.
inline constexpr std::string_view TitreDesabonnement = "Paramètres de désabonnement d'un destinataire"_ansi;
inline constexpr std::string_view SectionDesabonnement = "Accès à la page de désabonnement"_ansi;
inline constexpr std::string_view SectionConfirmation = "Accès à la page de confirmation du désabonnement"_ansi;
// When ticked, the base URL is supplied automatically and the user enters only the remainder,
// labelled UrlComplementaire. Otherwise the whole address is needed, labelled UrlComplete.
inline constexpr std::string_view UrlDeBase = "Utilisation de l'url de base de VantorTool";
inline constexpr std::string_view NoteUrlDeBase = "Exemple : Si coché, alors l'url de base de VantorTool sera "
                                                  "automatiquement utilisée en association avec le complément "
                                                  "paramétré ci-dessous."_ansi;
inline constexpr std::string_view UrlComplementaire = "url complémentaire :"_ansi;
inline constexpr std::string_view UrlComplete = "url complète :"_ansi;
// The site address shown in the examples (a placeholder).
inline constexpr std::string_view AdresseSite = "http://www.monsite.com";
// Begins and ends with a slash: it can follow AdresseSite, which has no final slash, and be
// followed by a complement that has no leading one. The bracketed part stands for the user's
// folder name.
inline constexpr std::string_view FormeUrlBase = "/dossiers/[Nom du dossier]/work/system/";
// Ends with a dash and a space so that the shape of the base URL can be appended.
inline constexpr std::string_view InfoUrlBase = "l'url de base sera obligatoirement de type - ";
inline constexpr std::string_view InfoSaisieComplete =
    "Saisissez l'url complète si le modèle n'est pas placé sous l'application VantorTool"_ansi;
inline constexpr std::string_view InfoSaisieComplement = "Saisissez la partie d'url complémentaire correspondant au "
                                                         "répertoire dans lequel est placé la page de désabonnement"_ansi;
inline constexpr std::string_view ParExemple = "Par exemple : ";
// Starts with a slash so that it can follow AdresseSite directly. Placed after FormeUrlBase it
// would double the slash.
inline constexpr std::string_view PageDesinscription = "/modele_desinscription.php";
inline constexpr std::string_view PageConfirmation = "/desinscription_reussie.html";
// Has no leading slash, unlike PageDesinscription, because a complement comes after a base URL
// that already ends with one.
inline constexpr std::string_view ExempleComplementDesabonnement = "Par exemple : desabonnement/modele_desinscription.php";
inline constexpr std::string_view ExempleComplementConfirmation = "Par exemple : desabonnement/desinscription_reussie.html";

// Bounces.
inline constexpr std::string_view TitreBounce = "E-mailings non délivrés"_ansi;
inline constexpr std::string_view Bounce1 = "Lorsque vous exécutez ce lien :"_ansi;
// The steps are numbered inside the texts and run one behind the constants: Bounce2 shows step 1
// and Bounce4 shows step 3. Inserting a step means renumbering the wording as well.
inline constexpr std::string_view Bounce2 = "1 - Le compte e-mail dédié au e-mails non délivrés est examiné"_ansi;
// Quotes the table name sys_track_email, so renaming that table would make this text wrong.
inline constexpr std::string_view Bounce3 =
    "2 - Les informations concernant ces e-mails sont transférées dans la table sys_track_email"_ansi;
inline constexpr std::string_view Bounce4 =
    "3 - Après le transfert les e-mails sont automatiquement supprimés du compte"_ansi;
// Gives the order the user has to respect: run the link before displaying statistics, because it
// is what brings the undelivered messages into the table. It covers every campaign, not just one.
inline constexpr std::string_view Bounce5 =
    "L'exécution du lien est effectué pour toutes les campagnes. Il est à effectuer avant l'affichage de vos "
    "statistiques. Le paramétrage du compte e-mail des e-mails non délivrés est réalisé dans les propriétés e-mail."_ansi;

// Notifications.
inline constexpr std::string_view TitreNotifications = "Notifications";
inline constexpr std::string_view GroupeTypeNotification = "Type de notification";
inline constexpr std::string_view Interne = "Interne";
inline constexpr std::string_view Externe = "Externe";
// An external notification reaches a third party by e-mail address or SMS number, whereas
// InfoInterne is about a user set up in the application. The recipient formulas differ
// accordingly: addresses or numbers here, user codes there.
inline constexpr std::string_view InfoExterne =
    "Génération d'une notification pour un tiers via son adresse e-mail ou son n° de SMS."_ansi;
inline constexpr std::string_view InfoInterne =
    "Génération d'une notification pour un utilisateur paramétré dans Vantortool."_ansi;
inline constexpr std::string_view LibelleEmetteur = "Formule rendant le code utilisateur émetteur de la notification"_ansi;
// States the default sender; <CODE_UTILISATEUR> is a token to keep as written.
inline constexpr std::string_view NoteEmetteur =
    "Par défaut, le code de l'utilisateur courant (<CODE_UTILISATEUR>)"_ansi;
// An empty formula is valid and means immediate sending. Otherwise the result must carry both a
// date and a time.
inline constexpr std::string_view LibelleDateHeure =
    "Formule rendant une date + heure à partir de laquelle la notification sera déclenchée. LAISSER VIDE POUR "
    "NOTIFICATION IMMEDIATE."_ansi;
// The expected result is one string with codes separated by semicolons, for example DUPONT;MARTIN
// for two users. LibelleAdresses asks for the same form with e-mail addresses.
inline constexpr std::string_view LibelleDestinataires =
    "Formule rendant le ou les codes utilisateurs destinataires de la notification. Si plusieurs destinataires, "
    "Vantortool attendra une chaîne de type Code1;Code2;..."_ansi;
inline constexpr std::string_view NotificationEcran = "Message de notification à l'écran"_ansi;
inline constexpr std::string_view NotificationEmail = "Message de notification par email";
inline constexpr std::string_view NotificationSms = "Message de notification par sms";
// The final space is part of the text, as it is in the two message labels that follow; a
// comparison or a width calculation must count it.
inline constexpr std::string_view LibelleTitre = "Formule rendant le titre de la notification ";
inline constexpr std::string_view LibelleMessage = "Formule rendant le contenu de la notification (format html ou brut) ";
inline constexpr std::string_view LibelleMessageSms =
    "Formule rendant le contenu de la notification (message court au format brut) ";
inline constexpr std::string_view LibelleAdresses =
    "Formule rendant la ou les adresses e-mail destinataires de la notification. Si plusieurs destinataires, "
    "Vantortool attendra une chaîne de type Adresse1;Adresse2;..."_ansi;
inline constexpr std::string_view LibelleTelSms =
    "Formule rendant la ou les n° de téléphone sms des destinataires de la notification. Si plusieurs "
    "destinataires, Vantortool attendra une chaîne de type Tel1;Tel2,..."_ansi;
inline constexpr std::string_view BoutonEmetteur = "Code utilisateur émetteur"_ansi;
inline constexpr std::string_view BoutonDateHeure = "Date/heure notification";
inline constexpr std::string_view BoutonDestinataires = "Liste codes utilisateurs destinataires";
inline constexpr std::string_view BoutonTitre = "Titre";
inline constexpr std::string_view BoutonMessage = "Message";
inline constexpr std::string_view BoutonEmails = "Email destinataires";
inline constexpr std::string_view BoutonTelSms = "N° téléphone destinataires"_ansi;
// Only e-mail and SMS are listed, because an external recipient is not offered the on-screen
// message. CanalInterneObligatoire adds the screen as a third way to satisfy the rule.
inline constexpr std::string_view CanalExterneObligatoire = "Veuillez paramétrer un message de notification par e-mail ou SMS"_ansi;
inline constexpr std::string_view CanalInterneObligatoire =
    "Veuillez paramétrer un message de notification par e-mail ou SMS ou à l'écran"_ansi;

} // namespace textes::mail
