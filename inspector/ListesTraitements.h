#pragma once
// The lists of the excluded-QRB-files and linked-steps dialogs as plain values.
#include <string>
#include <string_view>
#include <vector>

class TListeStrings;
class TStructureQRB;
class TtplBlocQRB;

// One row of the excluded-files list.
struct TFichierExclusible {
    std::string nom;      // without folder and extension
    bool exclu = false;   // in the exclusion list (case-sensitive)
};
// The QRB files of `repertoire` and its sub-folders, in the order of their sorted full paths,
// without those that cannot be read or hold a standard form (a tpl_traitement of
// TypeTraitement 2). Nothing when `repertoire` is not `racine` or a folder below it (`racine`
// empty: not checked).
std::vector<TFichierExclusible> ListeFichiersExclusibles(const std::string& repertoire, const std::string& racine,
                                                         const TListeStrings& exclus);
// The exclusion list of OK: the names of the rows marked, in row order.
void EcritFichiersExclus(const std::vector<TFichierExclusible>& lignes, TListeStrings& exclus);

// The screens that may be saved with a standard form: every tpl_traitement of the document but
// `propre` whose TypeTraitement is 2 or 3, by NomCle; selected when the value (";"-separated)
// names it without regard to case.
struct TTraitementsLies {
    std::vector<std::string> disponibles;
    std::vector<std::string> selectionnes;
};
TTraitementsLies ListeTraitementsLies(const TStructureQRB& document, const TtplBlocQRB* propre, std::string_view valeur);
// The value of OK: the selected names sorted without regard to case, joined by ";".
std::string ValeurTraitementsLies(std::vector<std::string> selectionnes);
