/*
 * Implements the label zone: a text per language with its font, colours, borders and alignment,
 * drawn on a screen or on a printed page. The texts sit in two lists, `Texte` first and
 * `TexteUTF8` after it, and the inspector numbers the languages across both. Loading and the
 * inspector fill the members; ActualiseControle then pushes them to the design control, with
 * ActualiseImpression or ActualiseEcran supplying what the zone does not set itself.
 * EcritLigneZone writes the members out as one zone line, whose text items CleLibelle reads again.
 */
#include "zones/ZoneTypeHTMLLibelle.h"

#include <algorithm>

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
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesTexte.h"
#include "zones/GestImagesFond.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesLibelleSaisie.h"
#include "zones/OutilsLigneZone.h"

namespace ti = textes::inspecteur;
namespace tt = textes::zones::texte;

namespace {

using detail::OuiNon;
using detail::Echappe;
using detail::AjouteItem;
using detail::CodeLangue;
using detail::DocumentDe;

// Entry of the form where formulas are kept by zone identifier; it is consulted here to see
// whether an empty label has one.
constexpr std::string_view FormuleToujours = "tpl_formule_toujours";

// Gives an empty view for a value outside 1 to 3.
std::string_view TexteAlignementCSS(std::int32_t a)
{
    return a == 1 ? tt::Gauche : a == 2 ? tt::Droite : a == 3 ? tt::Centre : std::string_view();
}

// A label drawn by its tool shows "Texte".
TTableauZoneType* NouveauLibelle(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, const TOptionsCreation&)
{
    auto* z = new TZoneTypeHTMLLibelle(surface, bloc);
    descripteur::FixePremierTexte(z->Texte.get(), "Texte");
    return z;
}

} // namespace

// The codes 1 to 3 mean the same as in TexteAlignementCSS; 4 and any unexpected value read as no
// alignment of its own.
std::string_view detail::TexteAlignementSpecifique(std::uint16_t a)
{
    return a == 1 ? tt::Gauche : a == 2 ? tt::Droite : a == 3 ? tt::Centre : tt::Aucun;
}

// Reverse of TexteAlignementSpecifique. The order of the table is the encoding: `tt::Droite` at
// index 1 gives 1 + 1 = 2. An unknown caption returns false and leaves `alignement` as it was.
bool detail::LitAlignementSpecifique(const std::string& valeur, std::uint16_t& alignement)
{
    const std::string_view choix[] = {tt::Gauche, tt::Droite, tt::Centre, tt::Aucun};
    for (std::uint16_t i = 0; i < 4; ++i)
        if (valeur == choix[i]) {
            alignement = static_cast<std::uint16_t>(i + 1);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Life

TZoneTypeHTMLLibelle::TZoneTypeHTMLLibelle(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), Texte(std::make_unique<TListeStrings>()),
      TexteUTF8(std::make_unique<TListeStringsUTF8>())
{
    CodeType = ZONE_LIBELLE;
    detail::AjouteTextesVides(*Texte, *TexteUTF8);
}

// The copy gets lists of its own, so editing its texts leaves the source alone. They are filled
// before CreeControle runs, because that call shows the first text.
TZoneTypeHTMLLibelle::TZoneTypeHTMLLibelle(const TZoneTypeHTMLLibelle& source, TSurfaceConception* proprietaire,
                                           int gauche, int haut, int largeur, int hauteur, const std::string& id)
    : TTableauZoneType(source), Texte(std::make_unique<TListeStrings>()),
      TexteUTF8(std::make_unique<TListeStringsUTF8>())
{
    if (!id.empty())
        Id = id;
    Texte->Copie(*source.Texte);
    TexteUTF8->Copie(*source.TexteUTF8);
    // A copy without an owner is data only: no control is made for it here.
    if (!proprietaire)
        return;
    CreeControle(proprietaire, gauche, haut, largeur, hauteur);
    if (Controle && source.Controle)
        Controle->CopieGeometrie(*source.Controle);
}

TZoneTypeHTMLLibelle::~TZoneTypeHTMLLibelle() = default;

// The caller receives a raw pointer and owns the zone.
TTableauZoneType* TZoneTypeHTMLLibelle::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLLibelle(surface, bloc);
}

// Returns a copy, empty when the list has no entry or the entry is null, so callers need no test
// of their own.
std::string TZoneTypeHTMLLibelle::PremierTexte() const
{
    const std::string* t = Texte->DonneNombre() > 0 ? Texte->DonneChaine(0) : nullptr;
    return t ? *t : std::string();
}

void TZoneTypeHTMLLibelle::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                        int hauteur)
{
    PoseControle(proprietaire, gauche, haut, largeur, hauteur);
    // The millimetre rectangle is recorded whether or not PoseControle produced a control.
    if (EstImpression()) {
        if (Controle)
            Controle->Impression = true;
        MemoriseRectangleMm(gauche, haut, largeur, hauteur);
    }
    if (!Controle)
        return;
    if (MobileOk)
        Controle->AfficheMarqueurMobile();
    // The placeholder goes to the control alone. `Texte` stays empty, so EcritLigneZone does not
    // write the placeholder as if it were the label's text.
    const std::string premier = PremierTexte();
    Controle->AffecteTexte(premier.empty() ? std::string(tt::TexteVide) : premier);
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLLibelle::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The base writes the start of the line and leaves it open. The closing bracket comes at the
    // very end, so a new item belongs between the two.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    for (int i = 0; i < Texte->DonneNombre(); ++i) {
        const std::string* t = Texte->DonneChaine(i);
        // A language without text gives no item. The others give one each, with the language code
        // between the bar and the equals sign.
        if (!t || t->empty())
            continue;
        AjouteVirguleItem(texte);
        texte += "Texte|";
        texte += CodeLangue(i);
        texte += '=';
        texte += Echappe(*t);
    }
    // The number of entries in `Texte` goes along because the UTF-8 languages are ranked after
    // them, as in AjouteLignesTextes: with two plain texts, the first UTF-8 one is language 2.
    if (TStructureQRB* doc = DocumentDe(BlocProprietaire))
        doc->EcritTextesUTF8(*TexteUTF8, Texte->DonneNombre(), texte, "Texte");
    // A font or colour is written only while its flag is on, so a value left in the member with
    // the flag off does not survive a save and reload.
    if (!Fonte.empty() && PoliceOk)
        AjouteItem(texte, "Fonte", Echappe(Fonte));
    if (!CouleurFond.empty() && CouleurFondOk)
        AjouteItem(texte, "CouleurFond", Echappe(CouleurFond));
    if (CouleurFondOk)
        AjouteItem(texte, "CouleurFondOk", "Oui");
    if (!CouleurTexte.empty() && CouleurTexteOk)
        AjouteItem(texte, "CouleurTexte", Echappe(CouleurTexte));
    if (CouleurTexteOk)
        AjouteItem(texte, "CouleurTexteOk", "Oui");
    if (PoliceOk)
        AjouteItem(texte, "PoliceOk", "Oui");
    const bool impression = EstImpression();
    // One letter per side, in the fixed order L, T, R, B: left and bottom borders give
    // `Bordure=LB`. Without a border there is no item.
    if (impression && (BordureGauche || BordureHaut || BordureDroite || BordureBas)) {
        AjouteVirguleItem(texte);
        texte += "Bordure=";
        if (BordureGauche)
            texte += 'L';
        if (BordureHaut)
            texte += 'T';
        if (BordureDroite)
            texte += 'R';
        if (BordureBas)
            texte += 'B';
    }
    // Left, 1, stays unwritten; 2 gives R and any other value C.
    if (impression && AlignementCSS != 1)
        AjouteItem(texte, "Alignement", AlignementCSS == 2 ? "R" : "C");
    // 4 stands for no alignment of its own, so nothing is written for it.
    if (AlignementSpecifique != 4)
        AjouteItem(texte, "Alignement", AlignementSpecifique == 1 ? "L" : AlignementSpecifique == 2 ? "R" : "C");
    if (InhiberSiFormulaireNON)
        AjouteItem(texte, "InhiberSiFormulaireNON", "1");
    texte += "]\r\n";
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLLibelle::ActualiseControle(bool rafraichir)
{
    // A zone of a standard list is not refreshed at all, not even by the base class.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD)
        return;
    if (!Controle) {
        TTableauZoneType::ActualiseControle(rafraichir);
        return;
    }
    // The control's font is read, adjusted by AppliqueFonte from the zone's settings, and written
    // back only when that call reports success. The same result goes to ActualiseEcran, which
    // hands it on to the style step.
    TPoliceZone police;
    const bool avecPolice = Controle->DonnePoliceZone(police);
    const bool policeAppliquee = AppliqueFonte(avecPolice ? &police : nullptr);
    if (avecPolice && policeAppliquee)
        Controle->AffectePoliceZone(police);
    // A colour counts as the zone's own only when its flag is on and its text is filled. Otherwise
    // the print or screen path below chooses a replacement.
    const bool fondPropre = CouleurFondOk && !CouleurFond.empty();
    const bool textePropre = CouleurTexteOk && !CouleurTexte.empty();
    auto* libelle = dynamic_cast<TControleLibelle*>(Controle);
    if (fondPropre) {
        if (libelle)
            libelle->AffecteFondParent(false);
        Controle->AffecteCouleurFond(ConvertitCouleurTexte(CouleurFond));
    }
    if (EstImpression())
        ActualiseImpression(fondPropre, textePropre);
    else
        ActualiseEcran(fondPropre, textePropre, policeAppliquee);
    // Placed after the two paths, so the margins and borders handed over by ActualiseEcran are
    // already set when the control is resized.
    Controle->Redimensionne();
    if (textePropre)
        Controle->AffecteCouleurTexte(ConvertitCouleurTexte(CouleurTexte));
    // The specific alignment wins, and 4 hands over to `AlignementCSS`. With a specific 3 and a
    // CSS value of 2, the control gets 3.
    Controle->AffecteAlignement(AlignementSpecifique != 4 ? AlignementSpecifique : AlignementCSS);
    if (AlignementCSS == 2)
        Controle->AffecteTexte(Controle->DonneTexte() + " ");
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr;
    // A label with no first text but with a formula shows its identifier, which replaces the
    // placeholder set by CreeControle.
    if (Texte->DonneNombre() > 0 && PremierTexte().empty() && s && s->Formulaire &&
        !TFormulaireQRB::LitFormuleZone(s->Formulaire, FormuleToujours, Id).empty())
        Controle->AffecteTexte(Id);
    TTableauZoneType::ActualiseControle(rafraichir);
}

// Supplies what a printed label does not set itself, without consulting any style sheet. The
// surface's colour comes first; failing that, the background is white and the text follows the
// document.
void TZoneTypeHTMLLibelle::ActualiseImpression(bool fondPropre, bool textePropre)
{
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr;
    if (!fondPropre) {
        std::int32_t fond = CouleurBlanche;
        if (s && s->CouleurFondOk)
            fond = ConvertitCouleurTexte(s->CouleurFond);
        if (auto* libelle = dynamic_cast<TControleLibelle*>(Controle))
            libelle->AffecteFondParent(false);
        Controle->AffecteCouleurFond(fond);
    }
    if (!textePropre) {
        std::int32_t couleur = 0;
        if (s && s->CouleurTexteOk) {
            couleur = ConvertitCouleurTexte(s->CouleurTexte);
        } else if (s) {
            // Second choice for the text colour: the document's general setting, then black,
            // `0-0-0`, when that setting is absent. `trouve` tells an absent setting from an empty
            // one.
            const TStructureQRB* doc = DocumentDe(BlocProprietaire);
            bool trouve = false;
            const std::string general = doc ? doc->LitGeneral("CouleurTexte", &trouve) : std::string();
            couleur = ConvertitCouleurTexte(trouve ? general : std::string("0-0-0"));
        }
        Controle->AffecteCouleurTexte(couleur);
    }
    if (auto* libelle = dynamic_cast<TControleLibelle*>(Controle))
        libelle->AffecteBorduresImpression(BordureGauche, BordureDroite, BordureHaut, BordureBas);
    // The sides go left, top, right, bottom here, but left, right, top, bottom in
    // AffecteBorduresImpression just above. The arguments of each call share a type, so swapping
    // two of them would still compile.
    Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                      CouleurBordureBas);
}

// Supplies from the style sheet what a screen label does not set itself: colours, background
// picture, font, margins and borders. The caller's flags keep the zone's own colours from being
// replaced.
void TZoneTypeHTMLLibelle::ActualiseEcran(bool fondPropre, bool textePropre, bool policeAppliquee)
{
    std::string classeSurface, classeEcran;
    DonneClassesCSSParentes(classeSurface, classeEcran);
    const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
    // The lookup combines the label's element and default class with the zone's own class and
    // those of its parents. Without a style sheet manager it gives an empty string, and the code
    // below takes its fallbacks.
    auto valeur = [&](std::string_view propriete) {
        return css ? css->ChercheValeurPropriete(propriete, "h1", "BUILDER-LIBELLE", ClasseCSS, ElementHTML,
                                                 classeSurface, classeEcran)
                   : std::string();
    };
    auto* libelle = dynamic_cast<TControleLibelle*>(Controle);
    if (!fondPropre) {
        const std::string fond = valeur("background-color");
        if (fond.empty()) {
            // The owner's colour, shown through.
            if (libelle) {
                Controle->AffecteCouleurFond(libelle->DonneCouleurProprietaire());
                libelle->AffecteFondParent(true);
            }
        } else {
            if (libelle)
                libelle->AffecteFondParent(false);
            Controle->AffecteCouleurFond(ConvertitCouleurCSS(fond));
        }
    }
    if (!textePropre) {
        const std::string couleur = valeur("color");
        Controle->AffecteCouleurTexte(couleur.empty() ? 0 : ConvertitCouleurCSS(couleur));
    }
    if (libelle) {
        TGestImagesFond& images = libelle->DonneImagesFond();
        // Cleared first, so that a picture set by an earlier refresh does not remain when the
        // class no longer names one.
        images.AffecteImage(std::string());
        const std::string image = valeur("background-image");
        if (!image.empty()) {
            libelle->AffecteFondParent(false);
            images.AffecteImage(image);
        }
        // An empty position or repetition leaves the current setting of `images` as it is.
        if (const std::string position = valeur("background-position"); !position.empty())
            images.AffectePosition(position);
        if (const std::string repetition = valeur("background-repeat"); !repetition.empty())
            images.AffecteRepetition(repetition);
    }
    // Read again because ActualiseControle may just have changed the control's font; the style has
    // to work on that one. Here it is written back whenever the control has a font.
    TPoliceZone police;
    const bool avecPolice = Controle->DonnePoliceZone(police);
    AppliqueStyleCSS("h1", "BUILDER-LIBELLE", avecPolice ? &police : nullptr, policeAppliquee, nullptr);
    if (avecPolice)
        Controle->AffectePoliceZone(police);
    Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
    Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
    Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                      CouleurBordureBas);
}

// ---------------------------------------------------------------------------------------------
// Inspector

void TZoneTypeHTMLLibelle::AjouteLignesTextes(TListeLignesInspecteur& lignes) const
{
    // The row order matters: AppliqueLigne finds a text again by counting rows, so the plain texts
    // must all come before the UTF-8 ones. The language rank runs on across both lists, hence `n +
    // j`.
    const int n = Texte->DonneNombre();
    for (int i = 0; i < n; ++i)
        AjouteLigneInspecteur(lignes, plat::Complete(tt::FmtTexte, {CodeLangue(i)}), *Texte->DonneChaine(i), false,
                              nullptr);
    for (int j = 0; j < TexteUTF8->DonneNombre(); ++j)
        AjouteLigneUTF8Inspecteur(lignes, plat::Complete(tt::FmtTexte, {CodeLangue(n + j)}),
                                  *TexteUTF8->DonneChaine(j), false, nullptr);
}

// Builds the rows, runs the dialog and applies the answer. Cancelling returns false before the
// zone's members are changed.
bool TZoneTypeHTMLLibelle::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    const bool impression = EstImpression();
    TListeLignesInspecteur lignes;
    if (!impression)
        AjouteLigneIdentifiant(lignes, false, false, false, false);
    AjouteSectionInspecteur(lignes, tt::SpecifiquesObjet);
    AjouteLignesTextes(lignes);
    if (EstEcranFormulaire(TypeTraitement))
        AjouteComboInspecteur(lignes, tt::IgnorerInhiberSi, OuiNon(InhiberSiFormulaireNON), ti::ChoixOuiNon, false,
                              false, nullptr);
    if (impression) {
        AjouteComboInspecteur(lignes, tt::BordureHaut, OuiNon(BordureHaut), ti::ChoixOuiNon, false, false, nullptr);
        AjouteComboInspecteur(lignes, tt::BordureBas, OuiNon(BordureBas), ti::ChoixOuiNon, false, false, nullptr);
        AjouteComboInspecteur(lignes, tt::BordureGauche, OuiNon(BordureGauche), ti::ChoixOuiNon, false, false,
                              nullptr);
        AjouteComboInspecteur(lignes, tt::BordureDroite, OuiNon(BordureDroite), ti::ChoixOuiNon, false, false,
                              nullptr);
    } else {
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tt::SectionTacheClic);
        AjouteTypeInspecteur(lignes, tt::NomTache, NomCleLien, ti::TypeLien, nullptr, false, nullptr,
                             BlocProprietaire);
        AjouteTypeInspecteur(lignes, tt::ToucheRaccourci, ShortCut, ti::TypeShortCut, nullptr, false, nullptr,
                             BlocProprietaire);
    }
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tt::VisuelSpecifique);
    if (!impression)
        AjouteLigneClasseCSS(lignes, "h1", "BUILDER-LIBELLE");
    AjouteTypeInspecteur(lignes, tt::Police, Fonte, ti::TypeFonte, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tt::CouleurFond, CouleurFond, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tt::CouleurTexte, CouleurTexte, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    // A printed label edits `AlignementCSS` itself, while a screen label edits only the override
    // that takes precedence over it.
    if (impression)
        AjouteComboInspecteur(lignes, tt::Alignement, TexteAlignementCSS(AlignementCSS), tt::ChoixAlignement, false,
                              false, nullptr);
    else
        AjouteComboInspecteur(lignes, tt::AlignementSpecifique, detail::TexteAlignementSpecifique(AlignementSpecifique),
                              tt::ChoixAlignementSpecifique, false, false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    AppliqueLignesGenerales(lignes, cadre);
    // Counts the text rows met so far. It must start at zero for each pass over the rows, or texts
    // would land in the wrong language.
    int rangTexte = 0;
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(),
                          [&](const TParamValeurInspecteur& l) { AppliqueLigne(l, rangTexte); });
    // ActualiseControle would return at once for a standard list; the test also keeps such a zone
    // from being sized on its text.
    if (TypeTraitement != TRAITEMENT_LISTE_STANDARD) {
        ActualiseControle(false);
        if (nouvelleZone)
            DimensionneSurTexte(cadre);
    }
    return true;
}

// Handles the rows that MembresInspecteur does not list: the texts and the two alignments.
// `rangTexte` belongs to the caller and advances by one for each text row.
void TZoneTypeHTMLLibelle::AppliqueLigne(const TParamValeurInspecteur& l, int& rangTexte)
{
    const std::string& v = l.DonneValeur();
    if (l.Libelle.compare(0, tt::PrefixeTexte.size(), tt::PrefixeTexte) == 0) {
        // The rank runs over both lists. With two entries in `Texte`, ranks 0 and 1 go there and
        // rank 2 goes to `TexteUTF8` at 2 - 2 = 0. A rank beyond both lists is dropped.
        const int k = rangTexte++;
        const int n = Texte->DonneNombre();
        if (k < n)
            *Texte->DonneChaine(k) = l.Valeur;
        else if (k - n < TexteUTF8->DonneNombre())
            *TexteUTF8->DonneChaine(k - n) = l.ValeurUTF8;
        // The control shows the first language only, with the placeholder when that text is empty.
        if (k == 0 && Controle)
            Controle->AffecteTexte(v.empty() ? std::string(tt::TexteVide) : v);
    } else if (l.Libelle == tt::Alignement) {
        // The order has to match TexteAlignementCSS, since the code is the index plus one:
        // `tt::Centre` gives 3. An unknown caption leaves `AlignementCSS` unchanged.
        const std::string_view choix[] = {tt::Gauche, tt::Droite, tt::Centre};
        for (int i = 0; i < 3; ++i)
            if (v == choix[i])
                AlignementCSS = i + 1;
    } else if (l.Libelle == tt::AlignementSpecifique) {
        detail::LitAlignementSpecifique(v, AlignementSpecifique);
    }
}

// Sizes the control's content on its text, then gives the frame the control's total size, which is
// why each total is read only after the content size is set. For a printed label the millimetre
// size follows.
void TZoneTypeHTMLLibelle::DimensionneSurTexte(TObjetADeplacer* cadre)
{
    if (!Controle)
        return;
    const bool impression = EstImpression();
    const TSurfaceConception* f = DonneFenetre();
    const plat::ContextePeripherique dc = f ? f->DonneCanevas() : plat::ContextePeripherique{};
    int largeurX = 0, hauteurX = 0;
    // The height comes from a single letter and not from the text, so it is the same for an empty
    // label. A letter measured at 13 pixels gives a content height of 15.
    Controle->MesureTexte("X", false, largeurX, hauteurX);
    Controle->AffecteHauteurContenu(hauteurX + 2);
    if (cadre) {
        cadre->FixeHauteur(Controle->DonneHauteurTotale());
        if (impression)
            HauteurMm = ConvertitPixelsEnMm(dc, Controle->DonneHauteurTotale(), false);
    }
    const std::string premier = PremierTexte();
    // An empty label keeps a width of 100 pixels. The height measured here is not used, as it was
    // settled above.
    int largeur = 100, hauteur = 0;
    if (!premier.empty())
        Controle->MesureTexte(premier, false, largeur, hauteur);
    Controle->AffecteLargeurContenu(largeur);
    if (cadre) {
        cadre->FixeLargeur(Controle->DonneLargeurTotale());
        if (impression)
            LargeurMm = ConvertitPixelsEnMm(dc, Controle->DonneLargeurTotale(), false);
    }
}

// Rows for a label used as a list column: no font, colour or border rows, but the merged-column
// choice. `entete` is passed on to the general rows.
void TZoneTypeHTMLLibelle::AjouteLignesInspecteur(TListeLignesInspecteur& lignes, bool entete)
{
    AjouteLigneIdentifiant(lignes, false, false, false, false);
    AjouteSectionInspecteur(lignes, tt::SpecifiquesObjet);
    AjouteLignesTextes(lignes);
    AjouteComboInspecteur(lignes, tt::ColonneFusionnee, OuiNon(ColonneFusionnee), ti::ChoixOuiNon, false, false,
                          nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, true, entete);
}

void TZoneTypeHTMLLibelle::AppliqueLignesInspecteur(const TListeLignesInspecteur& lignes)
{
    // Zeroed before the general rows are applied, so an earlier size does not remain unless those
    // rows set it again.
    Largeur = 0;
    Hauteur = 0;
    AppliqueLignesGenerales(lignes, nullptr);
    int rangTexte = 0;
    // AppliqueLigne is called for text rows only; AjouteLignesInspecteur adds no alignment row of
    // its own.
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(), [&](const TParamValeurInspecteur& l) {
        if (l.Libelle.compare(0, tt::PrefixeTexte.size(), tt::PrefixeTexte) == 0)
            AppliqueLigne(l, rangTexte);
    });
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the label zone: its text per language, shown by the control.

namespace detail::chargement {
namespace {

constexpr std::string_view Texte = "Texte";

bool CleLibelle(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // A key with this prefix is reported as handled even when AffecteTexteLangue refuses it; other
    // keys are left to the caller.
    if (!Prefixe(p.Cle, Texte))
        return false;
    auto& z = static_cast<TZoneTypeHTMLLibelle&>(zone);
    // The control is touched only when the text was accepted, and an empty value shows the
    // placeholder, as in CreeControle.
    if (AffecteTexteLangue(z.Texte.get(), z.TexteUTF8.get(), p.Cle, p.Valeur) && z.Controle)
        z.Controle->AffecteTexte(p.Valeur.empty() ? std::string(textes::zones::texte::TexteVide) : p.Valeur);
    return true;
}

// Lets the loader reach the UTF-8 list without knowing the class. The zone keeps ownership of the
// list.
TListeStringsUTF8* TexteUTF8Libelle(TTableauZoneType& zone)
{
    return static_cast<TZoneTypeHTMLLibelle&>(zone).TexteUTF8.get();
}

const TLectureZone Lecture{.Cle = &CleLibelle, .TexteUTF8 = &TexteUTF8Libelle, .PrefixeTexte = Texte};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLLibelle::MembresInspecteur()
{
    using L = TZoneTypeHTMLLibelle;
    // The font and colour rows name a flag as well as the value. EcritLigneZone and
    // ActualiseControle test these flags, so a colour without its flag would be neither saved nor
    // shown as the zone's own. The table is static because the returned span points into it.
    static const TLigneMembre membres[] = {
        {tt::NomTache, &L::NomCleLien},
        {tt::ToucheRaccourci, &L::ShortCut},
        {tt::Police, &L::Fonte, &L::PoliceOk},
        {tt::CouleurFond, &L::CouleurFond, &L::CouleurFondOk},
        {tt::CouleurTexte, &L::CouleurTexte, &L::CouleurTexteOk},
        {tt::BordureHaut, &L::BordureHaut},
        {tt::BordureBas, &L::BordureBas},
        {tt::BordureGauche, &L::BordureGauche},
        {tt::BordureDroite, &L::BordureDroite},
        {tt::IgnorerInhiberSi, &L::InhiberSiFormulaireNON},
        {tt::ColonneFusionnee, &L::ColonneFusionnee},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLLibelle::Inscrit(TRegistreZones& registre)
{
    // `NouveauLibelle` is given for the drawing tool, so a drawn label starts with a text, whereas
    // one built by Fabrique keeps the constructor's initial texts. `Lecture` links the class to
    // its text keys.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLLibelle>(
        ZONE_LIBELLE, {{ZONE_LIBELLE, 100, GenreHauteur::Fixe, 18, "", &NouveauLibelle}},
        {RegleCopie::NouveauSiId, "LIBELLE"}, &detail::chargement::Lecture));
}
