#pragma once
// The wait window: a borderless window centred on the main window that tells the user that a
// long operation runs. Shown and hidden through TFenPrinc::AfficheAttente / MasqueAttente;
// never modal. It may offer "Arrêter", which raises a stop flag that the running operation
// reads between its steps.
#include <QWidget>
#include <string>

class QLabel;
class QPushButton;
class QTimer;

class TFenAttenteChargementQRB : public QWidget {
    Q_OBJECT
public:
    // Created hidden; its timer runs from creation with a 2000 ms interval, so it hides the
    // window once two seconds after creation unless a showing stopped or restarted it.
    explicit TFenAttenteChargementQRB(QWidget* proprietaire = nullptr);
    ~TFenAttenteChargementQRB() override;

    // Hides the window after that many seconds (restarting any earlier delay).
    void MasqueApres(int secondes);
    // Stops a pending delay: the window stays shown until hidden.
    void AnnuleDelai();
    // Replaces the title and repaints at once, so that a loop that does not return to the event
    // loop can report its progress.
    void ChangeTitre(const std::string& titre);
    // Shows "Arrêter" and attaches the caller's stop flag (not owned: the caller keeps it alive
    // until Masque). A click sets the flag; the window stays shown.
    void AfficheBoutonArret(bool* drapeau);
    // Hides the window and "Arrêter", detaches the flag and stops a pending delay (a window
    // shown without duration stays until hidden, even after an earlier timed showing).
    void Masque();
    // Timer tick: the delay ran out; hides the window and tells the main window.
    void DureeAffichageTimer();

    bool* DrapeauArret = nullptr;

signals:
    // The delay ran out and the window hid itself.
    void MasqueeParDelai();

private:
    void btnArreterClick();

    // The controls, each named after its field.
    QLabel* lblTitre = nullptr;
    QPushButton* btnArreter = nullptr;
    QTimer* DureeAffichage = nullptr;
};

// The wait window (null until the program creates it).
extern TFenAttenteChargementQRB* FenAttenteChargementQRB;
