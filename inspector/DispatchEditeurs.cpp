/*
 * Opens the editor that belongs to an inspector row's type and turns its result into the cell's
 * text. A fixed table links each type to an editor name, a check to pass beforehand, the source of
 * the tables and the way to word the result. A separate registry links editor names to functions,
 * which can be installed and replaced at run time. AdvStringGridButtonClick joins the two: it
 * finds the entry, runs the check, looks up the function, prepares the call, runs the editor and
 * writes the cell.
 */
#include "inspector/DispatchEditeurs.h"

#include <map>
#include <vector>

#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/ParamValeurInspecteur.h"
#include "inspector/Textes.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "qrb/StructQRB.h"

namespace {

// The map is created on first use, so editors can be registered during static initialisation
// whatever the order of the source files. The transparent comparison lets a string_view be looked
// up without building a string.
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

// One row of the dispatch table. `type` is a reference, so the text object it comes from must
// outlive the table. The defaults describe an editor that needs no check, gets no tables and whose
// value is the cell's text as it stands.
struct TEntree {
    const std::string& type;
    std::string_view editeur;
    Controle controle = Controle::Aucun;
    Tables tables = Tables::Aucune;
    Resultat resultat = Resultat::Valeur;
};

// The type texts in dispatch order.
const std::vector<TEntree>& Table()
{
    namespace N = NomsEditeurs;
    // The static table is built on the first call only and keeps references into the texts object
    // returned then.
    const TTextesInspecteur& t = TextesInspecteur();
    static const std::vector<TEntree> table = {
        {t.TypeFichier, N::DlgOuvreFichier},
        {t.TypeDossier, N::TFenChoixRepertoire},
        {t.TypeFonte, N::TFenDlgFonte},
        {t.TypeCouleur, N::TFenDlgCouleur},
        {t.TypeFormule, N::TDlgFormule, Controle::Identifiant},
        {t.TypeMonoTable, N::TFenChoixUneTable},
        {t.TypeMultiTables, N::TFenChoixTables},
        {t.TypeTraitementsLiesSauvegarde, N::TFenTraitementsLiesSauvegarde},
        {t.TypeAide, N::TFenListeTablesAide, Controle::Identifiant},
        {t.TypeCombo, N::TFenListeTablesCombo},
        {t.TypeLien, N::TFenListeLiens, Controle::Identifiant},
        {t.TypeShortCut, N::TFenShortCut},
        {t.TypeStyleAssocie, N::TFenStyleAssocie},
        {t.TypeLienSauvegardeAutomatique, N::TFenEnchainement, Controle::Aucun, Tables::Aucune, Resultat::Enchainement},
        {t.TypeLienFichierQrbCharge, N::TFenEnchainement, Controle::Aucun, Tables::Aucune, Resultat::Enchainement},
        {t.TypeInitialisationCleParent, N::TFenParentTableau, Controle::Table, Tables::TableGrille},
        {t.TypeIdZone, N::TFenAssistantID},
        {t.TypeRequete, N::TFenAssistantRequete, Controle::Aucun, Tables::TablesBDD},
        {t.TypeTri, N::TFenPtesTriGeneral, Controle::Aucun, Tables::TableBDDSinonTablesBDD},
        {t.TypeTriDeplacementMagnetoscope, N::TFenPtesTriGeneral},
        {t.TypeRegroupement, N::TFenPtesRegroupementBDD, Controle::Aucun, Tables::TablesBDD},
        {t.TypeFiltreFixeBDD, N::TDlgFiltreBDD, Controle::TableSansTableBDD, Tables::TableBDDSinonTableGrille, Resultat::Filtre},
        {t.TypeFiltreRegroupementBDD, N::TDlgFiltreBDD, Controle::TableSansTableBDD, Tables::TableBDDSinonTableGrille, Resultat::Filtre},
        {t.TypeExpressionSQL, N::TDlgRequeteSQL},
        {t.TypeRequeteAvanceeSQL, N::TDlgRequeteSQL},
        {t.TypeGraphes, N::TFenPtesGraphe},
        {t.TypeListeStandardSaisieSimplifiee, N::TFenPtesSaisieListeStandard, Controle::Table, Tables::TableGrille, Resultat::ModificationAutorisee},
        {t.TypeBoutonsMemoHTML, N::TFenAssistantBoutonMemoHTML},
        {t.TypeControleUnicite, N::TFenListeConditionsUnicites, Controle::Table, Tables::TableGrille},
        {t.TypeFichiersExclusAccesQRb, N::TFenListeFichiersExclusAccesQrb, Controle::Aucun, Tables::RepertoireTraitements, Resultat::FichiersExclus},
        {t.TypeParametreSaisieSimplifieeListe, N::TFenPtesColonneSaisieListeStandard, Controle::ColonneSaisie, Tables::Aucune, Resultat::ValeurLigne},
        {t.TypeParametresFichierUploade, N::TFenParametresFichierUploade, Controle::Aucun, Tables::Aucune, Resultat::Upload},
        {t.TypeParametresImages, N::TFenParametresImages, Controle::Aucun, Tables::Aucune, Resultat::Images},
        {t.TypeParametresImageFondBouton, N::TFenParametresImageFondBouton, Controle::Aucun, Tables::Aucune, Resultat::ImageFond},
        {t.TypeProprietesRadio, N::TFenProprietesRadio},
    };
    return table;
}

const TEntree* ChercheEntree(std::string_view type)
{
    // The comparison is exact, case included, and the first match wins, so if two types had the
    // same text the earlier entry would serve both.
    for (const TEntree& e : Table())
        if (e.type == type)
            return &e;
    return nullptr;
}

// `modele` with each "%s" replaced by the next argument (the arguments are never read as formats).
std::string Formate(std::string_view modele, const std::vector<std::string_view>& arguments)
{
    std::string r;
    size_t n = 0;
    for (size_t i = 0; i < modele.size(); ++i) {
        // A "%s" left over once the arguments run out is copied as it is, and a lone "%" too. With
        // "%s: %s" and the single argument "T1" the result is "T1: %s".
        if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] == 's' && n < arguments.size()) {
            r += arguments[n++];
            ++i;
        } else {
            r += modele[i];
        }
    }
    return r;
}

void Informe(const std::string& texte)
{
    plat::Messages().Information(TextesInspecteur().TitreInformation, texte);
}

// The table of the grid: "Tables BDD", else "Table BDD".
std::string TableGrille(const TGrilleInspecteur& g)
{
    // "Tables BDD" has priority, and "Table BDD" is read only when the first is empty or gives no
    // text.
    std::string t = g.ValeurParLibelle(TextesInspecteur().TablesBDD);
    return t.empty() ? g.ValeurParLibelle(TextesInspecteur().TableBDD) : t;
}

// A grid without an identifier row passes, since there is nothing for the user to fill in; only a
// row that exists and is empty fails.
bool IdentifiantPresent(const TGrilleInspecteur& g)
{
    const std::string& id = TextesInspecteur().Identifiant;
    return !g.ExisteLibelle(id) || !g.ValeurParLibelle(id).empty();
}

// The field that a simplified-entry column's identifier names; false (told) when it may not open.
bool ControleColonneSaisie(TAppelEditeur& a)
{
    const TTextesInspecteur& t = TextesInspecteur();
    // Without an identifier row the editor may open, but a.Champ is then not set here, so an
    // editor must be ready for a call without a field.
    if (!a.Grille.ExisteLibelle(t.Identifiant))
        return true;
    const std::string id = a.Grille.ValeurParLibelle(t.Identifiant);
    if (id.empty()) {
        Informe(t.MsgIdentifiantManquant);
        return false;
    }
    TChampBDD* champ = GestionnaireBDD ? GestionnaireBDD->ChercheChamp(id) : nullptr;
    if (!champ) {
        Informe(t.MsgIdentifiantPasChamp);
        return false;
    }
    // When the field has no table object, the table is the part of its name before the first dot:
    // "CLIENT.NOM" gives "CLIENT". A name without a dot is taken whole, because find then returns
    // npos.
    const std::string table = champ->Table ? champ->Table->Nom : champ->Nom.substr(0, champ->Nom.find('.'));
    // Both names are put in upper case first, so a difference of case alone does not refuse the
    // field.
    if (plat::MajusculesAnsi(table) != plat::MajusculesAnsi(a.Ligne.TableBaseSaisie)) {
        Informe(Formate(t.FmtChampHorsTable, {champ->Nom, a.Ligne.TableBaseSaisie}));
        return false;
    }
    // Set only once the checks have passed, so a refused call leaves the field as it was.
    a.Champ = champ;
    return true;
}

// Each refusal tells the user why before returning false, so the caller can stop without a message
// of its own.
bool ControleAvantEditeur(const TEntree& e, TAppelEditeur& a)
{
    const TTextesInspecteur& t = TextesInspecteur();
    switch (e.controle) {
    case Controle::Aucun:
        return true;
    case Controle::Identifiant:
        if (IdentifiantPresent(a.Grille))
            return true;
        Informe(t.MsgIdentifiantManquant);
        return false;
    case Controle::TableSansTableBDD:
        // A table given by the row itself is enough; without one, the check goes on to the grid's
        // table, as for Controle::Table.
        if (!a.Ligne.TableBDD.empty())
            return true;
        [[fallthrough]];
    case Controle::Table:
        if (!TableGrille(a.Grille).empty())
            return true;
        Informe(t.MsgTableManquante);
        return false;
    case Controle::ColonneSaisie:
        return ControleColonneSaisie(a);
    }
    return true;
}

// The two "Sinon" sources prefer the row's own table and differ only in the fallback: one reads
// "Tables BDD" alone, the other goes through TableGrille, which may also take "Table BDD".
std::string TablesDonnees(Tables tables, const TAppelEditeur& a)
{
    const TTextesInspecteur& t = TextesInspecteur();
    switch (tables) {
    case Tables::Aucune:
        return {};
    case Tables::TablesBDD:
        return a.Grille.ValeurParLibelle(t.TablesBDD);
    case Tables::TableGrille:
        return TableGrille(a.Grille);
    case Tables::TableBDDSinonTablesBDD:
        return a.Ligne.TableBDD.empty() ? a.Grille.ValeurParLibelle(t.TablesBDD) : a.Ligne.TableBDD;
    case Tables::TableBDDSinonTableGrille:
        return a.Ligne.TableBDD.empty() ? TableGrille(a.Grille) : a.Ligne.TableBDD;
    case Tables::RepertoireTraitements:
        return a.Grille.ValeurParLibelle(t.RepertoireTraitements);
    }
    return {};
}

bool CommencePar(std::string_view texte, std::string_view prefixe)
{
    return texte.substr(0, prefixe.size()) == prefixe;
}

// The order of the tests is the priority when several settings are filled in. A formula with a
// base folder variable must be tested before the fixed image and before the formula alone: with
// both set and a fixed image as well, the variable folder text is shown.
std::string ResumeImages(const TParamValeurInspecteur& l)
{
    const TTextesInspecteur& t = TextesInspecteur();
    if (!l.AutreTableBdd.empty())
        return t.ImageAutreTable;
    if (!l.FormuleImage.empty() && !l.RepertoireBaseVariable.empty())
        return t.ImageVariableRepertoire;
    if (!l.ImageFixe.empty())
        return t.PrefixeImageFixe + l.ImageFixe;
    if (!l.FormuleImage.empty())
        return t.ImageUrl;
    return t.ImageTableCourante;
}

// The filter's cell: the automatic filter on an empty result of a standard-form step.
std::string ResultatFiltre(const TAppelEditeur& a)
{
    constexpr int FormulaireStandardAvecBDD = 2;
    const TParamValeurInspecteur& l = a.Ligne;
    // The automatic text is given only if the result is empty, the row allows it and its block has
    // the required processing type; otherwise the editor's value is returned, even when empty.
    if (!a.Valeur.empty() || l.SansFiltreAuto || !l.BlocQRB || l.BlocQRB->DonneTypeTraitement() != FormulaireStandardAvecBDD)
        return a.Valeur;
    const std::string table = plat::MajusculesAnsi(a.Tables);
    // The same upper-case table text fills up to three "%s" places of the model.
    return Formate(TextesInspecteur().FmtFiltreAuto, {table, table, table});
}

// Null entries do not count, so a null list, an empty list and a list of null entries all give
// false.
bool ContientFichier(const TListeStrings* liste)
{
    if (liste)
        for (int i = 0; i < liste->DonneNombre(); ++i)
            if (liste->DonneChaine(i))
                return true;
    return false;
}

// Several kinds ignore a.Valeur and word the cell from fields of the row, so they show what the
// row holds after the editor has run. This must therefore be called after the editor, not before.
std::string TexteResultat(const TEntree& e, const TAppelEditeur& a)
{
    const TTextesInspecteur& t = TextesInspecteur();
    const TParamValeurInspecteur& l = a.Ligne;
    switch (e.resultat) {
    case Resultat::Valeur:
        return a.Valeur;
    case Resultat::Enchainement:
        // An empty chain gives an empty cell; otherwise the row's type tells the two chaining
        // texts apart, as both types share one editor and one result kind.
        if (!a.ChaineNonVide)
            return {};
        return a.TypeEditeur == t.TypeLienSauvegardeAutomatique ? t.SauvegardeAutomatique : t.LienFichierQrbCharge;
    case Resultat::Filtre:
        return ResultatFiltre(a);
    case Resultat::ModificationAutorisee:
        return l.AutoriserModification ? t.Oui : t.Non;
    case Resultat::FichiersExclus:
        return ContientFichier(l.FichiersExclus) ? t.Oui : t.Non;
    case Resultat::ValeurLigne:
        return l.Valeur;
    case Resultat::Upload:
        return l.FichierDansTable ? t.FichierDansTable : t.FichierDansRepertoire;
    case Resultat::Images:
        return ResumeImages(l);
    case Resultat::ImageFond:
        return l.ImageFixe.empty() ? t.Aucune : l.ImageFixe;
    }
    return a.Valeur;
}

} // namespace

// Registering an empty function removes the entry, which is how an installation that replaced
// nothing is undone. Otherwise an existing entry is overwritten in place.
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

// The pointer leads into the registry: removing the entry makes it dangle, and registering the
// name again changes the function behind it. Copy the function before anything that may register.
const TEditeurInspecteur* DonneEditeurInspecteur(std::string_view nomEditeur)
{
    const auto& r = Registre();
    auto it = r.find(nomEditeur);
    return it == r.end() ? nullptr : &it->second;
}

// The previous function is copied before the new one is registered, since registering overwrites
// it.
TEditeurInspecteurInstalle::TEditeurInspecteurInstalle(std::string_view nomEditeur, TEditeurInspecteur editeur)
    : nom_(nomEditeur)
{
    if (const TEditeurInspecteur* p = DonneEditeurInspecteur(nom_))
        precedent_ = *p;
    EnregistreEditeurInspecteur(nom_, std::move(editeur));
}

// Puts the previous function back, or removes the entry if there was none, because precedent_ is
// then empty. Nested installations of one name must end in reverse order, or an older function
// comes back too early.
TEditeurInspecteurInstalle::~TEditeurInspecteurInstalle()
{
    EnregistreEditeurInspecteur(nom_, std::move(precedent_));
}

// An unknown type gives an empty view.
std::string_view EditeurDuType(std::string_view typeEditeur)
{
    const TEntree* e = ChercheEntree(typeEditeur);
    return e ? e->editeur : std::string_view();
}

// True only when the editor accepted and the cell was written. False covers an unknown type, a
// failed check, a name with no registered editor and an editor that returned false, and only the
// failed check shows a message here.
bool AdvStringGridButtonClick(TParamValeurInspecteur& ligne, std::string& cellule,
                              const TGrilleInspecteur& grille, void* fenetre)
{
    const TEntree* e = ChercheEntree(ligne.TypeEditeur);
    if (!e)
        return false;
    // Filled by position, so the order must follow the members of TAppelEditeur. The tables stay
    // empty until the check has passed.
    TAppelEditeur a{ligne, grille, ligne.TypeEditeur, cellule, {}, false, nullptr, fenetre};
    if (!ControleAvantEditeur(*e, a))
        return false;
    // A copy: an editor registered while it runs must not pull the function from under it.
    const TEditeurInspecteur* p = DonneEditeurInspecteur(e->editeur);
    if (!p)
        return false;
    const TEditeurInspecteur editeur = *p;
    a.Tables = TablesDonnees(e->tables, a);
    // An automatic filter text is not a filter the user wrote, so the editor starts from an empty
    // value. If it also ends empty, ResultatFiltre can produce the automatic text again, with the
    // current table.
    if (e->resultat == Resultat::Filtre && CommencePar(a.Valeur, TextesInspecteur().PrefixeFiltreAuto))
        a.Valeur.clear();
    if (!editeur(a))
        return false;
    cellule = TexteResultat(*e, a);
    return true;
}
