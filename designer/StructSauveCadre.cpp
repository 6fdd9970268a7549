/*
 * Registers container windows in a list that owns the entries and in a hash index used for
 * look-ups.
 */
#include "designer/StructSauveCadre.h"

TStructSauveCadre::~TStructSauveCadre() = default;

void TStructSauveCadre::Ajoute(TSurfaceConception* fenetre, const std::string& idConteneur)
{
    auto e = std::make_unique<TStructSauveCadreElt>();
    e->Fenetre = fenetre;
    e->IdConteneur = idConteneur;
    elements_.push_back(std::move(e));
    // try_emplace leaves an existing key alone, so the first window wins; an empty identifier is
    // listed but not indexed.
    if (!idConteneur.empty())
        index_.try_emplace(idConteneur, fenetre);
}

TSurfaceConception* TStructSauveCadre::Cherche(const std::string& idConteneur) const
{
    if (idConteneur.empty())
        return nullptr;
    const auto it = index_.find(idConteneur);
    return it == index_.end() ? nullptr : it->second;
}

bool TStructSauveCadre::Egal::operator()(const std::string& a, const std::string& b) const
{
    ++*compte;
    return a == b;
}
