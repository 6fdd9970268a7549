/*
 * Keeps the selection frame of a zone: its rectangle, its panels and the hit areas of its grips.
 * Reprend sets the box, picks the grips from the kind of zone, creates the panels and lays them
 * out. PlacePoignees has to run after each change of the rectangle, because TestePosition relies
 * on the hit areas it records. TestePosition returns a grip kind without storing it; Deplace reads
 * the kind from the global TypePoigneeCourante and changes the frame alone, while the Fixe methods
 * for position and size also act on the zone's control.
 */
#include "zones/ObjetADeplacer.h"

#include <algorithm>

#include "base/Identifiants.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/CommeZone.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLLigne.h"

// Shared by all frames. Its starting value makes Deplace do nothing.
int TypePoigneeCourante = poignee::Aucune;

namespace {

constexpr std::int32_t Blanc = 0xFFFFFF;
constexpr std::int32_t BleuMarine = 0x800000;   // Windows colour: red in the low byte

TServiceCadres& Service() { return plat::Service<TServiceCadres>(); }

// Which grips a zone of that kind gets (all eight unless said otherwise).
std::array<bool, poignee::NombrePoignees> PoigneesDe(const TTableauZoneType* zone, bool hauteurLibre)
{
    using namespace poignee;
    // All grips start off, so a null zone and the kinds returned here have an outline but cannot
    // be resized.
    std::array<bool, NombrePoignees> p{};
    if (!zone || zone->CodeType == ZONE_PALETTE || zone->CodeType == ZONE_BOUTONS_MAGNETOSCOPE)
        return p;
    // A line stretches only along its length. One that cannot be read as a TZoneTypeHTMLLigne
    // counts as horizontal.
    if (zone->CodeType == ZONE_LIGNE) {
        const auto* ligne = CommeZone<TZoneTypeHTMLLigne>(zone);
        if (ligne && ligne->Verticale)
            p[HautMilieu] = p[BasMilieu] = true;
        else
            p[MilieuGauche] = p[MilieuDroite] = true;
        return p;
    }
    p[MilieuGauche] = p[MilieuDroite] = true;
    const std::uint16_t t = zone->CodeType;
    // These kinds keep just the two side grips, unless the height is free; an input zone in a
    // print layout gets all eight.
    const bool enLargeurSeulement =
        t == ZONE_BOITE_COMBO || t == ZONE_CHAMP || (t == ZONE_SAISIE && !zone->EstImpression());
    if (!enLargeurSeulement || hauteurLibre)
        p.fill(true);
    return p;
}

} // namespace

bool CalculeHauteurLibre(const TTableauZoneType& zone)
{
    if (zone.CodeType != ZONE_CHAMP || !zone.EstImpression())
        return false;
    // A barcode settles the answer without the database description; a memo field needs it, and an
    // unknown field gives false.
    if (const auto* champ = CommeZone<TZoneTypeHTMLChamp>(&zone); champ && champ->CodeBarre)
        return true;
    const TChampBDD* c = GestionnaireBDD ? GestionnaireBDD->ChercheChamp(zone.Id) : nullptr;
    return c && c->Type == "M";
}

TObjetADeplacer::TObjetADeplacer(int gauche, int haut, int largeur, int hauteur, TTableauZoneType* zone,
                                 TSurfaceConception* fenetre)
    : Fenetre(fenetre)
{
    // Needs `Fenetre` already set, as the panels are created on it.
    Reprend(gauche, haut, largeur, hauteur, zone);
}

TObjetADeplacer::~TObjetADeplacer() = default;

void TObjetADeplacer::Reprend(int gauche, int haut, int largeur, int hauteur, TTableauZoneType* zone)
{
    // Has to come first: it also clears `zone_` and `poignees_`, which are filled again below.
    Libere();
    Gauche = gauche;
    Haut = haut;
    Droite = gauche + largeur;
    Bas = haut + hauteur;
    EcartsPrise = {};
    ZonesPoignees = {};
    Ancre = false;
    zone_ = zone;
    // Computed before the grips are chosen, since PoigneesDe depends on it.
    HauteurLibre = zone && CalculeHauteurLibre(*zone);
    if (Fenetre) {
        const std::int32_t couleur = CouleurPanneaux();
        // Each pointer takes ownership of its panel. The service may return null, hence the tests
        // in PlacePoignees.
        for (auto* contour : {&ContourHaut, &ContourBas, &ContourGauche, &ContourDroit})
            contour->reset(Service().CreePanneau(*Fenetre, couleur));
    }
    // The order matters: CreePoignees creates only the grips flagged here, and PlacePoignees then
    // positions them.
    poignees_ = PoigneesDe(zone, HauteurLibre);
    CreePoignees();
    PlacePoignees();
}

// The rectangle, the hit areas and the window stay as they were; Reprend renews the first two and
// uses the same window again.
void TObjetADeplacer::Libere()
{
    for (auto* panneau : {&ContourHaut, &ContourBas, &ContourGauche, &ContourDroit})
        panneau->reset();
    for (int k = 0; k < poignee::NombrePoignees; ++k)
        Poignee(k).reset();
    poignees_ = {};
    zone_ = nullptr;
}

// `Fenetre` must not be null; both callers test it first.
std::int32_t TObjetADeplacer::CouleurPanneaux() const
{
    // The mask keeps the 24 colour bits, so a value with a high byte set can still compare equal
    // to white.
    const std::int32_t fond = Service().DonneCouleurFenetre(*Fenetre) & Blanc;
    return fond == Blanc ? BleuMarine : InverseCouleur(fond);
}

// Returns the owning pointer by reference so that callers can replace or empty it. Any number
// outside 0-6 falls to the bottom right grip, so callers keep to 0-7.
std::unique_ptr<TPanneauCadre>& TObjetADeplacer::Poignee(int type)
{
    using namespace poignee;
    switch (type) {
    case HautGauche: return PoigneeHautGauche;
    case HautMilieu: return PoigneeHautMilieu;
    case HautDroite: return PoigneeHautDroite;
    case MilieuGauche: return PoigneeMilieuGauche;
    case MilieuDroite: return PoigneeMilieuDroite;
    case BasGauche: return PoigneeBasGauche;
    case BasMilieu: return PoigneeBasMilieu;
    default: return PoigneeBasDroite;
    }
}

void TObjetADeplacer::CreePoignees()
{
    if (!Fenetre)
        return;
    const std::int32_t couleur = CouleurPanneaux();
    for (int k = 0; k < poignee::NombrePoignees; ++k)
        if (poignees_[k])
            Poignee(k).reset(Service().CreePanneau(*Fenetre, couleur));
}

bool TObjetADeplacer::APoignee(int type) const
{
    // The bounds are tested before the array is read; kinds 8 and 9 give false.
    return type >= 0 && type < poignee::NombrePoignees && poignees_[type];
}

void TObjetADeplacer::PlacePoignees()
{
    using namespace poignee;
    const int l = Gauche, t = Haut, r = Droite, b = Bas;
    const int w = LargeurPoignee, h = HauteurPoignee;
    if (ContourHaut)
        ContourHaut->Place(l, t, r - l, 1);
    // Right and bottom are exclusive, so the last row and column of the frame are at b - 1 and r -
    // 1.
    if (ContourBas)
        ContourBas->Place(l, b - 1, r - l, 1);
    if (ContourGauche)
        ContourGauche->Place(l, t, 1, b - t);
    if (ContourDroit)
        ContourDroit->Place(r - 1, t, 1, b - t);
    // Centres the grip: from 10 to 110 with a width of 5, 10 + 95 / 2 gives 57.
    const int milieuX = l + (r - l - w) / 2;
    const int milieuY = t + (b - t - h) / 2;
    // Listed in the order of the grip constants, because the index is the grip kind. The grips lie
    // outside the rectangle, against its edges.
    const std::array<std::pair<int, int>, NombrePoignees> coins = {{
        {l - w, t - h},      // top left
        {milieuX, t - h},    // top middle
        {r, t - h},          // top right
        {l - w, milieuY},    // middle left
        {r, milieuY},        // middle right
        {l - w, b},          // bottom left
        {milieuX, b},        // bottom middle
        {r, b},              // bottom right
    }};
    for (int k = 0; k < NombrePoignees; ++k) {
        if (!poignees_[k]) {
            ZonesPoignees[k] = {};
            continue;
        }
        const auto [x, y] = coins[k];
        if (auto& panneau = Poignee(k))
            panneau->Place(x, y, w, h);
        // Recorded even when no panel is drawn, so the hit test works without the widget side.
        ZonesPoignees[k] = {x, y, x + w, y + h};
    }
}

void TObjetADeplacer::FixeGauche(int x)
{
    // The width is read before `Gauche` changes; afterwards the difference would no longer be the
    // old width.
    const int largeur = Droite - Gauche;
    Gauche = x;
    Droite = x + largeur;
    if (TAdvControle* c = zone_ ? zone_->Controle : nullptr)
        c->FixeGauche(x);
    PlacePoignees();
}

void TObjetADeplacer::FixeHaut(int y)
{
    const int hauteur = Bas - Haut;
    Haut = y;
    Bas = y + hauteur;
    if (TAdvControle* c = zone_ ? zone_->Controle : nullptr)
        c->FixeHaut(y);
    PlacePoignees();
}

// The control's outer width becomes l: its paddings and borders stay, the content takes the rest.
void TObjetADeplacer::FixeLargeur(int l)
{
    Droite = Gauche + l;
    if (TAdvControle* c = zone_ ? zone_->Controle : nullptr)
        c->AffecteLargeurContenu(std::max(0, l - (c->DonneLargeurTotale() - c->DonneLargeurContenu())));
    // Total minus content is what paddings and borders take: with 120 and 100, a width of 200
    // leaves 180 for the content, and a width of 15 leaves 0.
    PlacePoignees();
}

void TObjetADeplacer::FixeHauteur(int h)
{
    Bas = Haut + h;
    if (TAdvControle* c = zone_ ? zone_->Controle : nullptr)
        c->AffecteHauteurContenu(std::max(0, h - (c->DonneHauteurTotale() - c->DonneHauteurContenu())));
    PlacePoignees();
}

int TObjetADeplacer::TestePosition(TSurfaceConception* controle, int x, int y)
{
    TRectangleCadre deplacement{Gauche - 1, Haut - 1, Droite + 1, Bas + 1};
    // The control's own box replaces the frame's, which Deplace may have moved away from it. Both
    // are widened by one pixel on each side.
    if (const TAdvControle* c = zone_ ? zone_->Controle : nullptr) {
        const int g = c->DonneGauche(), h = c->DonneHaut();
        deplacement = {g - 1, h - 1, g + c->DonneLargeur() + 1, h + c->DonneHauteur() + 1};
    }
    int type = poignee::Aucune;
    // Grips are tried before the inside, as they overlap its one-pixel margin. Where two grips
    // overlap on a narrow zone, the lower kind wins.
    for (int k = 0; k < poignee::NombrePoignees && type == poignee::Aucune; ++k)
        if (!ZonesPoignees[k].EstNul() && ZonesPoignees[k].Contient(x, y))
            type = k;
    if (type == poignee::Aucune && deplacement.Contient(x, y))
        type = poignee::Deplacement;
    // Off the frame, the pointer shape is left alone.
    if (type == poignee::Aucune)
        return type;
    if (TSurfaceConception* cible = controle ? controle : Fenetre)
        Service().FixeCurseur(*cible, type);
    return type;
}

void TObjetADeplacer::Deplace(int x, int y)
{
    using namespace poignee;
    const int k = TypePoigneeCourante;
    if (k < 0 || k > Deplacement)
        return;
    // The first call of a drag records the distances and later calls reuse them, so the pointer
    // keeps its place on the frame: grabbed at 30 on 10 to 110, it holds 20 and 80, and at 45
    // gives 25 to 125. `Ancre` must be cleared before the next drag, or the old distances apply.
    if (!Ancre) {
        EcartsPrise = {x - Gauche, y - Haut, Droite - x, Bas - y};
        Ancre = true;
    }
    const int gauche = x - EcartsPrise.Gauche, haut = y - EcartsPrise.Haut;
    const int droite = x + EcartsPrise.Droite, bas = y + EcartsPrise.Bas;
    if (k == Deplacement) {
        Gauche = gauche;
        Haut = haut;
        Droite = droite;
        Bas = bas;
        // The left edge stops at 0. The right edge then equals the width, taken from the control
        // if there is one: -5 to 95 without a control becomes 0 to 100.
        if (Gauche < 0) {
            const TAdvControle* c = zone_ ? zone_->Controle : nullptr;
            Droite = c ? c->DonneLargeur() : droite - gauche;
            Gauche = 0;
        }
        PlacePoignees();
        return;
    }
    const int largeurMin = zone_ ? zone_->LargeurMinimale : 10;
    int hauteurMin = zone_ ? zone_->HauteurMinimale : 10;
    // The lower minimum applies to the two middle grips only; the corners keep the zone's minimum
    // height.
    if (HauteurLibre && (k == HautMilieu || k == BasMilieu))
        hauteurMin = 2;
    // An edge moves only while the size stays greater than the minimum.
    const bool bordHaut = k == HautGauche || k == HautMilieu || k == HautDroite;
    const bool bordBas = k == BasGauche || k == BasMilieu || k == BasDroite;
    const bool bordGauche = k == HautGauche || k == MilieuGauche || k == BasGauche;
    const bool bordDroit = k == HautDroite || k == MilieuDroite || k == BasDroite;
    // Each edge is measured against the opposite one, and a refused edge stays at its last
    // accepted place: with `Bas` at 100 and a minimum of 10, 89 is taken and 90 is not. A corner
    // tests its two edges separately, so one can move while the other is held.
    if (bordHaut && Bas - haut > hauteurMin)
        Haut = haut;
    if (bordBas && bas - Haut > hauteurMin)
        Bas = bas;
    if (bordGauche && Droite - gauche > largeurMin)
        Gauche = gauche;
    if (bordDroit && droite - Gauche > largeurMin)
        Droite = droite;
    PlacePoignees();
}
