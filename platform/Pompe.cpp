/*
 * Forwards both free functions to the installed ServicePompe, moving the queued callable into the
 * call.
 */
#include "platform/Pompe.h"

#include "platform/Services.h"

namespace plat {

void TraiteMessagesEnAttente()
{
    Service<ServicePompe>().TraiteMessagesEnAttente();
}

void PosteAppel(std::function<void()> appel)
{
    Service<ServicePompe>().PosteAppel(std::move(appel));
}

} // namespace plat
