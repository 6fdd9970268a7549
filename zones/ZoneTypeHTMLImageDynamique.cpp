/*
 * Defines a picture zone whose file name comes from a formula, from its creation and copy to its
 * saving, loading and inspector. The zone itself adds little more than `TailleImage` to its base
 * class; the formula lives in the form of the surface, under the zone's `Id`, where
 * AfficheProprietes reads and stores it. Steps such as creating the control and closing the zone
 * line go through the `suite` helpers. Inscrit hands the registry the class together with
 * `Lecture`, whose key function turns saved zone lines back into members.
 */
#include "zones/ZoneTypeHTMLImageDynamique.h"

#include <memory>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/OutilsLigneZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesS3.h"
#include "zones/ZoneSuite.h"

namespace ti = textes::inspecteur;
namespace ts = textes::zones::s3;

namespace {

constexpr std::string_view Conservation = "CONSERVATION";
constexpr std::string_view FormuleToujours = "tpl_formule_toujours";

} // namespace

TZoneTypeHTMLImageDynamique::TZoneTypeHTMLImageDynamique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_IMAGE_DYNAMIQUE;
}

TZoneTypeHTMLImageDynamique::TZoneTypeHTMLImageDynamique(const TZoneTypeHTMLImageDynamique& s,
                                                         TSurfaceConception* proprietaire, int gauche, int haut,
                                                         int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), TailleImage(s.TailleImage)
{
    // The formula is looked up by `Id`, so a copy under a new identifier no longer finds the
    // source's entry.
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLImageDynamique::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                               int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLImageDynamique::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // Only the non-default value is written: a zone that stretches its picture has no such item
    // and reloads as DEFORMATION from the member's initial value.
    if (TailleImage == Conservation)
        detail::AjouteItem(texte, "TailleImage", detail::Echappe(Conservation));
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLImageDynamique::ActualiseControle(bool rafraichir)
{
    // The picture's name is unknown until the formula runs, so the control shows the identifier in
    // its place. The cast gives null for a missing control or another control class, and the title
    // is then skipped.
    if (auto* t = dynamic_cast<TControleTitre*>(Controle))
        t->AffecteTitre(Id);
    if (Controle)
        Controle->Redimensionne();
    TTableauZoneType::ActualiseControle(rafraichir);
}

bool TZoneTypeHTMLImageDynamique::AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool)
{
    // Without an owner the zone falls back on its own surface. If there is no surface or no form,
    // the formula row is left out.
    TStructFenetreIntegree* surface = proprietaire ? proprietaire->DonneStructure() : DonneesSurface;
    TFormulaireQRB* formulaire = surface ? surface->Formulaire : nullptr;
    const TtplBlocQRB* config = BlocProprietaire ? BlocProprietaire->ChercheBloc("tpl_config", true) : nullptr;
    const bool avecFormule = formulaire && config;
    // The formula row keeps a raw pointer to this list, so it has to live until AfficheInspecteur
    // has returned. It stays empty when the configuration names no table.
    auto champs = std::make_unique<TListeTabStrings>();
    if (avecFormule && GestionnaireBDD) {
        const std::string tables = config->LitParametre("TableBDD");
        if (!tables.empty())
            GestionnaireBDD->ListeChampsDetailles(*champs, tables, false);
    }

    suite::TInspecteur i;
    i.AjusteCadre = false;
    i.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        AjouteComboInspecteur(lignes, ts::TailleImage, TailleImage, ts::ChoixTailleImage, false, false, nullptr);
        if (avecFormule) {
            TParamValeurInspecteur* l =
                AjouteTypeInspecteur(lignes, ts::RepertoireNomImage,
                                     TFormulaireQRB::LitFormuleZone(formulaire, FormuleToujours, Id), ti::TypeFormule,
                                     nullptr, false, nullptr, BlocProprietaire);
            l->BlocContexte = formulaire->TrouveAncetrePrefixe("tpl_contexte");
            l->ChampsBDD = champs.get();
        }
        if (!EstImpression()) {
            AjouteSeparateurInspecteur(lignes);
            AjouteSeparateurInspecteur(lignes);
            AjouteSectionInspecteur(lignes, ts::SectionTache);
            AjouteTypeInspecteur(lignes, ts::NomTache, NomCleLien, ti::TypeLien, nullptr, false, nullptr,
                                 BlocProprietaire);
        }
    };
    i.Membres = MembresInspecteur();
    // Takes the formula row, which is absent from MembresInspecteur because its value goes to the
    // form and not to a member. An emptied value removes the entry instead of storing an empty
    // formula.
    i.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
        if (l.Libelle != ts::RepertoireNomImage || !formulaire)
            return;
        if (l.Valeur.empty())
            TFormulaireQRB::SupprimeFormuleZone(formulaire, FormuleToujours, Id);
        else
            TFormulaireQRB::EcritFormuleZone(formulaire, FormuleToujours, Id, l.Valeur);
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the dynamic-image zone.

namespace detail::chargement {
namespace {

using Z = TZoneTypeHTMLImageDynamique;

bool CleImageDynamique(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // The cast is unchecked: it holds because `Lecture` is registered with this class.
    auto& z = static_cast<Z&>(zone);
    if (p.Cle == "TailleImage") {
        z.TailleImage = p.Valeur;
        return true;
    }
    // Another form of the same setting, as yes or no: yes gives CONSERVATION, no gives
    // DEFORMATION. When a line carries both keys, the one read last wins.
    if (p.Cle == "GarderTailleReelle") {
        z.TailleImage = Oui(p.Valeur) ? "CONSERVATION" : "DEFORMATION";
        return true;
    }
    return false;
}

const TLectureZone Lecture{.Cle = &CleImageDynamique};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLImageDynamique::MembresInspecteur()
{
    using D = TZoneTypeHTMLImageDynamique;
    // Static, because the returned span points into the table.
    static const TLigneMembre membres[] = {
        {ts::TailleImage, &D::TailleImage},
        {ts::NomTache, &D::NomCleLien},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLImageDynamique::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLImageDynamique>(
        ZONE_IMAGE_DYNAMIQUE, {{ZONE_IMAGE_DYNAMIQUE, 100, GenreHauteur::Fixe, 100, "IMAGE"}},
        {RegleCopie::NouveauSiId, "IMAGE"}, &detail::chargement::Lecture));
}
