/*
 * Finds a line number for the CSS source cursor by scanning the text line by line, once for each
 * search text until one is found.
 */
#include "themes/RechercheLigne.h"

#include "base/Chaines.h"

namespace {

// The index of the first line holding `cherche`, or -1.
int PremiereLigne(std::string_view texte, std::string_view cherche)
{
    int ligne = 0;
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        if (CherchePosition(texte.substr(debut, fin - debut), cherche) >= 0)
            return ligne;
        if (fin == texte.size())
            break;
        // CR LF is skipped as one ending: in "a\r\nb", fin is 1 and the next line, index 1, starts
        // at 3.
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
        ++ligne;
    }
    return -1;
}

} // namespace

int LigneCurseurCSS(std::string_view texte, std::string_view premiere, std::string_view seconde)
{
    for (std::string_view cherche : {premiere, seconde})
        if (const int ligne = PremiereLigne(texte, cherche); ligne >= 0)
            return ligne;
    return 0;
}
