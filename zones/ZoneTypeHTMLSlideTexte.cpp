/*
 * Keeps the two timings of a text slide show and gives access to its slides, which are stored in
 * the owner block under the zone's identifier. The timings travel with the zone: they are copied
 * with it, written on its line and read back by CleSlideTexte. The slides travel apart, through
 * TStrSlideTexte, and are loaded and saved only around the dialog. That dialog also edits the
 * anchors and the position, which is converted between window and form coordinates on the way in
 * and out.
 */
#include "zones/ZoneTypeHTMLSlideTexte.h"

#include <cstdint>
#include <string>

#include "base/Nombres.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/StrSlideTexte.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/SurfaceConception.h"
#include "zones/ZoneSuite.h"

TZoneTypeHTMLSlideTexte::TZoneTypeHTMLSlideTexte(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_SLIDE_TEXTE;
}

// The base copy covers only inherited members, so a setting added to this class must also be added
// to this list, or copies would silently take its default value.
TZoneTypeHTMLSlideTexte::TZoneTypeHTMLSlideTexte(const TZoneTypeHTMLSlideTexte& s, TSurfaceConception* proprietaire,
                                                 int gauche, int haut, int largeur, int hauteur,
                                                 const std::string& nouvelId)
    : TTableauZoneType(s), DureeMessage(s.DureeMessage), DureeAnimation(s.DureeAnimation)
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLSlideTexte::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                           int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLSlideTexte::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The base class starts the line, the two durations follow as plain numbers, and FermeLigne
    // must come last because it ends the line.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    detail::AjouteItem(texte, "DureeMessage", std::to_string(DureeMessage));
    detail::AjouteItem(texte, "DureeAnimation", std::to_string(DureeAnimation));
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLSlideTexte::ActualiseControle(bool rafraichir)
{
    if (Controle) {
        if (auto* t = dynamic_cast<TControleTitre*>(Controle))
            t->AffecteTitre(Id);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

bool TZoneTypeHTMLSlideTexte::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    TStrSlideTexte slides;
    if (!Id.empty())
        slides.Charge(BlocProprietaire, Id);
    const std::string ancienId = Id;

    // The zone's place on its form, as its zone line gives it.
    const TSurfaceConception* f = DonneFenetre();
    // The control's position counts the left band, the left panel and the top panel, while the
    // dialog works relative to the form. With 60 pixels of band and panel, a control at 150 is
    // shown as 90; if the user enters 100, the frame goes to 160. Without a window both offsets
    // are 0.
    const int bande = f ? f->DonneLargeurBandeGauche() + f->DonneLargeurPanneauGauche() : 0;
    const int bord = f ? f->DonneHauteurPanneauHaut() : 0;
    TParamSlideTexte p;
    p.DureeAnimation = DureeAnimation;
    p.DureeMessage = DureeMessage;
    p.AncrageVertical = AncrageVertical;
    p.AncrageHorizontal = AncrageHorizontal;
    p.Gauche = Controle ? Controle->DonneGauche() - bande : 0;
    p.Haut = Controle ? Controle->DonneHaut() - bord : 0;
    p.Id = Id;
    // Everything up to here works on local copies, so a cancelled dialog leaves the zone, the
    // stored slides and the modified mark untouched.
    if (!plat::Service<TServiceSlideTexte>().Execute(slides, p))
        return false;

    DureeAnimation = p.DureeAnimation;
    DureeMessage = p.DureeMessage;
    AncrageVertical = p.AncrageVertical;
    AncrageHorizontal = p.AncrageHorizontal;
    if (Id != ancienId && !ancienId.empty())
        TStrSlideTexte::Supprime(BlocProprietaire, ancienId);
    slides.Enregistre(BlocProprietaire, Id);
    // The same offsets are added back here. Only the frame is moved, not the control directly.
    if (cadre) {
        cadre->FixeGauche(p.Gauche + bande);
        cadre->FixeHaut(p.Haut + bord);
    }
    MarqueModifie();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the text slide-show zone: two durations in whole seconds, read by their
// leading digits (0 when there are none, "abc" included); an empty value keeps the default.

namespace detail::chargement {
namespace {

using S = TZoneTypeHTMLSlideTexte;

void LitDuree(const std::string& valeur, std::int32_t& duree)
{
    if (!valeur.empty())
        duree = ConvertitAnsiEnEntier(valeur);
}

bool CleSlideTexte(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // The cast is unchecked: it holds because Lecture is registered only with this class's
    // descriptor. A false result means that the key is not one of this zone's own.
    auto& z = static_cast<S&>(zone);
    if (p.Cle == "DureeMessage")
        LitDuree(p.Valeur, z.DureeMessage);
    else if (p.Cle == "DureeAnimation")
        LitDuree(p.Valeur, z.DureeAnimation);
    else
        return false;
    return true;
}

// The descriptor receives the address of this object, so it must keep static storage and cannot
// become a local of Inscrit.
const TLectureZone Lecture{.Cle = &CleSlideTexte};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLSlideTexte::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLSlideTexte>(
        ZONE_SLIDE_TEXTE, {{ZONE_SLIDE_TEXTE, 100, GenreHauteur::Fixe, 20, "SLIDE_TEXTE"}},
        {RegleCopie::NouveauSiId, "SLIDE_TEXTE"}, &detail::chargement::Lecture));
}
