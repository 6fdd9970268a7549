#pragma once
// Memory of small objects made and dropped by the thousand (formula nodes and values, style
// sheet rules and properties): blocks taken from per-thread chunks and kept on free lists by
// size class, so that making and dropping one costs no call to the general allocator.
// A thread's chunks are kept when it ends: its blocks may be dropped by another thread.
#include <cstddef>
#include <vector>

namespace detail {

// A block of `taille` bytes (from the general allocator beyond the largest class).
void* AlloueBloc(std::size_t taille);
// Gives back a block of AlloueBloc of that size.
void LibereBloc(void* bloc, std::size_t taille) noexcept;

} // namespace detail

// Allocator of lists whose small arrays come from the reserve too.
template <class T>
struct AllocateurBlocs {
    using value_type = T;
    AllocateurBlocs() = default;
    template <class U>
    AllocateurBlocs(const AllocateurBlocs<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(detail::AlloueBloc(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { detail::LibereBloc(p, n * sizeof(T)); }
    friend bool operator==(const AllocateurBlocs&, const AllocateurBlocs&) { return true; }
};

// Class operators: `new T` and `delete` go through the reserve (delete through a base with a
// virtual destructor passes the real size).
#define VT_RESERVE_BLOCS                                                                             \
    static void* operator new(std::size_t taille) { return detail::AlloueBloc(taille); }            \
    static void operator delete(void* bloc, std::size_t taille) noexcept { detail::LibereBloc(bloc, taille); }
