#include "qrb/TypesTraitement.h"

#include "platform/Nombres.h"
#include "qrb/Textes.h"

std::string DonneLibelleTypeTraitement(int code)
{
    namespace T = textes::qrb;
    switch (code) {
    case 0: return std::string(T::ListeStandard);
    case 1: return std::string(T::ListeAvancee);
    case 2: return std::string(T::FormulaireStandard);
    case 3: return std::string(T::FormulaireMultiLignes);
    case 4: return std::string(T::Impression);
    case 5: return std::string(T::FormulaireFixe);
    case 11: return std::string(T::DossierImpressionMarges);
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
