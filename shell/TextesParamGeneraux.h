/*
 * Supplies the wording of the general settings dialog tab by tab, then of the small dialog that
 * edits a memo-font row, and of the browser preview with its failure messages. The text is fixed;
 * only a few messages have a marker, a %s for a name or an address and, in GroupeCheminPrive, a %d
 * for a number. MotPasseBuilderInchange is not a message by itself: it begins with a space and a
 * semicolon because it continues the text placed before it.
 */
#pragma once
// Texts of the general settings dialog, its memo-font row dialog and the browser preview, in
// the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::generaux {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Paramètres généraux"_ansi;
inline constexpr std::string_view Ok = "Ok";
inline constexpr std::string_view Annuler = "Annuler";
inline constexpr std::string_view EnregistrementEffectue = "Enregistrement effectué"_ansi;
// After the text of a save that changed nothing, when the builder password was changed too.
inline constexpr std::string_view MotPasseBuilderInchange =
    " ; le mot de passe d'accès au builder reste l'ancien"_ansi;

// Tabs.
inline constexpr std::string_view OngletSecurite = "Sécurité"_ansi;
// Tab captions without accents go without the _ansi suffix; adding an accent to one of them means
// adding the suffix too.
inline constexpr std::string_view OngletAffichage = "Affichage";
inline constexpr std::string_view OngletSysteme = "Système"_ansi;
inline constexpr std::string_view OngletChemins = "Chemins privés"_ansi;
inline constexpr std::string_view OngletPlugins = "Plugins";
inline constexpr std::string_view OngletPolices = "Polices mémo"_ansi;
inline constexpr std::string_view OngletGoogle = "Google";

// "Sécurité".
inline constexpr std::string_view MotPasseBuilder = "Mot de passe d'accès au builder :"_ansi;
inline constexpr std::string_view LoginAdministrateur = "Login administrateur :";
inline constexpr std::string_view MotPasseAdministrateur = "Mot de passe administrateur :";
inline constexpr std::string_view GroupeAdministrateur = "Code groupe administrateur :";
inline constexpr std::string_view EnClair = "Afficher les caractères en clair"_ansi;
inline constexpr std::string_view MotPasseObligatoire = "Mot de passe obligatoire pour l'accès à VantorTool"_ansi;
inline constexpr std::string_view JournalConnexions = "Activation du journal des connexions à Vantortool"_ansi;
// The escaped quotes appear on screen as plain ones. The table's name is written out in the
// sentence, so renaming the table means changing this text as well.
inline constexpr std::string_view NoteJournalConnexions =
    "La table \"sys_users_connectes_historique\" est mise à jour à chaque accès"_ansi;
// A lock on a record keeps two users from overwriting each other's changes in the same entry form.
inline constexpr std::string_view VerrouFiche =
    "Activation du système de verrou sur les fiches (formulaire de saisie)"_ansi;
inline constexpr std::string_view CodePoste = "Code poste du serveur - Mode Synchronisation";
inline constexpr std::string_view AccesDirect = "Configuration d'un accès à Vantortool via une url externe "_ansi;
inline constexpr std::string_view AccesParametres = "Accès aux paramètres"_ansi;
// Same words as AccesParametres with a colon added, for use as a label in front of a control.
inline constexpr std::string_view AccesParametresLibelle = "Accès aux paramètres :"_ansi;

// "Affichage".
inline constexpr std::string_view FormatDate = "Format date :";
inline constexpr std::string_view FormatHeure = "Format heure :";
inline constexpr std::string_view FormatDateHeure = "Format date et heure :";
inline constexpr std::string_view SeparateurDecimal = "Séparateur décimal :"_ansi;
inline constexpr std::string_view SeparateurMilliersActif = "Séparateur millier actif"_ansi;
inline constexpr std::string_view TypeSeparateurMilliers = "Type de séparateur millier :"_ansi;
inline constexpr std::string_view VideSiZero = "Si valeur = 0 - ne rien afficher ";
inline constexpr std::string_view FichierUploadeConverti =
    "Conversion des caractères accentués et spéciaux des noms des fichiers téléchargés sur le serveur"_ansi;
// A field label here, unlike the constant of the same name in textes::demarrage, which holds the
// application's title; the namespace tells them apart.
inline constexpr std::string_view TitreApplication = "Titre de l'application :";
inline constexpr std::string_view FuseauHoraire = "Fuseau horaire du serveur :";
// French notation: JJ is the day, MM the month and AAAA the year, so the fourth of March is
// written 04/03 followed by the year, day first.
inline constexpr std::string_view FormatDateDefaut = "JJ/MM/AAAA";
// Here MM means minutes, while in FormatDateDefaut it means the month. Seven minutes past two in
// the afternoon reads 14:07.
inline constexpr std::string_view FormatHeureDefaut = "HH:MM";
// Date and time share one string, so case separates the two meanings: MM is the month and mm the
// minutes. Changing the case would make them ambiguous.
inline constexpr std::string_view FormatDateHeureDefaut = "JJ/MM/AAAA hh:mm";
// Names the space in words, since a lone space in a list would look like an empty entry. It is a
// caption of eight characters and not the separator itself.
inline constexpr std::string_view Espace = "<ESPACE>";

// "Système".
inline constexpr std::string_view TaillePaquetImport = "Taille paquet import (en octets) :";
// The unit differs from the two labels below: 1000 means a thousand bytes for an import but a
// thousand records for an export or a scan. The unit appears only in the label, so the wording and
// the code that uses the value have to agree.
inline constexpr std::string_view TaillePaquetExport = "Taille paquet export (en nombre de fiches) :";
inline constexpr std::string_view TaillePaquetScanner = "Taille paquet scanner (en nombre de fiches) :";
// Entered in minutes: 30 stands for 1800 seconds wherever the delay is counted in seconds.
inline constexpr std::string_view TimeOutDeconnexion = "Délai d'inactivité avant déconnexion (en minutes) :"_ansi;
inline constexpr std::string_view Monitoring = "Activation du monitoring";
inline constexpr std::string_view Secondes = "secondes";
// The setting has two sides: the method chosen here must match the one set in Vantortool-Drive on
// the workstations, or one side would wait for a transfer that the other does not start.
inline constexpr std::string_view NotificationDrive =
    "Notification de Vantortool-drive - la configuration de Vantortool-Drive sur les postes doit être identique"_ansi;
inline constexpr std::string_view MethodePush = "Transmission par Vantortool du fichier d'échange (méthode PUSH)"_ansi;
// With PULL, Vantortool-Drive fetches the exchange file; with PUSH, Vantortool sends it. The
// difference is which side opens the exchange.
inline constexpr std::string_view MethodePull = "Recherche par Vantortool-Drive du fichier d'échange (méthode PULL)"_ansi;
inline constexpr std::string_view HistoNavigation = "Historique des fiches visitées :"_ansi;
inline constexpr std::string_view FichesConservees = "fiches conservées"_ansi;
inline constexpr std::string_view Chat = "Activation du module chat";

// "Chemins privés".
inline constexpr std::string_view GroupeCheminPrive = "Paramètres du chemin privé correspondant à la macro : <REP_DOSSIER_PRIVE%d>"_ansi;
// Belongs to the macro numbered in GroupeCheminPrive, whose %d needs an integer: 2 gives
// <REP_DOSSIER_PRIVE2>.
inline constexpr std::string_view CheminRacine = "Chemin racine du dossier :";
// Escaping doubles the backslashes: the user reads \\SERVEUR\chemin, a Windows network path, next
// to a local path written with forward slashes.
inline constexpr std::string_view ExempleCheminRacine = "Exemple : E:/xampp/htdocs/mes_images ou \\\\SERVEUR\\chemin";
inline constexpr std::string_view SelectionFichier = "Sélection d'un fichier"_ansi;
inline constexpr std::string_view AdresseHttp = "Adresse http du dossier :";
inline constexpr std::string_view ExempleAdresseHttp = "Exemple : http://localhost/mes_images";
// A browser loads images by web address and cannot use the server's disk path, so the address
// matters only where images are displayed.
inline constexpr std::string_view NoteAdresseHttp =
    "Obligatoire uniquement pour l'affichage des images dans les listes ou dans les formulaires";

// "Plugins".
inline constexpr std::string_view NomPlugin = "Nom du plugin";
inline constexpr std::string_view Statut = "Statut";
inline constexpr std::string_view Active = "Activé"_ansi;
inline constexpr std::string_view Desactive = "Désactivé"_ansi;
inline constexpr std::string_view ChangementStatut = "Changement de statut";
// The status depends on the name of the plugin's folder, so changing it means renaming that
// folder. If the rename fails, for instance because a file in it is in use, the status has not
// changed and the list must go on showing the old one.
inline constexpr std::string_view RenommagePluginImpossible =
    "Le changement de statut du plugin <%s> est impossible : son répertoire n'a pas pu être renommé"_ansi;

// "Polices mémo".
inline constexpr std::string_view TaillePoliceEcran = "Taille police à l'écran"_ansi;
inline constexpr std::string_view TaillePoliceImpression = "Taille police à l'impression"_ansi;
inline constexpr std::string_view Ajouter = "Ajouter";
inline constexpr std::string_view Modifier = "Modifier";
inline constexpr std::string_view Supprimer = "Supprimer";
// The screen size may be a word such as small or a number, as ExemplePolice2 shows; the print size
// is a number in both examples.
inline constexpr std::string_view ExemplePolice1 = "Exemple : Taille police écran = small et Taille police impression = 10 "_ansi;
inline constexpr std::string_view ExemplePolice2 = "ou : Taille police écran = 12 et Taille police impression = 8"_ansi;
// The unit is implied: type 12, not 12pt. An added unit would become part of the value.
inline constexpr std::string_view NotePoliceUnite = "Ne saisissez pas l'unité, elle est exprimée en points"_ansi;
inline constexpr std::string_view Suppression = "Suppression";
inline constexpr std::string_view ConfirmeSuppressionPolice = "Confirmer la suppression de la police <%s>";
// Each row pairs a size on screen with the size used in print: in the first example, text shown as
// small is printed at 10 points.
inline constexpr std::string_view TitrePolicesMemo = "Correspondances entre les polices du mémo html"_ansi;
inline constexpr std::string_view PoliceEcran = "Police à l'écran :"_ansi;
inline constexpr std::string_view PoliceImpression = "Police à l'impression :"_ansi;

// "Google".
inline constexpr std::string_view GoogleMaps = "Google Maps :";
inline constexpr std::string_view GoogleTraduction = "Google Traduction :";
inline constexpr std::string_view CleApi = "Clé API :"_ansi;
inline constexpr std::string_view GoogleCalendrier = "Google Calendrier :";
inline constexpr std::string_view GoogleGmail = "Google Gmail :";
inline constexpr std::string_view Activation = "Activation";
inline constexpr std::string_view TableCalendrier = "Table liée au calendrier :"_ansi;
// Activating Gmail is not enough by itself: the imap server is set elsewhere, in the e-mail
// settings, and this note sends the user there.
inline constexpr std::string_view NoteGmail =
    "Le serveur \"imap\" doit être paramétré pour Gmail dans les paramètres e-mail"_ansi;

// Browser preview.
inline constexpr std::string_view TitreApercu = "Aperçu dans navigateur"_ansi;
inline constexpr std::string_view FermerApercu = "Fermer";
// The page shown when the local site does not answer (%s: its address).
inline constexpr std::string_view TitreSiteInjoignable = "Site local injoignable";
// The address tried goes in place of %s, so the user can see a wrong setting at once. The text is
// 8-bit, so a page that carries it must declare that character set: read as UTF-8, the single byte
// of an accented letter would be invalid.
inline constexpr std::string_view SiteInjoignable =
    "Le site local ne répond pas à l'adresse %s. Vérifiez que son serveur web est démarré, puis relancez "
    "l'aperçu."_ansi;
inline constexpr std::string_view MoteurWebIntrouvable =
    "Le navigateur intégré est introuvable sur ce poste : l'aperçu ne peut pas s'afficher."_ansi;
// Covers an engine that started and then stopped, while MoteurWebIntrouvable covers one that is
// absent from the machine; only the second calls for an installation.
inline constexpr std::string_view MoteurWebArrete =
    "Le navigateur intégré s'est arrêté : la page ne peut pas s'afficher."_ansi;

} // namespace textes::generaux
