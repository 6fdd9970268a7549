#pragma once
// The clean-up of the temporary files that saves cut short leave beside their files (a kill
// while FichierTemporaire wrote, or a grouped save whose record was never put in place). It
// stands beside the grouped save, whose waiting records name the temporary files it must keep.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat {

// Deletes the temporary files that FichierTemporaire leaves beside a target when the process
// is killed during a save: regular files of this process's user with one name, a name that the
// program folder's key proves the program gave (EstNomTemporaireProuve), whatever their
// permissions, last modified more than AgeTemporaireAbandonne before `maintenant` (nanoseconds
// since 1970, as EntreeRepertoire's dates). A younger one may be a save in flight, of this
// process or of another; open descriptors are not looked for, the age standing for them. No
// other file is touched: without the program folder's key, none; nor a temporary file that a
// record of a grouped save still names (TemporairesRetenus), known by its name and its content
// wherever its folder went (another device or file system). In the folder and, with
// `profondeur` > 0, in its subfolders down to that depth (symbolic links are not followed).
// The number deleted.
inline constexpr int64_t AgeTemporaireAbandonne = 3600LL * 1000 * 1000 * 1000; // one hour
size_t SupprimeTemporairesAbandonnes(std::string_view dossier, int64_t maintenant, int profondeur);

} // namespace plat
