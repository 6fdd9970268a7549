/*
 * Implements a zone drawn as a straight line: its creation and copying, its inspector rows, its
 * text form and its reading back. The orientation, the "complete" option and the border colour
 * live in the zone; the design control is brought into line with them by ActualiseControle. The
 * inspector reads most rows through the MembresInspecteur table and handles the orientation apart,
 * because turning the line also changes the control's size. The keys written by EcritLigneZone are
 * the ones the loader's table recognises, so both must change together.
 */
#include "zones/ZoneTypeHTMLLigne.h"

#include "base/Nombres.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ParamValeurInspecteur.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/NomsCouleursZone.h"
#include "zones/OutilsLigneZone.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesS1.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s1;

namespace {

// Content size of a new line: its length and its thickness.
constexpr int LongueurNouvelle = 20;
constexpr int EpaisseurNouvelle = 1;

} // namespace

TZoneTypeHTMLLigne::TZoneTypeHTMLLigne(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_LIGNE;
}

TZoneTypeHTMLLigne::TZoneTypeHTMLLigne(const TZoneTypeHTMLLigne& s, TSurfaceConception* proprietaire, int gauche,
                                       int haut, int largeur, int hauteur)
    : TTableauZoneType(s), Verticale(s.Verticale), Complete(s.Complete)
{
    // The empty text stands for the new identifier, as this constructor takes none. The base and
    // the two own flags are already copied when this step runs.
    suite::TermineCopie(*this, s, std::string(), proprietaire, gauche, haut, largeur, hauteur);
}

TTableauZoneType* TZoneTypeHTMLLigne::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLLigne(surface, bloc);
}

void TZoneTypeHTMLLigne::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                      int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

std::int32_t TZoneTypeHTMLLigne::DonneCouleur() const
{
    return detail::CouleurSiActive(CouleurBordures, CouleurBorduresOk).value_or(CouleurRGB(0, 0, 0));
}

void TZoneTypeHTMLLigne::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    suite::AjouteDrapeau(texte, "Verticale", Verticale);
    suite::AjouteDrapeau(texte, "Complete", Complete);
    // The colour is written only when it counts; the flag that follows goes through AjouteDrapeau
    // in both cases.
    if (CouleurBorduresOk)
        suite::AjouteTexte(texte, "CouleurBordures", CouleurBordures);
    suite::AjouteDrapeau(texte, "CouleurBorduresOk", CouleurBorduresOk);
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLLigne::ActualiseControle(bool rafraichir)
{
    // A refusal here leaves both the control and the base refresh undone.
    if (!suite::RafraichissementPermis(*this, true))
        return;
    if (Controle) {
        Controle->AffecteCouleurFond(DonneCouleur());
        // The control is held by its base type, so the orientation goes only to a real
        // TControleLigne; any other control still gets the colour and the layout.
        if (auto* ligne = dynamic_cast<TControleLigne*>(Controle))
            ligne->AffecteVerticale(Verticale);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

bool TZoneTypeHTMLLigne::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    suite::TInspecteur inspecteur;
    inspecteur.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        suite::AjouteLigneOuiNon(lignes, tx::LigneVerticale, Verticale);
        suite::AjouteLigneOuiNon(lignes, tx::LigneComplete, Complete);
        suite::AjouteLigneCouleur(lignes, tx::Couleur, CouleurBordures, BlocProprietaire);
    };
    inspecteur.Membres = MembresInspecteur();
    inspecteur.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
        // The orientation is the one own row absent from MembresInspecteur, because it needs the
        // size swap below.
        if (l.Libelle != tx::LigneVerticale)
            return;
        // The new value is kept apart until the swap is decided. A 20 by 1 line turned vertical
        // gets width 1 (its old height) and height 20 (its old width); an unchanged answer must
        // not swap anything.
        const bool verticale = detail::EstOui(l);
        // A turned line keeps its length and thickness.
        if (verticale != Verticale && Controle)
            Controle->AffecteTailleContenu(Controle->DonneHauteurContenu(), Controle->DonneLargeurContenu());
        // Stored after the comparison above, which needs the former orientation.
        Verticale = verticale;
    };
    inspecteur.ApresLignes = [&] {
        if (!nouvelleZone || !Controle)
            return;
        // A new line gets its starting size whatever the swap gave: 1 by 20 when vertical, 20 by 1
        // otherwise. This relies on Verticale having been read from its row first.
        if (Verticale)
            Controle->AffecteTailleContenu(EpaisseurNouvelle, LongueurNouvelle);
        else
            Controle->AffecteTailleContenu(LongueurNouvelle, EpaisseurNouvelle);
    };
    // On false the millimetre sizes below keep their former values.
    if (!suite::AfficheInspecteur(*this, cadre, inspecteur))
        return false;
    if (Controle) {
        const TSurfaceConception* f = DonneFenetre();
        // Without a window, a default-built device context is used for the conversion. Both sizes
        // are taken from the control's total box, not from its content.
        const plat::ContextePeripherique dc = f ? f->DonneCanevas() : plat::ContextePeripherique {};
        LargeurMm = ConvertitPixelsEnMm(dc, Controle->DonneLargeurTotale(), false);
        HauteurMm = ConvertitPixelsEnMm(dc, Controle->DonneHauteurTotale(), false);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the line zone: its orientation and the run time's "complete" option;
// its colour comes through the common border-colour keys.

namespace detail::chargement {
namespace {

using L = TZoneTypeHTMLLigne;

const CleDrapeau<L> DrapeauxLigne[] = {
    {"Verticale", &L::Verticale},
    {"Complete", &L::Complete},
};

// The cast is unchecked: it holds because this reader is registered with the descriptor of this
// very class. The line has no text key of its own, hence AucunTexte.
bool CleLigne(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<L&>(zone), p, AucunTexte<L>, DrapeauxLigne);
}

const TLectureZone Lecture{.Cle = &CleLigne};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLLigne::MembresInspecteur()
{
    using L = TZoneTypeHTMLLigne;
    // Static because the returned span only points at the array. The colour row names two members,
    // the value and the flag telling whether it counts.
    static const TLigneMembre membres[] = {
        {tx::LigneComplete, &L::Complete},
        {tx::Couleur, &L::CouleurBordures, &L::CouleurBorduresOk},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLLigne::Inscrit(TRegistreZones& registre)
{
    // CopieSansId matches the copy constructor above, which has no identifier parameter.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLLigne, &descripteur::CopieSansId<TZoneTypeHTMLLigne>>(
        ZONE_LIGNE, {{ZONE_LIGNE, 1, GenreHauteur::Fixe, 20, ""}}, {RegleCopie::Garde, ""},
        &detail::chargement::Lecture));
}
