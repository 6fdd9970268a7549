/*
 * Joins the lines, then leaves quoting to formule::ConstanteChaine, a separate function despite
 * its name.
 */
#include "formula/ConstanteChaine.h"

#include "formula/TexteFormule.h"

std::string ConstanteChaine(const std::vector<std::string>& lignes)
{
    std::string texte;
    for (const std::string& ligne : lignes)
        texte += ligne;
    return formule::ConstanteChaine(texte);
}
