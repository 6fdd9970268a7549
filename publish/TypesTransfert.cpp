/*
 * Answers lookups of a transfer type from a compile-time table in which a row's position is the
 * type's number, so a lookup is a bounds check and an index. The span and the pointers handed out
 * refer to that table and stay valid for the whole program. AffichageType goes through the same
 * lookup and turns its null into a default.
 */
#include "publish/TypesTransfert.h"

#include <iterator>

#include "publish/TextesSynchro.h"

namespace synchro {

namespace {

using E = EtapeTransfert;
namespace tx = textes::fensynchro;

// Shown: tables, system files, free direction, mode, structure, erase box, archive.
constexpr TDescriptionTypeTransfert kTypes[] = {
    {TransfertSources, tx::Types[TransfertSources], {false, false, false, true, false, true, false},
     E::CompressionSources, E::DecompressionSourcesDetaillee, E::DecompressionSourcesSimple},
    {TransfertSysteme, tx::Types[TransfertSysteme], {false, true, false, true, false, true, false},
     E::CompressionSysteme, E::DecompressionSystemeSimple, E::DecompressionSystemeDetaillee},
    {TransfertStructure, tx::Types[TransfertStructure], {false, false, false, false, true, false, false},
     E::MiseAJourStructure, E::Aucune, E::Aucune},
    {TransfertTables, tx::Types[TransfertTables], {true, false, true, true, false, false, false},
     E::SauvegardeTables, E::DecompressionSql, E::DecompressionSql},
    {TransfertArchive, tx::Types[TransfertArchive], {false, false, false, false, false, false, true},
     E::CopieArchives, E::InstallationArchive, E::Aucune},
};
// Only the number of rows is checked here: a new type also needs its row at the index equal to its
// enum value, since lookups never compare `type`.
static_assert(std::size(kTypes) == NombreTypesTransfert);

} // namespace

std::span<const TDescriptionTypeTransfert> DonneTypesTransfert()
{
    return kTypes;
}

const TDescriptionTypeTransfert* DescriptionTypeTransfert(int type)
{
    return type >= 0 && type < NombreTypesTransfert ? &kTypes[type] : nullptr;
}

TAffichageType AffichageType(int type)
{
    if (const TDescriptionTypeTransfert* d = DescriptionTypeTransfert(type))
        return d->affichage;
    TAffichageType a;
    a.mode = true;
    return a;
}

} // namespace synchro
