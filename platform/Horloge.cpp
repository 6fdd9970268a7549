/*
 * Free functions forward to whichever clock or generator is installed, while the default services
 * read the system clock and advance one process-wide state. Seeding writes that state directly, so
 * it steers only a generator that draws from it.
 */
#include "platform/Horloge.h"

#include <chrono>
#include <ctime>

#include "platform/Services.h"

namespace plat {

namespace {
// State of the C-style generator, shared by the whole process as the C library's is.
unsigned long gEtat = 1;
} // namespace

HeureLocale ServiceHorloge::MaintenantLocal()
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
    // Taken from the same reading as the fields above, so a second passing between two readings
    // cannot mismatch them.
    h.millisecondes = static_cast<int>(duration_cast<milliseconds>(maintenant.time_since_epoch()).count() % 1000);
    h.jourSemaine = tm.tm_wday;
    return h;
}

std::int64_t ServiceHorloge::SecondesEpoch()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch()).count();
}

int ServiceAleatoire::Suivant()
{
    // The portable generator of the C standard's example.
    gEtat = gEtat * 1103515245UL + 12345UL;
    // Bits 16 to 30, the same whatever the width of unsigned long: state 1 becomes 1103527590 and
    // yields 16838.
    return static_cast<int>((gEtat / 65536UL) % 32768UL);
}

HeureLocale MaintenantLocal()
{
    return Service<ServiceHorloge>().MaintenantLocal();
}

std::int64_t SecondesEpoch()
{
    return Service<ServiceHorloge>().SecondesEpoch();
}

void GraineAleatoire(unsigned graine)
{
    gEtat = graine;
}

void GraineDepuisHorloge()
{
    // Two calls within the same second restart the same sequence.
    GraineAleatoire(static_cast<unsigned>(SecondesEpoch()));
}

int Aleatoire()
{
    return Service<ServiceAleatoire>().Suivant();
}

} // namespace plat
