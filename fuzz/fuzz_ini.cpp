// libFuzzer target of the INI layer. The input is an INI text, then, after a NUL byte, a
// script of operations (reads, writes, deletions, numbered series) on names taken from the
// text or made up. The script runs once through the free functions (one load and one save per
// call) and once on one FichierIni: both read the same values and, unless the text holds a
// lone CR (whose line end may merge with a following LF once a line goes), leave the same
// bytes. A value written reads back trimmed and without one pair of quotes; the saved file
// reloads byte for byte; writing back every value read settles (a value loses at most one
// pair of quotes a round).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/OutilsFuzz.h"
#include "platform/Ini.h"

namespace {

// Passed as the read size to mean "no limit"; the checks that compare whole values use it so that
// no truncation hides a difference.
constexpr size_t SansLimite = std::numeric_limits<size_t>::max();

// What reading gives back for a written value.
std::string Relu(std::string_view v)
{
    v = plat::RogneIni(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

using Paire = std::pair<std::string, std::string>;

// The (section, key) pairs of a text, as the INI layer sees its lines.
std::vector<Paire> Paires(std::string_view t)
{
    std::vector<Paire> r;
    std::optional<std::string> section;
    size_t i = 0;
    while (i < t.size()) {
        // Either character ends a line, so CRLF gives an extra empty line between its two bytes,
        // which the empty-line test below drops.
        size_t j = t.find_first_of("\r\n", i);
        std::string_view ligne = t.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
        i = j == std::string_view::npos ? t.size() : j + 1;
        std::string_view l = ligne;
        while (!l.empty() && plat::EstBlancIni(l.front()))
            l.remove_prefix(1);
        if (!l.empty() && l.front() == '[') {
            size_t ferme = l.find(']');
            // A "[" line without "]" is not a section: it falls through to the key test, so
            // `[abc=1` gives the key `[abc` in the current section. After a valid header, the text
            // following "]" is ignored.
            if (ferme != std::string_view::npos) {
                section = std::string(plat::RogneIni(l.substr(1, ferme - 1)));
                continue;
            }
        }
        // Lines before the first section header belong to no section and give no pair.
        if (!section || l.empty() || l.front() == ';')
            continue;
        size_t egal = l.find('=');
        // A line such as `=x` has no key name to ask for.
        if (egal == std::string_view::npos || plat::RogneIni(l.substr(0, egal)).empty())
            continue;
        r.emplace_back(*section, std::string(plat::RogneIni(l.substr(0, egal))));
    }
    return r;
}

bool ContientCRSeul(std::string_view t)
{
    // A CR as the very last byte counts as alone too; the size test comes first so that t[i + 1]
    // is never read past the end.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n'))
            return true;
    return false;
}

// Script() draws a number from 0 to 4 and casts it to this type, so a new enumerator needs that
// range widened as well.
enum class Genre { Lit, Ecrit, Efface, EffaceSerie, Contient };

// `valeur` is filled for Ecrit only; left empty, it asks for a deletion. `taille` serves Lit, and
// `premier` and `dernier` serve EffaceSerie.
struct Operation {
    Genre genre = Genre::Lit;
    std::string section, cle;
    std::optional<std::string> valeur;
    size_t taille = SansLimite;
    int premier = 0, dernier = 0;
};

std::vector<Operation> Script(std::string_view octets, const std::vector<Paire>& paires)
{
    // The provider takes integers from the end of the bytes and strings from their start, and
    // gives the lowest value of a range once they run out, so any script decodes without error.
    FuzzedDataProvider fdp(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    std::vector<Operation> ops;
    // The cap bounds the cost of one input, since each free write loads and saves the whole file.
    while (fdp.remaining_bytes() > 0 && ops.size() < 48) {
        Operation op;
        op.genre = static_cast<Genre>(fdp.ConsumeIntegralInRange<int>(0, 4));
        // Names taken from the text make hits likely; wholly random ones would seldom match an
        // existing key.
        if (!paires.empty() && fdp.ConsumeBool()) {
            const Paire& p = paires[fdp.ConsumeIntegralInRange<size_t>(0, paires.size() - 1)];
            op.section = p.first;
            op.cle = p.second;
            // The same names in another case, or with blanks around.
            switch (fdp.ConsumeIntegralInRange<int>(0, 3)) {
            case 1:
                std::transform(op.cle.begin(), op.cle.end(), op.cle.begin(),
                               [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
                break;
            case 2:
                op.section = " " + op.section + "\t";
                break;
            case 3:
                // A cut name is often absent from the file: "Couleur" becomes "Cou", and a
                // one-character key becomes empty.
                op.cle.resize(op.cle.size() / 2);
                break;
            default:
                break;
            }
        } else {
            op.section = fdp.ConsumeRandomLengthString(24);
            op.cle = fdp.ConsumeRandomLengthString(24);
        }
        switch (op.genre) {
        case Genre::Lit: {
            // The limits cover no truncation, the smallest buffers and the layer's own buffer
            // size; 0 and 1 leave no room for any character.
            static constexpr size_t tailles[] = {SansLimite, 1, 2, 8, plat::TailleTamponIni, 0};
            op.taille = tailles[fdp.ConsumeIntegralInRange<size_t>(0, std::size(tailles) - 1)];
            break;
        }
        case Genre::Ecrit:
            op.valeur = fdp.ConsumeRandomLengthString(96);
            break;
        case Genre::EffaceSerie:
            op.premier = fdp.ConsumeIntegralInRange<int>(-5, 30);
            // The bounds are drawn separately, so a series may be reversed, start below zero or
            // run far past the numbers present.
            op.dernier = fdp.ConsumeBool() ? fdp.ConsumeIntegralInRange<int>(-5, 30) : 2000;
            break;
        default:
            break;
        }
        ops.push_back(std::move(op));
    }
    return ops;
}

// Writes back every value read until the text no longer changes.
void VerifieStabilite(const std::string& chemin)
{
    std::string avant = fuzz::Lit(chemin);
    // The longest value bounds the number of rounds: a pair of quotes is two characters, so a
    // value of n characters can shrink about n / 2 times.
    size_t plusLongue = 0;
    {
        const plat::FichierIni ini(chemin);
        for (const Paire& p : Paires(avant))
            plusLongue = std::max(plusLongue, ini.Lit(p.first, p.second, SansLimite).size());
    }
    for (size_t tour = 0;; ++tour) {
        plat::FichierIni ini(chemin);
        for (const Paire& p : Paires(avant)) {
            // The value is held in its own string before Ecrit changes the content it came from.
            const std::string v = ini.Lit(p.first, p.second, SansLimite);
            ini.Ecrit(p.first, p.second, v);
        }
        if (!ini.Sauve())
            fuzz::Echec("writing back the values read failed", avant, ini.Contenu());
        std::string apres = fuzz::Lit(chemin);
        if (apres == avant)
            return;
        // The margin of 2 leaves room for the last round, which only confirms that nothing
        // changes. If the longest value read is `"x"`, 3 characters, the limit is 3 / 2 + 2 = 3,
        // and failure comes only when round 4 still changes the file.
        if (tour > plusLongue / 2 + 2)
            fuzz::Echec("writing back the values read does not settle", avant, apres);
        avant = std::move(apres);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view entree(reinterpret_cast<const char*>(data), size);
    const size_t nul = entree.find('\0');
    const std::string_view texte = entree.substr(0, nul);
    // Without the test, npos + 1 would wrap to 0 and the whole text would be taken as the script.
    // With no NUL the script is empty, and the load, save and reload checks still run.
    const std::string_view script = nul == std::string_view::npos ? std::string_view() : entree.substr(nul + 1);

    const std::vector<Paire> paires = Paires(texte);
    const std::vector<Operation> ops = Script(script, paires);

    // Both files start from the same bytes. `libre` changes on disk at each free call, while the
    // changes made through `ini` reach `lot` only at Sauve().
    const std::string libre = fuzz::Chemin("libre.ini"), lot = fuzz::Chemin("lot.ini");
    fuzz::Ecrit(libre, texte);
    fuzz::Ecrit(lot, texte);

    plat::FichierIni ini(lot);
    if (ini.Contenu() != texte)
        fuzz::Echec("loading and giving back the text changes it", texte, ini.Contenu());
    // Gathers each name met in the text, the script and the saved file, so that the final
    // comparison also covers keys that were deleted or never existed.
    std::set<Paire> vues(paires.begin(), paires.end());
    for (const Operation& op : ops) {
        vues.emplace(op.section, op.cle);
        switch (op.genre) {
        case Genre::Lit: {
            const std::string a = plat::LitCleIni(libre, op.section, op.cle, op.taille);
            const std::string b = ini.Lit(op.section, op.cle, op.taille);
            if (a != b)
                fuzz::Echec("free and batch reads differ", a, b);
            // A read keeps one place for the terminator: a size of 8 gives at most 7 characters,
            // and sizes 0 and 1 give none.
            if (op.taille != SansLimite && a.size() >= std::max<size_t>(op.taille, 1))
                fuzz::Echec("read longer than the buffer", std::to_string(op.taille), a);
            break;
        }
        case Genre::Ecrit:
        case Genre::Efface: {
            const std::optional<std::string_view> v =
                op.valeur ? std::optional<std::string_view>(*op.valeur) : std::nullopt;
            const bool a = plat::EcritCleIni(libre, op.section, op.cle, v);
            const bool b = ini.Ecrit(op.section, op.cle, v);
            if (a != b)
                fuzz::Echec("free and batch writes disagree", a ? "true" : "false", b ? "true" : "false");
            // A refused write is only required to be refused by both sides; the value is compared
            // after an accepted one.
            if (b && v && ini.Lit(op.section, op.cle, SansLimite) != Relu(*v))
                fuzz::Echec("a written value reads back otherwise", Relu(*v), ini.Lit(op.section, op.cle, SansLimite));
            break;
        }
        case Genre::EffaceSerie:
            plat::EffaceSerieIni(libre, op.section, op.cle, op.premier, op.dernier);
            ini.EffaceSerie(op.section, op.cle, op.premier, op.dernier);
            break;
        case Genre::Contient:
            // The free side is loaded afresh from disk, where each earlier free call has already
            // saved its change.
            if (ini.Contient(op.section, op.cle) != plat::FichierIni(libre).Contient(op.section, op.cle))
                fuzz::Echec("free and batch files disagree on a key", op.section, op.cle);
            // Only this direction is checked, because a key that is present may well hold an empty
            // value.
            if (!ini.Contient(op.section, op.cle) && !ini.Lit(op.section, op.cle, SansLimite).empty())
                fuzz::Echec("a value is read from a key that is not there", op.section, op.cle);
            break;
        }
    }
    if (!ini.Sauve())
        fuzz::Echec("saving failed", "", ini.Contenu());
    const std::string ecrit = fuzz::Lit(lot);
    if (ecrit != ini.Contenu())
        fuzz::Echec("the saved bytes differ from the content", ini.Contenu(), ecrit);
    // Removing `a=1\n` from `[s]\ra=1\n\n` leaves `[s]\r\n`, where two line ends have become one.
    // The free calls reload after each step and see the merged form, while the batch object keeps
    // its lines in memory, so only the bytes are exempted; the values are still compared below.
    if (!ContientCRSeul(texte) && fuzz::Lit(libre) != ecrit)
        fuzz::Echec("free and batch writes leave different files", fuzz::Lit(libre), ecrit);

    // The saved file reloads as it was, with the same values.
    const plat::FichierIni relu(lot);
    if (relu.Contenu() != ecrit)
        fuzz::Echec("reloading the saved file changes it", ecrit, relu.Contenu());
    const plat::FichierIni libreRelu(libre);
    for (const Paire& p : Paires(ecrit))
        vues.insert(p);
    for (const Paire& p : vues) {
        // The in-memory object gives the reference value for both reloaded files.
        const std::string v = ini.Lit(p.first, p.second, SansLimite);
        if (relu.Lit(p.first, p.second, SansLimite) != v)
            fuzz::Echec("a value reads otherwise once saved", v, relu.Lit(p.first, p.second, SansLimite));
        if (libreRelu.Lit(p.first, p.second, SansLimite) != v)
            fuzz::Echec("free and batch files read differently", v, libreRelu.Lit(p.first, p.second, SansLimite));
    }

    // Comes last because it rewrites `lot`, whose bytes the checks above rely on.
    VerifieStabilite(lot);
    return 0;
}
