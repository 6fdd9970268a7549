#pragma once
// Lets long operations of the GUI thread process pending window events, and queues calls to
// run later on the GUI thread.
#include <functional>

namespace plat {

// Installed service (platform/Services.h). The default, for a program without a GUI, has no
// events to process and runs a queued call at once.
class ServicePompe {
public:
    virtual ~ServicePompe() = default;
    virtual void TraiteMessagesEnAttente() {}
    virtual void PosteAppel(std::function<void()> appel)
    {
        if (appel)
            appel();
    }
};

// Processes pending events through the installed service.
void TraiteMessagesEnAttente();
// Queues a call to run later on the GUI thread through the installed service.
void PosteAppel(std::function<void()> appel);

} // namespace plat
