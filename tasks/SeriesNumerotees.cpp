#include "tasks/SeriesNumerotees.h"

#include <algorithm>
#include <memory>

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
        const std::string& cle = static_cast<const TParametreType1QRB*>(e.get())->Cle;
        if (cle.size() <= racine.size() || cle.compare(0, racine.size(), racine) != 0)
            return false;
        return std::all_of(cle.begin() + static_cast<std::ptrdiff_t>(racine.size()), cle.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    });
}
