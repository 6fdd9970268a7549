#pragma once
// The services the builder needs installed once its main window exists (installed by `main`).
#include <vector>

#include "platform/ServicesRequis.h"

std::vector<plat::ServiceRequis> ServicesProgramme();
// Names on the error output each needed service that nothing installed, then stops the
// program; returns when all are installed. Called by debug builds at start-up.
void VerifieServicesProgramme();
