/*
 * Shows a chart zone as a preview picture laid as a tile on the inner surface, with the captions
 * above it. The constructor fixes the tile's position and repetition; AfficheTypeGraphique then
 * sets the caption, picks the picture file and lays the tile out from the surface's size at that
 * moment.
 */
#include "zones/qt/AdvGraphique.h"

#include <QLabel>

#include "platform/Fichiers.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"

namespace ts = textes::zones::suite;

TAdvGraphique::TAdvGraphique(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur, std::string(ts::Graphique), TForme()),
      ImagesFond(std::make_unique<TGestImagesFondQt>(Surface))
{
    // One picture at the origin.
    ImagesFond->AffectePosition("");
    ImagesFond->AffecteRepetition("");
}

TAdvGraphique::~TAdvGraphique()
{
    // Frees the tiles while the base part of the object still stands.
    ImagesFond.reset();
}

void TAdvGraphique::AfficheTypeGraphique(const std::string& type, const std::string& sousType, bool horizontal)
{
    FixeLibelle(std::string(ts::GraphiqueType) + (horizontal ? std::string(ts::Barre) : type));
    const std::string fichier = FichierApercuGraphique(type, sousType, horizontal);
    if (!fichier.empty())
        ImagesFond->Chemin = plat::RepertoireProgramme() + "\\images\\" + fichier;
    // The top 50 pixels stay free. A surface 220 high leaves 170, so the picture is stretched; one
    // 250 high leaves exactly 200 and takes the other branch.
    const int h = Surface->height() - 50;
    if (h < 200) {
        const int w = Surface->width() - 5;
        ImagesFond->DisposeImages(w, h, 5, 50, true);
        // The layout may have made no tile, so tile 0 is reached only after this test.
        if (ImagesFond->DonneNombreTuiles() > 0)
            ImagesFond->DonneWidgetTuile(0)->resize(w, h);
    } else {
        ImagesFond->DisposeImages(200, 200, 5, 50, false);
    }
    // Tiles just laid could cover the captions; the marker goes last to stay above both.
    Libelle->raise();
    LibelleTitre->raise();
    if (MarqueurMobile)
        MarqueurMobile->raise();
}

void TAdvGraphique::AffecteNomCle(const std::string& texte)
{
    AffecteTitre(std::string(ts::NomCle) + texte);
}

TAdvControle* CreeControleGraphique(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                    int largeur, int hauteur)
{
    return MontreControle(new TAdvGraphique(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur),
                          largeur, hauteur);
}

void InscritAdvGraphique(TRegistreZones& r)
{
    r.InscritControle(ZONE_GRAPHIQUE, CreeControleGraphique);
}
