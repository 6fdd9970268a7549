#pragma once
// What the database-field zone asks of its design control beyond the operations every control
// has (zones/AdvControle.h). The widget control implements it; the zone reaches it with
// dynamic_cast and does without when the control lacks it.
class TGestImagesFond;

class TControleChamp {
public:
    virtual ~TControleChamp() = default;
    // With `parent`, the control lets the background of the window it sits on show through;
    // without, it paints the colour last given.
    virtual void AffecteFondParent(bool parent) = 0;
    // The print frame: four border panels, one pixel wide, light grey.
    virtual void AffecteBorduresImpression() = 0;
    // The control's background-picture emulation.
    virtual TGestImagesFond& DonneImagesFond() = 0;
};
