#pragma once
// A view of the transfer engine that keeps its journal, its busy state and the copy's progress.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "publish/MoteurSynchro.h"

namespace vttest {

class VueJournal : public synchro::VueSynchro {
public:
    void AjouteJournal(const std::string& ligne) override { journal.push_back(ligne); }
    void MarqueOccupe(bool o) override { occupe = o; }
    void AfficheProgression(const publish::ProgressionCopie& p) override { progressions.push_back(p); }
    // A line starts so.
    bool Contient(std::string_view debut) const
    {
        return std::any_of(journal.begin(), journal.end(), [&](const std::string& l) { return l.starts_with(debut); });
    }
    // The whole journal, a line each, for failure messages.
    std::string Texte() const
    {
        std::string r;
        for (const auto& l : journal)
            r += l + "\n";
        return r;
    }
    std::vector<std::string> journal;
    std::vector<publish::ProgressionCopie> progressions;
    bool occupe = false;
};

} // namespace vttest
