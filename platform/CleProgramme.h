#pragma once
// A secret of the program folder, and the prints it keys: what lets the program prove that a
// name it meets (a temporary file beside a saved file, a hidden upload on a server) is one it
// made, where a name anyone can compute would prove nothing.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace plat {

// The name of the key's file in its folder.
inline constexpr std::string_view NomFichierCle = "cle-programme";
// The key's length in bytes.
inline constexpr size_t LongueurCle = 32;

// The key kept in `dossier`, made there with the system's random source when it is missing or
// a regular file of another size (a key cut short): LongueurCle bytes in a file only its owner
// may read, written under the folder's lock (VerrouProgramme) and put in place in one step, a
// link never followed. Nothing (error set) when it can be neither read nor made, or when what
// bears its name is a folder, a link, another kind of file or one this user may not read: that
// is never touched. Callers then make no name they would have to prove later.
std::optional<std::string> CleDuDossier(std::string_view dossier);

// Why `dossier` has no key, in French: what stands at the key's name (`cause`) and what the user
// can do about it (`remede`); both empty when the key can be had.
struct RaisonSansCle {
    std::string cause;
    std::string remede;
};
RaisonSansCle RaisonCleAbsente(std::string_view dossier);
// Why the key of `dossier`, a file that bears its name, could not be read with the system error
// `erreur`, and what to do: a refused permission says that this account may not read it (never
// that it is read-only: a key is only ever read), and sends the user to a program folder of
// their own; any other error is named (RaisonSysteme) and sends them to the disk.
RaisonSansCle RaisonCleIllisible(std::string_view dossier, int erreur);

// How long VerrouProgramme waits for another holder.
inline constexpr std::chrono::seconds DelaiVerrouProgramme{30};
// The lock of a program folder, taken on the folder itself (flock on a descriptor of it: no file
// made, and held in a folder this user may not write too): one holder at a time, across
// processes and threads; a thread that holds it already takes it again at once. What keeps the
// key's making, the grouped saves and their settling, and the readings of files saved together
// from running two at once. Waits at most DelaiVerrouProgramme; a wait longer than
// DelaiAnnonceAttente is said in the window and kept drawn (ServiceAttenteProgramme), and may be
// stopped by the user when `annulable`. Not held (error set) when the folder cannot be opened,
// the wait ran out (EWOULDBLOCK) or the user stopped it (ECANCELED). Released when destroyed.
class VerrouProgramme {
public:
    explicit VerrouProgramme(std::string_view dossier, bool annulable = false);   // 8-bit path
    ~VerrouProgramme();
    VerrouProgramme(const VerrouProgramme&) = delete;
    VerrouProgramme& operator=(const VerrouProgramme&) = delete;
    bool Tenu() const { return tenu_; }

private:
    bool Attend(std::string_view dossier, bool annulable);
    std::string dossier_;
    int fd_ = -1;
    bool tenu_ = false;
};
// Test seam: the longest wait of VerrouProgramme (DelaiVerrouProgramme when zero).
void FixeDelaiVerrouProgramme(std::chrono::milliseconds delai);

// A lock that one process at a time holds on a folder (a lock file of the folder, made when
// missing), released when destroyed: what keeps two uploads of the same program folder from
// setting aside each other's copies. Taken at once or not at all: it never waits.
class VerrouDossier {
public:
    explicit VerrouDossier(std::string_view dossier);
    ~VerrouDossier();
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;
    bool Tenu() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The first `chiffres` (at most 64) lowercase hex digits of HMAC-SHA256(cle, texte).
std::string EmpreinteCle(std::string_view cle, std::string_view texte, size_t chiffres);

// The print of a content: the 64 lowercase hex digits of its SHA-256, fed piece by piece. What
// tells a file by what it holds, wherever it went (another folder, device or file system).
class EmpreinteContenu {
public:
    EmpreinteContenu();
    ~EmpreinteContenu();
    EmpreinteContenu(const EmpreinteContenu&) = delete;
    EmpreinteContenu& operator=(const EmpreinteContenu&) = delete;
    void Ajoute(std::string_view octets);
    // The print of all that was added; empty when it could not be computed.
    std::string Fin();

private:
    evp_md_ctx_st* contexte_;
};
// The print of the entry `nom` (a system name) of the folder open as `dossier` when it is a
// regular file of `taille` bytes, read once through one descriptor, a link never followed and no
// more than `taille` + 1 bytes read; empty when it is not (missing, a link, another kind or size);
// nothing (error set) when it cannot be opened or read.
std::optional<std::string> EmpreinteFichier(int dossier, const std::string& nom, int64_t taille);

// The key of the program folder (CleDuDossier of RepertoireProgramme()), kept by the process
// once had; nothing (error set) while it can be had neither way.
std::optional<std::string> CleDuProgramme();

// What ends a name that a key proves: random letters or digits, "-", hexadecimal digits.
inline constexpr size_t LettresNomProuve = 8;
inline constexpr size_t ChiffresNomProuve = 16;
// A new name that the key `cle` proves the program made: `debut`, LettresNomProuve random
// letters or digits, "-" and the first ChiffresNomProuve digits of EmpreinteCle of all that
// precedes them.
std::string NomProuve(std::string_view cle, std::string_view debut);
// The start (`debut`) of `nom` when it is such a name of the key `cle`; nothing otherwise.
std::optional<std::string_view> DebutNomProuve(std::string_view cle, std::string_view nom);

// What stands between a file's name and the end of its temporary names.
inline constexpr std::string_view MarqueTemporaire = ".tmp-";
// The name of a new temporary file beside the file named `nom` (its system name): NomProuve of
// "." + `nom` + ".tmp-" by the program folder's key, `nom` cut (NomCoupe) for the whole to stay
// within a file name's bytes. Nothing when the program folder has no key: no later run could
// prove such a name.
std::optional<std::string> NomTemporaireProuve(std::string_view nom);
// True when `nom` is a name that NomTemporaireProuve gives with the program folder's key, for
// the file named `cible` when one is given.
bool EstNomTemporaireProuve(std::string_view nom, std::string_view cible = {});

} // namespace plat
