#pragma once
// Selection frames on design windows: the pointer shape of a grip kind goes to the window
// (TFenetreIntegree::FixeCurseur). The widget side adds the panels and the window's colour.
#include "designer/FenetreIntegree.h"
#include "zones/ObjetADeplacer.h"

// The pointer shape over a grip kind 0-8 (the default shape for any other).
FormeCurseur FormePoignee(int typePoignee);

class TServiceCadresFenetre : public TServiceCadres {
public:
    // Sets the pointer of a design window; nothing for another surface.
    void FixeCurseur(TSurfaceConception& fenetre, int typePoignee) override;
};
