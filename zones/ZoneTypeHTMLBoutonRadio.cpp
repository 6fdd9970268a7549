/*
 * Models a group of radio buttons whose look is stored in the zone while the buttons themselves
 * are kept in the screen block, under the zone's identifier. The refresh loads that group again
 * and rebuilds the control's items from it, and the inspector edits a temporary copy that is saved
 * back on acceptance. The identifier is thus the link between the two, and renaming the zone must
 * move the group along with it. The zone line and its reader handle the presentation, frame and
 * memory settings, not the buttons.
 */
#include "zones/ZoneTypeHTMLBoutonRadio.h"

#include <optional>

#include "dossier/GestionnaireClasseCSS.h"
#include "qrb/TypesTraitement.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleBoutonRadio.h"
#include "zones/NomsCouleursZone.h"
#include "zones/OutilsLigneZone.h"
#include "zones/StrBoutonRadio.h"
#include "zones/TextesS6.h"
#include "zones/ZoneSuite.h"

namespace ti = textes::inspecteur;
namespace tx = textes::zones::s6;

namespace {

// Element and key under which the group is looked up in the style sheet; the refresh and the
// inspector's class row must use the same pair.
constexpr std::string_view ElementRadios = "select";
constexpr std::string_view CleRadios = "BUILDER-RADIOS";

std::string TexteBoutons(const TStrBoutonRadio& groupe)
{
    // An empty group gets its own wording instead of a count of zero.
    if (groupe.Boutons.empty())
        return std::string(tx::AucunRadio);
    std::string t(tx::FmtRadiosParametres);
    // Replaces the two characters of "%d" with the count, so three buttons put "3" in the text.
    // The wording must contain "%d": without it find returns npos and replace throws.
    t.replace(t.find("%d"), 2, std::to_string(groupe.Boutons.size()));
    return t;
}

} // namespace

TZoneTypeHTMLBoutonRadio::TZoneTypeHTMLBoutonRadio(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_BOUTON_RADIO;
}

// Copies the zone's own settings only. The buttons are not members, so nothing in this initialiser
// list duplicates them.
TZoneTypeHTMLBoutonRadio::TZoneTypeHTMLBoutonRadio(const TZoneTypeHTMLBoutonRadio& s,
                                                   TSurfaceConception* proprietaire, int gauche, int haut,
                                                   int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), PresentationRadios(s.PresentationRadios), CadreRadios(s.CadreRadios),
      MemoriseDerniereSaisieOk(s.MemoriseDerniereSaisieOk)
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLBoutonRadio::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                            int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
    // The frame choice is applied as soon as the control exists; without a window the cast gives
    // null and the step is skipped.
    if (auto* r = dynamic_cast<TControleBoutonRadio*>(Controle))
        r->CreeGroupeRadios(CadreRadios);
}

bool TZoneTypeHTMLBoutonRadio::Horizontale() const
{
    // Compares with the exact text of the choice, so an empty or unknown presentation counts as
    // not horizontal.
    return PresentationRadios == tx::Horizontale;
}

void TZoneTypeHTMLBoutonRadio::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // A font or colour is written only when its flag is on. A value kept in the zone with its flag
    // off is therefore not saved.
    if (PoliceOk)
        suite::AjouteTexte(texte, "Fonte", Fonte);
    if (CouleurFondOk)
        suite::AjouteTexte(texte, "CouleurFond", CouleurFond);
    if (CouleurTexteOk)
        suite::AjouteTexte(texte, "CouleurTexte", CouleurTexte);
    suite::AjouteDrapeau(texte, "CouleurFondOk", CouleurFondOk);
    suite::AjouteDrapeau(texte, "PoliceOk", PoliceOk);
    suite::AjouteDrapeau(texte, "CouleurTexteOk", CouleurTexteOk);
    // The condition is inverted: the missing frame is what gets marked, with the value "Non".
    suite::AjouteDrapeau(texte, "CadreRadios", !CadreRadios, "Non");
    // Only the horizontal layout is marked; another presentation leaves no trace in the line.
    suite::AjouteDrapeau(texte, "PresentationRadios", Horizontale(), tx::Horizontale);
    suite::AjouteDrapeau(texte, "MemoriseDerniereSaisieOk", MemoriseDerniereSaisieOk);
    suite::AjouteDrapeau(texte, "InhiberSiFormulaireNON", InhiberSiFormulaireNON, "1");
    // Closes the line, so every key has to be added before it.
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLBoutonRadio::ActualiseControle(bool rafraichir)
{
    // When the refresh is not permitted, the base refresh is skipped too.
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (Controle) {
        TPoliceZone police;
        const bool avecPolice = Controle->DonnePoliceZone(police);
        // The zone's own font is applied first, and the result is passed to the style step below
        // so that it knows whether one was set.
        const bool fonte = AppliqueFonte(avecPolice ? &police : nullptr);
        // Holds a value just when the zone imposes its own background; the same test decides
        // further down whether the style sheet is consulted.
        const std::optional<std::int32_t> fond = detail::CouleurSiActive(CouleurFond, CouleurFondOk);
        if (fond)
            Controle->AffecteCouleurFond(*fond);
        AppliqueStyleCSS(std::string(ElementRadios), std::string(CleRadios), avecPolice ? &police : nullptr, fonte,
                         nullptr);
        if (avecPolice)
            Controle->AffectePoliceZone(police);
        Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
        Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
        Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                          CouleurBordureBas);
        // The style sheet gives the background only when the zone has none of its own. If it has
        // no value either, the control's background is left as it is.
        if (!fond && GestionnaireClasseCSS) {
            std::string classeSurface, classeEcran;
            DonneClassesCSSParentes(classeSurface, classeEcran);
            const std::string css = GestionnaireClasseCSS->ChercheValeurPropriete(
                "background-color", ElementRadios, CleRadios, ClasseCSS, ElementHTML, classeSurface, classeEcran);
            if (!css.empty())
                Controle->AffecteCouleurFond(ConvertitCouleurCSS(css));
        }
        if (auto* r = dynamic_cast<TControleBoutonRadio*>(Controle)) {
            TStrBoutonRadio groupe;
            // Loaded afresh at each refresh, so changes saved in the block by the inspector show
            // up here without being cached in the zone.
            groupe.Charge(BlocProprietaire, Id);
            r->CreeGroupeRadios(CadreRadios);
            // One column per button: a group of four gets four columns and stands on a single row.
            if (Horizontale())
                r->AffecteColonnes(static_cast<int>(groupe.Boutons.size()));
            // Without this, each refresh would add the buttons again after the existing ones.
            r->VideItems();
            for (const auto& b : groupe.Boutons) {
                // Shows the first caption of the button. A null button, an empty caption list or a
                // null text still yields an empty item, so the control has as many items as the
                // group has buttons.
                const std::string* t = b && b->Textes->DonneNombre() > 0 ? b->Textes->DonneChaine(0) : nullptr;
                r->AjouteItem(t ? *t : std::string());
            }
        }
        // Set after the font and the style sheet, so an active zone colour is the last one
        // applied.
        if (const std::optional<std::int32_t> encre = detail::CouleurSiActive(CouleurTexte, CouleurTexteOk))
            Controle->AffecteCouleurTexte(*encre);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

bool TZoneTypeHTMLBoutonRadio::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    // Working copy edited by the inspector; the block is untouched until it is saved. A zone
    // without an identifier has no group to look up and starts with an empty one.
    TStrBoutonRadio copie;
    if (!Id.empty())
        copie.Charge(BlocProprietaire, Id);
    // Kept before the inspector can change Id, to find the old group after a renaming.
    const std::string ancienId = Id;

    suite::TInspecteur i;
    i.AjusteCadre = false;
    // These functions capture the local copy and the old identifier by reference, which is valid
    // because the inspector runs before this method returns.
    i.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* radios = AjouteTypeInspecteur(lignes, tx::ParametrageRadios, TexteBoutons(copie),
                                                              ti::TypeProprietesRadio, nullptr, false, nullptr,
                                                              BlocProprietaire);
        // The row receives the address of the working copy, so what its editor changes is what
        // gets saved below.
        radios->BoutonsRadio = &copie;
        AjouteComboInspecteur(lignes, tx::Presentation, PresentationRadios, tx::ChoixPresentation, false, false,
                              nullptr);
        if (EstEcranFormulaire(TypeTraitement))
            suite::AjouteLigneOuiNon(lignes, tx::IgnorerInhiberSi, InhiberSiFormulaireNON);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tx::SectionVisuel);
        AjouteLigneClasseCSS(lignes, std::string(ElementRadios), std::string(CleRadios));
        AjouteTypeInspecteur(lignes, tx::Police, Fonte, ti::TypeFonte, nullptr, false, nullptr, BlocProprietaire);
        // The colour is shown even when its flag is off; the flag is handled through the member
        // table.
        suite::AjouteLigneCouleur(lignes, tx::CouleurFond, CouleurFond, BlocProprietaire);
        suite::AjouteLigneCouleur(lignes, tx::CouleurTexte, CouleurTexte, BlocProprietaire);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tx::SectionMemorisation);
        suite::AjouteLigneOuiNon(lignes, tx::MemoriserSaisie, MemoriseDerniereSaisieOk);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tx::SectionTache);
        AjouteTypeInspecteur(lignes, tx::NomTache, NomCleLien, ti::TypeLien, nullptr, false, nullptr,
                             BlocProprietaire);
    };
    i.Membres = MembresInspecteur();
    // Handles the one row that has no matching member; the others are described by the table.
    i.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
        if (l.Libelle != tx::ParametrageRadios)
            return;
        // Expects Id to hold the accepted identifier by now. Renaming "R1" to "R2" removes the
        // group "R1" and then saves the copy under "R2"; without the removal the old group would
        // stay in the block. A zone that had no identifier has nothing to remove.
        if (Id != ancienId && !ancienId.empty())
            TStrBoutonRadio::Supprime(BlocProprietaire, ancienId);
        copie.Enregistre(BlocProprietaire, Id);
    };
    i.ApresLignes = [this] { MarqueModifie(); };
    return suite::AfficheInspecteur(*this, cadre, i);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the radio-button zone. Its font, colours and "InhiberSiFormulaireNON"
// are common keys; its buttons are in the screen block's radio group, not in the line.

namespace detail::chargement {
namespace {

using R = TZoneTypeHTMLBoutonRadio;

// The text is stored as read, without checking it against the choices; Horizontale() interprets it
// later.
const CleTexte<R> TextesRadio[] = {
    {"PresentationRadios", &R::PresentationRadios},
};

// CadreRadios is the flag that the writer puts in the line to say "Non", so its reading must go by
// the value and not by the key's presence.
const CleDrapeau<R> DrapeauxRadio[] = {
    {"CadreRadios", &R::CadreRadios},
    {"MemoriseDerniereSaisieOk", &R::MemoriseDerniereSaisieOk},
};

// No key needs special treatment, so the two tables do all the work and their result tells whether
// the key was known. The unchecked cast holds because Inscrit attaches this reader to this class.
bool CleRadio(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<R&>(zone), p, TextesRadio, DrapeauxRadio);
}

// No caption entry is given, since the line carries no button text.
const TLectureZone Lecture{.Cle = &CleRadio};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLBoutonRadio::MembresInspecteur()
{
    using R = TZoneTypeHTMLBoutonRadio;
    // Where a third pointer is present, it names the flag that goes with the value, the one tested
    // by the writer and the refresh. The captions must match the rows built in AfficheProprietes,
    // and the array is static because the span refers to it.
    static const TLigneMembre membres[] = {
        {tx::Police, &R::Fonte, &R::PoliceOk},
        {tx::CouleurFond, &R::CouleurFond, &R::CouleurFondOk},
        {tx::CouleurTexte, &R::CouleurTexte, &R::CouleurTexteOk},
        {tx::Presentation, &R::PresentationRadios},
        {tx::IgnorerInhiberSi, &R::InhiberSiFormulaireNON},
        {tx::NomTache, &R::NomCleLien},
        {tx::MemoriserSaisie, &R::MemoriseDerniereSaisieOk},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLBoutonRadio::Inscrit(TRegistreZones& registre)
{
    // The creation entry names no function of its own, unlike that of the push button: this zone
    // has no variant to choose when it is made.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLBoutonRadio>(
        ZONE_BOUTON_RADIO, {{ZONE_BOUTON_RADIO, 300, GenreHauteur::Fixe, 200, "BOUTON_RADIO"}},
        {RegleCopie::NouveauSaufChamp, "BOUTON_RADIO"}, &detail::chargement::Lecture));
}
