// Entry point of the builder.
#include <QApplication>

#include "designer/qt/VisionneurStructQRB.h"
#include "platform/qt/QtPlatform.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("VantorTool");
    plat::InstalleServicesQt();
    InstalleServicesConcepteurQt();
    TServicesStructureQt servicesStructure;
    InstalleServicesStructure(&servicesStructure);

    TFenPrinc fenetre;
    TFenAttenteChargementQRB attente(&fenetre);
    fenetre.show();
    int r = app.exec();
    InstalleServicesStructure(nullptr);
    return r;
}
