/*
 * Shows a database field or a calculated formula as a label on the design surface, saves its
 * settings and edits them in the inspector, on its own or as a list column. Formula texts are not
 * held in the zone but in the entry blocks of a form, keyed by the zone's Id: AfficheProprietes
 * works on the window's form, the AjouteLignesInspecteur and AppliqueLignesInspecteur pair on the
 * column's. Drawing splits in two, explicit fonts and colours for print layouts, CSS for screens.
 * The keys EcritLigneZone adds for this type are read back by CleChamp and its tables, so they
 * must change together.
 */
#include "zones/ZoneTypeHTMLChamp.h"

#include <string_view>

#include "base/Nombres.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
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
#include "zones/ControleChamp.h"
#include "zones/GestImagesFond.h"
#include "zones/ListesFormulesZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesChamp.h"
#include "zones/ZoneTypeHTMLLibelle.h"

namespace ti = textes::inspecteur;
namespace tc = textes::zones::champ;

namespace {

using detail::AjouteItem;
using detail::DocumentDe;
using detail::Echappe;
using detail::OuiNon;

// Entry block that holds both the zone's formula, under its Id, and its link formula, under the Id
// followed by SuffixeLien: a zone "NOM" uses the entries "NOM" and "NOM_LINK".
constexpr std::string_view FormuleToujours = "tpl_formule_toujours";
constexpr std::string_view SuffixeLien = "_LINK";
// Looked for in the formula text when the inspector is validated; CodeBarre is derived from its
// presence.
constexpr std::string_view MarqueCodeBarre = "#CodeBarre[";
constexpr std::string_view Element = "h2";
constexpr std::string_view CleBuilder = "BUILDER-CHAMP";
// Border colours of a print-layout zone: drawn sides black, the others green.
constexpr std::int32_t CouleurBordureTracee = 0;
constexpr std::int32_t CouleurBordureAbsente = CouleurRGB(0, 128, 0);

// The column's four simplified-entry entries, in the order the row carries them.
struct TEntreeSaisie {
    std::string_view bloc;
    // A member pointer, so that one loop can read or write the four texts of a row without naming
    // them.
    std::string TSaisieSimplifieeLigne::*texte;
};
// Shared by AjouteLignesInspecteur, which loads the entries, and AppliqueLigneSaisieSimplifiee,
// which stores them; a line added here is therefore both loaded and saved.
constexpr TEntreeSaisie EntreesSaisie[] = {
    {"tpl_formule_lst_toujours", &TSaisieSimplifieeLigne::FormuleToujours},
    {"tpl_formule_creation", &TSaisieSimplifieeLigne::FormuleCreation},
    {"tpl_style_toujours", &TSaisieSimplifieeLigne::StyleToujours},
    {"tpl_style_creation", &TSaisieSimplifieeLigne::StyleCreation},
};

enum class TGenreMemo { Aucun, Brut, HTML };

// Type "M" marks a memo, and its format flag separates HTML from raw text. A null field counts as
// no memo, so the result of ChampNomme can be passed in unchecked.
TGenreMemo GenreMemo(const TChampBDD* champ)
{
    if (!champ || champ->Type != "M")
        return TGenreMemo::Aucun;
    return champ->FormatMemoHTML ? TGenreMemo::HTML : TGenreMemo::Brut;
}

// "r-g-b" with three decimal integers; false (colour untouched) for any other text.
bool LitCouleur(std::string_view texte, std::int32_t& couleur)
{
    int parties[3] = {};
    for (int& p : parties) {
        const size_t fin = texte.find('-');
        const std::optional<long long> n = plat::LitEntier(texte.substr(0, fin));
        // A dash must follow the first two numbers and must not follow the third, so exactly three
        // parts pass. "10-20" fails at its second part, which has no dash, and "1-2-3-4" at its
        // third, which has one.
        if (!n || (fin == std::string_view::npos) != (&p == &parties[2]))
            return false;
        // Keeps the low eight bits instead of refusing a number that is too large: 300 becomes 44.
        p = static_cast<int>(*n & 0xFF);
        texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
    }
    // Written once the three parts have been read, which is what lets callers keep their earlier
    // colour on failure.
    couleur = CouleurRGB(parties[0], parties[1], parties[2]);
    return true;
}

// The codes 1, 2 and 3 must follow the order of the captions array in AfficheProprietes, which
// turns the text back into a code. Any other code gives an empty caption.
std::string_view TexteAlignement(std::int32_t alignement)
{
    return alignement == 1 ? tc::Gauche : alignement == 2 ? tc::Droite
                                               : alignement == 3 ? tc::Centre
                                                                 : std::string_view();
}

// Label of a quick-search operator code; empty for a code of no operator.
std::string_view LibelleOperateur(const std::string& code)
{
    for (const tc::TOperateurRecherche& o : tc::OperateursRecherche)
        if (o.code == code)
            return o.libelle;
    return {};
}

// Sets the code of a label; false (code untouched) for a text that labels no operator.
bool LitOperateur(const std::string& libelle, std::string& code)
{
    // The reverse of LibelleOperateur, over the same table. The empty label shown for an unknown
    // code therefore does not overwrite that code, unless the table itself has an empty label.
    for (const tc::TOperateurRecherche& o : tc::OperateursRecherche)
        if (o.libelle == libelle) {
            code = o.code;
            return true;
        }
    return false;
}

// Stores the zone's entry of an entry block, or removes it for an empty text.
void EcritEntree(TFormulaireQRB* formulaire, std::string_view bloc, const std::string& id, const std::string& texte)
{
    // Clearing a text in the inspector thus deletes the entry rather than leaving an empty one
    // behind. The form pointer is handed on as it is, null included.
    if (texte.empty())
        TFormulaireQRB::SupprimeFormuleZone(formulaire, bloc, id);
    else
        TFormulaireQRB::EcritFormuleZone(formulaire, bloc, id, texte);
}

// The formula tool draws calculated fields.
constexpr std::uint16_t OutilFormule = 1023;

// Same class as a plain field zone; the flag set here is the one difference, and it makes the
// inspector show the formula rows.
TTableauZoneType* NouvelleFormule(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, const TOptionsCreation&)
{
    auto* z = new TZoneTypeHTMLChamp(surface, bloc);
    z->ZoneCalculee = true;
    return z;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Life

TZoneTypeHTMLChamp::TZoneTypeHTMLChamp(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), ListeChampsTables(std::make_unique<TListeTabStrings>()),
      ListeFormulesExistantes(std::make_unique<TListeTabStrings>()),
      BoutonsHTML(std::make_unique<TStructBoutonsMemoHTML>())
{
    CodeType = ZONE_CHAMP;
}

// The two choice lists start empty, since the inspector refills them on opening, while the memo
// buttons are duplicated so that each zone owns its set. The source's BoutonsHTML is dereferenced
// and must not be null.
TZoneTypeHTMLChamp::TZoneTypeHTMLChamp(const TZoneTypeHTMLChamp& s, TSurfaceConception* proprietaire, int gauche,
                                       int haut, int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), ListeChampsTables(std::make_unique<TListeTabStrings>()),
      ListeFormulesExistantes(std::make_unique<TListeTabStrings>()), ZoneCalculee(s.ZoneCalculee),
      CodeBarre(s.CodeBarre), OperateurRechercheRapide(s.OperateurRechercheRapide),
      ZoneNonModifiableSaisieSimplifiee(s.ZoneNonModifiableSaisieSimplifiee), Obligatoire(s.Obligatoire),
      BoutonsHTML(std::make_unique<TStructBoutonsMemoHTML>(*s.BoutonsHTML)),
      ConversionMemoHtml2BrutOk(s.ConversionMemoHtml2BrutOk), NbCaracteresMemoAffiches(s.NbCaracteresMemoAffiches),
      FmlStyleZone(s.FmlStyleZone), LinkHttpOk(s.LinkHttpOk)
{
    // Must come before the control is created, because CreeControle takes the control's text from
    // the zone's name.
    if (!nouvelId.empty())
        Id = nouvelId;
    if (proprietaire) {
        CreeControle(proprietaire, gauche, haut, largeur, hauteur);
        if (Controle && s.Controle)
            Controle->CopieGeometrie(*s.Controle);
    }
}

TZoneTypeHTMLChamp::~TZoneTypeHTMLChamp() = default;

void TZoneTypeHTMLChamp::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                      int hauteur)
{
    // Not CreeControleInscrit: a field zone never shows the smartphone marker.
    PoseControle(proprietaire, gauche, haut, largeur, hauteur);
    // The millimetre rectangle is stored even when no control was made; it belongs to the zone,
    // not to the control.
    if (EstImpression()) {
        if (Controle)
            Controle->Impression = true;
        MemoriseRectangleMm(gauche, haut, largeur, hauteur);
    }
    // A zone that has no Id yet gets no text here; AfficheProprietes sets it once the inspector is
    // validated.
    if (Controle && !Id.empty())
        Controle->AffecteTexte(DonneNomChamp());
}

const TChampBDD* TZoneTypeHTMLChamp::ChampNomme() const
{
    // Looked up anew on each call, so it follows a change of Id. Null means that there is no
    // database manager or that Id names no field.
    return GestionnaireBDD ? GestionnaireBDD->ChercheChamp(Id) : nullptr;
}

TFormulaireQRB* TZoneTypeHTMLChamp::FormulaireFenetre() const
{
    // Null without an owner component or without its structure, so callers test it before building
    // formula rows.
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr;
    return s ? s->Formulaire : nullptr;
}

TFormulaireQRB* TZoneTypeHTMLChamp::FormulaireColonne() const
{
    // The column's form is the second one the block lists. With fewer than two forms there is
    // none, and null is returned.
    std::vector<TFormulaireQRB*> formulaires;
    if (BlocProprietaire)
        BlocProprietaire->RecenseFormulaires(formulaires);
    return formulaires.size() > 1 ? formulaires[1] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLChamp::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The base starts the line and leaves it open; the items below are added to it and the bracket
    // is closed at the very end.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    const bool impression = EstImpression();
    // Worked out once from the field that Id names now; it decides below which memo items are
    // written.
    const TGenreMemo memo = GenreMemo(ChampNomme());
    // Value and flag are separate keys. The value needs the flag on and a text that is not empty,
    // while the flag, written further down, needs only to be on.
    if (PoliceOk && !Fonte.empty())
        AjouteItem(texte, "Fonte", Echappe(Fonte));
    if (CouleurFondOk && !CouleurFond.empty())
        AjouteItem(texte, "CouleurFond", Echappe(CouleurFond));
    if (CouleurTexteOk && !CouleurTexte.empty())
        AjouteItem(texte, "CouleurTexte", Echappe(CouleurTexte));
    if (impression && MultiLignes)
        AjouteItem(texte, "MultiLignes", "Oui");
    if (CouleurFondOk)
        AjouteItem(texte, "CouleurFondOk", "Oui");
    if (PoliceOk)
        AjouteItem(texte, "PoliceOk", "Oui");
    if (CouleurTexteOk)
        AjouteItem(texte, "CouleurTexteOk", "Oui");
    // Print layouts save AlignementCSS and screens save AlignementSpecifique under the same key.
    // The two conditions exclude each other, so this method adds the key at most once. On print, 1
    // is the value left out, 2 gives "R" and the rest "C".
    if (impression && AlignementCSS != 1)
        AjouteItem(texte, "Alignement", AlignementCSS == 2 ? "R" : "C");
    if (ZoneNonModifiableSaisieSimplifiee)
        AjouteItem(texte, "ZoneNonModifiableSaisieSimplifiee", "Oui");
    if (Obligatoire)
        AjouteItem(texte, "Obligatoire", "Oui");
    // Here 4 is the value left out: 1 gives "L", 2 gives "R" and the others "C".
    if (!impression && AlignementSpecifique != 4)
        AjouteItem(texte, "Alignement", AlignementSpecifique == 1 ? "L" : AlignementSpecifique == 2 ? "R" : "C");
    // The button list is saved for an HTML memo only, and only if the document allows changes in
    // the standard list and at least one button is listed.
    if (memo == TGenreMemo::HTML) {
        const TStructureQRB* doc = DocumentDe(BlocProprietaire);
        const std::string boutons = BoutonsHTML->DonneListeBoutons();
        if (doc && doc->LitConfig(BlocProprietaire, "AutoriserModificationListeStandard") == "1" && !boutons.empty())
            AjouteItem(texte, "BoutonsHTML", boutons);
    }
    // Print layouts only, and no key at all when the four sides are off. Top and bottom together
    // give "TB".
    if (impression && (BordureGauche || BordureHaut || BordureDroite || BordureBas)) {
        std::string bordure;
        for (auto [actif, lettre] : {std::pair{BordureGauche, 'L'}, std::pair{BordureHaut, 'T'},
                                     std::pair{BordureDroite, 'R'}, std::pair{BordureBas, 'B'}})
            if (actif)
                bordure += lettre;
        AjouteItem(texte, "Bordure", bordure);
    }
    // The conversion applies to HTML memos alone. If Id names another kind of field, the member
    // keeps its value but is not written.
    const bool conversion = ConversionMemoHtml2BrutOk && memo == TGenreMemo::HTML;
    if (conversion)
        AjouteItem(texte, "ConversionMemoHtml2BrutOk", "Oui");
    // The character limit goes with text shown raw: a raw memo, or an HTML memo being converted.
    // It is written for these even when it is empty.
    if (memo == TGenreMemo::Brut || conversion)
        AjouteItem(texte, "NbCaracteresMemoAffiches", Echappe(NbCaracteresMemoAffiches));
    if (CodeBarre)
        AjouteItem(texte, "CodeBarre", "1");
    // "==" is the operator left implicit; the key appears only for a different one, and only in a
    // standard list.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD && OperateurRechercheRapide != "==")
        AjouteItem(texte, "OperateurRechercheRapide", Echappe(OperateurRechercheRapide));
    if (LinkHttpOk)
        AjouteItem(texte, "LinkHttpOk", "Oui");
    if (!impression && !FmlStyleZone.empty())
        AjouteItem(texte, "FmlStyleZone", Echappe(FmlStyleZone));
    // Ends the zone's line, so new items must be added above it.
    texte += "]\r\n";
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLChamp::ActualiseControle(bool rafraichir)
{
    // Zones of a standard list skip the base refresh as well, not just the drawing below.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD)
        return;
    if (Controle) {
        if (EstImpression())
            ActualiseImpression();
        else
            ActualiseEcran();
        // Alignment and layout come after the branch above, once the font, colours and borders
        // have been handed to the control.
        Controle->AffecteAlignement(AlignementCSS);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// Uses Controle without testing it. Both callers are reached from ActualiseControle, inside its
// check for a control.
void TZoneTypeHTMLChamp::AffectePoliceLibelle(const TPoliceZone& police)
{
    Controle->AffectePoliceZone(police);
    // The label's font carries its colour.
    Controle->AffecteCouleurTexte(police.Couleur);
}

// The order of the steps matters: the font brings its own text colour, which an explicit colour
// replaces afterwards, and the white background is laid down before a chosen one.
void TZoneTypeHTMLChamp::ActualiseImpression()
{
    TPoliceZone police;
    if (Controle->DonnePoliceZone(police) && AppliqueFonte(&police))
        AffectePoliceLibelle(police);
    Controle->AffecteCouleurFond(CouleurBlanche);
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr;
    std::int32_t couleur = 0;
    // The zone's colour wins over the surface's, and a null pointer means that neither applies.
    // The choice is made before the text is parsed, so a zone colour that cannot be read leaves
    // white and does not fall back to the surface.
    const std::string* fond = CouleurFondOk && !CouleurFond.empty() ? &CouleurFond
                              : s && s->CouleurFondOk               ? &s->CouleurFond
                                                                    : nullptr;
    if (fond && LitCouleur(*fond, couleur))
        Controle->AffecteCouleurFond(couleur);
    std::string texte;
    // The text colour is sought in the zone, then in the surface, then in the document's general
    // settings, with black as the last resort. Without a surface structure the text stays empty
    // and the control keeps the colour it has.
    if (CouleurTexteOk && !CouleurTexte.empty()) {
        texte = CouleurTexte;
    } else if (s && s->CouleurTexteOk) {
        texte = s->CouleurTexte;
    } else if (s) {
        const TStructureQRB* doc = DocumentDe(BlocProprietaire);
        bool trouve = false;
        texte = doc ? doc->LitGeneral("CouleurTexte", &trouve) : std::string();
        // Reached when the document lacks the setting and also when there is no document.
        if (!trouve)
            texte = "0-0-0";
    }
    // A text that is not a colour keeps the control's text colour.
    if (!texte.empty() && LitCouleur(texte, couleur))
        Controle->AffecteCouleurTexte(couleur);
    if (auto* champ = dynamic_cast<TControleChamp*>(Controle))
        champ->AffecteBorduresImpression();
    auto cote = [](bool trace) { return trace ? CouleurBordureTracee : CouleurBordureAbsente; };
    // The colour members are overwritten from the side flags, so on a print layout any colour they
    // held before is lost. They are then passed in the order left, top, right, bottom.
    CouleurBordureGauche = cote(BordureGauche);
    CouleurBordureHaut = cote(BordureHaut);
    CouleurBordureDroite = cote(BordureDroite);
    CouleurBordureBas = cote(BordureBas);
    Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                      CouleurBordureBas);
}

void TZoneTypeHTMLChamp::ActualiseEcran()
{
    // The classes of the parents take part in each lookup below, next to the zone's own class.
    std::string classeSurface, classeEcran;
    DonneClassesCSSParentes(classeSurface, classeEcran);
    const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
    // Gives an empty text without a CSS manager, which the tests below treat like a property that
    // is not set.
    auto valeur = [&](std::string_view propriete) {
        return css ? css->ChercheValeurPropriete(propriete, Element, "", ClasseCSS, ElementHTML, classeSurface,
                                                 classeEcran)
                   : std::string();
    };
    auto* champ = dynamic_cast<TControleChamp*>(Controle);
    // Assumes the parent's background again at each refresh; a colour or an image found below
    // turns it off. Without this reset, a zone whose class lost its background would keep the old
    // state.
    if (champ)
        champ->AffecteFondParent(true);
    if (const std::string fond = valeur("background-color"); !fond.empty()) {
        if (champ)
            champ->AffecteFondParent(false);
        Controle->AffecteCouleurFond(ConvertitCouleurCSS(fond));
    }
    if (champ) {
        TGestImagesFond& images = champ->DonneImagesFond();
        // Clears the picture of an earlier refresh first, so that it does not stay when the class
        // no longer names one.
        images.AffecteImage(std::string());
        if (const std::string image = valeur("background-image"); !image.empty()) {
            champ->AffecteFondParent(false);
            images.AffecteImage(image);
        }
        if (const std::string position = valeur("background-position"); !position.empty())
            images.AffectePosition(position);
        if (const std::string repetition = valeur("background-repeat"); !repetition.empty())
            images.AffecteRepetition(repetition);
    }
    TPoliceZone police;
    const bool avecPolice = Controle->DonnePoliceZone(police);
    // The style is applied to a local copy of the control's font, which is then handed back. A
    // control that gives no font passes null here and keeps its text as it is.
    AppliqueStyleCSS(std::string(Element), std::string(), avecPolice ? &police : nullptr, false, nullptr);
    if (avecPolice)
        AffectePoliceLibelle(police);
    // Taken from the zone's members, and only after AppliqueStyleCSS has run.
    Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
    Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
    Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                      CouleurBordureBas);
    // The content height is that of one line, measured on an "X" plus two pixels: a measure of 13
    // gives 15. It must follow the font change above, since the text is measured by the control.
    int largeurX = 0, hauteurX = 0;
    Controle->MesureTexte("X", false, largeurX, hauteurX);
    Controle->AffecteHauteurContenu(hauteurX + 2);
}

// ---------------------------------------------------------------------------------------------
// Inspector

void TZoneTypeHTMLChamp::AjouteLignesFormule(TListeLignesInspecteur& lignes, TFormulaireQRB* formulaire)
{
    // Builds a formula row from the entry stored under the given identifier. The row points to the
    // zone's own list of table fields without owning it, so that list must outlive the row.
    auto formule = [&](std::string_view libelle, const std::string& id) {
        TParamValeurInspecteur* l =
            AjouteTypeInspecteur(lignes, libelle, TFormulaireQRB::LitFormuleZone(formulaire, FormuleToujours, id),
                                 ti::TypeFormule, nullptr, false, nullptr, BlocProprietaire);
        l->BlocContexte = nullptr;
        l->ChampsBDD = ListeChampsTables.get();
        return l;
    };
    // The list of existing formulas is attached to the formula row alone; the link row, stored
    // under the suffixed identifier, goes without it.
    TParamValeurInspecteur* l = formule(tc::Formule, Id);
    detail::AjouteFormulesExistantes(*ListeFormulesExistantes, *l, formulaire, BlocProprietaire);
    formule(tc::LienHttp, Id + std::string(SuffixeLien));
}

void TZoneTypeHTMLChamp::AjouteLignesCalcul(TListeLignesInspecteur& lignes, bool impression)
{
    // An Id that names no database field and has no private query behind it can only be a formula,
    // so the zone becomes calculated. The flag is turned on here but not off again.
    if (!Id.empty() && !ChampNomme() && RequeteVirtuellePrivee.empty())
        ZoneCalculee = true;
    if (ZoneCalculee) {
        AjouteLigneIdentifiant(lignes, true, true, false, false);
        // Without a configuration block, the field list is still prepared, with no table name
        // given.
        if (const TtplBlocQRB* config = BlocProprietaire ? BlocProprietaire->ChercheBloc("tpl_config", true) : nullptr)
            detail::AjouteChampsTables(*ListeChampsTables, config->LitParametre("TableBDD"), BlocProprietaire);
        else
            detail::AjouteChampsTables(*ListeChampsTables, {}, BlocProprietaire);
        // No window form, no formula rows. When the rows are read back, the formula and link
        // captions then do not occur, and no entry is written.
        if (TFormulaireQRB* f = FormulaireFenetre())
            AjouteLignesFormule(lignes, f);
    } else {
        AjouteLigneIdentifiant(lignes, true, false, true, true);
    }
    AjouteComboInspecteur(lignes, tc::MultiLignes, OuiNon(MultiLignes), ti::ChoixOuiNon, false, false, nullptr);
    // Print layouts get no class row, as ActualiseImpression does not consult the CSS.
    if (!impression)
        AjouteLigneClasseCSS(lignes, std::string(Element), std::string(CleBuilder));
    AjouteTypeInspecteur(lignes, tc::Police, Fonte, ti::TypeFonte, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tc::CouleurFond, CouleurFond, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tc::CouleurTexte, CouleurTexte, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteComboInspecteur(lignes, tc::Alignement, TexteAlignement(AlignementCSS), tc::ChoixAlignement, false, false,
                          nullptr);
    // These captions must be the ones in MembresInspecteur, which brings the answers back to the
    // members.
    const std::pair<std::string_view, bool> bordures[] = {
        {tc::BordureHaut, BordureHaut},
        {tc::BordureBas, BordureBas},
        {tc::BordureGauche, BordureGauche},
        {tc::BordureDroite, BordureDroite},
    };
    for (const auto& [libelle, actif] : bordures)
        AjouteComboInspecteur(lignes, libelle, OuiNon(actif), ti::ChoixOuiNon, false, false, nullptr);
}

bool TZoneTypeHTMLChamp::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    const bool impression = EstImpression();
    TListeLignesInspecteur lignes;
    AjouteSectionInspecteur(lignes, tc::SpecifiquesObjet);
    // Emptied before any row points to them, so that nothing from an earlier opening shows up in
    // the choices.
    ListeChampsTables->Vide();
    ListeFormulesExistantes->Vide();
    // Print layouts and advanced lists offer the full set of rows. Elsewhere the specific part
    // comes down to the identifier and the task link.
    if (impression || TypeTraitement == TRAITEMENT_LISTE_AVANCEE) {
        AjouteLignesCalcul(lignes, impression);
    } else {
        AjouteLigneIdentifiant(lignes, true, false, false, false);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tc::SectionTacheClic);
        AjouteTypeInspecteur(lignes, tc::NomTache, NomCleLien, ti::TypeLien, nullptr, false, nullptr,
                             BlocProprietaire);
    }
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    // A cancelled inspector leaves here, before any row is applied.
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    // Must run first: the formula entries below are stored under the Id as it stands at that
    // point.
    AppliqueLignesGenerales(lignes, cadre);
    TFormulaireQRB* formulaire = FormulaireFenetre();
    // The member table handles the rows it knows; the function passed here takes the others, whose
    // text has to be converted or stored in the form.
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(), [&](const TParamValeurInspecteur& l) {
        const std::string& v = l.DonneValeur();
        if (l.Libelle == tc::Formule) {
            EcritEntree(formulaire, FormuleToujours, Id, v);
            // Recomputed from each validated formula, so removing the mark from the text also
            // turns the flag off.
            CodeBarre = v.find(MarqueCodeBarre) != std::string::npos;
        } else if (l.Libelle == tc::LienHttp) {
            EcritEntree(formulaire, FormuleToujours, Id + std::string(SuffixeLien), v);
            LinkHttpOk = !v.empty();
        } else if (l.Libelle == tc::Alignement) {
            // The position in this array plus one is the stored code: the centre caption, at index
            // 2, gives 3. A text that matches none leaves the alignment alone.
            const std::string_view choix[] = {tc::Gauche, tc::Droite, tc::Centre};
            for (int i = 0; i < 3; ++i)
                if (v == choix[i])
                    AlignementCSS = i + 1;
        }
    });
    if (Controle)
        Controle->AffecteTexte(DonneNomChamp());
    ActualiseControle(false);
    // On a print layout, a memo or a bar code returns before the one-line sizing and so keeps the
    // height of its frame. A memo is also made multi-line, whatever its row said.
    if (impression) {
        const TChampBDD* champ = ChampNomme();
        if (champ && champ->Type == "M")
            MultiLignes = true;
        if ((champ && champ->Type == "M") || CodeBarre)
            return true;
    }
    DimensionneSurLigne(cadre);
    return true;
}

void TZoneTypeHTMLChamp::DimensionneSurLigne(TObjetADeplacer* cadre)
{
    if (!Controle)
        return;
    // Same rule as in ActualiseEcran, repeated because a print layout does not go through that
    // method and needs its line height as well.
    int largeurX = 0, hauteurX = 0;
    Controle->MesureTexte("X", false, largeurX, hauteurX);
    Controle->AffecteHauteurContenu(hauteurX + 2);
    if (cadre)
        cadre->FixeHauteur(Controle->DonneHauteurTotale());
    if (EstImpression()) {
        const TSurfaceConception* f = ComposantProprietaire;
        // Print zones also keep their height in millimetres, so it is converted again from the new
        // pixel height. Without an owner surface, a default device context is used.
        HauteurMm = ConvertitPixelsEnMm(f ? f->DonneCanevas() : plat::ContextePeripherique{},
                                        Controle->DonneHauteurTotale(), false);
    }
}

// ---------------------------------------------------------------------------------------------
// List column (simplified list wizard)

void TZoneTypeHTMLChamp::AjouteLignesInspecteur(TListeLignesInspecteur& lignes)
{
    AjouteLigneIdentifiant(lignes, true, false, false, true);
    const TStructureQRB* doc = DocumentDe(BlocProprietaire);
    // Without a document each setting reads as empty, so the simplified-entry part below is
    // skipped.
    auto config = [&](std::string_view cle) { return doc ? doc->LitConfig(BlocProprietaire, cle) : std::string(); };
    ListeChampsTables->Vide();
    detail::AjouteChampsTables(*ListeChampsTables, config("TableBDD"), BlocProprietaire);
    // May be null when the block has fewer than two forms; it is passed on to the entry reader as
    // it is.
    TFormulaireQRB* colonne = FormulaireColonne();
    TParamValeurInspecteur* formule =
        AjouteTypeInspecteur(lignes, tc::Formule, TFormulaireQRB::LitFormuleZone(colonne, FormuleToujours, Id),
                             ti::TypeFormule, nullptr, false, nullptr, BlocProprietaire);
    formule->BlocContexte = nullptr;
    formule->ChampsBDD = ListeChampsTables.get();

    // The simplified-entry row exists only if the document allows it, and
    // AppliqueLigneSaisieSimplifiee runs only when that row is present.
    if (config("AutoriserModificationListeStandard") == "1") {
        ListeChampsFormules->Vide();
        if (StructureQRBCourante)
            StructureQRBCourante->RecenseZones(*ListeChampsFormules, true, false, false, false);
        ListeChampsFormules->TrieCroissant();
        const std::string tableBase = config("TableBaseSaisieSimplifieListeStandard");
        const TChampBDD* champ = ChampNomme();
        // A column can be edited if its field belongs to the base table of the entry. With
        // "CLIENT" as base table, a field of "VILLE", or a calculated column with no field, is
        // marked as not modifiable before the row is built.
        if (!champ || !champ->Table || champ->Table->Nom != tableBase)
            ZoneNonModifiableSaisieSimplifiee = true;
        TParamValeurInspecteur* l =
            AjouteTypeInspecteur(lignes, tc::SaisieSimplifiee, ZoneNonModifiableSaisieSimplifiee ? ti::Non : ti::Oui,
                                 ti::TypeParametreSaisieSimplifieeListe, nullptr, false, nullptr, BlocProprietaire);
        l->ZonesEcran = ListeChampsFormules.get();
        l->SaisieSimplifiee.TableBaseSaisie = tableBase;
        l->SaisieSimplifiee.TableAide = NomCleAide;
        l->SaisieSimplifiee.ParametresCombo = NomCleCombo;
        l->SaisieSimplifiee.ZoneObligatoire = Obligatoire;
        for (const TEntreeSaisie& e : EntreesSaisie)
            l->SaisieSimplifiee.*e.texte = TFormulaireQRB::LitFormuleZone(colonne, e.bloc, Id);
        // The row edits a copy of the buttons, so the zone's own set does not change until the row
        // is applied. boutonsLignes_ owns the copy and the row holds a bare pointer to it.
        boutonsLignes_.push_back(std::make_unique<TStructBoutonsMemoHTML>(*BoutonsHTML));
        l->BoutonsMemoHTML = boutonsLignes_.back().get();
    }

    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tc::SectionTacheClic);
    AjouteTypeInspecteur(lignes, tc::NomTache, NomCleLien, ti::TypeLien, nullptr, false, nullptr, BlocProprietaire);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, true, false);
    // An operator code missing from the table shows as an empty label.
    AjouteComboInspecteur(lignes, tc::OperateurRecherche, LibelleOperateur(OperateurRechercheRapide),
                          tc::ChoixOperateursRecherche, false, false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tc::SectionVisuel);
    AjouteTypeInspecteur(lignes, tc::Police, Fonte, ti::TypeFonte, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tc::CouleurFond, CouleurFond, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tc::CouleurTexte, CouleurTexte, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    if (!EstImpression())
        AjouteTypeInspecteur(lignes, tc::ClasseConditionnelle, FmlStyleZone, ti::TypeFormule, nullptr, false, nullptr,
                             BlocProprietaire)
            ->ChampsBDD = ListeChampsTables.get();
    // A column edits AlignementSpecifique, whereas the inspector of AfficheProprietes edits
    // AlignementCSS.
    AjouteComboInspecteur(lignes, tc::AlignementSpecifique, detail::TexteAlignementSpecifique(AlignementSpecifique),
                          tc::ChoixAlignementSpecifique, false, false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tc::SectionMemo);
    AjouteComboInspecteur(lignes, tc::ConversionHtmlBrut, OuiNon(ConversionMemoHtml2BrutOk), ti::ChoixOuiNon, false,
                          false, nullptr);
    AjouteComboInspecteur(lignes, tc::NbCaracteresAffiches, NbCaracteresMemoAffiches, tc::Auto, true, false, nullptr);
}

void TZoneTypeHTMLChamp::AppliqueLigneSaisieSimplifiee(TParamValeurInspecteur& l, TFormulaireQRB* colonne)
{
    // The row asks the opposite of what the flag says: yes clears it, and any other text sets it.
    ZoneNonModifiableSaisieSimplifiee = l.DonneValeur() != ti::Oui;
    NomCleAide = l.SaisieSimplifiee.TableAide;
    NomCleCombo = l.SaisieSimplifiee.ParametresCombo;
    Obligatoire = l.SaisieSimplifiee.ZoneObligatoire;
    // An emptied text removes its entry, through EcritEntree.
    for (const TEntreeSaisie& e : EntreesSaisie)
        EcritEntree(colonne, e.bloc, Id, l.SaisieSimplifiee.*e.texte);
    if (!l.BoutonsMemoHTML)
        return;
    // Copied before the loop below, which destroys the row's set.
    BoutonsHTML->Copie(*l.BoutonsMemoHTML);
    for (auto i = boutonsLignes_.begin(); i != boutonsLignes_.end(); ++i)
        if (i->get() == l.BoutonsMemoHTML) {
            // Erasing frees the copy, so the row's pointer is cleared right after; applying the
            // row again then stops at the test above. The loop must end here, because the iterator
            // is no longer valid.
            boutonsLignes_.erase(i);
            l.BoutonsMemoHTML = nullptr;
            break;
        }
}

void TZoneTypeHTMLChamp::AppliqueLignesInspecteur(const TListeLignesInspecteur& lignes)
{
    // No design frame is involved for a column, hence the null argument.
    AppliqueLignesGenerales(lignes, nullptr);
    TFormulaireQRB* colonne = FormulaireColonne();
    for (const auto& l : lignes) {
        // Null rows are skipped, and a row that the member table recognises is finished at this
        // point. The tests below see only the captions the table leaves out.
        if (!l || AppliqueLigneMembre(*this, *l, MembresInspecteur()))
            continue;
        // The list is const but its rows are not, which is what lets the simplified-entry row have
        // its button pointer cleared.
        const std::string& v = l->DonneValeur();
        if (l->Libelle == tc::Formule)
            EcritEntree(colonne, FormuleToujours, Id, v);
        else if (l->Libelle == tc::SaisieSimplifiee)
            AppliqueLigneSaisieSimplifiee(*l, colonne);
        else if (l->Libelle == tc::AlignementSpecifique)
            detail::LitAlignementSpecifique(v, AlignementSpecifique);
        else if (l->Libelle == tc::OperateurRecherche)
            LitOperateur(v, OperateurRechercheRapide);
    }
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the database-field zone.

namespace detail::chargement {
namespace {

using C = TZoneTypeHTMLChamp;

// The spellings must equal those written by EcritLigneZone, or a saved setting is not found again
// on loading.
const CleTexte<C> TextesChamp[] = {
    {"NbCaracteresMemoAffiches", &C::NbCaracteresMemoAffiches},
    {"OperateurRechercheRapide", &C::OperateurRechercheRapide},
    {"FmlStyleZone", &C::FmlStyleZone},
};
const CleDrapeau<C> DrapeauxChamp[] = {
    {"ZoneNonModifiableSaisieSimplifiee", &C::ZoneNonModifiableSaisieSimplifiee},
    {"Obligatoire", &C::Obligatoire},
    {"ConversionMemoHtml2BrutOk", &C::ConversionMemoHtml2BrutOk},
    {"LinkHttpOk", &C::LinkHttpOk},
};

// Answers true for a key it has dealt with. Keys that need special handling are tested first, and
// the two tables settle the rest.
bool CleChamp(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // Valid because this reader is attached to the descriptor of this class alone.
    auto& z = static_cast<C&>(zone);
    if (p.Cle == "BoutonsHTML") {
        // The key counts as handled even when the zone has no button set to receive it.
        if (z.BoutonsHTML)
            z.BoutonsHTML->LitListeBoutons(p.Valeur);
        return true;
    }
    if (p.Cle == "CodeBarre") {   // its presence sets it
        z.CodeBarre = true;
        return true;
    }
    return AppliqueTables(z, p, TextesChamp, DrapeauxChamp);
}

// Gives the control the same print borders as ActualiseImpression does; a control of another type
// is left as it is.
void CadreImpression(TTableauZoneType& zone)
{
    if (auto* c = dynamic_cast<TControleChamp*>(zone.Controle))
        c->AffecteBorduresImpression();
}

// The reading hooks that Inscrit attaches to the type, including the key reader above.
const TLectureZone Lecture{.Cle = &CleChamp, .AfficheId = &AfficheNomChamp, .CadreImpression = &CadreImpression};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLChamp::MembresInspecteur()
{
    using C = TZoneTypeHTMLChamp;
    // One table serves both inspectors, and a caption that one of them does not show is simply not
    // met. Formulas, links, alignments and the search operator are absent because their text must
    // be converted or stored in a form. A third element is the flag that goes with the text.
    static const TLigneMembre membres[] = {
        {tc::NomTache, &C::NomCleLien},
        {tc::Police, &C::Fonte, &C::PoliceOk},
        {tc::CouleurFond, &C::CouleurFond, &C::CouleurFondOk},
        {tc::CouleurTexte, &C::CouleurTexte, &C::CouleurTexteOk},
        {tc::MultiLignes, &C::MultiLignes},
        {tc::BordureHaut, &C::BordureHaut},
        {tc::BordureBas, &C::BordureBas},
        {tc::BordureGauche, &C::BordureGauche},
        {tc::BordureDroite, &C::BordureDroite},
        {tc::ConversionHtmlBrut, &C::ConversionMemoHtml2BrutOk},
        {tc::NbCaracteresAffiches, &C::NbCaracteresMemoAffiches},
        {tc::ClasseConditionnelle, &C::FmlStyleZone},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLChamp::Inscrit(TRegistreZones& registre)
{
    // Two drawing tools share this class. The second names NouvelleFormule as its factory, so what
    // it draws starts out as a calculated zone.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLChamp>(
        ZONE_CHAMP,
        {{ZONE_CHAMP, 100, GenreHauteur::Fixe, 18, ""},
         {OutilFormule, 100, GenreHauteur::Fixe, 18, "FORMULE", &NouvelleFormule}},
        {RegleCopie::NouveauSaufChamp, "CHAMP"}, &detail::chargement::Lecture));
}
