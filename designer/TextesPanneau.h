/*
 * Provides the wording of the structure view's panels, from menu entries and icon hints to the
 * pieces from which longer captions are composed. Some constants are whole texts; others carry
 * leading or trailing spaces and are meant to be joined to a name or a value, so trimming them
 * would run words together. A few are not plain captions: the panel names in capitals, a list
 * separated by semicolons and a format with a placeholder. Accented literals go through _ansi, and
 * the remaining ones are pure ASCII, identical in the code page.
 */
#pragma once
// Texts of the structure view's header panels (menus, icon hints, captions), of the properties of
// tab books, tabs and floating containers, and of the block order dialog, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::panneau {
using namespace plat::litteraux;

// Application panels of the document (TypePanneau of tpl_general).
inline constexpr std::string_view Central = "CENTRAL";
// In capitals, unlike textes::alignement::Haut, and the same goes for Gauche and Bas. A
// case-sensitive comparison does not match the two sets, so the namespace matters when both are in
// use.
inline constexpr std::string_view Haut = "HAUT";
inline constexpr std::string_view Gauche = "GAUCHE";
inline constexpr std::string_view Droit = "DROIT";
// Written without an accent, as are the other panel names, so its bytes do not depend on the
// encoding.
inline constexpr std::string_view Acces = "ACCES";
inline constexpr std::string_view Bas = "BAS";

// Menu entries and titles.
inline constexpr std::string_view Proprietes = "Propriétés"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer";
inline constexpr std::string_view ExtraireOnglet = "Extraire de l'onglet";
inline constexpr std::string_view DeplacerDansOnglet = "Déplacer dans un onglet"_ansi;
inline constexpr std::string_view AjouterClasseur = "Ajouter un classeur d'onglets";
inline constexpr std::string_view AjouterFormulairePrincipal = "Ajouter un formulaire principal";
inline constexpr std::string_view PositionClasseurFormulaire = "Position du classeur/formulaire";
inline constexpr std::string_view AjouterContexteEntete = "Ajouter un contexte entête"_ansi;
inline constexpr std::string_view AjouterContexteNormal = "Ajouter un contexte normal";
inline constexpr std::string_view AjouterContextePied = "Ajouter un contexte pied";
// Eleven block kinds share the prefix "Ajouter un bloc : ". The prefix is repeated in full in each
// literal, so rewording it means editing them all.
inline constexpr std::string_view BlocEntete = "Ajouter un bloc : Entête"_ansi;
inline constexpr std::string_view BlocHautPage = "Ajouter un bloc : Haut page";
inline constexpr std::string_view BlocCorps = "Ajouter un bloc : Corps";
inline constexpr std::string_view BlocPied = "Ajouter un bloc : Pied";
inline constexpr std::string_view BlocRupture = "Ajouter un bloc : Rupture";
inline constexpr std::string_view BlocFondUnique = "Ajouter un bloc : Fond page unique";
inline constexpr std::string_view BlocFondPremiere = "Ajouter un bloc : Fond première page"_ansi;
inline constexpr std::string_view BlocFondSuivantes = "Ajouter un bloc : Fond pages suivantes";
inline constexpr std::string_view BlocFondDerniere = "Ajouter un bloc : Fond dernière page"_ansi;
inline constexpr std::string_view BlocFixeDebut = "Ajouter un bloc : Fixe début"_ansi;
inline constexpr std::string_view BlocFixeFin = "Ajouter un bloc : Fixe fin";
// Order captions exist for five of the block kinds above: Entête, Haut page, Corps, Pied and
// Rupture. The Fond and Fixe kinds have none.
inline constexpr std::string_view OrdreEntete = "Ordre des blocs : Entête"_ansi;
inline constexpr std::string_view OrdreHautPage = "Ordre des blocs : Haut page";
inline constexpr std::string_view OrdreCorps = "Ordre des blocs : Corps";
inline constexpr std::string_view OrdrePied = "Ordre des blocs : Pied";
inline constexpr std::string_view OrdreRupture = "Ordre des blocs : Rupture";
// Without the colon and in lower case, this is a different text from BlocHautPage, "Ajouter un
// bloc : Haut page".
inline constexpr std::string_view BlocHautPageMarge = "Ajouter un bloc haut page";
inline constexpr std::string_view BlocBasPageMarge = "Ajouter un bloc bas page";
inline constexpr std::string_view TitreInsertion = "Insertion sous-traitement principal";
inline constexpr std::string_view TitreInsertionClasseur = "Insertion d'un sous-traitement principal";
inline constexpr std::string_view InsererTraitement = "Insérer un sous-traitement principal"_ansi;
inline constexpr std::string_view InsererClasseur = "Insérer un classeur d'onglets principal"_ansi;
inline constexpr std::string_view TitreClasseur = "Classeur d'onglets";
inline constexpr std::string_view AjouterOnglet = "Ajouter un onglet dans le classeur";
inline constexpr std::string_view PositionOnglets = "Position des onglets dans le classeur";
inline constexpr std::string_view TitreOnglet = "Onglet";
inline constexpr std::string_view AjouterTraitementOnglet = "Ajouter sous-traitement dans l'onglet";
inline constexpr std::string_view PositionTraitements = "Position des sous-traitements dans l'onglet";
// Names the form explicitly, where ExtraireOnglet above says only "Extraire de l'onglet";
// DeplacerFormulaireOnglet and DeplacerDansOnglet differ in the same way.
inline constexpr std::string_view ExtraireFormulaireOnglet = "Extraire formulaire de l'onglet";
inline constexpr std::string_view TitreFormulaire = "Formulaire principal";
inline constexpr std::string_view DeplacerFormulaireOnglet = "Déplacer le formulaire dans un onglet"_ansi;

// Icon hints.
inline constexpr std::string_view ListeFormules = "Liste des formules et des styles";
inline constexpr std::string_view ListeAides = "Liste des aides";
inline constexpr std::string_view ListeCombos = "Liste des combos";
inline constexpr std::string_view ListeZonesSysteme = "Liste des zones système"_ansi;
inline constexpr std::string_view ColonnesListe = "Liste des colonnes de la liste";
inline constexpr std::string_view FichierQRBExterne = "Fichier QRB externe";
inline constexpr std::string_view AjoutOnglet = "Ajouter onglet";
// The hints drop the article used by the menu entries: "Ajouter contexte normal" here, "Ajouter un
// contexte normal" in AjouterContexteNormal. Both wordings must be kept in step when a context
// kind is renamed.
inline constexpr std::string_view AjoutContexteNormal = "Ajouter contexte normal";
inline constexpr std::string_view AjoutContexteEntete = "Ajouter contexte entête"_ansi;
inline constexpr std::string_view AjoutContextePied = "Ajouter contexte pied";
inline constexpr std::string_view PresentationSmartphone = "Présentation pour Smartphone"_ansi;

// Captions.
inline constexpr std::string_view Separateur = " - ";
// Ends with a space so that the file name can follow directly.
inline constexpr std::string_view LibelleQRBExterne = "Fichier QRB externe : ";
inline constexpr std::string_view ClasseurOnglets = "Classeur onglets";
// In lower case, unlike TitreOnglet, so the two differ when compared or displayed.
inline constexpr std::string_view Onglet = "onglet";
// Has a space on both sides, as French puts one before a colon too. Joining "onglet" and "Adresse"
// with it gives "onglet : Adresse".
inline constexpr std::string_view DeuxPoints = " : ";
inline constexpr std::string_view ContexteNormal = "Contexte normal";
inline constexpr std::string_view ContexteEntete = "Contexte entête"_ansi;
inline constexpr std::string_view ContextePied = "Contexte pied";
inline constexpr std::string_view FormulaireOnglet = "Formulaire onglet";
inline constexpr std::string_view FormulairePrincipal = "Formulaire principal";
// Both markers of a creation group have the node type QRB_GROUPE, so the type alone does not tell
// them apart; the final DEBUT or FIN does. The floating-container captions below follow the same
// scheme for QRB_CONTENEUR_FLOTTANT.
inline constexpr std::string_view GroupeDebut = "Groupe Création : DEBUT"_ansi;
inline constexpr std::string_view GroupeFin = "Groupe Création : FIN"_ansi;
inline constexpr std::string_view ConteneurDebut = "Conteneur flottant : DEBUT";
inline constexpr std::string_view ConteneurFin = "Conteneur flottant : FIN";
// Opens with " - " and closes with a space, so it fits between a caption and the criterion without
// further punctuation.
inline constexpr std::string_view CritereRupture = " - Critère de rupture : "_ansi;
// Shaped like CritereRupture, so the two can be chained: each brings its own leading separator,
// and none has to be added between them.
inline constexpr std::string_view ConditionAffichage = " - Condition d'affichage : ";

// Properties rows.
inline constexpr std::string_view ClasseCSS = "Classe CSS";
// One string holding three choices separated by semicolons, with no spaces around them. A
// semicolon inside a choice would split it in two.
inline constexpr std::string_view ChoixModeles = "Modèle 1;Modèle 2;Modèle 3"_ansi;
// Repeats the first entry of ChoixModeles byte for byte. Change both together, or a comparison
// between them stops matching.
inline constexpr std::string_view Modele1 = "Modèle 1"_ansi;
inline constexpr std::string_view MargeGauche = "Marge gauche";
inline constexpr std::string_view MargeHaut = "Marge haut";
inline constexpr std::string_view MargeDroite = "Marge droite";
inline constexpr std::string_view MargeBas = "Marge bas";
// Starts with a space so that it can follow a number: "10" becomes "10 pixels".
inline constexpr std::string_view Pixels = " pixels";
inline constexpr std::string_view LargeurClasseur = "Largeur classeur";
inline constexpr std::string_view Auto = "Auto";
inline constexpr std::string_view NoOngletSelectionne = "Numéro onglet sélectionné"_ansi;
// A format with a single %s, so the formatting call must supply exactly one string. It is not a
// finished caption and shows the placeholder if used as it stands.
inline constexpr std::string_view Texte = "Texte (%s)";
// Shares the prefix "Condition : " with CacheSi; the rest of the text separates the disabling
// condition from the hiding one.
inline constexpr std::string_view InhibeSi = "Condition : Inhibé si"_ansi;
inline constexpr std::string_view CacheSi = "Condition : Caché si"_ansi;
inline constexpr std::string_view FormuleTexte = "Formule Texte";
inline constexpr std::string_view Identifiant = "Identifiant";

// Block order dialog.
inline constexpr std::string_view PositionObjets = "Position des objets";
inline constexpr std::string_view TypeColonne = "Type colonne";
inline constexpr std::string_view Descriptif = "Descriptif";
// Named in capitals here, while textes::alignement and textes::creation call the same text Ok.
inline constexpr std::string_view OK = "OK";
inline constexpr std::string_view Annuler = "Annuler";

} // namespace textes::panneau
