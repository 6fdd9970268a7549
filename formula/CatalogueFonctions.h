#pragma once
// The function catalogue: which function names the formula editor offers where, in what order
// and look, and what inserting each call does (close it at once, or open its wizard).
#include <string>
#include <string_view>
#include <vector>

class TListeStrings;
class TStructureQRB;
class TtplBlocQRB;

namespace formule {

// What decides the offered names.
struct TContexteCatalogue {
    bool SansFonctions = false;
    bool ModeAgregats = false;
    bool SansCompteur = false;
    int TypePage = -1;              // of the current document; -1 without one
    bool Impression = false;        // the current document is in print layout
    int TypeTraitementBloc = -1;    // TypeTraitement of the editor's step block; -1 without one
};

// The page kind and print-layout flag of a document (null: -1 and off) and the step type of a
// block (null: -1), with the editor's modes left off.
TContexteCatalogue ContexteDocument(const TStructureQRB* document, const TtplBlocQRB* blocTraitement);

// Empties the list and fills it with the names offered in the context, sorted in byte order.
void RemplitListeFonctions(const TContexteCatalogue& contexte, TListeStrings& liste);
// The same names as a vector (same order).
std::vector<std::string> FonctionsOffertes(const TContexteCatalogue& contexte);

// The catalogue's names in byte order.
const std::vector<std::string_view>& NomsFonctions();
// "Jointure", "Total", "Comptage" and "ChercheValeur" are drawn in bold.
bool EstNomGras(std::string_view nom);

// What the insertion of a pending piece does.
enum class ModeInsertion {
    TelQuel,    // not a call prefix of the catalogue (operator, macro, zone, constant…): as it stands
    Fermee,     // a call without arguments: "]" appended
    Remplacee,  // replaced by a fixed call (DateJour)
    Assistant,  // the wizard `Assistant` composes the arguments
};
// How a wizard's returned text completes the call.
enum class Completion {
    Simple,         // prefix, text, "]"
    ComptageCube,   // "#Comptage[" and "]" when empty, else "#Comptage['", text, "']"
    TotalCube,      // "#Total['", text, "']"
};
struct TInsertion {
    ModeInsertion Mode = ModeInsertion::TelQuel;
    std::string_view Remplacement;   // Remplacee: the call inserted
    std::string_view Assistant;      // Assistant: the wizard's class name
    Completion Fin = Completion::Simple;
};

// The insertion of a pending piece (compared whole and case-sensitive with the call prefixes);
// the editor's aggregate mode and the current document's print layout choose between wizards.
TInsertion DonneInsertion(std::string_view piece, bool modeAgregats, bool impression);
// The piece as inserted: completed as its insertion says; `retour` is a wizard's returned text.
std::string PieceInseree(std::string_view piece, const TInsertion& insertion, std::string_view retour = {});

} // namespace formule
