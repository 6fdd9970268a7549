#pragma once
// Start-up of the web engine that the browser preview and the HTML text editor show pages with.
#include <string>

namespace shell {

// The engine's command-line flags for the user running the program: `flags` (the value of
// QTWEBENGINE_CHROMIUM_FLAGS) with "--no-sandbox" added for root, the only form in which the
// engine starts for that user; unchanged otherwise or when it is already there.
std::string DrapeauxMoteurWeb(const std::string& flags, bool root);

// Sets QTWEBENGINE_CHROMIUM_FLAGS from DrapeauxMoteurWeb for the user running the program. Read
// when the first web view is made: call before that (again is harmless).
void PrepareMoteurWeb();

// Whether the engine's helper program is where the engine looks for it (a missing one ends the
// program at the first web view); false after a French error message.
bool MoteurWebDisponible();

} // namespace shell
