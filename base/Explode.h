#pragma once
// Splitting of 8-bit text on a separator, and the walk through the components of a '/' path.
#include <string>
#include <string_view>
#include <vector>

class TExplodeToArray {
public:
    // Splits `texte` on `separateur` at once. `limite` -1: no limit; N: at most N splits (a limit
    // of 0 or below -1 acts as 1). Only the first byte of `guillemet` is used: it suspends
    // splitting until the next one and is dropped. With `listeAppelant` the parts are appended
    // to that list, which stays the caller's; this object then holds no part.
    // An empty text gives no part; an empty separator gives the whole text as the only part.
    TExplodeToArray(std::string_view texte, std::string_view separateur,
                    std::vector<std::string>* listeAppelant = nullptr, int limite = -1,
                    std::string_view guillemet = {});

    int DonneNombre() const;
    // Copy of a part; the empty text past the last part.
    std::string DonneElement(int indice) const;
    // The part itself (may be changed in place); nullptr past the last part.
    std::string* DonnePtrElement(int indice);
    const std::string* DonnePtrElement(int indice) const;
    // True when some part equals `texte` (byte-wise, or ignoring 8-bit case).
    bool Contient(std::string_view texte, bool ignoreCasse = false) const;

private:
    std::vector<std::string> parties_;
};

// Walks "/a/b/" as "a", "b": one leading and one trailing '/' are dropped, the rest split on '/'.
class TDecoupageRepertoire {
public:
    explicit TDecoupageRepertoire(std::string_view chemin);

    // The next component; the empty text once finished.
    std::string DonneSuivant();
    // True once the last component was returned (an empty path finishes on the first call).
    bool EstTermine() const { return termine_; }

private:
    TExplodeToArray decoupage_;
    std::string courant_;
    int suivant_ = 0;
    bool termine_ = false;
};
