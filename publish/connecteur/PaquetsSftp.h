#pragma once
// SFTP version 3, client side: the requests the connector sends, and the server's packets read
// with bounds. A packet's length is capped (TailleMaxPaquet), every count and string length is
// checked against the packet it is in: a server cannot make the connector allocate or loop
// beyond what it sent. A packet that breaks a rule is not read.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "publish/connecteur/CommandesSftp.h"

namespace connecteur::sftp {

// The types of the packets the connector sends or reads.
enum class Genre : uint8_t {
    Init = 1,
    Version = 2,
    Ouverture = 3,
    Fermeture = 4,
    Lecture = 5,
    Ecriture = 6,
    OuvertureDossier = 11,
    LectureDossier = 12,
    Suppression = 13,
    CreationDossier = 14,
    Etat = 17,
    Renommage = 18,
    Statut = 101,
    Poignee = 102,
    Donnees = 103,
    Noms = 104,
    Attributs = 105,
    Etendue = 200,
    ReponseEtendue = 201,
};

// The flags of an opening.
namespace ouverture {
inline constexpr uint32_t Lecture = 0x01;
inline constexpr uint32_t Ecriture = 0x02;
inline constexpr uint32_t Creation = 0x08;
inline constexpr uint32_t Troncature = 0x10;
inline constexpr uint32_t Exclusive = 0x20;
} // namespace ouverture

// The version the connector speaks.
inline constexpr uint32_t VersionProtocole = 3;
// The longest packet read (its length field): the 256 KiB that servers send at most, and room
// for a header.
inline constexpr uint32_t TailleMaxPaquet = 256 * 1024 + 1024;
// The longest handle a server may give.
inline constexpr size_t TailleMaxPoignee = 256;
// The extension that renames over an existing file in one step.
inline constexpr std::string_view RenommagePosix = "posix-rename@openssh.com";

// A request: its type, its id (given when it is sent; none for Init), then its fields.
class Requete {
public:
    explicit Requete(Genre genre) : genre_(genre) {}
    // The opening request of a session: the version the connector speaks.
    static Requete Init();
    Requete& Entier(uint32_t valeur);
    Requete& Entier64(uint64_t valeur);
    Requete& Chaine(std::string_view valeur);
    // Attributes holding the permissions alone (`droits`), or none when nullopt.
    Requete& Attributs(std::optional<uint32_t> droits);
    // The packet, its length in front, with the id `id`.
    std::string Octets(uint32_t id) const;
    // Init's packet, which has no id.
    std::string Octets() const;

private:
    Genre genre_;
    std::string champs_;
};

// A reply of the server.
struct Reponse {
    Genre genre = Genre::Statut;
    uint32_t id = 0;
    uint32_t statut = 0;               // Statut
    std::string message;               // Statut: the server's words
    std::string poignee;               // Poignee
    std::string donnees;               // Donnees, ReponseEtendue
    std::vector<EntreeSftp> noms;      // Noms
    AttributsSftp attributs;           // Attributs
};

// Reads the reply `paquet` (a packet without its length): false when it is not a well-formed
// reply of version 3 (an unknown type, a field cut short, a count or a length beyond the packet,
// bytes left over, a handle too long).
bool LitReponse(std::string_view paquet, Reponse& reponse);

// The server's answer to Init: its version and the extensions it offers (name, data).
struct VersionServeur {
    uint32_t version = 0;
    std::vector<std::pair<std::string, std::string>> extensions;
};
bool LitVersion(std::string_view paquet, VersionServeur& version);

// The requests awaiting their reply, and the replies come for them. A reply to no request
// awaited, or of a type its request does not await, is refused; one to a request given up is
// dropped.
class Attentes {
public:
    // Awaits the reply of `id`, of one of the types `genres`.
    void Attend(uint32_t id, std::initializer_list<Genre> genres);
    // Gives up the reply of `id`: it is dropped when it comes.
    void Oublie(uint32_t id);
    // Files the reply `paquet` (a packet without its length): false when it is not well-formed
    // or not awaited.
    bool Range(std::string_view paquet);
    // The reply of `id` once it came, taken (nothing more is awaited for `id`).
    bool Prend(uint32_t id, Reponse& reponse);

private:
    // The types each request awaits (a bit each), and whether it was given up.
    std::map<uint32_t, uint32_t> attentes_;
    std::map<uint32_t, Reponse> recues_;
};

// Cuts the bytes the server sends into packets.
class Decoupeur {
public:
    void Ajoute(std::string_view octets);
    enum class Issue { Paquet, Incomplet, Invalide };
    // The next whole packet, without its length, into `paquet`; Invalide when a length is 0 or
    // beyond TailleMaxPaquet (what follows is not read).
    Issue Suivant(std::string& paquet);
    // Bytes held, not yet given out.
    size_t EnAttente() const { return tampon_.size() - debut_; }

private:
    std::string tampon_;
    size_t debut_ = 0;
};

} // namespace connecteur::sftp
