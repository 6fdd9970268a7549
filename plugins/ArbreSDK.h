#pragma once
// The tree of the PHP source editor: the SDK groups and entries, the zones of the calling screen,
// its containers and the tables and fields of the database; and what a double click inserts.
#include <optional>
#include <string>
#include <vector>

#include "inspector/ObjetSaisie.h"

class TGestionnaireBDD;
class TStructureQRB;

struct TNoeudSDK {
    std::string Texte;
    std::vector<TNoeudSDK> Enfants;
    bool Deplie = false;   // a group open when the window opens
};

// The seven groups in order. `zonesTransmises` are the children of "VTX_Variable_Get" (the node
// only when there is one); the value zones of `document` (labels, images and file lists left
// out) and the key names of `objets`, sorted, are the children of "VTX_Variable_Set" (the node
// only when there is one); the containers of `document` are those of "VTX_Transmet_Conteneur".
// The tables and fields of `bdd` (virtual fields left out) are sorted in `bdd` itself.
std::vector<TNoeudSDK> ConstruitArbreSDK(const std::vector<std::string>& zonesTransmises, const TStructureQRB* document,
                                        const TListeObjetsSaisie* objets, TGestionnaireBDD* bdd);

// The text a double click inserts for a node of text `texte` under `parent` and `grandParent`
// ("" for none); nothing for a group, "VTX_Variable_Get" or "VTX_Variable_Set".
std::optional<std::string> TexteInsertionSDK(const std::string& texte, const std::string& parent,
                                             const std::string& grandParent, bool aParent);
