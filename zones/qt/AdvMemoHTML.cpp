/*
 * Builds the box of an HTML memo and registers one factory under two zone types, so memo and
 * encapsulated-file zones get the same control.
 */
#include "zones/qt/AdvMemoHTML.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"

TAdvMemoHTML::TAdvMemoHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    AvecPolice = true;
}

TAdvControle* CreeControleMemoHTML(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                   int largeur, int hauteur)
{
    auto* c = new TAdvMemoHTML(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    // Qt delivers no mouse or keyboard input to a disabled widget, so the box only displays.
    c->setEnabled(false);
    return c;
}

void InscritAdvMemoHTML(TRegistreZones& r)
{
    r.InscritControle(ZONE_MEMO, CreeControleMemoHTML);
    r.InscritControle(ZONE_FICHIER_ENCAPSULE, CreeControleMemoHTML);
}
