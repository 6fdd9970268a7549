/*
 * Works out what the data wizards can offer and turns the user's choices into the pieces of a
 * formula call. One group of functions walks the document's blocks and the database to collect
 * lists, contexts, zones and fields; the Compose functions then hand pieces to a TCompositionAppel
 * in a fixed order, with messages for missing entries. A mode from 1 to 4 links both sides for
 * lookups, counts and totals: ChampsOfferts uses it to pick the source of the fields and
 * ComposeDonnees to shape the call. No state is kept between calls, and null document or database
 * pointers are tested before use.
 */
#include "formula/AssistantsDonnees.h"
#include "formula/AssistantsFormules.h"
#include "qrb/TypesTraitement.h"

#include <algorithm>

#include "base/Chaines.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"

namespace {
using namespace plat::litteraux;

constexpr std::string_view TableCibleObligatoire = "Nom table cible obligatoire";
constexpr std::string_view ListeCibleObligatoire = "Nom liste cible obligatoire";
constexpr std::string_view FormulaireCibleObligatoire = "Nom formulaire multi-lignes cible obligatoire";
constexpr std::string_view ChampCibleObligatoire = "Nom champ cible obligatoire";
constexpr std::string_view ContexteObligatoire = "Nom contexte obligatoire";

// A field of type "V" is judged by its TypeVirtuel: 2 counts as numeric here and 1 as alphanumeric
// in the next function. With another value it is neither, and only SorteChamps::Tous keeps it.
bool EstNumerique(const TChampBDD& c)
{
    return c.Type == "N" || (c.Type == "V" && c.TypeVirtuel == 2);
}

bool EstAlphanumerique(const TChampBDD& c)
{
    return c.Type == "A" || (c.Type == "V" && c.TypeVirtuel == 1);
}

bool Garde(const TChampBDD& c, SorteChamps sorte)
{
    switch (sorte) {
    case SorteChamps::Tous: return true;
    case SorteChamps::Numeriques: return EstNumerique(c);
    case SorteChamps::Alphanumeriques: return EstAlphanumerique(c);
    // The two letter kinds look at the declared type alone, so "V" fields are left out even when
    // their TypeVirtuel would make them numeric or alphanumeric.
    case SorteChamps::LettreA: return c.Type == "A";
    case SorteChamps::LettreN: return c.Type == "N";
    }
    // Reached only by a value outside the cases above; it keeps nothing.
    return false;
}

// Keeps the order of first appearance. The comparison is exact, so names differing in case count
// as two, which is why most callers pass names already in capitals.
void AjouteUnique(std::vector<std::string>& liste, std::string texte)
{
    if (std::find(liste.begin(), liste.end(), texte) == liste.end())
        liste.push_back(std::move(texte));
}

// Empty pieces are kept: "A;;B" gives A, an empty text and B, and an empty text gives one empty
// piece. ChampsDesTables skips the empty ones.
std::vector<std::string> Decoupe(std::string_view texte)
{
    std::vector<std::string> parts;
    size_t debut = 0;
    // The bound is inclusive so that a trailing ';' yields its last empty piece. With "A;" the
    // second turn starts at 2, the size of the text, where substr is still valid; the start then
    // becomes 3 and the loop ends.
    while (debut <= texte.size()) {
        // When no ';' is left, find returns npos, and min brings it back to the end of the text.
        const size_t fin = std::min(texte.find(';', debut), texte.size());
        parts.emplace_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return parts;
}

// Identifiers of the zones of a block (value zones, labels when asked), in order.
std::vector<std::string> Zones(const TtplBlocQRB* bloc, bool avecLibelles)
{
    // A null block gives an empty list, and callers count on it: they pass the result of Contexte
    // straight in without testing it.
    std::vector<std::string> ids;
    if (!bloc)
        return ids;
    TListeTabStrings table;
    bloc->RecenseZones(table, avecLibelles, false, false, false);
    for (int i = 0; i < table.DonneNombre(); ++i)
        if (const std::string* id = table.DonneCellule(i, 0))
            ids.push_back(*id);
    return ids;
}

// Private-virtual-query rows of a block: identifier and query type letter.
std::vector<std::pair<std::string, std::string>> RequetesVirtuelles(const TtplBlocQRB* bloc)
{
    std::vector<std::pair<std::string, std::string>> lignes;
    if (!bloc)
        return lignes;
    TListeTabStrings table;
    TtplBlocQRB::RecenseRequetesVirtuelles(bloc, table, false);
    for (int i = 0; i < table.DonneNombre(); ++i) {
        const std::string* id = table.DonneCellule(i, 0);
        const std::string* type = table.DonneCellule(i, 1);
        // A row with no type cell is kept with an empty type, which later matches neither "N" nor
        // "A".
        if (id)
            lignes.emplace_back(*id, type ? *type : std::string());
    }
    return lignes;
}

// Returns a pointer into the given vector, so it holds only while that vector lives unchanged.
// Null means that the zone is not a virtual query, which is different from a query whose type is
// empty.
const std::string* TypeRequete(const std::vector<std::pair<std::string, std::string>>& requetes, std::string_view id)
{
    for (const auto& [zone, type] : requetes)
        if (zone == id)
            return &type;
    return nullptr;
}

// Gives null for a missing database, an empty identifier or an unknown field, so callers need a
// single test.
const TChampBDD* Champ(const TGestionnaireBDD* bdd, std::string_view id)
{
    return bdd && !id.empty() ? bdd->ChercheChamp(id) : nullptr;
}

std::string TablesDuTraitement(const TStructureQRB* document, const TtplBlocQRB* traitement)
{
    return document && traitement ? document->LitConfig(traitement, "TableBDD") : std::string();
}

// Finds the first context whose NomCle is exactly the given name. Sub-blocks are asked for by rank
// until the document returns null, which ends the search.
const TtplBlocQRB* Contexte(const TStructureQRB* document, const TtplBlocQRB* traitement, std::string_view nom)
{
    if (!document || !traitement)
        return nullptr;
    for (int n = 0; const TtplBlocQRB* c = document->TrouveSousBloc(traitement, "tpl_contexte", n); ++n)
        if (document->LitConfig(c, "NomCle") == nom)
            return c;
    return nullptr;
}

// Writes `optionnels` (text, written) after the mandatory pieces: each up to the last written.
void AjouteOptionnels(TCompositionAppel& appel, const std::vector<std::pair<std::string, bool>>& optionnels)
{
    // Stays at -1 when nothing is to be written, and the second loop then does not run. Otherwise
    // unwritten pieces before the last written one still go out to hold their place: with only the
    // third of four written, the call gets the first three, and the fourth is dropped.
    int dernier = -1;
    for (int i = 0; i < static_cast<int>(optionnels.size()); ++i)
        if (optionnels[static_cast<size_t>(i)].second)
            dernier = i;
    for (int i = 0; i <= dernier; ++i)
        appel.Ajoute(optionnels[static_cast<size_t>(i)].first);
}

// Mode 2 has no target of its own and its callers do not ask for a message; anything other than 1
// or 3 gets the form's message, meant for mode 4.
std::string_view MessageCible(int mode)
{
    return mode == 1 ? TableCibleObligatoire : mode == 3 ? ListeCibleObligatoire : FormulaireCibleObligatoire;
}

} // namespace

// Takes table names separated by ';' and returns their fields in table order, then field order, in
// capitals. Unknown tables are skipped without a sign, and a table named twice gives its fields
// twice.
std::vector<std::string> ChampsDesTables(const TGestionnaireBDD* bdd, std::string_view tables, SorteChamps sorte)
{
    std::vector<std::string> champs;
    if (!bdd)
        return champs;
    for (const std::string& nom : Decoupe(tables)) {
        const TTableBDD* t = nom.empty() ? nullptr : bdd->ChercheTable(nom);
        if (!t)
            continue;
        for (const auto& c : t->Champs)
            if (Garde(*c, sorte))
                champs.push_back(c->DonneNomMajuscules());
    }
    return champs;
}

// --- Lookup, count and total

TCiblesDocument CiblesDocument(const TStructureQRB* document)
{
    TCiblesDocument cibles;
    if (!document)
        return cibles;
    for (const TtplBlocQRB* t : document->ListeBlocs("tpl_traitement")) {
        // Records the first processing block whatever its type; it stays unset when the document
        // has none.
        if (!cibles.PremierTraitement)
            cibles.PremierTraitement = t;
        const int type = t->DonneTypeTraitement();
        if (type == TRAITEMENT_LISTE_STANDARD)
            cibles.Listes.push_back(t->DonneNomCle());
        else if (type == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
            cibles.Formulaires.push_back(t->DonneNomCle());
    }
    return cibles;
}

TModesActifs ModesActifs(const TStructureQRB* document, bool ecran)
{
    TModesActifs m;
    // The array is indexed by the mode number itself, so the first useful slot is 1. Mode 1, the
    // database table, does not depend on the document and is open even without one.
    m.Actif[1] = true;
    // A printed document gets modes 1 and 2 only; the early return keeps lists and forms out
    // whatever the screen flag says.
    if (document && document->Impression) {
        m.Actif[2] = true;
        return m;
    }
    if (!ecran)
        return m;
    const TCiblesDocument cibles = CiblesDocument(document);
    // On screen, a mode is open only if the document has at least one target to offer for it.
    m.Actif[3] = !cibles.Listes.empty();
    m.Actif[4] = !cibles.Formulaires.empty();
    return m;
}

// Returns the names and blocks of the contexts whose type is empty or "1", leaving out the block
// given as exclu. The returned pointers belong to the document.
std::vector<std::pair<std::string, const TtplBlocQRB*>> ContextesNormaux(const TStructureQRB* document,
                                                                        const TtplBlocQRB* traitement,
                                                                        const TtplBlocQRB* exclu, int* total)
{
    std::vector<std::pair<std::string, const TtplBlocQRB*>> contextes;
    int n = 0;
    if (document && traitement)
        for (; const TtplBlocQRB* c = document->TrouveSousBloc(traitement, "tpl_contexte", n); ++n) {
            const std::string type = document->LitConfig(c, "TypeContexte");
            if ((type.empty() || type == "1") && c != exclu)
                contextes.emplace_back(document->LitConfig(c, "NomCle"), c);
        }
    // The total counts each context of the processing, including the excluded one and those of
    // other types, so it can be larger than the list. With three contexts, one of them excluded
    // and one of type "2", the list has one entry and the total is 3. The pointer may be null.
    if (total)
        *total = n;
    return contextes;
}

namespace {

// Mode 3: the zones of the list's first body block.
void ChampsListe(AssistantDonnees assistant, const TStructureQRB* document, const TtplBlocQRB* etape,
                 const TGestionnaireBDD* bdd, TChampsOfferts& offerts)
{
    const TtplBlocQRB* corps = document && etape ? document->TrouveSousBloc(etape, "tpl_bloc_corps", 0) : nullptr;
    if (!corps)
        return;
    // The queries are read from the whole step while the zones come from its body block, so a zone
    // of the body can be matched with a query declared elsewhere in the step.
    const auto requetes = RequetesVirtuelles(etape);
    for (const std::string& id : Zones(corps, true)) {
        // A zone is looked up as a database field first; only if that fails is it tried as a
        // virtual query, and a zone that is neither is dropped.
        if (const TChampBDD* c = Champ(bdd, id)) {
            // A lookup takes any field. A total puts numeric fields in Champs and type "A" fields
            // in Criteres. A count fails the first two tests, so it gets criteria only.
            if (assistant == AssistantDonnees::Cherche)
                AjouteUnique(offerts.Champs, c->DonneNomMajuscules());
            else if (assistant == AssistantDonnees::Total && EstNumerique(*c))
                AjouteUnique(offerts.Champs, c->DonneNomMajuscules());
            else if (c->Type == "A")
                AjouteUnique(offerts.Criteres, c->DonneNomMajuscules());
            continue;
        }
        const std::string* type = TypeRequete(requetes, id);
        if (!type)
            continue;
        // Capitals are applied after the search in the query list, because TypeRequete compares
        // the identifier as it is written in the document.
        std::string nom = plat::MajusculesAnsi(id);
        if (assistant == AssistantDonnees::Cherche)
            AjouteUnique(offerts.Champs, std::move(nom));
        else if (assistant == AssistantDonnees::Total && *type == "N")
            AjouteUnique(offerts.Champs, std::move(nom));
        else if (*type == "A")
            AjouteUnique(offerts.Criteres, std::move(nom));
    }
}

// Mode 4: the fields of one context, or of all contexts for the blank item.
void ChampsFormulaire(AssistantDonnees assistant, const TStructureQRB* document, const TtplBlocQRB* etape,
                      const TGestionnaireBDD* bdd, std::string_view contexte, TChampsOfferts& offerts)
{
    // A count in a form needs no field, so it gets empty lists.
    if (assistant == AssistantDonnees::Comptage || !document || !etape)
        return;
    // The blank choice merges the fields of the step's contexts; AjouteUnique drops a field that
    // appears in several of them. This path also reads label zones, which the named context below
    // does not.
    if (contexte.empty()) {
        for (int n = 0; const TtplBlocQRB* c = document->TrouveSousBloc(etape, "tpl_contexte", n); ++n)
            for (const std::string& id : Zones(c, true))
                if (const TChampBDD* ch = Champ(bdd, id))
                    if (assistant == AssistantDonnees::Cherche || ch->Type == "N")
                        AjouteUnique(offerts.Champs, ch->DonneNomMajuscules());
        return;
    }
    // An unknown context name gives a null block, then no zones, and the lists stay empty.
    for (const std::string& id : Zones(Contexte(document, etape, contexte), false)) {
        const TChampBDD* ch = Champ(bdd, id);
        if (assistant == AssistantDonnees::Cherche) {
            if (ch)
                AjouteUnique(offerts.Champs, ch->DonneNomMajuscules());
        } else if (ch) {
            if (EstNumerique(*ch))
                AjouteUnique(offerts.Champs, ch->DonneNomMajuscules());
        } else {
            // A zone unknown to the database can still be totalled if its format says it is
            // numeric. Only the part before the first ';' counts: "N;2" and "N" both pass, "A;N"
            // does not. Such a zone is offered under its identifier as written, without capitals.
            const std::string format = TtplBlocQRB::LitFormatZone(etape, id);
            if (format.substr(0, format.find(';')) == "N")
                AjouteUnique(offerts.Champs, id);
        }
    }
}

} // namespace

// Chooses the source of the fields by mode: 1 the tables named in cible, 2 the tables of the
// current processing, 3 a list and 4 a multi-line form, both found by the name in cible. An
// unknown mode returns empty lists with no preselection. The contexte argument matters in mode 4
// only.
TChampsOfferts ChampsOfferts(AssistantDonnees assistant, int mode, const TStructureQRB* document,
                             const TtplBlocQRB* traitement, const TGestionnaireBDD* bdd, std::string_view cible,
                             std::string_view contexte)
{
    TChampsOfferts offerts;
    const bool cherche = assistant == AssistantDonnees::Cherche;
    switch (mode) {
    case 1:
        if (cherche) {
            offerts.Champs = ChampsDesTables(bdd, cible, SorteChamps::Tous);
        } else {
            if (assistant == AssistantDonnees::Total)
                offerts.Champs = ChampsDesTables(bdd, cible, SorteChamps::Numeriques);
            // Criteria here include virtual fields with a TypeVirtuel of 1, while mode 2 keeps
            // only fields declared "A".
            offerts.Criteres = ChampsDesTables(bdd, cible, SorteChamps::Alphanumeriques);
            offerts.Preselection = assistant == AssistantDonnees::Comptage;
        }
        break;
    case 2: {
        const std::string tables = TablesDuTraitement(document, traitement);
        if (cherche) {
            offerts.Champs = ChampsDesTables(bdd, tables, SorteChamps::Tous);
        } else {
            if (assistant == AssistantDonnees::Total)
                offerts.Champs = ChampsDesTables(bdd, tables, SorteChamps::Numeriques);
            offerts.Criteres = ChampsDesTables(bdd, tables, SorteChamps::LettreA);
        }
        // Virtual queries come after the table fields, under their own identifiers and with no
        // check for duplicates. A count takes none of them, and a total only those of type "N".
        for (const auto& [id, type] : RequetesVirtuelles(traitement))
            if (cherche || (assistant == AssistantDonnees::Total && type == "N"))
                offerts.Champs.push_back(id);
        break;
    }
    case 3:
        // The search by name may give null, which ChampsListe accepts and answers with empty
        // lists.
        ChampsListe(assistant, document, document ? document->TrouveTraitement(cible) : nullptr, bdd, offerts);
        offerts.Preselection = true;
        break;
    case 4:
        ChampsFormulaire(assistant, document, document ? document->TrouveTraitement(cible) : nullptr, bdd, contexte,
                         offerts);
        // A count has no field to select in a form, hence no preselection.
        offerts.Preselection = assistant != AssistantDonnees::Comptage;
        break;
    default: break;
    }
    return offerts;
}

// Writes the call for the three data wizards. A lookup has its own layout and returns early;
// counts and totals share the second half, where a total adds the field after the target. The mode
// number is the first piece in each case.
void ComposeDonnees(AssistantDonnees assistant, TCompositionAppel& appel, const TChoixDonnees& c)
{
    const bool accolades = c.Mode == 4;
    // In mode 4 the field is a zone of the form and is written in braces, so NOM becomes {NOM};
    // the other modes write the bare name.
    const auto champ = [&](const std::string& nom) { return accolades ? "{" + nom + "}" : nom; };
    if (assistant == AssistantDonnees::Cherche) {
        // Both fields are checked here on their raw names, since in mode 4 an empty name would
        // become "{}" and no longer look empty when it is added.
        appel.Controle(c.Champ.empty(), "Nom champ de recherche obligatoire");
        appel.Controle(c.ChampRetour.empty(), "Nom de retour obligatoire");
        appel.Ajoute(std::to_string(c.Mode));
        // Mode 2 works on the tables of the current processing, so the call has no target piece.
        if (c.Mode != 2)
            appel.Ajoute(c.Cible, MessageCible(c.Mode));
        appel.Ajoute(champ(c.Champ)).Ajoute(c.Maximum ? "MAX" : "MIN").Ajoute(c.Filtre).Ajoute(champ(c.ChampRetour));
        if (c.Format)
            appel.Ajoute("1");
        // The context must follow the format flag, so mode 4 writes "0" where the other modes
        // leave the flag out. For form F, field A, minimum, no filter, return field B and context
        // C, the pieces are 4, F, {A}, MIN, an empty filter, {B}, 0 and C.
        if (c.Mode == 4) {
            if (!c.Format)
                appel.Ajoute("0");
            appel.Ajoute(c.Contexte, "Nom de contexte obligatoire");
        }
        return;
    }
    const bool total = assistant == AssistantDonnees::Total;
    if (total)
        appel.Controle(c.Champ.empty(), ChampCibleObligatoire);
    appel.Ajoute(std::to_string(c.Mode));
    // Several tables are held as "A;B" but written as "A,B", because ';' separates the arguments
    // of a call and would split the list.
    if (c.Mode == 1)
        appel.Ajoute(RemplaceTout(c.Cible, ";", ","), TableCibleObligatoire);
    else if (c.Mode != 2)
        appel.Ajoute(c.Cible, MessageCible(c.Mode));
    if (total)
        appel.Ajoute(champ(c.Champ));
    // The order of these entries is the order of the arguments: filter, join, criterion and owner
    // in mode 1, filter and criterion in modes 2 and 3, filter and context in mode 4. In mode 1
    // with only the owner flag set, three empty pieces come before the "1".
    std::vector<std::pair<std::string, bool>> optionnels{{c.Filtre, !c.Filtre.empty()}};
    if (c.Mode == 1)
        optionnels.emplace_back(c.Jointure, !c.Jointure.empty());
    // The tick decides whether the criterion is written, not its text: a ticked box with no
    // criterion still holds its place.
    if (c.Mode != 4)
        optionnels.emplace_back(c.CritereCoche ? c.Critere : std::string(), c.CritereCoche);
    if (c.Mode == 1)
        optionnels.emplace_back(c.Proprietaire ? "1" : "", c.Proprietaire);
    // For a count the context is required only if its control is shown; a total always needs it.
    // As it is marked written, an empty filter before it goes out as an empty piece.
    if (c.Mode == 4 && (total || c.ContexteVisible)) {
        appel.Controle(c.Contexte.empty(), "Contexte obligatoire");
        optionnels.emplace_back(c.Contexte, true);
    }
    AjouteOptionnels(appel, optionnels);
}

// --- Sub-count, sub-total, value retrieval

std::vector<std::string> ChampsContexte(const TStructureQRB* document, const TtplBlocQRB* traitement,
                                        std::string_view contexte, const TGestionnaireBDD* bdd, bool numeriques)
{
    std::vector<std::string> champs;
    // Label zones are read too, and an unknown context simply gives no zones.
    for (const std::string& id : Zones(Contexte(document, traitement, contexte), true))
        if (const TChampBDD* c = Champ(bdd, id))
            if (!numeriques || EstNumerique(*c))
                AjouteUnique(champs, c->DonneNomMajuscules());
    // Sorted by character value for display, so the order of the zones in the block is lost.
    std::sort(champs.begin(), champs.end());
    return champs;
}

std::vector<std::string> ChampsSousTotalEdition(const TStructureQRB* document, const TtplBlocQRB* traitement,
                                                const TGestionnaireBDD* bdd)
{
    // Offers the numeric fields of the processing's tables, then the identifiers of its virtual
    // queries of type "N", in that order and unsorted, like the total in mode 2.
    std::vector<std::string> champs =
        ChampsDesTables(bdd, TablesDuTraitement(document, traitement), SorteChamps::Numeriques);
    for (const auto& [id, type] : RequetesVirtuelles(traitement))
        if (type == "N")
            champs.push_back(id);
    return champs;
}

// Pieces are the context, the zone in braces except for a sub-count, the flag for the lines above,
// then the filter if there is one. For a sub-total on context C and zone Z with filter F and
// dessus false, they are C, {Z}, 0 and F.
void ComposeLignes(AssistantLignes assistant, TCompositionAppel& appel, std::string_view contexte,
                   std::string_view zone, bool dessus, std::string_view filtre)
{
    appel.Ajoute(contexte, ContexteObligatoire);
    if (assistant != AssistantLignes::SousComptage) {
        const std::string_view message = assistant == AssistantLignes::SousTotal
                                             ? std::string_view("Zone numérique obligatoire"_ansi)
                                             : std::string_view("Zone à récupérer obligatoire"_ansi);
        // The raw zone is tested because the braces make the piece itself non-empty.
        appel.AjouteControle("{" + std::string(zone) + "}", zone.empty(), message);
    }
    // Written even when false, so the filter that may follow keeps a fixed place.
    appel.Ajoute(dessus ? "1" : "0");
    if (!filtre.empty())
        appel.Ajoute(filtre);
}

void ComposeSousComptageEdition(TCompositionAppel& appel, std::string_view filtre)
{
    // The filter is the only argument and goes out even when empty, unlike in the sub-total below.
    appel.Ajoute(filtre);
}

void ComposeSousTotalEdition(TCompositionAppel& appel, std::string_view champ, std::string_view filtre)
{
    appel.Ajoute(champ, ChampCibleObligatoire);
    if (!filtre.empty())
        appel.Ajoute(filtre);
}

// --- Join

TChampsJointure ChampsJointure(const TGestionnaireBDD* bdd, std::string_view table)
{
    // An unknown table, an empty name or a missing database gives two empty lists.
    TChampsJointure champs;
    const TTableBDD* t = bdd && !table.empty() ? bdd->ChercheTable(table) : nullptr;
    if (!t)
        return champs;
    for (const auto& c : t->Champs) {
        champs.Noms.push_back(c->DonneNomMajuscules());
        // Key fields appear in both lists, as Noms holds the whole table and Cles only the fields
        // whose Cle is one of these three letters.
        if (c->Cle == "P" || c->Cle == "I" || c->Cle == "U")
            champs.Cles.push_back(c->DonneNomMajuscules());
    }
    return champs;
}

// Writes four mandatory pieces, then the extra zone and field pairs as one piece, then "N" for a
// numeric result.
void ComposeJointure(TCompositionAppel& appel, std::string_view table, std::string_view champ,
                     std::string_view cle, std::string_view retour, const std::vector<TAutreChampJointure>& autres,
                     bool numerique)
{
    appel.Ajoute(table, TableCibleObligatoire)
        .Ajoute(champ, ChampCibleObligatoire)
        .Ajoute(cle, "Clé de recherche obligatoire"_ansi)
        .Ajoute(retour, "Champ de retour obligatoire");
    // The pairs are joined by commas in the order given: two rows give "Z1=C1,Z2=C2". They form a
    // single argument, so the call's length does not depend on their number.
    std::string lignes;
    for (const TAutreChampJointure& a : autres) {
        if (!lignes.empty())
            lignes += ',';
        lignes += a.Zone + "=" + a.Champ;
    }
    // A numeric result with no extra pairs still writes an empty fifth piece, so that "N" stays in
    // the sixth place.
    if (!autres.empty() || numerique)
        appel.Ajoute(lignes);
    if (numerique)
        appel.Ajoute("N");
}

// --- Current filter

std::vector<std::string> ListesStandard(const TStructureQRB* document)
{
    return CiblesDocument(document).Listes;
}

// --- Zone and file wizards

std::vector<std::string> ZonesModifiables(const TStructureQRB* document, const TGestionnaireBDD* bdd)
{
    std::vector<std::string> zones;
    // The loop does not stop at a match, so with several standard forms the last one is used; with
    // none the pointer stays null and Zones returns an empty list.
    const TtplBlocQRB* etape = nullptr;
    if (document)
        for (const TtplBlocQRB* t : document->ListeBlocs("tpl_traitement"))
            if (t->DonneTypeTraitement() == TRAITEMENT_FORMULAIRE_STANDARD)
                etape = t;
    // Only zones that are also database fields are kept, in the block's order and spelled as in
    // the document.
    for (const std::string& id : Zones(etape, false))
        if (Champ(bdd, id))
            zones.push_back(id);
    return zones;
}

std::vector<std::string> ZonesListesFichiers(const TStructureQRB* document)
{
    std::vector<std::string> zones;
    if (!document)
        return zones;
    std::string libelle;
    // Zone types come back from the table as text, so the wanted type is first turned into its
    // label and the second column is compared with that label.
    DonneLibelleTypeZone(ZONE_LISTE_FICHIERS, libelle);
    for (const TtplBlocQRB* t : document->ListeBlocs("tpl_traitement")) {
        const int type = t->DonneTypeTraitement();
        // Only standard and fixed forms are searched; a zone found in several of them is listed
        // once.
        if (type != TRAITEMENT_FORMULAIRE_STANDARD && type != TRAITEMENT_FORMULAIRE_FIXE)
            continue;
        TListeTabStrings table;
        t->RecenseZones(table, false, false, false, true);
        for (int i = 0; i < table.DonneNombre(); ++i) {
            const std::string* id = table.DonneCellule(i, 0);
            const std::string* genre = table.DonneCellule(i, 1);
            if (id && !id->empty() && genre && *genre == libelle)
                AjouteUnique(zones, *id);
        }
    }
    std::sort(zones.begin(), zones.end());
    return zones;
}

void ComposeZoneModifiee(TCompositionAppel& appel, std::string_view zone)
{
    // The check is made on the bare name, since "{}" would pass for a filled piece.
    appel.AjouteControle("{" + std::string(zone) + "}", zone.empty(), "Nom de la zone à tester obligatoire"_ansi);
}

void ComposeFichierExiste(TCompositionAppel& appel, std::string_view repertoire, std::string_view fichier)
{
    // Only the file name is mandatory. An empty folder is still written as the first piece, so the
    // file stays in the second place.
    appel.Controle(fichier.empty(), "Nom du fichier obligatoire");
    appel.Ajoute(repertoire).Ajoute(fichier);
}

void ComposeNbFichiers(TCompositionAppel& appel, bool liste, std::string_view zone, std::string_view repertoire,
                       std::string_view relatif)
{
    // The two forms of the call exclude each other: with a file-list zone only the zone is written
    // and the folders are ignored; otherwise the folder comes first, followed by the relative path
    // if there is one.
    if (liste) {
        appel.Ajoute(zone);
        return;
    }
    appel.Ajoute(repertoire);
    if (!relatif.empty())
        appel.Ajoute(relatif);
}

// --- Access certificate

std::string RepertoireConfig(std::string_view repDossier)
{
    std::string rep(repDossier);
    // Adds the separator only when it is missing, so "D:\X" and "D:\X\" both give
    // "D:\X\system\config".
    if (rep.empty() || rep.back() != '\\')
        rep += '\\';
    return rep + "system\\config";
}

std::vector<std::string> FichiersCertificat(std::string_view repDossier, bool* existe)
{
    std::vector<std::string> fichiers;
    TStructRepertoire rep;
    const bool trouve = rep.Parcourt(RepertoireConfig(repDossier), "", std::string_view("*.qrb")) == 1;
    // Lets the caller tell a failed folder scan from a scan that finds no file to offer, since the
    // returned list is empty in both cases. The pointer may be null.
    if (existe)
        *existe = trouve;
    if (!trouve)
        return fichiers;
    // The filter is applied before RemplitArbre copies the names into the list; done afterwards it
    // would have no effect on the result.
    rep.FiltreFichiersQRB(nullptr, 2, -1);
    TListeStrings liste;
    rep.RemplitArbre(nullptr, nullptr, nullptr, &liste);
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* f = liste.DonneChaine(i))
            fichiers.push_back(*f);
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

// Prepares the identifier part of the certificate from the first standard form of the document.
// Visible stays unset when that form has no table.
TChampsCertificat ChampsCertificat(const TStructureQRB* document, const TGestionnaireBDD* bdd)
{
    TChampsCertificat champs;
    if (!document)
        return champs;
    for (const TtplBlocQRB* t : document->ListeBlocs("tpl_traitement")) {
        if (document->LitConfig(t, "TypeTraitement") != TexteTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD))
            continue;
        const std::string tables = document->LitConfig(t, "TableBDD");
        if (!tables.empty()) {
            champs.Visible = true;
            // The list opens with an empty item, present even without a database, so the user can
            // choose no field.
            champs.Champs.emplace_back();
            if (bdd) {
                TListeStrings liste;
                bdd->ListeChamps(liste, tables);
                for (int i = 0; i < liste.DonneNombre(); ++i)
                    if (const std::string* c = liste.DonneChaine(i))
                        champs.Champs.push_back(plat::MajusculesAnsi(*c));
            }
            const std::string table = plat::MajusculesAnsi(tables);
            // Builds the expected identifier from the table name: CLIENT gives CLIENT.ID_CLIENT.
            // It is selected only if the table really has that field, whereas Valeur proposes
            // {CLIENT.ID_CLIENT} in both cases. Both sides are in capitals, so the search does not
            // depend on the case used in the database.
            const std::string id = table + ".ID_" + table;
            if (std::find(champs.Champs.begin(), champs.Champs.end(), id) != champs.Champs.end())
                champs.Choisi = id;
            champs.Valeur = "{" + id + "}";
        }
        // Ends the search at the first standard form, even if it names no table; later forms are
        // not tried.
        break;
    }
    return champs;
}

void ComposeCertificat(TCompositionAppel& appel, std::string_view code, std::string_view duree,
                       std::string_view qrb, std::string_view champId, std::string_view valeurId)
{
    appel.Controle(code.empty(), "Code utilisateur obligatoire");
    appel.Controle(qrb.empty(), "Nom fichier QRB obligatoire");
    // A whole number of at most nine digits; anything else counts as 0.
    long jours = 0;
    // The limit of nine digits keeps the sum below from overflowing: 999999999 fits in a 32-bit
    // long, while ten digits might not. A sign, a space or a decimal point makes the whole text
    // invalid.
    const bool chiffres = !duree.empty() && duree.size() < 10 &&
                          std::all_of(duree.begin(), duree.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (chiffres)
        for (const char c : duree)
            jours = jours * 10 + (c - '0');
    // An empty, non-numeric or zero duration raises the same message: "12a" fails the digit test,
    // and "0" passes it but stays below 1.
    appel.Controle(!chiffres || jours < 1, "Durée du Certificat au moins égale à 1"_ansi);
    // The duration goes out as typed, not as the number worked out above, so "030" keeps its
    // leading zero.
    appel.Ajoute(code).Ajoute(duree).Ajoute(EntreQuotes(qrb));
    // The field and its value go together, and the value decides: without it a chosen field is not
    // written either.
    if (!valeurId.empty())
        appel.Ajoute(champId).Ajoute(valeurId);
}
