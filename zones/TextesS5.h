/*
 * Provides the texts of five zone types, the file list taking the largest share. Its settings fall
 * into target folder and files, tree display, updating, and local editing, each headed by a
 * section caption. Messages are complete sentences, not built from the captions, so renaming a row
 * means checking them as well. The folder-refusal format takes the chosen folder first; swapped
 * arguments would still format but say the opposite. That sentence also promises that the previous
 * folder is kept, so the old value must survive a refusal.
 */
#pragma once
// The French texts of the embedded-URL, file-list, QRB-access-buttons, multi-user and
// embedded-file zones (captions, choices, messages), 8-bit.
#include "platform/TexteAnsi.h"
#include "zones/Textes.h"

namespace textes::zones::s5 {
using namespace plat::litteraux;

// Embedded URL.
inline constexpr std::string_view Url = "Url"_ansi;

// File list.
inline constexpr std::string_view SectionRepertoire = "Répertoire et fichiers ciblés"_ansi;
inline constexpr std::string_view TypePresentation = "Type de présentation"_ansi;
inline constexpr std::string_view Liste = "LISTE"_ansi;
inline constexpr std::string_view Arbre = "ARBRE"_ansi;
// Joins Liste and Arbre, in capitals as in those constants. The incompatibility messages below
// also quote the word LISTE, so a respelling touches them too.
inline constexpr std::string_view ChoixPresentation = "LISTE;ARBRE"_ansi;
inline constexpr std::string_view RepertoireBase = "Répertoire de base"_ansi;
// This and the five that follow are symbolic folder names in angle brackets, not captions or real
// paths. They are pure ASCII, so the code page does not alter them, and they should not be
// reworded like the French texts.
inline constexpr std::string_view RepSystem = "<REP_DOSSIER_WORK_SYSTEM>"_ansi;
inline constexpr std::string_view RepTmp = "<REP_DOSSIER_WORK_TMP>"_ansi;
inline constexpr std::string_view RepUsers = "<REP_DOSSIER_WORK_USERS>"_ansi;
inline constexpr std::string_view RepPrive1 = "<REP_DOSSIER_PRIVE1>"_ansi;
inline constexpr std::string_view RepPrive2 = "<REP_DOSSIER_PRIVE2>"_ansi;
inline constexpr std::string_view RepPrive3 = "<REP_DOSSIER_PRIVE3>"_ansi;
inline constexpr std::string_view RepertoireRelatif = "Répertoire relatif"_ansi;
// The caption documents the input format: "docx;txt" means two extensions, without dots and
// separated by ";", and an empty value means every file. Keep it in step with the way the value is
// read.
inline constexpr std::string_view ExtensionFichiers = "Extension fichiers (Ex: docx;txt - vide = tous les fichiers)"_ansi;
inline constexpr std::string_view SectionArbre = "Paramètres avancés pour une présentation en mode arbre"_ansi;
inline constexpr std::string_view AfficherOptionFiltrage = "Afficher option filtrage"_ansi;
inline constexpr std::string_view FiltreFichiers = "Initialisation du filtre utilisateur des fichiers"_ansi;
inline constexpr std::string_view FiltreRepertoires = "Initialisation du filtre utilisateur des répertoires"_ansi;
// The message for this row calls it "Noeuds sous-répertoires ouverts", not by this caption; a
// search for the caption will not find the message.
inline constexpr std::string_view NoeudsOuverts = "Fichiers des sous-répertoires visible à l'ouverture"_ansi;
inline constexpr std::string_view AfficherDate = "Afficher date/heure fichier"_ansi;
inline constexpr std::string_view AfficherTaille = "Afficher taille fichier"_ansi;
inline constexpr std::string_view SectionMiseAJour = "Mise à jour des fichiers de la liste"_ansi;
inline constexpr std::string_view AutoriseSuppression = "Autorise la suppression"_ansi;
inline constexpr std::string_view ConditionSuppression = "Condition d'autorisation de la suppression"_ansi;
inline constexpr std::string_view Actualiser = "Actualiser automatiquement la liste"_ansi;
inline constexpr std::string_view SectionDrive =
    "Logiciel VantorTool-Drive installé sur le poste local - permet la modification des documents en local"_ansi;
inline constexpr std::string_view ActivationDrive = "Activation de VantorTool-Drive pour les fichiers Word et Excel"_ansi;
inline constexpr std::string_view ConditionDrive = "Condition d'activation de VantorTool-Drive"_ansi;
// Tree settings cleared when the presentation is a list.
inline constexpr std::string_view MsgFiltreFichiers =
    "Paramètre : Filtre fichiers - incompatible avec la présentation en mode LISTE - le paramètre est remis à blanc"_ansi;
// Like the file filter, this setting holds text, so the message announces a reset to blank.
inline constexpr std::string_view MsgFiltreRepertoires =
    "Paramètre : Filtre répertoires - incompatible avec la présentation en mode LISTE - le paramètre est remis à blanc"_ansi;
// From here on the settings are yes/no rows, and the messages announce a reset to Non instead of
// blank. What is written back to the row must agree with the value announced.
inline constexpr std::string_view MsgNoeudsOuverts =
    "Paramètre : Noeuds sous-répertoires ouverts - incompatible avec la présentation en mode LISTE - le paramètre est remis à Non"_ansi;
inline constexpr std::string_view MsgAfficherDate =
    "Paramètre : Afficher date fichiers - incompatible avec la présentation en mode LISTE - le paramètre est remis à Non"_ansi;
inline constexpr std::string_view MsgAfficherTaille =
    "Paramètre : Afficher taille fichiers - incompatible avec la présentation en mode LISTE - le paramètre est remis à Non"_ansi;

// QRB-access buttons.
inline constexpr std::string_view NombreColonnes = "Nombre de colonnes"_ansi;
inline constexpr std::string_view HauteurBoutons = "Hauteur boutons"_ansi;
inline constexpr std::string_view FichiersExclus = "Fichiers exclus"_ansi;
// %s: the folder chosen, then the processing steps' folder.
inline constexpr std::string_view FmtRepertoireRefuse =
    "Le répertoire <%s> n'est pas un sous-répertoire de <%s> : le répertoire précédent est conservé"_ansi;

// Multi-user.
inline constexpr std::string_view FiltreFixe = "Filtre Fixe (sql : WHERE)"_ansi;
// The hint in brackets tells the user which SQL clause the value belongs to: sort terms here, a
// condition in FiltreFixe.
inline constexpr std::string_view TriFixe = "Tri Fixe (sql : ORDER BY)"_ansi;
// A table name among captions: it is an identifier, not wording to translate or polish.
inline constexpr std::string_view TableUtilisateurs = "sys_users"_ansi;
inline constexpr std::string_view MsgUnSeulMultiUsers = "Un seul objet multi-utilisateurs autorisé"_ansi;

} // namespace textes::zones::s5
