#pragma once
// The window's side of a wait for another program's save of the program folder: a small modal
// notice over the active window, kept drawn while the wait goes on, with « Annuler » where the
// wait may be stopped. Installed by `main` once the QApplication exists; acts on the GUI thread
// only (a wait of another thread says nothing).
#include <QPointer>

#include "platform/AttenteProgramme.h"

class QDialog;

namespace plat {

class ServiceAttenteProgrammeQt : public ServiceAttenteProgramme {
public:
    ServiceAttenteProgrammeQt();
    ~ServiceAttenteProgrammeQt() override;
    ServiceAttenteProgrammeQt(const ServiceAttenteProgrammeQt&) = delete;
    ServiceAttenteProgrammeQt& operator=(const ServiceAttenteProgrammeQt&) = delete;

    // Shows the notice (object name "FenAttenteProgramme", its text "lblAttente", its button
    // "btnAnnuler") and draws it at once.
    void Annonce(VueAnsi texte, bool annulable) override;
    // Processes the window's events (the notice blocks the input of the other windows); true once
    // « Annuler », Escape or the notice's close button was used on a notice that may be stopped.
    bool Patiente() override;
    void Termine() override;

private:
    QPointer<QDialog> notice_;
    bool arretee_ = false;
};

} // namespace plat
