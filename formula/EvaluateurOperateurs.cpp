// The operations of the evaluator's operator codes. Each looks at the kinds of its two values;
// there is no conversion between kinds.
#include "base/Chaines.h"
#include "formula/Evaluateur.h"
#include "platform/CodePage.h"

namespace op = operateur_fml;

namespace {

std::unique_ptr<TMyValeur> Nombre(double v)
{
    return std::make_unique<TMyValeurNumerique>(v);
}

std::unique_ptr<TMyValeur> Booleen(bool v)
{
    return std::make_unique<TMyValeurBooleen>(v);
}

// The date one day after (or before) a date value; numeric 0 when the date cannot be read or
// the result leaves the years 1 to 9999.
std::unique_ptr<TMyValeur> DateDecalee(const TMyValeurDate& date, int jours)
{
    auto d = date.Lit();
    if (!d)
        return Nombre(0);
    const DateCivile r = DateDepuisJours(JoursDepuisEpoque(*d) + jours);
    if (!DateValide(r))
        return Nombre(0);
    return std::make_unique<TMyValeurDate>(r);
}

// "+" and "-" of a date and a number, in either order: the day after or before the date (the
// number's value is not used).
std::unique_ptr<TMyValeur> DateEtNombre(const TMyValeur& g, const TMyValeur& d, int sens)
{
    const TMyValeurDate* date = CommeValeur<TMyValeurDate>(&g);
    const TMyValeur* autre = &d;
    if (!date) {
        date = CommeValeur<TMyValeurDate>(&d);
        autre = &g;
    }
    if (!date || !CommeValeur<TMyValeurNumerique>(autre))
        return nullptr;
    return DateDecalee(*date, sens);
}

std::unique_ptr<TMyValeur> Plus(const TMyValeur& g, const TMyValeur& d)
{
    auto ng = CommeValeur<TMyValeurNumerique>(&g);
    auto nd = CommeValeur<TMyValeurNumerique>(&d);
    if (ng && nd)
        return Nombre(ng->Valeur + nd->Valeur);
    if (auto r = DateEtNombre(g, d, 1))
        return r;
    auto ag = CommeValeur<TMyValeurAlpha>(&g);
    auto ad = CommeValeur<TMyValeurAlpha>(&d);
    if (ag && ad)
        return std::make_unique<TMyValeurAlpha>(ag->Texte + ad->Texte);
    return Nombre(0);
}

std::unique_ptr<TMyValeur> Moins(const TMyValeur& g, const TMyValeur& d)
{
    auto ng = CommeValeur<TMyValeurNumerique>(&g);
    auto nd = CommeValeur<TMyValeurNumerique>(&d);
    if (ng && nd)
        return Nombre(ng->Valeur - nd->Valeur);
    if (auto r = DateEtNombre(g, d, -1))
        return r;
    auto dg = CommeValeur<TMyValeurDate>(&g);
    auto dd = CommeValeur<TMyValeurDate>(&d);
    if (dg && dd) {
        auto a = dg->Lit();
        auto b = dd->Lit();
        if (a && b)
            return Nombre(static_cast<double>(JoursDepuisEpoque(*a) - JoursDepuisEpoque(*b)));
    }
    return Nombre(0);
}

std::unique_ptr<TMyValeur> Arithmetique(std::uint16_t code, const TMyValeur& g, const TMyValeur& d)
{
    auto ng = CommeValeur<TMyValeurNumerique>(&g);
    auto nd = CommeValeur<TMyValeurNumerique>(&d);
    switch (code) {
    case op::Plus: return Plus(g, d);
    case op::Moins: return Moins(g, d);
    case op::Fois: return Nombre(ng && nd ? ng->Valeur * nd->Valeur : 0);
    case op::Divise: return Nombre(ng && nd && nd->Valeur != 0 ? ng->Valeur / nd->Valeur : 0);
    default: { // op::Concatene
        auto ag = CommeValeur<TMyValeurAlpha>(&g);
        auto ad = CommeValeur<TMyValeurAlpha>(&d);
        return std::make_unique<TMyValeurAlpha>(ag && ad ? ag->Texte + ad->Texte : std::string());
    }
    }
}

// The comparison `base` (1000-1005) of two ordered values.
template <class T>
bool Compare(std::uint16_t base, const T& a, const T& b)
{
    switch (base) {
    case op::Egal: return a == b;
    case op::Different: return a != b;
    case op::Inferieur: return a < b;
    case op::InferieurEgal: return a <= b;
    case op::Superieur: return a > b;
    default: return a >= b;  // op::SuperieurEgal
    }
}

// Comparisons 1000-1005 and 1008-1013, by the kind of the left value. Values of two different
// kinds are never equal and never ordered.
bool Comparaison(std::uint16_t code, const TMyValeur& g, const TMyValeur& d)
{
    const bool sansCasse = code >= op::Egal + op::SansCasse;
    const std::uint16_t base = sansCasse ? static_cast<std::uint16_t>(code - op::SansCasse) : code;
    if (g.DonneType() != d.DonneType())
        return base == op::Different;
    switch (g.DonneType()) {
    case TypeValeur::Numerique:
        return Compare(base, CommeValeur<TMyValeurNumerique>(&g)->Valeur, CommeValeur<TMyValeurNumerique>(&d)->Valeur);
    case TypeValeur::Booleen:
        return Compare(base, CommeValeur<TMyValeurBooleen>(&g)->Valeur, CommeValeur<TMyValeurBooleen>(&d)->Valeur);
    case TypeValeur::Alpha: {
        const std::string& a = CommeValeur<TMyValeurAlpha>(&g)->Texte;
        const std::string& b = CommeValeur<TMyValeurAlpha>(&d)->Texte;
        return Compare(base, sansCasse ? plat::CompareSansCasse(a, b) : plat::CompareOctets(a, b), 0);
    }
    default: // dates and times: their texts, byte by byte
        return Compare(base, plat::CompareOctets(*TexteValeur(&g), *TexteValeur(&d)), 0);
    }
}

// Begins with (1006, 1014) and contains (1007, 1015): true for a left value that is not
// alphanumeric; false for a right value that holds no text.
bool Recherche(std::uint16_t code, const TMyValeur& g, const TMyValeur& d)
{
    auto a = CommeValeur<TMyValeurAlpha>(&g);
    if (!a)
        return true;
    const std::string* cherche = TexteValeur(&d);
    if (!cherche)
        return false;
    const bool sansCasse = code > op::Contient;
    if (code == op::CommencePar || code == op::CommencePar + op::SansCasse) {
        if (a->Texte.size() < cherche->size())
            return false;
        const std::string_view debut = std::string_view(a->Texte).substr(0, cherche->size());
        return sansCasse ? plat::EgalSansCasse(debut, *cherche) : debut == *cherche;
    }
    return CherchePosition(a->Texte, *cherche, 0, sansCasse) >= 0;
}

// "&&" and "||" of two booleans; true for any other pair.
bool Logique(std::uint16_t code, const TMyValeur& g, const TMyValeur& d)
{
    auto bg = CommeValeur<TMyValeurBooleen>(&g);
    auto bd = CommeValeur<TMyValeurBooleen>(&d);
    if (!bg || !bd)
        return true;
    return code == op::Et ? bg->Valeur && bd->Valeur : bg->Valeur || bd->Valeur;
}

} // namespace

std::unique_ptr<TMyValeur> TEvaluateur::AppliqueOperateur(std::uint16_t code, const TMyValeur& gauche,
                                                          const TMyValeur& droite)
{
    switch (code) {
    case op::Plus: case op::Fois: case op::Moins: case op::Divise: case op::Concatene:
        return Arithmetique(code, gauche, droite);
    case op::CommencePar: case op::Contient:
    case op::CommencePar + op::SansCasse: case op::Contient + op::SansCasse:
        return Booleen(Recherche(code, gauche, droite));
    case op::Et: case op::Ou:
        return Booleen(Logique(code, gauche, droite));
    default:
        break;
    }
    if (code >= op::Egal && code <= op::SuperieurEgal + op::SansCasse)
        return Booleen(Comparaison(code, gauche, droite));
    return nullptr;
}
