// Moving the selected zones to another form or container of the same screen.
#include <algorithm>

#include "designer/FenetreIntegree.h"
#include "designer/ServicesCreationZones.h"
#include "designer/TextesCreation.h"
#include "dossier/ParamLangues.h"
#include "platform/Messages.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"

namespace tx = textes::creation;

namespace {

// Destinations offered by a screen: parallel texts and surfaces.
struct Destinations {
    std::vector<std::string> Textes;
    std::vector<TSurfaceConception*> Fenetres;

    void Ajoute(std::string texte, TSurfaceConception* fenetre)
    {
        Textes.push_back(std::move(texte));
        Fenetres.push_back(fenetre);
    }
};

// The title of a tab in the dossier's first language; none when the tab has no settings.
bool TitreOnglet(const TtplBlocQRB& onglet, std::string& titre)
{
    const TtplBlocQRB* config = onglet.ChercheBloc("tpl_config", true);
    if (!config)
        return false;
    const std::string langue = ParamLangues ? ParamLangues->DonneCode(0) : std::string();
    titre = config->LitParametre("Texte|" + langue);
    return true;
}

// The form and its containers, except the surface the zones come from.
void AjouteFormulaire(Destinations& d, const TFormulaireQRB& f, std::string texte, const TSurfaceConception* source)
{
    TSurfaceConception* fenetre = f.Fenetre;
    if (!fenetre)
        return;
    if (fenetre != source)
        d.Ajoute(std::move(texte), fenetre);
    std::vector<std::string> identifiants;
    std::vector<TSurfaceConception*> interieurs;
    TFenetreIntegree::RecenseConteneurs(fenetre, identifiants, interieurs);
    for (size_t i = 0; i < interieurs.size(); ++i)
        if (interieurs[i] != source)
            d.Ajoute(std::string(tx::PrefixeConteneur) + identifiants[i], interieurs[i]);
}

// True when `conteneur` is the container of `fenetre` or of a surface that holds it.
bool Englobe(const TTableauZoneType* conteneur, TSurfaceConception* fenetre)
{
    for (int profondeur = 0; fenetre && profondeur < 1000; ++profondeur) {
        const TTableauZoneType* z = fenetre->DonneStructure()->ZoneConteneur;
        if (!z)
            return false;
        if (z == conteneur)
            return true;
        fenetre = z->ComposantProprietaire;
    }
    return false;
}

// A selected zone that a move leaves where it is: the container the zones go into (or one that
// holds it), and a zone that cannot be copied (multi-user zone).
bool ResteEnPlace(const TRegistreZones& registre, const TTableauZoneType& z, TSurfaceConception* destination)
{
    if (z.DonneType() == ZONE_CADRE && Englobe(&z, destination))
        return true;
    const TTypeZoneInscrit* t = registre.Cherche(z.DonneType());
    return !t || !t->Copie.Duplique || t->Copie.Regle == RegleCopie::Exclue;
}

} // namespace

void TFenetreIntegree::RecenseConteneurs(TSurfaceConception* fenetre, std::vector<std::string>& textes,
                                         std::vector<TSurfaceConception*>& fenetres)
{
    if (!fenetre)
        return;
    for (TTableauZoneType* z : fenetre->DonneStructure()->DonneListeZones()) {
        if (!z || z->DonneType() != ZONE_CADRE || z->Id.empty() || !z->Controle)
            continue;
        TSurfaceConception* interne = z->Controle->DonneSurfaceInterne();
        if (!interne)
            continue;
        textes.push_back(z->Id);
        fenetres.push_back(interne);
        RecenseConteneurs(interne, textes, fenetres);
    }
}

bool TFenetreIntegree::DeplaceZones()
{
    Destinations d;
    if (TtplBlocQRB* ecran = DonneStructure()->Traitement) {
        std::vector<TFormulaireQRB*> formulaires;
        ecran->ListeFormulaires(formulaires);
        for (const TFormulaireQRB* f : formulaires) {
            const TtplBlocQRB* parent = f ? f->Parent : nullptr;
            std::string titre;
            if (parent && parent->Nom == "tpl_template")
                AjouteFormulaire(d, *f, std::string(tx::FormulairePrincipal), this);
            else if (parent && parent->Nom == "tpl_onglet" && TitreOnglet(*parent, titre))
                AjouteFormulaire(d, *f, std::string(tx::PrefixeOnglet) + titre, this);
        }
    }
    if (d.Fenetres.empty()) {
        plat::Messages().Information("", tx::AucuneCible);
        return false;
    }
    const int choix = services_.Creation.ChoisitDestination(this, d.Textes);
    return choix >= 0 && choix < static_cast<int>(d.Fenetres.size()) &&
           DeplaceSelectionVers(d.Fenetres[static_cast<size_t>(choix)]);
}

bool TFenetreIntegree::DeplaceSelectionVers(TSurfaceConception* destination)
{
    if (!destination || destination == this)
        return false;
    selection_.Filtre([this, destination](TObjetADeplacer* cadre) {
        const TTableauZoneType* z = cadre->DonneZone();
        if (!z || !ResteEnPlace(services_.Registre, *z, destination))
            return true;
        AppliqueCadre(cadre, false);
        return false;
    });
    std::vector<TTableauZoneType*> zones;
    for (TObjetADeplacer* cadre : DonneSelection())
        zones.push_back(cadre->DonneZone());
    const bool copie = DupliqueZones(this, zones, destination, true);
    return SupprimeZones(true) || copie;
}
