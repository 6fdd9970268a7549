/*
 * Splits text into parts in a single pass made by the constructor, into the object's own list or
 * the caller's. The path walker is built on it: it trims the path, splits it on '/', then hands
 * out the parts by index.
 */
#include "base/Explode.h"

#include "base/Chaines.h"
#include "platform/CodePage.h"

namespace {

// "/a/b/" -> "a/b": one leading, then one trailing '/' removed.
std::string_view CheminPrepare(std::string_view chemin)
{
    chemin = JusquAuNul(chemin);
    if (!chemin.empty() && chemin.front() == '/')
        chemin.remove_prefix(1);
    // Emptiness is tested again because "/" has nothing left once its leading slash is gone.
    if (!chemin.empty() && chemin.back() == '/')
        chemin.remove_suffix(1);
    return chemin;
}

} // namespace

TExplodeToArray::TExplodeToArray(std::string_view texte, std::string_view separateur,
                                 std::vector<std::string>* listeAppelant, int limite,
                                 std::string_view guillemet)
{
    // Parts are added after those already in the caller's list, which is not cleared.
    std::vector<std::string>& liste = listeAppelant ? *listeAppelant : parties_;
    const std::string_view t = JusquAuNul(texte);
    const std::string_view sep = JusquAuNul(separateur);
    const std::string_view g = JusquAuNul(guillemet);
    if (t.empty())
        return;
    if (sep.empty()) {
        liste.emplace_back(t);
        return;
    }

    const bool avecGuillemet = !g.empty();
    const char carGuillemet = avecGuillemet ? g.front() : '\0';
    std::string partie;
    long long decoupes = 0;
    bool epuise = false;
    // While this is set, separators are plain text: with a double quote as guillemet, a,"b,c"
    // gives a and b,c. An unclosed quote holds until the end of the text.
    bool entreGuillemets = false;
    size_t i = 0;
    while (i < t.size()) {
        if (epuise) {
            // The rest, separators and quotes included, is the last part as it stands.
            partie.append(t.substr(i));
            break;
        }
        if (avecGuillemet && t[i] == carGuillemet) {
            entreGuillemets = !entreGuillemets;
            ++i;
        } else if (!entreGuillemets && t.compare(i, sep.size(), sep) == 0) {
            liste.push_back(std::move(partie));
            partie.clear();
            ++decoupes;
            // With limit 1, "a,b,c" gives "a" and "b,c". The test follows a split, which is why a
            // limit of 0 still allows one.
            epuise = limite != -1 && decoupes >= limite;
            i += sep.size();
        } else {
            partie += t[i];
            ++i;
        }
    }
    // The last part is added even when empty, so "a," gives "a" and "".
    liste.push_back(std::move(partie));
}

int TExplodeToArray::DonneNombre() const
{
    return static_cast<int>(parties_.size());
}

std::string TExplodeToArray::DonneElement(int indice) const
{
    const std::string* p = DonnePtrElement(indice);
    return p ? *p : std::string();
}

std::string* TExplodeToArray::DonnePtrElement(int indice)
{
    if (indice < 0 || static_cast<size_t>(indice) >= parties_.size())
        return nullptr;
    return &parties_[static_cast<size_t>(indice)];
}

const std::string* TExplodeToArray::DonnePtrElement(int indice) const
{
    return const_cast<TExplodeToArray*>(this)->DonnePtrElement(indice);
}

bool TExplodeToArray::Contient(std::string_view texte, bool ignoreCasse) const
{
    const std::string_view t = JusquAuNul(texte);
    for (const std::string& p : parties_)
        if (ignoreCasse ? plat::EgalSansCasse(p, t) : p == t)
            return true;
    return false;
}

TDecoupageRepertoire::TDecoupageRepertoire(std::string_view chemin)
    : decoupage_(CheminPrepare(chemin), "/")
{
}

std::string TDecoupageRepertoire::DonneSuivant()
{
    if (termine_)
        return {};
    courant_ = decoupage_.DonneElement(suivant_);
    ++suivant_;
    // Set along with the last component, so callers test EstTermine before asking for the next
    // one. For "a/b" the second call sets it; for an empty path, 0 parts, the first call does and
    // returns the empty text.
    termine_ = suivant_ >= decoupage_.DonneNombre();
    return courant_;
}
