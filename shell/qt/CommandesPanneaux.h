#pragma once
// The main window's commands of the initial pages, the login pages, the telephony settings and
// the forced device types: each runs its dialog on the open dossier and, after OK, saves what the
// dialog does not save itself and tells the user "Enregistrement effectué". A command whose guard
// fails does nothing.
class QWidget;

// Forced device types; needs the general settings.
void CommandeDetectionMaterielConnecte(QWidget* proprietaire);
// Login pages; needs the general settings, whose three login keys are saved after OK.
void CommandePanneauLogin(QWidget* proprietaire);
// Older per-panel initial pages: when the four panels have none, tells the user to use the other
// menu instead of opening the dialog.
void CommandePageInitialeHaut(QWidget* proprietaire);
// Initial pages; needs an open dossier.
void CommandeSelectionPageInit(QWidget* proprietaire);
// Telephony settings; needs an open dossier. The message comes once the dialog is gone.
void CommandeCTI(QWidget* proprietaire);
