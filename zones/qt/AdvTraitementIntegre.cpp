/*
 * Adds a third line, naming the embedded step, to the shared surface control's caption and title.
 * The mode picks the caption, the step's name fills the extra line, and PlaceLibelles puts that
 * line under the title after the base has placed its own labels.
 */
#include "zones/qt/AdvTraitementIntegre.h"

#include <QLabel>

#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"
#include "zones/qt/OutilsControlesQt.h"

namespace ts = textes::zones::suite;

namespace {

TAdvControleSurface::TForme Forme()
{
    TAdvControleSurface::TForme f;
    f.ImpressionGardePlace = true;
    return f;
}

} // namespace

TAdvTraitementIntegre::TAdvTraitementIntegre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                                             bool sql)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur, std::string(), Forme())
{
    // The base constructor receives an empty caption because AffecteModeSQL sets the real one just
    // below. The label is a child of Surface, so it can only be made once the base is built.
    LibelleTraitement = detail::NouveauLibelle(Surface, QString(), false);
    AffecteModeSQL(sql);
}

void TAdvTraitementIntegre::AffecteModeSQL(bool sql)
{
    FixeLibelle(std::string(sql ? ts::TraitementSQL : ts::TraitementListe));
}

void TAdvTraitementIntegre::AffecteNomTraitement(const std::string& texte)
{
    LibelleTraitement->setText(plat::VersQString(std::string(ts::TraitementIntegre) + texte));
    LibelleTraitement->adjustSize();
}

void TAdvTraitementIntegre::PlaceLibelles()
{
    // The base goes first, since the step's line is positioned relative to LibelleTitre.
    TAdvControleSurface::PlaceLibelles();
    detail::PlaceSous(LibelleTraitement, LibelleTitre, QPoint(5, 39));
}

std::string TAdvTraitementIntegre::DonneNomTraitement() const
{
    // Returns the whole displayed line, prefix included. Passing it back to AffecteNomTraitement
    // would put the prefix there twice.
    return plat::DepuisQString(LibelleTraitement->text());
}

TAdvControle* CreeControleTraitementIntegre(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                            int largeur, int hauteur)
{
    return MontreControle(new TAdvTraitementIntegre(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur,
                                                    hauteur, true),
                          largeur, hauteur);
}

void InscritAdvTraitementIntegre(TRegistreZones& r)
{
    r.InscritControle(ZONE_TRAITEMENT_INTEGRE, CreeControleTraitementIntegre);
}
