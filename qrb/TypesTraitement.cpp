#include "qrb/TypesTraitement.h"

#include "platform/CodePage.h"
#include "platform/Nombres.h"

std::string DonneLibelleTypeTraitement(int code)
{
    switch (code) {
    case 0: return "Liste standard";
    case 1: return plat::Ansi("Liste avancée");
    case 2: return "Formulaire standard [AVEC BDD]";
    case 3: return "Formulaire multi-lignes [AVEC BDD]";
    case 4: return "Impression";
    case 5: return "Formulaire fixe [SANS BDD]";
    case 11: return "Dossier d'impression : Marge haut/bas";
    default: return {};
    }
}

int TypePageTraitement(int code)
{
    switch (code) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 11: return 100;
    default: return code;
    }
}

bool EstTypePageStandard(int code)
{
    return code == 0 || code == 1 || code == 2 || code == 3 || code == 5;
}

std::optional<int> LitTypeTraitement(std::string_view texte)
{
    std::optional<long long> v = plat::LitEntier(texte);
    if (!v || *v < -2147483647LL || *v > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(*v);
}
