/*
 * Reads and writes a list of controls as numbered text parameters of one block. Loading and saving
 * pick their target block through the same helper, and both walk the numbers from 1 up to the
 * first empty main key, so the stored numbering must have no gap. Loading adds to the list, while
 * saving leaves the list alone and rewrites the block's keys.
 */
#include "designer/StructListeUnicites.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "qrb/StructQRB.h"

namespace {

std::string Cle(std::string_view racine, int n)
{
    return std::string(racine) + std::to_string(n);
}

// The whole decimal number of the text, none for any other text.
std::optional<std::int32_t> LitEntier(const std::string& texte)
{
    // "12" reads as 12; "12a" stops before the end and "99999999999" overflows, so both give none,
    // as does an empty text.
    std::int32_t v = 0;
    const char* fin = texte.data() + texte.size();
    const auto r = std::from_chars(texte.data(), fin, v);
    if (r.ec != std::errc() || r.ptr != fin)
        return std::nullopt;
    return v;
}

TtplBlocQRB* Cible(const TtplBlocQRB* proprietaire, const TtplBlocQRB* bloc)
{
    // The cast lets the reading and the writing side share this choice; Charge puts the result
    // back into a const pointer.
    if (bloc)
        return const_cast<TtplBlocQRB*>(bloc);
    return proprietaire ? proprietaire->ChercheBloc("tpl_config", true) : nullptr;
}

} // namespace

void TStructListeUnicites::Charge(const TtplBlocQRB* proprietaire, const TtplBlocQRB* bloc)
{
    const TtplBlocQRB* b = Cible(proprietaire, bloc);
    if (!b)
        return;
    for (int n = 1;; ++n) {
        const std::string controle = b->LitParametre(Cle("ControleUnicite", n));
        if (controle.empty())
            return;
        auto u = std::make_unique<TStructUneUnicite>();
        u->ControleUnicite = controle;
        u->ConditionApplicationUnicite = b->LitParametre(Cle("ConditionApplicationUnicite", n));
        u->MessageUnicite = b->LitParametre(Cle("MessageUnicite", n));
        // A damaged number reads as the default (error, standard) and reading goes on.
        if (const std::optional<std::int32_t> t = LitEntier(b->LitParametre(Cle("TypeUnicite", n))))
            u->TypeUnicite = *t;
        if (const std::optional<std::int32_t> tc = LitEntier(b->LitParametre(Cle("TypeControle", n))))
            u->TypeControle = *tc;
        Controles.push_back(std::move(u));
    }
}

void TStructListeUnicites::Sauve(TStructureQRB* document, TtplBlocQRB* proprietaire, TtplBlocQRB* bloc)
{
    TtplBlocQRB* b = Cible(proprietaire, bloc);
    if (b) {
        // All old keys go before the new ones are written: with three controls stored and one in
        // the list, numbers 2 and 3 would otherwise be read again.
        for (int n = 1; !b->LitParametre(Cle("ControleUnicite", n)).empty(); ++n)
            for (std::string_view r : {"ControleUnicite", "ConditionApplicationUnicite", "MessageUnicite",
                                       "TypeUnicite", "TypeControle"})
                b->SupprimeParametre(Cle(r, n));
    } else if (proprietaire) {
        auto config = std::make_unique<TtplBlocQRB>("tpl_config", document, proprietaire);
        // The raw pointer is taken before the move, which leaves config empty.
        b = config.get();
        proprietaire->Enfants.push_back(std::move(config));
    } else {
        return;
    }
    int n = 0;
    for (const auto& u : Controles) {
        ++n;
        b->EcritParametre(Cle("ControleUnicite", n), u->ControleUnicite);
        b->EcritParametre(Cle("ConditionApplicationUnicite", n), u->ConditionApplicationUnicite);
        b->EcritParametre(Cle("MessageUnicite", n), u->MessageUnicite);
        b->EcritParametre(Cle("TypeUnicite", n), std::to_string(u->TypeUnicite));
        b->EcritParametre(Cle("TypeControle", n), std::to_string(u->TypeControle));
    }
}
