#pragma once
// An SFTP session of version 3 on an SSH channel, client side, that never waits: requests are
// queued and sent as the channel takes them; replies are read as they come and kept for the
// request they answer (its id). A reply to no request awaited, of a type its request does not
// await, or a packet that is no well-formed reply is a protocol failure: the session is over.
#include <libssh2.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "publish/connecteur/PaquetsSftp.h"

namespace connecteur {

// A server that broke the protocol (libssh2's codes are above it).
constexpr long ErreurProtocole = -1002;

class CanalSftp {
public:
    // The session on `canal`, a channel whose "sftp" subsystem started (not owned).
    explicit CanalSftp(LIBSSH2_CHANNEL* canal);
    CanalSftp(const CanalSftp&) = delete;
    CanalSftp& operator=(const CanalSftp&) = delete;

    // Queues the opening request; Prete once the server answered it with version 3.
    void Demarre();
    bool Prete() const { return prete_; }
    // Whether the server offers the extension `nom` (in its answer to the opening).
    bool Offre(std::string_view nom) const;

    // Queues `requete`, whose reply is of one of the types `attendus`: its id.
    uint32_t Envoie(const sftp::Requete& requete, std::initializer_list<sftp::Genre> attendus);
    // Gives up the reply of `id`: it is dropped when it comes.
    void Oublie(uint32_t id) { attentes_.Oublie(id); }
    // Moves on without waiting: reads what came, sends what the channel takes. 0, or why the
    // session is over: a libssh2 error, LIBSSH2_ERROR_CHANNEL_CLOSED, or ErreurProtocole (from
    // then on; replies filed before it stay to be taken).
    long Avance();
    // The reply of `id` once it came, taken (nothing more is awaited for `id`).
    bool Prend(uint32_t id, sftp::Reponse& reponse) { return attentes_.Prend(id, reponse); }

private:
    // Keeps the packet `paquet`, the server's version or the reply of a request; false on a
    // protocol failure.
    bool Range(std::string_view paquet);

    LIBSSH2_CHANNEL* canal_;
    sftp::Decoupeur decoupeur_;
    std::string envoi_;
    size_t envoye_ = 0;
    bool prete_ = false;
    sftp::VersionServeur version_;
    uint32_t prochain_ = 1;
    sftp::Attentes attentes_;
    long echec_ = 0;
};

} // namespace connecteur
