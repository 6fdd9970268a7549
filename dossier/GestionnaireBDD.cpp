/*
 * Keeps the description of a database in memory and answers questions about it: lookups, deep
 * copies, comparisons, sorted field lists and an index of which tables refer to which. The manager
 * owns the tables, a table owns its fields, and a field points back to its table, so copying or
 * replacing fields must set that pointer again. Lookups return borrowed pointers that die with the
 * object they name. Table and field lookups ignore case, while site keys and language codes must
 * match exactly. The link index is derived from the field names: RemplaceTables rebuilds it, but
 * after a direct change to Tables or Champs ConstruitLiens has to be called.
 */
#include "dossier/GestionnaireBDD.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/Rognage.h"
#include "dossier/ParamLangues.h"
#include "dossier/Textes.h"
#include "platform/CodePage.h"

TGestionnaireBDD* GestionnaireBDD = nullptr;

namespace {

bool ContientLettre(const std::optional<std::string>& lettres, const std::string& type)
{
    // The optional is read without a test, so callers check it first. An empty type is refused
    // explicitly because find("") succeeds at position 0 and would match every list.
    return !type.empty() && lettres->find(type) != std::string::npos;
}

std::string Trim(std::string_view s)
{
    return std::string(Rogne(s));
}

// One item of a table list: the table name and its alias (empty without " AS ").
struct ElementListeTables {
    std::string table;
    std::string alias;
};

// "clients AS c" gives table "clients" and alias "c"; p + 4 steps over the four characters of " AS
// ". The separator is matched in capitals only.
ElementListeTables DecoupeElement(const std::string& element)
{
    const size_t p = element.find(" AS ");
    if (p == std::string::npos)
        return {element, std::string()};
    return {Trim(std::string_view(element).substr(0, p)), Trim(std::string_view(element).substr(p + 4))};
}

// The upper-case full name, its table part replaced by the alias when there is one.
std::string NomAvecAlias(const TChampBDD& c, const std::string& alias)
{
    std::string nom = c.DonneNomMajuscules();
    if (alias.empty())
        return nom;
    // With alias "C", "CLIENTS.NOM" becomes "C.NOM"; a name without "." is kept whole behind the
    // alias.
    const size_t p = nom.find('.');
    return alias + "." + (p == std::string::npos ? nom : nom.substr(p + 1));
}

// Strictly less, so two equal names give false both ways, as std::sort requires.
bool CompareNoms(const std::string& a, const std::string& b)
{
    return plat::CompareOctets(a, b) < 0;
}

} // namespace

// --- TBDDTexteEnClair

TBDDTexteEnClair::TBDDTexteEnClair(std::string codeLangue, std::string texte, std::string texteUTF8)
    : CodeLangue(std::move(codeLangue)), Texte(std::move(texte)), TexteUTF8(std::move(texteUTF8))
{
    if (CodeLangue == std::string_view("GB"))
        CodeLangue = "EN";
}

TBDDTexteEnClair::TBDDTexteEnClair(std::string_view codeLangue, std::string_view texte)
    : CodeLangue(codeLangue == "GB" ? std::string_view("EN") : codeLangue), Texte(texte)
{
}

// Repeats the "GB" change because CodeLangue is public and may have been assigned directly. The
// defaulted assignment operator copies the code as it stands.
TBDDTexteEnClair::TBDDTexteEnClair(const TBDDTexteEnClair& autre)
    : CodeLangue(autre.CodeLangue == "GB" ? std::string("EN") : autre.CodeLangue),
      Texte(autre.Texte),
      TexteUTF8(autre.TexteUTF8)
{
}

// Deep copy: each label is a new object owned by the result. Null entries are dropped, so the copy
// can be shorter than the source.
static TListeTextes CopieTextes(const TListeTextes& source)
{
    TListeTextes copie;
    copie.reserve(source.size());
    for (const auto& t : source)
        if (t)
            copie.push_back(std::make_unique<TBDDTexteEnClair>(*t));
    return copie;
}

// Labels are compared position by position, so the same labels in another order count as
// different. Neither list may hold a null entry.
static bool MemesTextes(const TListeTextes& a, const TListeTextes& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(*a[i] == *b[i]))
            return false;
    return true;
}

// First label whose code matches exactly, or null. Since the constructors store "GB" as "EN",
// asking for "GB" does not find such a label.
static TBDDTexteEnClair* ChercheTexte(const TListeTextes& textes, std::string_view code)
{
    for (const auto& t : textes)
        if (t && t->CodeLangue == code)
            return t.get();
    return nullptr;
}

// --- TChampBDD

TChampBDD::TChampBDD(TTableBDD* table) : Table(table) {}

// The owner comes from the caller, not from the source, so that the copy never points to the
// source's table by accident. A member added to the class must be added here and in MemeContenu,
// or copies lose it and comparisons overlook it.
TChampBDD::TChampBDD(const TChampBDD& s, TTableBDD* table)
    : Nom(s.Nom), Type(s.Type), Taille(s.Taille), Cle(s.Cle), SuppressionParParent(s.SuppressionParParent),
      TypeNum(s.TypeNum), SymboleMonetaire(s.SymboleMonetaire), SymboleDevant(s.SymboleDevant),
      NbDecimales(s.NbDecimales), TypeAlpha(s.TypeAlpha), Table(table), Textes(CopieTextes(s.Textes)),
      FichierQRBAide(s.FichierQRBAide), CleAide(s.CleAide), MotPasseChiffre(s.MotPasseChiffre),
      Requete(s.Requete), TypeVirtuel(s.TypeVirtuel), FormatMemoHTML(s.FormatMemoHTML),
      MemoGrandeTaille(s.MemoGrandeTaille)
{
}

std::string TChampBDD::DonneNomCourt() const
{
    const size_t p = Nom.find('.');
    return p == std::string::npos ? Nom : Nom.substr(p + 1);
}

std::string TChampBDD::DonneNomMajuscules() const
{
    return plat::MajusculesAnsi(Nom);
}

// The type letters are matched in capitals; "N" and "R" share one label, and an unknown letter
// gives an empty text.
std::string TChampBDD::DonneLibelleType(std::string_view type)
{
    namespace t = textes::dossier;
    if (type == "A")
        return std::string(t::TypeAlphaNumerique);
    if (type == "N" || type == "R")
        return std::string(t::TypeNumerique);
    if (type == "D")
        return std::string(t::TypeDate);
    if (type == "H")
        return std::string(t::TypeHeure);
    if (type == "T")
        return std::string(t::TypeDateHeure);
    if (type == "M")
        return std::string(t::TypeMemo);
    if (type == "B")
        return std::string(t::TypeBooleen);
    if (type == "V")
        return std::string(t::TypeVirtuel);
    if (type == "L")
        return std::string(t::TypeFichierEncapsule);
    return std::string();
}

TBDDTexteEnClair* TChampBDD::ChercheTexteEnClair(std::string_view codeLangue) const
{
    return ChercheTexte(Textes, codeLangue);
}

bool TChampBDD::EstAgregat() const
{
    if (Type != "V")
        return false;
    const std::string requete = plat::MajusculesAnsi(Requete);
    // SELECT is tested before the aggregate words because a subquery may hold an aggregate of its
    // own: "SUM(PRIX)" is an aggregate, "(SELECT MAX(PRIX) FROM ...)" is not.
    if (requete.find("SELECT") != std::string::npos)
        return false;
    for (const char* mot : {"COUNT", "SUM", "MAX", "MIN", "AVG"})
        if (requete.find(mot) != std::string::npos)
            return true;
    return false;
}

// The owner is left out here so that fields of two different tables can be equal;
// TTableBDD::MemeContenu checks the owners itself.
bool TChampBDD::MemeContenu(const TChampBDD& a) const
{
    return Nom == a.Nom && Type == a.Type && Taille == a.Taille && Cle == a.Cle &&
           SuppressionParParent == a.SuppressionParParent && TypeNum == a.TypeNum &&
           SymboleMonetaire == a.SymboleMonetaire && SymboleDevant == a.SymboleDevant &&
           NbDecimales == a.NbDecimales && TypeAlpha == a.TypeAlpha && MemesTextes(Textes, a.Textes) &&
           FichierQRBAide == a.FichierQRBAide && CleAide == a.CleAide && MotPasseChiffre == a.MotPasseChiffre &&
           Requete == a.Requete && TypeVirtuel == a.TypeVirtuel && FormatMemoHTML == a.FormatMemoHTML &&
           MemoGrandeTaille == a.MemoGrandeTaille;
}

// "Clients.nom" gives "clients.NOM". The field itself is not changed.
std::string NormaliseNomChamp(const TChampBDD& champ)
{
    TExplodeToArray parties(champ.Nom, ".");
    return plat::MinusculesAnsi(parties.DonneElement(0)) + "." + plat::MajusculesAnsi(parties.DonneElement(1));
}

void ChangeTableDuChamp(TChampBDD& champ, std::string_view nouvelleTable)
{
    // A name without "." is a bare field name and only gets the prefix; the split below would take
    // it for the table part and lose it.
    if (champ.Nom.find('.') == std::string::npos) {
        champ.Nom = std::string(nouvelleTable) + "." + champ.Nom;
        return;
    }
    TExplodeToArray parties(champ.Nom, ".");
    champ.Nom = std::string(nouvelleTable) + "." + parties.DonneElement(1);
}

// --- TTableBDD

TTableBDD::TTableBDD(std::string nom) : Nom(std::move(nom)) {}

// Deep copy in which each new field is given this table as owner. As ClePrimaire is not copied,
// MemeContenu is false between a table that has one and its copy.
TTableBDD::TTableBDD(const TTableBDD& s)
    : Nom(s.Nom), Numero(s.Numero), AccesPublicAutorise(s.AccesPublicAutorise), TypeMultiUsers(s.TypeMultiUsers),
      ModifiableUsersViewers(s.ModifiableUsersViewers), Moteur(s.Moteur), Textes(CopieTextes(s.Textes))
{
    Champs.reserve(s.Champs.size());
    for (const auto& c : s.Champs)
        if (c)
            Champs.push_back(std::make_unique<TChampBDD>(*c, this));
    for (const auto& t : s.Triggers)
        if (t)
            Triggers.push_back(std::make_unique<TTriggerBDD>(*t));
    if (s.Notification)
        Notification = std::make_unique<TParamNotificationBDD>(*s.Notification);
}

TTableBDD::~TTableBDD() = default;

TChampBDD* TTableBDD::ChercheChamp(std::string_view nomComplet) const
{
    for (const auto& c : Champs)
        if (c && plat::EgalSansCasse(c->Nom, nomComplet))
            return c.get();
    return nullptr;
}

TBDDTexteEnClair* TTableBDD::ChercheTexteEnClair(std::string_view codeLangue) const
{
    return ChercheTexte(Textes, codeLangue);
}

// The table owns the new field. The returned pointer survives later additions, since the vector
// moves only its unique_ptr elements, but not RemplaceChamps.
TChampBDD* TTableBDD::AjouteChamp(std::string_view descripteur)
{
    Champs.push_back(std::make_unique<TChampBDD>(this, descripteur, false));
    return Champs.back().get();
}

TChampBDD* TTableBDD::AjouteChampUTF8(std::string_view descripteur)
{
    Champs.push_back(std::make_unique<TChampBDD>(this, descripteur, true));
    return Champs.back().get();
}

// The previous fields are destroyed, so pointers obtained from ChercheChamp or AjouteChamp must
// not be used afterwards.
void TTableBDD::RemplaceChamps(TListeChamps champs)
{
    Champs = std::move(champs);
    // Nulls go first because the loop below, the sort and the comparisons dereference each entry
    // without a test.
    std::erase(Champs, nullptr);
    // The fields may have been built for another table, so their owner is set again.
    for (auto& c : Champs)
        c->Table = this;
}

void TTableBDD::RemplaceTriggers(TListeTriggers triggers)
{
    Triggers = std::move(triggers);
    std::erase(Triggers, nullptr);
}

void TTableBDD::RemplaceTextes(TListeTextes textes)
{
    Textes = std::move(textes);
    std::erase(Textes, nullptr);
}

void TTableBDD::TrieChamps()
{
    // Sorting moves the owning pointers and not the fields, so a TChampBDD pointer held elsewhere
    // stays valid. The order depends on case.
    std::sort(Champs.begin(), Champs.end(), [](const auto& a, const auto& b) { return CompareNoms(a->Nom, b->Nom); });
}

// One of the four names is enough. It is sought inside Nom because Nom also carries the table
// part, and in capitals only.
bool TTableBDD::ContientChampsCarte() const
{
    for (const auto& c : Champs)
        for (const char* mot : {"SYS_MAP_LATITUDE", "SYS_MAP_LONGITUDE", "SYS_MAP_ADRESSE_GEOCODEE",
                                "SYS_MAP_QUALITE_GEOCODAGE"})
            if (c->Nom.find(mot) != std::string::npos)
                return true;
    return false;
}

bool TTableBDD::MemeContenu(const TTableBDD& a) const
{
    // Comparing the sizes here lets the loops below use one index for both tables.
    if (Nom != a.Nom || ClePrimaire != a.ClePrimaire || Numero != a.Numero ||
        AccesPublicAutorise != a.AccesPublicAutorise || TypeMultiUsers != a.TypeMultiUsers ||
        ModifiableUsersViewers != a.ModifiableUsersViewers || Moteur != a.Moteur ||
        !MemesTextes(Textes, a.Textes) || Champs.size() != a.Champs.size() || Triggers.size() != a.Triggers.size() ||
        static_cast<bool>(Notification) != static_cast<bool>(a.Notification))
        return false;
    // Past the test above, both notifications exist or neither does, so one check covers both
    // dereferences.
    if (Notification && !(*Notification == *a.Notification))
        return false;
    // Also demands that each field point back to its own table, so a field with a wrong owner
    // makes the tables differ. Order counts here too.
    for (size_t i = 0; i < Champs.size(); ++i)
        if (!Champs[i]->MemeContenu(*a.Champs[i]) || Champs[i]->Table != this || a.Champs[i]->Table != &a)
            return false;
    for (size_t i = 0; i < Triggers.size(); ++i)
        if (!(*Triggers[i] == *a.Triggers[i]))
            return false;
    return true;
}

// --- TBddTablesAvecLiens

TBddTablesAvecLiens::TBddTablesAvecLiens(std::string table)
    : Table(std::move(table)), TablesLiees(std::make_unique<TListeStrings>(false))
{
}

// Defined here, where TListeStrings is complete: the header only declares that class, and
// unique_ptr needs the full type to delete it.
TBddTablesAvecLiens::~TBddTablesAvecLiens() = default;

// --- TGestionnaireBDD

TGestionnaireBDD::TGestionnaireBDD(std::string nomDossier) : NomDossier(std::move(nomDossier)) {}

TGestionnaireBDD::~TGestionnaireBDD()
{
    // Only the manager the global points to resets it, so destroying another instance leaves the
    // current one reachable.
    if (GestionnaireBDD == this)
        GestionnaireBDD = nullptr;
}

TTableBDD* TGestionnaireBDD::ChercheTable(std::string_view nom, const TListeTables* liste) const
{
    // An alias is cut off before the search, so "clients AS c" finds the table "clients".
    const size_t as = nom.find(" AS ");
    if (as != std::string_view::npos)
        nom = nom.substr(0, as);
    for (const auto& t : liste ? *liste : Tables)
        if (t && plat::EgalSansCasse(t->Nom, nom))
            return t.get();
    return nullptr;
}

TChampBDD* TGestionnaireBDD::ChercheChamp(std::string_view nomComplet) const
{
    TExplodeToArray parties(nomComplet, ".");
    // Both parts are needed: the first picks the table, then the full name is compared with the
    // Nom of its fields.
    if (parties.DonneElement(0).empty() || parties.DonneElement(1).empty())
        return nullptr;
    const TTableBDD* table = ChercheTable(parties.DonneElement(0));
    return table ? table->ChercheChamp(nomComplet) : nullptr;
}

TParamSiteWeb* TGestionnaireBDD::ChercheSite(std::string_view nomCle) const
{
    for (const auto& s : Sites)
        if (s && s->NomCle == nomCle)
            return s.get();
    return nullptr;
}

// The first flagged site wins; null when no site is local, which callers must expect.
TParamSiteWeb* TGestionnaireBDD::ChercheSiteLocal() const
{
    for (const auto& s : Sites)
        if (s && s->ConnexionLocaleParametrage)
            return s.get();
    return nullptr;
}

// Calls f(table, alias) for every item of "t1;t2 AS a" that names a table.
template <class F>
static void PourChaqueTableListee(const TGestionnaireBDD& bdd, std::string_view tables, F&& f)
{
    // An item whose table is unknown is passed over without any sign to the caller.
    TExplodeToArray elements(tables, ";");
    for (int i = 0; i < elements.DonneNombre(); ++i) {
        const ElementListeTables el = DecoupeElement(elements.DonneElement(i));
        if (const TTableBDD* table = bdd.ChercheTable(el.table))
            f(*table, el.alias);
    }
}

void TGestionnaireBDD::ListeChamps(TListeStrings& destination, std::string_view tables,
                                   const std::optional<std::string>& typesExclus, bool nomCourt,
                                   const std::optional<std::string>& typesGardes) const
{
    // The alias is put in capitals here, whereas ListeChampsDetailles uses it as written.
    PourChaqueTableListee(*this, tables, [&](const TTableBDD& table, const std::string& alias) {
        for (const auto& c : table.Champs) {
            if (typesExclus && ContientLettre(typesExclus, c->Type))
                continue;
            // std::nullopt keeps every type, but an empty text keeps none, since no letter can be
            // found in it. A field with an empty type is dropped by this filter and kept by the
            // exclusion above.
            if (typesGardes && !ContientLettre(typesGardes, c->Type))
                continue;
            destination.Ajoute(nomCourt ? c->DonneNomCourt() : NomAvecAlias(*c, plat::MajusculesAnsi(alias)));
        }
    });
    // The destination is not emptied first, so entries already in it are sorted along with the new
    // ones.
    destination.TrieCroissant();
}

void TGestionnaireBDD::ListeChampsDetailles(TListeTabStrings& destination, std::string_view tables,
                                            bool lettreBrute, const std::optional<std::string>& typesExclus,
                                            bool indexesSeulement) const
{
    PourChaqueTableListee(*this, tables, [&](const TTableBDD& table, const std::string& alias) {
        for (const auto& c : table.Champs) {
            // Keeps the fields whose Cle is "I", "U" or "P"; the default "N" is left out.
            if (indexesSeulement && c->Cle != "I" && c->Cle != "U" && c->Cle != "P")
                continue;
            if (typesExclus && ContientLettre(typesExclus, c->Type))
                continue;
            // The query cell is filled for virtual fields only, and the last cell takes the first
            // label in whatever language it is.
            destination.AjouteLigne(NomAvecAlias(*c, alias),
                                    lettreBrute ? c->Type : TChampBDD::DonneLibelleType(c->Type),
                                    c->Type == "V" ? c->Requete : std::string(),
                                    c->Textes.empty() ? std::string() : c->Textes.front()->Texte);
        }
    });
    destination.TrieCroissant();
}

void TGestionnaireBDD::TrieTables()
{
    // Only the order in the vector changes: the Numero of each table and pointers to tables stay
    // as they were.
    std::sort(Tables.begin(), Tables.end(), [](const auto& a, const auto& b) { return CompareNoms(a->Nom, b->Nom); });
}

void TGestionnaireBDD::VideProcedures()
{
    Procedures.clear();
}

// Adds to the entry of the referenced table, found ignoring case, or creates one that keeps the
// spelling of this first call. A null list means Liens.
void TGestionnaireBDD::AjouteLien(std::string_view tableReferencee, std::string_view tableLiante, TListeLiens* liste)
{
    TListeLiens& l = liste ? *liste : Liens;
    for (auto& e : l) {
        if (e && plat::EgalSansCasse(e->Table, tableReferencee)) {
            e->TablesLiees->Ajoute(tableLiante);
            return;
        }
    }
    auto entree = std::make_unique<TBddTablesAvecLiens>(std::string(tableReferencee));
    entree->TablesLiees->Ajoute(tableLiante);
    l.push_back(std::move(entree));
}

void TGestionnaireBDD::VideLiens()
{
    Liens.clear();
}

void TGestionnaireBDD::ConstruitLiens()
{
    // Starting from nothing makes the rebuild repeatable, but links added to Liens by hand through
    // AjouteLien are lost unless a field implies them.
    VideLiens();
    // Entries by upper-case name: the one AjouteLien would find.
    std::unordered_map<std::string, TBddTablesAvecLiens*> entrees;
    for (const auto& t : Tables) {
        for (const auto& c : t->Champs) {
            const size_t point = c->Nom.find('.');
            // A view into the field's name, not a copy; it holds because no name changes during
            // the loop.
            const std::string_view court =
                point == std::string::npos ? std::string_view(c->Nom) : std::string_view(c->Nom).substr(point + 1);
            if (!court.starts_with("PID_"))
                continue;
            // Drops the four characters of "PID_": in table "commandes", the field
            // "commandes.PID_CLIENTS" gives "CLIENTS", and "commandes" is added to that entry.
            // Whether such a table exists is not checked.
            const std::string_view reference = court.substr(4);
            // A table that refers to itself is not listed among its own dependants.
            if (plat::EgalSansCasse(reference, t->Nom))
                continue;
            // operator[] creates a null pointer for a new name, and the reference lets the
            // assignment below fill that same map slot.
            TBddTablesAvecLiens*& entree = entrees[plat::MajusculesAnsi(reference)];
            if (!entree) {
                Liens.push_back(std::make_unique<TBddTablesAvecLiens>(std::string(reference)));
                // The raw pointer stays good while Liens grows, because the vector relocates the
                // unique_ptr elements and not the entries they own.
                entree = Liens.back().get();
            }
            entree->TablesLiees->Ajoute(t->Nom);
        }
    }
}

// Procedures and Liens are not touched. The index holds names and not pointers, so nothing in it
// dangles, but it describes the former tables until the next ConstruitLiens.
void TGestionnaireBDD::Vide()
{
    Tables.clear();
    Sites.clear();
}

void TGestionnaireBDD::RemplaceTables(TListeTables tables)
{
    Tables = std::move(tables);
    // Nulls must be gone before ConstruitLiens, which dereferences each table.
    std::erase(Tables, nullptr);
    ConstruitLiens();
}

// Pointers from ChercheSite and ChercheSiteLocal die with the old list. The link index does not
// depend on the sites and needs no rebuild.
void TGestionnaireBDD::RemplaceSites(TListeSites sites)
{
    Sites = std::move(sites);
    std::erase(Sites, nullptr);
}
