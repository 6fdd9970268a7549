// The main window's commands that open the dossier's settings dialogs.
#include "shell/qt/FenPrinc.h"
#include "shell/qt/SondeConnexionLocale.h"
#include "publish/qt/FenSynchroBdd.h"
#include "dossier/qt/FenListeTables.h"
#include "dossier/qt/FenChoixThemeAModifier.h"

void TFenPrinc::NouveauDossierClick() {}

void TFenPrinc::ParametreSitesWebClick() {}

void TFenPrinc::ConfigurationTablesClick()
{
    if (!GestionnaireBDD || !Gestionnaire)
        return;
    TFenListeTables fen(this);
    if (fen.exec() == TFenListeTables::ResultatOk)
        GestionnaireBDD->SauveStructure("");
}

void TFenPrinc::emailClick() {}

void TFenPrinc::LanguesClick() {}

void TFenPrinc::menuThemeDossierClick()
{
    if (!Gestionnaire)
        return;
    TFenChoixThemeAModifier fen(this);
    fen.exec();
}

void TFenPrinc::MenuDetectionMaterielConnecteClick() {}

void TFenPrinc::PanneauLOGINClick() {}

void TFenPrinc::PageInitialeHautClick() {}

void TFenPrinc::MenuSelectionPageInitClick() {}

void TFenPrinc::menuCTIClick() {}

void TFenPrinc::menuExchangeClick() {}

void TFenPrinc::ParametresGenerauxClick() {}

void TFenPrinc::PublicationSitesClick()
{
    if (!Sonde)
        return;
    Sonde->Execute();
    TFenSynchroBdd fen(this);
    fen.exec();
}

void TFenPrinc::sbpApercuNavigateurClick() {}

void TFenPrinc::btnThemeVisualiseClick() {}
