#pragma once
// Record duplication and recurring records: the rules that fill the fields of a duplicated (or
// generated) record, the updates of the initial record, the tree of tables duplicated together
// and their stored forms in a task block.
//
// Stored lines ("Champ%d", "Init%d", numbered from 1, read until the first absent or empty one):
//   rule    "FIELD=Aucune" (no copy) or "FIELD=<value formula>" (new value)
//   update  "FIELD=<value formula>"
// Each is split at its first "=", the field upper-cased; a second line for a field already read
// (case ignored) is dropped. No escaping: a value may hold "=", a field name cannot.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TtplBlocQRB;
class TGestionnaireStructureTBL;
class TTableBDD;

namespace type_duplication {
inline constexpr std::uint16_t CopieExacte = 1;
inline constexpr std::uint16_t AucuneCopie = 2;
inline constexpr std::uint16_t NouvelleValeur = 3;
} // namespace type_duplication

// How one field of the new record is filled.
struct TStrChampADupliquerException {
    std::uint16_t TypeDuplication = type_duplication::CopieExacte;
    std::string NomChamp;         // TABLE.FIELD in upper case; empty for a multi-user rule
    std::string NouvelleValeur;   // the formula of a new value
};

// An update of a field of the initial record after the duplication.
struct TStrChampOrigineAModifie {
    std::string NomChamp;
    std::string NouvelleValeur;
};

using TListeReglesDuplication = std::vector<std::unique_ptr<TStrChampADupliquerException>>;
using TListeModificationsOrigine = std::vector<std::unique_ptr<TStrChampOrigineAModifie>>;

// The first rule / update of the field (case ignored); null when none.
TStrChampADupliquerException* ChercheRegle(const TListeReglesDuplication& regles, std::string_view champ);
TStrChampOrigineAModifie* ChercheModification(const TListeModificationsOrigine& liste, std::string_view champ);
// Removes the field's rule / update when there is one (case ignored).
void RetireRegle(TListeReglesDuplication& regles, std::string_view champ);
void RetireModification(TListeModificationsOrigine& liste, std::string_view champ);

// The stored line of a rule, of an update.
std::string LigneRegle(const TStrChampADupliquerException& regle);
std::string LigneModification(const TStrChampOrigineAModifie& modification);
// Reads the numbered rules under `racine` ("Champ"); with `aucuneLue` false every line is a new
// value (recurring records), otherwise "Aucune" exactly reads as no copy.
void LitRegles(const TtplBlocQRB& bloc, std::string_view racine, bool aucuneLue, TListeReglesDuplication& regles);
void LitModifications(const TtplBlocQRB& bloc, std::string_view racine, TListeModificationsOrigine& liste);
// Removes the whole numbered series under `racine`, then writes the list from 1.
void EcritRegles(TtplBlocQRB& bloc, std::string_view racine, const TListeReglesDuplication& regles);

// True when the database description holds a multi-user table of that name (case ignored).
bool TableMultiUsers(std::string_view nom);

// One table duplicated with the record, with its rules and the tables duplicated with it.
class TStrTableADupliquer {
public:
    // Empty; a multi-user table gets its multi-user rule (exact copy).
    TStrTableADupliquer(TStrTableADupliquer* parente, bool multiUsers);
    // Deep copy under `parente`: rules, updates, multi-user rule and dependent tables.
    TStrTableADupliquer(const TStrTableADupliquer& source, TStrTableADupliquer* parente);
    TStrTableADupliquer(const TStrTableADupliquer&) = delete;
    TStrTableADupliquer& operator=(const TStrTableADupliquer&) = delete;

    TStrChampADupliquerException* ChercheChampDuplique(std::string_view champ) const;
    TStrChampOrigineAModifie* ChercheChampInitial(std::string_view champ) const;

    TStrTableADupliquer* TableParente;   // not owned
    std::string NomTable;
    TListeReglesDuplication ChampsDupliques;
    TListeModificationsOrigine ChampsInitiaux;
    std::vector<std::unique_ptr<TStrTableADupliquer>> TablesDependantes;
    std::unique_ptr<TStrChampADupliquerException> RegleMultiUsers;
};

// The base table named `nom`, with its dependants taken from the dependency forest (the entry of
// that name, case ignored). A table already on the path from the base is not taken again, so a
// ring of links (A → B → A) ends.
std::unique_ptr<TStrTableADupliquer> ConstruitTableDupliquee(std::string_view nom,
                                                             const TGestionnaireStructureTBL& foret);
// The tables stored under a task block (its tpl_table_dupliquee children, nested); the last
// block of the first level is the base table. Null when there is none.
std::unique_ptr<TStrTableADupliquer> LitTablesDupliquees(const TtplBlocQRB& bloc);
// Appends the table's tpl_table_dupliquee block to `parent`, with its dependants' blocks when
// `avecDependants`.
void EcritTableDupliquee(TtplBlocQRB& parent, const TStrTableADupliquer& table, bool avecDependants);

// The two series fields of a recurring records task's main table (SYS_ID_RECURRENCES, type "A",
// size 32, indexed; SYS_PARAMETRES_RECURRENCES, type "L"), each appended with its label in the
// language `codeLangue` when the table lacks it. True when one was appended.
bool AssureChampsRecurrences(TTableBDD& table, const std::string& codeLangue);
