#pragma once
// Engine tests without a GUI loop: runs the engine's queue as worker threads feed it.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "publish/MoteurSynchro.h"

namespace vttest {

// Runs the queued calls as they arrive while `enCours` holds or a call waits. `demarre` (when
// given) starts the work once the queue's wake-up is in place.
inline void TraiteFileTant(synchro::TMoteurSynchro& moteur, const std::function<bool()>& enCours,
                           const std::function<void()>& demarre = {})
{
    // Shared: a worker thread may still be waking us once the loop is over.
    struct Reveil {
        std::mutex m;
        std::condition_variable cv;
        bool reveille = false;
    };
    auto r = std::make_shared<Reveil>();
    moteur.File().FixeReveil([r] {
        std::lock_guard<std::mutex> l(r->m);
        r->reveille = true;
        r->cv.notify_all();
    });
    if (demarre)
        demarre();
    // Calls queued before the wake-up was set run at the first turn.
    for (;;) {
        moteur.File().TraiteTout();
        if (!enCours() && moteur.File().Vide())
            break;
        std::unique_lock<std::mutex> l(r->m);
        r->cv.wait(l, [&] { return r->reveille; });
        r->reveille = false;
    }
    moteur.File().FixeReveil(nullptr);
}

} // namespace vttest
