/*
 * Turns the keys and values of a zone line into language ranks, list entries and bounded numbers.
 * A per-language text goes through AffecteTexteLangue, which gets its rank from RangLangue and
 * stores the value in the 8-bit or the UTF-8 list by the kind of language. A rank of -1 passes
 * through to the setters, which then store nothing.
 */
#include "zones/LectureZone.h"

#include <cmath>

#include "base/ChainesUTF8.h"
#include "base/ListeStrings.h"
#include "base/Nombres.h"
#include "dossier/ParamLangues.h"
#include "zones/AdvControle.h"
#include "zones/TableauZoneType.h"

namespace detail::chargement {

int RangLangue(std::string_view cle, bool toutes)
{
    const size_t barre = cle.find('|');
    if (barre == std::string_view::npos)
        return 0;
    if (!ParamLangues)
        return -1;
    std::string_view reste = cle.substr(barre + 1);
    const std::string code(reste.substr(0, reste.find('|')));
    if (!toutes)
        return ParamLangues->DonneRangLangue(code);
    int rang = 0;
    for (const auto& l : ParamLangues->Langues) {
        // A null entry still counts, so the rank stays the position in Langues.
        if (l && l->Code == code)
            return rang;
        ++rang;
    }
    return -1;
}

bool AffecteRang(TListeStrings* liste, int rang, const std::string& valeur)
{
    std::string* entree = liste && rang >= 0 ? liste->DonneChaine(rang) : nullptr;
    if (entree)
        *entree = valeur;
    return entree != nullptr;
}

bool AffecteRangUTF8(TListeStringsUTF8* liste, int rang, const std::string& valeur)
{
    std::string* entree = liste && rang >= 0 ? liste->DonneChaine(rang) : nullptr;
    if (entree)
        *entree = valeur;
    return entree != nullptr;
}

float ReelBorne(const std::string& valeur)
{
    const double v = ConvertitAnsiEnReel(valeur);
    // The bound is tested before the cast, since converting a double that float cannot hold is
    // undefined; NaN and infinities also give 0.
    return std::isfinite(v) && std::fabs(v) <= 1.0e30 ? static_cast<float>(v) : 0.0f;
}

bool AffecteTexteLangue(TListeStrings* standard, TListeStringsUTF8* autres, std::string_view cle,
                        const std::string& valeur)
{
    const int rang = RangLangue(cle, false);
    const size_t barre = cle.find('|');
    if (barre != std::string_view::npos) {
        const std::string_view reste = cle.substr(barre + 1);
        if (!TParamLangues::EstLangueStandard(std::string(reste.substr(0, reste.find('|'))))) {
            // The result is false even when the text was stored, because true is kept for rank 0
            // of the 8-bit list.
            AffecteRangUTF8(autres, rang, valeur);
            return false;
        }
    }
    return AffecteRang(standard, rang, valeur) && rang == 0;
}

void AfficheNomChamp(TTableauZoneType& zone)
{
    if (zone.Controle)
        zone.Controle->AffecteTexte(zone.DonneNomChamp());
}

TSurfaceConception* SurfaceInterne(TTableauZoneType& zone)
{
    return zone.Controle ? zone.Controle->DonneSurfaceInterne() : nullptr;
}

} // namespace detail::chargement
