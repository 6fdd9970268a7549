#pragma once
// Memory of the evaluator's nodes and values: small blocks taken from per-thread chunks and
// kept on free lists, so that analysing and evaluating a formula (tens of nodes and values
// made and dropped) costs no call to the general allocator per node or value.
#include <cstddef>
#include <vector>

namespace detail {

// A block of `taille` bytes (from the general allocator beyond the largest class).
void* AlloueFml(std::size_t taille);
// Gives back a block of AlloueFml of that size.
void LibereFml(void* bloc, std::size_t taille) noexcept;

} // namespace detail

// Allocator of the evaluator's lists: their small arrays come from the reserve too.
template <class T>
struct AllocateurFml {
    using value_type = T;
    AllocateurFml() = default;
    template <class U>
    AllocateurFml(const AllocateurFml<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(detail::AlloueFml(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { detail::LibereFml(p, n * sizeof(T)); }
    friend bool operator==(const AllocateurFml&, const AllocateurFml&) { return true; }
};

template <class T>
using ListeFml = std::vector<T, AllocateurFml<T>>;

// Class operators for the types of the evaluator: `new T` and `delete` go through the
// reserve (delete through a base with a virtual destructor passes the real size).
#define VT_RESERVE_FML                                                                               \
    static void* operator new(std::size_t taille) { return detail::AlloueFml(taille); }             \
    static void operator delete(void* bloc, std::size_t taille) noexcept { detail::LibereFml(bloc, taille); }
