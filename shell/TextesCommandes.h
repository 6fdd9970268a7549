/*
 * Holds the captions and hints of the shell's commands, plus the pieces used to open the manual in
 * a PDF reader. Menu captions and button hints for the same command are separate constants, so
 * rewording one leaves the other as it was. The namespace is shared with the other shell text
 * headers, so a new name must not clash with theirs when they are included together.
 */
#pragma once
// Texts of the main menu, the main tool bar, the palettes and the help command, in the 8-bit
// code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::shell {
using namespace plat::litteraux;

// Main menu.
inline constexpr std::string_view MenuFichier = "Fichier";
inline constexpr std::string_view MenuNouveau = "Nouveau";
inline constexpr std::string_view MenuNouveauTraitement = "Nouveau traitement";
// The _ansi suffix converts accented text to the code page. It is needed as soon as a caption
// contains an accent; pure ASCII captions go without.
inline constexpr std::string_view MenuIntegrationComposant = "Intégration composant"_ansi;
inline constexpr std::string_view MenuNouveauDossier = "Nouveau dossier";
inline constexpr std::string_view MenuOuvrir = "Ouvrir";
inline constexpr std::string_view MenuEnregistrer = "Enregistrer";
inline constexpr std::string_view MenuEnregistrerSous = "Enregistrer sous";
// MsgAucunLecteurPdf sends the user to this entry by its caption, so the two should be reworded
// together.
inline constexpr std::string_view MenuPreferences = "Préférences"_ansi;
inline constexpr std::string_view MenuQuitter = "Quitter";
inline constexpr std::string_view MenuDossier = "Dossier";
inline constexpr std::string_view MenuParametreSitesWeb = "Paramètres Sites WEB"_ansi;
// Close to BulleTablesChamps but not equal: the menu says "bases", the hint "base". Neither
// constant can stand in for the other where the exact text matters.
inline constexpr std::string_view MenuConfigurationTables = "Tables et champs : bases de données"_ansi;
inline constexpr std::string_view MenuEmail = "E-mail";
inline constexpr std::string_view MenuLangues = "Langues";
inline constexpr std::string_view MenuThemeDossier = "Thème dossier"_ansi;
inline constexpr std::string_view MenuPagesChargement = "Page affichée au chargement de Vantortool"_ansi;
inline constexpr std::string_view MenuDetectionMateriel = "Détection du matériel connecté"_ansi;
inline constexpr std::string_view MenuPanneauLogin = "Sélection du panneau LOGIN"_ansi;
// The four panel captions put the panel name in capitals, unlike the type filter items of the file
// tree, so the two sets are not interchangeable in a comparison.
inline constexpr std::string_view MenuPageInitialeCentral = "Panneau CENTRAL";
inline constexpr std::string_view MenuPageInitialeHaut = "Panneau HAUT";
inline constexpr std::string_view MenuPageInitialeGauche = "Panneau GAUCHE";
inline constexpr std::string_view MenuPageInitialeDroite = "Panneau DROIT";
inline constexpr std::string_view MenuCTI = "CTI";
inline constexpr std::string_view MenuExchange = "Exchange";
inline constexpr std::string_view MenuParametresGeneraux = "Paramètres généraux"_ansi;
inline constexpr std::string_view MenuPublication = "Publication";
// Same text as BullePublication; a change of wording has to be made in both places.
inline constexpr std::string_view MenuPublicationSites = "Synchronisation sites local et distants";
inline constexpr std::string_view MenuAide = "Aide";
// The three dots belong to this caption only; the title of the about box has its own constant
// without them.
inline constexpr std::string_view MenuAProposDe = "A propos de...";

// Hints of the main tool bar.
inline constexpr std::string_view BulleNouveau = "Nouveau";
inline constexpr std::string_view BulleOuvrir = "Ouvrir";
inline constexpr std::string_view BulleEnregistrer = "Enregistrer";
inline constexpr std::string_view BulleEnregistrerSous = "Enregistrer sous";
// Differs from BulleProprietesGenerales, the palette hint, which adds "générales".
inline constexpr std::string_view BulleProprietes = "Propriétés"_ansi;
inline constexpr std::string_view BulleSitesWeb = "Paramètres sites WEB"_ansi;
inline constexpr std::string_view BulleTablesChamps = "Tables et champs : base de données"_ansi;
inline constexpr std::string_view BulleEmail = "Paramètres e-mail"_ansi;
inline constexpr std::string_view BulleLangues = "Paramètres langues"_ansi;
inline constexpr std::string_view BulleThemeDossier = "Thème associé au dossier"_ansi;
inline constexpr std::string_view BulleParametresGeneraux = "Paramètres généraux"_ansi;
inline constexpr std::string_view BullePublication = "Synchronisation sites local et distants";
inline constexpr std::string_view BulleRafraichir = "Rafraîchir"_ansi;
inline constexpr std::string_view BulleEditeurExterne = "Editeur externe";

// Hints of the palettes.
inline constexpr std::string_view BulleProprietesGenerales = "Propriétés générales"_ansi;
// The displayed text speaks of a sub-step, although the constant's name mentions only a step.
inline constexpr std::string_view BulleAjoutTraitement = "Ajout sous-traitement";
inline constexpr std::string_view BulleAjoutClasseurOnglets = "Ajout classeur onglets";
inline constexpr std::string_view BulleDelimiteurCreation = "Ajout délimiteur création"_ansi;
inline constexpr std::string_view BulleConteneurFlottant = "Ajout conteneur flottant";
// Users see a list of tasks here, while the name speaks of links; search the code by the constant
// and the screen by the text.
inline constexpr std::string_view BulleListeLiens = "Liste des tâches"_ansi;
// The wording describes the position of the steps within the panel, where the name speaks of
// blocks.
inline constexpr std::string_view BulleOrdreBlocs = "Position des traitements dans le panneau";
inline constexpr std::string_view BulleSupprimer = "Supprimer";
inline constexpr std::string_view BulleRetourTrtAppelant = "Accès au traitement appelant"_ansi;
inline constexpr std::string_view BulleApercuNavigateur = "Aperçu dans navigateur"_ansi;
inline constexpr std::string_view BulleVoirSource = "Voir comme source";
inline constexpr std::string_view BulleCherche = "Cherche";
inline constexpr std::string_view BulleChercheRemplace = "Cherche/Remplace";
inline constexpr std::string_view BulleVoirFiche = "Voir comme fiche";

// The chooser of the calling step.
inline constexpr std::string_view TitreChoixTrtAppelant = "Choix du traitement appelant";
inline constexpr std::string_view OkChoixTrtAppelant = "OK";
inline constexpr std::string_view AnnulerChoixTrtAppelant = "Annuler";

// Help.
inline constexpr std::string_view MsgAucunLecteurPdf = "Aucune Reader pdf paramétré - Menu préférences"_ansi;
// The file name contains spaces, so it has to be quoted when it is part of a command line.
inline constexpr std::string_view NomFichierAide = "VANTORTOOL - Manuel Administrateur.pdf";
// Begins with a space to separate it from the reader's path and ends with an opening quote. The
// document's path comes right after it, and the code that builds the command must add the closing
// quote: /A "pagemode=bookmarks" "manual.pdf".
inline constexpr std::string_view OptionsLecteurPdf = " /A \"pagemode=bookmarks\" \"";

} // namespace textes::shell
