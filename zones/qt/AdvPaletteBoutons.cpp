/*
 * Shows a palette's button pictures as child labels in a row. Each call to AfficheBoutons discards
 * the previous labels and builds new ones, so it can be repeated.
 */
#include "zones/qt/AdvPaletteBoutons.h"

#include <QLabel>

#include "qrb/TypesZones.h"
#include "zones/GestImagesFond.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/MontreControle.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvPaletteBoutons::TAdvPaletteBoutons(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    ParentBackground = true;   // the colour of the surface it sits on
}

TAdvPaletteBoutons::~TAdvPaletteBoutons()
{
    VideImages();
}

void TAdvPaletteBoutons::VideImages()
{
    // A QPointer turns null if its label was destroyed elsewhere, and deleting null does nothing.
    for (const QPointer<QLabel>& l : Images)
        delete l.data();
    Images.clear();
}

void TAdvPaletteBoutons::AfficheBoutons(const TApercuPalette& palette)
{
    VideImages();
    int x = 0;
    for (const std::string& nom : palette.Images) {
        const int gauche = x;
        // The position advances before the picture is loaded, so a failed one keeps its slot. With
        // buttons 24 wide and a spacing of 2, the third picture sits at 52 even if the second is
        // missing.
        x += palette.LargeurBouton + palette.IntervalleBoutons;
        const QPixmap image = detail::ChargePixmap(CheminImageDossier(nom));
        if (image.isNull())
            continue;
        auto* l = new QLabel(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setPixmap(image);
        l->setGeometry(gauche, 0, image.width(), image.height());
        RendInerte(l);
        // A child added to a parent already on screen stays hidden until shown explicitly.
        l->show();
        Images.emplace_back(l);
    }
}

TAdvControle* CreeControlePaletteBoutons(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                         int largeur, int hauteur)
{
    return MontreControle(new TAdvPaletteBoutons(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur),
                          largeur, hauteur);
}

void InscritAdvPaletteBoutons(TRegistreZones& r)
{
    r.InscritControle(ZONE_PALETTE, CreeControlePaletteBoutons);
}
