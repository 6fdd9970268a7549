#pragma once
// The French texts of the zones and their design controls, written once (zones/Textes.cpp)
// and given in the 8-bit code page the model compares and stores them in.
#include <string>

enum class ETexteZone {
    MarqueurStyleIdentifiant,   // appended by the inspector to a class defined on the identifier
    Conteneur,                  // caption of a container's control
    ImageVide,
    ImageVariable,
    Formule,
    // Dialog of the HTML memo's toolbar buttons.
    TitreBoutonsMemo,
    Gras,
    Italique,
    Souligne,
    Barre,
    Gauche,
    Droite,
    Centre,
    Justifie,
    NomPolice,
    Taille,
    CouleurEncre,
    CouleurFond,
    PuceSimple,
    PuceNumerotee,
    Image,
    Imprimer,
    Smiley,
    AffichageCodeHTML,
    LienUrl,
    AjoutIndentation,
    SuppressionIndentation,
    SeparateurHorizontal,
    Styles,
    Alignement,
    Texte,
    Puces,
    Divers,
    OK,
    Annuler,
};

// The 8-bit text (converted from the UTF-8 source once).
const std::string& TexteZone(ETexteZone texte);
