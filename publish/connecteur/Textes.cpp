/*
 * Splits a delimited list into trimmed parts, and makes a server's raw text short and printable
 * before it goes into the report.
 */
#include "publish/connecteur/Textes.h"

#include "platform/CodePage.h"
#include "platform/Ini.h"

namespace connecteur {

using namespace plat::litteraux;

std::vector<std::string> Decoupe(std::string_view texte, char separateur)
{
    std::vector<std::string> parts;
    size_t debut = 0;
    for (;;) {
        size_t fin = texte.find(separateur, debut);
        // On the last part fin is npos, so the count is huge and substr clamps it to the end.
        // "a,,b" gives "a", "" and "b"; an empty text gives one empty part.
        parts.emplace_back(plat::RogneIni(texte.substr(debut, fin - debut)));
        if (fin == std::string_view::npos)
            return parts;
        debut = fin + 1;
    }
}

std::string TexteServeur(std::string_view texte)
{
    constexpr size_t Max = 160;
    const bool coupe = texte.size() > Max;
    texte = texte.substr(0, Max);
    std::string lisible = plat::EstUtf8Valide(texte) ? plat::Utf8VersAnsi(texte) : std::string(texte);
    for (char& c : lisible)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (coupe)
        lisible += "…"_ansi;
    return lisible;
}

} // namespace connecteur
