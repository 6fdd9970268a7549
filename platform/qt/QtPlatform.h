#pragma once
// Qt side of the platform layer: message boxes, event pump and queued calls on the GUI thread,
// and the widget-boundary conversions. `main` installs the services once the QApplication exists.
#include <QString>
#include <string_view>

#include "platform/Messages.h"
#include "platform/Pompe.h"
#include "platform/TexteAnsi.h"

namespace plat {

// Message boxes over the active window; a question's default button is its first, "Oui". Texts
// are shown as plain text: a name or a page's text that looks like markup is shown as typed.
class ServiceMessagesQt : public ServiceMessages {
public:
    void Information(VueAnsi titre, VueAnsi texte) override;
    void Avertissement(VueAnsi titre, VueAnsi texte) override;
    void Erreur(VueAnsi titre, VueAnsi texte) override;
    bool Question(VueAnsi titre, VueAnsi texte) override;
    ReponseQuestion QuestionAnnulable(VueAnsi titre, VueAnsi texte) override;
};

// The application's event loop: pending events processed, calls queued on the GUI thread.
class ServicePompeQt : public ServicePompe {
public:
    void TraiteMessagesEnAttente() override;
    void PosteAppel(std::function<void()> appel) override;
};

// Widget-boundary conversions of 8-bit program text (Windows-1252).
QString VersQString(VueAnsi ansi);
std::string DepuisQString(const QString& s);

// A text from outside the program (a web page's question) as a message shows it: line ends as
// "\n", other control characters as spaces, cut after `maxLignes` lines or `maxCaracteres`
// characters with "…" where it was cut (a character outside the BMP is never split).
QString TexteExterieurBorne(const QString& texte, int maxCaracteres = 2000, int maxLignes = 30);

} // namespace plat
