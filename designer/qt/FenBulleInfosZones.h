#pragma once
// The zone information bubble: a small borderless cream window beside the pointer naming the
// zone under it (identifier and type) and giving its origin and size. Not modal; it hides itself
// after three seconds, on the mouse wheel and on a key. A hidden bubble stays a child of the
// design window that made it and goes with that window.
#include <string>

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

class TFenBulleInfosZones : public QWidget {
    Q_OBJECT
public:
    explicit TFenBulleInfosZones(QWidget* proprietaire);
    // Empties the global pointer when it is this bubble.
    ~TFenBulleInfosZones() override;

    // Gives the focus back to the main window's wheel control, shows the two lines (8-bit), takes
    // the wider label's width + 15 and (re)starts the three-second timer. The bubble becomes the
    // global one.
    void Affiche(const std::string& ligne1, const std::string& ligne2);
    // Hides the bubble, stops the timer and empties the global pointer.
    void Masque();
    // Shows the bubble again, its lines as they were, out from under `obstacle` (a window's frame
    // in screen coordinates: a menu): beside it within the screen, or where it was when they do
    // not meet or nowhere beside it fits; raised, the three-second timer restarted.
    void MontreHorsDe(const QRect& obstacle);
    // The timer ran out.
    void DureeAffichageTimer() { Masque(); }

protected:
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The controls, each named after its field.
    QFrame* panneauCentral = nullptr;
    QLabel* lblNomCle = nullptr;
    QLabel* lblCoordonnees = nullptr;
    QTimer* DureeAffichage = nullptr;
};

// The bubble being shown; null while none is.
extern TFenBulleInfosZones* FenBulleInfosZones;
