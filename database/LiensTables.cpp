/*
 * Builds an index of table links from the PID_ fields, grows a tree from it for one base table,
 * and writes that tree as indented text. The chosen direction is settled when the index is built,
 * so the later steps work the same for children and for parents. Names are compared without regard
 * to case throughout, because parent names taken from fields are in lower case while table names
 * keep their own spelling. Depth and node count are both bounded, as links may form loops.
 */
#include "database/LiensTables.h"

#include "base/ListeStrings.h"
#include "platform/CodePage.h"

namespace liens_tables {

namespace {

// One entry per reference table: a later link joins the existing entry, which keeps the spelling
// of the first.
void AjouteLien(TListeLiens& index, std::string_view reference, std::string_view liante)
{
    for (auto& e : index)
        if (plat::EgalSansCasse(e->Table, reference)) {
            e->TablesLiees->Ajoute(liante);
            return;
        }
    index.push_back(std::make_unique<TBddTablesAvecLiens>(std::string(reference)));
    index.back()->TablesLiees->Ajoute(liante);
}

const TBddTablesAvecLiens* Entree(const TListeLiens& index, std::string_view nom)
{
    for (const auto& e : index)
        if (plat::EgalSansCasse(e->Table, nom))
            return e.get();
    return nullptr;
}

void EcritTable(std::string& sortie, const std::string& nom, int profondeur, bool champs,
                const TListeTables* description)
{
    // The base table has depth 0 and one tab; its field lines share the indentation of its title.
    const std::string retrait(static_cast<size_t>(profondeur) + 1, '\t');
    sortie += "\r\n" + retrait + "Table : " + nom + "\r\n";
    if (!champs || !description)
        return;
    const TTableBDD* table = nullptr;
    for (const auto& t : *description)
        if (t && plat::EgalSansCasse(t->Nom, nom)) {
            table = t.get();
            break;
        }
    if (!table)
        return;
    int numero = 0;
    for (const auto& c : table->Champs) {
        sortie += retrait + std::to_string(++numero) + " - " + c->DonneNomCourt() + " " +
                  TChampBDD::DonneLibelleType(c->Type);
        if (c->Type == "A")
            sortie += " " + c->Taille + " car";
        // Other key letters, such as U, add nothing to the line.
        if (c->Cle == "I")
            sortie += " index";
        else if (c->Cle == "P")
            sortie += " primaire";
        sortie += "\r\n";
    }
}

// A table is written before its children, so the text follows the tree from top to bottom.
void EcritNoeuds(std::string& sortie, const TNoeud& noeud, int profondeur, bool champs,
                 const TListeTables* description)
{
    EcritTable(sortie, noeud.nom, profondeur, champs, description);
    for (const TNoeud& e : noeud.enfants)
        EcritNoeuds(sortie, e, profondeur + 1, champs, description);
}

} // namespace

TListeLiens ConstruitIndex(const TListeTables& tables, Sens sens)
{
    TListeLiens index;
    for (const auto& t : tables) {
        if (!t)
            continue;
        for (const auto& c : t->Champs) {
            const std::string court = c->DonneNomCourt();
            if (court.find("PID_") == std::string::npos)
                continue;
            const std::string parent = plat::MinusculesAnsi(court.size() > 4 ? court.substr(4) : std::string());
            // A table linked to itself would otherwise repeat under itself at each level. Longer
            // loops (A to B to A) stay in the index and are cut by the level limit.
            if (plat::EgalSansCasse(parent, t->Nom))
                continue;
            // For PID_CLIENT in COMMANDE, ParentEnfants files COMMANDE under client, and the other
            // direction files client under COMMANDE.
            if (sens == Sens::ParentEnfants)
                AjouteLien(index, parent, t->Nom);
            else
                AjouteLien(index, t->Nom, parent);
        }
    }
    return index;
}

void AjouteBranches(TNoeud& parent, int& compteur, std::string_view nom, int profondeur, int niveaux,
                    const TListeLiens& index)
{
    // The test is for equality, so niveaux must be at least the starting depth. Arbre starts at 1:
    // one level gives the base table alone, two add its direct links.
    if (profondeur == niveaux)
        return;
    const TBddTablesAvecLiens* entree = Entree(index, nom);
    if (!entree)
        return;
    for (int i = 0; i < entree->TablesLiees->DonneNombre(); ++i) {
        const std::string* lie = entree->TablesLiees->DonneChaine(i);
        if (!lie)
            continue;
        parent.enfants.push_back(TNoeud{*lie, {}});
        // The node is added before the test, and each enclosing call may still add one more before
        // it stops too, so the total can slightly exceed kNoeudsMax.
        if (++compteur > kNoeudsMax)
            return;
        // The reference to the last child stays valid, as the recursion only adds to lists below
        // it.
        AjouteBranches(parent.enfants.back(), compteur, *lie, profondeur + 1, niveaux, index);
    }
}

TNoeud Arbre(std::string_view racine, int niveaux, const TListeLiens& index)
{
    TNoeud r{std::string(racine), {}};
    // The base table itself counts as the first node.
    int compteur = 1;
    AjouteBranches(r, compteur, racine, 1, niveaux, index);
    return r;
}

std::string TexteExport(std::string_view racine, int niveaux, const TListeLiens& index, bool champs,
                        const TListeTables* description)
{
    std::string sortie;
    // The whole tree is built before any text is written, so its limits also bound the export.
    EcritNoeuds(sortie, Arbre(racine, niveaux, index), 0, champs, description);
    return sortie;
}

} // namespace liens_tables
