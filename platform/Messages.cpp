/*
 * Fetches the message service through Service at each call, keeping no copy.
 */
#include "platform/Messages.h"

#include "platform/Services.h"

namespace plat {

ServiceMessages& Messages()
{
    return Service<ServiceMessages>();
}

} // namespace plat
