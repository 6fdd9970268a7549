// Entry point of the builder.
#include <QApplication>
#include <QMainWindow>

#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("VantorTool");
    plat::InstalleServicesQt();
    QMainWindow fenetre;
    fenetre.setWindowTitle("VantorTool");
    fenetre.resize(1024, 768);
    fenetre.show();
    return app.exec();
}
