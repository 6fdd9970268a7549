#pragma once
// Scripted message service: records every message and answers questions from a script (No when
// the script is empty). Install it with plat::ServiceInstalle<plat::ServiceMessages>. A message
// showing a path built with backslashes fails the test: the program shows paths in the system's
// form ("/"); so does one holding UTF-8 (plat::ContientUtf8: "Ã©" where "é" was meant).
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
    void Information(plat::VueAnsi titre, plat::VueAnsi texte) override;
    void Avertissement(plat::VueAnsi titre, plat::VueAnsi texte) override;
    void Erreur(plat::VueAnsi titre, plat::VueAnsi texte) override;
    bool Question(plat::VueAnsi titre, plat::VueAnsi texte) override;
    // Answers from `reponsesAnnulables`; when it is empty, as Question.
    plat::ReponseQuestion QuestionAnnulable(plat::VueAnsi titre, plat::VueAnsi texte) override;

    std::vector<Message> messages;
    // Set by a test whose messages show, as the user gave it, a path written with backslashes.
    bool antislashPermis = false;
    std::deque<bool> reponses;
    std::deque<plat::ReponseQuestion> reponsesAnnulables;

private:
    void Enregistre(plat::GenreMessage genre, plat::VueAnsi titre, plat::VueAnsi texte);
};

} // namespace vttest
