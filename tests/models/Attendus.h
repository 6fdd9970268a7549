#pragma once
// Whole-file comparison of what the model scripts wrote with tests/data/models/<name>. A missing
// expected file is written from the result and the test fails, so that a new case is looked at
// before it is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace modeles_test {

// Every "NomCle=" value that is a fresh token (no "_", longer than 8) is masked as "*".
inline std::string MasqueCles(std::string texte)
{
    for (size_t p = 0; (p = texte.find("NomCle=", p)) != std::string::npos;) {
        p += 7;
        const size_t fin = texte.find("\r\n", p);
        const std::string valeur = texte.substr(p, fin - p);
        if (valeur.size() > 8 && valeur.find('_') == std::string::npos)
            texte.replace(p, fin - p, "*");
    }
    return texte;
}

// The Id values of the menu articles of the text, in order.
inline std::vector<std::string> IdsArticles(const std::string& texte)
{
    std::vector<std::string> r;
    const std::regex id("\n *Id=([^\r]*)\r");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), id); it != std::sregex_iterator(); ++it)
        r.push_back((*it)[1]);
    return r;
}

// The text with the Id value of every menu article as "*".
inline std::string SansIds(const std::string& texte)
{
    return std::regex_replace(texte, std::regex("\n( *)Id=[^\r]*\r"), "\n$1Id=*\r");
}

inline void CompareAvecAttendu(const std::string& octets, const std::string& attendu)
{
    const std::string masque = MasqueCles(octets);
    const std::filesystem::path chemin = vttest::DataDir() / "models" / attendu;
    if (!std::filesystem::exists(chemin)) {
        vttest::WriteBytes(chemin, masque);
        ADD_FAILURE() << "expected file written: " << chemin;
    }
    EXPECT_EQ(masque, vttest::ReadBytes(chemin)) << attendu;
}

} // namespace modeles_test
