/*
 * Collects the system zones of a block once, in the constructor, and then answers by linear search
 * over that flat list. The entries are bare pointers and the list is not rebuilt afterwards, so
 * the zones must outlive the object. A zone that stops being a system zone through ModifieZone
 * stays listed; RendVisible is what removes an entry.
 */
#include "designer/ZonesSysteme.h"

#include "designer/GestionnaireFenetrePerso.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"

namespace {

constexpr std::string_view PrefixeContexte = "tpl_contexte";

} // namespace

TListeZonesSysteme::TListeZonesSysteme(const TtplBlocQRB& bloc)
{
    avecContexte_ = bloc.DonneTypeTraitement() == TRAITEMENT_FORMULAIRE_MULTI_LIGNES;
    std::vector<TFormulaireQRB*> formulaires;
    bloc.ListeFormulaires(formulaires);
    for (const TFormulaireQRB* f : formulaires) {
        if (!f || !f->Surface)
            continue;
        std::string contexte;
        // The name is looked up once per form and stays empty when no ancestor has the prefix.
        if (avecContexte_)
            if (const TtplBlocQRB* c = f->TrouveAncetrePrefixe(PrefixeContexte))
                contexte = c->DonneNomCle();
        Parcourt(f->Surface->DonneListeZones(), contexte);
    }
}

void TListeZonesSysteme::Parcourt(const std::vector<TTableauZoneType*>& zones, const std::string& contexte)
{
    for (TTableauZoneType* z : zones) {
        if (!z)
            continue;
        if (z->Systeme) {
            zones_.push_back({z, contexte});
        } else if (z->DonneType() == ZONE_CADRE) {
            // The context is handed down unchanged, so a zone nested several containers deep still
            // carries the name found for its outermost form.
            if (const TStructFenetreIntegree* interne = DonneStructConteneur(z->DonneControle()))
                Parcourt(interne->DonneListeZones(), contexte);
        }
    }
}

TTableauZoneType* TListeZonesSysteme::Cherche(const std::string& id) const
{
    for (const TZoneSysteme& z : zones_)
        if (z.Zone->Id == id)
            return z.Zone;
    return nullptr;
}

bool TListeZonesSysteme::ModifieZone(const std::string& id) const
{
    TTableauZoneType* z = Cherche(id);
    if (!z || !z->AfficheProprietes(z->DonneFenetre(), nullptr, false))
        return false;
    if (TAdvControle* c = z->DonneControle())
        c->FixeVisible(!z->Systeme);
    return true;
}

bool TListeZonesSysteme::RendVisible(const std::string& id, int rang)
{
    TTableauZoneType* z = Cherche(id);
    if (!z)
        return false;
    if (TAdvControle* c = z->DonneControle())
        c->FixeVisible(true);
    z->Systeme = false;
    z->ActualiseControle(true);
    // Removal goes by row, not by identifier. A rank outside the list, such as -1, removes
    // nothing, although the zone itself has already been changed.
    if (rang >= 0 && rang < static_cast<int>(zones_.size()))
        zones_.erase(zones_.begin() + rang);
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(true);
    return true;
}
