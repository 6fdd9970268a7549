#pragma once
// The selection frame of one zone, as the zones use it (the designer implements the frame).
class TObjetADeplacer {
public:
    virtual ~TObjetADeplacer() = default;
    // Move the frame and its zone's control, keeping the size.
    virtual void FixeGauche(int x) = 0;
    virtual void FixeHaut(int y) = 0;
    // Outer width and height of the frame and of its zone's control.
    virtual void FixeLargeur(int l) = 0;
    virtual void FixeHauteur(int h) = 0;
    virtual int DonneLargeur() const = 0;
    virtual int DonneHauteur() const = 0;
};
