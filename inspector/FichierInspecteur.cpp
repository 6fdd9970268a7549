/*
 * Cuts a proposed file name out of a path and splits a dialog filter text into label and pattern
 * pairs.
 */
#include "inspector/FichierInspecteur.h"

#include "base/Explode.h"

std::string NomFichierPropose(std::string_view valeur)
{
    const size_t p = valeur.find_last_of("\\/");
    // Without a separator the whole value is the name.
    return std::string(p == std::string_view::npos ? valeur : valeur.substr(p + 1));
}

std::vector<std::pair<std::string, std::string>> PairesFiltreFichiers(std::string_view filtre)
{
    std::vector<std::string> morceaux;
    TExplodeToArray(filtre, "|", &morceaux);
    std::vector<std::pair<std::string, std::string>> paires;
    for (size_t i = 0; i + 1 < morceaux.size(); i += 2)
        paires.emplace_back(morceaux[i], morceaux[i + 1]);
    return paires;
}
