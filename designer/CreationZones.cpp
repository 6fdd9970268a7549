// The zone factory of a design window: creation by code, and creation sized to a text, a field
// or a picture for the creation wizards.
#include <algorithm>
#include <array>
#include <optional>

#include "base/Nombres.h"
#include "base/ListeStrings.h"
#include "designer/FenetreIntegree.h"
#include "designer/ServicesCreationZones.h"
#include "designer/TextesCreation.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/CommeZone.h"
#include "zones/ControleImage.h"
#include "zones/NomsCouleursZone.h"
#include "zones/DescripteurZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/ZoneTypeHTMLImage.h"

namespace tx = textes::creation;

// ---------------------------------------------------------------------------------------------
// Creation by code

namespace {

// Null entries in the list are skipped.
bool ContientMultiUsers(const TStructFenetreIntegree& d)
{
    const auto& zones = d.DonneListeZones();
    return std::any_of(zones.begin(), zones.end(),
                       [](const TTableauZoneType* z) { return z && z->DonneType() == ZONE_MULTI_USERS; });
}

} // namespace

// Creates the zone and its control at window coordinates, hands the zone to the window's structure
// and makes it current. Returns null when the container choice is declined, the code has no usable
// tool or a second multi-user zone is asked for; each of these also cancels the pending zone type.
TTableauZoneType* TFenetreIntegree::CreeZone(std::uint16_t code, int x, int y, bool ouvrirProprietes)
{
    if (code == ZONE_CADRE &&
        !services_.Creation.ChoisitTypeConteneur(this, DonneStructure()->TypeTraitement, code)) {
        AnnuleTypeZoneACreer();
        return nullptr;
    }
    const TTypeZoneInscrit* type = nullptr;
    const TOutilZone* f = services_.Registre.ChercheOutil(code, &type);
    if (!f || !type->Modele || !type->CreeControle) {
        AnnuleTypeZoneACreer();
        return nullptr;
    }
    // The left band is a limit in window coordinates, so x is clamped before the scroll offset is
    // added. With a vertical scroll of 200, a y of 50 becomes 250.
    x = std::max(x, LargeurBande) + DonneDefilementHorizontal();
    y += DonneDefilementVertical();
    // Tested before anything is built, so a refusal leaves no zone or control to undo.
    if (code == ZONE_MULTI_USERS && ContientMultiUsers(*DonneStructure())) {
        DeplacementEnCours = false;
        AnnuleTypeZoneACreer();
        plat::Messages().Information("", tx::UnSeulMultiUsers);
        return nullptr;
    }
    // The tool's height is a base: a text tool adds the measured height of the default label,
    // while a window tool is capped at 10 below the window height, so 600 in a window of 480 gives
    // 470.
    int hauteur = f->Hauteur;
    if (f->Genre == GenreHauteur::Texte) {
        int l = 0, h = 0;
        services_.Creation.MesureTexte(this, std::string(tx::TexteLibelle), l, h);
        hauteur += h;
    } else if (f->Genre == GenreHauteur::Fenetre) {
        hauteur = std::min(hauteur, DonneHauteur() - 10);
    }
    TStructFenetreIntegree* donnees = DonneStructure();
    TTableauZoneType* zone = f->Nouvelle ? f->Nouvelle(donnees, donnees->Traitement, TOptionsCreation{TypeBoutonACreer})
                                         : type->Modele(donnees, donnees->Traitement);
    if (!f->Prefixe.empty())
        zone->Id = NouvelIdentifiant(std::string(f->Prefixe));
    type->CreeControle(*zone, this, x, y, f->Largeur, hauteur, donnees->Fenetre);
    // Ownership passes to the structure here; the raw pointer stays valid for the lines below and
    // for the caller, who must not delete it.
    DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
    AnnuleTypeZoneACreer();
    ZoneCourante = zone;
    MarqueModifie(true);
    if (ouvrirProprietes && code != ZONE_TEXTE_HTML)
        PosteOuvreProprietes(1);
    return zone;
}

// ---------------------------------------------------------------------------------------------
// Creation sized for the wizards

namespace {

// Characters of the longest date and time a field shows ("JJ/MM/AAAA hh:mm:ss").
constexpr int CaracteresDateHeure = 19;

// Size of the field that `nom` names ("table.field"): its size text, 10 when empty, and for a
// date and time at least the characters of its value; none without such a field.
std::optional<int> TailleChamp(const std::string* nom)
{
    const TChampBDD* champ = nom && GestionnaireBDD ? GestionnaireBDD->ChercheChamp(*nom) : nullptr;
    if (!champ)
        return std::nullopt;
    // The clamp keeps the later character counts and string lengths usable: "-5" gives 0 and
    // "250000" gives 100000.
    const int taille = champ->Taille.empty()
        ? 10 : static_cast<int>(std::clamp<long long>(plat::LitEntierDefaut(champ->Taille, 10), 0, 100000));
    // A "T" field of size 10 is widened to 19; one of size 40 stays at 40.
    return champ->Type == "T" ? std::max(taille, CaracteresDateHeure) : taille;
}

struct Mesure {
    int Largeur = 0;
    int Hauteur = 0;
};

// A text measured in the font of the zone's control.
Mesure MesureTexte(const TAdvControle& c, const std::string& texte)
{
    Mesure m;
    c.MesureTexte(texte, false, m.Largeur, m.Hauteur);
    return m;
}

// Label, input, combo-box and field zones sized to their text or field.
void DimensionneTexte(std::uint16_t code, TAdvControle& c, const std::string* donnee, const std::string* libelle)
{
    const Mesure x = MesureTexte(c, "X");
    // A label with a text needs no field. Without one it goes on to the field lookup, but no
    // branch below handles its code, so its size stays as created.
    if (code == ZONE_LIBELLE && libelle) {
        c.AffecteHauteurContenu(x.Hauteur + 2);
        c.AffecteLargeurContenu(MesureTexte(c, *libelle).Largeur);
        return;
    }
    const std::optional<int> n = TailleChamp(donnee);
    if (!n)
        return;
    // An input is measured as a whole string with one spare character, while the other two
    // multiply the width of a single X. For a size of 10, the input measures 11 X, and a combo box
    // with an X of 8 gets 80.
    if (code == ZONE_SAISIE) {
        c.AffecteLargeurContenu(MesureTexte(c, std::string(static_cast<size_t>(*n) + 1, 'X')).Largeur);
    } else if (code == ZONE_BOITE_COMBO) {
        c.AffecteLargeurContenu(*n * x.Largeur);
    } else if (code == ZONE_CHAMP) {
        c.AffecteHauteurContenu(x.Hauteur + 2);
        c.AffecteLargeurContenu(*n * x.Largeur);
    }
}

// The picture the user picks in the dossier's images folder, shown stretched and no larger
// than the window; the zone keeps the file's name.
void ChoisitImage(TZoneTypeHTMLImage& zone, TFenetreIntegree& f)
{
    std::string chemin;
    const std::string repertoire = detail::RepertoireDuDossier(tx::RepertoireImages);
    if (!f.DonneServices().Creation.ChoisitFichier(repertoire, std::string(tx::FiltreImages), chemin) ||
        chemin.empty())
        return;
    // Both separators are accepted, so "images\logo.png" and "images/logo.png" both store
    // "logo.png".
    const size_t separateur = chemin.find_last_of("\\/");
    zone.Image = separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
    auto* controle = dynamic_cast<TControleImage*>(zone.Controle);
    if (!controle)
        return;
    controle->ChargeImage(&chemin, true);
    int l = 0, h = 0;
    controle->DonneTailleImage(l, h);
    // Each side is limited separately: a picture of 1600 by 900 in a window of 1200 by 800 becomes
    // 1200 by 800, so its proportions can change.
    zone.Controle->AffecteHauteurContenu(std::min(h, f.DonneHauteur()));
    zone.Controle->AffecteLargeurContenu(std::min(l, f.DonneLargeur()));
}

void Dimensionne(TTableauZoneType& zone, TFenetreIntegree& f, std::uint16_t code, const std::string* donnee,
                 const std::string* libelle)
{
    TAdvControle* c = zone.Controle;
    if (!c)
        return;
    switch (code) {
    case ZONE_LIBELLE:
    case ZONE_SAISIE:
    case ZONE_BOITE_COMBO:
    case ZONE_CHAMP:
        DimensionneTexte(code, *c, donnee, libelle);
        // Millimetres are taken from the control's total size, hence after DimensionneTexte. The
        // test is on whether the field exists, not on its size, so a size of 0 still passes.
        if (code == ZONE_CHAMP && zone.EstImpression() && TailleChamp(donnee)) {
            const plat::ContextePeripherique canevas = f.DonneCanevas();
            zone.HauteurMm = ConvertitPixelsEnMm(canevas, c->DonneHauteurTotale(), false);
            zone.LargeurMm = ConvertitPixelsEnMm(canevas, c->DonneLargeurTotale(), false);
        }
        break;
    case ZONE_MEMO:
    case ZONE_FICHIER_ENCAPSULE:
        // Without a field name the size given by the tool is kept.
        if (donnee) {
            c->AffecteLargeurContenu(200);
            c->AffecteHauteurContenu(20);
        }
        break;
    case ZONE_BOUTON:
        // For buttons and pictures the data text is the identifier itself, not a field to look up;
        // it replaces the one CreeZone generated.
        if (donnee)
            zone.Id = *donnee;
        c->AffecteHauteurContenu(30);
        c->AffecteLargeurContenu(120);
        if (libelle)
            if (auto* b = CommeZone<TZoneTypeHTMLBouton>(&zone))
                descripteur::FixePremierTexte(b->TexteBouton.get(), *libelle);
        break;
    case ZONE_IMAGE:
        if (donnee)
            zone.Id = *donnee;
        if (auto* image = CommeZone<TZoneTypeHTMLImage>(&zone))
            ChoisitImage(*image, f);
        break;
    default:
        break;
    }
}

} // namespace

TFenetreIntegree::TailleHorsZone TFenetreIntegree::TailleHorsZoneCreation() const
{
    // A sized window keeps its zones inside.
    const TStructureQRB* doc = detail::DocumentDe(Donnees.Traitement);
    // Only a known document with a configured width of 0 or less gives Garde; a width of 800, or
    // no document, gives Reduit.
    const bool sansLargeur =
        doc && Donnees.Traitement && ConvertitAnsiEnEntier(doc->LitConfig(Donnees.Traitement, "LargeurFenetre")) <= 0;
    return sansLargeur ? TailleHorsZone::Garde : TailleHorsZone::Reduit;
}

TTableauZoneType* TFenetreIntegree::AjouteZoneDimensionnee(std::uint16_t code, int x, int y, const std::string* donnee,
                                                          const std::string* libelle)
{
    // The properties stay closed, since the zone has yet to get its final size.
    TTableauZoneType* zone = CreeZone(code, x, y, false);
    if (!zone)
        return nullptr;
    // The control is refreshed before Dimensionne measures texts in its font, and the frame comes
    // last because it copies the bounds that Dimensionne leaves.
    zone->ActualiseControle(false);
    Dimensionne(*zone, *this, code, donnee, libelle);
    if (TAdvControle* c = zone->Controle) {
        TObjetADeplacer* cadre =
            Selectionne(zone, c->DonneGauche(), c->DonneHaut(), c->DonneLargeurTotale(), c->DonneHauteurTotale());
        // The temporary selection frame carries the new bounds through the window's usual
        // placement, with the out-of-zone rule chosen above, and is then released.
        AppliqueCadre(cadre, false, TailleHorsZoneCreation());
        Deselectionne(cadre);
    }
    EffaceSelection(true, true);
    return zone;
}
