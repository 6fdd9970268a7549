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

// "<device> <inode> <birth>" of an entry, as a theme installation's journal records it.
inline std::string Identite(const std::filesystem::path& chemin)
{
    const plat::RacineSansLien racine(chemin.parent_path().string());
    plat::IdentiteEntree id;
    EXPECT_NE(racine.Genre(chemin.filename().string(), &id), plat::GenreEntree::Absent) << chemin;
    return std::to_string(id.peripherique) + " " + std::to_string(id.inode) + " " + std::to_string(id.naissance);
}

} // namespace vttest
