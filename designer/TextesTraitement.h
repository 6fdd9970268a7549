/*
 * Provides the captions, section headers, choice lists and displayed values for the settings of a
 * processing step, as constants without logic. The same constant is meant to serve when a row is
 * built and when it is read back, so the spelling works as a key as well as a label. Several texts
 * are deliberately close to one another or share their beginning, which makes whole-text
 * comparison necessary except where a prefix constant is provided. Lists separate their entries by
 * semicolons and repeat the single values defined near them.
 */
#pragma once
// Texts of the processing-step properties and of the calling steps, in the 8-bit code page
// (platform/TexteAnsi.h). Captions are compared byte for byte when the rows are read back.
#include "platform/TexteAnsi.h"

namespace textes::traitement {
using namespace plat::litteraux;

// Section headers.
inline constexpr std::string_view SectionGeneraux = "Paramètres généraux"_ansi;
inline constexpr std::string_view SectionSelection = "Paramètres sélection"_ansi;
inline constexpr std::string_view SectionRegroupement = "Paramètres regroupement/rupture"_ansi;
// The header itself states the precedence: an advanced query takes the place of the WHERE, GROUP
// BY and HAVING settings, whose captions are FiltreFixe, Regroupement and FiltreRegroupement.
// ORDER BY, the caption TriFixe, is not in that list.
inline constexpr std::string_view SectionRequeteAvancee =
    "Paramètres requête avancés (se substitue aux WHERE/GROUP BY/HAVING)"_ansi;
inline constexpr std::string_view SectionAffichage = "Affichage des enregistrements"_ansi;
inline constexpr std::string_view SectionActions = "Actions sur le formulaire"_ansi;
inline constexpr std::string_view SectionPosition = "Positionnement/Dimensions"_ansi;
// Same text as PrefixeTitre below. A test on that prefix alone therefore matches this header as
// well as the title rows, and code walking through the rows has to know a header by other means.
inline constexpr std::string_view SectionTitre = "Titre"_ansi;

// General settings.
inline constexpr std::string_view NomCle = "Nom clé"_ansi;
inline constexpr std::string_view MsgNomCle = "Nom clé obligatoire"_ansi;
inline constexpr std::string_view TableBDD = "Table BDD"_ansi;
// Differs from TableBDD by a single letter. A comparison with one never matches the other, so code
// that handles both captions has to test both constants.
inline constexpr std::string_view TablesBDD = "Tables BDD"_ansi;
inline constexpr std::string_view MsgTable = "Table obligatoire"_ansi;
inline constexpr std::string_view NbMaxiAffiches = "Nombre enregistrements affichés maximum"_ansi;
inline constexpr std::string_view EspaceVertical = "Espace vertical avec le traitement suivant"_ansi;
inline constexpr std::string_view TousBlocsCorps =
    "Afficher tous les blocs CORPS vérifiant la condition d'affichage"_ansi;
inline constexpr std::string_view SautPage = "Saut de page"_ansi;
inline constexpr std::string_view SaisieSimplifiee = "Activer le mode de saisie simplifiée"_ansi;
inline constexpr std::string_view TraitementsLies = "Traitements liés sauvegarde"_ansi;
inline constexpr std::string_view Unicite = "Unicité"_ansi;
inline constexpr std::string_view FiltreFixe = "Filtre Fixe (sql : WHERE)"_ansi;
inline constexpr std::string_view InitialisationCles = "Initialisation clés"_ansi;
inline constexpr std::string_view HauteurPalette = "Hauteur palette"_ansi;
// Same wording as ClasseCSS in textes::proprietes, held as a separate copy; changing one leaves
// the other as it was.
inline constexpr std::string_view ClasseCSS = "Classe CSS spécifique"_ansi;

// Selection, grouping, advanced query.
inline constexpr std::string_view TriFixe = "Tri Fixe (sql : ORDER BY)"_ansi;
inline constexpr std::string_view RequeteUtilisateur = "Requête utilisateur"_ansi;
inline constexpr std::string_view Regroupement = "Regroupement (sql : GROUP BY)"_ansi;
inline constexpr std::string_view FiltreRegroupement = "Filtre regroupement (sql : HAVING)"_ansi;
inline constexpr std::string_view RequeteAvancee = "Requête avancée"_ansi;

// Display of the records.
inline constexpr std::string_view NbParPage = "Nombre enregistrements/page"_ansi;
inline constexpr std::string_view PositionPagineur = "Position pagineur"_ansi;
inline constexpr std::string_view ChargementDiffere = "Chargement de la liste en différé"_ansi;
inline constexpr std::string_view EntetesColonnes = "Bloc entêtes de colonne affiché"_ansi;
inline constexpr std::string_view Actualiser = "Actualiser automatiquement la liste"_ansi;
inline constexpr std::string_view ChargementInitial = "Chargement initial de la page"_ansi;
inline constexpr std::string_view DesactiverComptage = "Désactiver le comptage automatique d'enregistrements"_ansi;
inline constexpr std::string_view TriColonnes = "Tri sur les colonnes"_ansi;
inline constexpr std::string_view RechercheColonnes = "Recherche rapide sur les colonnes"_ansi;
inline constexpr std::string_view RechercheGlobale = "Recherche rapide globale"_ansi;
inline constexpr std::string_view PersonnalisationColonnes = "Personnalisation des colonnes"_ansi;

// Actions on the form.
inline constexpr std::string_view InhibeSi = "Inhibé si"_ansi;
inline constexpr std::string_view SupprimeSi = "Supprimé si"_ansi;
inline constexpr std::string_view CreeSi = "Créé si"_ansi;
inline constexpr std::string_view CocheSelection = "Afficher la case à cocher de sélection de ligne"_ansi;
inline constexpr std::string_view PaletteHaut = "Afficher la palette horizontale haut"_ansi;
inline constexpr std::string_view PaletteGauche = "Afficher la palette verticale gauche"_ansi;
inline constexpr std::string_view BoutonInsertion = "Afficher le bouton d'insertion de ligne"_ansi;
inline constexpr std::string_view PlierDeplier = "Activer le mode plier/déplier des lignes liées"_ansi;
inline constexpr std::string_view AidePanier = "Aide saisie panier"_ansi;
inline constexpr std::string_view ContextePanier = "Contexte saisie panier"_ansi;
inline constexpr std::string_view ShortCutPanier = "Touche raccourci clavier <aide panier>"_ansi;
// Shares everything up to the angle bracket with ShortCutPanier. The bracketed part is what tells
// the two shortcut rows apart, so it belongs to the caption and must be compared with it.
inline constexpr std::string_view ShortCutSuppression = "Touche raccourci clavier <suppression ligne>"_ansi;

// Position and size.
inline constexpr std::string_view Largeur = "Largeur traitement (en pixels)"_ansi;
inline constexpr std::string_view Hauteur = "Hauteur traitement (en pixels)"_ansi;
inline constexpr std::string_view MargeGauche = "Marge gauche (en pixels)"_ansi;
inline constexpr std::string_view MargeHaut = "Marge haut (en pixels)"_ansi;
inline constexpr std::string_view MargeDroite = "Marge droite (en pixels)"_ansi;
inline constexpr std::string_view MargeBas = "Marge bas (en pixels)"_ansi;
inline constexpr std::string_view Reduction = "Bouton de réduction/agrandissement du formulaire"_ansi;
inline constexpr std::string_view HauteurReduction = "Hauteur du formulaire en mode réduction"_ansi;
inline constexpr std::string_view MiseEnPage = "Bouton de mise en page du formulaire"_ansi;

// Titles: "Titre (<code>)"; a row is a title row when its caption begins with the prefix.
inline constexpr std::string_view FmtTitre = "Titre (%s)"_ansi;
// Has to stay the beginning of FmtTitre: a code of "fr" gives "Titre (fr)", which is recognised by
// these five letters. Any new caption beginning with "Titre" would be taken for a title row too.
inline constexpr std::string_view PrefixeTitre = "Titre"_ansi;

// Choices and shown values.
inline constexpr std::string_view Oui = "Oui"_ansi;
inline constexpr std::string_view Non = "Non"_ansi;
inline constexpr std::string_view ChoixOuiNon = "Oui;Non"_ansi;
// Same two answers as ChoixOuiNon in the other order. Since the position of "Oui" differs between
// the lists, an answer should be recognised by its text, not by its index.
inline constexpr std::string_view ChoixNonOui = "Non;Oui"_ansi;
// The slash in "Haut/Bas" is not a separator, so this list has three entries, equal to the three
// constants that follow.
inline constexpr std::string_view ChoixPagineur = "Haut/Bas;Haut;Bas"_ansi;
inline constexpr std::string_view PagineurHautBas = "Haut/Bas"_ansi;
inline constexpr std::string_view PagineurHaut = "Haut"_ansi;
inline constexpr std::string_view PagineurBas = "Bas"_ansi;
inline constexpr std::string_view ChoixChargement = "Liste chargée;Liste non chargée"_ansi;
// Matches the second entry of ChoixChargement byte for byte, whereas ListeChargee differs from the
// first entry in its capital letter. Comparing with this constant separates the two states
// whichever spelling of the loaded one is present.
inline constexpr std::string_view ListeNonChargee = "Liste non chargée"_ansi;
inline constexpr std::string_view ListeChargee = "liste chargée"_ansi;   // as shown, lower case
inline constexpr std::string_view ChoixActif = "Actif;Inactif"_ansi;
inline constexpr std::string_view Actif = "Actif"_ansi;
inline constexpr std::string_view Inactif = "Inactif"_ansi;
// Feminine forms, for rows whose subject is feminine in French. "Active" and "Actif" are different
// texts, so a row offering this list must be read back with Active or Inactive, not with the
// masculine pair.
inline constexpr std::string_view ChoixActive = "Active;Inactive"_ansi;
inline constexpr std::string_view Active = "Active"_ansi;
inline constexpr std::string_view Inactive = "Inactive"_ansi;
inline constexpr std::string_view Auto = "Auto"_ansi;
inline constexpr std::string_view AjusteeEcran = "Ajustée à la taille de l'écran"_ansi;
inline constexpr std::string_view HauteurAuto = "Automatique (sans limite)"_ansi;
// Joins HauteurAuto and AjusteeEcran in that order; both literals must keep the wording used here.
inline constexpr std::string_view ChoixHauteur = "Automatique (sans limite);Ajustée à la taille de l'écran"_ansi;
// Adds the unit to a number for display: 600 becomes "600 pixels", which is no longer a bare
// number when the row is read.
inline constexpr std::string_view FmtPixels = "%s pixels"_ansi;
inline constexpr std::string_view FmtMm = "%s mm"_ansi;   // %s: a whole number
// Fills three places in order: the name before the dot, then the ID_ suffix on the left and on the
// right of the equals sign. LIGNE, ARTICLE, ARTICLE gives "AUTO : LIGNE.ID_ARTICLE =
// {ID_ARTICLE}". The braces are literal characters.
inline constexpr std::string_view FmtFiltreAuto = "AUTO : %s.ID_%s = {ID_%s}"_ansi;
// Must remain the beginning of FmtFiltreAuto, including the space before the colon, for a
// generated filter to be recognisable by its first characters.
inline constexpr std::string_view PrefixeFiltreAuto = "AUTO :"_ansi;
// The hash signs belong to the marker and keep it distinct from an ordinary CSS class name, which
// cannot contain them unescaped.
inline constexpr std::string_view MarqueurStyleIdentifiant = "#Style défini sur l'identifiant de l'objet#"_ansi;

// Style context of the "Classe CSS spécifique" row.
inline constexpr std::string_view ElementDiv = "div"_ansi;
inline constexpr std::string_view ClasseBuilderCadre = "BUILDER-CADRE"_ansi;

// Calling steps.
inline constexpr std::string_view AucunAppelant = "Aucun traitement appelant trouvé"_ansi;

} // namespace textes::traitement
