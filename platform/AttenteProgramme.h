#pragma once
// What the window does while the program folder's lock (VerrouProgramme) is held by another
// program's save: after a moment it says so, stays drawn, and may let the user stop waiting.
#include <chrono>
#include <string>
#include <string_view>

#include "platform/TexteAnsi.h"

namespace plat {

// How long a wait for the program folder's lock goes unsaid.
inline constexpr std::chrono::milliseconds DelaiAnnonceAttente{500};

// Installed service (platform/Services.h): the GUI shows a notice on its own thread; the
// default, for a program without a window or another thread, says nothing and never stops.
class ServiceAttenteProgramme {
public:
    virtual ~ServiceAttenteProgramme() = default;
    // The wait has lasted DelaiAnnonceAttente: shows `texte` (TexteAttenteProgramme), with a way
    // to stop waiting when `annulable`.
    virtual void Annonce(VueAnsi texte, bool annulable)
    {
        (void)texte;
        (void)annulable;
    }
    // Called every few milliseconds after Annonce while the wait goes on: keeps the window
    // drawn. True once the user asked to stop waiting (only after an Annonce `annulable`).
    virtual bool Patiente() { return false; }
    // The wait ended (lock had, time out, stopped): the notice goes.
    virtual void Termine() {}
};

// The notice of a wait for another program's save of the program folder `dossier` (8-bit).
std::string TexteAttenteProgramme(std::string_view dossier, bool annulable);

} // namespace plat
