/*
 * Forwards a script run to the engine installed as the platform service.
 */
#include "models/ScriptModele.h"

#include "platform/Services.h"

bool ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& appel)
{
    return plat::Service<TServiceScriptModele>().ExecuteScriptModele(cheminSortie, appel);
}
