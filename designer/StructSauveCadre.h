#pragma once
// The container map of one zone loading: the inner surface of each container zone read so far,
// under the container's identifier, so that the zones that follow it land inside.
#include <memory>
#include <string>
#include <vector>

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

    // Appends an entry; duplicates are not looked for.
    void Ajoute(TSurfaceConception* fenetre, const std::string& idConteneur);
    // The window of the first entry, in insertion order, whose identifier equals `idConteneur` (whole
    // text, case-sensitive); null for an empty identifier or when none does.
    TSurfaceConception* Cherche(const std::string& idConteneur) const;
    int DonneNombre() const { return static_cast<int>(elements_.size()); }

private:
    std::vector<std::unique_ptr<TStructSauveCadreElt>> elements_;
};
