#pragma once
// The wait window: a borderless window centred on the main window that tells the user that a
// long operation runs. Shown and hidden through TFenPrinc::AfficheAttente / MasqueAttente;
// never modal.
#include <QWidget>
#include <string>

class QLabel;
class QTimer;

class TFenAttenteChargementQRB : public QWidget {
    Q_OBJECT
public:
    explicit TFenAttenteChargementQRB(QWidget* proprietaire = nullptr);
    ~TFenAttenteChargementQRB() override;

    // Hides the window after that many seconds (restarting any earlier delay).
    void MasqueApres(int secondes);
    // Replaces the title and repaints at once.
    void ChangeTitre(const std::string& titre);
    // Hides the window and stops a pending delay (a window shown without duration stays
    // until hidden).
    void Masque();

    QLabel* lblTitre = nullptr;
    QTimer* DureeAffichage = nullptr;

signals:
    // The delay of MasqueApres ran out and the window hid itself.
    void MasqueeParDelai();
};

// The wait window (null until the program creates it).
extern TFenAttenteChargementQRB* FenAttenteChargementQRB;
