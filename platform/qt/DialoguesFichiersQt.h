#pragma once
// Qt side of the file-dialog service: Qt's file dialog, modal over the request's window.
#include "platform/DialoguesFichiers.h"

namespace plat {

class ServiceDialoguesFichiersQt : public ServiceDialoguesFichiers {
public:
    std::optional<std::string> Choisit(const DemandeFichier& demande) override;
};

} // namespace plat
