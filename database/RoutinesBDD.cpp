/*
 * Compares triggers by the key behind their four-character prefix, picks a free default key, and
 * converts routine bodies between the one-line stored form and editor text.
 */
#include "database/RoutinesBDD.h"

#include "base/Chaines.h"
#include "platform/CodePage.h"

namespace routines_bdd {

std::string Cle(std::string_view nom)
{
    // substr throws when its start lies beyond the end, so short names give an empty key instead.
    return std::string(nom.size() > 4 ? nom.substr(4) : std::string_view());
}

bool CleTriggerAutreTable(std::string_view cle, const TListeTables& tables, std::string_view table)
{
    for (const auto& t : tables) {
        if (!t || t->Nom == table)
            continue;
        for (const auto& tr : t->Triggers)
            if (tr && plat::EgalSansCasse(Cle(tr->Nom), cle))
                return true;
    }
    return false;
}

std::string CleLibre(const std::function<bool(const std::string&)>& prise)
{
    std::string cle = "Nom";
    // With "Nom" and "Nom1" taken, the result is "Nom2"; prise must refuse some name for the loop
    // to end.
    for (int n = 1; prise(cle); ++n)
        cle = "Nom" + std::to_string(n);
    return cle;
}

std::string VersTexte(std::string_view corps)
{
    return RemplaceTout(corps, "[CRLF]", "\r\n");
}

std::string VersCorps(std::string_view texte)
{
    std::string corps;
    corps.reserve(texte.size());
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r') {
            // CR LF is consumed as a pair, otherwise it would yield two markers.
            if (i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
            corps += "[CRLF]";
        } else if (texte[i] == '\n') {
            corps += "[CRLF]";
        } else {
            corps += texte[i];
        }
    }
    return corps;
}

} // namespace routines_bdd
