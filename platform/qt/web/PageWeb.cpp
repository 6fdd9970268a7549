#include "platform/qt/web/PageWeb.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QWebEngineView>

#include "platform/Messages.h"
#include "platform/Textes.h"
#include "platform/qt/DialogueSaisie.h"
#include "platform/qt/QtPlatform.h"

namespace plat {

namespace {

using namespace litteraux;

// The engine's "leave this page?" question: a confirmation of this English text of its own (the
// engine gives the page no say in the text).
bool EstQuestionDepart(const QString& texte)
{
    return texte == QCoreApplication::translate(
                        "QWebEnginePage",
                        "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

// The engine's context-menu entries kept, with their French texts.
struct EntreeMenuWeb {
    QWebEnginePage::WebAction action;
    std::string_view texte;
};
constexpr EntreeMenuWeb EntreesMenuWeb[] = {
    {QWebEnginePage::Back, "Précédent"_ansi},
    {QWebEnginePage::Forward, "Suivant"},
    {QWebEnginePage::Reload, "Actualiser"},
    {QWebEnginePage::Undo, "Annuler"},
    {QWebEnginePage::Redo, "Rétablir"_ansi},
    {QWebEnginePage::Cut, "Couper"},
    {QWebEnginePage::Copy, "Copier"},
    {QWebEnginePage::Paste, "Coller"},
    {QWebEnginePage::PasteAndMatchStyle, "Coller sans la mise en forme"},
    {QWebEnginePage::SelectAll, "Tout sélectionner"_ansi},
    {QWebEnginePage::CopyLinkToClipboard, "Copier l'adresse du lien"},
    {QWebEnginePage::CopyImageToClipboard, "Copier l'image"},
    {QWebEnginePage::CopyImageUrlToClipboard, "Copier l'adresse de l'image"},
    {QWebEnginePage::CopyMediaUrlToClipboard, "Copier l'adresse du média"_ansi},
};

// Leaves in the engine's menu only the entries of EntreesMenuWeb, in its order and in French; a
// separator stays only between two of them.
void GardeEntreesConnues(QMenu& menu, QWebEnginePage& page)
{
    QList<QAction*> gardees;   // nullptr: a separator
    bool separe = false;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            separe = !gardees.isEmpty();
            continue;
        }
        for (const EntreeMenuWeb& e : EntreesMenuWeb)
            if (page.action(e.action) == a) {
                a->setText(VersQString(e.texte));
                if (separe)
                    gardees << nullptr;
                separe = false;
                gardees << a;
                break;
            }
    }
    // The page's actions are the page's: only the menu's own ones go.
    menu.clear();
    for (QAction* a : gardees) {
        if (a)
            menu.addAction(a);
        else
            menu.addSeparator();
    }
}

class TVueWeb : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        QMenu* menu = createStandardContextMenu();   // deletes itself once closed
        if (!menu)
            return;
        GardeEntreesConnues(*menu, *page());
        if (menu->isEmpty()) {
            delete menu;
            return;
        }
        menu->popup(e->globalPos());
    }
};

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
    auto* vue = new TVueWeb(parent);
    vue->setPage(new TPageWeb(vue));
    return vue;
}

} // namespace plat
