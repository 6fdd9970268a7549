#pragma once
// The main window's probe of the local web server, made for each opened dossier. A direct
// probe (Execute, Teste) runs on the calling thread, bounded by DelaiConnexionLocaleMs; the
// main window's timer probes in the background so that the window stays responsive, and the
// state reaches the status line on the GUI thread. The probe owns its background run and
// waits for it when destroyed.
#include <memory>

#include "platform/TravailFond.h"

class TLocalTCPConnexion {
public:
    TLocalTCPConnexion() = default;
    ~TLocalTCPConnexion();
    TLocalTCPConnexion(const TLocalTCPConnexion&) = delete;
    TLocalTCPConnexion& operator=(const TLocalTCPConnexion&) = delete;

    // Probes now, unforced: the status line changes only with the state.
    bool Execute();
    // Probes now; forced, the state is shown whatever it was.
    bool Teste(bool force);
    // Starts a background probe unless one still runs; its state, when it differs from the last
    // one shown, is shown by a queued call on the GUI thread. A dossier without a usable local
    // site shows the false state at once.
    void ExecuteEnFond();
    // A background probe runs.
    bool EnCours() const { return travail_.EnCours(); }
    // Waits for the background probe, if any (its state still arrives by the queued call).
    void Attends();

private:
    plat::TravailFond travail_;
    // Read and written on the GUI thread only: false once this probe is gone, so that a late
    // state of a replaced probe is dropped.
    std::shared_ptr<bool> valide_ = std::make_shared<bool>(true);
};
