/*
 * Keeps the tip texts in a static table and decides by two random draws whether a start shows one.
 */
#include "shell/AstucesDemarrage.h"

#include "platform/Horloge.h"
#include "shell/TextesDemarrage.h"

namespace shell {

namespace tx = textes::demarrage;

const TAstuce& Astuce(int numero)
{
    static const TAstuce astuces[NombreAstuces] = {
        {tx::Astuce0Ligne1, tx::Astuce0Ligne2, tx::Astuce0Ligne3},
        {tx::Astuce1Ligne1, tx::Astuce1Ligne2, tx::Astuce1Ligne3},
        {tx::Astuce2Ligne1, tx::Astuce2Ligne2, tx::Astuce2Ligne3},
        {tx::Astuce3Ligne1, tx::Astuce3Ligne2, tx::Astuce3Ligne3},
    };
    const int n = numero % NombreAstuces;
    // The remainder keeps the sign of numero: -1 gives -1, brought back to 3.
    return astuces[n < 0 ? n + NombreAstuces : n];
}

std::optional<int> TireAstuceDemarrage()
{
    plat::GraineDepuisHorloge();
    // A draw of 8 goes on; a next draw of 6 then picks tip 2.
    if (plat::Aleatoire() % NombreAstuces != 0)
        return std::nullopt;
    return plat::Aleatoire() % NombreAstuces;
}

} // namespace shell
