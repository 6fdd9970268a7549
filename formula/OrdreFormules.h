#pragma once
// The ordered list of the formula order dialog: the entries of one of the four formula and
// style blocks of a context (tpl_formule_toujours, tpl_formule_creation, tpl_style_toujours,
// tpl_style_creation), edited as rows (destination zone, formula) and stored back into the
// block. Entries that force a recalculation ("#ForcerRecalcul") and every other item of the
// block are not listed and survive the storing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TStructureQRB;
class TtplBlocQRB;
class TListeTabStrings;

// The entry blocks in the order of the type choice (index 0-3).
inline constexpr std::string_view BlocsEntreesFormules[4] = {
    "tpl_formule_toujours", "tpl_formule_creation", "tpl_style_toujours", "tpl_style_creation"};

// Section of the entries of a type: "tpl_fml" for the formula types 0 and 1, else "tpl_style".
std::string_view SectionEntreesFormules(int type);

// The context block of a block selected in the structure view: the block itself when it is a
// tpl_contexte or a tpl_bloc… block, the first tpl_contexte child of a tpl_traitement of type 2
// or 5; null otherwise.
TtplBlocQRB* TrouveBlocContexteFormules(TtplBlocQRB* selection);

// The zones a new entry may be given: first cells of the document's zone census (forms of
// screens of type 2, 3 or 5, no optional zone types), sorted as a sorted combo box sorts
// (ignoring case, then byte order). `table` receives the census itself (rows identifier, type).
std::vector<std::string> ZonesDestinationFormules(const TStructureQRB* document, TListeTabStrings& table);

struct TEntreeFormule {
    std::string Zone;    // destination zone identifier (the entry's qualifier)
    std::string Formule; // the entry's text
    bool operator==(const TEntreeFormule&) const = default;
};

class TListeFormules {
public:
    enum class Deplacement { Debut, MonteUn, DescendUn, Fin };

    // Finds the context block and the step block of the selected block and reads type 0.
    explicit TListeFormules(TtplBlocQRB* selection);

    TtplBlocQRB* BlocContexte() const { return contexte_; }
    // Nearest tpl_traitement enclosing the context block; null when none.
    TtplBlocQRB* BlocTraitement() const { return traitement_; }
    int TypeCourant() const { return type_; }
    const std::vector<TEntreeFormule>& Entrees() const { return entrees_; }
    bool EstModifiee() const { return modifiee_; }

    // Shows another type. When the list was changed, `confirme` is asked first: true stores the
    // list into the block of the type shown so far, false discards it. True when the document
    // was changed (the caller marks the open QRB modified). Without a context block nothing
    // happens.
    bool ChangeType(int type, const std::function<bool()>& confirme);
    // Writes the rows into the block of the current type (made as the context's first child
    // when missing): the listed entries are replaced by the rows in list order; the items that
    // are not listed keep their places among them (an item that followed n listed entries
    // follows the n-th row). Clears the modified flag. False, and nothing written, without a
    // context block.
    bool Stocke();

    // Row changes; each sets the modified flag. Indices out of range change nothing (and give
    // false or -1).
    void Ajoute(std::string zone, std::string formule);
    bool Modifie(int indice, std::string formule);
    bool Supprime(int indice);
    // The row's new index (the row stays selected there), -1 for a bad index.
    int Deplace(int indice, Deplacement deplacement);

private:
    void Lit();

    TtplBlocQRB* contexte_ = nullptr;
    TtplBlocQRB* traitement_ = nullptr;
    int type_ = 0;
    std::vector<TEntreeFormule> entrees_;
    bool modifiee_ = false;
};
