#pragma once
// Starts an external program, waiting for its end or not.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/TravailFond.h"

class TExecuteur {
public:
    TExecuteur() = default;

    // Starts the program of `ligneCommande` (paths with spaces quoted by the caller; no shell).
    // `affichage` is the show-window value of the callers (1: shown normally). When `attendre`
    // is set, returns only once the program has ended, processing the pending window events
    // every 200 ms meanwhile, and keeps its exit code in CodeSortie.
    // Result: 31 when the program could not be started, otherwise at least 32.
    std::int32_t Execute(const std::string& ligneCommande, std::int16_t affichage, bool attendre);

    // Wait choice of the last start.
    bool Attente = false;
    // Exit code of the last program waited for; 0 otherwise.
    std::uint32_t CodeSortie = 0;
    // A stop asked while the program is waited for ends it (asked first, killed when it has not
    // ended within DelaiArretMs) and the wait; Interrompu then tells it.
    plat::Arret Interruption;
    int DelaiArretMs = 5000;
    bool Interrompu = false;
    // Called at each turn of the wait (about every 200 ms) while the program runs.
    std::function<void()> Veille;
};
