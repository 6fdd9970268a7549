#pragma once
// The container map of one zone loading: the inner surface of each container zone read so far,
// under the container's identifier, so that the zones that follow it land inside. While it lives,
// the classes a surface takes from its enclosing containers are worked out once per surface.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zones/StructFenetreIntegree.h"

class TSurfaceConception;

// One entry: the inner design window of a container zone (not owned) and the container's
// identifier.
struct TStructSauveCadreElt {
    TSurfaceConception* Fenetre = nullptr;
    std::string IdConteneur;
};

class TStructSauveCadre {
public:
    TStructSauveCadre() = default;
    // Frees the entries, not the surfaces they name.
    ~TStructSauveCadre();
    TStructSauveCadre(const TStructSauveCadre&) = delete;
    TStructSauveCadre& operator=(const TStructSauveCadre&) = delete;

    // Appends an entry; an identifier already listed keeps its first window.
    void Ajoute(TSurfaceConception* fenetre, const std::string& idConteneur);
    // The window of the first entry, in insertion order, whose identifier equals `idConteneur` (whole
    // text, case-sensitive); null for an empty identifier or when none does.
    TSurfaceConception* Cherche(const std::string& idConteneur) const;
    int DonneNombre() const { return static_cast<int>(elements_.size()); }
    // Identifier comparisons made so far by `Ajoute` and `Cherche` (a constant number each).
    std::size_t DonneNombreComparaisons() const { return comparaisons_; }

private:
    // Compares identifiers and counts the comparisons.
    struct Egal {
        std::size_t* compte;
        bool operator()(const std::string& a, const std::string& b) const;
    };

    std::vector<std::unique_ptr<TStructSauveCadreElt>> elements_;
    std::size_t comparaisons_ = 0;
    // A loading adds containers and sets each one's class before the zones inside it are laid out.
    TMemoClassesEnglobantes classesEnglobantes_;
    // The first window of each non-empty identifier.
    std::unordered_map<std::string, TSurfaceConception*, std::hash<std::string>, Egal> index_{
        0, std::hash<std::string>(), Egal{&comparaisons_}};
};
