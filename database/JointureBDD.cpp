/*
 * Converts between the tables text of a data source and its items, and builds join text either
 * from key names or from rows chosen by hand. The automatic join walks the items once, keeping the
 * list of keys met so far, and looks in it for the partner of each key of the current table. Item
 * order therefore matters: a table can only be linked to keys gathered earlier in the walk.
 */
#include "database/JointureBDD.h"

#include <algorithm>

#include "base/Explode.h"
#include "base/ListeTabStrings.h"
#include "base/Rognage.h"
#include "dossier/GestionnaireBDD.h"

namespace jointure_bdd {

namespace {

// The dot ties the prefix to the start of the field name, so T.VALID_X is not a key. The key
// letter in Cle is not consulted.
bool EstCle(const TChampBDD& champ)
{
    return champ.Nom.find(".PID_") != std::string::npos || champ.Nom.find(".ID_") != std::string::npos;
}

// The name that a key of the partner table contains: PID_X for ID_X, ID_X for PID_X.
std::string NomPartenaire(const TChampBDD& champ)
{
    // Adding or dropping the leading P turns one form into the other: ID_CLIENT gives PID_CLIENT,
    // and PID_CLIENT gives ID_CLIENT.
    const std::string court = champ.DonneNomCourt();
    if (champ.Nom.find(".ID_") != std::string::npos)
        return "P" + court;
    return court.empty() ? court : court.substr(1);
}

} // namespace

std::vector<std::string> ElementsTables(std::string_view tables)
{
    std::vector<std::string> elements;
    TExplodeToArray parties(tables, ";");
    for (int i = 0; i < parties.DonneNombre(); ++i)
        elements.push_back(parties.DonneElement(i));
    return elements;
}

std::string JointTables(const std::vector<std::string>& elements)
{
    std::string texte;
    for (size_t i = 0; i < elements.size(); ++i)
        texte += (i ? ";" : "") + elements[i];
    return texte;
}

std::string GenereJointure(const TGestionnaireBDD& bdd, const std::vector<std::string>& elements)
{
    std::string jointure;
    std::vector<std::string> cles;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TTableBDD* table = bdd.ChercheTable(elements[i]);
        // The joins already written are kept; when the first item is unknown the result is empty.
        if (!table)
            break;
        if (i == 0)
            jointure = elements[i];
        bool jointe = false;
        for (const auto& champ : table->Champs) {
            if (!EstCle(*champ))
                continue;
            const std::string nom = champ->DonneNomMajuscules();
            // One condition per item: the first key with a partner wins. With CLIENT then
            // COMMANDE, ID_COMMANDE finds nothing, then PID_CLIENT finds CLIENT.ID_CLIENT and
            // gives "CLIENT LEFT OUTER JOIN COMMANDE ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT".
            if (i > 0 && !jointe) {
                const std::string partenaire = NomPartenaire(*champ);
                auto c = std::find_if(cles.begin(), cles.end(),
                                      [&](const std::string& k) { return k.find(partenaire) != std::string::npos; });
                if (c != cles.end()) {
                    jointure += " LEFT OUTER JOIN " + elements[i] + " ON " + *c + " = " + nom;
                    jointe = true;
                }
            }
            // Keys are still collected once the item is joined, since later items may link to
            // them.
            if (std::find(cles.begin(), cles.end(), nom) == cles.end())
                cles.push_back(nom);
        }
    }
    return jointure;
}

void DecoupeAlias(std::string_view element, std::string& table, std::string& alias)
{
    TExplodeToArray parties(element, "AS");
    // The split leaves the blanks around "AS", hence the trimming: "CLIENT AS C" gives "CLIENT"
    // and "C".
    table = std::string(Rogne(parties.DonneElement(0)));
    alias = std::string(Rogne(parties.DonneElement(1)));
}

std::string ElementAvecAlias(std::string_view table, std::string_view alias)
{
    std::string element(table);
    if (!alias.empty())
        element += " AS " + std::string(alias);
    return element;
}

std::string JointureManuelle(std::string_view base, const std::vector<TLigneJointure>& lignes)
{
    std::string texte(base);
    // Rows are written as given, without any check; with no rows the base comes back alone.
    for (const TLigneJointure& l : lignes)
        texte += " " + l.Type + " " + l.Table + " ON " + l.Cle1 + " = " + l.Cle2;
    return texte;
}

std::vector<std::string> ClesDesElements(const TGestionnaireBDD& bdd, const std::vector<std::string>& elements)
{
    std::vector<std::string> cles;
    if (elements.empty())
        return cles;
    TListeTabStrings champs;
    // The description takes a single tables text, so the items are joined again first; only the
    // name column is kept.
    bdd.ListeChampsDetailles(champs, JointTables(elements), false, std::nullopt, true);
    for (int i = 0; i < champs.DonneNombre(); ++i)
        if (const std::string* nom = champs.DonneCellule(i, 0))
            cles.push_back(*nom);
    return cles;
}

} // namespace jointure_bdd
