#include "publish/connecteur/CanalSftp.h"

namespace connecteur {

CanalSftp::CanalSftp(LIBSSH2_CHANNEL* canal) : canal_(canal) {}

void CanalSftp::Demarre()
{
    envoi_ += sftp::Requete::Init().Octets();
}

bool CanalSftp::Offre(std::string_view nom) const
{
    for (const auto& [extension, donnees] : version_.extensions)
        if (extension == nom)
            return true;
    return false;
}

uint32_t CanalSftp::Envoie(const sftp::Requete& requete, std::initializer_list<sftp::Genre> attendus)
{
    const uint32_t id = prochain_++;
    attentes_.Attend(id, attendus);
    // What went is let go of.
    if (envoye_ > 0 && envoye_ >= envoi_.size() / 2) {
        envoi_.erase(0, envoye_);
        envoye_ = 0;
    }
    envoi_ += requete.Octets(id);
    return id;
}

bool CanalSftp::Range(std::string_view paquet)
{
    if (prete_)
        return attentes_.Range(paquet);
    // The server's first word answers the opening.
    prete_ = sftp::LitVersion(paquet, version_) && version_.version == sftp::VersionProtocole;
    return prete_;
}

long CanalSftp::Avance()
{
    // What came first (the channel's window grows as it is read), then what waits to go: the
    // last call that has to wait tells libssh2's session which way it waits.
    if (echec_ != 0)
        return echec_;
    char tampon[32 * 1024];
    for (;;) {
        const ssize_t n = libssh2_channel_read(canal_, tampon, sizeof tampon);
        if (n == LIBSSH2_ERROR_EAGAIN)
            break;
        if (n < 0)
            return static_cast<long>(n);
        if (n == 0) {
            if (libssh2_channel_eof(canal_))
                return LIBSSH2_ERROR_CHANNEL_CLOSED;
            break;
        }
        decoupeur_.Ajoute(std::string_view(tampon, static_cast<size_t>(n)));
        std::string paquet;
        for (;;) {
            const sftp::Decoupeur::Issue issue = decoupeur_.Suivant(paquet);
            if (issue == sftp::Decoupeur::Issue::Incomplet)
                break;
            if (issue == sftp::Decoupeur::Issue::Invalide || !Range(paquet))
                return echec_ = ErreurProtocole;
        }
    }
    while (envoye_ < envoi_.size()) {
        const ssize_t n = libssh2_channel_write(canal_, envoi_.data() + envoye_, envoi_.size() - envoye_);
        if (n == LIBSSH2_ERROR_EAGAIN)
            break;
        if (n < 0)
            return static_cast<long>(n);
        envoye_ += static_cast<size_t>(n);
    }
    return 0;
}

} // namespace connecteur
