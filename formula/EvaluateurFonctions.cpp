// The built-in functions of the evaluator, by function code. A function whose values are
// missing or of the wrong kind yields no value unless its code says otherwise.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Brouillage.h"
#include "base/Chaines.h"
#include "base/EsAscii.h"
#include "base/Nombres.h"
#include "base/Rognage.h"
#include "formula/Evaluateur.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"

namespace {

using Resultat = std::unique_ptr<TMyValeur>;

Resultat Texte(std::string t)
{
    return std::make_unique<TMyValeurAlpha>(std::move(t));
}

Resultat Nombre(double v)
{
    return std::make_unique<TMyValeurNumerique>(v);
}

// A number truncated toward zero, kept within ±2^53 (NaN gives 0).
long long Tronque(double v)
{
    constexpr double limite = 9007199254740992.0;
    if (std::isnan(v))
        return 0;
    return static_cast<long long>(std::trunc(std::fmax(-limite, std::fmin(limite, v))));
}

const TMyValeur* Valeur(const ValeursFml& valeurs, size_t i)
{
    return i < valeurs.size() ? valeurs[i].get() : nullptr;
}

// Codes 2 and 3: the first value's text in upper or lower case; empty when it is not a text.
Resultat Casse(const ValeursFml& valeurs, bool majuscules)
{
    if (valeurs.empty())
        return nullptr;
    auto a = CommeValeur<TMyValeurAlpha>(valeurs[0]);
    if (!a)
        return Texte({});
    return Texte(majuscules ? plat::MajusculesAnsi(a->Texte) : plat::MinusculesAnsi(a->Texte));
}

// Code 4: rounding to a number of decimals, as the value prints with six significant digits.
Resultat Arrondi(const ValeursFml& valeurs)
{
    if (valeurs.size() < 2)
        return nullptr;
    auto v = CommeValeur<TMyValeurNumerique>(valeurs[0]);
    auto n = CommeValeur<TMyValeurNumerique>(valeurs[1]);
    if (!v || !n)
        return Nombre(0);
    const long long decimales = std::clamp<long long>(Tronque(n->Valeur), 0, 400);
    return Nombre(ArrondiDecimales(v->Valeur, static_cast<int>(decimales)));
}

// Code 5: a copy of the second or the third value by the first, a boolean.
Resultat Condition(ValeursFml& valeurs)
{
    if (valeurs.size() < 3)
        return nullptr;
    auto b = CommeValeur<TMyValeurBooleen>(valeurs[0]);
    if (!b)
        return nullptr;
    return std::move(valeurs[b->Valeur ? 1 : 2]);
}

// Code 6: part of the first value's text from a 1-based start (counted from the end when it is
// negative) and, with exactly three values, of a given length.
Resultat Extrait(const ValeursFml& valeurs)
{
    if (valeurs.size() < 2)
        return nullptr;
    auto t = CommeValeur<TMyValeurAlpha>(valeurs[0]);
    if (!t)
        return nullptr;
    const long long longueur = static_cast<long long>(t->Texte.size());
    long long p = 1;
    bool depuisFin = false;
    if (auto s = CommeValeur<TMyValeurNumerique>(valeurs[1])) {
        p = Tronque(s->Valeur);
        if (p < 0) {
            depuisFin = true;
            p = longueur + p + 1;
        }
    }
    long long c = depuisFin ? p : longueur - p + 1;
    if (valeurs.size() == 3) {
        if (auto l = CommeValeur<TMyValeurNumerique>(valeurs[2]))
            c = Tronque(l->Valeur);
    }
    if (depuisFin)
        p = p + 1 - c;
    if (p < 1)
        p = 1;
    if (c < 1 || p > longueur)
        return Texte({});
    return Texte(t->Texte.substr(static_cast<size_t>(p - 1), static_cast<size_t>(std::min(c, longueur))));
}

// Code 10: local time to the millisecond, process id and the process-wide counter.
Resultat IdentifiantUnique()
{
    int& compteur = detail::CompteurIdentifiants();
    if (compteur < 0) {
        plat::GraineDepuisHorloge();
        compteur = plat::Aleatoire() % 10000;
    }
    compteur = detail::CompteurSuivant(compteur);
    const plat::HeureLocale h = plat::MaintenantLocal();
    char texte[128];
    std::snprintf(texte, sizeof texte, "%d%02d%02d%02d%02d%02d%03d%ld-%d", h.annee, h.mois, h.jour, h.heure,
                  h.minute, h.seconde, h.millisecondes, static_cast<long>(getpid()), compteur);
    return Texte(texte);
}

Resultat Aujourdhui()
{
    const plat::HeureLocale h = plat::MaintenantLocal();
    return std::make_unique<TMyValeurDate>(DateCivile{h.annee, h.mois, h.jour});
}

// Codes 12-15 and 18, 20-22: a function of the first value, a readable date.
Resultat FonctionDate(std::uint16_t code, const ValeursFml& valeurs)
{
    auto date = CommeValeur<TMyValeurDate>(Valeur(valeurs, 0));
    auto d = date ? date->Lit() : std::nullopt;
    if (!d)
        return nullptr;
    switch (code) {
    case 12: return std::make_unique<TMyValeurDate>(DateCivile{d->annee, d->mois, 1});
    case 13: return std::make_unique<TMyValeurDate>(DateCivile{d->annee, d->mois, JoursDuMois(d->annee, d->mois)});
    case 14: return std::make_unique<TMyValeurDate>(DateCivile{d->annee, 1, 1});
    case 15: return std::make_unique<TMyValeurDate>(DateCivile{d->annee, 12, 31});
    case 18: return Texte(date->NomJour());
    case 20: return Nombre(d->jour);
    case 21: return Nombre(d->mois);
    default: return Nombre(d->annee);  // 22
    }
}

// Code 16: the text after the first tab of the file's first line whose text before that tab is
// the key; the key itself when the file is missing or no line matches. Only a regular file is
// read (a device or a pipe could give lines without end).
Resultat Recherche(const ValeursFml& valeurs)
{
    auto fichier = CommeValeur<TMyValeurAlpha>(Valeur(valeurs, 0));
    auto cle = CommeValeur<TMyValeurAlpha>(Valeur(valeurs, 1));
    if (!fichier || !cle)
        return nullptr;
    std::error_code erreur;
    TEsAscii f(fichier->Texte);
    if (std::filesystem::is_regular_file(plat::CheminSysteme(fichier->Texte), erreur) && f.Ouvre(1)) {
        std::string ligne;
        while (f.LitLigne(ligne) == 1) {
            const size_t tab = ligne.find('\t');
            if (tab != std::string::npos && std::string_view(ligne).substr(0, tab) == cle->Texte)
                return Texte(ligne.substr(tab + 1));
        }
    }
    return Texte(cle->Texte);
}

// Code 23: the text without blanks and control characters at either end.
Resultat Rognee(const ValeursFml& valeurs)
{
    auto a = CommeValeur<TMyValeurAlpha>(Valeur(valeurs, 0));
    if (!a)
        return nullptr;
    return Texte(std::string(Rogne(a->Texte)));
}

// Code 24: the first text without any occurrence of the second value's text (the first text as
// it is when there is no second value or it holds no text).
Resultat SansOccurrences(const ValeursFml& valeurs)
{
    auto a = CommeValeur<TMyValeurAlpha>(Valeur(valeurs, 0));
    if (!a)
        return nullptr;
    const std::string* retire = TexteValeur(Valeur(valeurs, 1));
    return Texte(retire ? RemplaceTout(a->Texte, *retire, "") : a->Texte);
}

// Code 25: one character whose code is the number truncated toward zero (its low byte).
Resultat Caractere(const ValeursFml& valeurs)
{
    auto n = CommeValeur<TMyValeurNumerique>(Valeur(valeurs, 0));
    if (!n)
        return nullptr;
    if (!std::isfinite(n->Valeur))
        return Texte({});
    return Texte(std::string(1, static_cast<char>(static_cast<unsigned char>(Tronque(n->Valeur) & 0xFF))));
}

// Code 26: the number in fixed notation with up to 12 decimals.
Resultat TexteNombre(const ValeursFml& valeurs)
{
    auto n = CommeValeur<TMyValeurNumerique>(Valeur(valeurs, 0));
    if (!n)
        return nullptr;
    std::string texte;
    FormateNombre(texte, n->Valeur, 1, false);
    return Texte(texte);
}

Resultat Hexa(const ValeursFml& valeurs)
{
    if (valeurs.empty())
        return nullptr;
    auto a = CommeValeur<TMyValeurAlpha>(valeurs[0]);
    std::string texte;
    if (a)
        EncodeHexa(a->Texte, texte);
    return Texte(texte);
}

} // namespace

namespace detail {

int& CompteurIdentifiants()
{
    static int compteur = -1;
    return compteur;
}

int CompteurSuivant(int compteur)
{
    ++compteur;
    return compteur > 10000 ? 0 : compteur;
}

} // namespace detail

std::unique_ptr<TMyValeur> TEvaluateur::AppliqueFonction(ValeursFml& valeurs, const TPaNoeudFmlFonction& fonction)
{
    const std::uint16_t code = fonction.DonneCode();
    switch (code) {
    case TPaNoeudFmlFonction::CodeParentheses:
        return valeurs.empty() ? nullptr : std::move(valeurs[0]);
    case 2: return Casse(valeurs, true);
    case 3: return Casse(valeurs, false);
    case 4: return Arrondi(valeurs);
    case 5: return Condition(valeurs);
    case 6: return Extrait(valeurs);
    case 10: return IdentifiantUnique();
    case 11: return Aujourdhui();
    case 12: case 13: case 14: case 15: case 18: case 20: case 21: case 22:
        return FonctionDate(code, valeurs);
    case 16: return Recherche(valeurs);
    case 19: return Hexa(valeurs);
    case 23: return Rognee(valeurs);
    case 24: return SansOccurrences(valeurs);
    case 25: return Caractere(valeurs);
    case 26: return TexteNombre(valeurs);
    default: return nullptr;  // 0, 7, 8, 9, 17 and above 26
    }
}
