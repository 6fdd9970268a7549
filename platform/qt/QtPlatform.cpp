#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>

#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Pompe.h"

namespace plat {

QString VersQString(std::string_view ansi)
{
    std::u16string u = AnsiVersUtf16(ansi);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string DepuisQString(const QString& s)
{
    return Utf16VersAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                             static_cast<size_t>(s.size())));
}

namespace {
class ServiceMessagesQt : public ServiceMessages {
public:
    void Information(const std::string& titre, const std::string& texte) override
    {
        QMessageBox::information(QApplication::activeWindow(), VersQString(titre), VersQString(texte));
    }
    void Avertissement(const std::string& titre, const std::string& texte) override
    {
        QMessageBox::warning(QApplication::activeWindow(), VersQString(titre), VersQString(texte));
    }
    void Erreur(const std::string& titre, const std::string& texte) override
    {
        QMessageBox::critical(QApplication::activeWindow(), VersQString(titre), VersQString(texte));
    }
    bool Question(const std::string& titre, const std::string& texte) override
    {
        return QMessageBox::question(QApplication::activeWindow(), VersQString(titre), VersQString(texte),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
};
ServiceMessagesQt gServiceQt;
} // namespace

void InstalleServicesQt()
{
    InstalleServiceMessages(&gServiceQt);
    InstallePompe([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    InstallePosteur([](std::function<void()> appel) {
        QMetaObject::invokeMethod(qApp, std::move(appel), Qt::QueuedConnection);
    });
}

} // namespace plat
