/*
 * Finds, loads and inspects the QRB documents that a task can call, and lists the zones of the
 * calling document. Lookups by name go through ChargeTraitementCible, which validates the name and
 * fills a temporary TStructureQRB that lives only for the call, so nothing is cached and repeated
 * queries load the file again. The folder comes from the global DossierOuvert and the caller's
 * zones from the global StructureQRBCourante; with either one unset, the functions that depend on
 * it give an empty result, leave their output untouched or return false.
 */
#include "tasks/TraitementCible.h"

#include <algorithm>
#include <array>

#include "base/AnalyseFichier.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "platform/Nombres.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "tasks/TypesLiens.h"

namespace {

// The second value of each row is a single bit, and codes 2 and 3 share bit 2. The largest, 256,
// does not fit in 8 bits. The array size must follow the number of rows: too few rows would leave
// a default one at the end that DonneGenreAppel could match.
constexpr std::array<TGenreAppel, 9> Genres = {{
    {2, 2, 450, ""},
    {3, 2, 500, ""},
    {10, 32, 220, "qrb_cube"},
    {14, 4, 450, ""},
    {15, 64, 163, "qrb_export"},
    {16, 128, 163, "qrb_import"},
    {17, 256, 163, "qrb_scanner"},
    {18, 8, 220, "qrb_agenda"},
    {19, 16, 220, "qrb_planning"},
}};

// The step types of the document's processing steps, in TrouveBloc order.
template <class Action>
void PourChaqueTraitement(const TStructureQRB& document, Action action)
{
    // The action returns true to go on and false to stop, which lets a search end at its first
    // match.
    for (const TtplBlocQRB* bloc : document.ListeBlocs("tpl_traitement"))
        if (!action(bloc))
            return;
}

} // namespace

// Returns a pointer into the constant table, valid for the whole run and not to be freed. Code 14
// gives the row with 4 and 450; a code without a row, such as 11, gives nullptr, which callers
// must test.
const TGenreAppel* DonneGenreAppel(int code)
{
    for (const TGenreAppel& g : Genres)
        if (g.Code == code)
            return &g;
    return nullptr;
}

std::string RepertoireTraitementsCibles()
{
    // An empty path means that no folder is open; ListeTraitementsCibles tests for it before
    // scanning.
    if (!DossierOuvert)
        return {};
    return JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config");
}

bool NomCibleValide(std::string_view nom)
{
    return !nom.empty() && EstNomRelatifSur(nom);
}

bool ChargeTraitementCible(TStructureQRB& document, const std::string& nom)
{
    // The order matters: a rejected name stops here and never reaches ChargeFichierConfig.
    return NomCibleValide(nom) && document.ChargeFichierConfig(nom);
}

bool ListeTraitementsCibles(std::uint16_t masque, bool creationSeulement, std::vector<std::string>& noms)
{
    // Cleared before anything can fail, so the caller's earlier content is lost even when the
    // result is false. A true result with an empty list means that the scan worked but nothing was
    // kept.
    noms.clear();
    const std::string repertoire = RepertoireTraitementsCibles();
    TStructRepertoire structure;
    if (repertoire.empty() || !structure.Parcourt(repertoire, "", "*.qrb", nullptr, true))
        return false;
    // Must run before RemplitArbre, so that the list is filled from the files left by the mask.
    structure.FiltreFichiersQRB(nullptr, masque, -1);
    TListeStrings liste;
    structure.RemplitArbre(nullptr, nullptr, nullptr, &liste);
    liste.TrieCroissant();
    for (int i = 0; i < liste.DonneNombre(); ++i) {
        const std::string* nom = liste.DonneChaine(i);
        // With creationSeulement set, each listed file is loaded and inspected, which costs far
        // more than the plain listing. The test order avoids that work otherwise.
        if (nom && (!creationSeulement || EstCibleCreation(*nom)))
            noms.push_back(*nom);
    }
    return true;
}

bool EstCibleCreation(const std::string& nom)
{
    TStructureQRB cible;
    if (!ChargeTraitementCible(cible, nom))
        return false;
    bool trouve = false;
    PourChaqueTraitement(cible, [&](const TtplBlocQRB* bloc) {
        // Overwritten at each step, so the loop has to stop on the first match: with types cube,
        // standard form, cube, going on would reset it to false. False is also the answer when the
        // file cannot be loaded.
        trouve = plat::LitEntier(cible.LitConfig(bloc, "TypeTraitement")) == TRAITEMENT_FORMULAIRE_STANDARD;
        return !trouve;
    });
    return trouve;
}

// Appends to zones without clearing, sorting or removing duplicates; a target that cannot be
// loaded leaves the vector as it was.
void ListeZonesCible(const std::string& nom, std::vector<std::string>& zones)
{
    TStructureQRB cible;
    if (!ChargeTraitementCible(cible, nom))
        return;
    TListeTabStrings table;
    cible.RecenseZones(table, false, true, false, false);
    for (int i = 0; i < table.DonneNombre(); ++i)
        if (const std::string* id = table.DonneCellule(i, 0))
            zones.push_back(*id);
}

// Uses the same census options as ListeZonesCible, but on the current document, and sorts the
// resulting table. Without a current document the table is left untouched.
void ZonesEcransAppelant(TListeTabStrings& zones)
{
    if (!StructureQRBCourante)
        return;
    StructureQRBCourante->RecenseZones(zones, false, true, false, false);
    zones.TrieCroissant();
}

std::vector<std::string> ZonesAppelant()
{
    std::vector<std::string> ids;
    if (!StructureQRBCourante)
        return ids;
    TListeTabStrings table;
    StructureQRBCourante->RecenseZones(table, false, false, false, false);
    for (int i = 0; i < table.DonneNombre(); ++i)
        if (const std::string* id = table.DonneCellule(i, 0))
            ids.push_back(*id);
    // std::unique removes only neighbouring duplicates, so the sort has to come first: B, A, B
    // becomes A, B, B and then A, B.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::string MotTypeCube(const std::string& nom)
{
    const TTypeLien& cube = *DonneTypeLien(code_lien::Cube);
    TStructureQRB cible;
    if (!ChargeTraitementCible(cible, nom))
        return std::string(cube.Mot);
    // Only the first processing step decides, unlike EstCibleCreation, which searches them in
    // turn. Mot is also the fallback when the file cannot be loaded or has no such step;
    // MotAlternatif needs a first step of another type.
    const TtplBlocQRB* bloc = cible.TrouveBloc("tpl_traitement", 0);
    if (!bloc)
        return std::string(cube.Mot);
    return std::string(plat::LitEntier(cible.LitConfig(bloc, "TypeTraitement")) == TRAITEMENT_CUBE ? cube.Mot
                                                                                                  : cube.MotAlternatif);
}

