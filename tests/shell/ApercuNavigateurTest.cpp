// The preview request of a QRB and the theme label switch.
#include <gtest/gtest.h>

#include "base/Brouillage.h"
#include "shell/ApercuNavigateur.h"

namespace {

TEST(ApercuNavigateur, DossierFolderRelativeToTheBaseFolder)
{
    // Case is ignored when the base is matched, backslashes become "/", and a trailing separator
    // stays. A folder outside the base is kept whole, less one leading "/": "/autre/dossiers/demo"
    // gives "autre/dossiers/demo".
    const struct {
        const char* dossier;
        const char* base;
        const char* relatif;
    } cas[] = {
        {"C:\\xampp\\htdocs\\vantor\\dossiers\\demo", "C:\\xampp\\htdocs\\vantor", "dossiers/demo"},
        {"c:\\XAMPP\\htdocs\\Vantor\\dossiers\\demo\\", "C:\\xampp\\htdocs\\vantor", "dossiers/demo/"},
        {"/srv/www/vantor/dossiers/demo", "/srv/www/vantor", "dossiers/demo"},
        {"/srv/www/vantor", "/srv/www/vantor", ""},
        {"/autre/dossiers/demo", "/srv/www/vantor", "autre/dossiers/demo"},
        {"//demo", "", "/demo"},   // one leading "/" only
    };
    for (const auto& c : cas)
        EXPECT_EQ(shell::DossierRelatifApercu(c.dossier, c.base), c.relatif) << c.dossier;
}

TEST(ApercuNavigateur, UrlOfSevenFieldsThenTheAntiCacheToken)
{
    const std::string url =
        shell::UrlApercu("http://localhost/vantor", "dossiers/demo", "ventes/clients.qrb", "ABCDEFGH123");
    // Fields are separated by "|". The third and sixth are empty but keep their separators, so the
    // folder stays fourth, the file fifth and the scrambled "1" seventh.
    EXPECT_EQ(url, "http://localhost/vantor/ligcmd.php?vantor-http=20150611093427|73920184655102||" +
                       BrouilleHexa("dossiers/demo") + "|" + BrouilleHexa("ventes/clients.qrb") + "||" +
                       BrouilleHexa("1") + "&anti-cache=ABCDEFGH123");
    // The scrambled fields are upper-case hexadecimal: nothing in them needs escaping.
    EXPECT_EQ(BrouilleHexa("1"), "3A");
    // The search starts just after the "?", so the first space, "&" or "?" found must be the one
    // that opens the anti-cache parameter.
    EXPECT_EQ(url.find_first_of(" &?", url.find('?') + 1), url.find("&anti-cache="));
}

TEST(ApercuNavigateur, ThemeLabelSwitch)
{
    // Only the exact text "Mobile" leads to "Desktop"; an empty or differently cased label gives
    // "Mobile".
    EXPECT_EQ(shell::ThemeSuivant("Mobile"), "Desktop");
    EXPECT_EQ(shell::ThemeSuivant("Desktop"), "Mobile");
    EXPECT_EQ(shell::ThemeSuivant(""), "Mobile");
    EXPECT_EQ(shell::ThemeSuivant("mobile"), "Mobile");
}

} // namespace
