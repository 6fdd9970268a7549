#pragma once
// The selection of a design window: its frames in selection order, made from a pool of frames
// set aside for reuse. The window owns it; nobody else makes or destroys its frames.
#include <memory>
#include <vector>

// Complete for Filtre, whose temporary list of frames clang destroys where the template stands.
#include "zones/ObjetADeplacer.h"

class TSurfaceConception;
class TTableauZoneType;

class TSelectionCadres {
public:
    // Frames kept for reuse at most; frames returned beyond are destroyed.
    static constexpr std::size_t ReserveMax = 64;

    explicit TSelectionCadres(TSurfaceConception& fenetre);
    ~TSelectionCadres();
    TSelectionCadres(const TSelectionCadres&) = delete;
    TSelectionCadres& operator=(const TSelectionCadres&) = delete;

    // The frames, in selection order.
    const std::vector<TObjetADeplacer*>& Cadres() const { return vue_; }
    // Appends a frame at that box for the zone (taken from the pool when one is free).
    TObjetADeplacer* Ajoute(TTableauZoneType* zone, int gauche, int haut, int largeur, int hauteur);
    // Takes the frame off the selection and back to the pool; nothing when it is not selected.
    void Retire(const TObjetADeplacer* cadre);
    // Empties the selection and hands its frames over, in selection order.
    std::vector<std::unique_ptr<TObjetADeplacer>> Detache();
    // A frame handed over by Detache back to the pool (its panels destroyed).
    void Rend(std::unique_ptr<TObjetADeplacer> cadre);
    // Keeps only the frames for which `garde` is true; the others go back to the pool.
    template <class Predicat>
    void Filtre(Predicat garde)
    {
        for (auto& cadre : Detache())
            if (garde(cadre.get()))
                Empile(std::move(cadre));
            else
                Rend(std::move(cadre));
    }

private:
    void Empile(std::unique_ptr<TObjetADeplacer> cadre);

    TSurfaceConception& fenetre_;
    // The selected frames and, in the same order, the pointers handed out (vue_[i] == cadres_[i].get()).
    std::vector<std::unique_ptr<TObjetADeplacer>> cadres_;
    std::vector<TObjetADeplacer*> vue_;
    std::vector<std::unique_ptr<TObjetADeplacer>> reserve_;
};
