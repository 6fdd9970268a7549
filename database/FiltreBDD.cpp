/*
 * Turns a filter text into a list of members that can be edited, and back. LitFiltre cuts the text
 * at its AND and OR connectors, and LitMembre then strips each piece in turn of its parentheses,
 * criterion and operator, until only the field name is left. The field's type decides which
 * operators are allowed and how the empty and ticked tests are worded. EcritFiltre rebuilds the
 * text through MotOperateur and EcritCritere, which have to stay in step with the readers. The
 * remaining functions supply the choices offered for fields, operators and variables.
 */
#include "database/FiltreBDD.h"

#include <algorithm>
#include <charconv>

#include "base/Chaines.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/Rognage.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "qrb/StructQRB.h"

namespace filtre_bdd {

namespace {

bool Contient(std::string_view texte, std::string_view mot)
{
    return texte.find(mot) != std::string_view::npos;
}

std::string Rogne(std::string_view s)
{
    return std::string(::Rogne(s));
}

// Virtual types of the description (TYPE_VIRTUEL).
constexpr int VirtuelTexte = 1;
constexpr int VirtuelNombre = 2;
constexpr int VirtuelDate = 3;

// Word and label of the operators, in the order the reader tests them.
struct TMotOperateur {
    std::string_view mot;
    std::string_view label;
};
// The first word found wins, so a word must come before those it contains: "!%=%" before "%=%",
// that one before "%=" and "=%", and "=", ">" and "<" at the end. With "=" placed earlier, "A.B >=
// 5" would be read as an equality.
constexpr TMotOperateur MotsLus[] = {
    {"IS NULL", OpVide},  {"IS NOT NULL", OpNonVide},
    {">=", ">="},         {"<=", "<="},
    {"<>", "<>"},         {"!%=%", "Ne contient pas"},
    {"%=%", "Contient"},  {"!%=", "Ne commence pas par"},
    {"%=", "Commence par"}, {"=%", "Termine par"},
    {"=", "="},           {">", ">"},
    {"<", "<"},
};

// Criterion found in a member (read first, once its parentheses are off); the member loses it.
void LitCritere(std::string& m, TMembreFiltre& r)
{
    // The criterion is taken out before the operator is looked for, because it may hold operator
    // characters: in "A.B = 'x>=y'" the ">=" belongs to the value. The forms are tried in the
    // order formula, variable, constant, macro, and the first one found ends the search.
    const auto debutFormule = m.find("#["), finFormule = m.find("]#");
    if (debutFormule != std::string::npos && finFormule != std::string::npos) {
        r.Critere = TTypeCritere::Formule;
        // "#[A+1]#" gives "A+1". The test leaves Valeur alone for an empty formula and avoids a
        // negative length when "]#" stands before "#[".
        if (finFormule > debutFormule + 2)
            r.Valeur = m.substr(debutFormule + 2, finFormule - debutFormule - 2);
        m = RemplaceEntreDelimiteurs(m, "#[", "]#", "");
        return;
    }
    const auto debutVariable = m.find('{'), finVariable = m.find('}');
    if (debutVariable != std::string::npos && finVariable != std::string::npos) {
        r.Critere = TTypeCritere::Variable;
        std::string nom = finVariable > debutVariable ? m.substr(debutVariable + 1, finVariable - debutVariable - 1) : "";
        // At most one prefix is removed: "{RAM:TOTAL}" gives "TOTAL". The prefix is not kept in
        // the member, so EcritCritere writes the bare name.
        if (nom.rfind("RAM:", 0) == 0)
            nom.erase(0, 4);
        else if (nom.rfind("LIEN:", 0) == 0)
            nom.erase(0, 5);
        r.Valeur = nom;
        m = RemplaceEntreDelimiteurs(m, "{", "}", "");
        return;
    }
    // Escaped apostrophes are hidden behind a placeholder, so that the first apostrophe found is
    // the opening quote. They are put back in the value and, at the end, in the rest of the
    // member.
    m = RemplaceTout(m, "\\'", "%virgule%");
    if (const auto apostrophe = m.find('\''); apostrophe != std::string::npos) {
        r.Critere = TTypeCritere::Constante;
        // Up to the member's last character, whatever it is.
        const size_t fin = m.size() - 1;
        // In "A.B = 'X'" the quote is at 6 and the last character at 8, so one character is taken
        // from 7. A lone quote at the very end gives an empty value.
        r.Valeur = fin > apostrophe ? RemplaceTout(m.substr(apostrophe + 1, fin - apostrophe - 1), "%virgule%", "\\'") : "";
        m = RemplaceEntreDelimiteurs(m, "'", "'", "");
    } else {
        // Reached only without an apostrophe, so a quoted '<LOGIN>' stays a constant. Removing the
        // macro also takes its angle brackets away from the operator search.
        for (const std::string& macro : Macros()) {
            if (Contient(m, macro)) {
                r.Critere = TTypeCritere::Macro;
                r.Valeur = macro;
                m = RemplaceTout(m, macro, "");
                break;
            }
        }
    }
    m = RemplaceTout(m, "%virgule%", "\\'");
}

// Operator word found in what the criterion left; the member loses it. True for IS [NOT] NULL.
bool LitOperateur(std::string& m, TMembreFiltre& r)
{
    for (const TMotOperateur& o : MotsLus) {
        if (!Contient(m, o.mot))
            continue;
        r.Operateur = std::string(o.label);
        m = RemplaceTout(m, o.mot, "");
        return o.label == OpVide || o.label == OpNonVide;
    }
    return false;
}

// The field, what is left after the operator: its type from the offered fields, "A" when it is
// not offered.
void LitChamp(const std::string& nom, const TContexteFiltre& c, TMembreFiltre& r)
{
    r.TypeChamp = "A";
    bool propose = false;
    if (c.Champs) {
        // The columns are name, type and request. The first row with exactly this name decides; if
        // it is not offered in the current mode, its type is kept but Champ stays empty.
        for (int i = 0; i < c.Champs->DonneNombre(); ++i) {
            const std::string* n = c.Champs->DonneCellule(i, 0);
            if (!n || *n != nom)
                continue;
            const std::string* t = c.Champs->DonneCellule(i, 1);
            const std::string* q = c.Champs->DonneCellule(i, 2);
            r.TypeChamp = t ? *t : "";
            propose = ChampPropose(r.TypeChamp, q ? *q : "", c.Regroupement);
            break;
        }
    }
    r.TypeVirtuel = TypeVirtuelDuChamp(c.Bdd, nom, r.TypeChamp);
    r.Champ = propose ? nom : std::string();
}

// Labels read from the constant criterion once the field's type is known.
void InterpreteConstante(TMembreFiltre& r)
{
    // Reverses the wording of MotOperateur. The type "B" cases come first: otherwise "= ''" would
    // become OpVide, which is not offered for "B", and LitMembre would clear the operator.
    if (r.TypeChamp == "B" && r.Operateur == "=" && r.Valeur == "X")
        r.Operateur = std::string(OpCoche);
    else if (r.TypeChamp == "B" && r.Operateur == "=" && r.Valeur.empty())
        r.Operateur = std::string(OpDecoche);
    else if (r.Operateur == "=" && r.Valeur.empty())
        r.Operateur = std::string(OpVide);
    else if (r.Operateur == "<>" && r.Valeur.empty())
        r.Operateur = std::string(OpNonVide);
}

TMembreFiltre LitMembre(std::string m, const std::string& connecteur, const TContexteFiltre& c)
{
    TMembreFiltre r;
    // One parenthesis is taken at each end, and before the criterion is read, because a constant
    // is taken to end at the member's last character.
    if (!m.empty() && m.front() == '(') {
        m.erase(0, 1);
        r.ParentheseOuvrante = true;
    }
    if (!m.empty() && m.back() == ')') {
        m.pop_back();
        r.ParentheseFermante = true;
    }
    r.Logique = connecteur;
    // These three calls depend on their order: each of the first two shortens m, and LitChamp
    // takes all that remains as the field name.
    LitCritere(m, r);
    const bool estNull = LitOperateur(m, r);
    LitChamp(Rogne(m), c, r);
    // Needs the type set by LitChamp. IS NULL and IS NOT NULL already gave their final label.
    if (r.Critere == TTypeCritere::Constante && !estNull)
        InterpreteConstante(r);
    // An operator that the type does not offer is cleared, for example ">=" on a field of type
    // "B".
    const std::vector<std::string> offerts = OperateursDuType(r.TypeChamp, r.TypeVirtuel);
    if (std::find(offerts.begin(), offerts.end(), r.Operateur) == offerts.end())
        r.Operateur.clear();
    return r;
}

// Valeur is written as it stands, so an apostrophe in a constant must already be escaped, which is
// how LitCritere returns it.
std::string EcritCritere(const TMembreFiltre& r)
{
    switch (r.Critere) {
    case TTypeCritere::Constante:
        return " '" + r.Valeur + "'";
    case TTypeCritere::Variable:
        return " {" + r.Valeur + "}";
    case TTypeCritere::Macro:
        return " " + r.Valeur;
    case TTypeCritere::Formule:
        return " #[" + r.Valeur + "]#";
    }
    return {};
}

// A number of exactly the given characters.
bool LitNombre(std::string_view texte, int& valeur)
{
    if (texte.empty())
        return false;
    // The whole text must be digits, with an optional minus sign: "12a" fails, though valeur has
    // then already received 12. A number too large for an int fails and leaves valeur unchanged.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size();
}

} // namespace

const std::vector<std::string>& Macros()
{
    static const std::vector<std::string> macros = {"<CODE_UTILISATEUR>", "<CODE_GROUPE>", "<NOM_UTILISATEUR>",
                                                    "<LOGIN>"};
    return macros;
}

bool OperateurAvecCritere(std::string_view label)
{
    // These four labels carry their whole comparison in the word given by MotOperateur, so
    // EcritFiltre adds no criterion after them.
    return label != OpCoche && label != OpDecoche && label != OpVide && label != OpNonVide;
}

std::string MotOperateur(std::string_view label, std::string_view type, int typeVirtuel)
{
    static constexpr TMotOperateur textes[] = {
        {"%=", "Commence par"}, {"!%=", "Ne commence pas par"}, {"%=%", "Contient"},
        {"!%=%", "Ne contient pas"}, {"=%", "Termine par"},
    };
    for (const TMotOperateur& o : textes)
        if (o.label == label)
            return std::string(o.mot);
    if (label == OpCoche)
        return "= 'X'";
    if (label == OpDecoche)
        return "= ''";
    // The emptiness test follows the type: OpVide gives "IS NULL" for "D", "= '0'" for a virtual
    // number and "= ''" for "A". Read back, "= '0'" stays a plain equality with the value 0.
    const bool nul = type == "D" || type == "M" || (type == "V" && typeVirtuel == VirtuelDate);
    const bool zero = type == "N" || (type == "V" && typeVirtuel == VirtuelNombre);
    if (label == OpVide)
        return nul ? "IS NULL" : zero ? "= '0'" : "= ''";
    if (label == OpNonVide)
        return nul ? "IS NOT NULL" : zero ? "<> '0'" : "<> ''";
    // The comparison signs are their own label, so ">=" comes back unchanged.
    return std::string(label);
}

std::vector<std::string> OperateursDuType(std::string_view type, int typeVirtuel)
{
    // LitMembre checks what it reads against this list, so an operator taken out here is also
    // dropped from existing filters when they are read.
    std::vector<std::string> ops;
    if (type == "B")
        ops = {"=", "<>", std::string(OpCoche), std::string(OpDecoche)};
    else
        ops = {"=", "<>", ">=", ">", "<", "<="};
    if (type == "A" || type == "M" || (type == "V" && typeVirtuel == VirtuelTexte))
        ops.insert(ops.end(), {"Commence par", "Contient", "Termine par", "Ne commence pas par", "Ne contient pas"});
    if (type != "B" && type != "N")
        ops.insert(ops.end(), {std::string(OpVide), std::string(OpNonVide)});
    return ops;
}

void ChampsOfferts(TListeTabStrings& champs, const TGestionnaireBDD* bdd, std::string_view tables,
                   const TtplBlocQRB* bloc)
{
    if (bdd)
        bdd->ListeChampsDetailles(champs, tables, true);
    TtplBlocQRB::RecenseRequetesVirtuelles(bloc, champs, true);
}

bool EstAgregat(std::string_view requete)
{
    // The text is put in upper case first, so "max(x)" counts as an aggregate. A request
    // containing SELECT does not, whatever functions it uses.
    const std::string q = plat::MajusculesAnsi(requete);
    if (Contient(q, "SELECT"))
        return false;
    for (std::string_view f : {"COUNT", "MAX", "MIN", "SUM", "AVG"})
        if (Contient(q, f))
            return true;
    return false;
}

bool ChampPropose(std::string_view type, std::string_view requete, bool regroupement)
{
    // When grouping, only virtual fields with an aggregate request are offered; otherwise
    // everything else is, including ordinary fields, whose empty request is no aggregate.
    return regroupement ? type == "V" && EstAgregat(requete) : !EstAgregat(requete);
}

int TypeVirtuelDuChamp(const TGestionnaireBDD* bdd, std::string_view nom, std::string_view type)
{
    // Zero stands for no virtual type: a field of another type, no database manager, or a field
    // that is not found.
    if (type != "V" || !bdd)
        return 0;
    const TChampBDD* champ = bdd->ChercheChamp(nom);
    return champ ? champ->TypeVirtuel : 0;
}

std::vector<std::string> VariablesProposees(const TListeTabStrings* zones, const TListeStrings* autres)
{
    std::vector<std::string> noms;
    // The duplicate search starts at `depuis`, so each source is compared with itself only. Zones
    // A, B, A followed by other names B, B give A, B, B.
    auto ajoute = [&noms](const std::string& n, size_t depuis) {
        if (std::find(noms.begin() + static_cast<long>(depuis), noms.end(), n) == noms.end())
            noms.push_back(n);
    };
    if (zones)
        for (int i = 0; i < zones->DonneNombre(); ++i)
            if (const std::string* id = zones->DonneCellule(i, 0))
                ajoute(*id, 0);
    const size_t debutAutres = noms.size();
    if (autres)
        for (int i = 0; i < autres->DonneNombre(); ++i)
            if (const std::string* n = autres->DonneChaine(i))
                ajoute(*n, debutAutres);
    return noms;
}

std::vector<TMembreFiltre> LitFiltre(std::string_view texte, const TContexteFiltre& contexte)
{
    std::vector<TMembreFiltre> membres;
    if (texte.empty())
        return membres;
    std::string t(texte);
    // Brings the connectors to the one form the loop below looks for, and adds the space missing
    // after a closing quote: "A.B='1'and C.D='2'" becomes "A.B='1' AND C.D='2'".
    static constexpr std::string_view connecteurs[][2] = {{" and ", " AND "}, {"'and ", "' AND "}, {"'AND ", "' AND "},
                                                           {" or ", " OR "},   {"'or ", "' OR "},   {"'OR ", "' OR "}};
    for (const auto& c : connecteurs)
        t = RemplaceTout(t, c[0], c[1]);
    size_t debut = 0;
    while (true) {
        const size_t et = t.find(" AND ", debut), ou = t.find(" OR ", debut);
        if (et == std::string::npos && ou == std::string::npos) {
            membres.push_back(LitMembre(Rogne(std::string_view(t).substr(debut)), "", contexte));
            break;
        }
        // A connector that is not found is npos, the largest value, so the comparison also holds
        // when only one of the two is present.
        const bool estEt = et < ou;
        const size_t fin = estEt ? et : ou;
        membres.push_back(LitMembre(Rogne(std::string_view(t).substr(debut, fin - debut)), estEt ? "AND" : "OR", contexte));
        // Skips the connector with its spaces, 5 characters for " AND " and 4 for " OR ". In "A.B
        // = '1' AND C.D = '2'" it is found at 9 and the next member starts at 14. The connector is
        // kept by the member before it.
        debut = fin + (estEt ? 5 : 4);
    }
    return membres;
}

std::string EcritFiltre(const std::vector<TMembreFiltre>& membres)
{
    std::string texte;
    for (size_t i = 0; i < membres.size(); ++i) {
        const TMembreFiltre& r = membres[i];
        if (r.ParentheseOuvrante)
            texte += '(';
        texte += r.Champ;
        if (!r.Operateur.empty())
            texte += " " + MotOperateur(r.Operateur, r.TypeChamp, r.TypeVirtuel);
        if (OperateurAvecCritere(r.Operateur))
            texte += EcritCritere(r);
        if (r.ParentheseFermante)
            texte += ')';
        // The last member's Logique is ignored, so no connector is left hanging at the end of the
        // text.
        if (i + 1 < membres.size() && !r.Logique.empty())
            texte += " " + r.Logique + " ";
    }
    return texte;
}

bool ParenthesesEquilibrees(const std::vector<TMembreFiltre>& membres)
{
    // Compares totals over the whole filter, as a group may open in one member and close in a
    // later one.
    const auto ouvrantes = std::count_if(membres.begin(), membres.end(), [](const auto& r) { return r.ParentheseOuvrante; });
    const auto fermantes = std::count_if(membres.begin(), membres.end(), [](const auto& r) { return r.ParentheseFermante; });
    return ouvrantes == fermantes;
}

bool LitDateConstante(std::string_view constante, int& annee, int& mois, int& jour)
{
    // substr throws when it starts past the end, so a text that is too short gives an empty part
    // instead.
    auto partie = [constante](size_t debut, size_t nombre) {
        return debut < constante.size() ? constante.substr(debut, nombre) : std::string_view();
    };
    if (constante.find('-') == std::string_view::npos || partie(8, 2).empty())
        return false;
    // The parts are read at fixed places: "2001-02-03" gives 2001, 2 and 3, and anything after the
    // tenth character is ignored. Month and day ranges are not checked, and a failure may leave
    // the earlier results already set.
    return LitNombre(partie(0, 4), annee) && LitNombre(partie(5, 2), mois) && LitNombre(partie(8, 2), jour);
}

} // namespace filtre_bdd
