/*
 * Loads, edits, draws and writes the container zone, whose control holds an inner surface where
 * other zones live. CreeControle makes the control and its access button; ActualiseControle
 * derives colours, background image, margins and borders from the zone's settings and the CSS
 * classes, then can pass the refresh on to the contained zones. EcritLigneZone closes the
 * container's line before writing the contained zones, each marked with the container's
 * identifier. Titles are kept in two lists, ANSI languages first and UTF-8 languages after them,
 * and this common numbering links the line, the inspector rows and their reading back.
 */
#include "zones/ZoneTypeHTMLCadre.h"

#include <string_view>

#include "base/Nombres.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamLangues.h"
#include "qrb/TypesTraitement.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleCadre.h"
#include "zones/GestImagesFond.h"
#include "zones/OutilsLigneZone.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesCadre.h"

namespace ti = textes::inspecteur;
namespace tc = textes::zones::cadre;

namespace {

using detail::AjouteItem;
using detail::CodeLangue;
using detail::DocumentDe;
using detail::Echappe;
using detail::OuiNon;

// This pair is given to the CSS lookups, to AppliqueStyleCSS and to the inspector's class row; all
// three must use the same one to speak of the same style.
constexpr const char* Element = "div";
constexpr const char* CleBuilder = "BUILDER-CADRE";

// Any number other than 2 or 3 gives the plain caption, so the inspector's combo starts on one of
// its known choices.
std::string_view TextePositionnement(std::int32_t positionnement)
{
    return positionnement == 2   ? tc::ObjetsCentresHorizontalement
           : positionnement == 3 ? tc::ObjetsCentresVerticalement
                                 : tc::ObjetsPositionnes;
}

// The inverse of TextePositionnement, with 1 for an unknown caption. A stored 7 is shown as
// ObjetsPositionnes and so comes back as 1 when the rows are applied.
std::int32_t LitPositionnement(const std::string& valeur)
{
    return valeur == tc::ObjetsCentresHorizontalement ? 2 : valeur == tc::ObjetsCentresVerticalement ? 3 : 1;
}

// The container's control, its inner surface serving the reference surface.
void ControleConteneur(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                       int hauteur, TSurfaceConception* reference)
{
    // The descriptor calls through the base type; the cast holds because Inscrit ties this
    // function to ZONE_CADRE alone.
    static_cast<TZoneTypeHTMLCadre&>(zone).CreeControle(proprietaire, gauche, haut, largeur, hauteur, reference);
}

// Same adaptation for copying: the extra `reference` surface is what sets the container's copy
// apart from that of a plain zone.
TTableauZoneType* CopieConteneur(const TTableauZoneType& source, TSurfaceConception* cible, int gauche, int haut,
                                 int largeur, int hauteur, TSurfaceConception* reference, const std::string& id)
{
    return new TZoneTypeHTMLCadre(static_cast<const TZoneTypeHTMLCadre&>(source), cible, gauche, haut, largeur,
                                  hauteur, reference, id);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Life

TZoneTypeHTMLCadre::TZoneTypeHTMLCadre(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), Texte(std::make_unique<TListeStrings>()),
      TexteUTF8(std::make_unique<TListeStringsUTF8>())
{
    CodeType = ZONE_CADRE;
    // Gives both lists their empty entries, since the inspector makes one title row per entry and
    // later writes to them by rank.
    detail::AjouteTextesVides(*Texte, *TexteUTF8);
}

// Each zone owns its two title lists, so the copy allocates new ones and fills them at the end.
// The zones inside the source are not copied here, and the access button is not shared:
// CreeControle makes a new one.
TZoneTypeHTMLCadre::TZoneTypeHTMLCadre(const TZoneTypeHTMLCadre& s, TSurfaceConception* proprietaire, int gauche,
                                       int haut, int largeur, int hauteur, TSurfaceConception* reference,
                                       const std::string& id)
    : TTableauZoneType(s), Texte(std::make_unique<TListeStrings>()), TexteUTF8(std::make_unique<TListeStringsUTF8>()),
      BordureConteneur(s.BordureConteneur), PositionnementObjets(s.PositionnementObjets)
{
    if (!id.empty())
        Id = id;
    // Without an owner there is no surface to put the control on (a parentless control would
    // become a window of its own).
    if (proprietaire) {
        CreeControle(proprietaire, gauche, haut, largeur, hauteur, reference);
        // The source may have no control, in which case the position and size given by the caller
        // stand.
        if (Controle && s.Controle)
            Controle->CopieGeometrie(*s.Controle);
    }
    Texte->Copie(*s.Texte);
    TexteUTF8->Copie(*s.TexteUTF8);
    TitreFormule = s.TitreFormule;
}

TZoneTypeHTMLCadre::~TZoneTypeHTMLCadre()
{
    // The body runs before the members and the base part are destroyed, so the button goes first.
    BoutonAcces.reset();
}

TTableauZoneType* TZoneTypeHTMLCadre::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLCadre(surface, bloc);
}

// Null when there is no control or when it is of another class; callers have to test the result.
TControleCadre* TZoneTypeHTMLCadre::ControleCadre() const
{
    return dynamic_cast<TControleCadre*>(Controle);
}

TStructFenetreIntegree* TZoneTypeHTMLCadre::DonneStructInterne() const
{
    return DonneStructConteneur(Controle);
}

void TZoneTypeHTMLCadre::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                      int hauteur, TSurfaceConception* reference)
{
    // Stored before PoseControle so that it is already set while the control is being made.
    // Without a separate reference surface the owner serves as its own.
    reference_ = reference ? reference : proprietaire;
    PoseControle(proprietaire, gauche, haut, largeur, hauteur);
    // Dropped even if the new control supplies no button, so that a second call does not keep one
    // made for the former control.
    BoutonAcces.reset();
    if (TControleCadre* c = ControleCadre())
        BoutonAcces = c->CreeBoutonAcces(proprietaire);
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLCadre::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // Without a control nothing is written, neither the container's line nor those of contained
    // zones.
    if (!Controle)
        return;
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // Empty titles are skipped, which is possible because each key carries its language code
    // (`Texte|code=`) and not its rank alone.
    for (int i = 0; i < Texte->DonneNombre(); ++i) {
        const std::string* t = Texte->DonneChaine(i);
        if (!t || t->empty())
            continue;
        AjouteVirguleItem(texte);
        texte += "Texte|";
        texte += CodeLangue(i);
        texte += '=';
        texte += Echappe(*t);
    }
    // The count of ANSI titles is passed as the starting rank: with three of them, the first UTF-8
    // title is language 3, as in AjouteLignesTitres.
    if (TStructureQRB* doc = DocumentDe(BlocProprietaire))
        doc->EcritTextesUTF8(*TexteUTF8, Texte->DonneNombre(), texte, "Texte");
    if (BordureConteneur)
        AjouteItem(texte, "BordureConteneur", "Oui");
    if (!CouleurFond.empty())
        AjouteItem(texte, "CouleurFond", Echappe(CouleurFond));
    if (CouleurFondOk)
        AjouteItem(texte, "CouleurFondOk", "Oui");
    if (!TitreFormule.empty())
        AjouteItem(texte, "TitreFormule", Echappe(TitreFormule));
    // The value 1, like any number outside 2 and 3, leaves the key out.
    if (PositionnementObjets == 2 || PositionnementObjets == 3)
        AjouteItem(texte, "PositionnementObjets", plat::FormateEntier(PositionnementObjets));
    // The line must be closed here, since the contained zones follow as lines of their own.
    texte += "]\r\n";
    TStructFenetreIntegree* interne = DonneStructInterne();
    if (!interne)
        return;
    for (TTableauZoneType* z : interne->DonneListeZones()) {
        if (!z)
            continue;
        // Set again at each writing, so that a container renamed since the last one keeps its
        // contents attached. A contained container does the same for its own zones through this
        // virtual call.
        z->IdContainer = Id;
        z->EcritLigneZone(texte, indentation);
    }
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLCadre::Positionne(int gauche, int haut, int largeur, int hauteur)
{
    TTableauZoneType::Positionne(gauche, haut, largeur, hauteur);
    // The button stays on the container's top left corner, so it has to follow each move.
    if (BoutonAcces)
        BoutonAcces->Place(gauche, haut);
}

// Looks for the colour behind the container: first that of the enclosing container's control, then
// the owning surface's own, and white when neither is available.
std::int32_t TZoneTypeHTMLCadre::CouleurProprietaire() const
{
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr;
    if (!s)
        return CouleurBlanche;
    // Reads the colour already applied to the outer control, so the outer container must be
    // coloured first; ActualiseControle does so by refreshing its contents after itself.
    if (s->ZoneConteneur)
        if (const auto* c = dynamic_cast<const TControleCadre*>(s->ZoneConteneur->DonneControle()))
            return c->DonneCouleurFond();
    if (s->CouleurFondOk && !s->CouleurFond.empty())
        return ConvertitCouleurTexte(s->CouleurFond);
    return CouleurBlanche;
}

void TZoneTypeHTMLCadre::ActualiseControle(bool rafraichir)
{
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD || EstImpression() || !Controle)
        return;
    std::string classeSurface, classeEcran;
    DonneClassesCSSParentes(classeSurface, classeEcran);
    const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
    // Without a class manager each property reads as empty, and the fallbacks below apply.
    auto valeur = [&](std::string_view propriete) {
        return css ? css->ChercheValeurPropriete(propriete, Element, CleBuilder, ClasseCSS, ElementHTML, classeSurface,
                                                 classeEcran)
                   : std::string();
    };
    // Order of precedence: the zone's own colour if enabled and filled in, then the CSS background
    // colour, then the colour of what lies behind.
    if (CouleurFondOk && !CouleurFond.empty()) {
        Controle->AffecteCouleurFond(ConvertitCouleurTexte(CouleurFond));
    } else {
        const std::string fond = valeur("background-color");
        Controle->AffecteCouleurFond(fond.empty() ? CouleurProprietaire() : ConvertitCouleurCSS(fond));
    }
    if (TControleCadre* c = ControleCadre()) {
        TGestImagesFond& images = c->DonneImagesFond();
        // Cleared first, because a class without a background image would otherwise leave the
        // picture of the former class in place.
        images.AffecteImage(std::string());
        if (const std::string image = valeur("background-image"); !image.empty())
            images.AffecteImage(image);
        if (const std::string position = valeur("background-position"); !position.empty())
            images.AffectePosition(position);
        if (const std::string repetition = valeur("background-repeat"); !repetition.empty())
            images.AffecteRepetition(repetition);
        c->AffecteTitre(Id);
    }
    // Applied before the margins and borders are handed over, so that the control receives the
    // values as they stand after the style.
    AppliqueStyleCSS(Element, CleBuilder, nullptr, false, nullptr);
    Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
    Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
    Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                      CouleurBordureBas);
    // Comes after the margins and borders, which count in the layout.
    Controle->Redimensionne();
    // The contained zones are refreshed only on request, and after the container has its final
    // colour and size.
    if (rafraichir)
        if (TStructFenetreIntegree* interne = DonneStructInterne())
            for (TTableauZoneType* z : interne->DonneListeZones())
                if (z)
                    z->ActualiseControle(rafraichir);
    if (BoutonAcces) {
        // A container 250 wide gets a button of 100 by 20; one only 60 wide gets a button of 60 by
        // 30, so the button is never wider than the container.
        const std::int32_t largeur = Controle->DonneLargeurTotale();
        if (largeur >= 100)
            BoutonAcces->Dimensionne(100, 20);
        else
            BoutonAcces->Dimensionne(largeur, 30);
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

void TZoneTypeHTMLCadre::AfficheBoutonAcces()
{
    if (!BoutonAcces)
        return;
    // Placed again before it is shown, since the control may have moved in the meantime.
    if (Controle)
        BoutonAcces->Place(Controle->DonneGauche(), Controle->DonneHaut());
    BoutonAcces->FixeVisible(true);
}

void TZoneTypeHTMLCadre::MasqueBoutonAcces()
{
    if (BoutonAcces)
        BoutonAcces->FixeVisible(false);
}

// Changes the open state on the control only; showing or hiding the button is left to
// AfficheBoutonAcces and MasqueBoutonAcces.
void TZoneTypeHTMLCadre::OuvreAccesObjets()
{
    if (TControleCadre* c = ControleCadre())
        c->AffecteAccesOuvert(true);
}

void TZoneTypeHTMLCadre::FermeAccesObjets()
{
    if (TControleCadre* c = ControleCadre())
        c->AffecteAccesOuvert(false);
}

// ---------------------------------------------------------------------------------------------
// Inspector

void TZoneTypeHTMLCadre::AjouteLignesTitres(TListeLignesInspecteur& lignes) const
{
    // One row per language, ANSI titles first. AppliqueLigne counts the rows in this same order,
    // so the two methods must change together.
    const int n = Texte->DonneNombre();
    for (int i = 0; i < n; ++i)
        AjouteLigneInspecteur(lignes, plat::Complete(tc::FmtTitre, {CodeLangue(i)}), *Texte->DonneChaine(i), false,
                              nullptr);
    for (int j = 0; j < TexteUTF8->DonneNombre(); ++j)
        AjouteLigneUTF8Inspecteur(lignes, plat::Complete(tc::FmtTitre, {CodeLangue(n + j)}),
                                  *TexteUTF8->DonneChaine(j), false, nullptr);
}

bool TZoneTypeHTMLCadre::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    // Kept to find out after the inspector whether the class has changed.
    const std::string classeAvant = ClasseCSS;
    const bool impression = EstImpression();
    TListeLignesInspecteur lignes;
    AjouteLigneIdentifiant(lignes, true, false, false, false);
    AjouteSectionInspecteur(lignes, tc::SpecifiquesObjet);
    AjouteLignesTitres(lignes);
    TParamValeurInspecteur* formule = AjouteTypeInspecteur(lignes, tc::TitreFormule, TitreFormule, ti::TypeFormule,
                                                           nullptr, false, nullptr, BlocProprietaire);
    // The row only points to the zone's list of fields, which remains the zone's property.
    formule->ZonesEcran = ListeChampsFormules.get();
    AjouteComboInspecteur(lignes, tc::DessineBordure, OuiNon(BordureConteneur), ti::ChoixOuiNon, false, false,
                          nullptr);
    AjouteTypeInspecteur(lignes, tc::CouleurFond, CouleurFond, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteComboInspecteur(lignes, tc::Positionnement, TextePositionnement(PositionnementObjets),
                          tc::ChoixPositionnement, false, false, nullptr);
    // A print layout takes no CSS class, and ActualiseControle does nothing there either.
    if (!impression)
        AjouteLigneClasseCSS(lignes, Element, CleBuilder);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    AppliqueLignesGenerales(lignes, cadre);
    // Counts the title rows met so far; it has to start at 0 for each pass over the rows.
    int rangTitre = 0;
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(),
                          [&](const TParamValeurInspecteur& l) { AppliqueLigne(l, rangTitre); });
    // The refresh goes down to the contained zones only if the CSS class has changed.
    if (!impression)
        ActualiseControle(ClasseCSS != classeAvant);
    return true;
}

// Takes the rows that need more than a plain copy into a member. The language of a title is not
// read from its caption but from its rank: with three ANSI titles, the fourth title row (rank 3)
// goes to entry 0 of the UTF-8 list. A rank beyond both lists is ignored.
void TZoneTypeHTMLCadre::AppliqueLigne(const TParamValeurInspecteur& l, int& rangTitre)
{
    if (l.Libelle.compare(0, tc::PrefixeTitre.size(), tc::PrefixeTitre) == 0) {
        const int k = rangTitre++;
        const int n = Texte->DonneNombre();
        if (k < n)
            *Texte->DonneChaine(k) = l.Valeur;
        else if (k - n < TexteUTF8->DonneNombre())
            *TexteUTF8->DonneChaine(k - n) = l.ValeurUTF8;
    } else if (l.Libelle == tc::Positionnement) {
        PositionnementObjets = LitPositionnement(l.DonneValeur());
    }
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the container zone; the registration of its inner surface, which lets
// the zones that follow it land inside, is the loader's own (designer/ChargementZones.cpp).

namespace detail::chargement {
namespace {

// Shared by the key test and by Lecture, so both recognise the titles by the same prefix.
constexpr std::string_view Texte = "Texte";

// Returns false for a key it does not know, which leaves it to the caller. That is the case of
// CouleurFond and CouleurFondOk, written by EcritLigneZone but not read here.
bool CleCadre(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<TZoneTypeHTMLCadre&>(zone);
    if (Prefixe(p.Cle, Texte))
        AffecteTexteLangue(z.Texte.get(), z.TexteUTF8.get(), p.Cle, p.Valeur);
    else if (p.Cle == "BordureConteneur")
        z.BordureConteneur = Oui(p.Valeur);
    else if (p.Cle == "TitreFormule")
        z.TitreFormule = p.Valeur;
    else if (p.Cle == "PositionnementObjets")
        z.PositionnementObjets = ConvertitAnsiEnEntier(p.Valeur);
    else
        return false;
    return true;
}

// Gives the loader access to the UTF-8 titles without it having to know the container's class.
TListeStringsUTF8* TexteUTF8Cadre(TTableauZoneType& zone)
{
    return static_cast<TZoneTypeHTMLCadre&>(zone).TexteUTF8.get();
}

const TLectureZone Lecture{.Cle = &CleCadre, .TexteUTF8 = &TexteUTF8Cadre, .PrefixeTexte = Texte};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLCadre::MembresInspecteur()
{
    using C = TZoneTypeHTMLCadre;
    // Static because the span refers to it. The colour is paired with its flag so that one row
    // serves both; titles and positioning are left to AppliqueLigne.
    static const TLigneMembre membres[] = {
        {tc::TitreFormule, &C::TitreFormule},
        {tc::DessineBordure, &C::BordureConteneur},
        {tc::CouleurFond, &C::CouleurFond, &C::CouleurFondOk},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLCadre::Inscrit(TRegistreZones& registre)
{
    // Filled in by hand because creation and copying go through the two adapters that carry the
    // reference surface. The descriptor must be complete before the final call hands it to the
    // registry.
    TDescripteurZone d;
    d.Code = ZONE_CADRE;
    d.Modele = &Fabrique;
    d.CreeControle = &ControleConteneur;
    d.Outils = {{ZONE_CADRE, 250, GenreHauteur::Fixe, 130, "CONTENEUR"}};
    d.Copie = {RegleCopie::NouveauSiId, "CONTENEUR", &CopieConteneur};
    d.Lecture = &detail::chargement::Lecture;
    d.Membres = MembresInspecteur();
    registre.Inscrit(d);
}
