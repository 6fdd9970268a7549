#include "platform/qt/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace plat {

namespace {

// Texts whose French Qt's catalogue holds under another context: QScintilla's context menu has
// the line edit's entries, and Qt 6 moved the file types of the file dialog's list ("Folder",
// "Drive") out of the file dialog's context, where the catalogue still has them. The catalogue is
// its child: it goes after this translator is no longer asked.
class TraductionsEmpruntees : public QTranslator {
public:
    explicit TraductionsEmpruntees(QObject* parent) : QTranslator(parent), catalogue(new QTranslator(this)) {}

    QString translate(const char* contexte, const char* source, const char* precision, int n) const override
    {
        static constexpr struct {
            const char* contexte;
            const char* pris;
        } Emprunts[] = {
            {"QsciScintilla", "QLineEdit"},
            {"QAbstractFileIconProvider", "QFileDialog"},
        };
        for (const auto& e : Emprunts)
            if (qstrcmp(contexte, e.contexte) == 0)
                return catalogue->translate(e.pris, source, precision, n);
        return {};
    }
    bool isEmpty() const override { return false; }

    QTranslator* const catalogue;
};

} // namespace

bool InstalleTraductionsQt()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // Qt's data, not the system's: no locale needs to be installed. The process's C locale
    // stays as it is, and the program formats its numbers itself.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    static const QString Nom = QStringLiteral("TraductionsQt");
    if (app->findChild<QTranslator*>(Nom, Qt::FindDirectChildrenOnly))
        return true;
    // Owned by the application, so they go with it.
    auto* traductions = new TraductionsEmpruntees(app);
    traductions->setObjectName(Nom);
    if (!traductions->catalogue->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traductions->catalogue)) {
        delete traductions;
        return false;
    }
    QCoreApplication::installTranslator(traductions);
    return true;
}

} // namespace plat
