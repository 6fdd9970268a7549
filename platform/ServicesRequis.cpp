/*
 * Runs each listed probe at call time; the returned names view the same characters as the list's.
 */
#include "platform/ServicesRequis.h"

namespace plat {

std::vector<std::string_view> ServicesManquants(const std::vector<ServiceRequis>& requis)
{
    std::vector<std::string_view> manquants;
    for (const ServiceRequis& s : requis)
        if (!s.installe())
            manquants.push_back(s.nom);
    return manquants;
}

} // namespace plat
