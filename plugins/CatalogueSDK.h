#pragma once
// The help of the server SDK that plug-ins call: one entry per function or macro of the source
// editor's tree, with the lines of its description and of its example (8-bit text).
#include <string>
#include <string_view>
#include <vector>

struct TEntreeSDK {
    std::string_view Cle;       // the name as the tree shows it
    std::string_view Infos;     // lines separated by "\n"
    std::string_view Exemple;   // lines separated by "\n"; empty: no line
};

// Every entry, grouped as in the tree (variables, transmission, database, FTP, paths and URLs,
// advanced processing).
const std::vector<TEntreeSDK>& CatalogueSDK();

// The entry of a tree node: the node's text compared exactly; a node under "VTX_Variable_Get"
// (a transmitted zone) takes that entry. Null when none.
const TEntreeSDK* ChercheEntreeSDK(std::string_view texteNoeud, std::string_view texteParent);

// The lines of a text of the catalogue (none for an empty text).
std::vector<std::string> LignesSDK(std::string_view texte);
