/*
 * Functions that take or return positions convert to UTF-16, work there, and convert any resulting
 * text back. Replacement, the keyed list and the splitter work on the UTF-8 bytes instead, since
 * they expose no character positions. Substring bounds and replacement are delegated to the 8-bit
 * helpers, so a change of rules there shows here too.
 */
#include "base/ChainesUTF8.h"

#include "platform/CodePage.h"

namespace {

std::u16string VersUtf16(std::string_view s)
{
    return plat::Utf8VersUtf16(JusquAuNul(s));
}

// Length in bytes of the first character's UTF-8 sequence.
size_t LongueurPremierCaractere(std::string_view s)
{
    // DecodeUtf8 moves i past the character it reads, so i ends as the length. The caller passes a
    // text that is not empty.
    size_t i = 0;
    plat::DecodeUtf8(s, i);
    return i;
}

} // namespace

int DonneLongueurUTF8(std::string_view texte)
{
    return static_cast<int>(VersUtf16(texte).size());
}

std::string ExtraitSousChaineUTF8(std::string_view texte, int debut, int nombre)
{
    const std::u16string t = VersUtf16(texte);
    long long d = debut, n = nombre;
    // Resolves d and n in place and must come before substr, which needs them inside the text. For
    // "abcde", start 1 and count -2 become start 1 and count 2, giving "bc".
    if (!BorneSousChaine(static_cast<long long>(t.size()), d, n)) return {};
    return plat::Utf16VersUtf8(std::u16string_view(t).substr(static_cast<size_t>(d), static_cast<size_t>(n)));
}

int CherchePositionUTF8(std::string_view texte, std::string_view cherche, int debut, bool ignoreCasse)
{
    std::u16string t = VersUtf16(texte);
    std::u16string c = VersUtf16(cherche);
    if (debut < 0) debut = 0;
    // An empty searched text is refused here because find would report a match for it.
    if (c.empty() || static_cast<size_t>(debut) >= t.size()) return -1;
    if (ignoreCasse) {
        t = plat::MajusculesUtf16(t);
        c = plat::MajusculesUtf16(c);
    }
    const size_t p = t.find(c, static_cast<size_t>(debut));
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

std::string RemplaceToutUTF8(std::string_view texte, std::string_view cherche, std::string_view remplacement)
{
    // On valid UTF-8, a byte-wise match of a valid UTF-8 text covers whole characters, so the
    // 8-bit replacement on the normalised texts gives the UTF-16 result.
    auto normalise = [](std::string_view s) { return plat::Utf16VersUtf8(VersUtf16(s)); };
    // All three texts are normalised, so an invalid sequence in the text and one in the searched
    // text both become U+FFFD and can match.
    return RemplaceTout(normalise(texte), normalise(cherche), normalise(remplacement), false);
}

std::string TListeStringsUTF8::ChercheCle(std::string_view cle) const
{
    const std::string* v = liste_.ChercheCle(cle);
    // Returns a copy, so the result stays valid when the list changes later.
    return v ? *v : std::string();
}

TExplodeToArrayUTF8::TExplodeToArrayUTF8(std::string_view texte, std::string_view separateur,
                                         std::vector<std::string>* listeAppelant, int limite,
                                         std::string_view guillemet)
{
    // With a caller's list parties_ stays empty: DonneNombre then gives 0 and DonneElement the
    // empty text.
    std::vector<std::string>& liste = listeAppelant ? *listeAppelant : parties_;
    std::string_view reste = JusquAuNul(texte);
    const std::string_view sep = JusquAuNul(separateur);
    const std::string_view g = JusquAuNul(guillemet);
    // An empty text adds no part at all, whereas "a;" split on ";" gives "a" and an empty part.
    if (reste.empty()) return;

    // The caller's list may already hold entries; quotes are removed only from this index on.
    const size_t premiere = liste.size();
    long long decoupes = 0;
    if (!sep.empty()) {
        // The limit is tested after each split. "a;b;c" with limit 1 gives "a" and "b;c", the rest
        // staying whole.
        do {
            const size_t i = reste.find(sep);
            if (i == std::string_view::npos) break;
            liste.emplace_back(reste.substr(0, i));
            reste.remove_prefix(i + sep.size());
            ++decoupes;
        } while (limite == -1 || decoupes < limite);
    }
    liste.emplace_back(reste);

    if (g.empty()) return;
    const std::string_view q = g.substr(0, LongueurPremierCaractere(g));
    for (size_t i = premiere; i < liste.size(); ++i) {
        std::string& p = liste[i];
        // The length test keeps a part made of one lone quote, which both starts and ends with q;
        // without it the count below would wrap around.
        const bool entoure = p.size() >= 2 * q.size() && p.starts_with(q) && p.ends_with(q);
        if (entoure) p = p.substr(q.size(), p.size() - 2 * q.size());
    }
}

std::string TExplodeToArrayUTF8::DonneElement(int indice) const
{
    const std::string* p = DonnePtrElement(indice);
    return p ? *p : std::string();
}

std::string* TExplodeToArrayUTF8::DonnePtrElement(int indice)
{
    if (indice < 0 || indice >= DonneNombre()) return nullptr;
    return &parties_[static_cast<size_t>(indice)];
}

const std::string* TExplodeToArrayUTF8::DonnePtrElement(int indice) const
{
    // The cast only shares the bounds check; the other overload modifies nothing.
    return const_cast<TExplodeToArrayUTF8*>(this)->DonnePtrElement(indice);
}
