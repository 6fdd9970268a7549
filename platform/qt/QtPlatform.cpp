#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

#include "platform/CodePage.h"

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

void ServiceMessagesQt::Information(std::string_view titre, std::string_view texte)
{
    QMessageBox::information(QApplication::activeWindow(), VersQString(titre), VersQString(texte));
}

void ServiceMessagesQt::Avertissement(std::string_view titre, std::string_view texte)
{
    QMessageBox::warning(QApplication::activeWindow(), VersQString(titre), VersQString(texte));
}

void ServiceMessagesQt::Erreur(std::string_view titre, std::string_view texte)
{
    QMessageBox::critical(QApplication::activeWindow(), VersQString(titre), VersQString(texte));
}

bool ServiceMessagesQt::Question(std::string_view titre, std::string_view texte)
{
    return QMessageBox::question(QApplication::activeWindow(), VersQString(titre), VersQString(texte),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

ReponseQuestion ServiceMessagesQt::QuestionAnnulable(std::string_view titre, std::string_view texte)
{
    switch (QMessageBox::question(QApplication::activeWindow(), VersQString(titre), VersQString(texte),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return ReponseQuestion::Oui;
    case QMessageBox::No: return ReponseQuestion::Non;
    default: return ReponseQuestion::Annuler;
    }
}

void ServicePompeQt::TraiteMessagesEnAttente()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ServicePompeQt::PosteAppel(std::function<void()> appel)
{
    if (appel)
        QMetaObject::invokeMethod(qApp, std::move(appel), Qt::QueuedConnection);
}

} // namespace plat
