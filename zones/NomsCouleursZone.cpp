/*
 * Reads colour texts, giving no colour rather than a default when one is malformed, and builds
 * folder paths under the open dossier.
 */
#include "zones/NomsCouleursZone.h"

#include "dossier/DossierOuvert.h"
#include "platform/Nombres.h"
#include "zones/TableauZoneType.h"

namespace detail {

std::optional<std::int32_t> LitCouleurStricte(std::string_view texte)
{
    int parties[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // The first two numbers need a "-" after them and the third takes all that remains, so
        // "1-2" fails on its second number.
        const size_t tiret = i < 2 ? texte.find('-') : std::string_view::npos;
        if (i < 2 && tiret == std::string_view::npos)
            return std::nullopt;
        const std::string_view partie = texte.substr(0, tiret);
        const std::optional<long long> v = plat::LitEntier(partie);
        // The range check keeps the remainder within 0-255: "300-0-16" gives 44, 0, 16.
        if (!v || *v < 0 || *v > 0x7FFFFFFF)
            return std::nullopt;
        parties[i] = static_cast<int>(*v % 256);
        texte = i < 2 ? texte.substr(tiret + 1) : std::string_view();
    }
    return CouleurRGB(parties[0], parties[1], parties[2]);
}

std::optional<std::int32_t> CouleurSiActive(const std::string& texte, bool ok)
{
    if (!ok || texte.empty())
        return std::nullopt;
    return LitCouleurStricte(texte);
}

std::string RepertoireDuDossier(std::string_view sousRepertoire)
{
    std::string r = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    // The empty test protects `back()`, which is undefined on an empty string. Without an open
    // dossier the result starts with the "\" alone.
    if (r.empty() || r.back() != '\\')
        r += '\\';
    r += sousRepertoire;
    return r;
}

} // namespace detail
