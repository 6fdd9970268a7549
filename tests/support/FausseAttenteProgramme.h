#pragma once
// Recording double of the window's side of a wait for another program's save: what was said,
// how often the wait was kept drawn, and a scripted stop. Install it with
// plat::ServiceInstalle<plat::ServiceAttenteProgramme>.
#include <functional>
#include <string>
#include <vector>

#include "platform/AttenteProgramme.h"

namespace vttest {

class FausseAttenteProgramme : public plat::ServiceAttenteProgramme {
public:
    void Annonce(plat::VueAnsi texte, bool annulable) override
    {
        annonces.emplace_back(texte);
        annulables.push_back(annulable);
        if (aLAnnonce)
            aLAnnonce();
    }
    bool Patiente() override
    {
        ++patiences;
        return arreteApres >= 0 && patiences > arreteApres;
    }
    void Termine() override { ++fins; }

    std::vector<std::string> annonces;
    std::vector<bool> annulables;
    int patiences = 0;
    int fins = 0;
    // Patiente answers "stop" once it was called this many times (-1: never).
    int arreteApres = -1;
    // Run at each Annonce (a test lets the other program go there).
    std::function<void()> aLAnnonce;
};

} // namespace vttest
