// The rows of the processing-step property editor, section by section, for each TypeTraitement.
#include <array>
#include <vector>

#include "base/ListeStrings.h"
#include "base/Nombres.h"
#include "designer/FenetreIntegree.h"
#include "designer/ProprietesTraitementInterne.h"
#include "designer/TextesTraitement.h"
#include "dossier/ParamLangues.h"
#include "qrb/TypesTraitement.h"
#include "zones/TextesInspecteur.h"
#include "qrb/StructQRB.h"
#include "zones/OutilsLigneZone.h"

namespace tt = textes::traitement;
namespace ti = textes::inspecteur;

namespace detail {

namespace {

using enum TestCle;

// Each entry ties a label to its key, the combo's choices, the texts for a passed and a failed
// test, and the test itself. Some keys state the opposite of their label: BlocHautPageCache at "1"
// shows Non for EntetesColonnes. BoutonInsertionOk shows Non only when it begins with 0, so an
// empty value reads Oui. A new entry needs the array size raised with it.
constexpr std::array<TLigneDrapeau, 17> Drapeaux {{
    {tt::TousBlocsCorps, "TousBlocsCorpsAffiches", tt::ChoixOuiNon, tt::Oui, tt::Non, Egal1, "1", false},
    {tt::SautPage, "SautPage", tt::ChoixOuiNon, tt::Oui, tt::Non, Egal1, "1", false},
    {tt::EntetesColonnes, "BlocHautPageCache", tt::ChoixOuiNon, tt::Non, tt::Oui, Commence1, "1", false},
    {tt::Actualiser, "Actualiser", tt::ChoixOuiNon, tt::Oui, tt::Non, Commence1, "1", false},
    {tt::ChargementInitial, "ChargementManuel", tt::ChoixChargement, tt::ListeNonChargee, tt::ListeChargee,
     Commence1, "1", false},
    {tt::DesactiverComptage, "DesactiverComptageAutoEnreg", tt::ChoixOuiNon, tt::Oui, tt::Non, Commence1, "1", false},
    {tt::TriColonnes, "TriUtilisateurDesactive", tt::ChoixActif, tt::Inactif, tt::Actif, Commence1, "1", false},
    {tt::RechercheColonnes, "RechercheRapideDesactivee", tt::ChoixActive, tt::Inactive, tt::Active, Commence1, "1",
     false},
    {tt::RechercheGlobale, "RechercheRapideGlobaleActivee", tt::ChoixActive, tt::Active, tt::Inactive, Commence1,
     "1", false},
    {tt::PersonnalisationColonnes, "PersonnalisationColonnesActivee", tt::ChoixActive, tt::Active, tt::Inactive,
     Commence1, "1", false},
    {tt::CocheSelection, "CacherCocheSelection", tt::ChoixNonOui, tt::Non, tt::Oui, Commence1, "1", false},
    {tt::PaletteHaut, "PaletteCachee", tt::ChoixNonOui, tt::Non, tt::Oui, Egal1, "1", true},
    {tt::PaletteGauche, "NumerosLignes", tt::ChoixNonOui, tt::Oui, tt::Non, Commence1, "1", false},
    {tt::BoutonInsertion, "BoutonInsertionOk", tt::ChoixNonOui, tt::Non, tt::Oui, Commence0, "0", false},
    {tt::PlierDeplier, "PlierDeplier", tt::ChoixNonOui, tt::Oui, tt::Non, Commence1, "1", false},
    {tt::Reduction, "ReductionFormulaireAutorise", tt::ChoixOuiNon, tt::Oui, tt::Non, Commence1, "1", false},
    {tt::MiseEnPage, "MiseEnPageFormulaireAutorise", tt::ChoixOuiNon, tt::Oui, tt::Non, Commence1, "1", false},
}};

// Labels whose value is the key's text as stored. Texte and TypeTexte look their key up here and
// use the result directly, so a label passed to either must have an entry.
constexpr std::array<TLigneTexte, 15> Textes {{
    {tt::NbMaxiAffiches, "NbEnregistrementsMaxiAffiches"},
    {tt::TraitementsLies, "TraitementLie"},
    {tt::InitialisationCles, "InitialisationCleParent"},
    {tt::TriFixe, "TriBDD"},
    {tt::Regroupement, "RegroupementBDD"},
    {tt::FiltreRegroupement, "FiltreRegroupementBDD"},
    {tt::RequeteAvancee, "RequeteAvanceeSQL"},
    {tt::NbParPage, "NbEnregistrementsParPage"},
    {tt::InhibeSi, "InhibeSi"},
    {tt::SupprimeSi, "SupprimeSi"},
    {tt::CreeSi, "CreationSi"},
    {tt::AidePanier, "AideSaisiePanier"},
    {tt::ContextePanier, "ContexteSaisiePanier"},
    {tt::ShortCutPanier, "ShortCutPanier"},
    {tt::ShortCutSuppression, "ShortCutSuppression"},
}};

// Calling front() on an empty string is undefined, hence the test for emptiness first; an empty
// value begins with no character at all.
bool Commence(const std::string& v, char c)
{
    return !v.empty() && v.front() == c;
}

// Egal1 wants exactly "1", while the two others look at the first character only: "10" passes
// Commence1 but fails Egal1. An empty value passes none of the three.
bool Passe(TestCle test, const std::string& v)
{
    switch (test) {
    case Egal1: return v == "1";
    case Commence1: return Commence(v, '1');
    case Commence0: return Commence(v, '0');
    }
    return false;
}

bool EstType(const TEditionTraitement& e, std::initializer_list<int> types)
{
    for (int t : types)
        if (e.Type == t)
            return true;
    return false;
}

std::string Pixels(std::string_view valeur)
{
    return plat::Complete(tt::FmtPixels, {valeur});
}

// Every section header but the first shown follows a separator.
void Section(TEditionTraitement& e, std::string_view titre)
{
    if (e.SectionMontree)
        AjouteSeparateurInspecteur(e.Lignes);
    AjouteSectionInspecteur(e.Lignes, titre);
    // Kept in e so that it carries from one section function to the next; it must be false when a
    // build starts, or the first header gets a separator too.
    e.SectionMontree = true;
}

// The label must have an entry in Drapeaux, since the lookup result is used without a test. The
// stored value is never shown itself: it only selects between the entry's two texts, so an
// unexpected value falls back to Inactif.
void Drapeau(TEditionTraitement& e, std::string_view libelle)
{
    const TLigneDrapeau* d = ChercheDrapeau(libelle);
    const std::string_view valeur = Passe(d->Test, LitCle(e, d->Cle)) ? d->Actif : d->Inactif;
    AjouteComboInspecteur(e.Lignes, d->Libelle, valeur, d->Choix, false, false, nullptr);
}

void Texte(TEditionTraitement& e, std::string_view libelle)
{
    AjouteLigneInspecteur(e.Lignes, libelle, LitCle(e, ChercheTexte(libelle)->Cle), false, nullptr);
}

// Adds a row with a dedicated editor type and returns it so that the caller can complete it. The
// row keeps the address of the zone list, not a copy; the lists passed here belong to e, which
// must therefore outlive its rows.
TParamValeurInspecteur* Type(TEditionTraitement& e, std::string_view libelle, const std::string& valeur,
                             std::string_view type, TListeTabStrings* zones = nullptr)
{
    TParamValeurInspecteur* l = AjouteTypeInspecteur(e.Lignes, libelle, valeur, type, nullptr, false, nullptr, e.Bloc);
    l->ZonesEcran = zones;
    return l;
}

TParamValeurInspecteur* TypeTexte(TEditionTraitement& e, std::string_view libelle, std::string_view type,
                                  TListeTabStrings* zones = nullptr)
{
    return Type(e, libelle, LitCle(e, ChercheTexte(libelle)->Cle), type, zones);
}


// ----- Paramètres généraux

void LigneSaisieSimplifiee(TEditionTraitement& e)
{
    TSaisieSimplifieeLigne s;
    s.AutoriserCreation = LitCle(e, "AutoriserCreationListeStandard") == "1";
    s.AutoriserModification = LitCle(e, "AutoriserModificationListeStandard") == "1";
    s.AutoriserSuppression = LitCle(e, "AutoriserSuppressionListeStandard") == "1";
    const bool active = s.AutoriserModification || s.AutoriserSuppression;
    TParamValeurInspecteur* l = Type(e, tt::SaisieSimplifiee, std::string(active ? tt::Oui : tt::Non),
                                     ti::TypeListeStandardSaisieSimplifiee);
    // The visible value is only Oui or Non; the settings behind it travel on the row itself. The
    // flags count as set only for exactly "1", the other settings are passed on as stored text.
    l->SaisieSimplifiee.AutoriserCreation = s.AutoriserCreation;
    l->SaisieSimplifiee.AutoriserModification = s.AutoriserModification;
    l->SaisieSimplifiee.AutoriserSuppression = s.AutoriserSuppression;
    l->SaisieSimplifiee.ForcerRechargement = LitCle(e, "ForcerRechargementPostSauveListeStandard") == "1";
    l->SaisieSimplifiee.TableBaseSaisie = LitCle(e, "TableBaseSaisieSimplifieListeStandard");
    l->SaisieSimplifiee.ConditionAccesSaisie = LitCle(e, "ConditionAccesSaisieListeStandard");
    l->SaisieSimplifiee.ModeColonne = LitCle(e, "SaisieSimplifieeModeColonneOk");
    l->SaisieSimplifiee.NombreColonnes = LitCle(e, "SaisieSimplifieeNombreColonnes");
    l->ListeUnicites = &e.Unicites;
}

// The caller chooses the zone list offered with the filter: ZonesAppelants for types 2 and 3,
// ZonesFiltre for lists and prints.
void LigneFiltreFixe(TEditionTraitement& e, TListeTabStrings* zones)
{
    std::string valeur = LitCle(e, "FiltreFixeBDD");
    // A standard form without a stored filter shows one generated from its table name. It is put
    // in the row only; nothing is written to the key here.
    if (e.Type == TRAITEMENT_FORMULAIRE_STANDARD && valeur.empty()) {
        std::string table = LitCle(e, "TableBDD");
        // Only the ASCII letters a to z are raised, whatever the locale: "client_2" gives
        // "CLIENT_2", and the bytes of accented letters stay as they are.
        for (char& c : table)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        valeur = plat::Complete(tt::FmtFiltreAuto, {table, table, table});
    }
    Type(e, tt::FiltreFixe, valeur, ti::TypeFiltreFixeBDD, zones);
}

void LigneClasseCSS(TEditionTraitement& e)
{
    const std::string nomCle = LitCle(e, "NomCle");
    std::string valeur = LitCle(e, "ClasseCSSPrincipale");
    // The marker is added to the displayed text when a style exists for this step's own
    // identifier. With an empty class the value is then "+" followed by the marker, so the text is
    // not a plain class name.
    if (detail::ExisteStyleIdentifiant(nomCle))
        valeur += "+" + std::string(tt::MarqueurStyleIdentifiant);
    TParamValeurInspecteur* l = Type(e, tt::ClasseCSS, valeur, ti::TypeStyleAssocie);
    l->TypeObjet = 3;
    l->ElementHTML = tt::ElementDiv;
    l->ClasseBuilder = tt::ClasseBuilderCadre;
    l->IdentifiantObjet = nomCle;
}

void LigneHauteurPalette(TEditionTraitement& e)
{
    const std::string h = LitCle(e, "HauteurPalette");
    // Empty and "0" both mean an automatic height; a value such as "40" goes through Pixels.
    const std::string valeur = h.empty() || h == "0" ? std::string(tt::Auto) : Pixels(h);
    AjouteComboInspecteur(e.Lignes, tt::HauteurPalette, valeur, tt::Auto, true, false, nullptr);
}

void LigneEspaceVertical(TEditionTraitement& e)
{
    // The stored text is converted to an integer and back, so the row shows a number even when the
    // key holds something else.
    const std::string mm =
        plat::Complete(tt::FmtMm, {std::to_string(ConvertitAnsiEnEntier(LitCle(e, "EspaceVerticalAvecTraitementSuivant")))});
    AjouteLigneInspecteur(e.Lignes, tt::EspaceVertical, mm, false, nullptr);
}

// Common rows first, then those of each type. The order of the tests is the order of the rows on
// screen, so moving a block moves its rows.
void SectionGeneraux(TEditionTraitement& e)
{
    Section(e, tt::SectionGeneraux);
    AjouteLigneInspecteur(e.Lignes, tt::NomCle, LitCle(e, "NomCle"), true, tt::MsgNomCle);
    // Types 2 and 3 work on one mandatory table; types 0, 1, 4 and 11 accept several, and their
    // row also receives the join between them. Other types get no table row.
    if (EstType(e, {2, 3})) {
        TParamValeurInspecteur* l = Type(e, tt::TableBDD, LitCle(e, "TableBDD"), ti::TypeMonoTable);
        l->Obligatoire = true;
        l->MessageObligatoire = tt::MsgTable;
    } else if (EstType(e, {0, 1, 4, 11})) {
        AjouteTypeInspecteur(e.Lignes, tt::TablesBDD, LitCle(e, "TableBDD"), ti::TypeMultiTables, nullptr, true,
                             tt::MsgTable, e.Bloc, LitCle(e, "JointureBDD"));
    }
    if (e.Type == TRAITEMENT_IMPRESSION) {
        Texte(e, tt::NbMaxiAffiches);
        LigneEspaceVertical(e);
        // The two page-related flags appear only when the document itself is marked as a print,
        // not merely because the step is one.
        if (e.Document->Impression) {
            Drapeau(e, tt::TousBlocsCorps);
            Drapeau(e, tt::SautPage);
        }
    }
    if (e.Type == TRAITEMENT_LISTE_STANDARD)
        LigneSaisieSimplifiee(e);
    if (e.Type == TRAITEMENT_FORMULAIRE_STANDARD) {
        TypeTexte(e, tt::TraitementsLies, ti::TypeTraitementsLiesSauvegarde);
        // The value is derived from the list of controls: a single one is enough for Oui. The row
        // also points to e.Unicites, so whoever edits through it works on the list held by e.
        TParamValeurInspecteur* l =
            Type(e, tt::Unicite, std::string(e.Unicites.Controles.empty() ? tt::Non : tt::Oui), ti::TypeControleUnicite,
                 &e.ZonesDocument);
        l->ListeUnicites = &e.Unicites;
    }
    // Types 0, 1, 4 and 11 get their fixed filter from SectionsRequete instead, so the row appears
    // once for each type.
    if (EstType(e, {2, 3}))
        LigneFiltreFixe(e, &e.ZonesAppelants);
    if (e.Type == TRAITEMENT_FORMULAIRE_MULTI_LIGNES) {
        TypeTexte(e, tt::InitialisationCles, ti::TypeInitialisationCleParent);
        LigneHauteurPalette(e);
    }
    if (EstType(e, {2, 3}))
        LigneClasseCSS(e);
}

// ----- Sélection, regroupement, requête avancée (lists and prints)

void SectionsRequete(TEditionTraitement& e)
{
    Section(e, tt::SectionSelection);
    LigneFiltreFixe(e, &e.ZonesFiltre);
    // A margins print has only the fixed filter: no sort, user query, grouping or advanced query.
    if (e.Type == TRAITEMENT_IMPRESSION_MARGES)
        return;
    TypeTexte(e, tt::TriFixe, ti::TypeTri);
    // No key holds this answer: it is Oui when the step's block contains a tpl_requete block.
    Type(e, tt::RequeteUtilisateur, std::string(e.Bloc->ChercheBloc("tpl_requete", true) ? tt::Oui : tt::Non),
         ti::TypeRequete);
    Section(e, tt::SectionRegroupement);
    TypeTexte(e, tt::Regroupement, ti::TypeRegroupement);
    // When there are no filter zones the document's zones are offered instead, so this row does
    // not start from an empty list. The fixed filter above has no such fallback.
    TypeTexte(e, tt::FiltreRegroupement, ti::TypeFiltreRegroupementBDD,
              e.ZonesFiltre.EstVide() ? &e.ZonesDocument : &e.ZonesFiltre);
    Section(e, tt::SectionRequeteAvancee);
    TypeTexte(e, tt::RequeteAvancee, ti::TypeRequeteAvanceeSQL);
}

// ----- Affichage des enregistrements (lists)

void LignePagineur(TEditionTraitement& e)
{
    bool trouve = false;
    // The found flag separates an absent setting from an empty one. Absent becomes "1", top and
    // bottom; present but empty, or a value such as "4", matches no position and leaves the combo
    // blank.
    std::string p = e.Document->LitConfig(e.Bloc, "PositionPagineur", &trouve);
    if (!trouve)
        p = "1";
    const std::string_view valeur = p == "1"   ? tt::PagineurHautBas
                                    : p == "2" ? tt::PagineurHaut
                                    : p == "3" ? tt::PagineurBas
                                               : std::string_view();
    AjouteComboInspecteur(e.Lignes, tt::PositionPagineur, valeur, tt::ChoixPagineur, true, false, nullptr);
}

// ChargementAccesOnglet wins whenever it is present, whatever its value; ChargementListeDiffere is
// read only in its absence. With "0" in the first and "1" in the second, the row shows Non.
void LigneChargementDiffere(TEditionTraitement& e)
{
    bool trouve = false;
    std::string v = e.Document->LitConfig(e.Bloc, "ChargementAccesOnglet", &trouve);
    if (!trouve)
        v = LitCle(e, "ChargementListeDiffere");
    AjouteComboInspecteur(e.Lignes, tt::ChargementDiffere, Commence(v, '1') ? tt::Oui : tt::Non, tt::ChoixOuiNon,
                          false, false, nullptr);
}

void SectionAffichage(TEditionTraitement& e)
{
    Section(e, tt::SectionAffichage);
    Texte(e, tt::NbParPage);
    Texte(e, tt::NbMaxiAffiches);
    LignePagineur(e);
    LigneChargementDiffere(e);
    // This list, not the order of Drapeaux, decides the order of the rows; each label must still
    // have its entry in that table.
    for (std::string_view d : {tt::EntetesColonnes, tt::Actualiser, tt::ChargementInitial, tt::DesactiverComptage,
                               tt::TriColonnes, tt::RechercheColonnes, tt::RechercheGlobale,
                               tt::PersonnalisationColonnes})
        Drapeau(e, d);
    // For a standard list the style row closes this section; types 2 and 3 get theirs at the end
    // of SectionGeneraux.
    if (e.Type == TRAITEMENT_LISTE_STANDARD)
        LigneClasseCSS(e);
}

// ----- Actions sur le formulaire (forms)

void SectionActions(TEditionTraitement& e)
{
    Section(e, tt::SectionActions);
    TypeTexte(e, tt::InhibeSi, ti::TypeFormule, &e.ZonesDocument);
    // The deletion, creation and basket rows concern multi-line forms only; another form stops
    // after InhibeSi.
    if (e.Type != TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
        return;
    TypeTexte(e, tt::SupprimeSi, ti::TypeFormule, &e.ZonesDocument);
    TypeTexte(e, tt::CreeSi, ti::TypeFormule, &e.ZonesDocument);
    for (std::string_view d : {tt::CocheSelection, tt::PaletteHaut, tt::PaletteGauche, tt::BoutonInsertion,
                               tt::PlierDeplier})
        Drapeau(e, d);
    TypeTexte(e, tt::AidePanier, ti::TypeAide);
    // The choices come from the contexts collected in the document for this block, joined with ";"
    // as the combo expects. The current value is read from its key and is not checked against
    // them.
    TListeStrings contextes;
    e.Document->RecenseContextesNormaux(e.Bloc, contextes);
    AjouteComboInspecteur(e.Lignes, tt::ContextePanier, LitCle(e, "ContexteSaisiePanier"), contextes.Joint(";"),
                          false, false, nullptr);
    TypeTexte(e, tt::ShortCutPanier, ti::TypeShortCut);
    TypeTexte(e, tt::ShortCutSuppression, ti::TypeShortCut);
}

// ----- Positionnement/Dimensions and titles

std::string ValeurLargeur(const TEditionTraitement& e)
{
    // The automatic flag has priority over a stored width: with LargeurAutomatique at "1", a
    // LargeurFenetre of "800" is ignored. Without the flag, an empty or "0" width still means
    // fitted to the screen.
    bool trouve = false;
    const std::string automatique = e.Document->LitConfig(e.Bloc, "LargeurAutomatique", &trouve);
    const std::string largeur = LitCle(e, "LargeurFenetre");
    if ((trouve && automatique == "1") || largeur.empty() || largeur == "0")
        return std::string(tt::AjusteeEcran);
    return Pixels(largeur);
}

// Tried in order: automatic height, height fitted to the screen, then the stored number. An empty
// or "0" height falls back to automatic, whereas the width falls back to fitted to the screen.
std::string ValeurHauteur(const TEditionTraitement& e)
{
    bool trouve = false;
    if (e.Document->LitConfig(e.Bloc, "HauteurAutomatique", &trouve) == "1" && trouve)
        return std::string(tt::HauteurAuto);
    if (e.Document->LitConfig(e.Bloc, "HauteurAjustee", &trouve) == "1" && trouve)
        return std::string(tt::AjusteeEcran);
    const std::string hauteur = LitCle(e, "HauteurFenetre");
    if (hauteur.empty() || hauteur == "0")
        return std::string(tt::HauteurAuto);
    return Pixels(hauteur);
}

// The default replaces an empty value only; a stored "0" is kept. HauteurFormulaireModeReduction,
// for instance, shows 25 when empty and 0 when set to "0".
void LignePixels(TEditionTraitement& e, std::string_view libelle, const char* cle, const char* defaut)
{
    std::string v = LitCle(e, cle);
    if (v.empty())
        v = defaut;
    AjouteLigneInspecteur(e.Lignes, libelle, Pixels(v), false, nullptr);
}

void SectionPosition(TEditionTraitement& e)
{
    Section(e, tt::SectionPosition);
    AjouteComboInspecteur(e.Lignes, tt::Largeur, ValeurLargeur(e), tt::AjusteeEcran, true, false, nullptr);
    // A multi-line form is offered only the automatic height, the others the full list of choices.
    AjouteComboInspecteur(e.Lignes, tt::Hauteur, ValeurHauteur(e),
                          e.Type == TRAITEMENT_FORMULAIRE_MULTI_LIGNES ? tt::HauteurAuto : tt::ChoixHauteur, true,
                          false, nullptr);
    LignePixels(e, tt::MargeGauche, "MargeGauche", "0");
    LignePixels(e, tt::MargeHaut, "MargeHaut", "0");
    LignePixels(e, tt::MargeDroite, "MargeDroite", "0");
    LignePixels(e, tt::MargeBas, "MargeBas", "0");
    if (e.Type == TRAITEMENT_FORMULAIRE_STANDARD) {
        Drapeau(e, tt::Reduction);
        LignePixels(e, tt::HauteurReduction, "HauteurFormulaireModeReduction", "25");
    }
    if (e.Type == TRAITEMENT_FORMULAIRE_FIXE)
        Drapeau(e, tt::MiseEnPage);
}

void SectionTitre(TEditionTraitement& e)
{
    Section(e, tt::SectionTitre);
    // Without language settings the section keeps its header but has no title row.
    if (!ParamLangues)
        return;
    for (const auto& langue : ParamLangues->Langues) {
        if (!langue)
            continue;
        const std::string libelle = plat::Complete(tt::FmtTitre, {langue->Code});
        const std::string cle = "Texte|" + langue->Code;
        // Each language has its own key, "Texte|" followed by its code. Standard languages are
        // read and shown as 8-bit text, the others through the UTF-8 pair of functions; reading
        // and row must stay of the same kind or accents are garbled.
        if (TParamLangues::EstLangueStandard(langue->Code))
            AjouteLigneInspecteur(e.Lignes, libelle, e.Document->LitConfig(e.Bloc, cle), false, nullptr);
        else
            AjouteLigneUTF8Inspecteur(e.Lignes, libelle, e.Document->LitConfigUTF8(e.Bloc, cle), false, nullptr);
    }
}

// The rows of the single form of a fixed form, under their own heading.
void LignesFormulaireFixe(TEditionTraitement& e)
{
    std::vector<TFormulaireQRB*> formulaires;
    e.Bloc->RecenseFormulaires(formulaires);
    // With no form, several forms or a form without a window, no row is added and FenetreFixe and
    // ClasseAvant keep their previous values.
    if (formulaires.size() != 1 || !formulaires.front()->Fenetre)
        return;
    e.FenetreFixe = formulaires.front()->Fenetre;
    // The class is noted before the rows are built, so that e holds the one the form had at that
    // moment.
    e.ClasseAvant = e.FenetreFixe->DonneStructure()->ClasseCSS;
    e.FenetreFixe->ConstruitProprietes(e.Lignes, e.ChampsFixe, true);
}

} // namespace

// The match is on the label's text, and the first entry wins, so labels must be unique in the
// table. The pointer leads into a constant table and stays valid; it is null for an unknown label.
const TLigneDrapeau* ChercheDrapeau(std::string_view libelle)
{
    for (const TLigneDrapeau& d : Drapeaux)
        if (d.Libelle == libelle)
            return &d;
    return nullptr;
}

const TLigneTexte* ChercheTexte(std::string_view libelle)
{
    for (const TLigneTexte& t : Textes)
        if (t.Libelle == libelle)
            return &t;
    return nullptr;
}

// Appends to e.Lignes the sections that suit e.Type, in display order. Types 4 and 11 stop after
// the query sections, with no position or title; a fixed form skips the general section and ends
// with the rows of its single form.
void ConstruitLignesTraitement(TEditionTraitement& e)
{
    if (e.Type != TRAITEMENT_FORMULAIRE_FIXE)
        SectionGeneraux(e);
    if (EstType(e, {0, 1, 4, 11}))
        SectionsRequete(e);
    if (EstType(e, {0, 1}))
        SectionAffichage(e);
    if (EstType(e, {2, 3}))
        SectionActions(e);
    if (EstType(e, {0, 1, 2, 3, 5})) {
        SectionPosition(e);
        SectionTitre(e);
    }
    if (e.Type == TRAITEMENT_FORMULAIRE_FIXE)
        LignesFormulaireFixe(e);
}

} // namespace detail
