/*
 * Wraps a scrambled password in random text of fixed lengths, and unwraps it by position alone, so
 * both directions must use the same two lengths.
 */
#include "dossier/MotsPasseComptes.h"

#include "base/Brouillage.h"

std::string EncadreMotPasseCompte(const std::string& clair)
{
    std::string stocke = GenereChaineAleatoire(CadreAvantMotPasseCompte);
    stocke += BrouilleAvecBourrage(clair);
    stocke += GenereChaineAleatoire(CadreApresMotPasseCompte);
    return stocke;
}

std::string DecadreMotPasseCompte(const std::string& stocke)
{
    constexpr size_t cadre = CadreAvantMotPasseCompte + CadreApresMotPasseCompte;
    // At 37 characters or fewer nothing lies between the frames.
    if (stocke.size() <= cadre)
        return std::string();
    return DebrouilleAvecBourrage(stocke.substr(CadreAvantMotPasseCompte, stocke.size() - cadre));
}
