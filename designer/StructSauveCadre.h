#pragma once
// The container map of one zone loading: the inner surface of each container zone read so far,
// under the container's identifier, so that the zones that follow it land inside.
#include <memory>
#include <string>
#include <vector>

class TSurfaceConception;

// One entry: an inner design surface (not owned) and its container's identifier.
struct TStructSauveCadreElt {
    TSurfaceConception* Surface = nullptr;
    std::string Id;
};

class TStructSauveCadre {
public:
    TStructSauveCadre() = default;
    // Frees the entries, not the surfaces they name.
    ~TStructSauveCadre();
    TStructSauveCadre(const TStructSauveCadre&) = delete;
    TStructSauveCadre& operator=(const TStructSauveCadre&) = delete;

    // Appends an entry; duplicates are not looked for.
    void Ajoute(TSurfaceConception* surface, const std::string& id);
    // The surface of the first entry, in insertion order, whose identifier equals `id` (whole
    // text, case-sensitive); null for an empty identifier or when none does.
    TSurfaceConception* Cherche(const std::string& id) const;
    int DonneNombre() const { return static_cast<int>(elements_.size()); }

private:
    std::vector<std::unique_ptr<TStructSauveCadreElt>> elements_;
};
