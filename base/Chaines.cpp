#include "base/Chaines.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/CodePage.h"

namespace {

long long Longueur(std::string_view s)
{
    return static_cast<long long>(s.size());
}

// ExtraitSousChaine on a text already cut at its NUL.
std::string_view Sous(std::string_view s, long long debut, long long nombre)
{
    if (!BorneSousChaine(Longueur(s), debut, nombre))
        return {};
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

std::string_view JusquAuNul(std::string_view texte)
{
    const size_t nul = texte.find('\0');
    return nul == std::string_view::npos ? texte : texte.substr(0, nul);
}

bool BorneSousChaine(long long longueur, long long& debut, long long& nombre)
{
    if (longueur <= 0)
        return false;
    if (nombre == JusquALaFin)
        nombre = longueur - debut;
    else if (nombre < 0)
        nombre += longueur - debut;
    if (nombre <= 0 || debut >= longueur)
        return false;
    if (debut < 0)
        debut = 0;
    if (nombre > longueur - debut)
        nombre = longueur - debut;
    return true;
}

std::string ConvertitUnicodeEnAnsi(std::u16string_view texte)
{
    return plat::Utf16VersAnsi(texte);
}

std::string ExtraitSousChaine(std::string_view texte, int debut, int nombre)
{
    return std::string(Sous(JusquAuNul(texte), debut, nombre));
}

std::string RemplacePortion(std::string_view texte, std::string_view insere, int position, int longueur)
{
    const std::string_view t = JusquAuNul(texte);
    std::string r(Sous(t, 0, position));
    r += JusquAuNul(insere);
    r += Sous(t, static_cast<long long>(position) + longueur, JusquALaFin);
    return r;
}

int CherchePosition(std::string_view texte, std::string_view cherche, int debut, bool ignoreCasse)
{
    const std::string_view t = JusquAuNul(texte);
    const std::string_view c = JusquAuNul(cherche);
    if (debut >= static_cast<long long>(t.size()))
        return -1;
    if (!ignoreCasse)
        return static_cast<int>(Cherche(t, c, debut));
    return static_cast<int>(Cherche(plat::MajusculesAnsi(t), plat::MajusculesAnsi(c), debut));
}

int ChercheDernierCaractere(std::string_view texte, char c, int debut)
{
    const std::string_view t = JusquAuNul(texte);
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
    const std::string_view t = JusquAuNul(texte);
    const std::string_view c = JusquAuNul(cherche);
    const std::string_view r = JusquAuNul(remplacement);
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
    resultat.reserve(t.size());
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
    const std::string_view t = JusquAuNul(texte);
    const std::string_view o = JusquAuNul(ouvrant);
    const std::string_view f = JusquAuNul(fermant);
    const std::string_view r = JusquAuNul(remplacement);
    if (o.empty() || f.empty() || t.find(o) == std::string_view::npos)
        return std::string(t);

    // The text is written to `sortie` byte by byte, and the delimiters that end at each written
    // byte are noted (their starts, in increasing order). The span to replace first in the whole
    // text runs from the last opening delimiter before b through the closing delimiter at b,
    // where b is the first closing delimiter after the first opening one, a. It is known once both
    // a and b have been written: an opening delimiter between a and b that ran past the end of b
    // would hold the closing delimiter, and so would the one at a, before b. The span is then cut
    // from `sortie`, and the replacement and the bytes written after the span are read again:
    // `sortie` holds the text before the span, and reading on from there gives what searching the
    // new text again from its beginning gives.
    const size_t lo = o.size(), lf = f.size();
    std::string sortie;
    sortie.reserve(t.size());
    std::vector<size_t> ouvrants, fermants;
    std::string reprise;  // bytes to read again before the rest of the text, next one last
    size_t lu = 0;

    // A byte can end a delimiter only when it is the last byte of one: the next such byte in
    // the unread text, for each of the two last bytes.
    const char derniers[2] = {o.back(), f.back()};
    size_t prochains[2] = {0, 0};  // below `lu`: to look for again
    auto prochain = [&](int i) {
        if (prochains[i] < lu) {
            const void* p = std::memchr(t.data() + lu, derniers[i], t.size() - lu);
            prochains[i] = p ? static_cast<size_t>(static_cast<const char*>(p) - t.data()) : t.size();
        }
        return prochains[i];
    };

    // A replacement that itself brings a span back would be replaced again without end; the
    // number of replacements is bounded to stop that case (an empty replacement never comes near).
    long long restants = Longueur(t) + 1;
    bool aVoir = false;  // a delimiter was noted or a span replaced since the last look
    for (;;) {
        if (aVoir && restants > 0 && !ouvrants.empty()) {
            aVoir = false;
            const size_t premier = ouvrants.front();
            const auto ferme = std::upper_bound(fermants.begin(), fermants.end(), premier);
            if (ferme != fermants.end()) {
                const size_t b = *ferme;
                const size_t a = *(std::lower_bound(ouvrants.begin(), ouvrants.end(), b) - 1);
                for (size_t k = sortie.size(); k > b + lf; --k)
                    reprise += sortie[k - 1];
                reprise.append(r.rbegin(), r.rend());
                sortie.resize(a);
                while (!ouvrants.empty() && ouvrants.back() + lo > a)
                    ouvrants.pop_back();
                while (!fermants.empty() && fermants.back() + lf > a)
                    fermants.pop_back();
                --restants;
                aVoir = true;
                continue;
            }
        }
        if (reprise.empty() && lu == t.size())
            break;

        if (reprise.empty()) {
            // Bytes that end no delimiter are copied as a block: nothing is noted there.
            const size_t q = std::min(prochain(0), prochain(1));
            sortie.append(t.substr(lu, q - lu));
            lu = q;
            if (lu == t.size())
                continue;
        }
        if (!reprise.empty()) {
            sortie += reprise.back();
            reprise.pop_back();
        } else {
            sortie += t[lu++];
        }
        const size_t k = sortie.size();
        if (k >= lo && std::string_view(sortie).substr(k - lo) == o) {
            ouvrants.push_back(k - lo);
            aVoir = true;
        }
        if (k >= lf && std::string_view(sortie).substr(k - lf) == f) {
            fermants.push_back(k - lf);
            aVoir = true;
        }
    }
    return sortie;
}

std::string ReduitEspaces(std::string_view texte)
{
    const std::string_view t = JusquAuNul(texte);
    std::string r;
    r.reserve(t.size());
    for (const char ch : t) {
        if (ch == ' ' && !r.empty() && r.back() == ' ')
            continue;
        r += ch;
    }
    return r;
}
