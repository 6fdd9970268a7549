#pragma once
// The Qt object inspector as the inspector service (`main` installs it), and the registration of
// the inspector's Qt editors.
#include "zones/ServiceInspecteur.h"

class TServiceInspecteurQt : public TServiceInspecteur {
public:
    // Runs TInspecteurObjets over the active window.
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool marqueModifieSurOk = true) override;
    // Runs TFenAssistantSimplifie over the active window; false without the two surfaces.
    bool ColonnesListeSimplifiee(TtplBlocQRB* bloc) override;
};

// Registers the open-file dialog of "Fichier" rows, the formula editor of "Formule" rows and the
// value editors (colour, font, shortcut, folder, specific format). Call once after the
// QApplication exists.
void EnregistreEditeursInspecteurQt();
