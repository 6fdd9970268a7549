/*
 * Checks the name of a table in the description and gives a new table its starting fields. The
 * table must already carry its name when the fields are added, because the primary key and the
 * prefix of each key field are built from it. Fields go to the end of the table's list in order:
 * primary key, links, audit, synchronisation. Two helpers supply the label language and a readable
 * default text.
 */
#include "database/FonctionsBaseTable.h"

#include <memory>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace table_bdd {

namespace {

// Nom takes the qualified form TABLE.FIELD; only the field part is put in upper case here. The
// table owns the new field.
void AjouteChamp(TTableBDD& table, const std::string& nomChamp, const std::string& cle, const std::string& libelle,
                 const std::string& langue, bool suppressionParParent)
{
    auto champ = std::make_unique<TChampBDD>(&table);
    champ->Nom = table.Nom + "." + plat::MajusculesAnsi(nomChamp);
    champ->Type = "A";
    champ->Taille = "32";
    champ->Cle = cle;
    champ->SuppressionParParent = suppressionParParent;
    champ->Textes.push_back(std::make_unique<TBDDTexteEnClair>(langue, libelle, ""));
    table.Champs.push_back(std::move(champ));
}

} // namespace

// The first check that fails gives the message, and existante is written only on a clash. The
// comparison is case-sensitive, and autre is skipped so that a table does not clash with itself.
std::string_view ControleNomTable(std::string_view nom, const TListeTables& tables, const TTableBDD* autre,
                                  std::string* existante)
{
    if (nom.empty())
        return "Nom table obligatoire";
    for (const auto& t : tables) {
        if (t.get() != autre && t->Nom == nom) {
            if (existante)
                *existante = t->Nom;
            return "Nom table déjà existant"_ansi;
        }
    }
    if (nom.find("_alias") != std::string_view::npos)
        return "Contenu '_alias' non autorisé"_ansi;
    // A name the table already had is kept as it is.
    if (nom.size() > LongueurMaxNomTable && (!autre || autre->Nom != nom))
        return "Nom table trop long : 60 caractères au plus (MySQL n'accepte pas plus de 64 caractères, et le "
               "champ de lien d'une autre table s'appelle PID_ suivi de ce nom)"_ansi;
    return {};
}

void AjouteChampsBase(TTableBDD& table, const TListeTabStrings* liens, const std::string& langue)
{
    AjouteChamp(table, "ID_" + table.Nom, "P", std::string("Clé interne"_ansi), langue, false);
    if (liens)
        for (int i = 0; i < liens->DonneNombre(); ++i) {
            const std::string* lie = liens->DonneCellule(i, 0);
            const std::string* dependance = liens->DonneCellule(i, 1);
            // A missing second cell counts as no cascade.
            if (lie)
                AjouteChamp(table, "PID_" + *lie, "I", "Lien " + *lie, langue, dependance && *dependance == "1");
        }
    bool modifie = false;
    table.AssureChampsAudit(modifie);
    table.AssureChampsSynchro(modifie);
}

std::string LangueLibelles()
{
    // A null ParamLangues and an empty code both end in "FR".
    const std::string code = ParamLangues ? ParamLangues->DonneCode(0) : std::string();
    return code.empty() ? "FR" : code;
}

std::string ValeurAfficheeProposee(std::string_view nom)
{
    std::string valeur = plat::MinusculesAnsi(nom);
    for (char& c : valeur)
        if (c == '_')
            c = ' ';
    // Only the first character is raised, so "_NOM" gives " nom", still in lower case.
    if (!valeur.empty())
        valeur = plat::MajusculesAnsi(valeur.substr(0, 1)) + valeur.substr(1);
    return valeur;
}

} // namespace table_bdd
