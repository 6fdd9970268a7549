#pragma once
// The QRB file tree of the open dossier, without its widgets: the items of the type filter and
// the kind and panel each passes to the classification of the folder scan, the refill of a
// tree view and of the dossier's list of QRB files (type filter and keywords), the saving of
// the filter per dossier, and the file path of a tree node.
#include <string>
#include <string_view>
#include <vector>

class TArbreVue;
class TListeStrings;

namespace shell {

// One item of the type filter.
struct TFiltreTypeQRB {
    std::string_view libelle;
    int genre;     // selector of TStructRepertoire::FiltreFichiersQRB (1: all kinds, 2: screens)
    int panneau;   // screen panel type; -1: any
};

inline constexpr int NbFiltresTypesQRB = 14;
inline constexpr int FiltreTous = 0;

// The items in the order of the drop-down list.
const TFiltreTypeQRB* FiltresTypesQRB();
// The item at `indice`; "Tous" for an index outside the list (a saved value that no item has).
const TFiltreTypeQRB& FiltreTypeQRB(int indice);

// The scanned folder: the dossier folder, "\" when it ends with no separator, "system\config".
std::string RepertoireConfigQRB(std::string_view repDossier);

// Scans system\config of the dossier (sub-folders included, "*.qrb", keywords matched on the
// file names: ";" all words, else "," one word, case ignored), keeps the files of the filter
// `filtrage` and fills the tree (root "system\config", folders without kept files left out,
// each file with its kind's picture) and the list (emptied first; paths relative to
// system\config with "/"). Either may be null. When the folder is missing: message, nothing
// touched, false.
bool RemplitArbreFichiers(std::string_view repDossier, int filtrage, std::string_view motsCles, TArbreVue* arbre,
                          TListeStrings* liste);

// The file of a node given by its texts from the root down to itself: the dossier folder, each
// ancestor's text followed by "\", the node's text. Empty when no file has that path (a folder
// node, a vanished file) or when `textes` is empty.
std::string CheminNoeud(std::string_view repDossier, const std::vector<std::string>& textes);

// Writes the filter index (decimal) under FiltrageTraitements in the dossier's section; false
// without a dossier name or when the file cannot be written.
bool EcritFiltrage(std::string_view fichierParametres, std::string_view nomDossier, int filtrage);

// Whether a key released in the keyword edit refills the tree: codes from 32 up, Enter (13)
// and Backspace (8).
bool ToucheRelanceFiltre(int codeTouche);

} // namespace shell
