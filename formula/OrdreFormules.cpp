/*
 * Edits one of a context's four formula or style blocks as a list of rows held in memory. The
 * constructor settles the context block, Lit copies the listed entries into rows, the row methods
 * change those copies and raise the modified flag, and Stocke rebuilds the block from them.
 * EntreeListee decides what counts as a row both when reading and when storing; if the two
 * disagreed, storing would lose or double items.
 */
#include "formula/OrdreFormules.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/ListeTabStrings.h"
#include "platform/CodePage.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace {

constexpr std::string_view ForcerRecalcul = "#ForcerRecalcul";

// An entry that the list shows.
TParametreType2QRB* EntreeListee(const std::unique_ptr<TGeneriqueQRB>& e)
{
    TParametreType2QRB* entree = CommeElement<TParametreType2QRB>(e);
    return entree && !qrbint::Contient(entree->Texte, ForcerRecalcul) ? entree : nullptr;
}

bool TypeValide(int type)
{
    // An accepted type is used as an index into the four names of BlocsEntreesFormules.
    return type >= 0 && type < 4;
}

} // namespace

std::string_view SectionEntreesFormules(int type)
{
    return type < 2 ? "tpl_fml" : "tpl_style";
}

TtplBlocQRB* TrouveBlocContexteFormules(TtplBlocQRB* selection)
{
    if (!selection)
        return nullptr;
    // A context or tpl_bloc block is its own answer; a processing block has to be searched, and
    // only for the two form types.
    if (selection->Nom == "tpl_contexte" || qrbint::CommencePar(selection->Nom, "tpl_bloc"))
        return selection;
    if (selection->Nom == "tpl_traitement") {
        const int type = selection->DonneTypeTraitement();
        if (type == TRAITEMENT_FORMULAIRE_STANDARD || type == TRAITEMENT_FORMULAIRE_FIXE)
            return selection->ChercheBloc("tpl_contexte", true);
    }
    return nullptr;
}

std::vector<std::string> ZonesDestinationFormules(const TStructureQRB* document, TListeTabStrings& table)
{
    std::vector<std::string> zones;
    if (!document)
        return zones;
    document->RecenseZones(table, false, true, false, false);
    for (int i = 0; i < table.DonneNombre(); ++i)
        if (const std::string* id = table.DonneCellule(i, 0))
            zones.push_back(*id);
    std::stable_sort(zones.begin(), zones.end(), [](const std::string& a, const std::string& b) {
        const int c = plat::CompareSansCasse(a, b);
        // Names that differ only in case compare equal at first, so the byte comparison fixes
        // their order. Duplicates are kept.
        return c != 0 ? c < 0 : plat::CompareOctets(a, b) < 0;
    });
    return zones;
}

TListeFormules::TListeFormules(TtplBlocQRB* selection) : contexte_(TrouveBlocContexteFormules(selection))
{
    // Without a context this stays null, and Lit leaves the list empty.
    if (contexte_)
        traitement_ = contexte_->TrouveAncetre("tpl_traitement");
    Lit();
}

void TListeFormules::Lit()
{
    // Cleared before the early returns, so a missing context or block shows no rows instead of
    // those of the previous type.
    entrees_.clear();
    if (!contexte_)
        return;
    const TtplBlocQRB* bloc = contexte_->ChercheBloc(BlocsEntreesFormules[type_], true);
    if (!bloc)
        return;
    for (const auto& e : bloc->Enfants)
        if (const TParametreType2QRB* entree = EntreeListee(e))
            entrees_.push_back({entree->Qualificatif, entree->Texte});
}

bool TListeFormules::ChangeType(int type, const std::function<bool()>& confirme)
{
    if (!contexte_ || !TypeValide(type))
        return false;
    bool stocke = false;
    if (modifiee_) {
        // Lowered before the question, because a refusal discards the changes. An empty confirme
        // counts as a refusal.
        modifiee_ = false;
        if (confirme && confirme())
            stocke = Stocke();
    }
    // Changed only after storing, since Stocke picks its target block by type_; the other order
    // would write the old rows into the new type's block.
    type_ = type;
    Lit();
    return stocke;
}

bool TListeFormules::Stocke()
{
    if (!contexte_)
        return false;
    const std::string_view nom = BlocsEntreesFormules[type_];
    TtplBlocQRB* bloc = contexte_->ChercheBloc(nom, true);
    if (!bloc) {
        auto nouveau = std::make_unique<TtplBlocQRB>(nom, contexte_->Document, contexte_);
        // Taken before the move; moving the unique_ptr hands ownership to the context without
        // changing the block's address.
        bloc = nouveau.get();
        contexte_->Enfants.insert(contexte_->Enfants.begin(), std::move(nouveau));
    }
    // The items that are not listed, each with the number of listed entries before it.
    std::vector<std::pair<size_t, std::unique_ptr<TGeneriqueQRB>>> gardes;
    size_t listees = 0;
    for (auto& e : bloc->Enfants) {
        if (!e)
            continue;
        if (EntreeListee(e))
            ++listees;
        else
            gardes.emplace_back(listees, std::move(e));
    }
    bloc->Enfants.clear();
    const std::string section(SectionEntreesFormules(type_));
    auto garde = gardes.begin();
    // Runs one turn past the last row to place what is left. An item numbered 3 when only one row
    // remains waits until r = 1 and lands after that row, so deleting rows loses no kept item.
    for (size_t r = 0; r <= entrees_.size(); ++r) {
        for (; garde != gardes.end() && (garde->first <= r || r == entrees_.size()); ++garde)
            bloc->Enfants.push_back(std::move(garde->second));
        if (r < entrees_.size())
            bloc->Enfants.push_back(std::make_unique<TParametreType2QRB>(bloc->Document, bloc, section,
                                                                         entrees_[r].Zone, entrees_[r].Formule));
    }
    modifiee_ = false;
    return true;
}

void TListeFormules::Ajoute(std::string zone, std::string formule)
{
    entrees_.push_back({std::move(zone), std::move(formule)});
    modifiee_ = true;
}

bool TListeFormules::Modifie(int indice, std::string formule)
{
    if (indice < 0 || indice >= static_cast<int>(entrees_.size()))
        return false;
    entrees_[indice].Formule = std::move(formule);
    modifiee_ = true;
    return true;
}

bool TListeFormules::Supprime(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(entrees_.size()))
        return false;
    // The rows after it move up by one, so indices held by a caller beyond this point are out of
    // date.
    entrees_.erase(entrees_.begin() + indice);
    modifiee_ = true;
    return true;
}

int TListeFormules::Deplace(int indice, Deplacement deplacement)
{
    const int n = static_cast<int>(entrees_.size());
    if (indice < 0 || indice >= n)
        return -1;
    // The target is the index in the finished list. A step up from the first row, or down from the
    // last, stays in place.
    int cible = indice;
    switch (deplacement) {
    case Deplacement::Debut: cible = 0; break;
    case Deplacement::MonteUn: cible = indice > 0 ? indice - 1 : indice; break;
    case Deplacement::DescendUn: cible = indice < n - 1 ? indice + 1 : indice; break;
    case Deplacement::Fin: cible = n - 1; break;
    }
    TEntreeFormule entree = std::move(entrees_[indice]);
    entrees_.erase(entrees_.begin() + indice);
    // No correction is needed after the erase: moving row 0 of three to the end gives target 2,
    // which is the end of the two rows left.
    entrees_.insert(entrees_.begin() + cible, std::move(entree));
    modifiee_ = true;
    return cible;
}
