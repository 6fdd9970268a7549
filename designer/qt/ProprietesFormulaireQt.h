#pragma once
// The widget side of the form properties: the structure view's "Propriétés" icon of a form,
// context or report-block node, and the main window's full redraw as a queued call.
#include "designer/ProprietesFormulaire.h"

class TFenetreIntegree;

// Makes the window the structure view's active one (not for the inner window of a container),
// then edits its properties; true when the user confirmed.
bool ActiveProprietes(TFenetreIntegree& fenetre);

// Rebuilds the structure view of the current document once the current event has returned
// (nothing when no document is current by then). Installed by the main window.
class TServiceRedessinCompletQt : public TServiceRedessinComplet {
public:
    void PosteRedessinComplet() override;
};
