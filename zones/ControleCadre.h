#pragma once
// What the container zone asks of its design control beyond the common operations (the title,
// the background pictures of its inner surface, opening and closing the inner surface to the
// mouse) and the "Accès aux objets" button it keeps on the surface that holds it. The widget
// side implements both; the zone reaches the control with dynamic_cast.
#include <cstdint>
#include <memory>
#include <string>

class TGestImagesFond;
class TSurfaceConception;

// The access button of a container, on the surface that holds the container. Freed by its zone.
class TBoutonAcces {
public:
    virtual ~TBoutonAcces() = default;
    virtual void Place(int gauche, int haut) = 0;
    virtual void Dimensionne(int largeur, int hauteur) = 0;
    // Shown in front of the zones' controls, or hidden.
    virtual void FixeVisible(bool visible) = 0;
    virtual bool EstVisible() const = 0;
    virtual int DonneGauche() const = 0;
    virtual int DonneHaut() const = 0;
    virtual int DonneLargeur() const = 0;
    virtual int DonneHauteur() const = 0;
};

class TControleCadre {
public:
    virtual ~TControleCadre() = default;
    // Caption of the title line (8-bit).
    virtual void AffecteTitre(const std::string& texte) = 0;
    // Background colour last given (Windows colour).
    virtual std::int32_t DonneCouleurFond() const = 0;
    // The background-picture emulation of the inner surface.
    virtual TGestImagesFond& DonneImagesFond() = 0;
    // Open: the mouse reaches the inner surface and the two captions are hidden. Closed: the
    // mouse goes to the surface that holds the container and the captions show.
    virtual void AffecteAccesOuvert(bool ouvert) = 0;
    virtual bool AccesOuvert() const = 0;
    // A new hidden access button on `proprietaire` at (0, 0), 100 x 20, bold, captioned
    // "Accès aux objets"; a click calls proprietaire->BtnClickObjetCadre(). Null when the
    // surface is no widget.
    virtual std::unique_ptr<TBoutonAcces> CreeBoutonAcces(TSurfaceConception* proprietaire) = 0;
};
