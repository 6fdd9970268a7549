/*
 * Decides whether a name must be confirmed because MySQL reserves it, and builds the text of the
 * question. NomAConfirmer lets an unchanged name through and passes the others to EstMotReserve,
 * which looks an upper-case copy up in a constant table. The question functions only build text:
 * they do not test the name, so the caller has to ask NomAConfirmer first.
 */
#include "database/MotsReservesSQL.h"

#include <algorithm>
#include <array>

#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace mots_reserves_sql {

namespace {

// MySQL's reserved words (those that need back-quotes as names).
constexpr std::array<std::string_view, 262> kMots{
    "ACCESSIBLE", "ADD", "ALL", "ALTER", "ANALYZE", "AND", "AS", "ASC", "ASENSITIVE", "BEFORE", "BETWEEN",
    "BIGINT", "BINARY", "BLOB", "BOTH", "BY", "CALL", "CASCADE", "CASE", "CHANGE", "CHAR", "CHARACTER", "CHECK",
    "COLLATE", "COLUMN", "CONDITION", "CONSTRAINT", "CONTINUE", "CONVERT", "CREATE", "CROSS", "CUBE", "CUME_DIST",
    "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_USER", "CURSOR", "DATABASE", "DATABASES",
    "DAY_HOUR", "DAY_MICROSECOND", "DAY_MINUTE", "DAY_SECOND", "DEC", "DECIMAL", "DECLARE", "DEFAULT", "DELAYED",
    "DELETE", "DENSE_RANK", "DESC", "DESCRIBE", "DETERMINISTIC", "DISTINCT", "DISTINCTROW", "DIV", "DOUBLE",
    "DROP", "DUAL", "EACH", "ELSE", "ELSEIF", "EMPTY", "ENCLOSED", "ESCAPED", "EXCEPT", "EXISTS", "EXIT",
    "EXPLAIN", "FALSE", "FETCH", "FIRST_VALUE", "FLOAT", "FLOAT4", "FLOAT8", "FOR", "FORCE", "FOREIGN", "FROM",
    "FULLTEXT", "FUNCTION", "GENERATED", "GET", "GRANT", "GROUP", "GROUPING", "GROUPS", "HAVING", "HIGH_PRIORITY",
    "HOUR_MICROSECOND", "HOUR_MINUTE", "HOUR_SECOND", "IF", "IGNORE", "IN", "INDEX", "INFILE", "INNER", "INOUT",
    "INSENSITIVE", "INSERT", "INT", "INT1", "INT2", "INT3", "INT4", "INT8", "INTEGER", "INTERSECT", "INTERVAL",
    "INTO", "IO_AFTER_GTIDS", "IO_BEFORE_GTIDS", "IS", "ITERATE", "JOIN", "JSON_TABLE", "KEY", "KEYS", "KILL",
    "LAG", "LAST_VALUE", "LATERAL", "LEAD", "LEADING", "LEAVE", "LEFT", "LIKE", "LIMIT", "LINEAR", "LINES", "LOAD",
    "LOCALTIME", "LOCALTIMESTAMP", "LOCK", "LONG", "LONGBLOB", "LONGTEXT", "LOOP", "LOW_PRIORITY", "MASTER_BIND",
    "MASTER_SSL_VERIFY_SERVER_CERT", "MATCH", "MAXVALUE", "MEDIUMBLOB", "MEDIUMINT", "MEDIUMTEXT", "MIDDLEINT",
    "MINUTE_MICROSECOND", "MINUTE_SECOND", "MOD", "MODIFIES", "NATURAL", "NOT", "NO_WRITE_TO_BINLOG", "NTH_VALUE",
    "NTILE", "NULL", "NUMERIC", "OF", "ON", "OPTIMIZE", "OPTIMIZER_COSTS", "OPTION", "OPTIONALLY", "OR", "ORDER",
    "OUT", "OUTER", "OUTFILE", "OVER", "PARTITION", "PERCENT_RANK", "PRECISION", "PRIMARY", "PROCEDURE", "PURGE",
    "RANGE", "RANK", "READ", "READS", "READ_WRITE", "REAL", "RECURSIVE", "REFERENCES", "REGEXP", "RELEASE",
    "RENAME", "REPEAT", "REPLACE", "REQUIRE", "RESIGNAL", "RESTRICT", "RETURN", "REVOKE", "RIGHT", "RLIKE", "ROW",
    "ROWS", "ROW_NUMBER", "SCHEMA", "SCHEMAS", "SECOND_MICROSECOND", "SELECT", "SENSITIVE", "SEPARATOR", "SET",
    "SHOW", "SIGNAL", "SMALLINT", "SPATIAL", "SPECIFIC", "SQL", "SQLEXCEPTION", "SQLSTATE", "SQLWARNING",
    "SQL_BIG_RESULT", "SQL_CALC_FOUND_ROWS", "SQL_SMALL_RESULT", "SSL", "STARTING", "STORED", "STRAIGHT_JOIN",
    "SYSTEM", "TABLE", "TERMINATED", "THEN", "TINYBLOB", "TINYINT", "TINYTEXT", "TO", "TRAILING", "TRIGGER",
    "TRUE", "UNDO", "UNION", "UNIQUE", "UNLOCK", "UNSIGNED", "UPDATE", "USAGE", "USE", "USING", "UTC_DATE",
    "UTC_TIME", "UTC_TIMESTAMP", "VALUES", "VARBINARY", "VARCHAR", "VARCHARACTER", "VARYING", "VIRTUAL", "WHEN",
    "WHERE", "WHILE", "WINDOW", "WITH", "WRITE", "XOR", "YEAR_MONTH", "ZEROFILL",
};

// The longest word: a longer name is none of them.
constexpr std::size_t kLongueurMax = 29;

} // namespace

bool EstMotReserve(std::string_view nom)
{
    // The longest entry, MASTER_SSL_VERIFY_SERVER_CERT, has 29 characters, so a longer name is
    // refused before any copy is made. Adding a longer word to the list means raising kLongueurMax
    // too, or that word would never be found.
    if (nom.empty() || nom.size() > kLongueurMax)
        return false;
    // Only a to z are raised, whatever the locale: "Select" becomes "SELECT", while accented bytes
    // stay as they are. The words are plain ASCII, so nothing more is needed for a match.
    std::string majuscules(nom);
    for (char& c : majuscules)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    // The linear search does not depend on the order of the words. The whole name has to match:
    // "ORDER" is found, "ORDER_ID" is not.
    return std::find(kMots.begin(), kMots.end(), majuscules) != kMots.end();
}

bool NomAConfirmer(std::string_view nom, std::string_view ancien)
{
    // The comparison with the old name is exact. A field already called "ORDER" keeps its name
    // without a question, but renaming it from "order" to "ORDER" asks again. An empty old name
    // differs from every reserved word, so a new item is always checked.
    return nom != ancien && EstMotReserve(nom);
}

std::string_view TitreQuestion()
{
    return "Mot réservé SQL"_ansi;
}

std::string QuestionNomReserve(std::string_view nom, bool table)
{
    // Only this first part goes through Complete, which puts the name in place of %s. The fixed
    // remainder is appended afterwards and is not treated as a pattern.
    std::string texte = plat::Complete(table ? "Le nom de table <%s>"_ansi : "Le nom de champ <%s>"_ansi, {nom});
    texte += " est un mot réservé du langage SQL : une requête qui le cite sans l'encadrer de ` échouera.\n"
             "Conserver ce nom ?\n(Non : retour au nom pour le modifier)"_ansi;
    return texte;
}

} // namespace mots_reserves_sql
