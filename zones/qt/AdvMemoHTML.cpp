#include "zones/qt/AdvMemoHTML.h"

TAdvMemoHTML::TAdvMemoHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    AvecPolice = true;
}
