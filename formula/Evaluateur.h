#pragma once
// TEvaluateur: the builder's own expression evaluator, one per expression. Analyse turns a text
// into a parse tree (function calls, parenthesis groups, quoted texts, numbers, operators);
// evaluation works in three passes per level: arithmetic and concatenation left to right with
// no precedence among them, then comparisons, then "&&" and "||".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ListeStrings.h"
#include "formula/EvaluateurNoeuds.h"
#include "formula/EvaluateurValeurs.h"

// One entry of the function table: the code that a call of that name gets.
class TFonctionOperateur {
public:
    TFonctionOperateur(std::uint16_t code, std::string nom) : Code(code), Nom(std::move(nom)) {}

    std::uint16_t Code;
    std::string Nom;
    TListeStrings Textes;
};

using ValeursFml = ListeFml<std::unique_ptr<TMyValeur>>;

class TEvaluateur {
public:
    // Groups (calls and parentheses) open at once at most; a deeper text is a syntax error.
    static constexpr int ProfondeurMaximale = 256;

    TEvaluateur() = default;
    TEvaluateur(const TEvaluateur&) = delete;
    TEvaluateur& operator=(const TEvaluateur&) = delete;

    // Replaces the tree by the analysis of `texte`. A syntax error is shown in an information
    // box and gives false; the nodes built up to it stay until the next analysis.
    bool Analyse(std::string_view texte);
    // True only when the tree's value is a boolean holding true.
    bool EvalueCondition() const;

    // The value of a node list taken as one level; nullptr when it yields none.
    std::unique_ptr<TMyValeur> Evalue(const ListeNoeudsFml& noeuds) const;
    // The value of a call or group: its parameters' values (those that yield one, in order)
    // given to AppliqueFonction.
    std::unique_ptr<TMyValeur> Evalue(const TPaNoeudFmlFonction& fonction) const;

    // The operation of an operator code on two values; nullptr when it yields none.
    static std::unique_ptr<TMyValeur> AppliqueOperateur(std::uint16_t code, const TMyValeur& gauche,
                                                        const TMyValeur& droite);
    // The built-in function of the node's code applied to the values; it may take the values
    // that it uses out of the list. nullptr when it yields none.
    static std::unique_ptr<TMyValeur> AppliqueFonction(ValeursFml& valeurs, const TPaNoeudFmlFonction& fonction);

    // Appends an entry to the function table (calls are matched by name, case ignored, first
    // entry first). The table starts empty.
    void AjouteFonction(std::uint16_t code, std::string nom);

    const ListeNoeudsFml& DonneNoeuds() const { return noeuds_; }

private:
    ListeNoeudsFml noeuds_;
    std::vector<std::unique_ptr<TFonctionOperateur>> fonctions_;
};

namespace detail {
// Counter of the unique identifiers of function code 10, process-wide; -1 until its first use.
int& CompteurIdentifiants();
// The counter after one more use: one more, 0 once past 10000.
int CompteurSuivant(int compteur);
} // namespace detail
