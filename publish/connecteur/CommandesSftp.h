#pragma once
// The SFTP commands that the rule's adapter and the orders send, each one request answered by the
// server's status: done, refused (the status of the server's reply) or without reply (given up
// for its delay, stopped, or its connection gone: it may still be carried out). Paths are the
// server's bytes (UTF-8), from the login folder. SessionSftp sends them over a connection of its
// own; tests give theirs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RemplacementDistant.h"

namespace connecteur {

// The status codes of SFTP replies (version 3, and those of the later drafts that servers send).
namespace fx {
inline constexpr uint32_t Ok = 0;
inline constexpr uint32_t FinFichier = 1;
inline constexpr uint32_t Introuvable = 2;
inline constexpr uint32_t PermissionRefusee = 3;
inline constexpr uint32_t Echec = 4;
inline constexpr uint32_t MessageInvalide = 5;
inline constexpr uint32_t NonPrisEnCharge = 8;
inline constexpr uint32_t PoigneeInvalide = 9;
inline constexpr uint32_t CheminIntrouvable = 10;
inline constexpr uint32_t ExisteDeja = 11;
inline constexpr uint32_t ProtegeEcriture = 12;
inline constexpr uint32_t SansSupport = 13;
inline constexpr uint32_t PlusDePlace = 14;
inline constexpr uint32_t QuotaDepasse = 15;
inline constexpr uint32_t PrincipalInconnu = 16;
inline constexpr uint32_t ConflitVerrou = 17;
inline constexpr uint32_t DossierNonVide = 18;
inline constexpr uint32_t PasUnDossier = 19;
inline constexpr uint32_t NomInvalide = 20;
inline constexpr uint32_t BoucleLiens = 21;
} // namespace fx

// The status of an SFTP reply in the report's words.
std::string TexteStatut(uint32_t statut);

// What a command got.
struct IssueSftp {
    plat::ReponseDistante reponse = plat::ReponseDistante::SansReponse;
    // Refused: the status of the server's reply.
    uint32_t statut = 0;
    // Refused: the status in the report's words; without reply: why (8-bit text).
    std::string raison;

    bool Faite() const { return reponse == plat::ReponseDistante::Faite; }
    bool Refusee() const { return reponse == plat::ReponseDistante::Refusee; }
    bool SansReponse() const { return reponse == plat::ReponseDistante::SansReponse; }
};

// What the server tells of a name: what it leaves out stays unknown.
struct AttributsSftp {
    std::optional<uint32_t> droits;  // the permissions, with the file type bits
    std::optional<uint64_t> taille;
    bool Fichier() const { return droits && (*droits & 0170000) == 0100000; }
    bool Dossier() const { return droits && (*droits & 0170000) == 0040000; }
    bool Lien() const { return droits && (*droits & 0170000) == 0120000; }
};

// An entry of a remote folder: its name in the server's bytes.
struct EntreeSftp {
    std::string nom;
    AttributsSftp attributs;
};

// How a remote file is opened.
enum class Ouverture {
    Lecture,
    Ecriture,           // made, or emptied when it exists
    EcritureExclusive,  // made, refused when the name exists
};

// A remote file open on the connection that opened it (0: none).
struct FichierSftp {
    uint64_t id = 0;
};

class CommandesSftp {
public:
    virtual ~CommandesSftp() = default;

    // Whether a connection is ready (made when there is none; a failure is reported once, and
    // nothing more is tried).
    virtual bool Connecte() = 0;
    // The connection failed: nothing more is tried.
    virtual bool Impossible() const = 0;
    // The number of the connection in use, or of the last one: a new connection knows nothing
    // of what an earlier one learnt.
    virtual int NumeroConnexion() const = 0;
    // While a replacement is under way: after a stop, its looks and clean-up still go (within
    // the clean-up's delay).
    virtual void Nettoyage(bool enCours) = 0;
    virtual bool ArretDemande() const = 0;
    // Waits, ended early by a stop.
    virtual void Pause(int ms) = 0;

    // Renames `de` to the free name `vers` (a server may refuse an existing one).
    virtual IssueSftp Renomme(const std::string& de, const std::string& vers) = 0;
    // Renames `de` to `vers`, replacing in one step the file `vers` names; refused as not
    // supported (fx::NonPrisEnCharge) without a request where the server does not offer it.
    virtual IssueSftp RenommeRemplacant(const std::string& de, const std::string& vers) = 0;
    virtual IssueSftp Supprime(const std::string& chemin) = 0;
    // What `chemin` names, a link followed.
    virtual IssueSftp Etat(const std::string& chemin, AttributsSftp& attributs) = 0;
    // The entries of the folder `chemin` ("." for the login folder), "." and ".." left out.
    virtual IssueSftp Liste(const std::string& chemin, std::vector<EntreeSftp>& entrees) = 0;
    virtual IssueSftp CreeDossier(const std::string& chemin) = 0;

    // Opens `chemin` (a file written is readable by all, writable by its owner).
    virtual IssueSftp Ouvre(const std::string& chemin, Ouverture ouverture, FichierSftp& fichier) = 0;
    // Writes `donnees` after what was written before: done once they went (what is not yet
    // acknowledged, up to a bound, Ferme awaits). A stop ends the data: nothing more is sent,
    // what went is acknowledged, and the file stays open for Ferme.
    virtual IssueSftp Ecrit(FichierSftp& fichier, std::string_view donnees) = 0;
    // Reads what follows into `tampon`: `lus` bytes, 0 at the end of the file.
    virtual IssueSftp Lit(FichierSftp& fichier, char* tampon, size_t taille, size_t& lus) = 0;
    // Closes the file: for a file written, the server's last word on its data. A file of a
    // connection that went is only forgotten (without reply).
    virtual IssueSftp Ferme(FichierSftp& fichier) = 0;
};

// A remote folder as the server has it, from the login folder, of a folder of the order (8-bit):
// no leading "/", a trailing one unless empty (UTF-8).
std::string DossierDistant(std::string_view dossier);
// The remote path of a name of the order (8-bit) in a folder of the order.
std::string CheminDistant(std::string_view dossier, std::string_view nom);
// The path that lists a folder of the order ("." for the login folder).
std::string CheminListe(std::string_view dossier);

} // namespace connecteur
