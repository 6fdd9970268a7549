/*
 * Connects the program's Windows-1252 text and service interfaces to Qt. Each message method goes
 * through Boite, which converts title and text with VersQString and blocks until the user answers;
 * the question methods then map the button to a bool or a ReponseQuestion. The pump either runs
 * pending events at once or queues a call for a later turn of the event loop.
 */
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QIntValidator>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <algorithm>

#include "platform/CodePage.h"
#include "platform/qt/Validateurs.h"

namespace plat {

QString VersQString(VueAnsi ansi)
{
    std::u16string u = AnsiVersUtf16(ansi);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string DepuisQString(const QString& s)
{
    // The view points into `s` without copying it, so it must be used up before `s` changes or
    // goes.
    return Utf16VersAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                             static_cast<size_t>(s.size())));
}

namespace {

// A message box of plain text over the active window; the button the user pressed.
QMessageBox::StandardButton Boite(QMessageBox::Icon icone, VueAnsi titre, VueAnsi texte,
                                  QMessageBox::StandardButtons boutons,
                                  QMessageBox::StandardButton defaut = QMessageBox::NoButton)
{
    QMessageBox boite(icone, VersQString(titre), VersQString(texte), boutons, QApplication::activeWindow());
    boite.setTextFormat(Qt::PlainText);
    if (defaut != QMessageBox::NoButton)
        boite.setDefaultButton(defaut);
    return static_cast<QMessageBox::StandardButton>(boite.exec());
}

} // namespace

void ServiceMessagesQt::Information(VueAnsi titre, VueAnsi texte)
{
    Boite(QMessageBox::Information, titre, texte, QMessageBox::Ok);
}

void ServiceMessagesQt::Avertissement(VueAnsi titre, VueAnsi texte)
{
    Boite(QMessageBox::Warning, titre, texte, QMessageBox::Ok);
}

void ServiceMessagesQt::Erreur(VueAnsi titre, VueAnsi texte)
{
    Boite(QMessageBox::Critical, titre, texte, QMessageBox::Ok);
}

bool ServiceMessagesQt::Question(VueAnsi titre, VueAnsi texte)
{
    return Boite(QMessageBox::Question, titre, texte, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

ReponseQuestion ServiceMessagesQt::QuestionAnnulable(VueAnsi titre, VueAnsi texte)
{
    switch (Boite(QMessageBox::Question, titre, texte, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QMessageBox::Yes)) {
    case QMessageBox::Yes: return ReponseQuestion::Oui;
    case QMessageBox::No: return ReponseQuestion::Non;
    // Cancel ends here, and so do Escape and the box's close button, which Qt reports as Cancel.
    default: return ReponseQuestion::Annuler;
    }
}

QString TexteExterieurBorne(const QString& texte, int maxCaracteres, int maxLignes)
{
    QString r;
    r.reserve(std::min<qsizetype>(texte.size(), maxCaracteres) + 1);
    int lignes = 1;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        QChar c = texte[i];
        if (c == u'\r') {
            // The CR of a CR LF is dropped and its LF handled on the next turn, so the pair counts
            // as one line break.
            if (i + 1 < texte.size() && texte[i + 1] == u'\n')
                continue;
            c = u'\n';
        }
        const bool paire = c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate();
        // Sizes are in UTF-16 units: with a limit of 10 and 9 units kept, a surrogate pair would
        // make 11, so "…" replaces it whole. The result can thus hold one unit more than the
        // limit.
        if (r.size() + (paire ? 2 : 1) > maxCaracteres || (c == u'\n' && lignes == maxLignes)) {
            r.append(QChar(0x2026));
            return r;
        }
        // Tested first because "\n" is itself a control character and would become a space below.
        if (c == u'\n') {
            ++lignes;
        } else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                   c == QChar::ParagraphSeparator) {
            c = u' ';
        }
        r.append(c);
        if (paire)
            r.append(texte[++i]);
    }
    return r;
}

void ServicePompeQt::TraiteMessagesEnAttente()
{
    // User input is processed too, so event handlers may run before this returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ServicePompeQt::PosteAppel(std::function<void()> appel)
{
    // Queued even when called from the GUI thread: `appel` never runs inside this call. An empty
    // function is dropped, as calling it later would throw.
    if (appel)
        QMetaObject::invokeMethod(qApp, std::move(appel), Qt::QueuedConnection);
}

QValidator* ValidateurEntier(QObject* parent, int min, int max)
{
    auto* v = new QIntValidator(min, max, parent);
    QLocale c = QLocale::c();
    // The C locale groups digits with a comma, so without this option "1,000" could be accepted.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    v->setLocale(c);
    return v;
}

} // namespace plat
