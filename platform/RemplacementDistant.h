#pragma once
// Uploading a file in place of a remote file, written once for every client (FTP, SFTP), each
// over its own commands (TransportRemplacement): EnvoieRemplacant learns first, with an empty
// temporary file, whether the folder renames at all (the data then goes straight under its name
// where it does not, sent once); otherwise the data goes to a temporary name beside the final
// one (NomTemporaireEnvoi: one name per remote name, so that what an account that may not
// delete leaves never piles up; one found holding data, which a rename without reply may still
// move, is never written: another name serves), and RemplaceDistant puts it in place: the rename over the final
// name and, on a server that refuses to rename over an existing file, the deletion of the old
// file first, or where that deletion is refused and the old file stands, the upload straight
// under its name. What a connection learns holds for the folder it learnt it in (SavoirDossier).
//
// Only a reply is a fact. A command that timed out, was cut by a stop or lost its connection
// (SansReponse) has an unknown outcome that may still be carried out later; what the server is
// seen to hold afterwards is a snapshot of a moment, never a refusal. So:
// - the old file is deleted only after a rename refused by an explicit reply, only when the
//   temporary file is seen whole (its size is the size sent) and a file holds the final name, and
//   only once a rename is known to succeed on the connection: until then the temporary file is
//   first renamed to another free name, which then holds it;
// - renames refused whatever the target (that rename refused too, or a rename onto a free final
//   name refused to the last try) are never followed by a deletion: the local file is uploaded
//   again straight under the final name (overwriting, not in one step), then the temporary file
//   is removed; when that upload fails the temporary file stays whole;
// - once a deletion was sent without a refusal in reply, the temporary file is never removed;
// - once a rename of the temporary file got no reply (it may still move it), the temporary file
//   is neither written, emptied nor removed: it stays whole and named;
// - after a stop no deletion is sent, but once the deletion got its reply (none may land later)
//   one rename still goes when no file holds the final name: the old file is not left missing;
// - the temporary file is removed only when no deletion may land and the final name is seen to
//   hold the old file or a folder (or, stopped before the first rename, nothing was touched), or
//   once the upload under the final name was done; where the server refuses that removal, the
//   temporary file is overwritten with an empty upload (RetireTemporaireEnvoi);
// - a rename refused while no file holds the final name is tried again, EssaisRenommageEnvoi
//   times in all;
// - after an explicit refusal the two names alone are looked at (their cost does not depend on
//   the folder's size); the folder's listing serves after a command without reply;
// - every report sentence is true of what the server holds afterwards.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Renames of a whole upload tried in each phase (before and after the deletion of the old file),
// and the pause between two.
inline constexpr int EssaisRenommageEnvoi = 3;
inline constexpr int PauseRenommageEnvoiMs = 500;

// What a command got from the server.
enum class ReponseDistante {
    Faite,        // a positive reply
    Refusee,      // an explicit refusal
    SansReponse,  // time-out, stop, lost or missing connection: its outcome is unknown
};

struct IssueCommande {
    ReponseDistante reponse = ReponseDistante::SansReponse;
    // For the report (8-bit text): the server's refusal as it answered ("550 Rename refused."),
    // or why no reply came.
    std::string raison;
    // Refused by the client itself: the temporary name holds data this connection did not write
    // there (VideTemporaire, EnvoieTemporaire), nothing written.
    bool occupee = false;
};

// What a connection has learnt of its server's renames.
enum class RenommagesServeur {
    Inconnus,
    Possibles,  // a rename succeeded
    Refuses,    // refused whatever the target
};

enum class Permission { Inconnue, Accordee, Refusee };

// What a connection learnt, from the server's replies, in one folder (forgotten with the
// connection; another folder starts unknown).
struct SavoirDossier {
    RenommagesServeur renommages = RenommagesServeur::Inconnus;
    // The deletion of a file this connection made.
    Permission suppressions = Permission::Inconnue;
    // A rename onto an existing file (refused: the server renames onto free names only).
    Permission ecrasements = Permission::Inconnue;
    bool operator==(const SavoirDossier&) const = default;
};

// Whether files go straight under their name in a folder so known: renames refused, or a file
// can neither be renamed over nor deleted.
bool EnvoiDirectSeul(const SavoirDossier& savoir);

// What the server shows under one name.
struct VueNom {
    enum class Genre {
        Absent,
        Fichier,   // a plain file
        Dossier,
        Inconnu,   // not seen, or not told apart (a link, another kind, a name in another case)
    };
    Genre genre = Genre::Inconnu;
    long long taille = -1;  // of a file; -1: not given (the name then decides nothing)
};

struct EntreeVue {
    std::string nom;
    VueNom vue;
};

// Whether `nom` may be written or deleted as a file of a remote folder (FTP or SFTP): not
// empty, not "." or "..", without "/", "\", NUL, CR or LF.
bool EstNomDistantSur(std::string_view nom);
// `nom` for a message: its control bytes shown as "?".
std::string NomDistantLisible(std::string_view nom);

// The name an upload of `nom` is written under until it is whole: hidden, beside the final one,
// the same for every upload of `nom`, and matching none of the masks of the copies: "." then the
// name, "." and 8 hexadecimal digits that depend on the whole name, ".part". It holds at most 255
// bytes: the name is cut to its first 240 bytes, never inside a UTF-8 sequence (give the name in
// the server's encoding).
std::string NomTemporaireEnvoi(std::string_view nom);
// Another name of that shape, with 8 random digits (never NomTemporaireEnvoi's).
std::string NomSondeEnvoi(std::string_view nom);

// A name decides only when told apart, a file only with its size.
bool Lisible(const VueNom& vue);

// Whether two names differ only in the letter case of their ASCII letters.
bool MemeNomSansCasse(std::string_view a, std::string_view b);
// What a folder's listing shows under `nom`: the entry of that exact name; when only a name that
// differs in letter case is listed, Inconnu (a server that ignores case holds the file under
// it); otherwise Absent.
VueNom VueDansListe(const std::vector<EntreeVue>& entrees, std::string_view nom);

// A client's commands on the folder of the upload (names in the server's bytes).
class TransportRemplacement {
public:
    virtual ~TransportRemplacement() = default;
    virtual IssueCommande Renomme(const std::string& temporaire, const std::string& nom) = 0;
    virtual IssueCommande Supprime(const std::string& nom) = 0;
    // One name, without a listing (a stat; SIZE or MLST over FTP).
    virtual VueNom Regarde(const std::string& nom) = 0;
    // Two names at once: one Regarde each, or where the client's looks are listings, one listing.
    virtual void RegardeNoms(const std::string& a, const std::string& b, VueNom& vueA, VueNom& vueB)
    {
        vueA = Regarde(a);
        vueB = Lisible(vueA) ? Regarde(b) : VueNom{};
    }
    // Whether the temporary name `temporaire` may hold data written before (an upload whose
    // rename got no reply, which may still move it): such a name is never written, another one
    // serves. A client whose writes under a temporary name refuse it themselves
    // (IssueCommande::occupee) may answer Absent without asking.
    virtual VueNom RegardeTemporaire(const std::string& temporaire) { return Regarde(temporaire); }
    // The folder's listing, for the two names; false when it could not be read whole.
    virtual bool Liste(const std::string& temporaire, const std::string& nom, VueNom& vueTemporaire,
                       VueNom& vueNom) = 0;
    // Removes the temporary file (after a stop too, when the client can).
    virtual IssueCommande RetireTemporaire(const std::string& temporaire) = 0;
    // Overwrites (or makes) the temporary file with an empty upload (after a stop too, when the
    // client can).
    virtual IssueCommande VideTemporaire(const std::string& temporaire) = 0;
    // Uploads the local file's data under `temporaire` (overwriting it), with the client's
    // progress: done once the server took it whole, `envoyes` its bytes. A refusal's or a failure's
    // `raison` is the client's sentence (a full disk, a refusal, with the server's reply).
    virtual IssueCommande EnvoieTemporaire(const std::string& temporaire, long long& envoyes) = 0;
    virtual bool ArretDemande() const = 0;
    // Waits, ended early by a stop.
    virtual void Pause(int ms) = 0;
    // How a stop is named in the report ("Transfert annulé").
    virtual std::string RaisonArret() const = 0;
    // What the client's connection knows of the upload's folder (forgotten with the
    // connection), and what it learnt there.
    virtual SavoirDossier Savoir() const = 0;
    virtual void Apprend(const SavoirDossier& savoir) = 0;
    // The temporary name of `nom` (NomTemporaireEnvoi of the name in the server's bytes).
    virtual std::string NomTemporaire(const std::string& nom) { return NomTemporaireEnvoi(nom); }
    // A fresh name beside `nom`, other than its temporary name (NomSondeEnvoi, in the server's
    // bytes).
    virtual std::string AutreTemporaire(const std::string& nom) = 0;
    // Uploads the local file again, straight under `nom` (overwriting it): done once the server
    // took it whole.
    virtual IssueCommande EnvoieDirect(const std::string& nom) = 0;
};

// What became of a temporary upload that had to go.
enum class FinTemporaire {
    Effacee,  // removed, or seen gone
    Videe,    // its removal refused: overwritten with an empty upload, it stays, empty
    Restee,   // it may stay, whole or in part
};

// Removes the temporary upload `temporaire`, a name made for this upload (never another file).
// Where the server refuses and the name holds a file, overwrites it with an empty upload (the
// account may write: it made that file), so that none of the upload's bytes stay readable under
// a name the web server may serve.
FinTemporaire RetireTemporaireEnvoi(TransportRemplacement& transport, const std::string& temporaire);

// What was done so far in the delete-rename window, and what the server answered and shows.
struct EtatRemplacement {
    long long taille = 0;  // bytes sent under the temporary name
    bool arret = false;
    std::string raisonArret;
    int renommages = 0;               // renames sent in the current phase
    IssueCommande renommage;          // the last one's answer (when renommages > 0)
    bool renommageApresArret = false; // a rename was sent after the stop
    bool suppressionEnvoyee = false;  // the deletion of the old file (sent once at most)
    IssueCommande suppression;
    bool retraitEnvoye = false;       // the removal of the temporary file (RetireTemporaireEnvoi)
    FinTemporaire retrait = FinTemporaire::Restee;
    // A look at the two names since the last command: `lisible` false when it could not be made.
    bool regarde = false;
    bool lisible = false;
    VueNom temporaire, final;
    SavoirDossier savoir;
    // A rename of the temporary file got no reply: it may still move it.
    bool renommageSansReponse = false;
    // The rename of the temporary file to another free name (`nomSonde`, as the report shows
    // it), which tells whether renames work; once done that name holds the upload.
    bool sondeEnvoyee = false;
    IssueCommande sonde;
    std::string nomSonde;
    // The upload again under the final name, renames being refused.
    bool directEnvoye = false;
    IssueCommande direct;
};

enum class EtapeRemplacement {
    Fini,
    Renommer,
    Supprimer,          // the old file
    Regarder,           // the two names, one by one
    Lister,             // the folder, for the two names
    RetirerTemporaire,  // or, refused, emptied
    Sonder,             // the temporary file renamed to another free name
    EnvoyerDirect,      // the local file uploaded under the final name
};

struct DecisionRemplacement {
    EtapeRemplacement etape = EtapeRemplacement::Fini;
    bool enPlace = false;  // Fini: the upload holds the final name
    // Fini and not in place: why, then what the server holds (8-bit text). In place: empty, or
    // a note when the file was uploaded under its name, not in one step.
    std::string message;
};

// The next step from what was answered and seen. `temporaire`, `nom`: the names as the report
// shows them.
DecisionRemplacement DecideRemplacement(const EtatRemplacement& etat, const std::string& temporaire,
                                        const std::string& nom);

struct IssueRemplacement {
    bool enPlace = false;
    // Not in place: why, then what the server holds. In place: empty, or a note when the file
    // was uploaded under its name, not in one step.
    std::string message;
};

// Puts the whole upload `temporaire` (`taille` bytes) in place of `nom`, as DecideRemplacement
// leads, over `transport`.
IssueRemplacement RemplaceDistant(TransportRemplacement& transport, const std::string& temporaire,
                                  const std::string& nom, long long taille);

// Uploads the client's local file in place of `nom` in the transport's folder: straight under
// its name where the folder is known to allow nothing else (EnvoiDirectSeul); otherwise, while
// the folder's renames are unknown, an empty file under the temporary name is renamed to another
// free name and back (or removed) to learn them before any data is sent; then the data goes under
// the temporary name and RemplaceDistant puts it in place. A failed upload removes its temporary
// file (or, refused, empties it).
IssueRemplacement EnvoieRemplacant(TransportRemplacement& transport, const std::string& nom);

// The end of an upload made straight under `nom` (no temporary file: the folder is known to
// allow nothing else, `savoir`), from its outcome `envoi`.
IssueRemplacement FinEnvoiDirect(const IssueCommande& envoi, const std::string& nom, const SavoirDossier& savoir);


} // namespace plat
