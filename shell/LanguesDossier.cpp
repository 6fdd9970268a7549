/*
 * Works out which languages a dossier can still add and readies its edited list for saving. The
 * choices come from a fixed list or, in UTF-8 mode, from code-langue.ini in the program folder,
 * less the codes already used. CopieLangues makes the list to edit, and PrepareSauveLangues checks
 * and reorders it in place; only the result Prete means that ranks and default are set.
 */
#include "shell/LanguesDossier.h"

#include <algorithm>
#include <optional>

#include "base/Rognage.h"
#include "dossier/EchappementsConfig.h"
#include "platform/Fichiers.h"
#include "shell/TextesLangues.h"

namespace shell {

namespace tx = textes::langues;

const std::vector<TLangueDisponible>& LanguesOccidentales()
{
    static const std::vector<TLangueDisponible> liste = {
        {"FR", std::string(tx::Francais)},  {"EN", std::string(tx::Anglais)},   {"DE", std::string(tx::Allemand)},
        {"ES", std::string(tx::Espagnol)},  {"IT", std::string(tx::Italien)},   {"PT", std::string(tx::Portugais)},
        {"NO", std::string(tx::Norvegien)}, {"SV", std::string(tx::Suedois)},   {"NL", std::string(tx::Hollandais)},
    };
    return liste;
}

std::vector<TLangueDisponible> AnalyseCodesLangues(std::string_view contenu)
{
    std::vector<TLangueDisponible> r;
    size_t i = 0;
    while (i < contenu.size()) {
        size_t fin = contenu.find('\r', i);
        if (fin == std::string_view::npos)
            fin = contenu.size();
        const std::string_view ligne = Rogne(contenu.substr(i, fin - i));
        // A last line without CR puts `i` one past the size, which ends the loop; the test below
        // checks the bounds before looking for the LF.
        i = fin + 1;
        if (i < contenu.size() && contenu[i] == '\n')
            ++i;
        if (ligne.empty())
            continue;
        const size_t tab = ligne.find('\t');
        TLangueDisponible l;
        // Without a tab, `tab` is npos and the whole line is the code, with an empty name.
        // Otherwise the second column is the name and further columns are ignored.
        l.code = std::string(ligne.substr(0, tab));
        for (char& c : l.code)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        if (tab != std::string_view::npos) {
            const std::string_view reste = ligne.substr(tab + 1);
            l.nom = std::string(reste.substr(0, reste.find('\t')));
        }
        // A code that the labels of config.conf cannot name is not offered.
        if (!CodeLangueEcrivable(l.code))
            continue;
        r.push_back(std::move(l));
    }
    return r;
}

std::vector<TLangueDisponible> LitCodesLangues(const std::string& repProgramme)
{
    std::string chemin = repProgramme;
    if (!chemin.empty() && chemin.back() != '/' && chemin.back() != '\\')
        chemin += '/';
    chemin += "code-langue.ini";
    const std::optional<std::string> contenu = plat::LitFichierEntier(chemin);
    // A file that cannot be read offers no language instead of raising an error.
    if (!contenu)
        return {};
    return AnalyseCodesLangues(*contenu);
}

TListeLangues CopieLangues(const TParamLangues& langues)
{
    TListeLangues r;
    for (const auto& l : langues.Langues) {
        if (!l)
            continue;
        auto copie = std::make_unique<TParamUneLangue>(*l);
        // Done before the names are filled in, so a nameless "GB" gets the English name too. It
        // also keeps LanguesDisponibles, which compares codes exactly, from offering "EN" a second
        // time.
        if (copie->Code == "GB")
            copie->Code = "EN";
        if (copie->Nom.empty() && copie->Code == "FR")
            copie->Nom = std::string(tx::Francais);
        else if (copie->Nom.empty() && copie->Code == "EN")
            copie->Nom = std::string(tx::Anglais);
        r.push_back(std::move(copie));
    }
    return r;
}

std::vector<TLangueDisponible> LanguesDisponibles(const TListeLangues& langues, bool modeUtf8,
                                                  const std::string& repProgramme)
{
    std::vector<TLangueDisponible> r = modeUtf8 ? LitCodesLangues(repProgramme) : LanguesOccidentales();
    std::erase_if(r, [&langues](const TLangueDisponible& d) {
        return std::any_of(langues.begin(), langues.end(), [&d](const auto& l) { return l && l->Code == d.code; });
    });
    std::stable_sort(r.begin(), r.end(),
                     [](const TLangueDisponible& a, const TLangueDisponible& b) { return a.code < b.code; });
    return r;
}

TResultatSauveLangues PrepareSauveLangues(TListeLangues& langues, bool modifiee, bool dossierUtf8)
{
    // Null entries go first, because the steps below use each pointer without testing it. This
    // happens whatever the result.
    std::erase(langues, nullptr);
    if (langues.empty())
        return TResultatSauveLangues::AucuneLangue;
    // Tested before the UTF-8 rule, so an untouched list is not refused for its codes.
    if (!modifiee)
        return TResultatSauveLangues::NonModifiee;
    const bool horsStandard = std::any_of(langues.begin(), langues.end(), [](const auto& l) {
        return !TParamLangues::EstLangueStandard(l->Code);
    });
    if (horsStandard && !dossierUtf8)
        return TResultatSauveLangues::Utf8Requis;
    // Ranks record the edited order before the sort and are not renumbered after it. A
    // non-standard language placed before two standard ones keeps rank 0 but ends up last, behind
    // ranks 1 and 2.
    for (size_t i = 0; i < langues.size(); ++i) {
        langues[i]->ParDefaut = false;
        langues[i]->Rang = static_cast<int>(i);
    }
    std::stable_sort(langues.begin(), langues.end(), [](const auto& a, const auto& b) {
        const bool sa = TParamLangues::EstLangueStandard(a->Code);
        const bool sb = TParamLangues::EstLangueStandard(b->Code);
        if (sa != sb)
            return sa;
        return a->Rang < b->Rang;
    });
    // The front exists, as an empty list returned earlier, and all the flags were cleared above,
    // so exactly one language is the default: the first standard one if there is any.
    langues.front()->ParDefaut = true;
    return TResultatSauveLangues::Prete;
}

} // namespace shell
