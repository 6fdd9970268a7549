// Entry point of the builder.
#include <QApplication>

#include "designer/DoublonsId.h"
#include "designer/EcritureFormulaire.h"
#include "designer/ServiceQRBModifie.h"
#include "designer/qt/FenDoublonsId.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "designer/qt/PanneauxCadreQt.h"
#include "designer/qt/ProprietesFormulaireQt.h"
#include "designer/qt/ServicesCreationZonesQt.h"
#include "inspector/qt/FSlideShowTexte.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "models/ContenusZonesModeles.h"
#include "models/qt/AssistantsContenusQt.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"
#include "zones/RegistreZones.h"
#include "zones/qt/EditeursZonesQt.h"
#include "zones/qt/FenEditeurHTML.h"
#include "zones/qt/InscriptionControles.h"

int main(int argc, char** argv)
{
    // The web views of the HTML editors share the application's GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("VantorTool");
    // The services outlive the windows declared after them.
    plat::ServiceMessagesQt messages;
    plat::ServicePompeQt pompe;
    plat::InstalleService<plat::ServiceMessages>(&messages);
    plat::InstalleService<plat::ServicePompe>(&pompe);
    TServicesConcepteur concepteur;
    TRapportDoublonsQt doublons;
    TFabriqueSurfaceInterneQt surfacesInternes;
    TRegistreZones registreZones;
    InscritModelesZones(registreZones);
    InscritControlesZones(registreZones);
    plat::InstalleService<TServicesSurfaceQRB>(&concepteur);
    plat::InstalleService<TRapportDoublons>(&doublons);
    plat::InstalleService<TFabriqueSurfaceInterne>(&surfacesInternes);
    plat::InstalleService<TRegistreZones>(&registreZones);
    TContenusZonesModeles contenusZones;
    TAssistantsContenusQt assistantsContenus;
    plat::InstalleService<TServiceContenusZones>(&contenusZones);
    plat::InstalleService<TAssistantsContenus>(&assistantsContenus);
    TServiceInspecteurQt inspecteur;
    TServiceQRBModifieConcepteur qrbModifie;
    plat::InstalleService<TServiceInspecteur>(&inspecteur);
    plat::InstalleService<TServiceQRBModifie>(&qrbModifie);
    TServiceSlideTexteQt slidesTexte;
    plat::InstalleService<TServiceSlideTexte>(&slidesTexte);
    EnregistreEditeursInspecteurQt();
    EnregistreEditeursZonesQt();
    TServicesStructureQt servicesStructure;
    TAffichageConnexionLocaleQt affichageConnexionLocale;
    plat::InstalleService<TServicesStructure>(&servicesStructure);
    plat::InstalleService<TAffichageConnexionLocale>(&affichageConnexionLocale);
    TFabriqueEditeurHTMLSite editeursHTML;
    plat::InstalleService<TFabriqueEditeurHTML>(&editeursHTML);
    TServicesGestionnaireQt servicesGestionnaire;
    plat::InstalleService<TServicesGestionnaire>(&servicesGestionnaire);
    TServiceCadresQt cadres;
    plat::InstalleService<TServiceCadres>(&cadres);
    TServicesCreationZonesQt creationZones;
    plat::InstalleService<TServicesCreationZones>(&creationZones);
    // Structure changes rebuild the structure view and the design windows once the event ends.
    TServiceRedessinCompletQt redessin;
    plat::InstalleService<TServiceRedessinComplet>(&redessin);

    TFenPrinc fenetre;
    TFenAttenteChargementQRB attente(&fenetre);
    fenetre.show();
    return app.exec();
}
