/*
 * Implements the memo zone on the design side: its control, its styled appearance, its inspector
 * rows and its form as keys of a zone line. A setting travels through several lists that have to
 * agree: the keys EcritLigneZone writes, the loader tables used by CleMemo, the captions in
 * MembresInspecteur, and the copy constructor's initialisers. The toolbar buttons take a separate
 * path through all of them, because they live in an owned object with its own text form. A setting
 * left out of one list compiles, but is lost on saving, loading, editing or copying.
 */
#include "zones/ZoneTypeHTMLMemo.h"

#include "base/Nombres.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "qrb/TypesTraitement.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/RegistreZones.h"
#include "zones/OutilsLigneZone.h"
#include "zones/Textes.h"

namespace {

using detail::OuiNon;
using detail::AjouteItem;
using namespace plat::litteraux;

constexpr std::string_view Oui = "Oui";
constexpr std::string_view ChoixOuiNon = "Oui;Non";
constexpr std::string_view Flottant = "Flottant";
constexpr std::string_view SectionSpecifique = "Paramètres spécifiques de l'objet"_ansi;
// From here on the captions are shared by AfficheProprietes, which creates the rows, and
// MembresInspecteur, which ties a caption to its member. Using one constant in both places keeps a
// reworded caption from cutting a row off from its member.
constexpr std::string_view BoutonsPalette = "Boutons palette";
constexpr std::string_view PositionPalette = "Position palette";
constexpr std::string_view ChoixPosition = "Haut;Flottant";
constexpr std::string_view FenetreSeparee = "Affichage dans fenêtre séparée"_ansi;
constexpr std::string_view Redimensionnement = "Redimensionnement";
constexpr std::string_view HauteurRedimensionnee = "Hauteur redimensionnée"_ansi;
constexpr std::string_view LectureSeuleLigne = "Lecture seule";
constexpr std::string_view IgnorerInhiberSi = textes::zones::IgnorerInhiberSi;
// This pair selects the style rules. The background lookup, AppliqueStyleCSS and the inspector's
// class row all use it, so they work on the same element.
constexpr const char* Element = "textarea";
constexpr const char* CleBuilder = "BUILDER-MEMO";

} // namespace

TZoneTypeHTMLMemo::TZoneTypeHTMLMemo(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, bool nouvelleZone)
    : TTableauZoneType(surface, bloc), BoutonsHTML(std::make_unique<TStructBoutonsMemoHTML>())
{
    CodeType = ZONE_MEMO;
    LargeurMinimale = 100;
    HauteurMinimale = 10;
    // TypeTraitement belongs to the base part, which is built before this body runs. A zone made
    // by Fabrique starts with the flag clear even on a multi-line form; this matters because
    // EcritLigneZone leaves the key out when the flag is off, so a missing key has to mean false.
    AffichageDansFenetreSeparee = nouvelleZone && TypeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES;
}

// The buttons are cloned into a new object, so editing the copy's toolbar doesn't alter the
// source's. The clone dereferences the source's pointer and therefore needs a source that still
// owns its buttons.
TZoneTypeHTMLMemo::TZoneTypeHTMLMemo(const TZoneTypeHTMLMemo& s, TSurfaceConception* proprietaire, int gauche,
                                     int haut, int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), MemoARedimensionner(s.MemoARedimensionner),
      MemoHauteurRedimensionnee(s.MemoHauteurRedimensionnee),
      AffichageDansFenetreSeparee(s.AffichageDansFenetreSeparee), LectureSeule(s.LectureSeule),
      BoutonsHTML(std::make_unique<TStructBoutonsMemoHTML>(*s.BoutonsHTML))
{
    // The identifier is replaced before the control is created, since CreeControle tests it and
    // then shows the field name.
    if (!nouvelId.empty())
        Id = nouvelId;
    if (proprietaire)
        CreeControle(proprietaire, gauche, haut, largeur, hauteur);
    if (Controle && s.Controle)
        Controle->CopieGeometrie(*s.Controle);
    // The copy keeps the source's toolbar position (the control's creation sets "Flottant").
    PositionPaletteMemo = s.PositionPaletteMemo;
}

// Defined here and not in the header, where the buttons' type is just forward-declared: unique_ptr
// needs the complete type to delete it.
TZoneTypeHTMLMemo::~TZoneTypeHTMLMemo() = default;

void TZoneTypeHTMLMemo::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                     int hauteur)
{
    CreeControleInscrit(proprietaire, gauche, haut, largeur, hauteur);
    // Each creation resets the position, whatever it was before. A caller that wants to keep
    // another one, such as "Haut", has to set it again afterwards, as the copy constructor does.
    PositionPaletteMemo = Flottant;
    if (Controle && !Id.empty())
        Controle->AffecteTexte(DonneNomChamp());
}

// The base call comes first and leaves the line open; the own keys follow, and the closing bracket
// is added at the very end. Anything appended after that bracket would fall outside the zone's
// line.
void TZoneTypeHTMLMemo::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // The height depends on the resize flag. With the flag off, a height of 120 is not written and
    // comes back as the default 0 on reading; with the flag on and a height of 0, just the flag is
    // written.
    if (MemoARedimensionner) {
        AjouteItem(texte, "MemoARedimensionner", Oui);
        if (MemoHauteurRedimensionnee != 0)
            AjouteItem(texte, "MemoHauteurRedimensionnee", plat::FormateEntier(MemoHauteurRedimensionnee));
    }
    AjouteItem(texte, "BoutonsHTML", BoutonsHTML->DonneListeBoutons());
    AjouteItem(texte, "PositionPaletteMemo", detail::Echappe(PositionPaletteMemo));
    // This flag is written as "1", whereas the memo's own flags use "Oui".
    if (InhiberSiFormulaireNON)
        AjouteItem(texte, "InhiberSiFormulaireNON", "1");
    if (AffichageDansFenetreSeparee)
        AjouteItem(texte, "AffichageDansFenetreSeparee", Oui);
    if (LectureSeule)
        AjouteItem(texte, "LectureSeule", Oui);
    texte += "]\r\n";
}

void TZoneTypeHTMLMemo::ActualiseControle(bool rafraichir)
{
    // Returning here skips the base refresh as well as the styling.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD || EstImpression())
        return;
    if (Controle) {
        std::string classeSurface, classeEcran;
        DonneClassesCSSParentes(classeSurface, classeEcran);
        const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
        // Without a style manager, or when no rule gives a colour, the text stays empty and the
        // background falls back to white.
        const std::string fond = css ? css->ChercheValeurPropriete("background-color", Element, CleBuilder, ClasseCSS,
                                                                   ElementHTML, classeSurface, classeEcran)
                                     : std::string();
        Controle->AffecteCouleurFond(fond.empty() ? CouleurBlanche : ConvertitCouleurCSS(fond));
        TPoliceZone police;
        // The control's current font is the starting point, which AppliqueStyleCSS receives by
        // pointer before the result goes back to the control.
        Controle->DonnePoliceZone(police);
        AppliqueStyleCSS(Element, CleBuilder, &police, false, nullptr);
        Controle->AffectePoliceZone(police);
        // The box comes from the style sheets like the font, so margins and borders are handed
        // over after AppliqueStyleCSS, and the control is resized once it has them all.
        Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
        Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
        Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                          CouleurBordureBas);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// Builds the rows, runs the inspector and, on acceptance, applies the rows before refreshing the
// control. The buttons are edited in a local copy that the row points to; the copy is declared
// before the rows, so it outlives them, and it replaces the zone's set just on acceptance.
bool TZoneTypeHTMLMemo::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    TStructBoutonsMemoHTML boutons(*BoutonsHTML);
    TListeLignesInspecteur lignes;
    AjouteLigneIdentifiant(lignes, true, false, false, false);
    AjouteSectionInspecteur(lignes, SectionSpecifique);
    AjouteTypeInspecteur(lignes, BoutonsPalette, boutons.DonneListeBoutons(), "BoutonsMemoHTML", nullptr, false,
                         nullptr, BlocProprietaire)
        ->BoutonsMemoHTML = &boutons;
    AjouteComboInspecteur(lignes, PositionPalette, PositionPaletteMemo, ChoixPosition, false, false, nullptr);
    AjouteComboInspecteur(lignes, FenetreSeparee, OuiNon(AffichageDansFenetreSeparee), ChoixOuiNon, false, false,
                          nullptr);
    // The resize rows exist for multi-line forms alone, though MembresInspecteur lists their
    // captions in all cases.
    if (TypeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES) {
        AjouteComboInspecteur(lignes, Redimensionnement, OuiNon(MemoARedimensionner), ChoixOuiNon, false, false,
                              nullptr);
        // The unit is part of the row's text: a height of 120 is shown as "120 pixels", not as a
        // bare number.
        AjouteLigneInspecteur(lignes, HauteurRedimensionnee, plat::FormateEntier(MemoHauteurRedimensionnee) + " pixels",
                              false, nullptr);
    }
    if (EstEcranFormulaire(TypeTraitement)) {
        AjouteComboInspecteur(lignes, LectureSeuleLigne, OuiNon(LectureSeule), ChoixOuiNon, false, false, nullptr);
        AjouteComboInspecteur(lignes, IgnorerInhiberSi, OuiNon(InhiberSiFormulaireNON), ChoixOuiNon, false, false,
                              nullptr);
    }
    AjouteLigneClasseCSS(lignes, Element, CleBuilder);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    // Cancelling leaves before a member is written, and the edited copy of the buttons is simply
    // dropped.
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    AppliqueLignesGenerales(lignes, cadre);
    AppliqueLignesMembres(*this, lignes, MembresInspecteur());
    // Read after the rows are applied, so the caption reflects the accepted values.
    if (Controle)
        Controle->AffecteTexte(DonneNomChamp());
    *BoutonsHTML = boutons;
    ActualiseControle(false);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the memo zone.

namespace detail::chargement {
namespace {

const CleTexte<TZoneTypeHTMLMemo> TextesMemo[] = {
    {"PositionPaletteMemo", &TZoneTypeHTMLMemo::PositionPaletteMemo},
};
// These keys must match the ones EcritLigneZone writes, letter for letter.
// "InhiberSiFormulaireNON" is absent because it is one of the common keys.
const CleDrapeau<TZoneTypeHTMLMemo> DrapeauxMemo[] = {
    {"MemoARedimensionner", &TZoneTypeHTMLMemo::MemoARedimensionner},
    {"AffichageDansFenetreSeparee", &TZoneTypeHTMLMemo::AffichageDansFenetreSeparee},
    {"LectureSeule", &TZoneTypeHTMLMemo::LectureSeule},
};

// Handles the two keys that need a conversion of their own and passes the others to the tables.
// The result tells whether the key was recognised. The cast relies on Inscrit attaching this
// reader to the memo class alone.
bool CleMemo(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<TZoneTypeHTMLMemo&>(zone);
    if (p.Cle == "MemoHauteurRedimensionnee") {
        // Stored without looking at the resize flag, so the order of the two keys in the line
        // doesn't matter.
        z.MemoHauteurRedimensionnee = ConvertitAnsiEnEntier(p.Valeur);
        return true;
    }
    if (p.Cle == "BoutonsHTML") {
        if (z.BoutonsHTML)
            z.BoutonsHTML->LitListeBoutons(p.Valeur);
        return true;
    }
    return AppliqueTables(z, p, TextesMemo, DrapeauxMemo);
}

const TLectureZone Lecture{.Cle = &CleMemo, .AfficheId = &AfficheNomChamp};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLMemo::MembresInspecteur()
{
    using M = TZoneTypeHTMLMemo;
    // Static because the returned span merely points to the table, which has to outlive the call.
    // The palette buttons have no entry: AfficheProprietes copies them back itself.
    static const TLigneMembre membres[] = {
        {Redimensionnement, &M::MemoARedimensionner},
        {HauteurRedimensionnee, &M::MemoHauteurRedimensionnee},
        {PositionPalette, &M::PositionPaletteMemo},
        {IgnorerInhiberSi, &M::InhiberSiFormulaireNON},
        {FenetreSeparee, &M::AffichageDansFenetreSeparee},
        {LectureSeuleLigne, &M::LectureSeule},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLMemo::Inscrit(TRegistreZones& registre)
{
    // Binds the zone code to this class, its "MEMO" name and its key reader. The reader is passed
    // by address, which works because it is a namespace-level constant.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLMemo>(
        ZONE_MEMO, {{ZONE_MEMO, 300, GenreHauteur::Fenetre, 200, "MEMO", &descripteur::Dessinee<TZoneTypeHTMLMemo>}},
        {RegleCopie::NouveauSaufChamp, "MEMO"}, &detail::chargement::Lecture));
}
