#pragma once
// UTF-8 twins of the string helpers, the keyed list and the splitter. Positions and counts of the
// string functions are in UTF-16 code units (a character outside the BMP counts 2); invalid
// UTF-8 comes back as U+FFFD. A text ends at its first NUL byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Chaines.h"
#include "base/ListeStrings.h"

// Number of UTF-16 code units of the text.
int DonneLongueurUTF8(std::string_view texte);

// As ExtraitSousChaine (JusquALaFin, negative counts, clipping), in UTF-16 code units.
std::string ExtraitSousChaineUTF8(std::string_view texte, int debut, int nombre);

// Index (UTF-16 code units) of the first occurrence at or after `debut`, or -1. With ignoreCasse
// both texts are upper-cased first. An empty searched text is never found.
int CherchePositionUTF8(std::string_view texte, std::string_view cherche, int debut = 0,
                        bool ignoreCasse = false);

// Every occurrence replaced, left to right, case-sensitive; the inserted text is not searched again.
std::string RemplaceToutUTF8(std::string_view texte, std::string_view cherche, std::string_view remplacement);

// List of UTF-8 values with optional 8-bit keys; Ajoute replaces the value of an existing key.
class TListeStringsUTF8 {
public:
    explicit TListeStringsUTF8(bool avecCles = false) : liste_(avecCles) {}
    TListeStringsUTF8(const TListeStringsUTF8&) = delete;
    TListeStringsUTF8& operator=(const TListeStringsUTF8&) = delete;

    bool AvecCles() const { return liste_.AvecCles(); }
    void Vide() { liste_.Vide(); }
    void Copie(const TListeStringsUTF8& autre) { liste_.Copie(autre.liste_); }
    int DonneNombre() const { return liste_.DonneNombre(); }

    // On a keyed list an existing key (byte-wise) gets its value replaced.
    void Ajoute(std::string_view valeurUtf8, std::optional<std::string_view> cle = std::nullopt)
    {
        liste_.Ajoute(valeurUtf8, cle);
    }
    // The bytes become a value as they are, without key, at index (clipped).
    void Insere(std::string_view texte, int indice) { liste_.Insere(texte, indice); }

    // nullptr past the end.
    std::string* DonneChaine(int indice) { return liste_.DonneChaine(indice); }
    const std::string* DonneChaine(int indice) const { return liste_.DonneChaine(indice); }
    const std::string* DonneCle(int indice) const { return liste_.DonneCle(indice); }
    // Copy of the value of the key (byte-wise); the empty text when absent.
    std::string ChercheCle(std::string_view cle) const;

private:
    TListeStrings liste_;
};

// Splits UTF-8 text on a UTF-8 separator (exact bytes, leftmost occurrences). `limite` -1: no
// limit; N: at most N splits (0 and other negative limits act as 1). With a quote text, each part
// that starts and ends with its first character loses those two quotes; separators inside
// quotes still split. With `listeAppelant` the parts go to that list and stay the caller's.
class TExplodeToArrayUTF8 {
public:
    TExplodeToArrayUTF8(std::string_view texte, std::string_view separateur,
                        std::vector<std::string>* listeAppelant = nullptr, int limite = -1,
                        std::string_view guillemet = {});

    int DonneNombre() const { return static_cast<int>(parties_.size()); }
    // Copy of a part; the empty text past the last part.
    std::string DonneElement(int indice) const;
    // The part itself; nullptr past the last part.
    std::string* DonnePtrElement(int indice);
    const std::string* DonnePtrElement(int indice) const;

private:
    std::vector<std::string> parties_;
};
