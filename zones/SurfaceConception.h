#pragma once
// A design surface as the zones see it: its data and zone list, its place and size, the offsets
// of zone positions, the resolution of millimetre conversions, selection clearing and the
// modified mark of the document it shows, and the zone registry that makes the controls of the
// zones placed on it. The designer's window implements it.
#include <cstdint>

#include "platform/Peripherique.h"

class TRegistreZones;
class TStructFenetreIntegree;

class TSurfaceConception {
public:
    virtual ~TSurfaceConception() = default;

    // The data of the surface (zone list, form, block, header styles).
    virtual TStructFenetreIntegree* DonneStructure() = 0;
    virtual const TStructFenetreIntegree* DonneStructure() const = 0;
    // The zone registry that makes the controls of the zones placed on the surface (a design
    // window's own; a container's inner surface answers its window's).
    virtual const TRegistreZones& DonneRegistre() const = 0;

    // Position and size on the parent, in pixels.
    virtual int DonneGauche() const = 0;
    virtual int DonneHaut() const = 0;
    virtual int DonneLargeur() const = 0;
    virtual int DonneHauteur() const = 0;
    // Height less the top and bottom margin panels.
    virtual int DonneHauteurUtile() const = 0;

    // Offsets of the zone positions written in zone lines: the left strip (0 on a framed
    // surface), the left margin panel and the top margin panel.
    virtual int DonneLargeurBandeGauche() const = 0;
    virtual int DonneLargeurPanneauGauche() const = 0;
    virtual int DonneHauteurPanneauHaut() const = 0;
    // Resolution of the millimetre conversions.
    virtual plat::ContextePeripherique DonneCanevas() const = 0;

    // Applies every selection frame to its zone; with `liberer` frees the frames.
    virtual void EffaceSelection(bool liberer, int mode) = 0;
    // Marks the document the surface shows as modified (or not).
    virtual void MarqueModifie(bool modifie) = 0;
    // Background colour (Windows colour).
    virtual void FixeCouleurFond(std::int32_t couleur) = 0;
    // Click on the "objects access" button of a container placed on this surface; the designer
    // opens its current container zone. Nothing by default.
    virtual void BtnClickObjetCadre() {}
    // Click on the "Paramétrage" button of an HTML-text zone placed on this surface; the designer
    // edits its current zone's text. Nothing by default.
    virtual void BtnClickObjetTexteHTML() {}
};
