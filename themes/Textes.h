#pragma once
// The French texts of the theme windows, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::themes {
using namespace plat::litteraux;

inline constexpr std::string_view TitreApplication = "VantorTool";

// Theme chooser.
inline constexpr std::string_view TitreChoix = "Choix du thème à modifier"_ansi;
inline constexpr std::string_view ThemeEnCours = "Thème en cours"_ansi;
inline constexpr std::string_view ThemeEnCoursUtilisation = "Thème en cours d'utilisation : "_ansi;
inline constexpr std::string_view StandardNonNomme = " standard (non nommé)"_ansi;
inline constexpr std::string_view GroupeChoix = "Thème à modifier en fonction du matériel"_ansi;
inline constexpr std::string_view StylesDesktop = "Styles pour Desktops et Tablettes"_ansi;
inline constexpr std::string_view StylesSmartphone = "Styles pour Smartphones"_ansi;
inline constexpr std::string_view AccesTheme = "Accès au thème"_ansi;
inline constexpr std::string_view EnregistrerModele = "Enregistrer comme modèle"_ansi;
inline constexpr std::string_view Fermer = "Fermer"_ansi;
inline constexpr std::string_view InstallerNouveau = "Souhaitez-vous installer un nouveau thème ?"_ansi;
inline constexpr std::string_view NouveauAInstaller = "Nouveau thème à installer :"_ansi;
inline constexpr std::string_view Installer = "Installer"_ansi;
inline constexpr std::string_view ContientStyles =
    "Le thème contient les styles pour Desktops/tablettes et Smartphones"_ansi;
inline constexpr std::string_view ModeleMobileAbsent = "Répertoire \"Theme_mobile\" inexistant sous Vantortool-builder"_ansi;
inline constexpr std::string_view InitialiseMobile = "Initialise thème Smartphone"_ansi;
inline constexpr std::string_view ChargementSmartphone = "Chargement des styles pour Smartphone"_ansi;
inline constexpr std::string_view ChargementDesktop = "Chargement des styles pour Desktop/tablette"_ansi;
inline constexpr std::string_view QuestionInstallation = "L'installation d'un nouveau thème efface votre thème actuel"_ansi;
inline constexpr std::string_view TitreInstallation = "Installation d'un thème"_ansi;
inline constexpr std::string_view AttenteInstallation = "Installation du thème : "_ansi;
inline constexpr std::string_view FmtInstalle = "Nouveau thème <%s> installé"_ansi;
inline constexpr std::string_view FmtArchiveIllisible =
    "Archive <%s> illisible ou endommagée : le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtNomEntreeInvalide =
    "Archive <%s> refusée : elle contient un fichier hors du dossier du thème ; le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtEchecInstallation =
    "Installation du thème <%s> impossible : le thème actuel est conservé"_ansi;
// %s: the archive's name, then the bound.
inline constexpr std::string_view FmtTropDEntrees =
    "Archive <%s> refusée : elle contient plus de %s fichiers ; le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtEntreeTropGrande =
    "Archive <%s> refusée : un de ses fichiers dépasse %s Mo une fois décompressé ; le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtArchiveTropGrande =
    "Archive <%s> refusée : ses fichiers dépassent %s Mo une fois décompressés ; le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtCheminTropProfond =
    "Archive <%s> refusée : un de ses fichiers est rangé sous plus de %s dossiers ; le thème actuel est conservé"_ansi;
// %s: the archive's name, then the file and why it could not be written.
inline constexpr std::string_view FmtEcritureImpossible =
    "Installation du thème <%s> impossible, écriture impossible dans %s ; le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtNomReserve =
    "Archive <%s> refusée : elle contient une sauvegarde ou un dossier de travail des installations de thème "
    "(noms réservés sous system) ; le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtInstallationEnCours =
    "Installation du thème <%s> impossible : une autre installation de thème est en cours sur ce dossier ; "
    "réessayez une fois celle-ci terminée"_ansi;
// %s: the archive's name, then the entry's name.
inline constexpr std::string_view FmtFichierAuLieuDeDossier =
    "Archive <%s> refusée : son fichier « %s » prendrait la place d'un dossier du même nom, un dossier n'est "
    "jamais remplacé par un fichier ; le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtDossierAuLieuDeFichier =
    "Archive <%s> refusée : son dossier « %s » prendrait la place d'un fichier du même nom, un fichier n'est "
    "jamais remplacé par un dossier ; le thème actuel est conservé"_ansi;
inline constexpr std::string_view FmtAuLieuDUnLien =
    "Archive <%s> refusée : « %s » est sous system un lien ou un fichier spécial, que l'installation ne remplace "
    "pas ; le thème actuel est conservé"_ansi;
// %s: the archive's name, then the journal's path.
inline constexpr std::string_view FmtJournalRefuse =
    "Installation du thème <%s> impossible : une installation de thème interrompue n'a pas pu être réglée, son "
    "journal %s est illisible ou ne décrit pas une installation faite par cette version du programme ; rien n'a "
    "été modifié"_ansi;
// %s: the archive's name, then the file that failed and why.
inline constexpr std::string_view FmtRemiseEnEtatInachevee =
    "Installation du thème <%s> impossible (%s) : l'installation n'a pu être ni annulée ni terminée ; ses "
    "fichiers restent sous system et elle sera reprise à la prochaine ouverture du dossier"_ansi;
// Added to the question; %s: the number of files, their size, the number of backups kept.
inline constexpr std::string_view FmtFichiersRemplaces =
    "\n\nFichiers du dossier remplacés par l'installation : %s (%s). Ils seront déplacés dans un dossier "
    "\"sauvegarde_theme_<date>\" sous system ; seules les %s sauvegardes de thème les plus récentes sont "
    "gardées, les plus anciennes seront supprimées."_ansi;
// At the opening of a dossier.
inline constexpr std::string_view InstallationInterrompue =
    "Une installation de thème interrompue n'a pu être ni annulée ni terminée : ses fichiers restent sous "
    "system et elle sera reprise à la prochaine ouverture du dossier"_ansi;
// At the opening of a dossier; %s: the journal's path.
inline constexpr std::string_view FmtInstallationNonReglee =
    "Une installation de thème interrompue n'a pas pu être réglée : son journal %s est illisible ou ne décrit pas "
    "une installation faite par cette version du programme. Rien n'a été modifié ; le journal est laissé en "
    "place."_ansi;
// At the opening of a dossier, once an installation cut short is settled; %s: " <name>" of its
// archive, or nothing.
inline constexpr std::string_view FmtReglementAnnule =
    "L'installation du thème%s interrompue a été annulée : le thème précédent est en place."_ansi;
inline constexpr std::string_view FmtReglementTermine =
    "L'installation du thème%s interrompue a été terminée : le nouveau thème est en place."_ansi;
// Added to the two above; %s: a folder.
inline constexpr std::string_view FmtReglementRetrait =
    " Les fichiers du nouveau thème qu'elle avait déjà mis en place ont été rangés dans %s."_ansi;
inline constexpr std::string_view FmtReglementSauvegarde =
    " Les fichiers qu'il a remplacés sont sauvegardés dans %s."_ansi;
// Added to the two above, and to the end of an installation cut short before its journal; %s:
// a folder below a backup.
inline constexpr std::string_view FmtGardeNouveaux =
    " Les fichiers de son dossier de travail dont rien ne prouvait qu'ils étaient ceux du nouveau thème tels "
    "qu'elle les y avait extraits sont dans %s, qui ne sera jamais supprimé automatiquement."_ansi;
inline constexpr std::string_view FmtGardeAnciens =
    " Ce que contenait encore son dossier de mise de côté est dans %s, qui ne sera jamais supprimé "
    "automatiquement."_ansi;
// At the opening of a dossier; %s: the file that failed and why.
inline constexpr std::string_view FmtReglementInacheve =
    "Une installation de thème interrompue n'a pu être ni annulée ni terminée (%s) : ses fichiers restent sous "
    "system et elle sera reprise à la prochaine ouverture du dossier."_ansi;
// At the opening of a dossier, by what the next settling goes on with; %s: the file that failed
// and why, the Ko to free, then FmtSaufSauvegardeEnCours or nothing. A roll-back:
inline constexpr std::string_view FmtReglementDisquePlein =
    "Une installation de thème interrompue n'a pu être ni annulée ni terminée : %s. "
    "Libérez au moins %s Ko sur le disque du dossier, par exemple en supprimant les dossiers "
    "\"sauvegarde_theme_<date>\" de system dont vous n'avez plus besoin%s, puis rouvrez le dossier : "
    "l'installation sera alors annulée et le thème précédent remis en place. De ses dossiers de travail, seuls "
    "les fichiers du nouveau thème restés tels qu'elle les avait extraits seront supprimés ; ce qu'elle avait "
    "déjà mis en place du nouveau thème et tout autre fichier de ses dossiers de travail seront gardés dans un "
    "dossier \"sauvegarde_theme_<date>\" de system, qui ne sera jamais supprimé automatiquement."_ansi;
// Every move done: the end.
inline constexpr std::string_view FmtReglementDisquePleinTermine =
    "Une installation de thème interrompue n'a pu être ni annulée ni terminée : %s. "
    "Libérez au moins %s Ko sur le disque du dossier, par exemple en supprimant les dossiers "
    "\"sauvegarde_theme_<date>\" de system dont vous n'avez plus besoin%s, puis rouvrez le dossier : "
    "l'installation sera alors terminée, son nouveau thème étant déjà en place. Les fichiers de l'ancien thème "
    "qu'elle a remplacés seront gardés dans un dossier \"sauvegarde_theme_<date>\" de system, comme à la fin de "
    "toute installation ; de son dossier de travail, seuls les fichiers du nouveau thème restés tels qu'elle les "
    "avait extraits seront supprimés, tout autre fichier qu'il contient sera gardé dans ce même dossier "
    "\"sauvegarde_theme_<date>\", qui ne sera alors jamais supprimé automatiquement."_ansi;
// An installation whose journal proved nothing, being retired.
inline constexpr std::string_view FmtReglementDisquePleinRetrait =
    "Une installation de thème interrompue n'a pas pu être retirée : %s. Libérez au moins "
    "%s Ko sur le disque du dossier, par exemple en supprimant les dossiers \"sauvegarde_theme_<date>\" de "
    "system dont vous n'avez plus besoin%s, puis rouvrez le dossier : son retrait sera alors achevé sans toucher au "
    "reste du dossier. Les éléments de l'ancien thème qu'elle avait mis de côté et ceux du nouveau qu'elle "
    "n'avait pas mis en place, avec tout ce qui avait été ajouté à ses dossiers de travail, seront gardés dans un "
    "dossier \"sauvegarde_theme_<date>\" de system, qui ne sera jamais supprimé automatiquement."_ansi;
// Within the three above, when the settling has begun to fill its backup; %s: that folder.
inline constexpr std::string_view FmtSaufSauvegardeEnCours =
    " (mais pas %s, que ce règlement est en train de remplir : ne le supprimez pas, ce qu'il y a déjà rangé "
    "serait perdu)"_ansi;
// ---- An installation cut short whose journal proves nothing, at the opening of a dossier.
// %s: " <name>" or nothing, then the journal's path.
inline constexpr std::string_view FmtNonProuveEntete =
    "L'installation du thème%s a été interrompue, mais rien ne prouve que son journal %s a été écrit par ce "
    "programme pour ce dossier à cet emplacement (dossier copié, déplacé ou restauré depuis, journal d'une version "
    "antérieure du programme ou venu d'ailleurs) : rien n'a donc été modifié, et le thème du dossier est "
    "peut-être incomplet."_ansi;
// The same when the journal's token is this program's for this folder: some of its moves'
// entries are at none of their places; %s: " <name>" or nothing, how many, of how many, the
// journal's path.
inline constexpr std::string_view FmtNonProuveEnteteAbsents =
    "L'installation du thème%s a été interrompue, mais %s des %s éléments que son journal %s dit déplacés ne "
    "sont plus à aucune des places où l'installation ou son annulation les met (supprimés, déplacés ou "
    "remplacés depuis) : rien n'a donc été modifié, et le thème du dossier est peut-être incomplet."_ansi;
// Every entry found, but not as an installation of this program leaves them; %s: " <name>" or
// nothing, the journal's path.
inline constexpr std::string_view FmtNonProuveEnteteIncoherent =
    "L'installation du thème%s a été interrompue, mais ce que son journal %s décrit ne correspond pas à ce que "
    "contient le dossier ou à ce que fait une installation de ce programme (éléments déplacés ou remplacés "
    "depuis, ou journal modifié) : rien n'a donc été modifié, et le thème du dossier est peut-être "
    "incomplet."_ansi;
// %s: how many, the journal's backup folder.
inline constexpr std::string_view FmtNonProuveRetires =
    " %s éléments du nouveau thème que son annulation a retirés du dossier sont dans %s."_ansi;
// %s: how many, of how many, the folder.
inline constexpr std::string_view FmtNonProuveAnciens =
    " %s des %s éléments de l'ancien thème à remplacer sont mis de côté dans %s."_ansi;
inline constexpr std::string_view FmtNonProuveNouveaux =
    " %s des %s éléments du nouveau thème ne sont pas en place : ils sont dans %s."_ansi;
inline constexpr std::string_view NonProuveReinstaller =
    " Pour remettre le dossier en ordre, installez de nouveau un thème (\"Thème dossier\", \"Installer\") : le "
    "même, ou l'ancien s'il a été enregistré comme modèle."_ansi;
// %s: the folders, joined by EtDe.
inline constexpr std::string_view FmtNonProuveRangement =
    " Rien de ce que contient %s ne sera perdu : ce qui vient du dossier retrouvera sa place ou sera rangé, "
    "avec tout ce qui y a été ajouté ou modifié, dans un dossier \"sauvegarde_theme_<date>\" de system qui ne "
    "sera jamais supprimé automatiquement ; seuls les fichiers du nouveau thème restés tels que l'installation "
    "les avait extraits pourront être supprimés."_ansi;
inline constexpr std::string_view EtDe = " et de ";
// An installation cut short whose journal proves nothing, retired by an installation (or, when
// that was cut short, at the opening); %s: " <name>" or nothing.
inline constexpr std::string_view FmtRetraitEntete =
    "L'installation du thème%s interrompue, dont rien ne prouvait ce qu'elle avait fait, a été retirée sans "
    "toucher au reste du dossier."_ansi;
// %s: a folder.
inline constexpr std::string_view FmtRetraitAnciens =
    " Les éléments de l'ancien thème qu'elle avait mis de côté sont dans %s."_ansi;
inline constexpr std::string_view FmtRetraitNouveaux =
    " Les éléments du nouveau thème qu'elle n'avait pas mis en place, avec tout ce qui avait été ajouté à son "
    "dossier de travail, sont dans %s."_ansi;
inline constexpr std::string_view FmtRetraitGarde = " Le dossier %s ne sera jamais supprimé automatiquement."_ansi;
inline constexpr std::string_view RetraitVide = " Ses dossiers de travail ne contenaient aucun fichier."_ansi;
// At the opening only: the installation that was retiring it was cut short too.
inline constexpr std::string_view RetraitALOuverture =
    " Le thème du dossier est peut-être incomplet : installez de nouveau un thème (\"Thème dossier\", "
    "\"Installer\")."_ansi;
// The chooser: what an installation settled before putting the new theme in place, after its
// own message; %s: the settling's message.
inline constexpr std::string_view FmtAvantInstallation = "\n\nAvant l'installation : %s"_ansi;

// Sizes in the question; %s: the number.
inline constexpr std::string_view FmtKo = "%s Ko"_ansi;
inline constexpr std::string_view FmtMo = "%s Mo"_ansi;
inline constexpr std::string_view FmtGo = "%s Go"_ansi;
inline constexpr std::string_view LibelleNomTheme = "Nom du thème :"_ansi;
inline constexpr std::string_view TitreNomTheme = "Nom du nouveau thème"_ansi;
inline constexpr std::string_view NomThemeObligatoire = "Nom du thème obligatoire"_ansi;
inline constexpr std::string_view FmtThemeExiste = "Le thème <%s> existe déjà.\nSouhaitez-vous le remplacer ?"_ansi;
inline constexpr std::string_view AttenteSauvegarde = "Sauvegarde du thème : "_ansi;
inline constexpr std::string_view FmtCree = "Nouveau thème <%s> créé"_ansi;
// Saving as a model: the files left out, then why the save failed (nothing written). %s: the
// name, the lines of the files left out.
inline constexpr std::string_view FmtCreeSansFichiers =
    "Nouveau thème <%s> créé, mais sans ces éléments du dossier :\n%s\nPour les y mettre, renommez-les ou "
    "remplacez-les par des fichiers ordinaires du dossier, puis enregistrez de nouveau le modèle."_ansi;
// One line of the list; %s: the name below system, why.
inline constexpr std::string_view FmtLigneLaisse = "- %s : %s"_ansi;
inline constexpr std::string_view FmtAutresLaisses = "- et %s autres"_ansi;
inline constexpr std::string_view LaisseNomIntraduisible =
    "son nom a des caractères qu'une archive de thème ne peut pas garder tels quels"_ansi;
inline constexpr std::string_view LaisseNomEnDouble =
    "un autre fichier ou dossier du modèle porte ce nom aux majuscules près"_ansi;
inline constexpr std::string_view LaisseLienOuSpecial = "lien ou fichier spécial, qui n'est pas suivi"_ansi;
inline constexpr std::string_view FmtLaisseTropGrand = "plus de %s Mo"_ansi;
inline constexpr std::string_view FmtLaisseTropProfond = "rangé sous plus de %s dossiers"_ansi;
inline constexpr std::string_view FmtLaisseIllisible = "illisible (%s)"_ansi;
inline constexpr std::string_view FmtSauvegardeVide =
    "Enregistrement du thème <%s> impossible : les dossiers theme, theme_mobile, css et images de system n'ont "
    "aucun fichier à y mettre."_ansi;
inline constexpr std::string_view FmtSauvegardeTropDeFichiers =
    "Enregistrement du thème <%s> impossible : ses dossiers ont plus de %s fichiers, ce qu'aucune installation "
    "n'accepte ; aucune archive n'a été écrite."_ansi;
inline constexpr std::string_view FmtSauvegardeTropGrande =
    "Enregistrement du thème <%s> impossible : ses fichiers dépassent %s Mo, ce qu'aucune installation "
    "n'accepte ; aucune archive n'a été écrite."_ansi;
inline constexpr std::string_view FmtSauvegardeEnCours =
    "Enregistrement du thème <%s> impossible : un autre enregistrement de modèle est en cours, dans une autre "
    "fenêtre du programme ; réessayez quand il sera terminé. Aucune archive n'a été écrite."_ansi;
// %s: the name, the archive and why.
inline constexpr std::string_view FmtSauvegardeEcriture =
    "Enregistrement du thème <%s> impossible : %s. Une archive de ce nom déjà présente reste telle quelle."_ansi;
// %s: the name, the file.
inline constexpr std::string_view FmtSauvegardeFichierChange =
    "Enregistrement du thème <%s> impossible : %s a été modifié, remplacé ou retiré pendant l'enregistrement. "
    "Une archive de ce nom déjà présente reste telle quelle ; enregistrez de nouveau le modèle."_ansi;
// %s: the name, the bytes that its archive's file name would have, the most a file name may have.
inline constexpr std::string_view FmtSauvegardeNomTropLong =
    "Enregistrement du thème <%s> impossible : son nom est trop long. Le nom du fichier de son archive (le nom "
    "du thème suivi de \".zip\") aurait %s octets, plus que les %s qu'un nom de fichier peut avoir (une lettre "
    "accentuée y compte pour deux octets, certains signes pour trois). Choisissez un nom plus court ; rien n'a "
    "été écrit."_ansi;
// Why the archive could not be written, when the system did not say it (libzip's own errors).
inline constexpr std::string_view ZipFichierChange = "un fichier a changé pendant l'écriture de l'archive"_ansi;
inline constexpr std::string_view ZipEntreeAbsente = "fichier absent de l'archive";
inline constexpr std::string_view ZipEntreeEnDouble = "deux fichiers de l'archive portent le même nom"_ansi;
inline constexpr std::string_view ZipCompression = "erreur de compression";
inline constexpr std::string_view ZipMethodeInconnue =
    "méthode de compression ou de chiffrement non prise en charge"_ansi;
inline constexpr std::string_view ZipEndommagee = "archive ZIP endommagée ou incomplète"_ansi;
inline constexpr std::string_view ZipEcriture = "écriture de l'archive impossible"_ansi;
inline constexpr std::string_view ZipLecture = "lecture impossible";
// %s: libzip's error code.
inline constexpr std::string_view FmtZipErreur = "erreur n° %s de l'écriture de l'archive"_ansi;
// Added to a failure when files would have been left out; %s: their lines.
inline constexpr std::string_view FmtSauvegardeLaisses = "\nCes éléments du dossier n'y auraient pas été mis :\n%s"_ansi;

// Theme editor.
inline constexpr std::string_view TitreEditeur = "Propriétés des styles associés pour : "_ansi;
inline constexpr std::string_view DesktopTablette = "Desktop/tablette";
inline constexpr std::string_view Smartphone = "Smartphone";
inline constexpr std::string_view ListeRubriques = "Liste des rubriques";
inline constexpr std::string_view AjouterTheme = "Ajouter thème"_ansi;
inline constexpr std::string_view ModifierTheme = "Modifier thème"_ansi;
inline constexpr std::string_view SupprimerTheme = "Supprimer thème"_ansi;
inline constexpr std::string_view AssocierClasse = "Associer une classe";
inline constexpr std::string_view CodeCSSAvance = "Code CSS avancé \n(paramétrage manuel)"_ansi;
inline constexpr std::string_view Appliquer = "Appliquer";
inline constexpr std::string_view AppliquerEtFermer = "Appliquer et Fermer";
inline constexpr std::string_view Annuler = "Annuler";
inline constexpr std::string_view Suppression = "Suppression";
inline constexpr std::string_view FmtSupprimeElement = "Confirmer la suppression de l'élément <%s>"_ansi;
inline constexpr std::string_view FmtSupprimeRubrique = "Confirmer la suppression de la rubrique <%s>"_ansi;
inline constexpr std::string_view FmtApplicationEnCours = "Application du thème <%s> en cours"_ansi;
inline constexpr std::string_view FmtApplicationTermine = "Application du thème <%s> terminé"_ansi;

// Element editor, class association, CSS source.
inline constexpr std::string_view TitreElement = "Elément de thème"_ansi;
inline constexpr std::string_view ChapitrePrincipal = "Chapitre principal :";
inline constexpr std::string_view SousRubrique = "Sous-rubrique";
inline constexpr std::string_view NomDuTheme = "Nom du thème :"_ansi;
inline constexpr std::string_view AccesCodeCSS = "Accès au code CSS"_ansi;
inline constexpr std::string_view TitreAssocierClasse = "Classe associée"_ansi;
inline constexpr std::string_view MacroClasse = "Macro CSS :";
inline constexpr std::string_view NomClasse = "Nom classe :";
inline constexpr std::string_view TitreSourceCSS = "Sources CSS";

} // namespace textes::themes
