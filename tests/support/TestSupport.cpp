/*
 * Gives tests their fixture path, scratch folders, byte-exact file access and a temporary cap on
 * file size. TempDir and LimiteTailleFichiers undo in their destructors what their constructors
 * did, so the effect ends with the scope.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace vttest {

std::filesystem::path DataDir()
{
    if (const char* d = std::getenv("VT_TEST_DATA"))
        return d;
    return VT_DONNEES_TESTS;
}

TempDir::TempDir()
{
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("vt-test-" + std::to_string(rd()));
        std::error_code ec;
        // False for a name already taken, so an existing folder is never adopted; another number
        // is drawn.
        if (std::filesystem::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
}

TempDir::~TempDir()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> NomsDossier(const std::filesystem::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

LimiteTailleFichiers::LimiteTailleFichiers(rlim_t octets)
{
    // By default this signal kills the process; ignored, it leaves the write to fail with EFBIG.
    ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &ancienne_);
    // Only the soft limit changes, so the former value can be restored without privilege.
    rlimit l = ancienne_;
    l.rlim_cur = octets;
    ::setrlimit(RLIMIT_FSIZE, &l);
}

LimiteTailleFichiers::~LimiteTailleFichiers()
{
    ::setrlimit(RLIMIT_FSIZE, &ancienne_);
    std::signal(SIGXFSZ, ancienSignal_);
}

std::string RemplacePremier(std::string texte, const std::string& avant, const std::string& apres)
{
    const size_t p = texte.find(avant);
    EXPECT_NE(p, std::string::npos) << avant;
    // EXPECT_NE does not stop the function, and replace would throw on npos.
    if (p != std::string::npos)
        texte.replace(p, avant.size(), apres);
    return texte;
}

} // namespace vttest
