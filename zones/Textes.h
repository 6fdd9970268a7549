#pragma once
// The French texts of the zones and their design controls, in the 8-bit code page the model
// compares and stores them in (platform/TexteAnsi.h). Captions that the object inspector
// shares (zones/TextesInspecteur.h) are taken from there.
#include "platform/TexteAnsi.h"

namespace textes::zones {
using namespace plat::litteraux;

// Appended by the inspector to a class when a style is defined on the zone's identifier.
inline constexpr std::string_view MarqueurStyleIdentifiant = "#Style défini sur l'identifiant de l'objet#"_ansi;
// Design controls.
inline constexpr std::string_view Conteneur = "Conteneur"_ansi;
inline constexpr std::string_view ImageVide = "Image Vide"_ansi;
inline constexpr std::string_view ImageVariable = "Image variable :"_ansi;
inline constexpr std::string_view Formule = "Formule : "_ansi;

// Dialog of the HTML memo's toolbar buttons.
inline constexpr std::string_view TitreBoutonsMemo = "Fonctions mémo HTML"_ansi;
inline constexpr std::string_view Gras = "Gras"_ansi;
inline constexpr std::string_view Italique = "Italique"_ansi;
inline constexpr std::string_view Souligne = "Souligné"_ansi;
inline constexpr std::string_view Barre = "Barré"_ansi;
inline constexpr std::string_view Gauche = "Gauche"_ansi;
inline constexpr std::string_view Droite = "Droite"_ansi;
inline constexpr std::string_view Centre = "Centre"_ansi;
inline constexpr std::string_view Justifie = "Justifié"_ansi;
inline constexpr std::string_view NomPolice = "Nom de la police"_ansi;
inline constexpr std::string_view Taille = "Taille"_ansi;
inline constexpr std::string_view CouleurEncre = "Couleur encre"_ansi;
inline constexpr std::string_view CouleurFond = "Couleur fond"_ansi;
inline constexpr std::string_view PuceSimple = "Puce simple"_ansi;
inline constexpr std::string_view PuceNumerotee = "Puce numérotée"_ansi;
inline constexpr std::string_view Image = "Image"_ansi;
inline constexpr std::string_view Imprimer = "Imprimer"_ansi;
inline constexpr std::string_view Smiley = "Smiley"_ansi;
inline constexpr std::string_view AffichageCodeHTML = "Affichage code HTML"_ansi;
inline constexpr std::string_view LienUrl = "Lien url"_ansi;
inline constexpr std::string_view AjoutIndentation = "Ajout indentation"_ansi;
inline constexpr std::string_view SuppressionIndentation = "Suppression indentation"_ansi;
inline constexpr std::string_view SeparateurHorizontal = "Séparateur horizontal"_ansi;
inline constexpr std::string_view Styles = "Styles"_ansi;
inline constexpr std::string_view Alignement = "Alignement"_ansi;
inline constexpr std::string_view Texte = "Texte"_ansi;
inline constexpr std::string_view Puces = "Puces"_ansi;
inline constexpr std::string_view Divers = "Divers"_ansi;
inline constexpr std::string_view OK = "OK"_ansi;
inline constexpr std::string_view Annuler = "Annuler"_ansi;

// Common inspector rows of the zones.
inline constexpr std::string_view IdentifiantObligatoire = "Identifiant obligatoire"_ansi;
inline constexpr std::string_view ClasseCSSSpecifique = "Classe CSS spécifique"_ansi;
inline constexpr std::string_view ParametresGeneraux = "Paramètres généraux"_ansi;
// %s: the language code.
inline constexpr std::string_view FmtBulleAide = "Bulle d'aide (%s)"_ansi;
inline constexpr std::string_view FmtIndicateurSaisie = "Indicateur de saisie (%s)"_ansi;
inline constexpr std::string_view MasqueSaisie = "Masque saisie (9=chiffre, a=lettre - ex: (99) 99-99-99-99)"_ansi;
inline constexpr std::string_view Systeme = "Système"_ansi;
inline constexpr std::string_view NeutraliserHTML = "Neutraliser les caractères HTML"_ansi;
inline constexpr std::string_view Invisible = "Invisible"_ansi;
inline constexpr std::string_view SectionFormule = "Formule permettant d'affecter une valeur à la zone"_ansi;
inline constexpr std::string_view FormuleCreationFiche = "Formule exécutée en création de fiche"_ansi;
inline constexpr std::string_view FormuleCreationLigne = "Formule exécutée en création de ligne"_ansi;
inline constexpr std::string_view FormuleToujours = "Formule toujours exécutée"_ansi;
// Read back as well: the image zone's captions of its formula rows.
inline constexpr std::string_view ImageVariableCreation = "Nom d'image variable (en création de fiche)"_ansi;
inline constexpr std::string_view ImageVariableToujours = "Nom d'image variable (toujours exécuté)"_ansi;
inline constexpr std::string_view SectionStyle =
    "Association d'un STYLE conditionnel à la zone : Nom d'une classe CSS pour le visuel / symboles pour cacher "
    "ou inhiber la zone"_ansi;
inline constexpr std::string_view StyleCreationFiche = "Style exécuté en création de fiche"_ansi;
inline constexpr std::string_view StyleCreationLigne = "Style exécuté en création de ligne"_ansi;
inline constexpr std::string_view StyleToujours = "Style toujours exécuté"_ansi;
// Position rows ("Gauche", "Haut") and anchor choices ("Gauche", "Droite", "Haut") use the
// texts of the same words above.
inline constexpr std::string_view PositionnementDimensions = "Positionnement/Dimensions"_ansi;
inline constexpr std::string_view Haut = "Haut"_ansi;
inline constexpr std::string_view LigneLargeur = "Largeur"_ansi;
inline constexpr std::string_view LigneHauteur = "Hauteur"_ansi;
inline constexpr std::string_view FmtPixels = "%d pixels"_ansi;
inline constexpr std::string_view FmtMm = "%.2f mm"_ansi;
inline constexpr std::string_view Auto = "Auto"_ansi;
inline constexpr std::string_view AncrageHorizontal = "Ancrage horizontal"_ansi;
inline constexpr std::string_view AncrageVertical = "Ancrage vertical"_ansi;
inline constexpr std::string_view AncrageGaucheDroite = "Gauche-Droite"_ansi;
inline constexpr std::string_view AncrageBas = "Bas"_ansi;
inline constexpr std::string_view AncrageHautBas = "Haut-Bas"_ansi;
inline constexpr std::string_view ChoixAncrageHorizontal = "Gauche;Droite"_ansi;
inline constexpr std::string_view ChoixAncrageHorizontalLarge = "Gauche;Droite;Gauche-Droite"_ansi;
inline constexpr std::string_view ChoixAncrageVertical = "Haut;Bas"_ansi;
inline constexpr std::string_view ChoixAncrageVerticalLarge = "Haut;Bas;Haut-Bas"_ansi;
inline constexpr std::string_view ZoneFixeScrolling = "Zone Fixée en cas de scrolling horizontal"_ansi;
// Row shared by the zone types that may ignore the form's inhibition.
inline constexpr std::string_view IgnorerInhiberSi = "Ignorer inhiberSi appliqué au formulaire (y compris droits)"_ansi;

} // namespace textes::zones
