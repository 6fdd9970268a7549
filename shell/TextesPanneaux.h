/*
 * Supplies the wording of four settings dialogs: initial pages, login pages, telephony and forced
 * device types. The buttons, the deletion prompts and the save results at the top are common to
 * them, and the sections below hold what is particular to a dialog. Labels of input fields end in
 * a colon while column headings do not, which is why some words appear twice, as in NomCle and
 * NomCleColonne.
 */
#pragma once
// Texts of the dossier dialogs of the initial pages, the login pages, the telephony settings and
// the forced device types, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::panneaux {
using namespace plat::litteraux;

inline constexpr std::string_view Ok = "Ok"_ansi;
// Differs from Ok only by case, in the name as in the caption. The compiler accepts either one, so
// a slip shows up only on the button.
inline constexpr std::string_view OK = "OK"_ansi;
inline constexpr std::string_view Annuler = "Annuler"_ansi;
inline constexpr std::string_view Ajouter = "Ajouter"_ansi;
inline constexpr std::string_view Modifier = "Modifier"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer"_ansi;
// The four move captions matter for the initial pages, where the order of the list decides which
// rule is evaluated first, as OrdreEvaluation tells the user.
inline constexpr std::string_view EnHaut = "En haut"_ansi;
inline constexpr std::string_view Monter = "Monter"_ansi;
inline constexpr std::string_view Descendre = "Descendre"_ansi;
inline constexpr std::string_view EnBas = "En bas"_ansi;
inline constexpr std::string_view TitreSuppression = "Suppression"_ansi;
inline constexpr std::string_view ConfirmerSuppression = "Confirmer la suppression"_ansi;
// %s: the table of a rule, or the user agent of a device type.
inline constexpr std::string_view ConfirmerSuppressionParametre = "Confirmer la suppression du paramètre <%s>"_ansi;
inline constexpr std::string_view EnregistrementEffectue = "Enregistrement effectué"_ansi;
inline constexpr std::string_view TitreErreur = "Erreur"_ansi;
// The %s takes the path or name of the file that could not be written. EnregistrementEffectue is
// its opposite and should be shown only once the write has succeeded.
inline constexpr std::string_view EcritureImpossible = "Écriture impossible dans %s"_ansi;

// Initial pages.
inline constexpr std::string_view TitrePageInitiale = "Page initiale sélectionnée à la connexion"_ansi;
// Evaluation runs from the top down, so a broad rule placed above a narrow one is considered
// first. A rule for Mobile alone, set above a rule for Mobile and one group, is looked at before
// the narrower one.
inline constexpr std::string_view OrdreEvaluation =
    "L'évaluation des critères définissant la page initiale est effectuée dans l'ordre croissant de la liste "
    "ci-dessus."_ansi;
// An empty criterion is ignored rather than compared with an empty value: a rule with only the
// device filled in does not depend on groups, users or screen width.
inline constexpr std::string_view CriteresVides = "(Les critères vides ne sont pas pris en compte)"_ansi;
// The key name may not be left empty. PrefixeNomPageInitiale gives the start of a generated one:
// with the counter at 3 the name is PageInitiale3.
inline constexpr std::string_view NomCleObligatoire = "Nom Clé obligatoire"_ansi;
inline constexpr std::string_view PanneauCentralObligatoire = "La panneau central est obligatoire"_ansi;
// Followed by the counter.
inline constexpr std::string_view PrefixeNomPageInitiale = "PageInitiale"_ansi;
inline constexpr std::string_view Tous = "Tous"_ansi;
inline constexpr std::string_view PC = "PC"_ansi;
inline constexpr std::string_view Mobile = "Mobile"_ansi;
inline constexpr std::string_view Tablette = "Tablette"_ansi;
// Shows the expected form of the field, names separated by commas; SuggestionUsers does the same
// with user codes. They are samples and should not be saved as values.
inline constexpr std::string_view SuggestionGroupes = "Groupe1, Groupe2... GroupeN"_ansi;
inline constexpr std::string_view SuggestionUsers = "Code1, Code2... CodeN"_ansi;
inline constexpr std::string_view PanneauCentralCharge = "Panneau central chargé"_ansi;
// Alternative to ChargerPanneauInitial: one returns to the panel last viewed, the other loads the
// panel set in the rule.
inline constexpr std::string_view ChargerDernierPanneau = "Charger le dernier panneau consulté"_ansi;
inline constexpr std::string_view ChargerPanneauInitial = "Charger le panneau initial ci-dessus"_ansi;
inline constexpr std::string_view NomCle = "Nom clé :"_ansi;
inline constexpr std::string_view TypeMaterielPage = "Matériel :"_ansi;
inline constexpr std::string_view Groupes = "Groupes :"_ansi;
inline constexpr std::string_view Users = "Utilisateurs :"_ansi;
inline constexpr std::string_view UserAgent = "User-agent :"_ansi;
// An upper limit: a rule with 800 here is meant for screens up to that width, not for wider ones.
inline constexpr std::string_view LargeurEcran = "Largeur écran maxi :"_ansi;
inline constexpr std::string_view PanneauCentral = "Panneau central :"_ansi;
inline constexpr std::string_view PanneauHaut = "Panneau haut :"_ansi;
inline constexpr std::string_view PanneauGauche = "Panneau gauche :"_ansi;
inline constexpr std::string_view PanneauDroit = "Panneau droit :"_ansi;
inline constexpr std::string_view PanneauBas = "Panneau bas :"_ansi;
inline constexpr std::string_view NomCleColonne = "Nom clé"_ansi;
// Older per-panel initial pages all empty.
inline constexpr std::string_view SystemePagesChange =
    "Le système de paramétrage des pages au chargement à changé, veuillez utiliser le menu pour y accéder"_ansi;

// Login pages.
inline constexpr std::string_view TitrePageLogin = "Page login"_ansi;
inline constexpr std::string_view PageLoginPC = "Nom page login PC :"_ansi;
inline constexpr std::string_view PageLoginSmartphone = "Nom page login SMARTPHONE :"_ansi;
inline constexpr std::string_view PageLoginTablette = "Nom page login TABLETTE :"_ansi;

// Telephony.
inline constexpr std::string_view TitreCTI = "Couplage Téléphonie Informatique (CTI)"_ansi;
inline constexpr std::string_view UrlCTI = "Url CTI :"_ansi;
inline constexpr std::string_view Applicatif = "Applicatif :"_ansi;
inline constexpr std::string_view Keyyo = "KEYYO"_ansi;
inline constexpr std::string_view Cocktel = "COCKTEL"_ansi;
inline constexpr std::string_view DesactiverCertificat = "Désactiver le contrôle du certificat"_ansi;
inline constexpr std::string_view NumerosRecherches = "N° de téléphones recherchés"_ansi;
inline constexpr std::string_view AppelsEntrants = "Paramètres des appels entrants"_ansi;
inline constexpr std::string_view SaisieRapide = "Paramètres de saisie rapide"_ansi;
inline constexpr std::string_view ColonneTable = "Table"_ansi;
inline constexpr std::string_view ColonneTelephone = "N° téléphone"_ansi;
inline constexpr std::string_view ColonneFichierQrb = "Fichier Qrb"_ansi;
inline constexpr std::string_view TraitementCible = "Nom du traitement cible :"_ansi;
inline constexpr std::string_view SelectionTable = "Sélection de la table :"_ansi;
inline constexpr std::string_view ChampsTelephones = "Liste des champs téléphones :"_ansi;
// The brackets keep an empty path visible, as "[]".
inline constexpr std::string_view RepertoireInexistant = "Répertoire inexistant : [%s]"_ansi;

// Forced device types.
inline constexpr std::string_view TitreDetectionMateriel = "Forcer la détection du matériel connecté"_ansi;
// Automatic detection stays the normal case; an entry here is for devices it gets wrong because
// they are new or uncommon.
inline constexpr std::string_view ExplicationDetection =
    "La détection du type de matériel connecté à Vantortool est réalisée automatiquement : PC, Mobile ou "
    "Tablette. Cependant, certains matériels peuvent échapper à cette détection automatique car nouveaux ou "
    "peu courants. Ci-dessous, vous pouvez forcer le type de matériel en fonction de son AGENT IP."_ansi;
inline constexpr std::string_view TitreDetailDetection = "Agent IP associé à un type de matériel"_ansi;
// A fragment is accepted as well as the full value, so one short entry can cover several models.
// The shorter the fragment, the more devices it may catch by accident.
inline constexpr std::string_view ExplicationAgent = "Saisissez toute la valeur l'Agent IP ou seulement une partie"_ansi;
inline constexpr std::string_view ColonneAgentIP = "Agent IP"_ansi;
inline constexpr std::string_view ColonneMateriel = "Matériel"_ansi;
inline constexpr std::string_view TypeMateriel = "Type de matériel :"_ansi;
// What the screen calls "Agent IP" is the user agent, the text by which a browser identifies
// itself, and not a network address; ConfirmerSuppressionParametre receives this same value.
inline constexpr std::string_view AgentIP = "Agent IP :"_ansi;

} // namespace textes::panneaux
