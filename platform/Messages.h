#pragma once
// The one message service: every message box of the program goes through it.
// Texts are 8-bit (Windows-1252) program text: a UTF-8 literal does not compile (VueAnsi).
#include "platform/TexteAnsi.h"

namespace plat {

enum class GenreMessage { Information, Avertissement, Erreur, Question };
enum class ReponseQuestion { Oui, Non, Annuler };

// Installed service (platform/Services.h). The default shows nothing and answers No.
class ServiceMessages {
public:
    virtual ~ServiceMessages() = default;
    virtual void Information(VueAnsi /*titre*/, VueAnsi /*texte*/) {}
    virtual void Avertissement(VueAnsi /*titre*/, VueAnsi /*texte*/) {}
    virtual void Erreur(VueAnsi /*titre*/, VueAnsi /*texte*/) {}
    // Yes/No question; true for Yes.
    virtual bool Question(VueAnsi /*titre*/, VueAnsi /*texte*/) { return false; }
    // Yes/No/Cancel question. The default asks the Yes/No question (never Cancel).
    virtual ReponseQuestion QuestionAnnulable(VueAnsi titre, VueAnsi texte)
    {
        return Question(titre, texte) ? ReponseQuestion::Oui : ReponseQuestion::Non;
    }
};

// The installed message service.
ServiceMessages& Messages();

} // namespace plat
