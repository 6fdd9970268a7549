/*
 * Keeps lists as numbered parameters of a block. Writing first deletes the old series, so a
 * shorter list leaves no leftovers, and reading counts up from 1.
 */
#include "tasks/SeriesNumerotees.h"

#include <algorithm>
#include <memory>

#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"

std::string CleNumerotee(std::string_view racine, size_t n)
{
    return std::string(racine) + std::to_string(n);
}

void SupprimeSerieNumerotee(TtplBlocQRB& bloc, std::string_view racine)
{
    std::erase_if(bloc.Enfants, [racine](const std::unique_ptr<TGeneriqueQRB>& e) {
        if (!e || e->Type != QRB_PARAMETRE)
            return false;
        const std::string& cle = CommeElement<TParametreType1QRB>(e)->Cle;
        // The bare root must be excluded here, since all_of accepts an empty range. For root
        // Macro, Macro12 goes, while Macro and Macro1b stay.
        if (cle.size() <= racine.size() || cle.compare(0, racine.size(), racine) != 0)
            return false;
        return std::all_of(cle.begin() + static_cast<std::ptrdiff_t>(racine.size()), cle.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    });
}

std::vector<std::string> LitSerieNumerotee(const TtplBlocQRB& bloc, std::string_view racine)
{
    std::vector<std::string> valeurs;
    for (size_t n = 1;; ++n) {
        std::string v = bloc.LitParametre(CleNumerotee(racine, n));
        if (v.empty())
            return valeurs;
        valeurs.push_back(std::move(v));
    }
}

// An empty value ends the series when read back: {a, "", b} returns only a.
void EcritSerieNumerotee(TtplBlocQRB& bloc, std::string_view racine, const std::vector<std::string>& valeurs)
{
    SupprimeSerieNumerotee(bloc, racine);
    for (size_t i = 0; i < valeurs.size(); ++i)
        bloc.EcritParametre(CleNumerotee(racine, i + 1), valeurs[i]);
}
