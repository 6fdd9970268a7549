#pragma once
// The seams of the inspector's dialogs: the modal dialogs and windows they open or drive. Each
// dialog is given the ones it uses at construction; the openers (the registered editors and
// TServiceInspecteurQt) take the installed ones here, once, and pass them down.
class TDialogueCouleurSysteme;
class TDialoguesAssistantID;
class TDialoguesStyle;
class TServicePHPExterne;
class TServiceQRBModifie;
class TServicesFenPrinc;

struct TServicesDialoguesInspecteur {
    TDialogueCouleurSysteme& CouleurSysteme;
    TDialoguesAssistantID& DialoguesID;
    TDialoguesStyle& DialoguesStyle;
    TServicePHPExterne& PHPExterne;
    TServiceQRBModifie& QRBModifie;
    TServicesFenPrinc& FenPrinc;
};

// The services installed by the program or the test (platform/Services.h).
TServicesDialoguesInspecteur ServicesInstallesInspecteur();
