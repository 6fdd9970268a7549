/*
 * Inserts a processing step into the open document, either as a block pointing to an included file
 * or as a copy of a model. A model goes through a working file, a script run and a parse into a
 * temporary document, whose elements are then moved, not copied, into the target list. The checks
 * for steps allowed only once come before the script, so a refusal leaves the document as it was.
 * Candidates for links to the standard form are gathered before the move and linked after it, once
 * the options have run. Database fields added on the way are saved last.
 */
#include "designer/InsertionTraitement.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "designer/ScriptsObjets.h"
#include "designer/StructureEcran.h"
#include "designer/TextesStructure.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/Pompe.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/CommeElement.h"
#include "qrb/DocumentCourant.h"
#include "qrb/TypesTraitement.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view UnSeulFormulaire = "Un seul bloc de type \"Formulaire monoligne\" autorisé"_ansi;
constexpr std::string_view HautBasPresent = "Bloc \"Haut/Bas impression\" déjà présent"_ansi;
// The two titles are plain ASCII and do without the _ansi suffix that the texts with accented
// letters carry.
constexpr std::string_view TitreMultiLignes = "Formulaire multi-lignes en cours";
// The first %s receives the NomCle of the new step, the second that of the standard form; Formate
// fills them in that order.
constexpr std::string_view QuestionMultiLignes =
    "Le formulaire multi-lignes : <%s> est en cours de création.\n\nSouhaitez-vous établir un lien avec le "
    "formulaire standard :\n<%s> ?"_ansi;
constexpr std::string_view TitreListe = "Liste standard en cours";
constexpr std::string_view QuestionListe =
    "La liste standard : <%s> est en cours de création.\n\nSouhaitez-vous établir un lien avec le formulaire "
    "standard :\n<%s> ?"_ansi;

std::string Formate(std::string_view modele, const std::string& a, const std::string& b)
{
    std::string t(modele);
    // Each pass replaces the first %s still present, so a goes into the first placeholder and b
    // into the second. A value with no placeholder left is dropped.
    for (const std::string* v : {&a, &b})
        if (const size_t p = t.find("%s"); p != std::string::npos)
            t.replace(p, 2, *v);
    return t;
}

bool EstEcranOuClasseur(const TGeneriqueQRB* e)
{
    const auto* b = CommeElement<TtplBlocQRB>(e);
    return b && (b->Nom == "tpl_traitement" || b->Nom == "tpl_classeur_onglets");
}

// A document parsed from a whole file, with the print flag of `modele`; null when unreadable.
std::unique_ptr<TStructureQRB> Analyse(const std::string& contenu, const TStructureQRB& modele)
{
    auto doc = std::make_unique<TStructureQRB>();
    doc->ChargeTexte(contenu);
    doc->Impression = modele.Impression;
    return doc;
}

// The screens of the document in TrouveBloc order.
std::vector<TtplBlocQRB*> Ecrans(const TStructureQRB& doc)
{
    return doc.ListeBlocs("tpl_traitement");
}

// Gives -1 when TypeTraitement is missing or empty, so that such a block is not mistaken for type
// 0. Text that does not start with a number gives 0, as atoi does.
int TypeDe(const TStructureQRB& doc, const TtplBlocQRB* b)
{
    bool trouve = false;
    const std::string t = doc.LitConfig(b, "TypeTraitement", &trouve);
    return trouve && !t.empty() ? std::atoi(t.c_str()) : -1;
}

// Plain pointers that own nothing. They stay usable after the insertion because moving a
// unique_ptr changes the owner, not the address of the block.
struct CandidatsLien {
    TtplBlocQRB* Standard = nullptr;
    std::vector<TtplBlocQRB*> MultiLignes, Listes;
};

// The field F of `table` created as a key field when the table lacks it.
bool AssureChamp(const std::string& nomTable, const std::string& champ)
{
    TTableBDD* table = GestionnaireBDD ? GestionnaireBDD->ChercheTable(nomTable) : nullptr;
    // False means that nothing was added: either the table is unknown or it already has the field.
    // Callers use the result only to decide whether the database description must be saved.
    if (!table || table->ChercheChamp(champ))
        return false;
    auto c = std::make_unique<TChampBDD>(table);
    c->Nom = champ;
    c->Type = "A";
    c->Taille = "32";
    c->Cle = "I";
    table->Champs.push_back(std::move(c));
    return true;
}

// Links of the new multi-line forms and lists to the standard form; true when a field was made.
bool EtablitLiens(TStructureQRB& doc, const CandidatsLien& c)
{
    if (!c.Standard)
        return false;
    // The standard form's settings are read and written through the document it belongs to, with
    // doc as the fallback when it has none.
    TStructureQRB& docStandard = c.Standard->Document ? *c.Standard->Document : doc;
    bool trouve = false;
    const std::string t = plat::MajusculesAnsi(docStandard.LitConfig(c.Standard, "TableBDD", &trouve));
    if (!trouve || t.empty())
        return false;
    const std::string n = docStandard.LitConfig(c.Standard, "NomCle");
    // With TableBDD "Clients", t is "CLIENTS", cle is "CLIENTS.ID_CLIENTS" and filtre is
    // "{ID_CLIENTS}". A new form on table "Commandes" then gets the field "commandes.PID_CLIENTS"
    // and the fixed filter "COMMANDES.PID_CLIENTS={ID_CLIENTS}".
    const std::string cle = t + ".ID_" + t;
    const std::string filtre = "{ID_" + t + "}";
    bool cree = false;
    for (TtplBlocQRB* m : c.MultiLignes) {
        const std::string mn = doc.LitConfig(m, "NomCle");
        // Each new form is asked about separately; a refusal leaves that one unlinked and goes on
        // to the next.
        if (!plat::Messages().Question(TitreMultiLignes, Formate(QuestionMultiLignes, mn, n)))
            continue;
        const std::string mt = doc.LitConfig(m, "TableBDD");
        if (mt.empty())
            continue;
        const std::string f = plat::MinusculesAnsi(mt) + ".PID_" + t;
        // AssureChamp stands on the left of || so that it runs for every form; with cree first, a
        // field made earlier would short-circuit the call and the next one would not be created.
        cree = AssureChamp(mt, f) || cree;
        doc.EcritConfig(m, "InitialisationCleParent", cle + ";" + f);
        // Read again for each form, so that names add up: "a" followed by a form named "b" becomes
        // "a;b", and an empty value takes no leading separator.
        const std::string lies = docStandard.LitConfig(c.Standard, "TraitementLie");
        docStandard.EcritConfig(c.Standard, "TraitementLie", lies + (lies.empty() ? "" : ";") + mn);
        doc.EcritConfig(m, "FiltreFixeBDD", plat::MajusculesAnsi(f) + "=" + filtre);
    }
    for (TtplBlocQRB* l : c.Listes) {
        const std::string ln = doc.LitConfig(l, "NomCle");
        if (!plat::Messages().Question(TitreListe, Formate(QuestionListe, ln, n)))
            continue;
        // A list may name several tables separated by ";". Tables unknown to the database
        // description are skipped; the others are sorted by whether they already hold the parent
        // key field.
        std::vector<std::string> existants, aCreer;
        std::vector<std::string> tables;
        TExplodeToArray decoupe(doc.LitConfig(l, "TableBDD"), ";", &tables);
        for (const std::string& table : tables) {
            TTableBDD* tb = GestionnaireBDD ? GestionnaireBDD->ChercheTable(table) : nullptr;
            if (!tb)
                continue;
            const std::string f = plat::MinusculesAnsi(table) + ".PID_" + t;
            (tb->ChercheChamp(f) ? existants : aCreer).push_back(f);
        }
        // Fields to create are offered only when no table has the field yet. With tables A and B
        // where only B has it, B's field is the sole candidate and nothing is created.
        const std::vector<std::string>& candidats = existants.empty() ? aCreer : existants;
        if (candidats.empty())
            continue;
        // A single candidate is taken without asking. With several, the script service chooses,
        // and is told by existants.empty() whether the fields offered have yet to be created. An
        // empty answer leaves the list unlinked.
        const std::string f =
            candidats.size() < 2 ? candidats.front()
                                 : plat::Service<TServiceScriptsObjets>().ChoisitCleLien(
                                       docStandard.LitConfig(c.Standard, "TableBDD"), n, existants.empty(), candidats);
        if (f.empty())
            continue;
        // The part before the dot is the table name: "commandes.PID_CLIENTS" gives "commandes".
        // For a field that already exists the call changes nothing.
        cree = AssureChamp(f.substr(0, f.find('.')), f) || cree;
        doc.EcritConfig(l, "FiltreFixeBDD", plat::MajusculesAnsi(f) + "=" + filtre);
    }
    return cree;
}

// Must run while the new steps are still in nouveau: once moved, they could no longer be told from
// the lists and forms the document already had. The result is empty unless doc has a standard form
// and nouveau a multi-line form or a standard list.
CandidatsLien ChercheCandidats(TStructureQRB& doc, TStructureQRB& nouveau)
{
    CandidatsLien c;
    if (!doc.ContientTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD) ||
        !(nouveau.ContientTypeTraitement(TRAITEMENT_FORMULAIRE_MULTI_LIGNES) ||
        nouveau.ContientTypeTraitement(TRAITEMENT_LISTE_STANDARD)))
        return c;
    // The first standard form in the document's order is the one to link to.
    for (TtplBlocQRB* b : Ecrans(doc))
        if (TypeDe(doc, b) == TRAITEMENT_FORMULAIRE_STANDARD) {
            c.Standard = b;
            break;
        }
    for (TtplBlocQRB* b : Ecrans(nouveau)) {
        const int type = TypeDe(nouveau, b);
        if (type == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
            c.MultiLignes.push_back(b);
        else if (type == TRAITEMENT_LISTE_STANDARD)
            c.Listes.push_back(b);
        else if (type == TRAITEMENT_FORMULAIRE_STANDARD)
            c.Standard = b;
    }
    return c;
}

// Sets the parent and the document of a moved item (the items under it follow with
// ChangeDocument once all are moved).
void Rattache(TGeneriqueQRB& e, TtplBlocQRB* parent, TStructureQRB& doc)
{
    e.Parent = parent;
    e.Document = &doc;
}

} // namespace

// The systeme folder is searched before Prive, so a system model hides a private one of the same
// name. Returns an empty string when neither folder has it.
std::string CheminModeleTraitement(const std::string& repProgramme, const std::string& nomModele)
{
    for (const char* dossier : {"Modeles\\systeme\\Traitements seuls\\", "Modeles\\Prive\\Traitements seuls\\"}) {
        const std::string chemin = JoinChemin(repProgramme, dossier + nomModele + ".qrb");
        if (plat::Existe(chemin))
            return chemin;
    }
    return {};
}

// Puts the model's elements into liste, at indice when insere is true, else at the end. The list
// must belong to parent, or to the document itself when parent is null, since the moved elements
// receive parent as theirs.
bool InsereModeleTraitement(TVisionneurStructQRB& vue, const std::string& nomModele, TListeElementsQRB& liste,
                            TtplBlocQRB* parent, bool insere, int indice, const std::string& repProgramme)
{
    TStructureQRB* doc = vue.Document;
    if (!doc)
        return false;
    std::string modele = CheminModeleTraitement(repProgramme, nomModele);
    // With no model found, the system path still supplies the folder in which the two working
    // files are placed.
    if (modele.empty())
        modele = JoinChemin(repProgramme, "Modeles\\systeme\\Traitements seuls\\" + nomModele + ".qrb");
    const std::string dossier = modele.substr(0, modele.find_last_of('\\') + 1);
    const std::string travail = dossier + nomModele + ".qrb-travail";
    const std::string genere = dossier + "$tmp.qrb$";

    // The working model: the document's settings, an empty line, then the model as it stands.
    std::string contenu;
    if (TtplBlocQRB* general = doc->TrouveBlocNomCle(nullptr, "tpl_general"))
        general->Ecrit(contenu);
    contenu += "\r\n";
    if (auto lu = plat::LitFichierEntier(modele))
        contenu += *lu;
    if (!plat::EcritFichierAtomique(travail, contenu))
        return false;
    {
        // Parsed from the text in memory, before any script runs, just to learn which step types
        // the model brings. The block scope frees this trial document before the real one is
        // built.
        const auto essai = Analyse(contenu, *doc);
        const bool deuxStandards = essai->ContientTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD) &&
            doc->ContientTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD);
        const bool deuxHautBas = essai->ContientTypeTraitement(TRAITEMENT_IMPRESSION_MARGES) &&
            doc->ContientTypeTraitement(TRAITEMENT_IMPRESSION_MARGES);
        if (deuxStandards)
            plat::Messages().Information("", UnSeulFormulaire);
        if (deuxHautBas)
            plat::Messages().Information("", HautBasPresent);
        if (deuxStandards || deuxHautBas) {
            plat::SupprimeFichier(travail);
            return false;
        }
    }
    TListeStrings options, variables(true);
    bool baseModifiee = false;
    // Removes output left by an earlier run, which could otherwise be read back as the result of
    // this one.
    plat::SupprimeFichier(genere);
    const bool ok = plat::Service<TServiceScriptsObjets>().ExecuteModeleTraitement(travail, genere, options, variables,
                                                                                  baseModifiee);
    plat::SupprimeFichier(travail);
    if (!ok)
        return false;
    const auto lu = plat::LitFichierEntier(genere);
    plat::SupprimeFichier(genere);
    CandidatsLien candidats;
    if (lu) {
        std::unique_ptr<TStructureQRB> nouveau = Analyse(*lu, *doc);
        candidats = ChercheCandidats(*doc, *nouveau);
        // Declared after nouveau, so it is destroyed first, while the document it was given still
        // exists.
        TDocumentCourant courant(nouveau.get());
        // The index is held within the list: with 3 elements, an indice of 7 becomes 3, which
        // appends. It then advances with each insertion, so the new elements keep the model's
        // order.
        int position = insere ? std::clamp(indice, 0, static_cast<int>(liste.size())) : static_cast<int>(liste.size());
        for (auto& e : nouveau->Elements) {
            if (!e)
                continue;
            // Groups, screens and tab binders are moved whole. Apart from the link binder handled
            // below, other elements stay in nouveau and are destroyed with it, so a settings block
            // in the generated text does not double the document's own.
            if (e->Type == QRB_GROUPE || EstEcranOuClasseur(e.get())) {
                if (e->Type == QRB_BLOC) {
                    auto* bloc = CommeElement<TtplBlocQRB>(e);
                    std::vector<TFormulaireQRB*> formulaires;
                    bloc->RecenseFormulaires(formulaires);
                    // The windows are created before the block is reattached, while its forms
                    // still belong to the new document.
                    for (TFormulaireQRB* f : formulaires)
                        CreeFenetreFormulaire(vue, f->TrouveAncetrePrefixe("tpl_traitement"), f);
                }
                Rattache(*e, parent, *doc);
                liste.insert(liste.begin() + position++, std::move(e));
            } else if (e->Type == QRB_BLOC && CommeElement<TtplBlocQRB>(e)->Nom == "tpl_classeur_liens") {
                // The document keeps one link binder: children from the model are added at the end
                // of the existing one, and a binder is created only when there is none.
                TtplBlocQRB* liens = doc->TrouveBlocNomCle(nullptr, "tpl_classeur_liens");
                if (!liens) {
                    auto cree = std::make_unique<TtplBlocQRB>("tpl_classeur_liens", doc, nullptr);
                    liens = cree.get();
                    // The binder goes second, after the first element, or first in an empty
                    // document.
                    doc->Elements.insert(doc->Elements.begin() + std::min<size_t>(1, doc->Elements.size()),
                                         std::move(cree));
                    // When the target list is the document's own, this insertion shifts what
                    // follows: a position of 3 must become 4, or the next element would land one
                    // place too early.
                    if (&liste == &doc->Elements && position >= 1)
                        ++position;
                }
                for (auto& enfant : CommeElement<TtplBlocQRB>(e)->Enfants)
                    if (enfant) {
                        Rattache(*enfant, liens, *doc);
                        liens->Enfants.push_back(std::move(enfant));
                    }
            }
        }
        // Moved elements leave null pointers behind; they are removed here.
        std::erase(nouveau->Elements, nullptr);
        doc->ChangeDocument(doc);
    }
    // Runs after the move, so that the options act on a document that already holds the inserted
    // steps.
    plat::Service<TServiceScriptsObjets>().ExecuteOptionsModele(options, variables, doc);
    if (EtablitLiens(*doc, candidats))
        baseModifiee = true;
    // Saved once, after the links, so that fields added by the script and by EtablitLiens go out
    // together.
    if (baseModifiee && GestionnaireBDD) {
        plat::Service<plat::ServicePompe>().TraiteMessagesEnAttente();
        GestionnaireBDD->SauveStructure("");
    }
    return true;
}

// An included file takes precedence over a model name when both are given. The new step goes just
// before avant when that is a screen or a tab binder, else at the end of cible, or of the document
// when cible is null. The document is marked modified only on success.
bool InsereTraitementChoisi(TVisionneurStructQRB& vue, const std::string& fichierInclus, const std::string& nomModele,
                            TGeneriqueQRB* avant, TtplBlocQRB* cible, const std::string& repProgramme)
{
    TStructureQRB* doc = vue.Document;
    if (!doc || (fichierInclus.empty() && nomModele.empty()))
        return false;
    TListeElementsQRB* liste = &doc->Elements;
    TtplBlocQRB* parent = nullptr;
    int indice = -1;
    // The insertion takes place in the list that holds avant, so the new step becomes its sibling,
    // with the same parent.
    if (EstEcranOuClasseur(avant)) {
        parent = avant->Parent;
        liste = parent ? &parent->Enfants : &doc->Elements;
        const auto it = std::find_if(liste->begin(), liste->end(), [avant](const auto& e) { return e.get() == avant; });
        indice = it == liste->end() ? -1 : static_cast<int>(it - liste->begin());
    }
    // Reached when avant is of another kind or is not found in its parent's list. Parent and list
    // are both reset together, so that they keep designating the same place.
    if (indice < 0) {
        parent = cible;
        liste = cible ? &cible->Enfants : &doc->Elements;
    }
    if (!fichierInclus.empty()) {
        auto externe = std::make_unique<TtplBlocQRB>("tpl_qrb_externe", doc, parent);
        externe->EcritParametre("NomFichier", fichierInclus);
        liste->insert(indice < 0 ? liste->end() : liste->begin() + indice, std::move(externe));
    } else if (!InsereModeleTraitement(vue, nomModele, *liste, parent, indice >= 0, indice, repProgramme)) {
        return false;
    }
    structure::Modifie();
    return true;
}
