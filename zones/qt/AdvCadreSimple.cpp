/*
 * Builds the simple frame's control, a bordered box with no content, through a factory that the
 * registry calls and that passes each new control to MontreControle with its size.
 */
#include "zones/qt/AdvCadreSimple.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/MontreControle.h"

TAdvCadreSimple::TAdvCadreSimple(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
}

void TAdvCadreSimple::AffecteBorduresImpression()
{
    LargeurBordureGauche = LargeurBordureHaut = LargeurBordureDroite = LargeurBordureBas = 1;
    FixeEpaisseursPanneaux(1, 1, 1, 1);
    const std::int32_t gris = CouleurRGB(0xC0, 0xC0, 0xC0);
    // The panels may not exist yet: ColorePanneaux keeps the four greys, and CreePanneaux applies
    // them when a thickness first calls for panels.
    ColorePanneaux(gris, gris, gris, gris);
}

TAdvControle* CreeControleCadreSimple(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur)
{
    return MontreControle(new TAdvCadreSimple(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur),
                          largeur, hauteur);
}

void InscritAdvCadreSimple(TRegistreZones& r)
{
    r.InscritControle(ZONE_CADRE_SIMPLE, CreeControleCadreSimple);
}
