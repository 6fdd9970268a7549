#include "designer/NouvelIdentifiant.h"

#include <algorithm>

#include "designer/FenetreIntegree.h"
#include "qrb/StructQRB.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"

namespace detail {

namespace {

// The surfaces whose zones make up the screen: the forms' own, then the given one and the form
// surface it serves (an inner surface or a window not yet attached to its form).
std::vector<const TStructFenetreIntegree*> SurfacesEcran(const TStructFenetreIntegree& surface)
{
    std::vector<const TStructFenetreIntegree*> surfaces;
    if (surface.Traitement) {
        std::vector<TFormulaireQRB*> formulaires;
        surface.Traitement->RecenseFormulaires(formulaires);
        for (const TFormulaireQRB* f : formulaires)
            if (f && f->Surface)
                surfaces.push_back(f->Surface);
    }
    for (const TStructFenetreIntegree* s : {&surface, static_cast<const TStructFenetreIntegree*>(surface.SurfaceReference)})
        if (s && std::find(surfaces.begin(), surfaces.end(), s) == surfaces.end())
            surfaces.push_back(s);
    return surfaces;
}

} // namespace

std::string NouvelIdentifiantEcran(const TStructFenetreIntegree& surface, const std::string& prefixe,
                                   const std::vector<std::string>& exclus)
{
    const std::vector<const TStructFenetreIntegree*> surfaces = SurfacesEcran(surface);
    for (long long n = 1;; ++n) {
        std::string id = prefixe + std::to_string(n);
        if (std::find(exclus.begin(), exclus.end(), id) != exclus.end())
            continue;
        if (std::none_of(surfaces.begin(), surfaces.end(),
                         [&](const TStructFenetreIntegree* s) { return s->ContientIdentifiant(id); }))
            return id;
    }
}

TIdentifiantsEcran::TIdentifiantsEcran(const TStructFenetreIntegree& surface)
{
    for (const TStructFenetreIntegree* s : SurfacesEcran(surface))
        s->ChercheZone([this](const TTableauZoneType& z) {
            ids_.insert(z.Id);
            return false;
        });
}

std::string TIdentifiantsEcran::Nouveau(const std::string& prefixe)
{
    // Identifiers are only added, so the smallest free number never goes down.
    long long& n = suivant_.try_emplace(prefixe, 1).first->second;
    for (;; ++n) {
        std::string id = prefixe + std::to_string(n);
        if (ids_.insert(id).second)
            return id;
    }
}

} // namespace detail

std::string TFenetreIntegree::NouvelIdentifiant(const std::string& prefixe) const
{
    return detail::NouvelIdentifiantEcran(*DonneStructure(), prefixe, {});
}
