/*
 * Answers questions about lists of owned table pointers and edits them in place. EtatMultiUsers
 * only reports what the list calls for; adding or removing the table is left to
 * AjouteTableMultiUsers and SupprimeTable. The comparisons go position by position, so the same
 * tables in another order count as a change.
 */
#include "database/ListeTablesBDD.h"

#include "platform/CodePage.h"

namespace liste_tables {

SuiteMultiUsers EtatMultiUsers(const TListeTables& tables)
{
    // The two facts may come from different tables, so the scan goes on until both are known. Once
    // both are true the result can only be Rien.
    bool multi = false, table = false;
    for (const auto& t : tables) {
        if (!t)
            continue;
        multi = multi || t->TypeMultiUsers;
        table = table || t->Nom == kTableMultiUsers;
        if (multi && table)
            break;
    }
    if (multi && !table)
        return SuiteMultiUsers::Ajoute;
    if (table && !multi)
        return SuiteMultiUsers::ProposeSuppression;
    return SuiteMultiUsers::Rien;
}

void AjouteTableMultiUsers(TListeTables& tables)
{
    auto table = std::make_unique<TTableBDD>(std::string(kTableMultiUsers));
    bool modifie = false;
    TGestionnaireBDD::AssureTableMultiUsers(*table, modifie);
    tables.push_back(std::move(table));
}

bool SupprimeTable(TListeTables& tables, std::string_view nom)
{
    for (auto it = tables.begin(); it != tables.end(); ++it)
        if (*it && plat::EgalSansCasse((*it)->Nom, nom)) {
            // The erase destroys the table and invalidates the iterator, so the function returns
            // at once. A second table of the same name stays.
            tables.erase(it);
            return true;
        }
    return false;
}

// Compared as the description stores them: a copy's empty primary-key name and the empty
// labels that the field properties add for every language are not changes.
static bool MemeTableStockee(const TTableBDD& a, const TTableBDD& b)
{
    if (a.DonneLigne({}) != b.DonneLigne({}) || a.DonneLigne({}, true) != b.DonneLigne({}, true) ||
        a.Triggers.size() != b.Triggers.size())
        return false;
    // Two null triggers at the same position match; a null facing a real one is a difference.
    for (size_t i = 0; i < a.Triggers.size(); ++i)
        if (!a.Triggers[i] != !b.Triggers[i] || (a.Triggers[i] && !(*a.Triggers[i] == *b.Triggers[i])))
            return false;
    return true;
}

bool MemeTable(const TTableBDD& a, const TTableBDD& b)
{
    return MemeTableStockee(a, b);
}

bool MemesTables(const TListeTables& a, const TListeTables& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (static_cast<bool>(a[i]) != static_cast<bool>(b[i]) || (a[i] && !MemeTableStockee(*a[i], *b[i])))
            return false;
    return true;
}

bool MemesProcedures(const std::vector<TProcedureBDD>& a, const TListeProcedures& b)
{
    if (a.size() != b.size())
        return false;
    // A null pointer in b matches no procedure, since a holds values.
    for (size_t i = 0; i < a.size(); ++i)
        if (!b[i] || !(a[i] == *b[i]))
            return false;
    return true;
}

} // namespace liste_tables
