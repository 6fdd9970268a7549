/*
 * Holds the labels, button texts and messages of the menu, slide-show and palette wizards as
 * compile-time string views. Being inline constexpr, each constant is one object shared by the
 * units that include the header, and its characters live as long as the program. Accented texts
 * carry the _ansi suffix, which the using-directive below brings into scope; plain ASCII texts do
 * without it. The constants hold no logic, so code that uses a message with %s must put the value
 * in itself.
 */
#pragma once
// The French texts of the content wizards, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::modeles {
using namespace plat::litteraux;

// Differs from OkBouton further down, which is written "Ok". Merging the two would change what one
// of the buttons shows.
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Annuler = "Annuler";
// The space and colon belong to the text here and in the labels that follow, so code that shows
// them must not add its own.
inline constexpr std::string_view Identifiant = "Identifiant :";
inline constexpr std::string_view PositionGauche = "Position gauche :";
inline constexpr std::string_view PositionHaut = "Position haut :";
inline constexpr std::string_view AncrageHorizontal = "Ancrage horizontal :";
inline constexpr std::string_view AncrageVertical = "Ancrage vertical :";
inline constexpr std::string_view Gauche = "Gauche";
inline constexpr std::string_view Droite = "Droite";
inline constexpr std::string_view GaucheDroite = "Gauche-Droite";
inline constexpr std::string_view Haut = "Haut";
inline constexpr std::string_view Bas = "Bas";
inline constexpr std::string_view HautBas = "Haut-Bas";
// The accents are why this text needs the _ansi suffix. An accented text added without it would
// keep the encoding of the source file and not match its neighbours.
inline constexpr std::string_view Ajouter = "Ajouter élément"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer élément"_ansi;
inline constexpr std::string_view Suppression = "Suppression";
inline constexpr std::string_view TitreInformation = "Information";

// Menu.
inline constexpr std::string_view TitreMenu = "Assistant menu";
// Several names here, such as TypeMenu or Theme, read like settings but hold label text, so they
// must not be compared with stored values.
inline constexpr std::string_view TypeMenu = "Type de menu :";
inline constexpr std::string_view MenuHorizontal = "Menu horizontal/vertical";
inline constexpr std::string_view MenuAccordeon = "Menu vertical accordéon"_ansi;
inline constexpr std::string_view Theme = "Thème visuel (CSS) :"_ansi;
inline constexpr std::string_view Modele1 = "Modèle 1"_ansi;
inline constexpr std::string_view Modele2 = "Modèle 2"_ansi;
inline constexpr std::string_view Modele3 = "Modèle 3"_ansi;
inline constexpr std::string_view AjouterArticle = "Ajouter article";
inline constexpr std::string_view SupprimerArticle = "Supprimer article";
inline constexpr std::string_view AjouterArticleEnfant = "Ajouter article comme enfant";
inline constexpr std::string_view ModifierArticle = "Modifier article";
inline constexpr std::string_view ListeCriteres = "Liste des critères"_ansi;
inline constexpr std::string_view PositionDebut = "Début"_ansi;
inline constexpr std::string_view MonteUn = "Monter";
inline constexpr std::string_view DescendUn = "Descendre";
inline constexpr std::string_view PositionFin = "Fin";
inline constexpr std::string_view Nouveau = "Nouveau";
inline constexpr std::string_view MsgSelectionArticle = "Veuillez sélectionner un article de menu"_ansi;
// The single %s takes the name of the article and the angle brackets stay in the message: Accueil
// shows as <Accueil>.
inline constexpr std::string_view MsgSuppressionArticle = "Confirmer la suppression de l'article de menu <%s>";
// The two literals are joined before the suffix applies, so the one _ansi at the end covers both
// lines. The \n is the line break the user sees.
inline constexpr std::string_view MsgInsertion =
    "Sélectionnez dans la liste la position à laquelle vous souhaitez insérer la nouvelle entrée,\n"
    "puis utilisez les boutons d'ajout en bas à gauche"_ansi;
// Menu article.
inline constexpr std::string_view TitreItemMenu = "Propriétés élément menu"_ansi;
inline constexpr std::string_view TypeElement = "Type élément :"_ansi;
inline constexpr std::string_view SimpleAvecLien = "Simple avec lien";
inline constexpr std::string_view AppelSousMenu = "Appel sous-menu";
inline constexpr std::string_view Tache = "Tâche"_ansi;
inline constexpr std::string_view CacheSi = "Caché si"_ansi;
inline constexpr std::string_view SelectionneParDefaut = "Sélectionné par défaut"_ansi;
inline constexpr std::string_view ImageAssociee = "Image associée"_ansi;
// Shows the bare word "Supprimer", while the constant named Supprimer holds "Supprimer élément".
// Pick by text, not by name.
inline constexpr std::string_view SupprimerImage = "Supprimer";
inline constexpr std::string_view RaccourciClavier = "Raccourci clavier :";
inline constexpr std::string_view Points = ". . .";
inline constexpr std::string_view Libelles = "Libellés : menu/bulle"_ansi;
inline constexpr std::string_view TexteMenu = "Texte menu";
inline constexpr std::string_view TexteBulle = "Texte bulle";
inline constexpr std::string_view MsgSuppressionImage = "Confirmer la suppression de l'image associée"_ansi;
inline constexpr std::string_view OkBouton = "Ok";
// Labels and patterns alternate, separated by bars: two pairs here, for png and jpg. A new file
// type needs both its label and its pattern, or the later entries shift by one.
inline constexpr std::string_view FiltreImages = "Fichiers png|*.png|Fichiers jpg|*.jpg";
inline constexpr std::string_view ImagesDossier = "system\\images\\";

// Slide show.
inline constexpr std::string_view TitreSlide = "Assistant slideshow";
inline constexpr std::string_view TypeSource = "Type source images";
inline constexpr std::string_view SourceSelection = "Prendre uniquement les images sélectionnées ci-dessous"_ansi;
inline constexpr std::string_view SourceRepertoire = "Prendre toutes les images du répertoire"_ansi;
// Ends with a space after the colon, unlike most labels here, so a value appended to it is already
// set apart.
inline constexpr std::string_view RepertoireBase = "Répertoire de base : "_ansi;
inline constexpr std::string_view Localisation = "Localisation des images";
inline constexpr std::string_view Defilement = "Défilement des images :"_ansi;
inline constexpr std::string_view Automatique = "Automatique";
inline constexpr std::string_view Manuel = "Manuel";
inline constexpr std::string_view DelaiAttente = "Délais entre deux images :"_ansi;
inline constexpr std::string_view TypeDefilement = "Type défilement  :"_ansi;
// The label on screen, not the stored value: TStrSlide keeps its default TypeDefilement as
// "FONDU", so writing this text into the block would store a different string.
inline constexpr std::string_view Fondu = "Fondu";
inline constexpr std::string_view Glisse = "Glissé"_ansi;
inline constexpr std::string_view DelaiTransition = "Transition entre deux images :";
inline constexpr std::string_view ListeImages = "Liste des images à inclure dans le slideshow"_ansi;
// States the limit that TStrSlide::CalculeRepertoire also applies: a relative folder that fails
// its check gives an empty path there.
inline constexpr std::string_view MsgRepertoireRelatif = "Le répertoire relatif doit rester dans le dossier"_ansi;
inline constexpr std::string_view MsgNomImage = "Le nom d'image doit rester dans le dossier"_ansi;
inline constexpr std::string_view BoutonRepertoireRelatif = "répertoire relatif"_ansi;
inline constexpr std::string_view TypeSlideShow = "Type Slide show :";
// Again a label only. The block stores TYPE_CLASSIQUE for this kind, and TStrSlide compares with
// that exact text.
inline constexpr std::string_view Classique = "Classique";
// Thousandths of a second: the TStrSlide defaults of 2000 and 500, read in this unit, are two
// seconds and half a second.
inline constexpr std::string_view Millisecondes = "millièmes de seconde"_ansi;
inline constexpr std::string_view TitrePtesSlide = "Propriétés élément Slideshow"_ansi;
inline constexpr std::string_view TextesAffiches = "Textes affichés"_ansi;

// Palette.
inline constexpr std::string_view TitrePalette = "Assistant palette";
inline constexpr std::string_view HauteurBouton = "Hauteur bouton :";
inline constexpr std::string_view LargeurBouton = "Largeur bouton :";
inline constexpr std::string_view IntervalleBoutons = "Intervalle boutons :";
inline constexpr std::string_view CoefZoom = "Coefficient zoom Smartphone :";
inline constexpr std::string_view ClasseCSS = "Classe CSS :";
// Same text as ImageAssociee of the menu part, kept under its own name. A change of wording in one
// does not reach the other.
inline constexpr std::string_view ImageBouton = "Image associée"_ansi;
// The coefficient is a factor, not a percentage: 1.25 means 1 + 0.25, hence 25% larger, and 1
// would leave the size unchanged.
inline constexpr std::string_view NoteCoefZoom = "(ex: 1.25 = +25%)";
inline constexpr std::string_view ModifierElement = "Modifier élément"_ansi;
inline constexpr std::string_view Recule = "Reculer";
inline constexpr std::string_view Avance = "Avancer";
// A complete message without %s, unlike MsgSuppressionArticle, so it has no place for the name of
// the element.
inline constexpr std::string_view MsgSuppression = "Confirmer la suppression";
// Palette button.
inline constexpr std::string_view TitreBoutonPalette = "Propriétés du bouton de la palette"_ansi;
// Very short names such as Type, Aide or Ok clash easily. Qualify them with the namespace rather
// than opening it wide in a file that has its own.
inline constexpr std::string_view Type = "Type";
inline constexpr std::string_view TypeTache = "Exécution d'une tâche VantorTool"_ansi;
inline constexpr std::string_view TypeAide = "Appel d'une table d'aide";
inline constexpr std::string_view TypeUpload = "Téléchargement fichier local"_ansi;
inline constexpr std::string_view TypePlugin = "Exécution d'une fonction définie dans un Plugin"_ansi;
inline constexpr std::string_view Aide = "Aide";
inline constexpr std::string_view ImagePalette = "Image dans la palette";
inline constexpr std::string_view Formule = "Formule";
inline constexpr std::string_view FormuleCreation = "Formule exécutée en création de fiche seulement"_ansi;
inline constexpr std::string_view FormuleToujours = "Formule toujours exécutée"_ansi;
// The ¤ is the literal symbol a user has to type, so it must stay the same character here and in
// ExempleStyle.
inline constexpr std::string_view NoteStyle =
    "Cacher ou inhiber le bouton : Symbole '&&' pour cacher et symbole  '¤' pour inhiber"_ansi;
// The braces, brackets and quotes are part of the sample formula that the user reads. There is no
// %s to fill in, and translating the names inside would change the sample.
inline constexpr std::string_view ExempleStyle =
    "Exemple : #Si[{IDENTIFICATION.CODE_CLIENT = #Vide[]; '¤'] - Bouton inhibé si le code client est vide"_ansi;
inline constexpr std::string_view InvisibleDefaut = "Invisible par défaut"_ansi;
inline constexpr std::string_view InhiberSiFormulaireNON = "Ignorer inhiberSi appliqué au formulaire ou selon droits"_ansi;
inline constexpr std::string_view BulleAssociee = "Bulle associée"_ansi;
inline constexpr std::string_view TitreImagePalette = "Sélectionnez l'image affichée dans la palette"_ansi;
inline constexpr std::string_view SaisieIdentifiant = "Saisissez un identifiant unique";
// This and the three messages after it each name one required entry and take no value, so each can
// be shown as it stands.
inline constexpr std::string_view MsgIdObligatoire = "Id bouton obligatoire";
inline constexpr std::string_view MsgImageObligatoire = "Image obligatoire";
inline constexpr std::string_view MsgTacheObligatoire = "Tâche obligatoire"_ansi;
inline constexpr std::string_view MsgAideObligatoire = "Aide obligatoire";

} // namespace textes::modeles
