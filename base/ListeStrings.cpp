/*
 * Holds owned strings in two vectors, values and keys, matched by index. Ajoute is the main way
 * in, and Copie, AjouteParties and ExtraitEntreDelimiteurs build on it. Supprime empties a slot in
 * place; Compacte or Vide then takes it out of the vector. Lookups return pointers to the stored
 * strings, so a value can be edited in place, but the pointer dies when its slot is freed.
 */
#include "base/ListeStrings.h"

#include <algorithm>
#include <numeric>

#include "base/Chaines.h"
#include "base/Explode.h"
#include "base/Rognage.h"
#include "platform/CodePage.h"

namespace {

// The sign test comes first, as a negative index cast to size_t would become huge. An empty slot
// counts as invalid.
bool EstValide(const TListeStrings::Slots& slots, int indice)
{
    return indice >= 0 && static_cast<size_t>(indice) < slots.size() && slots[indice];
}

} // namespace

TListeStrings::TListeStrings(bool avecCles) : avecCles_(avecCles) {}

TListeStrings::TListeStrings(const TListeStrings& autre) : avecCles_(autre.avecCles_)
{
    Copie(autre);
}

std::string* TListeStrings::DonneChaine(int indice)
{
    return EstValide(valeurs_, indice) ? valeurs_[indice].get() : nullptr;
}

const std::string* TListeStrings::DonneChaine(int indice) const
{
    return EstValide(valeurs_, indice) ? valeurs_[indice].get() : nullptr;
}

const std::string* TListeStrings::DonneCle(int indice) const
{
    if (!avecCles_) return nullptr;
    return EstValide(cles_, indice) ? cles_[indice].get() : nullptr;
}

int TListeStrings::Ajoute(std::string_view valeur, std::optional<std::string_view> cle)
{
    if (avecCles_ && cle) {
        for (size_t i = 0; i < cles_.size(); ++i) {
            if (cles_[i] && *cles_[i] == *cle) {
                if (i < valeurs_.size() && valeurs_[i]) *valeurs_[i] = valeur;
                return ValeurRemplacee;
            }
        }
        cles_.push_back(std::make_unique<std::string>(*cle));
    }
    // A value added without key to a keyed list lengthens only valeurs_, so code that pairs the
    // lists by index has to check their sizes.
    valeurs_.push_back(std::make_unique<std::string>(valeur));
    return DonneNombre() - 1;
}

void TListeStrings::Insere(std::string_view valeur, int indice)
{
    indice = std::clamp(indice, 0, DonneNombre());
    valeurs_.insert(valeurs_.begin() + indice, std::make_unique<std::string>(valeur));
}

void TListeStrings::Supprime(int indice)
{
    if (indice < 0) return;
    // Each list is checked against its own size, as there may be fewer keys than values.
    if (static_cast<size_t>(indice) < valeurs_.size()) valeurs_[indice].reset();
    if (static_cast<size_t>(indice) < cles_.size()) cles_[indice].reset();
}

void TListeStrings::Retire(std::string_view texte)
{
    int i = DonneIndice(texte);
    if (i >= 0) Supprime(i);
}

void TListeStrings::Compacte()
{
    auto vide = [](const std::unique_ptr<std::string>& p) { return !p; };
    // Each list drops its own empty slots. Supprime empties both at the same index, so matching
    // pairs still match afterwards.
    valeurs_.erase(std::remove_if(valeurs_.begin(), valeurs_.end(), vide), valeurs_.end());
    cles_.erase(std::remove_if(cles_.begin(), cles_.end(), vide), cles_.end());
}

void TListeStrings::Vide()
{
    valeurs_.clear();
    cles_.clear();
}

void TListeStrings::Copie(const TListeStrings& autre)
{
    // Copying onto itself must stop here, since Vide would destroy the source before it is read.
    if (&autre == this) return;
    Vide();
    if (autre.avecCles_) avecCles_ = true;
    for (int i = 0; i < autre.DonneNombre(); ++i) {
        const std::string* v = autre.DonneChaine(i);
        if (!v) continue;
        const std::string* c = autre.DonneCle(i);
        Ajoute(*v, c ? std::optional<std::string_view>(*c) : std::nullopt);
    }
}

// Orders the indexes first, then moves the slots: b, empty, a in ascending order gives the indexes
// 2, 0, 1. The sort is stable, so equal values keep their relative order in both directions.
template <class Comparaison>
void TListeStrings::Trie(Comparaison comparaison)
{
    // Sorts an index permutation so that keys can follow their values when both lists match.
    std::vector<size_t> ordre(valeurs_.size());
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        const std::string* va = valeurs_[a].get();
        const std::string* vb = valeurs_[b].get();
        // Decided before the comparison is called, so empty slots come last in descending order
        // too, and two of them count as equal.
        if (!va || !vb) return va && !vb; // empty slots last
        return comparaison(va, vb) < 0;
    });
    auto permute = [&ordre](Slots& slots) {
        Slots trie;
        trie.reserve(slots.size());
        for (size_t i : ordre) trie.push_back(std::move(slots[i]));
        slots = std::move(trie);
    };
    // With lists of different sizes the indexes in ordre could run past the keys, so the keys then
    // stay where they are.
    const bool clesAlignees = avecCles_ && cles_.size() == valeurs_.size();
    permute(valeurs_);
    if (clesAlignees) permute(cles_);
}

void TListeStrings::TrieCroissant()
{
    Trie(CompareChainesCroissant);
}

void TListeStrings::TrieDecroissant()
{
    Trie(CompareChainesDecroissant);
}

std::string* TListeStrings::Cherche(std::string_view texte, bool ignoreCasse)
{
    for (auto& v : valeurs_) {
        if (!v) continue;
        if (ignoreCasse ? plat::EgalSansCasse(*v, texte) : *v == texte) return v.get();
    }
    return nullptr;
}

const std::string* TListeStrings::Cherche(std::string_view texte, bool ignoreCasse) const
{
    return const_cast<TListeStrings*>(this)->Cherche(texte, ignoreCasse);
}

std::string* TListeStrings::ChercheCle(std::string_view cle)
{
    if (!avecCles_) return nullptr;
    for (size_t i = 0; i < cles_.size(); ++i) {
        if (cles_[i] && *cles_[i] == cle) return i < valeurs_.size() ? valeurs_[i].get() : nullptr;
    }
    return nullptr;
}

const std::string* TListeStrings::ChercheCle(std::string_view cle) const
{
    return const_cast<TListeStrings*>(this)->ChercheCle(cle);
}

int TListeStrings::DonneIndice(std::string_view texte) const
{
    for (size_t i = 0; i < valeurs_.size(); ++i) {
        if (valeurs_[i] && *valeurs_[i] == texte) return static_cast<int>(i);
    }
    return -1;
}

std::string TListeStrings::Joint(std::string_view separateur) const
{
    std::string resultat;
    for (const auto& v : valeurs_) {
        if (!v) continue;
        // Tests the text built so far, not the position: "", "a", "", "b" joined by "," give
        // "a,,b".
        if (!resultat.empty()) resultat += separateur;
        resultat += *v;
    }
    return resultat;
}

void TListeStrings::AjouteParties(const TExplodeToArray& parties)
{
    for (int i = 0; i < parties.DonneNombre(); ++i) Ajoute(*parties.DonnePtrElement(i));
}

int CompareChainesCroissant(const std::string* a, const std::string* b)
{
    int c = plat::CompareOctets(a ? std::string_view(*a) : std::string_view(),
                                b ? std::string_view(*b) : std::string_view());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareChainesDecroissant(const std::string* a, const std::string* b)
{
    return -CompareChainesCroissant(a, b);
}

// Walks the text from left to right, and a missing delimiter ends the walk, so an unclosed last
// piece adds nothing. For "[a][b]" with "[" and "]", the first pass takes "a" and resumes at 3,
// where the second finds "b".
void ExtraitEntreDelimiteurs(std::string_view texte, std::string_view ouvrant, std::string_view fermant,
                             TListeStrings& cible, const TListeStrings* exclusions, std::string_view prefixe)
{
    size_t debut = 0;
    while (debut < texte.size()) {
        const int o = CherchePosition(texte, ouvrant, static_cast<int>(debut));
        if (o < 0) return;
        const size_t apres = static_cast<size_t>(o) + ouvrant.size();
        const int f = CherchePosition(texte, fermant, static_cast<int>(apres));
        if (f < 0) return;
        const size_t q = static_cast<size_t>(f) - apres;
        const std::string_view interieur = texte.substr(apres, q);
        const int w = exclusions ? CherchePremierMot(interieur, *exclusions) : 0;
        if (w > 0) {
            // w is 1-based, so this resumes two bytes after the start of the excluded word, still
            // before the closing delimiter in most cases; an opening delimiter further inside the
            // rejected text can then be found.
            debut = apres + static_cast<size_t>(w) + 1;
        } else {
            std::string valeur(prefixe);
            valeur += interieur;
            // Trims the joined text, so behind a non-blank prefix the leading blanks of the inner
            // text stay.
            cible.Ajoute(Rogne(valeur));
            debut = apres + q + 1;
        }
    }
}

int CherchePremierMot(std::string_view texte, const TListeStrings& mots)
{
    // List order wins over text order: in "abc", the words "c" then "a" give 3.
    for (const auto& mot : mots.DonneListe()) {
        if (!mot) continue;
        const int p = CherchePosition(texte, *mot);
        if (p >= 0) return p + 1;
    }
    return 0;
}
