#pragma once
// The web page of the program's web views. Its script's questions are the program's own, in
// French: an alert is an information and a confirmation a Yes/No question of the message
// service, a prompt the program's input dialog, and the engine's "leave this page?" question a
// Yes/No question in French. Each is titled after the view's window ("Question de la page" when
// it has no title) and shows the page's text as plain text, bounded in length.
#include <QWebEnginePage>

class QWebEngineView;
class QWidget;

namespace plat {

class TPageWeb : public QWebEnginePage {
    Q_OBJECT
public:
    explicit TPageWeb(QObject* parent = nullptr);

protected:
    void javaScriptAlert(const QUrl& origine, const QString& texte) override;
    bool javaScriptConfirm(const QUrl& origine, const QString& texte) override;
    bool javaScriptPrompt(const QUrl& origine, const QString& texte, const QString& valeur,
                          QString* resultat) override;

private:
    // The title of the questions: the title of the view's nearest titled parent.
    QString TitreQuestions() const;
};

// A web view showing a TPageWeb, child of `parent`. Its context menu keeps, of the engine's
// entries, those that work in the program (navigation, editing, copies), in French; the others
// (saving, the page's source, new windows, downloads, media controls) are left out.
QWebEngineView* NouvelleVueWeb(QWidget* parent);

} // namespace plat
