#pragma once
// One-time conversion of the themes of earlier versions: the program-level list
// Themes\themes.ini becomes one theme folder per theme under Themes, and a dossier whose style
// sheets lie directly in system\css gets its system\theme folder.
#include <string_view>

// On the open dossier and the program folder; nothing once both conversions ran.
void ConvertitAnciensThemes();
// The same on the given folders.
void ConvertitAnciensThemesDe(std::string_view repProgramme, std::string_view repDossier);
