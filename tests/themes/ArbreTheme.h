#pragma once
// Trees and archives of the theme installation tests.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"

namespace vttest {

// The test seams of the installation: counting the operations, killing the process at the
// operation gOperationVisee; SansCrochet removes the seam when it goes.
inline int gOperations = 0;
inline int gOperationVisee = 0;
inline int CompteOperations(OperationInstallationTheme)
{
    ++gOperations;
    return 0;
}
inline int TueALOperation(OperationInstallationTheme)
{
    if (++gOperations == gOperationVisee)
        ::kill(::getpid(), SIGKILL);
    return 0;
}
struct SansCrochet {
    ~SansCrochet() { FixeCrochetInstallationTheme(nullptr); }
};

// Every entry below the folder, links not followed: relative path ("/" ended for a folder,
// "@" ended for a link, "|" for anything else) -> bytes (a link's target).
inline std::map<std::string, std::string> Arbre(const std::filesystem::path& racine)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> arbre;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(racine, ec)))
        return arbre;
    for (auto it = fs::recursive_directory_iterator(racine); it != fs::recursive_directory_iterator(); ++it) {
        const std::string nom = it->path().lexically_relative(racine).string();
        if (it->is_symlink())
            arbre[nom + "@"] = fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            arbre[nom + "/"] = "";
        else if (it->is_regular_file())
            arbre[nom] = ReadBytes(it->path());
        else
            arbre[nom + "|"] = "";   // a FIFO, never opened
    }
    return arbre;
}

// An archive of the given entries, stored (uncompressed) unless told.
inline void EcritZip(const std::filesystem::path& chemin, const std::vector<std::pair<std::string, std::string>>& entrees,
                     zip_int32_t methode = ZIP_CM_STORE)
{
    int err = 0;
    zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [nom, contenu] : entrees) {
        zip_source_t* s = zip_source_buffer(z, contenu.data(), contenu.size(), 0);
        const zip_int64_t i = zip_file_add(z, nom.c_str(), s, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << nom;
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), methode, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// A dossier's tree compared across installations: the token renewed by each installation and
// the date in the name of the backup it makes (any not dated 2020 or before) set aside.
inline std::map<std::string, std::string> ArbreComparable(const std::filesystem::path& systeme)
{
    std::map<std::string, std::string> r;
    for (const auto& [cle, valeur] : Arbre(systeme)) {
        std::string nom = cle, octets = valeur;
        const std::string annee = nom.rfind("sauvegarde_theme_", 0) == 0 ? nom.substr(17, 4) : "";
        if (annee > "2020" && annee < "2900")
            nom = "sauvegarde_theme_NOUVELLE" + nom.substr(nom.find('/') == std::string::npos ? nom.size() : nom.find('/'));
        if (const size_t p = octets.find("ANTICACHE="); p != std::string::npos)
            octets = octets.substr(0, p) + "ANTICACHE=*";
        r[nom] = octets;
    }
    return r;
}

// True when `apres` is the old theme whole, but for the folder that a settling fills with what
// it takes out of the dossier's places, or with the extracted files it cannot prove it wrote
// (below nouveau_theme) (a backup of a new date, without the installations' mark), each entry of
// which is the new theme's at that place: the old theme, nothing lost.
inline bool AncienAvecRetrait(std::map<std::string, std::string> apres, const std::map<std::string, std::string>& ancien,
                              const std::map<std::string, std::string>& nouveau)
{
    const std::string retrait = "sauvegarde_theme_NOUVELLE/";
    if (ancien.count(retrait))
        return apres == ancien;
    for (auto it = apres.lower_bound(retrait); it != apres.end() && it->first.rfind(retrait, 0) == 0;) {
        std::string place = it->first.substr(retrait.size());
        if (place.rfind("nouveau_theme/", 0) == 0)
            place = place.substr(std::string("nouveau_theme/").size());
        const auto n = nouveau.find(place);
        if (!place.empty() && (place == MarqueSauvegardeTheme || n == nouveau.end() || n->second != it->second))
            return false;
        it = apres.erase(it);
    }
    return apres == ancien;
}

} // namespace vttest
