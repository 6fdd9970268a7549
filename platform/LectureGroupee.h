#pragma once
// Files that grouped saves (EcritureGroupee) write together, read as one, and what the program
// says when another program's save kept it from the program folder.
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class VerrouProgramme;

// Held from before the first file of a group is read until the last is: meanwhile no grouped
// save of the program folder, in another process or thread, is between its renames, so the
// files read are all from before a save or all from after it. Takes the program folder's lock,
// waiting for a running save as VerrouProgramme does (said in the window after a moment; a
// reading's wait is not stopped by the user).
class LectureGroupee {
public:
    LectureGroupee();
    ~LectureGroupee();
    LectureGroupee(const LectureGroupee&) = delete;
    LectureGroupee& operator=(const LectureGroupee&) = delete;

    // False when another program's save still held the program folder once the wait ran out:
    // the files may be between two states and are not to be read as one. True when the lock is
    // held, and when the program folder cannot be locked at all (no save can hold it either).
    bool Permise() const { return erreur_ == 0; }
    // Why the files `fichiers` (as the user knows them) were not read, and what to do, in French.
    std::string TexteEmpechee(std::string_view fichiers) const;

private:
    std::unique_ptr<VerrouProgramme> verrou_;
    int erreur_ = 0;
};

// The French text of a save that another program's save kept from the program folder: the wait
// ran out (`erreur` EWOULDBLOCK) or the user stopped it (ECANCELED); what stays sure (this save
// changed none of its files) and what to do.
std::string TexteEcrituresEmpechees(int erreur);

} // namespace plat
