#include "base/Chaines.h"

#include <cstring>

#include "platform/CodePage.h"

namespace {

// The text up to its first NUL byte.
std::string_view Texte(std::string_view s)
{
    const size_t nul = s.find('\0');
    return nul == std::string_view::npos ? s : s.substr(0, nul);
}

long long Longueur(std::string_view s)
{
    return static_cast<long long>(s.size());
}

// ExtraitSousChaine on a text already cut at its NUL.
std::string_view Sous(std::string_view s, long long debut, long long nombre)
{
    const long long longueur = Longueur(s);
    if (longueur == 0)
        return {};
    if (nombre == JusquALaFin)
        nombre = longueur - debut;
    else if (nombre < 0)
        nombre += longueur - debut;
    if (nombre <= 0 || debut >= longueur)
        return {};
    if (debut < 0)
        debut = 0;
    if (nombre > longueur - debut)
        nombre = longueur - debut;
    return s.substr(static_cast<size_t>(debut), static_cast<size_t>(nombre));
}

// First occurrence of `cherche` in `texte` at or after `debut`, both already cut; -1 if none.
long long Cherche(std::string_view texte, std::string_view cherche, long long debut)
{
    if (cherche.empty() || debut >= Longueur(texte))
        return -1;
    if (debut < 0)
        debut = 0;
    const size_t p = texte.find(cherche, static_cast<size_t>(debut));
    return p == std::string_view::npos ? -1 : static_cast<long long>(p);
}

} // namespace

std::string ConvertitUnicodeEnAnsi(std::u16string_view texte)
{
    return plat::Utf16VersAnsi(texte);
}

std::string ExtraitSousChaine(std::string_view texte, int debut, int nombre)
{
    return std::string(Sous(Texte(texte), debut, nombre));
}

std::string RemplacePortion(std::string_view texte, std::string_view insere, int position, int longueur)
{
    const std::string_view t = Texte(texte);
    std::string r(Sous(t, 0, position));
    r += Texte(insere);
    r += Sous(t, static_cast<long long>(position) + longueur, JusquALaFin);
    return r;
}

int CherchePosition(std::string_view texte, std::string_view cherche, int debut, bool ignoreCasse)
{
    const std::string_view t = Texte(texte);
    const std::string_view c = Texte(cherche);
    if (debut >= static_cast<long long>(t.size()))
        return -1;
    if (!ignoreCasse)
        return static_cast<int>(Cherche(t, c, debut));
    return static_cast<int>(Cherche(plat::MajusculesAnsi(t), plat::MajusculesAnsi(c), debut));
}

int ChercheDernierCaractere(std::string_view texte, char c, int debut)
{
    const std::string_view t = Texte(texte);
    if (t.empty())
        return -1;
    long long i = debut;
    if (debut == -1 || i >= Longueur(t))
        i = Longueur(t) - 1;
    for (; i >= 0; --i)
        if (t[static_cast<size_t>(i)] == c)
            return static_cast<int>(i);
    return -1;
}

std::string RemplaceTout(std::string_view texte, std::string_view cherche, std::string_view remplacement,
                         bool ignoreCasse)
{
    const std::string_view t = Texte(texte);
    const std::string_view c = Texte(cherche);
    const std::string_view r = Texte(remplacement);
    if (c.empty() || c.size() > t.size())
        return std::string(t);

    // Upper case keeps the length, so positions in the folded copy are positions in the text.
    std::string tMaj, cMaj;
    std::string_view dans = t, quoi = c;
    if (ignoreCasse) {
        tMaj = plat::MajusculesAnsi(t);
        cMaj = plat::MajusculesAnsi(c);
        dans = tMaj;
        quoi = cMaj;
    }

    std::string resultat;
    size_t depuis = 0;
    for (;;) {
        const size_t p = dans.find(quoi, depuis);
        if (p == std::string_view::npos)
            break;
        resultat.append(t.data() + depuis, p - depuis);
        resultat.append(r);
        depuis = p + quoi.size();
    }
    resultat.append(t.substr(depuis));
    return resultat;
}

std::string RemplaceEntreDelimiteurs(std::string_view texte, std::string_view ouvrant,
                                     std::string_view fermant, std::string_view remplacement)
{
    const std::string_view o = Texte(ouvrant);
    const std::string_view f = Texte(fermant);
    const std::string_view r = Texte(remplacement);
    std::string t(Texte(texte));
    if (o.empty() || f.empty())
        return t;

    // Each replacement starts the search again from the beginning of the text. The text before
    // the leftmost opening delimiter of a round held no opening delimiter and is left unchanged,
    // so the search resumes lo - 1 bytes before it, with the same result.
    // A replacement that itself holds a span would be replaced again without end; the number of
    // replacements is bounded to stop that case (an empty replacement never comes near it).
    const long long lo = Longueur(o);
    long long reste = Longueur(t) + 1;
    long long depart = 0;
    long long premier = -1;  // leftmost opening delimiter of the current round
    while (reste > 0) {
        const long long a = Cherche(t, o, depart);
        if (a < 0)
            break;
        if (premier < 0)
            premier = a;
        const long long b = Cherche(t, f, a + 1);
        if (b < 0)
            break;
        const long long c = Cherche(t, o, a + 1);
        if (c < 0 || c >= b) {
            t.replace(static_cast<size_t>(a), static_cast<size_t>(b + Longueur(f) - a), r);
            depart = premier - lo + 1 > 0 ? premier - lo + 1 : 0;
            premier = -1;
            --reste;
        } else {
            depart = c;
        }
    }
    return t;
}

std::string ReduitEspaces(std::string_view texte)
{
    const std::string_view t = Texte(texte);
    std::string r;
    r.reserve(t.size());
    for (const char ch : t) {
        if (ch == ' ' && !r.empty() && r.back() == ' ')
            continue;
        r += ch;
    }
    return r;
}
