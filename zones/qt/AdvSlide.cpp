/*
 * Shows either a caption or the first picture of a slide show inside a bordered control. The
 * caption label lives as long as the control, while the picture label is remade at each
 * AfficheSlide call.
 */
#include "zones/qt/AdvSlide.h"

#include <QLabel>

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvSlide::TAdvSlide(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    Libelle = detail::NouveauLibelle(this, TexteZoneQt(textes::zones::suite::SlideShow), true);
    Libelle->move(5, 5);
    AffecteBordures(1, 1, 1, 1);
    ParentBackground = true;
}

TAdvSlide::~TAdvSlide()
{
    delete ImageSlide.data();
}

void TAdvSlide::AfficheSlide(const TApercuSlide& slide)
{
    // The old picture goes before the test, so a show that has lost its pictures falls back to the
    // caption. QPointer turns null by itself on this delete.
    delete ImageSlide.data();
    if (!slide.RepertoireFixeOk || slide.Images.empty()) {
        Libelle->show();
        return;
    }
    Libelle->hide();
    ImageSlide = new QLabel(this);
    ImageSlide->setGeometry(rect());
    // The pixmap is stretched to the label's size without keeping its proportions.
    ImageSlide->setScaledContents(true);
    RendInerte(ImageSlide);
    const QPixmap image = detail::ChargePixmap(slide.Repertoire + "\\" + slide.Images.front());
    // ImageSlide is then set but holds no pixmap, so a non-null pointer does not prove that a
    // picture is displayed.
    if (image.isNull())
        return;
    ImageSlide->setPixmap(image);
    ImageSlide->show();
}

TAdvControle* CreeControleSlide(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                int hauteur)
{
    return MontreControle(new TAdvSlide(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur), largeur,
                          hauteur);
}

void InscritAdvSlide(TRegistreZones& r)
{
    r.InscritControle(ZONE_SLIDE, CreeControleSlide);
}
