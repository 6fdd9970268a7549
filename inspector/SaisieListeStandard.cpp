/*
 * Holds the rules behind the input options of a list: what is kept of the chosen options, the
 * caption naming the ticked operations, and the state of one column's settings.
 * AppliqueOptionsSaisieListe writes straight through the caller's pointers, while the other two
 * only compute a result. EtatColonneSaisie just flags what is to be emptied and leaves the
 * emptying to its caller.
 */
#include "inspector/SaisieListeStandard.h"

#include "designer/StructListeUnicites.h"
#include "platform/TexteAnsi.h"

namespace {
using namespace plat::litteraux;
constexpr std::string_view PrefixeCondition = "Condition pour la "_ansi;
constexpr std::string_view Creation = "création"_ansi;
constexpr std::string_view Modification = "modification"_ansi;
constexpr std::string_view Suppression = "suppression"_ansi;
} // namespace

// Every pointer except ListeUnicites must be valid. Creation and reload start as false and are set
// from the options only under modification, so `creation` ticked alone is not kept.
void AppliqueOptionsSaisieListe(const TOptionsSaisieListe& o, const TChampsSaisieListe& c)
{
    *c.AutoriserModification = o.modification;
    *c.ConditionAccesSaisie = o.condition;
    *c.ModeColonne = o.modeColonne ? "1" : "0";
    *c.NombreColonnes = o.nombreColonnes == "0" ? "1" : o.nombreColonnes;
    *c.AutoriserSuppression = o.suppression;
    *c.AutoriserCreation = false;
    *c.ForcerRechargement = false;
    if (!o.modification) {
        if (c.ListeUnicites)
            c.ListeUnicites->Vide();
        // With deletion alone the table is emptied here and set again at the end; with neither
        // operation it stays empty.
        c.TableBaseSaisie->clear();
    }
    if (!o.modification && !o.suppression)
        return;
    if (o.modification) {
        *c.AutoriserCreation = o.creation;
        *c.ForcerRechargement = o.rechargement;
    }
    *c.TableBaseSaisie = o.table;
}

std::string LibelleConditionSaisie(bool creation, bool modification, bool suppression)
{
    std::string r(PrefixeCondition);
    bool premier = true;
    for (const auto& [coche, mot] : {std::pair{creation, Creation}, {modification, Modification}, {suppression, Suppression}}) {
        if (!coche)
            continue;
        // Creation and deletion ticked give "Condition pour la création/suppression"; with nothing
        // ticked the prefix stands alone.
        if (!premier)
            r += '/';
        r += mot;
        premier = false;
    }
    return r;
}

TEtatColonneSaisie EtatColonneSaisie(bool nonModifiable, std::string_view type, bool combo)
{
    TEtatColonneSaisie e;
    if (nonModifiable) {
        e.tableAide = e.typeCombo = e.parametresCombo = e.obligatoire = e.formules = e.palette = true;
        return e;
    }
    if (type == "V" || type == "B" || type == "M") {
        e.paletteVisible = type == "M";
        e.formules = type == "B";
        return e;
    }
    e.paletteVisible = false;
    e.obligatoire = e.typeCombo = true;
    // The help table and the combo exclude each other: with `combo` true the help table is
    // disabled and flagged for emptying, otherwise the combo settings are hidden and flagged.
    e.tableAide = !combo;
    e.parametresCombo = true;
    e.parametresComboVisible = combo;
    e.videTableAide = !e.tableAide;
    e.videCombo = !combo;
    e.formules = true;
    return e;
}
