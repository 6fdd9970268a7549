#include "support/FauxServiceMessages.h"

namespace vttest {

void FauxServiceMessages::Information(std::string_view titre, std::string_view texte)
{
    messages.push_back({plat::GenreMessage::Information, std::string(titre), std::string(texte)});
}

void FauxServiceMessages::Avertissement(std::string_view titre, std::string_view texte)
{
    messages.push_back({plat::GenreMessage::Avertissement, std::string(titre), std::string(texte)});
}

void FauxServiceMessages::Erreur(std::string_view titre, std::string_view texte)
{
    messages.push_back({plat::GenreMessage::Erreur, std::string(titre), std::string(texte)});
}

bool FauxServiceMessages::Question(std::string_view titre, std::string_view texte)
{
    messages.push_back({plat::GenreMessage::Question, std::string(titre), std::string(texte)});
    if (reponses.empty())
        return false;
    bool r = reponses.front();
    reponses.pop_front();
    return r;
}

plat::ReponseQuestion FauxServiceMessages::QuestionAnnulable(std::string_view titre, std::string_view texte)
{
    if (reponsesAnnulables.empty())
        return ServiceMessages::QuestionAnnulable(titre, texte);
    messages.push_back({plat::GenreMessage::Question, std::string(titre), std::string(texte)});
    plat::ReponseQuestion r = reponsesAnnulables.front();
    reponsesAnnulables.pop_front();
    return r;
}

} // namespace vttest
