/*
 * Reads, searches and edits the dossier's custom.css as plain text, without a CSS parser. Lit and
 * Ecrit move the whole sheet between disk and memory; the functions that add or remove a rule
 * change only the string they are given, so the caller must write it back. Adding, removing and
 * testing a rule all rest on ChercheSelecteur, while ListeClasses makes its own pass line by line.
 */
#include "zones/FeuilleCustomCSS.h"

#include <algorithm>

#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"

namespace feuille_custom {

namespace {

// True for a character that would prolong a CSS name. The cast is needed because char may be
// signed, which would make bytes from 0x80 up negative; the backslash counts because it starts a
// CSS escape.
bool ContinueIdentifiant(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '\\';
}

// The line's runs of spaces reduced to one, its ">" removed.
std::string Simplifie(std::string_view ligne)
{
    std::string r;
    for (char c : ligne) {
        // A dropped ">" leaves the previous space last in the result, so the spaces on both sides
        // of it merge too: "div > .menu" becomes "div .menu".
        if (c == '>' || (c == ' ' && !r.empty() && r.back() == ' '))
            continue;
        r += c;
    }
    return r;
}

std::string_view Rogne(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

void AjouteUneFois(TListeStrings& classes, std::string_view nom)
{
    if (!nom.empty() && !classes.Cherche(nom, false))
        classes.Ajoute(nom);
}

// Splits the selector at spaces. "div .menu a.actif" adds "menu" without its dot and "a.actif"
// whole, and passes over "div", which holds no class.
void ClassesDuSelecteur(std::string_view ligne, TListeStrings& classes)
{
    size_t debut = 0;
    while (debut <= ligne.size()) {
        size_t fin = ligne.find(' ', debut);
        if (fin == std::string_view::npos)
            fin = ligne.size();
        const std::string_view partie = Rogne(ligne.substr(debut, fin - debut));
        if (!partie.empty() && partie.front() == '.')
            AjouteUneFois(classes, partie.substr(1));
        else if (partie.find('.') != std::string_view::npos)
            AjouteUneFois(classes, partie);
        debut = fin + 1;
    }
}

} // namespace

// A dot in an identifier would start a class in a selector, so "Ecran.Zone" becomes
// "Ecran___Zone".
std::string IdentifiantCSS(std::string_view identifiant)
{
    std::string r;
    for (char c : identifiant)
        r += c == '.' ? std::string_view("___") : std::string_view(&c, 1);
    return r;
}

std::string CheminTheme(const std::string& repDossier)
{
    return JoinChemin(repDossier, "system\\theme\\custom.css");
}

std::string CheminPublie(const std::string& repDossier)
{
    return JoinChemin(repDossier, "system\\css\\custom.css");
}

std::string Lit(const std::string& chemin)
{
    // Reading has a side effect: a missing sheet is created empty.
    if (!plat::Existe(chemin))
        plat::EcritFichierAtomique(chemin, "");
    std::optional<std::string> contenu = plat::LitFichierEntier(chemin);
    if (!contenu)
        return {};
    std::string& t = *contenu;
    // The text is cut at the first NUL or at TailleMaximale, whichever comes first; when there is
    // no NUL, find gives npos, which cannot be the minimum.
    t.resize(std::min({t.size(), t.find('\0'), TailleMaximale}));
    return t;
}

bool Ecrit(const std::string& chemin, std::string_view texte)
{
    return plat::EcritFichierAtomique(chemin, texte);
}

std::size_t ChercheSelecteur(std::string_view feuille, std::string_view selecteur)
{
    if (selecteur.empty())
        return std::string_view::npos;
    // A match followed by a name character belongs to a longer name and is passed over: searching
    // "#Zone1" in "#Zone10 {} #Zone1 {}" skips position 0 and gives 11.
    for (size_t p = feuille.find(selecteur); p != std::string_view::npos; p = feuille.find(selecteur, p + 1)) {
        const size_t suite = p + selecteur.size();
        if (suite >= feuille.size() || !ContinueIdentifiant(feuille[suite]))
            return p;
    }
    return std::string_view::npos;
}

bool ContientSelecteur(std::string_view feuille, std::string_view selecteur)
{
    return ChercheSelecteur(feuille, selecteur) != std::string_view::npos;
}

bool AjouteRegleVide(std::string& feuille, std::string_view selecteur)
{
    if (ContientSelecteur(feuille, selecteur))
        return false;
    if (!feuille.empty())
        feuille += "\r\n\r\n";
    feuille.append(selecteur).append("\r\n{\r\n}\r\n");
    return true;
}

bool SupprimeRegle(std::string& feuille, std::string_view selecteur)
{
    const size_t debut = ChercheSelecteur(feuille, selecteur);
    if (debut == std::string::npos)
        return false;
    const size_t fin = feuille.find('}', debut);
    if (fin == std::string::npos)
        return false;
    // Erases from the selector through the first closing brace after it; the line breaks around
    // the rule stay. A rule with no closing brace was left untouched above.
    feuille.erase(debut, fin + 1 - debut);
    return true;
}

void ListeClasses(std::string_view feuille, TListeStrings& classes)
{
    bool dansRegle = false;
    size_t debut = 0;
    while (debut < feuille.size()) {
        size_t fin = feuille.find('\r', debut);
        if (fin == std::string_view::npos)
            fin = feuille.size();
        const std::string_view ligne = feuille.substr(debut, fin - debut);
        // Lines end at CR, and a following LF is consumed with it; a lone LF does not end a line.
        debut = fin + (feuille.substr(fin, 2) == "\r\n" ? 2 : 1);
        // Outside a rule, a line with a colon is skipped. This also covers a brace that ends the
        // selector line: after ".menu {" dansRegle is still false, but "color: red;" is passed
        // over because of its colon.
        if (ligne.empty() || ligne.find("@import") != std::string_view::npos ||
            ligne.find("#{") != std::string_view::npos || (!dansRegle && ligne.find(':') != std::string_view::npos))
            continue;
        const std::string simple = Simplifie(ligne);
        if (!simple.empty() && simple.front() == '{')
            dansRegle = true;
        else if (!simple.empty() && simple.front() == '}')
            dansRegle = false;
        else if (!dansRegle)
            ClassesDuSelecteur(simple, classes);
    }
}

// Loads the theme sheet from disk on each call that has an identifier and an open dossier, so an
// edit not yet written is not seen.
bool ExisteStyleIdentifiant(std::string_view identifiant)
{
    if (identifiant.empty() || !DossierOuvert)
        return false;
    const std::string feuille = Lit(CheminTheme(DossierOuvert->DonneRepDossier()));
    return ContientSelecteur(feuille, "#" + IdentifiantCSS(identifiant));
}

} // namespace feuille_custom
