#pragma once
// Fixture files of the theme tests.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ArbreSansLien.h"
#include "support/TestSupport.h"

namespace vttest {

// The file and its missing folders.
inline void Ecrit(const std::filesystem::path& p, const std::string& octets)
{
    std::filesystem::create_directories(p.parent_path());
    WriteBytes(p, octets);
}

// An environment variable set for the life of the object.
class Variable {
public:
    Variable(const char* nom, const std::string& valeur) : nom_(nom)
    {
        if (const char* v = std::getenv(nom))
            ancien_ = v;
        ::setenv(nom, valeur.c_str(), 1);
    }
    ~Variable()
    {
        if (ancien_)
            ::setenv(nom_, ancien_->c_str(), 1);
        else
            ::unsetenv(nom_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* nom_;
    std::optional<std::string> ancien_;
};

// "<device> <inode> <birth>" of an entry, as a theme installation's journal records it.
inline std::string Identite(const std::filesystem::path& chemin)
{
    const plat::RacineSansLien racine(chemin.parent_path().string());
    plat::IdentiteEntree id;
    EXPECT_NE(racine.Genre(chemin.filename().string(), &id), plat::GenreEntree::Absent) << chemin;
    return std::to_string(id.peripherique) + " " + std::to_string(id.inode) + " " + std::to_string(id.naissance);
}

} // namespace vttest
