/*
 * Converts a scanner step between its QRB document and a plain record. ChargeScanner reads the
 * configuration keys and column blocks of the first tpl_traitement, and SauveScanner puts them
 * back in the form that the record's type calls for. The type index drives both the keys kept and
 * the content of each column, so a save first drops the keys of other types and then writes its
 * own. The selection helpers keep the target table inside the semicolon-separated list that is
 * stored beside it.
 */
#include "database/Scanner.h"

#include <algorithm>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "platform/Nombres.h"
#include "qrb/ClesBloc.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"

namespace {

// One name serves reading, writing and the removal before a save; if they differed, old columns
// would stay and be added to.
constexpr std::string_view Colonne = "tpl_colonne";

// Types whose save demands a non-empty TableBDD. Type 5 also stores that key, but from
// TableChoisie and without the check.
bool AvecTable(int type)
{
    return type == 0 || type == 3 || type == 4;
}

// A column's keys in the order they are written into its new block; the file fields only for an
// embedded file imported or deleted.
using C = TPtesColonneScanner;
constexpr cles::Cle<C> ClesColonne[] = {
    {"ChampCible", &C::ChampCible},
    {"FormuleSource", &C::FormuleSource},
    {"TypeFichierEncapsule", &C::FichierEncapsule, cles::Ecriture::SiRempli},
};
constexpr cles::Cle<C> ClesFichier[] = {
    {"ChampNomFichier", &C::ChampNomFichier},
    {"ChampTailleFichier", &C::ChampTailleFichier},
    {"ChampTypeFichier", &C::ChampTypeFichier},
    {"ChampDateFichier", &C::ChampDateFichier},
};

// Appends to `colonnes` without emptying it, so the caller clears the list first. Children that
// are not blocks, or are blocks of another name, are passed over.
void LitColonnes(const TtplBlocQRB& traitement, TListeColonnesScanner& colonnes)
{
    for (const auto& e : traitement.Enfants) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b || b->Nom != Colonne)
            continue;
        auto c = std::make_unique<TPtesColonneScanner>();
        cles::LitBloc<C>(*b, *c, ClesColonne);
        // The flag has just been read with ClesColonne, hence the two passes: without it the file
        // fields stay empty and the action stays 0.
        if (c->FichierEncapsule) {
            cles::LitBloc<C>(*b, *c, ClesFichier);
            // A value that is no decimal number leaves the import action.
            if (const auto action = plat::LitEntier(b->LitParametre("TypeActionEncapsule")))
                c->TypeActionEncapsule = static_cast<int>(*action);
        }
        colonnes.push_back(std::move(c));
    }
}

// Adds one block for the column. What it holds depends on the type and then on the file action:
// action 1 writes its number but none of the four file fields, while 0 and 2 write both.
void EcritColonne(TtplBlocQRB& traitement, const TPtesColonneScanner& c, int type)
{
    auto* b = new TtplBlocQRB(Colonne, traitement.Document, &traitement);
    traitement.InsereBlocApres(b, "tpl_colonne,tpl_aide,tpl_requete,tpl_config");
    // An SQL column is its formula alone.
    if (type == 1) {
        b->EcritParametre("FormuleSource", c.FormuleSource);
        return;
    }
    cles::EcritBloc<C>(*b, c, ClesColonne);
    if (!c.FichierEncapsule)
        return;
    if (c.TypeActionEncapsule == 0 || c.TypeActionEncapsule == 2)
        cles::EcritBloc<C>(*b, c, ClesFichier);
    b->EcritParametre("TypeActionEncapsule", std::to_string(c.TypeActionEncapsule));
}

} // namespace

namespace scanner {

// The comparison is exact: "Vidage" gives 4, while "vidage" or an empty word gives 0.
int TypeDuMot(std::string_view mot)
{
    const auto it = std::find(std::begin(Types), std::end(Types), mot);
    return it == std::end(Types) ? 0 : static_cast<int>(it - std::begin(Types));
}

} // namespace scanner

std::string CompleteSelection(const std::string& selection, const std::string& table)
{
    if (TExplodeToArray(selection, ";").Contient(table))
        return selection;
    // The separator is added only after existing text: "A" with "B" gives "A;B", and an empty
    // selection with "B" gives "B", with no empty first part.
    return selection.empty() ? table : selection + ";" + table;
}

std::string ChangeTableSelection(const std::string& selection, const std::string& ancienne,
                                 const std::string& nouvelle)
{
    // The new table goes in before the old one comes out: "A;B" with A replaced by C becomes
    // "A;B;C", then "B;C". The replacement therefore lands at the end, not in the old one's place.
    std::string s = CompleteSelection(selection, nouvelle);
    if (ancienne.empty())
        return s;
    TListeStrings parties;
    parties.AjouteParties(TExplodeToArray(s, ";"));
    parties.Retire(ancienne);
    return parties.Joint(";");
}

bool ChargeScanner(const TStructureQRB& doc, TParamScanner& p)
{
    // Cleared before the block is looked for, so that a document without one does not leave the
    // previous columns and formulas in the record.
    p.FiltreFixe.clear();
    p.FmlMultiUsers.clear();
    p.Colonnes.clear();
    const TtplBlocQRB* t = doc.TrouveBloc("tpl_traitement", 0);
    if (!t)
        return false;
    // An absent or unknown Type shows the first kind, never the previous scanner's.
    p.Type = scanner::TypeDuMot(doc.LitConfig(t, "Type"));
    p.TableBDD = doc.LitConfig(t, "TableBDD");
    p.TableChoisie = p.TableBDD;
    p.SuiviParActuel = doc.LitConfig(t, "SuiviParActuel");
    p.SuiviParNouveau = doc.LitConfig(t, "SuiviParNouveau");
    p.FiltreFixe = doc.LitConfig(t, "FiltreFixeBDD");
    p.FmlMultiUsers = doc.LitConfig(t, "FmlMultiUsers");
    // Needs TableBDD already read above, since that is the table the selection must contain.
    p.TableBDDselection = CompleteSelection(doc.LitConfig(t, "TableBDDselection"), p.TableBDD);
    p.JointureBDDselection = doc.LitConfig(t, "JointureBDDselection");
    LitColonnes(*t, p.Colonnes);
    p.FichierQRB = doc.LitConfig(t, "FichierQRB", &p.FichierQRBLu);
    return true;
}

ResultatSauveScanner SauveScanner(TStructureQRB& doc, const TParamScanner& p)
{
    // Both refusals come before the first write, which keeps the document untouched when the
    // result is not Ok.
    TtplBlocQRB* t = doc.TrouveBloc("tpl_traitement", 0);
    if (!t)
        return ResultatSauveScanner::SansTraitement;
    if (AvecTable(p.Type) && p.TableBDD.empty())
        return ResultatSauveScanner::TableObligatoire;
    // p.Type indexes the array directly and must lie between 0 and 5.
    doc.EcritConfig(t, "Type", scanner::Types[p.Type]);
    TtplBlocQRB* config = t->ChercheBloc("tpl_config", true);
    // Keys of every type are removed here, then the branches below write back those of the current
    // one. A step changed from type 5 to type 2 thus loses its SuiviPar keys.
    if (config)
        for (std::string_view cle : {"FiltreFixeBDD", "TableBDD", "FichierQRB", "TableBDDselection",
                                     "JointureBDDselection", "SuiviParActuel", "SuiviParNouveau"})
            config->SupprimeParametre(cle);
    if (AvecTable(p.Type)) {
        doc.EcritConfig(t, "TableBDD", p.TableBDD);
        if (p.Type != 4) {
            doc.EcritConfig(t, "TableBDDselection", p.TableBDDselection);
            doc.EcritConfig(t, "JointureBDDselection", p.JointureBDDselection);
        }
    } else if (p.Type == 2)
        doc.EcritConfig(t, "FichierQRB", p.FichierQRB);
    else if (p.Type == 5) {
        doc.EcritConfig(t, "TableBDD", p.TableChoisie);
        doc.EcritConfig(t, "SuiviParActuel", p.SuiviParActuel);
        doc.EcritConfig(t, "SuiviParNouveau", p.SuiviParNouveau);
    }
    if (config) {
        if (p.Type == 0 && !p.FmlMultiUsers.empty())
            config->EcritParametre("FmlMultiUsers", p.FmlMultiUsers);
        else
            config->SupprimeParametre("FmlMultiUsers");
    }
    // Old column blocks go whatever the type; only types 0 to 2 get new ones, so saving types 3 to
    // 5 leaves none.
    t->EnleveBlocs(Colonne);
    if ((p.Type == 0 || p.Type == 3) && !p.FiltreFixe.empty())
        doc.EcritConfig(t, "FiltreFixeBDD", p.FiltreFixe);
    if (p.Type <= 2)
        for (const auto& c : p.Colonnes)
            EcritColonne(*t, *c, p.Type);
    return ResultatSauveScanner::Ok;
}
