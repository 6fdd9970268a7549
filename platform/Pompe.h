#pragma once
// Lets long operations of the GUI thread process pending window events.
#include <functional>

namespace plat {

// Processes pending events; does nothing until a GUI installs a hook.
void TraiteMessagesEnAttente();
void InstallePompe(std::function<void()> pompe);

// Queues a call to run later on the GUI thread (runs it at once without a GUI).
void PosteAppel(std::function<void()> appel);
void InstallePosteur(std::function<void(std::function<void()>)> posteur);

} // namespace plat
