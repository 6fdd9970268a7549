/*
 * Converts a plug-in path between its stored and shown forms. AffichePlugin ends by turning every
 * separator into "/", the only form StockePlugin searches for.
 */
#include "tasks/PluginsLiens.h"

#include "base/Chaines.h"

namespace {
constexpr std::string_view Plugins = "system/plugins";
}

std::string RepertoirePlugins(const std::string& repDossier)
{
    std::string r = repDossier;
    if (r.empty() || r.back() != '\\')
        r += '\\';
    return r + "system\\plugins\\";
}

std::string AffichePlugin(std::string_view stocke, const std::string& repDossier)
{
    std::string chemin(stocke);
    if (chemin.find(Plugins) == std::string::npos)
        chemin = RepertoirePlugins(repDossier) + chemin;
    // With folder C:\D, a.php is shown as C:/D/system/plugins/a.php, and StockePlugin gives back
    // a.php.
    return RemplaceTout(chemin, "\\", "/");
}

std::string StockePlugin(std::string_view affiche)
{
    constexpr std::string_view Marque = "system/plugins/";
    const std::size_t p = affiche.find(Marque);
    return std::string(p == std::string_view::npos ? affiche : affiche.substr(p + Marque.size()));
}
