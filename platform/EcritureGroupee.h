#pragma once
// Several files saved as one: every one of them takes its new content, or none does, even when
// the process is killed on the way.
//
// Each new content is written beside its file (FichierTemporaire), flushed, not yet renamed, and
// printed as it is written (EmpreinteContenu). Once all are written, a record naming each pair
// (temporary file, file) with what identifies both is put in place in the program folder, under
// a name and with a seal that the program folder's key proves (CleProgramme.h), and held locked
// while the temporary files are renamed over their files; the record goes last. A kill before
// the record is in place leaves every file as it was (the temporary files are then abandoned
// ones, removed later by age); a kill after it leaves what RegleEcrituresGroupees completes at
// the next start: each temporary file still there under the name the group made, holding what
// the group wrote, is renamed over its file when that file still holds what it held when the
// record was made; a file changed since is never overwritten. A file is known there by its
// content's print, not by its device and inode numbers (kept in the record as hints only): a
// folder on a drive that comes back under another device number, or moved to another file
// system and back, is still completed. Records of the earlier form (device, inode, size and
// date alone) are settled as they were.
// A group holds the program folder's lock (VerrouProgramme) from its making to its end: two
// groups of one program folder, in two processes or two threads, run one after the other, each
// reading and writing what the one before left. Its caller makes it before reading the files
// it will write.
// Without the program folder's key nothing could prove a record later, and a program folder
// that cannot be written holds none: the files are then renamed one after the other once all
// are written (a failure of the writing still changes nothing; a kill between two renames
// leaves the first ones done), and the bilan says why (sansGarantie).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Fichiers.h"

namespace plat {

class FichierTemporaire;

// How a group of files ended.
enum class IssueEcritures {
    Faites,      // every file has its new content
    Aucune,      // none was changed
    Differees,   // the record is in place, a rename failed: the next start completes them
    Partielles,  // some files have their new content, the others not (`places` says which)
    Empechees,   // none was written: another program's save held the program folder past the wait
                 // (EWOULDBLOCK) or the user stopped waiting (ECANCELED); that save may have
                 // changed them meanwhile
};

// What a group did, for the caller's message. Paths are 8-bit, as the caller gave them.
struct BilanEcritures {
    IssueEcritures issue = IssueEcritures::Faites;
    std::string cheminEnEchec;          // the file that could not be written or put in place
    int erreur = 0;                     // its system error
    std::vector<std::string> places;    // with Partielles: the files that have their new content
    // Why the group could not be all or none (no key, no record, no lock: the French text
    // SignaleBilanEcritures shows once a session); empty when it could.
    std::string sansGarantie;
};

// The bilan of a group that changed no file because `chemin` failed with `erreur`.
inline BilanEcritures BilanAucune(std::string chemin, int erreur)
{
    BilanEcritures bilan;
    bilan.issue = IssueEcritures::Aucune;
    bilan.cheminEnEchec = std::move(chemin);
    bilan.erreur = erreur;
    return bilan;
}

class VerrouProgramme;

class EcritureGroupee {
public:
    // Takes the program folder's lock (waiting for another group, a wait the user may stop);
    // when it cannot be had within its time, or the wait is stopped, the group ends Empechees
    // at its first file and changes none.
    EcritureGroupee();
    ~EcritureGroupee();   // the temporary files of a group not put in place are removed
    EcritureGroupee(const EcritureGroupee&) = delete;
    EcritureGroupee& operator=(const EcritureGroupee&) = delete;

    // Writes the whole new content of `chemin` beside it, flushed, to take its place at Valide.
    // False (error set) when it cannot be written: Valide then changes no file.
    bool Ajoute(std::string_view chemin, void (*ecrit)(EcritureTamponnee&, void*), void* contexte);
    template <class F>
    bool Ajoute(std::string_view chemin, F&& ecrit)
        requires std::is_invocable_v<F&, EcritureTamponnee&>
    {
        return Ajoute(chemin, &AppelleEcriture<F>, ContexteEcriture(ecrit));
    }
    bool Ajoute(std::string_view chemin, std::string_view contenu);
    // Refuses the group because of `chemin` (a content that could not be made, `erreur`): Valide
    // then changes no file.
    void Refuse(std::string_view chemin, int erreur);
    // Files added so far.
    size_t Nombre() const;

    // Puts every file added in place, as one.
    BilanEcritures Valide();

private:
    BilanEcritures Echoue(std::string chemin, int erreur);
    std::vector<std::string> chemins_;
    std::vector<std::unique_ptr<FichierTemporaire>> temporaires_;   // written, not yet in place
    std::vector<std::string> empreintes_;                           // their contents' prints
    std::unique_ptr<VerrouProgramme> verrou_;
    int erreurVerrou_ = 0;
    BilanEcritures echec_;
    bool echoue_ = false;
};

// The French text of a group that did not end Faites (empty for Faites): the file that failed
// and why, and what became of the others.
std::string TexteBilanEcritures(const BilanEcritures& bilan);
// Shows that text followed by `suite`, through the message service: an error, or a warning
// when the next start completes the group; then, the first time in the process, why the group
// could not be all or none (sansGarantie), for Faites too.
void SignaleBilanEcritures(const BilanEcritures& bilan, std::string_view suite = {});

// What the settling of the records left by cut groups did, file by file (8-bit paths): those
// that have their new content; those still pending (their folder or the rename failed: their
// record stays for the next start); those left as they are (changed since the record was made,
// or their temporary file gone).
struct BilanReglementEcritures {
    std::vector<std::string> acheves;
    std::vector<std::string> enAttente;
    std::vector<std::string> dossiersAbsents;   // pending: their folder is no longer where it was
    std::vector<std::string> laisses;
    std::vector<std::string> nonProuves;        // records nothing proves (said once a process)
};
// Completes the groups whose record a kill or a failure left in the program folder, each that
// its record, proven, names and that no running group holds; a record is removed once nothing
// of it is pending. A record nothing proves is never acted on. Runs under the program folder's
// lock. Run at start, before the files are read.
BilanReglementEcritures RegleEcrituresGroupees();
// The French text of a settling, one line per kind of end (empty when it did nothing).
std::string TexteReglementEcritures(const BilanReglementEcritures& bilan);

// A temporary file that a proven record of the program folder still names, and what proves it:
// its name (one the key proves, that the group made) and its content's print; where the record
// saw it (device, inode) is a hint, and all that records of the earlier form hold (their
// `empreinte` empty).
struct TemporaireRetenu {
    std::string nom;         // its system name in its folder
    std::string empreinte;   // EmpreinteContenu of its content
    int64_t taille = 0;
    uint64_t peripherique = 0, inode = 0;
};
// The temporary files that the proven records of the program folder still name: what no
// clean-up of abandoned temporary files may remove, wherever their folder went.
std::vector<TemporaireRetenu> TemporairesRetenus();

// Test seam: called at each step of a group, before it is done; a non-zero result is the system
// error the step then fails with. Null: none.
enum class EtapeEcritureGroupee {
    Temporaire,   // `indice`: the file whose temporary file was just written
    Journal,      // the record about to take its name
    Renommage,    // `indice`: the file about to be renamed into place
    Retrait,      // the record about to be removed
};
using CrochetEcritureGroupee = int (*)(EtapeEcritureGroupee etape, size_t indice);
void FixeCrochetEcritureGroupee(CrochetEcritureGroupee crochet);

} // namespace plat
