#pragma once
// Shared by the editor dialog tests: the scripted message service and system colour dialog,
// and acting on a dialog once its exec() runs.
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "inspector/qt/DialogueCouleurSysteme.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "support/FauxServiceMessages.h"

struct MessagesEditeurs : vttest::FauxServiceMessages {
    plat::ServiceInstalle<plat::ServiceMessages> installe{this};
};

// Answers the system colour dialog with the scripted colours (cancelled when none is left).
struct FausseCouleurSysteme : TDialogueCouleurSysteme {
    std::optional<std::int32_t> Choisit(QWidget*, std::int32_t couleur) override
    {
        ouvertureSur.push_back(couleur);
        if (reponses.empty())
            return std::nullopt;
        const std::int32_t c = reponses.front();
        reponses.erase(reponses.begin());
        return c;
    }
    std::vector<std::int32_t> reponses;
    std::vector<std::int32_t> ouvertureSur;
    plat::ServiceInstalle<TDialogueCouleurSysteme> installe{this};
};

// Runs `action` from the event loop that the next exec() starts.
inline void PendantExec(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}
