/*
 * Builds a small program tree and one dossier on disk, runs ConvertitAnciensThemesDe on them, and
 * checks the bytes, dates and absences it leaves. The fixture makes the empty folders, each test
 * adds its old list, sheets and config.conf, then Convertit() does the work. Covered are a full
 * conversion and its repeat, a dossier that comes after the program's list is gone, and theme
 * names that lead outside their folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "themes/Conversion.h"

namespace fs = std::filesystem;
using vttest::ReadBytes;
using vttest::TempDir;
using vttest::WriteBytes;

namespace {

class ConversionThemes : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(prog_ / "Themes");
        fs::create_directories(sys_ / "css" / "_rep_css");
        fs::create_directories(sys_ / "plugins" / "_rep_css");
        fs::create_directories(sys_ / "plugins" / "agenda");
    }
    void Convertit() { ConvertitAnciensThemesDe(prog_.string(), dossier_.string()); }
    // Ages a file by whole days, so that a copy stamped with the current time can't pass for one
    // that kept its date.
    static void Date(const fs::path& p, int jours)
    {
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(24 * jours));
    }

    // Must stay first: prog_ and dossier_ are built from t_, and sys_ from dossier_, in
    // declaration order.
    TempDir t_;
    fs::path prog_ = t_ / "prog";
    fs::path dossier_ = t_ / "dossiers" / "d1";
    fs::path sys_ = dossier_ / "system";
};

} // namespace

TEST_F(ConversionThemes, ListeDuProgrammeEtDossier)
{
    // The literal is cut after \xA4 because C is a hex digit and would be read as part of the
    // escape. Tabs part the elements of a theme. Numbering jumps from 2 to 4, and Theme4 gets no
    // folder.
    WriteBytes(prog_ / "Themes" / "themes.ini",
               "[THEMES]\r\nTheme1=Bleu\xA4" "Col|fond|#00F\tImg|logo\tFonte|police|Arial|x\r\n"
               "Theme2=Vide\r\nTheme4=Jamais\xA4" "Col|a|b\r\n");
    fs::create_directories(prog_ / "Themes" / "Bleu");
    WriteBytes(prog_ / "Themes" / "Bleu" / "logo.png", "png");
    Date(prog_ / "Themes" / "Bleu" / "logo.png", 30);
    WriteBytes(sys_ / "config.conf", "[THEMES]\r\nThemeSelectionne=Bleu\r\n[AUTRE]\r\nA=1\r\n");
    WriteBytes(sys_ / "css" / "principal.css", "p");
    Date(sys_ / "css" / "principal.css", 10);
    WriteBytes(sys_ / "css" / "_rep_css" / "r.css", "r");
    WriteBytes(sys_ / "plugins" / "_rep_css" / "vieux.css", "v");
    // Left read-only, yet its folder must still be gone after the conversion.
    fs::permissions(sys_ / "plugins" / "_rep_css" / "vieux.css", fs::perms::owner_read);
    WriteBytes(sys_ / "plugins" / "agenda" / "agenda.css", "");
    const auto datePrincipal = fs::last_write_time(sys_ / "css" / "principal.css");
    const auto dateLogo = fs::last_write_time(prog_ / "Themes" / "Bleu" / "logo.png");

    Convertit();

    const fs::path bleu = prog_ / "Themes" / "Bleu";
    // Each element becomes a line with 28 bars: Col|fond|#00F has 2 and gets 26 more, Img|logo has
    // 1 and gets 27. The fourth field of Fonte, x, is dropped.
    EXPECT_EQ(ReadBytes(bleu / "theme.conf"), "Col|fond|#00F" + std::string(26, '|') + "\r\nImg|logo" +
                                                  std::string(27, '|') + "\r\nFonte|police|Arial" +
                                                  std::string(26, '|') + "\r\n");
    EXPECT_EQ(ReadBytes(bleu / "images" / "logo.png"), "png");
    EXPECT_EQ(fs::last_write_time(bleu / "images" / "logo.png"), dateLogo);
    EXPECT_FALSE(fs::exists(bleu / "logo.png"));
    EXPECT_TRUE(fs::is_directory(bleu / "css"));
    EXPECT_EQ(ReadBytes(bleu / "css" / "principal.css"), "p");   // the dossier's sheets, copied
    EXPECT_EQ(ReadBytes(prog_ / "Themes" / "Vide" / "theme.conf"), "");
    EXPECT_FALSE(fs::exists(prog_ / "Themes" / "Jamais"));
    EXPECT_FALSE(fs::exists(prog_ / "Themes" / "themes.ini"));

    EXPECT_EQ(ReadBytes(sys_ / "theme" / "principal.css"), "p");
    EXPECT_EQ(fs::last_write_time(sys_ / "theme" / "principal.css"), datePrincipal);
    // The content of _rep_css moves up into css, while the sheet that was there has gone to theme.
    EXPECT_EQ(ReadBytes(sys_ / "css" / "r.css"), "r");
    EXPECT_FALSE(fs::exists(sys_ / "css" / "principal.css"));
    EXPECT_FALSE(fs::exists(sys_ / "css" / "_rep_css"));
    EXPECT_FALSE(fs::exists(sys_ / "plugins" / "_rep_css"));
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), ReadBytes(bleu / "theme.conf"));
    EXPECT_EQ(ReadBytes(sys_ / "config.conf"), "[THEMES]\r\n[AUTRE]\r\nA=1\r\n");
    EXPECT_EQ(ReadBytes(sys_ / "plugins" / "externe.css"), "@import url(\"agenda/agenda.css\");\r\n");

    // Done once: a second run changes nothing.
    WriteBytes(sys_ / "css" / "nouveau.css", "n");
    // Taken for an old sheet, nouveau.css would move to theme as principal.css did.
    Convertit();
    EXPECT_TRUE(fs::exists(sys_ / "css" / "nouveau.css"));
}

TEST_F(ConversionThemes, SecondDossierApresLaListe)
{
    // The program-level list is gone; this dossier still names its old theme.
    fs::create_directories(prog_ / "Themes" / "Vert");
    WriteBytes(prog_ / "Themes" / "Vert" / "theme.conf", "Col|v|1\r\n");
    WriteBytes(sys_ / "config.conf", "[THEMES]\r\nThemeSelectionne=Vert\r\n");
    // With no _rep_css to refill it, css itself must disappear once a.css has moved.
    fs::remove_all(sys_ / "css" / "_rep_css");
    WriteBytes(sys_ / "css" / "a.css", "a");
    Convertit();
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "theme.conf"), "Col|v|1\r\n");
    EXPECT_EQ(ReadBytes(sys_ / "theme" / "a.css"), "a");
    EXPECT_FALSE(fs::exists(sys_ / "css"));
    EXPECT_EQ(ReadBytes(sys_ / "config.conf"), "[THEMES]\r\n");
}

TEST_F(ConversionThemes, NomsDeThemeHorsDuDossier)
{
    // Joined to Themes, the name .. gives the program folder and the empty name gives Themes
    // itself; converting them would leave a theme.conf or an images folder there.
    WriteBytes(prog_ / "Themes" / "themes.ini", "[THEMES]\r\nTheme1=..\xA4" "Col|a|b\r\nTheme2=\xA4" "Col|a|b\r\n");
    WriteBytes(prog_ / "Themes" / "garde.zip", "zip");
    WriteBytes(sys_ / "config.conf", "[THEMES]\r\nThemeSelectionne=..\\..\\x\r\n");
    Convertit();
    EXPECT_EQ(ReadBytes(prog_ / "Themes" / "garde.zip"), "zip");
    EXPECT_FALSE(fs::exists(prog_ / "Themes" / "images"));
    EXPECT_FALSE(fs::exists(prog_ / "theme.conf"));
    EXPECT_FALSE(fs::exists(sys_ / "theme" / "theme.conf"));
}
