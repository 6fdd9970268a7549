/*
 * Reads screens and task blocks of a QRB document and writes value assignments back, keeping no
 * state between calls. Screens are filtered by kind and their tables split into a list; from a
 * table name its key field is built, and from a key field the table is found again in that list.
 * Assignments are stored as numbered parameters sharing one root, so reader and writer must agree
 * on numbering from 1 without gaps.
 */
#include "tasks/TachesFiche.h"

#include <algorithm>

#include "base/Explode.h"
#include "platform/Nombres.h"
#include "qrb/StructQRB.h"
#include "steps/FichierEtape.h"
#include "tasks/SeriesNumerotees.h"
#include "tasks/StructTplLien.h"

namespace {
constexpr std::string_view RacineValeur = "ValeurAAffecter";
} // namespace

std::vector<std::string> NomsTraitementsDeTypes(const TStructureQRB& document, const std::vector<int>& types)
{
    std::vector<std::string> noms;
    for (const TtplBlocQRB* bloc : document.ListeBlocs("tpl_traitement")) {
        const auto type = plat::LitEntier(document.LitConfig(bloc, "TypeTraitement"));
        if (type && std::find(types.begin(), types.end(), *type) != types.end())
            noms.push_back(document.LitConfig(bloc, "NomCle"));
    }
    return noms;
}

bool TablesTraitement(const TStructureQRB& document, std::string_view nomCle, std::vector<std::string>& tables)
{
    tables.clear();
    const TtplBlocQRB* bloc = document.TrouveTraitement(nomCle);
    // Stays false when no block is found, so the single test below covers both a missing screen
    // and a missing key.
    bool present = false;
    const std::string valeur = bloc ? document.LitConfig(bloc, "TableBDD", &present) : std::string();
    if (!present)
        return false;
    TExplodeToArray(valeur, ";", &tables);
    return true;
}

std::string ZoneTransmiseTable(std::string_view table)
{
    return std::string(table) + ".ID_" + std::string(table);
}

std::string TableDeZoneTransmise(const std::vector<std::string>& tables, std::string_view zone)
{
    // Key fields are rebuilt and compared whole: "CLIENT.ID_CLIENT" finds CLIENT, while
    // "CLIENT.ID_AUTRE" finds nothing.
    for (const std::string& t : tables)
        if (ZoneTransmiseTable(t) == zone)
            return t;
    return {};
}

std::vector<TValeurAAffecter> LitValeursAAffecter(const TtplBlocQRB& bloc)
{
    std::vector<TValeurAAffecter> valeurs;
    for (int n = 1;; ++n) {
        const std::string texte = bloc.LitParametre(CleNumerotee(RacineValeur, static_cast<size_t>(n)));
        if (texte.empty())
            return valeurs;
        // Later "=" signs belong to the formula: "A=b=c" gives target "A" and value "b=c".
        const size_t egal = texte.find('=');
        if (egal == std::string::npos)
            valeurs.push_back({texte, {}});
        else
            valeurs.push_back({texte.substr(0, egal), texte.substr(egal + 1)});
    }
}

void EcritValeursAAffecter(TtplBlocQRB& bloc, const std::vector<TValeurAAffecter>& valeurs)
{
    // Clearing first matters when the list shrinks: going from three entries to two would
    // otherwise leave number 3 to be read back.
    SupprimeSerieNumerotee(bloc, RacineValeur);
    for (size_t i = 0; i < valeurs.size(); ++i)
        bloc.EcritParametre(CleNumerotee(RacineValeur, i + 1), valeurs[i].Cible + "=" + valeurs[i].Valeur);
}

std::string SeparateurExportAffiche(std::string_view stocke)
{
    return SeparateurAffiche(stocke);
}

std::string SeparateurExportStocke(std::string_view affiche)
{
    return affiche.empty() ? std::string(",") : SeparateurStocke(affiche);
}
