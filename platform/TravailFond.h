#pragma once
// Background work with an owner: runs on threads of their own, which the owner waits for
// (Attends, or when it is destroyed). No run outlives its owner; an owner that must not wait
// long asks its runs to stop (Arret) before waiting.
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace plat {

// A stop asked of background work by its owner, once and for good. Copies share one state:
// the owner keeps one and gives copies to its runs, which check it at their own pace or are
// woken by it.
class Arret {
public:
    // Sets the stop, then runs the wake-ups registered at that time (from the caller's thread).
    void Demande() const;
    bool Demandee() const { return etat_->demandee.load(); }
    // Registers `reveil` (quick, thread-safe) for as long as the returned guard lives. It is not
    // run for a stop asked before: check Demandee() after registering.
    [[nodiscard]] std::shared_ptr<void> Reveille(std::function<void()> reveil) const;
    // Waits `millisecondes`, ending at once when the stop is asked (or was before).
    void Attend(int millisecondes) const;

private:
    struct Etat {
        std::atomic<bool> demandee{false};
        std::mutex verrou;
        std::list<std::function<void()>> reveils;
    };
    std::shared_ptr<Etat> etat_ = std::make_shared<Etat>();
};

// One run at a time.
class TravailFond {
public:
    TravailFond() = default;
    // Waits for the run in progress, if any.
    ~TravailFond();
    TravailFond(const TravailFond&) = delete;
    TravailFond& operator=(const TravailFond&) = delete;

    // Starts `travail` on a new thread after the previous run is joined. False, with nothing
    // started, while a run is still in progress or when no thread can be made (ErreurLancement
    // then tells why).
    bool Lance(std::function<void()> travail);
    // A run was started and has not finished.
    bool EnCours() const;
    // Waits for the run, if any.
    void Attends();
    // Why the last start could not make its thread, in French.
    const std::string& ErreurLancement() const { return erreur_; }

private:
    std::thread fil_;
    std::shared_ptr<std::atomic<bool>> fini_ = std::make_shared<std::atomic<bool>>(true);
    std::string erreur_;
};

// Any number of runs at once (requests sent side by side, or one after the other while the
// previous thread is still winding down). Started and waited for from the owner's thread.
class TravauxFond {
public:
    TravauxFond() = default;
    // Waits for every run.
    ~TravauxFond() = default;
    TravauxFond(const TravauxFond&) = delete;
    TravauxFond& operator=(const TravauxFond&) = delete;

    // Starts `travail` on a new thread; the runs that have ended are joined first. False, with
    // nothing started, when no thread can be made (ErreurLancement then tells why).
    bool Lance(std::function<void()> travail);
    // Runs started and not finished.
    size_t EnCours() const;
    // Waits for every run.
    void Attends();
    const std::string& ErreurLancement() const { return erreur_; }

private:
    std::list<TravailFond> travaux_;
    std::string erreur_;
};

} // namespace plat
