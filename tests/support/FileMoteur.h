#pragma once
// Engine tests without a GUI loop: runs the engine's queue as worker threads feed it.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

#include "publish/MoteurSynchro.h"

namespace vttest {

// Runs the queued calls as they arrive while `enCours` holds or a call waits. `demarre` (when
// given) starts the work once the queue's wake-up is in place. Work that queues nothing for
// `delai` fails the test and ends the loop.
inline void TraiteFileTant(synchro::TMoteurSynchro& moteur, const std::function<bool()>& enCours,
                           const std::function<void()>& demarre = {},
                           std::chrono::seconds delai = std::chrono::seconds(60))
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
        if (!r->cv.wait_for(l, delai, [&] { return r->reveille; })) {
            ADD_FAILURE() << "the engine's queue: no call queued for " << delai.count() << " s, work still under way";
            break;
        }
        r->reveille = false;
    }
    moteur.File().FixeReveil(nullptr);
}

} // namespace vttest
