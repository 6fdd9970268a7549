/*
 * Turns model text into finished files: it reads numbered lines, drops the blocks whose condition
 * is false, replaces the variables and writes the result. LitLignesModele fills a TCorpsModele,
 * EcritCorpsModele has ResoutCorpsModele resolve it in memory, and EcritLignesFichier writes it
 * only once every condition has parsed. LitLignesNumerotees and ResoutCorpsModele report by code
 * and line number, and their callers turn these into messages. Conditions are substituted before
 * they are evaluated, for bodies and macros alike. Upper and lower case depend on the global
 * ParamGeneraux.
 */
#include "models/CorpsModele.h"

#include <map>

#include "base/Chaines.h"
#include "base/EsAscii.h"
#include "base/ListeStrings.h"
#include "base/Rognage.h"
#include "dossier/ParamGeneraux.h"
#include "formula/Evaluateur.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "qrb/StructQRB.h"
#include "models/TextesScripts.h"

namespace tx = textes::scripts;

namespace {

// Rounds one token may take before it is left in place, and rounds of one text in all.
constexpr int RetoursMaximaux = 64;
// The limit per token counts identical token texts, so values that kept producing new tokens would
// escape it; this total ends the loop in that case too.
constexpr int ToursMaximaux = 100000;

// With no dossier parameters loaded the answer is false, and text is handled byte by byte.
bool DossierUTF8()
{
    return ParamGeneraux && ParamGeneraux->EstUTF8();
}

// Each character through the Windows-1252 case table; UTF-8 text decoded first when the
// dossier keeps UTF-8 and the text is valid UTF-8.
std::string ChangeCasse(std::string_view texte, unsigned char (*casse)(unsigned char))
{
    if (!DossierUTF8() || !plat::EstUtf8Valide(texte)) {
        std::string r(texte);
        for (char& c : r)
            c = static_cast<char>(casse(static_cast<unsigned char>(c)));
        return r;
    }
    std::string r;
    r.reserve(texte.size());
    for (size_t i = 0; i < texte.size();) {
        // DecodeUtf8 moves i forward, which is why the loop has no step of its own.
        char32_t u = plat::DecodeUtf8(texte, i);
        // A character with no Windows-1252 byte gives a negative number and goes out unchanged.
        if (const int b = plat::UnicodeVersAnsi(u); b >= 0)
            u = plat::AnsiVersUnicode(casse(static_cast<unsigned char>(b)));
        plat::AjouteUtf8(r, u);
    }
    return r;
}

void Message(std::string_view texte)
{
    plat::Messages().Information(tx::Titre, texte);
}

std::string AvecFichierEtLigne(std::string_view modele, std::string_view fichier, int ligne)
{
    // The file goes in first because each call fills the first "%s" left: "%s (%s)" becomes "a.txt
    // (%s)", then "a.txt (12)".
    return AvecValeur(AvecValeur(modele, fichier), std::to_string(ligne));
}

// Parses and evaluates a condition; false in `analysee` when it does not parse.
bool EvalueFormule(const std::string& formule, bool& analysee)
{
    TEvaluateur e;
    analysee = e.Analyse(formule);
    // The result is false both for a false condition and for one that does not parse, so callers
    // must look at analysee to tell them apart.
    return analysee && e.EvalueCondition();
}

} // namespace

std::string AvecValeur(std::string_view modele, std::string_view valeur)
{
    std::string texte(modele);
    const size_t p = texte.find("%s");
    if (p != std::string::npos)
        texte.replace(p, 2, valeur);
    return texte;
}

std::string MajusculesDossier(std::string_view texte)
{
    return ChangeCasse(texte, plat::MajusculeAnsi);
}

std::string MinusculesDossier(std::string_view texte)
{
    return ChangeCasse(texte, plat::MinusculeAnsi);
}

std::string SubstitueVariables(std::string_view texte, const TListeStrings& variables)
{
    std::string r(texte);
    std::map<std::string, int> retours;
    size_t debut = 0;   // tokens before it were left in place
    for (int tours = 0; tours < ToursMaximaux; ++tours) {
        // Each round starts again from debut, so tokens brought in by a value are replaced as
        // well: with A = "x%%B%%" and B = "1", "%%A%%" becomes "x%%B%%", then "x1".
        const size_t a = r.find("%%", debut);
        if (a == std::string::npos)
            break;
        const size_t b = r.find("%%", a + 2);
        // An opening "%%" without a partner ends the work, and the rest of the text stays as it
        // is.
        if (b == std::string::npos)
            break;
        const std::string jeton = r.substr(a, b + 2 - a);
        // One round replaces all occurrences but counts once. If A's value is "%%A%%", 64 rounds
        // replace it and the 65th moves debut past it, so later tokens still get their turn.
        if (++retours[jeton] > RetoursMaximaux) {
            debut = b + 2;
            continue;
        }
        // The four characters taken off are the two "%%" marks; "%%%%" therefore gives an empty
        // name, which is looked up like any other.
        std::string nom = jeton.substr(2, jeton.size() - 4);
        const bool majuscules = !nom.empty() && nom.front() == '!';
        if (majuscules)
            nom.erase(0, 1);
        const std::string* valeur = variables.ChercheCle(nom);
        const std::string remplacement = !valeur ? std::string() : majuscules ? MajusculesDossier(*valeur) : *valeur;
        r = RemplaceTout(r, jeton, remplacement);
    }
    return r;
}

// Kept lines are added to lignes without emptying it, and on failure those kept so far remain
// there. numero is set only on failure.
EchecCorps ResoutCorpsModele(const TCorpsModele& corps, const TListeStrings& variables,
                             std::vector<std::string>& lignes, int& numero)
{
    bool saute = false;
    for (const TLigneCorps& ligne : corps) {
        const std::string& texte = ligne.Texte;
        // The closing tag does not match here because of its slash. Tag lines themselves are never
        // copied to the result.
        if (texte.find("<CONDITION") != std::string::npos) {
            std::string_view t = Rogne(texte);
            // Takes off the angle brackets, then cuts at the first "=" only, so the formula may
            // contain others: "<CONDITION=2=3>" gives "2=3". With no "=" the formula is empty.
            t = t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string_view();
            const size_t egal = t.find('=');
            const std::string formule =
                SubstitueVariables(egal == std::string_view::npos ? std::string_view() : t.substr(egal + 1), variables);
            bool analysee = false;
            if (!EvalueFormule(formule, analysee)) {
                if (!analysee) {
                    numero = ligne.Numero;
                    return EchecCorps::Condition;
                }
                // Skipping lasts until the closing line; a true condition leaves the flag as it
                // stands.
                saute = true;
            }
        } else if (texte.find("</CONDITION>") != std::string::npos) {
            saute = false;
        } else if (!saute) {
            lignes.push_back(SubstitueVariables(texte, variables));
        }
    }
    return EchecCorps::Aucun;
}

bool EcritCorpsModele(const std::string& chemin, const TCorpsModele& corps, const TListeStrings& variables,
                      std::string_view nomSource)
{
    std::vector<std::string> lignes;
    int numero = 0;
    // Everything is resolved before the file is touched, so an unreadable condition leaves an
    // existing target as it was.
    if (ResoutCorpsModele(corps, variables, lignes, numero) != EchecCorps::Aucun) {
        // The number counts lines of the source, so the message names the source when it is given,
        // not the target.
        Message(AvecFichierEtLigne(tx::ConditionIllisible, plat::CheminAffichage(nomSource.empty() ? chemin : nomSource),
                                   numero));
        return false;
    }
    if (!EcritLignesFichier(chemin, lignes)) {
        Message(AvecValeur(tx::EcritureImpossible, plat::CheminAffichage(chemin)));
        return false;
    }
    return true;
}

bool EvalueConditionMacro(const TListeStrings& parametres, const TListeStrings& variables)
{
    const std::string* condition = parametres.ChercheCle("dlg-condition");
    if (!condition)
        return true;
    bool analysee = false;
    const bool vraie = EvalueFormule(SubstitueVariables(*condition, variables), analysee);
    // A condition that does not parse lets the macro run, whereas in a body it stops the whole
    // resolution.
    return !analysee || vraie;
}

const std::vector<std::string_view>& CommandesInteractives()
{
    // Built once on first use; the views point to string literals, which live as long as the
    // program.
    static const std::vector<std::string_view> mots = {
        "CREATION_FICHIER_QRB", "MONO_TABLE_BDD", "MULTI_TABLES_BDD", "STORE_USER_DATA", "AFFICHE_MESSAGE",
        "CHERCHE_FICHIER_QRB", "CHAMPS_BDD", "CHAMPS_BDD_SPECIFIQUES", "AFFICHE_CHOIX_ID", "CREE_AIDE",
        "CREE_COMBO", "CREE_LIEN", "AFFICHE_CHOIX_CONDITION",
    };
    return mots;
}

bool NommeCommandeInteractive(std::string_view texte)
{
    // A plain case-sensitive search, so a command is also found inside a longer word.
    for (std::string_view mot : CommandesInteractives())
        if (texte.find(mot) != std::string_view::npos)
            return true;
    return false;
}

int RetourMacroInteractivePrecedente(const std::vector<std::string>& macros, int indice)
{
    // An indice beyond the end is brought back to the size, and one of zero or less searches
    // nothing. With an interactive macro at 3 and indice 5 the result is 2; a match at 0 gives -1,
    // the same as no match.
    for (int j = std::min(indice, static_cast<int>(macros.size())) - 1; j >= 0; --j)
        if (NommeCommandeInteractive(macros[static_cast<size_t>(j)]))
            return j - 1;
    return -1;
}

EchecLecture LitLignesNumerotees(const std::string& chemin, TCorpsModele& lignes, int& numero)
{
    TEsAscii fichier(chemin);
    // A folder counts as absent, not as a read failure.
    if (!plat::Existe(chemin) || plat::EstDossier(chemin))
        return EchecLecture::Absent;
    if (!fichier.Ouvre(1))
        return EchecLecture::Lecture;
    std::string ligne;
    // numero is the line being read, so it is right when reading stops: after three good lines a
    // fourth that is too long leaves 4. At a normal end it is one more than the last line.
    for (numero = 1;; ++numero) {
        if (fichier.LitLigne(ligne, LongueurMaximaleLigneModele) == 1) {
            lignes.push_back({std::string(Rogne(ligne)), numero});
            continue;
        }
        // LitLigne stops in the same way at the end of the file and on a failure; an error code of
        // 0 marks the normal end.
        const int32_t erreur = fichier.DonneErreur();
        fichier.Ferme();
        if (erreur == ErreurLigneTropLongue)
            return EchecLecture::LigneTropLongue;
        return erreur == 0 ? EchecLecture::Aucun : EchecLecture::Lecture;
    }
}

bool LitLignesModele(const std::string& chemin, TCorpsModele& lignes)
{
    // Read into a local list, so the caller's lines are replaced only once the whole file has been
    // read.
    TCorpsModele lues;
    int numero = 0;
    switch (LitLignesNumerotees(chemin, lues, numero)) {
    case EchecLecture::Aucun:
        lignes = std::move(lues);
        return true;
    case EchecLecture::Absent:
        Message(AvecValeur(tx::ModeleInexistant, plat::CheminAffichage(chemin)));
        return false;
    case EchecLecture::LigneTropLongue:
        Message(AvecFichierEtLigne(tx::LigneTropLongue, plat::CheminAffichage(chemin), numero));
        return false;
    case EchecLecture::Lecture:
        break;
    }
    Message(AvecValeur(tx::LectureImpossible, plat::CheminAffichage(chemin)));
    return false;
}

bool EcritLignesFichier(const std::string& chemin, const std::vector<std::string>& lignes)
{
    // The 2 is for CR LF: "ab" and an empty line take 4 + 2 = 6 bytes, reserved in one go. An
    // empty list writes an empty file.
    size_t taille = 0;
    for (const std::string& l : lignes)
        taille += l.size() + 2;
    std::string contenu;
    contenu.reserve(taille);
    for (const std::string& l : lignes) {
        contenu += l;
        contenu += "\r\n";
    }
    return plat::EcritFichierAtomique(chemin, contenu);
}

bool ReenregistreQRB(const std::string& chemin)
{
    TStructureQRB document;
    // A file that does not load must stop here, or an incomplete document would be written over
    // it.
    if (!document.ChargeFichier(chemin))
        return false;
    return document.EnregistreFichier();
}
