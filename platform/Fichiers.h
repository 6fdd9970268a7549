#pragma once
// File-system layer: the program's files and folders on POSIX.
//
// Paths in memory are 8-bit program text (Windows-1252) and may use "\" as separator (paths
// read from stored files do). Every function here takes such a path and turns it into the
// system's form at this boundary (CheminSysteme): "\" becomes "/", the bytes become UTF-8,
// and when the path does not exist as written its components are looked up ignoring case
// (the files were made on a case-insensitive file system). Names read from the system come
// back as 8-bit text (NomDepuisSysteme).
//
// Functions report failure by their result; the system error (an errno value) of the last
// failure of this layer on the calling thread is DerniereErreurFichier(). Sharing modes and
// byte-range locks of the original platform have no counterpart here.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plat {

// Attribute bits, with the values of the original platform.
inline constexpr uint32_t AttributLectureSeule = 0x01;
inline constexpr uint32_t AttributDossier = 0x10;
inline constexpr uint32_t AttributNormal = 0x80;

// errno of the last failure of this layer on this thread (left as it is by successes).
int DerniereErreurFichier();
void FixeErreurFichier(int erreur);

// "\" turned into "/"; nothing else changes.
std::string CheminNatif(std::string_view chemin);
// A path built by the program as the user is shown it (messages, labels, reports): in the
// system's own form, "/" between components and a run of separators shown as one; the 8-bit
// text otherwise unchanged. For showing only: what is stored keeps the path as built.
std::string CheminAffichage(std::string_view chemin);
// The path to hand to the system: "/" separators, UTF-8, and the case-insensitive lookup of
// every component that does not exist as written (the first match in byte order wins). The
// components that match nothing are kept as given, so a new file can be created there.
std::string CheminSysteme(std::string_view chemin);
// A name read from the system as 8-bit text (a name that is not UTF-8 keeps its bytes).
std::string NomDepuisSysteme(std::string_view nom);
// A plain file name from outside (a server's listing) that stays in the folder it is joined
// to: not empty, not "." or "..", no "/" or "\", no drive ":", no control byte.
bool EstNomFichierSimple(std::string_view nom);
// `longueur` characters drawn from `alphabet` by the system's random source: a name or a token
// that another process cannot guess.
std::string TirageAleatoire(std::string_view alphabet, size_t longueur);

// Wildcard mask of the original platform: "*" any run, "?" any one character, letters
// without regard to case. A final ".*" may also match nothing ("*.*" matches every name,
// ".htaccess.*" matches ".htaccess"), and a mask ending in "." matches names without a dot.
bool CorrespondMasque(std::string_view nom, std::string_view masque);
// `nom` against `masque`, "*" any run (no final-".*" rule). `commeLeSysteme`: "?" any one
// character and letters without regard to case, as above; otherwise every byte but "*" stands
// for itself.
bool CorrespondEtoiles(std::string_view nom, std::string_view masque, bool commeLeSysteme);
bool ContientJoker(std::string_view texte);

// Local date and time of a file.
struct DateHeure {
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0;
};
// Nanoseconds since 1970-01-01 UTC → local time.
DateHeure DateHeureLocale(int64_t nanosecondes);

struct EntreeRepertoire {
    std::string nom;                // 8-bit name, without folder
    bool dossier = false;
    bool lectureSeule = false;
    int64_t taille = 0;
    int64_t dateModification = 0;   // nanoseconds since 1970-01-01 UTC
    // What the name leads to (links followed): one real file or folder has one pair.
    uint64_t peripherique = 0;
    uint64_t inode = 0;
};

// Find-first/next: the entries of one folder that match the mask of a pattern ("dir\*.qrb").
// "." and ".." are never returned. Entries come in name order ignoring case (both names in
// upper case, then byte order; names equal so are in byte order), files and folders mixed, as
// the platform's file system lists them, whatever order the disk keeps them in.
class RechercheFichiers {
public:
    // False (error set) when the folder cannot be read or nothing matches.
    bool Premier(std::string_view motif);
    // False once every entry was given.
    bool Suivant();
    const EntreeRepertoire& Entree() const { return entrees_[indice_]; }

private:
    std::vector<EntreeRepertoire> entrees_;
    size_t indice_ = 0;
};

// Every entry of the pattern at once.
std::vector<EntreeRepertoire> ListeRepertoire(std::string_view motif);

// Names read from folders by this thread so far (listings and the lookups ignoring case): the
// measure of what a file operation costs.
uint64_t NomsDossierLus();

// Many relative paths below one folder resolved as CheminSysteme does, each folder read once
// (CheminSysteme reads a folder for every component that does not exist as written). The
// entries made below the folder meanwhile are told to it. Resolving a path costs its length:
// the folders read are kept as a tree, one step per component.
class ResolveurChemins {
public:
    // `racine`: the folder, 8-bit.
    explicit ResolveurChemins(std::string_view racine);
    // The root's system path, ended by "/".
    const std::string& Racine() const { return racine_; }
    // The system path of `relatif` ("\" or "/" separated, 8-bit), and whether it exists.
    std::string Chemin(std::string_view relatif, bool& existe);
    // Makes every missing folder of `relatif`; false (error set) when one cannot be made.
    bool CreeDossiers(std::string_view relatif);
    // Creates or empties the file `relatif` (its folder must exist), never through a link:
    // a descriptor for writing (FermeBrut), or -1 (error set).
    int OuvreEcriture(std::string_view relatif);
    // Moves the entry `relatif` to `relatifCible` below the root of `cible` (its folders made;
    // a file there is replaced, a folder there must be empty). False (error set) on failure.
    bool DeplaceVers(std::string_view relatif, ResolveurChemins& cible, std::string_view relatifCible);
    // Path components stepped through by the resolvers of this thread so far: the measure of
    // what resolving costs.
    static uint64_t ComposantsParcourus();

private:
    struct Dossier {
        bool lu = false;
        std::set<std::string> noms;                  // system names
        std::map<std::string, std::string> plies;    // 8-bit name in small letters -> first name
        std::map<std::string, std::unique_ptr<Dossier>> sousDossiers;   // looked into, by system name
    };
    // Where a path led: its system path, whether it exists, and the folder holding its last
    // component (null for the root itself) with that component's system name.
    struct Resolution {
        std::string chemin;
        bool existe = true;
        Dossier* parent = nullptr;
        std::string nom;
    };
    // `creer`: the missing folders are made on the way (false when one cannot be).
    bool Resout(std::string_view relatif, Resolution& r, bool creer);
    void Lit(Dossier& d, const std::string& dossierSysteme);
    static void Ajoute(Dossier& d, const std::string& nomSysteme);
    static void Supprime(Dossier& d, const std::string& nomSysteme);
    std::string racine_;
    Dossier arbre_;
};

// A file or folder of that path; with wildcards in the last component, anything that matches.
bool Existe(std::string_view chemin);
bool EstDossier(std::string_view chemin);
// Entry of one path (name as on disk), or nothing (error set).
std::optional<EntreeRepertoire> InfosFichier(std::string_view chemin);

// One folder level (the parent must exist); false when it exists already.
bool CreeDossier(std::string_view chemin);
// An empty folder.
bool SupprimeDossier(std::string_view chemin);
bool SupprimeFichier(std::string_view chemin);
// Copies the bytes and the permissions into a temporary file beside the target, renamed over
// it when complete (a failure leaves the old target whole). With garderDate the copy keeps
// the source's modification time.
bool CopieFichier(std::string_view source, std::string_view cible, bool garderDate);
// Renames a file or folder; fails when the target exists, unless remplace is set (the target
// file is then replaced at once, never left half-done; a read-only target is refused with
// EACCES, see FichierTemporaire). A file on another file system is copied (keeping its date)
// and then deleted.
bool Deplace(std::string_view source, std::string_view cible, bool remplace = false);
// AttributLectureSeule takes the write permissions away; any other value gives the owner
// write permission back (a normal file or a plain folder).
bool FixeAttributs(std::string_view chemin, uint32_t attributs);
// Gives the target the source's permissions.
bool CopieAttributs(std::string_view source, std::string_view cible);
bool FixeDateModification(std::string_view chemin, int64_t nanosecondes);

// Descriptors for the file classes of the base library; modes: 1 read, 2 write, 3 both.
// An existing file only (never created nor truncated); a folder is refused.
int OuvreBrut(std::string_view chemin, int mode);
// Creates or truncates the file for writing.
int CreeBrut(std::string_view chemin);
// Bytes read (0 at the end) or -1.
int64_t LitBrut(int fd, void* tampon, size_t nombre);
// Writes everything unless the system refuses: the bytes written, or -1 when none were.
int64_t EcritBrut(int fd, const void* tampon, size_t nombre);
// Origin 0 start, 1 current, 2 end; the new position or -1.
int64_t PositionneBrut(int fd, int64_t distance, int origine);
bool SynchroniseBrut(int fd);
bool FermeBrut(int fd);
// Modification time of an open file (nanoseconds), or -1.
int64_t DateModificationBrut(int fd);

// A file written beside its target and renamed over it once complete: the target is either
// left as it was or replaced whole. An existing target is replaced only where writing it in
// place would be allowed: one without its owner's write permission (the read-only attribute,
// binding every user) or not writable by this process is refused with EACCES, both at
// creation and at validation; a folder is refused with EISDIR.
// The temporary file's name is one that the program folder's key proves (NomTemporaireProuve),
// so that a later run can tell it from any other file and remove it when a kill left it behind
// (SupprimeTemporairesAbandonnes, NettoyageTemporaires.h). Without a key it is "." + the
// target's name + ".tmp-" and six letters or digits, a name nothing removes.
class FichierTemporaire {
public:
    // Creates the temporary file (read and write, its owner's only) in the target's folder;
    // Descripteur() < 0 when that fails (error set).
    explicit FichierTemporaire(std::string_view cible);
    ~FichierTemporaire();   // abandons when not validated
    FichierTemporaire(const FichierTemporaire&) = delete;
    FichierTemporaire& operator=(const FichierTemporaire&) = delete;

    int Descripteur() const { return fd_; }
    // System paths of the target and of the temporary file.
    const std::string& CibleSysteme() const { return cible_; }
    const std::string& TemporaireSysteme() const { return temporaire_; }
    // Permission bits given at validation in place of the target's.
    void FixePermissions(uint32_t mode) { permissions_ = mode; }
    // Flushes to disk, closes, gives the file the target's permissions (a new target the
    // default ones) and renames it over the target. False (error set) leaves the target whole.
    bool Valide();
    // Valide without the rename: the file, complete, waits under its temporary name for the
    // caller to rename it. False (error set) when it was abandoned.
    bool Prepare();
    // Leaves the temporary file's name to the caller: the object no longer removes it.
    void Garde() { temporaire_.clear(); }
    // Closes and removes the temporary file.
    void Abandonne();

private:
    std::string cible_;
    std::string temporaire_;
    int fd_ = -1;
    std::optional<uint32_t> permissions_;
};

// The system clock in nanoseconds since 1970, as the file dates are.
int64_t MaintenantFichiers();

// Bytes pushed into a descriptor through a buffer of 64 KiB (taken at the first short piece);
// a piece longer than the buffer is written at once. After a refused write the rest is
// dropped and Termine() is false (error set).
class EcritureTamponnee {
public:
    explicit EcritureTamponnee(int fd) : fd_(fd) {}
    EcritureTamponnee(const EcritureTamponnee&) = delete;
    EcritureTamponnee& operator=(const EcritureTamponnee&) = delete;

    // Each piece written to the descriptor is shown to `vu` too, in order, once written (null:
    // none): what the file holds is known as it is written, without reading it again.
    void Observe(void (*vu)(std::string_view piece, void* contexte), void* contexte)
    {
        vu_ = vu;
        contexteVu_ = contexte;
    }

    void Ajoute(std::string_view octets)
    {
        if (!octets.empty() && octets.size() <= Capacite - plein_ && tampon_) {
            std::memcpy(tampon_.get() + plein_, octets.data(), octets.size());
            plein_ += octets.size();
        } else {
            AjouteLent(octets);
        }
    }
    // Writes what the buffer holds: true when every write went through.
    bool Termine();

private:
    static constexpr size_t Capacite = 65536;
    void AjouteLent(std::string_view octets);
    void Verse();

    int fd_;
    std::unique_ptr<char[]> tampon_;
    size_t plein_ = 0;
    bool ok_ = true;
    void (*vu_)(std::string_view, void*) = nullptr;
    void* contexteVu_ = nullptr;
};

// A writer `ecrit(e)` passed as a function and its context (ContexteEcriture(ecrit)) to the
// functions that take them.
template <class F>
void AppelleEcriture(EcritureTamponnee& e, void* ecrit)
{
    (*static_cast<std::remove_reference_t<F>*>(ecrit))(e);
}
template <class F>
void* ContexteEcriture(F& ecrit)
{
    return const_cast<void*>(static_cast<const void*>(&ecrit));
}

// Writes a whole file through a FichierTemporaire (made, written, flushed, renamed over the
// target; false with the error set leaves the target whole). `ecrit(e)` pushes the bytes into e.
bool EcritFichierAtomique(std::string_view chemin, void (*ecrit)(EcritureTamponnee&, void*), void* contexte);
template <class F>
bool EcritFichierAtomique(std::string_view chemin, F&& ecrit)
    requires std::is_invocable_v<F&, EcritureTamponnee&>
{
    return EcritFichierAtomique(chemin, &AppelleEcriture<F>, ContexteEcriture(ecrit));
}
// The same with the whole text.
bool EcritFichierAtomique(std::string_view chemin, std::string_view contenu);
// The system error `erreur` (an errno value) as a short French text for the messages, 8-bit
// ("fichier ou dossier introuvable"…); an error of no French text as "erreur système n° <n>".
// Never the system's own (English) text.
std::string RaisonSysteme(int erreur);
// Why writing `chemin` failed with the system error `erreur`, as a short French text for the
// messages: "disque plein" (no space or quota left), "fichier en lecture seule" (the file is
// refused), "dossier en lecture seule" (its folder or file system is refused), else
// RaisonSysteme; empty for 0.
std::string RaisonEchecEcriture(std::string_view chemin, int erreur);
// `chemin` (as CheminAffichage shows it) followed by " (reason)" of the calling thread's last
// file error, for the messages "... impossible dans %s"; the path alone where no error is known.
std::string CheminEtRaisonEchec(std::string_view chemin);
// A folder of the process's own for temporary files, made in `parent` under `prefixe` and a
// name no other process holds, readable by its owner only (0700); removed with everything in it
// when the object goes.
class RepertoireTemporairePrive {
public:
    RepertoireTemporairePrive(std::string_view parent, std::string_view prefixe);
    ~RepertoireTemporairePrive();
    RepertoireTemporairePrive(const RepertoireTemporairePrive&) = delete;
    RepertoireTemporairePrive& operator=(const RepertoireTemporairePrive&) = delete;

    // 8-bit path without a final separator; empty when the folder could not be made (error set).
    const std::string& Chemin() const { return chemin_; }

private:
    std::string chemin_;
    std::string systeme_;
};

// The whole file; nothing (error set) when it cannot be read.
std::optional<std::string> LitFichierEntier(std::string_view chemin);
// The same into new memory of `tampon` that is not cleared beforehand (its bytes past the
// file's are undefined): the file's size, or nothing (error set).
std::optional<size_t> LitFichierDans(std::string_view chemin, std::unique_ptr<char[]>& tampon);

// The program folder (models, plug-ins, themes, the settings and password files): the folder
// named by the environment variable VANTORTOOL_HOME when it is set, else the folder of the
// running executable. 8-bit text, without a final separator.
std::string RepertoireProgramme();
// The folder of the running executable, whatever VANTORTOOL_HOME says. 8-bit text, without a
// final separator.
std::string RepertoireExecutable();

// How many of `nom`'s first `n` bytes at most a cut name keeps, never ending inside a UTF-8
// sequence (a name cut to fit the system's limit in bytes).
size_t LongueurCoupeeUtf8(std::string_view nom, size_t n);
// The 32-bit FNV-1a print of `octets` as 8 lowercase hex digits: what tells apart names cut alike.
std::string EmpreinteHexa(std::string_view octets);
// `nom` when it has at most `octets` bytes; else its first bytes (LongueurCoupeeUtf8), "~" and
// its EmpreinteHexa, `octets` bytes at most: a name cut to leave room within the system's limit.
std::string NomCoupe(std::string_view nom, size_t octets);
// The most bytes of a file name.
inline constexpr size_t OctetsNomFichierMax = 255;

} // namespace plat
