/*
 * Supplies compile-time string_view constants, so the texts need no construction at start-up and
 * no freeing. Literals with accented letters carry the _ansi suffix brought in from
 * plat::litteraux, while pure ASCII ones stay plain because their bytes are the same in the 8-bit
 * code pages. An edit that introduces an accent must therefore add the suffix too. Being inline,
 * each constant is one object for the whole program, however many sources include the header.
 * There is no logic here, but several texts quote one another or refer to their position on
 * screen, so they have to be reworded together.
 */
#pragma once
// The French texts of the duplication, recurring-record and automatic-creation task editors, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::taches {
using namespace plat::litteraux;

// Field rules.
inline constexpr std::string_view CopieExacte = "Copie exacte";
inline constexpr std::string_view AucuneCopie = "Aucune copie";
// Names a rule, whereas ColonneNouvelleValeur holds the same words as a column heading. They are
// separate constants, so rewording one leaves the other as it was.
inline constexpr std::string_view NouvelleValeur = "Nouvelle valeur";
inline constexpr std::string_view AucuneModification = "Aucune modification";
inline constexpr std::string_view AucuneInitialisation = "Aucune initialisation";
inline constexpr std::string_view TitreReglesDuplication = "Règles de duplication"_ansi;
// ListeValeursApres quotes this tab title in its wording, so a renamed tab needs that text changed
// as well.
inline constexpr std::string_view OngletDuplique = "Enregistrement dupliqué"_ansi;
inline constexpr std::string_view OngletInitial = "Enregistrement initial";
inline constexpr std::string_view TitreOngletDuplique = "Règles de création du nouvel enregistrement dupliqué"_ansi;
inline constexpr std::string_view TitreOngletInitial = "Règles de mise à jour de l'enregistrement initial"_ansi;
inline constexpr std::string_view ColonneChampBDD = "Champ BDD";
inline constexpr std::string_view ColonneTypeDuplication = "Type duplication";
inline constexpr std::string_view ColonneTypeModification = "Type modification";
inline constexpr std::string_view ColonneNouvelleValeur = "Nouvelle valeur";
inline constexpr std::string_view ColonneAction = "Action";
inline constexpr std::string_view ColonneValeur = "Valeur";
inline constexpr std::string_view BulleModifierChamp = "Modifier champ";
inline constexpr std::string_view BulleModifierDuplique = "Modifier champ dupliqué"_ansi;
inline constexpr std::string_view BulleModifierInitial = "Modifier champ initial";
inline constexpr std::string_view CodeUtilisateurPrincipal = "Code utilisateur principal";
inline constexpr std::string_view BulleCodeUtilisateur = "Mise à jour du code utilisateur"_ansi;
inline constexpr std::string_view TypeRegle = "Type :";
// The trailing space after the colon leaves room for a field name to be appended directly;
// TitrePtesModifie and TitrePtesChamp end the same way.
inline constexpr std::string_view TitrePtesDuplique = "Propriété du champ à dupliquer : "_ansi;
inline constexpr std::string_view TitrePtesModifie = "Propriété du champ à modifier : "_ansi;
// "Ci-dessus" refers to a value shown above this text, so the wording holds only while the text is
// laid out below that value. The next constant describes the opposite case, where the users linked
// to the record are copied unchanged.
inline constexpr std::string_view SeulUtilisateurPrincipal =
    "Seul l'utilisateur principal sera dupliqué (avec la valeur ci-dessus)"_ansi;
inline constexpr std::string_view TousUtilisateurs =
    "Tous les utilisateurs associés à la fiche sont dupliqués de manière identique"_ansi;
inline constexpr std::string_view ListeValeursInitiales = "Liste des valeurs initiales";
inline constexpr std::string_view ListeValeursApres =
    "Liste des valeurs après duplication (cf onglet enregistrement dupliqué)"_ansi;

// Record duplication.
inline constexpr std::string_view TitreDuplication = "Duplication fiche";
inline constexpr std::string_view FormulaireDetecte = "Nom du formulaire standard détecté pour la duplication :"_ansi;
inline constexpr std::string_view TableAssociee = "Table associée au formulaire :"_ansi;
inline constexpr std::string_view TablesDependantes = "Tables dépendandes à dupliquer"_ansi;
inline constexpr std::string_view BulleLiensTables = "Liens entres les tables";
// Tells the user that the dependent tables follow the deletion settings in the table structure,
// which is where an unexpected entry is to be explained.
inline constexpr std::string_view NoteTablesDependantes =
    "Les tables dépendantes tiennent compte du paramétrage de la suppression dans la structure des tables"_ansi;
inline constexpr std::string_view BulleModifierTableLiee = "Modifier table liée"_ansi;
inline constexpr std::string_view BulleSupprimerTableLiee = "Supprimer table liée"_ansi;
inline constexpr std::string_view RestaurerDependances = "Restaurer les dépendances d'origine"_ansi;
inline constexpr std::string_view NombreCopies = "Nombre de copies";
inline constexpr std::string_view AllerAFicheDupliquee = "Se positionner sur la fiche dupliquée"_ansi;
inline constexpr std::string_view NomTraitementObligatoire = "Nom du traitement obligatoire";
// The base table is the one kind of table that this message excludes from removal; the
// confirmation below is worded for a table that can go.
inline constexpr std::string_view SuppressionTableBase = "Impossible de supprimer la table de base";
// Takes one %s, the name to be removed, between angle brackets: CLIENTS gives "Confirmer la
// suppression <CLIENTS>". A translation must keep exactly one %s.
inline constexpr std::string_view FmtConfirmeSuppressionTable = "Confirmer la suppression <%s>";
inline constexpr std::string_view Avertissement = "Avertissement";
// States the limit on NombreCopies: a count above 1 is accepted only for the base table of the
// current form, not for another table.
inline constexpr std::string_view CopiesTableBase =
    "Plusieurs copies ne sont possibles que sur la table de base associée au formulaire courant"_ansi;

// Recurring records.
inline constexpr std::string_view TitreRecurrences = "Paramètres de création d'enregistrement récurrents"_ansi;
inline constexpr std::string_view DateDebut = "Date début :"_ansi;
inline constexpr std::string_view DateFin = "Date fin :";
inline constexpr std::string_view SuiviPar = "Suivi par :";
inline constexpr std::string_view TacheNotification = "Tâche notification :"_ansi;
// The first record is excluded because it keeps the values typed in the form. In a series of 5,
// the rules therefore concern records 2 to 5. The two fragments are joined before the suffix
// applies, so _ansi on the last one covers both.
inline constexpr std::string_view ReglesRecurrences =
    "Règles appliquées aux enregistrements récurrents (excepté le 1er enregistrement qui reprend les valeurs "
    "saisies dans la fiche)"_ansi;
inline constexpr std::string_view FiltreSuppression = "Filtre de suppression";
inline constexpr std::string_view NoteFiltreSuppression =
    "Filtre appliqué lors de la suppression complète ou partielle des enregistrements d'une série."_ansi;
inline constexpr std::string_view TexteSuppression = "Texte de suppression";
// Meant to sit below the deletion filter, since the text calls that filter "ci-dessus".
inline constexpr std::string_view NoteTexteSuppression =
    "Texte en clair correspondant au filtre de suppression ci-dessus.";
inline constexpr std::string_view ConditionNotification = "Condition d'exécution de la notification"_ansi;
// Uses the same exception as ReglesRecurrences: the first record follows the initial notification,
// and the generated ones after it get their own.
inline constexpr std::string_view InfosNotifications =
    "Génération d'une notification pour les enregistrements générés (excepté le 1er enregistrement qui applique "
    "la notification initiale paramétrée)"_ansi;
inline constexpr std::string_view DateDebutObligatoire = "Champ date début obligatoire"_ansi;
// Has no suffix, unlike DateDebutObligatoire, because "fin" brings no accented letter into the
// sentence.
inline constexpr std::string_view DateFinObligatoire = "Champ date fin obligatoire";
inline constexpr std::string_view LibelleIdRecurrences = "Id récurrences"_ansi;
inline constexpr std::string_view LibelleParametresRecurrences = "Paramètres récurrences"_ansi;

// Automatic record creation.
inline constexpr std::string_view TitreCreationAutomatique = "Enregistrement créé automatiquement"_ansi;
inline constexpr std::string_view SelectionTable = "Sélection de la table :"_ansi;
inline constexpr std::string_view AllerFicheApresCreation = "Se positionner sur la fiche après création"_ansi;
inline constexpr std::string_view NomQRBPositionnement = "Nom du fichier QRB sur lequel se positionner :";
inline constexpr std::string_view Unicite = "Unicité"_ansi;
inline constexpr std::string_view BulleUnicite = "Gestion de l'unicité des enregistrements"_ansi;
inline constexpr std::string_view CodeUtilisateur = "Code utilisateur";
inline constexpr std::string_view InfosCreationAutomatique =
    "Veuillez renseigner les zones obligatoires et initialisées en création de fiche"_ansi;
inline constexpr std::string_view TitrePtesChamp = "Propriété du champ : "_ansi;
// Concerns a table name; NomTraitementObligatoire above is the matching message for a processing
// name.
inline constexpr std::string_view NomTableObligatoire = "Nom de la table obligatoire";

} // namespace textes::taches
