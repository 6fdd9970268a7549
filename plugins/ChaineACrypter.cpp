/*
 * Joins two random runs around the scrambled text, with no separators.
 */
#include "plugins/ChaineACrypter.h"

#include "base/Brouillage.h"

std::string ComposeChaineCryptee(const std::string& clair)
{
    return GenereChaineAleatoire(8) + BrouilleAvecBourrage(clair) + GenereChaineAleatoire(7);
}
