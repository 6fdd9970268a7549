#pragma once
// Printable forms of the evaluator's values and parse trees, for tables of cases.
#include <string>

#include "formula/Evaluateur.h"
#include "platform/Nombres.h"

namespace vttest {

// "aucune", "n:9", "a:'abcd'", "b:vrai", "d:20240229", "h:10:00".
inline std::string Decrit(const TMyValeur* v)
{
    if (!v)
        return "aucune";
    switch (v->DonneType()) {
    case TypeValeur::Alpha: return "a:'" + CommeValeur<TMyValeurAlpha>(v)->Texte + "'";
    case TypeValeur::Numerique: return "n:" + plat::FormateReelCourt(CommeValeur<TMyValeurNumerique>(v)->Valeur);
    case TypeValeur::Date: return "d:" + CommeValeur<TMyValeurDate>(v)->Texte;
    case TypeValeur::Heure: return "h:" + CommeValeur<TMyValeurHeure>(v)->Texte;
    case TypeValeur::Booleen: return CommeValeur<TMyValeurBooleen>(v)->Valeur ? "b:vrai" : "b:faux";
    }
    return "?";
}

inline std::string Decrit(const std::unique_ptr<TMyValeur>& v)
{
    return Decrit(v.get());
}

inline std::string DecritNoeuds(const ListeNoeudsFml& noeuds);

// A constant as its value, an operator as "op<code>", a blank "_", a tab "T", a line break "N",
// a call or group as "f<code>(" its parameters joined by ";" ")"; nodes joined by blanks.
inline std::string DecritNoeud(const TPaNoeudFmlBase& n)
{
    if (auto c = CommeNoeud<TPaNoeudFmlConstante>(&n)) {
        const TMyValeur& v = c->DonneValeur();
        if (auto a = CommeValeur<TMyValeurAlpha>(&v))
            return "'" + a->Texte + "'";
        return plat::FormateReelCourt(CommeValeur<TMyValeurNumerique>(&v)->Valeur);
    }
    if (auto o = CommeNoeud<TPaNoeudFmlOperateur>(&n))
        return "op" + std::to_string(o->Code);
    if (auto d = CommeNoeud<TPaNoeudFmlDecoration>(&n))
        return d->Genre == TPaNoeudFmlDecoration::Blanc ? "_" : d->Genre == TPaNoeudFmlDecoration::Tabulation ? "T" : "N";
    if (auto f = CommeNoeud<TPaNoeudFmlFonction>(&n)) {
        std::string s = "f" + std::to_string(f->DonneCode()) + "(";
        bool premier = true;
        for (const auto& p : f->DonneParametres()) {
            if (!premier)
                s += ";";
            premier = false;
            s += DecritNoeuds(p->Noeuds);
        }
        return s + ")";
    }
    return "fin";
}

inline std::string DecritNoeuds(const ListeNoeudsFml& noeuds)
{
    std::string s;
    for (const auto& n : noeuds) {
        if (!s.empty())
            s += " ";
        s += DecritNoeud(*n);
    }
    return s;
}

} // namespace vttest
