/*
 * Decides whether a path lies in a base folder by resolving both to absolute system paths and
 * comparing the texts; the form shown to the user comes from text replacement alone.
 */
#include "inspector/ChoixRepertoire.h"

#include <filesystem>
#include <system_error>

#include "base/Chaines.h"
#include "platform/Fichiers.h"

namespace fs = std::filesystem;

namespace {

// The resolved system form of a path ("" when the system cannot resolve it).
std::string Resolu(std::string_view chemin)
{
    std::error_code erreur;
    fs::path p = fs::absolute(fs::path(plat::CheminSysteme(chemin)), erreur);
    if (erreur)
        return std::string();
    // weakly_canonical accepts a path whose last parts do not exist, so a folder still to be
    // created can be tested too.
    p = fs::weakly_canonical(p, erreur);
    if (erreur)
        return std::string();
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

std::string FormeRelativeDossier(std::string_view chemin, std::string_view base)
{
    return RemplaceTout(RemplaceTout(chemin, base, "", true), "\\", "/", false);
}

bool DansRepertoireBase(std::string_view chemin, std::string_view base)
{
    if (base.empty())
        return true;
    const std::string b = Resolu(base);
    const std::string c = Resolu(chemin);
    if (b.empty() || c.empty())
        return false;
    if (c == b)
        return true;
    // The added slash keeps "/a/bc" out of the base "/a/b"; the root already ends in one, and "//"
    // would match no normalised path.
    const std::string prefixe = b == "/" ? b : b + "/";
    return c.compare(0, prefixe.size(), prefixe) == 0;
}
