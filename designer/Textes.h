#pragma once
// The French texts of the designer, written once (designer/Textes.cpp) and given in the 8-bit
// code page the model compares and stores them in.
#include <string>

enum class ETexteConcepteur {
    TitreDoublons,
    AvertissementDoublons,
    Identifiant,
    Objet,
    GroupeCreation,
    FinGroupeCreation,
    ConteneurFlottant,
    FinConteneurFlottant,
    Formulaire,
};

// The 8-bit text (converted from the UTF-8 source once).
const std::string& TexteConcepteur(ETexteConcepteur texte);
