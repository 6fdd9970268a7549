#pragma once
// Start-up check of the installed services: the program lists the services it needs, and a
// debug build names each one that nothing installed.
#include <string_view>
#include <vector>

#include "platform/Services.h"

namespace plat {

// One needed service: its name and whether an implementation of it is installed.
struct ServiceRequis {
    std::string_view nom;
    bool (*installe)();
};

template <class I>
ServiceRequis Requis(std::string_view nom)
{
    return {nom, [] { return detail::CaseService<I>::installe != nullptr; }};
}

// Names of the listed services that are not installed, in the order of the list.
std::vector<std::string_view> ServicesManquants(const std::vector<ServiceRequis>& requis);

} // namespace plat
