/*
 * Lays zones out on a smartphone grid and lets the caller rearrange them by cell, row, column or
 * drag and drop. The constructor gathers the zones and gives each a working place, stored in the
 * zone itself; the editing methods then change those places. There is no array of cells: a cell's
 * content is found by searching the zone list for a matching place, so moving a zone means
 * rewriting its two numbers. The row and column counts are kept apart from the zones, so an
 * operation that pushes a zone further down must raise the count too. Valide comes last and copies
 * the working places back.
 */
#include "designer/DispositionSmartphone.h"

#include <algorithm>

#include "designer/TextesSmartphone.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/CommeZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLLibelle.h"

namespace tx = textes::smartphone;

namespace {

TCelluleMobile CelluleDe(const TTableauZoneType& z)
{
    return {z.LigneMobileTravail, z.ColonneMobileTravail};
}

void Place(TTableauZoneType& z, TCelluleMobile c)
{
    z.LigneMobileTravail = c.Ligne;
    z.ColonneMobileTravail = c.Colonne;
}

} // namespace

// Row 0 is the title row, so with a largest row of 12 the grid starts with 512 rows, 0 to 511.
// Columns start at one and grow by one call for each further index: a largest column of 3 gives k
// = 2, 3 and 4, thus four columns.
TDispositionSmartphone::TDispositionSmartphone(TtplBlocQRB* traitement)
{
    int ligneMax = 0;
    int colonneMax = 0;
    std::vector<TFormulaireQRB*> formulaires;
    if (traitement)
        traitement->RecenseFormulaires(formulaires);
    for (const TFormulaireQRB* f : formulaires)
        if (f && f->Surface)
            Recense(f->Surface->DonneListeZones(), ligneMax, colonneMax);
    nombreLignes_ = ligneMax + LignesLibres;
    for (int k = 2; k <= colonneMax + 1; ++k)
        AjouteColonne();
    int derniere = ligneMax;
    // Zones without a usable row wait until the others are known, because only then is the last
    // used row settled. With a last row of 12, two such zones get rows 13 and 14, and the count
    // rises with them so that as many free rows remain.
    for (TTableauZoneType* z : zones_) {
        if (z->LigneMobileTravail != -1)
            continue;
        z->ColonneMobileTravail = 0;
        z->LigneMobileTravail = ++derniere;
        ++nombreLignes_;
    }
}

void TDispositionSmartphone::Recense(const std::vector<TTableauZoneType*>& zones, int& ligneMax, int& colonneMax)
{
    // The two maxima are references carried through the recursion, so inner surfaces and further
    // forms all extend the same result.
    for (TTableauZoneType* z : zones) {
        if (!z)
            continue;
        // A container contributes its content whether or not it is marked itself.
        if (z->DonneType() == ZONE_CADRE) {
            if (const TStructFenetreIntegree* interne = DonneStructConteneur(z->DonneControle()))
                Recense(interne->DonneListeZones(), ligneMax, colonneMax);
            continue;
        }
        if (!z->MobileOk)
            continue;
        // A place no grid can show (edited by hand) is read as none.
        z->ColonneMobileTravail = z->Col >= 0 && z->Col <= ColonneMax ? z->Col : 0;
        // Row 0 belongs to the titles, so a stored 0 also becomes -1, the value the constructor
        // looks for when it places the remaining zones.
        z->LigneMobileTravail = z->Row >= 1 && z->Row <= LigneMax ? z->Row : -1;
        ligneMax = std::max(ligneMax, z->LigneMobileTravail);
        colonneMax = std::max(colonneMax, z->ColonneMobileTravail);
        zones_.push_back(z);
    }
}

std::string TDispositionSmartphone::TexteZone(const TTableauZoneType& zone)
{
    std::string nom = zone.Id;
    if (zone.DonneType() == ZONE_LIBELLE) {
        const auto* libelle = CommeZone<TZoneTypeHTMLLibelle>(&zone);
        const std::string premier = libelle && libelle->Texte ? libelle->PremierTexte() : std::string();
        if (!premier.empty())
            nom = premier;
        else if (nom.empty())
            nom = tx::TexteVide;
    }
    std::string type;
    DonneLibelleTypeZone(zone.DonneType(), type);
    return nom + std::string(tx::SeparateurCellule) + type;
}

std::string TDispositionSmartphone::DonneTexte(TCelluleMobile cellule) const
{
    // Indexes count from 0 but titles from 1: column 2 is titled 3.
    if (cellule.Ligne == 0)
        return cellule.Colonne >= 0 && cellule.Colonne < nombreColonnes_
                   ? std::string(tx::PrefixeColonne) + plat::FormateEntier(cellule.Colonne + 1)
                   : std::string();
    const TTableauZoneType* z = ZoneEn(cellule);
    return z ? TexteZone(*z) : std::string();
}

TTableauZoneType* TDispositionSmartphone::ZoneEn(TCelluleMobile cellule) const
{
    if (cellule.Ligne < 1)
        return nullptr;
    // Searched from the end so that the last listed zone wins. Others on the same cell stay in the
    // list and show up once that one is moved or taken out.
    for (auto it = zones_.rbegin(); it != zones_.rend(); ++it)
        if (CelluleDe(**it) == cellule)
            return *it;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Columns, rows, exchanges

bool TDispositionSmartphone::AjouteColonne()
{
    if (nombreColonnes_ >= ColonnesMax) {
        plat::Messages().Information("", tx::ColonnesMaximum);
        return false;
    }
    ++nombreColonnes_;
    return true;
}

bool TDispositionSmartphone::SupprimeDerniereColonne()
{
    if (nombreColonnes_ <= 1) {
        plat::Messages().Information("", tx::ColonneMinimum);
        return false;
    }
    const std::string question = plat::Complete(tx::SuppressionColonne, {plat::FormateEntier(nombreColonnes_)});
    if (!plat::Messages().Question(tx::TitreSuppressionColonne, question))
        return false;
    const int derniere = nombreColonnes_ - 1;
    int ligne = 0;
    // Last row used by the columns that stay; it is 0 when they hold nothing, so the first moved
    // zone lands on row 1.
    for (const TTableauZoneType* z : zones_)
        if (z->ColonneMobileTravail < derniere)
            ligne = std::max(ligne, z->LigneMobileTravail);
    // Each moved zone gets a row of its own, in list order. With a last row of 7, two zones land
    // on rows 8 and 9, and the count must then be at least 10 because row 0 counts too.
    for (TTableauZoneType* z : zones_)
        if (z->ColonneMobileTravail == derniere)
            Place(*z, {++ligne, 0});
    nombreLignes_ = std::max(nombreLignes_, ligne + 1);
    nombreColonnes_ = derniere;
    courante_.Colonne = std::min(courante_.Colonne, derniere - 1);
    return true;
}

bool TDispositionSmartphone::Echange(SensEchange sens)
{
    const TCelluleMobile c = courante_;
    TCelluleMobile voisine = c;
    switch (sens) {
    case SensEchange::Haut:
        if (c.Ligne <= 1)
            return false;
        --voisine.Ligne;
        break;
    case SensEchange::Bas:
        if (c.Ligne <= 0 || c.Ligne >= nombreLignes_ - 1)
            return false;
        ++voisine.Ligne;
        break;
    case SensEchange::Gauche:
        if (c.Ligne <= 0 || c.Colonne <= 0)
            return false;
        --voisine.Colonne;
        break;
    case SensEchange::Droite:
        if (c.Ligne <= 0 || c.Colonne >= nombreColonnes_ - 1)
            return false;
        ++voisine.Colonne;
        break;
    }
    // Both cells are looked up before either zone moves. After the first Place, a search at the
    // neighbour could return the zone just put there.
    TTableauZoneType* ici = ZoneEn(c);
    TTableauZoneType* la = ZoneEn(voisine);
    if (ici)
        Place(*ici, voisine);
    if (la)
        Place(*la, c);
    courante_ = voisine;
    return true;
}

std::vector<TTableauZoneType*> TDispositionSmartphone::ZonesAPartirDe(int ligne) const
{
    std::vector<TTableauZoneType*> r;
    for (TTableauZoneType* z : zones_)
        if (z->LigneMobileTravail >= ligne)
            r.push_back(z);
    // The result is a separate list, so callers can change rows while walking it; zones on the
    // same row keep their list order.
    std::stable_sort(r.begin(), r.end(), [](const TTableauZoneType* a, const TTableauZoneType* b) {
        return a->LigneMobileTravail < b->LigneMobileTravail;
    });
    return r;
}

void TDispositionSmartphone::InsereLigne()
{
    if (courante_.Ligne < 1)
        return;
    // The count must exceed the highest row index by one: a zone going from row 511 to 512 needs
    // 513 rows. The current cell stays where it is and so ends on the freed row.
    for (TTableauZoneType* z : ZonesAPartirDe(courante_.Ligne))
        nombreLignes_ = std::max(nombreLignes_, ++z->LigneMobileTravail + 1);
}

bool TDispositionSmartphone::SupprimeLigne()
{
    if (courante_.Ligne < 1)
        return false;
    for (const TTableauZoneType* z : zones_)
        if (z->LigneMobileTravail == courante_.Ligne) {
            plat::Messages().Information("", tx::LigneOccupee);
            return false;
        }
    // The rows below close the gap, but the row count stays as it is.
    for (TTableauZoneType* z : ZonesAPartirDe(courante_.Ligne + 1))
        --z->LigneMobileTravail;
    return true;
}

bool TDispositionSmartphone::RetireZone()
{
    TTableauZoneType* z = ZoneEn(courante_);
    if (!z)
        return false;
    // The search finds z because ZoneEn took it from this same list. The zone goes to retirees_ so
    // that Valide can still unmark it.
    zones_.erase(std::find(zones_.begin(), zones_.end(), z));
    retirees_.push_back(z);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

TCelluleMobile TDispositionSmartphone::CelluleSousPointeur(int x, int y, int premiereColonne, int premiereLigne,
                                                          const std::vector<int>& largeurs)
{
    TCelluleMobile c;
    // With a first visible row of 3 and y = 40, (40 + 2 × 37) ÷ 37 gives row 3.
    c.Ligne = (y + (premiereLigne - 1) * HauteurCellule) / HauteurCellule;
    // Integer division rounds toward zero, so without this a y of -10 on an unscrolled grid would
    // pass for the title row.
    if (y < 0)
        c.Ligne = -1;
    if (x < 0) {
        c.Colonne = -1;
        return c;
    }
    // Walks the visible columns; the default width gives (x + first × width) ÷ width.
    c.Colonne = premiereColonne;
    // The loop ends because each width taken off is positive: a missing, zero or negative one is
    // replaced by the default. With widths {100} and x = 400 from column 0, 100 then 291 are taken
    // off and the remaining 9 fall in column 2. The result may lie past the last column, which
    // EstDansGrille rejects.
    for (;;) {
        const auto i = static_cast<std::size_t>(c.Colonne);
        const int largeur = c.Colonne >= 0 && i < largeurs.size() && largeurs[i] > 0 ? largeurs[i] : LargeurCellule;
        if (x < largeur)
            return c;
        x -= largeur;
        ++c.Colonne;
    }
}

bool TDispositionSmartphone::EstDansGrille(TCelluleMobile c) const
{
    return c.Ligne >= 1 && c.Ligne < nombreLignes_ && c.Colonne >= 0 && c.Colonne < nombreColonnes_;
}

bool TDispositionSmartphone::EstCibleLibre(TCelluleMobile c) const
{
    return EstDansGrille(c) && !ZoneEn(c);
}

bool TDispositionSmartphone::CommenceGlisser(TCelluleMobile source)
{
    // A refused start also ends a drag that was under way.
    glisser_ = EstDansGrille(source) && ZoneEn(source);
    accepte_ = false;
    if (glisser_)
        source_ = source;
    return glisser_;
}

bool TDispositionSmartphone::SurvoleGlisser(TCelluleMobile cible)
{
    // The source cell still holds its zone, so hovering over it is refused.
    accepte_ = glisser_ && EstCibleLibre(cible);
    return accepte_;
}

bool TDispositionSmartphone::TermineGlisser(TCelluleMobile cible)
{
    // The target is tested again because it may differ from the cell last hovered over. Both flags
    // are cleared before the result is used, so a refused drop ends the drag as well.
    const bool depose = glisser_ && accepte_ && EstCibleLibre(cible);
    glisser_ = false;
    accepte_ = false;
    if (!depose)
        return false;
    if (TTableauZoneType* z = ZoneEn(source_))
        Place(*z, cible);
    courante_ = cible;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writing back

void TDispositionSmartphone::Valide()
{
    for (TTableauZoneType* z : zones_) {
        z->Col = z->ColonneMobileTravail;
        z->Row = z->LigneMobileTravail;
    }
    for (TTableauZoneType* z : retirees_) {
        z->MobileOk = false;
        z->MarqueMobile(false, true);
        z->Col = 0;
        z->Row = -1;
    }
}
