#pragma once
// Helpers shared by the tests: fixture paths, scratch folders and whole-file reads.
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vttest {

// Folder of the small fixtures (tests/data).
std::filesystem::path DataDir();

// A fresh empty folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Whole file as bytes; empty when missing.
std::string ReadBytes(const std::filesystem::path& p);
// Writes the bytes exactly (no newline translation).
void WriteBytes(const std::filesystem::path& p, const std::string& bytes);
// The names of a folder's entries, sorted.
std::vector<std::string> NomsDossier(const std::filesystem::path& dossier);
// The text with its first `avant` replaced by `apres`; a test failure when there is none.
std::string RemplacePremier(std::string texte, const std::string& avant, const std::string& apres);

// An environment variable set for the life of the object; its former value (or none) back after.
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

// The program folder (VANTORTOOL_HOME) for the object's life.
class ProgrammeDans : public Variable {
public:
    explicit ProgrammeDans(const std::filesystem::path& home) : Variable("VANTORTOOL_HOME", home.string()) {}
};

// While it lives, writes beyond the given size fail (EFBIG), as on a full disk.
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(rlim_t octets);
    ~LimiteTailleFichiers();
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

private:
    rlimit ancienne_{};
    void (*ancienSignal_)(int) = nullptr;
};

} // namespace vttest
