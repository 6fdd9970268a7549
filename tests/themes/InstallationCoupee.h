#pragma once
// A theme installation cut short with its moves under way, its dossier then opened where nothing
// proves its journal (under another program folder), and what the user then does in the
// extracted folder that the opening's warning names: the start of the tests that settle it where
// its journal is proven, by an opening or by an installation.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Fichiers.h"
#include "support/ProcessusEnfant.h"
#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"
#include "themes/FichiersTest.h"
#include "themes/JournalInstallation.h"

namespace vttest {

inline std::filesystem::path gThemeEnPlace;
inline std::string gOctetsThemeEnPlace;
inline int TueQuandLeThemeEstEnPlace(OperationInstallationTheme)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(gThemeEnPlace, ec) && ReadBytes(gThemeEnPlace) == gOctetsThemeEnPlace)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

// Installs `zip` into `systeme` in a child killed once the dossier's theme/theme.conf holds
// `octets` (the archive's theme folder in place, its other files not yet); true when it was.
inline bool TueQuandLeThemeEst(const std::filesystem::path& zip, const std::filesystem::path& systeme,
                               const std::string& octets)
{
    gThemeEnPlace = systeme / "theme" / "theme.conf";
    gOctetsThemeEnPlace = octets;
    return TueParSigkill(EtatEnfant([&] {
        FixeCrochetInstallationTheme(TueQuandLeThemeEstEnPlace);
        InstalleArchiveTheme(zip.string(), systeme.string());
    }));
}

// What the user did in the extracted folder after the warning.
inline constexpr const char* Ajout = "images/ajout.png";
inline constexpr const char* OctetsAjout = "ajoutee";
inline constexpr const char* Retouche = "images/sous/b.png";
inline constexpr const char* OctetsRetouche = "retouchee";

// Opens the dossier of `systeme` under the program folder `ailleurs` (its journal's token is
// not recorded there): nothing changes, and the warning names the extracted folder, where the
// user adds Ajout and rewrites Retouche (an archive's file not yet in place) in place.
inline void OuvreAilleursPuisModifie(const std::filesystem::path& systeme, const std::filesystem::path& ailleurs)
{
    installation_theme::Bilan b;
    {
        const Variable programme("VANTORTOOL_HOME", ailleurs.string());
        b = installation_theme::RegleALOuverture(systeme.string());
    }
    ASSERT_EQ(b.resultat, RetablissementTheme::NonProuve);
    bool avertissement = false;
    const std::string texte = installation_theme::TexteBilan(b, avertissement);
    ASSERT_FALSE(b.nouveaux.empty()) << texte;
    EXPECT_NE(texte.find(plat::CheminAffichage(b.nouveaux)), std::string::npos) << texte;
    const std::filesystem::path travail = systeme / b.nouveaux.substr(systeme.string().size() + 1);
    ASSERT_TRUE(std::filesystem::is_regular_file(travail / Retouche)) << "an archive's file not yet in place";
    Ecrit(travail / Ajout, OctetsAjout);
    WriteBytes(travail / Retouche, OctetsRetouche);
}

// The folder of a backup of `systeme` ("sauvegarde_theme_…" and below, "/" separated) that holds
// `relatif` with `octets`; "" when none does.
inline std::string GardeDe(const std::filesystem::path& systeme, const std::string& relatif, const std::string& octets)
{
    namespace fs = std::filesystem;
    for (auto it = fs::recursive_directory_iterator(systeme); it != fs::recursive_directory_iterator(); ++it) {
        const std::string nom = it->path().lexically_relative(systeme).generic_string();
        if (nom.rfind("sauvegarde_theme_", 0) == 0 && nom.ends_with("/" + relatif) && it->is_regular_file() &&
            !it->is_symlink() && ReadBytes(it->path()) == octets)
            return nom.substr(0, nom.size() - relatif.size() - 1);
    }
    return {};
}

// `relatif` with `octets` kept below a backup of `systeme` that the message `texte` names.
inline void GardeEtNomme(const std::filesystem::path& systeme, const std::string& relatif, const std::string& octets,
                         const std::string& texte)
{
    const std::string garde = GardeDe(systeme, relatif, octets);
    EXPECT_FALSE(garde.empty()) << relatif << " lost";
    const std::string chemin = (systeme / garde).string();
    bool nomme = false;
    for (size_t p = texte.find(chemin); p != std::string::npos && !nomme; p = texte.find(chemin, p + 1))
        nomme = p + chemin.size() < texte.size() &&
                std::string_view(".,; ").find(texte[p + chemin.size()]) != std::string_view::npos;
    EXPECT_TRUE(garde.empty() || nomme) << relatif << " kept in " << garde << ", not named: " << texte;
}

// Both of the user's changes kept below a backup that the message `texte` names.
inline void ChangementsGardesEtNommes(const std::filesystem::path& systeme, const std::string& texte)
{
    GardeEtNomme(systeme, Ajout, OctetsAjout, texte);
    GardeEtNomme(systeme, Retouche, OctetsRetouche, texte);
}

} // namespace vttest
