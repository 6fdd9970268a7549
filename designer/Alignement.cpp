/*
 * Aligns and equalises the selected zones in two stages. The sizes and positions are first copied
 * from the selection into plain boxes, and a computation without side effects returns optional
 * targets in the same order. The targets are then applied through the frames, an empty one leaving
 * that axis as it was. The list of frames and the list of boxes are filled together, so that one
 * index designates the same zone in both.
 */
#include "designer/Alignement.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <limits>
#include <numeric>

#include "base/Nombres.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/CommeZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLLigne.h"

namespace {

// Bounds and sums of a set of boxes.
struct Bornes {
    // The minima start at INT_MAX so that the first box replaces them. With no box they keep that
    // value, which CalculeAlignement then applies to nothing.
    int Gauche = INT_MAX, Haut = INT_MAX, Droite = 0, Bas = 0;
    // Wider than int, so that adding up many sizes does not overflow.
    long long SommeLargeurs = 0, SommeHauteurs = 0;
};

Bornes Mesure(const std::vector<TBoiteZone>& boites)
{
    Bornes b;
    for (const TBoiteZone& z : boites) {
        b.Gauche = std::min(b.Gauche, z.Gauche);
        b.Haut = std::min(b.Haut, z.Haut);
        b.Droite = std::max(b.Droite, z.Gauche + z.Largeur);
        b.Bas = std::max(b.Bas, z.Haut + z.Hauteur);
        b.SommeLargeurs += z.Largeur;
        b.SommeHauteurs += z.Hauteur;
    }
    return b;
}

// (span − sum) / (n − 1), truncated toward zero; 0 for fewer than two boxes.
int Ecart(int debut, int fin, long long somme, std::size_t n)
{
    // One box would divide by zero, and with none the unsigned n - 1 would wrap round.
    if (n < 2)
        return 0;
    // Three boxes of total width 35 in a span of 100 get (100 - 35) / 2 = 32, so the last one ends
    // one pixel short of the bound. Two boxes of 60 in the same span get -20 and overlap.
    return static_cast<int>((static_cast<long long>(fin) - debut - somme) / static_cast<long long>(n - 1));
}

// Lays the boxes out one after the other along an axis, in the order of their start.
void Repartit(const std::vector<TBoiteZone>& boites, std::vector<TPlacementZone>& places, bool horizontal,
              int depart, int ecart)
{
    // Indexes are sorted instead of the boxes, because the places must stay in the caller's order.
    std::vector<std::size_t> ordre(boites.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    // Stable, so boxes with the same start keep their order in the selection.
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
        return horizontal ? boites[a].Gauche < boites[b].Gauche : boites[a].Haut < boites[b].Haut;
    });
    // With lefts 50, 0, 20, widths of 10 and no gap, the boxes are visited as second, third,
    // first, and the places become 20, 0, 10. The sizes come from the boxes, so a place already
    // written never influences the next one.
    int x = depart;
    for (std::size_t i : ordre) {
        if (horizontal) {
            places[i].Gauche = x;
            x += boites[i].Largeur + ecart;
        } else {
            places[i].Haut = x;
            x += boites[i].Hauteur + ecart;
        }
    }
}

// The place of one box on an axis for the choices 1-3 (start, centre, end of the span).
std::optional<int> Aligne(int choix, int debut, int fin, int taille)
{
    switch (choix) {
    case alignement::Gauche:
        return debut;
    case alignement::Centre:
        // A box of 30 in a span from 0 to 100 starts at 35; an odd remainder is truncated.
        return debut + (fin - debut - taille) / 2;
    case alignement::Droite:
        return fin - taille;
    default:
        // Reached for no alignment and for the two spacing choices. Returning nothing keeps
        // CalculeAlignement from overwriting what Repartit has placed.
        return std::nullopt;
    }
}

// The zone of a frame when it has a control, else null.
TTableauZoneType* ZoneAvecControle(const TObjetADeplacer* cadre)
{
    // A frame that passes this test can have its zone and control dereferenced without further
    // checks, which AligneZones and RetailleZones rely on.
    TTableauZoneType* z = cadre ? cadre->DonneZone() : nullptr;
    return z && z->DonneControle() ? z : nullptr;
}

// Gives a frame's zone a target width (`largeur`) or height: in a print layout a size in
// millimetres, stored as such, its pixels set on the control and the frame; otherwise pixels.
void AppliqueTaille(TObjetADeplacer& cadre, float cible, bool largeur, bool impression,
                    const plat::ContextePeripherique& dc)
{
    // The frame must have a zone with a control; RetailleZones selects its frames accordingly.
    TTableauZoneType& z = *cadre.DonneZone();
    const int px = impression ? ConvertitMmEnPixels(dc, cible, false) : static_cast<int>(cible);
    // Outside a print layout the target is already in pixels, and the millimetre fields are not
    // written here.
    if (!impression) {
        if (largeur)
            cadre.FixeLargeur(px);
        else
            cadre.FixeHauteur(px);
        return;
    }
    if (largeur) {
        z.DonneControle()->AffecteLargeurContenu(px);
        cadre.FixeLargeur(px);
        // The target itself is stored, not a value converted back from the rounded pixels, so
        // zones made equal hold exactly the same millimetres.
        z.LargeurMm = cible;
    } else {
        z.DonneControle()->AffecteHauteurContenu(px);
        cadre.FixeHauteur(px);
        z.HauteurMm = cible;
    }
}

} // namespace

std::vector<TPlacementZone> CalculeAlignement(const std::vector<TBoiteZone>& boites, int horizontal, int vertical)
{
    std::vector<TPlacementZone> places(boites.size());
    const Bornes b = Mesure(boites);
    const std::size_t n = boites.size();
    // The axes are independent: one can be spaced while the other is aligned or left alone. Bounds
    // were measured before any placement, so neither pass affects the other.
    if (horizontal == alignement::Espacer || horizontal == alignement::SansEspace)
        Repartit(boites, places, true, b.Gauche,
                 horizontal == alignement::Espacer ? Ecart(b.Gauche, b.Droite, b.SommeLargeurs, n) : 0);
    if (vertical == alignement::Espacer || vertical == alignement::SansEspace)
        Repartit(boites, places, false, b.Haut,
                 vertical == alignement::Espacer ? Ecart(b.Haut, b.Bas, b.SommeHauteurs, n) : 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (std::optional<int> g = Aligne(horizontal, b.Gauche, b.Droite, boites[i].Largeur))
            places[i].Gauche = g;
        if (std::optional<int> h = Aligne(vertical, b.Haut, b.Bas, boites[i].Hauteur))
            places[i].Haut = h;
    }
    return places;
}

std::vector<TCibleTaille> CalculeRetaillage(const std::vector<TTailleZone>& tailles, int largeur, int hauteur)
{
    // The first counted size replaces these starting values. When nothing is counted they are
    // never handed out, as the second loop skips the same entries.
    float minL = std::numeric_limits<float>::max(), maxL = 0, minH = std::numeric_limits<float>::max(), maxH = 0;
    for (const TTailleZone& t : tailles) {
        if (!t.Comptee)
            continue;
        // A size that may not change still takes part: with heights 20 and 35, the 35 being fixed,
        // the largest choice brings the other zone to 35.
        minL = std::min(minL, t.Largeur);
        maxL = std::max(maxL, t.Largeur);
        minH = std::min(minH, t.Hauteur);
        maxH = std::max(maxH, t.Hauteur);
    }
    auto cible = [](int choix, float plusPetit, float plusGrand) -> std::optional<float> {
        if (choix == retaillage::PlusGrand)
            return plusGrand;
        if (choix == retaillage::PlusPetit)
            return plusPetit;
        return std::nullopt;
    };
    std::vector<TCibleTaille> cibles(tailles.size());
    for (std::size_t i = 0; i < tailles.size(); ++i) {
        const TTailleZone& t = tailles[i];
        if (!t.Comptee)
            continue;
        if (t.LargeurModifiable)
            cibles[i].Largeur = cible(largeur, minL, maxL);
        if (t.HauteurModifiable)
            cibles[i].Hauteur = cible(hauteur, minH, maxH);
    }
    return cibles;
}

TSensRetaillage TaillesModifiables(const TTableauZoneType& zone, bool hauteurLibre)
{
    switch (zone.DonneType()) {
    case ZONE_PALETTE:
        return {false, false};
    case ZONE_LIGNE: {
        const auto* ligne = CommeZone<TZoneTypeHTMLLigne>(&zone);
        // The length of a vertical line is its height, that of a horizontal one its width. If the
        // conversion gives null, the line is treated as horizontal.
        const bool verticale = ligne && ligne->Verticale;
        return {!verticale, verticale};
    }
    case ZONE_SAISIE:
    case ZONE_BOITE_COMBO:
    case ZONE_CHAMP:
        return {true, hauteurLibre};
    default:
        return {};
    }
}

void AligneZones(const TSurfaceConception& surface, const std::vector<TObjetADeplacer*>& selection, int horizontal,
                 int vertical, const plat::ContextePeripherique& dc)
{
    std::vector<TObjetADeplacer*> cadres;
    std::vector<TBoiteZone> boites;
    for (TObjetADeplacer* cadre : selection) {
        const TTableauZoneType* z = ZoneAvecControle(cadre);
        if (!z)
            continue;
        const TAdvControle& c = *z->DonneControle();
        cadres.push_back(cadre);
        // The boxes of the whole selection are read before any frame moves, so the computation
        // sees the original positions.
        boites.push_back({c.DonneGauche(), c.DonneHaut(), c.DonneLargeur(), c.DonneHauteur()});
    }
    const std::vector<TPlacementZone> places = CalculeAlignement(boites, horizontal, vertical);
    const int bande = surface.DonneLargeurBandeGauche();
    for (std::size_t i = 0; i < cadres.size(); ++i) {
        TTableauZoneType* z = cadres[i]->DonneZone();
        if (places[i].Gauche) {
            cadres[i]->FixeGauche(*places[i].Gauche);
            // The left strip belongs to the surface, not to the page: a left of 120 pixels with a
            // strip of 20 is stored as the millimetres of 100. The top has no such offset.
            z->GaucheMm = ConvertitPixelsEnMm(dc, *places[i].Gauche - bande, false);
        }
        if (places[i].Haut) {
            cadres[i]->FixeHaut(*places[i].Haut);
            z->HautMm = ConvertitPixelsEnMm(dc, *places[i].Haut, false);
        }
    }
}

void RetailleZones(const std::vector<TObjetADeplacer*>& selection, int largeur, int hauteur, bool impression,
                   const plat::ContextePeripherique& dc)
{
    std::vector<TObjetADeplacer*> cadres;
    std::vector<TTailleZone> tailles;
    for (TObjetADeplacer* cadre : selection) {
        TTableauZoneType* z = ZoneAvecControle(cadre);
        // Palettes are dropped before the computation, so their size cannot become the smallest or
        // largest. Zones with one locked size stay in and count on both axes.
        if (!z || z->DonneType() == ZONE_PALETTE)
            continue;
        TTailleZone t;
        // A print layout compares the stored millimetres, since sizes that differ slightly can
        // round to the same number of pixels.
        if (impression) {
            t.Largeur = z->LargeurMm;
            t.Hauteur = z->HauteurMm;
        } else {
            t.Largeur = static_cast<float>(z->DonneControle()->DonneLargeur());
            t.Hauteur = static_cast<float>(z->DonneControle()->DonneHauteur());
        }
        // hauteurLibre keeps its default of false, so input, combo-box and database-field zones
        // keep their height here.
        const TSensRetaillage sens = TaillesModifiables(*z);
        t.LargeurModifiable = sens.Largeur;
        t.HauteurModifiable = sens.Hauteur;
        cadres.push_back(cadre);
        tailles.push_back(t);
    }
    const std::vector<TCibleTaille> cibles = CalculeRetaillage(tailles, largeur, hauteur);
    for (std::size_t i = 0; i < cadres.size(); ++i) {
        if (cibles[i].Largeur)
            AppliqueTaille(*cadres[i], *cibles[i].Largeur, true, impression, dc);
        if (cibles[i].Hauteur)
            AppliqueTaille(*cadres[i], *cibles[i].Hauteur, false, impression, dc);
    }
}
