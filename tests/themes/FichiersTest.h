#pragma once
// Fixture files of the theme tests.
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace vttest {

// The file and its missing folders.
inline void Ecrit(const std::filesystem::path& p, const std::string& octets)
{
    std::filesystem::create_directories(p.parent_path());
    WriteBytes(p, octets);
}

} // namespace vttest
