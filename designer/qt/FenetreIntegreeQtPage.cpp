// Widget side of the page geometry: the border panels and the background-picture tiles.
#include "designer/qt/FenetreIntegreeQt.h"

#include <algorithm>

#include <QLabel>

#include "zones/qt/GestImagesFondQt.h"

// For an inner window the four panel pointers are null, so the call changes nothing there.
void TFenetreIntegreeQt::PlaceBordure(CoteBordure cote, int gauche, int haut, int largeur, int hauteur)
{
    TPanneauBordure* panneau = nullptr;
    switch (cote) {
    case CoteBordure::Haut: panneau = PanneauBordureHaut; break;
    case CoteBordure::Bas: panneau = PanneauBordureBas; break;
    case CoteBordure::Gauche: panneau = PanneauBordureGauche; break;
    case CoteBordure::Droite: panneau = PanneauBordureDroite; break;
    }
    // A negative size becomes 0: a width of -3 leaves an empty panel.
    if (panneau)
        panneau->setGeometry(gauche, haut, std::max(0, largeur), std::max(0, hauteur));
}

void TFenetreIntegreeQt::EmpileImagesFond()
{
    const auto* images = dynamic_cast<const TGestImagesFondQt*>(DonneImagesFond());
    if (!images)
        return;
    // Each lower() puts its tile beneath everything else, so the last one lowered ends at the
    // bottom: with three tiles, 2, 1, 0 leaves tile 0 lowest, then 1, then 2.
    for (int i = images->DonneNombreTuiles() - 1; i >= 0; --i)
        if (QLabel* tuile = images->DonneWidgetTuile(i))
            tuile->lower();
}
