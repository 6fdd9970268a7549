#include "designer/StructSauveCadre.h"

TStructSauveCadre::~TStructSauveCadre() = default;

void TStructSauveCadre::Ajoute(TSurfaceConception* fenetre, const std::string& idConteneur)
{
    auto e = std::make_unique<TStructSauveCadreElt>();
    e->Fenetre = fenetre;
    e->IdConteneur = idConteneur;
    elements_.push_back(std::move(e));
}

TSurfaceConception* TStructSauveCadre::Cherche(const std::string& idConteneur) const
{
    if (idConteneur.empty())
        return nullptr;
    for (const auto& e : elements_)
        if (e->IdConteneur == idConteneur)
            return e->Fenetre;
    return nullptr;
}
