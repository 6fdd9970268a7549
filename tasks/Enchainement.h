#pragma once
// Chains of tasks (kind 1): the stored form of an entry, and the chain as its editor holds it
// (entries, execution modes and conditions, advanced settings), apart from the dialog.
//
// An entry is stored as one `NomCleLien` parameter, in execution order: the task text (a formula
// naming the task key between single quotes), then, for a conditional entry, "|&|", the mode word,
// "|&|" and the condition label.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/StructTplLien.h"

class TtplBlocQRB;

namespace enchainement {
inline constexpr std::string_view Separateur = "|&|";
inline constexpr std::string_view Toujours = "toujours_executer";
inline constexpr std::string_view Si = "executer_si";
inline constexpr std::string_view PasSi = "pas_executer_si";
inline constexpr std::string_view Auto = "AUTO";
inline constexpr std::string_view CleSauvegardeAuto = "SauvegardeAutomatique";
inline constexpr std::string_view CleFichierQrbCharge = "LienFichierQrbCharge";
} // namespace enchainement

// One entry: task text, mode word ("" reads as always) and condition label.
struct TStructEnchainement {
    explicit TStructEnchainement(std::string tache = {}) : Tache(std::move(tache)), Mode(enchainement::Toujours) {}
    std::string Tache;
    std::string Mode;
    std::string Condition;
};

// The entries of a chain block: its NomCleLien values in order, up to the first empty or missing.
std::vector<TStructEnchainement> LitEntreesEnchainement(const TtplBlocQRB& bloc);
// A setting of a chain block ("AUTO" when empty or missing).
std::string LitReglageEnchainement(const TtplBlocQRB& bloc, std::string_view cle);
// The stored value split at every separator (missing parts empty).
TStructEnchainement LitEntreeEnchainement(std::string_view valeur);
// The stored value: the task text alone unless the mode is "executer_si" or "pas_executer_si".
std::string TexteEntreeEnchainement(const TStructEnchainement& entree);
// Index of the mode in the mode list: 0 always (or empty), 1 "executer_si", 2 "pas_executer_si";
// -1 for another word.
int IndiceModeEnchainement(std::string_view mode);
// The task keys a text names: every text between a single quote and the next one, empty ones
// dropped; an opening quote without a closing one names nothing.
std::vector<std::string> ClesDansTexte(std::string_view texte);
// True for a kind that a chain never holds (or, in the automatic-save chain, may not hold).
bool ExcluDesEnchainements(std::uint16_t code, bool modeSauvegardeAuto);
// True when the old key is one of the two reserved chains (without regard to case).
bool EstCleSauvegardeAuto(std::string_view cle);
bool EstCleFichierQrbCharge(std::string_view cle);
// True for the two reserved keys typed in capitals (refused as new keys, exact comparison).
bool EstCleReservee(std::string_view cle);

// The chain under edit.
class TModeleEnchainement {
public:
    // `ancienneCle`: the chain's key at opening ("" for a new chain).
    TModeleEnchainement(std::string ancienneCle, bool modeSauvegardeAuto);

    // Reads the tasks of the current QRB, the entries of the automatic-save chain, and the
    // entries and settings of the chain of the old key.
    void Charge();
    // Rebuilds the task list; the chainable tasks are all but `cleExclue` and the excluded kinds.
    void RafraichitTaches(std::string_view cleExclue);
    const std::vector<const TStructTplLien*>& TachesPossibles() const { return possibles_; }
    const TStructTplLien* Tache(std::string_view cle) const { return TrouveStructLien(cle, taches_); }
    // The task of a key can ask a confirmation (its row is drawn in bold).
    bool PeutConfirmer(std::string_view cle) const;

    // The condition labels that entries 0..n (n may be -1) offer to the entries after them, then
    // those of the page's automatic-save chain.
    std::vector<std::string> ConditionsPossibles(int n) const;
    // The labels offered to entry i; its mode and condition are emptied when none is offered or its
    // condition (compared without regard to case) is not among them.
    std::vector<std::string> ActualiseCondition(int i);
    // After a move: every entry whose condition is not offered up to itself runs always.
    void VerifieConditions();

    // Writes the entries (empty task texts skipped) and the two settings into the chain's block.
    void Ecrit(TtplBlocQRB& bloc) const;

    std::vector<TStructEnchainement> Entrees;
    std::string Sauvegarde{enchainement::Auto};
    std::string Rechargement{enchainement::Auto};
    const std::string& AncienneCle() const { return ancienneCle_; }
    bool ModeSauvegardeAuto() const { return modeSauvegardeAuto_; }

private:
    void AjouteConditions(std::string_view cle, std::vector<std::string>& vues, std::vector<std::string>& labels) const;

    std::string ancienneCle_;
    bool modeSauvegardeAuto_;
    TListeStructLiens taches_;
    std::vector<const TStructTplLien*> possibles_;
    bool sauvegardeAutoConnue_ = false;
    std::vector<std::string> textesSauvegardeAuto_;
};
