/*
 * Maps each editable configuration file to its model, puts a missing one in place by copying, and
 * converts its text between the bytes on disk and what the editor shows. PrepareFichierConfig
 * gives the path to read; TexteEditeur turns the bytes into editor text, StylesFichierConfig
 * colours that text, and ContenuFichierConfig turns it back into bytes. Reading and saving the
 * content is left to the caller. Both conversions use the same line splitter, so they accept mixed
 * line endings.
 */
#include "shell/EditeurFichiersConfig.h"

#include <algorithm>
#include <vector>

#include "platform/Fichiers.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesCreation.h"

namespace shell {

namespace tx = textes::creation;

namespace {

// Indexed by the numeric value of TFichierConfig: the rows must stay in the order of the
// enumerators, and a new enumerator needs its row here, as the lookup does not check the range.
const TDescriptionFichierConfig Descriptions[] = {
    {"system\\google\\google-calendar.conf", "Modeles\\google\\google-calendar.conf", "", "",
     tx::TitreGoogleCalendrier},
    {"system\\google\\google-gmail.conf", "Modeles\\google\\google-gmail.conf", "", "", tx::TitreGoogleGmail},
    {"system\\acces_direct.inc", "Modeles\\google\\acces_direct.inc", "system\\acces_direct.php",
     "Modeles\\google\\acces_direct.php", tx::TitreAccesDirect},
};

// The folder part of a path written with "\" or "/" (empty when none).
std::string Parent(std::string_view chemin)
{
    const size_t p = chemin.find_last_of("\\/");
    return p == std::string_view::npos ? std::string() : std::string(chemin.substr(0, p));
}

// Creates the missing folders of the file's parent, one level at a time.
void CreeParents(std::string_view chemin)
{
    const std::string parent = Parent(chemin);
    if (parent.empty() || plat::EstDossier(parent))
        return;
    // The upper levels must exist before this one is made. With only "a" present, "a\b\c\f.conf"
    // leads to "a\b" first, then "a\b\c"; the recursion stops at the first existing folder or when
    // no separator is left.
    CreeParents(parent);
    plat::CreeDossier(parent);
}

void Copie(std::string_view repDossier, std::string_view repProgramme, std::string_view fichier,
           std::string_view modele)
{
    const std::string cible = JointChemin(repDossier, fichier);
    CreeParents(cible);
    plat::CopieFichier(JointChemin(repProgramme, modele), cible, false);
}

// The lines of a text ended by CR LF, CR or LF; a final line break adds no empty line.
std::vector<std::string_view> Lignes(std::string_view texte)
{
    // The views point into `texte`, which must outlive them.
    std::vector<std::string_view> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        const size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) {
            lignes.push_back(texte.substr(debut));
            break;
        }
        lignes.push_back(texte.substr(debut, fin - debut));
        // CR LF counts as one break and skips two bytes; a lone CR or LF skips one. "a\r\n\nb"
        // thus gives "a", an empty line and "b".
        debut = fin + (texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n' ? 2 : 1);
    }
    return lignes;
}

bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

} // namespace

const TDescriptionFichierConfig& DescriptionFichierConfig(TFichierConfig fichier)
{
    return Descriptions[static_cast<int>(fichier)];
}

std::string CheminFichierConfig(std::string_view repDossier, TFichierConfig fichier)
{
    return JointChemin(repDossier, DescriptionFichierConfig(fichier).fichier);
}

std::string PrepareFichierConfig(std::string_view repDossier, std::string_view repProgramme, TFichierConfig fichier)
{
    const TDescriptionFichierConfig& d = DescriptionFichierConfig(fichier);
    const std::string chemin = CheminFichierConfig(repDossier, fichier);
    // The main file alone decides: when it exists, the companion is not looked at.
    if (plat::Existe(chemin))
        return chemin;
    Copie(repDossier, repProgramme, d.fichier, d.modele);
    if (!d.compagnon.empty())
        Copie(repDossier, repProgramme, d.compagnon, d.modeleCompagnon);
    return chemin;
}

std::string TexteEditeur(std::string_view contenu)
{
    std::string texte;
    texte.reserve(contenu.size());
    bool premiere = true;
    for (std::string_view ligne : Lignes(contenu)) {
        // The separator goes before each line except the first, so "a\r\nb\r\n" shows as "a\nb";
        // ContenuFichierConfig adds the final break again.
        if (!premiere)
            texte += '\n';
        premiere = false;
        for (char c : ligne) {
            if (c == '\t')
                texte.append(LargeurTabulation, ' ');
            else
                texte += c;
        }
    }
    return texte;
}

std::string ContenuFichierConfig(std::string_view texte)
{
    std::string contenu;
    contenu.reserve(texte.size() + texte.size() / 16);
    for (std::string_view ligne : Lignes(texte)) {
        // Trimming comes before the tabs are expanded, so trailing tabs vanish with the spaces.
        while (!ligne.empty() && EstBlanc(ligne.back()))
            ligne.remove_suffix(1);
        for (char c : ligne) {
            if (c == '\t')
                contenu.append(LargeurTabulation, ' ');
            else
                contenu += c;
        }
        contenu += "\r\n";
    }
    return contenu;
}

std::vector<TStyleFichierConfig> StylesFichierConfig(std::string_view texte)
{
    using S = TStyleFichierConfig;
    std::vector<S> styles(texte.size(), S::Defaut);
    size_t i = 0;
    while (i < texte.size()) {
        const char c = texte[i];
        if (c == ';') {
            // Without a further line break the search gives npos, the largest size_t, which the
            // minimum brings back to the end of the text. The break itself keeps the default
            // style.
            const size_t fin = std::min(texte.find_first_of("\r\n", i), texte.size());
            std::fill(styles.begin() + static_cast<long>(i), styles.begin() + static_cast<long>(fin), S::Commentaire);
            i = fin;
        } else if (c == '/' && i + 1 < texte.size() && texte[i + 1] == '*') {
            const size_t p = texte.find("*/", i + 2);
            const size_t fin = p == std::string_view::npos ? texte.size() : p + 2;
            std::fill(styles.begin() + static_cast<long>(i), styles.begin() + static_cast<long>(fin), S::Commentaire);
            i = fin;
        } else {
            if (c == '{' || c == '}')
                styles[i] = S::Bloc;
            ++i;
        }
    }
    return styles;
}

} // namespace shell
