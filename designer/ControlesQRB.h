#pragma once
// Which of the main window's controls show, and which are enabled, for a QRB that opens: a pure
// function of how it opens, applied by the dossier manager.
#include <vector>

#include "designer/ServicesGestionnaire.h"

// How a QRB opens.
struct TOuvertureQRB {
    bool source = false;          // as its source text
    int type = -1;                // page kind of the document (PAGE_ECRAN: screen)
    bool impression = false;      // a print page
    bool panneauCentral = false;  // a page of the central panel
    bool pageStandard = false;    // a standard page (browser preview possible)
    bool editeur = false;         // the program has a step editor for its kind
};

// One control and its state (shown, or enabled).
struct TEtatControle {
    ControleFenPrinc controle;
    bool etat;
    bool operator==(const TEtatControle&) const = default;
};

// The states to apply, in order: visibility first, then enablement.
struct TControlesQRB {
    std::vector<TEtatControle> visibles;
    std::vector<TEtatControle> actifs;
};

// Source view: the source palette and panel only. Screen (kind 100): the design palettes and
// panels; a print page hides the links, tabs and creation-limit buttons, another page shows
// the links and, in the central panel only, the step, order, tabs and creation-limit buttons;
// the browser preview is enabled for a standard page of the central panel. Other kinds: the
// step editor's palette, no panel, and the second preview for kinds 6, 7 and 12 with an editor.
TControlesQRB ControlesQRB(const TOuvertureQRB& ouverture);
