#pragma once
// The French texts of the content wizards, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::modeles {
using namespace plat::litteraux;

inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Annuler = "Annuler";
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
inline constexpr std::string_view Ajouter = "Ajouter élément"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer élément"_ansi;
inline constexpr std::string_view Suppression = "Suppression";
inline constexpr std::string_view TitreInformation = "Information";

// Menu.
inline constexpr std::string_view TitreMenu = "Assistant menu";
inline constexpr std::string_view TypeMenu = "Type de menu :";
inline constexpr std::string_view MenuHorizontal = "Menu horizontal/vertical";
inline constexpr std::string_view MenuAccordeon = "Menu vertical accordéon"_ansi;
inline constexpr std::string_view Theme = "Thème visuel (CSS) :"_ansi;
inline constexpr std::string_view Modele1 = "Modèle 1"_ansi;
inline constexpr std::string_view Modele2 = "Modèle 2"_ansi;
inline constexpr std::string_view Modele3 = "Modèle 3"_ansi;
inline constexpr std::string_view AjouterArticle = "Ajouter article";
inline constexpr std::string_view SupprimerArticle = "Supprimer article";

// Slide show.
inline constexpr std::string_view TitreSlide = "Assistant slideshow";
inline constexpr std::string_view TypeSource = "Type source images";
inline constexpr std::string_view SourceSelection = "Prendre uniquement les images sélectionnées ci-dessous"_ansi;
inline constexpr std::string_view SourceRepertoire = "Prendre toutes les images du répertoire"_ansi;
inline constexpr std::string_view RepertoireBase = "Répertoire de base : "_ansi;
inline constexpr std::string_view Localisation = "Localisation des images";
inline constexpr std::string_view Defilement = "Défilement des images :"_ansi;
inline constexpr std::string_view Automatique = "Automatique";
inline constexpr std::string_view Manuel = "Manuel";
inline constexpr std::string_view DelaiAttente = "Délais entre deux images :"_ansi;
inline constexpr std::string_view TypeDefilement = "Type défilement  :"_ansi;
inline constexpr std::string_view Fondu = "Fondu";
inline constexpr std::string_view Glisse = "Glissé"_ansi;
inline constexpr std::string_view DelaiTransition = "Transition entre deux images :";
inline constexpr std::string_view ListeImages = "Liste des images à inclure dans le slideshow"_ansi;
inline constexpr std::string_view MsgRepertoireRelatif = "Le répertoire relatif doit rester dans le dossier"_ansi;
inline constexpr std::string_view MsgNomImage = "Le nom d'image doit rester dans le dossier"_ansi;

// Palette.
inline constexpr std::string_view TitrePalette = "Assistant palette";
inline constexpr std::string_view HauteurBouton = "Hauteur bouton :";
inline constexpr std::string_view LargeurBouton = "Largeur bouton :";
inline constexpr std::string_view IntervalleBoutons = "Intervalle boutons :";
inline constexpr std::string_view CoefZoom = "Coefficient zoom Smartphone :";
inline constexpr std::string_view ClasseCSS = "Classe CSS :";
inline constexpr std::string_view ImageBouton = "Image associée"_ansi;

} // namespace textes::modeles
