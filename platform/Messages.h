#pragma once
// The one message service: every message box of the program goes through it.
// Texts are 8-bit (Windows-1252) program text.
#include <deque>
#include <string>
#include <vector>

namespace plat {

enum class GenreMessage { Information, Avertissement, Erreur, Question };

class ServiceMessages {
public:
    virtual ~ServiceMessages() = default;
    virtual void Information(const std::string& titre, const std::string& texte) = 0;
    virtual void Avertissement(const std::string& titre, const std::string& texte) = 0;
    virtual void Erreur(const std::string& titre, const std::string& texte) = 0;
    // Yes/No question; true for Yes.
    virtual bool Question(const std::string& titre, const std::string& texte) = 0;
};

// The installed service (a silent one that answers No until a GUI or a test installs its own).
ServiceMessages& Messages();
// Not owned; nullptr restores the silent service.
void InstalleServiceMessages(ServiceMessages* service);

// Test double: records every message and answers questions from a script (No when empty).
class FauxServiceMessages : public ServiceMessages {
public:
    struct Message {
        GenreMessage genre;
        std::string titre, texte;
    };
    FauxServiceMessages();   // installs itself
    ~FauxServiceMessages() override;   // restores the silent service
    void Information(const std::string& titre, const std::string& texte) override;
    void Avertissement(const std::string& titre, const std::string& texte) override;
    void Erreur(const std::string& titre, const std::string& texte) override;
    bool Question(const std::string& titre, const std::string& texte) override;

    std::vector<Message> messages;
    std::deque<bool> reponses;
};

} // namespace plat
