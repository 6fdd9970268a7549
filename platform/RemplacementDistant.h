#pragma once
// Uploading a file in place of a remote file, written once for every client (FTP, SFTP), each
// over its own commands (TransportRemplacement).
//
// Only a reply is a fact: a command that timed out, was cut by a stop or lost its connection may
// still be carried out later, even after another publication, and what the server shows
// afterwards proves nothing about it. So the rule sends no command whose late effect could take a
// file away: it never deletes nor renames the remote file itself. What it does in a folder
// depends on what the connection learnt there (ModeDossier), from a trial with two empty files
// before any data is sent:
// - Remplace: the server renames a file over an existing one. The data goes to a fresh hidden
//   name (NomCopie: random, proven by a print keyed by the program folder's key, never computable
//   from the file's name, never written by two uploads), then is renamed over the file: done, it
//   is in place in one step. A rename without reply may still land, so the copy is renamed away
//   to another fresh name ("re-keyed"): done, the late rename can no longer find its source and
//   the rename over the file is tried again from the new name; refused, and the copy is seen
//   gone, the late rename has landed (or the copy was removed): the file kept its old content or
//   got the new one and nothing more can change it; otherwise the report says the file may still
//   get this upload's content later, even after another publication. A copy an earlier upload
//   left (a name proven to be this program's) is removed or re-keyed before the rename, so that
//   a late rename of it never replaces a newer file. A copy gone at its rename (a publication
//   from a copy of the program folder, running at once, took it for such a one) proves nothing of
//   the server: a new copy is sent, a few times (EssaisCopie).
// - Direct: the server renames nothing over an existing file, or refuses hidden files: the data
//   goes straight under the file's name, not in one step (a cut upload can leave it incomplete,
//   and the report says so).
// Every sentence of the report is made from what the upload knows the server holds
// (IssueRemplacement): what the file may hold, whether that may still change, and every hidden
// name left behind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Renames over the file tried (first try included), while each one gets no reply and the copy can
// be re-keyed.
inline constexpr int EssaisRenommageEnvoi = 3;
// Trials of a folder made (first included) while each one's rename is refused because its source
// went (taken by another trial under the same names: one program folder publishing twice at once).
inline constexpr int EssaisDossier = 3;
// Copies of one upload sent (first included) while each one is gone at its rename (taken by a
// publication from a copy of the program folder running at once).
inline constexpr int EssaisCopie = 3;

// What a command got from the server.
enum class ReponseDistante {
    Faite,        // a positive reply
    Refusee,      // an explicit refusal: the command did nothing
    SansReponse,  // time-out, stop, lost or missing connection: its outcome is unknown
};

struct IssueCommande {
    ReponseDistante reponse = ReponseDistante::SansReponse;
    // For the report (8-bit text): the server's refusal as it answered ("550 Rename refused."),
    // or why no reply came.
    std::string raison;
    // A refused write, refused before any byte was written: the name was not touched.
    bool avantDonnees = false;
    // A refused exclusive write: the name exists.
    bool occupee = false;
    // A refused write: the server said its disk is full or the quota exceeded.
    bool disquePlein = false;
    // A refused write whose refusal may come from a full disk (said so, or a plain failure that
    // may stand for it).
    bool pleinPossible = false;
    // A refusal that proves the name (a rename's source) does not exist: the server said so
    // (SFTP's no such file), or, where its refusal does not say why (FTP's 550), a look at the
    // name after it showed it absent (the rule looks itself after a refused rename).
    bool introuvable = false;
};

// What a connection does in one folder, as learnt there.
enum class ModeDossier {
    Inconnu,
    Remplace,  // copies renamed over the file
    Direct,    // the data straight under the file's name
};

// What a connection knows of one folder (forgotten with the connection).
struct SavoirDossier {
    ModeDossier mode = ModeDossier::Inconnu;
    // Direct: why (8-bit text, for the report).
    std::string pourquoiDirect;
    // The folder was listed for the copies earlier uploads left; those not dealt with yet.
    bool restesCherches = false;
    std::vector<std::string> restes;
    // That listing did not show a name the folder held: it shows no hidden file, or not all.
    bool listeIncomplete = false;
    // A report of this connection said that the copies earlier uploads left in the folder could
    // not be looked for: the reports that follow do not say it again.
    bool restesNonCherchesDits = false;
};

// What the server shows under one name.
struct VueNom {
    enum class Genre {
        Absent,
        Fichier,
        Dossier,
        Inconnu,  // not seen, or not told apart
    };
    Genre genre = Genre::Inconnu;
    long long taille = -1;
};

// Whether `nom` may be written or deleted as a file of a remote folder (FTP or SFTP): not
// empty, not "." or "..", without "/", "\", NUL, CR or LF.
bool EstNomDistantSur(std::string_view nom);
// `nom` for a message: its control bytes shown as "?".
std::string NomDistantLisible(std::string_view nom);
// Whether two names differ only in the letter case of their ASCII letters.
bool MemeNomSansCasse(std::string_view a, std::string_view b);

// The hidden names the rule makes (in the server's bytes). "." then the name (cut to its first
// 230 bytes, never inside a UTF-8 sequence), "." and 24 hexadecimal digits, ".part": at most 255
// bytes, matching none of the masks of the copies. The digits are 12 drawn at random
// (`hasard`) and 12 of a print of the kind, the cut name and those drawn, keyed by `cle`: only
// the program folder holding the key can make or recognise them. Without a key, 24 random digits
// (such a name is never recognised later).
//   NomCopie: a copy of an upload of `nom`.
std::string NomCopie(std::string_view nom, std::string_view hasard, const std::optional<std::string>& cle);
// Where a copy of `nom` is set aside, emptied, where it cannot be removed: one name a file (its
// digits those of no draw), never renamed over a file.
std::string NomReste(std::string_view nom, const std::optional<std::string>& cle);
// The two names of the trial of a folder (`n` 1 or 2): the same for every trial made with `cle`,
// so that what trials leave on an account that may not delete never piles up; beginning with
// ".~", they sort after the copies of every file whose name begins with an ASCII character
// other than "~".
std::string NomEssai(int n, const std::optional<std::string>& cle);
// Whether `nom` is a copy of an upload of the file `fichier` made with `cle`.
bool EstCopieDe(std::string_view nom, std::string_view fichier, const std::optional<std::string>& cle);

// A client's commands in the folder of the upload (names as the rule gives them).
class TransportRemplacement {
public:
    virtual ~TransportRemplacement() = default;
    // Writes the local file's data under `nom`, or nothing with `vide`, overwriting it; with
    // `exclusif`, only when no such name exists (occupee otherwise), where the client can ask
    // that (otherwise as a plain write). `envoyes`: the bytes the server took. Done once the
    // server took them all.
    virtual IssueCommande Ecrit(const std::string& nom, bool vide, bool exclusif, long long& envoyes) = 0;
    // Renames `de` to `vers`, over a file `vers` in one step where the server can.
    virtual IssueCommande Renomme(const std::string& de, const std::string& vers) = 0;
    virtual IssueCommande Supprime(const std::string& nom) = 0;
    // One name, without a listing where the client can. A hidden name (beginning with ".") is seen
    // only by a look at that one name (stat, MLST, SIZE): where the client could only read the
    // listing, which many servers give without hidden files, Inconnu.
    virtual VueNom Regarde(const std::string& nom) = 0;
    // The names of the folder's files; false when the listing could not be read whole.
    virtual bool Liste(std::vector<std::string>& noms) = 0;
    // The same, asking the server for the hidden names too, where the client has a way to ask
    // (FTP's "LIST -a"): false where it has none, or the listing could not be read whole.
    virtual bool ListeAvecCaches(std::vector<std::string>&) { return false; }
    virtual bool ArretDemande() const = 0;
    // How a stop is named in the report ("Transfert annulé").
    virtual std::string RaisonArret() const = 0;
    // What the connection knows of the upload's folder.
    virtual SavoirDossier& Savoir() = 0;
    // The program folder's key (nothing: no name made will be proven later).
    virtual const std::optional<std::string>& Cle() const = 0;
    // Whether the copies earlier uploads left may be dealt with: no other upload of this program
    // folder runs at once.
    virtual bool NettoyagePermis() = 0;
    // `chiffres` hexadecimal digits from the system's random source.
    virtual std::string Tirage(size_t chiffres);
    // A name made by the rule, in the server's bytes, and back (a client whose server speaks
    // UTF-8 converts).
    virtual std::string VersServeur(const std::string& nom) const { return nom; }
    virtual std::string DepuisServeur(const std::string& nom) const { return nom; }
};

// What a remote name may hold once every effect of the upload has landed (bits).
enum Contenu : unsigned {
    ContenuAncien = 1,   // what it held before (maybe nothing)
    ContenuNouveau = 2,  // the upload, whole
    ContenuPartiel = 4,  // part of the upload
    ContenuVide = 8,     // an empty file
};

// A hidden name the upload leaves (or may leave) on the server.
struct NomLaisse {
    std::string nom;
    // ContenuNouveau, ContenuPartiel, ContenuVide bits; ContenuAncien: an earlier upload's copy.
    unsigned contenu = 0;
    bool certain = false;  // it stays for sure (else: it may stay)
    bool operator==(const NomLaisse&) const = default;
};

struct IssueRemplacement {
    // The file holds the upload, whole: from this upload's answered rename, or a whole upload
    // straight under its name.
    bool enPlace = false;
    unsigned final = ContenuAncien;
    // The file may still change after this upload, even after another publication: a command
    // without reply (`tardifDe`: the copy whose rename it is, or empty for an upload straight
    // under the name) may still land, and give it ContenuNouveau (or ContenuPartiel).
    bool tardif = false;
    std::string tardifDe;
    // A copy an earlier upload left could not be dealt with: its rename, if the server still
    // carries it out, replaces the file with that earlier upload.
    std::vector<std::string> anciensEnSuspens;
    // The copies earlier uploads may have left could not be looked for (the folder's listing
    // failed, or another upload of this program folder runs): one of their renames without reply
    // may still replace the file.
    bool restesNonCherches = false;
    // An earlier report of the same folder and connection said so already: this one does not.
    bool restesNonCherchesDits = false;
    // Placed straight under its name (in place: not in one step).
    bool direct = false;
    std::string pourquoiDirect;
    std::vector<NomLaisse> laisses;
    // Not in place: why (8-bit text).
    std::string raison;
    // The report (8-bit text): empty when in place in one step with nothing to add.
    std::string message;
};

// The deletion of the remote file before its upload (the folder emptied first).
enum class Effacement {
    Aucun,
    Fait,        // answered: its old content is nothing
    SansReponse, // unanswered: it may still be carried out, even after the upload
};

// What a deletion of the file before its upload did, from the server's answer to it.
inline Effacement EffacementSelon(ReponseDistante reponse)
{
    return reponse == ReponseDistante::Faite         ? Effacement::Fait
           : reponse == ReponseDistante::SansReponse ? Effacement::SansReponse
                                                     : Effacement::Aucun;
}

// The same from the whole answer: a deletion refused because the name does not exist has done
// what it was for (another client deleted it first).
inline Effacement EffacementSelon(const IssueCommande& issue)
{
    return issue.reponse == ReponseDistante::Refusee && issue.introuvable ? Effacement::Fait
                                                                          : EffacementSelon(issue.reponse);
}

// The report of an upload of `nom` as the rule ended it, the file deleted before as `effacement`.
std::string PhraseRemplacement(const IssueRemplacement& issue, const std::string& nom,
                               Effacement effacement = Effacement::Aucun);
// The report of a file not uploaded at all (`raison`: why, 8-bit text).
std::string PhraseNonEnvoye(const std::string& raison, const std::string& nom, Effacement effacement = Effacement::Aucun);

// Uploads the client's local file in place of `nom` in the transport's folder.
IssueRemplacement EnvoieRemplacant(TransportRemplacement& transport, const std::string& nom,
                                   Effacement effacement = Effacement::Aucun);

} // namespace plat
