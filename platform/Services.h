#pragma once
// Installed services: the one way the program's parts reach a facility that a higher layer, the
// GUI or a test supplies. A service is an interface class whose virtual functions all have
// harmless bodies (do nothing, answer No, use the system); until something is installed,
// Service<I>() returns a default-constructed I. `main` installs the real implementations, tests
// install doubles for their own scope with ServiceInstalle.
namespace plat {

namespace detail {
template <class I>
struct CaseService {
    inline static I* installe = nullptr;
};
} // namespace detail

// The installed implementation of I, or I's harmless default.
template <class I>
I& Service()
{
    if (I* s = detail::CaseService<I>::installe)
        return *s;
    static I defaut;
    return defaut;
}

// Installs an implementation (not owned); nullptr restores the default. Returns the previous one.
template <class I>
I* InstalleService(I* implementation)
{
    I* precedent = detail::CaseService<I>::installe;
    detail::CaseService<I>::installe = implementation;
    return precedent;
}

// Installs an implementation for the life of the object, then puts back the previous one.
template <class I>
class ServiceInstalle {
public:
    explicit ServiceInstalle(I* implementation) : precedent_(InstalleService<I>(implementation)) {}
    ~ServiceInstalle() { InstalleService<I>(precedent_); }
    ServiceInstalle(const ServiceInstalle&) = delete;
    ServiceInstalle& operator=(const ServiceInstalle&) = delete;

private:
    I* precedent_;
};

} // namespace plat
