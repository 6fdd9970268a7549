#pragma once
// Cuts a Windows path ('\' separated) into its parts once; callers read the fields directly.
#include <string>
#include <string_view>

class TAnalyseFichier {
public:
    explicit TAnalyseFichier(std::string_view chemin);

    std::string CheminComplet;        // PrefixeReseau + Repertoire + NomFichier
    std::string Extension;            // after the last '.' of the file name, without it
    std::string NomSansExtension;     // file name up to its last '.'
    std::string Repertoire;           // folder part, ending with one '\'
    std::string NomFichier;           // last component
    std::string NomRepertoireParent;  // component just before the file name, when not empty
    std::string PrefixeReseau;        // "\\server\" for a network path, else empty
};

// True when `nom` (separators "\" or "/") stays under the folder it is relative to: not
// absolute, no drive or scheme, no ".." part. The empty name is safe. Names read from files
// are checked with it before they are joined to one of the dossier's folders.
bool EstNomRelatifSur(std::string_view nom);
