#pragma once
// Scripted message service: records every message and answers questions from a script (No when
// the script is empty). Install it with plat::ServiceInstalle<plat::ServiceMessages>. A message
// showing a path built with backslashes fails the test: the program shows paths in the system's
// form ("/").
#include <deque>
#include <string>
#include <vector>

#include "platform/Messages.h"

namespace vttest {

class FauxServiceMessages : public plat::ServiceMessages {
public:
    struct Message {
        plat::GenreMessage genre;
        std::string titre, texte;
    };
    void Information(std::string_view titre, std::string_view texte) override;
    void Avertissement(std::string_view titre, std::string_view texte) override;
    void Erreur(std::string_view titre, std::string_view texte) override;
    bool Question(std::string_view titre, std::string_view texte) override;
    // Answers from `reponsesAnnulables`; when it is empty, as Question.
    plat::ReponseQuestion QuestionAnnulable(std::string_view titre, std::string_view texte) override;

    std::vector<Message> messages;
    // Set by a test whose messages show, as the user gave it, a path written with backslashes.
    bool antislashPermis = false;
    std::deque<bool> reponses;
    std::deque<plat::ReponseQuestion> reponsesAnnulables;

private:
    void Enregistre(plat::GenreMessage genre, std::string_view titre, std::string_view texte);
};

} // namespace vttest
