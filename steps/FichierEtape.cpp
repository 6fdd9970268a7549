/*
 * Supplies the base folder markers and the separators proposed for a step's file, and converts a
 * separator between its displayed and stored forms.
 */
#include "steps/FichierEtape.h"

#include "dossier/ParamGeneraux.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

std::vector<std::string> CheminsBaseFichier(const TParamGeneraux* g)
{
    std::vector<std::string> chemins{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>"};
    if (!g)
        return chemins;
    const std::string* prives[] = {&g->CheminDossierPrive1, &g->CheminDossierPrive2, &g->CheminDossierPrive3};
    // The number is that of the field, not a running count: with only folders 1 and 3 set, the
    // markers end in 1 and 3.
    for (int i = 0; i < 3; ++i)
        if (!prives[i]->empty())
            chemins.push_back("<REP_DOSSIER_PRIVE" + std::to_string(i + 1) + ">");
    return chemins;
}

const std::array<std::string_view, 4>& SeparateursProposes()
{
    static constexpr std::array<std::string_view, 4> separateurs{"TAB", ",", ";", "¤"_ansi};
    return separateurs;
}

std::string SeparateurStocke(std::string_view affiche)
{
    // The stored form is two characters, a backslash and a t, not a tab character.
    return affiche == "TAB" ? std::string("\\t") : std::string(affiche);
}

std::string SeparateurAffiche(std::string_view stocke)
{
    return stocke == "\\t" ? std::string("TAB") : std::string(stocke);
}
