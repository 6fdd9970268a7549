/*
 * Stores the device types as a numbered series of "type=agent" values. Reading and writing share
 * the section and prefix below, and the numbers must run without a gap because reading stops at
 * the first empty value.
 */
#include "dossier/TypesMateriels.h"

#include "platform/Ini.h"

namespace {
constexpr std::string_view Section = "TYPES_MATERIELS";
constexpr std::string_view Prefixe = "Type";
} // namespace

TTypeMateriel LitTypeMateriel(std::string_view valeur)
{
    // Only the first "=" separates: "PC=a=b" gives "PC" and "a=b".
    const size_t egal = valeur.find('=');
    if (egal == std::string_view::npos)
        return {std::string(valeur), {}};
    return {std::string(valeur.substr(0, egal)), std::string(valeur.substr(egal + 1))};
}

std::string EcritTypeMateriel(const TTypeMateriel& type) { return type.Materiel + "=" + type.AgentIP; }

std::vector<TTypeMateriel> LitTypesMateriels(const std::string& cheminConfig)
{
    std::vector<TTypeMateriel> types;
    if (cheminConfig.empty())
        return types;
    const plat::FichierIni ini(cheminConfig);
    for (int n = 1;; ++n) {
        const std::string valeur = ini.Lit(Section, std::string(Prefixe) + std::to_string(n));
        if (valeur.empty())
            break;
        types.push_back(LitTypeMateriel(valeur));
    }
    return types;
}

bool EcritTypesMateriels(const std::string& cheminConfig, const std::vector<TTypeMateriel>& types)
{
    plat::FichierIni ini(cheminConfig);
    // Clears the old series first: going from five types to three would otherwise leave Type4 and
    // Type5 to be read back.
    ini.EffaceSerie(Section, Prefixe, 1, 100);
    int n = 0;
    for (const auto& t : types)
        if (!ini.Ecrit(Section, std::string(Prefixe) + std::to_string(++n), EcritTypeMateriel(t)))
            return false;
    return ini.Sauve();
}
