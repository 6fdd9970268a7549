#include "support/FauxServiceMessages.h"

#include <gtest/gtest.h>

#include <cctype>

namespace vttest {

namespace {

bool CaractereDeNom(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0x80 || c == '.' || c == '_' || c == '-' || c == '~';
}

// A backslash between two characters of names, as in a path built with it (system\config); not
// one named alone ("(\)", "« \ »").
bool CheminAvecAntislash(std::string_view texte)
{
    for (size_t i = 1; i + 1 < texte.size(); ++i)
        if (texte[i] == '\\' && CaractereDeNom(texte[i - 1]) && (CaractereDeNom(texte[i + 1]) || texte[i + 1] == '\\'))
            return true;
    return false;
}

} // namespace

void FauxServiceMessages::Enregistre(plat::GenreMessage genre, std::string_view titre, std::string_view texte)
{
    if (!antislashPermis && (CheminAvecAntislash(titre) || CheminAvecAntislash(texte)))
        ADD_FAILURE() << "message shows a path with \\ (not in the system's form): " << titre << ": " << texte;
    messages.push_back({genre, std::string(titre), std::string(texte)});
}

void FauxServiceMessages::Information(std::string_view titre, std::string_view texte)
{
    Enregistre(plat::GenreMessage::Information, titre, texte);
}

void FauxServiceMessages::Avertissement(std::string_view titre, std::string_view texte)
{
    Enregistre(plat::GenreMessage::Avertissement, titre, texte);
}

void FauxServiceMessages::Erreur(std::string_view titre, std::string_view texte)
{
    Enregistre(plat::GenreMessage::Erreur, titre, texte);
}

bool FauxServiceMessages::Question(std::string_view titre, std::string_view texte)
{
    Enregistre(plat::GenreMessage::Question, titre, texte);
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
    Enregistre(plat::GenreMessage::Question, titre, texte);
    plat::ReponseQuestion r = reponsesAnnulables.front();
    reponsesAnnulables.pop_front();
    return r;
}

} // namespace vttest
