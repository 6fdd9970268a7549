/*
 * Builds the sorted list of columns offered for grouping from two sources, database fields and the
 * block's virtual queries, and finds a given column in such a list.
 */
#include "inspector/ColonnesRegroupement.h"

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ModelesTraitement.h"
#include "platform/CodePage.h"
#include "qrb/StructQRB.h"

namespace {

// A missing cell reads as empty text, so a row without a type does not count as "V" below.
std::string Cellule(const TListeTabStrings& t, int ligne, int colonne)
{
    const std::string* s = t.DonneCellule(ligne, colonne);
    return s ? *s : std::string();
}

} // namespace

std::vector<std::string> ColonnesRegroupement(const TGestionnaireBDD* bdd, const TtplBlocQRB* bloc,
                                              std::string_view tables)
{
    std::vector<std::string> colonnes;
    if (bdd) {
        TListeStrings champs;
        bdd->ListeChamps(champs, tables);
        for (int i = 0; i < champs.DonneNombre(); ++i)
            if (const std::string* c = champs.DonneChaine(i))
                colonnes.push_back(plat::MajusculesAnsi(*c));
    }
    TListeTabStrings requetes;
    TtplBlocQRB::RecenseRequetesVirtuelles(bloc, requetes, true);
    for (int i = 0; i < requetes.DonneNombre(); ++i) {
        // Cell 0 holds the identifier, 1 the type and 2 the expression. Only a "V" row with an
        // aggregate is dropped; a row of another type stays whatever its expression.
        if (Cellule(requetes, i, 1) == "V" && EstExpressionAgregat(Cellule(requetes, i, 2)))
            continue;
        colonnes.push_back(Cellule(requetes, i, 0));
    }
    // Sorting comes last so that fields and zones mix in one order; an index is only valid for the
    // list as sorted here.
    TrieSansCasse(colonnes);
    return colonnes;
}

int IndiceColonneRegroupement(const std::vector<std::string>& colonnes, std::string_view colonne)
{
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (plat::EgalSansCasse(colonnes[i], colonne))
            return static_cast<int>(i);
    // An unknown column falls back to the first entry, so a result of 0 does not prove a match.
    return colonnes.empty() ? -1 : 0;
}
