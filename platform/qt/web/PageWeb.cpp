#include "platform/qt/web/PageWeb.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineView>

#include "platform/Messages.h"
#include "platform/Textes.h"
#include "platform/qt/DialogueSaisie.h"
#include "platform/qt/QtPlatform.h"

namespace plat {

namespace {

// The engine's "leave this page?" question: a confirmation of this English text of its own (the
// engine gives the page no say in the text).
bool EstQuestionDepart(const QString& texte)
{
    return texte == QCoreApplication::translate(
                        "QWebEnginePage",
                        "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

} // namespace

TPageWeb::TPageWeb(QObject* parent) : QWebEnginePage(parent) {}

QString TPageWeb::TitreQuestions() const
{
    // From the view's parent: the view itself is the page's.
    const QWidget* vue = QWebEngineView::forPage(this);
    for (const QWidget* w = vue && !vue->isWindow() ? vue->parentWidget() : nullptr; w;
         w = w->isWindow() ? nullptr : w->parentWidget())
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    return VersQString(textes::TitreQuestionPage);
}

void TPageWeb::javaScriptAlert(const QUrl&, const QString& texte)
{
    Messages().Information(DepuisQString(TitreQuestions()), DepuisQString(TexteExterieurBorne(texte)));
}

bool TPageWeb::javaScriptConfirm(const QUrl&, const QString& texte)
{
    const std::string question =
        EstQuestionDepart(texte) ? std::string(textes::QuitterPage) : DepuisQString(TexteExterieurBorne(texte));
    return Messages().Question(DepuisQString(TitreQuestions()), question);
}

bool TPageWeb::javaScriptPrompt(const QUrl&, const QString& texte, const QString& valeur, QString* resultat)
{
    QWidget* vue = QWebEngineView::forPage(this);
    TDialogueSaisie saisie(vue ? vue->window() : nullptr, TitreQuestions(), TexteExterieurBorne(texte), valeur);
    QPointer<TPageWeb> page(this);
    const bool ok = saisie.exec() == TDialogueBase::ResultatOk;
    if (!page || !ok)
        return false;
    if (resultat)
        *resultat = saisie.Valeur();
    return true;
}

QWebEngineView* NouvelleVueWeb(QWidget* parent)
{
    auto* vue = new QWebEngineView(parent);
    vue->setPage(new TPageWeb(vue));
    return vue;
}

} // namespace plat
