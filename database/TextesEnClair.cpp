/*
 * Moves the per-language names of a table or field between their stored labels and the rows of
 * text shown for editing. CodesLangues fixes the row order, and LitLignes and ConstruitTextes both
 * rely on it: row i belongs to code i. ControleTextes checks edited texts against what the
 * configuration line can hold.
 */
#include "database/TextesEnClair.h"

#include "dossier/EchappementsConfig.h"
#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace textes_en_clair {

std::vector<std::string> CodesLangues()
{
    std::vector<std::string> codes;
    if (ParamLangues)
        for (const auto& l : ParamLangues->Langues)
            if (l)
                codes.push_back(l->Code);
    return codes;
}

std::vector<std::string> LitLignes(const TListeTextes& textes, const std::vector<std::string>& codes)
{
    // Starts with one empty row per code, so a language without a label still has its row. If two
    // labels share a code, the later one wins.
    std::vector<std::string> lignes(codes.size());
    for (const auto& t : textes) {
        if (!t)
            continue;
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == t->CodeLangue)
                lignes[i] = t->TexteUTF8.empty() ? plat::AnsiVersUtf8(t->Texte) : t->TexteUTF8;
    }
    return lignes;
}

TListeTextes ConstruitTextes(const std::vector<std::string>& codes, const std::vector<std::string>& lignesUtf8)
{
    TListeTextes textes;
    for (size_t i = 0; i < codes.size(); ++i) {
        // Fewer rows than codes is accepted: the missing ones count as empty text.
        const std::string utf8 = i < lignesUtf8.size() ? lignesUtf8[i] : std::string();
        if (TParamLangues::EstLangueStandard(codes[i]))
            textes.push_back(std::make_unique<TBDDTexteEnClair>(codes[i], plat::Utf8VersAnsi(utf8), ""));
        else
            textes.push_back(std::make_unique<TBDDTexteEnClair>(codes[i], utf8, utf8));
    }
    return textes;
}

std::string_view ControleTextes(const std::vector<std::string>& textes)
{
    // Stops at the first refused text. The empty test must precede back(), which is undefined on
    // an empty string.
    for (const std::string& t : textes) {
        if (!t.empty() && t.back() == '\\')
            return "Un nom en clair ne peut pas se terminer par une barre oblique inverse (\\)";
        if (!TexteRelu(t, PlaceTexteConfig::Libelle))
            return "Un nom en clair ne peut pas contenir les textes %virgule%, %pointVirgule% ou %doublePoint%, ni "
                   "leur début suivi d'un séparateur (par exemple « %virgule, ») : il serait relu autrement"_ansi;
    }
    return {};
}

} // namespace textes_en_clair
