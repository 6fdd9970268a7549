/*
 * Holds the French wording, the relative paths and the configuration template used to create a
 * dossier and to edit configuration files, as compile-time views with no logic of their own. The
 * groups follow the work: captions, refusals, journal lines, the database request, then the
 * dossiers.conf entry. Texts with %s are templates that the caller has to fill before showing or
 * writing them. Accented text needs the _ansi suffix to become one byte per character; pure ASCII
 * has the same bytes without it, so those texts may omit it. std::string_view itself arrives
 * through the included header.
 */
#pragma once
// Texts of the dossier creation and of the configuration-file editor, in the 8-bit code page
// (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::creation {
using namespace plat::litteraux;

// Window and controls.
inline constexpr std::string_view TitreFenetre = "Création nouveau dossier"_ansi;
inline constexpr std::string_view LibelleNom = "Nom du nouveau dossier :"_ansi;
inline constexpr std::string_view LibelleRepertoire = "Répertoire du nouveau dossier :"_ansi;
// Together with the rule in RepertoireIncorrect, this shows where the dossier goes: the folder
// field takes a bare name, so "demo" stands for .../dossiers/demo and cannot point deeper or
// elsewhere.
inline constexpr std::string_view SuffixeRepertoire = ".../dossiers/"_ansi;
inline constexpr std::string_view LibelleNomBDD = "Nom de la base de données :"_ansi;
inline constexpr std::string_view LibelleUrl = "Url locale :"_ansi;
inline constexpr std::string_view TitreType = "Type de création"_ansi;
inline constexpr std::string_view TypeVierge = "Création d'un dossier vierge"_ansi;
inline constexpr std::string_view TypeCopie = "Création d'un dossier à partir d 'un dossier existant"_ansi;
inline constexpr std::string_view LibelleModeles = "Liste des dossiers existants utilisables comme modèles"_ansi;
inline constexpr std::string_view LibelleJournal = "Journal "_ansi;
inline constexpr std::string_view Executer = "Exécuter"_ansi;
inline constexpr std::string_view Fermer = "Fermer"_ansi;
// The local web server, until the open dossier names its local site; the proposal names the
// base folder in place of its last segment.
inline constexpr std::string_view UrlLocaleDefaut = "http://localhost/vantortool";

// Checks.
inline constexpr std::string_view TitreNomDossier = "Nom de dossier"_ansi;
inline constexpr std::string_view RepertoireVide = "Répertoire de dossier vide"_ansi;
inline constexpr std::string_view NomVide = "Nom de dossier vide"_ansi;
// The three characters listed here have to stay in step with the check that shows this message.
// The semicolon is also what separates the pairs in ModeleParamBDD1.
inline constexpr std::string_view NomIncorrect = "Le nom de dossier ne peut contenir ni « ; » ni « [ » ni « ] »"_ansi;
inline constexpr std::string_view NomExistant = "Le dossier %s est déjà existant"_ansi;
// The doubled backslash is a C++ escape: the user sees a single one. The %s comes first, so the
// refused name is quoted back before the rule it breaks.
inline constexpr std::string_view RepertoireIncorrect =
    "Le répertoire %s doit être un simple nom de répertoire (sans « / » ni « \\ »)"_ansi;
inline constexpr std::string_view TitreNomBDD = "Nom de la base de données"_ansi;
inline constexpr std::string_view NomBDDVide = "Nom de la base de données vide"_ansi;
// The permitted set leaves out the semicolon and the equals sign, so a name that obeys it can fill
// DBName=%s in ModeleParamBDD1 without ending the pair early.
inline constexpr std::string_view NomBDDIncorrect =
    "Le nom de la base de données ne peut contenir que des lettres, des chiffres et « _ »"_ansi;
inline constexpr std::string_view TitreUrl = "Url locale"_ansi;
inline constexpr std::string_view UrlVide = "Url locale vide"_ansi;
inline constexpr std::string_view TitreRepertoireExistant = "Répertoire existant"_ansi;
inline constexpr std::string_view RepertoireExistant = "Un répertoire %s est déjà existant"_ansi;
// The square brackets make an empty value visible: with an empty name the message ends in
// "Répertoire[]" instead of simply stopping.
inline constexpr std::string_view DossierNonTrouve = "Dossier non trouvé pour Répertoire[%s]"_ansi;
inline constexpr std::string_view TitreRepertoireModele = "Répertoire modèle"_ansi;
inline constexpr std::string_view RepertoireModeleInexistant = "Répertoire modèle [%s] inexistant"_ansi;
inline constexpr std::string_view TitreEcriture = "Ecriture impossible"_ansi;
inline constexpr std::string_view EcritureImpossible = "Le fichier %s n'a pas pu être écrit"_ansi;
inline constexpr std::string_view TitreCopie = "Copie des fichiers modèles"_ansi;

// Journal.
inline constexpr std::string_view JournalAjout = "Ajout du dossier : %s dans le fichier dossiers.conf"_ansi;
// Unlike JournalAjout, the folder lines carry no %s. They end in a colon and a space, so the path
// is appended after them; passing one as a format argument would lose it.
inline constexpr std::string_view JournalRepDossier = "Création du répertoire dossier : "_ansi;
inline constexpr std::string_view JournalRepSystem = "Création du répertoire system : "_ansi;
// The work folder is announced ahead of tmp, users and system because it is their parent: a plain
// directory-creation call fails while the parent does not exist.
inline constexpr std::string_view JournalRepWork = "Création du répertoire work : "_ansi;
inline constexpr std::string_view JournalRepWorkTmp = "Création du répertoire work/tmp : "_ansi;
inline constexpr std::string_view JournalRepWorkUsers = "Création du répertoire work/users : "_ansi;
inline constexpr std::string_view JournalRepWorkSystem = "Création du répertoire work/system : "_ansi;
// Same wording as TitreCopie, but a separate constant: editing the journal line leaves the message
// title as it was.
inline constexpr std::string_view JournalCopie = "Copie des fichiers modèles"_ansi;
inline constexpr std::string_view JournalBase = "Création de la base de données"_ansi;
inline constexpr std::string_view JournalTables = "Création des tables"_ansi;
inline constexpr std::string_view JournalTransfert = "Tranfert des données"_ansi;
inline constexpr std::string_view JournalTermine = "Opération terminée"_ansi;
inline constexpr std::string_view TitreConfirmation = "Confirmation";
inline constexpr std::string_view QuestionTransfert =
    "Souhaitez-vous transférer des données dans le nouveau dossier créé"_ansi;

// Database-creation request.
inline constexpr std::string_view ScriptCreationBase = "/sources/interne/sync_bdd/sync_nouveau_dossier.php";
inline constexpr std::string_view TitreConnexionImpossible = "Connexion Internet impossible";
// The line break puts the address on its own line, so a long one does not run into the advice
// above it.
inline constexpr std::string_view ConnexionImpossible =
    "Vérifier votre connexion Internet ou vos paramètres de connexion\nConnexion à : %s"_ansi;

// dossiers.conf.
inline constexpr std::string_view CleParamBDD1 = "ParamBDD1";
inline constexpr std::string_view ModeleParamBDD1 =
    "NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;PortBDD=3306;DBName=%s;"
    "LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;UtilisateurEmail=;UrlSite=%s";

// Model folders next to the program.
inline constexpr std::string_view ModeleDossierVierge = "Modeles\\Systeme\\Nouveau dossier";
// Relative, like ModeleDossierVierge, so it has to be joined to the program's folder; used alone
// it would be resolved against the current directory. Each doubled backslash is one separator in
// the path.
inline constexpr std::string_view ModelesGoogle = "Modeles\\google";

// Configuration-file editor.
inline constexpr std::string_view TitreGoogleCalendrier = "Paramètres de Google Calendrier"_ansi;
inline constexpr std::string_view TitreGoogleGmail = "Paramètres de Google Gmail"_ansi;
inline constexpr std::string_view TitreAccesDirect = "Paramètres pour accès direct via url externe"_ansi;
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Annuler = "Annuler";
inline constexpr std::string_view TitreOuverture = "Ouverture impossible";
inline constexpr std::string_view OuvertureImpossible = "Impossible d'ouvrir le fichier %s"_ansi;

} // namespace textes::creation
