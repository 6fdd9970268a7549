#pragma once
// Theme archives: Themes\<name>.zip in the program folder, holding the folders theme,
// theme_mobile, css and images of a dossier's system folder; and the operations of the theme
// chooser on the open dossier's themes.
#include <string>
#include <string_view>
#include <vector>

// The folders an archive holds, relative to the system folder, in the order they are saved.
inline constexpr std::string_view DossiersArchiveTheme[] = {"theme", "theme_mobile", "css", "images"};

// One archive found in the program's Themes folder (its sub-folders included).
struct ArchiveThemeTrouvee {
    std::string Nom;      // file name without extension
    std::string Chemin;   // full path
};
// The archives of the folder and its sub-folders, sorted by name; the first of each name kept.
std::vector<ArchiveThemeTrouvee> ListeArchivesTheme(std::string_view repertoireArchives);

// The archive name of a typed name: after its last "\" and before its last ".".
std::string NomModeleSaisi(std::string_view saisi);
// The most bytes of a file name on the system: "<name>.zip" of an archive, and the temporary
// names of its save.
inline constexpr size_t MaxOctetsNomFichierTheme = 255;
// True when the archive of the model `nom` (8-bit) would have a longer file name than that.
bool NomModeleTropLong(std::string_view nom);

// Why a file of the dossier is not in a model saved from it.
enum class RaisonFichierLaisse {
    NomIntraduisible,   // a name the archive cannot hold as it is: a character outside the 8-bit code
                        // page (a decomposed accent included), bytes of no UTF-8, "\", ":" or a
                        // control character
    NomEnDouble,        // the name of a file or folder already saved but for case: installed, one would
                        // take the other's place
    LienOuSpecial,      // a link (never followed), a FIFO, a device or a socket
    TropGrand,          // more than MaxOctetsEntreeArchiveTheme
    TropProfond,        // below more than MaxNiveauxArchiveTheme folders
    Illisible,          // could not be read, or a folder not read whole (`detail`: why)
};
struct FichierLaisse {
    // Relative to the system folder, "\" separated, 8-bit, a folder ended by "\"; a character
    // outside the code page as "[U+65E5]", a byte of no UTF-8 as "[xFF]".
    std::string nom;
    RaisonFichierLaisse raison = RaisonFichierLaisse::Illisible;
    std::string detail;
};
enum class ResultatSauvegardeTheme {
    Enregistre,       // written, without the files of `laisses`
    Vide,             // no file to put in it: nothing written
    TropDeFichiers,   // more than MaxEntreesArchiveTheme files, which no installation takes: nothing written
    TropGrand,        // more than MaxOctetsArchiveTheme in all: nothing written
    EchecEcriture,    // the archive could not be written (`echec`: the file and why): an archive of
                      // that name is left as it was
    FichierChange,    // a file changed size, went or was replaced while the archive was written
                      // (`echec`: its name, as FichierLaisse::nom): nothing written
    EnCours,          // another save holds the archives' folder: nothing written
    NomTropLong,      // the archive's file name is longer than MaxOctetsNomFichierTheme: nothing written
};
struct BilanSauvegardeTheme {
    ResultatSauvegardeTheme resultat = ResultatSauvegardeTheme::EchecEcriture;
    std::vector<FichierLaisse> laisses;   // in the order met
    std::string echec;
};

// Writes the archive of the system folder's four theme folders (entries "theme/…", Deflate,
// names in the 8-bit code page: libzip marks as UTF-8 those whose bytes read so, as it always
// did, and installations read every name as 8-bit), replacing an existing file only once the
// new one is complete.
// Only what the dossier holds goes in: regular files, reached without following any link and
// read without waiting (a FIFO is never opened for reading), each within the installations'
// bounds, under names that an installation writes back as they are on disk. Any other file is
// left out and listed in `bilan`; two files never make one entry. Each file is read when listed,
// then again as its entry is written (one file in memory at a time). True when the archive was
// written (Enregistre).
// One save at a time in the archive's folder (its lock; EnCours when another holds it): the
// archive is written under a temporary name of a shape that only a save of that archive makes
// (".<archive>.enregistrement-" and six letters or digits, libzip's own beside it; an archive's
// name too long for the temporary name to stay within MaxOctetsNomFichierTheme bytes is cut,
// never inside a UTF-8 sequence, and followed by "~" and 8 hexadecimal digits of its whole
// name), and a save first removes the files of that shape that a killed save of the same
// archive left in that folder; the temporary files of other archives stay.
bool SauveArchiveTheme(std::string_view repSysteme, std::string_view cheminArchive,
                       BilanSauvegardeTheme* bilan = nullptr);

// Bounds of an installed archive, read from its directory before anything is written.
inline constexpr long long MaxEntreesArchiveTheme = 10000;
inline constexpr long long MaxOctetsEntreeArchiveTheme = 64LL << 20;   // one file, unpacked
inline constexpr long long MaxOctetsArchiveTheme = 256LL << 20;        // every file, unpacked
inline constexpr int MaxNiveauxArchiveTheme = 32;                      // folders above a file
// The dated folders "sauvegarde_theme_<date>" of a system folder that an installation leaves:
// the most recent ones that installations made (those holding MarqueSauvegardeTheme), the new
// one included; the others are never removed.
inline constexpr int SauvegardesThemeGardees = 3;
// The file that an installation writes into the folder where it sets the dossier's files aside
// (its backup once done): the mark of the backups it may remove.
inline constexpr std::string_view MarqueSauvegardeTheme = ".sauvegarde-theme";

enum class ResultatInstallationTheme {
    Installe,
    ArchiveIllisible,     // missing, damaged, or an entry that cannot be read back whole
    NomEntreeInvalide,    // an entry would land outside the system folder
    EchecEcriture,        // the files could not be put in place; the dossier is unchanged
    TropDEntrees,         // more entries than MaxEntreesArchiveTheme
    EntreeTropGrande,     // a file larger than MaxOctetsEntreeArchiveTheme
    ArchiveTropGrande,    // more than MaxOctetsArchiveTheme in all
    CheminTropProfond,    // a name below more than MaxNiveauxArchiveTheme folders
    NomReserve,           // a top-level name of the installations' own: a backup "sauvegarde_theme_…",
                          // a private folder or the journal (EstNomReserveInstallationTheme)
    InstallationEnCours,  // another installation, or the settling of one, holds the dossier
    JournalRefuse,        // an installation cut short could not be settled, its journal unreadable or
                          // not of this program; nothing was changed (`echec` names the journal)
    RemiseEnEtatInachevee,   // the files could not be put in place, nor could the dossier be put back
                             // whole (or an installation cut short be settled): the next opening of
                             // the dossier goes on (`echec` says what failed)
    // An entry of another kind than what stands at its name (a folder is never replaced by a
    // file, nor a file by a folder); the entry's name, "\" separated, in `echec` or `entree`:
    FichierAuLieuDeDossier,  // a file where the dossier has a folder, or the archive itself has one
                             // (a folder of a name below it), or at a theme folder's name
    DossierAuLieuDeFichier,  // a folder, or the folder of a file, where the dossier or the archive
                             // has a file
    AuLieuDUnLien,           // an entry on a link or a special file of the dossier, or below one
};

// True for the first component of a name in the system folder that installations keep for
// themselves (letters compared without regard to case): the backups "sauvegarde_theme_…", the
// private folders ".installation-theme-…", ".ancien-theme-…", ".suppression-theme-…" and the
// journal ".installation-theme.journal".
bool EstNomReserveInstallationTheme(std::string_view premierComposant);

// What installing the archive would do, read from its directory and the dossier (nothing is
// written): Installe when it may be installed, and how many files of the dossier it would
// remove or overwrite (those of theme, theme_mobile and css, and the others it holds), and
// their size: what the installation's backup will hold. Each entry is judged by the name the
// installation writes: its components without the empty and "." ones, "/" and "\" alike,
// letters compared without regard to case.
struct ExamenArchiveTheme {
    ResultatInstallationTheme resultat = ResultatInstallationTheme::ArchiveIllisible;
    int fichiersRemplaces = 0;
    long long octetsRemplaces = 0;
    std::string entree;   // the entry refused for its kind (FichierAuLieuDeDossier…)
};
ExamenArchiveTheme ExamineArchiveTheme(std::string_view cheminArchive, std::string_view repSysteme);

// Installs the archive into the system folder: the archive's directory is checked (names,
// number of entries, sizes, depth), then every entry is streamed into a private folder; only
// then are theme, theme_mobile and css replaced by the archive's (a folder the archive lacks
// is removed) and its other files merged in, pictures of images that the archive does not hold
// staying. What the dossier loses (the three folders, the files overwritten) is moved into a
// dated folder "sauvegarde_theme_<date>" of the system folder, whose path `sauvegarde` gets
// (empty when nothing was replaced); the oldest of the backups that installations made go,
// SauvegardesThemeGardees staying, the new one among them.
// One installation or settling at a time per system folder: the folder's lock is held from the
// start to the end (InstallationEnCours when another holds it); an installation cut short before
// is settled first (RetablitInstallationTheme). The moves are listed first in a journal of the
// system folder with the identity of each entry moved, so that an installation cut short (the
// process killed) is rolled back or finished by RetablitInstallationTheme; a move whose source
// is not the entry planned, or whose target is taken, fails the installation, and a failure
// before the end of the moves puts the dossier back as it was. No link below the system folder
// is followed, and an entry never takes the place of one, nor of an entry of the other kind
// (judged before anything is written, and again on what is there when the moves are planned).
// On EchecEcriture, `echec` gets the file that could not be written and why
// (plat::CheminEtRaisonEchec). The installed files get the current date; "ANTICACHE" is renewed
// in the newstrcss files that exist. The cost grows with the entries and their names' length.
// `reglement` gets what the settling of an installation cut short did first, in the words of
// the opening of a dossier (empty when there was none, or when it failed: the result says so);
// one whose journal proves nothing is
// retired, both its private folders kept whole in a dated backup that is never pruned.
ResultatInstallationTheme InstalleArchiveTheme(std::string_view cheminArchive, std::string_view repSysteme,
                                               std::string* sauvegarde = nullptr, std::string* echec = nullptr,
                                               std::string* reglement = nullptr);

// What settling a system folder at the opening of its dossier came to.
enum class RetablissementTheme {
    Regle,           // nothing was left to settle, or all is settled now
    EnCours,         // another installation or settling holds the folder: nothing was touched
    JournalRefuse,   // the journal is no regular file, is unreadable, or names what no installation
                     // of this program makes: nothing was changed, the journal stays
    Inacheve,        // a file could not be moved back or removed: the journal stays for the next time
    NonProuve,       // the journal's token or identities do not prove which moves were done, or that this
                     // program wrote it for this folder (the dossier copied, moved or restored since, an
                     // earlier version's journal or one from elsewhere): nothing was changed, the journal stays
};
// Called when a dossier is opened, under the system folder's lock: an installation cut short is
// rolled back (it had not moved every file: only the moves that the journal's identities prove
// done are undone) or finished, and the private folders it left (those without a journal too)
// leave the system folder: only the files that the installation proves it put there itself and
// unchanged are deleted, everything else is kept below a "sauvegarde_theme_<date>" folder that
// is never pruned. Only the installations' own names are acted on, never through a link; each
// step may be cut short and run again. `detail` gets the journal's path (JournalRefuse) or the file that
// failed and why (Inacheve). A lock that the file system cannot give is done without.
RetablissementTheme RetablitInstallationTheme(std::string_view repSysteme, std::string* detail = nullptr);

// Test seam: called before every file operation of an installation or its recovery (writes of
// an entry's bytes say so; each entry of a removal is one); a non-zero result is the system
// error with which the operation fails. Null: none.
enum class OperationInstallationTheme { Ecriture, Autre };
using CrochetInstallationTheme = int (*)(OperationInstallationTheme);
void FixeCrochetInstallationTheme(CrochetInstallationTheme crochet);

// "THEME" of the desktop theme's newstrcss: the archive last installed or saved.
std::string LitNomThemeEnCours(std::string_view repSysteme);
// Records the name as "THEME" in the newstrcss files of both theme folders that have one.
void EcritNomThemeEnCours(std::string_view repSysteme, std::string_view nom);

// First smartphone theme of a dossier: system\theme_mobile made from the program's model
// folder (whole tree, new dates), then its style sheets generated into system\css. False
// when the model folder does not exist.
bool CreeThemeMobile(std::string_view repModele, std::string_view repSysteme);

// Deletes a folder and everything in it without following links; read-only cleared first.
void SupprimeArbre(std::string_view repertoire);
