/*
 * Builds, reads and writes the tree of tables duplicated with a record, together with the rules
 * and updates attached to each table. A tree comes either from the dependency forest or from
 * nested stored blocks, and EcritTableDupliquee turns it back into blocks. Each node owns its
 * dependants and points back to its parent, so nodes stay on the heap at a fixed address. The
 * global database description decides which tables are multi-user, both on reading and on writing.
 */
#include "tasks/DuplicationFiche.h"

#include <algorithm>

#include "dossier/GestionnaireBDD.h"
#include "dossier/StructureTBL.h"
#include "platform/CodePage.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "steps/ParamAgenda.h"
#include "tasks/SeriesNumerotees.h"
#include "tasks/TextesEnregistrements.h"

namespace {

// Shared by the two readers and the writer; changing it makes blocks already stored unreadable.
constexpr std::string_view BlocTable = "tpl_table_dupliquee";
constexpr std::string_view Aucune = "Aucune";

// The return type is spelled out because nullptr and e.get() would deduce different types; front()
// is not evaluated there, so an empty list is fine. The result still belongs to the list and dies
// with its entry.
template <class Liste>
auto Cherche(const Liste& liste, std::string_view champ) -> decltype(liste.front().get())
{
    for (const auto& e : liste)
        if (e && plat::EgalSansCasse(e->NomChamp, champ))
            return e.get();
    return nullptr;
}

// Erases the first match only, which destroys the entry: a pointer obtained earlier from Cherche
// for that field is then dangling.
template <class Liste>
void Retire(Liste& liste, std::string_view champ)
{
    const auto it = std::find_if(liste.begin(), liste.end(),
                                 [champ](const auto& e) { return e && plat::EgalSansCasse(e->NomChamp, champ); });
    if (it != liste.end())
        liste.erase(it);
}

// The numbered lines under `racine`, each split at its first "=" (field upper-cased), a field
// already met dropped.
template <class Action>
void LitLignes(const TtplBlocQRB& bloc, std::string_view racine, Action action)
{
    std::vector<std::string> vus;
    for (size_t n = 1;; ++n) {
        const std::string ligne = bloc.LitParametre(CleNumerotee(racine, n));
        if (ligne.empty())
            return;
        // Without "=" the whole line becomes the field and the value is empty; "T.A=x=y" gives
        // "T.A" and "x=y".
        const size_t egal = ligne.find('=');
        std::string champ = plat::MajusculesAnsi(std::string_view(ligne).substr(0, egal));
        std::string valeur = egal == std::string::npos ? std::string() : ligne.substr(egal + 1);
        if (std::find(vus.begin(), vus.end(), champ) != vus.end())
            continue;
        // Stored before the call, since action receives champ by move and leaves nothing to
        // compare later lines with.
        vus.push_back(champ);
        action(std::move(champ), std::move(valeur));
    }
}

// Copies the children of noeud under table, depth first. chemin holds the upper-cased names from
// the base down to the current table, so only ancestors are refused: in A → B → A the second A is
// skipped, while in A → B → D and A → C → D the table D appears under both.
void CopieDependants(TStrTableADupliquer& table, const TStructureTBL& noeud, std::vector<std::string>& chemin)
{
    chemin.push_back(plat::MajusculesAnsi(table.NomTable));
    for (const auto& enfant : noeud.Enfants) {
        if (std::find(chemin.begin(), chemin.end(), plat::MajusculesAnsi(enfant->Nom)) != chemin.end())
            continue;
        // The dependant is allocated before the recursion, so its own children can point to it;
        // moving the unique_ptr into the list afterwards does not change that address.
        auto dependante = std::make_unique<TStrTableADupliquer>(&table, TableMultiUsers(enfant->Nom));
        dependante->NomTable = enfant->Nom;
        CopieDependants(*dependante, *enfant, chemin);
        table.TablesDependantes.push_back(std::move(dependante));
    }
    // Restores the path for the caller's next child; without it a table met in one branch would be
    // refused in its siblings.
    chemin.pop_back();
}

std::unique_ptr<TStrTableADupliquer> LitTable(const TtplBlocQRB& bloc, TStrTableADupliquer* parente)
{
    const std::string nom = bloc.LitParametre("TableBDD");
    auto table = std::make_unique<TStrTableADupliquer>(parente, TableMultiUsers(nom));
    table->NomTable = nom;
    // The rule exists only if the table is multi-user in the present description; otherwise a
    // stored multi-user formula is not read. An empty formula leaves the rule at its default,
    // exact copy.
    if (table->RegleMultiUsers) {
        table->RegleMultiUsers->NouvelleValeur = bloc.LitParametre("FmlMultiUsersADupliquer");
        if (!table->RegleMultiUsers->NouvelleValeur.empty())
            table->RegleMultiUsers->TypeDuplication = type_duplication::NouvelleValeur;
    }
    LitRegles(bloc, "Champ", true, table->ChampsDupliques);
    LitModifications(bloc, "Init", table->ChampsInitiaux);
    for (const auto& e : bloc.Enfants)
        if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == BlocTable)
            table->TablesDependantes.push_back(LitTable(*b, table.get()));
    return table;
}

} // namespace

TStrChampADupliquerException* ChercheRegle(const TListeReglesDuplication& regles, std::string_view champ)
{
    return Cherche(regles, champ);
}

TStrChampOrigineAModifie* ChercheModification(const TListeModificationsOrigine& liste, std::string_view champ)
{
    return Cherche(liste, champ);
}

void RetireRegle(TListeReglesDuplication& regles, std::string_view champ)
{
    Retire(regles, champ);
}

void RetireModification(TListeModificationsOrigine& liste, std::string_view champ)
{
    Retire(liste, champ);
}

std::string LigneRegle(const TStrChampADupliquerException& regle)
{
    return regle.NomChamp + "=" +
           (regle.TypeDuplication == type_duplication::AucuneCopie ? std::string(Aucune) : regle.NouvelleValeur);
}

std::string LigneModification(const TStrChampOrigineAModifie& modification)
{
    return modification.NomChamp + "=" + modification.NouvelleValeur;
}

void LitRegles(const TtplBlocQRB& bloc, std::string_view racine, bool aucuneLue, TListeReglesDuplication& regles)
{
    LitLignes(bloc, racine, [&](std::string champ, std::string valeur) {
        // Rules already in the list before the call win over stored lines for the same field.
        if (ChercheRegle(regles, champ))
            return;
        auto regle = std::make_unique<TStrChampADupliquerException>();
        regle->NomChamp = std::move(champ);
        // With aucuneLue false the word is kept as an ordinary formula text.
        if (aucuneLue && valeur == Aucune) {
            regle->TypeDuplication = type_duplication::AucuneCopie;
        } else {
            regle->TypeDuplication = type_duplication::NouvelleValeur;
            regle->NouvelleValeur = std::move(valeur);
        }
        regles.push_back(std::move(regle));
    });
}

void LitModifications(const TtplBlocQRB& bloc, std::string_view racine, TListeModificationsOrigine& liste)
{
    LitLignes(bloc, racine, [&](std::string champ, std::string valeur) {
        if (!ChercheModification(liste, champ))
            liste.push_back(std::make_unique<TStrChampOrigineAModifie>(
                TStrChampOrigineAModifie{std::move(champ), std::move(valeur)}));
    });
}

void EcritRegles(TtplBlocQRB& bloc, std::string_view racine, const TListeReglesDuplication& regles)
{
    SupprimeSerieNumerotee(bloc, racine);
    for (size_t i = 0; i < regles.size(); ++i)
        bloc.EcritParametre(CleNumerotee(racine, i + 1), LigneRegle(*regles[i]));
}

bool TableMultiUsers(std::string_view nom)
{
    return TableMultiUsers(GestionnaireBDD, nom);
}

TStrTableADupliquer::TStrTableADupliquer(TStrTableADupliquer* parente, bool multiUsers) : TableParente(parente)
{
    // A non-null rule is what marks the node as multi-user for LitTable and EcritTableDupliquee;
    // its field name stays empty.
    if (multiUsers)
        RegleMultiUsers = std::make_unique<TStrChampADupliquerException>();
}

TStrTableADupliquer::TStrTableADupliquer(const TStrTableADupliquer& source, TStrTableADupliquer* parente)
    : TableParente(parente), NomTable(source.NomTable)
{
    for (const auto& r : source.ChampsDupliques)
        ChampsDupliques.push_back(std::make_unique<TStrChampADupliquerException>(*r));
    for (const auto& m : source.ChampsInitiaux)
        ChampsInitiaux.push_back(std::make_unique<TStrChampOrigineAModifie>(*m));
    if (source.RegleMultiUsers)
        RegleMultiUsers = std::make_unique<TStrChampADupliquerException>(*source.RegleMultiUsers);
    // Passing this makes the copied dependants point into the new tree rather than back to the
    // source. Entries are dereferenced unchecked here and above, so the lists must hold no null
    // pointer.
    for (const auto& t : source.TablesDependantes)
        TablesDependantes.push_back(std::make_unique<TStrTableADupliquer>(*t, this));
}

TStrChampADupliquerException* TStrTableADupliquer::ChercheChampDuplique(std::string_view champ) const
{
    return ChercheRegle(ChampsDupliques, champ);
}

TStrChampOrigineAModifie* TStrTableADupliquer::ChercheChampInitial(std::string_view champ) const
{
    return ChercheModification(ChampsInitiaux, champ);
}

std::unique_ptr<TStrTableADupliquer> ConstruitTableDupliquee(std::string_view nom,
                                                             const TGestionnaireStructureTBL& foret)
{
    auto base = std::make_unique<TStrTableADupliquer>(nullptr, TableMultiUsers(nom));
    base->NomTable = std::string(nom);
    // Only the first root of that name is used; when none matches, the base is returned without
    // dependants. The base keeps the caller's spelling of the name, the dependants that of the
    // forest.
    for (const auto& racine : foret.Racines)
        if (plat::EgalSansCasse(racine->Nom, nom)) {
            std::vector<std::string> chemin;
            CopieDependants(*base, *racine, chemin);
            break;
        }
    return base;
}

std::unique_ptr<TStrTableADupliquer> LitTablesDupliquees(const TtplBlocQRB& bloc)
{
    std::unique_ptr<TStrTableADupliquer> base;
    for (const auto& e : bloc.Enfants)
        if (const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == BlocTable)
            base = LitTable(*b, nullptr);
    return base;
}

void EcritTableDupliquee(TtplBlocQRB& parent, const TStrTableADupliquer& table, bool avecDependants)
{
    parent.Enfants.push_back(std::make_unique<TtplBlocQRB>(BlocTable, parent.Document, &parent));
    // Refers to the block itself, not to the vector slot, so it stays valid if parent.Enfants
    // grows later.
    auto& bloc = static_cast<TtplBlocQRB&>(*parent.Enfants.back());
    bloc.EcritParametre("TableBDD", table.NomTable);
    // Multi-user status is checked again because the description may differ from the one the rule
    // was created under. An exact copy has no formula and writes nothing, which LitTable reads
    // back as an exact copy.
    if (table.RegleMultiUsers && !table.RegleMultiUsers->NouvelleValeur.empty() && TableMultiUsers(table.NomTable))
        bloc.EcritParametre("FmlMultiUsersADupliquer", table.RegleMultiUsers->NouvelleValeur);
    EcritRegles(bloc, "Champ", table.ChampsDupliques);
    // The block is new, so there is no older "Init" series to remove first.
    for (size_t i = 0; i < table.ChampsInitiaux.size(); ++i)
        bloc.EcritParametre(CleNumerotee("Init", i + 1), LigneModification(*table.ChampsInitiaux[i]));
    if (avecDependants)
        for (const auto& t : table.TablesDependantes)
            EcritTableDupliquee(bloc, *t, true);
}

bool AssureChampsRecurrences(TTableBDD& table, const std::string& codeLangue)
{
    struct Serie {
        std::string_view nom, type, taille, cle, libelle;
    };
    const Serie series[] = {{"SYS_ID_RECURRENCES", "A", "32", "I", textes::taches::LibelleIdRecurrences},
                            {"SYS_PARAMETRES_RECURRENCES", "L", "", "", textes::taches::LibelleParametresRecurrences}};
    bool ajoute = false;
    for (const Serie& s : series) {
        const std::string nom = table.Nom + "." + std::string(s.nom);
        // A field of that name is left untouched even if its type or size differs, so a second
        // call adds nothing and returns false.
        if (table.ChercheChamp(nom))
            continue;
        auto champ = std::make_unique<TChampBDD>(&table);
        champ->Nom = nom;
        champ->Type = s.type;
        // Size and key are set only when the row gives one; otherwise the new field keeps the
        // defaults of TChampBDD.
        if (!s.taille.empty())
            champ->Taille = s.taille;
        if (!s.cle.empty())
            champ->Cle = s.cle;
        champ->Textes.push_back(std::make_unique<TBDDTexteEnClair>(codeLangue, std::string(s.libelle), std::string()));
        table.Champs.push_back(std::move(champ));
        ajoute = true;
    }
    return ajoute;
}
