#pragma once
// The request that asks the local site's preview script for the page of a QRB, and the
// Desktop/Mobile label of the viewed theme.
#include <string>
#include <string_view>

namespace shell {

// Fixed tokens that the preview script checks in the first two fields.
inline constexpr std::string_view JetonApercu1 = "20150611093427";
inline constexpr std::string_view JetonApercu2 = "73920184655102";
inline constexpr std::string_view ScriptApercu = "/ligcmd.php?vantor-http=";
inline constexpr std::string_view ParametreAntiCache = "&anti-cache=";

inline constexpr std::string_view ThemeDesktop = "Desktop";
inline constexpr std::string_view ThemeMobile = "Mobile";

// The dossier folder relative to the base folder: every occurrence of the base folder removed
// (ignoring case), "\" turned into "/" and one leading "/" dropped ("dossiers/demo").
std::string DossierRelatifApercu(std::string_view repDossier, std::string_view repBase);

// urlSite + "/ligcmd.php?vantor-http=" + the seven fields joined by "|" (the two tokens, "",
// the scrambled dossier folder, the scrambled QRB name relative to system\config, "", the
// scrambled "1") + "&anti-cache=" + jetonAntiCache.
std::string UrlApercu(std::string_view urlSite, std::string_view dossierRelatif, std::string_view nomRelatifQRB,
                      std::string_view jetonAntiCache);

// The label after a switch: "Mobile" gives "Desktop", anything else "Mobile".
std::string_view ThemeSuivant(std::string_view libelle);

} // namespace shell
