/*
 * Computes the outer size of a zone's control from its content, margins and borders, and places
 * the border panels to match. The setters store their values, and those for the content size end
 * in Redimensionne, which sizes the widget, then the panels, then the content through virtual
 * hooks. Margins and borders do not resize the control, so they need a later Redimensionne.
 * Impression changes the whole computation: the total is then the content alone.
 */
#include "zones/AdvControle.h"

#include "zones/TableauZoneType.h"

TAdvControle::~TAdvControle()
{
    // Zone is cleared before the call, so if the zone comes back to this control it finds the link
    // already cut.
    if (Zone) {
        TTableauZoneType* z = Zone;
        Zone = nullptr;
        z->DetacheControle();
    }
}

// Content 100, margins 5 and 5, borders 1 and 1 give 112; with Impression set the result is 100.
std::int32_t TAdvControle::DonneLargeurTotale() const
{
    if (Impression)
        return LargeurContenu;
    return LargeurContenu + MargeGauche + MargeDroite + LargeurBordureGauche + LargeurBordureDroite;
}

std::int32_t TAdvControle::DonneHauteurTotale() const
{
    if (Impression)
        return HauteurContenu;
    return HauteurContenu + MargeHaut + MargeBas + LargeurBordureHaut + LargeurBordureBas;
}

void TAdvControle::AffecteTailleContenu(std::int32_t largeur, std::int32_t hauteur)
{
    LargeurContenu = largeur;
    HauteurContenu = hauteur;
    Redimensionne();
}

void TAdvControle::AffecteHauteurContenu(std::int32_t hauteur)
{
    HauteurContenu = hauteur;
    Redimensionne();
}

void TAdvControle::AffecteLargeurContenu(std::int32_t largeur)
{
    LargeurContenu = largeur;
    Redimensionne();
}

void TAdvControle::AffecteMarges(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
{
    MargeGauche = gauche;
    MargeHaut = haut;
    MargeDroite = droite;
    MargeBas = bas;
}

// Sets only the thickness. The length of the panels and the place of the bottom and right ones
// come from Redimensionne.
void TAdvControle::FixeEpaisseursPanneaux(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                          std::int32_t bas)
{
    if (!AvecBordures)
        return;
    RectHaut.Hauteur = haut;
    RectBas.Hauteur = bas;
    RectGauche.Largeur = gauche;
    RectDroit.Largeur = droite;
    PlacePanneaux();
}

// The widths are stored even without AvecBordures, and they count in the total size all the same.
void TAdvControle::AffecteBordures(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
{
    LargeurBordureGauche = gauche;
    LargeurBordureHaut = haut;
    LargeurBordureDroite = droite;
    LargeurBordureBas = bas;
    FixeEpaisseursPanneaux(gauche, haut, droite, bas);
}

void TAdvControle::AffecteCouleursBordures(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                           std::int32_t bas)
{
    if (AvecBordures)
        ColorePanneaux(gauche, haut, droite, bas);
}

void TAdvControle::Redimensionne()
{
    const std::int32_t h = DonneHauteurTotale();
    const std::int32_t w = DonneLargeurTotale();
    FixeTailleWidget(w, h);
    if (AvecBordures) {
        RectGauche.Hauteur = h;
        RectHaut.Largeur = w;
        RectBas.Largeur = w;
        RectDroit.Hauteur = h;
        // In print layout the bottom and right panels lie on the last pixel of the content: height
        // 50 puts RectBas at 49. Otherwise they end at the outer edge: total height 50 with a
        // bottom border of 2 gives 48.
        if (Impression) {
            RectBas.Haut = HauteurContenu - 1;
            RectDroit.Gauche = LargeurContenu - 1;
        } else {
            RectBas.Haut = h - LargeurBordureBas;
            RectDroit.Gauche = w - LargeurBordureDroite;
        }
        PlacePanneaux();
    }
    PlaceContenu();
}

// Copies sizes and flags without laying anything out; Zone and the panel rectangles stay as they
// are. A source in print layout gives zero borders and margins.
void TAdvControle::CopieGeometrie(const TAdvControle& source)
{
    HauteurContenu = source.HauteurContenu;
    LargeurContenu = source.LargeurContenu;
    if (source.Impression) {
        LargeurBordureHaut = LargeurBordureBas = LargeurBordureGauche = LargeurBordureDroite = 0;
        MargeHaut = MargeBas = MargeGauche = MargeDroite = 0;
    } else {
        LargeurBordureHaut = source.LargeurBordureHaut;
        LargeurBordureBas = source.LargeurBordureBas;
        LargeurBordureGauche = source.LargeurBordureGauche;
        LargeurBordureDroite = source.LargeurBordureDroite;
        MargeHaut = source.MargeHaut;
        MargeBas = source.MargeBas;
        MargeGauche = source.MargeGauche;
        MargeDroite = source.MargeDroite;
    }
    AvecBordures = source.AvecBordures;
    Impression = source.Impression;
}
