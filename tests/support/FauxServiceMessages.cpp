/*
 * The message kinds all go through Enregistre, which checks the title and text, then stores them
 * in one list in order of display. The two question forms then take their answer from separate
 * queues, so scripting one does not feed the other.
 */
#include "support/FauxServiceMessages.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

namespace vttest {

namespace {

// The cast matters: std::isalnum is undefined for a negative char. Bytes from 0x80 up count as
// name characters, for accented letters.
bool CaractereDeNom(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0x80 || c == '.' || c == '_' || c == '-' || c == '~';
}

// A backslash between two characters of names, as in a path built with it (system\config); not
// one named alone ("(\)", "« \ »").
bool CheminAvecAntislash(std::string_view texte)
{
    // Starting at 1 with `i + 1 < size` keeps both neighbours in range, even for an empty text.
    // "C:\temp" passes, since ':' is no name character; "C:\temp\a" is caught at its second
    // backslash.
    for (size_t i = 1; i + 1 < texte.size(); ++i)
        if (texte[i] == '\\' && CaractereDeNom(texte[i - 1]) && (CaractereDeNom(texte[i + 1]) || texte[i + 1] == '\\'))
            return true;
    return false;
}

} // namespace

void FauxServiceMessages::Enregistre(plat::GenreMessage genre, plat::VueAnsi titre, plat::VueAnsi texte)
{
    // ADD_FAILURE does not stop the test, so the message is still recorded.
    if (!antislashPermis && (CheminAvecAntislash(titre) || CheminAvecAntislash(texte)))
        ADD_FAILURE() << "message shows a path with \\ (not in the system's form): " << titre << ": " << texte;
    if (plat::ContientUtf8(titre) || plat::ContientUtf8(texte))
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
    // Tested before recording: with no scripted answer, the base class handles the whole call.
    if (reponsesAnnulables.empty())
        return ServiceMessages::QuestionAnnulable(titre, texte);
    Enregistre(plat::GenreMessage::Question, titre, texte);
    plat::ReponseQuestion r = reponsesAnnulables.front();
    reponsesAnnulables.pop_front();
    return r;
}

} // namespace vttest
