// Entry point of the builder.
#include <QApplication>

#include "designer/qt/VisionneurStructQRB.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("VantorTool");
    // The services outlive the windows declared after them.
    plat::ServiceMessagesQt messages;
    plat::ServicePompeQt pompe;
    plat::InstalleService<plat::ServiceMessages>(&messages);
    plat::InstalleService<plat::ServicePompe>(&pompe);
    InstalleServicesConcepteurQt();
    TServicesStructureQt servicesStructure;
    TAffichageConnexionLocaleQt affichageConnexionLocale;
    plat::InstalleService<TServicesStructure>(&servicesStructure);
    plat::InstalleService<TAffichageConnexionLocale>(&affichageConnexionLocale);

    TFenPrinc fenetre;
    TFenAttenteChargementQRB attente(&fenetre);
    fenetre.show();
    return app.exec();
}
