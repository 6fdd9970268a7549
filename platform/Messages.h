#pragma once
// The one message service: every message box of the program goes through it.
// Texts are 8-bit (Windows-1252) program text.
#include <string_view>

namespace plat {

enum class GenreMessage { Information, Avertissement, Erreur, Question };
enum class ReponseQuestion { Oui, Non, Annuler };

// Installed service (platform/Services.h). The default shows nothing and answers No.
class ServiceMessages {
public:
    virtual ~ServiceMessages() = default;
    virtual void Information(std::string_view /*titre*/, std::string_view /*texte*/) {}
    virtual void Avertissement(std::string_view /*titre*/, std::string_view /*texte*/) {}
    virtual void Erreur(std::string_view /*titre*/, std::string_view /*texte*/) {}
    // Yes/No question; true for Yes.
    virtual bool Question(std::string_view /*titre*/, std::string_view /*texte*/) { return false; }
    // Yes/No/Cancel question. The default asks the Yes/No question (never Cancel).
    virtual ReponseQuestion QuestionAnnulable(std::string_view titre, std::string_view texte)
    {
        return Question(titre, texte) ? ReponseQuestion::Oui : ReponseQuestion::Non;
    }
};

// The installed message service.
ServiceMessages& Messages();

} // namespace plat
