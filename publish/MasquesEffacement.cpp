/*
 * Tests a listed file name against one mask, or against a comma-separated list whose pieces are
 * trimmed and tried in turn until one takes the name.
 */
#include "publish/MasquesEffacement.h"

#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"

namespace publish {

bool CorrespondMasqueEffacement(std::string_view nom, std::string_view masque)
{
    if (masque.empty())
        return false;
    // The search starts at index 2, past the leading "*.", so "*.zip" takes the extension path
    // while "*.tar.gz" or a bare "*." falls through to the plain pattern.
    if (masque.starts_with("*.") && masque.find_first_of("*?.", 2) == std::string_view::npos && masque.size() > 2) {
        const size_t point = nom.rfind('.');
        return point != std::string_view::npos && plat::EgalSansCasse(nom.substr(point + 1), masque.substr(2));
    }
    // Any other mask takes names as written, "*" any run.
    return plat::CorrespondEtoiles(nom, masque, false);
}

bool CorrespondMasquesEffacement(std::string_view nom, std::string_view masques)
{
    for (;;) {
        const size_t virgule = masques.find(',');
        if (CorrespondMasqueEffacement(nom, plat::RogneIni(masques.substr(0, virgule))))
            return true;
        // Checked after the match, so that the last mask, or a single one, is still tried.
        if (virgule == std::string_view::npos)
            return false;
        masques.remove_prefix(virgule + 1);
    }
}

} // namespace publish
