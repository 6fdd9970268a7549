/*
 * Opens the editor that belongs to an inspector row and turns its result into the text of the
 * row's cell. A constant table links each type text to an editor name, a check made beforehand,
 * the table names handed over and the way the result is worded. The editors themselves are
 * functions kept in a registry by name, so a type in the table does nothing until its editor is
 * registered. A click goes through the table, the check, the registry, the editor and the wording
 * in that order, and a failure at one of the steps before the wording leaves the cell as it was.
 * Callers that know the editor's name can also run it directly, without the table.
 */
#include "zones/DispatchEditeurs.h"

#include <map>
#include <vector>

#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/TypesTraitement.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"

namespace {

namespace Tx = textes::inspecteur;

// Built on first use, so an editor can be registered during the static initialisation of another
// file. `std::less<>` lets `find` take a string_view without making a string.
std::map<std::string, TEditeurInspecteur, std::less<>>& Registre()
{
    static std::map<std::string, TEditeurInspecteur, std::less<>> registre;
    return registre;
}

// What is checked before the editor opens.
enum class Controle { Aucun, Identifiant, Table, TableSansTableBDD, ColonneSaisie };
// What the call's Tables holds.
enum class Tables { Aucune, TablesBDD, TableGrille, TableBDDSinonTablesBDD, TableBDDSinonTableGrille, RepertoireTraitements };
// How the editor's result becomes the cell's text.
enum class Resultat { Valeur, Enchainement, Filtre, ModificationAutorisee, FichiersExclus, ValeurLigne, Upload, Images, ImageFond };

// A row that gives only a type and an editor gets the defaults: no check, empty Tables, and the
// editor's value as the cell text.
struct TEntree {
    std::string_view type;
    std::string_view editeur;
    Controle controle = Controle::Aucun;
    Tables tables = Tables::Aucune;
    Resultat resultat = Resultat::Valeur;
};

// The type texts in dispatch order.
const std::vector<TEntree>& Table()
{
    namespace N = NomsEditeurs;
    // One editor can serve several types, as TFenEnchainement does. It is the type text passed in
    // the call, not the editor's name, that tells such rows apart.
    static const std::vector<TEntree> table = {
        {Tx::TypeFichier, N::DlgOuvreFichier},
        {Tx::TypeDossier, N::TFenChoixRepertoire},
        {Tx::TypeFonte, N::TFenDlgFonte},
        {Tx::TypeCouleur, N::TFenDlgCouleur},
        {Tx::TypeFormule, N::TDlgFormule, Controle::Identifiant},
        {Tx::TypeMonoTable, N::TFenChoixUneTable},
        {Tx::TypeMultiTables, N::TFenChoixTables},
        {Tx::TypeTraitementsLiesSauvegarde, N::TFenTraitementsLiesSauvegarde},
        {Tx::TypeAide, N::TFenListeTablesAide, Controle::Identifiant},
        {Tx::TypeCombo, N::TFenListeTablesCombo},
        {Tx::TypeLien, N::TFenListeLiens, Controle::Identifiant},
        {Tx::TypeShortCut, N::TFenShortCut},
        {Tx::TypeStyleAssocie, N::TFenStyleAssocie},
        {Tx::TypeLienSauvegardeAutomatique, N::TFenEnchainement, Controle::Aucun, Tables::Aucune, Resultat::Enchainement},
        {Tx::TypeLienFichierQrbCharge, N::TFenEnchainement, Controle::Aucun, Tables::Aucune, Resultat::Enchainement},
        {Tx::TypeInitialisationCleParent, N::TFenParentTableau, Controle::Table, Tables::TableGrille},
        {Tx::TypeIdZone, N::TFenAssistantID},
        {Tx::TypeRequete, N::TFenAssistantRequete, Controle::Aucun, Tables::TablesBDD},
        {Tx::TypeTri, N::TFenPtesTriGeneral, Controle::Aucun, Tables::TableBDDSinonTablesBDD},
        {Tx::TypeTriDeplacementMagnetoscope, N::TFenPtesTriGeneral},
        {Tx::TypeRegroupement, N::TFenPtesRegroupementBDD, Controle::Aucun, Tables::TablesBDD},
        {Tx::TypeFiltreFixeBDD, N::TDlgFiltreBDD, Controle::TableSansTableBDD, Tables::TableBDDSinonTableGrille, Resultat::Filtre},
        {Tx::TypeFiltreRegroupementBDD, N::TDlgFiltreBDD, Controle::TableSansTableBDD, Tables::TableBDDSinonTableGrille, Resultat::Filtre},
        {Tx::TypeExpressionSQL, N::TDlgRequeteSQL},
        {Tx::TypeRequeteAvanceeSQL, N::TDlgRequeteSQL},
        {Tx::TypeGraphes, N::TFenPtesGraphe},
        {Tx::TypeListeStandardSaisieSimplifiee, N::TFenPtesSaisieListeStandard, Controle::Table, Tables::TableGrille, Resultat::ModificationAutorisee},
        {Tx::TypeBoutonsMemoHTML, N::TFenAssistantBoutonMemoHTML},
        {Tx::TypeControleUnicite, N::TFenListeConditionsUnicites, Controle::Table, Tables::TableGrille},
        {Tx::TypeFichiersExclusAccesQRb, N::TFenListeFichiersExclusAccesQrb, Controle::Aucun, Tables::RepertoireTraitements, Resultat::FichiersExclus},
        {Tx::TypeParametreSaisieSimplifieeListe, N::TFenPtesColonneSaisieListeStandard, Controle::ColonneSaisie, Tables::Aucune, Resultat::ValeurLigne},
        {Tx::TypeParametresFichierUploade, N::TFenParametresFichierUploade, Controle::Aucun, Tables::Aucune, Resultat::Upload},
        {Tx::TypeParametresImages, N::TFenParametresImages, Controle::Aucun, Tables::Aucune, Resultat::Images},
        {Tx::TypeParametresImageFondBouton, N::TFenParametresImageFondBouton, Controle::Aucun, Tables::Aucune, Resultat::ImageFond},
        {Tx::TypeProprietesRadio, N::TFenProprietesRadio},
    };
    return table;
}

// The entry returned lives in a static constant table, so the pointer stays valid until the
// program ends. Null means the type has no editor.
const TEntree* ChercheEntree(std::string_view type)
{
    for (const TEntree& e : Table())
        if (e.type == type)
            return &e;
    return nullptr;
}

void Informe(std::string_view texte)
{
    plat::Messages().Information(Tx::TitreInformation, texte);
}

// The table of the grid: "Tables BDD", else "Table BDD".
std::string TableGrille(const TGrilleInspecteur& g)
{
    std::string t = g.ValeurParLibelle(Tx::TablesBDD);
    return t.empty() ? g.ValeurParLibelle(Tx::TableBDD) : t;
}

bool IdentifiantPresent(const TGrilleInspecteur& g)
{
    // A grid without an identifier row passes. Only a row that is there but empty fails.
    const std::string_view id = Tx::Identifiant;
    return !g.ExisteLibelle(id) || !g.ValeurParLibelle(id).empty();
}

// The field that a simplified-entry column's identifier names; false (told) when it may not open.
bool ControleColonneSaisie(TAppelEditeur& a)
{
    // Nothing to look up without an identifier row: the editor may open, and `a.Champ` keeps what
    // the caller put there.
    if (!a.Grille.ExisteLibelle(Tx::Identifiant))
        return true;
    const std::string id = a.Grille.ValeurParLibelle(Tx::Identifiant);
    if (id.empty()) {
        Informe(Tx::MsgIdentifiantManquant);
        return false;
    }
    // When there is no database manager, the identifier is treated like one that names no field.
    TChampBDD* champ = GestionnaireBDD ? GestionnaireBDD->ChercheChamp(id) : nullptr;
    if (!champ) {
        Informe(Tx::MsgIdentifiantPasChamp);
        return false;
    }
    // A field without a table object gives its table through its name: "CLIENT.NOM" yields
    // "CLIENT". With no dot, `find` returns npos and the whole name is taken.
    const std::string table = champ->Table ? champ->Table->Nom : champ->Nom.substr(0, champ->Nom.find('.'));
    // Both names are put in capitals, so a difference of case alone does not refuse the field.
    if (plat::MajusculesAnsi(table) != plat::MajusculesAnsi(a.Ligne.SaisieSimplifiee.TableBaseSaisie)) {
        Informe(plat::Complete(Tx::FmtChampHorsTable, {champ->Nom, a.Ligne.SaisieSimplifiee.TableBaseSaisie}));
        return false;
    }
    a.Champ = champ;
    return true;
}

// Returns true when the editor may open. Each refusal has already been told to the user, so the
// caller adds no message.
bool ControleAvantEditeur(const TEntree& e, TAppelEditeur& a)
{
    switch (e.controle) {
    case Controle::Aucun:
        return true;
    case Controle::Identifiant:
        if (IdentifiantPresent(a.Grille))
            return true;
        Informe(Tx::MsgIdentifiantManquant);
        return false;
    case Controle::TableSansTableBDD:
        if (!a.Ligne.TableBDD.empty())
            return true;
        // Without a table on the row itself, the grid's table is accepted instead, with the same
        // message when that is empty too.
        [[fallthrough]];
    case Controle::Table:
        if (!TableGrille(a.Grille).empty())
            return true;
        Informe(Tx::MsgTableManquante);
        return false;
    case Controle::ColonneSaisie:
        return ControleColonneSaisie(a);
    }
    return true;
}

// The last two table choices prefer the row's own table. For the filter types this is the order
// the check used, so once that check has passed, the text returned is not empty.
std::string TablesDonnees(Tables tables, const TAppelEditeur& a)
{
    switch (tables) {
    case Tables::Aucune:
        return {};
    case Tables::TablesBDD:
        return a.Grille.ValeurParLibelle(Tx::TablesBDD);
    case Tables::TableGrille:
        return TableGrille(a.Grille);
    case Tables::TableBDDSinonTablesBDD:
        return a.Ligne.TableBDD.empty() ? a.Grille.ValeurParLibelle(Tx::TablesBDD) : a.Ligne.TableBDD;
    case Tables::TableBDDSinonTableGrille:
        return a.Ligne.TableBDD.empty() ? TableGrille(a.Grille) : a.Ligne.TableBDD;
    case Tables::RepertoireTraitements:
        return a.Grille.ValeurParLibelle(Tx::RepertoireTraitements);
    }
    return {};
}

bool CommencePar(std::string_view texte, std::string_view prefixe)
{
    // `substr` stops at the end of a shorter text, which then simply compares unequal.
    return texte.substr(0, prefixe.size()) == prefixe;
}

// The tests run from the strongest setting to the weakest, and the first that holds names the
// cell. A formula with a fixed picture but no base folder shows the fixed picture; the same
// formula alone shows the URL text.
std::string ResumeImages(const TParamValeurInspecteur& l)
{
    if (!l.Image.AutreTableBdd.empty())
        return std::string(Tx::ImageAutreTable);
    if (!l.Image.FormuleImage.empty() && !l.Image.RepertoireBaseVariable.empty())
        return std::string(Tx::ImageVariableRepertoire);
    if (!l.Image.ImageFixe.empty())
        return std::string(Tx::PrefixeImageFixe) + l.Image.ImageFixe;
    if (!l.Image.FormuleImage.empty())
        return std::string(Tx::ImageUrl);
    return std::string(Tx::ImageTableCourante);
}

// The filter's cell: the automatic filter on an empty result of a standard-form step.
std::string ResultatFiltre(const TAppelEditeur& a)
{
    const TParamValeurInspecteur& l = a.Ligne;
    // An empty result is kept empty when the row refuses the automatic filter, has no block, or
    // belongs to a step of another type.
    if (!a.Valeur.empty() || l.SansFiltreAuto || !l.BlocQRB ||
        l.BlocQRB->DonneTypeTraitement() != TRAITEMENT_FORMULAIRE_STANDARD)
        return a.Valeur;
    // `a.Tables` still holds what was prepared before the editor ran. The one name, in capitals,
    // fills all three places of the format.
    const std::string table = plat::MajusculesAnsi(a.Tables);
    return plat::Complete(Tx::FmtFiltreAuto, {table, table, table});
}

bool ContientFichier(const TListeStrings* liste)
{
    // Null entries do not count, so a list that holds nothing else reads as no file, as does a
    // null list.
    if (liste)
        for (int i = 0; i < liste->DonneNombre(); ++i)
            if (liste->DonneChaine(i))
                return true;
    return false;
}

// Some results come from `a.Valeur`, others are read from the row, where the editor leaves its
// settings. For the latter, whatever the editor put in `a.Valeur` is ignored.
std::string TexteResultat(const TEntree& e, const TAppelEditeur& a)
{
    const TParamValeurInspecteur& l = a.Ligne;
    switch (e.resultat) {
    case Resultat::Valeur:
        return a.Valeur;
    case Resultat::Enchainement:
        if (!a.ChaineNonVide)
            return {};
        // Both types share one editor and one result kind, so the type text decides which wording
        // the cell gets.
        return std::string(a.TypeEditeur == Tx::TypeLienSauvegardeAutomatique ? Tx::SauvegardeAutomatique
                                                                               : Tx::LienFichierQrbCharge);
    case Resultat::Filtre:
        return ResultatFiltre(a);
    case Resultat::ModificationAutorisee:
        return std::string(l.SaisieSimplifiee.AutoriserModification ? Tx::Oui : Tx::Non);
    case Resultat::FichiersExclus:
        return std::string(ContientFichier(l.FichiersExclus) ? Tx::Oui : Tx::Non);
    case Resultat::ValeurLigne:
        return l.Valeur;
    case Resultat::Upload:
        return std::string(l.Upload.FichierDansTable ? Tx::FichierDansTable : Tx::FichierDansRepertoire);
    case Resultat::Images:
        return ResumeImages(l);
    case Resultat::ImageFond:
        return l.Image.ImageFixe.empty() ? std::string(Tx::Aucune) : l.Image.ImageFixe;
    }
    return a.Valeur;
}

} // namespace

// An empty function removes the name, and removing an unknown name does nothing. Otherwise the new
// function replaces the one already under that name.
void EnregistreEditeurInspecteur(std::string_view nomEditeur, TEditeurInspecteur editeur)
{
    auto& r = Registre();
    if (!editeur) {
        if (auto it = r.find(nomEditeur); it != r.end())
            r.erase(it);
        return;
    }
    r.insert_or_assign(std::string(nomEditeur), std::move(editeur));
}

// Null when the name is not registered. The pointer survives the registration of other names,
// since map nodes do not move, but removing this name ends it and registering it again changes the
// function behind it.
const TEditeurInspecteur* DonneEditeurInspecteur(std::string_view nomEditeur)
{
    const auto& r = Registre();
    auto it = r.find(nomEditeur);
    return it == r.end() ? nullptr : &it->second;
}

// Runs an editor by name without the type table: no check is made, `tables` is passed as given,
// and the value comes back without rewording. `valeur` changes only when the editor returns true.
bool AppelleEditeurInspecteur(std::string_view nomEditeur, TParamValeurInspecteur& ligne, std::string_view typeEditeur,
                              std::string& valeur, const std::string& tables, void* fenetre)
{
    // There is no grid in this call, so the editor sees each label as absent and its value as
    // empty.
    struct GrilleVide : TGrilleInspecteur {
        std::string ValeurParLibelle(std::string_view) const override { return {}; }
        bool ExisteLibelle(std::string_view) const override { return false; }
    };
    const TEditeurInspecteur* editeur = DonneEditeurInspecteur(nomEditeur);
    if (!editeur)
        return false;
    GrilleVide grille;
    TAppelEditeur appel{ligne, grille, std::string(typeEditeur), valeur, tables};
    appel.Fenetre = fenetre;
    if (!(*editeur)(appel))
        return false;
    valeur = std::move(appel.Valeur);
    return true;
}

// Replaces an editor for the lifetime of this object. The former one is copied first, because
// registering overwrites it. Objects for the same name must be destroyed in the reverse order of
// their creation, or an outdated editor is put back.
TEditeurInspecteurInstalle::TEditeurInspecteurInstalle(std::string_view nomEditeur, TEditeurInspecteur editeur)
    : nom_(nomEditeur)
{
    if (const TEditeurInspecteur* p = DonneEditeurInspecteur(nom_))
        precedent_ = *p;
    EnregistreEditeurInspecteur(nom_, std::move(editeur));
}

TEditeurInspecteurInstalle::~TEditeurInspecteurInstalle()
{
    // If the name had no editor before, `precedent_` is empty and this call removes the name.
    EnregistreEditeurInspecteur(nom_, std::move(precedent_));
}

// An unknown type gives an empty view, not an error.
std::string_view EditeurDuType(std::string_view typeEditeur)
{
    const TEntree* e = ChercheEntree(typeEditeur);
    return e ? e->editeur : std::string_view();
}

// Returns true only when the editor ran and accepted, and `cellule` is written only then. False
// covers an unknown type, a refused check, an unregistered editor and an editor that returned
// false.
bool AdvStringGridButtonClick(TParamValeurInspecteur& ligne, std::string& cellule,
                              const TGrilleInspecteur& grille, void* fenetre)
{
    const TEntree* e = ChercheEntree(ligne.TypeEditeur);
    if (!e)
        return false;
    TAppelEditeur a{ligne, grille, ligne.TypeEditeur, cellule, {}, false, nullptr, fenetre};
    // The check comes before the registry lookup, so the user can be told of a missing identifier
    // even when no editor is registered.
    if (!ControleAvantEditeur(*e, a))
        return false;
    // A copy: an editor registered while it runs must not pull the function from under it.
    const TEditeurInspecteur* p = DonneEditeurInspecteur(e->editeur);
    if (!p)
        return false;
    const TEditeurInspecteur editeur = *p;
    // Filled before the editor runs, and read again afterwards when an empty filter is worded.
    a.Tables = TablesDonnees(e->tables, a);
    // The automatic filter's text is only a display, so the editor starts from an empty filter. If
    // it is accepted still empty, ResultatFiltre decides again whether that text is shown.
    if (e->resultat == Resultat::Filtre && CommencePar(a.Valeur, Tx::PrefixeFiltreAuto))
        a.Valeur.clear();
    if (!editeur(a))
        return false;
    cellule = TexteResultat(*e, a);
    return true;
}
