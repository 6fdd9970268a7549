/*
 * Runs work on background threads and carries the stop an owner may ask of it. Each launch wraps
 * the work so that a shared flag is raised at its end; the owner reads that flag, and joins the
 * thread before reusing or destroying it. A stop sets its own flag, then runs the registered
 * wake-ups under a lock, which is how a timed wait ends early.
 */
#include "platform/TravailFond.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <new>
#include <system_error>
#include <utility>

#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"

namespace plat {

namespace {

// Why a thread could not be made, in French.
std::string RaisonLancement(const std::error_code& code)
{
    std::string raison;
    if (code == std::errc::resource_unavailable_try_again)
        raison = textes::RessourcesSystemeEpuisees;
    else if (code.category() == std::generic_category() || code.category() == std::system_category())
        raison = RaisonSysteme(code.value());
    else
        raison = textes::ErreurInattendue;
    return Complete(textes::TacheFondImpossible, {raison});
}

} // namespace

void Arret::Demande() const
{
    // Set before taking the lock: a wake-up registered too late to run below then finds the stop
    // already set when it checks.
    etat_->demandee.store(true);
    // Under the lock: a guard being released waits, so what a wake-up uses is still there.
    std::lock_guard<std::mutex> l(etat_->verrou);
    for (const auto& reveil : etat_->reveils)
        reveil();
}

std::shared_ptr<void> Arret::Reveille(std::function<void()> reveil) const
{
    std::lock_guard<std::mutex> l(etat_->verrou);
    auto position = etat_->reveils.insert(etat_->reveils.end(), std::move(reveil));
    // The pointer is null, yet its deleter still runs with the last copy; the captured state keeps
    // the list alive until then.
    return std::shared_ptr<void>(nullptr, [etat = etat_, position](void*) {
        std::lock_guard<std::mutex> l(etat->verrou);
        etat->reveils.erase(position);
    });
}

void Arret::Attend(int millisecondes) const
{
    std::mutex verrou;
    std::condition_variable reveil;
    const auto garde = Reveille([&] {
        // Without this lock, a stop landing between the wait's check and its sleep would wake
        // nobody.
        std::lock_guard<std::mutex> l(verrou);
        reveil.notify_all();
    });
    // Declared after the guard, so unlocked first: releasing the guard may wait for a running
    // Demande, whose wake-up needs this mutex.
    std::unique_lock<std::mutex> l(verrou);
    reveil.wait_for(l, std::chrono::milliseconds(millisecondes), [this] { return Demandee(); });
}

TravailFond::~TravailFond()
{
    Attends();
}

bool TravailFond::Lance(std::function<void()> travail)
{
    if (EnCours())
        return false;
    Attends();
    // Lowered before the thread exists: done later, it could overwrite the end of a very short
    // run.
    fini_->store(false);
    try {
        fil_ = std::thread([travail = std::move(travail), fini = fini_] {
            travail();
            fini->store(true);
        });
    } catch (const std::system_error& e) {
        fini_->store(true);
        erreur_ = RaisonLancement(e.code());
        return false;
    } catch (const std::bad_alloc&) {
        fini_->store(true);
        erreur_ = Complete(textes::TacheFondImpossible, {textes::MemoireInsuffisante});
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

bool TravauxFond::Lance(std::function<void()> travail)
{
    // A run that has ended leaves its thread only to return: joining it is short.
    travaux_.remove_if([](const TravailFond& t) { return !t.EnCours(); });
    TravailFond& nouveau = travaux_.emplace_back();
    if (nouveau.Lance(std::move(travail)))
        return true;
    // Copied before pop_back destroys its holder.
    erreur_ = nouveau.ErreurLancement();
    travaux_.pop_back();
    return false;
}

size_t TravauxFond::EnCours() const
{
    return static_cast<size_t>(
        std::count_if(travaux_.begin(), travaux_.end(), [](const TravailFond& t) { return t.EnCours(); }));
}

void TravauxFond::Attends()
{
    for (TravailFond& t : travaux_)
        t.Attends();
    travaux_.clear();
}

} // namespace plat
