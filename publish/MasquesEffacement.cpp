#include "publish/MasquesEffacement.h"

#include "platform/CodePage.h"
#include "platform/Ini.h"

namespace publish {

namespace {

// `nom` against `masque` where "*" is any run of bytes and every other byte stands for itself.
// Without recursion: each "*" keeps only the latest place to fall back to.
bool CorrespondEtoiles(std::string_view nom, std::string_view masque)
{
    size_t n = 0, m = 0;
    size_t etoile = std::string_view::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < masque.size() && masque[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (m < masque.size() && masque[m] == nom[n]) {
            ++m;
            ++n;
        } else if (etoile != std::string_view::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < masque.size() && masque[m] == '*')
        ++m;
    return m == masque.size();
}

} // namespace

bool CorrespondMasqueEffacement(std::string_view nom, std::string_view masque)
{
    if (masque.empty())
        return false;
    if (masque.starts_with("*.") && masque.find_first_of("*?.", 2) == std::string_view::npos && masque.size() > 2) {
        const size_t point = nom.rfind('.');
        return point != std::string_view::npos && plat::EgalSansCasse(nom.substr(point + 1), masque.substr(2));
    }
    return CorrespondEtoiles(nom, masque);
}

bool CorrespondMasquesEffacement(std::string_view nom, std::string_view masques)
{
    for (;;) {
        const size_t virgule = masques.find(',');
        if (CorrespondMasqueEffacement(nom, plat::RogneIni(masques.substr(0, virgule))))
            return true;
        if (virgule == std::string_view::npos)
            return false;
        masques.remove_prefix(virgule + 1);
    }
}

} // namespace publish
