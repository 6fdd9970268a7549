#include "zones/qt/AdvMemoHTML.h"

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
    c->setEnabled(false);
    return c;
}
