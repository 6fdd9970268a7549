/*
 * Splits one level of a QRB into listed items, which have a row and can be moved, and the rest,
 * then rebuilds the level from both. The constructor chooses the level and walks it once, sending
 * each item to Liste or to restants_ and settling the insertion index on the way. Moves touch only
 * listes_ and lignes_, always together, so the level keeps its old order until Applique. These
 * lists hold plain pointers to items the level owns, so the level must not lose items between
 * construction and Applique.
 */
#include "designer/OrdreBlocs.h"

#include <unordered_map>

#include "designer/TextesStructure.h"
#include "dossier/ParamLangues.h"
#include "platform/Messages.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace tx = textes::structure;

namespace {

// Null for a null element, for one that is not a block and for a block of another name; an empty
// `nom` accepts every block. The type is tested before the cast.
const TtplBlocQRB* Bloc(const TGeneriqueQRB* e, std::string_view nom = {})
{
    if (!e || e->Type != QRB_BLOC)
        return nullptr;
    const auto* b = CommeElement<TtplBlocQRB>(e);
    return nom.empty() || b->Nom == nom ? b : nullptr;
}

// Report-block name of a block-order mode 1300-1305; empty for other modes.
std::string_view NomBlocMode(int mode)
{
    switch (mode) {
    case 1300: return "tpl_bloc_entete";
    case 1301: return "tpl_bloc_haut_page";
    case 1302: return "tpl_bloc_corps";
    case 1303: return "tpl_bloc_bas_page";
    case 1304: return "tpl_bloc_pied";
    case 1305: return "tpl_bloc_rupture";
    default: return {};
    }
}

std::string Position(int n)
{
    // Only the first "%d" is replaced; a text without one comes back unchanged.
    std::string s(tx::Position);
    const size_t p = s.find("%d");
    return p == std::string::npos ? s : s.replace(p, 2, std::to_string(n));
}

// A key of the block's first direct tpl_config; empty when absent.
std::string Config(const TtplBlocQRB& b, std::string_view cle)
{
    const TtplBlocQRB* config = b.ChercheBloc("tpl_config", true);
    return config ? config->LitParametre(cle) : std::string();
}

// Counters of the position descriptions, each from 1.
struct Compteurs {
    int formulaires = 0;
    int classeurs = 0;
    int fixes = 0;
};

std::string CaptionTraitement(const TtplBlocQRB& t, Compteurs& n, std::string& descriptif)
{
    const int type = t.DonneTypeTraitement();
    // Only fixed forms use up a number: fixed, standard, fixed gives positions 1 and 2 to the
    // fixed ones, while the standard one shows its key name.
    descriptif = type == TRAITEMENT_FORMULAIRE_FIXE ? Position(++n.fixes) : t.DonneNomCle();
    return std::string(tx::Traitement) + DonneLibelleTypeTraitement(type);
}

} // namespace

TOrdreBlocsQRB::TOrdreBlocsQRB(std::uint16_t mode, TtplBlocQRB* bloc, TStructureQRB* document)
{
    if (bloc) {
        if (bloc->Nom == "tpl_traitement") {
            typeTraitement_ = bloc->DonneTypeTraitement();
            if (typeTraitement_ == TRAITEMENT_LISTE_STANDARD)
                plat::Messages().Information("", tx::ListeSimple);
            else if (typeTraitement_ == TRAITEMENT_LISTE_AVANCEE)
                plat::Messages().Information("", tx::ListeAvancee);
            else if (typeTraitement_ == TRAITEMENT_IMPRESSION_MARGES)
                plat::Messages().Information("", tx::HautBasImpression);
        }
        // The items of a standard form are inside its template, so that block's children are the
        // level. Without a template niveau_ stays null, no row is made and EstValide is false.
        // Other blocks use their own children.
        if (typeTraitement_ == TRAITEMENT_FORMULAIRE_STANDARD) {
            if (TtplBlocQRB* modele = bloc->ChercheBloc("tpl_template", false))
                niveau_ = &modele->Enfants;
        } else {
            niveau_ = &bloc->Enfants;
        }
    } else if (document) {
        niveau_ = &document->Elements;
    }
    if (!niveau_)
        return;

    // At most one of the four cases below holds, as each needs another block name or processing
    // type. When none does, as for the whole document or a standard form's template, the last
    // branch of the loop applies.
    const bool classeur = bloc && bloc->Nom == "tpl_classeur_onglets";
    const bool multiLignes = bloc && bloc->Nom == "tpl_traitement" &&
        typeTraitement_ == TRAITEMENT_FORMULAIRE_MULTI_LIGNES;
    const bool onglet = bloc && bloc->Nom == "tpl_onglet";
    // Advanced lists are laid out as report blocks too.
    const bool edition = bloc && bloc->Nom == "tpl_traitement" && (typeTraitement_ == TRAITEMENT_IMPRESSION ||
        typeTraitement_ == TRAITEMENT_LISTE_AVANCEE);
    // Empty for a mode outside 1300-1305; a report screen then lists nothing and its items all
    // stay in place.
    const std::string_view nomEdition = NomBlocMode(mode);
    // Must be set before the loop, because Liste reads it.
    groupe_ = classeur || multiLignes || onglet || edition;
    Compteurs n;

    // In each branch `continue` means the item got its row; an item that reaches the end of the
    // body is kept as not listed.
    for (const auto& slot : *niveau_) {
        TGeneriqueQRB* e = slot.get();
        if (!e)
            continue;
        const TtplBlocQRB* b = Bloc(e);
        std::string descriptif;
        if (classeur) {
            if (b && b->Nom == "tpl_onglet") {
                const TtplBlocQRB* config = b->ChercheBloc("tpl_config", true);
                const std::string code = ParamLangues ? ParamLangues->DonneCode(0) : std::string();
                // The title is read under the code of language 0. TitreOnglet serves only when the
                // tab has no tpl_config, not when the text found there is empty.
                Liste(e, std::string(tx::Onglet), config ? config->LitParametre("Texte|" + code) : b->TitreOnglet);
                continue;
            }
        } else if (multiLignes) {
            if (b && b->Nom == "tpl_contexte") {
                const std::string type = Config(*b, "TypeContexte");
                // Contexts of type 2 and 3 stay where they are. One without tpl_config reads as an
                // empty type and is therefore listed.
                if (type != "2" && type != "3") {
                    Liste(e, std::string(tx::Contexte), b->DonneNomCle());
                    continue;
                }
            }
        } else if (onglet) {
            if (b && b->Nom == "tpl_traitement") {
                std::string type = CaptionTraitement(*b, n, descriptif);
                Liste(e, std::move(type), std::move(descriptif));
                continue;
            }
            if (b && b->Nom == "tpl_qrb_externe") {
                Liste(e, std::string(tx::FichierQRBExterne), b->LitParametre("NomFichier"));
                continue;
            }
            if (e->Type == QRB_FORMULAIRE) {
                Liste(e, std::string(tx::FormulaireOnglet), Position(++n.formulaires));
                continue;
            }
        } else if (edition) {
            if (b && !nomEdition.empty() && b->Nom == nomEdition) {
                // The first text that is not empty wins: the designation, then the condition, then
                // a fixed wording, so the row is not left blank.
                descriptif = Config(*b, "DesignationBloc");
                if (descriptif.empty())
                    descriptif = Config(*b, "Condition");
                if (descriptif.empty())
                    descriptif = tx::AucuneDesignation;
                Liste(e, b->Nom, std::move(descriptif));
                continue;
            }
        } else {
            // Here listing is the rule: an element that is not a block gets a row whatever its
            // type, and only blocks other than screens and tab books are left out.
            switch (e->Type) {
            case QRB_COMMENTAIRE:
                Liste(e, std::string(tx::Commentaire), CommeElement<TCommentaireQRB>(e)->Texte);
                continue;
            case QRB_GROUPE:
                Liste(e, std::string(tx::LimiteCreation),
                      std::string(CommeElement<TGroupeCreationQRB>(e)->Ouverture ? tx::Debut : tx::Fin));
                continue;
            case QRB_CONTENEUR_FLOTTANT:
                Liste(e, std::string(tx::ConteneurFlottant),
                      std::string(CommeElement<TConteneurFlottantQRB>(e)->Ouverture ? tx::Debut : tx::Fin));
                continue;
            case QRB_FORMULAIRE:
                Liste(e, std::string(tx::FormulairePrincipal), Position(++n.formulaires));
                continue;
            case QRB_BLOC:
                if (b->Nom == "tpl_traitement") {
                    std::string type = CaptionTraitement(*b, n, descriptif);
                    Liste(e, std::move(type), std::move(descriptif));
                    continue;
                }
                if (b->Nom == "tpl_classeur_onglets") {
                    Liste(e, std::string(tx::ClasseurOnglets), Position(++n.classeurs));
                    continue;
                }
                // Leaves the switch only, so the block goes on to restants_ below.
                break;
            default:
                Liste(e, std::string(tx::Divers), {});
                continue;
            }
        }
        // Not listed: stays where it is. Behind the general settings and the task list, the
        // listed items come back just after the last of them.
        restants_.push_back(e);
        // For tpl_general, A, tpl_x, B with A and B listed, the index is read after tpl_general
        // was pushed and is 1, which gives tpl_general, A, B, tpl_x. With neither of these two
        // blocks it stays -1 and the rows go to the end.
        if (!groupe_ && b &&
            (b->Nom == "tpl_general" || b->Nom == "tpl_classeur_liens"))
            indiceInsertion_ = static_cast<int>(restants_.size());
    }
}

// For the children config, tab 1, other, tab 2, the index is fixed at 1 when tab 1 is met, and the
// level becomes config, tab 1, tab 2, other. Later calls leave the index alone.
void TOrdreBlocsQRB::Liste(TGeneriqueQRB* e, std::string type, std::string descriptif)
{
    // Tabs, contexts, a tab's items and report blocks come back where the first of them stood.
    if (groupe_ && indiceInsertion_ < 0)
        indiceInsertion_ = static_cast<int>(restants_.size());
    listes_.push_back(e);
    lignes_.push_back({std::move(type), std::move(descriptif)});
}

int TOrdreBlocsQRB::Deplace(int ligne, int cible)
{
    const int n = static_cast<int>(listes_.size());
    // This one test covers the edge cases of the four public moves: up from the first row asks for
    // -1, down from the last asks for n, and an empty list has no valid row.
    if (ligne < 0 || ligne >= n || cible < 0 || cible >= n || cible == ligne)
        return -1;
    TGeneriqueQRB* e = listes_[static_cast<size_t>(ligne)];
    Ligne l = std::move(lignes_[static_cast<size_t>(ligne)]);
    // `cible` is the final index, with no correction for the removal: moving row 0 of A B C D to 2
    // leaves B C D, then gives B C A D. After the removal `cible` is at most the size, so the
    // insertion point is valid.
    listes_.erase(listes_.begin() + ligne);
    lignes_.erase(lignes_.begin() + ligne);
    listes_.insert(listes_.begin() + cible, e);
    lignes_.insert(lignes_.begin() + cible, std::move(l));
    return cible;
}

int TOrdreBlocsQRB::PositionDebut(int ligne)
{
    return Deplace(ligne, 0);
}

int TOrdreBlocsQRB::ReculeUn(int ligne)
{
    return Deplace(ligne, ligne - 1);
}

int TOrdreBlocsQRB::AvanceUn(int ligne)
{
    return Deplace(ligne, ligne + 1);
}

int TOrdreBlocsQRB::PositionFin(int ligne)
{
    // With no rows the target is -1, which Deplace refuses.
    return Deplace(ligne, static_cast<int>(listes_.size()) - 1);
}

void TOrdreBlocsQRB::Applique()
{
    if (!niveau_)
        return;
    std::vector<TGeneriqueQRB*> ordre;
    std::unordered_map<TGeneriqueQRB*, std::unique_ptr<TGeneriqueQRB>> elements;
    for (auto& e : *niveau_) {
        if (!e)
            continue;
        // The order is noted apart because the map does not keep it. From here on the map owns the
        // items and the level holds empty slots until it is replaced; slots that were already null
        // are dropped.
        ordre.push_back(e.get());
        elements.emplace(e.get(), std::move(e));
    }
    auto prend = [&](TGeneriqueQRB* p, TListeElementsQRB& l) {
        // Taking an item leaves its map entry null, so an item cannot be placed twice, and a
        // pointer that is no longer in the level is skipped.
        const auto it = elements.find(p);
        if (it != elements.end() && it->second)
            l.push_back(std::move(it->second));
    };
    // The unlisted items go first and alone into `resultat`, since the insertion index counts only
    // them.
    TListeElementsQRB resultat, listes;
    for (TGeneriqueQRB* p : restants_)
        prend(p, resultat);
    for (TGeneriqueQRB* p : listes_)
        prend(p, listes);
    if (indiceInsertion_ >= 0)
        InsereListe(resultat, listes, indiceInsertion_);
    else
        for (auto& e : listes)
            resultat.push_back(std::move(e));
    // An item the rows do not know of (none as a rule) keeps its place at the end.
    for (TGeneriqueQRB* p : ordre)
        prend(p, resultat);
    *niveau_ = std::move(resultat);
    // The rows end with the rewrite: a move asked for afterwards finds no row and returns -1.
    restants_.clear();
    listes_.clear();
    lignes_.clear();
}
