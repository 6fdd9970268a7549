/*
 * Splits an eight-digit date by integer division and appends its parts to the program name.
 */
#include "shell/AProposDe.h"

#include "shell/TextesAttente.h"

namespace shell {

std::string TexteNomVersionAPropos(long dateConstruction)
{
    const long annee = dateConstruction / 10000 % 100;
    const long mois = dateConstruction / 100 % 100;
    const long jour = dateConstruction % 100;
    std::string texte(textes::shell::NomApplicationAPropos);
    // Only the year is padded: 20050608 gives "05-6 (8)".
    if (annee < 10)
        texte += '0';
    texte += std::to_string(annee) + "-" + std::to_string(mois) + " (" + std::to_string(jour) + ")";
    return texte;
}

} // namespace shell
