#pragma once
// The bytes of every file under a folder, and the files that differ between two such states.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace vttest {

// Every file under `racine` by its path relative to it.
inline std::map<std::string, std::string> Fichiers(const std::filesystem::path& racine)
{
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(racine))
        if (e.is_regular_file())
            r[e.path().lexically_relative(racine).generic_string()] = ReadBytes(e.path());
    return r;
}

// The files whose bytes differ between two states of a folder, with what happened to them.
inline std::vector<std::string> Differences(const std::map<std::string, std::string>& avant,
                                            const std::map<std::string, std::string>& apres)
{
    std::vector<std::string> r;
    for (const auto& [nom, octets] : avant) {
        auto it = apres.find(nom);
        if (it == apres.end())
            r.push_back(nom + " removed");
        else if (it->second != octets)
            r.push_back(nom + " changed");
    }
    for (const auto& [nom, octets] : apres)
        if (!avant.count(nom))
            r.push_back(nom + " added");
    return r;
}

} // namespace vttest
