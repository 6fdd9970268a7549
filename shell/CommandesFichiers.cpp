/*
 * Supplies the path, model and command-line decisions behind the QRB file commands. A kind chosen
 * by its code becomes a model extension, which then selects the model files to list. The path
 * functions share the small helpers that find the start of a file name and cut its extension. The
 * functions keep no state between calls; results go back by value, into the caller's list or into
 * the document passed in.
 */
#include "shell/CommandesFichiers.h"

#include <algorithm>

#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace shell {

namespace {

bool EstSeparateur(char c)
{
    return c == '\\' || c == '/';
}

// Index just after the last separator (0 when none).
size_t DebutNom(std::string_view chemin)
{
    const size_t p = chemin.find_last_of("\\/");
    return p == std::string_view::npos ? 0 : p + 1;
}

std::string_view SansExtension(std::string_view nom)
{
    // Only the last extension goes: "a.b.qrb" gives "a.b". The callers cut the folder off first,
    // so that a dot in a folder name is not mistaken for the extension.
    const size_t point = nom.rfind('.');
    return point == std::string_view::npos ? nom : nom.substr(0, point);
}

// One word of a command line: quoted, with the backslashes before a quote (and before the
// closing quote) doubled and each quote escaped.
std::string Argument(std::string_view mot)
{
    // Backslashes are counted and held back until the next character shows whether they need
    // doubling. One backslash before a quote becomes three and the quote; one before a letter
    // stays single.
    std::string r = "\"";
    size_t barres = 0;
    for (char c : mot) {
        if (c == '\\') {
            ++barres;
            continue;
        }
        if (c == '"') {
            r.append(barres * 2 + 1, '\\');
            r += '"';
        } else {
            r.append(barres, '\\');
            r += c;
        }
        barres = 0;
    }
    // Backslashes at the end stand before the closing quote: "C:\x\" ends in two, so the quote
    // still closes the word.
    r.append(barres * 2, '\\');
    r += '"';
    return r;
}

} // namespace

std::span<const TGenreNouveauQRB> GenresNouveauQRB()
{
    using namespace plat::litteraux;
    // Static storage is required, since the returned span points into this table.
    static constexpr TGenreNouveauQRB genres[] = {
        {"Panneau central", 1, "qrb_central"},
        {"Panneau haut", 2, "qrb_haut"},
        {"Panneau gauche", 3, "qrb_gauche"},
        {"Panneau droit", 4, "qrb_droit"},
        {"Panneau bas", 13, "qrb_bas"},
        {"Panneau d'accès application"_ansi, 5, "qrb_acces"},
        {"Cube", 6, "qrb_cube"},
        {"Agenda", 7, "qrb_agenda"},
        {"Planning", 8, "qrb_planning"},
        {"Edition", 9, "qrb_edition"},
        {"Export", 10, "qrb_export"},
        {"Import", 11, "qrb_import"},
        {"Scanner", 12, "qrb_scanner"},
    };
    return genres;
}

std::string_view GenreModeleNouveauQRB(int code)
{
    for (const TGenreNouveauQRB& g : GenresNouveauQRB())
        if (g.code == code)
            return g.genre;
    return {};
}

void ListeModelesQRBComplets(TListeStrings& liste, std::string_view genre)
{
    const std::string masque = "*." + std::string(genre);
    const std::string programme = plat::RepertoireProgramme();
    for (const char* sousDossier : {"\\Modeles\\Systeme\\QRBs complets", "\\Modeles\\Prive\\QRBs complets"}) {
        // Each folder gets its own scan object, while both add to the same list.
        TStructRepertoire scan;
        scan.Parcourt(programme + sousDossier, "", masque, &liste, true);
    }
    liste.TrieCroissant();
}

std::string NomAfficheModele(std::string_view chemin)
{
    return std::string(SansExtension(chemin.substr(DebutNom(chemin))));
}

std::string CheminEnregistrerSous(std::string_view choisi)
{
    const size_t debut = DebutNom(choisi);
    std::string nom(SansExtension(choisi.substr(debut)));
    // Only the name is normalised; the folder part is put back unchanged, so its separators
    // survive.
    NormaliseNomFichier(nom);
    return std::string(choisi.substr(0, debut)) + nom + ".qrb";
}

bool MemeCheminSansCasse(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               if (EstSeparateur(x) && EstSeparateur(y))
                   return true;
               // Only A to Z are folded; accented letters in an 8-bit or UTF-8 path must match
               // byte for byte.
               const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return minuscule(x) == minuscule(y);
           });
}

bool EstPageEditeurTraitement(int typePage)
{
    const TDescriptionTypeTraitement* d = DescriptionTypeTraitement(typePage);
    // A page type without a description counts as not editable here.
    return d && !d->ecran;
}

void RetireNomClesTraitements(TStructureQRB& document)
{
    for (TtplBlocQRB* traitement : document.ListeBlocs("tpl_traitement")) {
        if (TtplBlocQRB* config = traitement->ChercheBloc("tpl_config", true))
            config->SupprimeParametre("NomCle");
    }
}

std::string LigneCommandeEditeur(std::string_view editeur, std::string_view fichier)
{
    // The program word knows no escapes: a name holding a quote stays unquoted.
    std::string ligne = editeur.find('"') == std::string_view::npos ? "\"" + std::string(editeur) + "\""
                                                                      : std::string(editeur);
    return ligne + ' ' + Argument(fichier);
}

} // namespace shell
