#pragma once
// What the text-label and input zones ask of their design controls beyond the operations every
// control has (zones/AdvControle.h). The widget controls implement these; the zones reach them
// with dynamic_cast and do without when the control lacks them. Texts are measured with
// TAdvControle::MesureTexte.
#include <cstdint>
#include <string>

class TGestImagesFond;
struct TPoliceZone;

// The design control of a text label.
class TControleLibelle {
public:
    virtual ~TControleLibelle() = default;
    // With `parent`, the control lets the background of the window it sits on show through (and
    // forgets an own colour); without, it paints the colour last given.
    virtual void AffecteFondParent(bool parent) = 0;
    // The colour of the window the control sits on (Windows colour).
    virtual std::int32_t DonneCouleurProprietaire() const = 0;
    // One-pixel print borders on the sides asked.
    virtual void AffecteBorduresImpression(bool gauche, bool droite, bool haut, bool bas) = 0;
    // The control's background-picture emulation.
    virtual TGestImagesFond& DonneImagesFond() = 0;
};

// The design control of an input zone; the inner label exists in the old-style rendering only.
class TControleSaisie {
public:
    virtual ~TControleSaisie() = default;
    // The caption of the inner label; empty when there is none.
    virtual std::string DonneTexteLibelle() const = 0;
    // The font of the inner label; false (and `police` untouched) when there is none.
    virtual bool DonnePoliceLibelle(TPoliceZone& police) const = 0;
    virtual void AffectePoliceLibelle(const TPoliceZone& police) = 0;
    // Height of the inner label in pixels (0 when none).
    virtual int DonneHauteurLibelle() const = 0;
};
