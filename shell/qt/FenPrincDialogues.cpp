// The main window's commands that open the dossier's settings dialogs.
#include "shell/qt/FenPrinc.h"

void TFenPrinc::NouveauDossierClick() {}

void TFenPrinc::ParametreSitesWebClick() {}

void TFenPrinc::ConfigurationTablesClick() {}

void TFenPrinc::emailClick() {}

void TFenPrinc::LanguesClick() {}

void TFenPrinc::menuThemeDossierClick() {}

void TFenPrinc::MenuDetectionMaterielConnecteClick() {}

void TFenPrinc::PanneauLOGINClick() {}

void TFenPrinc::PageInitialeHautClick() {}

void TFenPrinc::MenuSelectionPageInitClick() {}

void TFenPrinc::menuCTIClick() {}

void TFenPrinc::menuExchangeClick() {}

void TFenPrinc::ParametresGenerauxClick() {}

void TFenPrinc::PublicationSitesClick() {}

void TFenPrinc::sbpApercuNavigateurClick() {}

void TFenPrinc::btnThemeVisualiseClick() {}
