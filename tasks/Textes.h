/*
 * Holds the wording of dialogs, buttons, tooltips and help as compile-time constants, with no
 * functions or mutable state. Being inline constexpr, they can be included from many source files
 * without duplicate definitions or start-up initialisation. Texts with characters outside ASCII
 * carry the _ansi suffix, which the using directive brings into scope; the others are plain
 * literals. Names starting with Fmt mark templates whose %s the caller must fill, and the
 * remaining texts are complete as they stand.
 */
#pragma once
// The French texts of the task model and editors, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::taches {
using namespace plat::litteraux;

// Message boxes.
inline constexpr std::string_view TitreApplication = "VantorTool";
// The noun, kept apart from the verb Supprimer used as a caption below, so that rewording one
// leaves the other alone.
inline constexpr std::string_view Suppression = "Suppression";
// Takes one argument. The angle brackets belong to the sentence: with "Mail1" it ends in "du lien
// <Mail1>".
inline constexpr std::string_view FmtConfirmeSuppression = "Confirmer la suppression du lien <%s>";
// An accented letter takes more than one byte in UTF-8, so a new text with accents needs the
// suffix like this one to stay in the 8-bit form of its neighbours.
inline constexpr std::string_view TitreRenommage = "Nom du lien modifié"_ansi;
// The only template with two arguments, and their order carries the meaning: first the link about
// to be created, then the one that may be kept. Renaming A to B must pass B, then A; the reverse
// compiles but asks about the wrong link.
inline constexpr std::string_view FmtRenommage =
    "Un lien <%s> va être créé - voulez-vous également conserver le lien <%s>"_ansi;
// The argument is the key name already in use, not the name of the task that holds it.
inline constexpr std::string_view FmtCleDejaPrise =
    "Une autre tâche porte déjà le nom clé <%s> : choisissez un autre nom clé"_ansi;
inline constexpr std::string_view NomCleObligatoire = "Nom clé obligatoire"_ansi;

// The editor frame.
inline constexpr std::string_view NomCle = "Nom clé :"_ansi;
inline constexpr std::string_view Ok = "OK";
// The help on confirmation boxes further down quotes this word as a button name, so a new caption
// here calls for the same change there.
inline constexpr std::string_view Annuler = "Annuler";
inline constexpr std::string_view Supprimer = "Supprimer";

// Catalogue headings.
inline constexpr std::string_view TitreCatalogue = "Choix du type de tâche"_ansi;
// The square brackets of the four headings are part of the text, so a comparison against a heading
// must include them.
inline constexpr std::string_view EnteteFiche = "[Fiche]";
inline constexpr std::string_view EnteteTraitement = "[Traitement]";
inline constexpr std::string_view EnteteSysteme = "[Système]"_ansi;
inline constexpr std::string_view EnteteGoogleMaps = "[GoogleMaps]";

// Lists of tasks.
inline constexpr std::string_view TitreListeLiens = "Sélection d'une tâche à exécuter"_ansi;
inline constexpr std::string_view TacheAExecuter = "Tâche à exécuter :"_ansi;
inline constexpr std::string_view FiltrageType = "Filtrage selon le type :"_ansi;
inline constexpr std::string_view GroupeAssociation = "Tâche à exécuter"_ansi;
// The chain texts spell OUI and NON in capitals, so a case-sensitive search for these captions
// does not find them there.
inline constexpr std::string_view Oui = "Oui";
inline constexpr std::string_view Non = "Non";
inline constexpr std::string_view Tous = "Tous";
inline constexpr std::string_view CreerTache = "Créer une nouvelle tâche"_ansi;
inline constexpr std::string_view ModifierAutreTache = "Modifier une autre tâche"_ansi;
inline constexpr std::string_view BulleModifierTache = "Modifier la tâche"_ansi;
inline constexpr std::string_view TitreNouvelleTache = "Nouvelle tâche"_ansi;
// Stored as a whole sentence, like its counterpart for a modified task, because the wording around
// the name changes with the case. Each takes the task name as its single argument.
inline constexpr std::string_view FmtAssocieNouvelle = "Associer la nouvelle tâche <%s>"_ansi;
inline constexpr std::string_view TitreTacheModifiee = "Tâche modifiée"_ansi;
inline constexpr std::string_view FmtAssocieModifiee = "Associer la tâche modifiée <%s>"_ansi;
inline constexpr std::string_view TitreListeTotale = "Liste des tâches"_ansi;
inline constexpr std::string_view ColonneTaches = "Tâches"_ansi;
inline constexpr std::string_view ColonneType = "Type";
inline constexpr std::string_view BulleAjouter = "Ajouter";
inline constexpr std::string_view BulleModifier = "Modifier";
// Same wording as Supprimer in the editor frame, but a separate constant: changing the tooltip
// does not change the button.
inline constexpr std::string_view BulleSupprimer = "Supprimer";
inline constexpr std::string_view Fermer = "Fermer";
inline constexpr std::string_view TitreTableauLiens = "Sélection d'une tâche"_ansi;
inline constexpr std::string_view ColonneNomCle = "Nom clé"_ansi;

// Key-only tasks.
inline constexpr std::string_view TitreNavRetour = "Navigation retour";
inline constexpr std::string_view TitreHistoNavigation = "Affichage de la fenêtre d'historique de navigation"_ansi;
// The guillemets lie outside ASCII just as the accents do, so they too depend on the suffix.
inline constexpr std::string_view TitreAProposDe = "Affichage de la fenêtre « À propos de » de l'application"_ansi;
inline constexpr std::string_view TitreDeconnexion = "Déconnexion"_ansi;

// URL and telephone tasks.
inline constexpr std::string_view TitreUrl = "Url";
inline constexpr std::string_view BoutonUrl = "URL";
inline constexpr std::string_view UrlObligatoire = "URL obligatoire";
inline constexpr std::string_view TitreTelephone = "Téléphone"_ansi;
inline constexpr std::string_view BoutonTelephone = "Zone téléphone"_ansi;
inline constexpr std::string_view TelephoneObligatoire = "Téléphone obligatoire"_ansi;
// Reads "Type", like the column heading ColonneType, though it labels the choice between direct
// dialling and dialling through CTI.
inline constexpr std::string_view GroupeNumerotation = "Type";
inline constexpr std::string_view NumerotationDirecte = "Numérotation directe"_ansi;
inline constexpr std::string_view NumerotationCTI = "Numérotation via CTI"_ansi;

// Message task.
inline constexpr std::string_view TitreMessage = "Message";
inline constexpr std::string_view GroupeTypeMessage = "Type message";
inline constexpr std::string_view MessageSimple = "Message simple";
// When adjacent literals are joined, a suffix on the last piece applies to the whole text, so the
// earlier pieces need none.
inline constexpr std::string_view MessageConfirmation =
    "Boîte de dialogue de confirmation standard (boutons : Ok-Annuler)"_ansi;
inline constexpr std::string_view MessagePersonnalise = "Boîte de dialogue personnalisée (boutons personnalisés)"_ansi;
// Short names such as Titre, Alias or Position come along when code opens this namespace with a
// using directive, and a local variable of the same name then hides the text.
inline constexpr std::string_view Titre = "Titre :";
inline constexpr std::string_view TitreDefaut = "Titre";
inline constexpr std::string_view Bouton1 = "Bouton 1 :";
// The default caption has no colon, unlike the field label just above it; swapping the two would
// put "Bouton 1 :" on the button itself.
inline constexpr std::string_view Bouton1Defaut = "Bouton 1";
inline constexpr std::string_view Bouton2 = "Bouton 2 :";
inline constexpr std::string_view Bouton2Defaut = "Bouton 2";
inline constexpr std::string_view ContenuMessage = "Contenu message";
inline constexpr std::string_view Bouton1Obligatoire = "Bouton 1 obligatoire";
inline constexpr std::string_view Bouton2Obligatoire = "Bouton 2 obligatoire";
inline constexpr std::string_view InfosSimple = "Message simple";
// Long texts are cut after a space, and that trailing space is needed: without it "le" and
// "bouton" would run together. The sentence tells the user that Annuler stops the chain.
inline constexpr std::string_view InfosConfirmation =
    "Boîte de dialogue de choix standard avec boutons Ok-Annuler. Utilisée dans les enchaînements de liens, le "
    "bouton Annuler interrompt le processus."_ansi;
// Differs from the standard box in its effect on a chain: whether the following links run is a
// setting, not a fixed consequence of the button.
inline constexpr std::string_view InfosPersonnalise =
    "Boîte de dialogue de choix avec boutons personnalisables. Utilisée dans les enchaînements de liens, "
    "l'exécution ou non des liens placés après est paramétrable."_ansi;
// Here the angle brackets surround a fixed button name and not a placeholder, so the text needs no
// formatting.
inline constexpr std::string_view InfosBoutonAnnuler =
    "Le bouton <Annuler> arrête l'enchaînement en cours. Si vous souhaitez poser une condition sur le choix "
    "<annuler>, utilisez une boîte de dialogue personnalisée"_ansi;

// Chains.
inline constexpr std::string_view FmtClicOui = "Clic sur OUI (%s)";
// The four click texts each take one argument and show it in parentheses: "Msg1" gives "Clic sur
// NON (Msg1)". The button word is fixed in the text and does not follow a customised caption.
inline constexpr std::string_view FmtClicNon = "Clic sur NON (%s)";
inline constexpr std::string_view FmtClicBouton1 = "Clic sur Bouton1 (%s)";
// Written "Bouton2" without a space, whereas the default caption is "Bouton 2", so the two cannot
// be matched by comparing text.
inline constexpr std::string_view FmtClicBouton2 = "Clic sur Bouton2 (%s)";

inline constexpr std::string_view TitreEnchainement = "Enchaînement de plusieurs tâches"_ansi;
inline constexpr std::string_view TachesExistantes = "Tâches existantes"_ansi;
inline constexpr std::string_view TachesSelectionnees = "Tâches sélectionnées dans l'enchaînement"_ansi;
inline constexpr std::string_view ColonneExecution = "Exécution du lien"_ansi;
inline constexpr std::string_view ColonneCondition = "Condition application de l'exécution"_ansi;
inline constexpr std::string_view AjouterNouvelleTache = "Ajouter une nouvelle tâche"_ansi;
inline constexpr std::string_view AccesTache = "Accès à la tâche sélectionnée"_ansi;
inline constexpr std::string_view AccesParametres = "Accès direct aux paramètres"_ansi;
inline constexpr std::string_view ConditionTache = "Condition sur la tâche"_ansi;
inline constexpr std::string_view ReglagesAvances = "Règlages avancés"_ansi;
inline constexpr std::string_view ExecuterToujours = "Exécuter toujours"_ansi;
// This caption and the next are opposites: under the same condition one runs the task exactly when
// the other skips it. ExecuterToujours is the choice without a condition.
inline constexpr std::string_view ExecuterSi = "Exécuter SI"_ansi;
inline constexpr std::string_view NePasExecuterSi = "Ne pas exécuter SI"_ansi;
inline constexpr std::string_view Aucune = "Aucune";
// Differs from Aucune only by its first letter, so a case-sensitive comparison must use the same
// constant that produced the text.
inline constexpr std::string_view AucuneMinuscule = "aucune";
// Explains two different refusals: Annuler stops the whole chain, while Non skips only the tasks
// covered by the automatic save and lets the others run.
inline constexpr std::string_view InfosSauvegardeAuto =
    "En mode sauvegarde automatique, si la boîte de choix de confirmation de création ou de modification de fiche "
    "est proposée, le clic sur le bouton Annuler interrompt tout l'enchaînement, le clic sur le bouton Non "
    "interrompt les tâches contenues dans la sauvegarde automatique mais exécute les autres."_ansi;
inline constexpr std::string_view AjouterNouvelleAChaine =
    "Ajouter la nouvelle tâche créée à la liste des tâches de l'enchaînement"_ansi;
inline constexpr std::string_view SelectionnerTache = "Veuillez sélectionner une tâche à afficher"_ansi;
inline constexpr std::string_view SelectionnerLienModifier = "Veuillez sélectionner un lien à modifier"_ansi;
inline constexpr std::string_view SelectionnerLienSupprimer = "Veuillez sélectionner un lien à supprimer"_ansi;
inline constexpr std::string_view NomTacheReserve = "Nom de tâche réservé"_ansi;

// Chain condition chooser and advanced settings.
inline constexpr std::string_view TitreChoixTacheCondition = "Choix de la tâche à afficher"_ansi;
inline constexpr std::string_view FormuleComplete = "Formule complète :"_ansi;
inline constexpr std::string_view TachesDetectees = "Liste des tâches détectées dans la formule :"_ansi;
// Repeats the wording of ReglagesAvances as a separate constant, so changing one does not change
// the other.
inline constexpr std::string_view TitreReglagesAvances = "Règlages avancés"_ansi;
inline constexpr std::string_view LibelleSauvegarde =
    "Exécuter la sauvegarde automatique de la fiche avant l'enchaînement en cas de modification d'une fiche en "
    "cours :"_ansi;
inline constexpr std::string_view LibelleRechargement = "Forcer le rechargement de la fiche en fin d'enchaînement :"_ansi;
// One caption for the automatic choice, followed by a force and a refuse caption for the save and
// another such pair for the reload. PrincipeDetection quotes this caption, so the two must stay
// alike.
inline constexpr std::string_view DetectionAutomatique = "Détection automatique"_ansi;
inline constexpr std::string_view ForcerSauvegarde = "Forcer la sauvegarde";
inline constexpr std::string_view PasDeSauvegarde = "Ne pas effectuer la sauvegarde";
inline constexpr std::string_view ForcerRechargement = "Forcer le rechargement";
inline constexpr std::string_view PasDeRechargement = "Ne pas effectuer le rechargement";
inline constexpr std::string_view PrincipeDetection = "Principe du mode « Détection automatique » :"_ansi;
// First of three help texts that are read together: one triggering task is enough for the
// automatic save to apply to the chain.
inline constexpr std::string_view AideSauvegarde1 =
    "Presque tous les types de tâches d'un enchaînement peuvent déclencher la sauvegarde automatique ; une seule "
    "de ces tâches suffit pour qu'elle s'applique."_ansi;
// States the exception that overrides the previous text: a single deletion, reload or record save
// turns the save off for the whole chain. It quotes the caption PasDeSauvegarde word for word, so
// a change there must be repeated here.
inline constexpr std::string_view AideSauvegarde2 =
    "Une seule tâche de suppression, de rechargement ou d'enregistrement de fiche dans l'enchaînement donne à tout "
    "l'enchaînement le mode « Ne pas effectuer la sauvegarde »."_ansi;
// The kinds listed here are neutral: they neither trigger the save nor block it. By these texts, a
// message alone causes no save, a message with a triggering task does, and adding a deletion
// cancels it again. A change in how a kind behaves has to be carried into this list.
inline constexpr std::string_view AideSauvegarde3 =
    "Les tâches de type scanner, message, programme PHP (SDK), programme Windows, géocodage d'une adresse, points "
    "d'une liste sur une carte, point sur une carte, affectation de valeur, suppression de fichier ou de "
    "répertoire, rechargement des listes standards, rechargement des plannings et agendas et fichiers encapsulés "
    "ne déclenchent pas d'elles-mêmes la sauvegarde automatique ; lorsque d'autres tâches de l'enchaînement la "
    "déclenchent, celles-ci l'emportent."_ansi;
// Names the three cases that reload the record by themselves: a record save (in the chain or
// automatic), an import and a scanner task. The end of the text tells the user that this may be
// more than a given setup needs.
inline constexpr std::string_view AideRechargement =
    "La fiche est rechargée automatiquement après une tâche d'enregistrement de fiche (dans l'enchaînement ou par "
    "la sauvegarde automatique), une tâche d'import ou une tâche scanner, ce qui garantit le rafraîchissement de "
    "toutes les listes affichées ; selon le paramétrage, ce n'est pas toujours nécessaire."_ansi;

// Common call editor.
inline constexpr std::string_view NomTraitementCibleObligatoire = "Nom du traitement cible obligatoire";
inline constexpr std::string_view TraitementCible = "Traitement cible :";
// Takes the folder as its single argument, shown in square brackets where the other messages use
// angle brackets.
inline constexpr std::string_view FmtRepertoireInexistant = "Répertoire inexistant : [%s]"_ansi;
inline constexpr std::string_view SelectionnerTraitement = "Veuillez sélectionner un traitement dans la zone à gauche"_ansi;
inline constexpr std::string_view BulleNouveauTraitement = "Créer un nouveau traitement"_ansi;
inline constexpr std::string_view BulleModifierTraitement = "Modifier le traitement ci-contre";
inline constexpr std::string_view FiltresFixesCible = "Accès direct aux filtres fixes dans le traitement cible"_ansi;
inline constexpr std::string_view ParametresTransmisCible = "Paramètres transmis au traitement cible"_ansi;
inline constexpr std::string_view PanneauFlottant = "Traitement affiché dans un panneau flottant"_ansi;
inline constexpr std::string_view Position = "Position :";
inline constexpr std::string_view Fermeture = "Fermeture :";
inline constexpr std::string_view Gauche = "Gauche";
inline constexpr std::string_view Droite = "Droite";
inline constexpr std::string_view Centre = "Centre";
// Same text as Aucune, held separately because it means that no panel is closed; the next two
// captions close the current panel or all floating ones.
inline constexpr std::string_view FermetureAucune = "Aucune";
inline constexpr std::string_view FermeturePanneauCourant = "Fermeture du panneau courant";
inline constexpr std::string_view FermetureTousPanneaux = "Fermeture de tous les panneaux flottants";
inline constexpr std::string_view ModeFormule = "Mode formule";
// The line break is part of the caption, which takes two lines, so the button showing it needs the
// height for both.
inline constexpr std::string_view AccesFormule = "Accès\nformule"_ansi;
inline constexpr std::string_view InfosTraitementCibleFormule =
    "Saisissez une formule avec chemin relatif + nom du fichier QRB contenant les paramètres de l'édition"_ansi;
inline constexpr std::string_view NomDocumentPDF = "Nom du document PDF";
inline constexpr std::string_view InfosNomDocumentPDF =
    "Facultatif : Nom du fichier avec le chemin (utilisé si le fichier n'est pas immédiatement affiché)"_ansi;
inline constexpr std::string_view AffichageDocumentPDF = "Affichage du document PDF :";
// First of four destinations for the PDF: no display, an embedded object container, a browser tab
// or a new browser window.
inline constexpr std::string_view AucunAffichage = "Aucun affichage";
inline constexpr std::string_view ConteneurIncruste = "Conteneur d'objets incrustés"_ansi;
inline constexpr std::string_view OngletNavigateur = "Onglet du navigateur";
inline constexpr std::string_view NouvelleFenetreNavigateur = "Nouvelle fenêtre du navigateur"_ansi;
inline constexpr std::string_view IdConteneur = "Id conteneur :";
inline constexpr std::string_view Destination = "Destination :";
inline constexpr std::string_view PleinEcran = "Plein écran"_ansi;
inline constexpr std::string_view ParamMultiEditions = "Paramètres multi-éditions"_ansi;
inline constexpr std::string_view EncapsulationPdf = "Encapsulation du document PDF dans un champ";
inline constexpr std::string_view ParamEncapsulation = "Paramètres d'encapsulation"_ansi;
inline constexpr std::string_view InitialisationChamps = "Initialisation des champs";
inline constexpr std::string_view ColonneChampInitialise = "Champ initialisé"_ansi;
inline constexpr std::string_view ColonneInitialiseAvec = "Initialisé avec"_ansi;
// Has no placeholder, yet says "ci-dessous": the emptied keys have to be shown below the message
// by whoever displays it. The line break separates the warning from the instruction.
inline constexpr std::string_view AlerteClesVidees =
    "Attention les clé d'initialisation ci-dessous ont été vidées\nVeuillez saisir les nouveaux paramètres"_ansi;
inline constexpr std::string_view AlerteParametresVides =
    "Attention les paramètres transmis ci-dessous ont été vidés\nVeuillez saisir les nouveaux paramètres"_ansi;

// Field initialisations and passed parameters.
inline constexpr std::string_view TitreInitialiserEnCreation = "Initialiser en création"_ansi;
inline constexpr std::string_view ChampInitialise = "Champ initialisé :"_ansi;
inline constexpr std::string_view InitialiserAvec = "Initialiser avec :";
inline constexpr std::string_view FmtSupprimeCle = "Confirmer la suppression de la clé <%s>"_ansi;
inline constexpr std::string_view TitreTransmission = "Transmission de paramètres"_ansi;
// Speaks of the target screen "ci-dessus", so the wording depends on that field standing above the
// list in the dialog.
inline constexpr std::string_view TitreListeTransmis =
    "FACULTATIF : Définition des variables sous forme d'ALIAS passées depuis le présent traitement vers le "
    "traitement cible ci-dessus"_ansi;
inline constexpr std::string_view AideAlias =
    "Exemple : une fiche atteinte depuis une liste (zone TABLE.ID_TABLE) et depuis une autre fiche (zone "
    "AUTRE.PID_TABLE) : les deux zones sont transmises sous l'alias ID_TABLE, et le filtre fixe du traitement "
    "cible utilise {ID_TABLE}."_ansi;
inline constexpr std::string_view ColonneValeurTransmise = "Valeur transmise";
inline constexpr std::string_view ColonneAlias = "Alias";
// Counterpart of FmtSupprimeCle for passed parameters; each takes the one name to be removed.
inline constexpr std::string_view FmtSupprimeParametre = "Confirmer de la suppression du paramètre transmis <%s>"_ansi;
inline constexpr std::string_view TitreValeurTransmise = "Valeur transmise";
inline constexpr std::string_view NomChampTransmis = "Nom champ transmis :";
inline constexpr std::string_view AliasUtilise = "Alias utilisé :"_ansi;
inline constexpr std::string_view NomChampTransmisObligatoire = "Nom champ transmis obligatoire";

// Fixed filters of the target.
inline constexpr std::string_view TitreFiltresFixes = "Filtres fixes dans traitrement ciblé"_ansi;
inline constexpr std::string_view ColonneNomTraitement = "Nom du traitement";
inline constexpr std::string_view ColonneFiltreFixe = "Filtre fixe";
inline constexpr std::string_view TitreFiltreDefaut = "Filtre appliqué par défaut"_ansi;
// The two default positions exclude each other: the record whose id the caller passed, or the
// first record of the table.
inline constexpr std::string_view PositionnementId =
    "Positionnement sur l'enregistrement correspondant à l'id passé en paramètre par le traitement appelant"_ansi;
inline constexpr std::string_view PositionnementPremier = "Positionnement sur le premier enregistrement de la table";

// Multi-edition query.
inline constexpr std::string_view TablesCiblees = "Tables ciblées"_ansi;
inline constexpr std::string_view Selection = "Sélection"_ansi;
inline constexpr std::string_view IdentifiantGenere = "Identifiant généré :"_ansi;
inline constexpr std::string_view Alias = "Alias :";
inline constexpr std::string_view PaginationGlobale = "Pagination globale pour l'ensemble du dossier";
inline constexpr std::string_view NbExemplaires = "Nombre d'exemplaires pour la même fiche généré  :"_ansi;
// Ends with a space after the colon, leaving room for a name to be put straight after it; trimming
// the text would glue the two together.
inline constexpr std::string_view InfosIdentifiants =
    "Ci-dessous les identifiants à générer - ils doivents correspondre aux filtres fixes paramétrés dans  : "_ansi;
// Worked case for the user: ten generated offer identifiers give one edition holding all ten
// offers, not ten editions. It works only if the chosen tables contain the identifier that the
// edition's fixed filter expects.
inline constexpr std::string_view AideMultiEditions =
    "La requête sélectionne les fiches à éditer ; un identifiant est généré par fiche sélectionnée, et les "
    "filtres fixes de l'édition sont évalués pour chacun. Par exemple, dix identifiants d'offres générés donnent "
    "une seule édition réunissant les dix offres : les tables choisies doivent contenir l'identifiant attendu "
    "par le filtre fixe de l'édition."_ansi;

// PDF storage.
inline constexpr std::string_view TitreEncapsulationPdf = "Paramètres d'encapsulation du fichier PDF dans un champ"_ansi;
// The alternative to the next caption: the PDF goes into the current record, or into a new record
// of another table.
inline constexpr std::string_view MiseAJourCourant = "Mettre à jour l'enregistrement courant"_ansi;
inline constexpr std::string_view CreerEnregistrement = "Créer un enregistrement dans une autre table"_ansi;
// The caption of a field, not the "TableBDD" key under which a screen stores its tables.
inline constexpr std::string_view TableBDD = "Table :";
inline constexpr std::string_view ChampContenu = "Champ contenu fichier :";
inline constexpr std::string_view ChampNomFichier = "Champ nom fichier :";
inline constexpr std::string_view ChampTailleFichier = "Champ taille fichier :";
inline constexpr std::string_view ChampTypeFichier = "Champ type fichier :";
inline constexpr std::string_view ChampDateFichier = "Champ date fichier :";
inline constexpr std::string_view ChampIdFichier = "Champ id fichier :";
// A condition the user has to meet: the id field must be present in the form or list that launches
// the edition.
inline constexpr std::string_view AttentionChampId =
    "Attention ce champ doit figurer dans le formulaire ou la liste qui appelle l'édition"_ansi;
inline constexpr std::string_view AutresChamps =
    "Autres champs de la table initialisés à l'encapsulation du fichier PDF"_ansi;
inline constexpr std::string_view NomCleListeStandard = "Nom clé de la liste standard :"_ansi;
// The key name asked for is that of the list to refresh once the PDF has been stored, not that of
// the edition.
inline constexpr std::string_view InfosListeStandard =
    "Indiquer le nom clé de la liste standard à actualiser après encapsulation du fichier PDF"_ansi;

} // namespace textes::taches
