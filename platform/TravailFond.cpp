#include "platform/TravailFond.h"

#include <system_error>
#include <utility>

namespace plat {

TravailFond::~TravailFond()
{
    Attends();
}

bool TravailFond::Lance(std::function<void()> travail)
{
    if (EnCours())
        return false;
    Attends();
    fini_->store(false);
    try {
        fil_ = std::thread([travail = std::move(travail), fini = fini_] {
            travail();
            fini->store(true);
        });
    } catch (const std::system_error&) {
        fini_->store(true);
        return false;
    }
    return true;
}

bool TravailFond::EnCours() const
{
    return fil_.joinable() && !fini_->load();
}

void TravailFond::Attends()
{
    if (fil_.joinable())
        fil_.join();
}

} // namespace plat
