#pragma once
// The journal of a theme installation and the steps it governs, for themes/ArchiveTheme.cpp.
//
// An installation works in the system folder under its lock, with two private folders named by
// one suffix: the archive's files extracted into PrefixeNouveaux + suffix, the dossier's files
// set aside into PrefixeAnciens + suffix (which holds MarqueSauvegardeTheme from the start). Its
// token is recorded in the program's settings for this system folder before anything is
// extracted, and each extracted file is recorded with its size and print (NomRegistreExtraits,
// headed by the token) before it takes its name. Before its first move it writes the journal:
// the moves, each with the identity of the entry that moves, in the phase Prepare. Phases are
// written before they act:
//  - Prepare: moves may be in progress. Settling it at an opening first proves, by identities,
//    of every move whether it is done or not (the done ones a first part of the list); when one
//    is neither, or both (a dossier copied, moved or restored since, a journal made up), nothing
//    is changed (NonProuve). Else it undoes the done moves in reverse order, what it takes out of
//    the dossier's places going to the journal's backup folder (kept, never removed), then writes
//    Annule. An installation that fails undoes its own moves into its extracted folder.
//  - Valide: every move is done; only the end is left (dates, "ANTICACHE", the backup, the
//    pruning of old backups, the private folders, the journal).
//  - Annule: every move is undone; only the private folders and the journal are left.
//  - Retrait: an installation whose moves nothing proves is being retired without touching the
//    dossier's places: its private folders go into a new backup folder, then the journal.
// Whatever settles an installation, its private folders leave the system folder one way
// (RangeDossierPrive): what the installation proves it put there itself and unchanged goes (its
// extracted files as its records name them, when their token is this program's for this folder;
// the mark; its records), everything else is kept below a backup folder that is never pruned
// and that the settling names (a finished installation's set-aside folder being its backup).
// Private folders left without a journal are first given one, as a rolled-back installation's
// (Annule, no moves), so that a settling cut short is ended and said by the next.
// A Prepare journal's moves are believed only when its token is found in the program's
// settings for this system folder (the installation wrote it there before its journal), so
// that nothing of the dossier's is ever moved back on the word of a journal of a copied dossier,
// of another computer or written by hand. The other phases move nothing out of its places.
// Nothing is deleted before Valide or Annule is written, so that an identity freed by a deletion
// is never matched later. Every step may be cut short and run again.
//
// The journal's text, one field a line: "installation-theme 4", the phase, the theme's name,
// the token, the extracted folder, the set-aside folder, the backup folder, the moves, "fin".
// Version 4 added the token line and the phase "retrait"; version 3 has no token, version 2 no
// theme's name either, version 1 (an earlier program) no identity in its moves. The Prepare
// phase of versions 1 to 3, and every phase of version 1, are never proven (retired by the next
// installation); their other phases are settled.
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ArbreSansLien.h"
#include "themes/ArchiveTheme.h"

namespace plat {
class ResolveurChemins;
}

namespace installation_theme {

// The private folders of an installation, its journal, and the backups.
inline constexpr std::string_view PrefixeNouveaux = ".installation-theme-";   // the archive's files
inline constexpr std::string_view PrefixeAnciens = ".ancien-theme-";          // the dossier's, set aside
inline constexpr std::string_view PrefixeSuppression = ".suppression-theme-"; // a backup being removed
inline constexpr std::string_view PrefixeSauvegarde = "sauvegarde_theme_";
inline constexpr std::string_view NomJournal = ".installation-theme.journal";
// The folders of a retired installation's backup: what it had set aside, what it had not put
// in place (with anything added to its extracted folder).
inline constexpr std::string_view RetraitAnciens = "ancien_theme";
inline constexpr std::string_view RetraitNouveaux = "nouveau_theme";
// The program's record of the installations in progress, in the program folder: one file named
// by each one's token, holding the path of its system folder.
inline constexpr std::string_view DossierJetons = "installations-theme";
// At the top of the extracted folder (names that no archive's entry takes): the records of the
// files extracted there, and the file being extracted, which takes its name once whole and
// recorded.
inline constexpr std::string_view NomRegistreExtraits = ".installation-theme.fichiers";
inline constexpr std::string_view NomExtractionEnCours = ".installation-theme.ecriture";

// The test seam (FixeCrochetInstallationTheme): false, with the error set, when it refuses the
// operation about to be done.
bool Permis(OperationInstallationTheme operation = OperationInstallationTheme::Autre);
// Permis() for the platform's tree operations.
bool PermisArbre();

// One rename: `ancien` moves `dossier` of the system folder to the same name below the
// set-aside folder; otherwise `nouveau` below the extracted folder moves to `dossier`. System
// names, "/" separated; `identite` is that of the entry that moves.
struct Deplacement {
    bool ancien = false;
    plat::IdentiteEntree identite;
    std::string nouveau;
    std::string dossier;
};

enum class Phase { Prepare, Valide, Annule, Retrait };

// A file that an installation extracted: its size and print (TEmpreinte).
struct FichierExtrait {
    uint64_t taille = 0;
    std::string empreinte;
};
// By system name below the extracted folder ("/" separated).
using Extraits = std::map<std::string, FichierExtrait>;

// The most moves an installation of an archive within the bounds writes: each of its entries
// replaces at most one of the dossier's, and the dossier's theme folders go aside. A journal
// of more is refused before it is read further.
inline constexpr size_t MaxDeplacementsJournal =
    2 * static_cast<size_t>(MaxEntreesArchiveTheme) + std::size(DossiersArchiveTheme);

struct Journal {
    int version = 4;     // of the text read (an earlier one is written as this one)
    Phase phase = Phase::Prepare;
    std::string theme;   // the archive's name (empty in a journal of the earlier format)
    std::string jeton;   // the token kept in the program's settings (empty before version 4)
    std::string nouveaux, anciens, sauvegarde;   // names in the system folder
    std::vector<Deplacement> deplacements;
    // The extracted files this process wrote, or the records read back (only when believed);
    // `extraitsConnus` once they are known.
    Extraits extraits;
    bool extraitsConnus = false;
};

// The system folder held by an installation or a settling: open, locked, and its 8-bit path.
struct Chantier {
    const plat::RacineSansLien& racine;
    std::string systeme;
};

// Makes both private folders of a new installation, with a suffix free for both, and the mark
// of the set-aside folder, then the installation's token, recorded for the system folder in the
// program's settings (an installation goes on without the record when it cannot be made: cut
// short, its extracted files are then kept and it is retired rather than rolled back); sets
// j.nouveaux, j.anciens and j.jeton. False (error set) when the folders cannot be made (nothing
// is left then).
bool CreeDossiersPrives(const Chantier& c, Journal& j);
// Settles both private folders of an installation that failed before its journal was written,
// as a rolled-back one's (its own extracted files go, anything else is kept in a dated backup),
// then forgets its token; what cannot be done is left to the next settling.
void SupprimeDossiersPrives(const Chantier& c, Journal& j);

// The records of an installation's extracted files as it writes them into its extracted folder:
// the installation's token first, then one line a file, written before the file takes its name.
class RegistreExtraits {
public:
    // Makes the records (Permis first) in the extracted folder that `extrait` resolves.
    RegistreExtraits(plat::ResolveurChemins& extrait, Journal& j);
    ~RegistreExtraits();
    RegistreExtraits(const RegistreExtraits&) = delete;
    RegistreExtraits& operator=(const RegistreExtraits&) = delete;
    bool Valide() const { return fd_ >= 0; }
    // Records the file `relatif` (system name below the extracted folder) with its size and print,
    // in the records and in the journal; false (error set) when they could not be written.
    bool Note(const std::string& relatif, uint64_t taille, const std::string& empreinte);

private:
    Journal& j_;
    int fd_ = -1;
};
// A dated backup name "sauvegarde_theme_<date>[_<n>]" free in the system folder.
std::string NomSauvegarde(const Chantier& c);
// Records the identity of every entry the moves take; false (`echec` set) when one is missing.
bool NoteIdentites(const Chantier& c, Journal& j, std::string& echec);
// Writes the journal in one step (Permis first); false (error set) leaves the former one.
bool EcritJournal(const Chantier& c, const Journal& j);
// The token's record: a new token; records it for the system folder `repSysteme` (replacing
// what the token named); true when the record names that folder, as it is reached now.
std::string NouveauJeton();
bool NoteJeton(std::string_view jeton, std::string_view repSysteme);
bool JetonProuve(std::string_view jeton, std::string_view repSysteme);
// The moves, in order, each only when its source is the entry planned and its target is free;
// false (`echec`: the target and why) at the first that is not done.
bool Avance(const Chantier& c, const Journal& j, std::string& echec);
// Undoes what the moves did and removes the private folders and the journal (Prepare → Annule);
// false (`echec` set, journal kept) when something could not be moved back or removed.
bool Annule(const Chantier& c, Journal& j, std::string& echec);
// The end of an installation whose every move is done (phase Valide); `sauvegarde` gets the
// backup's path when this call made it. False (`echec` set, journal kept) when a step failed.
bool Termine(const Chantier& c, Journal& j, std::string* sauvegarde, std::string& echec);
// The name of the theme of an archive's path: its file name without extension.
std::string NomThemeArchive(std::string_view cheminArchive);

// How a settling ended an installation cut short.
enum class Issue { Aucune, Annulee, Terminee, Retiree };

// What settling a system folder did, for the message at the opening of its dossier.
struct Bilan {
    RetablissementTheme resultat = RetablissementTheme::Regle;
    Issue issue = Issue::Aucune;
    bool ouverture = false;   // settled by RegleALOuverture (no installation follows it)
    std::string theme;        // the archive's name; empty when the journal did not keep it
    std::string detail;       // JournalRefuse: the journal's path; Inacheve: the file that failed and why
    int erreur = 0;           // Inacheve: the system error of that failure
    Issue suite = Issue::Aucune;   // Inacheve: how the settling was ending the installation, which
                                   // the next one goes on with (its journal's phase kept)
    uint64_t octetsJournal = 0;
    std::string sauvegarde;   // Annulee: where what was taken out of the dossier went (empty when
                              // nothing was); Terminee: the backup of the old theme made now;
                              // Retiree: the backup that holds the private folders (empty: none);
                              // Inacheve: the journal's backup when the settling has begun to fill
                              // it; NonProuve: the journal's backup when it holds `retires`
    bool retraitVide = false;   // Retiree: the retirement began in this settling, so that no
                                // backup means that its private folders held no file
    // NonProuve: the journal, the private folders that hold files (empty for another), and
    // how many of the moves their contents show done. Otherwise: where the private folders are
    // kept below a backup (empty for one that had nothing to keep).
    std::string journal;
    std::string anciens, nouveaux;
    int anciensDeCote = 0, anciensTotal = 0;     // the dossier's entries set aside, of those to set aside
    int nouveauxEnAttente = 0, nouveauxTotal = 0;   // the archive's entries not in place, of all
    // NonProuve: whether the journal's token is this program's for this folder; then how many of
    // its moves' entries are at none of their places (by identity), and how many of the archive's
    // a roll-back took out of the dossier are in the journal's backup.
    bool jetonProuve = false;
    int absents = 0, retires = 0;
};

// Settles what an installation cut short left, the folder being held: its journal, then the
// private folders left without one, and the journal's temporary files that a kill left (only
// the holder of the lock writes the journal). With `retireNonProuve` (an installation about to
// start) an installation whose moves nothing proves is retired without touching the dossier's
// places: both its private folders, whatever they hold, kept in a dated backup that is never
// pruned, its journal removed (a retirement cut short is ended at any settling).
Bilan RegleBilan(const Chantier& c, bool retireNonProuve);

// Settles the system folder at the opening of its dossier (RetablitInstallationTheme), telling
// what was done.
Bilan RegleALOuverture(std::string_view repSysteme);

// The message of a settling at an opening (French, 8-bit), empty when there is nothing to say;
// `avertissement` tells a warning from an information.
std::string TexteBilan(const Bilan& bilan, bool& avertissement);

} // namespace installation_theme
