#pragma once
// Fixed clock and scripted generator. Install them with plat::ServiceInstalle<plat::ServiceHorloge>
// and plat::ServiceInstalle<plat::ServiceAleatoire>.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Horloge.h"

namespace vttest {

// Gives `heure` and `secondes`; what is left unset comes from the system clock.
class HorlogeFixe : public plat::ServiceHorloge {
public:
    HorlogeFixe() = default;
    HorlogeFixe(std::optional<plat::HeureLocale> h, std::optional<std::int64_t> s) : heure(h), secondes(s) {}

    plat::HeureLocale MaintenantLocal() override { return heure ? *heure : ServiceHorloge::MaintenantLocal(); }
    std::int64_t SecondesEpoch() override { return secondes ? *secondes : ServiceHorloge::SecondesEpoch(); }

    std::optional<plat::HeureLocale> heure;
    std::optional<std::int64_t> secondes;
};

// Draws each number from `suivant`.
class AleatoireScripte : public plat::ServiceAleatoire {
public:
    explicit AleatoireScripte(std::function<int()> f) : suivant(std::move(f)) {}
    int Suivant() override { return suivant(); }

    std::function<int()> suivant;
};

} // namespace vttest
