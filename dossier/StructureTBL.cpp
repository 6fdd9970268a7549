/*
 * Builds the trees of cascade deletions from the tables' field names. An index is made once per
 * build, then each node looks up its dependants in it, adds them as children and, when asked,
 * descends into them with a shared path. The index and the path hold plain pointers into the
 * model, so the model must not change during a build.
 */
#include "dossier/StructureTBL.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"

// For each key (the text after ".PID_" of a cascade field), the tables holding such a field,
// once per field, in table order then field order.
class TIndexCascades {
public:
    explicit TIndexCascades(const TGestionnaireBDD& bdd)
    {
        for (const auto& t : bdd.Tables) {
            // Names are compared in upper case; of two tables whose names differ only by case, the
            // first is kept.
            tables_.try_emplace(plat::MajusculesAnsi(t->Nom), t.get());
            for (const auto& c : t->Champs) {
                if (!c->SuppressionParParent)
                    continue;
                const size_t p = c->Nom.find(".PID_");
                // LIGNES.PID_COMMANDES is filed under COMMANDES, the text after the five
                // characters of ".PID_". The key keeps its case while lookups pass upper-case
                // names, so the suffix has to be in upper case to match.
                if (p != std::string::npos)
                    dependants_[c->Nom.substr(p + 5)].push_back(t.get());
            }
        }
    }

    const std::vector<const TTableBDD*>* Dependants(const std::string& cle) const
    {
        const auto it = dependants_.find(cle);
        return it == dependants_.end() ? nullptr : &it->second;
    }

    // The table that TGestionnaireBDD::ChercheTable finds for the name.
    const TTableBDD* Table(std::string_view nom) const
    {
        // An alias is cut off: "CLIENTS AS C" is looked up as "CLIENTS".
        const size_t as = nom.find(" AS ");
        if (as != std::string_view::npos)
            nom = nom.substr(0, as);
        const auto it = tables_.find(plat::MajusculesAnsi(nom));
        return it == tables_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string, std::vector<const TTableBDD*>> dependants_;
    std::unordered_map<std::string, const TTableBDD*> tables_;
};

TStructureTBL::TStructureTBL(std::string nom) : Nom(std::move(nom)) {}

TStructureTBL::~TStructureTBL() = default;

void TStructureTBL::Remplit()
{
    if (GestionnaireBDD)
        Remplit(*GestionnaireBDD);
}

void TStructureTBL::Remplit(const TGestionnaireBDD& bdd)
{
    const TIndexCascades index(bdd);
    std::vector<const TTableBDD*> chemin;
    Remplit(index, chemin, true);
}

// On entry chemin holds the tables from the root down to this node's parent. With A and B each
// depending on the other, root A gets child B, and B gets none because A is on the path. Children
// are appended, so a node is to be filled once.
void TStructureTBL::Remplit(const TIndexCascades& index,
                            std::vector<const TTableBDD*>& chemin, bool recursif)
{
    const TTableBDD* table = index.Table(Nom);
    if (!table)
        return;
    // Pushed before the dependants are examined so that this table counts as being on the path;
    // the pop at the end restores the path for the siblings.
    chemin.push_back(table);
    if (const auto* dependants = index.Dependants(plat::MajusculesAnsi(table->Nom))) {
        for (const TTableBDD* u : *dependants) {
            if (u == table)
                continue;
            // A table already on the path from the root would start the ring again.
            if (std::find(chemin.begin(), chemin.end(), index.Table(u->Nom)) != chemin.end())
                continue;
            Enfants.push_back(std::make_unique<TStructureTBL>(u->Nom));
        }
    }
    if (recursif)
        for (auto& enfant : Enfants)
            enfant->Remplit(index, chemin, true);
    chemin.pop_back();
}

TGestionnaireStructureTBL::TGestionnaireStructureTBL()
{
    if (GestionnaireBDD)
        Construit(*GestionnaireBDD, false);
}

TGestionnaireStructureTBL::TGestionnaireStructureTBL(const TGestionnaireBDD& bdd, bool directsSeulement)
{
    Construit(bdd, directsSeulement);
}

TGestionnaireStructureTBL::~TGestionnaireStructureTBL() = default;

void TGestionnaireStructureTBL::Construit(const TGestionnaireBDD& bdd, bool directsSeulement)
{
    const TIndexCascades index(bdd);
    std::vector<const TTableBDD*> chemin;
    Racines.reserve(bdd.Tables.size());
    for (const auto& t : bdd.Tables) {
        Racines.push_back(std::make_unique<TStructureTBL>(t->Nom));
        // Each call leaves the path empty again, so the roots can share it.
        Racines.back()->Remplit(index, chemin, !directsSeulement);
    }
}

std::string TGestionnaireStructureTBL::DonneLigne(std::string_view nomTable) const
{
    for (const auto& r : Racines)
        if (r->Nom == nomTable)
            return LigneDuNoeud(*r);
    return std::string();
}

std::string TGestionnaireStructureTBL::LigneDuNoeud(const TStructureTBL& noeud)
{
    if (noeud.Enfants.empty())
        return std::string();
    std::string s = noeud.Nom + "=";
    // The result looks like "CLIENTS=COMMANDES,CONTACTS", in the order of the children.
    for (size_t i = 0; i < noeud.Enfants.size(); ++i) {
        if (i)
            s += ',';
        s += noeud.Enfants[i]->Nom;
    }
    return s;
}
