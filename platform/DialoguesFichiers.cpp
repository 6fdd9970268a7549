/*
 * Passes a file-dialog request to the installed service and returns its answer.
 */
#include "platform/DialoguesFichiers.h"

#include "platform/Services.h"

namespace plat {

std::optional<std::string> ChoisitFichier(const DemandeFichier& demande)
{
    return Service<ServiceDialoguesFichiers>().Choisit(demande);
}

} // namespace plat
