#include "designer/StructSauveCadre.h"

TStructSauveCadre::~TStructSauveCadre() = default;

void TStructSauveCadre::Ajoute(TSurfaceConception* surface, const std::string& id)
{
    auto e = std::make_unique<TStructSauveCadreElt>();
    e->Surface = surface;
    e->Id = id;
    elements_.push_back(std::move(e));
}

TSurfaceConception* TStructSauveCadre::Cherche(const std::string& id) const
{
    if (id.empty())
        return nullptr;
    for (const auto& e : elements_)
        if (e->Id == id)
            return e->Surface;
    return nullptr;
}
