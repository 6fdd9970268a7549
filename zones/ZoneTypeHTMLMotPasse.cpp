/*
 * Implements the password zone on the design side: a login formula, a background picture, a
 * minimum length kept as text and four character rules. One table describes the rules, and loops
 * over it write their keys, create their inspector rows and read those rows back. The loader keeps
 * a separate table with the same keys. The picture name is tested both when a line is read and
 * when the picture is shown.
 */
#include "zones/ZoneTypeHTMLMotPasse.h"

#include <string_view>

#include "base/AnalyseFichier.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleBouton.h"
#include "zones/NomsCouleursZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesS6.h"
#include "zones/ZoneSuite.h"

namespace ti = textes::inspecteur;
namespace tx = textes::zones::s6;

namespace {

using Z = TZoneTypeHTMLMotPasse;

// Joins a rule's member, its inspector caption and its line key. The pointer to member lets one
// loop read or set the flag on whichever zone it is applied to.
struct Regle {
    bool Z::*Drapeau;
    std::string_view Libelle;
    std::string_view Cle;
};

// An entry added here is written and shown in the inspector at once, but reading it back also
// needs an entry in DrapeauxMotPasse, and copying it needs an initialiser in the copy constructor.
constexpr Regle Regles[] = {
    {&Z::Majuscule, tx::Majuscule, "Majuscule"},
    {&Z::Minuscule, tx::Minuscule, "Minuscule"},
    {&Z::Numerique, tx::Numerique, "Numerique"},
    {&Z::Special, tx::Special, "Special"},
};

} // namespace

TZoneTypeHTMLMotPasse::TZoneTypeHTMLMotPasse(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_MOT_PASSE;
    // Starting alignment; ActualiseControle hands the member to the control after the styles have
    // been applied.
    AlignementCSS = 3;
}

TZoneTypeHTMLMotPasse::TZoneTypeHTMLMotPasse(const TZoneTypeHTMLMotPasse& s, TSurfaceConception* proprietaire,
                                             int gauche, int haut, int largeur, int hauteur,
                                             const std::string& nouvelId)
    : TTableauZoneType(s), FmlLoginUser(s.FmlLoginUser), Image(s.Image), Majuscule(s.Majuscule),
      Minuscule(s.Minuscule), Numerique(s.Numerique), Special(s.Special), NbCaracteres(s.NbCaracteres)
{
    // Runs in the body, when the zone's own members are already copied, because it receives the
    // zone itself along with the new identifier, owner and box.
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLMotPasse::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                         int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLMotPasse::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    detail::AjouteItem(texte, "FmlLoginUser", detail::Echappe(FmlLoginUser));
    // The test is on the name derived for the line, not on Image, so the key is left out whenever
    // that derivation yields nothing.
    if (const std::string nom = detail::NomFichierLigne(Image); !nom.empty())
        detail::AjouteItem(texte, "Image", detail::Echappe(nom));
    for (const Regle& r : Regles)
        suite::AjouteDrapeau(texte, r.Cle, this->*r.Drapeau);
    detail::AjouteItem(texte, "NbCaracteres", detail::Echappe(NbCaracteres));
    // The explicit "1" sets this flag's text apart from the rules above, which use the helper's
    // default.
    suite::AjouteDrapeau(texte, "InhiberSiFormulaireNON", InhiberSiFormulaireNON, "1");
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLMotPasse::ActualiseControle(bool rafraichir)
{
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (Controle) {
        std::string classeSurface, classeEcran;
        DonneClassesCSSParentes(classeSurface, classeEcran);
        const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
        const std::string fond = css ? css->ChercheValeurPropriete("background-color", "button", "BUILDER-BUTTON",
                                                                   ClasseCSS, ElementHTML, classeSurface, classeEcran)
                                     : std::string();
        // With no colour from the style sheets, the control takes its owner's background instead
        // of a fixed colour.
        if (fond.empty())
            Controle->AffecteFondProprietaire();
        else
            Controle->AffecteCouleurFond(ConvertitCouleurCSS(fond));
        TPoliceZone police;
        // A control may have no font to give. The styles are still applied in that case, with a
        // null font, and nothing is written back.
        const bool avecPolice = Controle->DonnePoliceZone(police);
        AppliqueStyleCSS("img", "BUILDER-IMAGE", avecPolice ? &police : nullptr, false, nullptr);
        if (avecPolice)
            Controle->AffectePoliceZone(police);
        // A name that would lead outside the picture folder shows no picture.
        if (auto* b = dynamic_cast<TControleBouton*>(Controle))
            b->ChargeImageFond(detail::EstNomRelatifSur(Image) ? Image : std::string());
        Controle->AffecteAlignement(AlignementCSS);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// Fills a local description with callbacks and hands it to the shared inspector routine: one
// callback creates the rows, one applies a row and one runs after the rows. They capture the zone,
// and the last one also captures the frame pointer.
bool TZoneTypeHTMLMotPasse::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    suite::TInspecteur i;
    // The control is sized by the ApresLignes callback below, from the frame's own height and
    // width.
    i.AjusteCadre = false;
    i.AjouteLignes = [this](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* login = AjouteTypeInspecteur(lignes, tx::LoginUtilisateur, FmlLoginUser,
                                                             ti::TypeFormule, nullptr, false, nullptr,
                                                             BlocProprietaire);
        // A borrowed pointer: the zone keeps ownership of the list, which must stay alive while
        // the rows are in use.
        login->ZonesEcran = ListeChampsFormules.get();
        TParamValeurInspecteur* image = AjouteTypeInspecteur(
            lignes, tx::ImageFond, Image.empty() ? std::string(tx::Aucune) : Image, ti::TypeParametresImageFondBouton,
            detail::RepertoireDuDossier("system\\images\\"), false, nullptr, nullptr);
        // The row's visible text may be the "none" caption, so the real name travels in this
        // field. AppliqueLigne reads it from here; taking the visible text would store the caption
        // as a file name.
        image->Image.ImageFixe = Image;
        for (const Regle& r : Regles)
            suite::AjouteLigneOuiNon(lignes, r.Libelle, this->*r.Drapeau);
        AjouteLigneInspecteur(lignes, tx::NbCaracteres, NbCaracteres, false, nullptr);
        suite::AjouteLigneOuiNon(lignes, tx::IgnorerInhiberSi, InhiberSiFormulaireNON);
    };
    i.Membres = MembresInspecteur();
    // The rules' rows go with their record, which also gives their line keys.
    i.AppliqueLigne = [this](const TParamValeurInspecteur& l) {
        if (l.Libelle == tx::ImageFond)
            Image = l.Image.ImageFixe;
        // The row is compared with each rule's caption, and one that matches none of them leaves
        // the flags alone.
        for (const Regle& r : Regles)
            if (l.Libelle == r.Libelle)
                this->*r.Drapeau = detail::EstOui(l);
    };
    // The control follows the selection frame.
    i.ApresLignes = [this, cadre] {
        // Either may be missing: the zone can have no control, and the caller may give no frame.
        if (cadre && Controle) {
            Controle->AffecteHauteurContenu(cadre->DonneHauteur());
            Controle->AffecteLargeurContenu(cadre->DonneLargeur());
        }
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the password zone ("InhiberSiFormulaireNON" is a common key). A picture
// name that would lead out of the dossier's picture folder is refused; the minimum length is a
// text, kept as it stands.

namespace detail::chargement {
namespace {

using P = TZoneTypeHTMLMotPasse;

const CleTexte<P> TextesMotPasse[] = {
    {"FmlLoginUser", &P::FmlLoginUser},
    {"NbCaracteres", &P::NbCaracteres},
};

// Repeats the keys of Regles, which EcritLigneZone writes; a key changed in one table has to
// change in the other.
const CleDrapeau<P> DrapeauxMotPasse[] = {
    {"Majuscule", &P::Majuscule},
    {"Minuscule", &P::Minuscule},
    {"Numerique", &P::Numerique},
    {"Special", &P::Special},
};

bool CleMotPasse(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<P&>(zone);
    if (p.Cle == "Image") {
        // A refused name leaves Image as it was. The key still counts as handled, so it doesn't go
        // on to the tables.
        if (EstNomRelatifSur(p.Valeur))
            z.Image = p.Valeur;
        return true;
    }
    return AppliqueTables(z, p, TextesMotPasse, DrapeauxMotPasse);
}

const TLectureZone Lecture{.Cle = &CleMotPasse};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLMotPasse::MembresInspecteur()
{
    using P = TZoneTypeHTMLMotPasse;
    // The picture and the rules are absent because AppliqueLigne stores them; the rows listed here
    // map straight to a member.
    static const TLigneMembre membres[] = {
        {tx::LoginUtilisateur, &P::FmlLoginUser},
        {tx::NbCaracteres, &P::NbCaracteres},
        {tx::IgnorerInhiberSi, &P::InhiberSiFormulaireNON},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLMotPasse::Inscrit(TRegistreZones& registre)
{
    // The descriptor pairs the password code with this class, which is what makes the cast in
    // CleMotPasse valid.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLMotPasse>(
        ZONE_MOT_PASSE, {{ZONE_MOT_PASSE, 100, GenreHauteur::Fixe, 20, "MOT_PASSE"}},
        {RegleCopie::NouveauSiId, "MOT_PASSE"}, &detail::chargement::Lecture));
}
