#pragma once
// What a design window works with, handed to it by whoever opens it (the dossier manager's
// window service, a container's inner-surface factory): the zone registry (types, tools,
// copies, reading of zone lines) and the user's choices while creating and moving zones. Both
// outlive the window.
class TRegistreZones;
class TServicesCreationZones;

struct TServicesSurface {
    const TRegistreZones& Registre;
    TServicesCreationZones& Creation;
};
