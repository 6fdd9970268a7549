#include "support/FauxServiceMessages.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/CodePage.h"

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

// The UTF-8 form of a character of the code page ("Ã©" for "é", "â€™" for "’"): UTF-8 text shown
// as 8-bit text, which no French message holds.
bool Utf8CommeAnsi(std::string_view texte)
{
    const auto octet = [&](size_t i) { return i < texte.size() ? static_cast<unsigned char>(texte[i]) : 0; };
    const auto suite = [&](size_t i) { return octet(i) >= 0x80 && octet(i) <= 0xBF; };
    for (size_t i = 0; i < texte.size(); ++i) {
        const unsigned char c = octet(i);
        if ((c == 0xC2 || c == 0xC3 || c == 0xC5) && suite(i + 1))
            return true;
        if (c == 0xE2 && (octet(i + 1) == 0x80 || octet(i + 1) == 0x82 || octet(i + 1) == 0x84) && suite(i + 2))
            return true;
    }
    return false;
}

} // namespace

void FauxServiceMessages::Enregistre(plat::GenreMessage genre, plat::VueAnsi titre, plat::VueAnsi texte)
{
    if (!antislashPermis && (CheminAvecAntislash(titre) || CheminAvecAntislash(texte)))
        ADD_FAILURE() << "message shows a path with \\ (not in the system's form): " << titre << ": " << texte;
    if (Utf8CommeAnsi(titre) || Utf8CommeAnsi(texte))
        ADD_FAILURE() << "message shows UTF-8 as 8-bit text (a UTF-8 text where program text is expected): "
                      << plat::AnsiVersUtf8(titre) << ": " << plat::AnsiVersUtf8(texte);
    messages.push_back({genre, std::string(titre), std::string(texte)});
}

void FauxServiceMessages::Information(plat::VueAnsi titre, plat::VueAnsi texte)
{
    Enregistre(plat::GenreMessage::Information, titre, texte);
}

void FauxServiceMessages::Avertissement(plat::VueAnsi titre, plat::VueAnsi texte)
{
    Enregistre(plat::GenreMessage::Avertissement, titre, texte);
}

void FauxServiceMessages::Erreur(plat::VueAnsi titre, plat::VueAnsi texte)
{
    Enregistre(plat::GenreMessage::Erreur, titre, texte);
}

bool FauxServiceMessages::Question(plat::VueAnsi titre, plat::VueAnsi texte)
{
    Enregistre(plat::GenreMessage::Question, titre, texte);
    if (reponses.empty())
        return false;
    bool r = reponses.front();
    reponses.pop_front();
    return r;
}

plat::ReponseQuestion FauxServiceMessages::QuestionAnnulable(plat::VueAnsi titre, plat::VueAnsi texte)
{
    if (reponsesAnnulables.empty())
        return ServiceMessages::QuestionAnnulable(titre, texte);
    Enregistre(plat::GenreMessage::Question, titre, texte);
    plat::ReponseQuestion r = reponsesAnnulables.front();
    reponsesAnnulables.pop_front();
    return r;
}

} // namespace vttest
