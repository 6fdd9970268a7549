#pragma once
// SHA-256 of bytes fed in pieces: the print by which a theme installation tells a file it
// extracted from one changed since.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TEmpreinte {
public:
    TEmpreinte();
    // Adds `longueur` bytes.
    void Ajoute(const void* octets, size_t longueur);
    void Ajoute(std::string_view octets) { Ajoute(octets.data(), octets.size()); }
    // The print of the bytes added, as 64 lower-case hexadecimal digits; the object is spent.
    std::string Hexa();

    // The print of `octets` at once.
    static std::string De(std::string_view octets);

private:
    void Bloc(const uint8_t* bloc);
    std::array<uint32_t, 8> etat_;
    std::array<uint8_t, 64> tampon_{};
    size_t remplis_ = 0;
    uint64_t total_ = 0;   // bytes added
};
