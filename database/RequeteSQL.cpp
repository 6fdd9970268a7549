/*
 * Supplies a SQL editor with its tables of operators, keywords, functions and help lines, and
 * edits or composes pieces of SQL around field names. The static tables are reshaped into maps on
 * first use; ElementsGroupe and AideFonction then hand out references into those maps. The name of
 * a function in a group is also the key of its help, so both tables must spell it alike. The
 * sub-query part is a chain: a label gives a kind, the field list gives a name, the name gives an
 * SQL expression, and that expression with a link condition goes into ComposeSousRequete. Nothing
 * here changes the database description, which is taken by const reference.
 */
#include "database/RequeteSQL.h"

#include <algorithm>
#include <map>

#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

namespace requete_sql {

namespace {

using namespace plat::litteraux;

// One function of the help table, as written in the source. AideFonction copies these rows into
// owned strings, so this type is only the compact form in which the table is typed.
struct TAideSource {
    // Lookup key, compared exactly and with its case. It must equal the item text in GroupesFixes,
    // parentheses included, as in COUNT(*).
    const char* fonction;
    // Views on string literals, which live as long as the program. A view on a temporary string
    // here would dangle, since the table is kept in a static.
    std::vector<std::string_view> lignes;
};

// Builds the help table on the first call and returns the same object afterwards. A new function
// needs a row here and its name in GroupesFixes; with only the latter, the item is listed but
// AideFonction finds no lines for it.
const std::vector<TAideSource>& AidesSource()
{
    // Texts with accented letters carry the _ansi suffix, because the help is served in the 8-bit
    // character set while plain ASCII is the same in both. Where a text is split over several
    // adjacent literals, one suffix on the last piece applies to the whole joined literal. A new
    // accented line needs the suffix too.
    static const std::vector<TAideSource> aides = {
        // Aggregates.
        {"MIN", {"Prototype : MIN('expr')", "Valeur retour : Retourne la valeur minimale de expr.",
                 "Exemple : SELECT MIN(factures.MONTANT) FROM factures WHERE ..."}},
        {"MAX", {"Prototype : MAX('expr')", "Valeur retour : Retourne la valeur maximale de expr.",
                 "Exemple : SELECT MAX(factures.MONTANT) FROM factures WHERE ..."}},
        {"SUM", {"Prototype : SUM('num')", "Valeur retour : Retourne la somme de num.",
                 "Exemple : SELECT ifnull(sum(lignes_factures.TOTAL_LIGNE),0) FROM lignes_factures WHERE ...",
                 "Nota : dans le cas où il y aurait des jointure entre des tables, il est préférable d'ajouter "
                 "'ifnull(' autour de 'sum('."_ansi}},
        {"AVG", {"Prototype : AVG('num')", "Valeur retour : Retourne la moyenne de num.",
                 "Exemple : SELECT AVG(factures.MONTANT) FROM factures WHERE ..."}},
        {"COUNT(*)", {"Prototype : COUNT(*)", "Valeur retour : Retourne le nombre d'enregistrements sélectionnés."_ansi,
                      "Exemple : SELECT COUNT(*) FROM factures WHERE ..."}},
        // Flow control.
        {"IF", {"Prototype : IF(condition, expression1, expression2)",
                "Valeur retour : Si la condition est vraie retourne expression1 sinon retourne expression2.",
                "Exemple 1 : SELECT IF(1>2, 2, 3) -> 3", "Exemple 2 : SELECT IF(1<2, 'oui', 'non') -> 'oui'"}},
        {"IFNULL", {"Prototype : IFNULL(expression1, expression2)",
                    "Valeur retour : Si l'expression1 n'est pas NULL alors retourne expression1 sinon retourne "
                    "expression2.",
                    "Exemple 1 : SELECT IFNULL(1, 0) -> 1", "Exemple 2 : SELECT IFNULL(NULL, 0) -> 0",
                    "Nota : dans le cas où il y aurait des jointure entre des tables, il est préférable d'ajouter "
                    "'ifnull(' autour de 'sum('."_ansi}},
        {"NULLIF", {"Prototype : NULLIF(expression1, expression2)",
                    "Valeur retour : Retourne NULL si expression1 = expression2 sinon retourne expression1.",
                    "Exemple 1 : SELECT NULLIF(1, 1) -> NULL", "Exemple 2 : SELECT NULLIF(1, 2) -> 1"}},
        // Strings.
        {"CONCAT", {"Prototype : CONCAT('string1', 'string2', 'stringN')",
                    "Concatène les chaines de caractères passées en arguments de la fonction."_ansi,
                    "Valeur retour : Chaine résultant de la concaténation des arguments."_ansi,
                    "Exemple : SELECT CONCAT('My', 'S', 'QL') -> retourne : 'MySQL'"}},
        {"CONCAT_WS", {"Prototype : CONCAT_WS('separateur', 'string1', 'string2', 'stringN')",
                       "Concatène les chaines passées en arguments en les séparant par le séparateur."_ansi,
                       "Valeur retour : Chaine résultant de la concaténation des arguments."_ansi,
                       "Exemple : SELECT CONCAT_WS(',', 'Nom', 'Prénom') -> 'Nom,Prénom'"_ansi}},
        {"LEFT", {"Prototype : LEFT('str', len)", "Valeur retour : Retourne les len premiers caractères de str."_ansi,
                  "Exemple : SELECT LEFT('foobarbar', 5) -> 'fooba'"}},
        {"LENGTH", {"Prototype : LENGTH('str')", "Valeur retour : Retourne la longueur de str.",
                    "Exemple : SELECT LENGTH('text') -> 4"}},
        {"LPAD", {"Prototype : LPAD('str', len, 'padstr')",
                  "Valeur retour : Retourne str complétée à gauche par padstr jusqu'à la longueur len."_ansi,
                  "Exemple : SELECT LPAD('hi', 4, '*') -> '**hi'"}},
        {"LTRIM", {"Prototype : LTRIM('str')", "Valeur retour : Retourne str sans les espaces de début."_ansi,
                   "Exemple : SELECT LTRIM('  barbar') -> 'barbar'"}},
        {"LOCATE", {"Prototype : LOCATE('substr', 'str')",
                    "Valeur retour : Retourne la position de la première occurrence de substr dans str, 0 si "
                    "absente."_ansi,
                    "Exemple : SELECT LOCATE('bar', 'foobarbar') -> 4"}},
        {"LOWER", {"Prototype : LOWER('str')", "Valeur retour : Retourne str en minuscules.",
                   "Exemple : SELECT LOWER('MySQL') -> 'mysql'"}},
        {"REPLACE", {"Prototype : REPLACE('str', 'from_str', 'to_str')",
                     "Valeur retour : Retourne str où chaque from_str est remplacé par to_str."_ansi,
                     "Exemple : SELECT REPLACE('www.mysql.com', 'w', 'Ww') -> 'WwWwWw.mysql.com'"}},
        {"RIGHT", {"Prototype : RIGHT('str', len)", "Valeur retour : Retourne les len derniers caractères de str."_ansi,
                   "Exemple : SELECT RIGHT('foobarbar', 4) -> 'rbar'"}},
        {"RPAD", {"Prototype : RPAD('str', len, 'padstr')",
                  "Valeur retour : Retourne str complétée à droite par padstr jusqu'à la longueur len."_ansi,
                  "Exemple : SELECT RPAD('hi', 5, '*') -> 'hi***'"}},
        {"RTRIM", {"Prototype : RTRIM('str')", "Valeur retour : Retourne str sans les espaces de fin.",
                   "Exemple : SELECT RTRIM('barbar   ') -> 'barbar'"}},
        {"SPACE", {"Prototype : SPACE(n)", "Valeur retour : Retourne une chaine de n espaces.",
                   "Exemple : SELECT SPACE(6) -> '      '"}},
        {"SUBSTR", {"Prototype : SUBSTR('str', pos, len)",
                    "Valeur retour : Retourne len caractères de str à partir de la position pos."_ansi,
                    "Exemple : SELECT SUBSTR('Quadratically', 5, 6) -> 'ratica'"}},
        {"UPPER", {"Prototype : UPPER('str')", "Valeur retour : Retourne str en majuscules.",
                   "Exemple : SELECT UPPER('Hej') -> 'HEJ'"}},
        {"TRIM", {"Prototype : TRIM('str')", "Valeur retour : Retourne str sans les espaces de début et de fin."_ansi,
                  "Exemple : SELECT TRIM('  bar   ') -> 'bar'"}},
        // Numbers.
        {"ABS", {"Prototype : ABS(num)", "Valeur retour : Retourne la valeur absolue de num.",
                 "Exemple : SELECT ABS(-32) -> 32"}},
        {"CEIL", {"Prototype : CEIL(num)", "Valeur retour : Retourne le plus petit entier supérieur ou égal à num."_ansi,
                  "Exemple 1 : SELECT CEIL(1.23) -> 2", "Exemple 2 : SELECT CEIL(-1.23) -> -1"}},
        {"FLOOR", {"Prototype : FLOOR(num)", "Valeur retour : Retourne le plus grand entier inférieur ou égal à num."_ansi,
                   "Exemple 1 : SELECT FLOOR(1.23) -> 1", "Exemple 2 : SELECT FLOOR(-1.23) -> -2"}},
        {"FORMAT", {"Prototype : FORMAT(num, decimales)",
                    "Valeur retour : Retourne num formaté avec le nombre de décimales demandé."_ansi,
                    "Exemple : SELECT FORMAT(12332.123456, 4) -> '12,332.1235'"}},
        {"MOD", {"Prototype : MOD(n, m)", "Valeur retour : Retourne le reste de la division de n par m.",
                 "Exemple : SELECT MOD(29, 9) -> 2"}},
        {"POW", {"Prototype : POW(x, y)", "Valeur retour : Retourne x élevé à la puissance y."_ansi,
                 "Exemple : SELECT POW(2, 3) -> 8"}},
        {"ROUND", {"Prototype : ROUND(num, decimales)",
                   "Valeur retour : Retourne num arrondi au nombre de décimales demandé."_ansi,
                   "Exemple 1 : SELECT ROUND(1.298, 1) -> 1.3", "Exemple 2 : SELECT ROUND(1.58) -> 2"}},
        {"SQRT", {"Prototype : SQRT(num)", "Valeur retour : Retourne la racine carrée de num."_ansi,
                  "Exemple : SELECT SQRT(4) -> 2"}},
        // Dates and times.
        {"ADDDATE", {"Prototype : ADDDATE('date', INTERVAL expr unite)",
                     "Valeur retour : Retourne la date augmentée de l'intervalle."_ansi,
                     "Exemple : SELECT ADDDATE('2008-01-02', INTERVAL 31 DAY) -> '2008-02-02'"}},
        {"ADDTIME", {"Prototype : ADDTIME('heure1', 'heure2')",
                     "Valeur retour : Retourne heure1 augmentée de heure2."_ansi,
                     "Exemple : SELECT ADDTIME('01:00:00', '02:30:00') -> '03:30:00'"}},
        {"CURDATE", {"Prototype : CURDATE()", "Valeur retour : Retourne la date du jour.",
                     "Exemple : SELECT CURDATE() -> '2008-06-13'"}},
        {"CURTIME", {"Prototype : CURTIME()", "Valeur retour : Retourne l'heure courante.",
                     "Exemple : SELECT CURTIME() -> '23:50:26'"}},
        {"DATE", {"Prototype : DATE('datetime')", "Valeur retour : Retourne la partie date de datetime.",
                  "Exemple : SELECT DATE('2003-12-31 01:02:03') -> '2003-12-31'"}},
        {"DATEDIFF", {"Prototype : DATEDIFF('date1', 'date2')",
                      "Valeur retour : Retourne le nombre de jours de date2 à date1."_ansi,
                      "Exemple : SELECT DATEDIFF('2007-12-31', '2007-12-30') -> 1"}},
        {"DATE_FORMAT", {"Prototype : DATE_FORMAT('date', 'format')", "Valeur retour : Retourne la date formatée."_ansi,
                         "Exemple 1 : DATE_FORMAT('2007-10-04 22:23:00', '%H:%i:%s') -> '22:23:00'",
                         "Exemple 2 : DATE_FORMAT('2007-10-04 22:23:00', '%Y-%m-%d') -> '2007-10-04'"}},
        {"DAYOFMONTH", {"Prototype : DAYOFMONTH('date')", "Valeur retour : Retourne le jour du mois (1 à 31)."_ansi,
                        "Exemple : SELECT DAYOFMONTH('2007-02-03') -> 3"}},
        {"DAYOFWEEK", {"Prototype : DAYOFWEEK('date')",
                       "Valeur retour : Retourne le jour de la semaine (1 dimanche, 2 lundi, ..., 7 samedi).",
                       "Exemple : SELECT DAYOFWEEK('2007-02-03') -> 7"}},
        {"DAYOFYEAR", {"Prototype : DAYOFYEAR('date')", "Valeur retour : Retourne le jour de l'année (1 à 366)."_ansi,
                       "Exemple : SELECT DAYOFYEAR('2007-02-03') -> 34"}},
        {"HOUR", {"Prototype : HOUR('heure')", "Valeur retour : Retourne l'heure.",
                  "Exemple : SELECT HOUR('10:05:03') -> 10"}},
        {"LAST_DAY", {"Prototype : LAST_DAY('date')", "Valeur retour : Retourne la date du dernier jour du mois.",
                      "Exemple : SELECT LAST_DAY('2003-02-05') -> '2003-02-28'"}},
        {"MINUTE", {"Prototype : MINUTE('heure')", "Valeur retour : Retourne les minutes.",
                    "Exemple : SELECT MINUTE('2008-02-03 10:05:03') -> 5"}},
        {"MONTH", {"Prototype : MONTH('date')", "Valeur retour : Retourne le mois (1 à 12)."_ansi,
                   "Exemple : SELECT MONTH('2008-02-03') -> 2"}},
        {"QUARTER", {"Prototype : QUARTER('date')", "Valeur retour : Retourne le trimestre (1 à 4)."_ansi,
                     "Exemple : SELECT QUARTER('2008-04-01') -> 2"}},
        {"SECOND", {"Prototype : SECOND('heure')", "Valeur retour : Retourne les secondes.",
                    "Exemple : SELECT SECOND('10:05:03') -> 3"}},
        {"TIME", {"Prototype : TIME('datetime')", "Valeur retour : Retourne la partie heure de datetime.",
                  "Exemple : SELECT TIME('2003-12-31 01:02:03') -> '01:02:03'"}},
        {"WEEKDAY", {"Prototype : WEEKDAY('date')",
                     "Valeur retour : Retourne le jour de la semaine (0 lundi, 1 mardi, ..., 6 dimanche).",
                     "Exemple : SELECT WEEKDAY('2008-02-03 22:23:00') -> 6"}},
        {"WEEKOFYEAR", {"Prototype : WEEKOFYEAR('date')", "Valeur retour : Retourne le numéro de la semaine (1 à 53)."_ansi,
                        "Exemple : SELECT WEEKOFYEAR('2008-02-20') -> 8"}},
        {"YEAR", {"Prototype : YEAR('date')", "Valeur retour : Retourne l'année."_ansi,
                  "Exemple : SELECT YEAR('1987-01-01') -> 1987"}},
    };
    // Returning a reference is sound because the vector is static; its rows are not copied at this
    // point.
    return aides;
}

// One group of the tree whose items do not depend on the database.
struct TGroupeFixe {
    // Taken from the groupes constants, so that the caption that callers pass in compares equal
    // byte for byte.
    std::string_view caption;
    // Kept in display order: ElementsGroupe returns the items in the sequence written here.
    std::vector<const char*> elements;
};

// Lists the groups with a fixed content. ChampsTables and AutresTables have no row, as their items
// are fields of the database, so ElementsGroupe answers them with the empty list.
const std::vector<TGroupeFixe>& GroupesFixes()
{
    // The five function groups must agree with GroupeAvecAide, and each name in them with a key of
    // AidesSource.
    static const std::vector<TGroupeFixe> g = {
        {groupes::Operateurs,
         {"+", "-", "*", "/", "=", "<>", ">", ">=", "<", "<=", "AND", "OR", "NOT", "IS NULL", "IS NOT NULL", "LIKE"}},
        {groupes::MotsCles, {"SELECT", "WHERE", "GROUP BY", "HAVING", "ORDER BY", "LIMIT", "DISTINCT"}},
        {groupes::Agregats, {"MIN", "MAX", "SUM", "AVG", "COUNT(*)"}},
        {groupes::ControleFlux, {"IF", "IFNULL", "NULLIF"}},
        {groupes::Chaines, {"CONCAT", "CONCAT_WS", "LEFT", "LENGTH", "LPAD", "LTRIM", "LOCATE", "LOWER", "REPLACE",
                            "RIGHT", "RPAD", "RTRIM", "SPACE", "SUBSTR", "UPPER", "TRIM"}},
        {groupes::Numeriques, {"ABS", "CEIL", "FLOOR", "FORMAT", "MOD", "POW", "ROUND", "SQRT"}},
        {groupes::DatesHeures, {"ADDDATE", "ADDTIME", "CURDATE", "CURTIME", "DATE", "DATEDIFF", "DATE_FORMAT",
                                "DAYOFMONTH", "DAYOFWEEK", "DAYOFYEAR", "HOUR", "LAST_DAY", "MINUTE", "MONTH",
                                "QUARTER", "SECOND", "TIME", "WEEKDAY", "WEEKOFYEAR", "YEAR"}},
    };
    // The order of the groups is lost in ElementsGroupe, which stores them in a map; only the
    // order inside each group matters there.
    return g;
}

// Shared result for a failed lookup. ElementsGroupe and AideFonction return references, so they
// need an empty vector that outlives the call; a local one would dangle.
const std::vector<std::string> Aucun;

// Splits at every single space (empty parts kept).
std::vector<std::string> Mots(std::string_view texte)
{
    // Two spaces in a row give an empty part between them: "a  b" becomes "a", "" and "b". An
    // empty text gives one empty part, not an empty list. Callers filter on "." and so drop the
    // empty parts.
    std::vector<std::string> mots;
    size_t debut = 0;
    for (;;) {
        const size_t p = texte.find(' ', debut);
        // The last part has no space after it, so its length is npos, which substr reads as "to
        // the end". The part is copied into an owned string, so the result does not depend on the
        // source text.
        mots.emplace_back(texte.substr(debut, p == std::string_view::npos ? std::string_view::npos : p - debut));
        if (p == std::string_view::npos)
            return mots;
        debut = p + 1;
    }
}

// Field part of a name: after the first "." up to any second ".".
std::string PartieChamp(std::string_view nom)
{
    // "FACTURES.ID_CLIENTS" gives "ID_CLIENTS" and "A.B.C" gives "B". A name without "." gives an
    // empty string.
    const size_t p = nom.find('.');
    if (p == std::string_view::npos)
        return {};
    const std::string_view reste = nom.substr(p + 1);
    // Without a second ".", find returns npos and substr keeps the whole rest.
    return std::string(reste.substr(0, reste.find('.')));
}

// Gives the byte count of a UTF-8 character from its first byte, read from the high bits. The
// bytes that follow are not checked, so a caller stepping by this value can pass the end of a
// truncated text and has to bound its index.
size_t LongueurUtf8(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    // A continuation byte (0x80 to 0xBF) or a byte of 0xF8 and above counts as one character. The
    // result is thus at least 1, which the loops of PositionAnsi and PositionOctets need in order
    // to advance.
    return 1;
}

} // namespace

// Cuts at each separator and keeps empty lines: "a[CRLF][CRLF]b" gives "a", "" and "b", and a
// separator at the end adds a last empty line. Passing the result to JointLignes restores the text
// exactly.
std::vector<std::string> DecoupeLignes(std::string_view texte)
{
    std::vector<std::string> lignes;
    if (texte.empty())
        return lignes;
    size_t debut = 0;
    for (;;) {
        const size_t p = texte.find(SautLigne, debut);
        if (p == std::string_view::npos) {
            lignes.emplace_back(texte.substr(debut));
            return lignes;
        }
        lignes.emplace_back(texte.substr(debut, p - debut));
        debut = p + SautLigne.size();
    }
}

// Puts the separator between lines, not after the last one. A list holding one empty line gives
// the empty text, which DecoupeLignes turns into no line at all, so that single case does not
// survive the round trip.
std::string JointLignes(const std::vector<std::string>& lignes)
{
    std::string texte;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i)
            texte += SautLigne;
        texte += lignes[i];
    }
    return texte;
}

// Rewrites in place. The words come from the text as it was on entry, while the replacements go
// into the text as it now stands; a part that ChercheChamp does not know is left as typed.
void NormaliseNomsChamps(std::string& texte, const TGestionnaireBDD& bdd)
{
    // Each entry is a single character, so "<=" needs no entry of its own: in "A.B<=1" the "=" is
    // padded first, then "<", giving "A.B <  = 1", from which "A.B" comes out alone.
    static constexpr std::string_view operateurs[] = {"=", "<", ">", "(", ")", "+", "-", "!"};
    // Mots returns owned strings and is called once, before the first pass, so changing the text
    // inside the loop does not disturb the iteration.
    for (const std::string& mot : Mots(texte)) {
        if (mot.find('.') == std::string::npos)
            continue;
        // The padding goes into a copy used only to find the names. The spacing that the user
        // typed around the operators therefore stays as it was in the text.
        std::string copie = mot;
        for (std::string_view op : operateurs)
            copie = RemplaceTout(copie, op, " " + std::string(op) + " ");
        for (const std::string& partie : Mots(copie)) {
            if (partie.find('.') == std::string::npos)
                continue;
            // One replacement covers all occurrences of this spelling, so a name typed twice is
            // already rewritten when its second occurrence comes up. Spellings that differ in case
            // are handled as their own words come round.
            if (const TChampBDD* champ = bdd.ChercheChamp(partie))
                texte = RemplaceTout(texte, partie, NormaliseNomChamp(*champ));
        }
    }
}

// Lower-cases the table part only. A name without "." is taken as a table name and lower-cased
// whole; "CLIENTS.NOM.X" gives "clients.NOM", the third part being dropped.
std::string NomChampAffiche(std::string_view nom)
{
    const size_t p = nom.find('.');
    if (p == std::string_view::npos)
        return plat::MinusculesAnsi(nom);
    const std::string_view reste = nom.substr(p + 1);
    return plat::MinusculesAnsi(nom.substr(0, p)) + "." + std::string(reste.substr(0, reste.find('.')));
}

// Looks the caption up in a map built once from GroupesFixes. The reference stays valid for the
// rest of the program, since the map is static and is not changed after it is built.
const std::vector<std::string>& ElementsGroupe(std::string_view groupe)
{
    // The lambda runs on the first call only, and C++ guarantees that concurrent first calls wait
    // for it. std::less<> lets find take the string_view directly, without building a std::string
    // per lookup.
    static const std::map<std::string, std::vector<std::string>, std::less<>> elements = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> m;
        for (const TGroupeFixe& g : GroupesFixes())
            m[std::string(g.caption)] = std::vector<std::string>(g.elements.begin(), g.elements.end());
        return m;
    }();
    const auto it = elements.find(groupe);
    return it == elements.end() ? Aucun : it->second;
}

// Operateurs and MotsCles are left out because AidesSource has no row for their items. A new group
// with help texts must be added to this test as well.
bool GroupeAvecAide(std::string_view groupe)
{
    return groupe == groupes::Agregats || groupe == groupes::ControleFlux || groupe == groupes::Chaines ||
           groupe == groupes::Numeriques || groupe == groupes::DatesHeures;
}

// Finds the help by exact name, so "min" does not match "MIN". The lines come back in the order of
// the table: prototype first, then description and examples.
const std::vector<std::string>& AideFonction(std::string_view fonction)
{
    static const std::map<std::string, std::vector<std::string>, std::less<>> aides = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> m;
        for (const TAideSource& a : AidesSource()) {
            // operator[] creates the entry on first sight and the lines are appended, so two rows
            // for the same function would be joined rather than the second replacing the first.
            auto& lignes = m[a.fonction];
            for (std::string_view l : a.lignes)
                lignes.emplace_back(l);
        }
        return m;
    }();
    const auto it = aides.find(fonction);
    return it == aides.end() ? Aucun : it->second;
}

// Counts the characters that start before the byte position. In "été" (5 bytes) position 3 gives
// 2: the first step covers bytes 0 and 1, the second covers byte 2. A position inside a character
// counts that character.
int PositionAnsi(std::string_view utf8, int positionOctets)
{
    int n = 0;
    size_t i = 0;
    // The negative case must be raised to 0 before the cast, because a negative int turned into
    // size_t would become huge and select the whole text.
    const size_t fin = std::min(utf8.size(), static_cast<size_t>(std::max(positionOctets, 0)));
    while (i < fin) {
        i += LongueurUtf8(static_cast<unsigned char>(utf8[i]));
        ++n;
    }
    return n;
}

// Walks forward one character at a time, the inverse of PositionAnsi at character boundaries: in
// "été" offset 2 gives byte 3. A negative offset skips the loop and gives 0.
int PositionOctets(std::string_view utf8, int positionAnsi)
{
    size_t i = 0;
    for (int n = 0; n < positionAnsi && i < utf8.size(); ++n)
        i += LongueurUtf8(static_cast<unsigned char>(utf8[i]));
    // A text cut in the middle of its last character makes the final step overshoot, so the result
    // is brought back to the text size.
    return static_cast<int>(std::min(i, utf8.size()));
}

// The position of a label is its kind: GenreDuLibelle casts the index to GenreSousRequete. Labels
// and enumerators must therefore be reordered, added or removed together.
const std::vector<std::string>& LibellesSousRequetes()
{
    static const std::vector<std::string> libelles = {
        std::string("Compter les enregistrements dans une autre table"_ansi),
        std::string("Sommer un champ numérique dans une autre table"_ansi),
        std::string("Valeur maximale pour un champ dans une autre table"_ansi),
        std::string("Valeur minimale pour un champ dans une autre table"_ansi),
        std::string("Champ Date/Heure depuis champs Date et Heure"_ansi),
        std::string("Rechercher la valeur d'un champ dans une autre table"_ansi),
    };
    return libelles;
}

// Compares the whole label exactly, in its 8-bit form. When it returns false the output argument
// keeps its former value, so the caller must test the result before using it.
bool GenreDuLibelle(std::string_view libelle, GenreSousRequete& genre)
{
    const auto& l = LibellesSousRequetes();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == libelle) {
            // Index 4, the date and time label, gives DateHeure, and index 5 gives Rechercher.
            genre = static_cast<GenreSousRequete>(i);
            return true;
        }
    return false;
}

// Keeps the field order of the table. An unknown table gives an empty list, the same result as a
// table with no suitable field.
std::vector<std::string> ChampsTableAssistant(const TGestionnaireBDD& bdd, std::string_view table, bool numerique)
{
    std::vector<std::string> noms;
    const TTableBDD* t = bdd.ChercheTable(table);
    if (!t)
        return noms;
    // TypeVirtuel is consulted only for fields of type "V"; a stored field qualifies by its type
    // "N" alone.
    for (const auto& c : t->Champs)
        if (!numerique || c->Type == "N" || (c->Type == "V" && c->TypeVirtuel == 2))
            noms.push_back(c->DonneNomMajuscules());
    return noms;
}

// A virtual field has no column to name, so its query stands in for it. The parentheses make it
// usable as an expression, and they are also what ComposeSousRequete looks for to leave the text
// unquoted.
std::string ResultatChampAssistant(const TGestionnaireBDD& bdd, std::string_view nom)
{
    const TChampBDD* c = bdd.ChercheChamp(nom);
    if (!c)
        return {};
    return c->Type == "V" ? "(" + c->Requete + ")" : c->DonneNomMajuscules();
}

// Appends to both lists without clearing them, so the caller passes empty lists to get only the
// fields of these tables. Names that match no table are passed over.
void ChampsDateHeure(const TGestionnaireBDD& bdd, std::string_view tables, std::vector<std::string>& dates,
                     std::vector<std::string>& heures)
{
    size_t debut = 0;
    while (debut <= tables.size()) {
        // Without a further ";" the end of the text serves as the limit. For "A;B" the passes
        // cover 0 to 1 and 2 to 3, then the start becomes 4, beyond the size 3, and the loop ends.
        const size_t p = std::min(tables.find(';', debut), tables.size());
        if (const TTableBDD* t = bdd.ChercheTable(tables.substr(debut, p - debut)))
            for (const auto& c : t->Champs) {
                if (c->Type == "D")
                    dates.push_back(c->DonneNomMajuscules());
                else if (c->Type == "H")
                    heures.push_back(c->DonneNomMajuscules());
            }
        debut = p + 1;
    }
}

// Finds the link by naming convention: a field ID_x of the query points to the field PID_x of the
// other table. For table CLIENTS and the query field FACTURES.ID_CLIENTS, it looks for
// CLIENTS.PID_CLIENTS and equates the two. The first match in list order wins, and a null list
// gives an empty condition.
std::string DonneConditionLien(const TGestionnaireBDD& bdd, std::string_view table, const TListeStrings* champsTables)
{
    const TTableBDD* t = bdd.ChercheTable(table);
    if (!t || !champsTables)
        return {};
    const std::string majuscules = plat::MajusculesAnsi(table);
    for (int i = 0; i < champsTables->DonneNombre(); ++i) {
        const std::string* s = champsTables->DonneChaine(i);
        // Only link fields go further. The test is case-sensitive and the field part is not
        // converted, so the names in the list have to be in upper case to match.
        if (!s || s->find(".ID_") == std::string::npos)
            continue;
        const std::string p = PartieChamp(*s);
        // The added "P" turns ID_CLIENTS into PID_CLIENTS, and the table name in upper case makes
        // the text comparable with DonneNomMajuscules.
        const std::string candidat = majuscules + ".P" + p;
        for (const auto& c : t->Champs)
            if (c->DonneNomMajuscules() == candidat)
                return EncadreNomSQL(candidat) + " = " + EncadreNomSQL(*s);
    }
    return {};
}

// Builds one SELECT over a single table. DateHeure must not be passed: it reads no table, and
// ComposeDateHeure composes its text.
std::string ComposeSousRequete(GenreSousRequete genre, std::string_view table, std::string_view champ,
                               std::string_view condition)
{
    std::string s;
    if (genre == GenreSousRequete::Compter) {
        s = "SELECT COUNT(*) FROM ";
    } else {
        s = "SELECT ";
        if (genre == GenreSousRequete::Sommer)
            s += "SUM(";
        else if (genre == GenreSousRequete::Maximum)
            s += "MAX(";
        else if (genre == GenreSousRequete::Minimum)
            s += "MIN(";
        // A "(" marks a virtual field's query from ResultatChampAssistant. Quoting it as a name
        // would break it, so it goes in as it is; a plain field name is quoted by EncadreNomSQL.
        s += champ.find('(') != std::string_view::npos ? std::string(champ) : EncadreNomSQL(std::string(champ));
        // Closes the aggregate opened above. Rechercher opened none, as it selects the field's
        // bare value.
        if (genre != GenreSousRequete::Rechercher)
            s += ")";
        s += " FROM ";
    }
    s += EncadreNomSQL(std::string(table));
    // An empty condition, as DonneConditionLien returns when it finds no link, leaves the WHERE
    // out; the query then covers the whole table. Otherwise the condition is inserted as SQL, with
    // no quoting.
    if (!condition.empty()) {
        s += " WHERE ";
        s += condition;
    }
    return s;
}

// Joins the two fields with one space, the usual form of a date and time text. In MySQL, CONCAT
// gives NULL as soon as one argument is NULL, so a row lacking either value has no result.
std::string ComposeDateHeure(std::string_view date, std::string_view heure)
{
    return "CONCAT(" + EncadreNomSQL(std::string(date)) + ",' '," + EncadreNomSQL(std::string(heure)) + ")";
}

} // namespace requete_sql
