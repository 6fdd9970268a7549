#pragma once
// Parse tree of the expression evaluator. Every node owns what it holds and copies deeply.
#include <cstdint>
#include <memory>
#include <vector>

#include "formula/EvaluateurValeurs.h"

enum class TypeNoeudFml : std::uint8_t { Constante = 1, Operateur = 2, Fonction = 3, Decoration = 4, FinFonction = 5 };

class TPaNoeudFmlBase;
using ListeNoeudsFml = ListeFml<std::unique_ptr<TPaNoeudFmlBase>>;

// A deep copy of every node of a list.
ListeNoeudsFml CopieNoeuds(const ListeNoeudsFml& noeuds);

class TPaNoeudFmlBase {
public:
    explicit TPaNoeudFmlBase(TypeNoeudFml type) : type_(type) {}
    virtual ~TPaNoeudFmlBase() = default;
    VT_RESERVE_FML
    TPaNoeudFmlBase& operator=(const TPaNoeudFmlBase&) = delete;

    TypeNoeudFml DonneType() const { return type_; }
    virtual std::unique_ptr<TPaNoeudFmlBase> Copie() const = 0;

protected:
    TPaNoeudFmlBase(const TPaNoeudFmlBase&) = default;

private:
    TypeNoeudFml type_;
};

class TPaNoeudFmlConstante : public TPaNoeudFmlBase {
public:
    static constexpr TypeNoeudFml Type = TypeNoeudFml::Constante;
    explicit TPaNoeudFmlConstante(std::unique_ptr<TMyValeur> valeur) : TPaNoeudFmlBase(Type), valeur_(std::move(valeur)) {}
    TPaNoeudFmlConstante(const TPaNoeudFmlConstante& autre) : TPaNoeudFmlBase(autre), valeur_(autre.valeur_->Copie()) {}
    std::unique_ptr<TPaNoeudFmlBase> Copie() const override { return std::make_unique<TPaNoeudFmlConstante>(*this); }

    const TMyValeur& DonneValeur() const { return *valeur_; }

private:
    std::unique_ptr<TMyValeur> valeur_;  // never null
};

// Operator codes: 1-6 arithmetic and concatenation, 1000-9999 comparisons (the case-ignoring
// variant is the code plus 8), 10000 and up logical; 0 and 5 yield no value.
namespace operateur_fml {
inline constexpr std::uint16_t Aucun = 0, Plus = 1, Fois = 2, Moins = 3, Divise = 4, Puissance = 5, Concatene = 6;
inline constexpr std::uint16_t Egal = 1000, Different = 1001, Inferieur = 1002, InferieurEgal = 1003,
                               Superieur = 1004, SuperieurEgal = 1005, CommencePar = 1006, Contient = 1007;
inline constexpr std::uint16_t SansCasse = 8;
inline constexpr std::uint16_t Et = 10000, Ou = 10001;
inline constexpr bool EstComparaison(std::uint16_t c) { return c >= 1000 && c < 10000; }
inline constexpr bool EstLogique(std::uint16_t c) { return c >= 10000; }
} // namespace operateur_fml

class TPaNoeudFmlOperateur : public TPaNoeudFmlBase {
public:
    static constexpr TypeNoeudFml Type = TypeNoeudFml::Operateur;
    explicit TPaNoeudFmlOperateur(std::uint16_t code) : TPaNoeudFmlBase(Type), Code(code) {}
    TPaNoeudFmlOperateur(const TPaNoeudFmlOperateur&) = default;
    std::unique_ptr<TPaNoeudFmlBase> Copie() const override { return std::make_unique<TPaNoeudFmlOperateur>(*this); }

    std::uint16_t Code;
};

// The tokens of one parameter of a function call or parenthesis group.
class TPaNoeudFmlFonctionParametre {
public:
    TPaNoeudFmlFonctionParametre() = default;
    TPaNoeudFmlFonctionParametre(const TPaNoeudFmlFonctionParametre& autre) : Noeuds(CopieNoeuds(autre.Noeuds)) {}
    TPaNoeudFmlFonctionParametre& operator=(const TPaNoeudFmlFonctionParametre&) = delete;
    VT_RESERVE_FML

    ListeNoeudsFml Noeuds;
};

// A function call, or a parenthesis group (code 1). It always has at least one parameter; the
// last one is the one being filled while the text is analysed.
class TPaNoeudFmlFonction : public TPaNoeudFmlBase {
public:
    static constexpr TypeNoeudFml Type = TypeNoeudFml::Fonction;
    static constexpr std::uint16_t CodeParentheses = 1;

    explicit TPaNoeudFmlFonction(std::uint16_t code);
    TPaNoeudFmlFonction(const TPaNoeudFmlFonction& autre);
    std::unique_ptr<TPaNoeudFmlBase> Copie() const override { return std::make_unique<TPaNoeudFmlFonction>(*this); }

    std::uint16_t DonneCode() const { return code_; }
    const ListeFml<std::unique_ptr<TPaNoeudFmlFonctionParametre>>& DonneParametres() const { return parametres_; }
    TPaNoeudFmlFonctionParametre& ParametreCourant() { return *parametres_.back(); }
    // Starts a new, empty parameter, which becomes the current one.
    void AjouteParametre();

private:
    std::uint16_t code_;
    ListeFml<std::unique_ptr<TPaNoeudFmlFonctionParametre>> parametres_;
};

// What the analysis skipped: 2 a blank, 3 a tab, 4 a line break.
class TPaNoeudFmlDecoration : public TPaNoeudFmlBase {
public:
    static constexpr TypeNoeudFml Type = TypeNoeudFml::Decoration;
    static constexpr std::uint8_t Blanc = 2, Tabulation = 3, FinLigne = 4;
    explicit TPaNoeudFmlDecoration(std::uint8_t genre) : TPaNoeudFmlBase(Type), Genre(genre) {}
    TPaNoeudFmlDecoration(const TPaNoeudFmlDecoration&) = default;
    std::unique_ptr<TPaNoeudFmlBase> Copie() const override { return std::make_unique<TPaNoeudFmlDecoration>(*this); }

    std::uint8_t Genre;
};

// End-of-function marker; the analysis makes none and evaluation skips it.
class TPaNoeudFmlFinFonction : public TPaNoeudFmlBase {
public:
    static constexpr TypeNoeudFml Type = TypeNoeudFml::FinFonction;
    TPaNoeudFmlFinFonction() : TPaNoeudFmlBase(Type) {}
    TPaNoeudFmlFinFonction(const TPaNoeudFmlFinFonction&) = default;
    std::unique_ptr<TPaNoeudFmlBase> Copie() const override { return std::make_unique<TPaNoeudFmlFinFonction>(*this); }
};

// The node as its class T (TPaNoeudFmlConstante, …), or nullptr when it is another kind.
template <class T>
const T* CommeNoeud(const TPaNoeudFmlBase* n)
{
    return n && n->DonneType() == T::Type ? static_cast<const T*>(n) : nullptr;
}
template <class T>
const T* CommeNoeud(const std::unique_ptr<TPaNoeudFmlBase>& n)
{
    return CommeNoeud<T>(n.get());
}
