#include "zones/StructFenetreIntegree.h"

#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"

TStructFenetreIntegree::~TStructFenetreIntegree()
{
    VideZones();
}

void TStructFenetreIntegree::SupprimeZone(TTableauZoneType* zone)
{
    for (auto& z : zones_)
        if (z == zone) {
            z = nullptr;
            delete zone;
            return;
        }
}

void TStructFenetreIntegree::VideZones()
{
    // A zone's destructor may reach this list again (its control's inner surface): detach first.
    std::vector<TTableauZoneType*> zones;
    zones.swap(zones_);
    for (TTableauZoneType* z : zones)
        delete z;
}

void TStructFenetreIntegree::LieAuConteneur(TSurfaceConception* externe, TTableauZoneType* conteneur)
{
    Fenetre = externe;
    ZoneConteneur = conteneur;
    if (!externe)
        return;
    TStructFenetreIntegree* e = externe->DonneStructure();
    Formulaire = e->Formulaire;
    Traitement = e->Traitement;
    TypeTraitement = e->TypeTraitement;
    SurfaceReference = e->SurfaceReference ? e->SurfaceReference : e;
}

bool TStructFenetreIntegree::ContientIdentifiant(const std::string& id,
                                                 const std::vector<TTableauZoneType*>* zones) const
{
    for (const TTableauZoneType* z : zones ? *zones : zones_) {
        if (!z)
            continue;
        if (z->Id == id)
            return true;
        if (z->DonneType() != ZONE_CADRE)
            continue;
        const TStructFenetreIntegree* interne = DonneStructConteneur(z->DonneControle());
        if (interne && interne != this && interne->ContientIdentifiant(id))
            return true;
    }
    return false;
}

TStructFenetreIntegree* DonneStructConteneur(TAdvControle* controle)
{
    TSurfaceConception* s = controle ? controle->DonneSurfaceInterne() : nullptr;
    return s ? s->DonneStructure() : nullptr;
}
