#pragma once
// Injectable clock (local time with milliseconds) and the program's pseudo-random generator.
#include <cstdint>

namespace plat {

struct HeureLocale {
    int annee = 1970, mois = 1, jour = 1;    // mois 1-12
    int heure = 0, minute = 0, seconde = 0, millisecondes = 0;
    int jourSemaine = 4;                      // 0 = Sunday
};

// Installed service (platform/Services.h). The default reads the system clock.
class ServiceHorloge {
public:
    virtual ~ServiceHorloge() = default;
    virtual HeureLocale MaintenantLocal();
    // Seconds since the epoch.
    virtual std::int64_t SecondesEpoch();
};

// Installed service (platform/Services.h). The default draws from the C-style generator that
// GraineAleatoire seeds.
class ServiceAleatoire {
public:
    virtual ~ServiceAleatoire() = default;
    // 0..32767.
    virtual int Suivant();
};

// The installed clock.
HeureLocale MaintenantLocal();
// Seconds since the epoch (what the generator is seeded with).
std::int64_t SecondesEpoch();

// Reseeds the C-style generator (whatever generator is installed).
void GraineAleatoire(unsigned graine);
// Reseeds from the clock in seconds.
void GraineDepuisHorloge();
// Next number of the installed generator.
int Aleatoire();

} // namespace plat
