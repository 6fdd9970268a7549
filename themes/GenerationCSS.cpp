/*
 * Builds a theme's style sheets from templates. Each template has its macros replaced, then is cut
 * into lines where those still holding a macro are marked and dropped; the rest joins the main
 * sheet or, for the HTML editor's content, a sheet of its own. The same ordered listing of a
 * folder serves the templates and the lists of @import lines, so both come out in a stable order.
 */
#include "themes/GenerationCSS.h"

#include <algorithm>
#include <cstring>

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/Rognage.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/CodePage.h"
#include "themes/Theme.h"

namespace {

constexpr std::string_view Protegees[] = {"css_dossier", "css_dossier_mobile", "custom", "custom_mobile"};

// Every *.css of the folder and its sub-folders deleted, sub-folders left empty removed; the
// folder itself stays.
void VideCSS(const std::string& repertoire)
{
    TStructRepertoire scan;
    if (scan.Parcourt(repertoire, "", "*.css", nullptr, true))
        scan.SupprimeArborescence(nullptr, false, false);
}

// Replaces every occurrence in place; the inserted text is not searched again. The text is
// copied only when the macro occurs.
void RemplaceMacro(std::string& texte, const std::string& cherche, const std::string& valeur)
{
    // The search text must not be empty, or the loop would not advance; the caller's brackets see
    // to that. With "[x]" worth "12", "a[x]b[x]" becomes "a12b12".
    size_t p = texte.find(cherche);
    if (p == std::string::npos)
        return;
    std::string resultat;
    resultat.reserve(texte.size());
    size_t depuis = 0;
    do {
        resultat.append(texte, depuis, p - depuis);
        resultat += valeur;
        depuis = p + cherche.size();
        p = texte.find(cherche, depuis);
    } while (p != std::string::npos);
    resultat.append(texte, depuis, std::string::npos);
    texte.swap(resultat);
}

// Names in upper-case byte order, equal ones in byte order.
bool AvantNom(std::string_view a, std::string_view b)
{
    const std::string ma = plat::MajusculesAnsi(a), mb = plat::MajusculesAnsi(b);
    // The byte-order tie-break keeps the result independent of the scan's order: "A.css" comes
    // before "a.css", and both before "B.css".
    return ma != mb ? ma < mb : a < b;
}

void AjouteOrdonnes(const TStructRepertoireData& dossier, TListeStrings& liste)
{
    std::vector<std::string_view> noms;
    for (int i = 0; i < dossier.Fichiers.DonneNombre(); ++i)
        if (const std::string* f = dossier.Fichiers.DonneChaine(i))
            noms.push_back(*f);
    std::sort(noms.begin(), noms.end(), AvantNom);
    for (std::string_view nom : noms)
        liste.Ajoute(JoinChemin(dossier.Chemin, std::string(nom)));
    std::vector<const TStructRepertoireData*> sous;
    for (const auto& s : dossier.SousRepertoires)
        sous.push_back(s.get());
    std::sort(sous.begin(), sous.end(), [](const auto* a, const auto* b) { return AvantNom(a->Nom, b->Nom); });
    for (const auto* s : sous)
        AjouteOrdonnes(*s, liste);
}

bool Contient(std::string_view texte, std::string_view quoi)
{
    return texte.find(quoi) != std::string_view::npos;
}

} // namespace

bool ListeFichiersOrdonnes(std::string_view repertoire, std::string_view masques, TListeStrings& liste)
{
    TStructRepertoire scan;
    if (!scan.Parcourt(repertoire, "", masques, nullptr, true))
        return false;
    AjouteOrdonnes(scan.Racine, liste);
    return true;
}

std::string SubstitueMacros(const TParamUnTheme& theme, std::string texte)
{
    std::string cherche;
    for (const auto& e : theme.Elements) {
        if (!e)
            continue;
        for (int k = 1; k <= 8; ++k) {
            const std::string& macro = e->MacroPaire(k);
            // A macro without a value stays in the text on purpose: its bracket is what makes
            // TraiteLignesModele drop the line.
            const std::string& valeur = e->ValeurPaire(k);
            if (macro.empty() || valeur.empty())
                continue;
            cherche.assign(1, '[');
            cherche += macro;
            cherche += ']';
            // Pairs are applied in turn over the whole text, so a value that itself contains a
            // later pair's macro gets that one replaced too.
            RemplaceMacro(texte, cherche, valeur);
        }
    }
    return texte;
}

// Returns one entry per input line, a dropped one being replaced by MarqueSuppression. Two states
// run across lines: dansRegle, inside a rule's braces, and suppression, while a whole rule is
// being dropped.
std::vector<std::string> TraiteLignesModele(std::string_view texte)
{
    std::vector<std::string> lignes;
    bool dansRegle = false, suppression = false;
    size_t debut = 0;
    for (;;) {
        const size_t fin = texte.find("\r\n", debut);
        const std::string_view brute = texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut);

        std::string ligne(Rogne(brute));
        std::erase(ligne, '\t');
        if (Contient(ligne, "/*") && Contient(ligne, "*/"))
            ligne = RemplaceEntreDelimiteurs(ligne, "/*", "*/", "");
        ligne = RemplaceTout(ligne, "#{", "/*#{");
        ligne = RemplaceTout(ligne, "}#", "}#*/");
        // Literal "([" and "])" are hidden so that the bracket test below sees only macros left
        // unreplaced; kept lines get them back at the end.
        ligne = RemplaceTout(ligne, "([", "$/");
        ligne = RemplaceTout(ligne, "])", "/$");
        if (ligne.empty()) {
            ligne = MarqueSuppression;
        } else {
            const size_t accolade = ligne.find('{');
            if (accolade != std::string::npos &&
                (accolade == 0 || ligne.find('#', accolade - 1) == std::string::npos))
                dansRegle = true;
            bool marque = false;
            // Inside a rule only the line with the bracket goes. Outside, the whole rule does:
            // "[sel]", "{", "color:red;" and "}" on four lines are all marked.
            if (Contient(ligne, "[") || suppression) {
                marque = true;
                if (!dansRegle)
                    suppression = true;
            }
            // Looked for after the mark is set, so the closing brace of a dropped rule goes with
            // it and the states are reset for the next line only.
            const size_t fermante = brute.find('}');
            if (fermante != std::string_view::npos && brute.find('#', fermante + 1) == std::string_view::npos) {
                dansRegle = false;
                suppression = false;
            }
            if (marque) {
                ligne = MarqueSuppression;
            } else {
                ligne = RemplaceTout(ligne, "$/", "([");
                ligne = RemplaceTout(ligne, "/$", "])");
            }
        }
        lignes.push_back(std::move(ligne));
        if (fin == std::string_view::npos)
            break;
        debut = fin + 2;
    }
    return lignes;
}

void TParamUnTheme::GenereCSS(std::string_view repertoireModeles, std::string_view repertoireCible)
{
    const std::string modeles(repertoireModeles), cible(repertoireCible);

    // 1. The target folder loses its style sheets but the protected ones (a ".cs$" file left
    //    over by an interrupted run is replaced, so that the sheet itself is never lost).
    if (plat::EstDossier(cible)) {
        // Renamed to ".cs$", these sheets escape the "*.css" deletion, and get their names back
        // right after it.
        for (std::string_view nom : Protegees)
            plat::Deplace(JoinChemin(cible, std::string(nom) + ".css"), JoinChemin(cible, std::string(nom) + ".cs$"), true);
        VideCSS(cible);
        for (std::string_view nom : Protegees)
            plat::Deplace(JoinChemin(cible, std::string(nom) + ".cs$"), JoinChemin(cible, std::string(nom) + ".css"), true);
    } else {
        plat::CreeDossier(cible);
    }
    // 2. Previous outputs of the HTML editor's content sheets.
    const std::string tinymce = JoinChemin(modeles, "tinymce");
    // This folder lies under the templates' own: it has to be emptied before they are listed, or
    // old outputs would be read as templates.
    if (plat::EstDossier(tinymce))
        VideCSS(tinymce);

    // 3. The main sheet of the theme's kind; a tablet theme writes the desktop/tablet one.
    const std::string principale = JoinChemin(cible, Genre == 1 ? "css_dossier_mobile.css" : "css_dossier.css");
    std::string sortie;

    // 4. The templates, a folder's own files before its sub-folders'.
    TListeStrings listeModeles;
    ListeFichiersOrdonnes(modeles, "*.css", listeModeles);
    for (int i = 0; i < listeModeles.DonneNombre(); ++i) {
        const std::string* chemin = listeModeles.DonneChaine(i);
        if (!chemin)
            continue;
        const TAnalyseFichier fichier(*chemin);
        // Copied as they are, macros untouched, over the target's protected sheet of that name.
        if (fichier.NomFichier == "custom.css" || fichier.NomFichier == "custom_mobile.css") {
            plat::CopieFichier(*chemin, JoinChemin(cible, fichier.NomFichier), true);
            continue;
        }
        std::optional<std::string> texte = plat::LitFichierEntier(*chemin);
        if (!texte)
            continue;
        const std::vector<std::string> lignes = TraiteLignesModele(SubstitueMacros(*this, std::move(*texte)));
        const bool contenuTinymce = Contient(fichier.NomFichier, "tinymce_content");
        std::string separe;
        // Sheets for the main file accumulate in listing order, which counts in CSS: between equal
        // selectors, the later rule wins.
        std::string& destination = contenuTinymce ? separe : sortie;
        for (const std::string& ligne : lignes) {
            if (ligne == MarqueSuppression)
                continue;
            destination += ligne;
            destination += "\r\n";
        }
        if (contenuTinymce) {
            if (!plat::EstDossier(tinymce))
                plat::CreeDossier(tinymce);
            plat::EcritFichierAtomique(JoinChemin(tinymce, fichier.NomFichier), separe);
        }
    }
    // Written even when no template gave a line, so the main sheet is then empty rather than out
    // of date.
    plat::EcritFichierAtomique(principale, sortie);
}

void EcritListeImportsCSS(std::string_view repertoire, std::string_view nom)
{
    const std::string rep(repertoire);
    if (!plat::EstDossier(rep))
        return;
    TListeStrings feuilles;
    ListeFichiersOrdonnes(rep, "*.css", feuilles);
    std::string contenu;
    for (int i = 0; i < feuilles.DonneNombre(); ++i) {
        const std::string* chemin = feuilles.DonneChaine(i);
        if (!chemin)
            continue;
        const TAnalyseFichier fichier(*chemin);
        // The list is itself a sheet of this folder and must not import itself.
        if (fichier.NomFichier == nom)
            continue;
        // Only the sheet's immediate parent folder is tested for the "$", not those above it.
        if (nom == "externe.css" && !fichier.NomRepertoireParent.empty() && fichier.NomRepertoireParent[0] == '$')
            continue;
        // The import is made relative to the list's folder, with the "/" that URLs use. The file
        // name is appended directly, so the folder part has to end with its separator.
        std::string relatif = RemplaceTout(fichier.Repertoire, rep, "", true);
        relatif = RemplaceTout(relatif, "\\", "/");
        relatif = ExtraitSousChaine(relatif, 1, JusquALaFin) + fichier.NomFichier;
        contenu += "@import url(\"" + relatif + "\");\r\n";
    }
    // A folder without other sheets gets an empty list, which replaces a former one.
    plat::EcritFichierAtomique(JoinChemin(rep, std::string(nom)), contenu);
}

void GenereExterneCSSDossier(std::string_view repDossier)
{
    EcritListeImportsCSS(JoinChemin(std::string(repDossier), "system\\plugins"), "externe.css");
}

void GenereExterneCSS()
{
    if (DossierOuvert)
        GenereExterneCSSDossier(DossierOuvert->DonneRepDossier());
}
