/*
 * Answers questions about processing-step types from one constant table, so a type's value text,
 * label, page kind, groups and editor sit in a single row. The lookups by code go through
 * DescriptionTypeTraitement and turn its null result into an empty, false or unchanged answer.
 * LitTypeTraitement works the other way, from text to number, without consulting the table.
 */
#include "qrb/TypesTraitement.h"

#include "platform/Nombres.h"
#include "qrb/Textes.h"

namespace {

namespace T = textes::qrb;
using G = GenreEditeurTraitement;

// code, value, label, screen, standard page, form, by blocks, editor
constexpr TDescriptionTypeTraitement kTypes[] = {
    {TRAITEMENT_LISTE_STANDARD, "0", T::ListeStandard, true, true, false, true, {}},
    {TRAITEMENT_LISTE_AVANCEE, "1", T::ListeAvancee, true, true, false, true, {}},
    {TRAITEMENT_FORMULAIRE_STANDARD, "2", T::FormulaireStandard, true, true, true, false, {}},
    {TRAITEMENT_FORMULAIRE_MULTI_LIGNES, "3", T::FormulaireMultiLignes, true, true, true, false, {}},
    {TRAITEMENT_IMPRESSION, "4", T::Impression, true, false, false, true, {}},
    {TRAITEMENT_FORMULAIRE_FIXE, "5", T::FormulaireFixe, true, true, true, false, {}},
    {TRAITEMENT_AGENDA, "6", {}, false, false, false, false, G::Agenda},
    {TRAITEMENT_PLANNING, "7", {}, false, false, false, false, G::Agenda},
    {TRAITEMENT_EXPORT, "8", {}, false, false, false, false, G::Export},
    {TRAITEMENT_IMPORT, "9", {}, false, false, false, false, G::Import},
    {TRAITEMENT_SCANNER, "10", {}, false, false, false, false, G::Scanner},
    {TRAITEMENT_IMPRESSION_MARGES, "11", T::DossierImpressionMarges, true, false, false, true, {}},
    {TRAITEMENT_CUBE, "12", {}, false, false, false, false, G::Cube},
    {TRAITEMENT_CUBE_LISTE, "13", {}, false, false, false, false, {}},
};

} // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const TDescriptionTypeTraitement> DonneTypesTraitement()
{
    return kTypes;
}

// Matches on the code field, not on the row's position; the pointer refers into the constant table
// and must not be freed.
const TDescriptionTypeTraitement* DescriptionTypeTraitement(int code)
{
    for (const TDescriptionTypeTraitement& d : kTypes)
        if (d.code == code)
            return &d;
    return nullptr;
}

std::string_view TexteTypeTraitement(int code)
{
    const TDescriptionTypeTraitement* d = DescriptionTypeTraitement(code);
    return d ? d->valeur : std::string_view();
}

// An empty result can mean an unknown code or a known one without a label, such as 6.
std::string DonneLibelleTypeTraitement(int code)
{
    const TDescriptionTypeTraitement* d = DescriptionTypeTraitement(code);
    return d ? std::string(d->libelle) : std::string();
}

// Code 11 gives PAGE_ECRAN and 6 stays 6; an unknown code also comes back unchanged.
int TypePageTraitement(int code)
{
    const TDescriptionTypeTraitement* d = DescriptionTypeTraitement(code);
    return d && d->ecran ? PAGE_ECRAN : code;
}

bool EstTypePageStandard(int code)
{
    const TDescriptionTypeTraitement* d = DescriptionTypeTraitement(code);
    return d && d->pageStandard;
}

bool EstEcranFormulaire(int code)
{
    const TDescriptionTypeTraitement* d = DescriptionTypeTraitement(code);
    return d && d->formulaire;
}

bool EstTraitementParBlocs(int code)
{
    const TDescriptionTypeTraitement* d = DescriptionTypeTraitement(code);
    return d && d->parBlocs;
}

// Code 13 has a row but no editor, so it gives none, just as a screen does.
std::optional<GenreEditeurTraitement> GenreEditeurDuType(int code)
{
    const TDescriptionTypeTraitement* d = DescriptionTypeTraitement(code);
    return d ? d->editeur : std::nullopt;
}

std::optional<int> LitTypeTraitement(std::string_view texte)
{
    std::optional<long long> v = plat::LitEntier(texte);
    // The range test comes before the cast so that the narrowing to int cannot change the value;
    // 2147483648 gives nothing, while "42" passes although no row has that code.
    if (!v || *v < -2147483647LL || *v > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(*v);
}
