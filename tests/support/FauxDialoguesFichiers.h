#pragma once
// Scripted file dialogs: each request is recorded and takes the next answer of the script (a
// path, or Cancel as nothing; Cancel when the script is empty). Installed for its own life.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/DialoguesFichiers.h"
#include "platform/Services.h"

namespace vttest {

class FauxDialoguesFichiers : public plat::ServiceDialoguesFichiers {
public:
    std::optional<std::string> Choisit(const plat::DemandeFichier& demande) override
    {
        demandes.push_back(demande);
        if (reponses.empty())
            return std::nullopt;
        std::optional<std::string> r = std::move(reponses.front());
        reponses.pop_front();
        return r;
    }

    std::deque<std::optional<std::string>> reponses;
    std::vector<plat::DemandeFichier> demandes;

private:
    plat::ServiceInstalle<plat::ServiceDialoguesFichiers> installe_{this};
};

} // namespace vttest
