#pragma once
// Which files of a remote web folder its emptying before a sources upload deletes, over FTP as
// over SFTP (the connector's emptying reads its masks from the order): one rule for both, on the
// names the server lists.
//   "*.ext" (no other "*", "?" or ".") takes a name by its extension, the text after its last
//   ".", compared ignoring case: "*.zip" takes "x.zip" and "X.ZIP", never "zip" nor "x.zip.old".
//   Any other mask takes names as the server writes them, byte for byte, a "*" standing for any
//   run of bytes: ".htaccess.*" takes ".htaccess.old", never ".htaccess".
// The emptying of a site reached as a folder keeps the system's wildcard matching
// (plat::CorrespondMasque).
#include <string_view>

namespace publish {

// The masks of the emptying over FTP: by extension.
inline constexpr std::string_view MasquesEffacementFtp = "*.zip,*.php,*.htm,*.html,*.ico,*.txt,*.png";

bool CorrespondMasqueEffacement(std::string_view nom, std::string_view masque);
// Taken by one of `masques`, separated by "," (each without the blanks around it; an empty one
// takes nothing).
bool CorrespondMasquesEffacement(std::string_view nom, std::string_view masques);

} // namespace publish
