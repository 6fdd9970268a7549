/*
 * Wraps an OpenSSL digest context whose valid flag is cleared by the first failure, after which
 * additions are ignored and the result is empty.
 */
#include "themes/Empreinte.h"

#include <openssl/evp.h>

// OpenSSL's digest; a context that could not be made gives an empty print, which matches none.
struct TEmpreinte::Contexte {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool valide = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    ~Contexte() { EVP_MD_CTX_free(ctx); }
};

TEmpreinte::TEmpreinte() : contexte_(std::make_unique<Contexte>()) {}

TEmpreinte::~TEmpreinte() = default;

void TEmpreinte::Ajoute(const void* octets, size_t longueur)
{
    if (contexte_->valide && longueur > 0)
        contexte_->valide = EVP_DigestUpdate(contexte_->ctx, octets, longueur) == 1;
}

std::string TEmpreinte::Hexa()
{
    unsigned char print[EVP_MAX_MD_SIZE];
    unsigned int longueur = 0;
    if (!contexte_->valide || EVP_DigestFinal_ex(contexte_->ctx, print, &longueur) != 1)
        return {};
    // Finalizing ends the context: a second call returns an empty string, and later additions are
    // dropped.
    contexte_->valide = false;
    static constexpr char Chiffres[] = "0123456789abcdef";
    std::string hexa;
    for (unsigned int i = 0; i < longueur; ++i) {
        // High half first, so byte 0x3f gives "3f" and leading zeros are kept.
        hexa += Chiffres[print[i] >> 4];
        hexa += Chiffres[print[i] & 0xF];
    }
    return hexa;
}

std::string TEmpreinte::De(std::string_view octets)
{
    TEmpreinte e;
    e.Ajoute(octets);
    return e.Hexa();
}
