/*
 * Fills a template in one left-to-right pass, appending pieces to a single string.
 */
#include "platform/TexteAnsi.h"

namespace plat {

std::string Complete(VueAnsi modele, std::initializer_list<VueAnsi> valeurs)
{
    std::string r;
    r.reserve(modele.size());
    auto valeur = valeurs.begin();
    size_t debut = 0;
    for (;;) {
        // With no value left, npos sends the rest out unchanged: "a%sb%s" with only "X" gives
        // "aXb%s".
        const size_t p = valeur == valeurs.end() ? std::string_view::npos : modele.find("%s", debut);
        if (p == std::string_view::npos) {
            r.append(modele.substr(debut));
            return r;
        }
        r.append(modele.substr(debut, p - debut));
        r.append(*valeur++);
        debut = p + 2;
    }
}

} // namespace plat
