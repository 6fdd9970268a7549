/*
 * Finds, creates, removes and reads the configuration blocks behind menus, slide shows and
 * palettes, and moves the per-language texts of their items in and out of them. Texts live in two
 * lists, one for standard languages and one for the others, and Langues gives each language its
 * rank within its own list. LitTextes fills the lists in that order and EcritTexte picks from them
 * by the same rank, so the dossier's languages must stay the same between the two.
 */
#include "models/BlocsContenus.h"

#include <algorithm>
#include <memory>

#include "dossier/ParamLangues.h"
#include "qrb/StructQRB.h"

namespace contenus {

namespace {

TStructureQRB* DocumentDe(const TtplBlocQRB* bloc)
{
    // Can still be null when no document is current, which is why the reading functions test it
    // along with the block.
    return bloc && bloc->Document ? bloc->Document : StructureQRBCourante;
}

} // namespace

std::string Lit(const TtplBlocQRB* bloc, std::string_view cle, bool* trouve)
{
    const TStructureQRB* d = DocumentDe(bloc);
    if (!d || !bloc) {
        if (trouve)
            *trouve = false;
        return {};
    }
    return d->LitConfig(bloc, cle, trouve);
}

std::string LitUTF8(const TtplBlocQRB* bloc, std::string_view cle)
{
    const TStructureQRB* d = DocumentDe(bloc);
    return d && bloc ? d->LitConfigUTF8(bloc, cle) : std::string();
}

TtplBlocQRB* ChercheBloc(const TtplBlocQRB* ecran, std::string_view nom, const std::string& cle)
{
    const TStructureQRB* d = DocumentDe(ecran);
    if (!d || !ecran)
        return nullptr;
    // Declared outside the loop because a block without NomCle inherits the previous value. With a
    // first block lacking one and a second holding "A", a search for "" returns the first.
    std::string compare;
    for (TtplBlocQRB* b : d->ListeSousBlocs(ecran, nom)) {
        bool trouve = false;
        const std::string v = d->LitConfig(b, "NomCle", &trouve);
        if (trouve)
            compare = v;
        if (compare == cle)
            return b;
    }
    return nullptr;
}

bool SupprimeBloc(TtplBlocQRB* ecran, std::string_view nom, const std::string& cle)
{
    TtplBlocQRB* b = ChercheBloc(ecran, nom, cle);
    if (!b)
        return false;
    // Pointers to the block or to its configuration kept elsewhere are dangling from here on.
    ecran->SupprimeEnfant(b);
    return true;
}

TtplBlocQRB* NouveauBloc(TtplBlocQRB* ecran, std::string_view nom, TtplBlocQRB*& config)
{
    auto bloc = std::make_unique<TtplBlocQRB>(nom, DocumentDe(ecran), ecran);
    auto cfg = std::make_unique<TtplBlocQRB>("tpl_config", DocumentDe(ecran), bloc.get());
    config = cfg.get();
    bloc->Enfants.push_back(std::move(cfg));
    // Ownership leaves the smart pointer here and passes to the screen with the insertion;
    // `config` stays a borrowed pointer into the block.
    TtplBlocQRB* b = bloc.release();
    ecran->InsereBlocApres(b, "tpl_config");
    return b;
}

TtplBlocQRB* AjouteBloc(TtplBlocQRB* parent, std::string_view nom, TtplBlocQRB*& config)
{
    auto bloc = std::make_unique<TtplBlocQRB>(nom, DocumentDe(parent), parent);
    auto cfg = std::make_unique<TtplBlocQRB>("tpl_config", DocumentDe(parent), bloc.get());
    config = cfg.get();
    bloc->Enfants.push_back(std::move(cfg));
    // Taken before the move below, which empties the smart pointer.
    TtplBlocQRB* b = bloc.get();
    parent->Enfants.push_back(std::move(bloc));
    return b;
}

const std::string& TextesLangues::Donne(bool standard, size_t rang) const
{
    // Static, so that a reference to it can be returned for a rank past the end.
    static const std::string vide;
    const std::vector<std::string>& l = standard ? Standard : Autres;
    return rang < l.size() ? l[rang] : vide;
}

bool TextesLangues::operator==(const TextesLangues& t) const
{
    for (bool standard : {true, false}) {
        // Goes up to the longer list: {"a"} equals {"a", ""} but differs from {"a", "b"}.
        const size_t n = std::max(standard ? Standard.size() : Autres.size(),
                                  standard ? t.Standard.size() : t.Autres.size());
        for (size_t i = 0; i < n; ++i)
            if (Donne(standard, i) != t.Donne(standard, i))
                return false;
    }
    return true;
}

std::vector<LangueRang> Langues()
{
    std::vector<LangueRang> r;
    if (!ParamLangues)
        return r;
    // Two separate counters: a standard, an other and a standard language get the ranks 0, 0 and
    // 1. Null entries take no rank.
    size_t standard = 0, autres = 0;
    for (const auto& l : ParamLangues->Langues) {
        if (!l)
            continue;
        const bool s = TParamLangues::EstLangueStandard(l->Code);
        r.push_back({l->Code, s, s ? standard++ : autres++});
    }
    return r;
}

void LitTextes(const TtplBlocQRB* bloc, std::string_view prefixe, TextesLangues& textes)
{
    // Texts are appended, so `textes` has to arrive empty or the ranks no longer match.
    for (const LangueRang& l : Langues()) {
        const std::string cle = std::string(prefixe) + "|" + l.Code;
        if (l.Standard)
            textes.Standard.push_back(Lit(bloc, cle));
        else
            textes.Autres.push_back(LitUTF8(bloc, cle));
    }
}

void EcritTexte(TtplBlocQRB* config, std::string_view prefixe, const LangueRang& langue, const TextesLangues& textes)
{
    const std::string& t = textes.Donne(langue.Standard, langue.Rang);
    // Nothing is written for an empty text; in a new configuration the key is then absent, which
    // reads back as "".
    if (t.empty())
        return;
    const std::string cle = std::string(prefixe) + "|" + langue.Code;
    // Other languages leave the plain value empty and pass their UTF-8 text apart, the form
    // LitTextes reads through LitUTF8.
    if (langue.Standard)
        config->EcritParametre(cle, t);
    else
        config->EcritParametre(cle, "", 0, t);
}

} // namespace contenus
