#include "dossier/ReserveBlocs.h"

#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VT_ASAN_BLOCS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_ASAN_BLOCS 1
#endif
#endif
#ifdef VT_ASAN_BLOCS
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr std::size_t Pas = 16;          // classes of 16, 32, … bytes
constexpr std::size_t Classes = 32;      // up to 512 bytes
constexpr std::size_t TailleMorceau = 64 * 1024;

// Under AddressSanitizer a block on a free list is poisoned, so that an object used after its
// deletion is still caught.
#ifdef VT_ASAN_BLOCS
void Empoisonne(void* bloc, std::size_t taille)
{
    __asan_poison_memory_region(bloc, taille);
}
void Desempoisonne(void* bloc, std::size_t taille)
{
    __asan_unpoison_memory_region(bloc, taille);
}
#else
void Empoisonne(void*, std::size_t) {}
void Desempoisonne(void*, std::size_t) {}
#endif

struct Libre {
    Libre* suivant;
};

// A chunk starts with the link to the chunk taken before it.
struct Morceau {
    Morceau* precedent;
};
constexpr std::size_t EnteteMorceau = (sizeof(Morceau) + Pas - 1) / Pas * Pas;

// Trivially destroyed, so that blocks given back while the thread ends (after the guard
// below) do not touch a destroyed object.
struct Reserve {
    Libre* libres[Classes];
    char* courant;
    std::size_t reste;
    Morceau* morceaux;
    bool finie;
};
constinit thread_local Reserve reserve{};

// Chunks of the threads that ended: their blocks may still be in use elsewhere, and are given
// back to the free lists of the threads that drop them.
std::mutex& MutexOrphelins()
{
    static std::mutex m;
    return m;
}
Morceau*& Orphelins()
{
    static Morceau* m = nullptr;
    return m;
}

// At the end of a thread, its chunks join the orphans; later blocks go to the general allocator.
struct Gardien {
    ~Gardien()
    {
        Reserve& r = reserve;
        r.finie = true;
        if (!r.morceaux)
            return;
        Morceau* dernier = r.morceaux;
        while (dernier->precedent)
            dernier = dernier->precedent;
        std::lock_guard<std::mutex> verrou(MutexOrphelins());
        dernier->precedent = Orphelins();
        Orphelins() = r.morceaux;
        r.morceaux = nullptr;
    }
};

// A new chunk for the thread's reserve, or for the late reserve (then among the orphans at once).
void NouveauMorceau(Reserve& r, bool tardive)
{
    auto* m = static_cast<Morceau*>(::operator new(TailleMorceau));
    if (tardive) {
        m->precedent = Orphelins();
        Orphelins() = m;
    } else {
        static thread_local Gardien gardien;
        (void)gardien;
        m->precedent = r.morceaux;
        r.morceaux = m;
    }
    r.courant = reinterpret_cast<char*>(m) + EnteteMorceau;
    r.reste = TailleMorceau - EnteteMorceau;
}

void* Alloue(Reserve& r, std::size_t c, bool tardive)
{
    if (Libre* l = r.libres[c]) {
        Desempoisonne(l, (c + 1) * Pas);
        r.libres[c] = l->suivant;
        // The next block of the list is read at the next call: fetched while the caller works.
        __builtin_prefetch(l->suivant, 1);
        return l;
    }
    const std::size_t t = (c + 1) * Pas;
    if (r.reste < t)
        NouveauMorceau(r, tardive);
    void* bloc = r.courant;
    r.courant += t;
    r.reste -= t;
    return bloc;
}

} // namespace

namespace detail {

void* AlloueBloc(std::size_t taille)
{
    if (taille == 0 || taille > Pas * Classes)
        return ::operator new(taille);
    const std::size_t c = (taille - 1) / Pas;
    Reserve& r = reserve;
    if (!r.finie)
        return Alloue(r, c, false);
    // While the thread ends: one reserve shared by such threads, its chunks among the orphans.
    static Reserve tardive{};
    std::lock_guard<std::mutex> verrou(MutexOrphelins());
    return Alloue(tardive, c, true);
}

void LibereBloc(void* bloc, std::size_t taille) noexcept
{
    if (!bloc)
        return;
    if (taille == 0 || taille > Pas * Classes) {
        ::operator delete(bloc);
        return;
    }
    Reserve& r = reserve;
    // Once the thread's reserve is closed, the block stays where it is: its chunk is among
    // the orphans.
    if (r.finie)
        return;
    const std::size_t c = (taille - 1) / Pas;
    auto* l = static_cast<Libre*>(bloc);
    l->suivant = r.libres[c];
    r.libres[c] = l;
    Empoisonne(l, (c + 1) * Pas);
}

} // namespace detail
