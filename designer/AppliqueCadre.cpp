// Committing selection frames to their zones: the usable area of the window, the usable page of
// a print layout, pixels and millimetres, and the end of a selection.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/Nombres.h"
#include "designer/FenetreIntegree.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/CommeZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace {

// The usable area of a window, in window pixels.
struct Limites {
    int gauche, haut, droite, bas;
    int bande;   // the marker strip
};

Limites LimitesDe(const TFenetreIntegree& f, bool impression)
{
    return {f.EpaisseurBordureGauche + f.LargeurBande, impression ? 0 : f.EpaisseurBordureHaut,
            f.DonneLargeur() - f.EpaisseurBordureDroite, f.DonneHauteur() - f.EpaisseurBordureBas, f.LargeurBande};
}

// The usable page of a print layout, in whole millimetres.
struct PageUtile {
    int largeur, hauteur;
};

float LitMm(const TStructureQRB* doc, std::string_view cle, float defaut)
{
    const std::string v = doc ? doc->LitGeneral(cle) : std::string();
    return v.empty() ? defaut : static_cast<float>(ConvertitAnsiEnReel(v));
}

PageUtile PageUtileDe(const TStructureQRB* doc)
{
    // An unset page size is the page the window shows by default (A4).
    float largeur = LitMm(doc, "LargeurPage", 210.0f);
    float hauteur = LitMm(doc, "HauteurPage", 297.0f);
    if (doc && doc->LitGeneral("OrientationPage") == "L")
        std::swap(largeur, hauteur);
    const float l = largeur - LitMm(doc, "MargeGauche", 0.0f) - LitMm(doc, "MargeDroite", 0.0f);
    const float h = hauteur - LitMm(doc, "MargeHaut", 0.0f) - LitMm(doc, "MargeBas", 0.0f);
    return {static_cast<int>(l), static_cast<int>(h)};
}

// A box with a frame's edges and setters, for a zone's place that no frame holds.
struct BoiteLibre {
    int Gauche, Haut, Droite, Bas;
    int DonneLargeur() const { return Droite - Gauche; }
    int DonneHauteur() const { return Bas - Haut; }
    void FixeGauche(int x) { Droite = x + DonneLargeur(), Gauche = x; }
    void FixeHaut(int y) { Bas = y + DonneHauteur(), Haut = y; }
    void FixeLargeur(int l) { Droite = Gauche + l; }
    void FixeHauteur(int h) { Bas = Haut + h; }
};

// With `garde`, a frame larger than the area keeps its size and stays at the left or top limit.
template <class Cadre>
void AppliqueEcran(Cadre& c, const Limites& z, bool garde)
{
    if (!garde && c.DonneLargeur() > z.droite)
        c.FixeLargeur(z.droite - z.bande);
    if (!garde && c.DonneHauteur() > z.bas)
        c.FixeHauteur(z.bas);
    if (c.Gauche < z.gauche)
        c.FixeGauche(z.gauche);
    if (c.Haut < z.haut)
        c.FixeHaut(z.haut);
    if (c.Bas > z.bas)
        c.FixeHaut(garde ? std::max(z.haut, z.bas - c.DonneHauteur()) : z.bas - c.DonneHauteur());
    if (c.Droite > z.droite)
        c.FixeGauche(garde ? std::max(z.gauche, z.droite - c.DonneLargeur()) : z.droite - c.DonneLargeur());
}

// Conversions at the window canvas's vertical resolution.
class Conversion {
public:
    explicit Conversion(const plat::ContextePeripherique& dc) : dc_(dc) {}
    float Mm(int pixels) const { return ConvertitPixelsEnMm(dc_, pixels, false); }
    int Px(float mm) const { return ConvertitMmEnPixels(dc_, mm, false); }

private:
    plat::ContextePeripherique dc_;
};

// A full-length line spans the window: a horizontal one its width after the strip, a vertical
// one its height.
void EtireLigneComplete(TObjetADeplacer& c, TTableauZoneType& zone, const TFenetreIntegree& f, const Conversion& cv)
{
    const auto* ligne = CommeZone<TZoneTypeHTMLLigne>(&zone);
    if (!ligne || !ligne->Complete)
        return;
    const int w = f.DonneLargeur(), h = f.DonneHauteur();
    if (!ligne->Verticale) {
        if (c.Gauche == 0 && c.DonneLargeur() == w)
            return;
        c.FixeGauche(0);
        c.FixeLargeur(w - f.LargeurBande);
        zone.GaucheMm = 0;
        zone.LargeurMm = cv.Mm(w - f.LargeurBande);
    } else {
        if (c.Haut == 0 && c.DonneHauteur() == h)
            return;
        c.FixeHaut(0);
        c.FixeHauteur(h);
        zone.HautMm = 0;
        zone.HauteurMm = cv.Mm(h);
    }
}

void ImpressionDepuisPixels(TObjetADeplacer& c, TTableauZoneType& zone, const Limites& z, const PageUtile& p,
                            const Conversion& cv)
{
    float largeur = cv.Mm(c.DonneLargeur());
    if (static_cast<float>(p.largeur) < largeur) {
        largeur = static_cast<float>(p.largeur);
        c.FixeLargeur(z.droite - z.bande);
        c.FixeGauche(z.gauche);
    }
    zone.LargeurMm = largeur;
    float hauteur = cv.Mm(c.DonneHauteur());
    if (static_cast<float>(p.hauteur) < hauteur) {
        hauteur = static_cast<float>(p.hauteur);
        c.FixeHauteur(z.bas);
        c.FixeHaut(0);
    }
    zone.HauteurMm = hauteur;
    if (c.Gauche < z.gauche) {
        c.FixeGauche(z.gauche);
        zone.GaucheMm = 0;
    } else if (c.Droite > z.droite) {
        c.FixeGauche(z.droite - c.DonneLargeur());
        zone.GaucheMm = cv.Mm(z.droite - c.DonneLargeur() - z.bande);
    } else {
        zone.GaucheMm = cv.Mm(c.Gauche - z.bande);
    }
    if (c.Haut < 0) {
        c.FixeHaut(0);
        zone.HautMm = 0;
    } else if (c.Bas > z.bas) {
        c.FixeHaut(z.bas - c.DonneHauteur());
        zone.HautMm = cv.Mm(z.bas - c.DonneHauteur());
    } else {
        zone.HautMm = cv.Mm(c.Haut);
    }
}

void ImpressionDepuisMm(TObjetADeplacer& c, TTableauZoneType& zone, const TFenetreIntegree& f, const Limites& z,
                        const PageUtile& p, const Conversion& cv)
{
    const auto uw = static_cast<float>(p.largeur), uh = static_cast<float>(p.hauteur);
    if (zone.LargeurMm < uw) {
        c.FixeLargeur(cv.Px(zone.LargeurMm));
    } else {
        zone.LargeurMm = uw;
        c.FixeLargeur(f.DonneLargeur() - z.bande);
    }
    if (zone.HauteurMm < uh) {
        c.FixeHauteur(cv.Px(zone.HauteurMm));
    } else {
        zone.HauteurMm = uh;
        c.FixeHauteur(f.DonneHauteur());
    }
    if (zone.GaucheMm < 0) {
        zone.GaucheMm = 0;
        c.FixeGauche(z.gauche);
    } else {
        if (zone.GaucheMm + zone.LargeurMm > uw)
            zone.GaucheMm = uw - zone.LargeurMm;
        c.FixeGauche(cv.Px(zone.GaucheMm) + z.bande);
    }
    if (zone.HautMm < 0) {
        zone.HautMm = 0;
        c.FixeHaut(0);
    } else {
        if (zone.HautMm + zone.HauteurMm > uh)
            zone.HautMm = uh - zone.HauteurMm;
        c.FixeHaut(cv.Px(zone.HautMm));
    }
}

// The box of a zone's design control (left, top, outer width and height); all -1 without one.
struct Boite {
    int g = -1, h = -1, l = -1, ht = -1;
    bool operator==(const Boite&) const = default;
};

Boite BoiteDe(const TTableauZoneType* zone)
{
    const TAdvControle* c = zone ? zone->Controle : nullptr;
    if (!c)
        return {};
    return {c->DonneGauche(), c->DonneHaut(), c->DonneLargeurTotale(), c->DonneHauteurTotale()};
}

// Hides the buttons a selected zone shows and closes an open container, with the selection
// inside it.
void LibereZone(TTableauZoneType& zone)
{
    if (zone.CodeType == ZONE_CADRE) {
        if (auto* cadre = CommeZone<TZoneTypeHTMLCadre>(&zone)) {
            cadre->MasqueBoutonAcces();
            cadre->FermeAccesObjets();
        }
        if (TSurfaceConception* interne = zone.Controle ? zone.Controle->DonneSurfaceInterne() : nullptr)
            interne->EffaceSelection(true, 0);
    } else if (zone.CodeType == ZONE_TEXTE_HTML) {
        if (auto* texte = CommeZone<TZoneTypeTexteHTML>(&zone))
            texte->MasqueBoutonParametrage();
    }
}

} // namespace

void TFenetreIntegree::AppliqueCadre(TObjetADeplacer* cadre, bool depuisMm)
{
    AppliqueCadre(cadre, depuisMm, TailleHorsZone::Reduit);
}

void TFenetreIntegree::AppliqueCadre(TObjetADeplacer* cadre, bool depuisMm, TailleHorsZone taille)
{
    if (!cadre)
        return;
    TTableauZoneType* zone = cadre->DonneZone();
    const Boite avant = BoiteDe(zone);
    const bool impression = EstImpression();
    const Limites limites = LimitesDe(*this, impression);
    if (!impression) {
        AppliqueEcran(*cadre, limites, taille == TailleHorsZone::Garde);
    } else if (zone) {
        const Conversion cv(Canevas);
        const PageUtile page = PageUtileDe(detail::DocumentDe(DonneStructure()->Traitement));
        if (zone->CodeType == ZONE_LIGNE)
            EtireLigneComplete(*cadre, *zone, *this, cv);
        if (depuisMm)
            ImpressionDepuisMm(*cadre, *zone, *this, limites, page, cv);
        else
            ImpressionDepuisPixels(*cadre, *zone, limites, page, cv);
    }
    if (!zone)
        return;
    zone->Positionne(cadre->DonneGauche(), cadre->DonneHaut(), cadre->DonneLargeur(), cadre->DonneHauteur());
    // The frame's setters move the control themselves, which Positionne then sees as no change.
    if (!(BoiteDe(zone) == avant))
        MarqueModifie(true);
}

void TFenetreIntegree::GardeDansZoneUtile(int& gauche, int& haut, int& largeur, int& hauteur, int bordsL,
                                          int bordsH) const
{
    // A screen without a window width has none at run time: nothing to keep the zone inside.
    if (EstImpression() || TailleHorsZoneCreation() == TailleHorsZone::Garde)
        return;
    const int dx = LargeurBande + LargeurPanneauGauche, dy = HauteurPanneauHaut;
    BoiteLibre b{gauche + dx, haut + dy, gauche + dx + largeur + bordsL, haut + dy + hauteur + bordsH};
    AppliqueEcran(b, LimitesDe(*this, false), false);
    gauche = b.Gauche - dx;
    haut = b.Haut - dy;
    largeur = std::max(0, b.DonneLargeur() - bordsL);
    hauteur = std::max(0, b.DonneHauteur() - bordsH);
}

void TFenetreIntegree::EffaceSelection(bool liberer, int depuisMm)
{
    if (!liberer) {
        for (TObjetADeplacer* cadre : DonneSelection()) {
            AppliqueCadre(cadre, depuisMm != 0);
            cadre->FixeAncre(false);
        }
        return;
    }
    for (auto& cadre : selection_.Detache()) {
        AppliqueCadre(cadre.get(), depuisMm != 0);
        cadre->FixeAncre(false);
        if (TTableauZoneType* zone = cadre->DonneZone())
            LibereZone(*zone);
        selection_.Rend(std::move(cadre));
    }
}
