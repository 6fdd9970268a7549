#pragma once
// Memory of the evaluator's nodes and values: the small-block reserve of the model, so that
// analysing and evaluating a formula (tens of nodes and values made and dropped) costs no call
// to the general allocator per node or value.
#include <cstddef>
#include <vector>

#include "dossier/ReserveBlocs.h"

namespace detail {

inline void* AlloueFml(std::size_t taille)
{
    return AlloueBloc(taille);
}
inline void LibereFml(void* bloc, std::size_t taille) noexcept
{
    LibereBloc(bloc, taille);
}

} // namespace detail

template <class T>
using AllocateurFml = AllocateurBlocs<T>;

template <class T>
using ListeFml = std::vector<T, AllocateurFml<T>>;

#define VT_RESERVE_FML VT_RESERVE_BLOCS
