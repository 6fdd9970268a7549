#pragma once
// Ordered list of owned 8-bit strings with an optional parallel list of keys.
// Without keys it is a plain list; with keys, Ajoute replaces the value of an existing key.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TExplodeToArray;

class TListeStrings {
public:
    // One slot of the list: an owned string, or none (an empty slot left by Supprime/Retire).
    using Slots = std::vector<std::unique_ptr<std::string>>;

    // Result of Ajoute when it replaced the value of an existing key (never an index).
    static constexpr int ValeurRemplacee = -2;

    explicit TListeStrings(bool avecCles = false);
    // Keys when the other has keys; its values (empty slots skipped) are added through Ajoute.
    TListeStrings(const TListeStrings& autre);
    TListeStrings& operator=(const TListeStrings&) = delete;
    TListeStrings(TListeStrings&&) noexcept = default;
    TListeStrings& operator=(TListeStrings&&) noexcept = default;
    ~TListeStrings() = default;

    bool AvecCles() const { return avecCles_; }

    // Number of value slots, empty slots included.
    int DonneNombre() const { return static_cast<int>(valeurs_.size()); }
    // The value at index; nullptr past the end or on an empty slot.
    std::string* DonneChaine(int indice);
    const std::string* DonneChaine(int indice) const;
    // The key at index; nullptr past the end of the keys, on an empty slot or without keys.
    const std::string* DonneCle(int indice) const;
    const Slots& DonneListe() const { return valeurs_; }

    // Keyed list with a key: an equal key (byte-wise) gets its value replaced, result
    // ValeurRemplacee. Otherwise the key (keyed lists only) and the value are appended;
    // the result is the value's index.
    int Ajoute(std::string_view valeur, std::optional<std::string_view> cle = std::nullopt);
    // Inserts a value without key at index (clipped to 0 … DonneNombre()).
    void Insere(std::string_view valeur, int indice);
    // Appends every part of the splitter as a value without key.
    void AjouteParties(const TExplodeToArray& parties);

    // Frees the value (and key) at index and leaves empty slots; later indexes do not move.
    void Supprime(int indice);
    // Supprime of the first value equal to the text byte for byte.
    void Retire(std::string_view texte);
    // Removes the empty slots, closing the gaps.
    void Compacte();
    // Empties the list; a keyed list stays keyed.
    void Vide();
    // Empties this list and copies the other's values and keys through Ajoute.
    void Copie(const TListeStrings& autre);

    // Unsigned byte order (ascending / descending). Empty slots go to the end; keys move with
    // their values.
    void TrieCroissant();
    void TrieDecroissant();

    // First value equal to the text: byte for byte, or ignoring case.
    std::string* Cherche(std::string_view texte, bool ignoreCasse);
    const std::string* Cherche(std::string_view texte, bool ignoreCasse) const;
    // Value whose key equals the given key byte for byte; nullptr when absent or without keys.
    std::string* ChercheCle(std::string_view cle);
    const std::string* ChercheCle(std::string_view cle) const;
    // Index of the first value equal to the text byte for byte, or -1.
    int DonneIndice(std::string_view texte) const;
    // Values joined by the separator; empty slots skipped, leading empty values vanish.
    std::string Joint(std::string_view separateur) const;

private:
    template <class Comparaison>
    void Trie(Comparaison comparaison);

    bool avecCles_;
    Slots valeurs_;
    Slots cles_;
};

// Comparisons of two list items (unsigned bytes; a prefix sorts before the longer text):
// -1, 0 or 1. A null item counts as the empty text.
int CompareChainesCroissant(const std::string* a, const std::string* b);
int CompareChainesDecroissant(const std::string* a, const std::string* b);

// Appends to cible, as values without key, the trimmed texts found between the two delimiters
// (with the prefix in front). Inner texts holding one of the exclusion words are skipped.
void ExtraitEntreDelimiteurs(std::string_view texte, std::string_view ouvrant, std::string_view fermant,
                             TListeStrings& cible, const TListeStrings* exclusions = nullptr,
                             std::string_view prefixe = {});

// 1-based position in the text of the first word of the list (in list order) that occurs in it;
// 0 when none occurs. Empty words never occur.
int CherchePremierMot(std::string_view texte, const TListeStrings& mots);
