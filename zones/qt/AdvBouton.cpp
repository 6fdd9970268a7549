/*
 * Draws a button on a Qt surface from a caption, a colour and an optional picture held in a child
 * widget. PlaceContenu records where the picture goes even before there is one, and
 * ChargeImageFond creates it at that point when first needed. The registry calls
 * CreeControleBouton for both button and password zones.
 */
#include "zones/qt/AdvBouton.h"

#include <QPainter>

#include "base/EsBinaire.h"
#include "qrb/TypesZones.h"
#include "zones/GestImagesFond.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/AdvImg.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvBouton::TAdvBouton(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    AvecPolice = true;
}

TAdvBouton::~TAdvBouton()
{
    // Deleting a child removes it from its Qt parent, so the base destructor does not delete it
    // again.
    delete Image;
}

// The picture is centred vertically: a height of 40 with a picture of 16 gives y = 12. Without a
// picture its height counts as 0, giving y = 20.
void TAdvBouton::PlaceContenu()
{
    // Kept for a picture made later, which stands where it would have been placed.
    PositionImage = QPoint(LargeurBordureGauche + 1, (height() - (Image ? Image->height() : 0)) / 2);
    if (Image)
        Image->move(PositionImage);
}

void TAdvBouton::AffecteCouleurFond(std::int32_t couleur)
{
    ParentBackground = false;
    FixeCouleur(couleur);
}

void TAdvBouton::AffecteFondProprietaire()
{
    ParentBackground = true;
    update();
}

void TAdvBouton::AffecteAlignement(int alignement)
{
    Alignement = alignement;
}

void TAdvBouton::ChargeImageFond(const std::string& nomFichier)
{
    // An empty name clears the picture but keeps its widget for a later load.
    if (nomFichier.empty()) {
        if (Image)
            Image->ChargeImage(nullptr, true);
        return;
    }
    const std::string chemin = CheminImageDossier(nomFichier);
    // A missing file leaves the current picture as it is.
    if (!TEsBinaire(chemin).Existe())
        return;
    if (!Image) {
        // Made with the first picture (most buttons have none), under the other parts as the
        // first child made.
        Image = new TAdvImg(this, PositionImage.x(), PositionImage.y(), 0, 0, false);
        // Qt keeps a child added to a visible parent hidden until it is shown.
        Image->show();
        Image->lower();
    }
    Image->ChargeImage(&chemin, false);
}

void TAdvBouton::paintEvent(QPaintEvent* e)
{
    // The base paints first, so the dotted frame is not covered.
    TAdvControleQt::paintEvent(e);
    const bool bordure = LargeurBordureGauche > 0 || LargeurBordureHaut > 0 || LargeurBordureDroite > 0 ||
                         LargeurBordureBas > 0;
    if (ParentBackground && Caption.isEmpty() && (!Image || Image->EstVide()) && !bordure) {
        QPainter p(this);
        detail::MarqueBoiteVide(p, rect());
    }
}

TAdvControle* CreeControleBouton(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur)
{
    auto* c = new TAdvBouton(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    // A disabled Qt widget does not react to clicks or keys, so the button cannot be pressed on
    // the design surface.
    c->setEnabled(false);
    return c;
}

void InscritAdvBouton(TRegistreZones& r)
{
    r.InscritControle(ZONE_BOUTON, CreeControleBouton);
    r.InscritControle(ZONE_MOT_PASSE, CreeControleBouton);
}
