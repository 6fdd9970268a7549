#pragma once
// Qt side of the platform layer: message boxes, event pump and queued calls on the GUI thread,
// and the widget-boundary conversions. `main` installs the services once the QApplication exists.
#include <QString>
#include <string_view>

#include "platform/Messages.h"
#include "platform/Pompe.h"

namespace plat {

// Message boxes over the active window; a question's default button is its first, "Oui".
class ServiceMessagesQt : public ServiceMessages {
public:
    void Information(std::string_view titre, std::string_view texte) override;
    void Avertissement(std::string_view titre, std::string_view texte) override;
    void Erreur(std::string_view titre, std::string_view texte) override;
    bool Question(std::string_view titre, std::string_view texte) override;
    ReponseQuestion QuestionAnnulable(std::string_view titre, std::string_view texte) override;
};

// The application's event loop: pending events processed, calls queued on the GUI thread.
class ServicePompeQt : public ServicePompe {
public:
    void TraiteMessagesEnAttente() override;
    void PosteAppel(std::function<void()> appel) override;
};

// Widget-boundary conversions of 8-bit program text (Windows-1252).
QString VersQString(std::string_view ansi);
std::string DepuisQString(const QString& s);

} // namespace plat
