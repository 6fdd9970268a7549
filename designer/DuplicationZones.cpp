// Copying zones onto a window (duplication and moving) and deleting the selected zones.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "designer/FenetreIntegree.h"
#include "designer/NouvelIdentifiant.h"
#include "designer/TextesCreation.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ContenusZones.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"

namespace tx = textes::creation;

namespace {

constexpr std::array<std::string_view, 4> BlocsEntrees{"tpl_formule_creation", "tpl_formule_toujours",
                                                       "tpl_style_creation", "tpl_style_toujours"};

// Without a loaded database manager no identifier counts as a field, so zones are then treated as
// ordinary ones.
bool EstChampBDD(const std::string& id)
{
    return !id.empty() && GestionnaireBDD && GestionnaireBDD->ChercheChamp(id);
}

// One copying operation: the identifiers it has made stay unique against each other, also
// inside copied containers that are not on any window yet.
class Duplication {
public:
    // source stays the surface of the outermost call even while nested containers are copied: its
    // screen seeds the new identifiers and its form supplies the entries.
    Duplication(const TRegistreZones& registre, TSurfaceConception* source, bool deplacement)
        : registre_(registre), source_(source), deplacement_(deplacement)
    {
    }

    // True when a copy was made.
    bool Copie(const std::vector<TTableauZoneType*>& zones, TSurfaceConception* cible)
    {
        bool copie = false;
        for (TTableauZoneType* z : zones)
            if (z && CopieZone(*z, cible))
                copie = true;
        return copie;
    }

private:
    // The identifier of the copy; empty when it keeps the source's.
    std::string Identifiant(const TTableauZoneType& z, const TCopieZone& f)
    {
        // A move keeps the identifier, so formulas and content stored under it go on serving the
        // moved zone.
        if (deplacement_ || f.Regle == RegleCopie::Garde)
            return {};
        // Under NouveauSaufChamp a database field keeps its identifier, while any other zone gets
        // a new one, even if it had none. Under the remaining rule a zone without identifier stays
        // without.
        if (f.Regle == RegleCopie::NouveauSaufChamp ? EstChampBDD(z.Id) : z.Id.empty())
            return {};
        // Built on first need, so a move or a copy that keeps its identifiers does not gather
        // those of the screen.
        if (!ids_)
            ids_.emplace(*source_->DonneStructure());
        return ids_->Nouveau(std::string(f.Prefixe));
    }

    // Copies one zone: make the copy through its type's registered function, attach it to the
    // target, fill it if it is a container, carry over its entries, then hand it to the target's
    // structure. A type that is unregistered, has no copy function or is excluded is skipped, and
    // the caller goes on with the next zone.
    bool CopieZone(TTableauZoneType& z, TSurfaceConception* cible)
    {
        const TTypeZoneInscrit* t = registre_.Cherche(z.DonneType());
        const TCopieZone* f = t ? &t->Copie : nullptr;
        if (!f || !f->Duplique || f->Regle == RegleCopie::Exclue)
            return false;
        const std::string id = Identifiant(z, *f);
        const TAdvControle* c = z.Controle;
        TStructFenetreIntegree* donnees = cible->DonneStructure();
        // The copy is shifted by 5 both ways, so a control at 100, 40 gives a copy at 105, 45. A
        // zone without control is placed at 5, 5 with size 0. The function has to return a zone,
        // as the pointer is used at once.
        TTableauZoneType* copie =
            f->Duplique(z, cible, c ? c->DonneGauche() + 5 : 5, c ? c->DonneHaut() + 5 : 5,
                        c ? c->DonneLargeurContenu() : 0, c ? c->DonneHauteurContenu() : 0, donnees->Fenetre, id);
        // The copy belongs to the surface it is placed on, and to its container there.
        copie->DonneesSurface = donnees;
        copie->IdContainer = donnees->ZoneConteneur ? donnees->ZoneConteneur->Id : std::string();
        // Content goes in through the copy's own inner surface, so this needs the control just
        // made by Duplique. Copie and CopieZone call each other this way for each level of
        // nesting.
        if (z.DonneType() == ZONE_CADRE)
            CopieContenu(z, *copie);
        // Database fields are left out: their entries are not rewritten in the target's form.
        if (!copie->Id.empty() && !EstChampBDD(copie->Id))
            CopieEntrees(z.Id, copie->Id, cible);
        // Ownership passes to the target's structure here; the raw pointer is still used on the
        // next line, which relies on Ajoute keeping the zone.
        donnees->Ajoute(std::unique_ptr<TTableauZoneType>(copie));
        copie->ActualiseControle(false);
        return true;
    }

    void CopieContenu(TTableauZoneType& conteneur, TTableauZoneType& copie)
    {
        TStructFenetreIntegree* interne = DonneStructConteneur(conteneur.Controle);
        TSurfaceConception* cible = copie.Controle ? copie.Controle->DonneSurfaceInterne() : nullptr;
        if (!interne || !cible)
            return;
        // Works on its own copy of the list, so zones added during the recursion cannot disturb
        // the loop. The result of Copie is not used: a container counts as copied even when
        // nothing inside it could be.
        const std::vector<TTableauZoneType*> zones = interne->DonneListeZones();
        Copie(zones, cible);
    }

    // Formula and style entries read from the source's form, written under the copy's
    // identifier in the target's form; the format entry of the screen likewise.
    void CopieEntrees(const std::string& idSource, const std::string& id, TSurfaceConception* cible)
    {
        TFormulaireQRB* depuis = source_->DonneStructure()->Formulaire;
        TStructFenetreIntegree* donnees = cible->DonneStructure();
        // Entries need a form on both sides. An empty entry is not written, so it cannot blank one
        // already present under the target identifier.
        if (depuis && donnees->Formulaire)
            for (std::string_view bloc : BlocsEntrees) {
                const std::string entree = TFormulaireQRB::LitFormuleZone(depuis, bloc, idSource);
                if (!entree.empty())
                    TFormulaireQRB::EcritFormuleZone(donnees->Formulaire, bloc, id, entree);
            }
        if (donnees->Traitement) {
            const std::string format = TtplBlocQRB::LitFormatZone(donnees->Traitement, idSource);
            if (!format.empty())
                TtplBlocQRB::EcritFormatZone(donnees->Traitement, id, format);
        }
    }

    // Borrowed, like the source surface: the object is a temporary that lives for one
    // DupliqueZones call.
    const TRegistreZones& registre_;
    TSurfaceConception* source_;
    bool deplacement_;
    std::optional<detail::TIdentifiantsEcran> ids_;  // the screen's, from the first new identifier
};

// The content blocks a zone owns: menus, slide shows and palettes.
void SupprimeContenu(const TTableauZoneType& z, const TStructFenetreIntegree& d)
{
    TServiceContenusZones& contenus = plat::Service<TServiceContenusZones>();
    // Content is addressed by zone identifier, so a zone without one has nothing to look up.
    if (z.Id.empty())
        return;
    if (z.DonneType() == ZONE_MENU)
        contenus.SupprimeMenu(d.Traitement, z.Id);
    else if (z.DonneType() == ZONE_SLIDE)
        contenus.SupprimeSlide(d.Traitement, z.Id);
    else if (z.DonneType() == ZONE_PALETTE)
        contenus.SupprimePalette(d.Traitement, d.Formulaire, z.Id);
}

} // namespace

// Makes the copies and leaves the originals in place, even for a move; taking those away is the
// job of SupprimeZones with the same flag.
bool TFenetreIntegree::DupliqueZones(TSurfaceConception* source, const std::vector<TTableauZoneType*>& zones,
                                     TSurfaceConception* cible, bool deplacement)
{
    if (!source || !cible)
        return false;
    return Duplication(services_.Registre, source, deplacement).Copie(zones, cible);
}

// The zones are collected before copying starts, so the copies added to this same surface are not
// copied in turn.
bool TFenetreIntegree::DupliqueSelection()
{
    std::vector<TTableauZoneType*> zones;
    for (const TObjetADeplacer* cadre : DonneSelection())
        if (cadre && cadre->DonneZone())
            zones.push_back(cadre->DonneZone());
    return DupliqueZones(this, zones, this, false);
}

// A move asks no question and leaves formulas, styles and content blocks alone, because the moved
// copy bears the same identifier. True when at least one zone left the surface.
bool TFenetreIntegree::SupprimeZones(bool deplacement)
{
    if (!deplacement &&
        !plat::Messages().Question(tx::Confirmation,
                                   DonneSelection().size() < 2 ? tx::SuppressionZone : tx::SuppressionZones))
        return false;
    bool retiree = false;
    for (auto& cadre : selection_.Detache()) {
        // Read before the frame is given back, since the frame must not be used after the
        // std::move below.
        const TTableauZoneType* choisie = cadre->DonneZone();
        selection_.Rend(std::move(cadre));
        // The local pointer now owns the zone, which is destroyed at the end of this pass. Its
        // entries and content must therefore be removed before then, while its identifier can
        // still be read.
        std::unique_ptr<TTableauZoneType> zone = DonneStructure()->Retire(choisie);
        if (!zone)
            continue;
        retiree = true;
        if (!deplacement) {
            zone->SupprimeFormulesEtStyles();
            SupprimeContenu(*zone, *DonneStructure());
        }
        // These two members do not own the zone and would dangle once it is destroyed.
        if (ZoneCourante == zone.get())
            ZoneCourante = nullptr;
        if (ZoneSurvolee == zone.get())
            ZoneSurvolee = nullptr;
    }
    return retiree;
}
