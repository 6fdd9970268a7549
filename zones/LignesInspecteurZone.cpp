// The inspector rows that every zone type shares: building them from the zone and reading them
// back into it.
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "base/Nombres.h"
#include "dossier/ParamLangues.h"
#include "qrb/TypesTraitement.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "zones/OutilsLigneZone.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/MembresInspecteur.h"
#include "zones/ObjetADeplacer.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/Textes.h"

namespace ti = textes::inspecteur;
namespace tz = textes::zones;

namespace {

// Names of the entry blocks in the form. AjouteLignesFormules reads a row's text from one of them
// and BlocDeLigne picks the block to write it back to, so both must pair the same caption with the
// same block.
constexpr std::string_view FormuleCreation = "tpl_formule_creation";
constexpr std::string_view FormuleToujours = "tpl_formule_toujours";
constexpr std::string_view StyleCreation = "tpl_style_creation";
constexpr std::string_view StyleToujours = "tpl_style_toujours";

bool EstParmi(std::uint16_t code, std::initializer_list<std::uint16_t> codes)
{
    for (std::uint16_t c : codes)
        if (c == code)
            return true;
    return false;
}

std::string_view OuiNon(bool valeur)
{
    return valeur ? ti::Oui : ti::Non;
}

// The index runs over the 8-bit languages first and the UTF-8 ones after them, as the caller
// numbers its rows; without language settings the code is empty.
std::string CodeLangue(int indice)
{
    return ParamLangues ? ParamLangues->DonneCode(indice) : std::string();
}

std::string Pixels(int valeur)
{
    char tampon[48];
    std::snprintf(tampon, sizeof tampon, tz::FmtPixels.data(), valeur);
    return tampon;
}

// This text is also the test for an unchanged row: LitPosition and LitTaille format the stored
// value again and compare. Rows must therefore be built with this same function.
std::string Millimetres(float valeur)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, tz::FmtMm.data(), static_cast<double>(valeur));
    return tampon;
}

// The leading decimal number of a text ("12.50 mm" gives 12.5); 0 when none.
float NombreEnTete(const std::string& texte)
{
    size_t fin = 0;
    if (fin < texte.size() && (texte[fin] == '-' || texte[fin] == '+'))
        ++fin;
    // Only one decimal point is accepted, so "1.2.3" stops at the second one and gives 1.2. A text
    // that starts with a letter leaves an empty prefix and gives the default, 0.
    bool point = false;
    while (fin < texte.size() && ((texte[fin] >= '0' && texte[fin] <= '9') || (texte[fin] == '.' && !point))) {
        point = point || texte[fin] == '.';
        ++fin;
    }
    return static_cast<float>(plat::LitReelDefaut(std::string_view(texte).substr(0, fin), 0));
}

// The class text without the marker that the inspector shows after a class defined on the
// identifier.
std::string SansMarqueur(const std::string& classe)
{
    // The marker counts only at the very end of the text. A class that is nothing but the marker,
    // as AjouteLigneClasseCSS shows for a zone without a class, comes back as an empty string.
    const std::string marque = "+" + std::string(tz::MarqueurStyleIdentifiant);
    if (classe.size() >= marque.size() && classe.compare(classe.size() - marque.size(), marque.size(), marque) == 0)
        return classe.substr(0, classe.size() - marque.size());
    return classe;
}


// The position and size that the rows give, starting from the current ones.
struct TGeometrieLignes {
    // The numbers start at 0, so when rows are read back a number means something only if its flag
    // is set. GeometrieEcran fills the numbers alone, for display, and leaves the flags false.
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool gaucheLue = false, hautLue = false, largeurLue = false, hauteurLue = false;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Building

TParamValeurInspecteur* TTableauZoneType::AjouteLigneIdentifiant(TListeLignesInspecteur& lignes, bool obligatoire,
                                                                 bool sansChampBDD, bool sansIdLibre,
                                                                 bool avecChampVirtuelPrive)
{
    TParamValeurInspecteur* l = AjouteTypeInspecteur(lignes, ti::Identifiant, Id, ti::TypeIdZone, nullptr, obligatoire,
                                                     tz::IdentifiantObligatoire, BlocProprietaire);
    l->TypeObjet = static_cast<short>(CodeType);
    l->Identifiant.IdChampBDDInterdit = sansChampBDD;
    l->Identifiant.IdLibreInterdit = sansIdLibre;
    l->Identifiant.ChampVirtuelPrive = avecChampVirtuelPrive;
    // The private field travels with the row even when the wizard does not offer it, so that
    // reading the row back keeps it.
    l->Identifiant.SourceChampVirtuel = RequeteVirtuellePrivee;
    l->Identifiant.TypeChampVirtuel = TypeRequeteVirtuellePrivee;
    // The row gets its own copy of the values, so edits made there reach the zone only when
    // AppliqueLignesGenerales copies them back. The zone's list must exist, since it is
    // dereferenced here.
    l->Identifiant.ValeursChampVirtuel = std::make_unique<TListeStrings>(*ValeurVirtuellePrivee);
    AjouteSeparateurInspecteur(lignes);
    return l;
}

TParamValeurInspecteur* TTableauZoneType::AjouteLigneClasseCSS(TListeLignesInspecteur& lignes,
                                                               const std::string& element,
                                                               const std::string& cleBuilder)
{
    std::string valeur = ClasseCSS;
    // The marker is for display and is added only if the text does not already end with it, so it
    // cannot pile up. AppliqueLignesGenerales strips it again before storing the class.
    if (detail::ExisteStyleIdentifiant(Id) && SansMarqueur(valeur) == valeur)
        valeur += "+" + std::string(tz::MarqueurStyleIdentifiant);
    TParamValeurInspecteur* l = AjouteTypeInspecteur(lignes, tz::ClasseCSSSpecifique, valeur,
                                                     ti::TypeStyleAssocie, nullptr, false, nullptr,
                                                     BlocProprietaire);
    l->TypeObjet = static_cast<short>(CodeType);
    l->ElementHTML = element;
    l->ClasseBuilder = cleBuilder;
    l->IdentifiantObjet = Id;
    return l;
}

namespace {

// The zone's outer rectangle on a screen, relative to the design window's zone area (zeros
// without a control).
TGeometrieLignes GeometrieEcran(const TTableauZoneType& z)
{
    TGeometrieLignes g;
    const TAdvControle* c = z.Controle;
    if (!c)
        return g;
    const TSurfaceConception* f = z.DonneFenetre();
    // LitPosition adds back exactly what is subtracted here. With a band of 20 and a left panel of
    // 10, a control at 130 is shown at 100, and an unchanged row returns 100 + 30 = 130. Changing
    // one side alone would move zones each time the inspector is confirmed.
    g.gauche = c->DonneGauche() - (f ? f->DonneLargeurBandeGauche() + f->DonneLargeurPanneauGauche() : 0);
    g.haut = c->DonneHaut() - (f ? f->DonneHauteurPanneauHaut() : 0);
    g.largeur = c->DonneLargeurTotale();
    g.hauteur = c->DonneHauteurTotale();
    return g;
}

// The formula and style rows of a zone on a design window.
void AjouteLignesFormules(TTableauZoneType& z, TListeLignesInspecteur& lignes)
{
    // Without a design structure there is no form to read entries from, so no formula or style row
    // is added.
    const TStructFenetreIntegree* surface = z.ComposantProprietaire ? z.ComposantProprietaire->DonneStructure() : nullptr;
    if (!surface)
        return;
    // The list is emptied and filled again on each call, so it follows the zones present when the
    // inspector opens. The rows below keep a plain pointer to it: it belongs to the zone and must
    // outlive them.
    z.ListeChampsFormules->Vide();
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(*z.ListeChampsFormules, true, true, false, false);
    z.ListeChampsFormules->TrieCroissant();

    TFormulaireQRB* f = surface->Formulaire;
    TtplBlocQRB* contexte = f ? f->TrouveAncetrePrefixe("tpl_contexte") : nullptr;
    const bool ligne = z.TypeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES;
    // Each row shows the entry stored under the zone's identifier in the given block. A caption
    // used here must also be known to BlocDeLigne, or the edited text would be ignored on reading
    // back.
    auto formule = [&](std::string_view libelle, std::string_view bloc, bool style) {
        TParamValeurInspecteur* l =
            AjouteTypeInspecteur(lignes, libelle, TFormulaireQRB::LitFormuleZone(f, bloc, z.Id),
                                 ti::TypeFormule, nullptr, false, nullptr, z.BlocProprietaire);
        l->BlocContexte = contexte;
        l->ZonesEcran = z.ListeChampsFormules.get();
        l->FormuleStyle = style;
    };
    // Formula rows are offered for these zone types only; the style rows further down are added
    // for every type that gets this far.
    if (EstParmi(z.CodeType, {ZONE_LIBELLE, ZONE_SAISIE, ZONE_MEMO, ZONE_FICHIER_ENCAPSULE, ZONE_CASE_A_COCHER,
                              ZONE_BOITE_COMBO, ZONE_CHAMP, ZONE_BOUTON_RADIO})) {
        AjouteSectionInspecteur(lignes, tz::SectionFormule);
        // The multi-line form changes the caption only: both captions stand for the same creation
        // block.
        formule(ligne ? tz::FormuleCreationLigne : tz::FormuleCreationFiche, FormuleCreation, false);
        formule(tz::FormuleToujours, FormuleToujours, false);
        AjouteSeparateurInspecteur(lignes);
    }
    AjouteSectionInspecteur(lignes, tz::SectionStyle);
    formule(ligne ? tz::StyleCreationLigne : tz::StyleCreationFiche, StyleCreation, true);
    formule(tz::StyleToujours, StyleToujours, true);
    AjouteSeparateurInspecteur(lignes);
}

std::string_view TexteAncrageHorizontal(std::int32_t ancrage)
{
    // Codes other than 2 and 3 are shown as left. Reading the row back stores 1 for that caption,
    // so a zone holding 0 ends up with 1 once its rows are applied.
    return ancrage == 2 ? tz::Droite : ancrage == 3 ? tz::AncrageGaucheDroite : tz::Gauche;
}

std::string_view TexteAncrageVertical(std::int32_t ancrage)
{
    return ancrage == 2 ? tz::AncrageBas : ancrage == 3 ? tz::AncrageHautBas : tz::Haut;
}

// The anchor rows and the fixed-zone row of a screen outside a print layout.
void AjouteLignesAncrage(const TTableauZoneType& z, TListeLignesInspecteur& lignes)
{
    const bool sansDouble = EstParmi(z.CodeType, {ZONE_CASE_A_COCHER, ZONE_IMAGE, ZONE_IMAGE_DYNAMIQUE});
    AjouteComboInspecteur(lignes, tz::AncrageHorizontal, TexteAncrageHorizontal(z.AncrageHorizontal),
                          sansDouble ? tz::ChoixAncrageHorizontal : tz::ChoixAncrageHorizontalLarge, false, false,
                          nullptr);
    // The vertical restriction covers more types than the horizontal one: a checkbox or a picture
    // gets the plain choices on both axes, an input field or a button on the vertical axis only.
    const bool sansHautBas =
        sansDouble ||
        EstParmi(z.CodeType, {ZONE_SAISIE, ZONE_BOITE_COMBO, ZONE_BOUTON, ZONE_LIBELLE, ZONE_BOUTONS_MAGNETOSCOPE});
    AjouteComboInspecteur(lignes, tz::AncrageVertical, TexteAncrageVertical(z.AncrageVertical),
                          sansHautBas ? tz::ChoixAncrageVertical : tz::ChoixAncrageVerticalLarge, false, false,
                          nullptr);
    if (z.TypeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
        AjouteComboInspecteur(lignes, tz::ZoneFixeScrolling, OuiNon(z.ZoneFixeSiScrollingHorizontal),
                              ti::ChoixOuiNon, false, false, nullptr);
}

// The position rows: place and outer size on a screen, millimetres in a print layout, the
// automatic or fixed size of a zone outside a screen.
void AjouteLignesPosition(const TTableauZoneType& z, TListeLignesInspecteur& lignes)
{
    AjouteSectionInspecteur(lignes, tz::PositionnementDimensions);
    // A zone outside a screen has a size but no position. A size of 0 is shown as the automatic
    // word, and LitTaille turns that word back into 0.
    if (z.TypeTraitement == TRAITEMENT_LISTE_STANDARD) {
        auto taille = [&](std::string_view libelle, int valeur) {
            AjouteComboInspecteur(lignes, libelle, valeur == 0 ? std::string(tz::Auto) : Pixels(valeur), tz::Auto,
                                  true, false, nullptr);
        };
        taille(tz::LigneLargeur, z.Largeur);
        taille(tz::LigneHauteur, z.Hauteur);
        return;
    }
    // The millimetres come from the zone and not from the control's pixels, so showing them brings
    // no rounding from a conversion. The return also leaves out the anchor rows.
    if (z.EstImpression()) {
        AjouteLigneInspecteur(lignes, tz::Gauche, Millimetres(z.GaucheMm), false, nullptr);
        AjouteLigneInspecteur(lignes, tz::Haut, Millimetres(z.HautMm), false, nullptr);
        AjouteLigneInspecteur(lignes, tz::LigneLargeur, Millimetres(z.LargeurMm), false, nullptr);
        AjouteLigneInspecteur(lignes, tz::LigneHauteur, Millimetres(z.HauteurMm), false, nullptr);
        return;
    }
    const TGeometrieLignes g = GeometrieEcran(z);
    AjouteLigneInspecteur(lignes, tz::Gauche, Pixels(g.gauche), false, nullptr);
    AjouteLigneInspecteur(lignes, tz::Haut, Pixels(g.haut), false, nullptr);
    AjouteLigneInspecteur(lignes, tz::LigneLargeur, Pixels(g.largeur), false, nullptr);
    AjouteLigneInspecteur(lignes, tz::LigneHauteur, Pixels(g.hauteur), false, nullptr);
    AjouteLignesAncrage(z, lignes);
}

} // namespace

void TTableauZoneType::AjouteLignesGenerales(TListeLignesInspecteur& lignes, bool neutraliser, bool sansPartieGenerale)
{
    const bool impression = EstImpression();
    // Any one of these conditions drops the tooltip, input, visibility and formula rows together;
    // the position rows at the end are added in every case.
    const bool sansGeneral = sansPartieGenerale || impression || TypeTraitement == TRAITEMENT_LISTE_AVANCEE ||
                             EstParmi(CodeType, {ZONE_GRAPHIQUE, ZONE_URL_INCRUSTEE, ZONE_VIDEO, ZONE_PROGRAMME_EXTERNE,
                                                 ZONE_LISTE_FICHIERS, ZONE_SLIDE_TEXTE});
    if (sansGeneral) {
        // A field in a print layout still needs its visibility row, although the rest of the
        // general part is left out.
        if (CodeType == ZONE_CHAMP && impression) {
            AjouteSectionInspecteur(lignes, tz::ParametresGeneraux);
            AjouteComboInspecteur(lignes, tz::Invisible, OuiNon(Invisible), ti::ChoixOuiNon, false, false, nullptr);
            AjouteSeparateurInspecteur(lignes);
        }
    } else {
        AjouteSectionInspecteur(lignes, tz::ParametresGeneraux);
        // The rows carry no index, and AffecteLangue finds the entry by counting them, so the
        // 8-bit texts must come before the UTF-8 ones. With two 8-bit languages and one other, the
        // third row is entry 0 of the UTF-8 list and takes language code 2.
        auto langues = [&](std::string_view format, const TListeStrings& standard, const TListeStringsUTF8& autres) {
            const int n = standard.DonneNombre();
            for (int i = 0; i < n; ++i)
                AjouteLigneInspecteur(lignes, plat::Complete(format, {CodeLangue(i)}), *standard.DonneChaine(i), false,
                                      nullptr);
            for (int j = 0; j < autres.DonneNombre(); ++j)
                AjouteLigneUTF8Inspecteur(lignes, plat::Complete(format, {CodeLangue(n + j)}), *autres.DonneChaine(j),
                                          false, nullptr);
        };
        langues(tz::FmtBulleAide, *BulleAide, *BulleAideUTF8);
        if (CodeType == ZONE_SAISIE) {
            langues(tz::FmtIndicateurSaisie, *IndicateurSaisie, *IndicateurSaisieUTF8);
            AjouteLigneInspecteur(lignes, tz::MasqueSaisie, MasqueSaisie, false, nullptr);
        }
        // Only one of the two rows is shown. The member behind the other keeps its value on
        // reading back, because members change only through a row that is present.
        if (neutraliser)
            AjouteComboInspecteur(lignes, tz::NeutraliserHTML, OuiNon(CaracteresHtmlNeutralisesOk), ti::ChoixOuiNon,
                                  false, false, nullptr);
        else
            AjouteComboInspecteur(lignes, tz::Systeme, OuiNon(Systeme), ti::ChoixOuiNon, false, false, nullptr);
        AjouteComboInspecteur(lignes, tz::Invisible, OuiNon(Invisible), ti::ChoixOuiNon, false, false, nullptr);
        AjouteSeparateurInspecteur(lignes);
        AjouteLignesFormules(*this, lignes);
    }
    AjouteLignesPosition(*this, lignes);
}


// ---------------------------------------------------------------------------------------------
// Caption → member tables

bool AppliqueLigneMembre(TTableauZoneType& zone, const TParamValeurInspecteur& ligne, TMembresInspecteur table)
{
    // The first entry with the row's caption decides and ends the search. Its Genre tells which
    // member pointer is used, so a table entry must fill the pointer that goes with its Genre.
    for (const TLigneMembre& m : table) {
        if (ligne.Libelle != m.Libelle)
            continue;
        const std::string& v = ligne.DonneValeur();
        switch (m.Genre) {
        case GenreMembre::Texte: zone.*m.Texte = v; break;
        // The flag follows the text: a non-empty value sets it and clearing the row resets it, so
        // the two cannot disagree after a row is applied.
        case GenreMembre::TexteDrapeau:
            zone.*m.Texte = v;
            zone.*m.Drapeau = !v.empty();
            break;
        case GenreMembre::OuiNon: zone.*m.Drapeau = detail::EstOui(ligne); break;
        case GenreMembre::Entier: zone.*m.Entier = ConvertitAnsiEnEntier(v); break;
        case GenreMembre::Reel: zone.*m.Reel = static_cast<float>(ConvertitAnsiEnReel(v)); break;
        }
        return true;
    }
    return false;
}

void AppliqueLignesMembres(TTableauZoneType& zone, const TListeLignesInspecteur& lignes, TMembresInspecteur table,
                           const std::function<void(const TParamValeurInspecteur&)>& autre)
{
    for (const auto& ligne : lignes) {
        // Titles and separators carry nothing to store, and a null entry is passed over.
        if (!ligne || ligne->EstSection() || ligne->EstSeparateur())
            continue;
        // The table has priority: `autre` sees a row only when no table entry has its caption.
        // With an empty function such a row is ignored.
        if (!AppliqueLigneMembre(zone, *ligne, table) && autre)
            autre(*ligne);
    }
}

// ---------------------------------------------------------------------------------------------
// Reading back

namespace {

// What the formula, style and format entries need while the rows are read back: the zone's form
// and whether the old identifier was the zone's alone.
struct TRenommage {
    TFormulaireQRB* formulaire = nullptr;
    std::string ancienId;
    bool seul = false;   // the old identifier was borne by exactly one zone under the holder block

    // Entries follow a rename only if no other zone shares the old identifier. When "btn1" becomes
    // "btn2" and was borne once, its entries move; if a second zone also bears "btn1", they stay
    // for that zone. An empty old identifier has nothing to move.
    bool Deplace(const std::string& nouvelId) const { return seul && !ancienId.empty() && ancienId != nouvelId; }
};

// Sets the zone's entry of an entry block from a row, after removing the old identifier's entry
// when the entry follows the renamed zone.
void AppliqueEntree(const TRenommage& r, std::string_view bloc, const std::string& id, const std::string& valeur)
{
    // The old entry is removed even when the row is now empty, so a rename combined with clearing
    // the text leaves nothing behind under the old name.
    if (r.Deplace(id))
        TFormulaireQRB::SupprimeFormuleZone(r.formulaire, bloc, r.ancienId);
    // An empty text is stored as the absence of an entry.
    if (valeur.empty())
        TFormulaireQRB::SupprimeFormuleZone(r.formulaire, bloc, id);
    else
        TFormulaireQRB::EcritFormuleZone(r.formulaire, bloc, id, valeur);
}

// The entry block of a formula or style row, empty for another caption.
std::string_view BlocDeLigne(const std::string& libelle)
{
    // Both forms of the creation caption are accepted without looking at the zone's treatment,
    // since they lead to the same block.
    for (std::string_view l : {tz::StyleCreationFiche, tz::StyleCreationLigne})
        if (libelle == l)
            return StyleCreation;
    if (libelle == tz::StyleToujours)
        return StyleToujours;
    // The variable-picture captions share the formula blocks, so a picture's row is stored like
    // any other formula.
    for (std::string_view l : {tz::FormuleCreationFiche, tz::ImageVariableCreation, tz::FormuleCreationLigne})
        if (libelle == l)
            return FormuleCreation;
    for (std::string_view l : {tz::FormuleToujours, tz::ImageVariableToujours})
        if (libelle == l)
            return FormuleToujours;
    return {};
}

// Sets entry k of a per-language pair of lists: the 8-bit list first, then the UTF-8 one.
void AffecteLangue(TListeStrings& standard, TListeStringsUTF8& autres, int k, const std::string& valeur)
{
    // k counts rows from 0 across both lists. With two 8-bit entries, k = 1 sets the second of
    // them and k = 2 sets entry 0 of the UTF-8 list; a k beyond both lists is dropped.
    if (k < standard.DonneNombre()) {
        *standard.DonneChaine(k) = valeur;
        return;
    }
    if (std::string* t = autres.DonneChaine(k - standard.DonneNombre()))
        *t = valeur;
}

// Reads a "Gauche" or "Haut" row: the position on the window, in pixels. In a print layout the
// row gives millimetres, kept in the zone; an unchanged row keeps them exact.
void LitPosition(TTableauZoneType& z, const std::string& v, bool horizontal, int& position, bool& lue)
{
    // These zones have no position: the flag stays false and nothing is moved.
    if (z.TypeTraitement == TRAITEMENT_LISTE_STANDARD)
        return;
    const TSurfaceConception* f = z.DonneFenetre();
    if (z.EstImpression()) {
        float& mm = horizontal ? z.GaucheMm : z.HautMm;
        // Returning before the flag is set matters as much as keeping the millimetres: the pixel
        // position is not recomputed, so an untouched row cannot shift the control by a rounding
        // step.
        if (v == Millimetres(mm))
            return;
        mm = NombreEnTete(v);
        const plat::ContextePeripherique dc = f ? f->DonneCanevas() : plat::ContextePeripherique{};
        // In a print layout only the left band is added, and only horizontally; the panels count
        // for screen layouts alone.
        position = ConvertitMmEnPixels(dc, mm, horizontal) + (horizontal && f ? f->DonneLargeurBandeGauche() : 0);
    } else {
        // Undoes the subtraction made by GeometrieEcran. Without a window both sides use 0.
        const int decalage = !f ? 0
                             : horizontal ? f->DonneLargeurBandeGauche() + f->DonneLargeurPanneauGauche()
                                          : f->DonneHauteurPanneauHaut();
        position = ConvertitAnsiEnEntier(v) + decalage;
    }
    lue = true;
}

// Reads a "Largeur" or "Hauteur" row: the outer size on a screen, millimetres (kept in the zone)
// in a print layout, the size of a zone outside a screen ("Auto" is 0).
void LitTaille(TTableauZoneType& z, const std::string& v, bool horizontal, int& taille, bool& lue)
{
    // The treatment is tested first, so that a zone outside a screen takes the branch that knows
    // the automatic word, whatever EstImpression answers.
    if (z.TypeTraitement != TRAITEMENT_LISTE_STANDARD && z.EstImpression()) {
        float& mm = horizontal ? z.LargeurMm : z.HauteurMm;
        // As for the position, an unchanged row leaves the flag false and the control's size
        // alone.
        if (v == Millimetres(mm))
            return;
        mm = NombreEnTete(v);
        const TSurfaceConception* f = z.DonneFenetre();
        taille = ConvertitMmEnPixels(f ? f->DonneCanevas() : plat::ContextePeripherique{}, mm, horizontal);
    } else {
        taille = v == tz::Auto ? 0 : ConvertitAnsiEnEntier(v);
    }
    lue = true;
}

// Applies the rows' position and size. On a design surface the sizes are outer sizes: the frame
// (or, for a zone without one, Positionne) keeps the control's paddings and borders out of its
// content, so that unchanged rows leave the zone as it was.
void AppliqueGeometrieLignes(TTableauZoneType& z, const TGeometrieLignes& g, TObjetADeplacer* cadre)
{
    TAdvControle* c = z.Controle;
    // Width and height are applied separately, so a missing row keeps the old value. The zone's
    // own fields are set even when it has no control, and the control takes the numbers as content
    // sizes.
    if (z.TypeTraitement == TRAITEMENT_LISTE_STANDARD) {
        if (g.largeurLue) {
            z.Largeur = g.largeur;
            if (c)
                c->AffecteLargeurContenu(g.largeur);
        }
        if (g.hauteurLue) {
            z.Hauteur = g.hauteur;
            if (c)
                c->AffecteHauteurContenu(g.hauteur);
        }
        return;
    }
    // When no row gave a new value, as in a print layout left untouched, neither the frame nor the
    // control is touched.
    if (!g.gaucheLue && !g.hautLue && !g.largeurLue && !g.hauteurLue)
        return;
    // The frame is preferred to the control when there is one, and only the values that were read
    // are passed to it.
    if (cadre) {
        if (g.gaucheLue)
            cadre->FixeGauche(g.gauche);
        if (g.hautLue)
            cadre->FixeHaut(g.haut);
        if (g.largeurLue)
            cadre->FixeLargeur(g.largeur);
        if (g.hauteurLue)
            cadre->FixeHauteur(g.hauteur);
    } else if (c) {
        // Positionne takes all four values at once, so those that were not read are filled with
        // the control's present place and outer size.
        z.Positionne(g.gaucheLue ? g.gauche : c->DonneGauche(), g.hautLue ? g.haut : c->DonneHaut(),
                     g.largeurLue ? g.largeur : c->DonneLargeurTotale(),
                     g.hauteurLue ? g.hauteur : c->DonneHauteurTotale());
    }
    // In a print layout the converted millimetres are the size of the content. This step has to
    // come last, because the calls above took the same numbers as outer sizes.
    if (c && z.EstImpression()) {
        if (g.largeurLue)
            c->AffecteLargeurContenu(g.largeur);
        if (g.hauteurLue)
            c->AffecteHauteurContenu(g.hauteur);
    }
}

} // namespace

namespace {

// The plain general rows.
const TLigneMembre MembresGenerauxZone[] = {
    {tz::MasqueSaisie, &TTableauZoneType::MasqueSaisie},
    {tz::Invisible, &TTableauZoneType::Invisible},
    {tz::Systeme, &TTableauZoneType::Systeme},
    {tz::ZoneFixeScrolling, &TTableauZoneType::ZoneFixeSiScrollingHorizontal},
    {tz::NeutraliserHTML, &TTableauZoneType::CaracteresHtmlNeutralisesOk},
};

} // namespace

// Rows with these captions are stored directly by AppliqueLignesMembres and do not reach the
// handler in AppliqueLignesGenerales, so a caption added to this table makes a branch for it there
// useless.
TMembresInspecteur TTableauZoneType::MembresGeneraux()
{
    return MembresGenerauxZone;
}

// Works in three stages: it records the old identifier and whether it was unique, applies the rows
// in list order, then moves the format entry and sets the geometry. The identifier row must
// precede the formula and style rows, which are stored under the value Id has when they are met.
void TTableauZoneType::AppliqueLignesGenerales(const TListeLignesInspecteur& lignes, TObjetADeplacer* cadre)
{
    TRenommage renommage;
    // Copied before any row is applied, since the identifier row overwrites Id.
    renommage.ancienId = Id;
    if (const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr) {
        renommage.formulaire = s->Formulaire;
        // Uniqueness is judged within the enclosing block: "tpl_bloc" for print layouts and
        // advanced lists, "tpl_contexte" otherwise. If no such block is found, `seul` stays false
        // and no entry is moved.
        const bool bloc = EstImpression() || TypeTraitement == TRAITEMENT_LISTE_AVANCEE;
        const TtplBlocQRB* detenteur =
            s->Formulaire ? s->Formulaire->TrouveAncetrePrefixe(bloc ? "tpl_bloc" : "tpl_contexte") : nullptr;
        renommage.seul = detenteur && detenteur->CompteZonesId(Id) == 1;
    }
    TGeometrieLignes geometrie;
    // Language rows are recognised by their prefix only, so these counters give the rank of each
    // one. The rows must come in the order in which AjouteLignesGenerales built them.
    int bulles = 0, indicateurs = 0;
    AppliqueLignesMembres(*this, lignes, MembresGeneraux(), [&](const TParamValeurInspecteur& l) {
        const std::string& v = l.DonneValeur();
        if (l.Libelle == ti::Identifiant) {
            Id = v;
            RequeteVirtuellePrivee = l.Identifiant.SourceChampVirtuel;
            TypeRequeteVirtuellePrivee = l.Identifiant.TypeChampVirtuel;
            // The values are copied because the row keeps its own list; a row without one leaves
            // the zone's list as it was.
            if (l.Identifiant.ValeursChampVirtuel)
                ValeurVirtuellePrivee = std::make_unique<TListeStrings>(*l.Identifiant.ValeursChampVirtuel);
        } else if (l.Libelle == tz::ClasseCSSSpecifique) {
            ClasseCSS = SansMarqueur(v);
        } else if (LibelleCommencePar(l, ti::PrefixeBulleAide)) {
            AffecteLangue(*BulleAide, *BulleAideUTF8, bulles++, v);
        } else if (LibelleCommencePar(l, ti::PrefixeIndicateurSaisie)) {
            AffecteLangue(*IndicateurSaisie, *IndicateurSaisieUTF8, indicateurs++, v);
        } else if (l.Libelle == tz::Gauche) {
            LitPosition(*this, v, true, geometrie.gauche, geometrie.gaucheLue);
        } else if (l.Libelle == tz::Haut) {
            LitPosition(*this, v, false, geometrie.haut, geometrie.hautLue);
        } else if (l.Libelle == tz::LigneLargeur) {
            LitTaille(*this, v, true, geometrie.largeur, geometrie.largeurLue);
        } else if (l.Libelle == tz::LigneHauteur) {
            LitTaille(*this, v, false, geometrie.hauteur, geometrie.hauteurLue);
        } else if (l.Libelle == tz::AncrageHorizontal) {
            // A text that matches none of the choices leaves the anchor unchanged.
            if (v == tz::Gauche)
                AncrageHorizontal = 1;
            else if (v == tz::Droite)
                AncrageHorizontal = 2;
            else if (v == tz::AncrageGaucheDroite)
                AncrageHorizontal = 3;
        } else if (l.Libelle == tz::AncrageVertical) {
            if (v == tz::Haut)
                AncrageVertical = 1;
            else if (v == tz::AncrageBas)
                AncrageVertical = 2;
            else if (v == tz::AncrageHautBas)
                AncrageVertical = 3;
        } else if (const std::string_view bloc = BlocDeLigne(l.Libelle); !bloc.empty()) {
            // After a rename from "btn1" to "btn2", Id is already "btn2" here: the entry of "btn1"
            // is removed from the block if it was unique, then the row's text is stored for
            // "btn2".
            AppliqueEntree(renommage, bloc, Id, v);
        }
    });
    // Formats have no row in this list, so their entry is moved here, once Id has its final value.
    // It is read before being removed, and it stays under the old name when the new identifier is
    // empty.
    if (renommage.Deplace(Id) && !Id.empty()) {
        const std::string format = TtplBlocQRB::LitFormatZone(BlocProprietaire, renommage.ancienId);
        if (!format.empty()) {
            TtplBlocQRB::SupprimeFormatZone(BlocProprietaire, renommage.ancienId);
            TtplBlocQRB::EcritFormatZone(BlocProprietaire, Id, format);
        }
    }
    // Left until every row has been read, so that position and size are applied together whatever
    // their order in the list.
    AppliqueGeometrieLignes(*this, geometrie, cadre);
}

// ---------------------------------------------------------------------------------------------
// The base inspector

bool TTableauZoneType::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    TListeLignesInspecteur lignes;
    // The identifier row goes first because AppliqueLignesGenerales needs the new Id before it
    // meets the formula and style rows.
    AjouteLigneIdentifiant(lignes, false, false, false, false);
    AjouteLigneClasseCSS(lignes, ElementHTML, std::string());
    AjouteLignesGenerales(lignes, false, false);
    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    // The dialog edits the rows and not the zone, so a refusal returns before any of them is
    // applied.
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    AppliqueLignesGenerales(lignes, cadre);
    // Comes after the rows are applied, so that the control is updated from the new values.
    ActualiseControle(true);
    return true;
}
