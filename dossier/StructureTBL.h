#pragma once
// Dependency forest of the tables: below each table, the tables whose records are deleted
// with its records (cascade PID_ links), level by level.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TGestionnaireBDD;
class TTableBDD;
class TIndexCascades;

class TStructureTBL {
public:
    explicit TStructureTBL(std::string nom);
    ~TStructureTBL();
    TStructureTBL(const TStructureTBL&) = delete;
    TStructureTBL& operator=(const TStructureTBL&) = delete;

    // Fills the node with its dependants and each of them with theirs, from the model that
    // GestionnaireBDD designates. A table already on the path from the root is not added
    // again, so cascade links that form a cycle end.
    void Remplit();
    void Remplit(const TGestionnaireBDD& bdd);

    std::string Nom;
    std::vector<std::unique_ptr<TStructureTBL>> Enfants;

private:
    friend class TGestionnaireStructureTBL;
    void Remplit(const TIndexCascades& index, std::vector<const TTableBDD*>& chemin, bool recursif);
};

class TGestionnaireStructureTBL {
public:
    // Forest of the model that GestionnaireBDD designates.
    TGestionnaireStructureTBL();
    // Forest of the given model; with `directsSeulement`, the roots get their direct
    // dependants only (all that DonneLigne needs).
    explicit TGestionnaireStructureTBL(const TGestionnaireBDD& bdd, bool directsSeulement = false);
    ~TGestionnaireStructureTBL();
    TGestionnaireStructureTBL(const TGestionnaireStructureTBL&) = delete;
    TGestionnaireStructureTBL& operator=(const TGestionnaireStructureTBL&) = delete;

    // Dependants line of the root named exactly `nomTable` ("" when none or no child).
    std::string DonneLigne(std::string_view nomTable) const;
    // Nom "=" the direct children joined by ","; "" without child.
    static std::string LigneDuNoeud(const TStructureTBL& noeud);

    std::vector<std::unique_ptr<TStructureTBL>> Racines;

private:
    void Construit(const TGestionnaireBDD& bdd, bool directsSeulement);
};
