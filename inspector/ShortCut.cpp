/*
 * Converts a shortcut text to positions in two fixed lists, and positions to a text. LitRaccourci
 * looks up each piece with Indice and EcritRaccourci fetches the words with Entree, with -1
 * standing for no entry. A position has meaning only against these lists, so reordering them
 * changes what a held TRaccourci means.
 */
#include "inspector/ShortCut.h"

#include <algorithm>

#include "base/Explode.h"

namespace {

int Indice(const std::vector<std::string>& liste, const std::string& texte)
{
    // The match is exact, case included: "ctrl" gives -1.
    auto it = std::find(liste.begin(), liste.end(), texte);
    return it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
}

const std::string& Entree(const std::vector<std::string>& liste, int indice)
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string vide;
    return indice >= 0 && indice < static_cast<int>(liste.size()) ? liste[static_cast<size_t>(indice)] : vide;
}

} // namespace

const std::vector<std::string>& ModificateursRaccourci()
{
    static const std::vector<std::string> modificateurs = {"ALT", "CTRL"};
    return modificateurs;
}

#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
const std::vector<std::string>& TouchesRaccourci()
{
    // The order fixes the indices: F1 to F12 take 0 to 11, the next four keys 12 to 15, the
    // letters 16 to 41.
    static const std::vector<std::string> touches = [] {
        std::vector<std::string> t;
        for (int i = 1; i <= 12; ++i)
            t.push_back("F" + std::to_string(i));
        for (const char* s : {"<ENTREE>", "<SUPPR>", "+", "-"})
            t.emplace_back(s);
        for (char c = 'A'; c <= 'Z'; ++c)
            t.emplace_back(1, c);
        return t;
    }();
    return touches;
}
#pragma GCC diagnostic pop

TRaccourci LitRaccourci(std::string_view texte)
{
    TRaccourci r;
    if (texte.empty())
        return r;
    TExplodeToArray pieces(texte, "+");
    // Any non-empty text counts as active, even if neither piece is found. "CTRL+F5" gives
    // modificateur 1 and touche 4.
    r.actif = true;
    r.modificateur = Indice(ModificateursRaccourci(), pieces.DonneElement(0));
    r.touche = Indice(TouchesRaccourci(), pieces.DonneElement(1));
    return r;
}

std::string EcritRaccourci(const TRaccourci& raccourci)
{
    if (!raccourci.actif)
        return std::string();
    return Entree(ModificateursRaccourci(), raccourci.modificateur) + "+" +
           Entree(TouchesRaccourci(), raccourci.touche);
}
