#pragma once
// Injectable clock (local time with milliseconds) and the program's pseudo-random generator.
#include <cstdint>
#include <ctime>
#include <functional>

namespace plat {

struct HeureLocale {
    int annee = 1970, mois = 1, jour = 1;    // mois 1-12
    int heure = 0, minute = 0, seconde = 0, millisecondes = 0;
    int jourSemaine = 4;                      // 0 = Sunday
};

HeureLocale MaintenantLocal();
// Seconds since the epoch (what the generator is seeded with).
std::int64_t SecondesEpoch();

// Tests install a fixed clock; an empty function restores the real one.
void InstalleHorloge(std::function<HeureLocale()> horloge, std::function<std::int64_t()> secondes = {});

// The C-style generator: Graine() reseeds, Suivant() gives 0..32767.
void GraineAleatoire(unsigned graine);
// Reseeds from the clock in seconds.
void GraineDepuisHorloge();
int Aleatoire();
// Tests install a scripted generator; an empty function restores the real one.
void InstalleAleatoire(std::function<int()> generateur);

} // namespace plat
