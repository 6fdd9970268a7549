#pragma once
// Shared by the editor dialog tests: the scripted message service and system colour dialog,
// and acting on a dialog once its exec() runs.
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dossier/GestionnaireBDD.h"
#include "inspector/qt/DialogueCouleurSysteme.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "support/FauxServiceMessages.h"

struct MessagesEditeurs : vttest::FauxServiceMessages {
    plat::ServiceInstalle<plat::ServiceMessages> installe{this};
};

// Answers the system colour dialog with the scripted colours (cancelled when none is left).
struct FausseCouleurSysteme : TDialogueCouleurSysteme {
    std::optional<std::int32_t> Choisit(QWidget*, std::int32_t couleur) override
    {
        ouvertureSur.push_back(couleur);
        if (reponses.empty())
            return std::nullopt;
        const std::int32_t c = reponses.front();
        reponses.erase(reponses.begin());
        return c;
    }
    std::vector<std::int32_t> reponses;
    std::vector<std::int32_t> ouvertureSur;
    plat::ServiceInstalle<TDialogueCouleurSysteme> installe{this};
};

// Runs `action` from the event loop that the next exec() starts.
inline void PendantExec(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

// A database description installed for a test's scope: tables with their (full name, type
// letter) fields.
struct BaseDeTest {
    using Champs = std::vector<std::pair<const char*, const char*>>;
    explicit BaseDeTest(const std::vector<std::pair<const char*, Champs>>& tables)
    {
        for (const auto& [nom, champs] : tables) {
            auto t = std::make_unique<TTableBDD>(nom);
            for (const auto& [champ, type] : champs) {
                auto c = std::make_unique<TChampBDD>(t.get());
                c->Nom = champ;
                c->Type = type;
                t->Champs.push_back(std::move(c));
            }
            bdd.Tables.push_back(std::move(t));
        }
        GestionnaireBDD = &bdd;
    }
    ~BaseDeTest() { GestionnaireBDD = nullptr; }
    TGestionnaireBDD bdd{"d"};
};
