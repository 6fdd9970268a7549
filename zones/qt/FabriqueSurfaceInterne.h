#pragma once
// Where a container's design control gets its inner design surface: an installed service
// (plat::Service<TFabriqueSurfaceInterne>()) that the designer implements. Without it a
// container has no inner surface.
class QWidget;
class TSurfaceConception;

class TFabriqueSurfaceInterne {
public:
    virtual ~TFabriqueSurfaceInterne() = default;
    // A framed, resizable design surface that is a widget child of `proprietaire` (so it is
    // freed with it), at that rectangle, shown; null by default.
    virtual TSurfaceConception* CreeSurfaceInterne(QWidget* /*proprietaire*/, int /*gauche*/, int /*haut*/,
                                                   int /*largeur*/, int /*hauteur*/)
    {
        return nullptr;
    }
};
