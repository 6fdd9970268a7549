/*
 * Builds pieces of formula text such as calls, references and quoted constants, supplies the
 * palette buttons and macro names, splits and joins lines at a marker, and styles formula text for
 * display. The builders return new strings and keep nothing. ColoreTexte makes one pass from left
 * to right and gives one style per byte, which NomStyle can turn into a rule name. The button
 * table and the full macro list are built on first use and then only read.
 */
#include "formula/TexteFormule.h"

#include <array>

#include "dossier/ParamGeneraux.h"
#include "formula/Textes.h"

namespace formule {

namespace Tx = textes::formule;

std::string PrefixeAppel(std::string_view nom)
{
    std::string t;
    // Room for the name plus "#" and "[". The bracket is left open: "Total" gives "#Total[", and
    // AppelFonction adds the arguments and the closing bracket.
    t.reserve(nom.size() + 2);
    t += '#';
    t += nom;
    t += '[';
    return t;
}

std::string AppelFonction(std::string_view nom, std::string_view arguments)
{
    std::string t = PrefixeAppel(nom);
    // Arguments are copied as they are, so the caller must already have quoted and separated them.
    t += arguments;
    t += ']';
    return t;
}

namespace {

std::string Encadre(std::string_view avant, std::string_view texte, std::string_view apres)
{
    std::string t;
    // The full length is known beforehand, so the three appends need no further allocation.
    t.reserve(avant.size() + texte.size() + apres.size());
    t += avant;
    t += texte;
    t += apres;
    return t;
}

} // namespace

std::string ReferenceZone(std::string_view identifiant)
{
    return Encadre("{", identifiant, "}");
}

std::string ReferenceBDD(std::string_view champ)
{
    return Encadre("{BDD:", champ, "}");
}

std::string ReferenceAscii(std::string_view colonne)
{
    return Encadre("{ASCII:", colonne, "}");
}

std::string ConstanteChaine(std::string_view texte)
{
    std::string t;
    t.reserve(texte.size() + 2);
    t += '\'';
    for (char c : texte) {
        // A backslash goes before each quote, so l'an becomes 'l\'an'. ColoreTexte relies on the
        // same form to find where a constant ends.
        if (c == '\'')
            t += '\\';
        t += c;
    }
    t += '\'';
    return t;
}

std::string AppelTotalCube(std::string_view mesure)
{
    return Encadre("#Total['", mesure, "']");
}

std::string AppelComptageCube(std::string_view dimension)
{
    // An empty dimension gives a call with no argument, not one with an empty quoted name.
    return dimension.empty() ? std::string("#Comptage[]") : Encadre("#Comptage['", dimension, "']");
}

const TBoutonPalette& BoutonPalette(Palette bouton)
{
    // Rows are found by the numeric value of Palette, so their order must follow the enumerators.
    // A row left out would not stop the build: the array would be filled up with empty buttons.
    // Palette::Nombre is the size and must not be passed as a button.
    static const std::array<TBoutonPalette, static_cast<size_t>(Palette::Nombre)> boutons = {{
        {"spbPlus", "+", Tx::BullePlus, "+"},
        {"spbMoins", "-", Tx::BulleMoins, "-"},
        {"spbMultiplier", "*", Tx::BulleMultiplier, "*"},
        {"spbDiviser", "/", Tx::BulleDiviser, "/"},
        {"spbEgal", "=", "=", "="},
        {"spbDifferent", "<>", Tx::BulleDifferent, "<>"},
        {"spbSuperieur", ">", Tx::BulleSuperieur, ">"},
        {"spbSuperieurEgal", ">=", Tx::BulleSuperieurEgal, ">="},
        {"spbInferieurEgal", "<=", Tx::BulleInferieurEgal, "<="},
        {"spbInferieur", "<", Tx::BulleInferieur, "<"},
        {"spbOu", Tx::LibelleOu, Tx::LibelleOu, "||"},
        {"spbET", Tx::LibelleEt, Tx::LibelleEt, "&&"},
        {"spbAjouterConstanteChaine", Tx::LibelleConstanteChaine, Tx::BulleConstanteChaine, ""},
        {"spbCache", Tx::LibelleCache, Tx::BulleCache, Tx::SymboleCache},
        {"spbInhibe", Tx::LibelleInhibe, Tx::BulleInhibe, Tx::SymboleInhibe},
        {"spbObligatoire", Tx::LibelleObligatoire, Tx::BulleObligatoire, Tx::SymboleObligatoire},
    }};
    return boutons[static_cast<size_t>(bouton)];
}

namespace {

// The macros are split into three tables so that ListeMacros can filter the middle one while both
// lists keep the same order.
constexpr std::string_view MacrosDebut[] = {
    "<LOGIN>", "<CODE_UTILISATEUR>", "<ID_UTILISATEUR>", "<CODE_GROUPE>", "<NOM_UTILISATEUR>",
    "<TRAITEMENT_APPELANT>", "<TRAITEMENT_COURANT>", "<NOM_DOSSIER>", "<REP_DOSSIER>", "<REP_DOSSIER_WORK_TMP>",
    "<REP_DOSSIER_WORK_USERS>", "<REP_DOSSIER_WORK_SYSTEM>",
};
// The order must match the reglages array in ListeMacros, which pairs each name with its setting
// by index.
constexpr std::string_view MacrosPrivees[] = {
    "<REP_DOSSIER_PRIVE1>", "<URL_DOSSIER_PRIVE1>", "<REP_DOSSIER_PRIVE2>",
    "<URL_DOSSIER_PRIVE2>", "<REP_DOSSIER_PRIVE3>", "<URL_DOSSIER_PRIVE3>",
};
constexpr std::string_view MacrosFin[] = {"<CODE_POSTE>", "<CODE_LANGUE>"};

} // namespace

std::vector<std::string_view> ListeMacros(const TParamGeneraux* p)
{
    std::vector<std::string_view> liste(std::begin(MacrosDebut), std::end(MacrosDebut));
    if (p) {
        const std::string* reglages[] = {&p->CheminDossierPrive1, &p->UrlDossierPrive1, &p->CheminDossierPrive2,
                                         &p->UrlDossierPrive2,    &p->CheminDossierPrive3, &p->UrlDossierPrive3};
        // A private macro is offered only when its setting is filled in. With UrlDossierPrive1
        // alone set, the list gains just <URL_DOSSIER_PRIVE1>; with a null p it gains none of the
        // six.
        for (size_t i = 0; i < std::size(MacrosPrivees); ++i)
            if (!reglages[i]->empty())
                liste.push_back(MacrosPrivees[i]);
    }
    liste.insert(liste.end(), std::begin(MacrosFin), std::end(MacrosFin));
    return liste;
}

const std::vector<std::string_view>& ToutesMacros()
{
    // The lambda fills the list on the first call, so later calls return the same vector. Unlike
    // ListeMacros, it takes in the private macros whatever the settings are.
    static const std::vector<std::string_view> toutes = [] {
        std::vector<std::string_view> l(std::begin(MacrosDebut), std::end(MacrosDebut));
        l.insert(l.end(), std::begin(MacrosPrivees), std::end(MacrosPrivees));
        l.insert(l.end(), std::begin(MacrosFin), std::end(MacrosFin));
        return l;
    }();
    return toutes;
}

std::vector<std::string> DecoupeLignes(std::string_view texte)
{
    std::vector<std::string> lignes;
    const std::string_view marqueur = Tx::MarqueurLigne;
    size_t debut = 0;
    for (size_t p = texte.find(marqueur); p != std::string_view::npos; p = texte.find(marqueur, debut)) {
        lignes.emplace_back(texte.substr(debut, p - debut));
        debut = p + marqueur.size();
    }
    // What follows the last marker is also a line, even when empty: n markers give n + 1 lines,
    // and an empty text gives one empty line.
    lignes.emplace_back(texte.substr(debut));
    return lignes;
}

std::string JointLignes(const std::vector<std::string>& lignes)
{
    std::string t;
    for (size_t i = 0; i < lignes.size(); ++i) {
        // The marker goes between lines and not after the last, so joining the result of
        // DecoupeLignes restores the text. No lines and one empty line both give an empty text.
        if (i)
            t += Tx::MarqueurLigne;
        t += lignes[i];
    }
    return t;
}

std::string_view NomStyle(Style style)
{
    switch (style) {
    case Style::Defaut: return Tx::RegleDefaut;
    case Style::PointVirgule: return Tx::ReglePointVirgule;
    case Style::Operateur: return Tx::RegleOperateurs;
    case Style::Chaine: return Tx::RegleSimpleQuote;
    case Style::OperateurLogique: return Tx::RegleOperateursLogiques;
    case Style::Parenthese: return Tx::RegleParentheses;
    case Style::Fonction: return Tx::RegleFonctions;
    case Style::Macro: return Tx::RegleMacros;
    case Style::FermeFonction: return Tx::RegleFermeFonction;
    case Style::Commentaire: return Tx::RegleCommentaires;
    case Style::Nombre: return Tx::RegleNombres;
    // Nombre_ is a different enumerator from Nombre, the style of numbers; it has no rule name and
    // ends in the empty result.
    case Style::Nombre_: break;
    }
    return {};
}

namespace {

// These tests take the byte as unsigned. As a signed char, a byte above ASCII would be negative
// and fail the c >= 0x80 test of EstCaractereMot.
bool EstChiffre(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool EstLettreAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A byte of a word: ASCII letters and digits, "_" and every byte above ASCII (so that the
// styles fall the same on the 8-bit text and on its UTF-8 form).
bool EstCaractereMot(unsigned char c)
{
    return EstLettreAscii(c) || EstChiffre(c) || c == '_' || c >= 0x80;
}

char Minuscule(char c)
{
    // Only A to Z change, whatever the locale; bytes of accented letters must match exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EgalSansCasse(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Minuscule(a[i]) != Minuscule(b[i]))
            return false;
    return true;
}

constexpr std::string_view MotsLogiques[] = {"et", "ou"};
// Written without angle brackets because the scan takes "<" and ">" as operators of their own: in
// <LOGIN> only the word between them is compared with this list.
constexpr std::string_view MotsMacros[] = {
    "code_groupe", "code_utilisateur", "login", "nom_utilisateur", "rep_dossier_work_system",
    "rep_dossier_work_tmp", "rep_dossier_work_users", "traitement_appelant", "traitement_courant",
};

template <size_t N>
bool EstMotDe(std::string_view mot, const std::string_view (&liste)[N])
{
    // The whole word must match, in either case: "OU" is found in MotsLogiques, "ouest" is not.
    for (std::string_view m : liste)
        if (EgalSansCasse(mot, m))
            return true;
    return false;
}

bool EstOperateur(unsigned char c)
{
    switch (c) {
    case '+': case '-': case '/': case '*': case '&': case '^': case '>': case '<': case '=':
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<Style> ColoreTexte(std::string_view t)
{
    // Bytes that no branch marks, such as spaces and ordinary words, keep this style.
    std::vector<Style> styles(t.size(), Style::Defaut);
    const size_t n = t.size();
    size_t i = 0;
    // Marks debut up to but not including fin, so the same fin serves as the next position to
    // scan.
    auto marque = [&](size_t debut, size_t fin, Style s) {
        for (size_t k = debut; k < fin; ++k)
            styles[k] = s;
    };
    // Each branch moves i forward by at least one byte, which ends the loop. Digits are tested
    // before words because a word may contain digits too: "12" is a number, while in "a12" the
    // digits belong to the word.
    while (i < n) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c == '\'') {
            // To the next quote not written "\'", or to the end.
            size_t j = i + 1;
            // Starting at i + 1 keeps t[j - 1] inside the text. In 'l\'an' the quote at index 3
            // follows a backslash and is passed over, so the constant ends at index 6.
            while (j < n && !(t[j] == '\'' && t[j - 1] != '\\'))
                ++j;
            const size_t fin = j < n ? j + 1 : n;
            marque(i, fin, Style::Chaine);
            i = fin;
        } else if (c == '{') {
            const size_t j = t.find('}', i + 1);
            // An unclosed brace takes the rest of the text, as an unclosed quote does. References
            // such as {BDD:x} get this style as well.
            const size_t fin = j == std::string_view::npos ? n : j + 1;
            marque(i, fin, Style::Commentaire);
            i = fin;
        } else if (c == '#') {
            size_t j = i + 1;
            while (j < n && EstLettreAscii(static_cast<unsigned char>(t[j])))
                ++j;
            // At least one letter and an opening bracket are required. "#Total[" is marked as a
            // whole, bracket included; in "#A1[" only the "#" is passed, and the scan resumes at
            // "A".
            if (j > i + 1 && j < n && t[j] == '[') {
                marque(i, j + 1, Style::Fonction);
                i = j + 1;
            } else {
                ++i;
            }
        } else if (EstChiffre(c)) {
            size_t j = i + 1;
            // A point belongs to the number only when a digit follows: "3.14" is one number, while
            // "3." leaves its point in the default style.
            while (j < n && (EstChiffre(static_cast<unsigned char>(t[j])) ||
                             (t[j] == '.' && j + 1 < n && EstChiffre(static_cast<unsigned char>(t[j + 1])))))
                ++j;
            marque(i, j, Style::Nombre);
            i = j;
        } else if (EstCaractereMot(c)) {
            size_t j = i + 1;
            while (j < n && EstCaractereMot(static_cast<unsigned char>(t[j])))
                ++j;
            const std::string_view mot = t.substr(i, j - i);
            if (EstMotDe(mot, MotsLogiques))
                marque(i, j, Style::OperateurLogique);
            else if (EstMotDe(mot, MotsMacros))
                marque(i, j, Style::Macro);
            // The whole word is passed even when it matched nothing, so its tail is not scanned
            // again as a new word.
            i = j;
        } else {
            // Single bytes are left here, so "<=" is marked as two operators side by side. A "]"
            // is styled without looking for the call that it closes.
            if (c == ';')
                styles[i] = Style::PointVirgule;
            else if (c == ']')
                styles[i] = Style::FermeFonction;
            else if (c == '(' || c == ')')
                styles[i] = Style::Parenthese;
            else if (EstOperateur(c))
                styles[i] = Style::Operateur;
            ++i;
        }
    }
    return styles;
}

} // namespace formule
