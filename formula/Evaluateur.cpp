#include "formula/Evaluateur.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "formula/TextesEvaluateur.h"

namespace tx = textes::evaluateur;
namespace op = operateur_fml;

// ---- Nodes

ListeNoeudsFml CopieNoeuds(const ListeNoeudsFml& noeuds)
{
    ListeNoeudsFml copie;
    copie.reserve(noeuds.size());
    for (const auto& n : noeuds)
        copie.push_back(n->Copie());
    return copie;
}

TPaNoeudFmlFonction::TPaNoeudFmlFonction(std::uint16_t code) : TPaNoeudFmlBase(Type), code_(code)
{
    AjouteParametre();
}

TPaNoeudFmlFonction::TPaNoeudFmlFonction(const TPaNoeudFmlFonction& autre) : TPaNoeudFmlBase(autre), code_(autre.code_)
{
    parametres_.reserve(autre.parametres_.size());
    for (const auto& p : autre.parametres_)
        parametres_.push_back(std::make_unique<TPaNoeudFmlFonctionParametre>(*p));
}

void TPaNoeudFmlFonction::AjouteParametre()
{
    parametres_.push_back(std::make_unique<TPaNoeudFmlFonctionParametre>());
}

// ---- Analysis

namespace {

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The number of a run of digits and points: digits, at most one point, digits.
std::optional<double> LitNombre(std::string_view run)
{
    if (run.find('.') != run.rfind('.'))
        return std::nullopt;
    if (run.back() == '.')
        run.remove_suffix(1);
    double v = 0;
    auto r = std::from_chars(run.data(), run.data() + run.size(), v, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != run.data() + run.size())
        return std::nullopt;
    return v;
}

// The operator written at texte[i] (one of + - * / ^ = < > & | $): its code and its length.
std::uint16_t LitOperateur(std::string_view texte, size_t i, size_t& longueur)
{
    auto suivant = [&](size_t k) { return i + k < texte.size() ? texte[i + k] : '\0'; };
    // A case-ignoring form: the plain form of `n` characters followed by "*".
    auto etoile = [&](std::uint16_t code, size_t n) -> std::uint16_t {
        longueur = n;
        if (suivant(n) == '*') {
            longueur = n + 1;
            return static_cast<std::uint16_t>(code + op::SansCasse);
        }
        return code;
    };
    longueur = 1;
    switch (texte[i]) {
    case '+': return op::Plus;
    case '*': return op::Fois;
    case '-': return op::Moins;
    case '/': return op::Divise;
    case '^': return op::Puissance;
    case '&':
        if (suivant(1) == '&') { longueur = 2; return op::Et; }
        return op::Concatene;
    case '|':
        if (suivant(1) == '|') { longueur = 2; return op::Ou; }
        return op::Aucun;
    case '$': return etoile(op::Contient, 1);
    case '=':
        if (suivant(1) == '=')
            return etoile(op::CommencePar, 2);
        return etoile(op::Egal, 1);
    case '<':
        if (suivant(1) == '=')
            return etoile(op::InferieurEgal, 2);
        if (suivant(1) == '>')
            return etoile(op::Different, 2);
        return etoile(op::Inferieur, 1);
    default: // '>'
        if (suivant(1) == '=')
            return etoile(op::SuperieurEgal, 2);
        return etoile(op::Superieur, 1);
    }
}

bool EstOperateur(char c)
{
    switch (c) {
    case '+': case '-': case '*': case '/': case '^': case '=': case '<': case '>': case '&': case '|': case '$':
        return true;
    default:
        return false;
    }
}

using TableFonctions = std::vector<std::unique_ptr<TFonctionOperateur>>;

// The code of the first entry of that name, letter case ignored; 0 when there is none.
std::uint16_t CodeFonction(const TableFonctions& fonctions, std::string_view nom)
{
    for (const auto& f : fonctions) {
        if (plat::EgalSansCasse(f->Nom, nom))
            return f->Code;
    }
    return 0;
}

// The walk of one analysis: the cursor, the stack of open groups and the list of the current
// group's current parameter (or the top level).
class Analyseur {
public:
    Analyseur(std::string_view texte, ListeNoeudsFml& racine, const TableFonctions& fonctions)
        : texte_(texte), racine_(racine), fonctions_(fonctions) {}

    // The error message, or none when the whole text was read.
    std::optional<std::string> Lance()
    {
        while (i_ < texte_.size()) {
            if (auto erreur = Pas())
                return erreur;
        }
        if (!groupes_.empty())
            return std::string(tx::ParenthesesNonEquilibrees);
        return std::nullopt;
    }

private:
    ListeNoeudsFml& Cible() { return groupes_.empty() ? racine_ : groupes_.back()->ParametreCourant().Noeuds; }

    void Ajoute(std::unique_ptr<TPaNoeudFmlBase> n)
    {
        ListeNoeudsFml& cible = Cible();
        if (cible.empty())
            cible.reserve(8);  // a list is seldom longer: fewer grows
        cible.push_back(std::move(n));
    }

    std::optional<std::string> Ouvre(std::uint16_t code)
    {
        if (groupes_.size() >= static_cast<size_t>(TEvaluateur::ProfondeurMaximale))
            return plat::Complete(tx::ImbricationTropProfonde, {plat::FormateEntier(TEvaluateur::ProfondeurMaximale)});
        auto f = std::make_unique<TPaNoeudFmlFonction>(code);
        TPaNoeudFmlFonction* groupe = f.get();
        Ajoute(std::move(f));
        groupes_.push_back(groupe);
        return std::nullopt;
    }

    // One token (or one skipped character) from i_; the error message when there is one.
    std::optional<std::string> Pas()
    {
        const char c = texte_[i_];
        if (EstChiffre(c))
            return Nombre();
        if (EstOperateur(c)) {
            size_t longueur = 1;
            Ajoute(std::make_unique<TPaNoeudFmlOperateur>(LitOperateur(texte_, i_, longueur)));
            i_ += longueur;
            return std::nullopt;
        }
        switch (c) {
        case '#': return Fonction();
        case '(':
            ++i_;
            return Ouvre(TPaNoeudFmlFonction::CodeParentheses);
        case ']':
        case ')':
            if (groupes_.empty())
                return std::string(c == ']' ? tx::ErreurFinFonction : tx::ErreurParentheseFermante);
            groupes_.pop_back();
            ++i_;
            return std::nullopt;
        case ';':
            if (groupes_.empty())
                return std::string(tx::SeparateurHorsFonction);
            groupes_.back()->AjouteParametre();
            ++i_;
            return std::nullopt;
        case '\'': return Texte();
        case ' ': return Decoration(TPaNoeudFmlDecoration::Blanc, 1);
        case '\t': return Decoration(TPaNoeudFmlDecoration::Tabulation, 1);
        // The character after a carriage return (the line feed of a CR LF pair) goes with it.
        case '\r': return Decoration(TPaNoeudFmlDecoration::FinLigne, 2);
        default:
            if (groupes_.empty())
                return std::string(tx::SequenceNonConforme);
            ++i_;
            return std::nullopt;
        }
    }

    std::optional<std::string> Decoration(std::uint8_t genre, size_t longueur)
    {
        Ajoute(std::make_unique<TPaNoeudFmlDecoration>(genre));
        i_ = std::min(texte_.size(), i_ + longueur);
        return std::nullopt;
    }

    std::optional<std::string> Nombre()
    {
        size_t fin = i_;
        while (fin < texte_.size() && (EstChiffre(texte_[fin]) || texte_[fin] == '.'))
            ++fin;
        const std::string_view run = texte_.substr(i_, fin - i_);
        auto v = LitNombre(run);
        if (!v)
            return plat::Complete(tx::NombreNonConforme, {run});
        Ajoute(std::make_unique<TPaNoeudFmlConstante>(std::make_unique<TMyValeurNumerique>(*v)));
        i_ = fin;
        return std::nullopt;
    }

    // A quoted text: every byte up to the next quote, no escape.
    std::optional<std::string> Texte()
    {
        const size_t fin = texte_.find('\'', i_ + 1);
        if (fin == std::string_view::npos)
            return std::string(tx::ChaineNonTerminee);
        Ajoute(std::make_unique<TPaNoeudFmlConstante>(
            std::make_unique<TMyValeurAlpha>(std::string(texte_.substr(i_ + 1, fin - i_ - 1)))));
        i_ = fin + 1;
        return std::nullopt;
    }

    // "#", the name, "[": a call whose code the function table gives.
    std::optional<std::string> Fonction()
    {
        const size_t crochet = texte_.find('[', i_ + 1);
        if (crochet == std::string_view::npos)
            return std::string(tx::CrochetOuvrantManquant);
        const std::string_view nom = texte_.substr(i_ + 1, crochet - i_ - 1);
        i_ = crochet + 1;
        return Ouvre(CodeFonction(fonctions_, nom));
    }

    std::string_view texte_;
    size_t i_ = 0;
    ListeNoeudsFml& racine_;
    ListeFml<TPaNoeudFmlFonction*> groupes_;  // open groups, innermost last
    const TableFonctions& fonctions_;
};

} // namespace

void TEvaluateur::AjouteFonction(std::uint16_t code, std::string nom)
{
    fonctions_.push_back(std::make_unique<TFonctionOperateur>(code, std::move(nom)));
}

bool TEvaluateur::Analyse(std::string_view texte)
{
    noeuds_.clear();
    Analyseur analyseur(texte, noeuds_, fonctions_);
    if (auto erreur = analyseur.Lance()) {
        plat::Messages().Information(tx::Titre, *erreur);
        return false;
    }
    return true;
}

// ---- Evaluation

namespace {

// A value of a pass: its own, or the value of a constant node of the tree, read in place (the
// tree outlives the evaluation) and copied only when it becomes the result.
class ValeurPasse {
public:
    ValeurPasse() = default;
    explicit ValeurPasse(std::unique_ptr<TMyValeur> v) : propre_(std::move(v)), valeur_(propre_.get()) {}
    explicit ValeurPasse(const TMyValeur& constante) : valeur_(&constante) {}
    ValeurPasse(ValeurPasse&& autre) noexcept
        : propre_(std::move(autre.propre_)), valeur_(std::exchange(autre.valeur_, nullptr)) {}
    ValeurPasse& operator=(ValeurPasse&& autre) noexcept
    {
        propre_ = std::move(autre.propre_);
        valeur_ = std::exchange(autre.valeur_, nullptr);
        return *this;
    }

    explicit operator bool() const { return valeur_ != nullptr; }
    const TMyValeur& operator*() const { return *valeur_; }
    std::unique_ptr<TMyValeur> Prend()
    {
        if (!propre_ && valeur_)
            return valeur_->Copie();
        valeur_ = nullptr;
        return std::move(propre_);
    }

private:
    std::unique_ptr<TMyValeur> propre_;
    const TMyValeur* valeur_ = nullptr;
};

// One pass over a level: the stack of values, the pending operator and what the pass puts
// aside for the next one (values and operators, in order).
struct Passe {
    struct Element {
        ValeurPasse valeur;  // none for an operator
        std::uint16_t code = 0;
    };

    explicit Passe(int numero) : numero(numero) { pile.reserve(4); }

    bool MetDeCote(std::uint16_t code) const
    {
        return (numero == 1 && code >= 1000) || (numero == 2 && op::EstLogique(code));
    }

    void Empile(ValeurPasse v)
    {
        pile.push_back(std::move(v));
        if (!enAttente || pile.size() < 2)
            return;
        if (auto r = TEvaluateur::AppliqueOperateur(*enAttente, *pile[0], *pile[1])) {
            pile.clear();
            pile.emplace_back(std::move(r));
            enAttente.reset();
        }
    }

    void Operateur(std::uint16_t code)
    {
        enAttente = code;
        if (!MetDeCote(code) || pile.empty())
            return;
        if (sortie.empty())
            sortie.reserve(8);  // seldom more: fewer grows
        sortie.push_back({std::move(pile[0]), 0});
        sortie.push_back({ValeurPasse(), code});
        pile.clear();
        enAttente.reset();
    }

    // True when the level is done: nothing was put aside.
    bool Termine()
    {
        if (sortie.empty())
            return true;
        if (!pile.empty())
            sortie.push_back({std::move(pile[0]), 0});
        return false;
    }

    std::unique_ptr<TMyValeur> Resultat() { return pile.empty() ? nullptr : pile[0].Prend(); }

    int numero;
    ListeFml<ValeurPasse> pile;
    std::optional<std::uint16_t> enAttente;
    ListeFml<Element> sortie;
};

} // namespace

std::unique_ptr<TMyValeur> TEvaluateur::Evalue(const ListeNoeudsFml& noeuds) const
{
    Passe passe(1);
    for (const auto& n : noeuds) {
        if (auto c = CommeNoeud<TPaNoeudFmlConstante>(n)) {
            passe.Empile(ValeurPasse(c->DonneValeur()));
        } else if (auto f = CommeNoeud<TPaNoeudFmlFonction>(n)) {
            if (auto v = Evalue(*f))
                passe.Empile(ValeurPasse(std::move(v)));
        } else if (auto o = CommeNoeud<TPaNoeudFmlOperateur>(n)) {
            passe.Operateur(o->Code);
        }
    }
    for (int numero = 2; !passe.Termine(); ++numero) {
        Passe suivante(numero);
        for (auto& e : passe.sortie) {
            if (e.valeur)
                suivante.Empile(std::move(e.valeur));
            else
                suivante.Operateur(e.code);
        }
        passe = std::move(suivante);
    }
    return passe.Resultat();
}

std::unique_ptr<TMyValeur> TEvaluateur::Evalue(const TPaNoeudFmlFonction& fonction) const
{
    ValeursFml valeurs;
    for (const auto& p : fonction.DonneParametres()) {
        if (auto v = Evalue(p->Noeuds))
            valeurs.push_back(std::move(v));
    }
    return AppliqueFonction(valeurs, fonction);
}

bool TEvaluateur::EvalueCondition() const
{
    auto v = Evalue(noeuds_);
    auto b = CommeValeur<TMyValeurBooleen>(v);
    return b && b->Valeur;
}
