/*
 * Turns the slides of a text slide show into blocks of a screen block and back. Loading finds the
 * show by its NomCle, then makes one item from each slide block's settings. Saving removes the
 * show of that name and builds a new one from the items, so nothing of the old block is merged.
 * Loading, saving and removing all find the show through the same search, which needs a document
 * structure to read settings.
 */
#include "zones/StrSlideTexte.h"

#include "base/Nombres.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"

namespace {

constexpr std::string_view BlocShow = "tpl_slide_texte";
constexpr std::string_view BlocItem = "tpl_item_slide_texte";
constexpr std::string_view BlocConfig = "tpl_config";

// The current structure wins over the block's own document; null when there is neither, and the
// search then finds nothing.
const TStructureQRB* DocumentDe(const TtplBlocQRB* bloc)
{
    return StructureQRBCourante ? StructureQRBCourante : bloc ? bloc->Document : nullptr;
}

// The block's show of that name; `dernierNom` takes each NomCle read.
TtplBlocQRB* ChercheShow(const TtplBlocQRB* ecran, std::string_view nom, std::string* dernierNom = nullptr)
{
    const TStructureQRB* doc = DocumentDe(ecran);
    if (!doc || !ecran)
        return nullptr;
    for (TtplBlocQRB* show : doc->ListeSousBlocs(ecran, BlocShow)) {
        bool trouve = false;
        const std::string lu = doc->LitConfig(show, "NomCle", &trouve);
        // A show without a NomCle leaves the last name read as it was.
        if (trouve && dernierNom)
            *dernierNom = lu;
        if (lu == nom)
            return show;
    }
    return nullptr;
}

TtplBlocQRB* AjouteBloc(TtplBlocQRB& parent, std::string_view nom)
{
    // The pointer is taken before the move and stays valid: only ownership passes to the parent's
    // children.
    auto bloc = std::make_unique<TtplBlocQRB>(nom, parent.Document, &parent);
    TtplBlocQRB* b = bloc.get();
    parent.Enfants.push_back(std::move(bloc));
    return b;
}

void EcritOptionnel(TtplBlocQRB& config, std::string_view cle, const std::string& valeur)
{
    if (valeur.empty())
        config.SupprimeParametre(cle);
    else
        config.EcritParametre(cle, valeur);
}

} // namespace

void TStrSlideTexte::Charge(const TtplBlocQRB* ecran, std::string_view nom)
{
    // Nom is handed to the search, so it changes even when no show matches.
    const TtplBlocQRB* show = ChercheShow(ecran, nom, &Nom);
    if (!show)
        return;
    const TStructureQRB* doc = DocumentDe(ecran);
    for (const auto& e : show->Enfants) {
        const auto* item = CommeElement<TtplBlocQRB>(e);
        if (!item || item->Nom != BlocItem)
            continue;
        auto s = std::make_unique<TStrItemSlideTexte>();
        s->TablesBDD = doc->LitConfig(item, "TablesBDD");
        s->JointureBDD = doc->LitConfig(item, "JointureBDD");
        s->FiltreFixeBDD = doc->LitConfig(item, "FiltreFixeBDD");
        s->TriFixeBDD = doc->LitConfig(item, "TriFixeBDD");
        s->Message = doc->LitConfig(item, "Message");
        s->Descriptif = doc->LitConfig(item, "Descriptif");
        bool trouve = false;
        const std::string nb = doc->LitConfig(item, "NbEnregExtraits", &trouve);
        // Without the key the item keeps its initial count of 1.
        if (trouve)
            s->NbEnregExtraits = ConvertitAnsiEnEntier(nb);
        // Items is not emptied first: a second load on the same object adds to the slides already
        // there.
        Items.push_back(std::move(s));
    }
}

void TStrSlideTexte::Enregistre(TtplBlocQRB* ecran, std::string_view nom) const
{
    if (!ecran)
        return;
    // Done before the new show goes in: both bear the same name and the search stops at the first
    // match.
    Supprime(ecran, nom);
    auto nouveau = std::make_unique<TtplBlocQRB>(BlocShow, ecran->Document, ecran);
    TtplBlocQRB* show = nouveau.get();
    ecran->InsereBlocApres(nouveau.release(), BlocConfig);
    AjouteBloc(*show, BlocConfig)->EcritParametre("NomCle", nom);
    for (const auto& s : Items) {
        if (!s)
            continue;
        // Two nested blocks per slide: the item block, then the tpl_config inside it that takes
        // the settings.
        TtplBlocQRB* config = AjouteBloc(*AjouteBloc(*show, BlocItem), BlocConfig);
        config->EcritParametre("TablesBDD", s->TablesBDD);
        EcritOptionnel(*config, "JointureBDD", s->JointureBDD);
        EcritOptionnel(*config, "FiltreFixeBDD", s->FiltreFixeBDD);
        EcritOptionnel(*config, "TriFixeBDD", s->TriFixeBDD);
        EcritOptionnel(*config, "Message", s->Message);
        EcritOptionnel(*config, "Descriptif", s->Descriptif);
        config->EcritParametre("NbEnregExtraits", std::to_string(s->NbEnregExtraits));
    }
}

void TStrSlideTexte::Supprime(TtplBlocQRB* ecran, std::string_view nom)
{
    if (TtplBlocQRB* show = ChercheShow(ecran, nom))
        ecran->SupprimeEnfant(show);
}
