#include "platform/qt/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace plat {

bool InstalleTraductionsQt()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    static const QString Nom = QStringLiteral("TraductionsQt");
    if (app->findChild<QTranslator*>(Nom, Qt::FindDirectChildrenOnly))
        return true;
    // Owned by the application, so it goes with it.
    auto* traduction = new QTranslator(app);
    traduction->setObjectName(Nom);
    if (!traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traduction)) {
        delete traduction;
        return false;
    }
    return true;
}

} // namespace plat
