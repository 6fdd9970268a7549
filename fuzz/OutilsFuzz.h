#pragma once
// Helpers of the libFuzzer targets: one scratch folder per process, whole-file reads and
// writes, and the failure report that stops the run.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Fichiers.h"

namespace fuzz {

// A folder of its own for this process (in memory when /dev/shm exists), removed at exit.
inline const std::string& Dossier()
{
    static const std::string dossier = [] {
        std::string modele = access("/dev/shm", W_OK) == 0 ? "/dev/shm/vtfuzz.XXXXXX" : "/tmp/vtfuzz.XXXXXX";
        if (!mkdtemp(modele.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        static std::string aEffacer;
        aEffacer = modele;
        std::atexit([] {
            std::string commande = "rm -rf '" + aEffacer + "'";
            if (std::system(commande.c_str()) != 0)
                std::fprintf(stderr, "could not remove %s\n", aEffacer.c_str());
        });
        return modele + "/";
    }();
    return dossier;
}

inline std::string Chemin(std::string_view nom)
{
    return Dossier() + std::string(nom);
}

inline void Ecrit(const std::string& chemin, std::string_view octets)
{
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f || std::fwrite(octets.data(), 1, octets.size(), f) != octets.size() || std::fclose(f) != 0) {
        std::perror(chemin.c_str());
        std::abort();
    }
}

inline std::string Lit(const std::string& chemin)
{
    return plat::LitFichierEntier(chemin).value_or(std::string());
}

inline void Supprime(const std::string& chemin)
{
    std::remove(chemin.c_str());
}

// Printable form of bytes for a report: control and 8-bit bytes as \xNN.
inline std::string Visible(std::string_view s)
{
    std::string r;
    for (unsigned char c : s) {
        if (c == '\n') {
            r += "\\n\n";
        } else if (c >= 0x20 && c < 0x7F && c != '\\') {
            r += static_cast<char>(c);
        } else {
            char t[8];
            std::snprintf(t, sizeof t, "\\x%02X", c);
            r += t;
        }
    }
    return r;
}

// From the start of the line where two texts first differ (at most 300 bytes before the
// difference, for long lines), at most `longueur` bytes.
inline std::string_view DepuisDifference(std::string_view a, std::string_view b, size_t longueur = 600)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    size_t debut = a.substr(0, i).rfind('\n');
    debut = debut == std::string_view::npos ? 0 : debut + 1;
    debut = std::max(debut, i > 300 ? i - 300 : size_t(0));
    return a.substr(debut, longueur);
}

[[noreturn]] inline void Echec(const char* quoi, std::string_view attendu, std::string_view obtenu)
{
    std::fprintf(stderr, "%s\n--- expected (from the first difference)\n%s\n--- got\n%s\n", quoi,
                 Visible(DepuisDifference(attendu, obtenu)).c_str(), Visible(DepuisDifference(obtenu, attendu)).c_str());
    std::abort();
}

} // namespace fuzz
