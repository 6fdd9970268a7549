/*
 * Texts are scrambled by adding a small offset to each byte, chosen by its position in the source
 * text, and restored by subtracting the same offset. The padded form scrambles, escapes, then adds
 * a filler after each source byte; its reverse must remove the escapes first, because only then do
 * data and filler alternate byte by byte. The hexadecimal functions work on bytes alone and know
 * nothing of the offsets, so BrouilleHexa chains the two stages.
 */
#include "base/Brouillage.h"

#include <string_view>

#include "platform/CodePage.h"
#include "platform/Horloge.h"

namespace {

// Holds no '%'. Fillers therefore cannot complete a false "%3B%": its two '%' are three places
// apart, so in alternating data and filler one of them would have to be a filler.
constexpr std::string_view kAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!$()*-.:@_{}~";
static_assert(kAlphabet.size() == 75);

constexpr std::string_view kHexa = "0123456789ABCDEF";
constexpr std::string_view kPointVirgule = "%3B%";
constexpr int kLongueurBourrage = 1000;

// Offsets of positions counted from 1: odd, even not a multiple of 3, even multiple of 3.
// All below 10, so that no printable byte is shifted onto a line end.
unsigned char Decalage(size_t position)
{
    // Positions 1 to 6 give 9, 2, 9, 2, 9, 3, and the pattern repeats from there. Changing it
    // makes texts already scrambled unreadable.
    if (position % 2 == 1)
        return 9;
    return position % 3 == 0 ? 3 : 2;
}

char Decale(char c, size_t position, bool brouille)
{
    unsigned char d = Decalage(position);
    unsigned char u = static_cast<unsigned char>(c);
    // The sum wraps modulo 256, which keeps the shift reversible: 250 at position 1 becomes 3, and
    // 3 - 9 wraps back to 250.
    return static_cast<char>(static_cast<unsigned char>(brouille ? u + d : u - d));
}

// Every escape turned back into ";", left to right. The scrambled bytes may hold NUL (a byte
// raised onto 256), so the whole text is read, not up to its first NUL as the string helpers do.
std::string SansEchappements(const std::string& texte)
{
    std::string resultat;
    resultat.reserve(texte.size());
    size_t depuis = 0;
    for (size_t p; (p = texte.find(kPointVirgule, depuis)) != std::string::npos; depuis = p + kPointVirgule.size()) {
        resultat.append(texte, depuis, p - depuis);
        resultat += ';';
    }
    resultat.append(texte, depuis);
    return resultat;
}

int PositionHexa(char c)
{
    size_t p = kHexa.find(c);
    return (c == '\0' || p == std::string_view::npos) ? 0 : static_cast<int>(p);
}

} // namespace

std::string GenereChaineAleatoire(int nombre)
{
    plat::GraineDepuisHorloge();
    std::string texte;
    for (int i = 0; i < nombre; ++i)
        texte += kAlphabet[static_cast<size_t>(plat::Aleatoire()) % kAlphabet.size()];
    return texte;
}

std::string BrouilleChaine(const std::string& texte)
{
    std::string resultat = texte;
    for (size_t i = 0; i < resultat.size(); ++i)
        resultat[i] = Decale(resultat[i], i + 1, true);
    return resultat;
}

std::string DebrouilleChaine(const std::string& texte)
{
    std::string resultat = texte;
    for (size_t i = 0; i < resultat.size(); ++i)
        resultat[i] = Decale(resultat[i], i + 1, false);
    return resultat;
}

std::string BrouilleAvecBourrage(const std::string& texte)
{
    // One filler character is read per source byte, so the filler must be at least as long as the
    // text.
    int longueur = texte.size() > static_cast<size_t>(kLongueurBourrage) ? static_cast<int>(texte.size())
                                                                        : kLongueurBourrage;
    const std::string bourrage = GenereChaineAleatoire(longueur);
    std::string resultat;
    resultat.reserve(texte.size() * 2);
    for (size_t i = 0; i < texte.size(); ++i) {
        char c = Decale(texte[i], i + 1, true);
        // The test is on the scrambled byte: '2' (50) at position 1 becomes 59, a ";", and is
        // escaped, while a source ";" there becomes 'D'.
        if (c == ';')
            resultat += kPointVirgule;
        else
            resultat += c;
        resultat += bourrage[i];
    }
    return resultat;
}

std::string DebrouilleAvecBourrage(const std::string& texte)
{
    const std::string sansEchappement = SansEchappements(texte);
    std::string resultat;
    resultat.reserve(sansEchappement.size() / 2 + 1);
    // Even indices hold data, odd ones filler. The position comes from the bytes restored so far,
    // matching the i + 1 used when scrambling.
    for (size_t i = 0; i < sansEchappement.size(); i += 2)
        resultat += Decale(sansEchappement[i], resultat.size() + 1, false);
    return resultat;
}

std::string BrouilleHexa(const char* texte)
{
    std::string sortie;
    EncodeHexa(BrouilleChaine(texte ? texte : ""), sortie);
    return sortie;
}

void EncodeHexa(const std::string& texte, std::string& sortie)
{
    // Built apart and moved at the end, so `sortie` may be the same string as `texte`.
    std::string resultat;
    resultat.reserve(texte.size() * 2);
    for (char c : texte) {
        // Without the cast a byte above 127 could be negative, and the shift would give an index
        // outside kHexa.
        unsigned char u = static_cast<unsigned char>(c);
        resultat += kHexa[u >> 4];
        resultat += kHexa[u & 15u];
    }
    sortie = std::move(resultat);
}

int DecodeHexaAnsi(std::string& texte)
{
    if (texte.empty())
        return 0;
    texte = plat::MajusculesAnsi(texte);
    // "1f" gives 1 * 16 + 15 = 31. A single digit counts as the high one: "7" gives 112.
    return PositionHexa(texte[0]) * 16 + PositionHexa(texte.size() > 1 ? texte[1] : '\0');
}
