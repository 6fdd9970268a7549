/*
 * Holds the state of a design window and the geometry derived from it, and passes changes on to
 * the widget through virtual hooks. InitialiseFenetre raises EnChargement, and until it drops
 * FormResize neither marks the QRB modified nor re-applies the page style. AffecteBordures keeps
 * the panel sizes that DonneHauteurUtile subtracts and AjusteHauteur adds back. Selection calls go
 * straight to selection_, while the zones, the form and the processing block are reached through
 * Donnees.
 */
#include "designer/FenetreIntegree.h"

#include "base/Nombres.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/GestImagesFond.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/ZoneTypeHTMLLigne.h"

TFenetreIntegree* FenetreIntegreeCourante = nullptr;

TFenetreIntegree::TFenetreIntegree(const TServicesSurface& services) : services_(services)
{
    // Lets code that holds only the surface data get back to its window.
    Donnees.Fenetre = this;
}

TFenetreIntegree::~TFenetreIntegree()
{
    // The global does not own the window, so it must not outlive it here.
    if (FenetreIntegreeCourante == this)
        FenetreIntegreeCourante = nullptr;
    // Frames and zone pointers refer to zones held by Donnees, so they are dropped before
    // VideZones frees those zones.
    selection_.Detache();
    elastique_.reset();
    ZoneCourante = nullptr;
    ZoneSurvolee = nullptr;
    Donnees.VideZones();
    imagesFond_.reset();
    // Only a form that still points at this window is detached; one already given another window
    // keeps it.
    if (TFormulaireQRB* f = Donnees.Formulaire; f && f->Fenetre == this) {
        f->Fenetre = nullptr;
        f->Surface = nullptr;
    }
}

TObjetADeplacer* TFenetreIntegree::Selectionne(TTableauZoneType* zone)
{
    // The zone must already have its control, since the frame takes its box from it.
    const TAdvControle* c = zone->DonneControle();
    return Selectionne(zone, c->DonneGauche(), c->DonneHaut(), c->DonneLargeur(), c->DonneHauteur());
}

TObjetADeplacer* TFenetreIntegree::Selectionne(TTableauZoneType* zone, int gauche, int haut, int largeur, int hauteur)
{
    return selection_.Ajoute(zone, gauche, haut, largeur, hauteur);
}

void TFenetreIntegree::Deselectionne(const TObjetADeplacer* cadre)
{
    selection_.Retire(cadre);
}

void TFenetreIntegree::FixeImagesFond(std::unique_ptr<TGestImagesFond> images)
{
    imagesFond_ = std::move(images);
}

bool TFenetreIntegree::EstImpression() const
{
    const TStructureQRB* doc = detail::DocumentDe(Donnees.Traitement);
    return doc && doc->Impression;
}

TStructureQRB* TFenetreIntegree::DonneDocument() const
{
    TStructureQRB* doc = detail::DocumentDe(Donnees.Traitement);
    // The processing block's document takes precedence; the form's serves only when the block
    // yields none.
    if (!doc && Donnees.Formulaire)
        doc = Donnees.Formulaire->Document;
    return doc;
}

void TFenetreIntegree::InitialiseFenetre(bool bordsMobiles, bool interieure)
{
    EnChargement = true;
    BordsMobiles = bordsMobiles;
    Donnees.EstInterieure = interieure;
    Encadree = interieure;
    // An inner window has no strip, so nothing is deducted for it in width calculations.
    LargeurBande = interieure ? 0 : 5;
    RetraitHaut = RetraitBas = RetraitGauche = RetraitDroit = 0;
    EpaisseurBordureHaut = EpaisseurBordureBas = EpaisseurBordureGauche = EpaisseurBordureDroite = 0;
    CouleurBordureHaut = CouleurBordureGauche = CouleurBordureDroite = CouleurBordureBas = 0;
    ZoneCourante = nullptr;
    TypeBoutonACreer = 1;
    GlisseBordDroit = GlisseBordBas = false;
    DeplacementEnCours = DoubleClic = false;
    Active = false;
}

// The top and bottom margin panels are the border widths (AffecteBordures keeps them in step).
int TFenetreIntegree::DonneHauteurUtile() const
{
    return DonneHauteur() - RetraitHaut - RetraitBas - HauteurPanneauHaut - HauteurPanneauBas;
}

void TFenetreIntegree::AjusteHauteur(int hauteurContenu)
{
    // With a content height of 300, paddings of 10 and 10 and borders of 2 and 2, the height
    // requested is 324, from which DonneHauteurUtile gets back 300.
    FixeTaille(DonneLargeur(), hauteurContenu + RetraitHaut + RetraitBas + HauteurPanneauHaut + HauteurPanneauBas);
}

void TFenetreIntegree::AffecteMarges(int gauche, int haut, int droite, int bas)
{
    // Only stores the values: unlike the border setters, it calls no widget hook.
    RetraitGauche = gauche;
    RetraitHaut = haut;
    RetraitDroit = droite;
    RetraitBas = bas;
}

void TFenetreIntegree::AffecteBordures(int gauche, int haut, int droite, int bas)
{
    EpaisseurBordureGauche = gauche;
    EpaisseurBordureHaut = haut;
    EpaisseurBordureDroite = droite;
    EpaisseurBordureBas = bas;
    // Zone lines place zones from the inner edge of the borders.
    LargeurPanneauGauche = gauche;
    HauteurPanneauHaut = haut;
    HauteurPanneauBas = bas;
    // Comes last because the widget side sizes the panels from the fields set above.
    DimensionnePanneauxBordures();
}

void TFenetreIntegree::AffecteCouleursBordures(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                               std::int32_t bas)
{
    CouleurBordureGauche = gauche;
    CouleurBordureHaut = haut;
    CouleurBordureDroite = droite;
    CouleurBordureBas = bas;
    ColorePanneauxBordures();
}

std::int32_t TFenetreIntegree::DonneCouleurBande() const
{
    // Windows colours: red in the low byte.
    return Active ? 0x008000 : 0xC0C0C0;
}

void TFenetreIntegree::FormResize()
{
    if (!EnChargement) {
        RedisposeVue();
        // Only a resize by dragging an edge counts as an edit; one made by code leaves the
        // modified mark alone.
        if (GlisseBordBas || GlisseBordDroit)
            MarqueModifie(true);
    }
    if (EstImpression()) {
        const plat::ContextePeripherique dc = DonneCanevas();
        for (TTableauZoneType* z : Donnees.DonneListeZones()) {
            // The type test is what makes the static_cast below valid; empty list entries are
            // skipped too.
            if (!z || z->DonneType() != ZONE_LIGNE)
                continue;
            auto* ligne = static_cast<TZoneTypeHTMLLigne*>(z);
            if (!ligne->Complete)
                continue;
            TAdvControle* c = ligne->DonneControle();
            if (ligne->Verticale) {
                // The length in millimetres is updated even when the line has no control.
                if (c)
                    c->AffecteHauteurContenu(DonneHauteur());
                ligne->HauteurMm = ConvertitPixelsEnMm(dc, DonneHauteur(), false);
            } else {
                if (c)
                    c->AffecteLargeurContenu(DonneLargeur() - LargeurBande);
                ligne->LargeurMm = ConvertitPixelsEnMm(dc, DonneLargeur(), false);
            }
        }
    }
    if (!EnChargement)
        AppliqueStylePage(false);
}

void TFenetreIntegree::MarqueModifie(bool modifie)
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(modifie);
}
