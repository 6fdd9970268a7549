/*
 * Keeps the zones of a design surface and answers questions that cross nested surfaces. Ownership
 * and the plain pointers handed out live in two parallel vectors, so each change to one is
 * repeated on the other at the same index. Searches go down from a container zone to its inner
 * surface through the zone's control. The class lookup goes up from a surface to its container,
 * then to the surface holding that container, and can reuse answers kept by a memo active on the
 * thread.
 */
#include "zones/StructFenetreIntegree.h"

#include <algorithm>

#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"

TStructFenetreIntegree::~TStructFenetreIntegree()
{
    // Done here, while both vectors are still whole, because a zone's destructor may read them.
    VideZones();
}

namespace {

// The place of a zone in the list; end when it is not listed.
template <class Liste>
auto Place(Liste& liste, const TTableauZoneType* zone)
{
    return std::find(liste.begin(), liste.end(), zone);
}

} // namespace

TTableauZoneType* TStructFenetreIntegree::Ajoute(std::unique_ptr<TTableauZoneType> zone)
{
    // The pointer must be read before the move, which leaves `zone` null.
    liste_.push_back(zone.get());
    zones_.push_back(std::move(zone));
    return liste_.back();
}

std::unique_ptr<TTableauZoneType> TStructFenetreIntegree::Retire(const TTableauZoneType* zone)
{
    auto place = Place(liste_, zone);
    // A null `zone` needs its own test: the search would match a null entry left by SupprimeZone.
    if (!zone || place == liste_.end())
        return nullptr;
    // The index is taken first, as erasing from the list invalidates `place`.
    const auto i = place - liste_.begin();
    std::unique_ptr<TTableauZoneType> retiree = std::move(zones_[static_cast<size_t>(i)]);
    zones_.erase(zones_.begin() + i);
    liste_.erase(place);
    return retiree;
}

void TStructFenetreIntegree::SupprimeZone(const TTableauZoneType* zone)
{
    auto place = Place(liste_, zone);
    if (!zone || place == liste_.end())
        return;
    *place = nullptr;
    // Reset after the entry is cleared: the zone's destructor may read this list.
    std::unique_ptr<TTableauZoneType> retiree = std::move(zones_[static_cast<size_t>(place - liste_.begin())]);
}

void TStructFenetreIntegree::VideZones()
{
    // A zone's destructor may reach this list again (its control's inner surface): detach first.
    std::vector<std::unique_ptr<TTableauZoneType>> zones;
    // The swap leaves both lists empty before the first destructor runs, so a zone that looks here
    // finds nothing half destroyed.
    zones.swap(zones_);
    liste_.clear();
    for (auto& z : zones)
        z.reset();
}

void TStructFenetreIntegree::Deplace(const TTableauZoneType* zone, bool enFin)
{
    auto place = Place(liste_, zone);
    if (!zone || place == liste_.end())
        return;
    const auto i = place - liste_.begin();
    auto z = zones_.begin() + i;
    if (enFin) {
        // The same rotation runs on both vectors and keeps the other zones in order: moving B to
        // the end of A, B, C, D gives A, C, D, B; moving C to the start gives C, A, B, D.
        std::rotate(place, place + 1, liste_.end());
        std::rotate(z, z + 1, zones_.end());
    } else {
        std::rotate(liste_.begin(), place, place + 1);
        std::rotate(zones_.begin(), z, z + 1);
    }
}

void TStructFenetreIntegree::Ordonne(const std::vector<TTableauZoneType*>& ordre)
{
    std::vector<std::unique_ptr<TTableauZoneType>> zones;
    // A zone named twice counts once, since its entry is cleared when taken. With A, B, null, C
    // listed, the order C, A gives C, A, B.
    for (TTableauZoneType* z : ordre)
        if (auto place = Place(liste_, z); z && place != liste_.end()) {
            zones.push_back(std::move(zones_[static_cast<size_t>(place - liste_.begin())]));
            *place = nullptr;
        }
    for (auto& z : zones_)
        if (z)
            zones.push_back(std::move(z));
    zones_ = std::move(zones);
    liste_.clear();
    for (const auto& z : zones_)
        liste_.push_back(z.get());
}

void TStructFenetreIntegree::LieAuConteneur(TSurfaceConception* externe, TTableauZoneType* conteneur)
{
    // These two are set even for a null `externe`; the form data then stays as it was.
    Fenetre = externe;
    ZoneConteneur = conteneur;
    if (!externe)
        return;
    TStructFenetreIntegree* e = externe->DonneStructure();
    Formulaire = e->Formulaire;
    Traitement = e->Traitement;
    TypeTraitement = e->TypeTraitement;
    // The outer surface's own reference is passed on, so surfaces nested at any depth share one
    // main surface.
    SurfaceReference = e->SurfaceReference ? e->SurfaceReference : e;
}

bool TStructFenetreIntegree::ContientIdentifiant(const std::string& id,
                                                 const std::vector<TTableauZoneType*>* zones) const
{
    return ChercheZone([&](const TTableauZoneType& z) { return z.Id == id; }, zones);
}

bool TStructFenetreIntegree::ChercheZone(const std::function<bool(const TTableauZoneType&)>& visite,
                                         const std::vector<TTableauZoneType*>* zones) const
{
    for (const TTableauZoneType* z : zones ? *zones : liste_) {
        if (!z)
            continue;
        if (visite(*z))
            return true;
        if (z->DonneType() != ZONE_CADRE)
            continue;
        const TStructFenetreIntegree* interne = DonneStructConteneur(z->DonneControle());
        // The test against `this` prevents endless recursion. `zones` is not passed down: an inner
        // surface searches its own list.
        if (interne && interne != this && interne->ChercheZone(visite))
            return true;
    }
    return false;
}

TStructFenetreIntegree* DonneStructConteneur(TAdvControle* controle)
{
    TSurfaceConception* s = controle ? controle->DonneSurfaceInterne() : nullptr;
    return s ? s->DonneStructure() : nullptr;
}

namespace {
// Head of the thread's chain of memos; each memo puts back the one before it when destroyed.
thread_local TMemoClassesEnglobantes* memoActif = nullptr;
}

TMemoClassesEnglobantes::TMemoClassesEnglobantes() : precedent_(memoActif)
{
    memoActif = this;
}

TMemoClassesEnglobantes::~TMemoClassesEnglobantes()
{
    memoActif = precedent_;
}

TClassesEnglobantes DonneClassesEnglobantes(const TStructFenetreIntegree* surface)
{
    TMemoClassesEnglobantes* memo = memoActif;
    std::vector<const TStructFenetreIntegree*> passees;  // surfaces whose answer is the one found
    TClassesEnglobantes r;
    const TStructFenetreIntegree* s = surface;
    while (true) {
        if (memo) {
            if (const auto it = memo->reponses_.find(s); it != memo->reponses_.end()) {
                r = it->second;
                break;
            }
            passees.push_back(s);
        }
        if (!s || !s->ZoneConteneur) {
            r.Sommet = s;
            break;
        }
        const TTableauZoneType* cadre = s->ZoneConteneur;
        // Counted before the class test, so the container that ends the walk counts too; an answer
        // found in the memo adds no step.
        if (memo)
            ++memo->pas_;
        if (!cadre->ClasseCSS.empty()) {
            r.Cadre = cadre;
            break;
        }
        // Up one level: from the container to the surface it is placed on.
        s = cadre->DonneesSurface;
    }
    // The containers between these surfaces have no class, so one answer holds for all of them.
    // From S3, through plain C2 on S2, to C1 with a class, the walk takes two steps and stores C1
    // for S3 and S2; asking S2 later takes none.
    if (memo)
        for (const TStructFenetreIntegree* p : passees)
            memo->reponses_[p] = r;
    return r;
}
