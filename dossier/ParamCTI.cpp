/*
 * Loads and saves the CTI section of a configuration file: single settings plus two numbered
 * series, the rules and the input zones. A rule is stored as three fields joined by ";". Saving
 * changes the INI object step by step and calls Sauve only if every write succeeded.
 */
#include "dossier/ParamCTI.h"

#include <limits>

#include "platform/Ini.h"

namespace {

constexpr std::string_view Section = "CTI";

std::string Cle(std::string_view prefixe, int n) { return std::string(prefixe) + std::to_string(n); }

// The numbered keys of the prefix up to `dernier` are deleted first.
bool EcritSerie(plat::FichierIni& ini, std::string_view prefixe, const std::vector<std::string>& valeurs,
                int dernier = 100)
{
    // Clearing first keeps a shorter list from being followed by leftovers of a longer one.
    ini.EffaceSerie(Section, prefixe, 1, dernier);
    int n = 0;
    for (const auto& v : valeurs)
        if (!ini.Ecrit(Section, Cle(prefixe, ++n), v))
            return false;
    return true;
}

} // namespace

TStructureCTI LitRegleCTI(std::string_view valeur)
{
    TStructureCTI regle;
    std::string* champs[] = {&regle.Table, &regle.FichierQRB, &regle.ChampsTelephone};
    size_t debut = 0;
    for (std::string* champ : champs) {
        // True once the previous piece ended the text: "A;B" leaves debut at 4 for a size of 3, so
        // ChampsTelephone stays empty. Without this test, substr would throw.
        if (debut > valeur.size())
            break;
        size_t fin = valeur.find(';', debut);
        if (fin == std::string_view::npos)
            fin = valeur.size();
        *champ = std::string(valeur.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return regle;
}

// Both separators are always written, so even a blank rule gives ";;", which LitParamCTI does not
// take for the end of the series.
std::string EcritRegleCTI(const TStructureCTI& regle)
{
    return regle.Table + ";" + regle.FichierQRB + ";" + regle.ChampsTelephone;
}

TParamCTI LitParamCTI(const std::string& cheminConfig)
{
    TParamCTI param;
    if (cheminConfig.empty())
        return param;
    const plat::FichierIni ini(cheminConfig);
    // The first missing or empty number ends the series, so keys must run from 1 without gaps.
    for (int n = 1;; ++n) {
        const std::string valeur = ini.Lit(Section, Cle("Parametre", n));
        if (valeur.empty())
            break;
        param.Regles.push_back(std::make_unique<TStructureCTI>(LitRegleCTI(valeur)));
    }
    for (int n = 1;; ++n) {
        std::string valeur = ini.Lit(Section, Cle("ZoneSaisie", n), std::numeric_limits<size_t>::max());
        if (valeur.empty())
            break;
        param.ZonesSaisie.push_back(std::move(valeur));
    }
    param.Url = ini.Lit(Section, "Url");
    param.Application = ini.Lit(Section, "Application");
    param.NomTache = ini.Lit(Section, "NomTache");
    param.DesactiverCertificatSSL = ini.Lit(Section, "DesactiverCertificatSSL").starts_with('1');
    return param;
}

bool EcritParamCTI(const std::string& cheminConfig, const TParamCTI& param)
{
    plat::FichierIni ini(cheminConfig);
    bool ok = ini.Ecrit(Section, "Url", param.Url) && ini.Ecrit(Section, "Application", param.Application);
    if (param.DesactiverCertificatSSL)
        ok = ok && ini.Ecrit(Section, "DesactiverCertificatSSL", "1");
    else
        ini.Efface(Section, "DesactiverCertificatSSL");
    // Null rules are dropped before numbering, which keeps the written keys consecutive.
    std::vector<std::string> regles;
    for (const auto& r : param.Regles)
        if (r)
            regles.push_back(EcritRegleCTI(*r));
    // Reading zones has no upper limit, so their old keys are cleared over the whole int range
    // instead of the default 100.
    ok = ok && EcritSerie(ini, "Parametre", regles) &&
         EcritSerie(ini, "ZoneSaisie", param.ZonesSaisie, std::numeric_limits<int>::max());
    // An empty NomTache is not written, so a name already in the file stays there.
    if (ok && !param.NomTache.empty())
        ok = ini.Ecrit(Section, "NomTache", param.NomTache);
    return ok && ini.Sauve();
}
