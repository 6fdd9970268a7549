#pragma once
// The tip window: a borderless window above all others that shows a hint of up to three lines
// for a while, with a close picture and "Ne plus afficher", which switches the start-up tips off
// in the program settings file. Placed by its caller; never takes the focus from the design
// surface.
#include <QWidget>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QTimer;
class QToolButton;

class TFenMessageInfo : public QWidget {
    Q_OBJECT
public:
    // Created hidden; its timer runs from creation with a 2000 ms interval. `fichierParametres`
    // is the settings file that "Ne plus afficher" writes (the program's when empty).
    explicit TFenMessageInfo(QWidget* proprietaire = nullptr, std::string fichierParametres = {});
    ~TFenMessageInfo() override;

    // Shows the given lines (8-bit; an empty line is absent and its label keeps its earlier
    // text) for `dureeMs` milliseconds. The window is as wide as the widest given line plus
    // 15 pixels, or as the width limit when that is less (longer lines then wrap); the lines lie
    // one under the other, each as high as its text.
    void AfficheMessage(int dureeMs, std::string_view ligne1 = {}, std::string_view ligne2 = {},
                        std::string_view ligne3 = {});
    // The width limit of the next messages, in pixels (0: none); never less than the heading and
    // the close picture need.
    void LimiteLargeur(int largeur) { largeurMax_ = largeur; }
    // Hides a visible window and stops its timer; nothing when hidden.
    void Masque();
    // Timer tick: hides the window.
    void DureeAffichageTimer();

private:
    void cacNePlusAfficherClick();

    // Lays the lines out one under the other, wrapped at `largeur` pixels under a width limit,
    // then the check box below them; the window holds them.
    void PlaceLignes(int largeur);

    std::string fichierParametres_;
    int largeurMax_ = 0;

    // The controls, each named after its field.
    QLabel* lblTitre = nullptr;
    QLabel* lblMsg1 = nullptr;
    QLabel* lblMsg2 = nullptr;
    QLabel* lblMsg3 = nullptr;
    QToolButton* Fermer = nullptr;
    QCheckBox* cacNePlusAfficher = nullptr;
    QTimer* DureeAffichage = nullptr;
};

// The tip window (null until the program creates it).
extern TFenMessageInfo* FenMessageInfo;
