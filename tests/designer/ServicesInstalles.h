#pragma once
// The services tests open design windows with: the zone registry and the creation choices the
// test has installed (or their defaults), read when the window is made.
#include "designer/ServicesCreationZones.h"
#include "designer/ServicesSurface.h"
#include "platform/Services.h"
#include "zones/RegistreZones.h"

namespace vttest {

inline TServicesSurface ServicesInstalles()
{
    return {plat::Service<TRegistreZones>(), plat::Service<TServicesCreationZones>()};
}

} // namespace vttest
