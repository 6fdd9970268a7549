#pragma once
// The Qt object inspector as the installed inspector service, and the inspector's own editor
// (the open-file dialog of "Fichier" rows).
#include "inspector/ServiceInspecteur.h"

class TServiceInspecteurQt : public TServiceInspecteur {
public:
    // Runs TInspecteurObjets over the active window.
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool marqueModifieSurOk = true) override;
};

// Installs TServiceInspecteurQt and registers the inspector's open-file dialog for "Fichier"
// rows. Call once after the QApplication exists.
void InstalleServicesInspecteurQt();
// Registers the open-file dialog alone.
void EnregistreEditeursInspecteurQt();
