#pragma once
// Preview of a page as the local site renders it: a non-modal window that holds a web view
// and a close button, sized to 8/9 of the screen and centred on its owner, kept within the
// screen. The close button and Escape hide it; it lives until its owner is destroyed. When the
// site cannot be reached the view shows a French page saying so; an engine that stops is
// reported by an error message. The page's questions are the program's own (plat::TPageWeb).
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QPushButton;
class QWebEngineView;
class TStructureQRB;

class TFenApercuTheme : public QWidget {
    Q_OBJECT
public:
    // Navigates to the URL at once.
    TFenApercuTheme(QWidget* proprietaire, const std::string& url);

    // Calls `suite` at the end of every page load with its outcome (true: loaded).
    void SurChargement(std::function<void(bool ok)> suite);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void AffichePageInjoignable();

    std::string url_;

    // The controls, each named after its field.
    QWebEngineView* Navigateur = nullptr;
    QPushButton* btnFermer = nullptr;
};

// Sets the viewed theme of a screen QRB: "Mobile" writes Theme=Mobile in its tpl_general,
// anything else deletes Theme; then the file is written. Inchange when the QRB already holds
// that theme (nothing written).
enum class ResultatTheme { Inchange, Enregistre, EchecEcriture };
ResultatTheme AppliqueThemeVisualise(TStructureQRB& document, std::string_view theme);
