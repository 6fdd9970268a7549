#include "themes/Empreinte.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::array<uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t Rotation(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

} // namespace

TEmpreinte::TEmpreinte()
    : etat_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19}
{
}

void TEmpreinte::Bloc(const uint8_t* bloc)
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(bloc[4 * i]) << 24 | uint32_t(bloc[4 * i + 1]) << 16 | uint32_t(bloc[4 * i + 2]) << 8 |
               uint32_t(bloc[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotation(w[i - 15], 7) ^ Rotation(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Rotation(w[i - 2], 17) ^ Rotation(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = etat_[0], b = etat_[1], c = etat_[2], d = etat_[3], e = etat_[4], f = etat_[5], g = etat_[6],
             h = etat_[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = h + (Rotation(e, 6) ^ Rotation(e, 11) ^ Rotation(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        const uint32_t t2 = (Rotation(a, 2) ^ Rotation(a, 13) ^ Rotation(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const uint32_t fin[8] = {a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i)
        etat_[i] += fin[i];
}

void TEmpreinte::Ajoute(const void* octets, size_t longueur)
{
    const auto* p = static_cast<const uint8_t*>(octets);
    total_ += longueur;
    while (longueur > 0) {
        const size_t n = std::min(longueur, tampon_.size() - remplis_);
        std::memcpy(tampon_.data() + remplis_, p, n);
        remplis_ += n;
        p += n;
        longueur -= n;
        if (remplis_ == tampon_.size()) {
            Bloc(tampon_.data());
            remplis_ = 0;
        }
    }
}

std::string TEmpreinte::Hexa()
{
    const uint64_t bits = total_ * 8;
    const uint8_t un = 0x80;
    Ajoute(&un, 1);
    const uint8_t zero = 0;
    while (remplis_ != 56)
        Ajoute(&zero, 1);
    uint8_t longueur[8];
    for (int i = 0; i < 8; ++i)
        longueur[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    Ajoute(longueur, sizeof longueur);
    static constexpr char Chiffres[] = "0123456789abcdef";
    std::string r;
    r.reserve(64);
    for (const uint32_t v : etat_)
        for (int decalage = 28; decalage >= 0; decalage -= 4)
            r += Chiffres[(v >> decalage) & 15];
    return r;
}

std::string TEmpreinte::De(std::string_view octets)
{
    TEmpreinte e;
    e.Ajoute(octets);
    return e.Hexa();
}
