#include "platform/Horloge.h"

#include <chrono>

namespace plat {

namespace {
std::function<HeureLocale()> gHorloge;
std::function<std::int64_t()> gSecondes;
std::function<int()> gGenerateur;
unsigned long gEtat = 1;

HeureLocale HeureSysteme()
{
    using namespace std::chrono;
    auto maintenant = system_clock::now();
    std::time_t t = system_clock::to_time_t(maintenant);
    std::tm tm{};
    localtime_r(&t, &tm);
    HeureLocale h;
    h.annee = tm.tm_year + 1900;
    h.mois = tm.tm_mon + 1;
    h.jour = tm.tm_mday;
    h.heure = tm.tm_hour;
    h.minute = tm.tm_min;
    h.seconde = tm.tm_sec;
    h.millisecondes = static_cast<int>(duration_cast<milliseconds>(maintenant.time_since_epoch()).count() % 1000);
    h.jourSemaine = tm.tm_wday;
    return h;
}
} // namespace

HeureLocale MaintenantLocal()
{
    return gHorloge ? gHorloge() : HeureSysteme();
}

std::int64_t SecondesEpoch()
{
    if (gSecondes)
        return gSecondes();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch()).count();
}

void InstalleHorloge(std::function<HeureLocale()> horloge, std::function<std::int64_t()> secondes)
{
    gHorloge = std::move(horloge);
    gSecondes = std::move(secondes);
}

void GraineAleatoire(unsigned graine)
{
    gEtat = graine;
}

void GraineDepuisHorloge()
{
    GraineAleatoire(static_cast<unsigned>(SecondesEpoch()));
}

int Aleatoire()
{
    if (gGenerateur)
        return gGenerateur();
    // The portable generator of the C standard's example.
    gEtat = gEtat * 1103515245UL + 12345UL;
    return static_cast<int>((gEtat / 65536UL) % 32768UL);
}

void InstalleAleatoire(std::function<int()> generateur)
{
    gGenerateur = std::move(generateur);
}

} // namespace plat
