/*
 * Loads an export step from the document into a record and saves it back. Charge finds the edited
 * step, reads its config keys, the Excel presentation when that mode is on, and the columns. Sauve
 * checks the required texts first, then writes the keys common to all modes, clears the
 * conditional ones and writes those that fit the chosen mode: Excel, fixed-size text or separated
 * text. A separate function builds a column list straight from the database's field list.
 */
#include "steps/ParamExport.h"

#include <algorithm>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "steps/FichierEtape.h"
#include "steps/ParamAgenda.h"
#include "steps/Textes.h"

namespace tx = textes::steps;

namespace {

// Deleted at every save, then written again when their condition holds.
constexpr std::string_view ClesRecrites[] = {
    "FiltreFixeBDD", "JointureBDD", "Delimiteur", "NomFichierQrbAppelant", "ColonnesTailleFixe",
    "TriBDD", "RegroupementBDD", "FiltreRegroupementBDD", "EnteteOk", "ExcelOk", "ConversionMemoHtml2BrutOk",
    "FichierGenereAucuneDonneeOk"};

// A null settings object counts as not UTF-8, so the ANSI conversion is then off at load and its
// key is deleted at save.
bool EstUTF8(const TParamGeneraux* g)
{
    return g && g->EstUTF8();
}

// The message of the first required text that is missing; empty when none.
std::string_view Refus(const TParamExport& p)
{
    // The order decides which message is shown when several texts are missing: file name, then
    // table, then separator.
    if (p.NomFichier.empty())
        return tx::NomFichierObligatoire;
    if (p.TableBDD.empty())
        return tx::TableObligatoire;
    // Only a text file of variable-size columns has a separator.
    if (!p.Excel && !p.TailleFixe && p.Separateur.empty())
        return tx::SeparateurObligatoire;
    return {};
}

} // namespace

bool TParamExport::Charge(const TStructureQRB& d, const TParamGeneraux* generaux)
{
    *this = TParamExport();
    const TtplBlocQRB* t = TraitementEdite(d);
    if (!t)
        return false;
    // The presentation keeps working on this block, so the document has to outlive the record's
    // use of it. The cast is needed because its constructor takes a modifiable block, while
    // loading has a const document.
    ParametresExcel = std::make_unique<TStructureExcel>(const_cast<TtplBlocQRB*>(t));
    const auto lit = [&](std::string_view cle, bool* present = nullptr) { return d.LitConfig(t, cle, present); };
    ConversionAnsi = EstUTF8(generaux) && lit("ConversionAnsiOk") == "1";
    Excel = lit("ExcelOk") == "1";
    if (Excel)
        ParametresExcel->Charge();
    TableBDD = lit("TableBDD");
    NomFichierQrbAppelant = lit("NomFichierQrbAppelant");
    JointureBDD = lit("JointureBDD");
    FiltreFixeBDD = lit("FiltreFixeBDD");
    FiltreRegroupementBDD = lit("FiltreRegroupementBDD");
    TriBDD = lit("TriBDD");
    RegroupementBDD = lit("RegroupementBDD");
    const std::vector<std::string> chemins = CheminsBaseFichier(generaux);
    bool present = false;
    const std::string chemin = lit("CheminFichier", &present);
    // A missing key takes the first folder offered. A stored folder that is not among those
    // offered matches neither branch and leaves CheminFichier empty, meaning none selected.
    if (!present)
        CheminFichier = chemins.front();
    else if (std::find(chemins.begin(), chemins.end(), chemin) != chemins.end())
        CheminFichier = chemin;
    NomFichier = lit("NomFichier");
    TailleFixe = lit("ColonnesTailleFixe") == "1";
    Separateur = SeparateurAffiche(lit("Separateur"));
    Delimiteur = lit("Delimiteur");
    LigneEntete = lit("EnteteOk") == "1";
    const std::string aucuneDonnee = lit("FichierGenereAucuneDonneeOk", &present);
    // A missing key means yes, unlike the other switches here, which need a stored "1".
    FichierGenereAucuneDonnee = !present || aucuneDonnee == "1";
    for (const auto& e : t->Enfants)
        if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == "tpl_colonne")
            Colonnes.push_back(LitColonneExport(*b));
    return true;
}

bool TParamExport::Sauve(TStructureQRB& d, const TParamGeneraux* generaux, std::string_view* refus) const
{
    if (refus)
        *refus = {};
    TtplBlocQRB* t = TraitementEdite(d);
    if (!t)
        return false;
    // Checked before any write, so a refusal leaves the step as it was.
    if (const std::string_view r = Refus(*this); !r.empty()) {
        if (refus)
            *refus = r;
        return false;
    }
    const auto ecrit = [&](std::string_view cle, std::string_view v) { d.EcritConfig(t, cle, v); };
    const auto siNonVide = [&](std::string_view cle, const std::string& v) {
        if (!v.empty())
            ecrit(cle, v);
    };
    ecrit("NomFichier", NomFichier);
    ecrit("CheminFichier", CheminFichier);
    ecrit("TableBDD", TableBDD);
    TtplBlocQRB* config = t->ChercheBloc("tpl_config", true);
    // Clearing first lets each mode write just its own keys. "Separateur" is not in the list, so a
    // stored one survives a save in Excel or fixed-size mode, whereas "Delimiteur" does not.
    for (std::string_view cle : ClesRecrites)
        config->SupprimeParametre(cle);
    if (Excel)
        ecrit("ExcelOk", "1");
    if (ConversionAnsi && EstUTF8(generaux))
        ecrit("ConversionAnsiOk", "1");
    else
        config->SupprimeParametre("ConversionAnsiOk");
    siNonVide("NomFichierQrbAppelant", NomFichierQrbAppelant);
    siNonVide("JointureBDD", JointureBDD);
    siNonVide("FiltreFixeBDD", FiltreFixeBDD);
    siNonVide("TriBDD", TriBDD);
    siNonVide("RegroupementBDD", RegroupementBDD);
    siNonVide("FiltreRegroupementBDD", FiltreRegroupementBDD);
    // Loaded settings are attached to the step being saved, which need not be the block they were
    // read from. A record that was not loaded starts from the step alone.
    const TStructureExcel presentation = ParametresExcel ? TStructureExcel(t, *ParametresExcel) : TStructureExcel(t);
    if (Excel) {
        presentation.Sauve();
        // In Excel mode LigneEntete is ignored and "0" is stored. "FichierGenereAucuneDonneeOk"
        // stays deleted, so the next load reads it as true.
        ecrit("EnteteOk", "0");
    } else {
        presentation.Supprime();
        if (TailleFixe) {
            ecrit("ColonnesTailleFixe", "1");
        } else {
            ecrit("Separateur", SeparateurStocke(Separateur));
            siNonVide("Delimiteur", Delimiteur);
        }
        ecrit("EnteteOk", LigneEntete ? "1" : "0");
        ecrit("FichierGenereAucuneDonneeOk", FichierGenereAucuneDonnee ? "1" : "0");
    }
    t->EnleveBlocs("tpl_colonne");
    for (const auto& c : Colonnes) {
        auto nouveau = std::make_unique<TtplBlocQRB>("tpl_colonne", &d, t);
        TtplBlocQRB* b = nouveau.get();
        // The block leaves `nouveau` here, so `b` is what the next line fills.
        t->InsereBlocApres(nouveau.release(), "tpl_colonne,tpl_aide,tpl_requete,tpl_config");
        EcritColonneExport(*b, *c, Excel, TailleFixe);
    }
    return true;
}

// Columns are appended and the caller's list is not cleared. Cells 0 to 3 of a row are used as the
// name, type, query and label; a missing cell reads as empty.
bool ColonnesAutomatiques(const TGestionnaireBDD& bdd, const std::string& tables,
                          std::vector<std::unique_ptr<TPtesColonneExportees>>& colonnes)
{
    TListeTabStrings lignes;
    bdd.ListeChampsDetailles(lignes, tables, true);
    bool agregat = false;
    for (int i = 0; i < lignes.DonneNombre(); ++i) {
        const auto cellule = [&](int c) {
            const std::string* s = lignes.DonneCellule(i, c);
            return s ? *s : std::string();
        };
        // The row carries the field's type, query and first label (also behind an alias).
        TChampBDD champ(nullptr);
        champ.Type = cellule(1);
        champ.Requete = cellule(2);
        // Skipped fields are still reported through the result, so a caller can tell that the list
        // is incomplete.
        if (champ.EstAgregat()) {
            agregat = true;
            continue;
        }
        auto c = std::make_unique<TPtesColonneExportees>();
        c->ChampSource = cellule(0);
        c->Entete = cellule(3).empty() ? c->ChampSource : cellule(3);
        colonnes.push_back(std::move(c));
    }
    return agregat;
}
