#pragma once
// Where the CSS source dialog puts its cursor.
#include <string_view>

// The index (from 0) of the first line of `texte` that holds `premiere` (exact, case-sensitive),
// else of the first line that holds `seconde`, else 0. An empty search text is never found.
// Lines end at CR LF, LF or a lone CR, as in the source editor.
int LigneCurseurCSS(std::string_view texte, std::string_view premiere, std::string_view seconde);
