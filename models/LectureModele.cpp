/*
 * Sorts the lines of a model script into macros, options and body, and cuts macro and option texts
 * into keyed pairs. ClasseLignesModele walks the lines once with two flags that say which block is
 * open, and appends to the script it is given without emptying it first. The two pair readers
 * share one splitting template and differ in how they cut the value.
 */
#include "models/LectureModele.h"

#include "base/Explode.h"
#include "base/ListeStrings.h"

namespace {

// The text of a "<TAG>…</TAG>" line up to its first closing tag, tags removed; false when the
// line does not begin with the opening tag or holds no closing tag.
bool ExtraitBalise(const std::string& ligne, std::string_view ouvrante, std::string_view fermante, std::string& texte)
{
    if (ligne.compare(0, ouvrante.size(), ouvrante) != 0)
        return false;
    const size_t fin = ligne.find(fermante);
    if (fin == std::string::npos)
        return false;
    texte = ligne.substr(0, fin + fermante.size());
    // Repeated tags inside the kept text go too: "<MACRO>a<MACRO>b</MACRO>" gives "ab". Both tags
    // must be non-empty, since an empty one would be found again forever.
    for (std::string_view balise : {ouvrante, fermante})
        for (size_t p; (p = texte.find(balise)) != std::string::npos;)
            texte.erase(p, balise.size());
    return true;
}

bool ContientUnMot(std::string_view texte, const std::vector<std::string>& mots)
{
    // Empty words are skipped because an empty string is found in any text, so an exclusion such
    // as "A;;B" would otherwise drop every option.
    for (const std::string& m : mots)
        if (!m.empty() && texte.find(m) != std::string_view::npos)
            return true;
    return false;
}

template <class Coupe>
void Decoupe(std::string_view texte, TListeStrings& paires, Coupe coupe)
{
    paires.Vide();
    TExplodeToArray parties(texte, ";");
    for (int i = 0; i < parties.DonneNombre(); ++i) {
        const std::string& paire = *parties.DonnePtrElement(i);
        const size_t egal = paire.find('=');
        // Ajoute takes the value first and the key second. "A=B=C" gives key "A" with value "B=C"
        // for a macro and "B" for an option.
        if (egal == std::string::npos)
            paires.Ajoute("", paire);
        else
            paires.Ajoute(coupe(std::string_view(paire).substr(egal + 1)), std::string_view(paire).substr(0, egal));
    }
}

} // namespace

void ClasseLignesModele(const TCorpsModele& lignes, std::string_view exclusion, TModeleScript& modele)
{
    std::vector<std::string> exclus;
    TExplodeToArray mots(exclusion, ";", &exclus);
    bool macros = false, options = false;
    std::string texte;
    for (const TLigneCorps& ligne : lignes) {
        const std::string& l = ligne.Texte;
        // Opening markers are tested before the block flags, so they are recognised inside a block
        // as well and never reach the body. If both flags are set, the macro branch wins until its
        // closing marker.
        if (l.find("<DEBUT_MACROS>") != std::string::npos) {
            macros = true;
        } else if (l.find("<DEBUT_OPTIONS>") != std::string::npos) {
            options = true;
        } else if (macros) {
            if (l.find("<FIN_MACROS>") != std::string::npos)
                macros = false;
            else if (ExtraitBalise(l, "<MACRO>", "</MACRO>", texte))
                modele.Macros.push_back(texte);
        } else if (options) {
            if (l.find("<FIN_OPTIONS>") != std::string::npos)
                options = false;
            else if (ExtraitBalise(l, "<OPTION>", "</OPTION>", texte) && !ContientUnMot(texte, exclus))
                modele.Options.push_back(texte);
        } else {
            // The whole line record is kept, not just its text.
            modele.Corps.push_back(ligne);
        }
    }
}

void DecoupeMacro(std::string_view texte, TListeStrings& paires)
{
    Decoupe(texte, paires, [](std::string_view valeur) { return valeur; });
}

void DecoupeOption(std::string_view texte, TListeStrings& paires)
{
    // Without a second "=", find gives npos and substr keeps the whole value.
    Decoupe(texte, paires, [](std::string_view valeur) { return valeur.substr(0, valeur.find('=')); });
}
