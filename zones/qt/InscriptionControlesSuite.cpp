#include "zones/qt/InscriptionControlesSuite.h"

#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/AdvBouton.h"
#include "zones/qt/AdvBoutonRadio.h"
#include "zones/qt/AdvBoutonsMagnetoscope.h"
#include "zones/qt/AdvCadreSimple.h"
#include "zones/qt/AdvConteneurUniversel.h"
#include "zones/qt/AdvGraphique.h"
#include "zones/qt/AdvImageDynamique.h"
#include "zones/qt/AdvLigne.h"
#include "zones/qt/AdvMemoHTML.h"
#include "zones/qt/AdvMenu.h"
#include "zones/qt/AdvPaletteBoutons.h"
#include "zones/qt/AdvPrgExt.h"
#include "zones/qt/AdvSlide.h"
#include "zones/qt/AdvSlideTexte.h"
#include "zones/qt/AdvTexteHTML.h"
#include "zones/qt/AdvTraitementIntegre.h"
#include "zones/qt/AdvUrlIncrustee.h"
#include "zones/qt/AdvVideo.h"
#include "zones/qt/MontreControle.h"

namespace {

// The radio-button zone's control with its group framed (the zone's default).
TAdvControle* CreeControleBoutonRadio(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur)
{
    auto* c = new TAdvBoutonRadio(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->CreeGroupeRadios(true);
    return MontreControle(c, largeur, hauteur);
}

} // namespace

void InscritControlesSuite(TRegistreZones& r)
{
    r.InscritControle(ZONE_VIDEO, CreeControleVideo);
    r.InscritControle(ZONE_PROGRAMME_EXTERNE, CreeControlePrgExt);
    r.InscritControle(ZONE_LIGNE, CreeControleLigne);
    r.InscritControle(ZONE_TEXTE_HTML, CreeControleTexteHTML);
    r.InscritControle(ZONE_CADRE_SIMPLE, CreeControleCadreSimple);
    r.InscritControle(ZONE_IMAGE_DYNAMIQUE, CreeControleImageDynamique);
    r.InscritControle(ZONE_MENU, CreeControleMenu);
    r.InscritControle(ZONE_PALETTE, CreeControlePaletteBoutons);
    r.InscritControle(ZONE_SLIDE, CreeControleSlide);
    r.InscritControle(ZONE_TRAITEMENT_INTEGRE, CreeControleTraitementIntegre);
    r.InscritControle(ZONE_GRAPHIQUE, CreeControleGraphique);
    r.InscritControle(ZONE_URL_INCRUSTEE, CreeControleUrlIncrustee);
    r.InscritControle(ZONE_LISTE_FICHIERS, CreeControleConteneurUniversel);
    r.InscritControle(ZONE_LISTE_BOUTONS_ACCES_QRB, CreeControleConteneurUniversel);
    r.InscritControle(ZONE_MULTI_USERS, CreeControleConteneurUniversel);
    r.InscritControle(ZONE_BOUTONS_MAGNETOSCOPE, CreeControleBoutonsMagnetoscope);
    r.InscritControle(ZONE_FICHIER_ENCAPSULE, CreeControleMemoHTML);
    r.InscritControle(ZONE_MOT_PASSE, CreeControleBouton);
    r.InscritControle(ZONE_BOUTON_RADIO, CreeControleBoutonRadio);
    r.InscritControle(ZONE_SLIDE_TEXTE, CreeControleSlideTexte);
}
