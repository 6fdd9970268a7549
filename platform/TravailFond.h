#pragma once
// Background work with an owner: one run at a time on a thread of its own, which the owner
// waits for (Attends, or when it is destroyed). No run outlives its owner.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace plat {

class TravailFond {
public:
    TravailFond() = default;
    // Waits for the run in progress, if any.
    ~TravailFond();
    TravailFond(const TravailFond&) = delete;
    TravailFond& operator=(const TravailFond&) = delete;

    // Starts `travail` on a new thread after the previous run is joined. False, with nothing
    // started, while a run is still in progress or when no thread can be made.
    bool Lance(std::function<void()> travail);
    // A run was started and has not finished.
    bool EnCours() const;
    // Waits for the run, if any.
    void Attends();

private:
    std::thread fil_;
    std::shared_ptr<std::atomic<bool>> fini_ = std::make_shared<std::atomic<bool>>(true);
};

} // namespace plat
