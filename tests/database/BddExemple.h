/*
 * Fills a database manager in memory with three tables. One function makes a field, names it after
 * its table and hands it over to that table; the other calls it field by field, then moves the
 * finished tables into the manager. Tables are appended, so filling the same manager twice would
 * leave each one in it twice.
 */
#pragma once
// A small database description for the database dialogs' tests: client, commande and ligne,
// linked by ID_/PID_ keys, with fields of every type the filters treat apart.
#include <memory>
#include <string>

#include "dossier/GestionnaireBDD.h"

namespace vttest {

// Takes the short name: NOM in client is stored as client.NOM. The table owns the field behind the
// returned reference.
inline TChampBDD& AjouteChampExemple(TTableBDD& table, const std::string& nom, const std::string& type,
                                     const std::string& cle = "N", const std::string& requete = "",
                                     int typeVirtuel = 1)
{
    auto c = std::make_unique<TChampBDD>(&table);
    c->Nom = table.Nom + "." + nom;
    c->Type = type;
    c->Cle = cle;
    c->Requete = requete;
    c->TypeVirtuel = static_cast<uint16_t>(typeVirtuel);
    table.Champs.push_back(std::move(c));
    return *table.Champs.back();
}

inline void RemplitBddExemple(TGestionnaireBDD& bdd)
{
    auto client = std::make_unique<TTableBDD>("client");
    AjouteChampExemple(*client, "ID_CLIENT", "A", "P");
    AjouteChampExemple(*client, "NOM", "A", "I");
    AjouteChampExemple(*client, "VILLE", "A");
    AjouteChampExemple(*client, "ACTIF", "B");
    AjouteChampExemple(*client, "NAISSANCE", "D");
    AjouteChampExemple(*client, "SOLDE", "N");
    AjouteChampExemple(*client, "NOTE", "M");
    // The three V fields carry different kinds of text: an aggregate with 2, a whole SELECT with
    // 3, a plain expression with 1.
    AjouteChampExemple(*client, "NB_CMD", "V", "N", "count(commande.ID_COMMANDE)", 2);
    AjouteChampExemple(*client, "DERNIERE", "V", "N", "SELECT MAX(DATE) FROM commande", 3);
    AjouteChampExemple(*client, "RESUME", "V", "N", "CONCAT(client.NOM,client.VILLE)", 1);
    auto commande = std::make_unique<TTableBDD>("commande");
    AjouteChampExemple(*commande, "ID_COMMANDE", "A", "P");
    AjouteChampExemple(*commande, "PID_CLIENT", "A", "I");
    AjouteChampExemple(*commande, "DATE", "D");
    AjouteChampExemple(*commande, "MONTANT", "R");
    auto ligne = std::make_unique<TTableBDD>("ligne");
    AjouteChampExemple(*ligne, "ID_LIGNE", "A", "P");
    AjouteChampExemple(*ligne, "PID_COMMANDE", "A", "I");
    AjouteChampExemple(*ligne, "QTE", "N");
    // Moving the unique_ptr leaves the table at its address, so the pointer given to its fields
    // stays valid.
    bdd.Tables.push_back(std::move(client));
    bdd.Tables.push_back(std::move(commande));
    bdd.Tables.push_back(std::move(ligne));
}

} // namespace vttest
