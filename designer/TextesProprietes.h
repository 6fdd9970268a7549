/*
 * Supplies fixed French wording as compile-time string views: section headers, row captions,
 * semicolon-separated choice lists and the single values those lists contain. A list and its
 * single values are separate literals that nothing ties together, so an edit to one entry has to
 * be made in both places. Because rows are compared by their bytes, a changed accent, space or
 * capital makes a different caption; building and reading a row through the same constant keeps
 * the two sides in step. The literal suffix comes from plat::litteraux, which is why that
 * namespace is opened before the first constant.
 */
#pragma once
// Texts of the property editors of forms, contexts, report blocks and pages, in the 8-bit code
// page in which the rows are compared on OK (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::proprietes {
using namespace plat::litteraux;

// ----- forms, contexts and report blocks -----
inline constexpr std::string_view SectionFormulaire = "Paramètre formulaire"_ansi;
inline constexpr std::string_view ConditionAffichage = "Condition d'affichage du bloc"_ansi;
inline constexpr std::string_view SautPage = "Saut de page"_ansi;
inline constexpr std::string_view DesignationBloc = "Désignation du bloc"_ansi;
inline constexpr std::string_view SectionRupture = "Paramètres de rupture"_ansi;
inline constexpr std::string_view NiveauRupture = "Niveau de rupture spécifique associé à ce bloc"_ansi;
inline constexpr std::string_view ChoixNiveauRupture = "Non;1;2;3;4;5;7;8;9"_ansi;
inline constexpr std::string_view CritereRupture = "Critère de rupture"_ansi;
inline constexpr std::string_view PositionRupture = "Position rupture"_ansi;
// Splits at the semicolon into exactly the texts of Haut and Bas below. A choice read back can be
// tested against those constants only while the spelling agrees in both places.
inline constexpr std::string_view ChoixPositionRupture = "Haut;Bas"_ansi;
inline constexpr std::string_view Haut = "Haut"_ansi;
inline constexpr std::string_view Bas = "Bas"_ansi;
inline constexpr std::string_view SectionVisuels = "Paramètres visuels"_ansi;
// This text is also the beginning of "Police spécifique" further down, so a test on the first
// letters would match both captions; the whole text has to be compared.
inline constexpr std::string_view Police = "Police"_ansi;
inline constexpr std::string_view CouleurFond = "Couleur fond"_ansi;
inline constexpr std::string_view CouleurTexte = "Couleur texte"_ansi;
inline constexpr std::string_view CouleurBordures = "Couleur des bordures"_ansi;
inline constexpr std::string_view BordureHaut = "Bordure haut"_ansi;
inline constexpr std::string_view BordureBas = "Bordure bas"_ansi;
inline constexpr std::string_view BordureGauche = "Bordure gauche"_ansi;
inline constexpr std::string_view BordureDroite = "Bordure droite"_ansi;
inline constexpr std::string_view NomCleContexte = "Nom clé contexte"_ansi;
inline constexpr std::string_view TypeContexte = "Type contexte"_ansi;
inline constexpr std::string_view ContexteNormal = "Contexte Normal"_ansi;
inline constexpr std::string_view ContexteEntete = "Contexte Entête"_ansi;
inline constexpr std::string_view ContextePied = "Contexte Pied"_ansi;
// Repeats ContexteNormal, ContexteEntete and ContextePied in that order. Renaming one of the three
// without this list would offer a choice that no longer equals its constant.
inline constexpr std::string_view ChoixTypeContexte = "Contexte Normal;Contexte Entête;Contexte Pied"_ansi;
inline constexpr std::string_view ContexteVisible = "Contexte visible dans le menu pour ajout ou insertion de ligne"_ansi;
inline constexpr std::string_view Raccourci = "Touche raccourci clavier"_ansi;
inline constexpr std::string_view ClasseCSS = "Classe CSS spécifique"_ansi;
inline constexpr std::string_view HauteurBloc = "Hauteur bloc"_ansi;
inline constexpr std::string_view HauteurSelonImage = "Hauteur du bloc réduite selon la hauteur réelle de l'image"_ansi;
// Adjacent literals are joined before the suffix applies, so writing it once after the last piece
// converts the whole sentence. The space that ends the first piece matters: without it the header
// would read "contexteprincipal".
inline constexpr std::string_view SectionLien1 =
    "Lier le contexte courant à un contexte principal - les suppressions ou ajouts sont effectués via ce contexte "
    "principal"_ansi;
inline constexpr std::string_view SectionLien2 =
    "Une aide capture multi-lignes est obligatoire - le contexte principal est automatiquement détecté"_ansi;
inline constexpr std::string_view SectionLien3 = "Exemple d'utilisation : article nomenclature lié avec article principal"_ansi;
inline constexpr std::string_view LierContexte = "Lier le contexte"_ansi;
// The field name inside this message is typed out, not taken from ChampLienMaitre. If that
// constant changes, this sentence must change too, or it will announce a field other than the one
// named there.
inline constexpr std::string_view MsgChampLienMaitre =
    "Ce contexte va être lié à un contexte maître, le champ <SYS_LIEN_CONTEXTE_MAITRE> va être créé"_ansi;
inline constexpr std::string_view ChampLienMaitre = "SYS_LIEN_CONTEXTE_MAITRE"_ansi;
// The class chooser's section of form rules.
inline constexpr std::string_view SectionBuilderCadre = "BUILDER-CADRE"_ansi;
// Has the same value as ElementDiv in textes::traitement, just as SectionBuilderCadre matches
// ClasseBuilderCadre there. The two namespaces hold separate copies, so a change in one does not
// reach the other.
inline constexpr std::string_view ElementDiv = "div"_ansi;

// ----- page -----
inline constexpr std::string_view SectionMiseEnPage = "Mise en page"_ansi;
inline constexpr std::string_view OrientationPage = "Orientation page"_ansi;
// Gives two one-letter entries. Unlike the other page choices, they have no constants of their own
// here, so code that tests the orientation has to use these same letters.
inline constexpr std::string_view ChoixOrientation = "P;L"_ansi;
inline constexpr std::string_view HauteurPage = "Hauteur page"_ansi;
inline constexpr std::string_view LargeurPage = "Largeur page"_ansi;
inline constexpr std::string_view MargeHaut = "Marge haut"_ansi;
inline constexpr std::string_view MargeBas = "Marge bas"_ansi;
inline constexpr std::string_view MargeGauche = "Marge gauche"_ansi;
inline constexpr std::string_view MargeDroite = "Marge droite"_ansi;
inline constexpr std::string_view PiedAncre = "Bloc pied ancré en bas de page"_ansi;
inline constexpr std::string_view SectionAutresLien = "Autres paramètres (définissables également dans le lien appelant)"_ansi;
inline constexpr std::string_view NomFichierPDF = "Nom du fichier PDF"_ansi;
inline constexpr std::string_view DestinationPDF = "Destination d'affichage PDF"_ansi;
inline constexpr std::string_view AucunAffichage = "Aucun affichage"_ansi;
inline constexpr std::string_view OngletNavigateur = "Onglet du navigateur"_ansi;
inline constexpr std::string_view ConteneurIncruste = "Conteneur d'objets incrusté"_ansi;
// Holds AucunAffichage, OngletNavigateur and ConteneurIncruste in that order. The apostrophe and
// accents must match ConteneurIncruste exactly, since a choice differing by one byte is a
// different text.
inline constexpr std::string_view ChoixDestinationPDF =
    "Aucun affichage;Onglet du navigateur;Conteneur d'objets incrusté"_ansi;
inline constexpr std::string_view IdConteneur = "ID du conteneur d'objet"_ansi;
inline constexpr std::string_view SectionPositionnement = "Positionnement"_ansi;
// The four folder margins repeat the page margin captions with one more word: "Marge gauche" is
// the beginning of "Marge gauche dossier". Telling the two groups apart needs a comparison of the
// full caption, not of its start.
inline constexpr std::string_view MargeGaucheDossier = "Marge gauche dossier"_ansi;
inline constexpr std::string_view MargeHautDossier = "Marge haut dossier"_ansi;
inline constexpr std::string_view MargeDroiteDossier = "Marge droite dossier"_ansi;
inline constexpr std::string_view MargeBasDossier = "Marge bas dossier"_ansi;
inline constexpr std::string_view SectionTaches = "Tâches exécutées automatiquement"_ansi;
inline constexpr std::string_view SauvegardeAutomatique = "Sauvegarde automatique"_ansi;
inline constexpr std::string_view ApresChargement = "Après chargement de la page"_ansi;
inline constexpr std::string_view SectionAutres = "Autres paramètres"_ansi;
inline constexpr std::string_view TypePanneau = "Type de panneau"_ansi;
// The panel kinds "1" to "5", then the bottom panel "13".
inline constexpr std::string_view PanneauCentral = "Central"_ansi;
// Equal in bytes to Haut, the break position above, as PanneauBas is to Bas. The text alone
// therefore does not say which setting it belongs to; the row it was read from does.
inline constexpr std::string_view PanneauHaut = "Haut"_ansi;
inline constexpr std::string_view PanneauGauche = "Gauche"_ansi;
inline constexpr std::string_view PanneauDroit = "Droit"_ansi;
inline constexpr std::string_view PanneauAcces = "Accès application"_ansi;
inline constexpr std::string_view PanneauBas = "Bas"_ansi;
// The entries follow the order of the six constants above, but place and stored kind part ways at
// the end: "Accès application" is fifth and has kind "5", while "Bas" is sixth and has kind "13".
// Converting by position plus one would give "6" for the bottom panel, so the conversion has to go
// by text or by an explicit table.
inline constexpr std::string_view ChoixTypePanneau = "Central;Haut;Gauche;Droit;Accès application;Bas"_ansi;
inline constexpr std::string_view FixerPremierTraitement =
    "Fixer le 1er traitement de la page (pas de scrolling vertical)"_ansi;
// The escaped quotes are part of the displayed header. As with the other split texts, the space
// before the break keeps "de" and "traitements" apart.
inline constexpr std::string_view SectionIdentification =
    "Paramètres d'identification du traitement QRB (pour les objets d'affichage automatique de type \"liste de "
    "traitements QRB\")"_ansi;
inline constexpr std::string_view NomGeneral = "Nom général du traitement QRB"_ansi;
inline constexpr std::string_view Famille = "Famille d'appartenance"_ansi;
inline constexpr std::string_view SectionHistorique = "Paramètres de l'historique des fiches visitées"_ansi;
inline constexpr std::string_view TexteAffiche = "Texte affiché"_ansi;
inline constexpr std::string_view PoliceSpecifique = "Police spécifique"_ansi;
inline constexpr std::string_view CouleurFondSpecifique = "Couleur de fond spécifique"_ansi;
// Values shown for absent keys.
inline constexpr std::string_view FontePageDefaut = "courier;8;;0-0-0"_ansi;
inline constexpr std::string_view CouleurTexteDefaut = "0-0-0"_ansi;
// %s: the stored text that is not a whole number.
inline constexpr std::string_view FmtEntierIncorrect = "'%s' n'est pas une valeur entière correcte"_ansi;
// Title to go with a message such as FmtEntierIncorrect, which for a stored text of "12a" becomes
// "'12a' n'est pas une valeur entière correcte".
inline constexpr std::string_view TitreErreur = "Erreur"_ansi;

} // namespace textes::proprietes
