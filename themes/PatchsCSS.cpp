/*
 * Edits style sheets as plain text, finding rules by searching for strings and braces. In
 * patching, each non-blank line of the patch file is tried on every template by
 * AppliqueLignePatchCSS, and since templates are reread from disk, a later line works on what
 * earlier ones wrote. In the code view, ChercheBlocCSS gives offsets that RemplaceBlocCSS must
 * apply to the same, unchanged text. Both paths pass edited sheets through LignesCRLF before
 * writing. The record of patch names is kept separately, in an ini file.
 */
#include "themes/PatchsCSS.h"

#include <algorithm>

#include "base/EsAscii.h"
#include "base/ListeStrings.h"
#include "base/Rognage.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "themes/GenerationCSS.h"
#include "themes/Theme.h"

namespace {

constexpr size_t LongueurMaxLigne = 60000;

bool EstBlanc(std::string_view s)
{
    return Rogne(s).empty();
}

} // namespace

// What follows the last CR LF is a part too, even when empty, so "a\r\n" gives "a\r\n\r\n" and an
// empty text gives one CR LF. A lone LF does not split and is copied unchanged.
std::string LignesCRLF(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size() + 2);
    size_t debut = 0;
    for (;;) {
        const size_t fin = texte.find("\r\n", debut);
        sortie.append(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        sortie += "\r\n";
        if (fin == std::string_view::npos)
            return sortie;
        debut = fin + 2;
    }
}

bool AppliqueLignePatchCSS(std::string& modele, std::string_view action, std::string_view texte)
{
    if (texte.empty())
        return false;
    const size_t p1 = modele.find(texte);
    if (p1 == std::string::npos)
        return false;
    const size_t p2 = modele.find('{', p1);
    if (p2 == std::string::npos)
        return false;
    const size_t finOccurrence = p1 + texte.size();
    std::string_view separation;
    if (p2 >= finOccurrence) {
        // Taken from a view because modele.substr would return a temporary, leaving separation
        // dangling.
        separation = std::string_view(modele).substr(finOccurrence, p2 - finOccurrence);
    } else {
        // The text is a whole rule: what follows it, less as many characters at the end as the
        // occurrence has from its "{" on.
        const size_t suite = modele.size() - finOccurrence;
        const size_t retire = finOccurrence - p2;
        separation = suite > retire ? std::string_view(modele).substr(finOccurrence, suite - retire) : std::string_view{};
    }
    // Rejects a match inside a longer selector: ".a" found in ".ab {" leaves "b " before the
    // brace.
    if (!EstBlanc(separation))
        return false;
    const size_t p3 = modele.find('}', p1);
    if (p3 == std::string::npos)
        return false;
    // With ".a {x}.b{y}" and text ".a", p1 is 0 and p3 is 5, so SUPPRIMER leaves ".b{y}". The
    // result is built apart, so modele is unchanged whenever false is returned.
    std::string nouveau = modele.substr(0, p1);
    if (action != fichiers_theme::Supprimer) {
        nouveau += "\r\n";
        nouveau += texte;
        nouveau += "\r\n";
    }
    nouveau.append(modele, p3 + 1, std::string::npos);
    modele.swap(nouveau);
    return true;
}

void AppliquePatchCSS(std::string_view fichierPatch, const TListeStrings& modeles, std::string_view repertoireTheme,
                      std::string_view nomPatch)
{
    TEsAscii fichier(fichierPatch);
    if (!plat::Existe(fichierPatch) || plat::EstDossier(fichierPatch) || !fichier.Ouvre(1))
        return;
    std::string ligne;
    while (fichier.LitLigne(ligne, LongueurMaxLigne) == 1) {
        const std::string_view rognee = Rogne(ligne);
        if (rognee.empty())
            continue;
        std::string_view action, texte;
        DecoupeLignePatch(rognee, action, texte);
        bool change = false;
        for (int i = 0; i < modeles.DonneNombre(); ++i) {
            const std::string* chemin = modeles.DonneChaine(i);
            if (!chemin)
                continue;
            // An unreadable template reads as empty, where no text can match, so it is skipped and
            // not overwritten.
            std::string contenu = plat::LitFichierEntier(*chemin).value_or(std::string());
            if (!AppliqueLignePatchCSS(contenu, action, texte))
                continue;
            plat::EcritFichierAtomique(*chemin, LignesCRLF(contenu));
            change = true;
        }
        // One changed template is enough to prevent the append; the flag starts again at false for
        // each patch line.
        if (!change && action == "MODIFIER") {
            const std::string cible = JoinChemin(std::string(repertoireTheme), std::string(nomPatch) + ".css");
            std::string contenu = plat::LitFichierEntier(cible).value_or(std::string());
            contenu.append(texte);
            contenu += "\r\n";
            plat::EcritFichierAtomique(cible, contenu);
        }
    }
    fichier.Ferme();
}

void EnregistrePatchs(std::string_view fichierParametres, const TListeStrings& noms)
{
    const std::vector<std::string> enregistres = LitPatchsEnregistres(fichierParametres);
    plat::FichierIni ini(fichierParametres);
    // Numbering continues from the count: with two names recorded, the first new one becomes
    // PATCH3. Skipped names use up no number.
    int suivant = static_cast<int>(enregistres.size()) + 1;
    for (int i = 0; i < noms.DonneNombre(); ++i) {
        const std::string* nom = noms.DonneChaine(i);
        if (!nom || std::find(enregistres.begin(), enregistres.end(), *nom) != enregistres.end())
            continue;
        ini.Ecrit(fichiers_theme::SectionPatchs, "PATCH" + std::to_string(suivant++), *nom);
    }
    ini.Sauve();
}

bool ChercheBlocCSS(std::string_view texte, std::string_view macro, BlocCSS& bloc)
{
    // Stops at the first NUL; offsets found in this prefix stay valid in the caller's full text.
    texte = texte.substr(0, texte.find('\0'));
    const std::string cherche = "[" + std::string(macro) + "]";
    const size_t p = texte.find(cherche);
    if (p == std::string_view::npos)
        return false;
    const size_t e = texte.find('}', p);
    if (e == std::string_view::npos)
        return false;
    // A macro outside any rule (no "{" before it): the block starts at the text's start.
    const size_t b = texte.rfind('{', p);
    size_t debut = 0;
    if (b != std::string_view::npos) {
        const size_t l1 = texte.rfind('\n', b);
        // With l1 at 0, l1 - 1 would wrap around and make rfind search the whole text from its
        // end.
        if (l1 != std::string_view::npos && l1 > 0) {
            // In "x\ny\n.a{[M]}", b is 6, l1 is 3 and l0 is 1, so the block runs from 1 to 10.
            const size_t l0 = texte.rfind('\n', l1 - 1);
            if (l0 != std::string_view::npos)
                debut = l0;
        }
    }
    bloc.Debut = debut;
    bloc.Fin = e;
    return true;
}

std::string RemplaceBlocCSS(std::string_view texte, const BlocCSS& bloc, std::string_view nouveau)
{
    std::string resultat(texte.substr(0, bloc.Debut));
    resultat += "\r\n";
    resultat += nouveau;
    resultat += "\r\n";
    // Fin is the "}" itself, hence the + 1; when it is the last character, substr at the text's
    // size gives an empty view.
    resultat.append(texte.substr(bloc.Fin + 1));
    return resultat;
}

std::string MacroElement(std::string_view genre, const std::vector<std::string>& macros)
{
    std::vector<int> paires = {1};
    if (genre == "Col" || genre == "Img")
        paires = {1, 2};
    else if (genre == "Fonte")
        paires = {1, 2, 3, 4, 5};
    else if (genre == "Bordure")
        paires = {1, 4, 5, 7, 6, 2, 3};
    // Pair numbers start at 1, and those beyond the vector are passed over. For "Bordure" with
    // only pairs 2 and 4 filled, 4 wins because it comes earlier in the list.
    for (int k : paires)
        if (static_cast<size_t>(k) <= macros.size() && !macros[static_cast<size_t>(k - 1)].empty())
            return macros[static_cast<size_t>(k - 1)];
    return {};
}

std::vector<std::string> FeuillesCopieTravail(std::string_view repertoire)
{
    TListeStrings liste;
    ListeFichiersOrdonnes(repertoire, "*.css", liste);
    std::vector<std::string> chemins;
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* c = liste.DonneChaine(i))
            chemins.push_back(*c);
    return chemins;
}

std::string LitFeuilleCSS(const std::string& chemin)
{
    // An unreadable sheet gives an empty text, so EditeBlocCSS finds no block in it and moves to
    // the next.
    return plat::LitFichierEntier(chemin).value_or(std::string());
}

void EcritFeuilleCSS(const std::string& chemin, std::string_view texte)
{
    plat::EcritFichierAtomique(chemin, texte);
}
