/*
 * Edits the block tree of a document for the structure view. An action checks its node, then
 * builds or detaches items, which the child lists own, and after a change calls the shared step
 * that marks the file modified and posts the redraw. Detaching an item does not touch its parent
 * link, so a move to another parent has to set it by hand. Before a subtree is destroyed, the view
 * has to drop the raw pointers it holds into it.
 */
#include "designer/StructureEcran.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ProprietesFormulaire.h"
#include "designer/TextesStructure.h"
#include "dossier/ParamLangues.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace tx = textes::structure;

namespace {

struct BlocEdition {
    std::string_view nom;
    std::string_view messageUnique;   // empty: several blocks of the kind allowed
};

// Report-block kinds by tag 1200-1211, in the order they stand in a screen.
constexpr std::array<BlocEdition, 12> BlocsEdition = {{
    {"tpl_bloc_entete", {}},
    {"tpl_bloc_haut_page", {}},
    {"tpl_bloc_corps", {}},
    {"tpl_bloc_bas_page", {}},
    {"tpl_bloc_pied", {}},
    {"tpl_bloc_rupture", {}},
    {"tpl_bloc_fond_page_unique", tx::UnSeulFondPageUnique},
    {"tpl_bloc_fond_premiere_page", tx::UnSeulFondPremierePage},
    {"tpl_bloc_fond_pages_suivantes", tx::UnSeulFondPagesSuivantes},
    {"tpl_bloc_fond_derniere_page", tx::UnSeulFondDernierePage},
    {"tpl_bloc_fixe_debut", tx::UnSeulFixeDebut},
    {"tpl_bloc_fixe_fin", tx::UnSeulFixeFin},
}};
// Tag minus this value is the index in the table: 1207 gives entry 7, tpl_bloc_fond_premiere_page.
// Reordering the table therefore changes both the meaning of the tags and the order of the blocks
// in a screen.
constexpr int PremierTagBloc = 1200;

// The item as a block (of that name when one is given); null otherwise.
TtplBlocQRB* Bloc(TGeneriqueQRB* e, std::string_view nom = {})
{
    // Null is accepted, so callers can pass a node or a parent link without testing it first.
    if (!e || e->Type != QRB_BLOC)
        return nullptr;
    auto* b = CommeElement<TtplBlocQRB>(e);
    return nom.empty() || b->Nom == nom ? b : nullptr;
}

TtplBlocQRB* Bloc(const std::unique_ptr<TGeneriqueQRB>& e, std::string_view nom = {})
{
    return Bloc(e.get(), nom);
}

TFormulaireQRB* AjouteFormulaire(TStructureQRB& doc, TtplBlocQRB* parent)
{
    auto f = std::make_unique<TFormulaireQRB>(&doc, parent);
    // Ownership goes to the parent's list on the next line; the raw pointer stays valid because
    // the form itself does not move.
    TFormulaireQRB* r = f.get();
    parent->Enfants.push_back(std::move(f));
    return r;
}

// A tab at the end of `parent`'s children, titled "Nouvel onglet" in the first configured language.
TtplBlocQRB* AjouteOngletTitre(TStructureQRB& doc, TtplBlocQRB* parent)
{
    TtplBlocQRB* onglet = structure::AjouteBloc("tpl_onglet", doc, parent);
    TtplBlocQRB* config = structure::AjouteBloc("tpl_config", doc, onglet);
    // Without language settings the code is empty and the title is stored under "Texte|" alone.
    const std::string code = ParamLangues ? ParamLangues->DonneCode(0) : std::string();
    config->EcritParametre("Texte|" + code, tx::NouvelOnglet);
    return onglet;
}

// TypeContexte of a context's first direct tpl_config; empty when it has none.
std::string TypeContexte(const TtplBlocQRB& contexte)
{
    const TtplBlocQRB* config = contexte.ChercheBloc("tpl_config", true);
    return config ? config->LitParametre("TypeContexte") : std::string();
}

// The screen's report blocks of the twelve kinds moved behind its other children, grouped by kind
// in the table's order, each group in its old order.
void RegroupeBlocsEdition(TtplBlocQRB& ecran)
{
    // One list for each kind, at the same index as in the table. With children footer, context,
    // body, the result is context, body, footer.
    std::array<TListeElementsQRB, BlocsEdition.size()> groupes;
    TListeElementsQRB autres;
    for (auto& e : ecran.Enfants) {
        // Empty slots are dropped from the rebuilt list.
        if (!e)
            continue;
        const TtplBlocQRB* b = Bloc(e);
        const auto it = b ? std::find_if(BlocsEdition.begin(), BlocsEdition.end(),
                                         [&](const BlocEdition& k) { return k.nom == b->Nom; })
                          : BlocsEdition.end();
        if (it == BlocsEdition.end())
            autres.push_back(std::move(e));
        else
            groupes[static_cast<size_t>(it - BlocsEdition.begin())].push_back(std::move(e));
    }
    for (auto& g : groupes)
        for (auto& e : g)
            autres.push_back(std::move(e));
    // Only the owning pointers change place. The blocks keep their addresses, so raw pointers to
    // them and their forms' parent links stay valid.
    ecran.Enfants = std::move(autres);
}

bool EstSous(const TGeneriqueQRB* element, const TGeneriqueQRB* ancetre)
{
    // The walk starts at the element itself, so an item counts as lying under itself. Both the
    // test against moving a screen into itself and the forgetting of a waiting screen rely on
    // this.
    for (const TGeneriqueQRB* p = element; p; p = p->Parent)
        if (p == ancetre)
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Shared steps

namespace structure {

std::unique_ptr<TGeneriqueQRB> Extrait(TGeneriqueQRB* element, TStructureQRB& document)
{
    if (!element)
        return nullptr;
    // The parent link chooses the list to search, so it must still name the old parent when this
    // is called. It is not cleared here: the caller sets it if the item goes elsewhere.
    TListeElementsQRB& liste = element->Parent ? element->Parent->Enfants : document.Elements;
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.get() == element; });
    if (it == liste.end())
        return nullptr;
    std::unique_ptr<TGeneriqueQRB> r = std::move(*it);
    // Erasing invalidates iterators into this list, so a caller that is walking it must stop
    // afterwards.
    liste.erase(it);
    return r;
}

TtplBlocQRB* AjouteBloc(std::string_view nom, TStructureQRB& document, TtplBlocQRB* parent)
{
    auto b = std::make_unique<TtplBlocQRB>(nom, &document, parent);
    TtplBlocQRB* r = b.get();
    (parent ? parent->Enfants : document.Elements).push_back(std::move(b));
    return r;
}

void Modifie()
{
    // The modified mark needs the manager, but the redraw is posted even without it.
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(true);
    plat::Service<TServiceRedessinComplet>().PosteRedessinComplet();
}

void OublieSousArbre(TVisionneurStructQRB& vue, const TGeneriqueQRB* element)
{
    if (!element)
        return;
    // A waiting screen inside the subtree would be left dangling once the subtree is destroyed.
    if (vue.TraitementADeplacer && EstSous(vue.TraitementADeplacer, element))
        vue.TraitementADeplacer = nullptr;
    std::vector<TFormulaireQRB*> formulaires;
    // The cast only fits the type of the list; the forms are just read below.
    if (element->Type == QRB_FORMULAIRE)
        formulaires.push_back(const_cast<TFormulaireQRB*>(CommeElement<TFormulaireQRB>(element)));
    else if (element->Type == QRB_BLOC)
        CommeElement<TtplBlocQRB>(element)->RecenseFormulaires(formulaires);
    // The windows are reached through the forms, which is why this has to run while the subtree
    // still exists.
    std::unordered_set<const TFenetreIntegree*> fenetres;
    for (const TFormulaireQRB* f : formulaires)
        if (f->Fenetre)
            fenetres.insert(f->Fenetre);
    if (fenetres.empty())
        return;
    auto& entrees = vue.ObjetsDessines;
    entrees.erase(std::remove_if(entrees.begin(), entrees.end(),
                                 [&](const auto& e) { return e && fenetres.count(e->DonneFenetre()) > 0; }),
                  entrees.end());
}

TtplBlocQRB* EcranDe(TGeneriqueQRB* element)
{
    if (!element)
        return nullptr;
    if (TtplBlocQRB* b = Bloc(element, "tpl_traitement"))
        return b;
    if (TtplBlocQRB* t = element->DonneTraitement())
        return t;
    // Reached by an item with no screen at or above it, such as one in a main tab.
    return element->DonneRacine();
}

} // namespace structure

std::string_view NomBlocEdition(int tag)
{
    // 1199 gives -1 and 1212 gives 12; both fall outside the table and return an empty name.
    const int i = tag - PremierTagBloc;
    return i >= 0 && i < static_cast<int>(BlocsEdition.size()) ? BlocsEdition[static_cast<size_t>(i)].nom
                                                                : std::string_view{};
}

TFenetreIntegree* CreeFenetreFormulaire(TVisionneurStructQRB& /*vue*/, TtplBlocQRB* bloc, TFormulaireQRB* formulaire)
{
    if (!GestionnaireFenetrePerso || !formulaire)
        return nullptr;
    // Without a screen block the screen type is passed as -1.
    return GestionnaireFenetrePerso->CreeFenetreFormulaire(bloc, formulaire, bloc ? bloc->DonneTypeTraitement() : -1,
                                                           0);
}

// ---------------------------------------------------------------------------------------------
// Tab books, tabs and forms

bool AjouteClasseurOngletsTraitement(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    TtplBlocQRB* ecran = Bloc(noeud);
    if (!ecran || !vue.Document || ecran->DonneTypeTraitement() != TRAITEMENT_FORMULAIRE_STANDARD)
        return false;
    // The template is looked up before anything is created, so a screen without one is left
    // unchanged.
    TtplBlocQRB* modele = ecran->ChercheBloc("tpl_template", false);
    if (!modele)
        return false;
    TtplBlocQRB* classeur = structure::AjouteBloc("tpl_classeur_onglets", *vue.Document, modele);
    structure::AjouteBloc("tpl_config", *vue.Document, classeur);
    structure::Modifie();
    return true;
}

bool AjouteOnglet(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    TtplBlocQRB* classeur = Bloc(noeud, "tpl_classeur_onglets");
    if (!classeur || !vue.Document)
        return false;
    AjouteOngletTitre(*vue.Document, classeur);
    structure::Modifie();
    return true;
}

bool AjouteOngletFormulaire(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    TtplBlocQRB* classeur = Bloc(noeud);
    if (!classeur || !vue.Document)
        return false;
    TtplBlocQRB* onglet = AjouteOngletTitre(*vue.Document, classeur);
    TFormulaireQRB* f = AjouteFormulaire(*vue.Document, onglet);
    // The window is made for the enclosing screen, not for the tab book, and after the form has
    // been put in the tree.
    CreeFenetreFormulaire(vue, structure::EcranDe(classeur), f);
    structure::Modifie();
    return true;
}

bool AjouteFormulairePrincipal(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    TtplBlocQRB* ecran = Bloc(noeud, "tpl_traitement");
    // A node that is not a screen gives a null template too, so the single test below covers both
    // cases.
    TtplBlocQRB* modele = ecran ? ecran->ChercheBloc("tpl_template", false) : nullptr;
    if (!modele || !vue.Document)
        return false;
    TFormulaireQRB* f = AjouteFormulaire(*vue.Document, modele);
    CreeFenetreFormulaire(vue, ecran, f);
    structure::Modifie();
    return true;
}

bool AjouteContexte(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud, std::string_view typeContexte)
{
    TtplBlocQRB* ecran = Bloc(noeud, "tpl_traitement");
    if (!ecran || !vue.Document)
        return true;
    TStructureQRB& doc = *vue.Document;
    // Header and footer contexts are single; type "1" skips the search and may be repeated.
    if (typeContexte == "2" || typeContexte == "3") {
        for (const auto& e : ecran->Enfants) {
            const TtplBlocQRB* c = Bloc(e, "tpl_contexte");
            if (!c)
                continue;
            const std::string type = TypeContexte(*c);
            if (!type.empty() && type == typeContexte) {
                plat::Messages().Information("", typeContexte == "2" ? tx::ContexteEnteteExistant
                                                                     : tx::ContextePiedExistant);
                return false;
            }
        }
    }

    // Built by hand because AjouteBloc can only append, while a header context may have to go in
    // front.
    auto nouveau = std::make_unique<TtplBlocQRB>("tpl_contexte", &doc, ecran);
    TtplBlocQRB* contexte = nouveau.get();
    // The index is read before the new context enters the list, so it names the first older
    // context. The value -1 stands for appending, for the other types or when there is no context
    // yet.
    const int premier = typeContexte == "2" ? ecran->DonneIndexBloc("tpl_contexte") : -1;
    if (premier >= 0)
        ecran->Enfants.insert(ecran->Enfants.begin() + premier, std::move(nouveau));
    else
        ecran->Enfants.push_back(std::move(nouveau));
    // The config and template are attached through the raw pointer, since the screen already owns
    // the context.
    TtplBlocQRB* config = structure::AjouteBloc("tpl_config", doc, contexte);
    config->EcritParametre("NomCle", tx::NouveauContexte);
    config->EcritParametre("TypeContexte", typeContexte);
    TtplBlocQRB* modele = structure::AjouteBloc("tpl_template", doc, contexte);
    TFormulaireQRB* f = AjouteFormulaire(doc, modele);
    CreeFenetreFormulaire(vue, ecran, f);

    // The footer context stays last.
    for (auto& e : ecran->Enfants) {
        TtplBlocQRB* c = Bloc(e, "tpl_contexte");
        if (c && TypeContexte(*c) == "3") {
            // Extrait erases from the list this loop walks, so the break below is required. The
            // parent link needs no change because the footer returns to the same screen. Adding
            // type "1" to contexts 2, 3 gives 2, 3, 1 and then 2, 1, 3; a footer just added is
            // taken out and put back at the end.
            std::unique_ptr<TGeneriqueQRB> pied = structure::Extrait(c, doc);
            ecran->Enfants.push_back(std::move(pied));
            break;
        }
    }
    structure::Modifie();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Moves

bool ExtraitTraitementOnglet(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    TtplBlocQRB* ecran = Bloc(noeud, "tpl_traitement");
    // A screen without parent is already at the top level, so there is nothing to move.
    if (!ecran || !ecran->Parent || !vue.Document)
        return false;
    std::unique_ptr<TGeneriqueQRB> e = structure::Extrait(ecran, *vue.Document);
    if (!e)
        return false;
    // Cleared after the extraction, which needed the old parent to find the list; later look-ups
    // take a null parent to mean the top level.
    e->Parent = nullptr;
    vue.Document->Elements.push_back(std::move(e));
    structure::Modifie();
    return true;
}

void PrepareDeplacementTraitement(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    if (!noeud)
        return;
    // Only a pointer is kept and the tree does not change yet. It is cleared by the next call of
    // TermineDeplacementTraitement or when OublieSousArbre covers the node.
    vue.TraitementADeplacer = noeud;
    plat::Messages().Information("", tx::CliquerOnglet);
}

bool TermineDeplacementTraitement(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    TGeneriqueQRB* ecran = vue.TraitementADeplacer;
    if (!ecran)
        return false;
    // Cleared before the checks, so a click on an unsuitable panel gives up the move instead of
    // leaving it pending.
    vue.TraitementADeplacer = nullptr;
    TtplBlocQRB* onglet = Bloc(noeud, "tpl_onglet");
    if (!onglet || !vue.Document)
        return false;
    // The topmost block tells a main tab from one inside a screen. Moving a screen under its own
    // descendant would make the subtree own itself and cut it off from the document.
    const TtplBlocQRB* racine = onglet->DonneRacine();
    // Only a main tab takes a screen, and never one that lies inside the screen itself.
    if ((racine && racine->Nom == "tpl_traitement") || EstSous(onglet, ecran))
        return false;
    std::unique_ptr<TGeneriqueQRB> e = structure::Extrait(ecran, *vue.Document);
    if (!e)
        return false;
    // The tab becomes the parent only now that the screen has left its old list.
    e->Parent = onglet;
    onglet->Enfants.push_back(std::move(e));
    structure::Modifie();
    return true;
}

bool ExtraitFormulaireOnglet(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    TtplBlocQRB* onglet = Bloc(noeud, "tpl_onglet");
    if (!onglet || !vue.Document)
        return false;
    const auto it = std::find_if(onglet->Enfants.begin(), onglet->Enfants.end(),
                                 [](const auto& e) { return e && e->Type == QRB_FORMULAIRE; });
    // The template is found while the tab is still in place, and both conditions are tested before
    // the tree is touched.
    TtplBlocQRB* modele = onglet->TrouveAncetre("tpl_template");
    if (it == onglet->Enfants.end() || !modele)
        return false;
    TStructureQRB& doc = *vue.Document;
    // The iterator is no longer valid after this call; from here the form is owned by the local
    // pointer.
    std::unique_ptr<TGeneriqueQRB> f = structure::Extrait(it->get(), doc);
    // Counted after the form has left: a tab that held two forms keeps the other one and stays.
    if (onglet->CompteFormulaires(false) == 0) {
        // The tab book has to be read from the tab before the tab is destroyed.
        TtplBlocQRB* classeur = Bloc(onglet->Parent, "tpl_classeur_onglets");
        // The moved form is already detached, so its window is not among those forgotten here; the
        // view keeps it.
        structure::OublieSousArbre(vue, onglet);
        structure::Extrait(onglet, doc).reset();
        if (classeur && !classeur->ContientBloc("tpl_onglet")) {
            // The tab book goes only when its last tab has gone, with the same order of forgetting
            // first and destroying after.
            structure::OublieSousArbre(vue, classeur);
            structure::Extrait(classeur, doc).reset();
        }
    }
    // The template is an ancestor of the tab, so it outlives the removal of the tab and of its tab
    // book.
    f->Parent = modele;
    modele->Enfants.push_back(std::move(f));
    structure::Modifie();
    return true;
}

bool DeplaceFormulaireOnglet(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    if (!noeud || noeud->Type != QRB_FORMULAIRE || !vue.Document)
        return false;
    TtplBlocQRB* ecran = structure::EcranDe(noeud);
    TtplBlocQRB* classeur = ecran ? ecran->ChercheBloc("tpl_classeur_onglets", false) : nullptr;
    // Tested before the form is detached, so a screen without tab book keeps its form where it is.
    if (!classeur)
        return false;
    TStructureQRB& doc = *vue.Document;
    std::unique_ptr<TGeneriqueQRB> f = structure::Extrait(noeud, doc);
    if (!f)
        return false;
    // Created only after the form was successfully extracted, so a failure leaves no empty tab
    // behind.
    TtplBlocQRB* onglet = AjouteOngletTitre(doc, classeur);
    f->Parent = onglet;
    onglet->Enfants.push_back(std::move(f));
    structure::Modifie();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Report blocks

bool AjouteBlocEdition(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud, int tag)
{
    TtplBlocQRB* ecran = Bloc(noeud, "tpl_traitement");
    const std::string_view nom = NomBlocEdition(tag);
    if (!ecran || nom.empty() || !vue.Document)
        return false;
    // The name is not empty, which proves that the tag lies in 1200-1211 and that the index is
    // valid.
    const BlocEdition& genre = BlocsEdition[static_cast<size_t>(tag - PremierTagBloc)];
    // An empty message marks a kind that may be repeated: a second tpl_bloc_corps passes, a second
    // tpl_bloc_fixe_debut is refused.
    if (!genre.messageUnique.empty() && ecran->ContientBloc(nom)) {
        plat::Messages().Information("", genre.messageUnique);
        return false;
    }
    TtplBlocQRB* bloc = structure::AjouteBloc(nom, *vue.Document, ecran);
    TFormulaireQRB* f = AjouteFormulaire(*vue.Document, bloc);
    CreeFenetreFormulaire(vue, ecran, f);
    // The new block was appended last; regrouping brings it behind the older blocks of its kind.
    // The form and its window are not affected, as blocks keep their addresses.
    RegroupeBlocsEdition(*ecran);
    structure::Modifie();
    return true;
}
