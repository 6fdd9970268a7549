/*
 * Keeps one formula, Url, and carries it between the saved zone line, the inspector and the copies
 * of a zone, leaving the rest to the base class. The loader fills Url through Lecture, the
 * inspector reaches it through the table of MembresInspecteur, and EcritLigneZone writes it under
 * the key that the loader looks up. Inscrit ties the type code to the class and to that reader.
 */
#include "zones/ZoneTypeHTMLUrlIncrustee.h"

#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesS5.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s5;
namespace ti = textes::inspecteur;

TZoneTypeHTMLUrlIncrustee::TZoneTypeHTMLUrlIncrustee(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_URL_INCRUSTEE;
}

TZoneTypeHTMLUrlIncrustee::TZoneTypeHTMLUrlIncrustee(const TZoneTypeHTMLUrlIncrustee& source,
                                                     TSurfaceConception* proprietaire, int gauche, int haut,
                                                     int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(source), Url(source.Url)
{
    // Comes after the initializer list, so Url is already set when the copy receives its
    // identifier and control.
    suite::TermineCopie(*this, source, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLUrlIncrustee::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                             int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

bool TZoneTypeHTMLUrlIncrustee::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    suite::TInspecteur i;
    i.AjouteLignes = [this](TListeLignesInspecteur& lignes) {
        // Emptied first so that zones listed by an earlier display do not pile up; without a
        // document the list stays empty.
        ListeChampsFormules->Vide();
        if (const TStructureQRB* doc = detail::DocumentDe(BlocProprietaire))
            doc->RecenseZones(*ListeChampsFormules, true, true, false, false);
        ListeChampsFormules->TrieCroissant();
        // The row holds a raw pointer to the list, so the list must outlive the inspector; one
        // local to this lambda would dangle.
        AjouteTypeInspecteur(lignes, tx::Url, Url, ti::TypeFormule, nullptr, false, nullptr, BlocProprietaire)
            ->ZonesEcran = ListeChampsFormules.get();
    };
    i.Membres = MembresInspecteur();
    // With nouvelleZone false nothing here touches the control, so reopening the inspector does
    // not reset its size.
    i.ApresLignes = [this, nouvelleZone] {
        if (nouvelleZone && Controle) {
            Controle->AffecteHauteurContenu(100);
            Controle->AffecteLargeurContenu(100);
        }
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

void TZoneTypeHTMLUrlIncrustee::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The base part goes first and FermeLigne last; a new item belongs between the two.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    detail::AjouteItem(texte, "Url", detail::Echappe(Url));
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLUrlIncrustee::ActualiseControle(bool rafraichir)
{
    // This return skips the base refresh as well.
    if (EstImpression())
        return;
    if (Controle) {
        // A control without a title interface fails the cast and is just laid out again.
        if (auto* t = dynamic_cast<TControleTitre*>(Controle))
            t->AffecteTitre(Id);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the embedded-URL zone.

namespace detail::chargement {
namespace {

using U = TZoneTypeHTMLUrlIncrustee;

// The key must match the one written by EcritLigneZone, or a saved address is not read back.
const CleTexte<U> TextesUrl[] = {
    {"Url", &U::Url},
};

bool CleUrl(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // The cast is unchecked: it holds because Inscrit attaches this reader to this class's own
    // type code.
    return AppliqueTables(static_cast<U&>(zone), p, TextesUrl, AucunDrapeau<U>);
}

const TLectureZone Lecture{.Cle = &CleUrl};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLUrlIncrustee::MembresInspecteur()
{
    using U = TZoneTypeHTMLUrlIncrustee;
    // Static because the returned span points into the array without owning it.
    static const TLigneMembre membres[] = {
        {tx::Url, &U::Url},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLUrlIncrustee::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLUrlIncrustee>(
        ZONE_URL_INCRUSTEE, {{ZONE_URL_INCRUSTEE, 100, GenreHauteur::Fixe, 20, "URL"}},
        {RegleCopie::NouveauSiId, "URL"}, &detail::chargement::Lecture));
}
