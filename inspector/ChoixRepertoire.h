#pragma once
// Paths of the folder chooser, which keeps the user inside a base folder when one is given.
#include <string>
#include <string_view>

// The form shown to the user: `chemin` with every occurrence of `base` removed (without regard
// to case) and every "\" turned into "/".
std::string FormeRelativeDossier(std::string_view chemin, std::string_view base);

// True when `base` is empty, or when `chemin` is the base folder or a folder below it once both
// are resolved as the system would open them: relative to the current folder when not
// absolute, "." and ".." folded, symbolic links followed. A path that climbs out of the base
// with "..", an absolute path elsewhere, a sibling that merely begins with the base's name and
// a link below the base that points outside it are all outside.
bool DansRepertoireBase(std::string_view chemin, std::string_view base);
