#pragma once
// Preview of a page as the local site renders it: a non-modal window that holds a web view
// filling it, sized to 8/9 of the screen and centred on its owner. Closing it hides it; it
// lives until its owner is destroyed.
#include <QWidget>
#include <string>
#include <string_view>

class QWebEngineView;
class TStructureQRB;

class TFenApercuTheme : public QWidget {
    Q_OBJECT
public:
    // Navigates to the URL at once.
    TFenApercuTheme(QWidget* proprietaire, const std::string& url);

    QWebEngineView* Navigateur = nullptr;
};

// Sets the viewed theme of a screen QRB: "Mobile" writes Theme=Mobile in its tpl_general,
// anything else deletes Theme; then the file is written. Inchange when the QRB already holds
// that theme (nothing written).
enum class ResultatTheme { Inchange, Enregistre, EchecEcriture };
ResultatTheme AppliqueThemeVisualise(TStructureQRB& document, std::string_view theme);
