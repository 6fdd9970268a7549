/*
 * Describes the system tables as catalogues of fields and brings a database model into line with
 * them. AppliqueTableSysteme creates or removes a table and calls the Assure function of its row;
 * that function walks a catalogue through AssureEntrees, and AssureEntree adds the missing fields.
 * Fields already there stay as they are, apart from one type migration, so the work can be
 * repeated on the same model. The modifie flags are raised but not cleared, which lets one
 * variable collect the result of many calls. ParamGeneraux and ParamLangues are read during the
 * run and have to be loaded beforehand.
 */
#include "dossier/TablesSysteme.h"

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/TexteAnsi.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace {

using namespace plat::litteraux;

// Kind of a catalogue line. Champ describes a single field, while Audit and Synchro stand for a
// whole group of fields inserted at that point of the catalogue; a group is thus defined once, and
// a change to it reaches the tables that include it.
enum class TEtape : uint8_t { Champ, Audit, Synchro };
// Setting that an entry depends on (none, or a flag of the general settings).
enum TCondition : uint8_t { Toujours, SiGoogleCalendrier, SiGoogleGmail, SiChat, SiVerrouFiche };
// Bits combined in TEntreeCatalogue::Options, hence the powers of two: a further option would take
// 8. MemoHTML and ZeroDecimale act when a field is created, MigreTypeN only when the field is
// already present.
enum TOption : uint8_t {
    MemoHTML = 1,     // FormatMemoHTML on
    ZeroDecimale = 2, // NbDecimales 0 instead of 2
    MigreTypeN = 4,   // a present field of type "N" becomes "A" 32
};

// One catalogue line. In Audit and Synchro lines the text pointers are null, so such a line must
// go through the switch of AssureEntrees and not straight to AssureEntree, which builds a string
// from Nom.
struct TEntreeCatalogue {
    TEtape Etape;
    const char* Nom;     // short name
    // Letter copied into the field's Type; the code here interprets it only for the "N" to "A"
    // migration.
    const char* Type;
    // Kept as text and copied unchanged, "-1" included.
    const char* Taille;
    // "P" also makes the field the table's primary key; other values are simply copied.
    const char* Cle;
    std::string_view Libelle; // 8-bit; empty: no label
    uint8_t Options;
    // Tested each time the catalogue is applied. When it fails the line is skipped, and a field
    // added earlier under the same condition is not removed.
    TCondition Condition;
};

// Shorthand for a Champ line. Arguments are positional, so a line with a condition but no label
// has to spell out the defaults in between, as in {}, 0, SiChat.
constexpr TEntreeCatalogue C(const char* nom, const char* type, const char* taille, const char* cle,
                             std::string_view libelle = {}, uint8_t options = 0,
                             TCondition condition = Toujours)
{
    return {TEtape::Champ, nom, type, taille, cle, libelle, options, condition};
}

// Placeholder lines: only Etape counts in them, the rest is filler that AssureEntrees does not
// read.
constexpr TEntreeCatalogue Audit{TEtape::Audit, nullptr, nullptr, nullptr, nullptr, {}, 0, Toujours};
constexpr TEntreeCatalogue Synchro{TEtape::Synchro, nullptr, nullptr, nullptr, nullptr, {}, 0, Toujours};

// System fields of every table.
const TEntreeCatalogue EntreesAudit[] = {
    C("SYS_USER_CREATION", "A", "20", "I", "Créée par"_ansi),
    C("SYS_USER_MODIFICATION", "A", "20", "I", "Modifiée par"_ansi),
    C("SYS_DATE_CREATION", "D", "10", "I", "Créée le"_ansi),
    C("SYS_DATE_MODIFICATION", "D", "10", "I", "Modifiée le"_ansi),
    C("SYS_HEURE_CREATION", "H", "10", "I", "Créée à"_ansi),
    C("SYS_HEURE_MODIFICATION", "H", "10", "I", "Modifiée à"_ansi),
};

// The catalogues that list both groups put these two fields after the audit fields. A system table
// whose catalogue contains Synchro must also get true from RecoitChampsSynchroAuChargement, so a
// new table needs the same answer in both places.
const TEntreeCatalogue EntreesSynchro[] = {
    C("SYS_SYNCHRO_DATE_ENREG", "T", "10", "I", "Dernière synchro le"_ansi),
    C("SYS_SYNCHRO_CODE_POSTE", "A", "20", "I", "Dernière synchro par"_ansi),
};

// Link fields of the Exchange and Google synchronisations, which a load adds to the tables
// that the settings name.
const TEntreeCatalogue EntreesLiensExchange[] = {
    C("SYS_ID_EXCHANGE", "A", "300", "I"),
    C("SYS_DATE_EXCHANGE", "T", "10", "I"),
};
// EntreesMultiUsers repeats these two fields under SiGoogleCalendrier. Whichever catalogue runs
// first on a table creates them and the other finds them present, so type and size should stay the
// same in both.
const TEntreeCatalogue EntreesLiensGoogle[] = {
    C("SYS_ID_GOOGLE", "A", "1024", "I"),
    C("SYS_DATE_GOOGLE", "T", "10", "I"),
};

// sys_exchange_deleted
const TEntreeCatalogue EntreesExchangeDeleted[] = {
    C("ID_SYS_EXCHANGE_DELETED", "A", "32", "P"),
    C("SYS_ID_EXCHANGE", "A", "300", "I"),
};

// sys_multi_users
const TEntreeCatalogue EntreesMultiUsers[] = {
    C("ID_SYS_MULTI_USERS", "A", "32", "P"),
    C("SYS_PID_TABLE_PRINCIPALE", "A", "32", "I"),
    C("CODE_UTILISATEUR", "A", "20", "I"),
    C("UTILISATEUR_PRINCIPAL", "B", "1", "I"),
    C("NOTIFICATION_EFFECTUEE", "B", "1", "I"),
    Audit,
    Synchro,
    C("SYS_ID_EXCHANGE", "A", "300", "I"),
    C("SYS_DATE_EXCHANGE", "T", "10", "I"),
    C("SYS_ID_GOOGLE", "A", "1024", "I", {}, 0, SiGoogleCalendrier),
    C("SYS_DATE_GOOGLE", "T", "10", "I", {}, 0, SiGoogleCalendrier),
};

// sys_track_emailing
const TEntreeCatalogue EntreesTrackEmailing[] = {
    C("ID_SYS_TRACK_EMAILING", "A", "32", "P"),
    C("SYS_CODE_CAMPAGNE", "A", "32", "I"),
    C("SYS_CODE_DESTINATAIRE", "A", "32", "I"),
    C("SYS_TYPE_ACTION", "A", "20", "I"),
    C("SYS_LIEN_REEL", "A", "100", "I"),
    C("SYS_DATE", "D", "10", "I"),
    C("SYS_HEURE", "H", "10", "I"),
    C("SYS_MESSAGE_NON_DELIVRE", "A", "50", "I"),
    C("SYS_CATEGORIE_NON_DELIVRE", "A", "25", "I"),
    C("SYS_EMAIL_DESTINATAIRE", "A", "100", "I"),
    C("SYS_TRAITE", "B", "1", "I"),
};

// sys_unsubscribed_emailing
const TEntreeCatalogue EntreesUnsubscribedEmailing[] = {
    C("ID_SYS_UNSUBSCRIBED_EMAILING", "A", "32", "P"),
    C("SYS_EMAIL_UNSUBSCRIBED", "A", "100", "I"),
};

// sys_requetes_memorisees
const TEntreeCatalogue EntreesRequetesMemorisees[] = {
    C("ID_SYS_REQUETES_MEMORISEES", "A", "32", "P"),
    C("SYS_NOM_TRAITEMENT", "A", "200", "N", "Nom traitement"_ansi),
    C("SYS_NOM_REQUETE_MEMORISEE", "A", "100", "I", "Nom requête mémorisée"_ansi),
    C("SYS_CODE_UTILISATEUR", "A", "100", "N", "Code utilisateur"_ansi),
    C("SYS_CONTENU_REQUETE_MEMORISEE", "M", "10", "N", "Contenu requête"_ansi),
    Audit,
    Synchro,
};

// sys_cube
const TEntreeCatalogue EntreesCube[] = {
    C("ID_SYS_CUBE", "A", "32", "P"),
    C("SYS_NOM_CUBE", "A", "120", "N", "Nom cube"_ansi),
    C("SYS_CODE_UTILISATEUR", "A", "20", "I", "Code utilisateur"_ansi),
    C("SYS_COORDONNEES", "M", "10", "N", "Coordonnées"_ansi),
    C("SYS_DIMENSIONS_AFFICHEES", "M", "10", "N", "Dimensions affichées"_ansi),
    Audit,
    Synchro,
};

// sys_formulaire_personnalise
const TEntreeCatalogue EntreesFormulairePersonnalise[] = {
    C("ID_SYS_FORMULAIRE_PERSONNALISE", "A", "32", "P"),
    C("SYS_NOM_FICHIER_QRB", "A", "60", "I", "Fichier QRB"_ansi),
    C("SYS_ID_FORMULAIRE", "A", "120", "N", "Id formulaire"_ansi),
    C("SYS_CODE_UTILISATEUR", "A", "20", "I", "Code utilisateur"_ansi),
    C("SYS_COORDONNEES", "M", "10", "N", "Coordonnées"_ansi),
    Audit,
    Synchro,
};

// sys_synchro_parametres
const TEntreeCatalogue EntreesSynchroParametres[] = {
    C("ID_SYS_SYNCHRO_PARAMETRES", "A", "32", "P"),
    C("SYS_CODE_POSTE", "A", "20", "I", "Code poste"_ansi),
    C("SYS_DESCRIPTIF_POSTE", "A", "250", "N", "Descriptif"_ansi),
    C("SYS_DESACTIVER_POSTE", "B", "1", "N", "Désactiver poste"_ansi),
    C("SYS_DESINSTALLER_POSTE", "B", "1", "N", "Désinstaller poste"_ansi),
};

// sys_synchro_parametres_details
const TEntreeCatalogue EntreesSynchroParametresDetails[] = {
    C("ID_SYS_SYNCHRO_PARAMETRES_DETAILS", "A", "32", "P"),
    C("PID_SYS_SYNCHRO_PARAMETRES", "A", "32", "I"),
    C("SYS_NOM_SCRIPT", "A", "50", "I", "Nom script"_ansi),
    C("SYS_DATE_SYNCHRO_POSTE", "T", "10", "N", "Date dernière synchronisation"_ansi),
    C("SYS_EXECUTION_AUTOMATIQUE_OK", "B", "1", "N", "Exécution automatique"_ansi),
    C("SYS_FREQUENCE_EXECUTION_AUTO", "N", "10", "N", "Fréquence (secondes)"_ansi),
    C("SYS_NOTIFICATION_EXECUTION", "N", "10", "N", "Notification exécution synchro manuelle"_ansi),
    C("SYS_HISTO_SYNCHRO", "N", "10", "N", "Historique synchro"_ansi),
    C("SYS_HISTO_NB_SUCCES", "N", "10", "N", "Historique - Nb succès conservés"_ansi),
    C("SYS_HISTO_NB_ECHECS", "N", "10", "N", "Historique - Nb échecs conservés"_ansi),
};

// sys_synchro_deleted
const TEntreeCatalogue EntreesSynchroDeleted[] = {
    C("SYS_CODE_POSTE", "A", "20", "I"),
    C("SYS_NOM_TABLE", "A", "50", "I"),
    C("SYS_REAFFECTATION_FICHE_OK", "B", "1", "N", "Réaffectation fiche"_ansi),
    C("SYS_ID_ENREGISTREMENT", "A", "32", "I"),
};

// sys_synchro_touchgo_deleted
const TEntreeCatalogue EntreesSynchroTouchgoDeleted[] = {
    C("SYS_NOM_TABLE", "A", "50", "I"),
    C("SYS_ID_ENREGISTREMENT", "A", "32", "I"),
};

// sys_synchro_scripts_names
const TEntreeCatalogue EntreesSynchroScriptsNames[] = {
    C("ID_SYS_SYNCHRO_SCRIPTS_NAMES", "A", "32", "P"),
    C("SYS_NOM_SCRIPT", "A", "50", "I", "Nom script"_ansi),
    C("SYS_DESCRIPTIF_SCRIPT", "A", "250", "N", "Descriptif"_ansi),
    C("SYS_HEURES_INDISPONIBILITE", "A", "60", "N", "Heures indisponibilité"_ansi),
};

// sys_synchro_scripts_instructions
const TEntreeCatalogue EntreesSynchroScriptsInstructions[] = {
    C("ID_SYS_SYNCHRO_SCRIPTS_INSTRUCTIONS", "N", "10", "P"),
    C("PID_SYS_SYNCHRO_SCRIPTS_NAMES", "A", "32", "I"),
    C("SYS_NOM_TABLE", "A", "1024", "N", "Nom Table"_ansi),
    C("SYS_NOM_TABLE_PARTIEL", "A", "1024", "N", "Nom Table (commence par)"_ansi),
    C("SYS_REQUETE_EXTRACTION_FROM", "A", "1024", "N", "Requête extraction (FROM)"_ansi),
    C("SYS_REQUETE_EXTRACTION_WHERE", "A", "1024", "N", "Requête extraction (WHERE)"_ansi),
    C("SYS_TYPE_SYNCHRO", "N", "10", "N", "Type synchronisation"_ansi),
    C("SYS_CHAMPS_PRIORITAIRES_SERVEUR", "A", "1024", "N", "Champs prioritaires sur le serveur"_ansi),
    C("SYS_CHAMPS_PRIORITAIRES_POSTE", "A", "1024", "N", "Champs prioritaires sur le poste"_ansi),
    C("SYS_LISTE_TABLES_EXCLUES", "A", "1024", "N", "Liste tables exclues"_ansi),
    C("SYS_MODE_ECHANGE", "N", "10", "N", "Mode d'échange spécifique"_ansi),
    C("SYS_TAILLE_PAQUET_HTTP_EXTRACTION_POSTE", "N", "10", "N", "Paquet extraction (octets) depuis poste (mode W.S)"_ansi),
    C("SYS_TAILLE_PAQUET_HTTP_INTEGRATION_POSTE", "N", "10", "N", "Paquet intégration (octets) sur poste (mode W.S)"_ansi),
    C("SYS_TAILLE_PAQUET_HTTP_EXTRACTION_SERVEUR", "N", "10", "N", "Paquet extraction (octets) depuis serveur (mode W.S)"_ansi),
    C("SYS_TAILLE_PAQUET_HTTP_INTEGRATION_SERVEUR", "N", "10", "N", "Paquet intégration (octets) sur serveur (mode W.S)"_ansi),
};

// sys_synchro_journal
const TEntreeCatalogue EntreesSynchroJournal[] = {
    C("ID_SYS_SYNCHRO_JOURNAL", "A", "32", "P"),
    C("SYS_CODE_POSTE", "A", "20", "I"),
    C("SYS_NOM_SCRIPT", "A", "50", "I"),
    C("SYS_DATE_SYNCHRO", "T", "10", "I"),
    C("SYS_STATUT", "A", "200", "I"),
    C("SYS_FICHIER_CONTENU", "L", "10", "N", "Contenu fichier"_ansi),
    C("SYS_FICHIER_NOM", "A", "100", "I", "Nom fichier"_ansi),
    C("SYS_FICHIER_TAILLE", "N", "-1", "N", "Taille fichier"_ansi),
    C("SYS_FICHIER_DATE", "T", "10", "I", "Date fichier"_ansi),
    C("SYS_FICHIER_TYPE", "A", "50", "N", "Type fichier"_ansi),
};

// sys_exchange_journal
const TEntreeCatalogue EntreesExchangeJournal[] = {
    C("ID_SYS_EXCHANGE_JOURNAL", "A", "32", "P"),
    C("SYS_DATE_SYNCHRO", "T", "10", "I"),
    C("SYS_STATUT", "A", "200", "I"),
    C("SYS_FICHIER_CONTENU", "L", "10", "N", "Contenu fichier"_ansi),
    C("SYS_FICHIER_NOM", "A", "100", "I", "Nom fichier"_ansi),
    C("SYS_FICHIER_TAILLE", "N", "-1", "N", "Taille fichier"_ansi),
    C("SYS_FICHIER_DATE", "T", "10", "I", "Date fichier"_ansi),
    C("SYS_FICHIER_TYPE", "A", "50", "N", "Type fichier"_ansi),
};

// sys_google_date_synchro
const TEntreeCatalogue EntreesGoogleDateSynchro[] = {
    C("ID_SYS_GOOGLE_DATE_SYNCHRO", "A", "32", "P"),
    C("SYS_DATE_DERNIERE_SYNCHRO", "T", "10", "I"),
};

// sys_google_journal
const TEntreeCatalogue EntreesGoogleJournal[] = {
    C("ID_SYS_GOOGLE_JOURNAL", "A", "32", "P"),
    C("SYS_DATE_SYNCHRO", "T", "10", "I"),
    C("SYS_STATUT", "A", "200", "I"),
    C("SYS_TYPE", "A", "30", "I"),
    C("SYS_FICHIER_CONTENU", "L", "10", "N", "Contenu fichier"_ansi),
    C("SYS_FICHIER_NOM", "A", "100", "I", "Nom fichier"_ansi),
    C("SYS_FICHIER_TAILLE", "N", "-1", "N", "Taille fichier"_ansi),
    C("SYS_FICHIER_DATE", "T", "10", "I", "Date fichier"_ansi),
    C("SYS_FICHIER_TYPE", "A", "50", "N", "Type fichier"_ansi),
};

// sys_rgpd_bdd
const TEntreeCatalogue EntreesRgpdBdd[] = {
    C("ID_SYS_RGPD_BDD", "A", "32", "P"),
    C("SYS_NOM_DPO", "M", "10", "N", "Nom du Délégué à la Protection des Données (DPO) (Qui)"_ansi, MemoHTML),
    C("SYS_LOCALISATION_STOCKAGE_DONNEES", "M", "10", "N", "Localisation des données (Où)"_ansi, MemoHTML),
    C("SYS_SECURITE_DONNEES", "M", "10", "N", "Sécurité des données (Comment)"_ansi, MemoHTML),
    C("SYS_SOUS_TRAITANTS", "M", "10", "N", "Liste des sous-traitants (Qui)"_ansi, MemoHTML),
    C("SYS_DONNEES_PERSONNES_MINEURES", "B", "1", "N", "Données concernant personnes mineures (Qui)"_ansi),
};

// sys_rgpd_tables
const TEntreeCatalogue EntreesRgpdTables[] = {
    C("ID_SYS_RGPD_TABLES", "A", "32", "P"),
    C("SYS_NOM_TABLE", "A", "100", "I", "Nom table"_ansi),
    C("SYS_FINALITES", "M", "10", "N", "Finalités principales (Pourquoi)"_ansi, MemoHTML),
    C("SYS_TYPE_DONNEES", "M", "10", "N", "Type de données personnelles (Quoi)"_ansi, MemoHTML),
    C("SYS_ORIGINE_DONNEES", "M", "10", "N", "Origine des données personnelles"_ansi, MemoHTML),
    C("SYS_USAGERS_DONNEES", "M", "10", "N", "Usagers des données personnelles (Qui)"_ansi, MemoHTML),
    C("SYS_DESTINATAIRES_DONNEES_EXTERNES", "M", "10", "N", "Destinataires des données hors VantorTool (Où)"_ansi, MemoHTML),
    C("SYS_DUREE_CONSERVATION", "M", "10", "N", "Durée de conservation (Jusqu'à quand)"_ansi, MemoHTML),
    C("SYS_MODALITES_INFORMATIONS", "M", "10", "N", "Modalités d'informations (Comment)"_ansi, MemoHTML),
};

// sys_rgpd_champs
const TEntreeCatalogue EntreesRgpdChamps[] = {
    C("ID_SYS_RGPD_CHAMPS", "A", "32", "P"),
    C("PID_SYS_RGPD_TABLES", "A", "32", "I"),
    C("SYS_NOM_CHAMP", "A", "100", "I", "Nom champ"_ansi),
    C("SYS_CATEGORIE_DONNEES", "A", "3", "N", "Catégorie de données personnelles (Quoi)"_ansi),
};

// sys_chat_messages
const TEntreeCatalogue EntreesChatMessages[] = {
    C("ID_SYS_CHAT_MESSAGES", "A", "32", "P"),
    C("SYS_MESSAGE", "M", "10", "N", "Message"_ansi, MemoHTML),
    C("SYS_CODE_USER_EMETTEUR", "A", "20", "I", "Utilisateur émetteur"_ansi),
    C("SYS_GROUPE_DESTINATAIRE", "A", "32", "I", "Utilisateur destinataire"_ansi),
    C("SYS_DATE_HEURE", "T", "10", "I", "Date/heure"_ansi),
    C("SYS_MESSAGE_SYSTEME_OK", "B", "1", "N", "Notification affichée à l'écran"_ansi),
    Audit,
};

// sys_chat_groupes
const TEntreeCatalogue EntreesChatGroupes[] = {
    C("ID_SYS_CHAT_GROUPES", "A", "32", "P"),
    C("SYS_NOM_GROUPE", "A", "50", "I", "Nom groupe"_ansi),
    Audit,
};

// sys_chat_users_groupes
const TEntreeCatalogue EntreesChatUsersGroupes[] = {
    C("ID_SYS_CHAT_USERS_GROUPES", "A", "32", "P"),
    C("SYS_CODE_UTILISATEUR", "A", "20", "I", "Code utilisateur"_ansi),
    C("PID_SYS_CHAT_GROUPES", "A", "32", "I"),
    Audit,
};

// sys_groupes_users
const TEntreeCatalogue EntreesGroupesUsers[] = {
    C("ID_SYS_GROUPES_USERS", "A", "32", "P"),
    C("SYS_GROUPE", "A", "20", "I"),
    C("SYS_NOM_GROUPE", "A", "35", "N"),
    Audit,
    Synchro,
};

// sys_droits_users
const TEntreeCatalogue EntreesDroitsUsers[] = {
    C("ID_SYS_DROITS_USERS", "A", "32", "P"),
    C("PID_SYS_DROITS_TACHES", "A", "32", "I"),
    C("SYS_CODE_GROUPE", "A", "32", "I"),
    C("SYS_NO_LIGNE", "N", "10", "N", {}, ZeroDecimale),
    Audit,
    Synchro,
};

// sys_notifications
const TEntreeCatalogue EntreesNotifications[] = {
    C("ID_SYS_NOTIFICATIONS", "A", "32", "P"),
    C("SYS_CODE_USER_EMETTEUR", "A", "20", "I", "Utilisateur émetteur"_ansi),
    C("SYS_CODE_USER_DESTINATAIRE", "A", "20", "I", "Utilisateur destinataire"_ansi),
    C("SYS_MAIL_DIRECT_DESTINATAIRE", "A", "100", "N", "E-mail direct destinataire"_ansi),
    C("SYS_TEL_SMS_DIRECT_DESTINATAIRE", "A", "100", "N", "Téléphone direct SMS destinataire"_ansi),
    C("SYS_TITRE", "A", "300", "I", "Titre"_ansi),
    C("SYS_MESSAGE", "M", "10", "N", "Message"_ansi),
    C("SYS_MESSAGE_SMS", "M", "10", "N", "Message Sms"_ansi),
    C("SYS_DATE_HEURE_NOTIFICATION", "T", "10", "I", "Date/heure notification"_ansi),
    C("SYS_NOM_FICHIER_QRB", "A", "60", "I", "Fichier QRB de destination"_ansi),
    C("SYS_ID_ENREG", "A", "32", "I", "Clé de l'enregistrement de destination"_ansi),
    C("SYS_TABLE", "A", "50", "I", "Table cible"_ansi),
    C("SYS_NOTIFICATION_ECRAN_OK", "B", "1", "N", "Notification à afficher l'écran"_ansi),
    C("SYS_NOTIFICATION_ECRAN_FAIT_OK", "B", "1", "N", "Notification affichée à l'écran"_ansi),
    C("SYS_NOTIFICATION_EMAIL_OK", "B", "1", "N", "Notification à envoyer par email"_ansi),
    C("SYS_NOTIFICATION_EMAIL_FAIT_OK", "B", "1", "N", "Notification envoyée par email"_ansi),
    C("SYS_NOTIFICATION_SMS_OK", "B", "1", "N", "Notification à envoyer par sms"_ansi),
    C("SYS_NOTIFICATION_SMS_FAIT_OK", "B", "1", "N", "Notification envoyée par sms"_ansi),
    Audit,
    Synchro,
};

// sys_planning_jours_indisponibles
const TEntreeCatalogue EntreesPlanningJoursIndisponibles[] = {
    C("ID_SYS_PLANNING_JOURS_INDISPONIBLES", "A", "32", "P", {}, MigreTypeN),
    C("SYS_NO_LIGNE", "N", "10", "N", "N° de ligne"_ansi),
    C("SYS_CODES_RESSOURCES_AUTORISES", "A", "100", "N", "Codes Ressources autorisés"_ansi),
    C("SYS_CODES_RESSOURCES_EXCLUS", "A", "100", "N", "Codes Ressources exclus"_ansi),
    C("SYS_TYPE_PERIODE", "N", "10", "N", "Type période"_ansi),
    C("SYS_DATE_DEBUT", "A", "10", "N", "Date début"_ansi),
    C("SYS_DATE_FIN", "A", "10", "N", "Date fin"_ansi),
    C("SYS_CODE_JOUR", "N", "10", "N", "Code jour"_ansi),
    Audit,
    C("SYS_NOM_PERIODE_AFFICHEE", "A", "50", "N", "Nom de la période affichée"_ansi),
    Audit,
    Synchro,
};

// sys_histo_navigation
const TEntreeCatalogue EntreesHistoNavigation[] = {
    C("ID_SYS_HISTO_NAVIGATION", "A", "32", "P"),
    C("SYS_CODE_UTILISATEUR", "A", "20", "I", "Code Utilisateur"_ansi),
    C("SYS_TITRE", "A", "300", "I", "Titre"_ansi),
    C("SYS_DATE_HEURE", "T", "10", "I", "Date/heure navigation"_ansi),
    C("SYS_NOM_FICHIER_QRB", "A", "60", "I", "Fichier QRB de destination"_ansi),
    C("SYS_ID_ENREG", "A", "32", "I", "Clé de l'enregistrement de destination"_ansi),
    C("SYS_TABLE", "A", "50", "I", "Table cible"_ansi),
    C("SYS_COULEUR_FOND", "A", "20", "N", "Couleur de fond"_ansi),
    C("SYS_POLICE", "A", "30", "N", "Police texte"_ansi),
};

// sys_notifications_erreurs
const TEntreeCatalogue EntreesNotificationsErreurs[] = {
    C("ID_SYS_NOTIFICATIONS_ERREURS", "A", "32", "P"),
    C("SYS_CODE_USER_EMETTEUR", "A", "20", "I", "Utilisateur émetteur"_ansi),
    C("SYS_CODE_USER_DESTINATAIRE", "A", "20", "I", "Utilisateur destinataire"_ansi),
    C("SYS_TITRE", "A", "300", "I", "Titre"_ansi),
    C("SYS_MESSAGE", "M", "10", "N", "Message"_ansi),
    C("SYS_DATE_HEURE_NOTIFICATION", "T", "10", "I", "Date/heure notification"_ansi),
    C("SYS_TYPE_NOTIFICATION", "A", "25", "I", "Type notification"_ansi),
    C("SYS_ERREUR_NOTIFICATION", "A", "150", "I", "Erreur notification"_ansi),
    Audit,
    Synchro,
};

// sys_droits_taches
const TEntreeCatalogue EntreesDroitsTaches[] = {
    C("ID_SYS_DROITS_TACHES", "A", "32", "P"),
    C("SYS_TYPE_TACHE", "A", "20", "I"),
    C("SYS_TABLE", "A", "30", "I"),
    C("SYS_CODE_AUTORISATION", "A", "1", "I"),
    C("SYS_TABLE_CODE_USER", "A", "20", "N"),
    C("SYS_CHAMP_CODE_USER", "A", "20", "N"),
    Audit,
    Synchro,
};

// sys_filtrage_users
const TEntreeCatalogue EntreesFiltrageUsers[] = {
    C("ID_SYS_FILTRAGE_USERS", "A", "32", "P"),
    C("SYS_TABLE_FILTREE", "A", "30", "I"),
    C("SYS_CODE_UTILISATEUR", "A", "20", "I"),
    Audit,
    Synchro,
};

// sys_users
const TEntreeCatalogue EntreesUsers[] = {
    C("ID_SYS_USERS", "A", "32", "P"),
    C("SYS_NOM_UTILISATEUR", "A", "30", "N"),
    C("SYS_CODE_UTILISATEUR", "A", "20", "I"),
    C("SYS_LANGUE", "A", "20", "N"),
    C("SYS_LOGIN", "A", "20", "I"),
    C("SYS_MOT_PASSE", "A", "50", "N"),
    C("SYS_GROUPE", "A", "20", "I"),
    C("SYS_FILTRAGE", "A", "20", "I"),
    C("SYS_EMAIL", "A", "80", "N"),
    C("SYS_NOM_UTILISATEUR_EMAIL", "A", "80", "N"),
    C("SYS_MOT_PASSE_EMAIL", "A", "80", "N"),
    C("SYS_NOM_PRENOM_EMAIL", "A", "80", "N"),
    C("SYS_REPONDRE_A_EMAIL", "A", "80", "N"),
    C("SYS_ACCES_COMPLET", "B", "1", "N"),
    C("SYS_ACCES_VIEWER", "B", "1", "N"),
    C("SYS_ACCES_PARTIEL", "B", "1", "N"),
    C("SYS_ACCES_CUBE", "B", "1", "N"),
    C("SYS_MEMORISER_REQUETE_PUBLIQUE_OK", "B", "1", "N"),
    C("SYS_ADRESSE", "A", "36", "N"),
    C("SYS_CODE_POSTAL", "A", "9", "N"),
    C("SYS_VILLE", "A", "45", "N"),
    C("SYS_PAYS", "A", "25", "N"),
    C("SYS_SIGNATURE", "M", "10", "N"),
    C("SYS_LISTE_FILTRES", "A", "50", "N"),
    C("SYS_MON_FILTRAGE", "A", "2", "N"),
    C("SYS_TELEPHONE_MOBILE", "A", "20", "N"),
    C("SYS_MAIL_GOOGLE", "A", "120", "N", {}, 0, SiGoogleCalendrier),
    C("SYS_INTEGRATION_GMAIL_OK", "B", "1", "N", {}, 0, SiGoogleGmail),
    C("SYS_RGPD_RESPONSABLE_VANTORTOOL", "B", "1", "N"),
    C("SYS_RGPD_RESPONSABLE_VANTORTOOL2", "B", "1", "N"),
    C("SYS_RGPD_RESPONSABLE_VANTORTOOL3", "B", "1", "N"),
    C("SYS_ACCES_SUPPORT", "B", "1", "N"),
    C("SYS_LOGIN_CTI", "A", "20", "N"),
    C("SYS_MOT_PASSE_CTI", "A", "80", "N"),
    C("SYS_NO_TEL_CTI", "A", "200", "N"),
    C("SYS_CHAT_OK", "B", "1", "N", {}, 0, SiChat),
    C("SYS_PHOTO_FICHIER_NOM", "A", "50", "I"),
    C("SYS_PHOTO_FICHIER_CONTENU", "L", "10", "N"),
    C("SYS_PHOTO_FICHIER_TAILLE", "N", "10", "N", {}, ZeroDecimale),
    C("SYS_PHOTO_FICHIER_TYPE", "A", "50", "I"),
    C("SYS_PHOTO_FICHIER_DATE", "T", "10", "I"),
    Audit,
    Synchro,
    C("H1", "B", "1", "I"),
    C("H2", "B", "1", "I"),
    C("H3", "B", "1", "I"),
    C("H4", "B", "1", "I"),
    C("H5", "B", "1", "I"),
    C("H6", "B", "1", "I"),
    C("H7", "B", "1", "I"),
    C("H8", "B", "1", "I"),
    C("H9", "B", "1", "I"),
};

// sys_users_dependances
const TEntreeCatalogue EntreesUsersDependances[] = {
    C("ID_SYS_USERS_DEPENDANCES", "A", "32", "P"),
    C("SYS_CODE_UTILISATEUR_PRINCIPAL", "A", "20", "I"),
    C("SYS_CODE_UTILISATEUR_LIE", "A", "20", "I"),
    Audit,
    Synchro,
};

// sys_users_connectes
const TEntreeCatalogue EntreesUsersConnectes[] = {
    C("ID_SYS_USERS_CONNECTE", "A", "32", "I"),
    C("CODE_USER", "A", "20", "P"),
    C("DATE_HEURE", "A", "20", "N"),
    C("NO_SESSION", "A", "50", "N"),
    C("SYS_DATE_CONNEXION", "D", "10", "N"),
    C("SYS_HEURE_CONNEXION", "H", "10", "N"),
    C("SYS_ID_FICHE_VERROUILLEE", "A", "32", "I", {}, 0, SiVerrouFiche),
};

// sys_users_connectes_historique
const TEntreeCatalogue EntreesUsersConnectesHistorique[] = {
    C("ID_SYS_USERS_CONNECTE_HISTORIQUE", "A", "32", "P"),
    C("SYS_CODE_USER", "A", "20", "I"),
    C("SYS_DATE_CONNEXION", "D", "10", "N"),
    C("SYS_HEURE_CONNEXION", "H", "10", "N"),
    C("SYS_DATE_DECONNEXION", "D", "10", "N"),
    C("SYS_HEURE_DECONNEXION", "H", "10", "N"),
    C("SYS_ADRESSE_IP", "A", "20", "N"),
    C("SYS_USER_AGENT", "A", "200", "N"),
    C("PID_SYS_USERS_CONNECTE", "A", "32", "I"),
    C("SYS_DUREE_CONNEXION", "N", "10", "N"),
    C("SYS_BOUTON_DECONNEXION_UTILISE", "B", "1", "N"),
};

// sys_cti_journal
const TEntreeCatalogue EntreesCtiJournal[] = {
    C("ID_SYS_CTI_JOURNAL", "A", "32", "P"),
    C("SYS_CODE_POSTE", "A", "20", "I"),
    C("SYS_LIGNE_ASSOCIEE", "A", "50", "I"),
    C("SYS_TELEPHONE_APPELANT", "A", "50", "I"),
    C("SYS_DATE_HEURE_APPEL", "T", "10", "I"),
    C("SYS_SENS_APPEL", "A", "1", "I"),
    C("SYS_INFOS_APPEL", "A", "500", "N"),
    C("SYS_DUREE_APPEL", "N", "10", "N"),
};

// Decides whether a Champ line applies at this moment. Without general settings only Toujours
// holds, and the optional fields are left out.
bool ConditionRemplie(TCondition condition)
{
    // Read at each call, so a setting switched on later takes effect the next time the catalogue
    // is applied.
    const TParamGeneraux* p = ParamGeneraux;
    switch (condition) {
    case Toujours:
        return true;
    // Governs SYS_MAIL_GOOGLE of sys_users and the two Google link fields of sys_multi_users.
    case SiGoogleCalendrier:
        return p && p->GoogleCalendrierActivation;
    // Governs SYS_INTEGRATION_GMAIL_OK of sys_users, independently of the calendar flag.
    case SiGoogleGmail:
        return p && p->GoogleGmailActivation;
    // Same flag as TConditionTableSysteme::ChatActive, which governs whole tables; here it governs
    // SYS_CHAT_OK of sys_users.
    case SiChat:
        return p && p->ActivationChatOk;
    // Governs SYS_ID_FICHE_VERROUILLEE of sys_users_connectes.
    case SiVerrouFiche:
        return p && p->VerrouFiche;
    }
    // Reached only by a value outside the enumeration. As the switch has no default case, a
    // compiler that checks enum switches can point out an enumerator left unhandled.
    return false;
}

// Code of the dossier's first language ("" when it has none).
std::string CodePremiereLangue()
{
    // DonneCode(0) returns an empty string for an empty list, so a missing object and an empty
    // list give the same result.
    return ParamLangues ? ParamLangues->DonneCode(0) : std::string();
}

// Brings one field into the table: keeps it if present, otherwise creates it from the catalogue
// line, which must be of kind Champ. modifie becomes true on a change and is otherwise untouched.
void AssureEntree(TTableBDD& table, const TEntreeCatalogue& e, bool& modifie)
{
    // Field names are stored with their table: SYS_LOGIN in sys_users becomes
    // "sys_users.SYS_LOGIN".
    const std::string nomComplet = table.Nom + "." + e.Nom;
    if (TChampBDD* present = table.ChercheChamp(nomComplet)) {
        // Serves ID_SYS_PLANNING_JOURS_INDISPONIBLES, whose type may still be "N" in an existing
        // model: it becomes "A" with size "32", the same as in a newly created table. Once
        // migrated the test fails, so a second run changes nothing.
        if ((e.Options & MigreTypeN) && present->Type == "N") {
            present->Type = "A";
            present->Taille = "32";
            modifie = true;
        }
        // Size, label and options of a present field are not compared with the catalogue. Changing
        // them in a catalogue therefore affects newly created fields only.
        return;
    }
    // The field receives the address of its table, so `table` has to be the object held by the
    // model, not a temporary copy.
    auto champ = std::make_unique<TChampBDD>(&table);
    champ->Nom = nomComplet;
    // Type, size and key are taken as written. Nothing checks them here, so a typing mistake in a
    // catalogue goes straight into the model.
    champ->Type = e.Type;
    champ->Taille = e.Taille;
    champ->Cle = e.Cle;
    // The full name is recorded, as in "sys_users.ID_SYS_USERS". This happens only while the key
    // field is being created; with two "P" lines in a catalogue, the last one created would win.
    if (champ->Cle == "P")
        table.ClePrimaire = nomComplet;
    // Both options change a field only when the line asks for it; otherwise the value that
    // TChampBDD starts with remains.
    if (e.Options & MemoHTML)
        champ->FormatMemoHTML = true;
    if (e.Options & ZeroDecimale)
        champ->NbDecimales = 0;
    // The French text is filed under the code of the dossier's first language as it stands at this
    // moment. A line without a label adds nothing to Textes.
    if (!e.Libelle.empty())
        champ->Textes.push_back(
            std::make_unique<TBDDTexteEnClair>(CodePremiereLangue(), std::string(e.Libelle), std::string()));
    // Appending gives a new table its fields in catalogue order, while a field missing from an
    // older table lands after those it already has. The move leaves champ null, so nothing may use
    // it afterwards.
    table.Champs.push_back(std::move(champ));
    modifie = true;
}

// Walks a catalogue in order. A group line leads back here through AssureChampsAudit or
// AssureChampsSynchro; the recursion stops at that second level because their own catalogues hold
// Champ lines only, and this must stay so.
void AssureEntrees(TTableBDD& table, std::span<const TEntreeCatalogue> entrees, bool& modifie)
{
    for (const TEntreeCatalogue& e : entrees) {
        switch (e.Etape) {
        // The group is expanded at its place in the catalogue, which fixes where its fields come
        // in a new table. If the fields are already there, the line has no effect.
        case TEtape::Audit:
            AssureChampsAudit(table, modifie);
            break;
        case TEtape::Synchro:
            AssureChampsSynchro(table, modifie);
            break;
        case TEtape::Champ:
            // Conditions are tested for Champ lines only; a group line is applied whatever its
            // Condition says.
            if (ConditionRemplie(e.Condition))
                AssureEntree(table, e, modifie);
            break;
        }
    }
}

// Case-sensitive search anywhere in the text, not only at its start.
bool Contient(std::string_view texte, std::string_view partie)
{
    return texte.find(partie) != std::string_view::npos;
}

} // namespace

// Also the target of the Audit lines, so a direct call and a catalogue line add the same six
// fields.
void AssureChampsAudit(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesAudit, modifie); }
// Does not consult RecoitChampsSynchroAuChargement: choosing the tables by name is left to the
// caller.
void AssureChampsSynchro(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesSynchro, modifie); }
void AssureChampsLiensExchange(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesLiensExchange, modifie); }
// Adds both link fields whatever the Google settings say, since its lines carry no condition; the
// caller chooses the tables.
void AssureChampsLiensGoogle(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesLiensGoogle, modifie); }

// The functions down to AssureTableCtiJournal each bind one catalogue to the signature that
// TablesSysteme stores. They do not check the table's name: given another table, they would add
// the fields there, under that table's name.
void AssureTableExchangeDeleted(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesExchangeDeleted, modifie); }
// A new table gets 15 fields: 5 of its own, 6 audit, 2 synchro and 2 Exchange links. With
// GoogleCalendrierActivation on, the two Google links make 17.
void AssureTableMultiUsers(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesMultiUsers, modifie); }
void AssureTableTrackEmailing(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesTrackEmailing, modifie); }
void AssureTableUnsubscribedEmailing(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesUnsubscribedEmailing, modifie); }
void AssureTableRequetesMemorisees(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesRequetesMemorisees, modifie); }
void AssureTableCube(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesCube, modifie); }
void AssureTableFormulairePersonnalise(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesFormulairePersonnalise, modifie); }
void AssureTableSynchroParametres(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesSynchroParametres, modifie); }
// PID_SYS_SYNCHRO_PARAMETRES carries the parent table's name in upper case after PID_, the form
// that TIndexCascades looks up. AssureEntree does not touch SuppressionParParent, so the catalogue
// itself does not turn the cascade on.
void AssureTableSynchroParametresDetails(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesSynchroParametresDetails, modifie); }
// This catalogue has no "P" line, so the call leaves ClePrimaire as it was; the same goes for
// AssureTableSynchroTouchgoDeleted.
void AssureTableSynchroDeleted(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesSynchroDeleted, modifie); }
void AssureTableSynchroTouchgoDeleted(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesSynchroTouchgoDeleted, modifie); }
void AssureTableSynchroScriptsNames(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesSynchroScriptsNames, modifie); }
// The key created here is of type "N", whereas the other catalogues with a "P" line give it type
// "A".
void AssureTableSynchroScriptsInstructions(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesSynchroScriptsInstructions, modifie); }
// SYS_FICHIER_TAILLE is created with size "-1" here and in the Exchange and Google journals, while
// the photo size in sys_users has "10".
void AssureTableSynchroJournal(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesSynchroJournal, modifie); }
void AssureTableExchangeJournal(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesExchangeJournal, modifie); }
void AssureTableGoogleDateSynchro(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesGoogleDateSynchro, modifie); }
void AssureTableGoogleJournal(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesGoogleJournal, modifie); }
// The four memo fields are created with FormatMemoHTML on. In an existing table the flag is not
// set again if it has been turned off.
void AssureTableRgpdBdd(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesRgpdBdd, modifie); }
void AssureTableRgpdTables(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesRgpdTables, modifie); }
void AssureTableRgpdChamps(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesRgpdChamps, modifie); }
// No line of the chat catalogues is conditional: TableSystemeActive is what ties these tables to
// the chat setting, so a direct call fills the table even with the chat off.
void AssureTableChatMessages(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesChatMessages, modifie); }
void AssureTableChatGroupes(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesChatGroupes, modifie); }
void AssureTableChatUsersGroupes(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesChatUsersGroupes, modifie); }
void AssureTableGroupesUsers(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesGroupesUsers, modifie); }
// SYS_NO_LIGNE is created with NbDecimales 0, whereas the field of the same name in the planning
// catalogue keeps the default.
void AssureTableDroitsUsers(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesDroitsUsers, modifie); }
void AssureTableNotifications(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesNotifications, modifie); }
// A new table gets 17 fields: 8 of its own, the 6 audit fields, SYS_NOM_PERIODE_AFFICHEE and the 2
// synchro fields. The second Audit line finds the six already there and adds nothing. An older
// table may also see its key migrated from type "N".
void AssureTablePlanningJoursIndisponibles(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesPlanningJoursIndisponibles, modifie); }
void AssureTableHistoNavigation(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesHistoNavigation, modifie); }
void AssureTableNotificationsErreurs(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesNotificationsErreurs, modifie); }
void AssureTableDroitsTaches(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesDroitsTaches, modifie); }
void AssureTableFiltrageUsers(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesFiltrageUsers, modifie); }
// Three lines depend on settings: SYS_MAIL_GOOGLE, SYS_INTEGRATION_GMAIL_OK and SYS_CHAT_OK. If a
// setting is switched on after the table was created, the field is appended at the end and not at
// its catalogue position.
void AssureTableUsers(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesUsers, modifie); }
void AssureTableUsersDependances(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesUsersDependances, modifie); }
// The "P" line here is CODE_USER, while ID_SYS_USERS_CONNECTE is an "I" line, so ClePrimaire
// becomes "sys_users_connectes.CODE_USER". SYS_ID_FICHE_VERROUILLEE is added only with VerrouFiche
// on.
void AssureTableUsersConnectes(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesUsersConnectes, modifie); }
void AssureTableUsersConnectesHistorique(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesUsersConnectesHistorique, modifie); }
void AssureTableCtiJournal(TTableBDD& table, bool& modifie) { AssureEntrees(table, EntreesCtiJournal, modifie); }

// Registry of the system tables: name, function that completes the table, and condition for its
// existence. IndiceTableSysteme returns positions in this array, so moving a row changes the
// indices. NbTablesSysteme must match the rows: a row too many does not compile, while a row too
// few leaves a blank one at the end. These conditions concern whole tables and are distinct from
// TCondition, which concerns single fields.
const std::array<TTableSysteme, NbTablesSysteme> TablesSysteme = {{
    {"sys_users", AssureTableUsers, TConditionTableSysteme::Toujours},
    {"sys_users_dependances", AssureTableUsersDependances, TConditionTableSysteme::Toujours},
    {"sys_users_connectes", AssureTableUsersConnectes, TConditionTableSysteme::Toujours},
    {"sys_users_connectes_historique", AssureTableUsersConnectesHistorique, TConditionTableSysteme::Toujours},
    {"sys_histo_navigation", AssureTableHistoNavigation, TConditionTableSysteme::Toujours},
    {"sys_planning_jours_indisponibles", AssureTablePlanningJoursIndisponibles, TConditionTableSysteme::Toujours},
    {"sys_notifications", AssureTableNotifications, TConditionTableSysteme::Toujours},
    {"sys_notifications_erreurs", AssureTableNotificationsErreurs, TConditionTableSysteme::Toujours},
    {"sys_droits_taches", AssureTableDroitsTaches, TConditionTableSysteme::Toujours},
    {"sys_droits_users", AssureTableDroitsUsers, TConditionTableSysteme::Toujours},
    {"sys_filtrage_users", AssureTableFiltrageUsers, TConditionTableSysteme::Toujours},
    {"sys_groupes_users", AssureTableGroupesUsers, TConditionTableSysteme::Toujours},
    {"sys_track_emailing", AssureTableTrackEmailing, TConditionTableSysteme::Toujours},
    {"sys_unsubscribed_emailing", AssureTableUnsubscribedEmailing, TConditionTableSysteme::Toujours},
    {"sys_cube", AssureTableCube, TConditionTableSysteme::Toujours},
    {"sys_formulaire_personnalise", AssureTableFormulairePersonnalise, TConditionTableSysteme::Toujours},
    {"sys_requetes_memorisees", AssureTableRequetesMemorisees, TConditionTableSysteme::Toujours},
    {"sys_google_journal", AssureTableGoogleJournal, TConditionTableSysteme::Toujours},
    {"sys_google_date_synchro", AssureTableGoogleDateSynchro, TConditionTableSysteme::Toujours},
    {"sys_chat_messages", AssureTableChatMessages, TConditionTableSysteme::ChatActive},
    {"sys_chat_groupes", AssureTableChatGroupes, TConditionTableSysteme::ChatActive},
    {"sys_chat_users_groupes", AssureTableChatUsersGroupes, TConditionTableSysteme::ChatActive},
    {"sys_synchro_parametres", AssureTableSynchroParametres, TConditionTableSysteme::Toujours},
    {"sys_synchro_parametres_details", AssureTableSynchroParametresDetails, TConditionTableSysteme::Toujours},
    {"sys_synchro_deleted", AssureTableSynchroDeleted, TConditionTableSysteme::Toujours},
    {"sys_synchro_scripts_names", AssureTableSynchroScriptsNames, TConditionTableSysteme::Toujours},
    {"sys_synchro_scripts_instructions", AssureTableSynchroScriptsInstructions, TConditionTableSysteme::Toujours},
    {"sys_synchro_journal", AssureTableSynchroJournal, TConditionTableSysteme::Toujours},
    {"sys_exchange_deleted", AssureTableExchangeDeleted, TConditionTableSysteme::Toujours},
    {"sys_exchange_journal", AssureTableExchangeJournal, TConditionTableSysteme::Toujours},
    {"sys_cti_journal", AssureTableCtiJournal, TConditionTableSysteme::Toujours},
    {"sys_synchro_touchgo_deleted", AssureTableSynchroTouchgoDeleted, TConditionTableSysteme::Toujours},
    {"sys_multi_users", AssureTableMultiUsers, TConditionTableSysteme::TableMultiUsers},
    {"sys_rgpd_bdd", AssureTableRgpdBdd, TConditionTableSysteme::Toujours},
    {"sys_rgpd_tables", AssureTableRgpdTables, TConditionTableSysteme::Toujours},
    {"sys_rgpd_champs", AssureTableRgpdChamps, TConditionTableSysteme::Toujours},
}};

// Position of a system table in TablesSysteme, by exact and case-sensitive name: "sys_users" gives
// 0, "sys_users_dependances" gives 1 and "SYS_USERS" gives -1.
int IndiceTableSysteme(std::string_view nom)
{
    for (std::size_t i = 0; i < TablesSysteme.size(); ++i)
        if (nom == TablesSysteme[i].Nom)
            return static_cast<int>(i);
    // Any name outside the registry ends here, an ordinary table's included, so the sign has to be
    // tested before the result is used as an index.
    return -1;
}

// Tells by name alone whether a table takes the synchro fields on loading. It works by exclusion:
// a name that is not ruled out below, such as an ordinary table's, gives true. A new system table
// without these fields therefore has to be added to the exclusions.
bool RecoitChampsSynchroAuChargement(std::string_view nom)
{
    // These tests rule out whole families: "sys_users_connectes" also covers
    // "sys_users_connectes_historique", whereas "sys_users" and "sys_users_dependances" pass. A
    // name that contains one of the texts further in is ruled out as well.
    if (Contient(nom, "sys_synchro") || Contient(nom, "sys_users_connectes") || Contient(nom, "sys_chat_"))
        return false;
    // Compared whole, unlike the families above: a longer name that merely begins with one of
    // these still gets the fields.
    static const char* const exclues[] = {
        "sys_exchange_deleted", "sys_exchange_journal", "sys_google_journal", "sys_google_date_synchro",
        "sys_track_emailing",   "sys_unsubscribed_emailing", "sys_rgpd_bdd", "sys_rgpd_tables",
        "sys_rgpd_champs",      "sys_histo_navigation", "sys_cti_journal",
    };
    // nom is a string_view, so == compares the characters and not the addresses.
    for (const char* e : exclues)
        if (nom == e)
            return false;
    // Of the rows of TablesSysteme, 13 arrive here: the ones whose catalogue has a Synchro line.
    return true;
}

// Says whether the table should exist under the present settings, without looking at the model.
// The answer has the same sense as the active parameter of AppliqueTableSysteme.
bool TableSystemeActive(const TTableSysteme& table, bool tableMultiUsers)
{
    switch (table.Condition) {
    case TConditionTableSysteme::Toujours:
        return true;
    case TConditionTableSysteme::ChatActive:
        // Without general settings the chat counts as off. Passed on as active, that answer
        // removes existing chat tables from the model, so ParamGeneraux has to be set first.
        return ParamGeneraux && ParamGeneraux->ActivationChatOk;
    case TConditionTableSysteme::TableMultiUsers:
        // The caller supplies this answer; no global setting is consulted for it.
        return tableMultiUsers;
    }
    // A value outside the enumeration counts as inactive.
    return false;
}

// Makes the model agree with one row by creating, completing or removing the table. trouvee is the
// table that the caller found for that row, or null when there is none. The row's Condition is not
// read here: active alone decides. The result replaces trouvee for the caller and is null when the
// table is inactive.
TTableBDD* AppliqueTableSysteme(TGestionnaireBDD& bdd, const TTableSysteme& table, TTableBDD* trouvee,
                                bool active, bool& modifie)
{
    if (!active) {
        // When the table was not found there is nothing to remove, and modifie stays as it was.
        if (trouvee) {
            // The match is by address, so another table with the same name is left in place.
            auto it = std::find_if(bdd.Tables.begin(), bdd.Tables.end(),
                                   [trouvee](const std::unique_ptr<TTableBDD>& t) { return t.get() == trouvee; });
            if (it != bdd.Tables.end()) {
                // Erasing the unique_ptr destroys the table: pointers to it, trouvee included,
                // must not be used afterwards. Later tables also move up one position, which
                // matters to a caller that is looping over bdd.Tables.
                bdd.Tables.erase(it);
                modifie = true;
            }
        }
        return nullptr;
    }
    if (!trouvee) {
        // Added after the existing tables. modifie is not set here: Assure raises it as soon as it
        // adds a field.
        bdd.Tables.push_back(std::make_unique<TTableBDD>(table.Nom));
        // The list holds unique_ptr, so this address stays valid when the list grows later.
        trouvee = bdd.Tables.back().get();
    }
    // Runs for a table that was found as well as for a new one, which is how an existing model
    // receives a field added to a catalogue since.
    table.Assure(*trouvee, modifie);
    // The model keeps ownership; the caller gets a plain pointer that is not to be deleted.
    return trouvee;
}
