#pragma once
// The real copy stage, with a hook on its journal lines as its worker thread gives them (a test
// stops a server or fills a disk at a chosen point of the copy).
#include <functional>
#include <string>
#include <utility>

#include "publish/EtapeCopieArchives.h"

namespace vttest {

class EtapeCopieEspionnee : public synchro::EtapeCopie {
public:
    void Copie(const synchro::TDemandeCopie& d, std::function<void(const std::string&)> journal,
               std::function<void(const publish::ProgressionCopie&)> progression,
               std::function<void(bool)> fin) override
    {
        etape.Copie(
            d,
            [this, journal](const std::string& ligne) {
                if (surLigne)
                    surLigne(ligne);
                journal(ligne);
            },
            std::move(progression), std::move(fin));
    }
    // Before the stage: the stage's destruction waits for its copy, whose lines still call it.
    std::function<void(const std::string&)> surLigne;
    synchro::TEtapeCopieArchives etape;
};

} // namespace vttest
