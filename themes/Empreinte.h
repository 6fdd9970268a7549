#pragma once
// SHA-256 of bytes fed in pieces: the print by which a theme installation tells a file it
// extracted from one changed since.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class TEmpreinte {
public:
    TEmpreinte();
    ~TEmpreinte();
    TEmpreinte(const TEmpreinte&) = delete;
    TEmpreinte& operator=(const TEmpreinte&) = delete;
    // Adds `longueur` bytes.
    void Ajoute(const void* octets, size_t longueur);
    void Ajoute(std::string_view octets) { Ajoute(octets.data(), octets.size()); }
    // The print of the bytes added, as 64 lower-case hexadecimal digits; the object is spent.
    std::string Hexa();

    // The print of `octets` at once.
    static std::string De(std::string_view octets);

private:
    struct Contexte;
    std::unique_ptr<Contexte> contexte_;
};
